#pragma once
// A list window filled with rows of text: each row one string of
// comma-separated pairs, alignment code then text, one pair per column. It
// scrolls, reports the row under the pointer and draws a scroll thumb. The
// caller keeps the scroll position and the marked row.

#include "ui/CXListenFeld.h"

#include <list>

class CXTextListenFeld : public CXListenFeld
{
public:
    CXTextListenFeld(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift,
                     const std::uint8_t& bSchliessFeld, const std::uint8_t& bZeichnen, const CXPunkt& pkOben,
                     const CXString& sTitel, const int& lSpaltenWert, const CXString& sSpaltenTitel,
                     const CXString& sSpaltenAusrichtung, const CXString& sSpaltenBreiten,
                     const std::list<CXString*>& lstZeilen, const int& lZeilen, const int& lErsteZeile,
                     const int& lMarkierteZeile, CXBedienung* pBefehle, const std::uint8_t& bFest);
    ~CXTextListenFeld() override;

    void SetzeVorgaben();
    void SetzeErsteZeile(const int& lErste, const std::uint8_t& bZeichnen);
    void PruefeMaus(CXBedienung* pBefehle);
    void ZeichneZeilen(CXBedienung* pBefehle);
    void ZeichneRollbalken();

    CXAreaDienste* pWeltFuerZeilen = nullptr;
    std::list<CXString*> pZeilen;
    std::list<CXString*> pZellTexte;
    int lMarkierteZeile = -1;
};
