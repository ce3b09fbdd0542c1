#include "profile/RechnerKennung.h"

#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace
{

TEST(RechnerKennungTest, FoldsSerialTexts)
{
    struct Fall
    {
        const char* serie;
        int wert;
    };
    const Fall faelle[] = {
        {"CAV1234", 13311234}, // C=12, A=10, V=31, then the digits
        {"WD-WCAV1234", 13311234}, // a leading "WD-W" is skipped
        {"XWD-W12", 3636212}, // elsewhere it counts
        {"12 34-5", 12345}, // blanks and dashes skipped
        {"abz", 1145},
        {"ABZ", 1145}, // letters fold alike in either case
        {"A+B", 1011}, // other characters count as 0
        {"99999999999999999999", 51380223}, // positive: low 28 bits
        {"1234567890123456789012", -668976620}, // negative: low 32 bits
        {"", 0},
        {"   ", 0},
        {"--", 0},
        {"0000", 0},
        {"WD-W", 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FalteSeriennummer(f.serie), f.wert) << f.serie;
}

TEST(RechnerKennungTest, SerialFromIdentifyData)
{
    // Words 10 to 19 carry the serial, two characters each, high byte first.
    auto daten = [](const std::string& serie20)
    {
        std::array<int, 256> worte{};
        worte[9] = 0x5858; // outside the field
        worte[20] = 0x5959;
        for (int k = 0; k < 10; ++k)
            worte[10 + k] =
                (static_cast<unsigned char>(serie20[2 * k]) << 8) | static_cast<unsigned char>(serie20[2 * k + 1]);
        return worte;
    };
    struct Fall
    {
        std::string feld;
        std::string serie;
    };
    const Fall faelle[] = {
        {"WD-WCAV12345678ABCDE", "WD-WCAV12345678ABCDE"},
        {"  S1234 X          ", "  S1234 X"}, // trailing blanks cut, leading kept
        {std::string(20, ' '), " "}, // the first character stays
        {std::string(20, '\0'), ""},
        {std::string("AB\0CD", 5) + std::string(15, ' '), "AB"}, // a zero byte ends the text
    };
    for (const Fall& f : faelle)
    {
        std::string feld = f.feld;
        feld.resize(20, ' ');
        const auto worte = daten(feld);
        EXPECT_EQ(SeriennummerAusKennung(worte.data()).Std(), f.serie) << f.feld;
    }
    EXPECT_EQ(FalteSeriennummer(SeriennummerAusKennung(daten(std::string(20, ' ')).data())), 0);
}

TEST(RechnerKennungTest, NumberFromSeed)
{
    struct Fall
    {
        std::int32_t ein;
        std::int32_t aus;
    };
    const Fall faelle[] = {
        {0, 148035889}, // seed 1: 23^6
        {1, 148035889},
        {100000000, 100000000}, // at the threshold: not multiplied
        {-5, 5}, // large unsigned, negative signed
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()},
        {99999999, 1994967319}, // 99999999 * 23 is negative as int32
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(RechnerKennungsZahl(f.ein), f.aus) << f.ein;
}

// A fake sysfs block folder and udev database for the identifier's sources.
class RechnerKennungQuellenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        alt = KennungsQuellen();
        quellen.sBlockOrdner = block.Pfad();
        quellen.sUdevOrdner = udev.Pfad();
        quellen.aLaufwerke[0] = quellen.aLaufwerke[1] = quellen.aLaufwerke[2] = "";
    }
    void TearDown() override { SetzeKennungsQuellen(alt); }

    void Platte(const std::string& name, const char* nummer, const char* sysfsSerie, const char* udevSerie)
    {
        const std::filesystem::path ordner = std::filesystem::path(block.Pfad()) / name;
        std::filesystem::create_directories(ordner / "device");
        std::ofstream(ordner / "dev") << nummer << "\n";
        if (sysfsSerie)
            std::ofstream(ordner / "device" / "serial", std::ios::binary) << sysfsSerie;
        if (udevSerie)
            std::ofstream(std::filesystem::path(udev.Pfad()) / (std::string("b") + nummer))
                << "S:disk/by-id/x\nE:ID_TYPE=disk\nE:ID_SERIAL_SHORT=" << udevSerie << "\nE:ID_BUS=ata\n";
    }

    static std::string Kennung(std::int32_t saat) { return "#" + std::to_string(RechnerKennungsZahl(saat)); }

    FestplattenQuellen alt;
    FestplattenQuellen quellen;
    TempOrdner block{false, "yp_block"};
    TempOrdner udev{false, "yp_udev"};
};

TEST_F(RechnerKennungQuellenTest, DiskSourcesInOrder)
{
    SetzeKennungsQuellen(quellen);
    EXPECT_EQ(LiesFestplattenKennung(), 0) << "no disk";
    EXPECT_EQ(BildeRechnerKennung().Std(), Kennung(1)) << "no source at all: seed 1";

    // Only the udev database knows the serial.
    Platte("sda", "8:0", nullptr, "WD-WCAV1234");
    EXPECT_EQ(LiesFestplattenKennung(), 13311234);
    EXPECT_EQ(GelesenerSeriennummerText().Std(), "WD-WCAV1234");
    EXPECT_EQ(BildeRechnerKennung().Std(), Kennung(13311234));

    // A sysfs serial comes first.
    Platte("nvme0n1", "259:0", "12 34-5", nullptr);
    EXPECT_EQ(LiesFestplattenKennung(), 12345);
    EXPECT_EQ(BildeRechnerKennung().Std(), Kennung(12345));
    EXPECT_FALSE(LiesKennungPorts());
}

TEST_F(RechnerKennungQuellenTest, SerialFoldingToZeroFallsBackToTheVolumes)
{
    // The first source yields a serial of blanks: it folds to 0, and the
    // later disk source is not asked.
    Platte("sda", "8:0", "    ", "CAV1234");
    quellen.aLaufwerke[0] = block.Pfad() + "/fehlt"; // no such path: 0
    quellen.aLaufwerke[2] = block.Pfad();
    SetzeKennungsQuellen(quellen);
    EXPECT_EQ(LiesFestplattenKennung(), 0);
    EXPECT_EQ(LiesLaufwerksSeriennummer("c:/"), 0);
    EXPECT_EQ(LiesLaufwerksSeriennummer("d:/"), 0);
    EXPECT_EQ(LiesLaufwerksSeriennummer("x:/"), 0);
    const int volume = static_cast<int>(LiesDateisystemKennung(block.Pfad()));
    EXPECT_EQ(LiesLaufwerksSeriennummer("e:/"), volume);
    EXPECT_EQ(BildeRechnerKennung().Std(), Kennung(volume));
}

TEST_F(RechnerKennungQuellenTest, LongSerialMadePositive)
{
    Platte("sda", "8:0", "1234567890123456789012", nullptr);
    SetzeKennungsQuellen(quellen);
    EXPECT_EQ(BildeRechnerKennung().Std(), "#668976620");
}

TEST_F(RechnerKennungQuellenTest, RawSerialIsNeverPrinted)
{
    Platte("sda", "8:0", "GEHEIM4711", nullptr);
    SetzeKennungsQuellen(quellen);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const CXString kennung = BildeRechnerKennung();
    const std::string aus = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(aus.find("GEHEIM"), std::string::npos);
    EXPECT_EQ(kennung.Std().find("GEHEIM"), std::string::npos);
    EXPECT_EQ(kennung, BildeRechnerKennung()) << "the same on every call";
}

} // namespace
