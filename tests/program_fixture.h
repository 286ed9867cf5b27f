// The real program on the real layer, with a user at a screenless desktop.

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/system/system.h"
#include "source/resource.h"
#include "tests/screenless_desktop.h"

using namespace std::chrono_literals;
using Key = platform::Input::Kind;

class ProgramFixture : public testing::Test {
public:
    // Asked before each call of a service that tests/CMakeLists.txt has wrapped.
    static inline std::function<bool(const std::string& service)> refuses;

protected:
    ProgramFixture();
    ~ProgramFixture() override;

    void Launch();
    void Refuse(const std::string& service);

    ScreenlessView& Dialog() { return *desktop.windows.at(0); }
    ScreenlessView& Front() { return *desktop.windows.at(desktop.windows.size() - 1); }
    std::string Field(int id);

    // The front window as "caption [sign] text [button]...", or "" if it is no message box.
    std::string Box();

    void Type(int field, const std::string& text);
    void Press(Key key) { desktop.Send(Front(), {{key}}); }
    void Click(int button) { desktop.Send(Front(), {{Key::Click, button}}); }
    void Wait(std::chrono::nanoseconds time) { desktop.Pass(time); }

    // Standard error since the last call.
    std::string TakeLog();

    ScreenlessDesktop desktop;
    platform::System system;

private:
    std::ostringstream log_;
    std::streambuf* real_stderr_;
};
