/*
 * Builds, runs and maintains a ship's weapon bay. BaueWaffe looks up a type in a fixed table and
 * derives each cannon's mass, ball size, speeds, energies, magazine and range from it, the ship's
 * catalog and the area's light speed, adding the mass to dBuchtMasse. Feuer only sets fire flags
 * and burst counts; Schritt then picks one target id for the frame and runs every cannon's cycle,
 * which acts on them. SetzeZustand passes a condition to the cannons, removes failed ones through
 * MeldeWaffenAusfall and EntferneWaffe, reports the bay's destruction and lets BerechneZustand
 * average. Schreibe and Lies must keep the same field order.
 */
#include "ships/CXAreaMblWaffen.h"

#include "definitions/CXAreaMblAbteilungen.h"
#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "physics/CXAnimCo.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblHulle.h"
#include "ships/CXWaffeKK.h"
#include "ships/CXZustand.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{

// Values of one weapon type of the building table.
struct WaffenTyp
{
    // Weapon name copied into each cannon built from the entry.
    const char* sName;
    // Element number of the barrel material: its density weighs in the weapon mass and its atom
    // mass sets the drive energy.
    int W;
    // Weights of the hull density, the compartments' mass per size and half the density of element
    // 29 in the weapon mass.
    double k1, k2, k3;
    // Ball radius is kr times the calibre, capped at rmax.
    double kr, rmax;
    // Element whose density the balls have.
    int lKugelStoff;
    // Amax caps the balls stored at build time, Smax is the store maximum that refills can reach:
    // type 1 starts with at most 29 of 60.
    double Amax, Smax;
    // fv is the muzzle speed as a share of light speed, ks the spread speed in percent of it, kE
    // the factor of the drive energy.
    double fv, ks, kE;
    // Outside combat towers the magazine is length/div + 1 capped at max; towers use T.
    double div, max, T;
    // Load, tension and recovery rates handed to the cannon unchanged.
    double dLade, dSpann, dErhol;
    // Cap of the range, which is otherwise 95% of the smaller field side.
    double dKappe;
    double dTreffer;
    // Burst length in combat towers and elsewhere.
    int lSalveTurm, lSalve;
};

// Table entry for a type: 1, 2 and 3 are civil forms, 10, 20 and 30 military forms of the same
// families (BaueWaffe treats any type below 10 as civil); any other number gives null. The entries
// are function-local statics, so the returned pointers stay valid for the whole run.
const WaffenTyp* TypFuer(const int lTyp)
{
    static const WaffenTyp t1{"RDKz (Roter Drachen)",
                              26,
                              0.07,
                              0.13,
                              0.35,
                              0.4,
                              1.15,
                              22,
                              29,
                              60,
                              0.051,
                              0.5,
                              0.01,
                              7,
                              4,
                              3,
                              0.25,
                              0.25,
                              0.25,
                              750,
                              1.0,
                              1,
                              1};
    static const WaffenTyp t10{"RDKm (Roter Drachen)",
                               27,
                               0.05,
                               0.1,
                               0.4,
                               0.6,
                               1.15,
                               22,
                               79,
                               160,
                               0.051,
                               1.0,
                               0.015,
                               7,
                               8,
                               3,
                               0.5,
                               0.312,
                               0.312,
                               950,
                               2.5,
                               1,
                               1};
    static const WaffenTyp t2{"GTKz (Gelber Teufel)",
                              24,
                              0.07,
                              0.13,
                              0.35,
                              0.4,
                              0.85,
                              41,
                              39,
                              80,
                              0.053,
                              0.3,
                              0.007,
                              8,
                              6,
                              3,
                              0.25,
                              0.356,
                              0.312,
                              600,
                              1.0,
                              1,
                              1};
    static const WaffenTyp t20{"GTKm (Gelber Teufel)",
                               25,
                               0.05,
                               0.1,
                               0.4,
                               0.6,
                               0.85,
                               41,
                               79,
                               160,
                               0.053,
                               0.6,
                               0.009,
                               8,
                               8,
                               4,
                               0.5,
                               0.416,
                               0.416,
                               700,
                               2.0,
                               1,
                               2};
    static const WaffenTyp t3{"BGKz (Blaue Glut)",
                              22,
                              0.07,
                              0.13,
                              0.35,
                              0.4,
                              0.35,
                              74,
                              59,
                              120,
                              0.059,
                              0.1,
                              0.0015,
                              7,
                              9,
                              3,
                              0.25,
                              0.416,
                              0.416,
                              1000,
                              1.0,
                              1,
                              1};
    static const WaffenTyp t30{"BGKm (Blaue Glut)",
                               23,
                               0.05,
                               0.1,
                               0.4,
                               0.6,
                               0.35,
                               74,
                               179,
                               360,
                               0.059,
                               0.3,
                               0.003,
                               7,
                               18,
                               5,
                               0.5,
                               0.624,
                               0.416,
                               1500,
                               1.5,
                               1,
                               3};
    switch (lTyp)
    {
    case 1: return &t1;
    case 10: return &t10;
    case 2: return &t2;
    case 20: return &t20;
    case 3: return &t3;
    case 30: return &t30;
    default: return nullptr;
    }
}

