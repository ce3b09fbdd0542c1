// Fire control of the craft the player does not fly: convoy fire of the
// combat turrets of a compound, own fire of their owner, the aim angle with
// lead and scatter, the pause between shots and the unloading of weapons.

#include "ships/CXAreaMbl.h"

#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXKoppelung.h"
#include "physics/CXNahEintrag.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <cmath>

namespace
{

// The cone angle each turret passes to ZielImKegel.
constexpr double kdKegel = 0.2945243112740431;

// Turret types are 1028 to 1033, both included.
bool IstKampfTurm(const CXAreaMbl* s) { return s->Typ() >= 1028 && s->Typ() <= 1033; }

// |a - b| wrapped to [0, pi].
double Abweichung(const double& a, const double& b) { return std::fabs(WinkelDifferenzPi(a, b)); }

// The first ship of another party in the neighbour entries (category 2)
// for which the test holds; 0 when there is none.
template <class Test>
std::int32_t ErsterFremder(const CXAreaMbl& s, Test test)
{
    const CXNaheObjekte* n = s.pNaheObjekte;
    CXYphorinAreaObj* o = s.GibObjekte();
    if (n == nullptr || n->pEintraege == nullptr || o == nullptr)
        return 0;
    for (const CXNahEintrag* e : *n->pEintraege)
    {
        if (e == nullptr || e->lKategorie != 2)
            continue;
        // Entries whose ship is not found are skipped.
        const CXAreaMbl* m = o->FindeMblNachId(static_cast<std::uint32_t>(e->lId));
        if (m != nullptr && m->lPartei != s.lPartei && test(*m))
            return e->lId;
    }
    return 0;
}

} // namespace

// Without weapons the range is 0.
double CXAreaMbl::WaffenReichweite() const { return pWaffen != nullptr ? pWaffen->dReichweiteMax : 0.0; }

// False only when the ship has no weapons; what Feuer does is not reported back.
bool CXAreaMbl::FeuereWaffen(const int& lWaffenNr, const int& lModus)
{
    if (pWaffen == nullptr)
        return false;
    pWaffen->Feuer(lWaffenNr, lModus);
    return true;
}

// Starts with the straight bearing to the target and takes weapon 0's firing solution instead
// unless that is below 0; scatter adds a random value from the shooter's generator.
double CXAreaMbl::BerechneFeuerWinkel(CXAreaMbl* pSchuetze, CXMobile* pZiel, const bool& bStreuung)
{
    if (pSchuetze == nullptr || pZiel == nullptr)
        return 0.0;
    double a = pSchuetze->Ort().RichtungZu(pZiel->Ort());
    CXAreaMblWaffen* b = pSchuetze->pWaffen;
    CXWaffeKK* w = b != nullptr ? b->WaffeMitIndex(0) : nullptr;
    if (w != nullptr)
    {
        CXPunkt ziel;
        const double l = w->FeuerLoesung(pSchuetze->pArea, static_cast<std::int32_t>(pZiel->Id()), pSchuetze,
                                         pSchuetze->BildOrt(), 0.0, ziel);
        if (!(l < 0.0))
            a = l;
    }
    if (bStreuung)
        if (CXZufall* z = pSchuetze->Zufall())
            a += z->Wert(-gdPi / 2000.0, gdPi / 1000.0);
    return NormiereWinkel(a);
}

// Returns 0 without a plant or weapons; below half charge the pause factor is interpolated, and a
// hull condition below 0.85 lengthens it further.
int CXAreaMbl::BerechneFeuerPause(const double& dMin, const double& dSpanne)
{
    CXAreaMblKraftWerk* kw = pKraftWerk;
    if (kw == nullptr || pWaffen == nullptr)
        return 0;
    const double r = kw->LadeAnteil();
    double d = 1.0;
    if (r < 0.5)
        d = InterpoliereLinear(r, 0.5, 1.0, 0.0, 5.0);
    const double c = Zustand();
    if (c < 0.85)
    {
        // Weapon condition weighs three times hull condition; c = 0.6 and a weapon mean of 0.8
        // give q = 0.75, so the pause grows by a third.
        const double q = (c + 3.0 * pWaffen->dZustandMittel) * 0.25;
        if (q > 0.0)
            d /= q;
    }
    CXZufall* z = Zufall();
    const double w = z != nullptr ? z->Wert(dMin * d, dSpanne * d) : dMin * d;
    return GanzTeil(w);
}

