// The play area: its heads-up display (crosshair, rings, grid, status line,
// load bars) as display-list primitives, its defaults and speed bands, and
// scaling its field.

#include "world/field/CXYphorinArea.h"

#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnObjekt.h"
#include "navigation/CXAuswahl.h"
#include "navigation/CXUbsFenster.h"
#include "support/ArchivBytes.h"
#include "world/store/CXLevelFertig.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

namespace
{
// One drawn object flattened for comparison: level and layer ids, object type, radius, first
// point, text, first colour and the second point's y.
struct Primitiv
{
    int ebene;
    int layer;
    // Compared as a plain number; these tests count type 2 as rings, 4 as lines, and 6 and 7 as
    // text.
    int typ;
    int radius;
    double x;
    double y;
    std::string text;
    int farbe;
    // Defaulted, so objects without a second point read 0 here.
    double y2 = 0.0;
};

// Every primitive the display list holds, level by level.
std::vector<Primitiv> Aufnahme(const CXZeichnen& z)
{
    // Collects levels, layers and objects in list order; the tests index into the result, so they
    // depend on the drawing order.
    std::vector<Primitiv> liste;
    for (const CXZnEbene* e : z.Ebenen)
        for (const CXZnLayer* l : e->Layer)
            for (const CXZnObjekt* o : l->Objekte)
            {
                // Point and text are optional on an object; missing ones leave x, y and y2 at 0
                // and the text empty.
                Primitiv p{e->lId, l->lId, o->lTyp, o->lRadius, 0.0, 0.0, "", o->ucFarbe1};
                if (o->pPunkt1)
                {
                    p.x = o->pPunkt1->dX;
                    p.y = o->pPunkt1->dY;
                }
                if (o->pPunkt2)
                    p.y2 = o->pPunkt2->dY;
                if (o->pText)
                    p.text = o->pText->Std();
                liste.push_back(p);
            }
    return liste;
}

// Filters by type and keeps the order Aufnahme gave.
std::vector<Primitiv> NachTyp(const std::vector<Primitiv>& alle, int typ)
{
    std::vector<Primitiv> aus;
    for (const Primitiv& p : alle)
        if (p.typ == typ)
            aus.push_back(p);
    return aus;
}

bool IstText(const Primitiv& p) { return p.typ == 6 || p.typ == 7; }

// The text primitive the display list makes of a text at an anchor (the
// list moves the point by the alignment); the list is emptied around it.
Primitiv TextAmAnker(CXZeichnen& z, const std::string& text, const char* ausrichtung, double x, double y)
{
    // The tests compare against this instead of computing the alignment shift themselves, so they
    // hold for whatever shift FuegeTextHinzu applies.
    z.LoescheAlleObjekte();
    z.FuegeTextHinzu(20, 0, 0, CXString(text), ausrichtung, CXPkt(x, y), 9, 1, 3);
    const std::vector<Primitiv> alle = Aufnahme(z);
    z.LoescheAlleObjekte();
    // A value-initialised Primitiv, all zeros and empty text, comes back when nothing was drawn.
    return alle.empty() ? Primitiv{} : alle[0];
}

// A world on a 1000 x 800 window with frame period 40 and its active field as the area; the
// display list starts empty.
struct CXYphorinAreaAnzeigeTest : ::testing::Test
{
    std::unique_ptr<CXYphorinWelt> welt;
    CXYphorinArea* area = nullptr;
    CXZeichnen* z = nullptr;

    void SetUp() override
    {
        welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
        welt->dTakt = 40.0;
        area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
        ASSERT_NE(area, nullptr);
        z = welt->pZeichnen;
        z->LoescheAlleObjekte();
        // Field = screen at scale 1, no scene time.
        area->SetzeAnsichtZurueck();
        welt->lZeitLimit = 0;
    }
};
}

