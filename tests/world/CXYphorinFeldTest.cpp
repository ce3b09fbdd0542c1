/*
 * Tests the play field's view geometry (fit scale, zoom limits and clamping, field-to-screen
 * conversion and back), its two id pools, its load meter, its level-finished conditions, its links
 * to the world and dialogs, and its frame drawing. The last test checks its archive record byte by
 * byte. Most tests use a fixture field of 1000 x 800 units at scale 1 on a world without a window;
 * the others build a world on a 1000 x 800 window and work on its active field. The archive check
 * decodes little-endian int32 and double values at offsets summed from fixed record sizes, so a
 * change to any written field moves every later offset.
 */
#include "world/field/CXYphorinArea.h"
#include "world/field/CXYphorinFeld.h"

#include "foundation/CXBinOStream.h"
#include "graphics/CXSfmlWindow.h"
#include "ui/CXDialogFenster.h"
#include "ui/CXDialogVerw.h"
#include "ui/CXLevelDialogs.h"
#include "world/input/CXBefehle.h"
#include "world/input/CXMausImSpiel.h"
#include "world/main/CXYphorinWelt.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnObjekt.h"
#include "ui/CXLevelDialog.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// A field of 1000 x 800 units on a 1000 x 800 pixel screen at scale 1,
// connected to a world that only provides the frame period.
struct CXYphorinFeldTest : ::testing::Test
{
    CXYphorinWelt welt{nullptr};
    std::unique_ptr<CXYphorinFeld> feld;

    void SetUp() override
    {
        welt.dTakt = 40.0;
        const CXPunkt null(0.0, 0.0), groesse(1000.0, 800.0);
        feld = std::make_unique<CXYphorinFeld>(&welt, 1, 1.0, null, groesse, null, groesse, CXString());
    }
};
}

// A 1000 x 800 field on a 1000 x 800 screen fits at 1000 / 1000 = 1. The constructor also makes a
// level-finished list owned by the field and stores the diagonal sqrt(1000^2 + 800^2), about
// 1280.6.
TEST_F(CXYphorinFeldTest, ConstructionFitsTheView)
{
    EXPECT_EQ(feld->dPassMassstab, 1.0);
    EXPECT_EQ(feld->dMassstab, 1.0);
    EXPECT_EQ(feld->pkFeldMitte.dX, 500.0);
    EXPECT_EQ(feld->pkFeldMitte.dY, 400.0);
    EXPECT_EQ(feld->pkAnsichtGroesse.dX, 1000.0);
    EXPECT_EQ(feld->pkAnsichtOrg.dY, 0.0);
    ASSERT_NE(feld->pLevelFertig, nullptr);
    EXPECT_EQ(feld->pLevelFertig->pBesitzer, feld.get());
    EXPECT_DOUBLE_EQ(feld->dFeldDiagonale, std::hypot(1000.0, 800.0));
}

TEST_F(CXYphorinFeldTest, ScreenAndFieldConversionsAreInverse)
{
    feld->pkBildOrg.SetzeXY(16.0, 24.0);
    feld->Zoome(2.0);
    // At scale 2 the view is 500 x 400 units, so centring on (300, 300) puts its origin at (50,
    // 100).
    feld->ZentriereAnsicht(CXPunkt(300.0, 300.0), 0);
    ASSERT_EQ(feld->dMassstab, 2.0);
    CXPunkt p(350.0, 260.0);
    p.dRadius = 5.0;
    feld->FeldZuBildschirm(p);
    // Worked: (350 - 50) x 2 + 16 = 616 and (260 - 100) x 2 + 24 = 344; the radius doubles to 10,
    // and lX is dX rounded.
    EXPECT_DOUBLE_EQ(p.dX, (350.0 - feld->pkAnsichtOrg.dX) * 2.0 + 16.0);
    EXPECT_DOUBLE_EQ(p.dY, (260.0 - feld->pkAnsichtOrg.dY) * 2.0 + 24.0);
    EXPECT_EQ(p.dRadius, 10.0);
    EXPECT_EQ(p.lX, static_cast<int>(std::lround(p.dX)));
    feld->BildschirmZuFeld(p);
    EXPECT_DOUBLE_EQ(p.dX, 350.0);
    EXPECT_DOUBLE_EQ(p.dY, 260.0);
    EXPECT_EQ(p.dRadius, 10.0); // the radius is not converted back

    // The point-returning pair must also invert each other, even for a point outside the field.
    const CXPunkt q = feld->BildschirmZuFeldPunkt(feld->FeldZuBildschirmPunkt(CXPkt(-20.0, 900.0)));
    EXPECT_DOUBLE_EQ(q.dX, -20.0);
    EXPECT_DOUBLE_EQ(q.dY, 900.0);
}

