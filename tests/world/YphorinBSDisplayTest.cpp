// End-to-end runs of the program under the test display: it keeps running
// without input, draws a frame that is not blank, and ends with exit code 0
// on mouse movement, on a key press and on losing the focus to another
// window.

#include "support/TestAnzeige.h"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// Starts a program with arguments in a working folder; output goes to a log
// file there. Returns the child's pid (or -1).
pid_t Starte(const std::string& ordner, const std::vector<std::string>& argumente)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (chdir(ordner.c_str()) != 0)
        _exit(126);
    const int log = open("ausgabe.log", O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (log >= 0)
    {
        dup2(log, 1);
        dup2(log, 2);
        close(log);
    }
    std::vector<char*> argv;
    for (const std::string& a : argumente)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Waits up to the given time for the child to end; true with its exit
// status when it did.
bool WarteAufEnde(pid_t pid, std::chrono::milliseconds dauer, int& status)
{
    const auto ende = std::chrono::steady_clock::now() + dauer;
    while (std::chrono::steady_clock::now() < ende)
    {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

int Befehl(const std::string& befehl) { return std::system(befehl.c_str()); }

// Lit pixels (sum of the channels above 30) of a screenshot, every second
// pixel in each direction.
std::vector<bool> Hell(const sf::Image& bild)
{
    const sf::Vector2u g = bild.getSize();
    std::vector<bool> hell;
    for (unsigned y = 0; y < g.y; y += 2)
        for (unsigned x = 0; x < g.x; x += 2)
        {
            const sf::Color c = bild.getPixel(x, y);
            hell.push_back(c.r + c.g + c.b > 30);
        }
    return hell;
}

class YphorinBSDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        char muster[] = "/tmp/yphorinbs_test_XXXXXX";
        ASSERT_NE(mkdtemp(muster), nullptr);
        sOrdner = muster;
        pidProgramm = Starte(sOrdner, {YP_BINARY_DIR "/yphorinbs"});
        ASSERT_GT(pidProgramm, 0);
        // Wait until it has built the world and shows its window; then it
        // must keep running without any input.
        ASSERT_EQ(Befehl("timeout 60 xdotool search --sync --onlyvisible --name '^YphorinBS$' > /dev/null"), 0)
            << "no program window within a minute";
        int status = 0;
        ASSERT_FALSE(WarteAufEnde(pidProgramm, 500ms, status)) << "the program ended without input";
    }

    void TearDown() override
    {
        for (pid_t* pid : {&pidProgramm, &pidFenster})
            if (*pid > 0)
            {
                kill(*pid, SIGKILL);
                int status = 0;
                waitpid(*pid, &status, 0);
                *pid = -1;
            }
        if (!sOrdner.empty())
            Befehl("rm -rf '" + sOrdner + "'");
    }

    void ErwarteEndeMitNull(std::chrono::milliseconds frist = 60s)
    {
        int status = -1;
        const bool beendet = WarteAufEnde(pidProgramm, frist, status);
        ASSERT_TRUE(beendet) << "the program still runs " << frist.count() << " ms after the input";
        pidProgramm = -1;
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    std::string sOrdner;
    pid_t pidProgramm = -1;
    pid_t pidFenster = -1;
};
}

TEST_F(YphorinBSDisplayTest, RunsDrawsAndEndsOnMouseMovement)
{
    // The heads-up display draws lines and rings: count lit pixels, in
    // screenshots until the first drawn frame shows (a minute at most).
    const std::string bild = sOrdner + "/bildschirm.png";
    const auto ende = std::chrono::steady_clock::now() + 60s;
    long hell = 0;
    while (hell <= 200 && std::chrono::steady_clock::now() < ende)
    {
        ASSERT_EQ(Befehl("import -window root '" + bild + "'"), 0);
        sf::Image aufnahme;
        ASSERT_TRUE(aufnahme.loadFromFile(bild));
        const sf::Vector2u groesse = aufnahme.getSize();
        ASSERT_GT(groesse.x, 0u);
        hell = 0;
        for (unsigned y = 0; y < groesse.y; y += 2)
            for (unsigned x = 0; x < groesse.x; x += 2)
            {
                const sf::Color c = aufnahme.getPixel(x, y);
                if (c.r + c.g + c.b > 30)
                    ++hell;
            }
    }
    EXPECT_GT(hell, 200) << "the frame is blank";

    int status = 0;
    ASSERT_FALSE(WarteAufEnde(pidProgramm, 10ms, status));
    ASSERT_EQ(Befehl("xdotool mousemove_relative -- 40 30"), 0);
    ErwarteEndeMitNull();
}

TEST_F(YphorinBSDisplayTest, EndsOnKeyPress)
{
    // The keyboard is polled once a frame: hold the key until the program
    // has ended (or the wait for it gave up), however slow its frames are.
    ASSERT_EQ(Befehl("xdotool keydown x"), 0);
    ErwarteEndeMitNull();
    Befehl("xdotool keyup x");
}

TEST_F(YphorinBSDisplayTest, EndsOnAShortKeyTap)
{
    // As a person taps: press and release about 12 ms apart, well inside
    // one 40 ms frame, so a poll of the held keys alone can miss it.
    ASSERT_EQ(Befehl("xdotool keydown x sleep 0.012 keyup x"), 0);
    ErwarteEndeMitNull(3s);
}

TEST_F(YphorinBSDisplayTest, EndsOnASingleClickWithoutMovement)
{
    ASSERT_EQ(Befehl("xdotool click 1"), 0);
    ErwarteEndeMitNull(3s);
}

TEST_F(YphorinBSDisplayTest, EndsWhenAnotherWindowTakesTheFocus)
{
    pidFenster = Starte(sOrdner, {"xmessage", "-name", "yp_fokus_test", "-geometry", "+0+0", "Fokus"});
    ASSERT_GT(pidFenster, 0);
    // Mapping a window alone takes no focus; the program must still run.
    ASSERT_EQ(Befehl("xdotool search --sync --classname yp_fokus_test > '" + sOrdner + "/fenster.id'"), 0);
    std::this_thread::sleep_for(300ms);
    int status = 0;
    ASSERT_FALSE(WarteAufEnde(pidProgramm, 10ms, status)) << "a new window alone ended the program";
    ASSERT_EQ(Befehl("xdotool windowfocus $(head -n 1 '" + sOrdner + "/fenster.id')"), 0);
    ErwarteEndeMitNull();
}

TEST_F(YphorinBSDisplayTest, StartSceneShowsMovingBodies)
{
    // A few seconds into the start scene two screenshots a second apart: the
    // heads-up display and the texts stand still, the bodies and craft move,
    // so many lit pixels differ between the two.
    std::this_thread::sleep_for(3s);
    const std::string bild1 = sOrdner + "/bild1.png", bild2 = sOrdner + "/bild2.png";
    ASSERT_EQ(Befehl("import -window root '" + bild1 + "'"), 0);
    std::this_thread::sleep_for(1s);
    ASSERT_EQ(Befehl("import -window root '" + bild2 + "'"), 0);
    sf::Image a, b;
    ASSERT_TRUE(a.loadFromFile(bild1));
    ASSERT_TRUE(b.loadFromFile(bild2));
    ASSERT_EQ(a.getSize(), b.getSize());
    const std::vector<bool> hellA = Hell(a), hellB = Hell(b);
    long anders = 0;
    for (std::size_t i = 0; i < hellA.size(); ++i)
        anders += hellA[i] != hellB[i];
    EXPECT_GT(anders, 200) << "the play area stands still";

    int status = 0;
    ASSERT_FALSE(WarteAufEnde(pidProgramm, 10ms, status));
    ASSERT_EQ(Befehl("xdotool mousemove_relative -- 40 30"), 0);
    ErwarteEndeMitNull();
}
