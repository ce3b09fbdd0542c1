/*
 * Tests the disk identity readers against fake sysfs and udev folders built in temporary
 * directories: LiesFestplattenSerien scans a block folder for disk serial files, LiesSysfsSerie
 * and LiesUdevSerie each report the first serial found through a FestplattenQuellen, and
 * LiesDateisystemKennung gives a numeric id per file system. Missing folders or files yield an
 * empty list, false or 0.
 */
#include "platform/Festplatte.h"

#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using Serien = std::vector<std::string>;

class FestplatteTest : public ::testing::Test
{
protected:
    // A disk folder of the fake block folder, with a serial file when given.
    void Geraet(const std::string& name, const char* serie)
    {
        // Mirrors a block/name/device/serial layout; without a serial only the device folder is
        // made, like a disk that exposes none.
        const std::filesystem::path ordner = std::filesystem::path(wurzel) / name / "device";
        std::filesystem::create_directories(ordner);
        if (serie)
            std::ofstream(ordner / "serial", std::ios::binary) << serie;
    }

    TempOrdner block{false, "yp_block"};
    std::string wurzel = block.Pfad();
};

TEST_F(FestplatteTest, SerialsOfRealDisksInNameOrder)
{
    ASSERT_FALSE(wurzel.empty());
    EXPECT_EQ(LiesFestplattenSerien(wurzel), Serien{});
    for (const char* virtuell : {"loop0", "ram1", "zram0", "dm-0", "sr0"})
        Geraet(virtuell, "VIRTUELL");
    EXPECT_EQ(LiesFestplattenSerien(wurzel), Serien{}) << "virtual and optical devices are skipped";

    Geraet("sdb", "ZWEI\nZWEITE ZEILE");
    Geraet("sda", "  ");
    Geraet("nvme0n1", "NVME");
    Geraet("sdc", nullptr); // no serial exposed
    // Expected order is by device name (nvme0n1, sda, sdb); sdc without a serial is skipped, only
    // the first line of a serial is kept, and a whitespace-only serial stays as it is.
    EXPECT_EQ(LiesFestplattenSerien(wurzel), (Serien{"NVME", "  ", "ZWEI"}));
}

TEST_F(FestplatteTest, MissingFolderGivesNothing)
{
    EXPECT_EQ(LiesFestplattenSerien(wurzel + "/fehlt"), Serien{});
    EXPECT_EQ(LiesFestplattenSerien(""), Serien{});
}

TEST_F(FestplatteTest, FirstSerialFromSysfsAndUdev)
{
    TempOrdner udev{false, "yp_udev"};
    FestplattenQuellen quellen;
    quellen.sBlockOrdner = wurzel;
    quellen.sUdevOrdner = udev.Pfad();
    // Stays unchanged while nothing is found, showing that failure leaves the output alone.
    std::string serie = "unverändert";
    EXPECT_FALSE(LiesSysfsSerie(quellen, serie));
    EXPECT_FALSE(LiesUdevSerie(quellen, serie));
    EXPECT_EQ(serie, "unverändert");

    // sda: a udev record without a serial; sdb: one with; sdc: a sysfs serial.
    Geraet("sda", nullptr);
    std::ofstream(std::filesystem::path(wurzel) / "sda" / "dev") << "8:0\n";
    // The udev record is named b plus the major:minor pair from the dev file; sda's record has no
    // serial line.
    std::ofstream(std::filesystem::path(udev.Pfad()) / "b8:0") << "E:ID_TYPE=disk\n";
    Geraet("sdb", nullptr);
    std::ofstream(std::filesystem::path(wurzel) / "sdb" / "dev") << "8:16\n";
    std::ofstream(std::filesystem::path(udev.Pfad()) / "b8:16") << "E:ID_SERIAL=Marke_Z1\nE:ID_SERIAL_SHORT=Z1 \n";
    Geraet("sdc", "SYS");
    // sda comes first but has no serial, so the search moves on to sdb, where ID_SERIAL_SHORT is
    // taken over ID_SERIAL with its trailing space kept.
    EXPECT_TRUE(LiesUdevSerie(quellen, serie));
    EXPECT_EQ(serie, "Z1 ");
    EXPECT_TRUE(LiesSysfsSerie(quellen, serie));
    EXPECT_EQ(serie, "SYS");
}

TEST_F(FestplatteTest, FileSystemIds)
{
    EXPECT_EQ(LiesDateisystemKennung(""), 0u);
    EXPECT_EQ(LiesDateisystemKennung(wurzel + "/fehlt"), 0u);
    // The same file system gives the same id.
    EXPECT_EQ(LiesDateisystemKennung(wurzel), LiesDateisystemKennung(wurzel + "/."));
}

} // namespace