TEST_F(CXYphorinFeldTest, MembershipTests)
{
    // The plain test includes the far corner; the margin test rejects x = 1000 with margin 0 and
    // accepts it with margin 0.5.
    EXPECT_TRUE(feld->IstImFeld(CXPkt(1000.0, 800.0)));
    EXPECT_FALSE(feld->IstImFeldMitRand(CXPkt(1000.0, 400.0), 0.0));
    EXPECT_TRUE(feld->IstImFeldMitRand(CXPkt(1000.0, 400.0), 0.5));
    EXPECT_FALSE(feld->IstImFeld(CXPkt(-0.001, 0.0)));
    // Nearness to the 1000 x 800 view reaches 239 units beyond an edge but not 240.
    EXPECT_TRUE(feld->IstNaheAnsicht(CXPkt(-239.0, 1039.0)));
    EXPECT_FALSE(feld->IstNaheAnsicht(CXPkt(-240.0, 400.0)));
}

TEST_F(CXYphorinFeldTest, ZoomLimits)
{
    // The scale is capped at 40, leaving a view 1000 / 40 = 25 units wide.
    feld->Zoome(100.0);
    EXPECT_EQ(feld->dMassstab, 40.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtGroesse.dX, 25.0);
    // The fit scale wins over the lower limit.
    feld->Zoome(0.0001);
    EXPECT_EQ(feld->dMassstab, 1.0);
    EXPECT_EQ(feld->pkAnsichtOrg.dX, 0.0);
    EXPECT_EQ(feld->pkAnsichtOrg.dY, 0.0);
    // The view stays inside the field.
    feld->Zoome(4.0);
    // At scale 4 the view is 250 x 200; centring on (990, 10) is clamped to origin (1000 - 250, 0)
    // = (750, 0) and centre (875, 100).
    feld->ZentriereAnsicht(CXPunkt(990.0, 10.0), 0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtOrg.dX, 750.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtOrg.dY, 0.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtMitte.dX, 875.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtMitte.dY, 100.0);
}

TEST_F(CXYphorinFeldTest, FreeScrollingKeepsOnlyTheAspect)
{
    // With free scrolling the origin may lie outside the field; only the height is reset to the
    // field's aspect, 500 x 800 / 1000 = 400, and BegrenzeAnsicht returns 1.
    feld->bFreiScrollen = 1;
    feld->pkAnsichtGroesse.SetzeXY(500.0, 100.0);
    feld->pkAnsichtOrg.SetzeXY(-900.0, -900.0);
    EXPECT_EQ(feld->BegrenzeAnsicht(), 1);
    EXPECT_EQ(feld->pkAnsichtGroesse.dY, 400.0);
    EXPECT_EQ(feld->pkAnsichtOrg.dX, -900.0);
}

TEST_F(CXYphorinFeldTest, ShowAreaIgnoresEmptySizes)
{
    feld->Zoome(2.0);
    const double vorher = feld->dMassstab;
    // A call with a zero size leaves the scale alone; 250 by 200 then gives 1000 / 250 = 800 / 200
    // = 4, centred at x 500.
    feld->ZeigeBereich(0.0, 100.0, 10.0, 10.0);
    EXPECT_EQ(feld->dMassstab, vorher);
    feld->ZeigeBereich(250.0, 200.0, 500.0, 400.0);
    EXPECT_EQ(feld->dMassstab, 4.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtMitte.dX, 500.0);
    // Neither a store nor an active field with one: the view stays.
    feld->ZeigeGanzesFeld(nullptr);
    EXPECT_EQ(feld->dMassstab, 4.0);
    CXYphorinAreaObj obj;
    // An empty store is enough to return to the fit scale 1.
    feld->ZeigeGanzesFeld(&obj);
    EXPECT_EQ(feld->dMassstab, 1.0);
}

