// The power-plant panel: its rows, its diagram title and curves, the energy
// point toward the engine, and the fuel-rate input box with its typed
// rates, which are only taken when they make sense.

#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ui/CXFenster.h"
#include "support/TafelArea.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class CXAreaMblKraftWerkTafelTest : public ::testing::Test
{
protected:
    TafelArea a;
    CXAreaMbl* schiff = nullptr;
    CXAreaMblKraftWerk* kw = nullptr;
    const CXPunkt ort{400.0, 300.0};

    void SetUp() override
    {
        schiff = a.Schiff("PINASSE");
        ASSERT_NE(schiff, nullptr);
        kw = schiff->pKraftWerk;
        ASSERT_NE(kw, nullptr);
        kw->bEingabeOffen = 0;
        for (int i = 0; i < 3; ++i)
        {
            CXAreaMblKraftWerk::ssEingabe[i].Empty();
            CXAreaMblKraftWerk::sbEingabeUeber[i] = 0;
        }
        a.tafel.bedienung.Setze(-100, -100, 0);
    }

    // Rates with room between them: min 0.1, nominal 0.5, max 1, built for 2.
    void SetzeRaten()
    {
        kw->dMinKrfMa = 0.1;
        kw->dStdKrfMa = 0.2;
        kw->dNrmKrfMa = 0.5;
        kw->dMaxKrfMa = 1.0;
        kw->dMaxEnLvl = 2.0 * kw->dEnAusMa;
    }

    void Zeichne()
    {
        a.Leere();
        kw->ZeichneTafel(CXString("^L"), &ort, nullptr, nullptr);
    }

    int Meldungen(const std::string& teil) const
    {
        int n = 0;
        for (const CXString* s : a.tafel.info.lstMeldungen)
            n += s->Std().find(teil) != std::string::npos ? 1 : 0;
        return n;
    }

    // Opens the input box by a click on the rate row.
    void OeffneEingabe()
    {
        Zeichne();
        const CXZnObjekt* zeile = a.TextObjekt("KrfMa:");
        ASSERT_NE(zeile, nullptr);
        // The label's anchor lies at the foot of its glyphs, inside the row.
        a.tafel.bedienung.Setze(zeile->pPunkt1->lX + 20, zeile->pPunkt1->lY - 5, 8);
        Zeichne();
        ASSERT_EQ(kw->bEingabeOffen, 1);
    }

    // The pointer over input field i (0 to 2) of the open box.
    void UeberFeld(int i, int aktion, const char* taste = "")
    {
        const CXPunkt& o = kw->pkEingabeOrt;
        a.tafel.bedienung.Setze(static_cast<int>(o.dX) + 40, static_cast<int>(o.dY) + 30 + 18 * i + 8, aktion);
        a.tafel.bedienung.taste = taste;
        Zeichne();
    }
};

TEST_F(CXAreaMblKraftWerkTafelTest, PanelRowsAndTheirTexts)
{
    kw->dKrfMa = 0.0123456789;
    kw->dRstEn = 4.5;
    Zeichne();
    EXPECT_TRUE(a.HatText("KRAFTWERK"));
    EXPECT_EQ(a.WertNach("Typ:", "KRAFTWERK"), kw->sName.Std());
    EXPECT_EQ(a.WertNach("KrfMa:"), "0.012345679");
    EXPECT_EQ(a.WertNach("(=)RstEn:"), "4.500");
    EXPECT_TRUE(a.HatText(kw->sTempMarken.Std()));
    // The neighbours: the tank panel above and the battery panel below.
    EXPECT_TRUE(a.HatText("TANK"));
    EXPECT_TRUE(a.HatText("AKKU's"));

    struct Fall
    {
        double zsz;
        double mittel;
        const char* label;
    };
    const Fall faelle[] = {{2.0, 1.0, "(<)ZszEn:"}, {1.0, 1.0, "(-)ZsZEn:"}, {0.5, 1.0, "(-)ZsZEn:"}};
    for (const Fall& f : faelle)
    {
        kw->dZsZEn = f.zsz;
        kw->dZsZEnMittel = f.mittel;
        Zeichne();
        EXPECT_EQ(a.WertNach(f.label), "1.000") << f.zsz;
    }
}

