// Contact and collision outcomes of the pair handler: whether two massive
// bodies touch, and what a touch does to them: push-apart, bounce with
// spin, and the outcome code (bounce, impact, break, merge, landing) graded
// against the reference speed of the area.
#include "physics/CXMobGravImp.h"

#include "foundation/CXPkListe.h"
#include "foundation/CXZufall.h"
#include "foundation/Geometrie.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXKoppelung.h"
#include "physics/CXMobPkL.h"
#include "physics/CXMobile.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <vector>

namespace
{
// Landing needs the ship's heading dWinkel to lie within this many radians of the direction from
// the body to the ship, on either side.
constexpr double kdLandeWinkel = 0.5246459731494955;
// Ship types from klTankerVon to klTankerBis inclusive are rejected by PruefeLandung.
constexpr int klTankerVon = 1014;
constexpr int klTankerBis = 1016;

// Kind and class together: a plain moving body of the gravitational kind
// carries none of the gravitational body's fields.
bool IstGrv(const CXMobile* p) { return p->lArt == CXMobGeo::klArtGrv && dynamic_cast<const CXAreaGrv*>(p) != nullptr; }
// Only the kind is compared and no class cast follows, so this picks ship-only CXMobile calls and
// never touches fields of a derived class.
bool IstSchiff(const CXMobile* p) { return p->lArt == CXMobGeo::klArtMbl; }

// The reference speed v_ref and its thresholds, kept by the area.
struct Schwellen
{
    double dAbprall = 0.0; // v_ref / 6
    double dSchwer = 0.0; // v_ref
    double dZerstoer = 0.0; // 3 v_ref
};

// Reads slots 1 to 3 of the area's dFluchtTempo. Without an area all stay 0, but every Stoss
// handler returns klNichts before grading when there is no area and so no physics.
Schwellen GibSchwellen(const CXYphorinArea* pArea)
{
    Schwellen s;
    if (pArea != nullptr)
    {
        s.dAbprall = pArea->dFluchtTempo[1];
        s.dSchwer = pArea->dFluchtTempo[2];
        s.dZerstoer = pArea->dFluchtTempo[3];
    }
    return s;
}

// Both mode flags read as off when the body has no area.
bool Materie(const CXYphorinArea* pArea) { return pArea != nullptr && pArea->bMaterie != 0; }
bool KontaktModus(const CXYphorinArea* pArea) { return pArea != nullptr && pArea->bRelImpuls != 0; }

// A coupled body acts through its compound's owner.
CXMobile* Wirksam(CXMobile* p) { return p->bGekoppelt != 0 && p->pKoppelHerr != nullptr ? p->pKoppelHerr : p; }

// Contact radius: the drawn size in contact mode, else the contracted
// radius; a compound member reaches from the compound centre to C.
double KontaktRadius(CXMobile* pOriginal, CXMobile* p, const CXPunkt& C, const CXYphorinArea* pArea)
{
    // A compound member measures from the owner's centre of mass to the contact point, so a member
    // far out gives the owner a long contact radius.
    if (pOriginal->bGekoppelt != 0 && pOriginal->pKoppelHerr != nullptr)
        return p->SchwerpunktOrt().Abstand(C);
    // In contact mode the larger of drawn radius and drawn extent counts, never less than 1.5.
    if (KontaktModus(pArea))
        return std::max({p->dAnzeigeRadius, p->dAnzeigeAusdehnung, 1.5});
    return p->dRadiusKontrahiert;
}

// With no services or no generator this yields 0, so the by-chance branches (z >= 50, >= 67) never
// fire and only a fresh contact explodes.
int Zufall100(const CXMobile* p)
{
    CXAreaDienste* pDienste = p->GibDienste();
    CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
    return pZufall != nullptr ? pZufall->NaechsterGanz() : 0;
}

// The collision explosion of a pair; nothing without the area's effect store.
void Explosion(CXMobile* p1, CXMobile* p2, const int& lArt)
{
    // The effect store is looked up through p1's area only.
    CXYphorinArea* pArea = p1->pArea;
    if (CXXploCo* pXplo = pArea != nullptr ? pArea->pXploCo : nullptr)
        pXplo->StossExplosion(p1, p2, lArt);
}

// A magnitude below grenze becomes exactly 0, e.g. 5e-10 against 1e-9. This keeps tiny residues
// from the bounce solver from leaving bodies drifting or spinning.
double Schnapp(const double& x, const double& grenze) { return std::fabs(x) < grenze ? 0.0 : x; }

// The two bodies of an outcome before the bounce.
struct Paar
{
    // p1 and p2 are the bodies that act, compound owners where coupled; the other fields are
    // captured before any push or bounce changes the bodies.
    CXMobile* p1 = nullptr;
    CXMobile* p2 = nullptr;
    double rc1 = 0.0, rc2 = 0.0;
    double h1 = 0.0, h2 = 0.0, sp1 = 0.0, sp2 = 0.0, m1 = 0.0, m2 = 0.0;
    // True only when both bodies' lBeruehrZeit values are below 5.
    bool bFrisch = false;
};

// Radii are taken with the original a and b, so compound membership is judged on them and not on
// the owners that Wirksam returns.
Paar BaueAuf(CXMobile* a, CXMobile* b, const CXPunkt& C)
{
    Paar p;
    p.p1 = Wirksam(a);
    p.p2 = Wirksam(b);
    CXYphorinArea* pArea = p.p1->pArea;
    p.rc1 = KontaktRadius(a, p.p1, C, pArea);
    p.rc2 = KontaktRadius(b, p.p2, C, pArea);
    p.bFrisch = p.p1->lBeruehrZeit < 5 && p.p2->lBeruehrZeit < 5;
    p.h1 = p.p1->dRichtung, p.h2 = p.p2->dRichtung;
    p.sp1 = p.p1->dGeschwindigkeit, p.sp2 = p.p2->dGeschwindigkeit;
    p.m1 = p.p1->WirksameMasse(), p.m2 = p.p2->WirksameMasse();
    return p;
}

// A body that owns a compound takes the compound's centre along by the
// same shift as its own position, before it moves to pkNeu.
void VerschiebeZentrum(CXMobile* p, const CXPunkt& pkNeu)
{
    // Only an owner with a coupling and the coupled flag set moves a centre. The shift is measured
    // from pkOrg, so this must run before SetzeOrt changes it.
    if (p->pKoppelung == nullptr || p->bGekoppelt == 0)
        return;
    CXPunkt z(p->pKoppelung->pkZentrum);
    z.AddiereXY(pkNeu.dX - p->pkOrg.dX, pkNeu.dY - p->pkOrg.dY);
    p->pKoppelung->SetzeZentrum(z);
}

void SchiebeAuseinander(const Paar& p, const double& dLuecke)
{
    // Example: rc1 120, rc2 240 give s = 7.5 and gross = 240. A gap of -2 yields 2 + 1.2 + 7.5 =
    // 10.7, capped at 3% of 240, so schub = 7.2.
    const double s = std::min(p.rc1, p.rc2) / 240.0 * 15.0;
    const double gross = std::max(p.rc1, p.rc2);
    const double schub = std::min(std::fabs(dLuecke) + std::max(0.005 * gross, 0.75) + s, 0.03 * gross);
    const double dir = p.p1->pkOrg.RichtungZu(p.p2->pkOrg);
    const double summe = p.m1 + p.m2;
    // Each body moves in proportion to the other's mass, so the lighter one moves farther. With m1
    // 1 and m2 3, body 1 moves 5.4 of 7.2 and body 2 moves 1.8. Zero total mass splits the push
    // evenly.
    const double a1 = summe > 0.0 ? schub * p.m2 / summe : schub / 2.0;
    CXPunkt q1(p.p1->pkOrg);
    // Body 1 moves directly away from body 2, and body 2 along the same line away from body 1.
    q1.BewegePolar(dir + gdPi, a1);
    CXPunkt q2(p.p2->pkOrg);
    q2.BewegePolar(dir, schub - a1);
    VerschiebeZentrum(p.p1, q1);
    VerschiebeZentrum(p.p2, q2);
    p.p1->SetzeOrt(q1);
    p.p2->SetzeOrt(q2);
}

void GibGeschwindigkeit(CXMobile* p, const double& vx, const double& vy)
{
    // The old speed is cleared first, so the bounce velocity replaces the motion rather than
    // adding to it. In contact mode, a body with a gravity impulse handler takes it through
    // GibImpuls instead.
    p->SetzeBetrag(0.0);
    if (KontaktModus(p->pArea) && p->pGravImp != nullptr)
        p->pGravImp->GibImpuls(vx, vy);
    else
        p->AddiereGeschwindigkeit(vx, vy);
}

// A spin at or above CXAreaGrv::kdZufall is replaced by the body's random spin.
double NeueDrehung(CXMobile* p, const double& w) { return w >= CXAreaGrv::kdZufall ? p->ZufallsDrehung() : w; }

// The new spin of a ship: its own spin with bAutoDreh, else the accumulated
// impact turn.
void NimmDrehung(CXMobile* p, const double& w)
{
    if (p->bAutoDreh != 0)
        p->dDrehDx = NeueDrehung(p, w);
    else if (IstSchiff(p))
        p->NimmStossDrehung(w);
}

bool Reisst(const CXMobile* p, const double& w)
{
    // A spin tears when the rim speed |w| * dRadius exceeds the headroom between the area's
    // maximum speed and the body's speed. Callers run this after GibGeschwindigkeit, so that speed
    // is the post-bounce one. Example: vmax 10, speed 8, radius 4 tears for |w| above 0.5.
    const double vmax = p->pArea != nullptr ? p->pArea->GibMaxGeschwindigkeit() : 0.0;
    return std::fabs(w) * p->dRadius > vmax - p->dGeschwindigkeit;
}

// Tearing turns the result: torn body 1 gives 1 (4 with a 2), body 2 gives
// 2 (4 with a 1).
int NachReissen(int r, const bool& b1, const bool& b2)
{
    // A torn body 1 turns klZweiterWeg into klBeideWeg; any other code, klVereinigen included,
    // becomes klErsterWeg.
    if (b1)
        r = r == CXMobGravImp::klZweiterWeg ? CXMobGravImp::klBeideWeg : CXMobGravImp::klErsterWeg;
    if (b2)
        r = r == CXMobGravImp::klErsterWeg ? CXMobGravImp::klBeideWeg : CXMobGravImp::klZweiterWeg;
    return r;
}

// The condition loss of a contact costs dKosten / c of the condition c and
// is paid through the body's repair, so it never raises a condition.
void Beschaedige(CXMobile* p, const double& dKosten)
{
    const double c = p->Zustand();
    // A condition of zero, below zero or NaN is left untouched, which also avoids the division.
    if (!(c > 0.0))
        return;
    p->Repariere(-dKosten / c);
}

// Points of a body's outline, transformed to the field; a body without one
// is a single point.
std::vector<CXPunkt> UmrissPunkte(CXMobile* p)
{
    // The transformed outline is cached in pTransformiert and is built from pkOrg and dWinkel only
    // when absent.
    std::vector<CXPunkt> v;
    if (p->pUmriss != nullptr && p->pUmriss->pQuelle != nullptr)
    {
        CXPkListe* t = p->pUmriss->pTransformiert;
        if (t == nullptr)
            t = p->pUmriss->Transformiere(p->pkOrg, p->dWinkel);
        if (t != nullptr && t->pListe != nullptr)
            for (const CXPunkt* q : *t->pListe)
                if (q != nullptr)
                    v.push_back(*q);
    }
    // The fallback point carries the body's radius and kind 0, so it passes the lArt < 200 filter
    // of the ship pre-pass.
    if (v.empty())
    {
        CXPunkt q(p->pkOrg.dX, p->pkOrg.dY);
        q.SetzeRadius(p->dRadius);
        q.SetzeArt(0);
        v.push_back(q);
    }
    return v;
}

// Round bodies with lTyp above 9999 still report contact and set C, but record no impact marks.
bool IstPartikel(const CXMobile* p) { return p->lArt == CXMobGeo::klArtKugel && p->lTyp > 9999; }
} // namespace

