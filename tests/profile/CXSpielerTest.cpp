/*
 * Tests for the player profile: its defaults, its binary record written by Schreibe and read by
 * Lies, the learning of category values through LerneDazu, level scoring through WerteLevel and
 * the per-level helpers, the resets, and the goal text from LevelZielText. Record and HandRecord
 * build byte strings with CXMemoryS, and CXMemoryL reads them back, so a test can compare whole
 * records byte for byte. Each case builds its own CXSpieler, so no state carries from one case to
 * the next.
 */
#include "profile/CXSpieler.h"

#include "foundation/CXBinOStream.h"
#include "profile/LevelZiel.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Serializes the profile through Schreibe into memory and returns the raw bytes, so two profiles
// compare as plain strings.
std::string Record(CXSpieler& s)
{
    CXMemoryS ms;
    s.Schreibe(ms);
    return ms.Bytes();
}

// A profile record written by hand with the given table counts; every
// category pair is (1000 + i, i) in the first table and (2000 + i, i) in the
// second, level record i is ("L<i>", i, 10 * i, i, -i).
std::string HandRecord(int katZahl, int katDa, int levZahl, int levDa)
{
    // The declared counts katZahl and levZahl are written separately from the entries actually
    // present, katDa and levDa, so a case can declare a count that differs from what the profile
    // holds.
    CXMemoryS ms;
    ms.PutInt(katZahl);
    for (int i = 0; i < katDa; ++i)
        ms.PutInt(1000 + i).PutInt(i);
    for (int i = 0; i < katDa; ++i)
        ms.PutInt(2000 + i).PutInt(i);
    // The test below expects the first of these four strings in sAnrede and the last in
    // sBesterLevel.
    for (const char* s : {"Sie", "Erna", "Otto", "Anna"})
        ms.PutString(s);
    // Nine ints from 100 to 900; the test reads the first back as lBonus and the last as
    // lPunkte21_30.
    for (int v = 1; v <= 9; ++v)
        ms.PutInt(100 * v);
    ms.PutInt(levZahl);
    for (int i = 0; i < levDa; ++i)
    {
        ms.PutString("L" + std::to_string(i));
        ms.PutInt(i).PutInt(10 * i).PutInt(i).PutInt(-i);
    }
    // The final byte is expected to land in bAntwort.
    ms.PutByte(7);
    return ms.Bytes();
}
}

TEST(CXSpielerTest, WorldProfileHasItsDefaultsAndA1114ByteRecord)
{
    CXSpieler s(nullptr, "Du", "BildschirmSchoner");
    EXPECT_EQ(s.sKlassenName, "CXSpieler");
    EXPECT_EQ(s.sAnrede, "Du");
    EXPECT_EQ(s.sSpielerName, "BildschirmSchoner");
    // No service has been connected in this test, so the constructor leaves the profile off-line.
    EXPECT_EQ(s.bOnline, 0) << "no service host: off-line";
    for (int i = 0; i < CXSpieler::klKategorien; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.aKategorie[i].lWert, 50);
        EXPECT_EQ(s.aKategorie[i].lAnzahl, 0);
        EXPECT_EQ(s.aKategorieStart[i].lWert, 50);
        EXPECT_EQ(s.aKategorieStart[i].sName, s.aKategorie[i].sName);
    }
    EXPECT_EQ(s.aKategorie[0].sName, "DENKEN");
    EXPECT_EQ(s.aKategorie[12].sName, "REAGIEREN");
    EXPECT_EQ(s.aKategorie[17].sName, "GESAMT");
    EXPECT_EQ(s.aLevel[0].sName, "GESAMT");
    for (int i = 1; i < CXSpieler::klLevel; ++i)
    {
        EXPECT_EQ(s.aLevel[i].sName, "LEER");
        EXPECT_EQ(s.aLevel[i].lMal, 0);
        EXPECT_EQ(s.aLevel[i].lBester, 0);
    }
    EXPECT_EQ(s.lLetztePunkte, 1000);
    EXPECT_EQ(s.pListe1, nullptr);
    // Emptying lists that were never filled must leave the pointer null.
    s.LeereListen();
    EXPECT_EQ(s.pListe1, nullptr);

    const std::string r = Record(s);
    // The factory profile below writes 1097 bytes; the 17-byte difference matches the longer
    // names: "Du" is one byte longer than "." and "BildschirmSchoner" is 16 bytes longer.
    ASSERT_EQ(r.size(), 1114u);
    // Category count first, the answer flag last; the strings sit after the
    // two tables of 18 pairs.
    CXMemoryL ml(r);
    std::int32_t n = 0;
    ml.GetInt(n);
    EXPECT_EQ(n, 18);
    // Offset 4 + 288 skips the 4-byte count and two tables of 18 pairs of 4-byte ints (2 * 18 * 8
    // = 288); the first string follows as a 4-byte little-endian length 2 and then the bytes "Du".
    EXPECT_EQ(r.substr(4 + 288, 4 + 2), std::string("\x02\0\0\0Du", 6));
    EXPECT_EQ(r.back(), '\0');
}

