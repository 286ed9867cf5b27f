// MapPhysicalAddr, and the address space under it.

#include "source/physmap.h"

#include <pkfuncs.h>

#include <iostream>

#include "tests/program_fixture.h"

namespace {

using Mapping = ProgramFixture;
using MappingDeathTest = ProgramFixture;

constexpr DWORD kTimer = 0x40A00000;
// The two failures print different texts, so the log tells which step gave up.
const std::string kNotReserved = "\tMapPhysicalAddr : Error Return. \r\n";
const std::string kNotCopied = "\tMapPhysicalAddr : return false from VirtualCopy(). \r\n";

BYTE* Map(DWORD address, DWORD size) {
    return static_cast<BYTE*>(MapPhysicalAddr(address, size));
}

// The source is the page base divided by 256, and the length is rounded up to whole pages. For
// offset 0xFFC and size 8, 0x8 + 0xFFC + 0xFFF = 0x2003, which masks to 0x2000: the range
// straddles two pages. The last row is the largest size that offset 0x10 allows.
TEST_F(Mapping, CoversTheRangeWithWholePagesAndKeepsTheOffset) {
    const struct {
        DWORD address, size;
        std::string source, length;
    } cases[] = {
        {kTimer, 0x1000, "40a000", "1000"},    {kTimer, 0x1001, "40a000", "2000"},
        {kTimer + 0xFFC, 4, "40a000", "1000"}, {kTimer + 0xFFC, 8, "40a000", "2000"},
        {kTimer + 0x800, 0, "40a000", "1000"}, {0x80000000, 4, "800000", "1000"},
        {0x10, 0xFFFFEFF0, "0", "fffff000"},
    };
    for (const auto& range : cases) {
        const BYTE* const pointer = Map(range.address, range.size);
        ASSERT_NE(pointer, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pointer) % 0x1000, range.address % 0x1000);
        // All in hex: 2000 is MEM_RESERVE, 1 is PAGE_NOACCESS, and 604 joins PAGE_READWRITE,
        // PAGE_NOCACHE and PAGE_PHYSICAL.
        EXPECT_EQ(TakeLog(), "VirtualAlloc " + range.length + " 2000 1\nVirtualCopy " +
                                 range.source + " " + range.length + " 604\n");
    }
}

// Each call makes its own window, but both lead to one device, so a write through the second is
// read back through the first.
TEST_F(Mapping, TwoWindowsShowTheSameRegisters) {
    BYTE* const page = Map(kTimer, 0x1000);
    BYTE* const match_register = Map(kTimer + 0x0C, 4);
    EXPECT_NE(match_register, page + 0x0C);
    RegWrite32(match_register, 0x12345678);
    EXPECT_EQ(RegRead32(page + 0x0C), 0x12345678);
}

// With offset 0x10 the limit is 0xFFFFEFF0. One byte more would make the rounded length wrap to 0.
// The log holds no VirtualAlloc line, so the size was refused before the call.
TEST_F(Mapping, ASizeThatWouldOverflowReservesNothing) {
    for (const DWORD size : {0xFFFFEFF1, 0xFFFFFFFF}) {
        EXPECT_EQ(Map(kTimer + 0x10, size), nullptr);
        EXPECT_EQ(TakeLog(), kNotReserved);
    }
}

TEST_F(Mapping, AFailureIsLoggedAndLeavesNothingBehind) {
    const std::string reserve = "VirtualAlloc 1000 2000 1\n";
    const std::string copy = reserve + "VirtualCopy 40a000 1000 604\n" + kNotCopied;

    Refuse("VirtualAlloc");
    EXPECT_EQ(Map(kTimer + 4, 4), nullptr);
    EXPECT_EQ(TakeLog(), reserve + kNotReserved);

    Refuse("VirtualCopy");
    EXPECT_EQ(Map(kTimer + 4, 4), nullptr);
    EXPECT_EQ(TakeLog(), copy + "VirtualFree\n");

    // Only the reservation succeeds. Even when the release fails too, the caller gets NULL.
    refuses = [](const std::string& service) { return service != "VirtualAlloc"; };
    EXPECT_EQ(Map(kTimer + 4, 4), nullptr);
    EXPECT_EQ(TakeLog(), copy + "VirtualFree failed\n");
}

// These rules belong to the simulated kernel; they make a mistake in MapPhysicalAddr show up as a
// failed call.
TEST_F(Mapping, TheKernelRefusesWrongArguments) {
    const auto source = [](std::uintptr_t address) {
        return reinterpret_cast<LPVOID>(address >> 8);
    };
    EXPECT_FALSE(VirtualAlloc(nullptr, 0, MEM_RESERVE, PAGE_NOACCESS));
    EXPECT_FALSE(VirtualAlloc(nullptr, 0x1000, MEM_RELEASE, PAGE_NOACCESS));
    auto* const window = static_cast<BYTE*>(VirtualAlloc(nullptr, 0x1000, MEM_RESERVE, 1));

    // In turn: a target beyond the reservation, a length beyond it, caching left on, a source off
    // the page boundary, and an address not divided by 256.
    EXPECT_FALSE(VirtualCopy(window + 0x1000, source(kTimer), 0x1000, 0x604));
    EXPECT_FALSE(VirtualCopy(window, source(kTimer), 0x2000, 0x604));
    EXPECT_FALSE(VirtualCopy(window, source(kTimer), 0x1000, 0x604 & ~PAGE_NOCACHE));
    EXPECT_FALSE(VirtualCopy(window, source(kTimer + 0x100), 0x1000, 0x604));
    EXPECT_FALSE(VirtualCopy(window, reinterpret_cast<LPVOID>(kTimer), 0x1000, 0x604));
    EXPECT_TRUE(VirtualCopy(window, source(kTimer), 0x1000, 0x604));
    // A window takes only one mapping.
    EXPECT_FALSE(VirtualCopy(window, source(kTimer), 0x1000, 0x604));

    // MEM_RELEASE demands size 0, since it gives back the whole reservation.
    EXPECT_FALSE(VirtualFree(window, 0x1000, MEM_RELEASE));
    EXPECT_TRUE(VirtualFree(window, 0, MEM_RELEASE));
    EXPECT_FALSE(VirtualFree(window, 0, MEM_RELEASE));
}

TEST_F(MappingDeathTest, AStrayAccessEndsTheProgram) {
    BYTE* const page = Map(kTimer, 0x1000);
    // The fixture has pointed std::cerr at its log, but a death test reads the real stream of the
    // dying process. The fixture's destructor restores the buffer.
    std::cerr.rdbuf(std::clog.rdbuf());  // the real standard error, where the last words must go
    EXPECT_DEATH(RegRead32(page + 0x12), "unaligned");
    EXPECT_DEATH(RegRead32(page + 0x1000), "outside every mapped window");
    EXPECT_DEATH(RegRead32(nullptr), "outside every mapped window");
    // Offset 0x20 lies inside the page but has no readable register; 0x10 is the counter, which
    // can be read but not written.
    EXPECT_DEATH(RegRead32(page + 0x20), "no register can be read at .* 0x40a00020");
    EXPECT_DEATH(RegWrite32(page + 0x10, 0), "no register can be written at .* 0x40a00010");
}

}  // namespace
