// What a ship does with the pushes, hits and collisions the pair pass
// recorded for it: damage split over its parts by zone code, scrap bodies
// and the wrecking of parts, and their positional sounds.

#include "ships/CXAreaMblEigen.h"

#include "definitions/CXAreaMblAbteilungen.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXKoppelung.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblHulle.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "ships/CXZustand.h"
#include "sound/CXKrachVrw.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{

// Used in ErzeugeSchrott's density: M / (kdKugelVolumen * R³).
constexpr double kdKugelVolumen = 4.1887902047863905;

// The cell at index n of a list, or null.
CXZustand* Zelle(TeilZustaende* pListe, const int n)
{
    if (pListe == nullptr || n < 0 || n >= static_cast<int>(pListe->size()))
        return nullptr;
    return *std::next(pListe->begin(), n);
}

// The hit cell takes its new condition unless it is wrecked already; the
// mean counts wrecked cells as 0.
double ZelleTreffen(const CXMobile& s, TeilZustaende* pListe, const int n, const double& dBetrag)
{
    // A cell at 0.01 or below keeps its value, and an out-of-range index changes no cell. The mean
    // divides by the full list size, so cells 1, 0.5 and 0.005 give 1.5 / 3 = 0.5. A null or empty
    // list reports 1.
    if (CXZustand* z = Zelle(pListe, n))
    {
        const double neu = s.ZustandNachTreffer(z->dWert, dBetrag);
        if (z->dWert > 0.01)
            z->dWert = neu;
    }
    if (pListe == nullptr || pListe->empty())
        return 1.0;
    double summe = 0.0;
    for (const CXZustand* z : *pListe)
        if (z != nullptr && z->dWert > 0.01)
            summe += z->dWert;
    return summe / static_cast<double>(pListe->size());
}

// Sound table of a ship type: impact, push, destruction.
struct SchiffKlang
{
    // V holds the base loudness and p the pitch, indexed by sound kind as art in
    // SpieleSchiffKlang.
    double V[3];
    double p[3];
};

SchiffKlang KlangFuerTyp(const int lTyp)
{
    // Types not listed use the default row.
    switch (lTyp)
    {
    case 1013: return {{25, 10, 25}, {0.7, 0.5, 0.7}};
    case 1014:
    case 1015:
    case 1016:
    case 1020:
    case 1024: return {{15, 2, 15}, {0.3, 0.2, 0.3}};
    case 1018: return {{10, 5, 10}, {0.4, 0.3, 0.4}};
    case 1019: return {{5, 2, 5}, {0.2, 0.1, 0.2}};
    case 1023: return {{20, 4, 20}, {0.2, 0.1, 0.2}};
    default: return {{20, 7, 20}, {0.5, 0.4, 0.5}};
    }
}

// One of the three ship sounds (0 impact, 1 push, 2 destruction).
void SpieleSchiffKlang(CXAreaMbl* S, const int art)
{
    CXAreaDienste* d = S != nullptr ? S->GibDienste() : nullptr;
    CXKrachVrw* k = d != nullptr ? d->GibKrach() : nullptr;
    if (k == nullptr)
        return;
    CXZufall* z = d->GibZufall();
    const double r = z != nullptr ? z->Wert(0.5, 1.0) : 1.0;
    // The player's own ship plays fixed, non-positional sounds; the destruction loudness 70 is not
    // randomised.
    if (S->IstSpieler())
    {
        static const char* const namen[] = {"EinschlagA1", "StossA1", "EinschlagA1"};
        const double laut[] = {40.0 * r, 70.0 * r, 70.0};
        k->SetzeLautstaerkeUndTonhoehe(namen[art], laut[art], 0.7 * r);
        k->Spiele(namen[art], true);
        return;
    }
    CXYphorinAreaObj* o = S->GibObjekte();
    CXAreaMbl* pHoerer = o != nullptr ? o->FindeSpielerMbl() : nullptr;
    // The listener is the player's ship, else the field centre, else the ship itself.
    CXPunkt hoerer = pHoerer != nullptr ? pHoerer->Ort() : S->pArea != nullptr ? S->pArea->pkFeldMitte : S->Ort();
    const double D = S->pArea != nullptr ? S->pArea->dFeldDiagonale : 0.0;
    const double dist = S->Ort().Abstand(hoerer);
    const SchiffKlang t = KlangFuerTyp(S->Typ());
    // Loudness falls with the fourth power of the distance as a fraction of the field diagonal: at
    // half the diagonal it is V * 0.0625. At or beyond the diagonal, or with D 0, it is 0; below
    // 0.1 nothing plays.
    const double L = dist < D ? t.V[art] * std::pow(1.0 - dist / D, 4.0) : 0.0;
    if (!(L > 0.1))
        return;
    static const char* const namen[] = {"EinschlagMbl", "StossMbl", "ZerstorungMbl"};
    k->SetzeLautstaerkeUndTonhoehe(namen[art], L * r, t.p[art] * r);
    k->Spiele(namen[art], true);
}

