/*
 * Checks CXZeit, the frame clock: the stopwatch made of Neustart and Vergangen, the frame wait in
 * WarteAufTakt with the idle time it returns and the frame-rate estimate it leaves in
 * glBilderProSekunde, the handling of focus and wheel events, and the log file with its archive
 * form. Time is scripted through SetzeZeitQuelle with an Uhr, so each test fixes every reading the
 * clock takes and can count them. The window, keyboard and mouse given to WarteAufTakt are null
 * throughout. Archive tests write into Speicher, an in-memory stream that plays its bytes back
 * once lesen is set.
 */
#include "foundation/CXZeit.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXFile.h"
#include "foundation/CXStdioFile.h"
#include "foundation/Global.h"
#include "foundation/CXMaus.h"
#include "foundation/CXTastatur.h"
#include "graphics/CXSfmlWindow.h"

#include "support/TempOrdner.h"

#include <SFML/Window/Event.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// Scripted time: every reading returns the next value; the last one repeats.
struct Uhr
{
    std::vector<double> werte;
    std::size_t pos = 0;
    int lesungen = 0;
    double operator()()
    {
        ++lesungen;
        // pos stops at the end of werte, so once the script runs out every further reading repeats
        // the last value.
        const double v = werte[pos < werte.size() ? pos : werte.size() - 1];
        if (pos < werte.size())
            ++pos;
        return v;
    }
};

// A zero-initialised event with only its type set, which is all the focus and ignore tests need.
sf::Event Ereignis(sf::Event::EventType typ)
{
    sf::Event e{};
    e.type = typ;
    return e;
}

sf::Event Rad(float delta)
{
    sf::Event e = Ereignis(sf::Event::MouseWheelScrolled);
    e.mouseWheelScroll.wheel = sf::Mouse::VerticalWheel;
    e.mouseWheelScroll.delta = delta;
    return e;
}

// Archive stream in memory.
class Speicher : public CXBinOStream
{
public:
    // lesen picks the direction for every call: writing appends to bytes, reading copies from pos
    // and moves pos on.
    void Transfer(void* data, std::int64_t count) override
    {
        if (lesen)
        {
            std::memcpy(data, bytes.data() + pos, static_cast<std::size_t>(count));
            pos += static_cast<std::size_t>(count);
        }
        else
        {
            const auto* p = static_cast<const char*>(data);
            bytes.append(p, static_cast<std::size_t>(count));
        }
    }
    bool IsOpen() override { return true; }
    bool Failed() override { return false; }
    // -1 while writing, as nothing is left to read.
    std::int64_t BytesLeft() override { return lesen ? static_cast<std::int64_t>(bytes.size() - pos) : -1; }
    std::string bytes;
    std::size_t pos = 0;
    bool lesen = false;
};
}

TEST(CXZeitTest, Construction)
{
    CXZeit z;
    EXPECT_EQ(z.sKlassenName, "CXZeit");
    // Without a call to set it, one frame lasts 1000 ms.
    EXPECT_EQ(z.dTakt, 1000.0);
    EXPECT_EQ(z.bFokus, 1);
    EXPECT_EQ(z.bHochAufgeloest, 1);
    EXPECT_GT(z.llFrequenz, 0);
    // One counter tick lasts 1000 / llFrequenz ms.
    EXPECT_DOUBLE_EQ(z.dMsProZaehler, 1000.0 / static_cast<double>(z.llFrequenz));
    EXPECT_GT(z.dStart, 0.0);
    EXPECT_EQ(z.dStart, z.dJetzt);
    EXPECT_EQ(z.pProtokoll, nullptr);
}

TEST(CXZeitTest, RealClockRunsForward)
{
    CXZeit z;
    const double a = z.GibZeit();
    const double b = z.GibZeit();
    EXPECT_GT(a, 0.0);
    EXPECT_GE(b, a);
    EXPECT_GE(z.Vergangen(), 0.0);
}

