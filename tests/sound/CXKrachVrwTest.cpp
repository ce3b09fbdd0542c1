/*
 * Tests the sound-effect manager CXKrachVrw against real audio files written into a fresh
 * temporary working folder. Each test first writes files under Klang/_XT with Dateien, then Lade
 * fills the manager's name list and calls LadeKlaenge with the folder "/_XT", so only names whose
 * files exist get entries. Checks read the entry map pEintraege and the SFML sound and buffer each
 * entry points at. The tests cover loading defaults, the start number, the queue, the play and
 * stop rules, volume and pitch limits, and the binary Schreibe/Lies record format and its round
 * trip.
 */
#include "sound/CXKrachVrw.h"

#include "foundation/CXBinOStream.h"
#include "support/KlangDateien.h"
#include "support/TempOrdner.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A manager over names in ./Klang/_XT of a fresh working folder; only the
// files of the names given to Dateien exist.
class CXKrachVrwTest : public ::testing::Test
{
protected:
    TempOrdner ordner{true};

    // ms is each file's length in milliseconds. A failed ASSERT here only returns from this
    // helper; the test is marked failed but goes on, so later checks may report their own failures
    // too.
    void Dateien(std::initializer_list<std::string> namen, int ms = 2000)
    {
        ASSERT_TRUE(LegeTonDateienAn("Klang/_XT", namen, ms));
    }

    std::unique_ptr<CXKrachVrw> Lade(std::initializer_list<const char*> namen, bool warteschlange = false,
                                     int start = 0)
    {
        // The name list must be filled before LadeKlaenge runs, because loading walks that list.
        // Files written to Klang/_XT are found under the folder argument "/_XT".
        auto vrw = std::make_unique<CXKrachVrw>();
        for (const char* name : namen)
            vrw->pNamen->push_back(new CXString(name));
        // The return value is dropped; tests read the outcome from bAllesGeladen, pEintraege and
        // the queue instead.
        vrw->LadeKlaenge("/_XT", warteschlange, start);
        return vrw;
    }

    static sf::Sound::Status Status(const CXKrachVrw& vrw, const char* name)
    {
        // Eintrag returns null for a name that did not load, so callers pass only names they know
        // are loaded.
        return vrw.Eintrag(name)->pKlang->getStatus();
    }

    // The names whose sounds are playing, in name order.
    static std::vector<std::string> Spielende(const CXKrachVrw& vrw)
    {
        std::vector<std::string> namen;
        // The map yields a name and an untyped pointer; each pointer is cast back to the entry
        // type to reach its sound.
        for (const auto& [name, p] : *vrw.pEintraege)
            if (static_cast<CXKlangEintrag*>(p)->pKlang->getStatus() == sf::Sound::Playing)
                namen.push_back(name.Std());
        return namen;
    }
};
} // namespace

TEST_F(CXKrachVrwTest, LoadsEveryListedFileWithTheStartingValues)
{
    Dateien({"Eins", "Zwei"});
    auto vrw = Lade({"Eins", "Zwei"});
    // 1 means every listed file loaded. A fresh entry keeps the default volume 100 but plays at
    // 50, with pitch 1. Its sound is bound to the entry's own buffer.
    EXPECT_EQ(vrw->bAllesGeladen, 1);
    EXPECT_EQ(vrw->sOrdner, "/_XT");
    EXPECT_EQ(vrw->pEintraege->GetCount(), 2);
    EXPECT_EQ(vrw->Puffer.size(), 2u);
    EXPECT_EQ(vrw->Klaenge.size(), 2u);
    EXPECT_EQ(vrw->pWarteschlange, nullptr);
    const CXKlangEintrag* e = vrw->Eintrag("Zwei");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->sName, "Zwei");
    EXPECT_EQ(e->sEndung, ".ogg");
    EXPECT_EQ(e->bWiederholen, 0);
    EXPECT_EQ(e->bAktiv, 0);
    EXPECT_EQ(e->bArt, 0);
    EXPECT_EQ(e->dLautstaerkeVorgabe, 100.0);
    EXPECT_EQ(e->dLautstaerke, 50.0);
    EXPECT_EQ(e->dTonhoeheVorgabe, 1.0);
    EXPECT_EQ(e->dTonhoehe, 1.0);
    EXPECT_FLOAT_EQ(e->pKlang->getVolume(), 50.0f);
    EXPECT_EQ(e->pKlang->getBuffer(), e->pPuffer);
    EXPECT_GT(e->pPuffer->getSampleCount(), 0u);
    // Start 0 plays nothing after loading.
    EXPECT_TRUE(Spielende(*vrw).empty());
}

