/*
 * Fills a given CXDefAreaMbl with the scout's layout in the same order as the other vehicle
 * definitions: names, pictures and sizes; hull circles; one block per part whose picture is set;
 * the cannon for the armed types; attached members; and at last GibKreiseAb and the Uebergib
 * hand-over. lTyp picks the weapon picture, weapon type and colour code. KanoneFuer turns the
 * weapon type into a barrel description from tables in the unnamed namespace, or into null. The
 * cannon adds hull-counted circles, a mount point in plKanonen, a picture in slKanonen, a weapon
 * on the target and an outline.
 */
#include "definitions/CXDefAreaMblAufklarer.h"

#include "definitions/FamilienSchreiber.h"

#include <iterator>
#include <numbers>
#include <span>

namespace
{

// A barrel circle on the axis: x and radius as multiples of s.
struct Rohrkreis
{
    // x runs along the ship's axis; every barrel circle is drawn at y = 0.
    double x;
    double r;
};

// The cannon of one weapon type: outer reach, barrel length, calibre and mass
// of the mount, the barrel's circles counted with the hull and those of the
// cannon itself.
struct Kanone
{
    double dAussen;
    double dLaenge;
    double dKaliber;
    double dMasse;
    // Each rumpf entry shares its x with a rohr entry and has 0.95 times its radius, e.g. 0.125 ×
    // 0.95 = 0.11875 at x = 1.0 for type 10; rumpf is drawn with hull code 100, rohr with 702.
    std::span<const Rohrkreis> rumpf;
    std::span<const Rohrkreis> rohr;
};

// Hull-counted circles start at x ≥ 1.0, where the front hull circle ends: 0.553571 + 0.446429 =
// 1.0.
constexpr Rohrkreis kRumpf10[] = {{1.0, 0.11875}, {1.102679, 0.07209835}, {1.205357, 0.059375}};
constexpr Rohrkreis kRumpf20[] = {{1.0, 0.095}, {1.082143, 0.0576783}, {1.164286, 0.0475}, {1.214286, 0.0339283}};
constexpr Rohrkreis kRumpf30[] = {
    {1.065714, 0.04614245}, {1.131429, 0.038}, {1.171429, 0.0339283}, {1.19375, 0.0296875}};
// The rohr tables start inside the hull and run to the muzzle; for types 20 and 30 the last
// circle's far edge equals dAussen, e.g. 1.285714 + 0.017857 = 1.303571.
constexpr Rohrkreis kRohr10[] = {{0.76875, 0.089286},  {0.875, 0.10625},   {1.0, 0.125},
                                 {1.102679, 0.075893}, {1.205357, 0.0625}, {1.275, 0.035714}};
constexpr Rohrkreis kRohr20[] = {{0.815, 0.071429}, {0.9, 0.085},         {1.0, 0.1},           {1.082143, 0.060714},
                                 {1.164286, 0.05},  {1.214286, 0.035714}, {1.254464, 0.026786}, {1.285714, 0.017857}};
constexpr Rohrkreis kRohr30[] = {{0.852, 0.057143},    {0.92, 0.068},        {1.0, 0.08},         {1.065714, 0.048571},
                                 {1.131429, 0.04},     {1.171429, 0.035714}, {1.19375, 0.03125},  {1.220536, 0.026786},
                                 {1.242857, 0.022321}, {1.260714, 0.017857}, {1.274107, 0.013393}};

// Returns the address of a function-local static, so the pointer stays valid after the call; 0 and
// any type other than 10, 20 and 30 give nullptr, which both cannon steps below test.
const Kanone* KanoneFuer(std::int32_t lWaffenTyp)
{
    // Fields in order: reach, length, calibre, mass, rumpf, rohr; from type 10 to 30, reach,
    // length, calibre and mass all shrink.
    static const Kanone k10{1.3125, 0.633036, 0.071429, 0.021017, kRumpf10, kRohr10};
    static const Kanone k20{1.303571, 0.56, 0.035714, 0.009459, kRumpf20, kRohr20};
    static const Kanone k30{1.2875, 0.492643, 0.026786, 0.003765, kRumpf30, kRohr30};
    switch (lWaffenTyp)
    {
    case 10: return &k10;
    case 20: return &k20;
    case 30: return &k30;
    default: return nullptr;
    }
}

} // namespace

