// The engine panel and diagram: the rows and their colours, the title's
// per-mille part, the curve labels with their prefix, the power-plant and
// tank panels beside it, and nothing for a destroyed engine.

#include "foundation/Mathe.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/TafelArea.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// SetUp places a "PINASSE" at (700, 200) with the short name "PN" that the title case expects, and
// asserts that the engine and power plant exist, so every test may use both without checking
// again.
class CXAreaMblTreibWerkTafelTest : public ::testing::Test
{
protected:
    TafelArea a;
    CXAreaMbl* schiff = nullptr;
    CXAreaMblTreibWerk* tw = nullptr;

    void SetUp() override
    {
        schiff = a.Schiff("PINASSE");
        ASSERT_NE(schiff, nullptr);
        schiff->SetzeOrt(CXPunkt(700.0, 200.0));
        schiff->sKurzName = "PN";
        tw = schiff->pTreibWerk;
        ASSERT_NE(tw, nullptr);
        ASSERT_NE(schiff->pKraftWerk, nullptr);
    }

    // Clears the recorded objects first, so each lookup sees only this draw; "^R" is the default
    // mode, and its legend placement is what the mode test checks.
    void Zeichne(const char* modus = "^R")
    {
        a.Leere();
        tw->ZeichneTafel(CXString(modus));
    }

    // The text colour the value after a label was drawn in last.
    unsigned char LetzteFarbe(const std::string& text) const
    {
        // Keeps the colour of the last matching text and stays 0 when none matches, so a missing
        // value fails against any expected colour.
        unsigned char f = 0;
        for (const CXZnObjekt* o : a.Objekte("Text"))
            if (o->pText->Std() == text)
                f = o->ucFarbe1;
        return f;
    }

    // Empties the four engine histories, so each diagram label shows its zero value; a failing
    // ASSERT here leaves only this helper, not the calling test.
    static void LeereVerlaeufe(CXAreaMblTreibWerk* t)
    {
        for (TeilVerlauf* l : {t->pVerlaufAstmM, t->pVerlaufTemperatur, t->pVerlaufSchub, t->pVerlaufTTank})
        {
            ASSERT_NE(l, nullptr);
            l->clear();
        }
    }
};

TEST_F(CXAreaMblTreibWerkTafelTest, ExpelledShareAndThrustRows)
{
    struct Fall
    {
        double leistung;
        double astmM;
        double grenze;
        int laeuft;
        double schub;
        const char* anteil;
        const char* schubText;
    };
    // The cases fit a share row showing the lesser of expelled share and power: a share of 0.5 at
    // limit 1.0 under power 0.75 gives "50%(75%)" with the power bracketed, 0.8 or an unlimited
    // share shows the power's 50% alone, and a stopped engine shows thrust 0 whatever dSchub
    // holds.
    const Fall faelle[] = {
        {0.0, 0.0, 1.0, 0, 5.0, "0%", "0"}, // stopped: no thrust shown
        {0.75, 0.5, 1.0, 1, 123.4, "50%(75%)", "123"}, // share lags behind the power
        {0.5, 0.5, 1.0, 1, 7.0, "50%", "7"}, // share reaches the power
        {0.5, 0.8, 1.0, 1, 7.0, "50%", "7"}, // share beyond the power
        {0.5, 0.2, 0.0, 1, 7.0, "50%", "7"}, // no limit: infinite share
    };
    tw->sTyp = "Ion2";
    for (const Fall& f : faelle)
    {
        tw->dLeistung = f.leistung;
        tw->dAstmM = f.astmM;
        tw->dAstmMGrenze = f.grenze;
        tw->bLaeuft = static_cast<std::uint8_t>(f.laeuft);
        tw->dSchub = f.schub;
        Zeichne();
        EXPECT_EQ(a.WertNach("AStromMaFk:"), f.anteil) << f.leistung << " " << f.astmM;
        EXPECT_EQ(a.WertNach("Schub(M*a):"), f.schubText);
    }
    EXPECT_TRUE(a.HatText("TREIBWERK"));
    // The second argument picks the Typ: row under the given heading, since the plant panel shows
    // a Typ: row of its own.
    EXPECT_EQ(a.WertNach("Typ:", "TREIBWERK"), "Ion2");
}

