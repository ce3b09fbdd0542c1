// The detail text of every task type in the task list, for a waiting task and
// for the task that runs (live values of the owner where the list shows
// them).

#include "tasks/CXAufgaben.h"

#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/SchiffArea.h"
#include "tasks/CXAfgb_AkkuUnfall.h"
#include "tasks/CXAfgb_AnweisungAnMbl_PosVekRi.h"
#include "tasks/CXAfgb_AusweichManover.h"
#include "tasks/CXAfgb_Befehl.h"
#include "tasks/CXAfgb_Bonus.h"
#include "tasks/CXAfgb_BremsAuf.h"
#include "tasks/CXAfgb_DialogStarten.h"
#include "tasks/CXAfgb_Dreh.h"
#include "tasks/CXAfgb_Exodus.h"
#include "tasks/CXAfgb_Exodusion.h"
#include "tasks/CXAfgb_Explosion.h"
#include "tasks/CXAfgb_Feuer.h"
#include "tasks/CXAfgb_GehInUmlaufBahn.h"
#include "tasks/CXAfgb_GehZu.h"
#include "tasks/CXAfgb_GehZuWenn.h"
#include "tasks/CXAfgb_GehZumZiel.h"
#include "tasks/CXAfgb_HulleUnfall.h"
#include "tasks/CXAfgb_JagerAngriffMitKanonenAuf.h"
#include "tasks/CXAfgb_JagerAngriffMitRaketeAuf.h"
#include "tasks/CXAfgb_KraftWerk.h"
#include "tasks/CXAfgb_KraftWerkTankUnfall.h"
#include "tasks/CXAfgb_KraftWerkUnfall.h"
#include "tasks/CXAfgb_KtrlUmlaufBahn.h"
#include "tasks/CXAfgb_LeitLinie.h"
#include "tasks/CXAfgb_LevelFertig.h"
#include "tasks/CXAfgb_MachKrach.h"
#include "tasks/CXAfgb_MarkObjekt.h"
#include "tasks/CXAfgb_Marke.h"
#include "tasks/CXAfgb_ObjekteStoppenAuf.h"
#include "tasks/CXAfgb_ObjekteTeleport.h"
#include "tasks/CXAfgb_RaketeAngriffAuf.h"
#include "tasks/CXAfgb_SolangeBis_B.h"
#include "tasks/CXAfgb_SolangeBis_E.h"
#include "tasks/CXAfgb_TreibWerk.h"
#include "tasks/CXAfgb_TreibWerkTankUnfall.h"
#include "tasks/CXAfgb_TreibWerkUnfall.h"
#include "tasks/CXAfgb_Umkreisung.h"
#include "tasks/CXAfgb_VonVorne.h"
#include "tasks/CXAfgb_WaffenUnfall.h"
#include "tasks/CXAfgb_Warten.h"
#include "tasks/CXAfgb_WartenAufAkkuHalb.h"
#include "tasks/CXAfgb_WartenAufAkkuVoll.h"
#include "tasks/CXAfgb_WartenAufAusserhalb.h"
#include "tasks/CXAfgb_WartenAufBefehl.h"
#include "tasks/CXAfgb_WartenAufFeind.h"
#include "tasks/CXAfgb_WartenAufHandelMit.h"
#include "tasks/CXAfgb_WartenAufImA1Radar.h"
#include "tasks/CXAfgb_WartenAufInnerhalb.h"
#include "tasks/CXAfgb_WartenAufKKugTreffer.h"
#include "tasks/CXAfgb_WartenAufKeineMunitionMehr.h"
#include "tasks/CXAfgb_WartenAufKeineObjekteInnerhalb.h"
#include "tasks/CXAfgb_WartenAufKollision.h"
#include "tasks/CXAfgb_WartenAufKraftWerkTankHalb.h"
#include "tasks/CXAfgb_WartenAufKraftWerkTankVoll.h"
#include "tasks/CXAfgb_WartenAufMachAktiv.h"
#include "tasks/CXAfgb_WartenAufMarkierung.h"
#include "tasks/CXAfgb_WartenAufMblZumBetanken.h"
#include "tasks/CXAfgb_WartenAufObjekteAusserhalb.h"
#include "tasks/CXAfgb_WartenAufObjekteInnerhalb.h"
#include "tasks/CXAfgb_WartenAufTastenKlick.h"
#include "tasks/CXAfgb_WartenAufTreibWerkTankHalb.h"
#include "tasks/CXAfgb_WartenAufTreibWerkTankVoll.h"
#include "tasks/CXAfgb_Wiederhole_B.h"
#include "tasks/CXAfgb_Wiederhole_E.h"
#include "tasks/CXAfgb_Zerstorung.h"
#include "tasks/CXAfgb_ZielKreis.h"
#include "tasks/CXAfgb_ZielKreisFertig.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// One row: a task of a class set up by the row, its type, its detail while
// it waits and while it runs (empty: the same as waiting).
struct DetailZeile
{
    // Type number the created task must report in lAufgabenTyp; it also indexes the coverage
    // vector in the first test, so it must stay below 70.
    int lTyp;
    // Factory called once per row in the loop, so each row checks a task it set up fresh and
    // shares no object with another row.
    std::function<std::unique_ptr<CXAfgb>()> neu;
    std::string sWartend;
    // Because the loop falls back to sWartend when this is empty, a row cannot expect an empty
    // running text unless its waiting text is empty too.
    std::string sLaufend;
};

