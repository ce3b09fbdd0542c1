// Without an X server the program must say so and end, not abort.

#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace
{

TEST(YphorinBSOhneAnzeigeTest, EndsWithAClearMessage)
{
    TempOrdner ordner(true, "yp_ohne_anzeige");
    // An empty DISPLAY and a display number with no server behind it must both give exit code 2
    // and the message.
    for (const char* display : {"", ":987"})
    {
        // timeout 20 stops a hung run, whose code would then not be 2; 2>&1 brings stderr into the
        // pipe.
        const std::string befehl =
            std::string("DISPLAY=") + display + " ALSOFT_DRIVERS=null timeout 20 " + YP_BINARY_DIR "/yphorinbs 2>&1";
        FILE* p = popen(befehl.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string ausgabe;
        std::array<char, 256> puffer{};
        while (fgets(puffer.data(), puffer.size(), p))
            ausgabe += puffer.data();
        // pclose returns the shell's wait status, hence WIFEXITED and WEXITSTATUS.
        const int status = pclose(p);
        ASSERT_TRUE(WIFEXITED(status)) << "display '" << display << "': " << ausgabe;
        EXPECT_EQ(WEXITSTATUS(status), 2) << ausgabe;
        EXPECT_NE(ausgabe.find("keine grafische Anzeige"), std::string::npos) << ausgabe;
    }
}

} // namespace