TEST_F(CXAreaMblTreibWerkTafelTest, EnergyRowShowsTheNeedOnlyWhenItIsMissed)
{
    struct Fall
    {
        double en;
        double bedarf;
        const char* text;
    };
    // A need of 1.1 or 0.9 against En 1.0 adds nothing; a need of 1.2, or of 0 against 2.0, is
    // appended in brackets as a whole number.
    const Fall faelle[] = {{1.0, 1.1, "1.000"}, {1.0, 0.9, "1.000"}, {1.0, 1.2, "1.000(1)"}, {2.0, 0.0, "2.000(0)"}};
    for (const Fall& f : faelle)
    {
        tw->dEn = f.en;
        tw->dEnBedarf = f.bedarf;
        Zeichne();
        EXPECT_EQ(a.WertNach("En:"), f.text) << f.en << " " << f.bedarf;
    }
}

TEST_F(CXAreaMblTreibWerkTafelTest, TemperatureRowChangesColourAboveItsMarks)
{
    tw->dTempMarke1 = 100.0;
    tw->dTempMarke2 = 200.0;
    struct Fall
    {
        double t;
        unsigned char farbe;
    };
    // Both marks are exclusive: exactly 100 keeps colour 253, anything above 100 up to and
    // including 200 gives 255, and anything above 200 gives 217.
    const Fall faelle[] = {{100.0, 253}, {100.5, 255}, {200.0, 255}, {200.5, 217}};
    for (const Fall& f : faelle)
    {
        tw->dTemperatur = f.t;
        Zeichne();
        CXString wert;
        // The value is matched as drawn, e.g. 100.5 as "100.500°".
        wert.Format("%0.3f°", f.t);
        EXPECT_EQ(LetzteFarbe(wert.Std()), f.farbe) << f.t;
    }
}

TEST_F(CXAreaMblTreibWerkTafelTest, DestroyedEngineDrawsNoPanelsAtAll)
{
    tw->bTreibWerkVorhanden = 0;
    Zeichne();
    // The status line is drawn as well, so neither the panel nor the status line may add any
    // object.
    tw->StatusZeile(CXPunkt(10.0, 10.0), 29, 82.0, CXString("^R"));
    EXPECT_TRUE(a.Objekte().empty());
}

TEST_F(CXAreaMblTreibWerkTafelTest, TitleCarriesThePerMilleBelowFullPower)
{
    tw->dWirkgGrd = 0.5;
    struct Fall
    {
        double leistung;
        const char* titel;
    };
    // Format fills %d with lArt and halves each %% pair, so at half power the expected title holds
    // "(500%%)" with a doubled percent sign; at full power nothing follows "#0.500".
    const Fall faelle[] = {{1.0, "TW%d(PN) #0.500"}, {0.5, "TW%d(PN) #0.500(500%%%%)"}};
    for (const Fall& f : faelle)
    {
        tw->dLeistung = f.leistung;
        a.Leere();
        tw->StatusZeile(CXPunkt(10.0, 10.0), 29, 82.0, CXString("^R"));
        CXString titel;
        titel.Format(f.titel, tw->lArt);
        EXPECT_TRUE(a.HatText(titel.Std())) << titel.Std();
    }
}

