#pragma once
// A window that lays out a table: an optional header row, a number of
// visible rows of equal height, separator lines and a scroll strip of three
// narrow columns at the right edge. Column descriptions are comma-separated
// entries, one per column.

#include "ui/CXFenster.h"

class CXListenFeld : public CXFenster
{
public:
    // A row count of 0 or below gives |rows| rows of the taller height.
    CXListenFeld(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bSchliessFeld,
                 const std::uint8_t& bZeichnen, const CXPunkt& pkOben, const CXString& sTitel, const int& lSpaltenWert,
                 const CXString& sSpaltenTitel, const CXString& sSpaltenAusrichtung, const CXString& sSpaltenBreiten,
                 const int& lZeilen, const std::uint8_t& bFest);
    ~CXListenFeld() override = default;

    void SetzeVorgaben();
    void Lege();
    std::uint8_t PruefeRollbalken(CXBedienung* pBefehle);
    void PruefeZeilen(CXBedienung* pBefehle);
    void Zeichne();
    void ZeichneKopf();
    void ZeichneGitter();
    double GibListenBreite() const;
    // Colour of header and grid lines: the grid colour while hovered or
    // dragged, else the frame's outline colour.
    unsigned char GibLinienFarbe() const;

    unsigned char lGitterFarbe = 11;
    CXPunkt pkListeOben;
    CXPunkt pkRollOben, pkRollUnten;
    CXPunkt pkRollLinie1Oben, pkRollLinie2Oben, pkRollLinie1Unten, pkRollLinie2Unten;
    CXString sSpaltenTitel, sSpaltenAusrichtung, sSpaltenBreiten;
    double dZeilenHoehe = 0.0;
    double dListenHoehe = 0.0;
    double dListenBreite = 0.0;
    double dRollBreite = 0.0;
    int lSpaltenWert = 0;
    int lZeilenZahl = 0;
    int lRollSchritt = 0;
    int lZeileSichtbar = -1;
    int lErsteZeile = -1;
    int lGewaehlteZeile = -1;
    std::uint8_t bUeberRollbalken = 0;
};

// Takes the next comma-separated entry off the front of a list text (the
// whole rest when there is no comma).
CXString NimmEintrag(CXString& sListe);
