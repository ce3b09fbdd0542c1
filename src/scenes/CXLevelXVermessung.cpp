// The survey scenes 1130 to 1134: a Mars-like planet circles a sun in a very
// large field, two moons circle the planet; previews with collision warning,
// one-orbit trails and three bearings show how the moons, heavier from scene
// to scene, disturb each other and the planet.
#include "scenes/CXLevelX.h"

#include "foundation/CXInfo.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXPeilMessung.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXNaheObjekte.h"
#include "scenes/SzenenBau.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <cstdint>

namespace
{
// The trail of a body holds one orbit of the path length at the speed.
void SpurEinerBahn(CXAreaGrv& g, const double& dWeg, const double& v)
{
    if (g.pMark)
        g.pMark->SetzeSpurLaengeAusDistanz(dWeg, 0.0, v);
}
}

// Multiplies only the two moons' densities by f. Every exit returns true, including the early ones
// that stop with the scene only partly built.
bool CXLevelX::BaueVermessungSzene(const double& f, CXYphorinArea* pArea, CXZufall* pZufall)
{
    if (!pArea || !pZufall)
        return true;
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;

    a.SetzeAnsichtZurueck();
    if (a.pObjekte)
        a.pObjekte->SetzeLevelZurueck();
    // Appends level-finished conditions of kinds 1 and 22. Nothing is added when the area has no
    // condition list.
    SzenenBau::FuegeBedingungHinzu(a, 1);
    SzenenBau::FuegeBedingungHinzu(a, 22);

    // Without a trail display the scene stops here, before any body exists.
    CXGrvFlugbahn* flugbahn = a.pObjekte ? dynamic_cast<CXGrvFlugbahn*>(a.pObjekte->ErzeugeGrvFlugbahn()) : nullptr;
    if (!flugbahn)
        return true;
    flugbahn->bAnzeige = 1;

    const CXPunkt bild = GibBildschirm();
    const double W = bild.dX, H = bild.dY;
    const double vMax = a.GibMaxGeschwindigkeit();
    SetzeWeltPause(&a, false);
    // The field is 80 screens wide and high, and the view sits on its middle at zoom 1, so only a
    // small part shows at once. SpanneFeld with k = 80 would instead zoom to 1/80 and show the
    // whole field.
    a.SetzeGroesse(CXPunkt(80.0 * W, 80.0 * H));
    a.ZentriereAnsicht(CXPunkt(40.0 * W, 40.0 * H), 0);
    a.Zoome(1.0);
    a.PasseAnsichtAn();
    BereiteDemoAreaVor(&a, 5);
    a.SetzeMarkenAktiv(1);

    // a.pObjekte is non-null here, because the trail display was obtained from it above.
    if (CXMarks* vorgabe = a.pObjekte->GibMarks())
    {
        vorgabe->bAnzeige1 = 1;
        vorgabe->bSpur = vorgabe->bSpurArt1 = vorgabe->bSpurArt2 = vorgabe->bSpurArt3 = 1;
        vorgabe->bSpurArt4 = 0;
        vorgabe->lBahnPunkte = 8;
        vorgabe->lSpurIntervall = 1200;
    }

    CXAreaGrv* sonne = SzenenBau::ErzeugeGrv(a, "GRAVITATOR.YSONNE");
    CXAreaGrv* planet = SzenenBau::ErzeugeGrv(a, "PLANET.YMARS");
    CXAreaGrv* mond1 = SzenenBau::ErzeugeGrv(a, "ASTEROID.YPHOBOS");
    CXAreaGrv* mond2 = SzenenBau::ErzeugeGrv(a, "ASTEROID.YDEIMOS");
    // If any body is missing the scene stops, and the bodies already made stay in the store.
    if (!sonne || !planet || !mond1 || !mond2)
        return true;

    const CXPunkt C(a.pkFeldMitte);
    sonne->SetzeName("Sonne");
    sonne->SetzeGeschwindigkeit(0.0);
    sonne->SetzeRichtung(0.0);
    sonne->SetzeOrt(C);
    sonne->BerechneRelativitaet(0.0);
    if (sonne->pMark)
        sonne->pMark->bSpur = 0;

    // One draw picks the common heading for all three orbits. For example, u = 0.7 gives delta =
    // −π/2, and u = 0.3 gives +π/2.
    const double u = z.Wert(0.0, 1.0);
    const double delta = u > 0.5 ? -gdPi / 2.0 : gdPi / 2.0;

    planet->SetzeName("Mars");
    const double dM = z.Wert(28.0 * H, 8.0 * H);
    // The planet sits at angle 0 from the sun with heading ±π/2, so it moves perpendicular to the
    // radius at circular speed. With dM = 30000 its trail holds about 188,500 of path.
    const double vM = SzenenBau::Kreisbahn(a, sonne->dMasse, dM);
    SzenenBau::SetzeKoerper(*planet, C, 0.0, dM, delta, vM);
    planet->BerechneRelativitaet(0.0);
    SpurEinerBahn(*planet, gdZweiPi * dM, vM);
    if (planet->pMark)
    {
        planet->pMark->bEMark = 1;
        planet->pMark->SetzeZMark(1);
    }

    // P is read after the planet is placed, so both moons are set around its actual position.
    const CXPunkt P(planet->pkOrg);
    mond1->SetzeName("Phobos");
    const double rP = 2.0 * planet->dRadius;
    const double vP = SzenenBau::Kreisbahn(a, planet->dMasse, rP);
    // Both moons share the planet's heading, so their speeds add as plain numbers. Phobos sits on
    // the far side at angle π, so it turns round the planet in the opposite sense to Deimos.
    SzenenBau::SetzeKoerper(*mond1, P, gdPi, rP, delta, vM + vP);
    mond1->SetzeDichte(mond1->Dichte() * f);
    mond1->BerechneRelativitaet(0.0);
    // The trail uses the speed relative to the planet, so it covers one circuit round the planet.
    SpurEinerBahn(*mond1, gdZweiPi * rP, vP);

    mond2->SetzeName("Deimos");
    const double rD = 5.0 * planet->dRadius;
    const double vD = SzenenBau::Kreisbahn(a, planet->dMasse, rD);
    SzenenBau::SetzeKoerper(*mond2, P, 0.0, rD, delta, vM + vD);
    mond2->SetzeDichte(mond2->Dichte() * f);
    mond2->BerechneRelativitaet(0.0);
    SpurEinerBahn(*mond2, gdZweiPi * rD, vD);

    // Neighbour placeholder and preview of each body; only the moons' paths
    // take part in the collision forecast.
    const struct
    {
        CXAreaGrv* g;
        int lKategorie;
        std::uint8_t bKreuzung;
    } koerper[4] = {{sonne, 2, 0}, {planet, 1, 0}, {mond1, 0, 1}, {mond2, 0, 1}};
    // Each body registers with its neighbour list under its category: 2 for the sun, 1 for the
    // planet, 0 for the moons. It is also switched on in the trail display by id and kind.
    for (const auto& k : koerper)
    {
        if (k.g->pNaheObjekte)
            k.g->pNaheObjekte->Erfasse(k.lKategorie, 1, 0.0, 0.0, 0, 0);
        flugbahn->SchalteFlugbahn(static_cast<std::int32_t>(k.g->Id()), k.g->lArt, k.bKreuzung, 0, 0);
    }

    // The bearings run planet to sun and each moon to planet. None are set when no bearing
    // measurement is made.
    if (CXPeilMessung* peil = dynamic_cast<CXPeilMessung*>(a.pObjekte->ErzeugePeilMessung()))
    {
        auto id = [](const CXAreaGrv* g) { return static_cast<std::int32_t>(g->Id()); };
        peil->SchaltePeilung(id(planet), 1, id(sonne), 1);
        peil->SchaltePeilung(id(mond1), 1, id(planet), 1);
        peil->SchaltePeilung(id(mond2), 1, id(planet), 1);
        peil->bPeilAnzeige = 1;
        peil->bPeilDetails = 1;
    }

    if (CXInfo* info = GibInfo())
    {
        // Masses are printed as multiples of Phobos's mass after the density change, which is why
        // Phobos is printed as a literal 1. Speeds are percentages of vMax: vM = 0.02·vMax prints
        // 2%.
        const double einheit = mond1->dMasse;
        info->Melde(":BildSchirmSchoner: 'VERMESSUNG', Planetensystem, marsähnlich:");
        info->Melde(":");
        SzenenBau::Melde(info, ":Massenfaktor nur für die Monde: %0.0f", f);
        info->Melde(":");
        SzenenBau::Melde(info, ":'SONNE':  Massenfaktor(%0.0f)", sonne->dMasse / einheit);
        SzenenBau::Melde(info,
                         ":'MARS':   Massenfaktor(%0.0f), Umlaufbahn(Sonne): Radius(%0.0f), Geschwindigkeit(%0.0f%%)",
                         planet->dMasse / einheit, dM, 100.0 * vM / vMax);
        SzenenBau::Melde(
            info, ":'PHOBOS': Massenfaktor(%0.0f),   Umlaufbahn(Mars): Radius(%0.0f),   Geschwindigkeit(%0.0f%%)", 1.0,
            rP, 100.0 * vP / vMax);
        SzenenBau::Melde(
            info, ":'DEIMOS': Massenfaktor(%0.0f),   Umlaufbahn(Mars): Radius(%0.0f),   Geschwindigkeit(%0.0f%%)",
            mond2->dMasse / einheit, rD, 100.0 * vD / vMax);
        info->Melde(":");
        info->Melde(":'GRÜN': Planet.");
        info->Melde(":'BLAU': Monde.");
        info->Melde(":'GESTRICHELT': Zeitlinien.");
        info->Melde(":'ROTE KREISE': Kollisionswarnung.");
        info->Melde(":");
        // f is printed once rounded to a whole number above and once here with three decimals.
        SzenenBau::Melde(info, ":Massenfaktor nur für die Monde: %0.3f", f);
    }
    return true;
}
