// The OS timer of the XScale PXA25x, as far as it makes the watchdog: the counter and match
// register 3 with its status, interrupt-enable and watchdog-enable bits.

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace handheld {

using Time = std::chrono::steady_clock::time_point;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 3'686'400>>;

// It has no clock of its own: every access says when it happens, and time must not run backwards.
class OsTimer {
public:
    explicit OsTimer(Time power_on) : power_on_(power_on) {}

    // By physical address. An access to anything that is not modelled fails.
    std::optional<std::uint32_t> Read(std::uint32_t address, Time now);
    bool Write(std::uint32_t address, std::uint32_t value, Time now);

    // When the watchdog resets the device unless it is fed first; nothing while it is not armed.
    // Once that moment has come, no write moves it.
    std::optional<Time> ResetTime() const;

private:
    static constexpr Ticks kLap{std::int64_t{1} << 32};

    void RunUntil(Time now);

    Time power_on_;
    Ticks elapsed_{0};         // its low 32 bits are OSCR
    Ticks next_match_ = kLap;  // its low 32 bits are OSMR3
    std::uint32_t ossr_ = 0;
    std::uint32_t ower_ = 0;
    std::uint32_t oier_ = 0;
};

}  // namespace handheld
