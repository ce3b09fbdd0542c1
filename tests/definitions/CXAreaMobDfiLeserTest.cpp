// Ship definition file reader on small files in a temporary data folder:
// finding the section, the keys and their effects, outlines, line ends and
// bad numbers.

#include "definitions/CXAreaMobDfiLeser.h"
#include "foundation/CXPkListe.h"
#include "support/TempOrdner.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Records what the reader sets.
class FakeSchiff : public DfiSchiff
{
public:
    explicit FakeSchiff(const char* typ) : sTyp(typ) {}
    // The fake owns every outline passed to FuegeUmrissHinzu and deletes it here, so the tests
    // never free what the reader builds.
    ~FakeSchiff() override
    {
        for (CXPkListe* u : umrisse)
            delete u;
    }

    CXString TypName() const override { return sTyp; }
    void SetzeEbene(const int& v) override { lEbene = v; }
    void SetzeLayer(const int& v) override { lLayer = v; }
    void SetzeInfo1(const CXString& v) override { sInfo1 = v.Std(); }
    void SetzeInfo2(const CXString& v) override { sInfo2 = v.Std(); }
    void SetzeRadius(const double& v) override { dRadius = v; }
    void SetzeDrehDx(const double& v) override { dDrehDx = v; }
    void ZufallsDrehung() override { ++lZufallsDrehungen; }
    void SetzeAutoDreh(const bool& v) override { bAutoDreh = v ? 1 : 0; }
    void SetzeZustand(const double& v) override { dZustand = v; }
    void SetzeRadarRadiusPowFak(const double& v) override { dRadar = v; }
    void SetzeTrefferEffekt(const double& v) override { dTreffer = v; }
    void ZufallsTrefferEffekt() override { ++lZufallsTreffer; }
    void SetzeAutoReparatur(const double& v) override { dReparatur = v; }
    void SetzeStossKM(const double& v) override { dStoss = v; }
    // A fixed field centre of 640, 480 lets the SPIELFELDMITTE test check the exact position the
    // reader sets.
    CXPunkt FeldMitte() const override { return CXPunkt(640.0, 480.0); }
    void SetzeOrt(const CXPunkt& pk) override { ort = pk; }
    // This always accepts, so an outline that is missing from umrisse was never built or passed by
    // the reader.
    bool FuegeUmrissHinzu(CXPkListe* u) override
    {
        umrisse.push_back(u);
        return true;
    }

    CXString sTyp;
    // Each field starts at a value no test file sets: -99, -1, "-" or a count of 0. If a field
    // still holds its start value, the reader never called that setter.
    int lEbene = -99;
    int lLayer = -99;
    std::string sInfo1 = "-";
    std::string sInfo2 = "-";
    double dRadius = -1.0;
    double dDrehDx = -1.0;
    int lZufallsDrehungen = 0;
    int bAutoDreh = -1;
    double dZustand = -1.0;
    double dRadar = -1.0;
    double dTreffer = -1.0;
    int lZufallsTreffer = 0;
    double dReparatur = -1.0;
    double dStoss = -1.0;
    CXPunkt ort{-1.0, -1.0};
    std::vector<CXPkListe*> umrisse;
};

// A temporary working folder with ./Ini/AreaMbl.dfi holding the given text.
class CXAreaMobDfiLeserDateiTest : public ::testing::Test
{
protected:
    // The TempOrdner member is built before this body runs, so the Ini folder is created inside
    // the temporary working folder.
    CXAreaMobDfiLeserDateiTest() : ordner(true) { std::filesystem::create_directory("Ini"); }

    std::unique_ptr<CXAreaMobDfiLeser> Leser(const std::string& text)
    {
        // The file is written first and the reader made after it. This matches the no-file case,
        // where a freshly built reader already has an empty lstSaetze.
        SchreibeDatei("Ini/AreaMbl.dfi", text);
        return std::make_unique<CXAreaMobDfiLeser>();
    }

    TempOrdner ordner;
};

} // namespace

