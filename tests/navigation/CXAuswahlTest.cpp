// The target-picking selection of a store: its defaults and record, the mode
// state of the four picking operations, and the jump-target checks.

#include "navigation/CXAuswahl.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "ships/CXAreaMbl.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

namespace
{

// Returns the store's selection downcast to CXAuswahl, so a selection of any other type comes back
// as null, which the first test asserts against.
CXAuswahl* Auswahl(KoerperArea& a) { return dynamic_cast<CXAuswahl*>(a.Objekte()->GibAuswahl()); }

} // namespace

// A new store must already own a selection in its idle default state, with no picking mode running
// and no ids picked.
TEST(CXAuswahlTest, EveryStoreHasAFreshSelection)
{
    KoerperArea a;
    CXAuswahl* w = Auswahl(a);
    ASSERT_NE(w, nullptr);
    // The selection keeps a pointer back to the store that holds it.
    EXPECT_EQ(w->pRegister, a.Objekte());
    EXPECT_EQ(w->lErsteId, 0);
    EXPECT_EQ(w->lZweiteId, 0);
    EXPECT_FALSE(w->LaeuftModus());
    // The default picking angle is a quarter of pi, that is 45 degrees.
    EXPECT_DOUBLE_EQ(w->dAuswahlWinkel, gdPi / 4.0);
    // All four pick points start at (-1, -1), the jump target included.
    for (const CXPunkt* p : {&w->pkAuswahl1, &w->pkSprungZiel, &w->pkAuswahl3, &w->pkAuswahl4})
    {
        EXPECT_EQ(p->dX, -1.0);
        EXPECT_EQ(p->dY, -1.0);
    }
}

TEST(CXAuswahlTest, ModesSetTheirStateAndEnteringOneLeavesTheOther)
{
    KoerperArea a;
    CXAuswahl* w = Auswahl(a);
    const std::uint8_t an = 1, aus = 0;
    // A first id is planted before the mode starts, so the 0 read afterwards shows that entering
    // guide-line picking clears an earlier pick.
    w->lErsteId = 7;
    w->WaehleLeitLinie(an);
    EXPECT_EQ(w->bLeitLinienWahl, 1);
    EXPECT_EQ(w->lPaarSchritt, 1);
    EXPECT_EQ(w->lErsteId, 0);
    // The previews' mode takes over: the pair picking is left first.
    w->WaehleGravBahn(an);
    EXPECT_EQ(w->lPaarSchritt, 0);
    EXPECT_EQ(w->bLeitLinienWahl, 0);
    EXPECT_EQ(w->lVorschauWahl, 1);
    // Bearing picking takes the same pair step counter as guide-line picking, but leaves
    // bLeitLinienWahl at 0 and switches the preview picking off.
    w->WaehlePeilung(an);
    EXPECT_EQ(w->lVorschauWahl, 0);
    EXPECT_EQ(w->lPaarSchritt, 1);
    EXPECT_EQ(w->bLeitLinienWahl, 0) << "a bearing, not a guide line";
    // Switching the bearing off ends every mode, so LaeuftModus reports none running.
    w->WaehlePeilung(aus);
    EXPECT_FALSE(w->LaeuftModus());
    // Without an input handler the world mode and the bearing list stay.
    EXPECT_EQ(a.Objekte()->GibPeilMessung(), nullptr);
}

TEST(CXAuswahlTest, JumpTargetNeedsThePlayersShipWithAJumpUnit)
{
    KoerperArea a;
    CXAuswahl* w = Auswahl(a);
    const std::uint8_t an = 1;
    // With no ship marked as the player's in lstMbl, the request is refused silently: the mode
    // stays 0 and no message is posted.
    w->WaehleSprungZiel(an);
    EXPECT_EQ(w->lSprungZielWahl, 0) << "no player's ship";
    EXPECT_TRUE(a.dienste.info.lstMeldungen.empty());

    // A player's ship that has no jump unit is refused as well, but this time a message is posted.
    auto* s = new CXAreaMbl();
    s->bSpielerMbl = 1;
    s->pArea = a.Zeiger();
    a.Objekte()->lstMbl.push_back(s);
    w->WaehleSprungZiel(an);
    EXPECT_EQ(w->lSprungZielWahl, 0);
    ASSERT_FALSE(a.dienste.info.lstMeldungen.empty());
    EXPECT_EQ(*a.dienste.info.lstMeldungen.front(), "Keine <GravSprungSpule> vorhanden!");
    // The ship is taken out of the store's list before it is deleted, so the list never holds a
    // freed pointer.
    a.Objekte()->lstMbl.remove(s);
    delete s;
}

TEST(CXAuswahlTest, RecordReadsBack)
{
    // The selection is written to a memory stream and read into a second, default-built selection.
    CXAuswahl w;
    w.bLeitLinienWahl = 1;
    w.lPaarSchritt = 2;
    w.lZweiteId = 655700;
    w.dAuswahlWert = 2.5;
    w.pkSprungZiel.SetzeXY(300.0, 400.0);
    CXMemoryS aus;
    w.Schreibe(aus);
    CXMemoryL ein(aus.Bytes());
    CXAuswahl r;
    r.Lies(ein);
    // The reader must report no failure once Lies has consumed the record.
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(r.bLeitLinienWahl, 1);
    EXPECT_EQ(r.lPaarSchritt, 2);
    EXPECT_EQ(r.lZweiteId, 655700);
    EXPECT_DOUBLE_EQ(r.dAuswahlWert, 2.5);
    // dAuswahlWinkel is never changed before writing, so r must end with the default quarter pi.
    EXPECT_DOUBLE_EQ(r.dAuswahlWinkel, gdPi / 4.0);
    EXPECT_DOUBLE_EQ(r.pkSprungZiel.dX, 300.0);
    EXPECT_DOUBLE_EQ(r.pkSprungZiel.dY, 400.0);
}
