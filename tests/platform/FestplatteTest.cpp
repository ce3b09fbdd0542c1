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
    EXPECT_EQ(LiesFestplattenSerien(wurzel), (Serien{"NVME", "  ", "ZWEI"}));
}

TEST_F(FestplatteTest, MissingFolderGivesNothing)
{
    EXPECT_EQ(LiesFestplattenSerien(wurzel + "/fehlt"), Serien{});
    EXPECT_EQ(LiesFestplattenSerien(""), Serien{});
}

} // namespace
