#pragma once
// Pairwise-interaction handler of a moving body. The collision pass hands
// each candidate pair to the handler of its first body (Wechselwirkung),
// which picks a pair handler by the kinds and types of both bodies: reach
// and contact tests, the contact outcome, neighbour recording, gravity and
// the outcome code the pass acts on. Velocity changes go through the
// relativistic impulse (GibImpuls) or the plain velocity sum of the body.
//
// A body computes relativity only while it has a handler.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"

#include <cstdint>
#include <vector>

class CXBinOStream;
class CXMobile;
class CXAreaKug;

class CXMobGravImp : public CXObjekt
{
public:
    // Outcome codes of a pair.
    static constexpr int klSchwererEinschlag = -3;
    static constexpr int klEinschlag = -2;
    static constexpr int klAbprall = -1;
    static constexpr int klNichts = 0;
    static constexpr int klErsterWeg = 1;
    static constexpr int klZweiterWeg = 2;
    static constexpr int klVereinigen = 3;
    static constexpr int klBeideWeg = 4;

    CXMobGravImp();
    explicit CXMobGravImp(CXMobile* pBesitzerNeu);

    // Record: int32 interval count, double impact value.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Class-name tag and the three fields cleared.
    void SetzeVorgaben();

    // Pair interaction of the owner (first body) with pAnderer; null gives
    // 0. Returns the outcome code and raises the store's event flags.
    int Wechselwirkung(CXMobile* pAnderer);

    // Velocity change (dx, dy) of the owner, scaled by the mean of 1/gamma
    // over the speeds the change passes through while relativity is on.
    void GibImpuls(const double& dx, const double& dy);
    void GibImpulsPolar(const double& dBetrag, const double& dWinkel);

    // Both bodies in each other's neighbour list, no collision handling.
    static void ErfasseNachbarn(CXMobile* pA, CXMobile* pB);
    // pB in pA's neighbour list at distance d in direction dRichtung.
    static void ErfasseNachbar(CXMobile* pA, CXMobile* pB, const double& d, const double& dRichtung,
                               const std::uint8_t& bFrisch);

    // Adds the owner's pull to a moving test point that carries its speed in
    // its mass attribute and its heading in its turn attribute.
    void WirkeAufPunkt(const std::uint8_t& bModus, const double& dMinAbstand, const double& dReichweite,
                       const double& dMasse, CXPunkt& pk);

    // Pair handlers of massive bodies; body 1 is the owner.
    int WechselwirkungGrvGrv(CXMobile* pAnderer);
    int WechselwirkungMega(CXMobile* pMega, CXMobile* pKoerper);
    int WechselwirkungGrvMbl(CXMobile* pSchiff);
    int WechselwirkungMblMbl(CXMobile* pSchiff);

    // Balls and effect particles against the owner (a gravitational body or
    // a ship); the result is always 0.
    int WechselwirkungGrvKug(CXAreaKug* pKugel);
    int WechselwirkungMblKug(CXAreaKug* pKugel);
    // The owner against each live ball of the list in turn, exactly as
    // Wechselwirkung with each of them: an effect particle beyond the pair's
    // contact reach only feels the pull, which is computed without the
    // contact geometry, and one beyond the pull's reach is skipped before
    // any square root.
    void WechselwirkungKugeln(const std::vector<CXAreaKug*>& vKugeln);
    // Bounce of a ball off a body or ship at C; returns the impact value.
    double StossKug(CXMobile* pKoerper, CXAreaKug* pKugel, const CXPunkt& C, const double& dFaktor);

    // Contact test of a massive pair within its reach: 1 on contact, with
    // the gap and the contact point (C comes in as the contact estimate).
    // R1 and R2 are the reach radii, bSchnell marks a fast pair.
    std::uint8_t PruefeKontakt(CXMobile* p1, CXMobile* p2, const double& d, const double& R1, const double& R2,
                               const std::uint8_t& bSchnell, double& dLuecke, CXPunkt& C);
    // Outline contact: 1 when the outlines touch, with the gap and the
    // contact point.
    std::uint8_t UmrissKontakt(CXMobile* p1, CXMobile* p2, double& dLuecke, CXPunkt& C);
    // Contact outcomes; each stores the bounce's impact value in dStoss.
    int StossGrvGrv(CXMobile* p1, CXMobile* p2, const CXPunkt& C, const double& dLuecke, const double& dFaktor);
    int StossGrvMbl(CXMobile* pGrv, CXMobile* pSchiff, const CXPunkt& C, const double& dLuecke, const double& dFaktor);
    int StossMblMbl(CXMobile* p1, CXMobile* p2, const CXPunkt& C, const double& dLuecke, const double& dFaktor);
    // Lands the ship on the body after a bounce when its nose points away
    // from the body; true when it landed.
    bool PruefeLandung(CXMobile* pGrv, CXMobile* pSchiff, const double& d, const double& dLuecke);

    CXMobile* pBesitzer = nullptr; // not owned, not archived
    // The pulls on balls and between massive bodies take their x and y
    // parts from the offset to the puller divided by the distance, and the
    // velocity sums their lengths as sqrt(x^2 + y^2); the bodies of the pair
    // pass hold their velocities as x and y (CXMobile::OeffneXY), and a tiny
    // relativistic impulse takes the series of its Simpson mean. Set, all go
    // the way they once did, through the direction angle's cosine and sine,
    // hypot, the heading after every change and the Simpson sum (the same
    // results up to rounding); kept to compare.
    static inline bool bZugWieFrueher = false;

    // Simpson interval count of the last relativistic impulse.
    std::int32_t lIntervalle = 0;
    // Impact value of the last bounce.
    double dStoss = 0.0;

private:
    // The steps shared by the three massive pair handlers; lPaarArt is one
    // of the kinds in CXMobGravImp.cpp.
    int WechselwirkungMassiv(CXMobile* p1, CXMobile* p2, const int& lPaarArt);
    // m1 and m2 are the effective masses the pair has taken.
    void SchwerkraftMassiv(CXMobile* p1, CXMobile* p2, const double& m1, const double& m2, const double& d,
                           const double& S, const double& dRichtung, const double& dVersatzX, const double& dVersatzY,
                           const int& lPaarArt);
    void SetzeEreignisFlaggen(CXMobile* pAnderer, const int& lErgebnis) const;

    // What the pair does after the planet generator's rules: record
    // neighbours only, go on with neighbours and gravity (the generator's
    // own pull, whatever the gravity switch says), go on as usual, or end.
    enum class GeneratorFolge
    {
        NurNachbarn,
        MitSchwerkraft,
        Weiter,
        Ende
    };
    // The rules of an active planet generator pS for the body pG at
    // distance d; RG is pG's reach radius, mG and mS the effective masses.
    // A caught or held body raises the generator's mass, which mS then
    // gives for the pair's pull.
    GeneratorFolge GeneratorRegeln(CXMobile* pG, CXMobile* pS, const double& d, const double& RG, const double& mG,
                                   double& mS);
    // Every body pair of a generator ends with its mass and speed at 0.
    static void GeneratorSchluss(CXMobile* pS);
};