TEST(CXSpielerTest, FactoryProfileHasDotNamesAndA1097ByteRecord)
{
    // The name-based factory uses the default constructor, which sets both names to ".".
    std::unique_ptr<CXObjekt> obj(CXObjekt::CreateByName("CXSpieler"));
    auto* s = dynamic_cast<CXSpieler*>(obj.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sAnrede, ".");
    EXPECT_EQ(s->sSpielerName, ".");
    EXPECT_EQ(Record(*s).size(), 1097u);
}

TEST(CXSpielerTest, RecordReadsBackEveryArchivedField)
{
    CXSpieler a(nullptr, "Sie", "Zoë");
    for (int i = 0; i < CXSpieler::klKategorien; ++i)
    {
        // With these values category 17 gets lWert 51 (17 * 3) and lAnzahl 18 (17 + 1), and the
        // start table entry 4 gets 96 (100 - 4); the checks after reading expect exactly these
        // values.
        a.aKategorie[i] = {i * 3, i + 1, a.aKategorie[i].sName};
        a.aKategorieStart[i].lWert = 100 - i;
    }
    a.sBesterGesamt = "Ben";
    a.sBesterLevel = "Kim";
    a.lBonus = -15;
    a.lLevelBestPunkte = 4000;
    a.lHoechsterLevel = 7;
    a.lLetztePunkte = 1234;
    a.lBestPunkte = 99999;
    a.lPunkte01_10 = 1;
    a.lPunkte11_20 = 2;
    // INT_MIN checks that the most extreme 32-bit value survives the round trip.
    a.lPunkte21_30 = INT_MIN;
    a.aLevel[5] = {"Fuenf", 3, 4500, 5, 4000};
    a.bAntwort = 1;
    // Not archived: the on-line flag and the score blocks.
    a.bOnline = 1;
    a.aWertung[0].lPunktSumme = 77;

    const std::string r = Record(a);
    CXMemoryL ml(r);
    std::unique_ptr<CXObjekt> obj(CXObjekt::CreateByName("CXSpieler"));
    auto* b = dynamic_cast<CXSpieler*>(obj.get());
    ASSERT_NE(b, nullptr);
    b->Lies(ml);
    EXPECT_FALSE(ml.Failed());
    EXPECT_EQ(ml.BytesLeft(), 0);
    // Writing the read-back profile again must reproduce the same bytes, so every archived field
    // makes the round trip.
    EXPECT_EQ(Record(*b), r);
    EXPECT_EQ(b->sAnrede, "Sie");
    EXPECT_EQ(b->sSpielerName.GetLength(), 3);
    EXPECT_EQ(b->aKategorie[17].lWert, 51);
    EXPECT_EQ(b->aKategorie[17].lAnzahl, 18);
    EXPECT_EQ(b->aKategorieStart[4].lWert, 96);
    EXPECT_EQ(b->lBonus, -15);
    EXPECT_EQ(b->lLetztePunkte, 1234);
    EXPECT_EQ(b->lPunkte21_30, INT_MIN);
    EXPECT_EQ(b->aLevel[5].sName, "Fuenf");
    EXPECT_EQ(b->aLevel[5].lVorher, 4000);
    EXPECT_EQ(b->bAntwort, 1);
    // bOnline and the score blocks are not archived, so the reader keeps its own defaults of 0.
    EXPECT_EQ(b->bOnline, 0);
    EXPECT_EQ(b->aWertung[0].lPunktSumme, 0);
}

