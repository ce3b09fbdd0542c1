/*
 * Fills a combat turret definition in place. The constructor sets fixed hull, compartment and
 * weapon-bay values, then uses the type id to pick the cannon picture, a weapon type and a colour.
 * The weapon type selects, through KanoneFuer, one of three static cannons with barrel length,
 * calibre, mass and barrel circles. Parts and circles are added through a FamilienSchreiber in the
 * order hull, compartments, bay, cannon. The five lists are then handed to the target's setters.
 */
#include "definitions/CXDefAreaMblKampfTurm.h"

#include "definitions/FamilienSchreiber.h"

#include <span>

namespace
{

// A barrel circle on the axis; it is always added with y = 0.
struct Rohrkreis
{
    double x;
    double r;
};

// The cannon of a weapon type: barrel length, calibre and mass, and the
// barrel's circles along the axis.
struct Kanone
{
    double dLaenge;
    double dKaliber;
    double dMasse;
    std::span<const Rohrkreis> rohr;
};

constexpr Rohrkreis kRohrRD[] = {{-0.23125, 0.089286}, {-0.125, 0.10625},  {0, 0.125},
                                 {0.102679, 0.075893}, {0.205357, 0.0625}, {0.275, 0.035714}};
constexpr Rohrkreis kRohrGT[] = {{-0.185, 0.071429},   {-0.1, 0.085},       {0, 0.1},
                                 {0.082143, 0.060714}, {0.164286, 0.05},    {0.214286, 0.035714},
                                 {0.254464, 0.026786}, {0.285714, 0.017857}};
constexpr Rohrkreis kRohrBG[] = {{-0.148, 0.057143},   {-0.08, 0.068},       {0, 0.08},           {0.065714, 0.048571},
                                 {0.131429, 0.04},     {0.171429, 0.035714}, {0.19375, 0.03125},  {0.220536, 0.026786},
                                 {0.242857, 0.022321}, {0.260714, 0.017857}, {0.274107, 0.013393}};

// Maps the civil weapon types (1, 2, 3) and the military ones (10, 20, 30) to the same three
// cannons. Any other value, including the 0 left by an unknown turret type, gives nullptr, and no
// cannon is built.
const Kanone* KanoneFuer(std::int32_t lWaffenTyp)
{
    static const Kanone kRD{0.633036, 0.071429, 0.011809, kRohrRD};
    static const Kanone kGT{0.56, 0.035714, 0.006076, kRohrGT};
    static const Kanone kBG{0.492643, 0.026786, 0.002719, kRohrBG};
    switch (lWaffenTyp)
    {
    case 1:
    case 10: return &kRD;
    case 2:
    case 20: return &kGT;
    case 3:
    case 30: return &kBG;
    default: return nullptr;
    }
}

} // namespace

