// Bare-metal start-up for a PXA255 board, and the little of a kernel that the watchdog code needs.
//
// It arms for TIMEOUT seconds, feeds FEEDS times, PERIOD seconds apart, and then only waits. It
// prints "." for each second and "F" for each feed. Its seconds come from the real-time clock, so
// they owe nothing to the program's idea of the OS timer's rate.

#include <pkfuncs.h>

#include "source/QuelmarDlg.h"
#include "source/physmap.h"

namespace {

volatile DWORD& Register(DWORD address) {
    return *reinterpret_cast<volatile DWORD*>(address);
}

void Print(DWORD character) {
    Register(0x40100000) = character;
}

void AwaitNextSecond() {
    volatile DWORD& seconds = Register(0x40900000);
    for (const DWORD last = seconds; seconds == last;) {
        for (int i = 0; i < 20'000; ++i)  // the emulator spins much faster than it reads registers
            asm volatile("");
    }
}

}  // namespace

// The MMU is off, so the one window that can be had is the timer's page at its own address.
LPVOID VirtualAlloc(LPVOID, DWORD, DWORD, DWORD) {
    return reinterpret_cast<LPVOID>(0x40A00000);
}

BOOL VirtualCopy(LPVOID destination, LPVOID source, DWORD, DWORD) {
    return reinterpret_cast<DWORD>(source) << 8 == reinterpret_cast<DWORD>(destination);
}

BOOL VirtualFree(LPVOID, DWORD, DWORD) {
    return TRUE;
}

void NKDbgPrintfW(LPCTSTR, ...) {}

extern "C" [[noreturn]] void Main() {
    OstRegPtr = static_cast<BYTE*>(MapPhysicalAddr(OST_PHYS_BASE, OST_BLOCK_SIZE));

    // Each step comes on a tick of the clock, so the reset falls just before or just after one.
    AwaitNextSecond();
    WDTimerEnable(TIMEOUT);
    for (int feed = 0; feed < FEEDS; ++feed) {
        for (int second = 0; second < PERIOD; ++second) {
            AwaitNextSecond();
            Print('.');
        }
        WDTimerUpdate();
        Print('F');
    }
    for (;;) {
        AwaitNextSecond();
        Print('.');
    }
}

extern "C" [[gnu::naked]] void _start() {
    asm("mov sp, #0xA1000000\n"
        "b Main");
}
