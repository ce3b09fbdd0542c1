#pragma once
// The play area's formula object: holds the world's gravitational constant and
// computes the standard quantities of bodies, ships, tasks, navigation
// displays and scene builders: collisions on a line and of spinning discs,
// polar sums, escape, orbit and perihelion speeds, gravitational acceleration,
// relative motion, orbit classification, circle tangents and the common spin
// of coupled bodies.
//
// The two-body solvers leave their results in the object; the caller reads
// them before the next solution. Angles are radians, speeds world units per
// frame; cosines and sines are exactly 0 within 1e-9 of their zeros.

#include "foundation/CXPunkt.h"
#include "foundation/CXObjekt.h"
#include "foundation/CXPkt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXBinOStream;
class CXPkListe;
class CXYphorinArea;

class CXSpielPhysik : public CXObjekt
{
public:
    CXSpielPhysik();
    ~CXSpielPhysik() override;

    // Record: the nine doubles G, the second constant, the four result
    // velocity components, both result spins and the lever.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Class-name tag, no area.
    void SetzeVorgaben();
    // Takes the owning area (not owned), copies its G and second constant
    // and clears the seven results.
    void VerbindeMitArea(CXYphorinArea* area);

    // Elastic collision on a line: dV1X and dV2X are the velocities after the
    // collision, dV1Y = dV2Y = 0. A mass sum of 1e-10 or less has no solution:
    // all four become the largest double.
    void ElastischerStoss1D(const double& V1, const double& m1, const double& V2, const double& m2);

    // Bounce of two spinning discs touching at C (centres Q1, Q2; speed V,
    // mass m, heading h, radius r, spin w of each) with restitution e. Sets
    // the seven results and returns the impact value; masses or radii of
    // 1e-10 or less give 0 and zero results.
    double StossMitDrehung(const CXPunkt& C, const CXPunkt& Q1, const double& V1, const double& m1, const double& h1,
                           const double& r1, const double& w1, const CXPunkt& Q2, const double& V2, const double& m2,
                           const double& h2, const double& r2, const double& w2, double e);

    // Impulse with rotational inertia along the normal n (from body 2 to
    // body 1) with levers L and moments of inertia I; sets the velocity and
    // spin results and returns the impact value |J| / (2 (m1 + m2)).
    double BerechneStossImpuls(const double& V1, const double& h1, const double& m1, const double& L1, const double& w1,
                               const double& I1, const double& n, const double& V2, const double& h2, const double& m2,
                               const double& L2, const double& w2, const double& I2, double e);

    // Sum of the polar vectors (m1, a1) and (m2, a2); with a limit above 0
    // each component is first clamped to [-limit, limit].
    void AddierePolar(const double& m1, const double& a1, const double& m2, const double& a2, const double& grenze,
                      double& betrag, double& winkel) const;
    // Clamps x and y to [-limit, limit].
    void BegrenzeKomponenten(double& x, double& y, const double& grenze) const;
    // True when |x| factor <= limit; otherwise x becomes +-limit / factor
    // with the sign of x, and false.
    bool BegrenzeAufProdukt(const double& faktor, const double& grenze, double& x) const;

    // sqrt(2 G M / r), sqrt(G M / r), and the speed at perihelion distance r
    // of an orbit of eccentricity e.
    double FluchtGeschwindigkeit(const double& M, const double& r) const;
    double KreisbahnGeschwindigkeit(const double& M, const double& r) const;
    double PerihelGeschwindigkeit(const double& M, const double& r, const double& e) const;
    // G M / |r|^2 and G M / r^2 (the same value).
    double GravBeschleunigungBetrag(const double& M, const double& r) const;
    double GravBeschleunigung(const double& M, const double& r) const;

    // Names the orbit of body 1 about a central body of mass M at P2:
    // "Kreis", "Ellipse1" to "Ellipse4" (true), "Parabel" or "Hyperbel"
    // (false). The fourth argument is not read. The motion outputs are those
    // of RelativeBahnDaten; the bound-side flag is its result.
    bool BestimmeBahnTyp(const CXPunkt& P1, const double& h1, const double& V1, const double& unbenutzt,
                         const CXPunkt& P2, const double& h2, const double& V2, const double& M, CXString& sName,
                         std::uint8_t& bGebundeneSeite, double& relWinkel, double& relTempo, double& bahnWinkel,
                         double& richtung, double& abstand, std::uint8_t& bKreuzung) const;

    // Relative motion of two bodies (anything with Ort(), dRichtung and
    // dGeschwindigkeit): false when either is null, otherwise the result of
    // RelativeBahnDaten for their positions, headings and speeds.
    template <class Koerper>
    bool RelativBewegung(const Koerper* a, const Koerper* b, double& relWinkel, double& relTempo) const
    {
        if (!a || !b)
            return false;
        double bahnWinkel = 0.0, richtung = 0.0, abstand = 0.0;
        std::uint8_t bKreuzung = 0;
        return RelativeBahnDaten(a->Ort(), a->dRichtung, a->dGeschwindigkeit, b->Ort(), b->dRichtung,
                                 b->dGeschwindigkeit, relWinkel, relTempo, bahnWinkel, richtung, abstand, bKreuzung);
    }

    // Relative velocity of body 1 against body 2 (angle in [0, 2pi), speed),
    // direction and distance from P1 to P2, and the path angle of the
    // relative velocity against the perpendicular of that direction (in
    // (-pi, pi]). The crossing flag is set to 1 when |path angle| is at least
    // the turn from direction - pi/2, and left alone otherwise. Result: path
    // angle >= 0.
    bool RelativeBahnDaten(const CXPunkt& P1, const double& h1, const double& V1, const CXPunkt& P2, const double& h2,
                           const double& V2, double& relWinkel, double& relTempo, double& bahnWinkel, double& richtung,
                           double& abstand, std::uint8_t& bKreuzung) const;

    // a b, or |a b| when the flag is 1.
    double Multipliziere(const double& a, const double& b, const std::uint8_t& bBetrag) const;

    // Direction of the tangent from a point at distance d in direction dir
    // from the centre of a circle of radius p, to the side given (1 or any
    // other value); the tangent's length goes to laenge. A point on or inside
    // the circle gives dir and length d.
    double TangenteAnKreis(const double& d, const double& dir, const double& p, const std::uint8_t& seite,
                           double& laenge) const;

    // The second body's line velocity of the last solution, exactly 0 (also
    // in the field) within 1e-9 of 0.
    double StossErgebnis2();

    // Common spin of coupled bodies: the points carry position, rest mass,
    // spin and radius of each member. Writes the centre of mass, raises the
    // radius to enclose every member and gives the spin of a uniform disc of
    // the total mass and that radius with the members' own angular momentum.
    // False (nothing changes) for fewer than two points.
    bool SchwerpunktDrehung(CXPkListe* pListe, CXPunkt& zentrum, double& drehung, double& radius) const;

    CXYphorinArea* pArea = nullptr; // not owned, not archived
    double dGravKonstante = 6.67259e-06;
    double dKonstante2 = 567030.0;
    double dV1X = 0.0;
    double dV1Y = 0.0;
    double dV2X = 0.0;
    double dV2Y = 0.0;
    double dDreh1 = 0.0;
    double dDreh2 = 0.0;
    // Signed distance of the last bounce's line of impact from the first
    // body's centre.
    double dHebel = 0.0;
};