// Builds a row whose factory default-constructs a T, applies the row's setter and hands the task
// back as a CXAfgb. The setter is captured by value, so the factory stays valid after this call
// returns.
template <class T>
DetailZeile Zeile(int lTyp, std::function<void(T&)> setze, std::string sWartend, std::string sLaufend = "")
{
    return {lTyp,
            [setze]()
            {
                auto t = std::make_unique<T>();
                setze(*t);
                // The upcast gives every row the same factory type; it needs T to derive from
                // CXAfgb.
                return std::unique_ptr<CXAfgb>(std::move(t));
            },
            std::move(sWartend), std::move(sLaufend)};
}

// Row for a task whose detail is just its object name in parentheses, the same while waiting and
// running: sObjekt Fels gives (Fels).
template <class T>
DetailZeile Objekt(int lTyp)
{
    return Zeile<T>(lTyp, [](T& t) { t.sObjekt = "Fels"; }, "(Fels)");
}

// Row for the fill-wait tasks: object Tanker and remaining time 7 are expected as ::Tanker(7) in
// both states.
template <class T>
DetailZeile Fuellen(int lTyp)
{
    return Zeile<T>(
        lTyp,
        [](T& t)
        {
            t.sObjekt = "Tanker";
            t.lRestZeit = 7;
        },
        "::Tanker(7)");
}

// Row for the damage tasks, which take only a strength and are expected to show (Alles OK!) in
// both states.
template <class T>
DetailZeile Unfall(int lTyp)
{
    // Half strength: the intact parts of the owner are not yet damaged that
    // far.
    return Zeile<T>(lTyp, [](T& t) { t.dStaerke = 0.5; }, "(Alles OK!)");
}

// Row for a task with no setup whose detail is expected to be empty in both states.
template <class T>
DetailZeile Ohne(int lTyp)
{
    return Zeile<T>(lTyp, [](T&) {}, "");
}

// Fixture that gives every detail call a real owner: a ship with engine and plant whose angle,
// speed, engine target and plant output feed the live values in the running texts.
class CXAufgabenListeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assert here ends the setup before s, the engine or the plant is dereferenced
        // below.
        s = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->TreibWerk(), nullptr);
        ASSERT_NE(s->FindeKraftWerk(), nullptr);
        // 3.0 rad is the 171° the running turn row expects; speed 5.06 is shown with one decimal
        // as 5.1 by the running brake row.
        s->SetzeWinkel(3.0, 1);
        s->SetzeGeschwindigkeit(5.06);
        // Engine target 45 %, plant at a quarter of its output.
        s->TreibWerk()->dLeistungSoll = 0.45;
        CXAreaMblKraftWerk* kw = s->FindeKraftWerk();
        // This quarter of the maximum output shows as 250 in the running plant row, and the 0.45
        // above shows as 45 in the running engine row.
        kw->dKrfMa = 0.25 * kw->dMaxKrfMa;
    }

    // The area that makes the ship; s points at the ship it returned and is null until SetUp runs.
    SchiffArea a;
    CXAreaMbl* s = nullptr;
};

