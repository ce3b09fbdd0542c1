/*
 * Carries out per-frame ship upkeep through pSchiff: it updates mass, repair, radiative cooling
 * and the display shape mode, runs the radar on the power plant's battery, draws yard repair marks
 * and turns coupled ships, and rebuilds the rocket launch points. Each method returns at once when
 * pSchiff is null. The radar draws both its charge factor and its payment from the plant found on
 * the ship, and sets dRadarReichweite as a fraction of the radar radius.
 */
#include "ships/CXAreaMblEigen.h"

#include "definitions/CXElemente.h"
#include "foundation/CXPkListe.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXKoppelung.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kdStrahlung = 567030.0;

} // namespace

CXAreaMblEigen::CXAreaMblEigen() { SetzeVorgaben(); }

// The pointers are only cleared here; nothing is deleted.
CXAreaMblEigen::~CXAreaMblEigen()
{
    pSchiff = nullptr;
    pDefinition = nullptr;
}

void CXAreaMblEigen::SetzeVorgaben()
{
    sKlassenName = "CXAreaMblEigen";
    pSchiff = nullptr;
    pDefinition = nullptr;
}

void CXAreaMblEigen::Aktualisiere(const bool& pausiert)
{
    CXAreaMbl* s = pSchiff;
    // Target-circle objects get no upkeep at all.
    if (s == nullptr || s->lTyp == CXAreaMbl::klTypZielKreis)
        return;
    // Mass is recomputed even while paused, because cooling below reads dMasse.
    s->BerechneMasse();
    if (!pausiert)
    {
        s->Repariere(s->dAutoReparatur);
        const double T = s->dTemperatur;
        const CXElemente* pKatalog = s->Katalog();
        const double rho = pKatalog != nullptr ? pKatalog->dDichteMin : 0.0;
        const double m = s->dMasse;
        const double r = s->dRadius;
        const double c = s->dWaermeFaktor;
        if (T > 0.0 && rho > 0.0 && r > 0.0 && m > 0.0 && c > 0.0)
        {
            // The mass cancels out of this term, leaving T^4·2/(ρ·r)/kdStrahlung/c; L caps the
            // loss at the share dWaermeRest of T per frame.
            const double strahlung = std::pow(T, 4.0) * (2.0 * m / (rho * r)) / kdStrahlung / (c * m);
            const double L = std::min(strahlung, s->dWaermeRest * T);
            s->AendereTemperatur(-L);
        }
    }
    // Display mode: 3 while the radar countdown runs, else the area's
    // display override, and with none the size on screen decides.
    int modus = 0;
    // Mode 3 holds while the radar countdown runs, regardless of zoom.
    if (s->lErfasstZeit > 0)
        modus = 3;
    else
    {
        const double massstab = s->pArea != nullptr ? s->pArea->GibMassstab() : 1.0;
        const double bildRadius = s->dAnzeigeRadius * massstab;
        modus = s->pArea != nullptr ? s->pArea->GibReserveZahl() : 0;
        // Mode 1 forces circles, and stores the on-screen radius as their size.
        if (modus == 1)
            s->lKreisRadius = GanzTeil(bildRadius);
        else if (modus == 0)
        {
            // A player ship switches to mode 2 below 1.8 pixels or at a scale under 0.016; other
            // ships switch to mode 6, but only below a scale of 0.008.
            if (s->IstSpieler())
                modus = bildRadius < 1.8 || massstab < 0.016 ? 2 : 0;
            else
                modus = bildRadius < 1.8 || massstab < 0.008 ? 6 : 0;
        }
        // Any reduced mode becomes 7 for a ship that is flagged as coupled but has no coupling
        // object.
        if (modus != 0 && s->bGekoppelt != 0 && s->pKoppelung == nullptr)
            modus = 7;
    }
    // The mode is the body's shape kind, which the base drawing follows.
    s->lFormArt = modus;
    // Full shapes (modes 0 and 1) get part flag 2, and every reduced mode gets 173.
    s->SetzeTeileFlag(modus == 0 || modus == 1 ? 2 : 173);
}