TEST_F(CXYphorinFeldTest, ConvertedPointsKeepZAndDropAttributes)
{
    feld->Zoome(2.0);
    CXPunkt p(300.0, 200.0);
    p.dZ = 7.0;
    p.dRadius = 5.0;
    p.lArt = 3;
    // Both directions keep z, while radius and kind come out 0 in the result.
    for (const CXPunkt& q : {feld->FeldZuBildschirmPunkt(p), feld->BildschirmZuFeldPunkt(p)})
    {
        EXPECT_EQ(q.dZ, 7.0);
        EXPECT_EQ(q.dRadius, 0.0);
        EXPECT_EQ(q.lArt, 0);
    }
}

TEST_F(CXYphorinFeldTest, ObjectIdsAreReusedLastInFirstOut)
{
    // Fresh ids start at 655606 and count up.
    EXPECT_EQ(feld->NeueObjektId(), 655606u);
    EXPECT_EQ(feld->NeueObjektId(), 655607u);
    // Freed ids stack up, and freeing 655607 twice keeps one copy; the next ids come back last in,
    // first out, before the counter resumes at 655608.
    feld->GibIdFrei(655606u);
    feld->GibIdFrei(655607u);
    feld->GibIdFrei(655607u);
    EXPECT_EQ(feld->vFreieIds.size(), 2u);
    EXPECT_EQ(feld->NeueObjektId(), 655607u);
    EXPECT_EQ(feld->NeueObjektId(), 655606u);
    EXPECT_EQ(feld->NeueObjektId(), 655608u);
    // Past 4294967294 the counter wraps to 655605, skipping 4294967295.
    feld->ulIdZaehler = 4294967293u;
    EXPECT_EQ(feld->NeueObjektId(), 4294967294u);
    EXPECT_EQ(feld->NeueObjektId(), 655605u);

    // Plain ids start at 256; at counter 655349 the next one wraps back to 256 and is remembered
    // as the last plain id.
    EXPECT_EQ(feld->NeueSchlichteId(), 256u);
    feld->ulSchlichteZaehler = 655349u;
    EXPECT_EQ(feld->NeueSchlichteId(), 256u);
    EXPECT_EQ(feld->ulLetzteSchlichteId, 256u);
    EXPECT_EQ(feld->NeueSchlichteId(), 257u);
}

TEST_F(CXYphorinFeldTest, LoadMeter)
{
    struct Fall
    {
        int leerlauf;
        double verhaeltnis;
        double detail;
    } const faelle[] = {{40, 1.0, 1.0},
                        {20, std::sqrt(0.5), std::sqrt(0.5)},
                        {5, std::sqrt(0.125), 0.5},
                        {-3, 0.0, 0.5},
                        {38, std::sqrt(0.95), 1.0}};
    // Ratio = sqrt(idle / 40): 40 gives 1, 20 gives sqrt(0.5) and 5 gives sqrt(0.125), while a
    // negative idle count gives 0. The detail follows the ratio but stays at least 0.5, and 38,
    // with a ratio of about 0.975, already gives 1.
    for (const Fall& f : faelle)
    {
        feld->MesseLast(f.leerlauf);
        EXPECT_DOUBLE_EQ(feld->dBildVerhaeltnis, f.verhaeltnis) << f.leerlauf;
        EXPECT_DOUBLE_EQ(feld->dDetail, f.detail) << f.leerlauf;
        EXPECT_EQ(feld->lLetzterLeerlauf, f.leerlauf);
    }
}