// Builds each row's task and checks its type, then its detail while waiting and while running
// against the fixture ship, then that every type from 1 to 69 that has a task class was covered.
TEST_F(CXAufgabenListeTest, EveryTaskTypeShowsItsDetailWaitingAndRunning)
{
    // Rows follow type order. Types 33 and 46 appear twice to reach a second branch of their
    // detail: engine per mille 1003 shows (LeerLauf) instead of a percentage, and active value 2
    // shows AUS where 1 shows EIN.
    const std::vector<DetailZeile> zeilen = {
        Ohne<CXAfgb_VonVorne>(1),
        Zeile<CXAfgb_Marke>(2, [](auto& t) { t.sMarke = "Anfang"; }, "(Anfang)"),
        Zeile<CXAfgb_LevelFertig>(3, [](auto& t) { t.lErgebnis = -2; }, "LevelFertig(-2)"),
        Zeile<CXAfgb_GehZu>(4, [](auto& t) { t.sMarke = "Anfang"; }, "(Anfang)"),
        Zeile<CXAfgb_GehZuWenn>(
            5,
            [](auto& t)
            {
                // Condition 1005 is expected to print as AKTV, followed by the label in angle
                // brackets and the condition text in square brackets.
                t.lBedingung = 1005;
                t.sMarke = "L";
                t.sText1 = "(1.0<2.0)";
            },
            "AKTV:<L>[(1.0<2.0)]"),
        Zeile<CXAfgb_Wiederhole_B>(6, [](auto& t) { t.lAnzahl = t.lRestAnzahl = 3; }, "(3)"),
        Ohne<CXAfgb_Wiederhole_E>(7),
        Zeile<CXAfgb_SolangeBis_B>(
            8,
            [](auto& t)
            {
                // Same layout without a label: condition 1012 prints as AKKUVOLL before the
                // bracketed text.
                t.lBedingung = 1012;
                t.sText1 = "(1.0>0.5)";
            },
            "AKKUVOLL[(1.0>0.5)]"),
        Ohne<CXAfgb_SolangeBis_E>(9),
        Zeile<CXAfgb_Warten>(
            10,
            [](auto& t)
            {
                // The waiting text shows the full duration, 50; the running text shows the
                // remaining time, 20.
                t.lDauer = 50;
                t.lRestZeit = 20;
            },
            "(50)", "(20)"),
        Zeile<CXAfgb_WartenAufMachAktiv>(11, [](auto& t) { t.sPartner = "Depot"; }, "(Depot)"),
        Zeile<CXAfgb_WartenAufHandelMit>(12, [](auto& t) { t.sPartner = "Depot"; }, "(Depot)"),
        Fuellen<CXAfgb_WartenAufAkkuVoll>(13),
        Fuellen<CXAfgb_WartenAufAkkuHalb>(14),
        Fuellen<CXAfgb_WartenAufTreibWerkTankVoll>(15),
        Fuellen<CXAfgb_WartenAufTreibWerkTankHalb>(16),
        Fuellen<CXAfgb_WartenAufKraftWerkTankVoll>(17),
        Fuellen<CXAfgb_WartenAufKraftWerkTankHalb>(18),
        Zeile<CXAfgb_WartenAufKeineMunitionMehr>(19, [](auto& t) { t.sObjekt = "Turm"; }, "::Turm"),
        // 1.5707963 rad is 89.9999985 degrees, cut toward 0; the owner is
        // turned to 3.0 rad, 171.887 degrees.
        Zeile<CXAfgb_Dreh>(20, [](auto& t) { t.dWinkel = 1.5707963; }, "(89°)", "(171° auf 89°)"),
        Zeile<CXAfgb_BremsAuf>(21, [](auto& t) { t.dGeschwindigkeit = 2.34; }, "(2.3)", "(5.1 auf 2.3)"),
        Zeile<CXAfgb_GehInUmlaufBahn>(
            22,
            [](auto& t)
            {
                // Target id and orbit speed are joined by ::, the speed with two decimals, so
                // 1.234 becomes 1.23.
                t.lZielId = 655610;
                t.dBahnGeschwindigkeit = 1.234;
            },
            "(655610::1.23)"),
        Zeile<CXAfgb_KtrlUmlaufBahn>(
            23,
            [](auto& t)
            {
                // 0.5 is padded to two decimals, 0.50.
                t.lZielId = 655611;
                t.dBahnGeschwindigkeit = 0.5;
            },
            "(655611::0.50)"),
        Zeile<CXAfgb_GehZumZiel>(
            24,
            [](auto& t)
            {
                // Distance and arrival speed both get two decimals: 120.5 becomes 120.50, and 0.25
                // stays 0.25.
                t.lZielId = 655612;
                t.dAbstand = 120.5;
                t.dAnkunftsGeschwindigkeit = 0.25;
            },
            "(655612::120.50::0.25)"),
        Zeile<CXAfgb_AusweichManover>(
            25,
            [](auto& t)
            {
                // Remaining time and follow-on are set, yet the detail stays empty in both states.
                t.lRestZeit = 30;
                t.lNachlauf = 4;
            },
            ""),
        Zeile<CXAfgb_WartenAufFeind>(
            26,
            [](auto& t)
            {
                // Only the enemy id is shown; the object name and the count do not appear.
                t.sObjekt = "Feind";
                t.lFeindId = 655613;
                t.lZahl = 3;
            },
            "(655613)"),
        Zeile<CXAfgb_RaketeAngriffAuf>(27, [](auto& t) { t.lZielId = 655614; }, "(655614)"),
        Zeile<CXAfgb_JagerAngriffMitRaketeAuf>(
            28,
            [](auto& t)
            {
                // Only the target id is shown, not the rocket count.
                t.lZielId = 655615;
                t.lRaketenZahl = 4;
            },
            "(655615)"),
        Zeile<CXAfgb_JagerAngriffMitKanonenAuf>(
            29,
            [](auto& t)
            {
                // Only the target id is shown, not the shot count.
                t.lZielId = 655616;
                t.lSchussZahl = 9;
            },
            "(655616)"),
        Zeile<CXAfgb_Feuer>(
            32,
            [](auto& t)
            {
                // The weapon number is shown; the mode is not.
                t.lWaffenNr = 2;
                t.lModus = 3;
            },
            "(2)"),
        Zeile<CXAfgb_TreibWerk>(
            33,
            [](auto& t)
            {
                // Waiting shows the set per mille, 500. Running shows it against the engine's live
                // target, 0.45 from the fixture, printed as 45. The object name does not appear.
                t.lPromille = 500;
                t.sObjekt = "Tanker";
            },
            "(500%%)", "(500 von 45 [%%])"),
        Zeile<CXAfgb_TreibWerk>(33, [](auto& t) { t.lPromille = 1003; }, "(LeerLauf)"),
        Unfall<CXAfgb_TreibWerkUnfall>(34),
        Unfall<CXAfgb_TreibWerkTankUnfall>(35),
        Zeile<CXAfgb_KraftWerk>(
            36,
            [](auto& t)
            {
                // Waiting shows the set per mille, 700. Running shows the plant's live quarter
                // output as 250 together with lCode 1002, and the 700 no longer appears.
                t.lCode = 1002;
                t.lPromille = 700;
            },
            "(700%%)", "(250 von 1002 [%%])"),
        Unfall<CXAfgb_KraftWerkUnfall>(37),
        Unfall<CXAfgb_KraftWerkTankUnfall>(38),
        Unfall<CXAfgb_AkkuUnfall>(39),
        Unfall<CXAfgb_WaffenUnfall>(40),
        Unfall<CXAfgb_HulleUnfall>(41),
        Objekt<CXAfgb_WartenAufKollision>(42),
        Objekt<CXAfgb_WartenAufInnerhalb>(43),
        Objekt<CXAfgb_WartenAufImA1Radar>(44),
        Objekt<CXAfgb_WartenAufAusserhalb>(45),
        Zeile<CXAfgb_ZielKreis>(
            46,
            [](auto& t)
            {
                // Active value 1 is shown as EIN after the object; the option text does not
                // appear.
                t.sObjekt = "Kreis";
                t.sOption = "AKTIV";
                t.bAktivWert = 1;
            },
            "(Kreis)::EIN"),
        Zeile<CXAfgb_ZielKreis>(
            46,
            [](auto& t)
            {
                // Without an option, active value 2 is shown as AUS.
                t.sObjekt = "Kreis";
                t.bAktivWert = 2;
            },
            "(Kreis)::AUS"),
        Objekt<CXAfgb_ZielKreisFertig>(47),
        Zeile<CXAfgb_WartenAufObjekteInnerhalb>(48, [](auto& t) { t.sObjekt = "Fels"; }, ""),
        Objekt<CXAfgb_WartenAufKeineObjekteInnerhalb>(49),
        Objekt<CXAfgb_WartenAufObjekteAusserhalb>(50),
        Zeile<CXAfgb_WartenAufMblZumBetanken>(51, [](auto& t) { t.sPartner = "Kunde"; }, "(Kunde)"),
        Zeile<CXAfgb_WartenAufKKugTreffer>(
            52,
            [](auto& t)
            {
                // The angle brackets hold the hits still needed: 5 wanted minus 2 made gives 3.
                t.sObjekt = "Ziel";
                t.lTrefferSoll = 5;
                t.lTrefferIst = 2;
            },
            "(Ziel<3>)"),
        Zeile<CXAfgb_MachKrach>(53, [](auto& t) { t.sKlang = "Diing1"; }, "(Diing1)"),
        Objekt<CXAfgb_Explosion>(54),
        Objekt<CXAfgb_Exodus>(55),
        Objekt<CXAfgb_Exodusion>(56),
        Zeile<CXAfgb_AnweisungAnMbl_PosVekRi>(
            57,
            [](auto& t)
            {
                // Only the receiving ship's name is shown, not the reference object.
                t.sObjekt = "Bezug";
                t.sSchiff = "Empfaenger";
            },
            "(Empfaenger)"),
        Objekt<CXAfgb_Zerstorung>(58),
        Zeile<CXAfgb_Umkreisung>(
            59,
            [](auto& t)
            {
                // The orbiting object comes first, with its centre nested in parentheses.
                t.sObjekt = "Mond";
                t.sZentrum = "Erde";
            },
            "(Mond(Erde))"),
        Zeile<CXAfgb_ObjekteStoppenAuf>(
            60,
            [](auto& t)
            {
                // Only the category is shown; the speed is not.
                t.sKategorie = "JEDEN";
                t.dGeschwindigkeit = 1.5;
            },
            "(JEDEN)"),
        Objekt<CXAfgb_ObjekteTeleport>(61),
        Zeile<CXAfgb_WartenAufTastenKlick>(
            62,
            [](auto& t)
            {
                // Key number, then the wanted count in angle brackets: 3 and 2 give (3::<2>).
                t.lNummer = 3;
                t.lAnzahl = 2;
            },
            "(3::<2>)"),
        Zeile<CXAfgb_WartenAufBefehl>(
            63,
            [](auto& t)
            {
                // Same layout for a command number and count: 4 and 1 give (4::<1>).
                t.lBefehlNr = 4;
                t.lAnzahl = 1;
            },
            "(4::<1>)"),
        Zeile<CXAfgb_WartenAufMarkierung>(
            64,
            [](auto& t)
            {
                // Object, property and set value are joined by ::, and the set value 7 is expected
                // as 1.
                t.sObjekt = "Fels";
                t.lEigenschaft = 122;
                t.bSollWert = 7;
            },
            "Fels::122::1)"),
        Zeile<CXAfgb_DialogStarten>(65, [](auto& t) { t.lDialogNr = 5; }, "DialogStarten(5)"),
        Zeile<CXAfgb_Befehl>(66, [](auto& t) { t.lBefehlNr = 6; }, "Befehl(6)"),
        Zeile<CXAfgb_MarkObjekt>(
            67,
            [](auto& t)
            {
                // Only the object name is shown; the property number is not.
                t.sObjekt = "Fels";
                t.lEigenschaft = 122;
            },
            "(Fels)"),
        Zeile<CXAfgb_LeitLinie>(
            68,
            [](auto& t)
            {
                // Only the object name is shown; the line option and duration are not.
                t.sObjekt = "Fels";
                t.lLinienOption = 3;
                t.lLinienDauer = 250;
            },
            "(Fels)"),
        Zeile<CXAfgb_Bonus>(
            69,
            [](auto& t)
            {
                // Only the object name is shown; the value is not.
                t.sObjekt = "Fels";
                t.lWert = 10;
            },
            "(Fels)"),
    };
    // Indexed directly by type number, so slot 0 stays unused and a type of 70 or more would fall
    // outside it.
    std::vector<bool> gesehen(70, false);
    for (const DetailZeile& z : zeilen)
    {
        // Labels any failure with the row's type, which matters where one type has two rows.
        SCOPED_TRACE(z.lTyp);
        const std::unique_ptr<CXAfgb> t = z.neu();
        // A fatal check here stops the test before a wrong type is marked as seen.
        ASSERT_EQ(t->lAufgabenTyp, z.lTyp);
        gesehen[static_cast<std::size_t>(z.lTyp)] = true;
        // false asks for the waiting text and true for the running text; both calls get the
        // fixture ship as owner.
        EXPECT_EQ(t->GibDetailText(s, false).Std(), z.sWartend);
        EXPECT_EQ(t->GibDetailText(s, true).Std(), z.sLaufend.empty() ? z.sWartend : z.sLaufend);
    }
    // Every type that has a task class; 30 and 31 have none.
    for (int n = 1; n < 70; ++n)
        EXPECT_EQ(gesehen[static_cast<std::size_t>(n)], n != 30 && n != 31) << n;
}