// Ship types 1028 to 1033 inclusive are combat towers: their cannons get the fixed magazine T and
// the tower burst length.
bool IstKampfTurm(const int lTyp) { return lTyp >= 1028 && lTyp <= 1033; }

} // namespace

CXAreaMblWaffen::CXAreaMblWaffen() { SetzeVorgaben(); }

// Takes over halterungen and texte, which the destructor deletes. The empty bay's mass is
// dGroesse3 times a mix of hull density, compartment mass per size and the densities of elements
// 29 and 77: with those values 2, 1, 10 and 4 and dGroesse3 10 it is 10*(0.1+0.1+2+1.8) = 40,
// giving dMasseJeGroesse 4. Without a catalog both stay 0.
CXAreaMblWaffen::CXAreaMblWaffen(CXAreaMbl* schiff, const double& groesse1, const double& groesse2,
                                 const double& groesse3, TeilPunkte* halterungen, const CXString& name,
                                 TeilTexte* texte)
{
    SetzeVorgaben();
    pSchiff = schiff;
    // Created only here; the default constructor leaves it null, and BeschaedigeTeil then skips
    // the bay's own marks.
    pZustand = new CXZustand();
    pHalterungen = halterungen;
    lHalterungen = halterungen != nullptr ? static_cast<std::int32_t>(halterungen->size()) : 0;
    pHalterungsNamen = texte;
    dGroesse1 = groesse1;
    dGroesse2 = groesse2;
    dGroesse3 = groesse3;
    const CXElemente* pKatalog = schiff != nullptr ? schiff->Katalog() : nullptr;
    if (pKatalog != nullptr)
    {
        const double H = schiff->pHulle != nullptr ? schiff->pHulle->dDichte : 0.0;
        const double J = schiff->pAbteilungen != nullptr ? schiff->pAbteilungen->dMasseJeGroesse : 0.0;
        dBuchtMasse =
            dGroesse3 * (0.05 * H + 0.1 * J + 0.4 * 0.5 * pKatalog->HoleDichte(29) + 0.45 * pKatalog->HoleDichte(77));
        dWaermeKapazitaet = pKatalog->HoleWaermeKapazitaet(77);
    }
    dMasseJeGroesse = dGroesse3 != 0.0 ? dBuchtMasse / dGroesse3 : 0.0;
    sBuchtName = name;
}

CXAreaMblWaffen::~CXAreaMblWaffen()
{
    delete pZustand;
    pZustand = nullptr;
    LoescheObjektListe(lWaffen);
    LoescheTeilListe(pHalterungen);
    LoescheTeilListe(pHalterungsNamen);
    pSchiff = nullptr;
}

// Resets every field without deleting anything, so it may only run while the bay owns nothing, as
// in both constructors.
void CXAreaMblWaffen::SetzeVorgaben()
{
    sKlassenName = "CXAreaMblWaffen";
    pSchiff = nullptr;
    pZustand = nullptr;
    pHalterungen = nullptr;
    pHalterungsNamen = nullptr;
    lWaffen.clear();
    dReichweiteMax = dReichweiteMin = dWirkungsgradWaffen = 0.0;
    dGroesse1 = dGroesse2 = dGroesse3 = dMasseJeGroesse = dWaermeKapazitaet = dBuchtMasse = 0.0;
    // -1 marks that no cannon has a firing solution.
    dLetzteLoesung = -1.0;
    dZustandBucht = dZustandMittel = 1.0;
    lZiel = lWaffenZaehler = lHalterungen = 0;
    bZivil = 1;
    bZerstoert = 0;
    sBuchtName = CXString();
    bEntfernen = 0;
}