TEST_F(CXKrachVrwTest, MissingFileCostsOnlyItsNameAndStaysQuiet)
{
    Dateien({"Eins", "Drei"});
    // Both streams are captured to show that a missing file is passed over without a message.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    auto vrw = Lade({"Eins", "Zwei", "Drei"});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Three names were listed but only two files exist: the load counts as incomplete, there are
    // two entries, and only two buffers are kept.
    EXPECT_EQ(vrw->bAllesGeladen, 0);
    EXPECT_EQ(vrw->pEintraege->GetCount(), 2);
    EXPECT_EQ(vrw->Eintrag("Zwei"), nullptr);
    EXPECT_EQ(vrw->Puffer.size(), 2u);
    // Playing or tuning the missing name does nothing.
    vrw->Spiele("Zwei", true);
    vrw->SetzeLautstaerkeUndTonhoehe("Zwei", 10.0, 2.0);
    EXPECT_TRUE(Spielende(*vrw).empty());
}

TEST_F(CXKrachVrwTest, StartNumberCountsMissingNamesToo)
{
    Dateien({"Eins", "Drei"});
    const struct
    {
        int start;
        std::vector<std::string> spielt;
    } faelle[] = {{0, {}}, {-1, {}}, {1, {"Eins"}}, {2, {}}, {3, {"Drei"}}, {4, {}}};
    for (const auto& f : faelle)
    {
        auto vrw = Lade({"Eins", "Zwei", "Drei"}, false, f.start);
        EXPECT_EQ(Spielende(*vrw), f.spielt) << "start " << f.start;
    }
}

TEST_F(CXKrachVrwTest, QueueFlagQueuesEveryLoadedEntryActive)
{
    Dateien({"Eins", "Zwei"});
    // "Fehlt" has no file, so the queue gets only the two loaded entries, keyed by name and set
    // active.
    auto vrw = Lade({"Eins", "Fehlt", "Zwei"}, true);
    ASSERT_NE(vrw->pWarteschlange, nullptr);
    EXPECT_EQ(vrw->pWarteschlange->GetCount(), 2);
    EXPECT_EQ(vrw->pWarteschlange->Lookup("Eins"), vrw->Eintrag("Eins"));
    EXPECT_EQ(vrw->Eintrag("Zwei")->bAktiv, 1);
}

TEST_F(CXKrachVrwTest, WithoutNameListLoadingFails)
{
    CXKrachVrw vrw;
    // The list is deleted and nulled so the manager has no name list at all. Loading then fails,
    // but the folder is still recorded and no queue is made even though the queue flag is set.
    delete vrw.pNamen;
    vrw.pNamen = nullptr;
    EXPECT_FALSE(vrw.LadeKlaenge("/_XT", true, 1));
    EXPECT_EQ(vrw.bAllesGeladen, 0);
    EXPECT_EQ(vrw.sOrdner, "/_XT");
    EXPECT_EQ(vrw.pWarteschlange, nullptr);
}

TEST_F(CXKrachVrwTest, SwitchFollowsTheEffectsSwitchAtConstruction)
{
    // gbKrachErlaubt is copied into bEingeschaltet when the manager is built. It is saved and
    // restored so other tests see its old value.
    const std::uint8_t alt = gbKrachErlaubt;
    gbKrachErlaubt = 1;
    CXKrachVrw an;
    gbKrachErlaubt = 0;
    CXKrachVrw aus;
    gbKrachErlaubt = alt;
    EXPECT_EQ(an.bEingeschaltet, 1);
    EXPECT_EQ(aus.bEingeschaltet, 0);
    EXPECT_EQ(an.sOrdner, "./");
    EXPECT_EQ(an.sKlassenName, "CXKrachVrw");
    // Active needs both the switch and a complete load.
    EXPECT_FALSE(an.IstAktiv());
    an.bAllesGeladen = 1;
    EXPECT_TRUE(an.IstAktiv());
}

