#pragma once
// Gravitational body: asteroid (type 0), planet (1), gravitator (2) or
// mega-gravitator (3). A moving body of kind 1 with four owned parts
// (outline, properties, matter, landing list), a density and the requests
// the pair pass leaves for the body's own step.
//
// Bodies are made from a definition name: a registered definition key, a
// type word with a size variant ("ASTEROID.ZUFALL", "PLANET.NORMAL", ...) or
// a section of the definition file "./Ini/AreaGrv.dfi".

#include "physics/CXMobile.h"

#include <cstdint>

class CXAreaGrvEigen;
class CXAreaGrvForm;
class CXAreaGrvMtrie;
class CXBinOStream;
class CXLandung;
class CXElemente;
class CXZufall;

class CXAreaGrv : public CXMobile
{
public:
    static constexpr int klAsteroid = 0;
    static constexpr int klPlanet = 1;
    static constexpr int klGravitator = 2;
    static constexpr int klMegaGravitator = 3;
    // Radius limits while matter is on.
    static constexpr double kdRadiusMin = 15.0;
    static constexpr double kdRadiusMaxKlein = 240.0;
    static constexpr double kdRadiusMaxGross = 300.0;
    // A spin or ejection direction of this value or more asks for a random one.
    static constexpr double kdZufall = 1111.1;

    // Class factory: no area, kind 1, type name "ASTEROID"; not initialised.
    CXAreaGrv();
    // CXAreaGrvInWelt: a body of the area made from its definition name and
    // registered with the area's store. A radius or density not above 0 (or,
    // with a registered definition, a radius below 1.5 and a density below
    // the world's minimum) is chosen by the definition or drawn at random.
    // A name that names nothing leaves the body destroyed.
    CXAreaGrv(CXYphorinArea* area, const CXString& sDefName, const double& dRadius, const double& dDichte);
    CXAreaGrv(const CXAreaGrv&) = delete;
    CXAreaGrv& operator=(const CXAreaGrv&) = delete;
    // Deletes the outline, properties, matter and landing list.
    ~CXAreaGrv() override;

    void SetzeVorgaben();
    // Record: the moving body's, the four parts as owned objects, the two
    // densities, the seven ints and the two request bytes.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Registers the body with the store, makes its parts and applies the
    // definition; false when the name names nothing (the body is destroyed).
    bool Initialisiere(const double& dRadiusNeu, const double& dDichteNeu);
    bool AktualisiereMarken() override { return CXMobile::AktualisiereMarken(); }
    void SetzeKontaktZurueck() override;
    // With the flag, the body's markings lose their E- and Z-mark; then the
    // body is marked destroyed.
    virtual void ZerstoereMitMarken(const bool& b);
    // Lands a body on this one or, with bStart, releases it. False for no
    // body or a tanker.
    bool RegistriereLandung(CXMobile* pMobil, const bool& bStart);
    // Type, plain radius and an unlimited density; mass and relativistic
    // values follow.
    void SetzeTypRadiusDichte(const int& lTypNeu, const double& dRadiusNeu, const double& dDichteNeu);
    double Dichte() const { return dDichte; }
    // Round outline for planets, gravitators, round or scrap asteroids;
    // irregular for the others by density and chance.
    void WaehleUmriss();

    // Mass, density and radius rules.
    // New radius keeping the angular momentum (1/2 m r^2 w); the surface
    // speed stays below the speed limit.
    void SetzeRadius(const double& r) override;
    // Density (capped so the surface orbit speed stays below the limit);
    // the mass follows the volume.
    void SetzeDichte(const double& rho);
    // Density with the mass kept; the radius follows (within [15, R_max]
    // with matter on). Returns the new radius.
    double SetzeDichteGleicheMasse(const double& rho);
    // Radius for the mass plus dm at the present density; the mass itself
    // is not changed. Returns the new radius.
    double AendereMasse(const double& dm);
    // New radius; returns the density the rest mass implies.
    double SetzeRadiusGibDichte(const double& r);
    // dDichteAnteil from x (dDichte for x <= 0) and the type's maximum.
    void BerechneDichteAnteil(double x);
    // lModRegen := i (drawn for i < 1) + id.
    void SetzeRegenPeriode(const int& i);

    // Random properties by type and size variant.
    int ZufallsEcken();
    int ZufallsRegenIntervall();
    double ZufallsRadius();
    double ZufallsDichte();
    double ZufallsZustandsRegen();
    CXString ZufallsBildName();

    // Measures.
    double FluchtMass() const;
    double DriftFaktor() const;
    double ZielDichte(const double& rho) const;

    // Matter on: the area's matter switch and the body's flag.
    bool IstMaterieAn() const;
    // 300 for gravitators and mega-gravitators, else 240.
    double RadiusMax() const;