// Maps charge percent to range share, piecewise linear: 50 or more gives 1, 40 gives 0.8, 25 gives
// 0.5, 6 gives 0.125, and 0 or below gives 0.
double CXAreaMblEigen::RadarFaktor(const double& b)
{
    if (b > 49.9)
        return 1.0;
    if (b > 24.9)
        return 1.0 + 0.02 * (b - 50.0);
    if (b > 11.9)
        return 0.5 + 0.02 * (b - 25.0);
    if (b > 0.0)
        return 0.25 + (0.25 / 12.0) * (b - 12.0);
    return 0.0;
}

void CXAreaMblEigen::BetreibeRadar()
{
    CXAreaMbl* s = pSchiff;
    if (s == nullptr || s->pArea == nullptr || s->pArea->bRadar == 0 || !(s->dRadarRadius > 0.0))
        return;
    const double R0 = s->dRadarRadius;
    // The range is cleared before the plant checks, so a ship with no plant or an empty tank has
    // no radar range.
    s->dRadarReichweite = 0.0;
    CXAreaMblKraftWerk* pKw = s->FindeKraftWerk();
    if (pKw == nullptr || !(pKw->FuellAnteil() > 0.0))
        return;
    const double f = RadarFaktor(pKw->LadeAnteil() * 100.0);
    // The range never drops below two thirds of the longest weapon range, or 3.333 radii without
    // weapons, so q can exceed 1.
    const double Rmin = s->pWaffen != nullptr ? 0.667 * s->pWaffen->dReichweiteMax : 3.333 * s->dRadius;
    const double R = std::max(f * R0, Rmin);
    const double q = R / R0;
    const double c = s->pArea->dC;
    const double k = s->lTyp == CXAreaMbl::klTypRadar ? 0.1 : s->dRadarRadiusPowFak;
    // The energy area is capped at a radius of 3c, however large the range is.
    const double rr = std::min(R, 3.0 * c);
    const double E = gdPi * rr * rr * s->pArea->dRadarFaktor * s->dRadarFaktor * 1e-05 * k;
    // The demand is added to dZsZEn whether or not it gets paid.
    pKw->dZsZEn += E;
    // The radar first pays while keeping a 5 percent reserve, and only when that yields nothing
    // does it drain the rest.
    double bezahlt = pKw->EntnehmeUeberRest(E, 5.0);
    if (!(bezahlt > 0.0))
        bezahlt = pKw->EntnehmeEnergie(E);
    double anteil = 0.0;
    // Full payment gives q, no payment gives half of q, and half payment gives 0.75·q.
    if (bezahlt >= E)
        anteil = q;
    else if (!(bezahlt > 0.0))
        anteil = 0.5 * q;
    else
        // A partial payment shrinks the range between the paid and the
        // unpaid case.
        anteil = q * (0.5 + 0.5 * bezahlt / E);
    s->dRadarReichweite = anteil;
}

