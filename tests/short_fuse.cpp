// A program for the handheld's tests: arms the watchdog for one second, says so, and ends. With
// THEN_SIGNAL in the environment it first sends itself that signal.

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/startup/handheld_bus.h"

int main() {
    const auto bus = platform::ConnectToHandheld();
    bus->Write(0x40A0000C, bus->Read(0x40A00010).value_or(0) + 3'686'400);
    bus->Write(0x40A00018, 1);
    std::fprintf(stderr, "armed by %d\n", getpid());
    if (const char* const signal = std::getenv("THEN_SIGNAL"))
        std::raise(std::atoi(signal));
}
