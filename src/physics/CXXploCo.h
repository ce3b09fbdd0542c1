#pragma once
// Explosion controller of a play area: a set of effect operations that turn
// an event (a collision, a body losing energy, a comet passing its sun, a
// craft venting, a scripted effect) into short-lived effect particles, the
// balls of types 10000-10008. It keeps no list, only the area's speed steps.
// Every random value comes from the world's pool in a fixed order per
// effect, so a scripted pool gives a fixed spray.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"
#include "physics/CXNaheObjekte.h"

#include <cstdint>

class CXYphorinArea;
class CXMobile;
class CXZufall;
class CXAnimCo;
class CXAreaGrv;
class CXYphorinAreaObj;

class CXXploCo : public CXObjekt
{
public:
    // The source id of an effect without a body: no object holds it.
    static constexpr std::uint32_t klOhneQuelle = 127;

    // Class factory: no owner, every speed 0.
    CXXploCo();
    // The controller of the area with the speed steps 0.001 c, 0.003 c and
    // 0.011 c and their differences.
    explicit CXXploCo(CXYphorinArea* pArea);
    ~CXXploCo() override;

    // The nine speed values, members v1 to vmax - v1 in order.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    void SetzeBesitzer(CXYphorinArea* pArea) { pBesitzer = pArea; }
    // Fills the speed values from the area's c and speed limit.
    void BerechneTempi();

    // The debris speed range of a body: hi near a quarter of its escape,
    // circular and surface-gravity speeds, lo a twentieth of it.
    void SplitterTempoBereich(const CXMobile* pK, const double& dMinRadius, double& dHoch, double& dTief);
    double ZufallsSplitterTempo(const CXMobile* pK, const double& dMinRadius);

    // Spray A: a ring of debris particles from one point, drifting along a
    // common random direction.
    void ExplosionXa(const CXMobile* pQuelle, const CXPunkt& pk, const int& lStrahlen, const int& lLeben,
                     const int& lTyp, const std::uint8_t& bModus);
    // Spray B: a fan (a quarter circle centred on the direction) or, with
    // direction 1000, a full ring of particles; speed 1000 lets the spray
    // choose its speed.
    void ExplosionXb(const CXMobile* pQuelle, const CXPunkt& pk, const double& dStreuRadius, const int& lStrahlen,
                     const int& lLeben, const int& lTyp, const double& dRichtung, const double& dTempo,
                     const double& dRichtung2, const double& dTempo2, const double& dRichtung3, const double& dTempo3,
                     const std::uint8_t& bModus, const std::uint8_t& bFunken);
    // Sparks squeezed sideways out of the contact of two bodies.
    void StossEnergie(const CXMobile* pA, const CXMobile* pB, const int& lWiederholungen);
    // Two spray-B bursts from the contact point of two bodies.
    virtual void StossExplosion(const CXMobile* pA, const CXMobile* pB, const int& lAnzahl);
    // A burst around a body with jets toward its nearest gravitational body.
    void GravEnergie(const CXMobile* pK);
    // A particle thrown off the rim of a craft (or a spent cannon ball) and
    // a second one from the opposite side.
    void AusstossMbl(const CXMobile* pK);
    // Three fans and three loose particles pointing away from the sun.
    virtual void KometenSchweif(const CXMobile* pK, const double& dIntensitaet, const double& dRichtung);

    // Ball impacts: ship-hit or body-hit emitters at the hit point; the sign
    // of the impact tells from which side the ball came.
    void KugelEinschlagMbl(const CXMobile* pMbl, const CXMobile* pKug, const double& dEinschlag);
    void KugelEinschlagGrv(const CXMobile* pGrv, const CXMobile* pKug, const double& dEinschlag);
    // Implosion, then explosion of a ship; always true.
    bool ZerstoerungMbl(const CXMobile* pMbl);
    // A ring of implosion emitters on the ship's rim.
    void ImplosionMbl(const CXMobile* pMbl);
    // Two rings of explosion emitters around the ship.
    void ExplosionMbl(const CXMobile* pMbl);
    // An inward spiral of implosion emitters; the gentle one adds a slow
    // second emitter per place.
    void ImplosionGrv(const CXMobile* pGrv, const std::uint8_t& bSanft);
    // Rings of explosion emitters around a body, starting later ring by ring.
    void ExplosionGrv(const CXMobile* pGrv);

