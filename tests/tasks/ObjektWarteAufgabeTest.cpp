// The shared form of the waits on one object with a status text: names,
// type and defaults of every class, and the record (base record, name,
// status, id, then the class's own fields).
#include "tasks/ObjektWarteAufgabe.h"

#include "foundation/CXBinOStream.h"
#include "support/AufgabenArten.h"
#include "tasks/CXAfgb_WartenAufAusserhalb.h"
#include "tasks/CXAfgb_WartenAufImA1Radar.h"
#include "tasks/CXAfgb_WartenAufInnerhalb.h"
#include "tasks/CXAfgb_WartenAufMarkierung.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace
{

// lZusatzBytes counts the bytes the class writes after the id; szDetail is the detail text
// expected once the name ZIEL is set.
struct Art
{
    std::unique_ptr<ObjektWarteAufgabe> (*neu)();
    const char* klasse;
    const char* kurz;
    int typ;
    int lZusatzBytes;
    const char* szDetail;
};

template <class T>
constexpr auto Neu = NeueAufgabe<ObjektWarteAufgabe, T>;

TEST(ObjektWarteAufgabeTest, EveryClassStartsArmedWithItsNamesAndStoresItsFieldsInOrder)
{
    // Innerhalb adds five ints and a byte (21), ImA1Radar and Ausserhalb two ints (8), Markierung
    // an int, a byte and an int (9); Markierung alone shows a detail text other than the name in
    // parentheses.
    const Art arten[] = {
        {Neu<CXAfgb_WartenAufInnerhalb>, "CXAfgb_WartenAufInnerhalb", "WartenAufInnerhalb", 43, 5 * 4 + 1, "(ZIEL)"},
        {Neu<CXAfgb_WartenAufImA1Radar>, "CXAfgb_WartenAufImA1Radar", "WartenAufImA1Radar", 44, 2 * 4, "(ZIEL)"},
        {Neu<CXAfgb_WartenAufAusserhalb>, "CXAfgb_WartenAufAusserhalb", "WartenAufAusserhalb", 45, 2 * 4, "(ZIEL)"},
        {Neu<CXAfgb_WartenAufMarkierung>, "CXAfgb_WartenAufMarkierung", "WartenAufMarkierung", 64, 4 + 1 + 4,
         "ZIEL::0::0)"},
    };
    for (const Art& art : arten)
    {
        SCOPED_TRACE(art.klasse);
        std::unique_ptr<ObjektWarteAufgabe> t = art.neu();
        PruefeNamen(*t, art.klasse, art.kurz, art.typ);
        EXPECT_TRUE(t->sObjekt.IsEmpty());
        EXPECT_TRUE(t->sStatus.IsEmpty());
        EXPECT_EQ(t->lObjektId, 0u);
        // GibStatusText points at the task's own sStatus member.
        EXPECT_EQ(t->GibStatusText(), &t->sStatus);

        t->sObjekt = CXString("ZIEL");
        t->sStatus = CXString("STAND");
        t->lObjektId = 77;
        EXPECT_EQ(t->GibDetailText(nullptr, false), CXString(art.szDetail));
        CXMemoryS ms;
        t->Schreibe(ms);

        CXMemoryL roh(ms.Bytes());
        LiesBasis(roh, art.kurz);
        CXString s;
        s.Lies(roh);
        EXPECT_EQ(s, CXString("ZIEL"));
        s.Lies(roh);
        EXPECT_EQ(s, CXString("STAND"));
        std::uint32_t id = 0;
        roh.GetUInt(id);
        EXPECT_EQ(id, 77u);
        // What remains after the id is exactly the class's own fields.
        EXPECT_EQ(roh.BytesLeft(), art.lZusatzBytes);
        EXPECT_FALSE(roh.Failed());

        std::unique_ptr<ObjektWarteAufgabe> u = LiesZurueck(art.neu, ms);
        EXPECT_EQ(u->sStatus, CXString("STAND"));
        EXPECT_EQ(u->lObjektId, 77u);
    }
}

TEST(ObjektWarteAufgabeTest, TheCountsFollowTheId)
{
    CXAfgb_WartenAufAusserhalb t;
    t.lStartZahl = 4;
    t.lRestZahl = 3;
    CXMemoryS ms;
    t.Schreibe(ms);
    CXMemoryL roh(ms.Bytes());
    // A plain CXAfgb reads just the base record, leaving the stream at the object name.
    CXAfgb basis;
    basis.Lies(roh);
    CXString s;
    s.Lies(roh);
    s.Lies(roh);
    // Preset to 1 so that reading 0 shows the unset id was written as 0.
    std::uint32_t id = 1;
    roh.GetUInt(id);
    EXPECT_EQ(id, 0u);
    std::int32_t lStart = 0, lRest = 0;
    // GetInt returns the stream, so the two reads chain; the start count comes before the rest
    // count, together the 8 bytes listed for this class.
    roh.GetInt(lStart).GetInt(lRest);
    EXPECT_EQ(lStart, 4);
    EXPECT_EQ(lRest, 3);
    EXPECT_EQ(roh.BytesLeft(), 0);
}

} // namespace