// At scale 1 the whole 800-unit height is visible, and four rings of 50 to 400 units are drawn
// round the screen centre (500, 400), all on level 10 and layer 103, with their labels on layer
// 105.
TEST_F(CXYphorinAreaAnzeigeTest, CrosshairRingsAndLabels)
{
    welt->lBildZaehler = 100; // no switch warnings
    area->ZeichneAnzeige(z, 0);
    const auto alle = Aufnahme(*z);
    const auto linien = NachTyp(alle, 4);
    const auto kreise = NachTyp(alle, 2);
    // Two crosshair lines plus one tick per ring.
    ASSERT_EQ(kreise.size(), 4u);
    EXPECT_EQ(linien.size(), 6u);
    const int radien[] = {50, 100, 200, 400};
    for (size_t i = 0; i < kreise.size(); ++i)
    {
        EXPECT_EQ(kreise[i].radius, radien[i]);
        EXPECT_EQ(kreise[i].ebene, 10);
        EXPECT_EQ(kreise[i].layer, 103);
        EXPECT_EQ(kreise[i].x, 500.0);
        EXPECT_EQ(kreise[i].y, 400.0);
    }
    std::vector<std::string> texte;
    for (const Primitiv& p : alle)
        if (IstText(p))
        {
            texte.push_back(p.text);
            EXPECT_EQ(p.layer, 105);
        }
    // Each label is the ring radius over c = 300: 50 / 300 = 16.7% up to 400 / 300 = 133.3%.
    EXPECT_EQ(texte, (std::vector<std::string>{"16.7%", "33.3%", "66.7%", "133.3%"}));
}

TEST_F(CXYphorinAreaAnzeigeTest, RingsFollowScaleAndColourChoice)
{
    welt->lBildZaehler = 100;
    // Colour choice 3 moves the rings from layer 103 to 106; bMassstabText 0 drops the labels.
    area->lFadenkreuzFarbe = 3;
    area->bMassstabText = 0;
    area->Zoome(2.0); // visible 500 x 400
    area->ZeichneAnzeige(z, 0);
    const auto alle = Aufnahme(*z);
    const auto kreise = NachTyp(alle, 2);
    // S = 0, U = max(0, 1) + 2 = 3: radii 50, 100, 200 units, 100 .. 400 px.
    ASSERT_EQ(kreise.size(), 3u);
    EXPECT_EQ(kreise[0].radius, 100);
    EXPECT_EQ(kreise[2].radius, 400);
    EXPECT_EQ(kreise[0].layer, 106);
    // With the labels off the per-ring ticks go too, leaving the two crosshair lines.
    EXPECT_EQ(NachTyp(alle, 4).size(), 2u);
    for (const Primitiv& p : alle)
        EXPECT_FALSE(IstText(p));
}

// At scale 5 the view is 200 x 160 units and no ring is drawn, only the two crosshair lines.
TEST_F(CXYphorinAreaAnzeigeTest, SmallViewDrawsTheCrosshairWithoutRings)
{
    welt->lBildZaehler = 100;
    area->Zoome(5.0); // visible height 160
    area->ZeichneAnzeige(z, 0);
    const auto alle = Aufnahme(*z);
    EXPECT_EQ(alle.size(), 2u);
    EXPECT_TRUE(NachTyp(alle, 2).empty());
}

// The off-switch warnings form one text on level 20 in colour 103: frame 74 still shows it, frame
// 75 draws nothing.
TEST_F(CXYphorinAreaAnzeigeTest, SwitchWarningsInTheFirstFrames)
{
    area->bMassstabKreuz = 0;
    area->bGravitation = 0;
    area->bMaterie = 0;
    welt->lBildZaehler = 74;
    area->ZeichneAnzeige(z, 0);
    auto alle = Aufnahme(*z);
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0].text, "Materie= AUS\nGravitation= AUS\nPix");
    EXPECT_EQ(alle[0].ebene, 20);
    EXPECT_EQ(alle[0].farbe, 103);

    z->LoescheAlleObjekte();
    welt->lBildZaehler = 75;
    area->ZeichneAnzeige(z, 0);
    EXPECT_TRUE(Aufnahme(*z).empty());
}