CXDefAreaMblKampfTurm::CXDefAreaMblKampfTurm(CXDefAreaMbl* ziel, const std::int32_t& lAnzahl)
{
    if (ziel == nullptr)
        return;
    CXDefAreaMbl& z = *ziel;
    FamilienSchreiber f(z);

    z.SetzeHulleName("Hulle");
    z.SetzeBildHulle("RKampfTurmHulle_416_256_2240");
    z.SetzeBildAbteilungen("RKampfTurmAbteilungen_0_0_2240");
    z.SetzeWaffenWerkName("WaffenWerk");
    z.SetzeBildWaffenWerk("RKampfTurmWaffenWerk_384_160_2240");
    std::int32_t lWaffenTyp = 0;
    std::uint8_t ucKanonenFarbe = 2;
    const char* sBlaueGlut = "RAufklarerBlaueGlut_230_90_2240";
    const char* sGelberTeufel = "RAufklarerGelberTeufel_288_112_2240";
    const char* sRoterDrachen = "RAufklarerRoterDrachen_359_140_2240";
    // Example: 1032 sets the second cannon picture, weapon type 20 (the military one, since the id
    // is not 1029) and colour 221. KanoneFuer(20) then gives the cannon with eight barrel circles.
    // FuelleKampfTurm only passes 1028 to 1033.
    switch (z.lTyp)
    {
    case 1028:
    case 1031:
        z.SetzeBildWaffe(sBlaueGlut);
        lWaffenTyp = z.lTyp == 1028 ? 3 : 30;
        ucKanonenFarbe = 201;
        break;
    case 1029:
    case 1032:
        z.SetzeBildWaffe(sGelberTeufel);
        lWaffenTyp = z.lTyp == 1029 ? 2 : 20;
        ucKanonenFarbe = 221;
        break;
    case 1030:
    case 1033:
        z.SetzeBildWaffe(sRoterDrachen);
        lWaffenTyp = z.lTyp == 1030 ? 1 : 10;
        ucKanonenFarbe = 205;
        break;
    default: break;
    }
    const Kanone* pKanone = KanoneFuer(lWaffenTyp);

    PunktListe* plWaffenWerk = f.NeuePunktListe();
    PunktListe* plKanonen = f.NeuePunktListe();
    TextListe* slHulle = f.NeueTextListe();
    TextListe* slWaffenWerk = f.NeueTextListe();
    TextListe* slKanonen = f.NeueTextListe();

    // These sizes must be set before the parts below; the bay part reads HoleWaffenWerkWert2 back
    // and halves it.
    z.SetzeHulleArt(7);
    z.SetzeZusatzWert(1);
    z.SetzeHulleAbmessung1(f.L(0.583799));
    z.SetzeHulleAbmessung2(f.L(0.457296));
    z.SetzeHulleVolumen(f.V(0.00308));
    z.SetzeAbteilungenGroesse(f.V(0.001241));
    z.SetzeWaffenWerkWert2(f.L(0.285714));
    z.SetzeWaffenWerkWert1(f.L(0.405612));
    z.SetzeWaffenWerkVolumen(f.V(0.003827));

    f.Kreis(-0.079691, 0, 0.132517, 0);
    f.Kreis(0, 0, 0.212208, 100);
    f.Kreis(-0.212208, 0, 0.159382, 100);

    if (!z.sBildHulle.IsEmpty())
        f.Teil(z.sBildHulle, z.sHulleName, {{0, 0}}, 0.0, nullptr, slHulle, 2800);
    if (!z.sBildAbteilungen.IsEmpty())
    {
        f.Teil(z.sBildAbteilungen, z.sHulleName, {{0, 0}}, 0.0, nullptr, slHulle, 2600);
        f.Kreis(-0.00051, -0.164957, 0.044643, 901);
        f.Kreis(-0.00051, 0.164957, 0.044643, 902);
    }
    // Codes of the bay and barrel circles count on from 701.
    std::int32_t lKreis = 1;
    // With the bay drawn, its three circles take codes 701 to 703 and the barrel circles start at
    // 704. The eleven barrel circles of weapon type 3 then get 704 to 714. Without the bay, the
    // barrels start at 701.
    if (!z.sBildWaffenWerk.IsEmpty())
    {
        f.Teil(z.sBildWaffenWerk, z.sWaffenWerkName, {{0, 0}}, z.HoleWaffenWerkWert2() / 2.0, plWaffenWerk,
               slWaffenWerk, 2700);
        f.Kreis(-0.200255, 0, 0.142857, 700 + lKreis++);
        f.Kreis(-0.057398, 0, 0.0625, 700 + lKreis++);
        f.Kreis(0.017857, 0, 0.044643, 700 + lKreis++);
    }
    if (!z.sBildWaffe.IsEmpty() && pKanone)
    {
        z.ErweitereMaxRadius(f.s);
        CXPunkt* pLafette = new CXPunkt(0.0, 0.0);
        plKanonen->push_back(pLafette);
        slKanonen->push_back(new CXString(z.sBildWaffe));
        PunktListe* pTeil = new PunktListe();
        // This part point is copied before the length, calibre and mass setters below run on
        // pLafette.
        pTeil->push_back(new CXPunkt(*pLafette));
        pLafette->SetzeRadius(f.L(pKanone->dLaenge));
        pLafette->SetzeDrehung(f.L(pKanone->dKaliber));
        pLafette->SetzeMasse(f.V(pKanone->dMasse));
        for (const Rohrkreis& k : pKanone->rohr)
            f.Kreis(k.x, 0, k.r, 700 + lKreis++);
        // plKanonen holds only pLafette, so this copy carries the values just set. It is added
        // under the weapon type picked by the switch.
        const CXPunkt lafette(*plKanonen->front());
        z.FuegeWaffeHinzu(lWaffenTyp, lAnzahl, lafette);
        // Drawn in the colour chosen by type. The default colour 2 never reaches this call,
        // because an unknown type gives no cannon.
        f.Umriss(z.sBildWaffe, z.sWaffenWerkName, pTeil, 2900, ucKanonenFarbe);
    }

    // Runs after the last circle. The hull and compartment pictures both sit in slHulle, which
    // goes to SetzeZusatzBilder0.
    f.GibKreiseAb();
    f.Uebergib(&CXDefAreaMbl::SetzeWaffenWerkPunkte, plWaffenWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeZusatzPunkte, plKanonen);
    f.Uebergib(&CXDefAreaMbl::SetzeZusatzBilder0, slHulle);
    f.Uebergib(&CXDefAreaMbl::SetzeWaffenWerkBilder, slWaffenWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeZusatzBilder, slKanonen);
}

CXDefAreaMblKampfTurm::~CXDefAreaMblKampfTurm() = default;
