// A cannon's firing solution with its target overlay, its drawing and the
// aim display of weapon 1.

#include "ships/CXWaffeKK.h"

#include "foundation/CXPkListe.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXMark.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXNahEintrag.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <cmath>

namespace
{

// klEbene is the level for every drawing call in this file. klLayerLoesung carries the firing
// solution and the aim display, and klLayerWaffe carries the outline, ball places and balls.
constexpr int klEbene = 500;
constexpr int klLayerLoesung = 2900;
constexpr int klLayerWaffe = 2950;

// Returns null when the area or its services are missing. Every caller returns early on null, so
// nothing is drawn then.
CXZeichnen* Zeichnen(const CXYphorinArea* pArea)
{
    CXAreaDienste* d = pArea != nullptr ? pArea->GibDienste() : nullptr;
    return d != nullptr ? d->GibZeichnen() : nullptr;
}

// Maps the result of Familie() to a palette index. These are the same indices Zeichne uses for
// types 1 to 3, and 0 or any other value gets its own index.
unsigned char FamilienFarbe(const int fam)
{
    switch (fam)
    {
    case 1: return 217;
    case 2: return 227;
    case 3: return 237;
    default: return 222;
    }
}

// p moved by d along angle a.
CXPunkt Weiter(const CXPunkt& p, const double& a, const double& d)
{
    CXPunkt q(p);
    q.BewegePolar(a, d);
    return q;
}

// Copies of the list's points scaled by k, turned by a and moved to Z, handed
// to the display list as a poly-line of the list's kind.
void ZeichneListe(CXZeichnen& z, CXPkListe* pListe, const double& k, const double& a, const CXPunkt& Z,
                  const unsigned char farbe)
{
    // A missing or empty list adds nothing to the display list.
    if (pListe == nullptr || pListe->pListe == nullptr || pListe->pListe->empty())
        return;
    std::list<CXPunkt*>* pKopie = pListe->TransformierteKopie(k, a, Z.dX, Z.dY);
    z.FuegePLinieAusListeHinzu(klEbene, klLayerWaffe, 0, false, pListe->lArt, pKopie, farbe, farbe, 0);
}

} // namespace