TEST_F(CXYphorinAreaAnzeigeTest, RegenWarningAndItsAnchorBesideTheOverview)
{
    area->bMassstabKreuz = 0;
    area->bRelativitaet = 0;
    area->bGravitation = 0;
    area->bMaterie = 0;
    // bEreignis[0] off adds the regeneration warning as the first line.
    area->pObjekte->bEreignis[0] = 0;
    welt->lBildZaehler = 0;
    welt->pkMeldung.SetzeXY(30.0, 700.0);
    // No overview window, a shown one (screen origin (16, 624) on the
    // 1000 x 800 screen) and a hidden one.
    struct Fall
    {
        int uebersicht; // 0 none, 1 shown, 2 hidden
        double x, y;
    };
    // A shown overview moves the anchor to (24, 603), near its origin (16, 624); a hidden one
    // gives the same (30, 700) as none.
    for (const Fall& f : {Fall{0, 30.0, 700.0}, Fall{1, 24.0, 603.0}, Fall{2, 30.0, 700.0}})
    {
        SCOPED_TRACE(f.uebersicht);
        // Each case starts without an overview window.
        delete area->pUebersicht;
        area->pUebersicht = nullptr;
        if (f.uebersicht != 0)
        {
            area->ErzeugeUebersicht();
            ASSERT_DOUBLE_EQ(area->pUebersicht->pkBildOrg.dX, 16.0);
            ASSERT_DOUBLE_EQ(area->pUebersicht->pkBildOrg.dY, 624.0);
            area->pUebersicht->bGezeigt = f.uebersicht == 1 ? 1 : 0;
        }
        z->LoescheAlleObjekte();
        area->ZeichneAnzeige(z, 0);
        const auto alle = Aufnahme(*z);
        ASSERT_EQ(alle.size(), 1u);
        EXPECT_EQ(alle[0].text, "Regen= AUS\nMaterie= AUS\nGravitation= AUS\nSRT= AUS\nPix");
        // Four warnings lift the anchor by 4 x 14 pixels.
        const Primitiv soll = TextAmAnker(*z, alle[0].text, "LO", f.x, f.y - 56.0);
        EXPECT_DOUBLE_EQ(alle[0].x, soll.x);
        EXPECT_DOUBLE_EQ(alle[0].y, soll.y);
    }

    // The regeneration flag on again: its warning goes.
    area->pObjekte->bEreignis[0] = 1;
    area->bRelativitaet = area->bGravitation = 1;
    z->LoescheAlleObjekte();
    area->ZeichneAnzeige(z, 0);
    const auto alle = Aufnahme(*z);
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0].text, "Materie= AUS\nPix");
    // A single warning line lifts the anchor by 14 instead of 56.
    EXPECT_DOUBLE_EQ(alle[0].y, TextAmAnker(*z, alle[0].text, "LO", 30.0, 700.0 - 14.0).y);
}

// The caption appears only with the second argument 1, and it names the first active choice.
TEST_F(CXYphorinAreaAnzeigeTest, SelectionCaptionOnlyWhilePaused)
{
    area->bMassstabKreuz = 0;
    welt->lBildZaehler = 100; // no switch warnings
    auto* wahl = dynamic_cast<CXAuswahl*>(area->pObjekte->GibAuswahl());
    ASSERT_NE(wahl, nullptr);
    struct Fall
    {
        std::int32_t paar, vorschau, sprung;
        const char* titel;
    };
    // Precedence seen in the rows: a pair step of 1 or 2 beats preview and jump target, and
    // preview beats jump target; all zeros, or -1 with preview -1, draw nothing.
    const Fall faelle[] = {
        {0, 0, 0, nullptr},
        {1, 0, 0, "(PeilMessung)"},
        {2, 1, 1, "(PeilMessung)"},
        {0, 1, 1, "(Gravitations-Flugbahn)"},
        {0, 0, 1, "(HyperSprungZiel)"},
        {-1, -1, 0, nullptr},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(::testing::Message() << f.paar << f.vorschau << f.sprung);
        wahl->lPaarSchritt = f.paar;
        wahl->lVorschauWahl = f.vorschau;
        wahl->lSprungZielWahl = f.sprung;
        z->LoescheAlleObjekte();
        // Second argument 1 draws the caption; the call with 0 further down draws nothing.
        area->ZeichneAnzeige(z, 1);
        const auto alle = Aufnahme(*z);
        if (f.titel == nullptr)
        {
            EXPECT_TRUE(alle.empty());
            continue;
        }
        ASSERT_EQ(alle.size(), 1u);
        EXPECT_EQ(alle[0].text, f.titel);
        EXPECT_EQ(alle[0].ebene, 20);
        EXPECT_EQ(alle[0].layer, 0);
        EXPECT_EQ(alle[0].farbe, 177);
        // Centred at the top: screen origin (0, 0) + (width / 2, 40).
        const Primitiv soll = TextAmAnker(*z, f.titel, "MO", 500.0, 40.0);
        EXPECT_DOUBLE_EQ(alle[0].x, soll.x);
        EXPECT_DOUBLE_EQ(alle[0].y, soll.y);

        // Not while the world runs.
        z->LoescheAlleObjekte();
        area->ZeichneAnzeige(z, 0);
        EXPECT_TRUE(Aufnahme(*z).empty());
    }
}