TEST(CXSpielerTest, OtherTableCountsAreClampedAndSurplusEntriesSkipped)
{
    struct Fall
    {
        int katZahl, katDa, levZahl, levDa;
        int katGelesen, levGelesen;
    };
    // Counts above 18 categories or 31 levels are read only up to those limits, with the surplus
    // entries consumed and skipped; smaller counts leave the remaining entries at their defaults;
    // zero or negative counts read nothing.
    const Fall faelle[] = {
        {18, 18, 31, 31, 18, 31}, {20, 20, 33, 33, 18, 31}, {5, 5, 2, 2, 5, 2},
        {0, 0, 0, 0, 0, 0},       {-3, 0, -1, 0, 0, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.katZahl);
        CXSpieler s;
        CXMemoryL ml(HandRecord(f.katZahl, f.katDa, f.levZahl, f.levDa));
        s.Lies(ml);
        EXPECT_FALSE(ml.Failed());
        // No bytes left means the surplus entries were read past rather than left in the stream,
        // so the fields after each table still line up.
        EXPECT_EQ(ml.BytesLeft(), 0);
        for (int i = 0; i < CXSpieler::klKategorien; ++i)
        {
            const bool gelesen = i < f.katGelesen;
            EXPECT_EQ(s.aKategorie[i].lWert, gelesen ? 1000 + i : 50) << i;
            EXPECT_EQ(s.aKategorieStart[i].lWert, gelesen ? 2000 + i : 50) << i;
        }
        // What follows the tables lands in its own fields.
        EXPECT_EQ(s.sAnrede, "Sie");
        EXPECT_EQ(s.sBesterLevel, "Anna");
        EXPECT_EQ(s.lBonus, 100);
        EXPECT_EQ(s.lPunkte21_30, 900);
        for (int i = 0; i < CXSpieler::klLevel; ++i)
        {
            const bool gelesen = i < f.levGelesen;
            EXPECT_EQ(s.aLevel[i].lBester, gelesen ? 10 * i : 0) << i;
            if (gelesen)
            {
                EXPECT_EQ(s.aLevel[i].sName, ("L" + std::to_string(i)).c_str());
            }
        }
        EXPECT_EQ(s.bAntwort, 7);
    }
}

TEST(CXSpielerTest, LearningFollowsTheWorkedExamples)
{
    struct Schritt
    {
        int kategorie, punkte;
    };
    struct Erwartet
    {
        int index, wert, anzahl;
    };
    struct Fall
    {
        std::vector<Schritt> schritte;
        std::vector<Erwartet> danach;
    };
    // From the default value 50, 100 points in category 0 raise it and category 13 to 70, while 10
    // points lower category 0 to 22 and move category 14 instead of 13. Category 15 only counts
    // the steps, and category 17 shifts slightly with every step.
    const Fall faelle[] = {
        {{{0, 100}}, {{0, 70, 1}, {13, 70, 1}, {14, 50, 0}, {15, 50, 1}, {17, 52, 1}}},
        {{{0, 100}, {12, 100}}, {{0, 70, 1}, {12, 70, 1}, {13, 83, 2}, {15, 50, 2}, {17, 54, 2}}},
        {{{0, 10}}, {{0, 22, 1}, {13, 50, 0}, {14, 22, 1}, {15, 50, 1}, {17, 46, 1}}},
        // The boundary between failure and success.
        {{{3, 25}}, {{14, 35, 1}, {13, 50, 0}}},
        {{{3, 26}}, {{13, 36, 1}, {14, 50, 0}}},
    };
    for (const Fall& f : faelle)
    {
        CXSpieler s;
        for (const Schritt& x : f.schritte)
            s.LerneDazu(x.kategorie, x.punkte);
        for (const Erwartet& e : f.danach)
        {
            SCOPED_TRACE(::testing::Message() << f.schritte.size() << " steps, category " << e.index);
            EXPECT_EQ(s.aKategorie[e.index].lWert, e.wert);
            EXPECT_EQ(s.aKategorie[e.index].lAnzahl, e.anzahl);
        }
    }
}

TEST(CXSpielerTest, LearningAnUnknownCategoryChangesNothing)
{
    // Categories outside 0 to 17 must leave the whole written record unchanged, including the
    // lAnzahl counters.
    for (int k : {18, -1, INT_MIN})
    {
        CXSpieler s;
        const std::string vorher = Record(s);
        s.LerneDazu(k, 100);
        EXPECT_EQ(Record(s), vorher) << k;
    }
}