// Builds one cannon from the type table and the ship's catalog, appends it, adds its mass and its
// balls' mass to dBuchtMasse and widens the bay's range span. Without a catalog every density and
// the atom mass count as 0; without an area light speed falls back to kdC and the range to 0.
bool CXAreaMblWaffen::BaueWaffe(const double& dKugeln, const std::int32_t& lTyp, const std::int32_t& lNummer,
                                const CXPunkt& pkOrt, const double& dRichtung, const double& dLaenge,
                                const double& dKaliber, const double& dGroesse)
{
    // Set even when the type is unknown and nothing is built.
    dWirkungsgradWaffen = 0.95;
    const WaffenTyp* t = TypFuer(lTyp);
    if (t == nullptr)
        return false;
    auto* w = new CXWaffeKK();
    // lIndex comes from a counter that only grows, so it stays unique after cannons are removed;
    // WaffeMitIndex looks cannons up by it.
    w->lIndex = lWaffenZaehler++;
    // bZivil follows the last cannon built.
    bZivil = lTyp < 10 ? 1 : 0;

    const CXElemente* pKatalog = pSchiff != nullptr ? pSchiff->Katalog() : nullptr;
    auto dichte = [pKatalog](int n) { return pKatalog != nullptr ? pKatalog->HoleDichte(n) : 0.0; };
    const double H = pSchiff != nullptr && pSchiff->pHulle != nullptr ? pSchiff->pHulle->dDichte : 0.0;
    const double J =
        pSchiff != nullptr && pSchiff->pAbteilungen != nullptr ? pSchiff->pAbteilungen->dMasseJeGroesse : 0.0;
    w->dWaffenMasse = dGroesse * (t->k1 * H + t->k2 * J + t->k3 * 0.5 * dichte(29) + 0.45 * dichte(t->W));

    // Calibre 2 with type 1 gives min(0.8, 1.15) = 0.8; calibre 4 would be capped at 1.15.
    const double r = std::min(t->kr * dKaliber, t->rmax);
    const double rhoB = dichte(t->lKugelStoff);
    const double m = 4.0 / 3.0 * gdPi * r * r * r * rhoB;
    w->dVorratMax = t->Smax;
    // A positive request is capped at Amax, zero or less takes Amax: type 1 asked for 40 or 0 gets
    // 29, asked for 10 gets 10.
    w->dVorrat = dKugeln > 0.0 ? std::min(dKugeln, t->Amax) : t->Amax;
    w->dKugelRadius = r;
    w->dKugelDichte = rhoB;
    w->dKugelMasse = m;
    w->dWirkungsgrad = dWirkungsgradWaffen;
    w->dVerlust = w->BerechneVerlust();
    dBuchtMasse += w->dWaffenMasse + m * w->dVorrat;

    CXYphorinArea* pArea = pSchiff != nullptr ? pSchiff->pArea : nullptr;
    const double c = pArea != nullptr ? pArea->dC : CXYphorinArea::kdC;
    w->dMuendungsV = t->fv * c;
    w->dStreuV = t->ks * 0.01 * c;
    // The kinetic energy uses the muzzle and spread speeds added together; loading costs 15% of it
    // and tensioning 5%.
    const double KE = 0.5 * m * (w->dMuendungsV + w->dStreuV) * (w->dMuendungsV + w->dStreuV);
    w->dLadeEnergie = 0.15 * KE;
    w->dSpannEnergie = 0.05 * KE;
    w->dSchussEnergie = KE;
    const double atom = pKatalog != nullptr ? pKatalog->HoleAtomMasse(t->W) : 0.0;
    w->dTreibEnergie = 0.25 * c * c * atom * m * t->kE;

    w->sAusfuehrung = lTyp < 10 ? "ZivilAusführung" : "MilitärAusführung";
    w->lTyp = lTyp;
    w->lWaffenNummer = lNummer;
    w->sWaffenName = t->sName;
    w->pkOrt = pkOrt;
    w->dLaenge = dLaenge;
    w->dKaliber = dKaliber;
    // Type 1 with length 14 outside a tower: 14/7 + 1 = 3, below the cap of 4, so a magazine of 3.
    if (pSchiff != nullptr && IstKampfTurm(pSchiff->lTyp))
        w->dMagazin = t->T;
    else
        w->dMagazin = Runde(std::min(dLaenge / t->div + 1.0, t->max));
    w->dGeladen = 0.0;
    w->dLadeRate = t->dLade;
    w->dSpannRate = t->dSpann;
    w->dErholRate = t->dErhol;
    double E = 0.0;
    // 95% of the smaller side of the field, then capped at the type's dKappe: a large field gives
    // type 1 a range of 750.
    if (pArea != nullptr)
        E = std::min(0.95 * pArea->pkFeldGroesse.dX, 0.95 * pArea->pkFeldGroesse.dY);
    w->dFeldMass = E;
    w->dReichweite = std::min(E, t->dKappe);
    w->dTrefferFaktor = t->dTreffer;
    // A direction below -999 asks for one derived from the mount's y and the range.
    w->dRichtung = dRichtung < -999.0 ? WinkelVonVektorPi(pkOrt.dY, w->dReichweite) : dRichtung;
    w->lSalvenLaenge = pSchiff != nullptr && IstKampfTurm(pSchiff->lTyp) ? t->lSalveTurm : t->lSalve;
    w->dZustand = 1.0;
    // Unlimited ammunition follows the area's switch, 0 without an area.
    w->bUnbegrenzt = pSchiff != nullptr && pSchiff->pArea != nullptr ? pSchiff->pArea->bMunitionUnbegrenzt : 0;
    w->BaueGeometrie();
    lWaffen.push_back(w);

    dReichweiteMax = std::max(dReichweiteMax, w->dReichweite);
    // The first cannon sets the minimum to the maximum before comparing; ranges 750 then 600 leave
    // max 750 and min 600. A range of 0 keeps the minimum unset, so the next cannon starts it
    // afresh.
    if (!(dReichweiteMin > 0.0))
        dReichweiteMin = dReichweiteMax;
    dReichweiteMin = std::min(dReichweiteMin, w->dReichweite);
    return false;
}