TEST_F(CXKrachVrwTest, PlayAndStopFollowTheSoundsStateAndRepeatFlag)
{
    Dateien({"Ton"});
    enum Zustand
    {
        Gestoppt,
        Pausiert,
        Spielt
    };
    // Each case sets up the sound's state and the two flags, then calls Spiele. With on: a playing
    // sound keeps playing, and its active flag ends as the repeat flag was; stopped or paused
    // sounds start and become active. With off: a stopped sound stays stopped with its flag kept,
    // while a paused or playing one stops and loses the flag.
    const struct
    {
        Zustand vorher;
        std::uint8_t wiederholen;
        std::uint8_t aktiv;
        bool an;
        sf::Sound::Status nachher;
        std::uint8_t aktivNachher;
    } faelle[] = {
        {Spielt, 0, 1, true, sf::Sound::Playing, 0},    {Spielt, 1, 0, true, sf::Sound::Playing, 1},
        {Gestoppt, 0, 1, true, sf::Sound::Playing, 1},  {Gestoppt, 1, 0, true, sf::Sound::Playing, 1},
        {Pausiert, 0, 1, true, sf::Sound::Playing, 1},  {Gestoppt, 0, 1, false, sf::Sound::Stopped, 1},
        {Pausiert, 0, 1, false, sf::Sound::Stopped, 0}, {Spielt, 0, 1, false, sf::Sound::Stopped, 0},
    };
    auto vrw = Lade({"Ton"});
    CXKlangEintrag* e = vrw->Eintrag("Ton");
    for (const auto& f : faelle)
    {
        // Stopping first clears the state left by the case before, so each case starts from the
        // same place before play and pause bring it to its state.
        e->pKlang->stop();
        if (f.vorher != Gestoppt)
            e->pKlang->play();
        if (f.vorher == Pausiert)
            e->pKlang->pause();
        e->bWiederholen = f.wiederholen;
        e->bAktiv = f.aktiv;
        vrw->Spiele("Ton", f.an);
        EXPECT_EQ(e->pKlang->getStatus(), f.nachher) << int(f.vorher) << " " << f.an;
        EXPECT_EQ(e->bAktiv, f.aktivNachher) << int(f.vorher) << " " << f.an;
    }
}

TEST_F(CXKrachVrwTest, StartingRestartsAPlayingSoundButResumesAPausedOne)
{
    // The file lasts 10 s, so an offset of 8 s lies inside it.
    Dateien({"Ton"}, 10000);
    auto vrw = Lade({"Ton"});
    sf::Sound* klang = vrw->Eintrag("Ton")->pKlang;
    klang->play();
    klang->setPlayingOffset(sf::seconds(8.0f));
    vrw->Spiele("Ton", true);
    // Starting a sound that is already playing begins it again from the start; starting a paused
    // sound resumes it from where it was.
    EXPECT_LT(klang->getPlayingOffset().asSeconds(), 8.0f);

    klang->pause();
    klang->setPlayingOffset(sf::seconds(8.0f));
    vrw->Spiele("Ton", true);
    EXPECT_EQ(klang->getStatus(), sf::Sound::Playing);
    EXPECT_GE(klang->getPlayingOffset().asSeconds(), 8.0f);
}

TEST_F(CXKrachVrwTest, StopAllHonoursKindAndActiveFlags)
{
    Dateien({"Eins", "Zwei"});
    // The queue flag makes both entries active, so the checks below can tell whether a stop clears
    // the flag.
    auto vrw = Lade({"Eins", "Zwei"}, true);
    vrw->Spiele("Eins", true);
    vrw->Spiele("Zwei", true);
    // Loading gives every entry kind 0: the kind-1 stop stops nothing.
    vrw->StoppeAlle(true, true);
    EXPECT_EQ(Spielende(*vrw), (std::vector<std::string>{"Eins", "Zwei"}));
    EXPECT_EQ(vrw->Eintrag("Eins")->bAktiv, 1);

    vrw->Eintrag("Zwei")->bArt = 1;
    // With (true, true) only kind-1 entries stop, and "Zwei" loses its active flag while kind-0
    // "Eins" keeps playing.
    vrw->StoppeAlle(true, true);
    EXPECT_EQ(Spielende(*vrw), (std::vector<std::string>{"Eins"}));
    EXPECT_EQ(vrw->Eintrag("Eins")->bAktiv, 1);
    EXPECT_EQ(vrw->Eintrag("Zwei")->bAktiv, 0);

    // With (false, false) every sound stops, but the active flags stay as they were.
    vrw->StoppeAlle(false, false);
    EXPECT_TRUE(Spielende(*vrw).empty());
    EXPECT_EQ(vrw->Eintrag("Eins")->bAktiv, 1);
}

