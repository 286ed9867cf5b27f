#include "handheld/os_timer.h"

namespace handheld {
namespace {

constexpr std::uint32_t kBase = 0x40A00000;
constexpr std::uint32_t OSMR3 = 0x0C;
constexpr std::uint32_t OSCR = 0x10;
constexpr std::uint32_t OSSR = 0x14;
constexpr std::uint32_t OWER = 0x18;
constexpr std::uint32_t OIER = 0x1C;

constexpr std::uint32_t M3 = 1 << 3;
constexpr std::uint32_t WME = 1 << 0;

std::uint32_t Low32(Ticks ticks) {
    return static_cast<std::uint32_t>(ticks.count());
}

}  // namespace

std::optional<std::uint32_t> OsTimer::Read(std::uint32_t address, Time now) {
    RunUntil(now);
    switch (address - kBase) {
    case OSMR3:
        return Low32(next_match_);
    case OSCR:
        return Low32(elapsed_);
    case OSSR:
        return ossr_;
    case OWER:
        return ower_;
    case OIER:
        return oier_;
    default:
        return std::nullopt;
    }
}

bool OsTimer::Write(std::uint32_t address, std::uint32_t value, Time now) {
    RunUntil(now);
    switch (address - kBase) {
    case OSMR3:
        // The match comes when the counter next steps onto the value, up to a whole lap from now.
        if (const std::uint32_t ahead = value - Low32(elapsed_); next_match_ > elapsed_)
            next_match_ = elapsed_ + (ahead ? Ticks(ahead) : kLap);
        return true;
    case OSSR:
        ossr_ &= ~value;
        return true;
    case OWER:
        ower_ |= value & WME;
        return true;
    case OIER:
        oier_ = value;
        return true;
    default:
        return false;
    }
}

std::optional<Time> OsTimer::ResetTime() const {
    if (!(ower_ & WME))
        return std::nullopt;
    return power_on_ + std::chrono::ceil<Time::duration>(next_match_);
}

// A match that resets the device stays in the past for good; any other comes round again.
void OsTimer::RunUntil(Time now) {
    elapsed_ = std::chrono::floor<Ticks>(now - power_on_);
    if (next_match_ > elapsed_)
        return;
    ossr_ |= M3;
    if (!(ower_ & WME))
        next_match_ += ((elapsed_ - next_match_) / kLap + 1) * kLap;
}

}  // namespace handheld