// Only sets flags and burst counts; the shots happen in each cannon's cycle during Schritt.
void CXAreaMblWaffen::Feuer(const int& n, const int& lModus)
{
    for (CXWaffeKK* w : lWaffen)
    {
        if (n != 0 && n != w->lWaffenNummer)
            continue;
        // A cannon with neither store nor a loaded ball is switched off and its burst cleared.
        if (w->dVorrat <= 0.0 && w->dGeladen <= 0.0)
        {
            w->bFeuern = 0;
            w->lSalve = 0;
            continue;
        }
        w->bFeuern = 1;
        // Ready, loaded cannons in mode 2 or more fire a longer burst: length 2 in mode 3 gives 6.
        // Every other cannon gets its plain burst length whatever the mode.
        if (w->bBereit != 0 && w->bGeladen != 0 && lModus >= 2)
            w->lSalve = w->lSalvenLaenge * lModus;
        else
            w->lSalve = w->lSalvenLaenge;
    }
}

bool CXAreaMblWaffen::Schritt(CXNaheObjekte* pNahe)
{
    if (lWaffen.empty() || pSchiff == nullptr)
        return false;
    CXAreaMbl* s = pSchiff;
    lZiel = 0;
    // pEigene is the ship's list, or the given one when the ship has none; pAndere is the given
    // list only when it differs from that; pQuelle prefers pAndere.
    CXNaheObjekte* pEigene = s->pNaheObjekte != nullptr ? s->pNaheObjekte : pNahe;
    const CXNaheObjekte* pAndere = pNahe != nullptr && pNahe != pEigene ? pNahe : nullptr;
    const CXNaheObjekte* pQuelle = pAndere != nullptr ? pAndere : pEigene;
    const int modus = s->pMark != nullptr ? s->pMark->lZielModus : 0;
    // Mode 3 first looks for a target in the cone around the ship's angle; mode 2, or mode 3
    // without a hit, takes an enemy id and failing that an asteroid. In any other mode lZiel stays
    // 0.
    if (modus == 3 && pEigene != nullptr)
        lZiel = pEigene->ZielImKegel(s, pAndere, s->Winkel(), 0.2945243112740431, 0, 1, 0);
    if ((modus == 2 || (modus == 3 && lZiel == 0)) && pQuelle != nullptr)
    {
        lZiel = pQuelle->GibId(CXNaheObjekte::Feind);
        if (lZiel == 0)
            lZiel = pQuelle->GibId(CXNaheObjekte::Asteroid);
    }
    // After the loop this holds the positive solution of the last cannon in list order that had
    // one, or -1.
    dLetzteLoesung = -1.0;
    for (CXWaffeKK* w : lWaffen)
    {
        w->lZielId = lZiel;
        // Every cannon is aimed along the ship's angle before its cycle, overwriting the direction
        // set at build time.
        w->dRichtung = s->Winkel();
        w->Zyklus(this, s);
        if (w->dLoesung > 0.0)
            dLetzteLoesung = w->dLoesung;
    }
    return false;
}