CXXploCo* Effekte(const CXAreaMbl* S) { return S != nullptr && S->pArea != nullptr ? S->pArea->pXploCo : nullptr; }

bool Lebt(const CXAreaMbl* S) { return S != nullptr && S->IstLebendig(); }

// A compound member that does not own a compound.
bool IstBlossesMitglied(const CXMobile* S) { return S->bGekoppelt != 0 && S->pKoppelung == nullptr; }

// The scrap body of the given mass and radius at P with the motion.
CXAreaGrv* ErzeugeSchrott(CXAreaMbl* A, const CXPunkt& P, const double& M, const double& R, const double& h,
                          const double& v)
{
    CXYphorinAreaObj* o = A->GibObjekte();
    if (o == nullptr || !(R > 0.0))
        return nullptr;
    CXZufall* z = A->Zufall();
    // The spin comes from the random source, and is 0 without one.
    const double dreh = z != nullptr ? z->Wert(-0.015, 0.03) : 0.0;
    const double dichte = M / (kdKugelVolumen * R * R * R);
    return o->ErzeugeGrv("ASTEROID.SCHROTT1", "Schrott", false, P, h, v, dreh, R, dichte, 0, 0);
}

} // namespace

void CXAreaMblEigen::VerarbeiteStoss(CXAreaMbl* pS)
{
    // A null pS means the owner. The push sound plays before the frame's impact amount dEinschlag
    // is spread.
    CXAreaMbl* S = pS != nullptr ? pS : pSchiff;
    if (S == nullptr)
        return;
    KlangStoss(S);
    VerteileSchaden(S, S->dEinschlag);
}