TEST(CXSpielerTest, AZeroCategoryRestartsTheProductButKeepsItsWeight)
{
    // Every category 0 except the last two: only their factors remain, while
    // the weights of all eighteen divide the exponent.
    CXSpieler s;
    for (int i = 0; i < 16; ++i)
        s.aKategorie[i].lWert = 0;
    s.aKategorie[16].lWert = 100;
    s.aKategorie[17].lWert = 100;
    s.LerneDazu(16, 100); // 16 stays 100; ERFOLG 0 -> 0; ERFAHRUNG sqrt(0 * 100) = 0
    // The product restarts at category 16: 100^1.01 * 100^1, over a weight sum
    // of 18.03.
    EXPECT_EQ(s.aKategorie[17].lWert, 2);

    // With every category at 0 the total stays 0, but its lAnzahl counter still goes up by one.
    CXSpieler null;
    for (int i = 0; i < 18; ++i)
        null.aKategorie[i].lWert = 0;
    null.LerneDazu(0, 100);
    EXPECT_EQ(null.aKategorie[17].lWert, 0);
    EXPECT_EQ(null.aKategorie[17].lAnzahl, 1);
}

TEST(CXSpielerTest, LevelScoresFollowTheirTerms)
{
    struct Fall
    {
        int level, bonus;
        double tank;
        int frames, strecke;
        int tankP, zeitP, wegeP, punkte;
    };
    // Each score is the level's base minus the deductions plus lBonus, and never less than 1. For
    // level 3: 1750 - 3000 - 500 - 200 - 2 gives -1952, so the result is 1. For level 9: 2500 -
    // 500 - 200 = 1800. For level 2: 5000 - 1 - 1 + 3 = 5001, where 3 frames and 3 units of
    // distance each cost 1.5, truncated to 1.
    const Fall faelle[] = {
        {1, 0, 200.0, 0, 0, 0, 0, 0, 2500},
        {3, -2, 190.0, 1000, 400, -3000, -500, -200, 1},
        {9, 0, 190.0, 1000, 400, 0, -500, -200, 1800},
        {10, 0, 0.0, 1000, 400, 0, -500, -200, 6500},
        {1, 0, 200.0, 0, 400, 0, 0, -100, 2400},
        {2, 3, 200.0, 3, 3, 0, -1, -1, 5001}, // truncation toward zero
        {5, 0, 150.0, 0, 0, -15000, 0, 0, 1}, // far below zero scores 1
        {4, -2999, 200.0, 0, 0, 0, 0, 0, 1}, // exactly 1
        {6, -2998, 200.0, 0, 0, 0, 0, 0, 2},
        {8, INT_MAX, 200.0, 0, 0, 0, 0, 0, 1}, // the 32-bit sum wraps
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.level);
        CXSpieler s;
        s.lBonus = f.bonus;
        EXPECT_EQ(s.WerteLevel(f.level, f.tank, f.frames, f.strecke), f.punkte);
        EXPECT_EQ(s.lLetztePunkte, f.punkte);
        EXPECT_EQ(s.GibPunktSumme(f.level), f.punkte);
        // Levels 1 to 8 keep their terms in aWertung, including tank points; levels 9 and 10 keep
        // theirs in aWertungKurz, which has no tank term.
        if (f.level <= 8)
        {
            const LevelWertung& b = s.aWertung[f.level - 1];
            EXPECT_EQ(b.lTankPunkte, f.tankP);
            EXPECT_EQ(b.lZeitPunkte, f.zeitP);
            EXPECT_EQ(b.lWegePunkte, f.wegeP);
        }
        else
        {
            const LevelWertungKurz& b = s.aWertungKurz[f.level - 9];
            EXPECT_EQ(b.lZeitPunkte, f.zeitP);
            EXPECT_EQ(b.lWegePunkte, f.wegeP);
        }
    }
    CXSpieler s;
    // With a full tank and no frames or distance, the direct per-level calls return the bare base
    // points of their levels.
    EXPECT_EQ(s.WerteLevel02(200.0, 0, 0), 5000);
    EXPECT_EQ(s.WerteLevel07(200.0, 0, 0), 3000);
    EXPECT_EQ(s.WerteLevel10(0.0, 0, 0), 7200);
}

