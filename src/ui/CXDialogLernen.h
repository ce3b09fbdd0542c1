#pragma once
// The quiz element: a question with a text input and a countdown. A right
// answer scores by the time left and reports the score to the player
// profile's skills.

#include "ui/CXDialog.h"

class CXDialogLernen : public CXDialog
{
public:
    CXDialogLernen();
    ~CXDialogLernen() override = default;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void SetzeBreite(const double& d) override { dBreite = d; }
    bool ZeigeElement(CXMapStringToString* pVariablen, const CXPkt& pkPosition, const double& dBreite) override;
    void Initialisiere() override;
    // The answer check: "SLNG{v}" wants the length of variable v, "SLNV{v}"
    // the number of distinct characters of v (case ignored).
    bool PruefeAntwort(const CXString& sAntwort, const CXString& sErwartet, CXMapStringToString* pVariablen) const;
    // Score 10..100 for a right answer with R frames left of T.
    static int Wertung(const std::int32_t& lRest, const std::int32_t& lLimit);

    CXPunkt pkOrt;
    CXString sFrage;
    CXString sLoesung;
    CXString sZusatz;
    CXString sName;
    CXString sAntwort;
    double dBreite = 0.0, dHoehe = 0.0;
    std::int32_t lMaxLaenge = 0;
    std::int32_t lRestZeit = 0;
    std::int32_t lZeitLimit = 0;
    std::int32_t lZeigerArtAlt = 0;
    std::int32_t lReserve1 = 0, lReserve2 = 0;
    std::uint8_t bMausUeber = 0;
    std::uint8_t lSchrift = 9;

private:
    void ZeichneUhr(const CXPunkt& pkEingabe, const double& dEingabeBreite, const double& dEingabeHoehe);
};