// Running engine and plant tasks fall back to their waiting text when the owner lacks that part or
// no owner is given; turn and brake tasks also do without an owner.
TEST_F(CXAufgabenListeTest, RunningEngineAndPlantTasksWithoutTheirPartKeepTheWaitingDetail)
{
    // A body that is no ship has neither engine nor plant.
    CXMobile k(a.Zeiger(), CXMobGeo::klArtMbl, CXString("AREAMOBIL"), 0);
    CXAfgb_TreibWerk tw;
    tw.lPromille = 300;
    // With a bare body as owner, the running text equals the waiting text: 300 per mille and no
    // live value.
    EXPECT_EQ(tw.GibDetailText(&k, true).Std(), "(300%%)");
    CXAfgb_KraftWerk kw;
    kw.lPromille = 400;
    EXPECT_EQ(kw.GibDetailText(&k, true).Std(), "(400%%)");
    // A null owner also gives the waiting text.
    EXPECT_EQ(kw.GibDetailText(nullptr, true).Std(), "(400%%)");
    // A turn or brake task shown without an owner keeps its target alone.
    CXAfgb_Dreh d;
    d.dWinkel = -0.5;
    // -0.5 rad is -28.648 degrees; cutting toward 0 gives -28, not -29.
    EXPECT_EQ(d.GibDetailText(nullptr, true).Std(), "(-28°)") << "cut toward 0";
    CXAfgb_BremsAuf b;
    b.dGeschwindigkeit = 1.0;
    // Without an owner there is no current speed, so only the target appears, with one decimal.
    EXPECT_EQ(b.GibDetailText(nullptr, true).Std(), "(1.0)");
}

} // namespace