std::uint8_t CXMobGravImp::PruefeKontakt(CXMobile* p1, CXMobile* p2, const double& d, const double& R1,
                                         const double& R2, const std::uint8_t& bSchnell, double& dLuecke, CXPunkt& C)
{
    // The gap is reset first. The fast path sets neither it nor C, so callers see a gap of 0
    // there.
    dLuecke = 0.0;
    if (p1 == nullptr || p2 == nullptr)
        return 0;
    if (bSchnell != 0)
    {
        // In fast mode the pair touches when the centres are closer than the summed contracted
        // radii, or else when p1's own fast check says so.
        if (!(d < p1->dRadiusKontrahiert + p2->dRadiusKontrahiert) && !p1->PruefeSchnellenKontakt(p2))
            return 0;
        p1->MerkeStoss(0);
        p2->MerkeStoss(0);
        return 1;
    }
    double dKreisLuecke = 0.0;
    // A moving-circle test with R1 and R2 screens the pair first; its gap is discarded, and only
    // the outline test fills dLuecke and C.
    if (!BeruehrenSichKreise(p1->pkOrg, R1, p1->dRichtung, p1->dGeschwindigkeit, p2->pkOrg, R2, p2->dRichtung,
                             p2->dGeschwindigkeit, 0, &dKreisLuecke))
        return 0;
    return UmrissKontakt(p1, p2, dLuecke, C);
}

