// The shared form of the condition tasks: names, type and defaults, and the
// record (task base record, code, reserve, thresholds, then the four texts
// in the class's order, no captions).
#include "tasks/BedingungsAufgabe.h"

#include "foundation/CXBinOStream.h"
#include "support/AufgabenArten.h"
#include "tasks/CXAfgb_GehZuWenn.h"
#include "tasks/CXAfgb_SolangeBis_B.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// One condition-task class under test: its factory, expected class name, short name and type
// number, and the four texts in the order its record stores them.
struct Art
{
    std::unique_ptr<BedingungsAufgabe> (*neu)();
    const char* klasse;
    const char* kurz;
    int typ;
    std::vector<std::string> texte;
};

template <class T>
constexpr auto Neu = NeueAufgabe<BedingungsAufgabe, T>;

TEST(BedingungsAufgabeTest, EveryClassStartsArmedAndStoresItsTextsInItsOrder)
{
    // Both classes write the same four texts in different orders. GehZuWenn puts the label first,
    // while SolangeBis_B puts the two comparisons first.
    const Art arten[] = {
        {Neu<CXAfgb_GehZuWenn>, "CXAfgb_GehZuWenn", "GehZuWenn", 5, {"MARKE", "<", ">", "SUBJEKT"}},
        {Neu<CXAfgb_SolangeBis_B>, "CXAfgb_SolangeBis_B", "SolangeBis", 8, {"<", ">", "MARKE", "SUBJEKT"}},
    };
    for (const Art& art : arten)
    {
        SCOPED_TRACE(art.klasse);
        std::unique_ptr<BedingungsAufgabe> t = art.neu();
        PruefeNamen(*t, art.klasse, art.kurz, art.typ);
        EXPECT_EQ(t->lBedingung, 0);
        EXPECT_TRUE(t->sMarke.IsEmpty());
        EXPECT_TRUE(t->sObjekt.IsEmpty());

        t->lBedingung = 1005;
        t->dReserve = 0.5;
        t->dSchwelle1 = 2.0;
        t->dSchwelle2 = 3.0;
        t->sVergleich1 = "<";
        t->sVergleich2 = ">";
        t->sMarke = "MARKE";
        t->sObjekt = "SUBJEKT";
        // sText1 is not part of the record, so the task read back has it empty.
        t->sText1 = "nicht im Record";
        CXMemoryS ms;
        t->Schreibe(ms);

        // The bytes are read by hand. LiesBasis takes the shared task record; then come the
        // condition code as a 32-bit int, the reserve and both thresholds as doubles, and finally
        // the four strings.
        CXMemoryL roh(ms.Bytes());
        LiesBasis(roh, art.kurz);
        std::int32_t l = 0;
        roh.GetInt(l);
        EXPECT_EQ(l, 1005);
        for (double soll : {0.5, 2.0, 3.0})
        {
            double d = 0.0;
            roh.GetDouble(d);
            EXPECT_EQ(d, soll);
        }
        for (const std::string& soll : art.texte)
        {
            CXString s;
            s.Lies(roh);
            EXPECT_EQ(s.Std(), soll);
        }
        // No byte may remain, so the record ends with the last text.
        EXPECT_EQ(roh.BytesLeft(), 0);
        EXPECT_FALSE(roh.Failed());

        // The round trip checks a sample of the fields and that the unrecorded sText1 stays empty.
        std::unique_ptr<BedingungsAufgabe> u = LiesZurueck(art.neu, ms);
        EXPECT_EQ(u->sMarke, CXString("MARKE"));
        EXPECT_EQ(u->sVergleich2, CXString(">"));
        EXPECT_EQ(u->dSchwelle2, 3.0);
        EXPECT_TRUE(u->sText1.IsEmpty());
    }
}

} // namespace