TEST_F(CXAreaMblKraftWerkTafelTest, DiagramTitleCarriesThePerMilleOnlyWhileProducing)
{
    ASSERT_NE(kw->pVerlaufKrfMa, nullptr);
    schiff->sKurzName = "PN";
    kw->dWirkgGrd = 0.85;
    kw->dMaxKrfMa = 2.0;
    struct Fall
    {
        double krfMa;
        const char* titel;
    };
    const Fall faelle[] = {{1.0, "KW%d(PN) #0.850(500%%%%)"}, {0.0, "KW%d(PN) #0.850"}};
    for (const Fall& f : faelle)
    {
        kw->dKrfMa = f.krfMa;
        a.Leere();
        kw->StatusZeile(ort, 29, 97.0, CXString("^L"));
        CXString titel;
        titel.Format(f.titel, kw->lArt);
        EXPECT_TRUE(a.HatText(titel.Std())) << titel.Std();
    }
    // Empty histories give the labels' short forms (the diagram takes the
    // two-character prefix as the place of its legend).
    for (TeilVerlauf* l : {kw->pVerlaufKrfMa, kw->pVerlaufTemperatur, kw->pVerlaufEnLvl, kw->pVerlaufBtbEn,
                           kw->pVerlaufKTank, kw->pVerlaufAkku})
    {
        ASSERT_NE(l, nullptr);
        l->clear();
    }
    a.Leere();
    kw->StatusZeile(ort, 29, 97.0, CXString("^L"));
    CXString tank, akku;
    tank.Format("KTank= %0.0f (%s)", kw->dKapazitaet, kw->StoffText(true).GetBuffer());
    akku.Format("Akku= 0(%s)", kw->sAkkuSymbol.GetBuffer());
    for (const std::string& t : {std::string("KrfMa= 0.00000000"), std::string("TmPtr= 0.0"),
                                 std::string("EnLvl= 0.00"), tank.Std(), std::string("EnBtb= 0.00"), akku.Std()})
        EXPECT_TRUE(a.HatText(t)) << t;
    // Without the rate history nothing is drawn.
    LoescheVerlauf(kw->pVerlaufKrfMa);
    a.Leere();
    kw->StatusZeile(ort, 29, 97.0, CXString("^L"));
    EXPECT_TRUE(a.Objekte().empty());
}

TEST_F(CXAreaMblKraftWerkTafelTest, EnginePointIsWrittenRightOfThePanel)
{
    CXPunkt e1(gpkUngesetzt);
    kw->ZeichneTafel(CXString("^L"), &ort, &e1, nullptr);
    EXPECT_GT(e1.dX, ort.dX + 200.0);
    EXPECT_LT(e1.dX, ort.dX + 244.0);
    EXPECT_GT(e1.dY, ort.dY);
    EXPECT_LT(e1.dY, ort.dY + 255.0);
}

TEST_F(CXAreaMblKraftWerkTafelTest, TypedRatesAreTakenOnlyWithinLimitsAndOrder)
{
    struct Fall
    {
        int welche;
        const char* text;
        bool genommen;
        double wert;
    };
    // min 0.1 <= nominal 0.5 <= max 1; built for at most 2.
    const Fall faelle[] = {
        {0, "0.3", true, 0.3},  {0, "2", true, 2.0},     {0, "1e-3", true, 0.001}, {0, "abc", false, 0.2},
        {0, "", false, 0.2},    {0, "0.5x", false, 0.2}, {0, "0", false, 0.2},     {0, "-1", false, 0.2},
        {0, "2.5", false, 0.2}, {1, "0.05", false, 0.5}, {1, "1.5", false, 0.5},   {1, "0.7", true, 0.7},
        {2, "0.4", false, 1.0}, {2, "1.8", true, 1.8},   {2, "3", false, 1.0},
    };
    for (const Fall& f : faelle)
    {
        SetzeRaten();
        a.tafel.info.LoescheMeldungen();
        double* ziele[3] = {&kw->dStdKrfMa, &kw->dNrmKrfMa, &kw->dMaxKrfMa};
        EXPECT_EQ(kw->UebernimmKrfMa(f.welche, CXString(f.text)), f.genommen) << f.welche << " " << f.text;
        EXPECT_DOUBLE_EQ(*ziele[f.welche], f.wert) << f.welche << " " << f.text;
        EXPECT_EQ(Meldungen("KraftWerk an K: "), f.genommen ? 0 : 1) << f.text;
        EXPECT_LE(kw->dMinKrfMa, kw->dNrmKrfMa);
        EXPECT_LE(kw->dNrmKrfMa, kw->dMaxKrfMa);
    }
    // Typed text reaches the ticker only as an argument.
    SetzeRaten();
    a.tafel.info.LoescheMeldungen();
    EXPECT_FALSE(kw->UebernimmKrfMa(0, CXString("%s%n")));
    EXPECT_EQ(Meldungen("\"%s%n\""), 1);
}