// ---------------------------------------------------------------- condition

bool CXAreaMblWaffen::SchadenAn() const { return pSchiff == nullptr || pSchiff->IstMaterie(); }

void CXAreaMblWaffen::SetzeZustand(const double& v)
{
    // With damage off the bay counts as whole; the cannons' conditions are left as they are.
    if (!SchadenAn())
    {
        dZustandBucht = dZustandMittel = 1.0;
        return;
    }
    // The bay's marks are renewed from v only while it is below 0.99; dZustandBucht itself is not
    // set from v here.
    if (dZustandBucht < 0.99)
        BeschaedigeTeil(v, -1);
    // Below 0.015 the bay is destroyed: its condition is zeroed and the destruction reported,
    // which sets off every cannon's explosion.
    if (dZustandBucht < 0.015)
    {
        bZerstoert = 1;
        dZustandBucht = 0.0;
        MeldeZerstoerung();
    }
    int p = 0;
    for (auto it = lWaffen.begin(); it != lWaffen.end();)
    {
        CXWaffeKK* w = *it;
        w->dZustand = v;
        if (v < 0.99)
            w->Beschaedige(pSchiff, -1.0);
        if (v < 0.015)
        {
            // The failed cannon leaves the list; the walk goes on with the
            // one that followed it.
            ++it;
            // p is not raised: the removal shifts the next cannon into position p. With three
            // cannons and v 0.01 each is removed at position 0 and the list ends empty.
            MeldeWaffenAusfall(w, p);
            continue;
        }
        ++it;
        ++p;
    }
    BerechneZustand();
}

// dZustandMittel averages the bay with every cannon: bay 0.8 and cannons 1.0 and 0.6 give 2.4/3 =
// 0.8. With the bay at 0.01 or below the last mean is kept.
void CXAreaMblWaffen::BerechneZustand()
{
    if (!SchadenAn())
    {
        dZustandBucht = dZustandMittel = 1.0;
        return;
    }
    if (!(dZustandBucht > 0.01))
        return;
    double summe = dZustandBucht;
    for (const CXWaffeKK* w : lWaffen)
        summe += w->dZustand;
    dZustandMittel = summe / (1.0 + static_cast<double>(lWaffen.size()));
}

// Colours the bay's drawn part, lets the cannon explode, removes it and warns the player. The
// number is read before EntferneWaffe deletes the cannon, after which pWaffe must not be used; p
// has to be the cannon's list position.
void CXAreaMblWaffen::MeldeWaffenAusfall(CXWaffeKK* pWaffe, const int& p)
{
    if (pWaffe == nullptr)
        return;
    if (pSchiff != nullptr)
    {
        // The bay's drawn part takes the colour of the failed cannon's family.
        static constexpr std::uint8_t kFarben[] = {248, 37, 41, 53};
        // Familie() indexes four colours, so it has to return 0 to 3.
        pSchiff->SchalteTeil(sBuchtName, kFarben[pWaffe->Familie()]);
    }
    pWaffe->Explodiere(pSchiff);
    const int nummer = pWaffe->lWaffenNummer;
    EntferneWaffe(p);
    if (pSchiff != nullptr && pSchiff->IstSpieler())
    {
        pSchiff->SpieleKlang("Warnung", true);
        CXString s;
        s.Format("Waffen an K: Waffe (%d) funktionsunfähig!", nummer);
        pSchiff->MeldeTicker(s);
    }
}

// Positions out of range, other than -1, are ignored.
void CXAreaMblWaffen::EntferneWaffe(const int& p)
{
    if (lWaffen.empty())
        return;
    if (p == -1)
    {
        LoescheObjektListe(lWaffen);
        return;
    }
    if (p < 0 || p >= static_cast<int>(lWaffen.size()))
        return;
    auto it = std::next(lWaffen.begin(), p);
    delete *it;
    lWaffen.erase(it);
}

