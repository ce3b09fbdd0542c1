// The weapon bay: cannons built from the type table, fire requests by weapon
// number and mode, ammunition refills, conditions with failing cannons and
// the bay built on the ships of the built-in types.
#include "ships/CXAreaMblWaffen.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXWaffeKK.h"
#include "support/SchiffArea.h"
#include "support/TeilFarben.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// The fixture builds a bare ship from an empty definition of type 1020 and attaches a weapon bay
// by hand, so the only cannons are the ones a test builds.
class CXAreaMblWaffenTest : public ::testing::Test
{
protected:
    SchiffArea a;
    CXAreaMbl* schiff = nullptr;
    CXAreaMblWaffen* bucht = nullptr;

    void SetUp() override
    {
        CXDefAreaMbl* d = a.NeueDefinition("LEER");
        d->SetzeTyp(1020);
        a.Registriere(d);
        schiff = a.Schiff("LEER");
        ASSERT_NE(schiff, nullptr);
        bucht = new CXAreaMblWaffen(schiff, 4.0, 4.0, 1.0, new TeilPunkte{new CXPunkt(1.0, 0.0)},
                                    CXString("WaffenWerk"), nullptr);
        // The bay is assigned to the ship, so ship-side calls such as the part colours see it.
        schiff->pWaffen = bucht;
    }

    // Builds one cannon with the fixed placement and figures, and returns the newest cannon in the
    // list. For an unknown type nothing is added, so this is the previous one.
    CXWaffeKK* Baue(int lTyp, int lNummer, double dKugeln = 0.0)
    {
        bucht->BaueWaffe(dKugeln, lTyp, lNummer, CXPunkt(0.0, 0.0), 0.0, 12.0, 2.0, 1.0);
        return bucht->lWaffen.back();
    }
};

} // namespace

