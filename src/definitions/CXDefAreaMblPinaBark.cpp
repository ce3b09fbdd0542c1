/*
 * Fills a Pinasse or Barkasse definition in place. The constructor first names the parts and sets
 * their pictures, then the power-plant and engine kinds and the numeric sizes. Only after that
 * does it add parts and circles through a FamilienSchreiber, because several parts read sizes back
 * with Hole calls. Each part is added only if its picture name is set, and its points and picture
 * texts gather in per-part lists that go to the target's setters at the end. Both types run the
 * same code; nothing here reads the type id.
 */
#include "definitions/CXDefAreaMblPinaBark.h"

#include "definitions/FamilienSchreiber.h"

CXDefAreaMblPinaBark::CXDefAreaMblPinaBark(CXDefAreaMbl* ziel)
{
    if (ziel == nullptr)
        return;
    CXDefAreaMbl& z = *ziel;
    FamilienSchreiber f(z);

    z.SetzeHulleName("Hulle");
    z.SetzeBildHulle("RPinaBarkHulle_640_624_1840");
    z.SetzeBildAbteilungen("RPinaBarkAbteilungen_1116_650_1840");
    z.SetzeKraftWerkName("KraftWerk");
    z.SetzeTreibWerkName("TreibWerk");
    z.SetzeBildTreibWerk2("RPinaBarkTreibWerkMi_0_144_1840");
    z.SetzeBildDuese("RPinaBarkDuse_76_76_1840");
    z.SetzeTankName("Tank");
    z.SetzeBildTank1("KPinaBarkTankLi_204_204_1840");
    z.SetzeBildTank3("KPinaBarkTankRe_204_204_1840");
    z.SetzeAkkuName("Akku");
    z.SetzeBildAkku("RPinaBarkAkku_100_150_1840");
    z.lKraftWerkArt = 2;
    z.SetzeBildKraftWerk("KPinaBarkKraftWerk_411_411_1840");
    z.lTreibWerkArt = 1;

    PunktListe* plKraftWerk = f.NeuePunktListe();
    PunktListe* plAkku = f.NeuePunktListe();
    PunktListe* plTank = f.NeuePunktListe();
    PunktListe* plTreibWerk = f.NeuePunktListe();
    TextListe* slHulle = f.NeueTextListe();
    TextListe* slKraftWerk = f.NeueTextListe();
    TextListe* slAkku = f.NeueTextListe();
    TextListe* slTank = f.NeueTextListe();
    TextListe* slTreibWerk = f.NeueTextListe();

    // Order matters: HoleKraftWerkGroesse, HoleDuesenLaenge, HoleTreibWerkWert and
    // HoleAkkuZellGroesse below read values set in this block.
    z.SetzeHulleArt(5);
    z.SetzeHulleAbmessung1(f.L(1.695652));
    z.SetzeHulleAbmessung2(f.L(1.356522));
    z.SetzeHulleVolumen(f.V(0.018543));
    z.SetzeAbteilungenGroesse(f.V(0.018223));
    z.SetzeAbteilungenFaktor(1.0);
    z.SetzeKraftWerkGroesse(f.L(0.434783));
    z.SetzeKraftWerkVolumen(f.V(0.025638));
    z.SetzeTankZellVolumen(f.V(0.045448));
    z.SetzeTankStoffVolumen(f.V(0.092615));
    z.SetzeAkkuZellGroesse(f.L(0.217933));
    z.SetzeAkkuDefWert(f.L(0.326087));
    z.SetzeAkkuZellVolumen(f.V(0.013796));
    z.SetzeDuesenGroesse(f.L(0.434783));
    z.SetzeDuesenLaenge(f.L(0.313043));
    z.SetzeDuesenVolumen(f.V(0.011251));
    z.SetzeTreibWerkWert(f.L(0.217391));
    z.SetzeTreibWerkTankZellVolumen(f.V(0.022246));
    z.SetzeTreibWerkTankStoffVolumen(f.V(0.024131));

    // Hull circles.
    f.Kreis(0.217391, 0, 0.478261, 0);
    // The first hull circle has code 0 and the other eleven code 100. The last three share centre
    // and radius with the compartment circles coded 905 to 907 further down.
    f.Kreis(0.738859, 0, 0.261141, 100);
    f.Kreis(-0.33913, -0.417391, 0.26087, 100);
    f.Kreis(-0.434783, 0, 0.26087, 100);
    f.Kreis(-0.33913, 0.417391, 0.26087, 100);
    f.Kreis(-0.532227, -0.241987, 0.129903, 100);
    f.Kreis(-0.532227, 0.241987, 0.129903, 100);
    f.Kreis(-0.49158, -0.62908, 0.049181, 100);
    f.Kreis(-0.49158, 0.62908, 0.049181, 100);
    f.Kreis(1.022282, 0, 0.065217, 100);
    f.Kreis(1.06576, -0.065217, 0.065217, 100);
    f.Kreis(1.06576, 0.065217, 0.065217, 100);

    // The last argument, 2102, is also the layer the type table gives 1001 and 1002; the
    // compartments part uses it too.
    if (!z.sBildHulle.IsEmpty())
        f.Teil(z.sBildHulle, z.sHulleName, {{0, 0}}, 0.0, nullptr, slHulle, 2102);
    if (!z.sBildKraftWerk.IsEmpty())
    {
        // The power plant sits at x 0.206432 and is sized by the stored power-plant size, not by a
        // literal. Its circle takes the same centre and size with code 201.
        f.Teil(z.sBildKraftWerk, z.sKraftWerkName, {{0.206432, 0}}, z.HoleKraftWerkGroesse(), plKraftWerk, slKraftWerk,
               2200);
        f.KreisMitRadius(0.206432, 0, z.HoleKraftWerkGroesse(), 201);
    }
    if (!z.sBildTreibWerk2.IsEmpty())
    {
        // Engine and nozzle share the position x -0.695652 and the text list slTreibWerk. Only the
        // engine adds points, sized by half the nozzle length. All four of their circles carry
        // code 501.
        f.Teil(z.sBildTreibWerk2, z.sTreibWerkName, {{-0.695652, 0}}, z.HoleDuesenLaenge() / 2.0, plTreibWerk,
               slTreibWerk, 2400);
        f.Kreis(-0.53913, 0, 0.156522, 501);
        f.Kreis(-0.417391, 0, 0.156522, 501);
    }
    if (!z.sBildDuese.IsEmpty())
    {
        f.Teil(z.sBildDuese, z.sTreibWerkName, {{-0.695652, 0}}, 0.0, nullptr, slTreibWerk, 2400);
        f.Kreis(-0.737391, -0.041212, 0.04286, 501);
        f.Kreis(-0.737391, 0.041212, 0.04286, 501);
    }
    // Both tanks hang on the left tank's picture; the code counts the tanks.
    if (!z.sBildTank1.IsEmpty())
    {
        // The two tanks get codes 401 and 402, one at y -0.417391 and one at +0.417391, both sized
        // by HoleTreibWerkWert.
        std::int32_t lTank = 1;
        f.Teil(z.sBildTank1, z.sTankName, {{-0.33913, -0.417391}}, z.HoleTreibWerkWert(), plTank, slTank, 2500);
        f.KreisMitRadius(-0.33913, -0.417391, z.HoleTreibWerkWert(), 400 + lTank);
        ++lTank;
        f.Teil(z.sBildTank3, z.sTankName, {{-0.33913, 0.417391}}, z.HoleTreibWerkWert(), plTank, slTank, 2500);
        f.KreisMitRadius(-0.33913, 0.417391, z.HoleTreibWerkWert(), 400 + lTank);
    }
    if (!z.sBildAkku.IsEmpty())
    {
        // The battery part sits at x 0.80462. Both of its circles carry code 301 and lie at x
        // 0.804349, one each side of the axis.
        f.Teil(z.sBildAkku, z.sAkkuName, {{0.80462, 0}}, z.HoleAkkuZellGroesse(), plAkku, slAkku, 2300);
        f.Kreis(0.804349, -0.072134, 0.109238, 301);
        f.Kreis(0.804349, 0.072134, 0.109238, 301);
    }
    if (!z.sBildAbteilungen.IsEmpty())
    {
        // The compartments picture shares slHulle with the hull, so both pictures are handed over
        // together to SetzeZusatzBilder0.
        f.Teil(z.sBildAbteilungen, z.sHulleName, {{1.130978, 0}}, 0.0, nullptr, slHulle, 2102);
        f.Kreis(0.743207, -0.25, 0.043478, 901);
        f.Kreis(0.866032, -0.25, 0.043478, 902);
        f.Kreis(0.743207, 0.25, 0.043478, 903);
        f.Kreis(0.866032, 0.25, 0.043478, 904);
        f.Kreis(1.022282, 0, 0.065217, 905);
        f.Kreis(1.06576, -0.065217, 0.065217, 906);
        f.Kreis(1.06576, 0.065217, 0.065217, 907);
        f.Kreis(0.148514, -0.687269, 0.021739, 601);
        f.Kreis(0.1158, -0.646626, 0.052174, 602);
        f.Kreis(0.004268, -0.611334, 0.088562, 603);
        f.Kreis(0.102148, -0.530352, 0.088562, 604);
        f.Kreis(0.102148, 0.530352, 0.088562, 605);
        f.Kreis(0.004268, 0.6113343, 0.088562, 604);
        f.Kreis(0.1158, 0.6466265, 0.052174, 603);
        f.Kreis(0.148514, 0.687269, 0.021739, 602);
    }

    // Runs after the last circle and before any list is handed over.
    f.GibKreiseAb();
    // Power-plant points go to SetzeKraftWerkTankZellen, tank points to SetzeTreibWerkTankZellen,
    // and engine points to SetzeDuesen.
    f.Uebergib(&CXDefAreaMbl::SetzeKraftWerkTankZellen, plKraftWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeAkkuZellen, plAkku);
    f.Uebergib(&CXDefAreaMbl::SetzeTreibWerkTankZellen, plTank);
    f.Uebergib(&CXDefAreaMbl::SetzeDuesen, plTreibWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeZusatzBilder0, slHulle);
    f.Uebergib(&CXDefAreaMbl::SetzeKraftWerkTexte, slKraftWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeAkkuZellBilder, slAkku);
    f.Uebergib(&CXDefAreaMbl::SetzeTreibWerkTankZellBilder, slTank);
    f.Uebergib(&CXDefAreaMbl::SetzeDuesenBilder, slTreibWerk);
}

CXDefAreaMblPinaBark::~CXDefAreaMblPinaBark() = default;