// Keys after the section's "[]" do not count: dRadius=99 follows it, yet the radius stays 12.
// lWaffe1Typ has no setter on the fake, so it changes nothing recorded here.
TEST_F(CXAreaMobDfiLeserDateiTest, SectionFoundAndKeysApplied)
{
    auto leser = Leser("[SONDE7]\n"
                       "lEbene=450\n"
                       "lLayer=3\n"
                       "sInfo1=Zivil\n"
                       "sInfo2=Sonde Sieben\n"
                       "dRadius=12\n"
                       "dDrehDx=0.05\n"
                       "bAutoDreh=True\n"
                       "dZustand=0.5\n"
                       "dRadarRadiusPowFak=2.5\n"
                       "dTrefferEffekt=0.3\n"
                       "dAutoReparatur=0.001\n"
                       "dStossKM=0.25\n"
                       "pkOrg=100,-50\n"
                       "lWaffe1Typ=3\n"
                       "[]\n"
                       "dRadius=99\n");
    FakeSchiff s("SONDE7");
    EXPECT_TRUE(leser->LiesAbschnitt(&s));
    EXPECT_EQ(s.lEbene, 450);
    EXPECT_EQ(s.lLayer, 3);
    EXPECT_EQ(s.sInfo1, "Zivil");
    EXPECT_EQ(s.sInfo2, "Sonde Sieben");
    EXPECT_EQ(s.dRadius, 12.0);
    EXPECT_EQ(s.dDrehDx, 0.05);
    // A dDrehDx of 0.05 is taken as given, with no random rotation.
    EXPECT_EQ(s.lZufallsDrehungen, 0);
    EXPECT_EQ(s.bAutoDreh, 1);
    EXPECT_EQ(s.dZustand, 0.5);
    EXPECT_EQ(s.dRadar, 2.5);
    EXPECT_EQ(s.dTreffer, 0.3);
    EXPECT_EQ(s.dReparatur, 0.001);
    EXPECT_EQ(s.dStoss, 0.25);
    EXPECT_EQ(s.ort.dX, 100.0);
    EXPECT_EQ(s.ort.dY, -50.0);
    // The section has no DefPunkte lines, so no outline is passed.
    EXPECT_TRUE(s.umrisse.empty());
}

TEST_F(CXAreaMobDfiLeserDateiTest, MissingFileOrSectionChangesNothing)
{
    FakeSchiff s("SONDE7");
    {
        // With no file there are no lines, so both a real ship and a null ship give false.
        CXAreaMobDfiLeser ohneDatei;
        EXPECT_TRUE(ohneDatei.lstSaetze.empty());
        EXPECT_FALSE(ohneDatei.LiesAbschnitt(&s));
        EXPECT_FALSE(ohneDatei.LiesAbschnitt(nullptr));
    }
    auto leser = Leser("[ANDERE]\ndRadius=5\n[]\n");
    EXPECT_FALSE(leser->LiesAbschnitt(&s));
    EXPECT_EQ(s.dRadius, -1.0);
    // An empty type name does not match a bare "[]" line, so nothing is applied and the radius
    // keeps its start value.
    FakeSchiff leer("");
    auto leser2 = Leser("[]\ndRadius=5\n");
    EXPECT_FALSE(leser2->LiesAbschnitt(&leer));
    EXPECT_EQ(leer.dRadius, -1.0);
}

TEST_F(CXAreaMobDfiLeserDateiTest, OnlyTheExactNameOpensASection)
{
    // The first section's name only begins with AREAMOBIL, and it does not open the AREAMOBIL
    // section. Its dRadius=1 is never applied.
    auto leser = Leser("[AREAMOBIL1KTRD]\n"
                       "dRadius=1\n"
                       "[]\n"
                       "[AREAMOBIL] alte Werte\n"
                       "dRadius=2\n"
                       "[]\n"
                       "[AREAMOBIL]\n"
                       "dRadius=3\n"
                       "[]\n");
    FakeSchiff s("AREAMOBIL");
    EXPECT_TRUE(leser->LiesAbschnitt(&s));
    // Text after the closing "]" does no harm; lines after the first
    // section's end are not looked at.
    EXPECT_EQ(s.dRadius, 2.0);

    // An unclosed "[AREAMOBIL" line still opens the section.
    auto ohneKlammer = Leser("[AREAMOBIL\ndRadius=4\n");
    FakeSchiff t("AREAMOBIL");
    EXPECT_TRUE(ohneKlammer->LiesAbschnitt(&t));
    // Without "[]" the section runs to the end.
    EXPECT_EQ(t.dRadius, 4.0);
}