TEST_F(CXYphorinAreaAnzeigeTest, GridLines)
{
    area->bGitter = 1;
    area->Zeichne(z, 0);
    // One cell is 1000 / 49 ~ 20.4 px wide: all 48 lines each way.
    auto alle = Aufnahme(*z);
    EXPECT_EQ(alle.size(), 96u);
    z->LoescheAlleObjekte();
    // A 1000 x 700 view at scale 0.7 makes a cell about 20.4 x 0.7 = 14.3 px; every seventh of the
    // 48 lines leaves 6 each way, 12 in all, each on layer 101.
    area->pkAnsichtGroesse.SetzeXY(1000.0, 700.0);
    area->dMassstab = 0.7; // cell 14.3 px: only every seventh line
    area->Zeichne(z, 0);
    alle = Aufnahme(*z);
    EXPECT_EQ(alle.size(), 12u);
    for (const Primitiv& p : alle)
        EXPECT_EQ(p.layer, 101);
}

TEST_F(CXYphorinAreaAnzeigeTest, StatusLineWithCalendar)
{
    area->bStatusZeile = 1;
    // Frame counter 90000 and world tick 17 differ, and the tick shows in brackets ahead of the
    // count.
    area->ulBildZaehler = 90000;
    welt->lWeltTakt = 17;
    area->ErstelleStatusZeile(z);
    const auto alle = Aufnahme(*z);
    ASSERT_EQ(alle.size(), 2u);
    EXPECT_EQ(alle[0].text, "(17)::90000#  0  0  0  0  0  1  0  0  ");
    EXPECT_EQ(alle[0].ebene, 900);
    EXPECT_EQ(alle[0].layer, 107);
    // Before a game starts the level line names the current level.
    EXPECT_EQ(alle[1].text, "(" + welt->sAktuellerLevel.Std() + "):" + welt->Text("00049", "").Mid(12).Std());
    EXPECT_EQ(alle[1].farbe, 185);
    // The level line sits 16 pixels above the frame line.
    EXPECT_NEAR(alle[0].y - alle[1].y, 16.0, 0.5);

    z->LoescheAlleObjekte();
    // With the world tick equal to the frame counter, the bracketed tick and the "::" are left
    // out.
    welt->lWeltTakt = 90000;
    area->ErstelleStatusZeile(z);
    EXPECT_EQ(Aufnahme(*z)[0].text, "90000#  0  0  0  0  0  1  0  0  ");
}

TEST_F(CXYphorinAreaAnzeigeTest, RemainingTimeColour)
{
    area->bStatusZeile = 1;
    welt->lZeitLimit = 1000;
    struct Fall
    {
        std::uint32_t takt;
        int rest;
        int farbe;
    } const faelle[] = {{400, 600, 255}, {500, 500, 253}, {900, 100, 251}, {990, 10, 251}, {995, 5, 249}};
    // Rest = limit - tick: 600 gives colour 255, 500 gives 253, 100 and 10 give 251, and 5 gives
    // 249.
    for (const Fall& f : faelle)
    {
        z->LoescheAlleObjekte();
        welt->lWeltTakt = f.takt;
        area->ErstelleStatusZeile(z);
        // ErstelleStatusZeile stores the remaining time in the world as it draws.
        EXPECT_EQ(welt->lRestZeit, f.rest);
        const auto alle = Aufnahme(*z);
        // With a limit set there are three texts; the time line comes first and shows KalenderText
        // of the rest.
        ASSERT_EQ(alle.size(), 3u);
        EXPECT_EQ(alle[0].farbe, f.farbe) << f.takt;
        EXPECT_EQ(alle[0].text, std::string(CXYphorinArea::KalenderText(f.rest).Std()));
    }
    // At the limit nothing remains and no time line is drawn.
    z->LoescheAlleObjekte();
    welt->lWeltTakt = 1000;
    area->ErstelleStatusZeile(z);
    EXPECT_EQ(welt->lRestZeit, 0);
    EXPECT_EQ(Aufnahme(*z).size(), 2u);
}