TEST_F(CXKrachVrwTest, VolumeRule)
{
    Dateien({"Eins", "Zwei"});
    auto vrw = Lade({"Eins", "Zwei"});
    vrw->Spiele("Eins", true);
    const struct
    {
        double wunsch;
        double ergebnis;
    } faelle[] = {{-5.0, 100.0}, {250.0, 100.0}, {0.0, 0.0},
                  {37.5, 37.5},  {100.0, 100.0}, {std::numeric_limits<double>::quiet_NaN(), 100.0}};
    for (const auto& f : faelle)
    {
        vrw->SetzeLautstaerkeUndTonhoehe("Eins", f.wunsch, -1.0);
        const CXKlangEintrag* e = vrw->Eintrag("Eins");
        EXPECT_EQ(e->dLautstaerke, f.ergebnis) << f.wunsch;
        EXPECT_FLOAT_EQ(e->pKlang->getVolume(), static_cast<float>(f.ergebnis)) << f.wunsch;
    }
    // Silent, but still playing.
    vrw->SetzeLautstaerkeUndTonhoehe("Eins", 0.0, -1.0);
    EXPECT_EQ(Status(*vrw, "Eins"), sf::Sound::Playing);

    vrw->Eintrag("Zwei")->dLautstaerkeVorgabe = 80.0;
    // A negative volume for all entries gives each entry its own default: 100 for "Eins", 80 for
    // "Zwei".
    vrw->SetzeLautstaerkeAlle(-1.0);
    EXPECT_EQ(vrw->Eintrag("Eins")->dLautstaerke, 100.0);
    EXPECT_EQ(vrw->Eintrag("Zwei")->dLautstaerke, 80.0);
    vrw->SetzeLautstaerkeAlle(12.0);
    EXPECT_FLOAT_EQ(vrw->Eintrag("Zwei")->pKlang->getVolume(), 12.0f);

    // The static setter ignores a null entry.
    CXKrachVrw::SetzeEintragLautstaerke(nullptr, 50.0);
    CXKrachVrw::SetzeEintragLautstaerke(vrw->Eintrag("Eins"), 70.0);
    EXPECT_EQ(vrw->Eintrag("Eins")->dLautstaerke, 70.0);
}

TEST_F(CXKrachVrwTest, PitchRule)
{
    Dateien({"Ton"});
    auto vrw = Lade({"Ton"});
    const struct
    {
        double wunsch;
        double ergebnis;
    } faelle[] = {{0.5, 0.5},
                  {-1.0, 0.5},
                  {3.0, 3.0},
                  {std::numeric_limits<double>::infinity(), 3.0},
                  {std::numeric_limits<double>::quiet_NaN(), 3.0},
                  {1.0, 1.0}};
    for (const auto& f : faelle)
    {
        vrw->SetzeLautstaerkeUndTonhoehe("Ton", 40.0, f.wunsch);
        const CXKlangEintrag* e = vrw->Eintrag("Ton");
        EXPECT_EQ(e->dTonhoehe, f.ergebnis) << f.wunsch;
        EXPECT_FLOAT_EQ(e->pKlang->getPitch(), static_cast<float>(f.ergebnis)) << f.wunsch;
        EXPECT_EQ(e->dLautstaerke, 40.0);
    }
}

TEST_F(CXKrachVrwTest, QueueRepeatsTheOnlyPieceAfterItEnded)
{
    Dateien({"Solo"});
    auto vrw = Lade({"Solo"}, true);
    CXKlangEintrag* e = vrw->Eintrag("Solo");
    // Still playing: nothing changes.
    e->pKlang->play();
    // A step while the only queued piece still plays leaves it as it is.
    vrw->SchrittWarteschlange();
    EXPECT_EQ(e->bAktiv, 1);
    // Three rounds show that every step after the piece has stopped starts it again and keeps it
    // active, and the queue keeps its single entry.
    for (int i = 0; i < 3; ++i)
    {
        e->pKlang->stop();
        vrw->SchrittWarteschlange();
        EXPECT_EQ(e->pKlang->getStatus(), sf::Sound::Playing);
        EXPECT_EQ(e->bAktiv, 1);
        EXPECT_EQ(vrw->pWarteschlange->GetCount(), 1);
    }
}

