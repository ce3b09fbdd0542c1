#include "sound/KlangDatei.h"
#include "sound/CXKrachVrw.h"

#include "support/TempOrdner.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// The audio library is told to use a driver that does not exist before it
// makes its first object in this program, so it finds no device.
TEST(KlangDateiTest, WithoutAudioDeviceNothingLoadsAndOneLineSaysSo)
{
    ::setenv("ALSOFT_DRIVERS", "keinTreiber", 1);
    TempOrdner ordner(true);
    std::filesystem::create_directories("Klang/_XT");
    SchreibeDatei("Klang/_XT/Ton.ogg", "kein Klang");

    testing::internal::CaptureStderr();
    CXKrachVrw vrw;
    vrw.pNamen->push_back(new CXString("Ton"));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(vrw.LadeKlaenge("/_XT", true, 1));
    const std::string ausgabe = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(TonGeraetVorhanden());
    EXPECT_EQ(vrw.pEintraege->GetCount(), 0);
    EXPECT_TRUE(vrw.Puffer.empty());
    EXPECT_EQ(ausgabe, "YphorinBS: kein Tonausgabegeraet gefunden, Klaenge werden uebersprungen.\n");
}