void CXAreaMblEigen::VerteileSchaden(CXAreaMbl* S, const double& dBetrag)
{
    if (S == nullptr || S->pStossListe == nullptr)
        return;
    const bool materie = S->IstMaterie();
    // The list is copied: a failing part may scrap the ship on the way.
    const std::list<std::int32_t> zonen(*S->pStossListe);
    for (const std::int32_t code : zonen)
    {
        // Codes 300, 400 and 500 name cell -1 of their part: no cell, and
        // the part's condition stays as it is.
        if (code < 0 || code == 300 || code == 400 || code == 500)
            continue;
        // Codes below 200 hit the hull. Codes 0–99 count double, or half when the ship owns a
        // compound; 100–199 count half. A hit below 100 on a compound member also applies half the
        // amount to every member of the owner's compound that owns no compound itself.
        if (code < 200)
        {
            if (S->pHulle == nullptr)
                continue;
            const bool herr = S->bGekoppelt != 0 && S->pKoppelung != nullptr;
            const double f = code >= 100 ? 0.5 : herr ? 0.5 : 2.0;
            S->pHulle->dZustand = S->ZustandNachTreffer(S->pHulle->dZustand, dBetrag * f);
            CXMobile* pHerr = S->pKoppelHerr;
            auto* pHerrSchiff = dynamic_cast<CXAreaMbl*>(pHerr);
            if (code < 100 && S->bGekoppelt != 0 && pHerrSchiff != nullptr && pHerrSchiff->pKoppelung != nullptr &&
                pHerrSchiff->pKoppelung->pMitglieder != nullptr)
                for (CXKoppl* k : *pHerrSchiff->pKoppelung->pMitglieder)
                {
                    auto* M = k != nullptr ? dynamic_cast<CXAreaMbl*>(k->pMobil) : nullptr;
                    if (M == nullptr || M->pKoppelung != nullptr)
                        continue;
                    M->SetzeZustandAlle(M->ZustandNachTreffer(M->Zustand(), dBetrag * 0.5));
                }
        }
        else if (code < 300)
        {
            if (CXAreaMblKraftWerk* kw = S->FindeKraftWerk())
                kw->SetzeZustand(S->ZustandNachTreffer(kw->dZustand, dBetrag * 1.25));
        }
        else if (code < 400)
        {
            CXAreaMblKraftWerk* kw = S->FindeKraftWerk();
            if (kw != nullptr && kw->bAkkuVorhanden != 0)
                kw->dAkkuZustand = ZelleTreffen(*S, kw->pAkkuZustaende, code - 301, dBetrag * 0.1);
        }
        else if (code < 500)
        {
            CXAreaMblTreibWerk* tw = S->pTreibWerk;
            if (tw != nullptr && tw->bVorhanden != 0)
                tw->dTankZustand = ZelleTreffen(*S, tw->pZellZustaende, code - 401, dBetrag * 2.0);
        }
        else if (code < 600)
        {
            CXAreaMblTreibWerk* tw = S->pTreibWerk;
            if (tw != nullptr && tw->bTreibWerkVorhanden != 0)
                tw->dZustand = ZelleTreffen(*S, tw->pDuesenZustaende, code - 501, dBetrag * 1.5);
        }
        else if (code < 700 || code >= 800)
        {
            if (S->pAbteilungen == nullptr)
                continue;
            const double f = code < 700 ? 0.7 : code < 900 ? 0.5 : 0.25;
            S->pAbteilungen->dZustand =
                std::clamp(S->ZustandNachTreffer(S->pAbteilungen->dZustand, dBetrag * f), 0.115, 1.0);
        }
        else
        {
            // 700s hit the weapon bay: 701 at the full amount, the others at a quarter. On a ship
            // that is not matter, the bay is reset to 1.
            CXAreaMblWaffen* b = S->pWaffen;
            if (b == nullptr)
                continue;
            const double f = code == 701 ? 1.0 : 0.25;
            const double neu = S->ZustandNachTreffer(b->dZustandBucht, dBetrag * f);
            if (materie)
            {
                b->dZustandBucht = neu;
                if (neu < 0.99)
                    b->BeschaedigeTeil(neu, -1);
                // Below 0.015 the bay is wrecked and set to 0.
                if (neu < 0.015)
                {
                    b->bZerstoert = 1;
                    b->dZustandBucht = 0.0;
                    b->MeldeZerstoerung();
                }
            }
            else
                b->dZustandBucht = 1.0;
            if (code >= 702)
            {
                // Code 702 + j is cannon j in the order the bay built them
                // (its index, from 0); a code beyond the bay's cannons hits
                // the bay alone.
                const int nummer = code - 702;
                int p = 0;
                for (CXWaffeKK* w : b->lWaffen)
                {
                    // Only a cannon still above 0 is hit, at the full amount; p, its position in
                    // lWaffen, goes with the failure report.
                    if (w->lIndex == nummer && w->dZustand > 0.0)
                    {
                        const double wn = S->ZustandNachTreffer(w->dZustand, dBetrag);
                        if (wn < 0.015)
                        {
                            w->dZustand = 0.0;
                            b->MeldeWaffenAusfall(w, p);
                        }
                        else
                        {
                            w->dZustand = wn;
                            if (wn < 0.99)
                                w->Beschaedige(S, -1.0);
                        }
                        break;
                    }
                    ++p;
                }
            }
            // The bay recomputes its condition after each of its codes; the ship's condition is
            // recomputed once after all codes.
            b->BerechneZustand();
        }
    }
    S->BerechneZustand();
}

