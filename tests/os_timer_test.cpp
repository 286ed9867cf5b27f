// The rules of the hardware that a well-behaved program never runs into.

#include "handheld/os_timer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using handheld::OsTimer;

constexpr std::uint32_t OSMR3 = 0x40A0000C, OSSR = 0x40A00014, OWER = 0x40A00018;
constexpr std::uint32_t kSecond = 3'686'400;
// Not zero, so a timer counting from the clock's epoch instead of from its own construction would
// fail.
constexpr handheld::Time kStart{1h};

// Match 3 is bit 3, value 8. Writing 7 touches only the three bits below it, so the status stays
// until 8 is written.
TEST(OsTimer, AMatchWhileUnarmedOnlySetsAStatusBitThatWritingOneClears) {
    OsTimer timer(kStart);
    timer.Write(OSMR3, kSecond, kStart);
    EXPECT_EQ(timer.Read(OSSR, kStart + 1s - 1ns), 0);
    EXPECT_EQ(timer.Read(OSSR, kStart + 1s), 8);
    timer.Write(OSSR, 7, kStart + 2s);
    EXPECT_EQ(timer.Read(OSSR, kStart + 2s), 8);
    timer.Write(OSSR, 8, kStart + 2s);
    EXPECT_EQ(timer.Read(OSSR, kStart + 2s), 0);
    EXPECT_EQ(timer.ResetTime(), std::nullopt);
}

// At 2 s the counter is already past the match value, which comes round again one lap of 2^32
// counts later: 4294967296 / 3686400 s, rounded up to a whole nanosecond.
TEST(OsTimer, AValueJustPassedMatchesOnlyOnTheNextLap) {
    OsTimer timer(kStart);
    timer.Write(OSMR3, kSecond, kStart + 2s);
    timer.Write(OWER, 1, kStart + 2s);
    EXPECT_EQ(timer.ResetTime(), kStart + 1s + 1165'084'444'445ns);
}

TEST(OsTimer, NeitherClearingTheEnableBitNorALateFeedSavesTheDevice) {
    OsTimer timer(kStart);
    timer.Write(OSMR3, kSecond, kStart);
    timer.Write(OWER, 1, kStart);
    timer.Write(OWER, 0, kStart);
    EXPECT_EQ(timer.Read(OWER, kStart), 1);
    EXPECT_EQ(timer.ResetTime(), kStart + 1s);

    // One nanosecond before the match this feed still counts and moves the reset to 2 s. The next
    // one arrives at that very moment and changes nothing.
    timer.Write(OSMR3, 2 * kSecond, kStart + 1s - 1ns);
    timer.Write(OSMR3, 9 * kSecond, kStart + 2s);
    EXPECT_EQ(timer.ResetTime(), kStart + 2s);
}

}  // namespace