std::uint8_t CXMobGravImp::UmrissKontakt(CXMobile* p1, CXMobile* p2, double& dLuecke, CXPunkt& C)
{
    if (p1 == nullptr || p2 == nullptr)
        return 0;
    const std::vector<CXPunkt> a = UmrissPunkte(p1);
    const std::vector<CXPunkt> b = UmrissPunkte(p2);
    // Every probe circle grows by 0.3 times the summed speeds, so fast pairs count as touching
    // earlier: speeds 2 and 3 add 1.5.
    const double dZusatz = 0.3 * (p1->dGeschwindigkeit + p2->dGeschwindigkeit);
    auto radius = [&](const CXPunkt& q, const CXMobile* p)
    { return std::max(q.dRadius * p->dBildMassstab, 1.5) + dZusatz; };
    auto beruehren = [&](const CXPunkt& q1, const CXPunkt& q2, double& luecke)
    {
        // Each circle test is handed 0.015 in the gap slot; whatever the slot holds afterwards
        // becomes dLuecke on a hit.
        luecke = 0.015;
        return BeruehrenSichKreise(q1, radius(q1, p1), 0.0, 0.0, q2, radius(q2, p2), 0.0, 0.0, 0, &luecke);
    };

    // With a ship involved, a pre-pass walks both lists forward and stops on each side at the
    // first point of kind 200 or more. If some pair was tested and none touched, there is no
    // contact. If nothing could be tested, the full test decides.
    if (IstSchiff(p1) || IstSchiff(p2))
    {
        bool bGetestet = false, bBeruehrt = false;
        for (const CXPunkt& q1 : a)
        {
            if (q1.lArt >= 200)
                break;
            for (const CXPunkt& q2 : b)
            {
                if (q2.lArt >= 200)
                    break;
                double l = 0.0;
                bGetestet = true;
                if (beruehren(q1, q2, l))
                {
                    bBeruehrt = true;
                    break;
                }
            }
            if (bBeruehrt)
                break;
        }
        if (bGetestet && !bBeruehrt)
            return 0;
    }

    // The full test walks both lists from the back, so the last points of each outline are tried
    // first. The first touching pair places C on p1's probe rim, facing p2's point.
    for (auto i = a.rbegin(); i != a.rend(); ++i)
        for (auto j = b.rbegin(); j != b.rend(); ++j)
        {
            double l = 0.0;
            if (!beruehren(*i, *j, l))
                continue;
            C = CXPunkt(i->dX, i->dY);
            C.BewegePolar(i->RichtungZu(*j), radius(*i, p1));
            dLuecke = l;
            if (!IstPartikel(p1) && !IstPartikel(p2))
            {
                // A ship records an extra mark of 100 when its touching point has a kind above
                // 200, then the point's kind. A gravitational body records 0.
                const std::pair<CXMobile*, const CXPunkt*> seiten[] = {{p1, &*i}, {p2, &*j}};
                for (const auto& [p, q] : seiten)
                {
                    if (IstSchiff(p))
                    {
                        if (q->lArt > 200)
                            p->MerkeStoss(100);
                        p->MerkeStoss(q->lArt);
                    }
                    else if (IstGrv(p))
                        p->MerkeStoss(0);
                }
            }
            return 1;
        }
    return 0;
}