double CXWaffeKK::FeuerLoesung(CXYphorinArea* pArea, const std::int32_t& lZiel, CXAreaMbl* pSchuetze,
                               const CXPunkt& pkSchuetzeBild, const double& f, CXPunkt& pkZiel)
{
    // Without a positive target id, a shooter or an object store, there is no solution and no
    // overlay.
    if (pArea == nullptr || pSchuetze == nullptr || pArea->pObjekte == nullptr || lZiel <= 0)
        return -1.0;
    CXMobile* T = pArea->pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(lZiel));
    if (T == nullptr)
        return -1.0;
    // A ship target must be hostile to the shooter. Any other target must be detected, except a
    // gravitational object of type 2 or 3, which may be aimed at even when undetected.
    const bool istSchiff = T->lArt == CXMobGeo::klArtMbl;
    if (istSchiff && !pSchuetze->IstFeindlichZu(T))
        return -1.0;
    const bool gravitator = T->lArt == CXMobGeo::klArtGrv && (T->Typ() == 2 || T->Typ() == 3);
    if (!T->IstErfasst() && !gravitator)
        return -1.0;

    const double v = dMuendungsV;
    const double dist = pSchuetze->Ort().Abstand(T->Ort());
    CXPunkt P = pArea->BildschirmZuFeldPunkt(pkSchuetzeBild);
    const CXPunkt P0(P);
    pkZiel = T->Ort();
    const CXPunkt T0(T->Ort());
    double ergebnis = -1.0;
    // The lead is predicted only inside the shooter's radar radius and with a positive muzzle
    // speed. Otherwise the result stays -1, but the overlay below may still be drawn.
    if (pSchuetze->dRadarRadius > dist && v > 0.0)
    {
        // Fixed-point steps: flight time is distance over muzzle speed plus 8. The target moves
        // along its heading for that time, the shooter's point moves too, and the time is
        // recomputed. Example: distance 400 and v 50 give t = 16, so a target at speed 3 is led by
        // 48.
        double t = P.Abstand(pkZiel) / v + 8.0;
        pkZiel = Weiter(T0, T->Richtung(), t * T->Geschwindigkeit());
        P = Weiter(P0, pSchuetze->Richtung(), t * pSchuetze->Geschwindigkeit());
        t = P.Abstand(pkZiel) / v + 8.0;
        pkZiel = Weiter(T0, T->Richtung(), t * T->Geschwindigkeit());
        const double summe = T->Geschwindigkeit() + pSchuetze->Geschwindigkeit();
        const double c = pArea->dC;
        // Extra rounds for fast pairs: one when the summed speeds exceed a quarter of dC, a second
        // when they exceed half. Example dC 100: a sum of 30 gives one extra round, a sum of 60
        // gives two.
        for (double grenze : {0.25 * c, 0.5 * c})
        {
            if (!(summe > grenze))
                break;
            P = Weiter(P0, pSchuetze->Richtung(), t * pSchuetze->Geschwindigkeit());
            t = P.Abstand(pkZiel) / v + 8.0;
            pkZiel = Weiter(T0, T->Richtung(), t * T->Geschwindigkeit());
        }
        ergebnis = NormiereWinkel(P.RichtungZu(pkZiel));
        // A normalised angle that comes out at exactly 2pi is folded to 0, so the result stays in
        // [0, 2pi).
        if (ergebnis >= gdZweiPi)
            ergebnis = 0.0;
    }

    CXZeichnen* z = Zeichnen(pArea);
    const double k = istSchiff ? 2.0 : 1.5;
    // The overlay needs a scale above 0, a painter and a target within a multiple of the weapon
    // range. Example: range 300 allows ships up to 600 and other objects up to 450.
    if (!(f > 0.0) || z == nullptr || !(dist < dReichweite * k))
        return ergebnis;
    const CXPunkt S = pArea->FeldZuBildschirmPunkt(pkZiel);
    const CXPunkt TB = pArea->FeldZuBildschirmPunkt(T0);
    z->FuegeKreisHinzu(klEbene, klLayerLoesung, 0, S, GanzTeil(T->Radius() * f), 177, 3, 1);
    z->FuegeLinieHinzu(klEbene, klLayerLoesung, 0, TB, S, 251, 251, 0);
    z->FuegePixelHinzu(klEbene, klLayerLoesung, 0, 6, S, 251);
    if (bLoesungsLinie != 0)
    {
        CXPunkt S1(S);
        // S1 is the predicted point moved toward the shooter by the target's screen radius, so the
        // line stops at the circle's edge.
        S1.BewegePolar(S.RichtungZu(pkSchuetzeBild), T->Radius() * f);
        const double Q = P.Abstand(T->Ort());
        int farbe = -1;
        // The colour depends on how far the shooter's predicted point P is from the target. Within
        // weapon range it is the family colour, within radar a fixed index, and beyond that no
        // solution line is drawn.
        if (Q < dReichweite)
            farbe = FamilienFarbe(Familie());
        else if (Q < pSchuetze->dRadarRadius)
            farbe = 177;
        if (farbe >= 0)
        {
            const auto c = static_cast<unsigned char>(farbe);
            z->FuegeLinieHinzu(klEbene, klLayerLoesung, 0, pkSchuetzeBild, S1, c, c, 0);
            // The line from the target to its predicted circle is drawn only when the lead exceeds
            // 2.5 target radii. Example: radius 10 needs a lead above 25.
            if (pkZiel.Abstand(T->Ort()) > 2.5 * T->Radius())
            {
                CXPunkt S2(S);
                S2.BewegePolar(S.RichtungZu(TB), T->Radius() * f);
                z->FuegeLinieHinzu(klEbene, klLayerLoesung, 0, TB, S2, c, c, 0);
            }
        }
    }
    // A ring at 1.25 times the display radius marks the target's current position whenever the
    // overlay is drawn.
    z->FuegeKreisHinzu(klEbene, klLayerLoesung, 0, TB, GanzTeil(1.25 * T->dAnzeigeRadius * pArea->GibMassstab()), 169,
                       169, 0);
    return ergebnis;
}