TEST_F(CXYphorinFeldTest, LoadMeterAveragesEveryTwentyFiveFrames)
{
    // At frame 1 these 24 calls only add to the sum, and the average keeps its start value 1.
    welt.lBildZaehler = 1;
    for (int i = 0; i < 24; ++i)
        feld->MesseLast(10); // ratio 0.5
    EXPECT_EQ(feld->dMittelVerhaeltnis, 1.0);
    // At frame 25 the 25 ratios of 0.5 average to 0.5, which also becomes the minimum, and the sum
    // restarts at 0.
    welt.lBildZaehler = 25;
    feld->MesseLast(10);
    EXPECT_DOUBLE_EQ(feld->dMittelVerhaeltnis, 0.5);
    EXPECT_DOUBLE_EQ(feld->dMinMittel, 0.5);
    EXPECT_EQ(feld->dVerhaeltnisSumme, 0.0);
    // Without a frame period the ratio is 0 and the detail 0.5.
    welt.dTakt = 0.0;
    feld->MesseLast(40);
    EXPECT_EQ(feld->dBildVerhaeltnis, 0.0);
    EXPECT_EQ(feld->dDetail, 0.5);
}

TEST_F(CXYphorinFeldTest, ConditionTextBuildsTheListBackToFront)
{
    // The constructor's list is removed first, so the list built from the text is the only one.
    delete feld->pLevelFertig;
    feld->pLevelFertig = nullptr;
    // Six comma-separated entries with loose spaces become five conditions, listed last to first.
    // "19:3" gives kind 19 with value 3, and kinds 39 and 6 appear although the text names
    // neither.
    feld->ErzeugeLevelFertig(" 1 , 19:3, 54, 7, 59, 43");
    ASSERT_NE(feld->pLevelFertig, nullptr);
    std::vector<std::pair<int, int>> arten;
    for (const CXLvlFtg* b : *feld->pLevelFertig->pBedingungen)
        arten.emplace_back(b->lArt, b->lWert);
    const std::vector<std::pair<int, int>> erwartet = {{39, 0}, {6, 0}, {54, 0}, {19, 3}, {1, 0}};
    EXPECT_EQ(arten, erwartet);
    EXPECT_EQ(feld->pLevelFertig->lFuellZiel1, 100);
}

TEST_F(CXYphorinFeldTest, ArchiveRecordRoundTrip)
{
    // Non-default values in the scale, id counter, end text, peace flag and conditions, each
    // checked after reading into a default-built field.
    feld->Zoome(3.0);
    feld->NeueObjektId();
    feld->sLevelEndeText = "Ende";
    feld->bFrieden = 0;
    feld->pLevelFertig->FuegeBedingungHinzu(19, 4);
    CXMemoryS aus;
    feld->Schreibe(aus);

    CXYphorinFeld kopie;
    CXMemoryL ein(aus.Bytes());
    kopie.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(kopie.dMassstab, 3.0);
    // One id handed out moves the counter from 655605 to 655606, and the copy keeps it.
    EXPECT_EQ(kopie.ulIdZaehler, 655606u);
    EXPECT_EQ(kopie.sLevelEndeText, "Ende");
    EXPECT_EQ(kopie.bFrieden, 0);
    EXPECT_EQ(kopie.pkAnsichtOrg.dX, feld->pkAnsichtOrg.dX);
    ASSERT_NE(kopie.pLevelFertig, nullptr);
    ASSERT_EQ(kopie.pLevelFertig->pBedingungen->size(), 1u);
    EXPECT_EQ(kopie.pLevelFertig->pBedingungen->front()->lWert, 4);
    EXPECT_EQ(kopie.pLevelFertig->pBesitzer, &kopie);
}

TEST(CXYphorinFeldMausTest, ZoomAtTheMousePoint)
{
    CXYphorinWelt welt(new CXSfmlWindow(1000, 800));
    CXYphorinSpielFeld* feld = welt.pAktivesFeld;
    ASSERT_NE(welt.pBefehle, nullptr);
    feld->SetzeAnsichtZurueck();
    CXMausImSpiel* maus = welt.pBefehle->GibMaus();
    maus->bUeberUebersicht = 0;
    // At the fit scale the view cannot move: centring first, then zooming,
    // keeps the field centre.
    maus->pkFeld.SetzeXY(600.0, 300.0);
    feld->ZoomeAmMauspunkt(2.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtMitte.dX, 500.0);
    // From scale 2 the view can move: zooming to 4 returns 1 and centres the 250 x 200 view on the
    // mouse point (600, 300), which lies far enough inside the field to need no clamping.
    EXPECT_EQ(feld->ZoomeAmMauspunkt(4.0), 1);
    EXPECT_EQ(feld->dMassstab, 4.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtMitte.dX, 600.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtMitte.dY, 300.0);
}