int CXMobGravImp::StossGrvGrv(CXMobile* a, CXMobile* b, const CXPunkt& C, const double& dLuecke, const double& dFaktor)
{
    if (a == nullptr || b == nullptr)
        return klNichts;
    // Steps run in this order because push-apart must move the bodies before their centres of mass
    // are read for the bounce, while headings, speeds and masses are kept from before.
    Paar p = BaueAuf(a, b, C);
    CXMobile* p1 = p.p1;
    CXMobile* p2 = p.p2;
    CXYphorinArea* pArea = p1->pArea;
    const bool bMaterie = Materie(pArea);
    const Schwellen s = GibSchwellen(pArea);
    int r = klNichts;

    // 2. Merge decision.
    if (bMaterie)
    {
        // A ship standing in for a body it tows is neither a gravitator nor
        // an asteroid or planet: only the size-and-mass rule decides for it.
        auto gravitator = [](const CXMobile* p)
        { return p->lTyp == CXAreaGrv::klGravitator || p->lTyp == CXAreaGrv::klMegaGravitator; };
        auto klein = [](const CXMobile* p) { return p->lTyp <= CXAreaGrv::klPlanet; };
        // rq and mq are smaller over larger contact radius and mass, 0 when both are 0. Radii 30
        // and 100 give rq 0.3, which alone merges bodies of different lTyp.
        const double rq = std::max(p.rc1, p.rc2) > 0.0 ? std::min(p.rc1, p.rc2) / std::max(p.rc1, p.rc2) : 0.0;
        const double mq = std::max(p.m1, p.m2) > 0.0 ? std::min(p.m1, p.m2) / std::max(p.m1, p.m2) : 0.0;
        if (dLuecke == 0.0 || (gravitator(p1) && klein(p2)) || (gravitator(p2) && klein(p1)) ||
            (p1->lTyp != p2->lTyp && !(rq > 0.4 && mq > 0.2)))
            r = klVereinigen;
    }
    // 3. Restitution.
    const double e =
        r == klVereinigen || !(dFaktor > 0.0) ? 0.0 : (p1->dEmpfindlichkeit + p2->dEmpfindlichkeit) / 2.0 * dFaktor;
    // 4. Push-apart.
    if (r != klVereinigen && dLuecke < 0.0)
    {
        SchiebeAuseinander(p, dLuecke);
        const double gross = std::max(p.rc1, p.rc2);
        // An overlap deeper than 1% of the larger radius flags the lighter body for density
        // recomputation; on equal mass that is p1.
        if (std::fabs(dLuecke) > 2.0 * 0.005 * gross)
        {
            CXMobile* pLeicht = p.m1 > p.m2 ? p2 : p1;
            if (IstGrv(pLeicht))
                static_cast<CXAreaGrv*>(pLeicht)->bDichteNeu = 1;
        }
    }
    // 5.-6. Bounce.
    CXSpielPhysik* pPhysik = pArea != nullptr ? pArea->GibPhysik() : nullptr;
    // Without physics the pair has already been pushed apart, but gets no bounce and returns
    // klNichts.
    if (pPhysik == nullptr)
        return klNichts;
    const CXPunkt Q1 = p1->SchwerpunktOrt();
    const CXPunkt Q2 = p2->SchwerpunktOrt();
    const double i = pPhysik->StossMitDrehung(C, Q1, p.sp1, p.m1, p.h1, p.rc1, p1->bAutoDreh != 0 ? p1->dDrehDx : 0.0,
                                              Q2, p.sp2, p.m2, p.h2, p.rc2, p2->bAutoDreh != 0 ? p2->dDrehDx : 0.0, e);
    dStoss = i;
    const double v1x = Schnapp(pPhysik->dV1X, 1e-9), v1y = Schnapp(pPhysik->dV1Y, 1e-9);
    const double v2x = Schnapp(pPhysik->dV2X, 1e-9), v2y = Schnapp(pPhysik->dV2Y, 1e-9);
    const double w1 = Schnapp(pPhysik->dDreh1, 1e-14), w2 = Schnapp(pPhysik->dDreh2, 1e-14);

    // 7. Outcome.
    bool bGebrochen = false;
    // Outside matter mode every outcome is graded as a bounce, and is reported as klNichts further
    // down.
    if (!bMaterie)
        r = klAbprall;
    else if (r == klNichts)
    {
        // Grading by impulse: below dAbprall is a bounce, below dZerstoer an impact, otherwise a
        // break. A preset merge skips all of this.
        if (i < s.dAbprall)
        {
            r = klAbprall;
            // A gentle bounce flags density only for a gravitational body touching longer than
            // half its lModRegen.
            for (CXMobile* q : {p1, p2})
                if (IstGrv(q) && q->lBeruehrZeit > static_cast<CXAreaGrv*>(q)->lModRegen / 2)
                    static_cast<CXAreaGrv*>(q)->bDichteNeu = 1;
        }
        else
        {
            for (CXMobile* q : {p1, p2})
                if (IstGrv(q))
                    static_cast<CXAreaGrv*>(q)->bDichteNeu = 1;
            if (i < s.dZerstoer)
            {
                r = klEinschlag;
                p1->bEinschlagKlang = p2->bEinschlagKlang = 1;
            }
            else
            {
                // Above dZerstoer the momenta sp * m decide. A ratio above 0.6, e.g. 7 against 10,
                // destroys both when p1 is at most klAsteroid and merges otherwise. A lower ratio
                // gives klZweiterWeg when i1 > i2 and klErsterWeg otherwise. Two zero momenta
                // count as ratio 1.
                const double i1 = p.sp1 * p.m1, i2 = p.sp2 * p.m2;
                const double q = std::max(i1, i2) > 0.0 ? std::min(i1, i2) / std::max(i1, i2) : 1.0;
                if (q > 0.6)
                    r = p1->lTyp <= CXAreaGrv::klAsteroid ? klBeideWeg : klVereinigen;
                else
                    r = i1 > i2 ? klZweiterWeg : klErsterWeg;
                bGebrochen = true;
            }
        }
    }
    // 8. New velocities.
    GibGeschwindigkeit(p1, v1x, v1y);
    GibGeschwindigkeit(p2, v2x, v2y);
    // 9. Spins, then tearing.
    if (p1->bAutoDreh != 0)
        p1->dDrehDx = NeueDrehung(p1, w1);
    if (p2->bAutoDreh != 0)
        p2->dDrehDx = NeueDrehung(p2, w2);
    r = NachReissen(r, Reisst(p1, w1), Reisst(p2, w2));
    // 10.
    p1->BerechneRelativitaet(0.0);
    p2->BerechneRelativitaet(0.0);
    // Only a break of a coupled pair is reported to the object store as a pair event.
    if (bGebrochen)
    {
        if (p1->bGekoppelt != 0 || p2->bGekoppelt != 0)
            if (CXYphorinAreaObj* pObjekte = p1->GibObjekte())
                pObjekte->MeldePaarEreignis(p1->lId, p2->lId, 1);
        for (CXMobile* q : {p1, p2})
            if (IstGrv(q))
                static_cast<CXAreaGrv*>(q)->bDichteNeu = 1;
    }
    // Ending: a fresh contact always explodes, a lasting one by chance.
    const int z = Zufall100(p1);
    // Explosion kinds: an impact gives 2 when fresh and 4 by chance; a bounce gives 1 when fresh
    // and 2 by chance. Breaks and merges never explode here.
    if (p.bFrisch || z >= 50)
    {
        if (r == klEinschlag)
            Explosion(p1, p2, p.bFrisch ? 2 : 4);
        else if (r == klAbprall)
            Explosion(p1, p2, p.bFrisch ? 1 : 2);
    }
    // Outside matter mode, positive codes are swallowed after the effects, before the capture and
    // reset steps.
    if (r > 0 && !bMaterie)
        return klNichts;
    // A captured body on either side turns any nonzero outcome into a merge.
    if (r != 0 && (p1->bGefangen != 0 || p2->bGefangen != 0))
        r = klVereinigen;
    // Every code at or above klVereinigen resets the contacts of both bodies.
    if (r == klErsterWeg || r >= klVereinigen)
        p1->SetzeKontaktZurueck();
    if (r == klZweiterWeg || r >= klVereinigen)
        p2->SetzeKontaktZurueck();
    return r;
}