void CXWaffeKK::Zeichne(CXYphorinArea* pArea, CXAreaMbl* pSchiff)
{
    CXZeichnen* z = Zeichnen(pArea);
    if (z == nullptr || pSchiff == nullptr)
        return;
    const double zoom = pArea->GibMassstab();
    // k turns ship-local points into screen units: each point is scaled by k, turned by dRichtung
    // and moved to the ship's image position Z.
    const double k = pSchiff->dBildMassstab * zoom;
    const CXPunkt Z = pSchiff->BildOrt();
    // The outline and the balls appear only from zoom 0.5 up; the ball places are drawn at every
    // zoom.
    const bool gross = zoom > 0.49999;

    if (gross)
    {
        // The outline slides back along the barrel by k·dSpannZeit while cocking and forward by
        // k·dErholZeit while recovering. Example: k 2 and dSpannZeit 3 move it back by 6.
        CXPunkt anker(Z);
        if (dSpannZeit > 0.0)
            anker.BewegePolar(dRichtung, -k * dSpannZeit);
        else if (dErholZeit > 0.0)
            anker.BewegePolar(dRichtung, k * dErholZeit);
        // The first matching state wins: not ready, then not loaded, then cocking, then the colour
        // by type.
        unsigned char farbe = 0;
        if (bBereit == 0)
            farbe = 39;
        else if (bGeladen == 0)
            farbe = 242;
        else if (dSpannZeit > 0.0)
            farbe = 193;
        else
            switch (lTyp)
            {
            case 1: farbe = 217; break;
            case 2: farbe = 227; break;
            case 3: farbe = 237; break;
            case 10: farbe = 205; break;
            case 20: farbe = 221; break;
            case 30: farbe = 201; break;
            default: farbe = 251; break;
            }
        ZeichneListe(*z, pUmriss, k, dRichtung, anker, farbe);
    }
    ZeichneListe(*z, pKugelOrte, k, dRichtung, Z, 251);

    const int geladen = GanzTeil(dGeladen);
    if (geladen < 1)
        return;
    // The aim display is drawn only for weapon number 1 when it is ready and loaded and the area
    // shows markings. It is centred on the first ball place, transformed like the others, or on
    // the ship when there are no places.
    if (bBereit != 0 && bGeladen != 0 && pArea->SindMarkenAktiv() != 0 && lWaffenNummer == 1)
    {
        const CXPunkt* pErster = pKugelOrte != nullptr && pKugelOrte->pListe != nullptr && !pKugelOrte->pListe->empty()
                                     ? pKugelOrte->pListe->front()
                                     : nullptr;
        if (pErster != nullptr)
        {
            CXPunkt mitte(*pErster);
            mitte.Skaliere(k);
            mitte.DreheRelativ(dRichtung, Z);
            ZeichneZielHilfe(pArea, pSchiff, &mitte);
        }
        else
            ZeichneZielHilfe(pArea, pSchiff, nullptr);
    }
    if (!gross || pKugelOrte == nullptr || pKugelOrte->pListe == nullptr)
        return;
    unsigned char b = 20;
    if (bBereit != 0)
        b = lTyp == 2 ? 40 : lTyp == 3 || lTyp == 30 ? 31 : lTyp == 20 ? 22 : 19;
    // r0 is half the calibre in screen units, and innen is half of r0 taken before r0 is clamped.
    // Below zoom 5, an r0 under 3 is set to 2.
    int r0 = GanzTeil(dKaliber * k * 0.5);
    const int innen = r0 / 2;
    if (r0 < 3 && zoom < 5.0)
        r0 = 2;
    const bool spannt = dSpannZeit > 0.0;
    int p = 0;
    for (const CXPunkt* ort : *pKugelOrte->pListe)
    {
        if (ort == nullptr)
            continue;
        CXPunkt q(*ort);
        q.Skaliere(k);
        q.DreheRelativ(dRichtung, Z);
        // The first geladen places show loaded balls in a bright index, which depends on
        // readiness. While cocking, every place shows the empty colour b.
        const unsigned char aussen = p < geladen && !spannt ? (bBereit != 0 ? 255 : 254) : b;
        z->FuegeKreisHinzu(klEbene, klLayerWaffe, 0, q, r0, aussen, aussen, 0);
        if (innen > 0)
            z->FuegeKreisHinzu(klEbene, klLayerWaffe, 0, q, innen, b, b, 0);
        ++p;
    }
}