TEST_F(CXKrachVrwTest, QueueStepWithoutQueueOrActiveEntryPlaysNothing)
{
    Dateien({"Eins", "Zwei"});
    auto ohne = Lade({"Eins", "Zwei"});
    // Without a queue a step does nothing.
    ohne->SchrittWarteschlange();
    EXPECT_TRUE(Spielende(*ohne).empty());

    auto mit = Lade({"Eins", "Zwei"}, true);
    // This stop clears every active flag, so the step finds no active entry and starts nothing;
    // the name list is left as it was.
    mit->StoppeAlle(false, true);
    mit->SchrittWarteschlange();
    EXPECT_TRUE(Spielende(*mit).empty());
    EXPECT_EQ(*mit->pNamen->front(), "Eins");
}

TEST_F(CXKrachVrwTest, WritesTheEntriesInNameOrder)
{
    Dateien({"b", "a"});
    auto vrw = Lade({"b", "a"});
    CXKlangEintrag* b = vrw->Eintrag("b");
    b->bWiederholen = 1;
    b->bAktiv = 1;
    b->bArt = 1;
    vrw->SetzeLautstaerkeUndTonhoehe("b", 25.0, 2.0);

    // Record layout: an int count, then for each entry in name order the name and the extension as
    // strings, three bytes (repeat, active, kind), and four doubles (default volume, volume,
    // default pitch, pitch). "b" was loaded first but is written after "a".
    CXMemoryS erwartet;
    erwartet.PutInt(2);
    const struct
    {
        const char* name;
        int wiederholen, aktiv, art;
        double lautstaerke, tonhoehe;
    } zeilen[] = {{"a", 0, 0, 0, 50.0, 1.0}, {"b", 1, 1, 1, 25.0, 2.0}};
    for (const auto& z : zeilen)
    {
        erwartet.PutString(z.name).PutString(".ogg");
        erwartet.PutByte(z.wiederholen).PutByte(z.aktiv).PutByte(z.art);
        erwartet.PutDouble(100.0).PutDouble(z.lautstaerke).PutDouble(1.0).PutDouble(z.tonhoehe);
    }
    CXMemoryS s;
    vrw->Schreibe(s);
    EXPECT_EQ(s.Bytes(), erwartet.Bytes());

    CXKrachVrw leer;
    CXMemoryS s0;
    leer.Schreibe(s0);
    // An empty manager writes only the count 0, which takes four zero bytes.
    EXPECT_EQ(s0.Bytes(), std::string(4, '\0'));
}