TEST(CXYphorinFeldWeltTest, WholeFieldUsesTheActiveFieldsStore)
{
    CXYphorinWelt welt(new CXSfmlWindow(1000, 800));
    CXYphorinSpielFeld* feld = welt.pAktivesFeld;
    ASSERT_NE(feld, nullptr);
    feld->SetzeAnsichtZurueck();
    feld->Zoome(3.0);
    // With a null store the active field's store is used, and the scale returns to 1.
    feld->ZeigeGanzesFeld(nullptr);
    EXPECT_EQ(feld->dMassstab, 1.0);
}

TEST(CXYphorinFeldWeltTest, ConnectingHandsTheWorldToTheLevelDialogs)
{
    CXYphorinWelt welt(new CXSfmlWindow(1000, 800));
    auto* feld = new CXYphorinSpielFeld(); // the world's field list takes it
    feld->pDialoge = new CXLevelDialogs();
    auto* dialog = new CXLevelDialog();
    dialog->pVerw = new CXDialogVerw();
    auto* fenster = new CXDialogFenster();
    dialog->pVerw->pElemente->push_back(fenster);
    feld->pDialoge->pDialoge->push_back(dialog);
    feld->pDialoge->pDialoge->push_back(new CXLevelDialog()); // no manager
    // VerbindeMitWelt hands the world to the field, its dialog list and each window of a dialog's
    // manager; the dialog without a manager is in the list too, and the call still completes.
    feld->VerbindeMitWelt(&welt);
    EXPECT_EQ(feld->pWelt, &welt);
    EXPECT_EQ(feld->pDialoge->pWelt, &welt);
    EXPECT_EQ(fenster->pWelt, static_cast<CXDialogWelt*>(&welt));
}

namespace
{
struct RahmenTeil
{
    int typ;
    int farbe1;
    int farbe2;
    int stil;
};

// Collects the type, both colours and the style of every object on one level, in drawing order.
std::vector<RahmenTeil> RahmenTeile(const CXZeichnen& z, int ebene)
{
    std::vector<RahmenTeil> teile;
    for (const CXZnEbene* e : z.Ebenen)
        if (e->lId == ebene)
            for (const CXZnLayer* l : e->Layer)
                for (const CXZnObjekt* o : l->Objekte)
                    teile.push_back({o->lTyp, o->ucFarbe1, o->ucFarbe2, o->ucStil});
    return teile;
}
}