int CXMobGravImp::StossGrvMbl(CXMobile* pK, CXMobile* pS, const CXPunkt& C, const double& dLuecke,
                              const double& dFaktor)
{
    if (pK == nullptr || pS == nullptr)
        return klNichts;
    Paar p = BaueAuf(pK, pS, C);
    CXMobile* p1 = p.p1;
    CXMobile* p2 = p.p2;
    CXYphorinArea* pArea = p1->pArea;
    const bool bMaterie = Materie(pArea);
    const Schwellen s = GibSchwellen(pArea);
    int r = klNichts;
    // A body above klPlanet presets a merge. It survives only when the ship's new speed stays at
    // or below 0.35 times dSchwer, since each faster band below overrides it.
    if (p1->lTyp > CXAreaGrv::klPlanet)
        r = klVereinigen;
    const double e = dFaktor > 0.0 ? (p1->dEmpfindlichkeit + p2->dEmpfindlichkeit) / 2.0 * dFaktor : 0.0;
    // Only bodies up to klPlanet are pushed off the ship, and here a gap of exactly 0 is pushed
    // too.
    if (dLuecke <= 0.0 && p1->lTyp <= CXAreaGrv::klPlanet)
        SchiebeAuseinander(p, dLuecke);
    CXSpielPhysik* pPhysik = pArea != nullptr ? pArea->GibPhysik() : nullptr;
    if (pPhysik == nullptr)
        return klNichts;
    // Unlike StossGrvGrv, this bounce uses pkOrg rather than the centres of mass.
    const double i =
        pPhysik->StossMitDrehung(C, p1->pkOrg, p.sp1, p.m1, p.h1, p.rc1, p1->bAutoDreh != 0 ? p1->dDrehDx : 0.0,
                                 p2->pkOrg, p.sp2, p.m2, p.h2, p.rc2, p2->bAutoDreh != 0 ? p2->dDrehDx : 0.0, e);
    dStoss = i;
    // Both bodies accumulate the impulse in dEinschlag across contacts.
    p1->dEinschlag += i;
    p2->dEinschlag += i;
    const double v1x = Schnapp(pPhysik->dV1X, 1e-9), v1y = Schnapp(pPhysik->dV1Y, 1e-9);
    const double v2x = Schnapp(pPhysik->dV2X, 1e-9), v2y = Schnapp(pPhysik->dV2Y, 1e-9);
    const double w1 = Schnapp(pPhysik->dDreh1, 1e-14), w2 = Schnapp(pPhysik->dDreh2, 1e-14);

    if (!bMaterie)
        r = klAbprall;
    else
    {
        // Grading by the ship's post-bounce speed u. With v_ref 6, dSchwer is 6 and dZerstoer 18.
        // Then u = 7 exceeds 6.3 and gives klZweiterWeg, while u = 4 lies between 2.1 and 6 and
        // gives klEinschlag.
        const double u = std::hypot(v2x, v2y);
        if (u > 0.35 * s.dZerstoer)
            r = klZweiterWeg;
        else if (u > s.dSchwer)
            r = klSchwererEinschlag;
        else if (u > 0.35 * s.dSchwer)
            r = klEinschlag;
        else if (r == klNichts)
        {
            const double c1 = p1->Zustand(), c2 = p2->Zustand();
            if (i < s.dAbprall)
                r = klAbprall;
            else if (c1 > 0.03 && c2 > 0.03)
            {
                // Above dZerstoer an asteroid is dissolved and the outcome graded as a heavy
                // impact.
                if (i > s.dZerstoer && p1->lTyp == CXAreaGrv::klAsteroid)
                {
                    p1->bAufgeloest = 1;
                    r = klSchwererEinschlag;
                }
                else if (i > s.dZerstoer && p1->lTyp == CXAreaGrv::klPlanet)
                {
                    if (IstGrv(p1))
                        static_cast<CXAreaGrv*>(p1)->bDichteNeu = 1;
                    r = klZweiterWeg;
                }
                else
                    r = klEinschlag;
            }
            else
                r = c1 >= 0.03 ? klZweiterWeg : klErsterWeg;
        }
    }
    GibGeschwindigkeit(p1, v1x, v1y);
    GibGeschwindigkeit(p2, v2x, v2y);
    // Tearing is checked before spins are stored, so a torn body gets no new spin.
    const bool b1 = Reisst(p1, w1), b2 = Reisst(p2, w2);
    if (!b1 && p1->bAutoDreh != 0)
        p1->dDrehDx = NeueDrehung(p1, w1);
    // A ship without its own spin collects the turn of impacts instead.
    if (!b2)
        NimmDrehung(p2, w2);
    r = NachReissen(r, b1, b2);
    p1->BerechneRelativitaet(0.0);
    p2->BerechneRelativitaet(0.0);

    // Damage and the collision explosion, with a fresh contact or by chance.
    if (p.bFrisch || Zufall100(p1) >= 67)
    {
        // The cost per outcome is 0.23 for a heavy impact, 0.0575 for an impact and 0.0115 for a
        // bounce. It falls on the ship alone. Other outcomes cost nothing and skip the explosion.
        const double dKosten = r == klSchwererEinschlag ? 0.23
                               : r == klEinschlag       ? 0.0575
                               : r == klAbprall         ? 0.0115
                                                        : 0.0;
        if (dKosten > 0.0)
        {
            Beschaedige(p2, dKosten);
            Explosion(p1, p2, r == klSchwererEinschlag ? 4 : r == klEinschlag ? 3 : 1);
        }
    }
    if (r > 0 && !bMaterie)
        r = klNichts;
    return r;
}

