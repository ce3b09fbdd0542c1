// The shared record of the accident tasks: base record, target name, the
// class's own fields, then the strength; read back into a fresh task of the
// class, and the defaults every class starts with.
#include "tasks/UnfallAufgabe.h"

#include "foundation/CXBinOStream.h"
#include "tasks/CXAfgb_AkkuUnfall.h"
#include "tasks/CXAfgb_HulleUnfall.h"
#include "tasks/CXAfgb_KraftWerkTankUnfall.h"
#include "tasks/CXAfgb_KraftWerkUnfall.h"
#include "tasks/CXAfgb_TreibWerkTankUnfall.h"
#include "tasks/CXAfgb_TreibWerkUnfall.h"
#include "tasks/CXAfgb_WaffenUnfall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace
{

// This sets a weapon number and checks that it, the name and the strength survive a write and a
// read into a second task.
TEST(UnfallAufgabeTest, WeaponNumberIsReadBack)
{
    CXAfgb_WaffenUnfall t;
    t.sObjekt = CXString("ZIEL");
    t.lWaffenNr = 7;
    t.dStaerke = 0.3;
    CXMemoryS ms;
    t.Schreibe(ms);

    CXMemoryL zurueck(ms.Bytes());
    CXAfgb_WaffenUnfall u;
    u.Lies(zurueck);
    EXPECT_EQ(u.sObjekt, CXString("ZIEL"));
    EXPECT_EQ(u.lWaffenNr, 7);
    EXPECT_DOUBLE_EQ(u.dStaerke, 0.3);
    // The record ends after the strength.
    EXPECT_EQ(zurueck.BytesLeft(), 0);
}

// One row per accident class: a factory, the expected class and short names, and the task type.
struct Art
{
    std::unique_ptr<UnfallAufgabe> (*neu)();
    const char* klasse;
    const char* kurz;
    int typ;
    bool bWaffenNr; // the weapon number stands between target and strength
};

// Builds a default task of class T behind the shared UnfallAufgabe pointer, so every row can hold
// the same factory type.
template <class T>
std::unique_ptr<UnfallAufgabe> Neu()
{
    return std::make_unique<T>();
}

TEST(UnfallAufgabeTest, EveryClassStartsArmedWithItsNamesAndStoresItsFieldsInOrder)
{
    const Art arten[] = {
        {Neu<CXAfgb_AkkuUnfall>, "CXAfgb_AkkuUnfall", "AkkuUnfall", 39, false},
        {Neu<CXAfgb_HulleUnfall>, "CXAfgb_HulleUnfall", "HulleUnfall", 41, false},
        {Neu<CXAfgb_KraftWerkUnfall>, "CXAfgb_KraftWerkUnfall", "KraftWerkUnfall", 37, false},
        {Neu<CXAfgb_KraftWerkTankUnfall>, "CXAfgb_KraftWerkTankUnfall", "KraftWerkTankUnfall", 38, false},
        {Neu<CXAfgb_TreibWerkUnfall>, "CXAfgb_TreibWerkUnfall", "TreibWerkUnfall", 34, false},
        {Neu<CXAfgb_TreibWerkTankUnfall>, "CXAfgb_TreibWerkTankUnfall", "TreibWerkTankUnfall", 35, false},
        {Neu<CXAfgb_WaffenUnfall>, "CXAfgb_WaffenUnfall", "WaffenUnfall", 40, true},
    };
    for (const Art& art : arten)
    {
        SCOPED_TRACE(art.klasse);
        std::unique_ptr<UnfallAufgabe> t = art.neu();
        EXPECT_EQ(t->sKlassenName, art.klasse);
        EXPECT_EQ(t->sKurzName, CXString(art.kurz));
        EXPECT_EQ(t->lAufgabenTyp, art.typ);
        // Every class starts active, with no target and a strength of 0.
        EXPECT_TRUE(t->IstAktiv());
        EXPECT_TRUE(t->sObjekt.IsEmpty());
        EXPECT_DOUBLE_EQ(t->dStaerke, 0.0);

        t->sObjekt = CXString("OPFER");
        t->dStaerke = 0.75;
        CXMemoryS ms;
        t->Schreibe(ms);

        // The record read field by field: base record, target, the weapon
        // number where the class has one, strength, nothing after.
        CXMemoryL roh(ms.Bytes());
        // A plain CXAfgb reads the base record, which carries the short name and the type.
        CXAfgb basis;
        basis.Lies(roh);
        EXPECT_EQ(basis.sKurzName, CXString(art.kurz));
        EXPECT_EQ(basis.lAufgabenTyp, art.typ);
        CXString sObjekt;
        sObjekt.Lies(roh);
        EXPECT_EQ(sObjekt, CXString("OPFER"));
        if (art.bWaffenNr)
        {
            std::int32_t lNr = 0;
            roh.GetInt(lNr);
            // The weapon number is never set here, so its default -1 is what was written.
            EXPECT_EQ(lNr, -1);
        }
        double d = 0.0;
        // The strength is a double and the last field.
        roh.GetDouble(d);
        EXPECT_DOUBLE_EQ(d, 0.75);
        EXPECT_EQ(roh.BytesLeft(), 0);
        EXPECT_FALSE(roh.Failed());

        // A fresh task of the same class must read the whole record back, leaving nothing unread.
        std::unique_ptr<UnfallAufgabe> u = art.neu();
        CXMemoryL ml(ms.Bytes());
        u->Lies(ml);
        EXPECT_EQ(u->sObjekt, CXString("OPFER"));
        EXPECT_DOUBLE_EQ(u->dStaerke, 0.75);
        EXPECT_EQ(ml.BytesLeft(), 0);
    }
}

} // namespace