    // The per-frame step: break-up, dissolving, collapse, requests and
    // merges, then the moving body's step. The counter counts the break-ups
    // of the pass.
    bool SchrittGrv(const std::uint8_t& bPausiert, int& lBruchZaehler);
    // Orbit observation after the move pass: keeps a running observation
    // going every frame, else at the type's cadence makes or drops the
    // observation by the neighbour list and observes the centre when that
    // holds the Z-mark.
    void BeobachteUmlauf();
    // Applies the projectile hits recorded this frame (asteroids and
    // planets): condition loss by the balls' impact and the hit effects.
    void VerarbeiteTreffer();
    // Collapse into a mega-gravitator when the body's speeds reach c.
    bool PruefeKollaps();

    // Regeneration by kind: heals the condition and drifts the density
    // toward the kind's normal density; the kind follows the density. True
    // when a regeneration event took place.
    bool RegeneriereAsteroid();
    bool RegenerierePlanet();
    bool RegeneriereGravitator();
    // An asteroid captured by its dominating gravitator hands mass to it.
    void UebertrageMasse();
    // Capture test of the transfer; the outputs are the partner's ring radii,
    // the distance and the partner.
    bool PruefeEinfang(double& dRingAussen, double& dRingInnen, double& dAbstand, CXAreaGrv*& pPartner);
    // A regenerating gravitator decides whether it or its dominating
    // neighbour ejects a small asteroid, and how much.
    void LoeseAuswurfAus();
    // pAuswerfer throws off one new asteroid of about mass dMasse toward
    // pPartner (or anywhere without one; direction kdZufall lets the
    // ejection choose); the ejector recoils. True when a body was made.
    bool WirfAus(CXAreaGrv* pAuswerfer, CXAreaGrv* pPartner, const double& dMasse, const double& dRichtungNeu);

    // Drawing: the moving body's, the label block of a marked body, the core
    // mark of the type (or a mega-gravitator's glow). False when the body is
    // not shown or not in view.
    bool Zeichne(const std::uint8_t& bPausiert) override;
    // The label block: data text, info text and the E-mark frame.
    void ZeichneInfo(const std::uint8_t& bZeigenNeu, const std::uint8_t& bHervor, const std::uint8_t& bKurz,
                     const std::uint8_t& bLang, const std::uint8_t& bFern);
    void ZeichneAsteroidKern();
    void ZeichnePlanetKern();
    void ZeichneGravitatorKern();

    // Sounds of the body, louder near the listener (the centre of the
    // field); types other than 0, 1 and 2 are silent.
    void KlangZerstoerungGrv();
    void KlangEinschlagGrv(const bool& bStark);
    void KlangStossGrv();
    void KlangImplosionGrv();
    void KlangExplosionGrv();

    CXAreaGrvForm* pForm = nullptr;
    CXAreaGrvEigen* pEigen = nullptr;
    CXAreaGrvMtrie* pMtrie = nullptr;
    CXLandung* pLandung = nullptr;
    std::uint8_t bDichteNeu = 0;
    std::uint8_t bRegenSofort = 0;
    std::uint32_t lVerschmelzId = 0;
    std::uint32_t lSchluckId = 0;
    std::int32_t lVariante = 0;
    std::int32_t lEcken = 0;
    std::int32_t lModRegen = 0;
    std::int32_t lBruchStufe = 0;
    std::int32_t lFormAlter = 0;
    double dDichte = 0.0;
    double dDichteAnteil = 0.0;

private:
    CXZufall* GibZufallsPool() const;
    double Ziehe() const;
    const CXElemente* GibKatalog() const;
    // The type's minimum, normal and maximum radius or density.
    void RadiusBereich(double& min, double& n, double& max) const;
    void DichteBereich(double& min, double& n, double& max) const;
    // A draw in the variant's part of [min, max].
    double ZiehePerVariante(const double& min, const double& n, const double& max, const bool& bDichte);
    // The core mark shared by the three types; its circle is added in pixel
    // mode with bPixel set, else in the display list's own mode.
    void ZeichneKern(const double& dSchwelle, const std::uint8_t& cKreis, const std::uint8_t& cRichtung,
                     const std::uint8_t& cMitte, const std::uint8_t& cKlein, const bool& bPixel);
    // The shared regeneration event of the three kinds.
    bool Regeneriere(const bool& bLaeuft);
    // The end of a regeneration event: removal of a worn-out body and the
    // kind following the density; always true.
    bool NachRegeneration(const int& lArtAlt);
    // Plays a body sound with the distance fall-off; returns the volume and
    // pitch set (0 when nothing played) for the after-sound.
    bool SpieleKoerperKlang(const char* sName, const double (&V)[3], const double (&P)[3], const double& dBereich,
                            const double& fMin, const double& fSpanne, double& dLaut, double& dTon, double& f);
};