TEST_F(CXAreaMobDfiLeserDateiTest, CarriageReturnsAreDropped)
{
    // Lines end in CR LF here. Lowercase "true" still sets the flag, and the "[]" line with its
    // trailing CR still closes the section, so the later 8 is ignored.
    auto leser = Leser("[SONDE7]\r\nbAutoDreh=true\r\ndRadius=7\r\n[]\r\ndRadius=8\r\n");
    FakeSchiff s("SONDE7");
    EXPECT_TRUE(leser->LiesAbschnitt(&s));
    EXPECT_EQ(s.bAutoDreh, 1);
    EXPECT_EQ(s.dRadius, 7.0);
}

TEST_F(CXAreaMobDfiLeserDateiTest, ValueRules)
{
    struct Fall
    {
        const char* zeilen;
        double radius;
        double stoss;
        int autoDreh;
        int zufallsDrehungen;
        int zufallsTreffer;
    };
    // dStossKM 2 becomes 1 and -3 becomes 0. dDrehDx 2000 leaves dDrehDx unset and calls
    // ZufallsDrehung once, and a hit effect of 0 calls ZufallsTrefferEffekt once. bAutoDreh=TRUE
    // gives 1, but bAutoDreh=1 gives 0.
    const Fall faelle[] = {
        {"dStossKM=2\n", -1.0, 1.0, -1, 0, 0},
        {"dStossKM=-3\n", -1.0, 0.0, -1, 0, 0},
        {"dDrehDx=2000\n", -1.0, -1.0, -1, 1, 0},
        {"dTrefferEffekt=0\n", -1.0, -1.0, -1, 0, 1},
        {"bAutoDreh=TRUE\n", -1.0, -1.0, 1, 0, 0},
        {"bAutoDreh=1\n", -1.0, -1.0, 0, 0, 0},
        // Bad numbers and numbers that are not finite give 0.
        {"dRadius=abc\n", 0.0, -1.0, -1, 0, 0},
        {"dRadius=nan\n", 0.0, -1.0, -1, 0, 0},
        {"dRadius=1e999\n", 0.0, -1.0, -1, 0, 0},
        // A key with a leading blank is not a key.
        {" dRadius=5\n", -1.0, -1.0, -1, 0, 0},
        // The last occurrence wins.
        {"dRadius=5\ndRadius=6\n", 6.0, -1.0, -1, 0, 0},
        // A definition stands in for a value.
        {"dRadius=@_GROSS\n", 33.0, -1.0, -1, 0, 0},
    };
    for (const Fall& f : faelle)
    {
        // Each case gets its own file and reader. A DEFINITIONEN section ahead of SONDE7 defines
        // @_GROSS as 33 for the last case.
        auto leser = Leser(std::string("[DEFINITIONEN]\n@_GROSS=33\n[]\n[SONDE7]\n") + f.zeilen + "[]\n");
        FakeSchiff s("SONDE7");
        EXPECT_TRUE(leser->LiesAbschnitt(&s)) << f.zeilen;
        EXPECT_EQ(s.dRadius, f.radius) << f.zeilen;
        EXPECT_EQ(s.dStoss, f.stoss) << f.zeilen;
        EXPECT_EQ(s.bAutoDreh, f.autoDreh) << f.zeilen;
        EXPECT_EQ(s.lZufallsDrehungen, f.zufallsDrehungen) << f.zeilen;
        EXPECT_EQ(s.lZufallsTreffer, f.zufallsTreffer) << f.zeilen;
    }
}

