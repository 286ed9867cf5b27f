#include "platform/system/timers.h"

#include <algorithm>

#include "platform/system/system.h"

namespace platform {
namespace {

bool DueSooner(const Timers::Timer& a, const Timers::Timer& b) {
    return a.due < b.due;
}

}  // namespace

void Timers::Start(HWND window, UINT id, std::chrono::milliseconds period, Time now) {
    Stop(window, id);
    period = std::max(period, kShortestPeriod);
    timers_.push_back({window, id, period, now + period});
}

bool Timers::Stop(HWND window, UINT id) {
    const auto named = [&](const Timer& timer) { return timer.window == window && timer.id == id; };
    return std::erase_if(timers_, named) != 0;
}

void Timers::StopAll(HWND window) {
    std::erase_if(timers_, [&](const Timer& timer) { return timer.window == window; });
}

std::optional<Time> Timers::NextDue() const {
    if (timers_.empty())
        return std::nullopt;
    return std::min_element(timers_.begin(), timers_.end(), DueSooner)->due;
}

std::optional<Timers::Timer> Timers::TakeExpired(Time now) {
    const auto timer = std::min_element(timers_.begin(), timers_.end(), DueSooner);
    if (timer == timers_.end() || timer->due > now)
        return std::nullopt;
    timer->due += ((now - timer->due) / timer->period + 1) * timer->period;
    return *timer;
}

}  // namespace platform

UINT SetTimer(HWND window, UINT id, UINT milliseconds, TIMERPROC /*procedure*/) {
    auto& system = platform::System::Get();
    system.timers.Start(window, id, std::chrono::milliseconds(milliseconds), system.desktop.Now());
    return id;
}

BOOL KillTimer(HWND window, UINT id) {
    return platform::System::Get().timers.Stop(window, id);
}