void CXWaffeKK::ZeichneZielHilfe(CXYphorinArea* pArea, CXAreaMbl* pSchiff, const CXPunkt* pZentrum)
{
    CXZeichnen* z = Zeichnen(pArea);
    if (z == nullptr || pSchiff == nullptr)
        return;
    CXAreaMblWaffen* pBucht = pSchiff->pWaffen;
    // The cannon's own counts are used, unless the bay holds more than one weapon; then the bay's
    // totals are shown.
    int geladen = GanzTeil(dGeladen), vorrat = GanzTeil(dVorrat);
    if (pBucht != nullptr && pBucht->lWaffen.size() > 1)
    {
        geladen = pBucht->ZaehleGeladen();
        vorrat = pBucht->ZaehleVorrat();
    }
    const double m = pSchiff->dBildMassstab * pArea->GibMassstab();
    const double a = NormiereWinkel(pSchiff->Winkel());
    const int modus = pSchiff->pMark != nullptr ? pSchiff->pMark->lZielModus : 0;
    const CXPunkt B = pSchiff->BildOrt();
    // Without a target mode or a radar, only a range line along the ship's heading is drawn. It
    // has cross ticks 20 wide at full, half and quarter range.
    if (modus <= 0 || pSchiff->dRadarRadius <= 0.0)
    {
        const double R = dReichweite * m;
        z->FuegeLinieHinzu(klEbene, klLayerLoesung, 0, B, Weiter(B, a, R), 251, 251, 5);
        for (double d : {R, R / 2.0, R / 4.0})
        {
            const CXPunkt q = Weiter(B, a, d);
            z->FuegeLinieHinzu(klEbene, klLayerLoesung, 0, Weiter(q, a - gdPiHalbe, 10.0),
                               Weiter(q, a + gdPiHalbe, 10.0), 251, 251, 0);
        }
        return;
    }
    const CXPunkt Z = pZentrum != nullptr ? *pZentrum : B;
    double w1 = 0.0, a1 = 0.0, w2 = 0.0;
    // a1 and w1 are the direction and speed of a ball: the ship's velocity plus the muzzle speed
    // along the heading. w2 does the same with the spread speed.
    AddierePolarVektoren(pSchiff->Geschwindigkeit(), pSchiff->Richtung(), dMuendungsV, a, &w1, &a1);
    AddierePolarVektoren(pSchiff->Geschwindigkeit(), pSchiff->Richtung(), dStreuV, a, &w2, nullptr);
    // g makes L the screen range scaled by w1 over the muzzle speed. Example: for a ship at rest
    // w1 equals dMuendungsV, so L = m·dReichweite.
    const double g = dMuendungsV > 0.0 ? m * dReichweite / dMuendungsV : 0.0;
    const double L = g * w1, L2 = g * w2;
    unsigned char alarm = 251;
    switch (pSchiff->lAlarmStufe)
    {
    case 0: alarm = 45; break;
    case 1: alarm = 41; break;
    case 2: alarm = 37; break;
    case 3: alarm = 169; break;
    default: break;
    }
    z->FuegeKreisHinzu(klEbene, klLayerLoesung, 0, Z, GanzTeil(m * dReichweite), alarm, alarm, 0);
    z->FuegeKreisHinzu(klEbene, klLayerLoesung, 0, Weiter(Z, a1, 0.2 * L), 3, 66, 66, 0);
    // The full display draws arcs of ±pi/16 around a1 at L/2, L−L2, L and L+L2, with edge lines
    // out to L+L2. The centre line is split at L/2.
    if (bZielHilfeVoll != 0)
    {
        for (double r : {L / 2.0, L - L2, L, L + L2})
            z->FuegeBogenHinzu(klEbene, klLayerLoesung, 0, Z, GanzTeil(r), a1 - gdPi / 16.0, a1 + gdPi / 16.0, alarm,
                               alarm, 0);
        z->FuegeLinieHinzu(klEbene, klLayerLoesung, 0, Z, Weiter(Z, a1 - gdPi / 16.0, L + L2), alarm, alarm, 0);
        z->FuegeLinieHinzu(klEbene, klLayerLoesung, 0, Z, Weiter(Z, a1 + gdPi / 16.0, L + L2), alarm, alarm, 0);
        z->FuegeLinieHinzu(klEbene, klLayerLoesung, 0, Z, Weiter(Z, a1, 0.5 * L), 249, 249, 0);
        z->FuegeLinieHinzu(klEbene, klLayerLoesung, 0, Weiter(Z, a1, 0.5 * L), Weiter(Z, a1, L), 66, 66, 0);
    }
    else
        z->FuegeLinieHinzu(klEbene, klLayerLoesung, 0, Z, Weiter(Z, a1, L), alarm, alarm, 0);
    CXString text;
    // Shows the loaded count and the store count in parentheses near the marker at 0.2L; the text
    // colour changes when the store is empty.
    text.Format("%d  (%d)", geladen, vorrat);
    z->FuegeTextHinzu(klEbene, klLayerLoesung, 0, text, "MM", Weiter(Z, a1, 0.2 * L + 13.5), 9, vorrat > 0 ? 66 : 169,
                      3);
    z->FuegeKreisHinzu(klEbene, klLayerLoesung, 0, Weiter(Z, a1, 0.5 * L), 5, 66, 66, 0);
    z->FuegeKreisHinzu(klEbene, klLayerLoesung, 0, Weiter(Z, a1, L), 7, 66, 66, 0);
    if (pArea->bAnzeigeB == 0)
        z->FuegeLinieHinzu(klEbene, klLayerLoesung, 0, Z, Weiter(Z, a, L - L2), 248, 248, 0);

    CXPunkt ziel;
    // Modes 2 and 3 solve for the chosen target, mode 3 also for the nearest asteroid when it
    // differs, and mode 4 for every nearby entry. Each call draws its own overlay, but dLoesung
    // keeps only the last result.
    if ((modus == 2 || modus == 3) && lZielId > 1)
        dLoesung = FeuerLoesung(pArea, lZielId, pSchiff, B, m, ziel);
    const CXNaheObjekte* pNahe = pSchiff->pNaheObjekte;
    if (modus == 3 && pNahe != nullptr)
    {
        const std::int32_t ast = pNahe->GibId(CXNaheObjekte::Asteroid);
        if (ast > 1 && ast != lZielId)
            dLoesung = FeuerLoesung(pArea, ast, pSchiff, B, m, ziel);
    }
    if (modus == 4 && pNahe != nullptr && pNahe->pEintraege != nullptr)
        for (const CXNahEintrag* e : *pNahe->pEintraege)
            if (e != nullptr)
                dLoesung = FeuerLoesung(pArea, e->lId, pSchiff, B, m, ziel);
}