void CXAreaMblEigen::RepariereAmDock(const bool& pausiert)
{
    CXAreaMbl* S = pSchiff;
    // Runs only for a coupled ship that is not itself docked, which acts as the yard for its
    // coupling's members.
    if (S == nullptr || S->bAngedockt != 0 || S->bGekoppelt == 0 || S->pKoppelung == nullptr ||
        S->pKoppelung->pMitglieder == nullptr)
        return;
    CXAreaDienste* pDienste = S->GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    CXXploCo* pEffekte = S->pArea != nullptr ? S->pArea->pXploCo : nullptr;
    const double z = S->pArea != nullptr ? S->pArea->GibMassstab() : 1.0;
    const int prio = static_cast<int>(S->lId);
    bool erster = true;
    for (CXKoppl* k : *S->pKoppelung->pMitglieder)
    {
        CXMobile* M = k != nullptr ? k->pMobil : nullptr;
        // The yard skips itself and any empty coupling entries.
        if (M == nullptr || M == S)
            continue;
        const double C = M->Zustand();
        // The first member is the ship served: its repair progress and
        // three rings around the yard.
        if (erster && pZ != nullptr)
        {
            CXString sText;
            sText.Format("Werft::Reparatur(%d%%)", GanzTeil(C * 100.0));
            CXPunkt T(M->pkBild);
            const double dy = 2.0 * z * M->dAnzeigeRadius;
            // The label goes above or below the served ship, on the side away from the yard.
            T.dY += S->pkBild.dY > M->pkBild.dY ? -dy : dy;
            pZ->FuegeTextHinzuMitModus(true, 20, 10001, prio, sText, CXString("MM"), T, 13, 217, 3);
            const double d = 2.0 * z * S->dRadiusKontrahiert;
            // The ring colours switch once the served ship's condition reaches 1.
            const bool fertig = !(C < 1.0);
            const unsigned char farben[3] = {static_cast<unsigned char>(fertig ? 237 : 222),
                                             static_cast<unsigned char>(fertig ? 201 : 177),
                                             static_cast<unsigned char>(fertig ? 53 : 41)};
            const double faktoren[3] = {1.0, 1.25, 1.5};
            for (int i = 0; i < 3; ++i)
                pZ->FuegeKreisHinzu(S->lEbene, S->lLayer, prio, S->pkBild, GanzTeil(faktoren[i] * d), farben[i], 3,
                                    127);
        }
        // Only ships are turned: a damaged ship faces the yard, and the first one also gets an
        // exhaust effect; a repaired ship faces away.
        auto* schiff = M->lArt == CXMobGeo::klArtMbl ? dynamic_cast<CXAreaMbl*>(M) : nullptr;
        if (schiff != nullptr)
        {
            const double zu = schiff->Ort().RichtungZu(S->Ort());
            if (C < 1.0)
            {
                schiff->DreheZu(pausiert, zu, 1.0, true);
                if (erster && pEffekte != nullptr)
                    pEffekte->AusstossMbl(schiff);
            }
            else
                schiff->DreheZu(pausiert, NormiereWinkel(zu + gdPi), 1.0, true);
        }
        erster = false;
    }
}

void CXAreaMblEigen::BerechneRaketenStartPunkte()
{
    CXAreaMbl* s = pSchiff;
    if (s == nullptr || (s->lRampen1 <= 0 && s->lRampen2 <= 0))
        return;
    // Both old lists are deleted and rebuilt, even when only one side has ramps.
    delete s->pRampen1;
    delete s->pRampen2;
    s->pRampen1 = s->pRampen2 = nullptr;
    const double r = s->dRadius;
    const double theta = s->dWinkel;
    for (int seite = 1; seite <= 2; ++seite)
    {
        // Each side gets at most four launch points.
        const int n = std::min(seite == 1 ? s->lRampen1 : s->lRampen2, 4);
        if (n <= 0)
            continue;
        const bool weit = n > 2;
        const double spanne = weit ? gdPiHalbe + (n - 2) * 0.5890486225480862 : gdPiHalbe;
        // With n=2, the step is π/2/3 = π/6, so the points sit at 30 and 60 degrees from the
        // heading.
        const double schritt = spanne / (n + 1);
        CXPunkt basis(s->Ort());
        // The base lies 0.45 radius to the ship's side, with side 1 at +3π/2 and side 2 at +π/2,
        // and 0.45 radius forward.
        basis.BewegePolar(theta + (seite == 1 ? gdPiDreiHalbe : gdPiHalbe), 0.45 * r);
        basis.BewegePolar(theta, 0.45 * r);
        auto* pListe = new CXPkListe(0);
        if (pListe->pListe == nullptr)
            pListe->pListe = new CXPkListe::Punkte;
        for (int k = 1; k <= n; ++k)
        {
            // Side 1 fans out toward decreasing angles and side 2 toward increasing ones.
            const double phi = seite == 1 ? theta - k * schritt : theta + k * schritt;
            auto* p = new CXPunkt(basis);
            p->BewegePolar(phi, 0.1 * r);
            // Wide fans place their points 1.58 radii from the base, and narrow fans place them
            // 0.9 radii from it.
            if (weit)
            {
                p->BewegePolar(phi, 1.08 * r);
                p->BewegePolar(phi, 0.4 * r);
            }
            else
                p->BewegePolar(phi, 0.8 * r);
            // dDrehung stores each point's launch direction.
            p->dDrehung = phi;
            pListe->pListe->push_back(p);
        }
        (seite == 1 ? s->pRampen1 : s->pRampen2) = pListe;
    }
}
