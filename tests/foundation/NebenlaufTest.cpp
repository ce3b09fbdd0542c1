// The worker thread runs each started job once, beside the caller, and the
// caller's wait returns only after the job is done.

#include "foundation/Nebenlauf.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
TEST(NebenlaufTest, JobsRunOnAnotherThreadAndWaitSeesTheirWork)
{
    Nebenlauf neben;
    std::vector<int> werte;
    std::thread::id wo;
    for (int i = 0; i < 50; ++i)
    {
        // The job's writes are seen after the wait without further locking.
        ASSERT_TRUE(neben.Starte(
            [&, i]
            {
                werte.push_back(i);
                wo = std::this_thread::get_id();
            }));
        neben.Warte();
        ASSERT_EQ(werte.size(), static_cast<std::size_t>(i + 1));
        EXPECT_NE(wo, std::this_thread::get_id());
    }
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(werte[static_cast<std::size_t>(i)], i);
}

TEST(NebenlaufTest, CallerWorksWhileTheJobRuns)
{
    // The job waits for a signal only the caller gives after starting it:
    // were the job run inside Starte, this would never finish.
    Nebenlauf neben;
    std::atomic<int> signal{0};
    int ergebnis = 0;
    ASSERT_TRUE(neben.Starte(
        [&]
        {
            signal.wait(0);
            ergebnis = signal.load() * 2;
        }));
    signal.store(21);
    signal.notify_one();
    neben.Warte();
    EXPECT_EQ(ergebnis, 42);
}

TEST(NebenlaufTest, WaitWithoutJobAndEndWithoutThreadReturn)
{
    {
        Nebenlauf neben;
        neben.Warte();
    }
    Nebenlauf neben;
    EXPECT_FALSE(neben.Starte({}));
    neben.Warte();
}
}
