// The shared form of the tasks on one named object: names, type and defaults
// of every class, the record (base record, the class's own numbers, name,
// id), and the lookup that ends the vanishing tasks.
#include "tasks/ObjektAufgabe.h"

#include "foundation/CXBinOStream.h"
#include "support/AufgabenArten.h"
#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMbl.h"
#include "support/SchiffArea.h"
#include "tasks/CXAfgb_Bonus.h"
#include "tasks/CXAfgb_Exodus.h"
#include "tasks/CXAfgb_Exodusion.h"
#include "tasks/CXAfgb_Explosion.h"
#include "tasks/CXAfgb_LeitLinie.h"
#include "tasks/CXAfgb_MarkObjekt.h"
#include "tasks/CXAfgb_WartenAufKollision.h"
#include "tasks/CXAfgb_Zerstorung.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{

// One row per class: a factory, the expected class and short names, the task type, and how many
// extra ints the class writes between the base record and the object name.
struct Art
{
    std::unique_ptr<ObjektAufgabe> (*neu)();
    const char* klasse;
    const char* kurz;
    int typ;
    int lZusatz; // own numbers stored before the name, each -1 by default
};

template <class T>
constexpr auto Neu = NeueAufgabe<ObjektAufgabe, T>;

TEST(ObjektAufgabeTest, EveryClassStartsArmedWithItsNamesAndStoresItsFieldsInOrder)
{
    // MarkObjekt and Bonus write one extra int, LeitLinie two, the rest none.
    const Art arten[] = {
        {Neu<CXAfgb_Exodus>, "CXAfgb_Exodus", "Exodus", 55, 0},
        {Neu<CXAfgb_Exodusion>, "CXAfgb_Exodusion", "Exodusion", 56, 0},
        {Neu<CXAfgb_Explosion>, "CXAfgb_Explosion", "Explosion", 54, 0},
        {Neu<CXAfgb_Zerstorung>, "CXAfgb_Zerstorung", "Zerstorung", 58, 0},
        {Neu<CXAfgb_WartenAufKollision>, "CXAfgb_WartenAufKollision", "WartenAufKollision", 42, 0},
        {Neu<CXAfgb_MarkObjekt>, "CXAfgb_MarkObjekt", "MarkObjekt", 67, 1},
        {Neu<CXAfgb_LeitLinie>, "CXAfgb_LeitLinie", "LeitLinie", 68, 2},
        {Neu<CXAfgb_Bonus>, "CXAfgb_Bonus", "Bonus", 69, 1},
    };
    for (const Art& art : arten)
    {
        SCOPED_TRACE(art.klasse);
        std::unique_ptr<ObjektAufgabe> t = art.neu();
        PruefeNamen(*t, art.klasse, art.kurz, art.typ);
        // Every class starts with no object name and an id of 0.
        EXPECT_TRUE(t->sObjekt.IsEmpty());
        EXPECT_EQ(t->lObjektId, 0u);

        t->sObjekt = CXString("ZIEL");
        t->lObjektId = 77;
        CXMemoryS ms;
        t->Schreibe(ms);

        CXMemoryL roh(ms.Bytes());
        // LiesBasis reads the base record and checks it carries the short name.
        LiesBasis(roh, art.kurz);
        // The extra ints were never set, so each must read back as its default -1.
        for (int i = 0; i < art.lZusatz; ++i)
        {
            std::int32_t l = 0;
            roh.GetInt(l);
            EXPECT_EQ(l, -1);
        }
        CXString sObjekt;
        sObjekt.Lies(roh);
        EXPECT_EQ(sObjekt, CXString("ZIEL"));
        std::uint32_t id = 0;
        roh.GetUInt(id);
        EXPECT_EQ(id, 77u);
        // The id is the last field: nothing may follow it.
        EXPECT_EQ(roh.BytesLeft(), 0);
        EXPECT_FALSE(roh.Failed());

        // LiesZurueck reads the record into a fresh instance from the same factory.
        std::unique_ptr<ObjektAufgabe> u = LiesZurueck(art.neu, ms);
        EXPECT_EQ(u->sObjekt, CXString("ZIEL"));
        EXPECT_EQ(u->lObjektId, 77u);
    }
}

TEST(ObjektAufgabeTest, DetailTextShowsTheNameOnly)
{
    CXAfgb_Exodus e;
    e.sObjekt = CXString("FELS");
    EXPECT_EQ(e.GibDetailText(nullptr, false), CXString("(FELS)"));
    CXAfgb_LeitLinie l;
    l.sObjekt = CXString("FELS");
    l.lLinienOption = 3;
    l.lLinienDauer = 250;
    EXPECT_EQ(l.GibDetailText(nullptr, false), CXString("(FELS)")) << "the line's option and lifetime are not shown";
}

TEST(ObjektAufgabeTest, VanishingTasksMarkTheirObjectAndWaitWhileItIsMissing)
{
    struct Fall
    {
        std::unique_ptr<ObjektAufgabe> (*neu)();
        const char* klasse;
        bool bEndetOhneObjekt;
        std::uint8_t CXAreaGrv::*pFlagge;
    };
    // Each class sets a different flag on the body it finds: Exodus bZerstoert, Zerstorung
    // bEntfernt, Exodusion bAufgeloest; only Exodusion ends when its name matches nothing.
    const Fall faelle[] = {
        {Neu<CXAfgb_Exodus>, "CXAfgb_Exodus", false, &CXAreaGrv::bZerstoert},
        {Neu<CXAfgb_Zerstorung>, "CXAfgb_Zerstorung", false, &CXAreaGrv::bEntfernt},
        {Neu<CXAfgb_Exodusion>, "CXAfgb_Exodusion", true, &CXAreaGrv::bAufgeloest},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.klasse);
        // A fresh area per case keeps a flag set in one case from showing in the next.
        SchiffArea a;
        CXAreaMbl* s = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        auto* g = new CXAreaGrv(&a.area, "ASTEROID.NORMAL", 30.0, 0.0);
        g->SetzeName(CXString("FELS"));

        std::unique_ptr<ObjektAufgabe> fehlt = f.neu();
        fehlt->sObjekt = CXString("NIEMAND");
        // An unknown name leaves the id at 0 and the body's flag untouched.
        fehlt->FuehreAus(s);
        EXPECT_EQ(fehlt->IstAktiv(), !f.bEndetOhneObjekt);
        EXPECT_EQ(fehlt->lObjektId, 0u);
        EXPECT_EQ(g->*f.pFlagge, 0);

        std::unique_ptr<ObjektAufgabe> t = f.neu();
        t->sObjekt = CXString("FELS");
        t->FuehreAus(nullptr);
        EXPECT_TRUE(t->IstAktiv()) << "no owner, no frame";
        // With an owner the task finds FELS, keeps its id, sets the flag to 1 and ends; the owner
        // ship's own flags stay 0.
        t->FuehreAus(s);
        EXPECT_FALSE(t->IstAktiv());
        EXPECT_EQ(t->lObjektId, g->Id());
        EXPECT_EQ(g->*f.pFlagge, 1);
        EXPECT_EQ(s->bZerstoert, 0);
        EXPECT_EQ(s->bEntfernt, 0);
    }
}

} // namespace