    // Breaks a destroyed gravitational body into smaller bodies, or lets it
    // live on as a remnant after shedding matter. The count is the number of
    // bodies exploding in this frame, this one included. True when the body
    // is gone (marked removed).
    bool ZerbrechenGrv(const std::uint32_t& ulExplosionen, CXAreaGrv* pGrv);
    // One new body at every corner of the body's outline; true when the body
    // had outline points.
    bool ZerbrechenAmUmriss(CXAreaGrv* pGrv);

    // The store's occupancy test for a new body: true when the circle
    // overlaps a live body or ship other than the ignored one.
    virtual bool IstPlatzBelegt(const CXPunkt& pk, const double& dRadius, const CXMobile* pIgnoriert);

    // The two spawners the effects use. A refused particle is simply
    // missing; the effects never look at the result.
    virtual void SpawneKug(const CXPunkt& pk, const double& dRichtung1, const double& dTempo1, const int& lLeben,
                           const int& lTyp, const std::uint32_t& ulQuelle, const double& dRichtung2,
                           const double& dTempo2, const double& dRichtung3, const double& dTempo3);
    virtual void SpawneSplitterKug(const CXPunkt& pk, const double& dRichtung, const int& lLeben, const int& lTyp,
                                   const std::uint32_t& ulQuelle, const double& dQuellRichtung,
                                   const double& dQuellTempo);

    CXYphorinArea* pBesitzer = nullptr;
    double dV1 = 0.0;
    double dV2 = 0.0;
    double dV3 = 0.0;
    double dV2V1 = 0.0;
    double dV3V1 = 0.0;
    double dV3V2 = 0.0;
    double dMaxV3 = 0.0;
    double dMaxV2 = 0.0;
    double dMaxV1 = 0.0;

protected:
    // The world's pool through the area; draws give 0 without one.
    CXZufall* Zufall() const;
    double Wert(const double& a, const double& s) const;
    double WertGanz(const int& a, const int& s) const;
    int GanzZahl(const int& a, const int& s) const;
    double Naechster() const;
    double Detail() const;
    double MaxTempo() const;
    double C() const;
    double G() const;
    // The area's last idle time in milliseconds.
    int Leerlauf() const;
    // The area's frame counter.
    std::uint32_t Bild() const;
    // The emitter store of the area's object store, or null.
    CXAnimCo* Emitter() const;
    // Catalogue values: the densities of the asteroid and planet reference
    // orbits and the minimum body mass.
    double DichteA() const;
    double DichteB() const;
    double MasseMin() const;
    // The body's density: a gravitational body's own density, which can
    // differ from rest mass over volume (a mass change keeps the radius's
    // density, a dissolved body's density is clamped); for other bodies mass
    // over volume.
    static double Dichte(const CXMobile* k);
    // The nearest gravitational body of the body's neighbour list: of the
    // gravitator, planet and asteroid slots the nearest whose id the store
    // holds as a gravitational body other than the body itself (with
    // bNurLebendige a live one); its slot goes to platz. Null when none.
    static CXAreaGrv* NaechsterGrvNachbar(const CXMobile* pK, const CXYphorinAreaObj* o, const bool& bNurLebendige,
                                          CXNaheObjekte::Platz& platz);
    // Escape, circular and surface-gravity speed mix of mass M at radius r,
    // each part capped at the speed limit: (2 E + K + A) / teiler.
    double KoerperTempo(const double& M, const double& r, const double& teiler) const;
};