TEST_F(CXYphorinAreaAnzeigeTest, StatusLineNeedsItsSwitchAndShownTexts)
{
    // Nothing is drawn with bStatusZeile off, nor with it on while bAnzeigenAus is set.
    area->ErstelleStatusZeile(z);
    EXPECT_TRUE(Aufnahme(*z).empty());
    area->bStatusZeile = 1;
    welt->bAnzeigenAus = 1;
    area->ErstelleStatusZeile(z);
    EXPECT_TRUE(Aufnahme(*z).empty());
}

TEST_F(CXYphorinAreaAnzeigeTest, LoadBars)
{
    // An average near zero, a minimum of 2 and a negative last idle count push each bar to its
    // limit.
    area->dMittelVerhaeltnis = 0.005;
    area->dMinMittel = 2.0;
    area->lLetzterLeerlauf = -3;
    area->ZeichneLastAnzeige(z);
    const auto alle = Aufnahme(*z);
    ASSERT_EQ(alle.size(), 3u);
    EXPECT_EQ(alle[0].typ, 8);
    EXPECT_EQ(alle[0].farbe, 251); // overrun: colours swapped
    EXPECT_EQ(alle[1].farbe, 249);
    EXPECT_EQ(alle[1].y2 - alle[1].y, 1.0); // the bar keeps one pixel
    EXPECT_EQ(alle[2].typ, 4);
    EXPECT_EQ(alle[2].y, 400.0 - 42.0 + 100.0); // minimum clamped to 100
}

TEST(CXYphorinAreaZahlTest, SpeedFormatting)
{
    // A worldless area with the default c = 300.
    CXYphorinArea area;
    struct Fall
    {
        int einheit;
        double wert;
        int stellen;
        const char* text;
    } const faelle[] = {{1, 3.0, 1, "1.0%"}, {2, 3.0, 1, "75.0/s"}, {0, 3.0, 1, "3.0/k"}, {0, -2.5, 2, "-2.50/k"},
                        {1, 0.0, 1, ""},     {2, 0.0, 1, ""},       {7, 3.0, 1, ""}};
    // Unit 1 gives a percentage of c, 3 / 300 = 1.0%; unit 2 gives 75.0/s for 3; unit 0 prints the
    // value with the given digits and "/k". Zero in units 1 and 2, and the unknown unit 7, give an
    // empty text, and in every row the old "alt" is replaced.
    for (const Fall& f : faelle)
    {
        area.lTempoEinheit = f.einheit;
        CXString s = "alt";
        area.FormatiereZahl(s, f.wert, f.stellen);
        EXPECT_EQ(s, f.text) << f.einheit << " " << f.wert;
    }
}

TEST_F(CXYphorinAreaAnzeigeTest, NegativeTimeLimitCountsAsUnsigned)
{
    // A limit read back from a damaged file: the ticks are unsigned, so the
    // remaining time is the unsigned difference, without signed overflow.
    area->bStatusZeile = 1;
    welt->lZeitLimit = std::numeric_limits<std::int32_t>::min() + 5;
    welt->lWeltTakt = 100;
    area->ErstelleStatusZeile(z);
    // 0x80000005 - 100 = 2147483553 fits in int32 and counts as time left, so the time line is
    // drawn as the third text.
    EXPECT_EQ(welt->lRestZeit, static_cast<std::int32_t>(0x80000005u - 100u));
    EXPECT_EQ(Aufnahme(*z).size(), 3u);
}

TEST_F(CXYphorinAreaAnzeigeTest, ZeroScaleDrawsNoRings)
{
    welt->lBildZaehler = 100;
    area->dMassstab = 0.0; // as a damaged save game may hold it
    area->ZeichneAnzeige(z, 0);
    const auto alle = Aufnahme(*z);
    EXPECT_EQ(NachTyp(alle, 4).size(), 2u);
    EXPECT_TRUE(NachTyp(alle, 2).empty());
}