TEST(CXZeitTest, Stopwatch)
{
    CXZeit z;
    Uhr uhr{{100.0, 130.5, 90.0}};
    z.SetzeZeitQuelle(std::ref(uhr));
    z.Neustart();
    EXPECT_EQ(z.dStart, 100.0);
    // Neustart took 100 as the start, so the reading 130.5 gives 30.5.
    EXPECT_DOUBLE_EQ(z.Vergangen(), 30.5);
    EXPECT_EQ(z.Vergangen(), 0.0); // a reading before the start counts as 0
    // A start of 0 means the stopwatch was never started.
    z.dStart = 0.0;
    const int vorher = uhr.lesungen;
    EXPECT_EQ(z.Vergangen(), 0.0);
    EXPECT_EQ(uhr.lesungen, vorher); // without a start the clock is not read
}

TEST(CXZeitTest, FrameArithmetic)
{
    struct Fall
    {
        double arbeitMs;
        std::int32_t schaetzungVorher;
        double erwartet;
        std::int32_t schaetzung;
    } const faelle[] = {
        {15.0, 0, 25.0, 25},   {50.0, 25, -10.0, 22}, // trunc((40 / 50 * 25 + 25) * 0.5)
        {40.0, 25, 0.0, 25}, // no idle time: estimate (25 + 25) / 2
        {80.0, 20, -40.0, 16}, // trunc((12.5 + 20) * 0.5)
        {0.0, 3, 40.0, 25},
    };
    // Idle time is the frame length minus the work, negative on an overrun: 40 − 50 = −10. With
    // time left the estimate is 1000 / 40 = 25; once the work fills or overruns the frame, it is
    // the truncated mean of the last estimate and 1000 / work: 80 ms gives (12.5 + 20) / 2 = 16.
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "work " << f.arbeitMs);
        CXZeit z;
        z.dTakt = 40.0;
        const double start = 1000.0;
        // Readings: start, end of work, then the wait's polls up to past the frame, then the new start.
        Uhr uhr{{start, start + f.arbeitMs, start + 39.0, start + 40.0, start + 40.001, start + 41.0}};
        // After an overrun the wait's first poll already finds the frame over, so only that poll
        // and the new start follow the work reading.
        if (f.arbeitMs > 40.0)
            uhr.werte = {start, start + f.arbeitMs, start + f.arbeitMs, start + f.arbeitMs + 1.0};
        z.SetzeZeitQuelle(std::ref(uhr));
        z.Neustart();
        glBilderProSekunde = f.schaetzungVorher;
        EXPECT_DOUBLE_EQ(z.WarteAufTakt(nullptr, nullptr, nullptr, nullptr), f.erwartet);
        EXPECT_EQ(glBilderProSekunde, f.schaetzung);
        // The next frame starts at the reading after the wait.
        EXPECT_EQ(z.dStart, uhr.werte.back());
        EXPECT_EQ(z.dJetzt, z.dStart);
    }
    glBilderProSekunde = 0;
}

TEST(CXZeitTest, WaitEndsOnlyPastTheFrameLength)
{
    CXZeit z;
    z.dTakt = 40.0;
    // Exactly 40.0 ms keeps waiting; 40.001 ends it.
    Uhr uhr{{500.0, 510.0, 520.0, 540.0, 540.0, 540.0, 540.001, 541.0}};
    z.SetzeZeitQuelle(std::ref(uhr));
    z.Neustart();
    EXPECT_DOUBLE_EQ(z.WarteAufTakt(nullptr, nullptr, nullptr, nullptr), 30.0);
    EXPECT_EQ(uhr.lesungen, 8); // start, work, 5 polls up to 540.001, new start
    // The reading after the last poll, 541, starts the next frame.
    EXPECT_EQ(z.dStart, 541.0);
}

TEST(CXZeitTest, NoWaitWithoutStartTime)
{
    CXZeit z;
    z.dTakt = 40.0;
    Uhr uhr{{7.0}};
    z.SetzeZeitQuelle(std::ref(uhr));
    z.dStart = 0.0;
    glBilderProSekunde = 0;
    // Without a start no work time can be measured: the whole frame of 40 ms counts as idle, the
    // estimate becomes 25, and the single reading 7 starts the next frame.
    EXPECT_DOUBLE_EQ(z.WarteAufTakt(nullptr, nullptr, nullptr, nullptr), 40.0);
    EXPECT_EQ(z.dStart, 7.0);
    EXPECT_EQ(glBilderProSekunde, 25);
}

