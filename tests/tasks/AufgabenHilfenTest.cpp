// The waits' grace count: the condition must hold for the start count plus
// one frames in a row; a frame without it starts the count again.
#include "tasks/AufgabenHilfen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

TEST(AufgabenHilfenTest, GraceCountEndsAfterStartPlusOneFramesInARow)
{
    struct Fall
    {
        std::int32_t lStart;
        std::int32_t lRest;
        std::string bedingungen; // '1' holds, '0' does not, one frame each
        std::vector<std::int32_t> reste;
        std::string enden;
    };
    const Fall faelle[] = {
        {0, 0, "1", {0}, "1"},
        {2, 2, "110111", {1, 0, 2, 1, 0, 0}, "000001"},
        // A rest below zero from a record ends at the first frame that holds.
        {1, -5, "01", {1, 0}, "00"},
        {1, -5, "1", {-5}, "1"},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.bedingungen);
        std::int32_t lRest = f.lRest;
        std::vector<std::int32_t> reste;
        std::string enden;
        for (char c : f.bedingungen)
        {
            enden += ZaehleFrist(c == '1', lRest, f.lStart) ? '1' : '0';
            reste.push_back(lRest);
        }
        EXPECT_EQ(reste, f.reste);
        EXPECT_EQ(enden, f.enden);
    }
}

} // namespace