TEST_F(CXAreaMobDfiLeserDateiTest, PositionAtTheFieldCentre)
{
    // The +10 after SPIELFELDMITTE does not shift the position. The result is exactly the fake's
    // field centre.
    auto leser = Leser("[SONDE7]\npkOrg=SPIELFELDMITTE+10\n[]\n");
    FakeSchiff s("SONDE7");
    EXPECT_TRUE(leser->LiesAbschnitt(&s));
    EXPECT_EQ(s.ort.dX, 640.0);
    EXPECT_EQ(s.ort.dY, 480.0);
}

TEST_F(CXAreaMobDfiLeserDateiTest, OutlinesFromTheSection)
{
    auto leser = Leser("[DEFINITIONEN]\n@_B=10\n[]\n"
                       "[SONDE7]\n"
                       "DefPunkte=FOLGE, 0, 0, @_B, 0, 10, 10\n"
                       "DefPunkte=FACHER, 1, 2, 3\n"
                       "DefPunkte=KREIS, 1, 2\n"
                       "[]\n");
    // @_B resolves to 10 inside the point list. FOLGE gives outline kind 0 with three points.
    // FACHER gives kind 1 with one point, because the lone 3 has no y. The KREIS line adds no
    // outline, which leaves two.
    FakeSchiff s("SONDE7");
    EXPECT_TRUE(leser->LiesAbschnitt(&s));
    ASSERT_EQ(s.umrisse.size(), 2u);
    const CXPkListe& folge = *s.umrisse[0];
    EXPECT_EQ(folge.lArt, 0);
    ASSERT_EQ(folge.Anzahl(), 3);
    EXPECT_EQ(folge.HolePunkt(1).dX, 10.0);
    EXPECT_EQ(folge.HolePunkt(1).dY, 0.0);
    EXPECT_EQ(folge.HolePunkt(2).dX, 10.0);
    EXPECT_EQ(folge.HolePunkt(2).dY, 10.0);
    const CXPkListe& facher = *s.umrisse[1];
    EXPECT_EQ(facher.lArt, 1);
    ASSERT_EQ(facher.Anzahl(), 1);
    EXPECT_EQ(facher.HolePunkt(0).dX, 1.0);
    EXPECT_EQ(facher.HolePunkt(0).dY, 2.0);
}

TEST_F(CXAreaMobDfiLeserDateiTest, OutlineValues)
{
    struct Fall
    {
        const char* text;
        bool ergebnis;
        int punkte;
    };
    // Points are read in x, y pairs, and an x with no y after it is dropped, so "FOLGE,0,0,10"
    // gives one point. Every text here that has no complete pair gives false. Lowercase "folge" is
    // not recognised.
    const Fall faelle[] = {
        {"FOLGE, 0, 0, 10, 0, 10, 10", true, 3},
        {"FOLGE,0,0,10", true, 1},
        {"FOLGE", false, 0},
        {"FOLGE, 5", false, 0},
        {"FOLGE,,,", false, 0},
        // An empty y field drops its x; the pair after it still counts.
        {"FOLGE, 1, , 2, 3", true, 1},
        // A rest beginning with "," ends the list.
        {"FOLGE, , 1, 2, 3", false, 0},
        {"FOLGE, 1, @_FEHLT, 2", true, 1},
        {"folge, 1, 2, 3", false, 0},
    };
    auto leser = Leser("[X]\n");
    for (const Fall& f : faelle)
    {
        // A fresh fake for each case means umrisse holds at most the outline from that case.
        FakeSchiff s("X");
        EXPECT_EQ(leser->LiesDefPunkte(&s, CXString(f.text)), f.ergebnis) << f.text;
        // In the false cases this only checks that no points were recorded. The outline count is
        // checked only when the call succeeds.
        const int n = s.umrisse.empty() ? 0 : s.umrisse[0]->Anzahl();
        EXPECT_EQ(n, f.punkte) << f.text;
        if (f.ergebnis)
        {
            EXPECT_EQ(s.umrisse.size(), 1u) << f.text;
        }
    }
    // An undefined @_FEHLT still yields a point, with its y read as 0.
    FakeSchiff s("X");
    EXPECT_TRUE(leser->LiesDefPunkte(&s, CXString("FOLGE, 1, @_FEHLT, 2")));
    EXPECT_EQ(s.umrisse[0]->HolePunkt(0).dY, 0.0);
}