TEST(CXZeitTest, FrameRateEstimateStaysDefinedForAZeroFrame)
{
    CXZeit z;
    z.dTakt = 0.0;
    Uhr uhr{{10.0, 10.0, 10.5, 11.0}};
    z.SetzeZeitQuelle(std::ref(uhr));
    z.Neustart();
    glBilderProSekunde = 25;
    // Work 0 in a frame of 0 ms leaves no idle time.
    EXPECT_DOUBLE_EQ(z.WarteAufTakt(nullptr, nullptr, nullptr, nullptr), 0.0);
    EXPECT_EQ(glBilderProSekunde, 0); // 0 / 0 gives no number: the estimate becomes 0
    glBilderProSekunde = 0;
}

TEST(CXZeitTest, FocusEvents)
{
    CXSfmlWindow fenster(1920, 1200);
    CXTastatur tastatur;
    CXMaus maus;
    CXZeit z;
    gbBeenden = 0;
    fenster.bFokus = 1;

    // A gain while focused changes nothing.
    tastatur.bAktiv = 0;
    // Gains and losses act only when they change z.bFokus, which starts at 1.
    z.VerarbeiteEreignis(Ereignis(sf::Event::GainedFocus), nullptr, &fenster, &tastatur, &maus);
    EXPECT_EQ(tastatur.bAktiv, 0);

    // The first loss ends the program and switches the polling off.
    tastatur.bAktiv = 1;
    z.VerarbeiteEreignis(Ereignis(sf::Event::LostFocus), nullptr, &fenster, &tastatur, &maus);
    EXPECT_EQ(z.bFokus, 0);
    EXPECT_EQ(fenster.bFokus, 0);
    EXPECT_EQ(tastatur.bAktiv, 0);
    EXPECT_EQ(maus.bAktiv, 0);
    EXPECT_EQ(gbBeenden, 1);

    // A second loss in a row does nothing.
    gbBeenden = 0;
    tastatur.bAktiv = 1;
    z.VerarbeiteEreignis(Ereignis(sf::Event::LostFocus), nullptr, &fenster, &tastatur, &maus);
    EXPECT_EQ(gbBeenden, 0);
    EXPECT_EQ(tastatur.bAktiv, 1);

    // A gain switches polling on again.
    tastatur.bAktiv = 0;
    maus.bAktiv = 0;
    z.VerarbeiteEreignis(Ereignis(sf::Event::GainedFocus), nullptr, &fenster, &tastatur, &maus);
    EXPECT_EQ(z.bFokus, 1);
    EXPECT_EQ(fenster.bFokus, 1);
    EXPECT_EQ(tastatur.bAktiv, 1);
    EXPECT_EQ(maus.bAktiv, 1);

    // Without window, keyboard and mouse only the clock and the quit flag change.
    z.VerarbeiteEreignis(Ereignis(sf::Event::LostFocus), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(z.bFokus, 0);
    EXPECT_EQ(gbBeenden, 1);
    gbBeenden = 0;
}

TEST(CXZeitTest, WheelDeltaTruncatesTowardZero)
{
    CXZeit z;
    CXMaus maus;
    const struct
    {
        float delta;
        int summe;
    } faelle[] = {{1.9f, 1}, {-1.9f, 0}, {-1.9f, -1}, {0.5f, -1}, {3.0f, 2}};
    // Each delta is truncated on its own before it is added to lRad: 1.9 adds 1, −1.9 adds −1, 0.5
    // adds nothing, 3.0 adds 3.
    for (const auto& f : faelle)
    {
        z.VerarbeiteEreignis(Rad(f.delta), nullptr, nullptr, nullptr, &maus);
        EXPECT_EQ(maus.lRad, f.summe) << f.delta;
    }
    // A huge delta saturates instead of overflowing; no mouse, no effect.
    z.VerarbeiteEreignis(Rad(1e30f), nullptr, nullptr, nullptr, &maus);
    EXPECT_EQ(maus.lRad, 2147483647);
    // Without a mouse the wheel event is dropped.
    z.VerarbeiteEreignis(Rad(1.0f), nullptr, nullptr, nullptr, nullptr);
}

TEST(CXZeitTest, OtherEventsAreIgnored)
{
    CXZeit z;
    CXMaus maus;
    gbBeenden = 0;
    for (auto typ : {sf::Event::KeyPressed, sf::Event::MouseMoved, sf::Event::Resized, sf::Event::MouseEntered})
        z.VerarbeiteEreignis(Ereignis(typ), nullptr, nullptr, nullptr, &maus);
    EXPECT_EQ(z.bFokus, 1);
    EXPECT_EQ(maus.lRad, 0);
    EXPECT_EQ(gbBeenden, 0);
}

class CXZeitProtokollTest : public testing::Test
{
protected:
    // OeffneProtokoll needs its folder to exist, so logs is made inside the test's own folder.
    void SetUp() override { ASSERT_EQ(system("mkdir -p logs"), 0); }
    static bool Existiert(const char* pfad) { return std::ifstream(pfad).good(); }

    TempOrdner ordner{true, "yp_zeit"};
};

TEST_F(CXZeitProtokollTest, PathJoinsFolderUnlessItContainsIt)
{
    struct Fall
    {
        const char* ordner;
        const char* pfad;
        const char* datei;
    } const faelle[] = {
        {"logs", "logs/zeit.txt", "logs/zeit.txt"},
        {"logs", "zeit.txt", "logs/zeit.txt"},
        {"", "zeit2.txt", "zeit2.txt"},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.pfad);
        std::remove(f.datei);
        CXZeit z;
        // A path that already starts with the folder is not joined to it a second time; an empty
        // folder leaves the path as it is.
        EXPECT_TRUE(z.OeffneProtokoll(f.ordner, f.pfad));
        ASSERT_NE(z.pProtokoll, nullptr);
        EXPECT_TRUE(Existiert(f.datei));
        EXPECT_EQ(z.pProtokoll->GetFilePath(), f.datei);
        // A second log is refused.
        EXPECT_FALSE(z.OeffneProtokoll("", "anders.txt"));
        EXPECT_FALSE(Existiert("anders.txt"));
    }
}