TEST(CXYphorinFeldWeltTest, FrameOverlay)
{
    CXYphorinWelt welt(new CXSfmlWindow(1000, 800));
    CXYphorinSpielFeld* feld = welt.pAktivesFeld;
    CXZeichnen* z = welt.pZeichnen;
    ASSERT_NE(feld, nullptr);
    ASSERT_NE(z, nullptr);
    feld->SetzeAnsichtZurueck();

    // Field outline twice (plain, no fill), then the screen outline.
    z->LoescheAlleObjekte();
    // Plain path on level 10: two type-8 parts in colours 39 and 3, then four lines in colour 249
    // with style 127.
    feld->ZeichneRahmen(z, 10, 1, 0, 0, 1);
    auto teile = RahmenTeile(*z, 10);
    ASSERT_EQ(teile.size(), 6u);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(teile[i].typ, 8);
        EXPECT_EQ(teile[i].farbe1, 39);
        EXPECT_EQ(teile[i].farbe2, 3);
    }
    for (int i = 2; i < 6; ++i)
    {
        EXPECT_EQ(teile[i].typ, 4);
        EXPECT_EQ(teile[i].farbe1, 249);
        EXPECT_EQ(teile[i].stil, 127);
    }

    // Overview mode: colour by scheme, focus and active flag.
    struct Fall
    {
        int schema;
        std::uint8_t fokus;
        std::uint8_t aktiv;
        int farbe;
        int umriss;
    } const faelle[] = {{2, 1, 1, 209, 227}, {9, 1, 1, 177, 227}, {2, 1, 0, 251, 249}, {2, 0, 1, 253, 227}};
    // Rows are scheme, focus, active, fill and outline. Focused and active gives 209 for scheme 2
    // and 177 for scheme 9; inactive gives 251 with outline 249; unfocused gives 253. The fill's
    // two colours match, and the fifth part is the outline.
    for (const Fall& f : faelle)
    {
        welt.pFenster->bFokus = f.fokus;
        z->LoescheAlleObjekte();
        feld->ZeichneRahmen(z, 900, f.schema, f.aktiv, 1, 0);
        teile = RahmenTeile(*z, 900);
        ASSERT_EQ(teile.size(), 5u) << f.schema;
        EXPECT_EQ(teile[0].typ, 8);
        EXPECT_EQ(teile[0].farbe1, f.farbe) << f.schema;
        EXPECT_EQ(teile[0].farbe2, f.farbe);
        EXPECT_EQ(teile[4].farbe1, f.umriss);
    }

    // Pixel path with an option: an edge line where the field border lies
    // inside the view (here all four), in the scheme's line style.
    welt.pFenster->bFokus = 1;
    z->LoescheAlleObjekte();
    // At scale 1 all four border edges lie in the view, so four edge lines in colour 249 and style
    // 1 come before the four outline parts.
    feld->ZeichneRahmen(z, 900, 6, 1, 1, 1);
    teile = RahmenTeile(*z, 900);
    ASSERT_EQ(teile.size(), 8u);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(teile[i].farbe1, 249);
        EXPECT_EQ(teile[i].stil, 1);
    }
    // Zoomed into the middle the border lies outside: only the outline.
    feld->Zoome(4.0);
    z->LoescheAlleObjekte();
    feld->ZeichneRahmen(z, 900, 6, 1, 1, 1);
    EXPECT_EQ(RahmenTeile(*z, 900).size(), 4u);
}

namespace
{
// Decodes a little-endian int32 at offset i; at() throws std::out_of_range past the end, so a
// short record fails the test instead of being read beyond its end.
std::int32_t IntBei(const std::string& b, std::size_t i)
{
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | static_cast<std::uint8_t>(b.at(i + k));
    return static_cast<std::int32_t>(v);
}

double DoubleBei(const std::string& b, std::size_t i)
{
    std::uint64_t v = 0;
    for (int k = 7; k >= 0; --k)
        v = (v << 8) | static_cast<std::uint8_t>(b.at(i + k));
    double d = 0.0;
    // Copies the 64 bits into a double unchanged.
    std::memcpy(&d, &v, sizeof d);
    return d;
}

// A point record with an empty name: 3 doubles, 3 int32, a byte, the name,
// 3 doubles, an int32.
constexpr std::size_t kPunkt = 24 + 12 + 1 + 4 + 24 + 4;
// Field record without a level-finished list.
constexpr std::size_t kFeld = 4 + 10 * kPunkt + 2 * 4 + 4 * 8 + 4 * 4 + 8;
// Play-field record without dialogs.
constexpr std::size_t kSpielFeld = kFeld + 4 + 11 * 8 + 6 * 4 + 14;
}