// The compound's owner aims every live combat turret among its members: a foreign rocket in range
// is preferred, then the nearest hostile, then the turret's cone target; each turret turns to its
// target and fires once ready, aligned and in range.
void CXAreaMbl::KonvoiZielFeuer()
{
    if (pArea == nullptr || pArea->bFrieden != 0 || !IstLebendig() || bSpielerMbl != 0 || pWaffen == nullptr ||
        pKoppelung == nullptr || bGekoppelt == 0 || pNaheObjekte == nullptr || !IstTaktPhase(3, 1) ||
        pKoppelung->pMitglieder == nullptr)
        return;
    // The list's first fallback id: the nearest hostile ship.
    const std::int32_t c = pNaheObjekte->GibId(CXNaheObjekte::Feind);
    // Ids of 1 or less count as no target.
    if (c <= 1)
        return;
    CXYphorinAreaObj* o = GibObjekte();
    if (o == nullptr)
        return;
    // The first ship of another party in the neighbour list that is a rocket.
    const std::int32_t r = ErsterFremder(*this, [](const CXAreaMbl& m) { return m.Typ() == klTypRakete; });
    CXAreaMbl* R = r > 1 ? o->FindeMblNachId(static_cast<std::uint32_t>(r)) : nullptr;
    CXAreaMbl* C = o->FindeMblNachId(static_cast<std::uint32_t>(c));
    std::int32_t lErstes = 0;
    bool gefeuert = false;
    for (CXKoppl* kp : *pKoppelung->pMitglieder)
    {
        auto* M = kp != nullptr ? dynamic_cast<CXAreaMbl*>(kp->pMobil) : nullptr;
        if (M == nullptr || M == this || !M->IstLebendig() || !IstKampfTurm(M))
            continue;
        // The cone looks along the turret's heading (its direction of
        // motion), not along where its barrel faces.
        const std::int32_t k = pNaheObjekte->ZielImKegel(this, nullptr, M->Richtung(), kdKegel, 0, 1, 0);
        CXAreaMbl* K = k > 1 ? o->FindeMblNachId(static_cast<std::uint32_t>(k)) : nullptr;
        CXMobile* T = nullptr;
        if (M->pWaffen != nullptr)
        {
            const double reichweite = M->pWaffen->dReichweiteMax * 1.05;
            auto inReichweite = [&](const CXMobile* X) { return M->Ort().Abstand(X->Ort()) < reichweite; };
            CXAreaMbl* wahl = R;
            // Among rockets within 1.05 times the turret's range the nearest is taken.
            if (R != nullptr && C != nullptr && C->Typ() == klTypRakete && inReichweite(C))
                wahl = M->Ort().Abstand(C->Ort()) < M->Ort().Abstand(R->Ort()) ? C : R;
            if (wahl != nullptr && K != nullptr && K->Typ() == klTypRakete && inReichweite(K))
                wahl = M->Ort().Abstand(K->Ort()) < M->Ort().Abstand(wahl->Ort()) ? K : wahl;
            T = wahl;
            if (T == nullptr)
                T = C != nullptr ? static_cast<CXMobile*>(C) : static_cast<CXMobile*>(K);
            // Two turrets on the same enemy: the later one takes another.
            if (T != nullptr)
            {
                const auto id = static_cast<std::int32_t>(T->Id());
                // Only the first turret's target is remembered, so only a turret that repeats it
                // switches away.
                if (lErstes == 0)
                    lErstes = id;
                else if (id == lErstes)
                {
                    if (id == c)
                        T = K != nullptr ? K : T;
                    else
                        T = C != nullptr ? C : T;
                }
            }
        }
        if (T == nullptr)
            continue;
        gefeuert = true;
        M->lAnzeigeZeit = 100;
        // After the loop this holds the target of the last turret that found one.
        lFeuerZielId = static_cast<std::int32_t>(T->Id());
        const double a = BerechneFeuerWinkel(M, T, true);
        CXZufall* z = Zufall();
        const double f = z != nullptr ? z->Wert(1.0, 3.0) : 1.0;
        M->DreheZu(false, a, f, true);
        // T is set only when M has weapons, so pWaffen is not null here.
        const double reichweite = M->pWaffen->dReichweiteMax * 1.05;
        // A turret fires only when its pause has run out, the target is in range and its heading
        // lies within pi/10 of the aim; the new pause is set before the shot.
        if (M->lZielZustand == 0 && M->Ort().Abstand(T->Ort()) < reichweite && Abweichung(M->Winkel(), a) < gdPi / 10.0)
        {
            M->lZielZustand = M->pWaffen->bZivil != 0 ? BerechneFeuerPause(20.0, 80.0) : BerechneFeuerPause(16.0, 34.0);
            M->pWaffen->Feuer(0, 1);
        }
    }
    if (!gefeuert)
        lFeuerZielId = 0;
}

