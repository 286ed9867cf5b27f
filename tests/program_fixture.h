// The real program on the real layer and timer model, with a user at a screenless desktop.

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "handheld/os_timer.h"
#include "platform/system/system.h"
#include "source/resource.h"
#include "tests/screenless_desktop.h"

using namespace std::chrono_literals;
using Key = platform::Input::Kind;

// The handheld's timer on the simulated clock.
struct Device final : platform::Bus {
    explicit Device(const platform::Desktop& clock) : clock(clock), timer(clock.Now()) {}

    std::optional<DWORD> Read(DWORD address) override;
    bool Write(DWORD address, DWORD value) override;
    bool WasReset() const { return timer.ResetTime() && *timer.ResetTime() <= clock.Now(); }

    const platform::Desktop& clock;
    handheld::OsTimer timer;
};

// The program's state, which every test gets as a new process would.
extern DWORD g_dwReloadTicks;
extern BOOL g_bTimersStarted;
extern UINT g_nWDTimerEnable, g_nWDTimerUpdate, g_nUpdateTimer, g_nSecondCount, g_nUpdateCount;

class ProgramFixture : public testing::Test {
public:
    // Asked before each call of a service that tests/CMakeLists.txt has wrapped.
    static inline std::function<bool(const std::string& service)> refuses;

protected:
    ProgramFixture();
    ~ProgramFixture() override;

    void Launch();
    void Refuse(const std::string& service);  // from now on; "" for none
    void Enable(const std::string& timeout, const std::string& update);

    ScreenlessView& Dialog() { return *desktop.windows.at(0); }
    ScreenlessView& Front() { return *desktop.windows.at(desktop.windows.size() - 1); }
    std::string Field(int id);

    // The front window as "caption [sign] text [button]...", or "" if it is no message box.
    std::string Box();

    void Type(int field, const std::string& text);
    void Press(Key key) { desktop.Send(Front(), {{key}}); }
    void Click(int button) { desktop.Send(Front(), {{Key::Click, button}}); }
    void Wait(std::chrono::nanoseconds time) { desktop.Pass(time); }

    // Standard error since the last call. Register accesses and calls for address space show there
    // too, a line each, so that a test sees them all in their order.
    std::string TakeLog();

    ScreenlessDesktop desktop;
    Device device{desktop};
    platform::System system;

private:
    std::ostringstream log_;
    std::streambuf* real_stderr_;
};