// Walks a copy of the hit list of ball ids and sums an amount per ball, then spreads the sum
// through VerteileSchaden.
void CXAreaMblEigen::VerarbeiteTreffer(CXAreaMbl* S)
{
    if (S == nullptr)
        return;
    // An inactive or dead ship only plays the impact sound.
    if (S->bAktiv == 0 || S->Zustand() <= 0.0)
    {
        KlangEinschlag(S);
        return;
    }
    const int n = S->pTrefferListe != nullptr ? static_cast<int>(S->pTrefferListe->size()) : 0;
    if (n == 0)
        return;
    S->lTreffer += n;
    const double k = SummeKehrQuadrate(n);
    const double a = S->dTrefferEffekt;
    double t = a;
    double m = 0.0;
    const double c0 = S->Zustand();
    double summe = 0.0;
    bool feindlich = true;
    CXAreaMbl* pSchuetze = nullptr;
    bool fertig = false;
    CXYphorinAreaObj* o = S->GibObjekte();
    const std::list<std::int32_t> treffer(*S->pTrefferListe);
    for (const std::int32_t id : treffer)
    {
        CXAreaKug* kug = nullptr;
        if (o != nullptr)
        {
            auto it = o->mapKug.find(static_cast<std::uint32_t>(id));
            if (it != o->mapKug.end())
                kug = it->second.pObjekt;
        }
        if (kug == nullptr)
            continue;
        // m keeps the largest effect of all balls seen, including the balls that follow once the
        // ship is finished.
        m = std::max(m, kug->dTrefferEffekt);
        if (fertig)
        {
            kug->SetzeZerstoert(true);
            continue;
        }
        // A hostile shooter gives S 25 points. A friendly one costs 15, plays a warning and sets
        // lNeutrale to -1 when the ship's party is 0. feindlich keeps the verdict on the last
        // shooter found.
        CXAreaMbl* urheber = kug->lUrheberId != 0 && o != nullptr
                                 ? o->FindeMblNachId(static_cast<std::uint32_t>(kug->lUrheberId))
                                 : nullptr;
        if (urheber != nullptr)
        {
            pSchuetze = urheber;
            if (urheber->IstFeindlichZu(S))
            {
                feindlich = true;
                CXAreaMbl::AddiereBonusPunkte(S, 25);
            }
            else
            {
                feindlich = false;
                CXAreaMbl::AddiereBonusPunkte(S, -15);
                S->SpieleKlang("Warnung", true);
                if (S->lPartei == 0 && S->pArea != nullptr)
                    S->pArea->lNeutrale = -1;
            }
        }
        // With automatic repair, t grows per ball by the factor m + 1, up to 3 (a + m). The amount
        // is larger at low condition, with c0 floored at 0.2, and is at least 0.0005 before the
        // final multiplication by k. Without automatic repair, the first ball dissolves the ship.
        if (S->dAutoReparatur > 0.0)
        {
            t = std::min(3.0 * (a + m), (m + 1.0) * t);
            const double h = std::max(std::sqrt(0.5 / std::max(c0, 0.2)) * (kug->dEinschlag + t) * k, 0.0005) * k;
            summe += h;
            if (CXXploCo* x = Effekte(S))
                x->KugelEinschlagMbl(S, kug, h);
            kug->SetzeZerstoert(true);
            if (S->bVerschrottAnforderung != 0 || S->bAufgeloest != 0 || S->bZerstoert != 0)
                fertig = true;
        }
        else
        {
            S->bAufgeloest = 1;
            kug->SetzeZerstoert(true);
            break;
        }
    }
    VerteileSchaden(S, summe);
    // A ship that is not finished and still at 0.015 or above only plays the sound. Otherwise S
    // gets 5000 or -2500 by the last verdict, and a self-standing ship requests scrapping.
    if (!fertig && S->Zustand() >= 0.015)
    {
        KlangEinschlag(S);
        return;
    }
    if (pSchuetze != nullptr)
        CXAreaMbl::AddiereBonusPunkte(S, feindlich ? 5000 : -2500);
    if (S->IstSelbststaendig())
        S->FordereVerschrottung(true);
    KlangEinschlag(S);
}

