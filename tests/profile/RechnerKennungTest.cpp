#include "profile/RechnerKennung.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{

TEST(RechnerKennungTest, FoldsSerialsSkippingBlanks)
{
    EXPECT_EQ(FalteSeriennummer("", 0), 0);
    EXPECT_EQ(FalteSeriennummer("   ", 3), 0);
    EXPECT_EQ(FalteSeriennummer("A", 1), 'A');
    EXPECT_EQ(FalteSeriennummer("AB", 2), 'A' * 31 + 'B');
    EXPECT_EQ(FalteSeriennummer(" A\tB\n", 5), FalteSeriennummer("AB", 2));
}

TEST(RechnerKennungTest, FirstDiskWhoseSerialFoldsToANumber)
{
    EXPECT_EQ(FestplattenKennungAus({}), 0);
    EXPECT_EQ(FestplattenKennungAus({"", "  "}), 0);
    // The blank serial of the first disk is passed over.
    EXPECT_EQ(FestplattenKennungAus({"  ", "ZZZ", "YYY"}), FalteSeriennummer("ZZZ", 3));
    EXPECT_NE(FalteSeriennummer("ZZZ", 3), 0);
    EXPECT_EQ(LiesLaufwerksSeriennummer("c:/"), 0);
}

TEST(RechnerKennungTest, NumberFromSerial)
{
    struct Fall
    {
        std::int32_t ein;
        std::int32_t aus;
    };
    const Fall faelle[] = {
        {0, 148035889}, // 23^6
        {1, 148035889},
        {100000000, 100000000}, // not multiplied
        {-5, 5}, // large unsigned, negative signed
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()},
        {99999999, 1994967319}, // 99999999 * 23 is negative as int32
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(RechnerKennungsZahl(f.ein), f.aus) << f.ein;
}

TEST(RechnerKennungTest, IdentifierOfThisMachine)
{
    // Whatever disks this machine has, the identifier is "#" and the number
    // of its first disk serial (drives of the other kind give 0 here).
    const CXString kennung = BildeRechnerKennung();
    EXPECT_EQ(kennung.Std(), "#" + std::to_string(RechnerKennungsZahl(LiesFestplattenKennung())));
    EXPECT_EQ(BildeRechnerKennung(), kennung) << "the same on every call";
}

} // namespace
