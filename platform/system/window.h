// The dialog manager: the modal loop, the focus, and the meaning of keys and clicks.

#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/system/desktop.h"

namespace platform {

// A dialog or a message box. Its timers end with it.
class Window {
public:
    // Receives WM_INITDIALOG, WM_COMMAND and WM_TIMER. TRUE from the first asks for the focus to be
    // put on the first tab stop.
    using Procedure = std::function<BOOL(UINT message, WPARAM parameter)>;

    // Null if the desktop cannot create the window.
    static std::unique_ptr<Window> Create(const Layout& layout, Procedure procedure);
    ~Window();

    // Shows the window and serves it, and the timers of all windows, until End gives the result.
    // Meanwhile `owner`, if there is one, takes no input.
    int RunModal(Window* owner);
    void End(int result) { result_ = result; }

    View& view() { return *view_; }

private:
    Window(std::vector<Control> controls, Procedure procedure);

    void OnInput(Input input);
    void Command(int id);
    void MoveFocus(bool forward);
    bool IsButton(int id) const;

    std::vector<Control> controls_;
    Procedure procedure_;
    std::unique_ptr<View> view_;
    bool enabled_ = true;
    std::optional<int> result_;
};

}  // namespace platform