int CXMobGravImp::StossMblMbl(CXMobile* a, CXMobile* b, const CXPunkt& C, const double& dLuecke, const double& dFaktor)
{
    if (a == nullptr || b == nullptr)
        return klNichts;
    Paar p = BaueAuf(a, b, C);
    CXMobile* p1 = p.p1;
    CXMobile* p2 = p.p2;
    CXYphorinArea* pArea = p1->pArea;
    const bool bMaterie = Materie(pArea);
    const Schwellen s = GibSchwellen(pArea);
    int r = klNichts;
    // The restitution is reduced to 0 only by a non-positive factor; a ship pair has no
    // merge-before-bounce.
    const double e = dFaktor > 0.0 ? (p1->dEmpfindlichkeit + p2->dEmpfindlichkeit) / 2.0 * dFaktor : 0.0;
    if (dLuecke <= 0.0)
        SchiebeAuseinander(p, dLuecke);
    CXSpielPhysik* pPhysik = pArea != nullptr ? pArea->GibPhysik() : nullptr;
    if (pPhysik == nullptr)
        return klNichts;
    const double i =
        pPhysik->StossMitDrehung(C, p1->pkOrg, p.sp1, p.m1, p.h1, p.rc1, p1->bAutoDreh != 0 ? p1->dDrehDx : 0.0,
                                 p2->pkOrg, p.sp2, p.m2, p.h2, p.rc2, p2->bAutoDreh != 0 ? p2->dDrehDx : 0.0, e);
    dStoss = i;
    p1->dEinschlag += i;
    p2->dEinschlag += i;
    const double v1x = Schnapp(pPhysik->dV1X, 1e-9), v1y = Schnapp(pPhysik->dV1Y, 1e-9);
    const double v2x = Schnapp(pPhysik->dV2X, 1e-9), v2y = Schnapp(pPhysik->dV2Y, 1e-9);
    const double w1 = Schnapp(pPhysik->dDreh1, 1e-14), w2 = Schnapp(pPhysik->dDreh2, 1e-14);

    // With both conditions above 0.03, an impulse above dZerstoer merges the ships and anything
    // lower is an impact. Otherwise the weaker side loses, as in StossGrvMbl.
    if (!bMaterie || i < s.dAbprall)
        r = klAbprall;
    else
    {
        const double c1 = p1->Zustand(), c2 = p2->Zustand();
        if (c1 > 0.03 && c2 > 0.03)
            r = i > s.dZerstoer ? klVereinigen : klEinschlag;
        else
            r = c1 >= 0.03 ? klZweiterWeg : klErsterWeg;
    }
    GibGeschwindigkeit(p1, v1x, v1y);
    GibGeschwindigkeit(p2, v2x, v2y);
    const bool b1 = Reisst(p1, w1), b2 = Reisst(p2, w2);
    if (!b1)
        NimmDrehung(p1, w1);
    if (!b2)
        NimmDrehung(p2, w2);
    r = NachReissen(r, b1, b2);
    p1->BerechneRelativitaet(0.0);
    p2->BerechneRelativitaet(0.0);
    // A bounce explodes with kind 1 when fresh or by chance. An impact always damages both ships
    // by 0.115 and explodes with kind 3, fresh or not.
    if (r == klAbprall)
    {
        const int z = Zufall100(p1);
        if (p.bFrisch || z >= 50)
            Explosion(p1, p2, 1);
    }
    else if (r == klEinschlag)
    {
        Beschaedige(p1, 0.115);
        Beschaedige(p2, 0.115);
        Explosion(p1, p2, 3);
    }
    if (r > 0 && !bMaterie)
        r = klNichts;
    return r;
}

