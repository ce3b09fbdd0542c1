/*
 * Fills a given CXDefAreaMbl with the area mobile's layout: part names and pictures, sizes and
 * volumes, the circles of hull and parts, and a turret for some types. A FamilienSchreiber wrapped
 * around the target makes the point and text lists and collects the circles. Each part block runs
 * only when that part's picture name is set; it calls Teil and then adds the part's circles. All
 * Kreis and Teil calls come before GibKreiseAb and the Uebergib calls, which hand circles and
 * lists to the target. The object under construction itself gets none of these values.
 */
#include "definitions/CXDefAreaMblAreaMobil.h"

#include "definitions/FamilienSchreiber.h"

CXDefAreaMblAreaMobil::CXDefAreaMblAreaMobil(CXDefAreaMbl* ziel)
{
    // A null ziel returns at once, so nothing at all is written.
    if (ziel == nullptr)
        return;
    CXDefAreaMbl& z = *ziel;
    // f is built over z before any list exists; every list below comes from f and goes back to z
    // through f.Uebergib at the end.
    FamilienSchreiber f(z);

    z.SetzeHulleName("Hulle");
    z.SetzeBildHulle("RAreaMobilHulle_872_886_2560");
    z.SetzeBildAbteilungen("RAreaMobilAbteilungen_432_480_2560");
    z.SetzeKraftWerkName("KraftWerk");
    z.SetzeTreibWerkName("TreibWerk");
    z.SetzeBildTreibWerk1("RAreaMobilTreibWerk_0_177_2560");
    z.SetzeBildTreibWerk2("");
    z.SetzeBildTreibWerk3("RAreaMobilTreibWerk_0_177_2560");
    z.SetzeBildDuese("RAreaMobilDuse_96_96_2560");
    z.SetzeTankName("Tank");
    z.SetzeBildTank1("KAreaMobilTank_272_272_2560");
    z.SetzeBildTank3("");
    z.SetzeAkkuName("Akku");
    z.SetzeBildAkku("RAreaMobilAkkus_0_260_2560");
    z.SetzeWaffenWerkName("Traktor");
    z.SetzeBildWaffenWerk("RAreaMobilTraktor_132_132_2560");
    z.lKraftWerkArt = 3;
    z.SetzeBildKraftWerk("KAreaMobilKraftWerkAM_340_340_2560");
    z.lTreibWerkArt = 1;

    // All lists are made up front, even for parts whose block may be skipped; a skipped block
    // leaves its lists empty, and they are still handed over at the end.
    PunktListe* plKraftWerk = f.NeuePunktListe();
    PunktListe* plAkku = f.NeuePunktListe();
    PunktListe* plTreibWerk = f.NeuePunktListe();
    PunktListe* plTank = f.NeuePunktListe();
    PunktListe* plWaffenWerk = f.NeuePunktListe();
    TextListe* slHulle = f.NeueTextListe();
    TextListe* slKraftWerk = f.NeueTextListe();
    TextListe* slAkku = f.NeueTextListe();
    TextListe* slTreibWerk = f.NeueTextListe();
    TextListe* slTank = f.NeueTextListe();
    TextListe* slWaffenWerk = f.NeueTextListe();

    z.SetzeHulleArt(7);
    z.SetzeHulleAbmessung1(f.L(1.681802));
    z.SetzeHulleAbmessung2(f.L(1.384151));
    z.SetzeHulleVolumen(f.V(0.013368));
    z.SetzeKraftWerkGroesse(f.L(0.265781));
    z.SetzeKraftWerkVolumen(f.V(0.007599));
    z.SetzeTankZellVolumen(f.V(0.004169));
    z.SetzeTankStoffVolumen(f.V(0.013814));
    z.SetzeZusatzWert(1);
    z.SetzeDuesenGroesse(f.L(0.406911));
    z.SetzeDuesenLaenge(f.L(0.28125));
    z.SetzeDuesenVolumen(f.V(0.0081595));
    z.SetzeTreibWerkWert(f.L(0.2125));
    z.SetzeTreibWerkTankZellVolumen(f.V(0.016358));
    z.SetzeTreibWerkTankStoffVolumen(f.V(0.0175));
    z.SetzeAkkuZellGroesse(f.L(0.34026));
    z.SetzeAkkuDefWert(f.L(0.234375));
    z.SetzeAkkuZellVolumen(f.V(0.003191));
    z.SetzeWaffenWerkWert1(f.L(0.20625));
    z.SetzeWaffenWerkWert2(f.L(0.20625));
    z.SetzeWaffenWerkVolumen(f.V(0.003624));
    z.SetzeAbteilungenGroesse(f.V(0.005811));
    z.SetzeAbteilungenFaktor(1.0);

    // Hull circles; pairs with the negative y first.
    f.Kreis(-0.078125, 0, 0.445313, 0);
    // Only the first, central circle carries code 0; every other hull circle carries 100.
    f.Kreis(0.364605, 0, 0.296875, 100);
    f.Kreis(0.68821, 0, 0.234375, 100);
    f.Kreis(0.957659, 0, 0.046875, 100);
    f.Kreis(0.855565, -0.096707, 0.140625, 100);
    f.Kreis(0.855565, 0.096707, 0.140625, 100);
    f.Kreis(-0.229592, -0.448326, 0.24375, 100);
    f.Kreis(-0.229592, 0.448326, 0.24375, 100);
    // These rear hull circles share their centres with the engine circles below, which use the
    // smaller radius 0.140625 inside this 0.1875.
    f.Kreis(-0.513402, -0.160156, 0.1875, 100);
    f.Kreis(-0.513402, 0.160156, 0.1875, 100);

    if (!z.sBildHulle.IsEmpty())
        f.Teil(z.sBildHulle, z.sHulleName, {{0, 0}}, z.HoleHulleAbmessung2() / 2.0, nullptr, slHulle, 2102);
    if (!z.sBildKraftWerk.IsEmpty())
    {
        // The power plant sits on the centre of the second hull circle, (0.364605, 0), and its
        // circle takes the stored size rather than a literal.
        f.Teil(z.sBildKraftWerk, z.sKraftWerkName, {{0.364605, 0}}, z.HoleKraftWerkGroesse(), plKraftWerk, slKraftWerk,
               2200);
        f.KreisMitRadius(0.364605, 0, z.HoleKraftWerkGroesse(), 201);
    }
    // Both engines hang on the left engine's picture.
    if (!z.sBildTreibWerk1.IsEmpty())
    {
        // Both engine pictures share r and the lists plTreibWerk and slTreibWerk; circles of the
        // engine at y = -0.160156 carry 501, those at +0.160156 carry 502.
        const double r = z.HoleDuesenLaenge() / 2.0;
        f.Teil(z.sBildTreibWerk1, z.sTreibWerkName, {{-0.765625, -0.160156}}, r, plTreibWerk, slTreibWerk, 2400);
        f.Kreis(-0.513402, -0.160156, 0.140625, 501);
        f.Kreis(-0.689063, -0.160156, 0.04375, 501);
        f.Kreis(-0.735938, -0.160156, 0.04375, 501);
        f.Teil(z.sBildTreibWerk3, z.sTreibWerkName, {{-0.765625, 0.160156}}, r, plTreibWerk, slTreibWerk, 2400);
        f.Kreis(-0.513402, 0.160156, 0.140625, 502);
        f.Kreis(-0.689063, 0.160156, 0.04375, 502);
        f.Kreis(-0.735938, 0.160156, 0.04375, 502);
    }
    if (!z.sBildDuese.IsEmpty())
    {
        // Nozzles reuse the engine centres with radius 0.0 and no point list, so they add only to
        // slTreibWerk; each pair of circles lies 0.037027 either side of the engine's y, e.g.
        // -0.160156 - 0.037027 = -0.197183.
        f.Teil(z.sBildDuese, z.sTreibWerkName, {{-0.765625, -0.160156}}, 0.0, nullptr, slTreibWerk, 2400);
        f.Kreis(-0.803125, -0.197183, 0.0375, 501);
        f.Kreis(-0.803125, -0.12313, 0.0375, 501);
        f.Teil(z.sBildDuese, z.sTreibWerkName, {{-0.765625, 0.160156}}, 0.0, nullptr, slTreibWerk, 2400);
        f.Kreis(-0.803125, 0.12313, 0.0375, 502);
        f.Kreis(-0.803125, 0.197183, 0.0375, 502);
    }
    // Three tanks of the one picture, each its own outline.
    if (!z.sBildTank1.IsEmpty())
    {
        // Only the first tank draws its circle from r; the other two use the literal 0.2125, the
        // raw value passed to SetzeTreibWerkWert. The outer tanks share centres with the hull
        // circles of radius 0.24375.
        const double r = z.HoleTreibWerkWert();
        f.Teil(z.sBildTank1, z.sTankName, {{-0.229592, -0.448326}}, r, plTank, slTank, 2500);
        f.KreisMitRadius(-0.229592, -0.448326, r, 401);
        f.Teil(z.sBildTank1, z.sTankName, {{-0.144927, 0}}, r, plTank, slTank, 2500);
        f.Kreis(-0.144927, 0, 0.2125, 402);
        f.Teil(z.sBildTank1, z.sTankName, {{-0.229592, 0.448326}}, r, plTank, slTank, 2500);
        f.Kreis(-0.229592, 0.448326, 0.2125, 403);
    }
    if (!z.sBildAkku.IsEmpty())
    {
        f.Teil(z.sBildAkku, z.sAkkuName, {{0.629042, 0}}, z.HoleAkkuDefWert(), plAkku, slAkku, 2300);
        // Two rows of four cells at y = ±0.169458 plus a column of four at x = 0.935123 give 2 × 4
        // + 4 = 12 circles, all with code 301.
        for (const double y : {-0.169458, 0.169458})
            for (const double x : {0.663222, 0.719081, 0.773378, 0.829238})
                f.Kreis(x, y, 0.03418, 301);
        for (const double y : {-0.083008, -0.027148, 0.027148, 0.083008})
            f.Kreis(0.935123, y, 0.03418, 301);
    }
    if (!z.sBildAbteilungen.IsEmpty())
    {
        // The compartments picture is anchored at the origin under the hull name and slHulle, with
        // radius 0.0 and code 2600.
        f.Teil(z.sBildAbteilungen, z.sHulleName, {{0, 0}}, 0.0, nullptr, slHulle, 2600);
        f.Kreis(0.070686, -0.272875, 0.103125, 901);
        f.Kreis(-0.317946, -0.199483, 0.020313, 902);
        f.Kreis(-0.317946, 0.199483, 0.020313, 903);
        f.Kreis(0.070686, 0.272875, 0.103125, 903);
    }
    if (!z.sBildWaffenWerk.IsEmpty())
    {
        f.Teil(z.sBildWaffenWerk, z.sWaffenWerkName, {{0.765664, 0}}, z.HoleWaffenWerkWert2() / 2.0, plWaffenWerk,
               slWaffenWerk, 2700);
        // The radius 0.103125 is half the raw 0.20625 given to SetzeWaffenWerkWert2, matching the
        // Teil radius of half the stored value.
        f.Kreis(0.765664, 0, 0.103125, 701);
    }

    // The turret of the armed variants sits on the middle tank.
    const char* sTurm = nullptr;
    const char* sTurmName = nullptr;
    // Type 1003 and any other type leave sTurm null, so no member is added; the turret is placed
    // at y 0 with angle 0.
    switch (z.lTyp)
    {
    case 1004:
        sTurm = "KAMPFTURM1RD_AREAMOBIL";
        sTurmName = "KampfTurm1rd";
        break;
    case 1005:
        sTurm = "KAMPFTURM1GT_AREAMOBIL";
        sTurmName = "KampfTurm1gt";
        break;
    case 1006:
        sTurm = "KAMPFTURM1BG_AREAMOBIL";
        sTurmName = "KampfTurm1bg";
        break;
    default: break;
    }
    if (sTurm)
        z.FuegeMitgliedHinzu(f.L(-0.144927), 0.0, sTurm, sTurmName, 1, 0.0);

    // Circles are released first; each Uebergib pairs a list with the CXDefAreaMbl setter that
    // receives it, lists left empty by skipped blocks included.
    f.GibKreiseAb();
    f.Uebergib(&CXDefAreaMbl::SetzeKraftWerkTankZellen, plKraftWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeAkkuZellen, plAkku);
    f.Uebergib(&CXDefAreaMbl::SetzeDuesen, plTreibWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeTreibWerkTankZellen, plTank);
    f.Uebergib(&CXDefAreaMbl::SetzeWaffenWerkPunkte, plWaffenWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeZusatzBilder0, slHulle);
    f.Uebergib(&CXDefAreaMbl::SetzeKraftWerkTexte, slKraftWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeAkkuZellBilder, slAkku);
    f.Uebergib(&CXDefAreaMbl::SetzeDuesenBilder, slTreibWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeTreibWerkTankZellBilder, slTank);
    f.Uebergib(&CXDefAreaMbl::SetzeWaffenWerkBilder, slWaffenWerk);
}

CXDefAreaMblAreaMobil::~CXDefAreaMblAreaMobil() = default;