// The explosion starts at the first mount (the origin without one) turned by the ship's angle
// about its position and reaches 0.5*dGroesse1 ahead along the heading; its sizes are twice
// dGroesse1 and dGroesse2. Every cannon explodes but stays in the list; the player also hears a
// sound, reads the ticker and the world pauses.
void CXAreaMblWaffen::MeldeZerstoerung()
{
    CXAreaMbl* s = pSchiff;
    if (s == nullptr)
        return;
    const CXPunkt* h = ErsteHalterung();
    CXPunkt P(h != nullptr ? *h : CXPunkt(0.0, 0.0));
    P.DreheRelativ(s->Winkel(), s->Ort());
    CXPunkt P2(P);
    P2.BewegePolar(s->Richtung(), 0.5 * dGroesse1);
    CXYphorinAreaObj* pObjekte = s->GibObjekte();
    auto* pEmitter = pObjekte != nullptr ? dynamic_cast<CXAnimCo*>(pObjekte->pAnimCo) : nullptr;
    if (pEmitter != nullptr)
    {
        CXZufall* z = s->Zufall();
        const int leben = z != nullptr ? z->GanzZahl(75, 75) : 75;
        const std::uint32_t bild = s->pArea != nullptr ? s->pArea->ulBildZaehler : 0;
        pEmitter->FuegeKugExploFEHinzu(s->Id(), bild, GanzTeil(2.0 * dGroesse1), GanzTeil(2.0 * dGroesse2), leben, 1, 0,
                                       1, dGroesse1, P, P2, s->Richtung(), s->Geschwindigkeit(), 0.9, 0.0);
    }
    for (CXWaffeKK* w : lWaffen)
        w->Explodiere(s);
    if (s->IstSpieler())
    {
        s->SpieleKlang("Achtung", true);
        s->MeldeTicker("Waffen an K: WaffenWerk zerstört, alle Waffen/Traktoren funktionsunfähig!");
        s->PausiereWelt();
    }
}

const CXPunkt* CXAreaMblWaffen::ErsteHalterung() const
{
    if (pHalterungen == nullptr || pHalterungen->empty())
        return nullptr;
    return pHalterungen->front();
}

// Linear search by lIndex, not by list position.
CXWaffeKK* CXAreaMblWaffen::WaffeMitIndex(const int& i) const
{
    for (CXWaffeKK* w : lWaffen)
        if (w->lIndex == i)
            return w;
    return nullptr;
}

// An index with no cannon does nothing; the bay's own marks need pZustand and a ship.
void CXAreaMblWaffen::BeschaedigeTeil(const double& v, const int& i)
{
    if (i >= 0)
    {
        if (CXWaffeKK* w = WaffeMitIndex(i))
            w->Beschaedige(pSchiff, v);
        return;
    }
    if (pZustand == nullptr || pSchiff == nullptr)
        return;
    pZustand->Beschaedige(pSchiff->Zufall(), v, dGroesse2, true, ErsteHalterung(), pSchiff);
}

// ---------------------------------------------------------------- ammunition

int CXAreaMblWaffen::ZaehleGeladen() const
{
    // Each cannon's value passes through GanzTeil before adding, so fractions are not pooled
    // across cannons.
    int n = 0;
    for (const CXWaffeKK* w : lWaffen)
        n += GanzTeil(w->dGeladen);
    return n;
}

int CXAreaMblWaffen::ZaehleVorrat() const
{
    int n = 0;
    for (const CXWaffeKK* w : lWaffen)
        n += GanzTeil(w->dVorrat);
    return n;
}

int CXAreaMblWaffen::ZaehleKapazitaet() const
{
    int n = 0;
    for (const CXWaffeKK* w : lWaffen)
        n += GanzTeil(w->dVorratMax);
    return n;
}

void CXAreaMblWaffen::MunitionsStand(int& lAnzahl, int& lGeladen, int& lVorrat) const
{
    lAnzahl = static_cast<int>(lWaffen.size());
    lGeladen = ZaehleGeladen();
    lVorrat = ZaehleVorrat();
}