TEST_F(CXKrachVrwTest, ReadsEntriesBackFromTheCurrentFolder)
{
    Dateien({"a", "b"});
    auto quelle = Lade({"a", "b"});
    quelle->Eintrag("a")->bAktiv = 1;
    quelle->Eintrag("a")->bArt = 1;
    quelle->Eintrag("a")->dLautstaerkeVorgabe = 90.0;
    quelle->SetzeLautstaerkeUndTonhoehe("a", 30.0, 1.5);
    CXMemoryS s;
    quelle->Schreibe(s);

    // A set that loaded other sounds, with one of them queued.
    Dateien({"c"});
    auto ziel = Lade({"c"}, true);
    CXMemoryL l(s.Bytes());
    // Lies replaces every entry with those from the stream, loading each file from the manager's
    // current folder. "c" is gone, and only the two new buffers and sounds remain.
    ziel->Lies(l);
    EXPECT_FALSE(l.Failed());
    EXPECT_EQ(ziel->pEintraege->GetCount(), 2);
    EXPECT_EQ(ziel->Eintrag("c"), nullptr);
    EXPECT_EQ(ziel->Puffer.size(), 2u);
    EXPECT_EQ(ziel->Klaenge.size(), 2u);
    // The queue pointed at a deleted entry: it is empty now, and a step is safe.
    EXPECT_EQ(ziel->pWarteschlange->GetCount(), 0);
    ziel->SchrittWarteschlange();
    // Name list, folder and flags stay.
    EXPECT_EQ(*ziel->pNamen->front(), "c");
    EXPECT_EQ(ziel->bAllesGeladen, 1);
    const CXKlangEintrag* a = ziel->Eintrag("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->bAktiv, 1);
    EXPECT_EQ(a->bArt, 1);
    EXPECT_EQ(a->dLautstaerkeVorgabe, 90.0);
    EXPECT_EQ(a->dLautstaerke, 30.0);
    EXPECT_EQ(a->dTonhoehe, 1.5);
    EXPECT_FLOAT_EQ(a->pKlang->getVolume(), 30.0f);
    EXPECT_FLOAT_EQ(a->pKlang->getPitch(), 1.5f);
    EXPECT_GT(a->pPuffer->getSampleCount(), 0u);

    CXMemoryS zurueck;
    ziel->Schreibe(zurueck);
    // Writing the read entries again gives back the very same bytes.
    EXPECT_EQ(zurueck.Bytes(), s.Bytes());
}

TEST_F(CXKrachVrwTest, ReaderPassesOverUnloadableRecordsAndOddValues)
{
    Dateien({"da"});
    // A record whose file is missing, then "da" twice: the later record
    // wins, with a volume above 100 and a negative pitch.
    const struct
    {
        const char* name;
        double lautstaerke, tonhoehe;
    } saetze[] = {{"fehlt", 20.0, 2.0}, {"da", 20.0, 2.0}, {"da", 500.0, -2.0}};
    CXMemoryS s;
    s.PutInt(3);
    for (const auto& z : saetze)
    {
        s.PutString(z.name).PutString(".ogg").PutByte(0).PutByte(0).PutByte(0);
        s.PutDouble(100.0).PutDouble(z.lautstaerke).PutDouble(1.0).PutDouble(z.tonhoehe);
    }
    // An empty name list loads nothing; the folder is set by hand so that Lies finds "da".
    auto vrw = Lade({});
    vrw->sOrdner = "/_XT";
    CXMemoryL l(s.Bytes());
    vrw->Lies(l);
    EXPECT_FALSE(l.Failed());
    EXPECT_EQ(vrw->pEintraege->GetCount(), 1);
    EXPECT_EQ(vrw->Eintrag("fehlt"), nullptr);
    const CXKlangEintrag* da = vrw->Eintrag("da");
    ASSERT_NE(da, nullptr);
    // The file for "fehlt" is missing, so that record gives no entry. The second "da" record
    // replaces the first: volume 500 falls back to the default 100, and pitch -2 falls back to the
    // default 1.0.
    EXPECT_EQ(da->dLautstaerke, 100.0);
    EXPECT_EQ(da->dTonhoehe, 1.0);
    EXPECT_FLOAT_EQ(da->pKlang->getPitch(), 1.0f);
}

TEST_F(CXKrachVrwTest, ReadingNothingOrADamagedCountKeepsTheEntries)
{
    Dateien({"Eins"});
    auto vrw = Lade({"Eins"});
    const CXKlangEintrag* vorher = vrw->Eintrag("Eins");
    // A count of 0, a negative count, and a count far larger than the records in the stream all
    // leave the existing entry unchanged, at the same address.
    for (std::int32_t anzahl : {0, -3, 1000000})
    {
        CXMemoryS s;
        s.PutInt(anzahl);
        CXMemoryL l(s.Bytes());
        vrw->Lies(l);
        EXPECT_EQ(vrw->Eintrag("Eins"), vorher) << anzahl;
        EXPECT_EQ(vrw->pEintraege->GetCount(), 1) << anzahl;
    }
}

TEST_F(CXKrachVrwTest, FactoryKnowsEverySoundClass)
{
    for (const char* tag : {"CXKrach", "CXKrachVrw", "CXYpKrach", "CXYpMusik", "CXMusik"})
    {
        // CreateByName builds an object for each of these names, and each object reports the name
        // it was made from.
        std::unique_ptr<CXObjekt> o(CXObjekt::CreateByName(tag));
        ASSERT_NE(o, nullptr) << tag;
        EXPECT_EQ(o->sKlassenName, tag);
    }
}
