// The comet scenes 1060 to 1062: a swarm of asteroids on elliptic orbits
// about a gravitator; those that come within its Roche limits lose mass with
// a comet tail and are worn away.
#include "scenes/CXLevelX.h"

#include "definitions/CXElemente.h"
#include "foundation/CXInfo.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvMtrie.h"
#include "physics/CXSpielPhysik.h"
#include "scenes/SzenenBau.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{
// The Roche limit of a body of radius R and density rho against matter of
// the reference density; without a usable reference only the factor counts.
double RocheGrenze(const double& dFaktor, const double& R, const double& rho, const double& rhoRef)
{
    // Reference densities at or below 1e-7 skip the cube root, which also keeps the division away
    // from zero. For example, factor 2, R = 100 and rho eight times rhoRef give 2 * 100 * 2 = 400.
    if (rhoRef <= 1e-7)
        return dFaktor * R;
    return dFaktor * R * std::cbrt(rho / rhoRef);
}
}

// Builds the scene in one pass: an area 32 screens across, a central gravitator with matter rings,
// then 20 to 50 asteroids orbiting it. A missing area, a missing random source or a gravitator
// that cannot be created still returns true.
bool CXLevelX::BaueKometenSzene(CXYphorinArea* pArea, CXZufall* pZufall)
{
    if (!pArea || !pZufall)
        return true;
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;

    a.SetzeAnsichtZurueck();
    SetzeSzenenZeit(2400);
    if (a.pObjekte)
        a.pObjekte->SetzeLevelZurueck();
    SzenenBau::FuegeBedingungHinzu(a, 10);
    const CXPunkt bild = GibBildschirm();
    const double W = bild.dX, H = bild.dY;
    SetzeWeltPause(pArea, false);
    a.SetzeGroesse(CXPunkt(32.0 * W, 32.0 * H));
    a.ZentriereAnsicht(CXPunkt(16.0 * W, 16.0 * H), 0);
    // W / (16W) gives a zoom of 1/16.
    a.Zoome(W / (16.0 * W));
    a.PasseAnsichtAn();
    BereiteDemoAreaVor(pArea, 5);
    a.SetzeMarkenAktiv(1);

    a.bMassenTransfer = a.bAuswurf = 1;
    a.bLandungErlaubt = 0;
    a.bEinfang = 1;
    if (a.pObjekte)
        a.pObjekte->SetzeNurZustandRegen(0);

    const CXPunkt C(a.pkFeldMitte);
    CXAreaGrv* sol = SzenenBau::ErzeugeGrv(a, "GRAVITATOR.ZUFALL");
    if (!sol)
        return true;
    const CXElemente* el = a.GibElemente();
    // The density is halved but kept at or above the elements' minimum star density. Without
    // elements the floor is 0.
    sol->SetzeDichte(std::max(sol->Dichte() / 2.0, el ? el->dDichteSternMin : 0.0));
    double drehung = gdPiHalbe;
    bool ringSinn = true;
    // About half the time, the asteroid heading offset and the ring direction are switched
    // together, from π/2 to 3π/2.
    if (z.Wert(0.0, 1.0) > 0.5)
    {
        drehung = gdPiDreiHalbe;
        ringSinn = false;
    }
    sol->sName = "Sol";
    sol->SetzeGeschwindigkeit(0.0);
    sol->SetzeRichtung(0.0);
    sol->SetzeOrt(C);
    sol->BerechneRelativitaet(0.0);
    if (sol->pMtrie)
        sol->pMtrie->ErzeugeMaterieRinge(ringSinn);
    const double M = sol->dMasse;
    // Orbit starts range from half the inner ring radius to 1.5 times the outer ring radius.
    const double rIn = sol->dRingRadius1 / 2.0;
    const double rAus = 1.5 * sol->dRingRadius2;
    const CXSpielPhysik* physik = a.GibPhysik();

    // n ranges from 20 to 50.
    const int n = GanzTeil(z.Wert(20.0, 30.0));
    for (int i = 1; i <= n; ++i)
    {
        CXAreaGrv* g = SzenenBau::ErzeugeGrv(a, "ASTEROID.NORMAL");
        // An asteroid still without markings after ErzeugeMark is removed again, because its
        // markings are used unchecked further down.
        if (g && !g->pMark)
            g->ErzeugeMark();
        if (g && !g->pMark)
        {
            a.pObjekte->EntferneGrv(g->Id());
            g = nullptr;
        }
        if (!g)
            continue;
        g->sName.Format("%s%d", "K", i);
        // The eccentricity is drawn from 0.1 to 0.8 and negated when Naechster() exceeds 50.
        double e = z.Wert(0.1, 0.7);
        if (z.Naechster() > 50.0)
            e = -e;
        bool platziert = false;
        double phi = 0.0;
        // Up to 100 tries are made, each needing 1.5 radii of clearance, and the perihelion speed
        // is worked out anew for each drawn distance. An asteroid that cannot be placed is
        // destroyed together with its markings.
        for (int versuch = 0; versuch < 100 && !platziert; ++versuch)
        {
            phi = z.Wert(0.0, gdZweiPi);
            const double d = z.Wert(rIn, rAus - rIn);
            g->SetzeGeschwindigkeit(physik ? SzenenBau::Endlich(physik->PerihelGeschwindigkeit(M, d, e)) : 0.0);
            CXPunkt ort(C);
            ort.BewegePolar(phi, d);
            g->SetzeOrt(ort);
            SzenenBau::FuehreKoppelungMit(a, *g);
            platziert = !a.pObjekte->IstPlatzBelegt(ort, 1.5 * g->dRadius, g);
        }
        if (!platziert)
        {
            g->ZerstoereMitMarken(true);
            continue;
        }
        // The heading is set perpendicular to the radius at phi.
        g->SetzeRichtung(phi + drehung);
        g->pMark->SetzeMarkiert(0, a.pObjekte);
        g->pMark->lSpurIntervall = 7;
        g->pMark->SetzeSpurLaenge(50);
        g->BerechneRelativitaet(0.0);
    }

    // The Roche range runs from the limit against dDichteKomet03 to the limit against
    // dDichteKomet02. The mass is shown divided by 1,000,000.
    if (CXInfo* info = GibInfo())
    {
        const double faktor = el ? el->dRocheFaktor : 0.0;
        const double rho = sol->Dichte();
        const double R = sol->dRadius;
        SzenenBau::LeereTicker(info);
        info->Melde(":'KOMETEN':");
        SzenenBau::Melde(info, ":%d Asteroiden umkreisen einen Gravitator auf elliptischen Bahnen.", n);
        SzenenBau::Melde(info, ":Gravitator: Ra(%0.1f), Ga(%0.1f), Ma(%0.1fkk): Rochegrenze(%0.1f .. %0.1f)", R, rho,
                         sol->dMasse / 1000000.0, RocheGrenze(faktor, R, rho, el ? el->dDichteKomet03 : 0.0),
                         RocheGrenze(faktor, R, rho, el ? el->dDichteKomet02 : 0.0));
        info->Melde(":Kommen Asteroiden in diesen Bereich werden sie zu Kometen!");
        info->Melde(":Innerhalb der Rochegrenze verlieren sie ihren Zusammenhalt und werden nach und nach zerstört.");
    }
    return true;
}