CXAreaGrv* CXAreaMblEigen::VerschrotteZusammenstoss(CXAreaMbl* B)
{
    CXAreaMbl* A = pSchiff;
    // Both ships must be alive and distinct, and neither may be a plain compound member.
    if (!Lebt(A) || !Lebt(B) || A == B || IstBlossesMitglied(A) || IstBlossesMitglied(B))
        return nullptr;
    A->SchalteTreibWerkAus();
    B->SchalteTreibWerkAus();
    CXPunkt P(A->Ort());
    const double mA = A->RelMasse(), mB = B->RelMasse();
    const double d = A->Ort().Abstand(B->Ort());
    // The mass centre lies mB·d/(mA+mB) from A toward B; e.g. mA 3, mB 1 and d 8 give 2. A shift
    // of 1 or less is skipped.
    const double sAbstand = mA + mB > 0.0 ? mB * d / (mA + mB) : 0.0;
    if (sAbstand > 1.0)
        P.BewegePolar(A->Ort().RichtungZu(B->Ort()), sAbstand);
    if (Effekte(A) != nullptr)
    {
        Implosion(A);
        Implosion(B);
        Explosion(A);
        Explosion(B);
    }
    ZerstoereTeile(A);
    ZerstoereTeile(B);
    // The scrap moves with the mass-weighted mean velocity of the two
    // ships: their momentum is kept.
    double vx = 0.0, vy = 0.0;
    if (mA + mB > 0.0)
    {
        vx = (mA * A->Geschwindigkeit() * std::cos(A->Richtung()) +
              mB * B->Geschwindigkeit() * std::cos(B->Richtung())) /
             (mA + mB);
        vy = (mA * A->Geschwindigkeit() * std::sin(A->Richtung()) +
              mB * B->Geschwindigkeit() * std::sin(B->Richtung())) /
             (mA + mB);
    }
    // The speed is capped at the area maximum, and becomes 0 without an area.
    const double v = std::min(std::hypot(vx, vy), A->pArea != nullptr ? A->pArea->GibMaxGeschwindigkeit() : 0.0);
    const double h = WinkelVonVektor(vy, vx);
    // The scrap takes the summed dMasse, while the centre above used RelMasse; its radius is 0.2
    // of the summed radii.
    const double M = A->dMasse + B->dMasse;
    const double R = 0.2 * (A->Radius() + B->Radius());
    CXAreaGrv* g = ErzeugeSchrott(A, P, M, R, h, v);
    if (g != nullptr)
        g->bEinschlagKlang = 1;
    // Both ships are destroyed even when no scrap body is made.
    A->SetzeZerstoert(true);
    B->SetzeZerstoert(true);
    return g;
}

CXAreaGrv* CXAreaMblEigen::VerschrotteSchiff(CXAreaMbl* pS)
{
    CXAreaMbl* T = pSchiff;
    const CXAreaMbl* pTest = pS != nullptr ? pS : T;
    // pS or else the owner is tested; a plain compound member is not scrapped.
    if (T == nullptr || pTest == nullptr || IstBlossesMitglied(pTest))
        return nullptr;
    T->bBremsen = 0;
    // A running engine is flagged to stop rather than switched off here.
    if (T->bTreibWerkStopp == 0 && T->pTreibWerk != nullptr && T->pTreibWerk->bLaeuft != 0)
        T->bTreibWerkStopp = 1;
    T->SetzeZerstoert(true);
    // The scrap has 0.4 of the ship's radius and keeps its mass, heading and speed.
    const double R = 0.4 * T->Radius();
    CXAreaGrv* g = ErzeugeSchrott(T, T->Ort(), T->dMasse, R, T->Richtung(), T->Geschwindigkeit());
    if (g != nullptr)
    {
        g->bImplosion = 1;
        g->bEinschlagKlang = 1;
        g->bGravEnergie = 1;
    }
    return g;
}