// Refused factors return 0 and leave the field as it was; VerdoppleFeld returns 1 and grows the
// field about its centre.
TEST(CXYphorinAreaTest, ScalingTheFieldKeepsItsCentre)
{
    CXYphorinArea area;
    area.pkBildGroesse.SetzeXY(1000.0, 800.0);
    area.SetzeGroesse(CXPunkt(1000.0, 800.0));
    // A factor this near 1, zero and a negative one are all refused, and the width stays 1000.
    EXPECT_EQ(area.SkaliereFeld(1.0000005), 0);
    EXPECT_EQ(area.SkaliereFeld(0.0), 0);
    EXPECT_EQ(area.SkaliereFeld(-2.0), 0);
    EXPECT_EQ(area.pkFeldGroesse.dX, 1000.0);
    EXPECT_EQ(area.VerdoppleFeld(), 1);
    // Doubling 1000 x 800 about (500, 400) gives origin 500 - 2000 / 2 = -500 and 400 - 1600 / 2 =
    // -400, and fit scale 1000 / 2000 = 0.5.
    EXPECT_EQ(area.pkFeldOrg.dX, -500.0);
    EXPECT_EQ(area.pkFeldOrg.dY, -400.0);
    EXPECT_EQ(area.pkFeldGroesse.dX, 2000.0);
    EXPECT_EQ(area.pkFeldGroesse.dY, 1600.0);
    EXPECT_EQ(area.pkFeldMitte.dX, 500.0);
    EXPECT_EQ(area.pkFeldMitte.dY, 400.0);
    EXPECT_EQ(area.dPassMassstab, 0.5);
    // 1e308 times 2000 exceeds the double range, and this factor is refused as well.
    EXPECT_EQ(area.SkaliereFeld(1e308), 0);
}

// The overview window is built through the field constructor with the
// area's world: a fifth of the 1000 x 800 screen, 16 pixels from the
// bottom-left corner, the whole field at scale 0.2, and a level-finished
// list of its own that its record carries.
TEST_F(CXYphorinAreaAnzeigeTest, OverviewWindowComesWithTheWorldAndALevelFinishedList)
{
    area->lUebersichtIntervall = 8;
    // ErzeugeUebersicht returns 0 here, and the interval 8 set just before reaches the window.
    ASSERT_EQ(area->ErzeugeUebersicht(), 0);
    CXUbsFenster& u = *area->pUebersicht;
    EXPECT_EQ(u.pWelt, welt.get());
    EXPECT_EQ(u.bGezeigt, 1);
    EXPECT_DOUBLE_EQ(u.pkBildGroesse.dX, 200.0);
    EXPECT_DOUBLE_EQ(u.pkBildGroesse.dY, 160.0);
    EXPECT_DOUBLE_EQ(u.pkBildOrg.dX, 16.0);
    EXPECT_DOUBLE_EQ(u.pkBildOrg.dY, 800.0 - 160.0 - 16.0);
    EXPECT_DOUBLE_EQ(u.pkFeldOrg.dX, area->pkFeldOrg.dX);
    EXPECT_DOUBLE_EQ(u.pkFeldGroesse.dX, 1000.0);
    EXPECT_DOUBLE_EQ(u.pkFeldGroesse.dY, 800.0);
    EXPECT_DOUBLE_EQ(u.GibMassstab(), 0.2);
    EXPECT_EQ(u.pArea, area);
    EXPECT_EQ(u.lUebersichtWert, 8);
    EXPECT_EQ(u.bZeigeKoerper, 1);
    EXPECT_EQ(u.bZeigeMbl, 1);
    EXPECT_EQ(u.bUebersichtOptionFenster, 0);
    EXPECT_EQ(u.bUebersichtOption, 1);
    EXPECT_EQ(u.sKlassenName, "CXUbsFenster");

    ASSERT_NE(u.pLevelFertig, nullptr);
    EXPECT_EQ(u.pLevelFertig->pBesitzer, &u);
    CXMemoryS aus;
    u.Schreibe(aus);
    // The window's record opens with int32 1 and the list's class name, so the list is written
    // first.
    const std::string kopf = Int(1) + Str("CXLevelFertig");
    EXPECT_EQ(aus.Bytes().substr(0, kopf.size()), kopf);
}

