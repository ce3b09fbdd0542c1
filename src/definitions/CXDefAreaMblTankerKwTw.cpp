/*
 * Fills a given ship definition with the tanker's values, not this object's own fields. It sets
 * the names and image keys of hull, power plant, engine, nozzle, three tanks and battery, then
 * sizes and volumes through the helper f. It then records circles and drawn parts into point and
 * text lists, each part only when its image key is non-empty. Later parts read sizes set earlier:
 * plant size, nozzle length, engine value and battery value. Once every list is filled,
 * GibKreiseAb and the Uebergib calls hand the lists to the definition's setters, and
 * TeileTankerVorrat is the sharing rule WendeAn applies after building plant and engine.
 */
#include "definitions/CXDefAreaMblTankerKwTw.h"

#include "definitions/FamilienSchreiber.h"

CXDefAreaMblTankerKwTw::CXDefAreaMblTankerKwTw(CXDefAreaMbl* ziel)
{
    // A null target returns before the helper is built, so nothing is recorded anywhere.
    if (ziel == nullptr)
        return;
    CXDefAreaMbl& z = *ziel;
    FamilienSchreiber f(z);

    z.SetzeHulleName("Hulle");
    z.SetzeBildHulle("RTankerKwTwHulle_1030_947_2060");
    z.SetzeBildAbteilungen("RTankerKwTwAbteilungen_386_530_2060");
    z.SetzeKraftWerkName("KraftWerk");
    // Plant kind 3 and engine kind 1 below are both non-negative, which WendeAn requires before it
    // builds a plant or an engine from this definition.
    z.lKraftWerkArt = 3;
    z.SetzeBildKraftWerk("KTankerKwTwKraftWerkAM_253_253_2060");
    z.lTreibWerkArt = 1;
    z.SetzeTreibWerkName("TreibWerk");
    // Engine images 1 and 3 stay empty; only image 2 is drawn below.
    z.SetzeBildTreibWerk1("");
    z.SetzeBildTreibWerk2("RTankerKwTwTreibWerk_300_108_2060");
    z.SetzeBildTreibWerk3("");
    z.SetzeBildDuese("RTankerKwTwDuse_0_57_2060");
    z.SetzeTankName("Tank");
    // Upper tank O, rear tank V, lower tank U.
    z.SetzeBildTank1("KTankerKwTwTankO_377_377_2060");
    z.SetzeBildTank2("KTankerKwTwTankV_377_377_2060");
    z.SetzeBildTank3("KTankerKwTwTankU_377_377_2060");
    z.SetzeAkkuName("Akku");
    z.SetzeBildAkku("RTankerKwTwAkkus_320_394_2060");

    // The lists exist before any part is drawn because each Teil call appends to the lists it is
    // given; hull and compartment parts pass no point list.
    PunktListe* plKraftWerk = f.NeuePunktListe();
    PunktListe* plAkku = f.NeuePunktListe();
    PunktListe* plTreibWerk = f.NeuePunktListe();
    PunktListe* plTank = f.NeuePunktListe();
    TextListe* slHulle = f.NeueTextListe();
    TextListe* slKraftWerk = f.NeueTextListe();
    TextListe* slAkku = f.NeueTextListe();
    TextListe* slTreibWerk = f.NeueTextListe();
    TextListe* slTank = f.NeueTextListe();

    z.SetzeHulleArt(7);
    z.SetzeHulleAbmessung1(f.L(1.001942));
    z.SetzeHulleAbmessung2(f.L(1.001942));
    z.SetzeHulleVolumen(f.V(0.010323) * 0.5);
    z.SetzeKraftWerkGroesse(f.L(0.252427));
    z.SetzeKraftWerkVolumen(f.V(0.00586));
    z.SetzeTankZellVolumen(f.V(0.00237) * 0.5);
    z.SetzeTankStoffVolumen(f.V(0.009662));
    z.SetzeAbteilungenGroesse(f.V(0.003131) * 0.5);
    z.SetzeAbteilungenFaktor(1.0);
    z.SetzeDuesenGroesse(f.L(0.291262));
    z.SetzeDuesenLaenge(f.L(0.358903));
    z.SetzeDuesenVolumen(f.V(0.00306));
    z.SetzeTreibWerkWert(f.L(0.366019));
    z.SetzeTreibWerkTankZellVolumen(f.V(0.094935) * 0.5);
    z.SetzeTreibWerkTankStoffVolumen(f.V(0.10239));
    z.SetzeAkkuZellGroesse(f.L(0.145631));
    z.SetzeAkkuDefWert(f.L(0.042718));
    z.SetzeAkkuZellVolumen(f.V(0.000766) * 10);

    // The main circle and one over each tank.
    f.Kreis(0, 0, 0.427184, 0);
    // The three tank circles sit about 0.6117 from the centre, 120 degrees apart (0.305825² +
    // 0.529705² ≈ 0.6117²), at the same points the tank parts use below.
    f.Kreis(-0.61165, 0, 0.390291, 100);
    f.Kreis(0.305825, 0.529705, 0.390291, 100);
    f.Kreis(0.305825, -0.529705, 0.390291, 100);

    if (!z.sBildHulle.IsEmpty())
        f.Teil(z.sBildHulle, z.sHulleName, {{0, 0}}, 0.0, nullptr, slHulle, 2102);
    if (!z.sBildKraftWerk.IsEmpty())
    {
        // The plant circle takes its radius from the plant size set above, so changing that size
        // moves part and circle together.
        f.Teil(z.sBildKraftWerk, z.sKraftWerkName, {{0, 0}}, z.HoleKraftWerkGroesse(), plKraftWerk, slKraftWerk, 2200);
        f.KreisMitRadius(0, 0, z.HoleKraftWerkGroesse(), 201);
    }
    if (!z.sBildTreibWerk2.IsEmpty())
    {
        // Engine part and nozzle part share one anchor at x 0.543689, one text list and one code;
        // the engine part's size is half the nozzle length set above.
        f.Teil(z.sBildTreibWerk2, z.sTreibWerkName, {{0.543689, 0}}, z.HoleDuesenLaenge() / 2.0, plTreibWerk,
               slTreibWerk, 2400);
        f.Kreis(0.438835, 0, 0.104854, 501);
        f.Kreis(0.357282, 0, 0.104854, 501);
    }
    if (!z.sBildDuese.IsEmpty())
    {
        f.Teil(z.sBildDuese, z.sTreibWerkName, {{0.543689, 0}}, 0.0, nullptr, slTreibWerk, 2400);
        f.Kreis(0.57165, 0.027608, 0.027961, 501);
        f.Kreis(0.57165, -0.027608, 0.027961, 501);
    }
    // The tank codes count the tanks: V, O, U.
    std::int32_t lTank = 1;
    // All three tanks share this one radius, the engine value set above.
    const double rTank = z.HoleTreibWerkWert();
    if (!z.sBildTank2.IsEmpty())
    {
        f.Teil(z.sBildTank2, z.sTankName, {{-0.61165, 0}}, rTank, plTank, slTank, 2500);
        // Worked: with all three images set, the rear tank gets 401, the upper 402 and the lower
        // 403; were the rear image empty, the upper would get 401 and the lower 402, so the last
        // tank needs no increment.
        f.KreisMitRadius(-0.61165, 0, rTank, 400 + lTank++);
    }
    if (!z.sBildTank1.IsEmpty())
    {
        f.Teil(z.sBildTank1, z.sTankName, {{0.305825, 0.529705}}, rTank, plTank, slTank, 2500);
        f.KreisMitRadius(0.305825, 0.529705, rTank, 400 + lTank++);
    }
    if (!z.sBildTank3.IsEmpty())
    {
        f.Teil(z.sBildTank3, z.sTankName, {{0.305825, -0.529705}}, rTank, plTank, slTank, 2500);
        f.KreisMitRadius(0.305825, -0.529705, rTank, 400 + lTank);
    }
    if (!z.sBildAkku.IsEmpty())
    {
        f.Teil(z.sBildAkku, z.sAkkuName, {{0, 0}}, z.HoleAkkuDefWert(), plAkku, slAkku, 2300);
        // Ten rows of four cells of the one battery cell: each row pair first
        // at negative y, then mirrored.
        static constexpr Lage kReihen[5][4] = {
            {{0.273786, 0.13568}, {0.308738, 0.13568}, {0.341748, 0.13568}, {0.376699, 0.13568}},
            {{-0.252863, 0.170011}, {-0.222594, 0.187486}, {-0.194007, 0.203991}, {-0.163738, 0.221467}},
            {{-0.109927, 0.252535}, {-0.079658, 0.270011}, {-0.051071, 0.286515}, {-0.020802, 0.303991}},
            {{-0.28381, 0.223612}, {-0.253541, 0.241087}, {-0.224954, 0.257592}, {-0.194685, 0.275068}},
            {{-0.140873, 0.306136}, {-0.110605, 0.323612}, {-0.082017, 0.340117}, {-0.051749, 0.357592}}};
        // Five stored rows times two sides times four cells give 40 circles, each of radius
        // 0.021359 and code 301; the first row lands at y -0.13568, then at +0.13568.
        for (const auto& reihe : kReihen)
            for (const double dSeite : {-1.0, 1.0})
                for (const Lage& l : reihe)
                    f.Kreis(l.x, dSeite * l.y, 0.021359, 301);
    }
    if (!z.sBildAbteilungen.IsEmpty())
    {
        f.Teil(z.sBildAbteilungen, z.sHulleName, {{0, 0}}, 0.0, nullptr, slHulle, 2600);
        // Circles 901 to 910 come in mirrored pairs: 901/903, 902/904, 905/908, 906/909 and
        // 907/910 differ only in the sign of y.
        f.Kreis(-0.311831, -0.320384, 0.063107, 901);
        f.Kreis(-0.121545, -0.430246, 0.063107, 902);
        f.Kreis(-0.311831, 0.320384, 0.063107, 903);
        f.Kreis(-0.121545, 0.430246, 0.063107, 904);
        f.Kreis(-0.20789, -0.359504, 0.033981, 905);
        f.Kreis(-0.237016, -0.409952, 0.058252, 906);
        f.Kreis(-0.266142, -0.4604, 0.050971, 907);
        f.Kreis(-0.20789, 0.359504, 0.033981, 908);
        f.Kreis(-0.237016, 0.409952, 0.058252, 909);
        f.Kreis(-0.266142, 0.4604, 0.050971, 910);
    }

    f.GibKreiseAb();
    // These hand-overs supply the lists WendeAn checks before building a plant (plant tank cells)
    // and an engine (nozzles and engine tank cells); the hull's text list goes to the additional
    // images 0.
    f.Uebergib(&CXDefAreaMbl::SetzeKraftWerkTankZellen, plKraftWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeAkkuZellen, plAkku);
    f.Uebergib(&CXDefAreaMbl::SetzeDuesen, plTreibWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeTreibWerkTankZellen, plTank);
    f.Uebergib(&CXDefAreaMbl::SetzeZusatzBilder0, slHulle);
    f.Uebergib(&CXDefAreaMbl::SetzeKraftWerkTexte, slKraftWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeAkkuZellBilder, slAkku);
    f.Uebergib(&CXDefAreaMbl::SetzeDuesenBilder, slTreibWerk);
    f.Uebergib(&CXDefAreaMbl::SetzeTreibWerkTankZellBilder, slTank);
}

CXDefAreaMblTankerKwTw::~CXDefAreaMblTankerKwTw() = default;

bool TeileTankerVorrat(const std::int32_t& lTyp, double& dKraftWerkTank, double& dTreibWerkTank)
{
    double dAnteil = 0.0;
    // Type 1016 and every other type fall through to false.
    if (lTyp == 1014)
        dAnteil = 0.67;
    else if (lTyp == 1015)
        dAnteil = 0.15;
    else
        return false;
    // Worked for type 1015 with plant 40 and engine 60: E = 100, the engine gets 15 and the plant
    // 85, so the total is unchanged.
    const double e = dKraftWerkTank + dTreibWerkTank;
    const double fTreib = e * dAnteil;
    dTreibWerkTank = fTreib;
    dKraftWerkTank = e - fTreib;
    return true;
}