TEST_F(CXZeitProtokollTest, OpeningEmptiesTheFile)
{
    {
        std::ofstream("alt.txt") << "inhalt";
    }
    CXZeit z;
    ASSERT_TRUE(z.OeffneProtokoll("", "alt.txt"));
    std::ifstream ein("alt.txt");
    std::string s;
    std::getline(ein, s);
    // Opening empties an existing file instead of appending to it.
    EXPECT_TRUE(s.empty());
}

TEST_F(CXZeitProtokollTest, Failures)
{
    CXZeit z;
    EXPECT_FALSE(z.OeffneProtokoll("logs", ""));
    EXPECT_FALSE(z.OeffneProtokoll("fehlt", "zeit.txt")); // folder missing
    // Neither failure opens a log.
    EXPECT_EQ(z.pProtokoll, nullptr);
}

TEST_F(CXZeitProtokollTest, ArchiveHoldsLogPathAndReserve)
{
    Speicher ar;
    {
        CXZeit z;
        z.lReserve = 7;
        z.Schreibe(ar);
    }
    // Without a log the path is written as a length of 0 in four bytes and no characters, then
    // lReserve 7 in four bytes, low byte first.
    ASSERT_EQ(ar.bytes.size(), 8u);
    EXPECT_EQ(ar.bytes, std::string("\0\0\0\0\x07\0\0\0", 8));

    Speicher ar2;
    {
        CXZeit z;
        ASSERT_TRUE(z.OeffneProtokoll("logs", "z.txt"));
        z.Schreibe(ar2);
    }
    // 0x0a is 10, the length of "logs/z.txt"; its characters follow without a terminator, then
    // lReserve 0.
    EXPECT_EQ(ar2.bytes, std::string("\x0a\0\0\0logs/z.txt\0\0\0\0", 18));

    // Reading back reopens the log.
    ar2.lesen = true;
    std::remove("logs/z.txt");
    CXZeit z;
    z.lReserve = 3;
    // Lies reads the path back and opens the log there again, creating the file anew, and the
    // stored 0 replaces lReserve 3.
    z.Lies(ar2);
    ASSERT_NE(z.pProtokoll, nullptr);
    EXPECT_TRUE(Existiert("logs/z.txt"));
    EXPECT_EQ(z.lReserve, 0);
}
