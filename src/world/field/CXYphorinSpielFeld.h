#pragma once
// Play field: the field base with the physics constants, the frame counter,
// the level bookkeeping, the switch bytes and the level's dialogs. The world
// keeps its fields as play fields; the play area derives from it.

#include "world/field/CXYphorinFeld.h"

#include <cstdint>

class CXLevelDialogs;
class CXEingaben;

class CXYphorinSpielFeld : public CXYphorinFeld
{
public:
    CXYphorinSpielFeld();
    CXYphorinSpielFeld(CXYphorinWelt* pWelt, const std::uint8_t& bZeigen, const double& dMassstab, const CXPunkt& pkOrg,
                       const CXPunkt& pkGroesse, const CXPunkt& pkBildOrg, const CXPunkt& pkBildGroesse,
                       const CXString& sBedingungen);
    ~CXYphorinSpielFeld() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Init() override;
    // Connects the field to a world: it joins the world's field list and
    // adapts to the window size.
    virtual void VerbindeMitWelt(CXYphorinWelt* pWelt);
    void SetzeBesitzer(CXYphorinWelt* pWelt) override { VerbindeMitWelt(pWelt); }
    virtual void SetzeZurueck();
    virtual std::uint8_t Schritt(const std::uint8_t& bPausiert);
    virtual CXEingaben* GibEingaben();
    virtual void ZeichneAnzeige(CXZeichnen* pZ, const std::uint8_t& bPausiert);
    virtual void Zeichne(CXZeichnen* pZ, const std::uint8_t& bPausiert);
    virtual std::uint8_t MblKollisionen();
    virtual int GibGeschwindigkeitsEinheit();

    std::uint8_t SindMarkenAktiv() const { return bMarken; }
    void SetzeStatistikAktiv(const std::uint8_t& v);
    double GibGravitationsKonstante() const { return dG; }

    CXLevelDialogs* pDialoge = nullptr;
    double dG = 6.67259e-06;
    double dPhysikKonstante2 = 567030.0;
    double dSchiffKonstante[10] = {0.026041267, 90000.0, 76500.0, 58500.0, 15300.000000000002,
                                   2700.0,      4.5e-05, 1350.0,  9e-09,   9e-10};
    int lCursorArt = 0;
    std::uint32_t ulBildZaehler = 0;
    int lAreaArt = 0;
    int lFadenkreuzFarbe = 0;
    int lAnzeigeStufe = 2;
    int lUebersichtIntervall = 8;
    std::uint8_t bUebersichtGewuenscht = 1;
    std::uint8_t bAktiv = 0;
    std::uint8_t bAktivesFeld = 0;
    std::uint8_t bByte3 = 0;
    std::uint8_t bAuffrischen = 0;
    std::uint8_t bMarken = 1;
    std::uint8_t bStatistik = 0;
    std::uint8_t bZeitMessung = 0;
    std::uint8_t bStatusZeile = 0;
    std::uint8_t bMassstabKreuz = 1;
    std::uint8_t bMassstabText = 1;
    std::uint8_t bInfo = 1;
    std::uint8_t bRadar = 0;
    std::uint8_t bByte13 = 0;
};