TEST_F(CXAreaMblWaffenTest, TypeTableGivesStoreSpeedRangeAndBurst)
{
    struct Fall
    {
        int lTyp;
        double dVorrat, dMuendungsV, dReichweite;
        int lSalve;
        const char* sName;
    };
    const double c = a.area.dC;
    // A huge field keeps the table ranges from being cut.
    a.area.pkFeldGroesse = CXPunkt(1e5, 1e5);
    for (const Fall f :
         {Fall{1, 29, 0.051 * c, 750, 1, "RDKz (Roter Drachen)"},
          Fall{10, 79, 0.051 * c, 950, 1, "RDKm (Roter Drachen)"},
          Fall{2, 39, 0.053 * c, 600, 1, "GTKz (Gelber Teufel)"},
          Fall{20, 79, 0.053 * c, 700, 2, "GTKm (Gelber Teufel)"}, Fall{3, 59, 0.059 * c, 1000, 1, "BGKz (Blaue Glut)"},
          Fall{30, 179, 0.059 * c, 1500, 3, "BGKm (Blaue Glut)"}})
    {
        CXWaffeKK* w = Baue(f.lTyp, 1);
        EXPECT_DOUBLE_EQ(w->dVorrat, f.dVorrat) << f.lTyp;
        EXPECT_DOUBLE_EQ(w->dMuendungsV, f.dMuendungsV) << f.lTyp;
        EXPECT_DOUBLE_EQ(w->dReichweite, f.dReichweite) << f.lTyp;
        EXPECT_EQ(w->lSalvenLaenge, f.lSalve) << f.lTyp;
        EXPECT_EQ(w->sWaffenName, CXString(f.sName)) << f.lTyp;
        EXPECT_EQ(w->lTyp, f.lTyp);
        // bZivil follows the latest cannon: 1 for types below 10, 0 for 10 and above.
        EXPECT_EQ(bucht->bZivil, f.lTyp < 10 ? 1 : 0);
    }
    // Max and min are taken over all six built cannons: 1500 from type 30, 600 from type 2.
    EXPECT_DOUBLE_EQ(bucht->dReichweiteMax, 1500.0);
    EXPECT_DOUBLE_EQ(bucht->dReichweiteMin, 600.0);
    std::vector<int> indizes;
    for (const CXWaffeKK* w : bucht->lWaffen)
        indizes.push_back(w->lIndex);
    // Indices count up in build order from 0.
    EXPECT_EQ(indizes, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Unknown types build nothing.
    Baue(4, 1);
    EXPECT_EQ(bucht->lWaffen.size(), 6u);
}

TEST_F(CXAreaMblWaffenTest, RangeIsCutToTheFieldAndRequestedBallsToTheStore)
{
    // In a 600 by 400 field every type's range becomes 380, whatever its table value.
    a.area.pkFeldGroesse = CXPunkt(600.0, 400.0);
    for (int t : {1, 10, 2, 20, 3, 30})
        EXPECT_DOUBLE_EQ(Baue(t, 1)->dReichweite, 380.0) << t;
    // A request of 500 balls is cut to type 1's store of 29; a request of 7 is taken as is.
    EXPECT_DOUBLE_EQ(Baue(1, 1, 500.0)->dVorrat, 29.0);
    EXPECT_DOUBLE_EQ(Baue(1, 1, 7.0)->dVorrat, 7.0);
    // The bay carries every cannon and its stored balls.
    double masse = 0.0;
    for (const CXWaffeKK* w : bucht->lWaffen)
        masse += w->dWaffenMasse + w->dKugelMasse * w->dVorrat;
    // A bay without cannons gives the base mass, so the difference is just cannons plus stored
    // balls.
    CXAreaMblWaffen leer(schiff, 4.0, 4.0, 1.0, nullptr, CXString("X"), nullptr);
    EXPECT_NEAR(bucht->dBuchtMasse, leer.dBuchtMasse + masse, 1e-9 * bucht->dBuchtMasse);
}

TEST_F(CXAreaMblWaffenTest, FireRequestsGoByWeaponNumberAndMode)
{
    CXWaffeKK* eins = Baue(1, 1);
    CXWaffeKK* zwei = Baue(1, 2);
    // A third cannon with number 2 and an empty store, but still carrying a pending request and a
    // salvo of 4.
    CXWaffeKK* leer = Baue(1, 2);
    leer->dVorrat = 0.0;
    leer->bFeuern = 1;
    leer->lSalve = 4;

    // Only the number 2 cannons take the request with salvo 1; cannon number 1 stays untouched.
    bucht->Feuer(2, 1);
    EXPECT_EQ(eins->bFeuern, 0);
    EXPECT_EQ(zwei->bFeuern, 1);
    EXPECT_EQ(zwei->lSalve, 1);
    // A cannon without balls loses its pending request.
    EXPECT_EQ(leer->bFeuern, 0);
    EXPECT_EQ(leer->lSalve, 0);

    // Once eins is ready and loaded, Feuer(0, 3) gives it salvo 3 and a request, while zwei keeps
    // salvo 1.
    eins->bBereit = eins->bGeladen = 1;
    bucht->Feuer(0, 3);
    EXPECT_EQ(eins->lSalve, 3);
    EXPECT_EQ(zwei->lSalve, 1);
    EXPECT_EQ(eins->bFeuern, 1);
}

TEST_F(CXAreaMblWaffenTest, RefillFillsCannonsOfTheTypeInOrderUntilTheSupplyEnds)
{
    CXWaffeKK* a1 = Baue(1, 1);
    CXWaffeKK* zwei = Baue(2, 1);
    CXWaffeKK* a2 = Baue(1, 1);
    for (CXWaffeKK* w : {a1, a2})
        w->dVorrat = w->dVorratMax - 6.0;
    zwei->dVorrat = 0.0;
    const double masse = bucht->dBuchtMasse;
    // Of 10 balls, 6 fill a1, and the remaining 4 leave a2 2 short. Nothing is returned, type 2
    // gets nothing, and the bay gains 10 ball masses.
    EXPECT_EQ(bucht->LadeMunitionNach(1, 10), 0);
    EXPECT_DOUBLE_EQ(a1->dVorrat, a1->dVorratMax);
    EXPECT_DOUBLE_EQ(a2->dVorrat, a2->dVorratMax - 2.0);
    EXPECT_DOUBLE_EQ(zwei->dVorrat, 0.0);
    EXPECT_NEAR(bucht->dBuchtMasse, masse + 10.0 * a1->dKugelMasse, 1e-9 * masse);
    // A supply that covers every need leaves its rest.
    a2->dVorrat = a2->dVorratMax - 3.0;
    // With a1 full and a2 3 short, 3 of the 10 balls are used and 7 returned.
    EXPECT_EQ(bucht->LadeMunitionNach(1, 10), 7);
    // Stores are 60 + 60 + 0 = 120; capacities are 60 for each type 1 and 80 for the type 2
    // cannon.
    EXPECT_EQ(bucht->ZaehleVorrat(), 2 * 60);
    EXPECT_EQ(bucht->ZaehleKapazitaet(), 60 + 80 + 60);
}

TEST_F(CXAreaMblWaffenTest, VeryLowConditionFailsEveryCannonWithReportsOnThePlayersShip)
{
    schiff->bSpielerMbl = 1;
    for (int n : {1, 2, 3})
        Baue(1, n);
    // A condition of 0.01 removes all three cannons. On the player's ship each leaves one report
    // with that prefix, and the mean falls back to the bay's own 1.0.
    bucht->SetzeZustand(0.01);
    EXPECT_TRUE(bucht->lWaffen.empty());
    int meldungen = 0;
    for (const CXString* s : a.dienste.info.lstMeldungen)
        if (s != nullptr && s->Find("Waffen an K: Waffe (") == 0)
            ++meldungen;
    EXPECT_EQ(meldungen, 3);
    EXPECT_DOUBLE_EQ(bucht->dZustandMittel, 1.0);
}

TEST_F(CXAreaMblWaffenTest, FailedCannonColoursTheBaysPartByItsFamily)
{
    NenneTeil(*schiff, "WAFFENWERK");
    NenneTeil(*schiff, "Hulle");
    const auto farben = TeilFarben(*schiff);
    struct Fall
    {
        int lTyp;
        int lFarbe;
    };
    // Type 5 is no known cannon type; such a cannon counts as no family.
    for (const Fall f : {Fall{1, 37}, Fall{20, 41}, Fall{30, 53}, Fall{5, 248}})
    {
        // Type 5 cannot be built, so a type 3 cannon is built and then retyped to 5.
        CXWaffeKK* w = Baue(f.lTyp == 5 ? 3 : f.lTyp, 1);
        w->lTyp = f.lTyp;
        bucht->SetzeZustand(0.01);
        ASSERT_TRUE(bucht->lWaffen.empty()) << f.lTyp;
        // Only the bay's part changes colour, to the value for the failed cannon's family; the
        // hull keeps its colour.
        EXPECT_EQ(TeilFarben(*schiff), MitFarbe(farben, "WAFFENWERK", f.lFarbe)) << "cannon type " << f.lTyp;
    }
}

TEST_F(CXAreaMblWaffenTest, ConditionSpreadsOverCannonsAndTheMeanCountsTheBay)
{
    Baue(1, 1);
    Baue(1, 2);
    bucht->SetzeZustand(0.5);
    ASSERT_EQ(bucht->lWaffen.size(), 2u);
    for (const CXWaffeKK* w : bucht->lWaffen)
        EXPECT_DOUBLE_EQ(w->dZustand, 0.5);
    // The bay's own condition of 1.0 counts as one term beside each cannon: (1 + 0.5 + 0.5) / 3.
    EXPECT_DOUBLE_EQ(bucht->dZustandMittel, (1.0 + 0.5 + 0.5) / 3.0);

    // Without matter nothing wears.
    a.area.bMaterie = 0;
    bucht->SetzeZustand(0.01);
    EXPECT_EQ(bucht->lWaffen.size(), 2u);
    EXPECT_DOUBLE_EQ(bucht->dZustandBucht, 1.0);
    EXPECT_DOUBLE_EQ(bucht->dZustandMittel, 1.0);
}

TEST_F(CXAreaMblWaffenTest, RecordReadsBackWithItsCannons)
{
    Baue(10, 1);
    Baue(3, 2);
    CXMemoryS ms;
    // Writes, reads into an empty bay, and writes again; the second record must match byte for
    // byte.
    bucht->Schreibe(ms);
    CXAreaMblWaffen kopie;
    CXMemoryL l(ms.Bytes());
    kopie.Lies(l);
    ASSERT_FALSE(l.Failed());
    EXPECT_EQ(kopie.lWaffen.size(), 2u);
    // One mount, matching the single point handed to the fixture's bay.
    EXPECT_EQ(kopie.lHalterungen, 1);
    CXMemoryS zurueck;
    kopie.Schreibe(zurueck);
    EXPECT_EQ(zurueck.Bytes(), ms.Bytes());
}

TEST_F(CXAreaMblWaffenTest, ArmedBuiltInTypesGetABayAndTheirMass)
{
    struct Fall
    {
        const char* sTyp;
        int lTyp;
    };
    for (const Fall f : {Fall{"AUFKLARER", 20}, Fall{"KAMPFTURM1RD_AREAMOBIL", 1}})
    {
        CXAreaMbl* s = a.Schiff(f.sTyp);
        ASSERT_NE(s, nullptr) << f.sTyp;
        ASSERT_NE(s->pWaffen, nullptr) << f.sTyp;
        ASSERT_EQ(s->pWaffen->lWaffen.size(), 1u) << f.sTyp;
        EXPECT_EQ(s->pWaffen->lWaffen.front()->lTyp, f.lTyp) << f.sTyp;
        EXPECT_GT(s->pWaffen->dBuchtMasse, 0.0);
        // The ship's mass without the bay must still be positive, so the bay is only part of it.
        const double ohne = s->dMasse - s->pWaffen->dBuchtMasse;
        EXPECT_GT(ohne, 0.0);
    }
}

TEST_F(CXAreaMblWaffenTest, WreckedStructureFoundByARepairIsRemovedInTheNextStep)
{
    CXAreaMbl* s = a.Schiff("AUFKLARER", 1);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->pWaffen, nullptr);
    const std::string sBucht = s->pWaffen->sBuchtName.GetBuffer();
    const auto farben = TeilFarben(*s);
    ASSERT_NE(MitFarbe(farben, sBucht, 0), farben) << "the scout shows its bay as a part";
    // Though the repair takes only 0.001, the bay condition lands at 0 and the bay is marked for
    // removal instead of being removed at once.
    s->pWaffen->dZustandBucht = 0.012;
    s->Repariere(-0.001);
    EXPECT_DOUBLE_EQ(s->pWaffen->dZustandBucht, 0.0);
    EXPECT_EQ(s->pWaffen->bEntfernen, 1);
    const double mitBucht = s->dMasse;
    // The step removes the marked bay: the pointer is null, the mass drops, and the bay's part
    // takes colour 248.
    s->Schritt(0);
    EXPECT_EQ(s->pWaffen, nullptr);
    EXPECT_LT(s->dMasse, mitBucht);
    EXPECT_EQ(TeilFarben(*s), MitFarbe(farben, sBucht, 248));
}