// The sizes above add up to kPunkt = 69, kFeld = 758 and kSpielFeld = 888; with the 13 border-name
// bytes, 29 doubles, 8 int32, 21 bytes and 6 int32, the record is 1210 bytes long.
TEST(CXYphorinFeldArchivTest, RecordLayoutFieldByField)
{
    CXYphorinArea area;
    area.SetzeGroesse(CXPunkt(1000.0, 800.0));
    area.dMassstab = 2.5;
    area.bFrieden = 0;
    area.bReserve2 = 9;
    area.lAreaArt = 5;
    area.lAnzeigeStufe = 7;
    area.bByte13 = 1;
    area.dVerdichtFaktor = 2.0;
    area.dFaktorA = 3.0;
    area.dRadarFaktor = 4.0;
    area.lDienstZustand = -1;
    area.bGravFeldAnzeige = 1;
    area.bKoerper6 = 1;
    CXMemoryS aus;
    area.Schreibe(aus);
    const std::string& b = aus.Bytes();
    // 4 bytes ahead of the nine characters of the default border name.
    const std::size_t rand = 4 + 9; // "Abprallen"
    ASSERT_EQ(b.size(), kSpielFeld + rand + 29 * 8 + 8 * 4 + 21 + 6 * 4);

    // Field: no list; size is the second point; scale after both diagonals.
    EXPECT_EQ(IntBei(b, 0), 0);
    EXPECT_EQ(DoubleBei(b, 4 + kPunkt), 1000.0);
    EXPECT_EQ(DoubleBei(b, 4 + 2 * kPunkt), 500.0); // field centre x
    // d = 4 + 690 + 8 = 702, past the list flag, the ten points and one more 8-byte value.
    const std::size_t d = 4 + 10 * kPunkt + 8;
    EXPECT_EQ(DoubleBei(b, d), std::hypot(1000.0, 800.0));
    EXPECT_EQ(DoubleBei(b, d + 16), 2.5);
    // 655605 is the id counter before any id is handed out.
    EXPECT_EQ(IntBei(b, d + 32), 255);
    EXPECT_EQ(IntBei(b, d + 36), 655605);
    EXPECT_EQ(b[d + 48 + 3], 0); // peace
    EXPECT_EQ(b[d + 48 + 7], 9); // reserve byte 2
    ASSERT_EQ(d + 56, kFeld);

    // Play field: ship constant 3 left out, overview interval before kind.
    EXPECT_EQ(IntBei(b, kFeld), 0);
    EXPECT_EQ(DoubleBei(b, kFeld + 4), 6.67259e-06);
    EXPECT_EQ(DoubleBei(b, kFeld + 4 + 4 * 8), 58500.0);
    const std::size_t i = kFeld + 4 + 11 * 8;
    // i = 758 + 4 + 88 = 850 starts the int32 block; the area kind set to 5 sits at i + 12 and the
    // display level 7 at i + 20.
    EXPECT_EQ(IntBei(b, i + 8), 8);
    EXPECT_EQ(IntBei(b, i + 12), 5);
    EXPECT_EQ(IntBei(b, i + 20), 7);
    EXPECT_EQ(b[i + 24], 1); // overview wanted
    EXPECT_EQ(b[i + 24 + 5], 1); // marks
    EXPECT_EQ(b[i + 24 + 13], 1); // byte 13

    // Area: border name, compression factor before factor A, radar last.
    const std::size_t a = kSpielFeld + rand;
    // a = 888 + 13 = 901. The compression factor 2 and factor A 3 come first, c = 300 is the ninth
    // double, c squared (90000) the twelfth, and the radar factor 4 the twenty-ninth.
    EXPECT_EQ(DoubleBei(b, a), 2.0);
    EXPECT_EQ(DoubleBei(b, a + 8), 3.0);
    EXPECT_EQ(DoubleBei(b, a + 8 * 8), 300.0);
    EXPECT_EQ(DoubleBei(b, a + 9 * 8), 600.0);
    EXPECT_EQ(DoubleBei(b, a + 11 * 8), 90000.0);
    EXPECT_EQ(DoubleBei(b, a + 23 * 8), 3.3);
    EXPECT_EQ(DoubleBei(b, a + 28 * 8), 4.0);
    const std::size_t n = a + 29 * 8;
    EXPECT_EQ(IntBei(b, n), 1);
    // lDienstZustand -1 is the eighth int32; the 21 bytes after the int32 block carry the switches
    // set above, and six int32 zeros close the record.
    EXPECT_EQ(IntBei(b, n + 28), -1);
    EXPECT_EQ(b[n + 32], 1); // gravity-field display
    EXPECT_EQ(b[n + 32 + 2], 1); // landing allowed
    EXPECT_EQ(b[n + 32 + 20], 1); // body switch 6
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(IntBei(b, n + 32 + 21 + 4 * k), 0);
}
