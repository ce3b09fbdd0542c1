/*
 * Tests the string-keyed maps. CXMapStringToString stores copies of its values and keeps its keys
 * ordered bytewise. It writes a count followed by key/value pairs, and reading replaces its
 * content even on failure. CXMapStringToPtr stores pointers without owning them.
 */
#include "foundation/CXMapStringToString.h"
#include "foundation/CXMapStringToPtr.h"

#include "foundation/CXBinOStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Encodes an int through the stream itself, so the expected bytes match CXMemoryS's own integer
// format.
std::string Int(std::int32_t v)
{
    CXMemoryS ms;
    ms.PutInt(v);
    return ms.Bytes();
}

// A length-prefixed string, built the same way the map writes keys and values.
std::string Str(const std::string& s) { return Int(static_cast<std::int32_t>(s.size())) + s; }

// Collects the keys in iteration order, which is the map's sort order.
std::vector<std::string> Schluessel(const CXMapStringToString& m)
{
    std::vector<std::string> out;
    for (const auto& [k, v] : m)
        out.push_back(k.Std());
    return out;
}

TEST(CXMapStringToStringTest, SetAtReplacesAndLookupCopiesTheValue)
{
    CXMapStringToString m;
    EXPECT_EQ(m.sKlassenName, "CXMapStringToString");
    EXPECT_TRUE(m.IsEmpty());
    m.SetAt("Name", "alt");
    // A second SetAt on the same key replaces the value instead of adding an entry.
    m.SetAt("Name", "neu");
    EXPECT_EQ(m.GetCount(), 1);
    CXString wert("x");
    ASSERT_TRUE(m.Lookup("Name", wert));
    EXPECT_EQ(wert.Std(), "neu");
    EXPECT_EQ(wert.GetLength(), 3);

    CXString unveraendert("bleibt");
    // A failed Lookup leaves the output string untouched.
    EXPECT_FALSE(m.Lookup("name", unveraendert)) << "keys are case-sensitive";
    EXPECT_EQ(unveraendert.Std(), "bleibt");
}

TEST(CXMapStringToStringTest, KeysAreOrderedByUnsignedBytesPrefixFirst)
{
    CXMapStringToString m;
    // Comparison is by unsigned bytes with a shorter prefix first: "" leads, uppercase comes
    // before lowercase, "abc" comes before "abcd", and "\xfc" sorts after all ASCII.
    for (const char* k : {"abcd", "a", "Z",
                          "\xfc"
                          "ber",
                          "abc", "B", ""})
        m.SetAt(k, "v");
    EXPECT_EQ(Schluessel(m), (std::vector<std::string>{"", "B", "Z", "a", "abc", "abcd",
                                                       "\xfc"
                                                       "ber"}));
}

TEST(CXMapStringToStringTest, WritesCountThenPairsInKeyOrder)
{
    CXMapStringToString m;
    m.SetAt("b", "2");
    m.SetAt("a", "1");
    CXMemoryS ms;
    m.Schreibe(ms);
    // Pairs come out in key order, not insertion order, so "a" is written before "b".
    EXPECT_EQ(ms.Bytes(), Int(2) + Str("a") + Str("1") + Str("b") + Str("2"));

    CXMapStringToString leer;
    CXMemoryS ms2;
    leer.Schreibe(ms2);
    EXPECT_EQ(ms2.Bytes(), Int(0));
}

TEST(CXMapStringToStringTest, ReadReplacesTheContent)
{
    CXMapStringToString quelle;
    quelle.SetAt("Sonne", "gelb");
    quelle.SetAt("Erde", "");
    CXMemoryS ms;
    quelle.Schreibe(ms);

    CXMapStringToString ziel;
    ziel.SetAt("alt", "weg");
    CXMemoryL ml(ms.Bytes());
    // Reading drops "alt" because Lies clears the map before filling it.
    ziel.Lies(ml);
    EXPECT_FALSE(ml.Failed());
    EXPECT_EQ(Schluessel(ziel), (std::vector<std::string>{"Erde", "Sonne"}));
    CXString wert;
    EXPECT_TRUE(ziel.Lookup("Erde", wert));
    EXPECT_EQ(wert.Std(), "");
}

TEST(CXMapStringToStringTest, ReadingEdgeCases)
{
    struct Fall
    {
        const char* name;
        std::string daten;
        bool fehler;
        std::vector<std::string> schluessel;
        const char* wertVonK; // expected value of key "k", or null when absent
    };
    // Each case checks whether the stream failed, which keys survive, and the value of "k".
    // "vorher" is gone in every case, including failures and negative counts.
    const Fall faelle[] = {
        {"count 0 empties", Int(0), false, {}, nullptr},
        {"negative count empties", Int(-3), false, {}, nullptr},
        {"duplicate key keeps the last value", Int(2) + Str("k") + Str("1") + Str("k") + Str("2"), false, {"k"}, "2"},
        {"count larger than the bytes left", Int(5) + Str("k") + Str("1"), true, {}, nullptr},
        {"entry cut off", Int(2) + Str("k") + Str("1") + Str("mm") + Int(5), true, {"k"}, "1"},
        {"value length too long", Int(1) + Str("k") + Int(99) + "abc", true, {}, nullptr},
    };
    for (const Fall& f : faelle)
    {
        CXMapStringToString m;
        m.SetAt("vorher", "x");
        CXMemoryL ml(f.daten);
        m.Lies(ml);
        EXPECT_EQ(ml.Failed(), f.fehler) << f.name;
        EXPECT_EQ(Schluessel(m), f.schluessel) << f.name;
        CXString wert("-");
        EXPECT_EQ(m.Lookup("k", wert), f.wertVonK != nullptr) << f.name;
        if (f.wertVonK)
        {
            EXPECT_EQ(wert.Std(), f.wertVonK) << f.name;
        }
    }
}

TEST(CXMapStringToStringTest, PointerMapStoresWithoutOwning)
{
    int a = 1, b = 2;
    CXMapStringToPtr* m = new CXMapStringToPtr;
    m->SetAt("eins", &a);
    m->SetAt("Eins", &b);
    m->SetAt("eins", &b);
    EXPECT_EQ(m->GetCount(), 2);
    // "eins" and "Eins" are separate keys, and the second SetAt on "eins" replaced &a with &b.
    EXPECT_EQ(m->Lookup("eins"), &b);
    EXPECT_EQ(m->Lookup("Eins"), &b);
    EXPECT_EQ(m->Lookup("zwei"), nullptr);

    m->SetAt("null", nullptr);
    // Lookup returns nullptr both for a missing key and for a stored null.
    EXPECT_EQ(m->Lookup("null"), nullptr) << "a stored null looks like an absent key";

    m->RemoveKey("fehlt");
    // Removing a missing key changes nothing; the count of 3 includes the "null" entry.
    EXPECT_EQ(m->GetCount(), 3);
    m->RemoveKey("eins");
    EXPECT_EQ(m->Lookup("eins"), nullptr);
    EXPECT_EQ(m->GetCount(), 2);

    std::vector<std::string> keys;
    for (const auto& [k, v] : *m)
        keys.push_back(k.Std());
    // "Eins" sorts before "null" bytewise.
    EXPECT_EQ(keys, (std::vector<std::string>{"Eins", "null"}));
    delete m; // the pointed-to ints stay valid
    EXPECT_EQ(a + b, 3);
}

} // namespace