TEST(CXSpielerTest, NegativeFramesClearOnlyTheSum)
{
    CXSpieler s;
    // These first calls fill the blocks of levels 3 and 9. The calls with negative frames below
    // must leave those terms as they were.
    s.WerteLevel03(190.0, 100, 10);
    s.WerteLevel09(0.0, 100, 10);
    const int letzte = s.lLetztePunkte;
    // A negative frame count is returned as the result itself; only the sum is cleared. The tank
    // and time terms are still those of the earlier call (tank 190 cost 3000, 100 frames cost 50).
    EXPECT_EQ(s.WerteLevel03(200.0, -5, 0), -5);
    EXPECT_EQ(s.aWertung[2].lPunktSumme, 0);
    EXPECT_EQ(s.aWertung[2].lTankPunkte, -3000);
    EXPECT_EQ(s.aWertung[2].lZeitPunkte, -50);
    EXPECT_EQ(s.WerteLevel09(0.0, -1, 0), -1);
    EXPECT_EQ(s.aWertungKurz[0].lPunktSumme, 0);
    EXPECT_EQ(s.aWertungKurz[0].lWegePunkte, -5);
    // lLetztePunkte is not touched by a call with negative frames.
    EXPECT_EQ(s.lLetztePunkte, letzte);
}

TEST(CXSpielerTest, ResetRestoresBlocksBonusAndRecords)
{
    CXSpieler s;
    for (int l = 1; l <= 10; ++l)
        s.WerteLevel(l, 100.0, 50, 50);
    s.lBonus = 40;
    s.aLevel[4] = {"Vier", 2, 300, 4, 200};
    s.lPunkte11_20 = 9;
    s.SetzeWertungZurueck();
    // Base points of levels 1 to 8 after a reset, each with a tank reference of 200.
    const int basis[] = {2500, 5000, 1750, 3000, 6000, 3000, 3000, 6000};
    for (int l = 1; l <= 8; ++l)
    {
        const LevelWertung& b = s.aWertung[l - 1];
        EXPECT_EQ(b.lBasisPunkte, basis[l - 1]) << l;
        EXPECT_EQ(b.dTankBezug, 200.0);
        // After a reset every computed term and the sum are zero.
        EXPECT_EQ(b.lZeitPunkte + b.lWegePunkte + b.lTankPunkte + b.lPunktSumme, 0) << l;
    }
    EXPECT_EQ(s.aWertungKurz[0].lBasisPunkte, 2500);
    EXPECT_EQ(s.aWertungKurz[1].lBasisPunkte, 7200);
    EXPECT_EQ(s.aWertungKurz[1].lPunktSumme, 0);
    EXPECT_EQ(s.lBonus, 0);
    EXPECT_EQ(s.lLetztePunkte, 1000);
    EXPECT_EQ(s.aLevel[4].sName, "LEER");
    EXPECT_EQ(s.aLevel[4].lBester, 0);
    EXPECT_EQ(s.lPunkte11_20, 0);

    // A block reset with a best replaces the level's best; 0 keeps it.
    s.aLevel[3].lBester = 50;
    s.lBonus = 5;
    s.SetzeLevelBlockZurueck03(0);
    EXPECT_EQ(s.aLevel[3].lBester, 50);
    EXPECT_EQ(s.lBonus, 0);
    s.SetzeLevelBlockZurueck03(-7);
    EXPECT_EQ(s.aLevel[3].lBester, -7);
    // The block reset also restores the base points of level 3.
    EXPECT_EQ(s.aWertung[2].lBasisPunkte, 1750);
}

TEST(CXSpielerTest, GoalTextShowsConditionAndLinesBelowTheHeadline)
{
    struct Fall
    {
        const char* beschreibung;
        const char* text;
    };
    // The number between "<<" and ">>" appears in parentheses after the condition. The first line
    // after the marker is taken as the headline and dropped. An empty description gives (0) and
    // the goal name as its only line.
    const Fall faelle[] = {
        {"<<3>>\nKopf\nZeile A\nZeile B", "ZielKreis: LevelEnde\nBedingung:\n? Im ZielKreis : (3)\nZeile A\nZeile B"},
        // Triple breaks count as single ones before the headline is dropped.
        {"<< 12>>\n\n\nKopf\n\n\nRest", "ZielKreis: LevelEnde\nBedingung:\n? Im ZielKreis : (12)\nRest"},
        // Without ">>" and a break the text loses only its first line.
        {"7 Runden\nRest", "ZielKreis: LevelEnde\nBedingung:\n? Im ZielKreis : (7)\nRest"},
        {"", "ZielKreis: LevelEnde\nBedingung:\n? Im ZielKreis : (0)\nLevelEnde"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(LevelZielText("LevelEnde", f.beschreibung), f.text) << f.beschreibung;
}