CXDefAreaMblAufklarer::CXDefAreaMblAufklarer(CXDefAreaMbl* ziel)
{
    if (ziel == nullptr)
        return;
    CXDefAreaMbl& z = *ziel;
    FamilienSchreiber f(z);

    z.SetzeHulleName("Hulle");
    z.SetzeBildHulle("RAufklarerHulle_840_910_2240");
    z.SetzeBildAbteilungen("RAufklarerAbteilungen_1094_870_2240");
    z.SetzeKraftWerkName("KraftWerk");
    z.SetzeTreibWerkName("TreibWerk");
    z.SetzeBildTreibWerk1("RAufklarerTreibWerkLi_0_180_2240");
    z.SetzeBildTreibWerk2("");
    z.SetzeBildTreibWerk3("RAufklarerTreibWerkRe_0_180_2240");
    z.SetzeBildDuese("RAufklarerDuse_96_96_2240");
    z.SetzeTankName("Tank");
    z.SetzeBildTank1("KAufklarerTankLi_256_256_2240");
    z.SetzeBildTank3("KAufklarerTankRe_256_256_2240");
    z.SetzeAkkuName("Akku");
    z.SetzeBildAkku("RAufklarerAkku_0_44_2240");
    z.SetzeWaffenWerkName("WaffenWerk");
    z.SetzeBildWaffenWerk("RAufklarerWaffenWerk_470_115_2240");

    z.lKraftWerkArt = 3;
    z.SetzeBildKraftWerk("KAufklarerKraftWerkAM_500_500_2240");
    z.lTreibWerkArt = 1;
    // If lTyp matches no case, lWaffenTyp stays 0, KanoneFuer gives nullptr and this switch sets
    // no weapon picture, so no barrel is built and the colour 2 is never used.
    std::int32_t lWaffenTyp = 0;
    std::uint8_t ucKanonenFarbe = 2;
    switch (z.lTyp)
    {
    // Type 1007 pairs with weapon 30, 1008 with 20 and 1009 with 10, each with its own colour
    // code.
    case 1007:
        z.SetzeBildWaffe("RAufklarerBlaueGlut_230_90_2240");
        lWaffenTyp = 30;
        ucKanonenFarbe = 201;
        break;
    case 1008:
        z.SetzeBildWaffe("RAufklarerGelberTeufel_288_112_2240");
        lWaffenTyp = 20;
        ucKanonenFarbe = 221;
        break;
    case 1009:
        z.SetzeBildWaffe("RAufklarerRoterDrachen_359_140_2240");
        lWaffenTyp = 10;
        ucKanonenFarbe = 205;
        break;
    default: break;
    }
    const Kanone* pKanone = KanoneFuer(lWaffenTyp);

    PunktListe* plKraftWerk = f.NeuePunktListe();
    PunktListe* plAkku = f.NeuePunktListe();
    PunktListe* plTreibWerk = f.NeuePunktListe();
    PunktListe* plTank = f.NeuePunktListe();
    PunktListe* plWaffenWerk = f.NeuePunktListe();
    // plKanonen and slKanonen take the cannon's mount point and picture; without a cannon they
    // stay empty but are still handed over.
    PunktListe* plKanonen = f.NeuePunktListe();
    TextListe* slHulle = f.NeueTextListe();
    TextListe* slKraftWerk = f.NeueTextListe();
    TextListe* slAkku = f.NeueTextListe();
    TextListe* slTreibWerk = f.NeueTextListe();
    TextListe* slTank = f.NeueTextListe();
    TextListe* slWaffenWerk = f.NeueTextListe();
    TextListe* slKanonen = f.NeueTextListe();

    z.SetzeHulleArt(7);
    z.SetzeHulleAbmessung1(f.L(1.75));
    z.SetzeHulleAbmessung2(f.L(1.625229));
    z.SetzeHulleVolumen(f.V(0.020295));
    z.SetzeKraftWerkGroesse(f.L(0.433929));
    z.SetzeKraftWerkVolumen(f.V(0.036464));
    z.SetzeTankZellVolumen(f.V(0.014747));
    z.SetzeTankStoffVolumen(f.V(0.060118));
    z.SetzeDuesenGroesse(f.L(0.499724));
    z.SetzeDuesenLaenge(f.L(0.321429));
    z.SetzeDuesenVolumen(f.V(0.0129755));
    z.SetzeTreibWerkWert(f.L(0.223214));
    z.SetzeTreibWerkTankZellVolumen(f.V(0.024417));
    z.SetzeTreibWerkTankStoffVolumen(f.V(0.026122));
    z.SetzeAkkuZellGroesse(f.L(0.267857));
    z.SetzeAkkuDefWert(f.L(0.078125));
    z.SetzeAkkuZellVolumen(f.V(0.003823));
    z.SetzeAbteilungenGroesse(f.V(0.007389));
    z.SetzeAbteilungenFaktor(1.0);
    z.SetzeZusatzWert(1);
    z.SetzeWaffenWerkWert1(f.L(0.419643));
    z.SetzeWaffenWerkWert2(f.L(0.205357));
    z.SetzeWaffenWerkVolumen(f.V(0.004771));

    // Hull circles, then the barrel's outer part, which counts as hull.
    f.Kreis(0, 0, 0.553571, 0);
    // The first circle carries code 0 and the rest 100; the pairs at y = ±0.503571 and ±0.178571
    // mirror each other.
    f.Kreis(0.553571, 0, 0.446429, 100);
    f.Kreis(-0.228571, -0.503571, 0.303571, 100);
    f.Kreis(-0.228571, 0.503571, 0.303571, 100);
    f.Kreis(-0.535714, -0.178571, 0.214286, 100);
    f.Kreis(-0.535714, 0.178571, 0.214286, 100);
    // The same two-part test guards the cannon block below, so hull-counted barrel circles appear
    // only together with the cannon.
    if (!z.sBildWaffe.IsEmpty() && pKanone)
        for (const Rohrkreis& k : pKanone->rumpf)
            f.Kreis(k.x, 0, k.r, 100);

    if (!z.sBildHulle.IsEmpty())
        f.Teil(z.sBildHulle, z.sHulleName, {{0, 0}}, z.HoleHulleAbmessung2() / 2.0, nullptr, slHulle, 2102);
    if (!z.sBildKraftWerk.IsEmpty())
    {
        // The power plant sits at (0.151786, 0), where type 1009's turret is attached later; its
        // circle takes the stored size.
        f.Teil(z.sBildKraftWerk, z.sKraftWerkName, {{0.151786, 0}}, z.HoleKraftWerkGroesse(), plKraftWerk, slKraftWerk,
               2200);
        f.KreisMitRadius(0.151786, 0, z.HoleKraftWerkGroesse(), 201);
    }
    // Both engines hang on the left engine's picture.
    if (!z.sBildTreibWerk1.IsEmpty())
    {
        // Each engine adds two circles of radius 0.160714 along its own y: 501 for y = -0.183036
        // and 502 for +0.183036.
        const double r = z.HoleDuesenLaenge() / 2.0;
        f.Teil(z.sBildTreibWerk1, z.sTreibWerkName, {{-0.732143, -0.183036}}, r, plTreibWerk, slTreibWerk, 2400);
        f.Kreis(-0.571429, -0.183036, 0.160714, 501);
        f.Kreis(-0.393133, -0.183036, 0.160714, 501);
        f.Teil(z.sBildTreibWerk3, z.sTreibWerkName, {{-0.732143, 0.183036}}, r, plTreibWerk, slTreibWerk, 2400);
        f.Kreis(-0.571429, 0.183036, 0.160714, 502);
        f.Kreis(-0.393133, 0.183036, 0.160714, 502);
    }
    if (!z.sBildDuese.IsEmpty())
    {
        // Nozzle circles lie 0.042316 either side of the engine's y, e.g. -0.183036 - 0.042316 =
        // -0.225352; radius 0.0 and no point list keep the nozzles out of plTreibWerk.
        f.Teil(z.sBildDuese, z.sTreibWerkName, {{-0.732143, -0.183036}}, 0.0, nullptr, slTreibWerk, 2400);
        f.Kreis(-0.775, -0.225352, 0.04286, 501);
        f.Kreis(-0.775, -0.14072, 0.04286, 501);
        f.Teil(z.sBildDuese, z.sTreibWerkName, {{-0.732143, 0.183036}}, 0.0, nullptr, slTreibWerk, 2400);
        f.Kreis(-0.775, 0.225352, 0.04286, 502);
        f.Kreis(-0.775, 0.14072, 0.04286, 502);
    }
    if (!z.sBildTank1.IsEmpty())
    {
        // Unlike the engines, each tank side has its own picture and guard; the left circle takes
        // the stored TreibWerkWert, the right one the literal 0.223214, the raw value given to
        // SetzeTreibWerkWert.
        f.Teil(z.sBildTank1, z.sTankName, {{-0.237811, -0.544643}}, z.HoleTreibWerkWert(), plTank, slTank, 2500);
        f.KreisMitRadius(-0.237811, -0.544643, z.HoleTreibWerkWert(), 401);
    }
    if (!z.sBildTank3.IsEmpty())
    {
        f.Teil(z.sBildTank3, z.sTankName, {{-0.237811, 0.544643}}, z.HoleTreibWerkWert(), plTank, slTank, 2500);
        f.Kreis(-0.237811, 0.544643, 0.223214, 402);
    }
    if (!z.sBildAkku.IsEmpty())
    {
        // One outline of four cells, the picture named once per cell.
        f.Teil(z.sBildAkku, z.sAkkuName,
               {{0.564935, -0.264509}, {0.589286, -0.164063}, {0.589286, 0.164063}, {0.564935, 0.264509}},
               z.HoleAkkuDefWert(), plAkku, slAkku, 2300, 2, 4);
        // One circle per cell with codes 301 to 304, two cells on each side at y = ±0.214286.
        f.Kreis(0.63961, -0.214286, 0.107, 301);
        f.Kreis(0.782468, -0.214286, 0.107, 302);
        f.Kreis(0.782468, 0.214286, 0.107, 303);
        f.Kreis(0.63961, 0.214286, 0.107, 304);
    }
    if (!z.sBildAbteilungen.IsEmpty())
    {
        // The compartments are anchored at (1.0, 0) and share the hull name, slHulle and code 2102
        // with the hull picture.
        f.Teil(z.sBildAbteilungen, z.sHulleName, {{1.0, 0}}, 0.0, nullptr, slHulle, 2102);
        struct Abteil
        {
            double x, y, r;
            std::int32_t lCode;
        };
        // Eight entries, each drawn twice: once as listed, once mirrored.
        static constexpr Abteil kAbteile[] = {
            {0.517857, 0.357143, 0.044643, 901},  {0.696429, 0.348214, 0.026786, 902},
            {0.90625, 0.183036, 0.035714, 903},   {0.080357, -0.535714, 0.055804, 601},
            {0.114246, -0.678445, 0.090934, 602}, {0.214748, -0.595293, 0.090934, 603},
            {0.228766, -0.714682, 0.055804, 604}, {0.262356, -0.756414, 0.022321, 605}};
        for (const Abteil& a : kAbteile)
            f.Kreis(a.x, a.y, a.r, a.lCode);
        // The mirror images, in reverse order.
        for (auto it = std::rbegin(kAbteile); it != std::rend(kAbteile); ++it)
            f.Kreis(it->x, -it->y, it->r, it->lCode);
    }
    if (!z.sBildWaffenWerk.IsEmpty())
    {
        // The Teil radius is half the stored WaffenWerkWert2, and the two larger circles use
        // 0.102679, half the raw 0.205357 given to SetzeWaffenWerkWert2.
        f.Teil(z.sBildWaffenWerk, z.sWaffenWerkName, {{1.0, 0}}, z.HoleWaffenWerkWert2() / 2.0, plWaffenWerk,
               slWaffenWerk, 2700);
        f.Kreis(0.683036, 0, 0.102679, 701);
        f.Kreis(0.785714, 0, 0.102679, 701);
        f.Kreis(0.888393, 0, 0.060587, 701);
        f.Kreis(0.94898, 0, 0.05102, 701);
    }
    if (!z.sBildWaffe.IsEmpty() && pKanone)
    {
        // The barrel reaches past the hull's front at 1.0, so the largest radius grows to the
        // cannon's reach, e.g. 1.3125 for type 10.
        z.ErweitereMaxRadius(f.L(pKanone->dAussen));
        // The mount point stores the barrel length as its radius, the calibre as its turn and the
        // mount's mass as its mass.
        CXPunkt* pLafette = new CXPunkt(f.s, 0.0);
        pLafette->SetzeRadius(f.L(pKanone->dLaenge));
        pLafette->SetzeDrehung(f.L(pKanone->dKaliber));
        pLafette->SetzeMasse(f.V(pKanone->dMasse));
        plKanonen->push_back(pLafette);
        PunktListe* pTeil = new PunktListe();
        // pTeil gets a copy with radius 0 for the outline, while plKanonen keeps the original with
        // the barrel length.
        CXPunkt* pKopie = new CXPunkt(*pLafette);
        pKopie->SetzeRadius(0.0);
        pTeil->push_back(pKopie);
        slKanonen->push_back(new CXString(z.sBildWaffe));
        // FuegeWaffeHinzu receives its own copy of plKanonen's front entry, taken before Uebergib
        // passes the list on.
        const CXPunkt lafette(*plKanonen->front());
        z.FuegeWaffeHinzu(lWaffenTyp, 1, lafette);
        // The whole barrel is drawn with code 702 before Umriss adds the outline from pTeil with
        // code 2900 and the colour chosen from lTyp.
        for (const Rohrkreis& k : pKanone->rohr)
            f.Kreis(k.x, 0, k.r, 702);
        f.Umriss(z.sBildWaffe, z.sWaffenWerkName, pTeil, 2900, ucKanonenFarbe);
    }

    // Two sensor pods on the tanks, turned outward; 1009 also carries a
    // turret over the power plant.
    const char* sOrtung = nullptr;
    // Any type other than 1007 to 1009 gets no pods.
    switch (z.lTyp)
    {
    case 1007: sOrtung = "FERNORTUNG_NAK"; break;
    case 1008: sOrtung = "FERNORTUNG_AK"; break;
    case 1009: sOrtung = "FERNORTUNG_FAK"; break;
    default: break;
    }
    if (sOrtung)
    {
        // Each pod sits on a tank centre, (-0.237811, ∓0.544643), turned by -π/2 on the negative
        // side and +π/2 on the positive side.
        z.FuegeMitgliedHinzu(f.L(-0.237811), f.L(-0.544643), sOrtung, "FernOrtung", 1, -std::numbers::pi / 2.0);
        z.FuegeMitgliedHinzu(f.L(-0.237811), f.L(0.544643), sOrtung, "FernOrtung", 1, std::numbers::pi / 2.0);
    }
    if (z.lTyp == 1009)
        z.FuegeMitgliedHinzu(f.L(0.151786), 0.0, "KAMPFTURM1BG_AUFKLARER", "KampfTurm1bgM", 1, 0.0);

    // All circles, barrel and compartments included, are released before the lists; each list then
    // goes to the CXDefAreaMbl setter named beside it.
    f.GibKreiseAb();
    f.Uebergib(&CXDefAreaMbl::SetzeKraftWerkTankZellen, plKraftWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeAkkuZellen, plAkku);
    f.Uebergib(&CXDefAreaMbl::SetzeDuesen, plTreibWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeTreibWerkTankZellen, plTank);
    f.Uebergib(&CXDefAreaMbl::SetzeWaffenWerkPunkte, plWaffenWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeZusatzPunkte, plKanonen);
    f.Uebergib(&CXDefAreaMbl::SetzeZusatzBilder0, slHulle);
    f.Uebergib(&CXDefAreaMbl::SetzeKraftWerkTexte, slKraftWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeAkkuZellBilder, slAkku);
    f.Uebergib(&CXDefAreaMbl::SetzeDuesenBilder, slTreibWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeTreibWerkTankZellBilder, slTank);
    f.Uebergib(&CXDefAreaMbl::SetzeWaffenWerkBilder, slWaffenWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeZusatzBilder, slKanonen);
}

CXDefAreaMblAufklarer::~CXDefAreaMblAufklarer() = default;