TEST_F(CXAreaMblKraftWerkTafelTest, ClickOpensTheBoxAndKeysEditTheStandardRate)
{
    SetzeRaten();
    kw->dStdKrfMa = 0.0123456;
    OeffneEingabe();
    EXPECT_EQ(CXAreaMblKraftWerk::ssEingabe[0], "StdKrfMa = 0.01235");
    EXPECT_EQ(CXAreaMblKraftWerk::ssEingabe[1], "NrmKrfMa = 0.50000");
    EXPECT_EQ(CXAreaMblKraftWerk::ssEingabe[2], "MaxKrfMa = 1.00000");
    EXPECT_TRUE(a.HatText("KraftWerk"));

    // 18 characters: a typed digit is not appended.
    UeberFeld(0, 4, "7");
    EXPECT_EQ(CXAreaMblKraftWerk::ssEingabe[0], "StdKrfMa = 0.01235");
    EXPECT_EQ(CXAreaMblKraftWerk::sbEingabeUeber[0], 1);
    for (int i = 0; i < 3; ++i)
        UeberFeld(0, 4, "^BACK");
    EXPECT_EQ(CXAreaMblKraftWerk::ssEingabe[0], "StdKrfMa = 0.01");
    // Standing still, the pointer is put behind the text.
    a.tafel.bedienung.warps.clear();
    UeberFeld(0, 0, "");
    ASSERT_EQ(a.tafel.bedienung.warps.size(), 1u);
    EXPECT_EQ(a.tafel.bedienung.warps[0].first, Runde(kw->pkEingabeOrt.dX + 3.0 + 16 * 8));
    a.tafel.modi.clear();
    UeberFeld(0, 4, "^RETURN");
    EXPECT_DOUBLE_EQ(kw->dStdKrfMa, 0.01);
    EXPECT_EQ(kw->bEingabeOffen, 0);
    EXPECT_EQ(a.tafel.modi, (std::vector<int>{11, 1}));
    // The name stays: ^BACK stops at 11 characters.
    OeffneEingabe();
    CXAreaMblKraftWerk::ssEingabe[1] = "NrmKrfMa = ";
    UeberFeld(1, 4, "^BACK");
    EXPECT_EQ(CXAreaMblKraftWerk::ssEingabe[1], "NrmKrfMa = ");
}

TEST_F(CXAreaMblKraftWerkTafelTest, LeavingAFieldTakesItsValueAndKeepsTheBoxOpen)
{
    SetzeRaten();
    OeffneEingabe();
    CXAreaMblKraftWerk::ssEingabe[2] = "MaxKrfMa = 1";
    UeberFeld(2, 4, "");
    UeberFeld(2, 4, ".");
    UeberFeld(2, 4, "5");
    EXPECT_EQ(CXAreaMblKraftWerk::ssEingabe[2], "MaxKrfMa = 1.5");
    a.tafel.modi.clear();
    a.tafel.bedienung.Setze(5, 5, 4);
    a.tafel.bedienung.taste = "";
    Zeichne();
    EXPECT_DOUBLE_EQ(kw->dMaxKrfMa, 1.5);
    EXPECT_EQ(kw->bEingabeOffen, 1);
    EXPECT_EQ(CXAreaMblKraftWerk::sbEingabeUeber[2], 0);
    EXPECT_EQ(a.tafel.modi, (std::vector<int>{1}));
    // A rate that breaks the order is refused when the pointer leaves.
    CXAreaMblKraftWerk::ssEingabe[1] = "NrmKrfMa = 5";
    UeberFeld(1, 4, "");
    a.tafel.bedienung.Setze(5, 5, 4);
    Zeichne();
    EXPECT_DOUBLE_EQ(kw->dNrmKrfMa, 0.5);
    EXPECT_EQ(Meldungen("NrmKrfMa"), 1);
}