bool CXMobGravImp::PruefeLandung(CXMobile* pK, CXMobile* pS, const double& d, const double& dLuecke)
{
    if (pK == nullptr || pS == nullptr || !IstGrv(pK))
        return false;
    const CXYphorinArea* pArea = pS->pArea;
    // Landing is refused without permission in the area, for ship types up to 1000 or in the
    // excluded range, on bodies above klPlanet, and for a ship already landed.
    if (pArea == nullptr || pArea->bLandungErlaubt == 0 || pS->lTyp <= 1000 ||
        (pS->lTyp >= klTankerVon && pS->lTyp <= klTankerBis) || pK->lTyp > CXAreaGrv::klPlanet ||
        pS->lGelandetAufId != 0)
        return false;
    const double dir = pK->pkOrg.RichtungZu(pS->pkOrg);
    // A difference above pi is folded to the negative side: 5.9 becomes about -0.38, which lies
    // inside the window.
    double e = WinkelDifferenz(dir, pS->dWinkel);
    if (e > gdPi)
        e -= gdZweiPi;
    if (!(std::fabs(e) < kdLandeWinkel))
        return false;
    // On success both sides lose their contact state and impact sound, the ship keeps the landing
    // direction, and the body registers it.
    pS->StoppeTreibWerkKlaenge();
    pK->SetzeBeruehrung(0);
    pK->bEinschlagKlang = 0;
    pS->SetzeBeruehrung(0);
    pS->bEinschlagKlang = 0;
    pS->dLandeRichtung = dir;
    // A negative gap lengthens the distance: d 50 with gap -1 stores 52.
    pS->dLandeAbstand = d - 2.0 * dLuecke;
    if (IstGrv(pK))
        static_cast<CXAreaGrv*>(pK)->RegistriereLandung(pS, false);
    return true;
}
