// Window timers.

#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "platform/system/desktop.h"

namespace platform {

// A timer expires at whole periods from its start, so it does not drift. However many of them
// pass during a stall, it expires once for them all.
class Timers {
public:
    struct Timer {
        HWND window;
        UINT id;
        std::chrono::milliseconds period;
        Time due;
    };

    static constexpr std::chrono::milliseconds kShortestPeriod{10};

    void Start(HWND window, UINT id, std::chrono::milliseconds period, Time now);
    bool Stop(HWND window, UINT id);
    void StopAll(HWND window);

    std::optional<Time> NextDue() const;

    // The timer that is longest overdue, if any is. It is set for its next period.
    std::optional<Timer> TakeExpired(Time now);

private:
    std::vector<Timer> timers_;
};

}  // namespace platform
