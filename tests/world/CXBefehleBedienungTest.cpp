// The command table as the widgets see it.
#include "support/EingabeWelt.h"
#include "support/FakeEingabe.h"
#include "ui/CXBedienung.h"
#include "world/input/CXBefehle.h"

#include <gtest/gtest.h>

namespace
{
TEST(CXBefehleBedienungTest, MouseOfThisFrame)
{
    FakeEingabe ein;
    // FakeEingabe is created before the world, and its bewegungen list records each system pointer
    // move the warp makes.
    EingabeWelt t;
    CXBedienung& b = *t.befehle;
    CXMausImSpiel& m = *t.befehle->GibMaus();
    m.bZeigerSichtbar = 0;
    EXPECT_FALSE(b.IstZeigerAktiv());
    m.bZeigerSichtbar = 1;
    EXPECT_TRUE(b.IstZeigerAktiv());
    // The position 310.4, 250.6 is read back rounded to the nearest integer, 310 and 251; dMasse
    // and dDrehung carry the movement, read as -3 and 7.
    m.pkBild.SetzeXY(310.4, 250.6);
    m.pkBild.dMasse = -3.0;
    m.pkBild.dDrehung = 7.0;
    m.pkBild.dRadius = 2.0;
    m.lLetzteAktion = 8;
    EXPECT_EQ(b.GibZeigerX(), 310);
    EXPECT_EQ(b.GibZeigerY(), 251);
    EXPECT_EQ(b.GibZeigerDX(), -3);
    EXPECT_EQ(b.GibZeigerDY(), 7);
    EXPECT_EQ(b.GibZeigerRad(), 2);
    EXPECT_EQ(b.GibMausAktion(), 8);
    // The wish is stored in the mouse's own field, so a reader on either side sees 28.
    b.SetzeZeigerArtWunsch(28);
    EXPECT_EQ(m.lZeigerArtWunsch, 28);
    EXPECT_EQ(b.GibZeigerArtWunsch(), 28);
    m.lZeigerArt = 22;
    EXPECT_EQ(b.GibZeigerArt(), 22);
}

TEST(CXBefehleBedienungTest, KeyCommandsAndWarp)
{
    FakeEingabe ein;
    EingabeWelt t;
    CXBedienung& b = *t.befehle;
    struct Fall
    {
        const char* zeichen;
        const char* taste;
    } faelle[] = {{"", ""}, {"a", "a"}, {"^^", "^"}, {"^RETURN", "^RETURN"}};
    for (const Fall& f : faelle)
    {
        t.befehle->GibTastatur()->sZeichen = f.zeichen;
        EXPECT_EQ(b.GibTaste(), f.taste);
    }
    b.SetzeBefehlsZustand(8, 1);
    EXPECT_EQ(t.befehle->GibZustand(8), 1);
    EXPECT_EQ(b.GibBefehlsZustand(8), 1);
    // Numbers outside the table are ignored.
    b.SetzeBefehlsZustand(-1, 5);
    b.SetzeBefehlsZustand(CXBefehle::klAnzahl, 5);
    EXPECT_EQ(b.GibBefehlsZustand(CXBefehle::klAnzahl), 0);
    EXPECT_EQ(b.GibBefehlsZustand(-1), 0);
    // The warp moves the system pointer.
    const std::size_t vorher = ein.bewegungen.size();
    b.VersetzeZeiger(CXPkt(120, 80));
    ASSERT_EQ(ein.bewegungen.size(), vorher + 1);
    EXPECT_EQ(ein.bewegungen.back(), std::make_pair(120, 80));
}
}