// The pointer is inside an input field only within its frame inset by the
// border: the frames, 21 high and 18 apart, overlap by two rows, which
// belong to neither field.
TEST_F(CXAreaMblKraftWerkTafelTest, EachInputFieldOwnsOnlyTheRowsWithinItsBorder)
{
    SetzeRaten();
    OeffneEingabe();
    const CXPunkt& o = kw->pkEingabeOrt;
    // The first field's frame starts on the box's content corner.
    const CXFenster box(CXPunkt(WidgetWelt::kBreite, WidgetWelt::kHoehe), nullptr, 9, 0, 0, o, CXString("KraftWerk"),
                        10.0, 100.0, nullptr, 1, 0.0, 0, 0, 0);
    const int oben0 = Runde(box.GibInhaltsEcke().dY);
    std::vector<int> zeilen[3];
    for (int y = Runde(o.dY); y < Runde(o.dY) + 100; ++y)
    {
        a.tafel.bedienung.Setze(Runde(o.dX) + 40, y, 4);
        a.tafel.bedienung.taste = "";
        Zeichne();
        int n = 0;
        for (int i = 0; i < 3; ++i)
            if (CXAreaMblKraftWerk::sbEingabeUeber[i] == 1)
            {
                zeilen[i].push_back(y);
                ++n;
            }
        EXPECT_LE(n, 1) << "row " << y << " belongs to two fields";
        // Left again before the next row: every row is tested on its own.
        for (int i = 0; i < 3; ++i)
            CXAreaMblKraftWerk::sbEingabeUeber[i] = 0;
    }
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_FALSE(zeilen[i].empty());
        EXPECT_EQ(zeilen[i].size(), 14u);
        EXPECT_EQ(zeilen[i].front(), oben0 + 18 * i + 4);
        EXPECT_EQ(zeilen[i].back(), oben0 + 18 * i + 17);
    }

    // ^RETURN on a row where the first two frames overlap takes nothing and
    // leaves the box open; inside the second field it takes its rate only.
    struct Fall
    {
        int y;
        bool offen;
        double std, nrm;
    };
    const Fall faelle[] = {
        {oben0 + 19, true, 0.2, 0.5}, {oben0 + 20, true, 0.2, 0.5}, {oben0 + 18 + 10, false, 0.2, 0.7}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.y - oben0);
        SetzeRaten();
        kw->bEingabeOffen = 1;
        CXAreaMblKraftWerk::ssEingabe[0] = "StdKrfMa = 0.3";
        CXAreaMblKraftWerk::ssEingabe[1] = "NrmKrfMa = 0.7";
        for (int i = 0; i < 3; ++i)
            CXAreaMblKraftWerk::sbEingabeUeber[i] = 0;
        a.tafel.bedienung.Setze(Runde(o.dX) + 40, f.y, 4);
        a.tafel.bedienung.taste = "^RETURN";
        Zeichne();
        EXPECT_EQ(kw->bEingabeOffen, f.offen ? 1 : 0);
        EXPECT_DOUBLE_EQ(kw->dStdKrfMa, f.std);
        EXPECT_DOUBLE_EQ(kw->dNrmKrfMa, f.nrm);
    }
}

// A rate taken with ^RETURN is taken once: when the box opens again, its
// freshly written, rounded text is not written back over the live rate.
TEST_F(CXAreaMblKraftWerkTafelTest, ARateTakenWithReturnIsNotTakenAgainOnReopening)
{
    SetzeRaten();
    OeffneEingabe();
    UeberFeld(0, 4, "^RETURN");
    ASSERT_EQ(kw->bEingabeOffen, 0);
    ASSERT_DOUBLE_EQ(kw->dStdKrfMa, 0.2);
    a.tafel.bedienung.taste = "";
    kw->dStdKrfMa = 0.123456;
    a.tafel.modi.clear();
    a.tafel.bedienung.Setze(-100, -100, 0);
    OeffneEingabe();
    EXPECT_DOUBLE_EQ(kw->dStdKrfMa, 0.123456);
    EXPECT_TRUE(a.tafel.modi.empty());
}

} // namespace