TEST_F(CXYphorinAreaAnzeigeTest, ScalingTheFieldUpdatesTheOverviewWindow)
{
    // The overview of the 1000 x 800 field: 200 x 160 pixels at scale 0.2.
    area->ErzeugeUebersicht();
    CXUbsFenster& u = *area->pUebersicht;
    ASSERT_DOUBLE_EQ(u.dMassstab, 0.2);
    // Zoom and centre first, so the overview's view centre can be checked after the doubling.
    area->Zoome(2.0);
    area->ZentriereAnsicht(CXPunkt(300.0, 250.0), 0);
    ASSERT_EQ(area->VerdoppleFeld(), 1);
    EXPECT_DOUBLE_EQ(u.pkFeldOrg.dX, -500.0);
    EXPECT_DOUBLE_EQ(u.pkFeldOrg.dY, -400.0);
    EXPECT_DOUBLE_EQ(u.pkFeldGroesse.dX, 2000.0);
    EXPECT_DOUBLE_EQ(u.pkFeldGroesse.dY, 1600.0);
    EXPECT_DOUBLE_EQ(u.pkFeldMitte.dX, 500.0);
    EXPECT_DOUBLE_EQ(u.pkFeldMitte.dY, 400.0);
    // Fit scale: the window's width over the new field width.
    EXPECT_DOUBLE_EQ(u.dPassMassstab, 200.0 / 2000.0);
    EXPECT_DOUBLE_EQ(u.dMassstab, 0.2);
    // Its view is centred on the area's view centre.
    EXPECT_DOUBLE_EQ(u.pkAnsichtMitte.dX, 300.0);
    EXPECT_DOUBLE_EQ(u.pkAnsichtMitte.dY, 250.0);
    // Origin = centre minus half the view: 300 - 1000 / 2 and 250 - 800 / 2, that is the 200 x 160
    // window at scale 0.2.
    EXPECT_DOUBLE_EQ(u.pkAnsichtOrg.dX, 300.0 - 500.0);
    EXPECT_DOUBLE_EQ(u.pkAnsichtOrg.dY, 250.0 - 400.0);

    // A refused scaling leaves the window alone.
    EXPECT_EQ(area->SkaliereFeld(1.0000005), 0);
    EXPECT_DOUBLE_EQ(u.pkFeldGroesse.dX, 2000.0);
}

// A worldless area with c = 300: dCQuadrat = 300^2 = 90000, d0059C = 0.059 x 300 = 17.7, and
// ProzentVonC(150) = 150 / 300 = 50%.
TEST(CXYphorinAreaTest, DefaultsAndSpeedBands)
{
    CXYphorinArea area;
    EXPECT_EQ(area.sRandBedingung, "Abprallen");
    EXPECT_DOUBLE_EQ(area.dMaxTempo, 299.9999997);
    EXPECT_EQ(area.dCQuadrat, 90000.0);
    EXPECT_DOUBLE_EQ(area.dT3, 3.3);
    EXPECT_DOUBLE_EQ(area.d0059C, 17.7);
    EXPECT_DOUBLE_EQ(area.dSchnell, 7.5);
    EXPECT_EQ(area.ProzentVonC(150.0), 50.0);
    const char* namen[] = {
        "Exodus",    "Abprallen", "Durchgang::OhneObjektVaria", "Abprallen", "Durchgang::MitObjektVaria",
        "Unendlich", "Unendlich"};
    // Modes 1 and 3 share a name, as do modes 5 and 6.
    for (int m = 0; m <= 6; ++m)
    {
        area.lRandModus = m;
        area.SetzeRandBedingungText();
        EXPECT_EQ(area.sRandBedingung, namen[m]) << m;
    }
}

TEST(CXYphorinAreaTest, SpeedLimitLowersTheFastSpeeds)
{
    // A world without a window still lets the full constructor build the area's store.
    CXYphorinWelt welt(nullptr);
    const CXPunkt null(0.0, 0.0), groesse(100.0, 100.0);
    // A limit below the default 7.5 becomes dSchnell, and dSchnell2 comes out as 22.5 for limit 5
    // and 10 for limit 1.
    for (auto [grenze, schnell, schnell2] : {std::tuple{5.0, 5.0, 22.5}, std::tuple{1.0, 1.0, 10.0}})
    {
        CXYphorinArea area(&welt, 0, 1, 1, 1.0, null, groesse, null, groesse, CXString(), 0, 0, 0, grenze);
        EXPECT_EQ(area.dSchnell, schnell);
        EXPECT_EQ(area.dSchnell2, schnell2);
        EXPECT_NE(area.pObjekte, nullptr);
    }
}
