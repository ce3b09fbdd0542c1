// The shared form of the area waits: names, type and defaults of every
// class, the record (base record, name, status, start and rest counts,
// category, type filter, condition flag) and the detail text.
#include "tasks/BereichWarteAufgabe.h"

#include "foundation/CXBinOStream.h"
#include "support/AufgabenArten.h"
#include "tasks/CXAfgb_WartenAufKeineObjekteInnerhalb.h"
#include "tasks/CXAfgb_WartenAufObjekteAusserhalb.h"
#include "tasks/CXAfgb_WartenAufObjekteInnerhalb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace
{

// One area-wait class under test: its factory, class name, short name, type number, and the detail
// text it gives once its object name is FELD.
struct Art
{
    std::unique_ptr<BereichWarteAufgabe> (*neu)();
    const char* klasse;
    const char* kurz;
    int typ;
    const char* szDetail;
};

template <class T>
constexpr auto Neu = NeueAufgabe<BereichWarteAufgabe, T>;

TEST(BereichWarteAufgabeTest, EveryClassStartsArmedWithItsNamesAndStoresItsFieldsInOrder)
{
    // Only WartenAufObjekteInnerhalb gives an empty detail text; the other two give the object
    // name in brackets.
    const Art arten[] = {
        {Neu<CXAfgb_WartenAufObjekteInnerhalb>, "CXAfgb_WartenAufObjekteInnerhalb", "WartenAufObjekteInnerhalb", 48,
         ""},
        {Neu<CXAfgb_WartenAufKeineObjekteInnerhalb>, "CXAfgb_WartenAufKeineObjekteInnerhalb",
         "WartenAufKeineObjekteInnerhalb", 49, "(FELD)"},
        {Neu<CXAfgb_WartenAufObjekteAusserhalb>, "CXAfgb_WartenAufObjekteAusserhalb", "WartenAufObjekteAusserhalb", 50,
         "(FELD)"},
    };
    for (const Art& art : arten)
    {
        SCOPED_TRACE(art.klasse);
        std::unique_ptr<BereichWarteAufgabe> t = art.neu();
        PruefeNamen(*t, art.klasse, art.kurz, art.typ);
        // A new task has category and type filter -1, start and rest counts 1, and the condition
        // flag off.
        EXPECT_EQ(t->lKategorie, -1);
        EXPECT_EQ(t->lTypFilter, -1);
        EXPECT_EQ(t->lStartZahl, 1);
        EXPECT_EQ(t->lRestZahl, 1);
        EXPECT_EQ(t->bBedingung, 0);

        t->sObjekt = CXString("FELD");
        t->sStatus = CXString("STAND");
        // Start 3 and rest 2 differ, so the record shows that both counts are written, start
        // first.
        t->lStartZahl = 3;
        t->lRestZahl = 2;
        t->lKategorie = 2;
        t->lTypFilter = 1020;
        t->bBedingung = 1;
        EXPECT_EQ(t->GibDetailText(nullptr, false), CXString(art.szDetail));
        CXMemoryS ms;
        t->Schreibe(ms);

        // After the base record come the object name and status as strings, then start, rest,
        // category and type filter as 32-bit ints (3, 2, 2, 1020), then the condition flag as one
        // byte.
        CXMemoryL roh(ms.Bytes());
        LiesBasis(roh, art.kurz);
        CXString s;
        s.Lies(roh);
        EXPECT_EQ(s, CXString("FELD"));
        s.Lies(roh);
        EXPECT_EQ(s, CXString("STAND"));
        for (std::int32_t soll : {3, 2, 2, 1020})
        {
            std::int32_t l = 0;
            roh.GetInt(l);
            EXPECT_EQ(l, soll);
        }
        std::uint8_t b = 0;
        roh.GetByte(b);
        EXPECT_EQ(b, 1);
        // Zero bytes left means the flag byte ends the record.
        EXPECT_EQ(roh.BytesLeft(), 0);
        EXPECT_FALSE(roh.Failed());

        // The task read back takes its status, type filter and flag from the record.
        std::unique_ptr<BereichWarteAufgabe> u = LiesZurueck(art.neu, ms);
        EXPECT_EQ(u->sStatus, CXString("STAND"));
        EXPECT_EQ(u->lTypFilter, 1020);
        EXPECT_EQ(u->bBedingung, 1);
    }
}

} // namespace