void CXAreaMblEigen::ZerstoereTeile(CXAreaMbl* S)
{
    if (S == nullptr)
        return;
    // Engine: the stern explodes and all cells (-1) burst. The plant's content and charge are
    // zeroed before it discharges itself.
    if (S->pTreibWerk != nullptr)
    {
        S->pTreibWerk->ExplodiereHeck();
        S->pTreibWerk->ExplodiereZellen(-1);
    }
    if (S->pWaffen != nullptr)
        S->pWaffen->MeldeZerstoerung();
    if (CXAreaMblKraftWerk* kw = S->FindeKraftWerk())
    {
        kw->dInhalt = 0.0;
        kw->dLadung = 0.0;
        kw->EntladeSelbst();
    }
}

void CXAreaMblEigen::PruefeSchaeden()
{
    CXAreaMbl* S = pSchiff;
    if (S == nullptr)
        return;
    if (S->pWaffen != nullptr && S->pWaffen->dZustandMittel < 0.99)
        S->pWaffen->ZeichneSchaeden();
    if (S->pTreibWerk != nullptr && S->pTreibWerk->dZustand < 0.99)
        S->pTreibWerk->PruefeDuesen();
    // Tank and battery conditions are taken from their base-class computations, not from the
    // stored part values.
    if (S->pTreibWerk != nullptr && S->pTreibWerk->CXAreaMblTank::BerechneZustand() < 0.99)
        S->pTreibWerk->PruefeZellen();
    if (CXAreaMblKraftWerk* kw = S->FindeKraftWerk())
    {
        if (kw->dZustand < 0.99 && kw->pSchiff != nullptr)
            kw->pSchiff->ZeichneSchadenVon(kw->pZustand, true, 0);
        if (kw->CXAreaMblAkku::BerechneZustand() < 0.99)
            kw->PruefeZellen();
    }
    if (CXAreaMblAbteilungen* ab = S->pAbteilungen;
        ab != nullptr && ab->pZustand != nullptr && ab->dZustand < 0.99 && S->bZeigen != 0 && S->bImBild != 0)
    {
        // Compartment damage marks are renewed every 19th frame while the ship is shown and in
        // view.
        if (S->lTakt % 19 == 0)
            ab->pZustand->Beschaedige(S->Zufall(), ab->dZustand, S->dRadius, true, nullptr, S);
        S->ZeichneSchadenVon(ab->pZustand, true, 5);
    }
    if (S->pHulle != nullptr && S->pHulle->dZustand < 0.99)
        S->pHulle->MeldeZerstoerung();
}

void CXAreaMblEigen::Implosion(CXAreaMbl* S)
{
    if (CXXploCo* x = Effekte(S))
        x->ImplosionMbl(S);
}

void CXAreaMblEigen::Explosion(CXAreaMbl* S)
{
    if (CXXploCo* x = Effekte(S))
        x->ExplosionMbl(S);
}

// Sound kinds 0, 1 and 2 index the loudness, pitch and name tables of SpieleSchiffKlang.
void CXAreaMblEigen::KlangEinschlag(CXAreaMbl* S) { SpieleSchiffKlang(S, 0); }

void CXAreaMblEigen::KlangStoss(CXAreaMbl* S) { SpieleSchiffKlang(S, 1); }

void CXAreaMblEigen::KlangZerstoerung(CXAreaMbl* S) { SpieleSchiffKlang(S, 2); }