TEST_F(CXAreaMblTreibWerkTafelTest, ModeTextReachesThePlantPanelAsItsCode)
{
    LeereVerlaeufe(tw);
    CXAreaMblKraftWerk* kw = schiff->pKraftWerk;
    ASSERT_NE(kw->pVerlaufKrfMa, nullptr);
    kw->pVerlaufKrfMa->clear();
    CXString tTank;
    // With the histories empty, only the tank label carries a value: the capacity with two
    // decimals.
    tTank.Format("TTank= %0.2f", tw->dKapazitaet);
    Zeichne("^R");
    for (const std::string& t : {std::string("AstmM= 0.0000"), std::string("Tmptr= 0"), std::string("Schub/M= 0.00000"),
                                 tTank.Std(), std::string("Schub= 0.00"), std::string("KrfMa= 0.00000000")})
        EXPECT_TRUE(a.HatText(t)) << t;
    // The plant and both tanks sit beside the engine panel.
    EXPECT_TRUE(a.HatText("KRAFTWERK"));
    EXPECT_TRUE(a.HatText("AKKU's"));
    // Counted rather than just found, since both tanks draw the same "TANK" heading.
    int tanks = 0;
    for (const std::string& t : a.Texte())
        tanks += t == "TANK" ? 1 : 0;
    EXPECT_EQ(tanks, 2);

    // The code places each diagram's legend: "^R" right-aligned under the
    // engine's diagram (on the panel's right), "^L" left-aligned under the
    // plant's (left of the plant panel), "^F" inside the diagram.
    const CXPunkt s = a->FeldZuBildschirmPunkt(schiff->Ort());
    const double r = schiff->Radius() * a->GibMassstab();
    // A is the anchor the placement checks measure from: 100 left of the ship's screen point and
    // 1.25 scaled radii below it, both rounded.
    const CXPunkt A(Runde(s.dX - 100.0), Runde(s.dY + 1.25 * r));
    const CXPunkt tw1 = *a.TextObjekt("AstmM= 0.0000")->pPunkt1;
    const CXPunkt kw1 = *a.TextObjekt("KrfMa= 0.00000000")->pPunkt1;
    EXPECT_GT(tw1.dX, A.dX + 216.0 + 40.0);
    EXPECT_GT(tw1.dY, A.dY + 82.0);
    // Under "^R" the plant's label starts no more than 30 to the right of this edge.
    const double kwLinks = A.dX - 244.0 - 253.0;
    EXPECT_GE(kw1.dX, kwLinks);
    EXPECT_LT(kw1.dX, kwLinks + 30.0);
    EXPECT_GT(kw1.dY, A.dY + 97.0);
    // Any other mode text goes on unchanged.
    Zeichne("^F");
    const CXPunkt kwF = *a.TextObjekt("KrfMa= 0.00000000")->pPunkt1;
    const CXPunkt twF = *a.TextObjekt("AstmM= 0.0000")->pPunkt1;
    EXPECT_LT(kwF.dY, A.dY + 97.0);
    EXPECT_LT(twF.dX, A.dX + 216.0 + 40.0);
    EXPECT_LT(twF.dY, A.dY + 82.0);
}

TEST_F(CXAreaMblTreibWerkTafelTest, WithoutItsOwnPlantTheCompoundOwnersPlantIsShown)
{
    // With no plant of its own and no owner, only the engine panel is drawn.
    delete schiff->pKraftWerk;
    schiff->pKraftWerk = nullptr;
    Zeichne();
    EXPECT_TRUE(a.HatText("TREIBWERK"));
    EXPECT_FALSE(a.HatText("KRAFTWERK"));
    EXPECT_FALSE(a.HatText("AKKU's"));

    CXAreaMbl* herr = a.Schiff("PINASSE");
    ASSERT_NE(herr, nullptr);
    herr->SetzeOrt(CXPunkt(720.0, 200.0));
    // Coupling makes herr the owner whose plant FindeKraftWerk returns, and that plant's renamed
    // type appears in the KRAFTWERK panel.
    herr->KoppleAn(schiff, 0, 0, 0, 0, 0, 1.0);
    ASSERT_EQ(schiff->FindeKraftWerk(), herr->pKraftWerk);
    herr->pKraftWerk->sName = "KW-Herr";
    Zeichne();
    EXPECT_EQ(a.WertNach("Typ:", "KRAFTWERK"), "KW-Herr");
}

} // namespace