// Walks the cannons of lTyp with room in their store, filling each completely while at least one
// ball of the supply would remain; otherwise that cannon gets what is left and the walk stops with
// 0 returned. Supply 10 for cannons missing 4 and 8: the first takes 4, the second the remaining
// 6, result 0. A supply of 0 or less returns 0 once an eligible cannon is met. Every ball added
// raises the cannon's and the bay's mass.
int CXAreaMblWaffen::LadeMunitionNach(const int& lTyp, const int& lVorratNeu)
{
    int R = lVorratNeu;
    for (CXWaffeKK* w : lWaffen)
    {
        if (w->lTyp != lTyp || !(w->dVorrat < w->dVorratMax))
            continue;
        const int N = GanzTeil(w->dVorratMax - w->dVorrat);
        if (N <= 0)
            continue;
        if (R - N >= 1)
        {
            w->dVorrat += N;
            R -= N;
            w->dWaffenMasse += N * w->dKugelMasse;
            dBuchtMasse += N * w->dKugelMasse;
            continue;
        }
        if (R >= 1)
        {
            w->dVorrat += R;
            w->dWaffenMasse += R * w->dKugelMasse;
            dBuchtMasse += R * w->dKugelMasse;
        }
        R = 0;
        break;
    }
    return R;
}

// ---------------------------------------------------------------- record

void CXAreaMblWaffen::Schreibe(CXBinOStream& ar)
{
    // Lies reads the fields in exactly this order; lZiel, lHalterungen, bEntfernen and pSchiff are
    // not written.
    SchreibeObjekt(ar, pZustand);
    ar.PutInt(lWaffenZaehler);
    ar.PutByte(bZivil);
    ar.PutByte(bZerstoert);
    for (double d : {dReichweiteMax, dReichweiteMin, dWirkungsgradWaffen, dGroesse1, dGroesse2, dGroesse3,
                     dMasseJeGroesse, dWaermeKapazitaet, dBuchtMasse, dLetzteLoesung, dZustandBucht, dZustandMittel})
        ar.PutDouble(d);
    SchreibeObjektListe(ar, lWaffen);
    sBuchtName.Schreibe(ar);
    SchreibeTeilListe(ar, pHalterungen);
    SchreibeTeilListe(ar, pHalterungsNamen);
}

void CXAreaMblWaffen::Lies(CXBinOStream& ar)
{
    // Cannons are appended to lWaffen without clearing it, so the list should start empty.
    LiesObjekt(ar, pZustand);
    ar.GetInt(lWaffenZaehler);
    ar.GetByte(bZivil);
    ar.GetByte(bZerstoert);
    for (double* d :
         {&dReichweiteMax, &dReichweiteMin, &dWirkungsgradWaffen, &dGroesse1, &dGroesse2, &dGroesse3, &dMasseJeGroesse,
          &dWaermeKapazitaet, &dBuchtMasse, &dLetzteLoesung, &dZustandBucht, &dZustandMittel})
        ar.GetDouble(*d);
    // The cannon count precedes the entries.
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    LiesObjektEintraege<CXWaffeKK>(ar, anzahl, [this](CXWaffeKK* w) { lWaffen.push_back(w); });
    sBuchtName.Lies(ar);
    LiesTeilListe(ar, pHalterungen);
    // Rebuilt from the mount list just read, since it is not archived.
    lHalterungen = pHalterungen != nullptr ? static_cast<std::int32_t>(pHalterungen->size()) : 0;
    LiesTeilListe(ar, pHalterungsNamen);
}

void CXAreaMblWaffen::ZeichneSchaeden()
{
    CXAreaMbl* s = pSchiff;
    if (s == nullptr || s->bZeigen == 0 || s->bImBild == 0)
        return;
    // The ship's age selects the frames: at multiples of 195, both of 13 and of 15, a cannon's
    // marks are renewed twice.
    const std::uint32_t f = s->lAlter;
    for (CXWaffeKK* w : lWaffen)
    {
        if (w == nullptr)
            continue;
        if (f % 13 == 0)
            w->Beschaedige(s, -1.0);
        if (f % 15 == 0)
            w->Beschaedige(s, -1.0);
        s->ZeichneSchadenVon(w->pZustand, true, 0);
    }
    if (f % 14 == 0 && pZustand != nullptr)
        pZustand->Beschaedige(s->Zufall(), s->Zustand(), dGroesse2, true, ErsteHalterung(), s);
    s->ZeichneSchadenVon(pZustand, true, 9);
}