// A ship without a running engine that already has a target turns to the first ship of another
// party other than that target, or keeps the current one when there is none, and fires on the same
// terms as a turret.
void CXAreaMbl::AutoZielFeuer()
{
    if (pArea == nullptr || pArea->bFrieden != 0 || !IstLebendig() || bSpielerMbl != 0 || pWaffen == nullptr ||
        pTreibWerk == nullptr || IstTreibWerkAn() || pNaheObjekte == nullptr || !IstTaktPhase(5, 1) ||
        lFeuerZielId == 0)
        return;
    // The list's first fallback id: the nearest hostile ship.
    const std::int32_t c = pNaheObjekte->GibId(CXNaheObjekte::Feind);
    if (c <= 1 || pNaheObjekte->Anzahl() == 0)
        return;
    const std::int32_t eigenes = lFeuerZielId;
    std::int32_t t =
        ErsterFremder(*this, [eigenes](const CXAreaMbl& m) { return m.Id() != static_cast<std::uint32_t>(eigenes); });
    if (t == 0)
        t = lFeuerZielId;
    CXYphorinAreaObj* o = GibObjekte();
    CXAreaMbl* T = o != nullptr ? o->FindeMblNachId(static_cast<std::uint32_t>(t)) : nullptr;
    if (T == nullptr)
        return;
    const double reichweite = pWaffen->dReichweiteMax * 1.05;
    lAnzeigeZeit = 100;
    const double a = BerechneFeuerWinkel(this, T, true);
    CXZufall* z = Zufall();
    // The turn factor lies near 1, raised by a fiftieth of the generator's next value.
    const double f = 1.0 + 2.0 * (z != nullptr ? z->Naechster() : 0.0) / 100.0;
    DreheZu(false, a, f, true);
    if (lZielZustand == 0 && Ort().Abstand(T->Ort()) < reichweite && Abweichung(Winkel(), a) < gdPi / 10.0)
    {
        lZielZustand = pWaffen->bZivil != 0 ? BerechneFeuerPause(20.0, 80.0) : BerechneFeuerPause(16.0, 34.0);
        pWaffen->Feuer(0, 1);
    }
}

// n = 0 unloads every loaded weapon, any other n only weapons with that number; the loaded amount
// goes back to the supply and the salvo is reset.
void CXAreaMbl::EntladeWaffen(const int& n)
{
    if (pWaffen == nullptr)
        return;
    for (CXWaffeKK* w : pWaffen->lWaffen)
    {
        if (w->bGeladen == 0 || (n != 0 && w->lWaffenNummer != n))
            continue;
        w->dVorrat += w->dGeladen;
        w->dGeladen = 0.0;
        w->lSalve = 0;
        w->bGeladen = 0;
        w->bFeuern = 0;
    }
    // Every live member of the compound loses its display time.
    if (pKoppelung != nullptr && bGekoppelt != 0 && pKoppelung->pMitglieder != nullptr)
        for (CXKoppl* k : *pKoppelung->pMitglieder)
        {
            auto* M = k != nullptr ? dynamic_cast<CXAreaMbl*>(k->pMobil) : nullptr;
            if (M != nullptr && M->IstLebendig())
                M->lAnzeigeZeit = 0;
        }
}
