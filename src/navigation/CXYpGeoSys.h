#pragma once
// Orbit observation of one gravitational body round its centre (the nearest
// gravitator or, for an asteroid, planet): distance statistics, years and
// seasons, the orbit ellipse and, once fixed, the frozen orbit as 90 points
// relative to the centre, the point of equal pull and the observation text.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXAreaGrv;
class CXMobile;
class CXYpPkDepot;

class CXYpGeoSys : public CXObjekt
{
public:
    // Seasons.
    static constexpr int klSommer = 0;
    static constexpr int klHerbst = 1;
    static constexpr int klWinter = 2;
    static constexpr int klFruehling = 3;
    // Slots of the six season counts.
    enum Zaehler
    {
        SommerZ = 0,
        NahExtremZ,
        HerbstZ,
        WinterZ,
        FernExtremZ,
        FruehlingZ,
        klZaehler
    };
    static constexpr double kdUngesetzt = 1001.0;
    static constexpr std::uint32_t klFestBerechnungen = 627;
    static constexpr int klBahnPunkte = 90;

    CXYpGeoSys();
    // CXYpGeoSysFuer: the observation held by a body's property part; the
    // part links the observed body.
    CXYpGeoSys(CXObjekt* pBesitzerNeu, CXMobile* pKoerperNeu);
    CXYpGeoSys(const CXYpGeoSys&) = delete;
    CXYpGeoSys& operator=(const CXYpGeoSys&) = delete;
    ~CXYpGeoSys() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    void SetzeVorgaben();
    // Starts the observation afresh (keeps the elements, points and centre).
    void SetzeZurueck();
    void LoescheBahnSpur();
    // Finds the centre by the neighbour list (art 1: planet, else gravitator;
    // art 2, 3: gravitator) and runs a full observation.
    bool BeobachteZentrum(const int& art);
    // One observation against the centre, or with null the stored centre.
    bool Beobachte(CXAreaGrv* pZentrum, const bool& voll);
    void WerteAus();
    void BerechneBahnEllipse(const CXPunkt& pkZentrumOrt);
    CXString BeobachtungsText() const;
    // Adds the orbit display to the frame's display list.
    void Zeichne() const;

    // The two range factors of the element catalogue from c and G.
    static double ReichweitePlanet(double c, double G);
    static double ReichweiteGravitator(double c, double G);

    // Owner (the body's property part) and observed body; neither owned nor
    // stored.
    CXObjekt* pBesitzer = nullptr;
    CXMobile* pKoerper = nullptr;
    CXYpPkDepot* pBahnSpur = nullptr;
    std::uint8_t bImBereich = 0;
    std::uint8_t bBahnFest = 0;
    std::uint8_t bLinksHerum = 1;
    std::uint8_t bSinnPruefen = 1;
    std::uint8_t bBahnGueltig = 0;
    std::uint8_t bMitteln = 1;
    std::int32_t lMessungen = 0;
    std::uint32_t lUmlaeufe = 0;
    std::int32_t lJahreszeit = 0;
    std::uint32_t alZaehler[klZaehler] = {};
    std::uint32_t alMittel[klZaehler] = {};
    std::uint32_t lBerechnungen = 0;
    std::uint32_t lBerechnungsGrenze = 0;
    double dKoerperRadius = 0.0;
    double dRichtung = 0.0;
    double dStartWinkel = kdUngesetzt;
    double dWinkelSumme = 0.0;
    double dAbstand = 0.0;
    double dAbstandSumme = 0.0;
    double dAbstandMin = 0.0;
    double dAbstandMax = 0.0;
    double dAbstandMittel = 0.0;
    double dNeutralAbstand = 0.0;
    double dApsidenRichtung = 0.0;
    double dHalbachseA = 0.0;
    double dHalbachseB = 0.0;
    double dBrennweite = 0.0;
    double dExzentrizitaet = 0.0;
    CXPunkt pkZentrum;
    CXPunkt pkKoerper;
    CXPunkt pkNeutral;
    CXPunkt pkMitte;
    CXPunkt pkBrennpunkt;
    CXPunkt pkLeererBrennpunkt;
    CXString sZentrumName;
    std::int32_t lZentrumId = 0;
};
