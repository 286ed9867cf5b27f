// All that the system needs of the world outside: windows, input and the time.
// A desktop draws and edits; what a key or a click means is decided by platform::Window.

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

using Time = std::chrono::steady_clock::time_point;

struct Size {
    int width;
    int height;
};

struct Rect {
    int x;
    int y;
    int width;
    int height;
};

// Square, rows from the top.
struct Image {
    int side;
    std::vector<std::uint8_t> rgba;
};

// Dialog units: a quarter of the font's average character across, an eighth of its height down.
struct DialogUnits {
    Size character;

    int X(int units) const { return (units * character.width + 2) / 4; }
    int Y(int units) const { return (units * character.height + 4) / 8; }
};

struct Control {
    enum class Kind { Label, Field, ReadOnlyField, Button, ErrorSign, QuestionSign, WarningSign };
    static constexpr int kNoId = 0xFFFF;

    Kind kind;
    int id;
    std::u16string text;
    Rect place;
    bool tab_stop = false;
};

// What a window holds, in pixels, counted from below its caption.
struct Layout {
    std::u16string title;
    Size size{};
    bool caption_ok = false;
    bool close_box = false;
    std::vector<Control> controls;
};

struct Input {
    enum class Kind { Click, CaptionOk, Close, Tab, BackTab, Enter, Escape, LetterY, LetterN };

    Kind kind;
    int button = Control::kNoId;  // of a Click
};

// One window on the desktop, there from Show until it is destroyed.
class View {
public:
    virtual ~View() = default;

    // A window shown `over_others` keeps input from those that are already there.
    virtual void Show(bool over_others) = 0;
    virtual void CentreOnScreen() = 0;
    virtual void SetTaskIcon(const Image& image) = 0;
    virtual void SetCaptionIcon(const Image& image) = 0;

    virtual std::u16string Text(int field) const = 0;
    virtual void SetText(int field, const std::u16string& text) = 0;

    // The control that has the keyboard, or had it last.
    virtual int Focused() const = 0;
    virtual void Focus(int id, bool select_text) = 0;
};

class Desktop {
public:
    using Listener = std::function<void(Input)>;

    virtual ~Desktop() = default;

    // Null if the window cannot be created.
    virtual std::unique_ptr<View> Create(const Layout& layout, Listener listener) = 0;
    virtual DialogUnits Units() const = 0;
    virtual Size Measure(const std::u16string& text) const = 0;

    virtual Time Now() const = 0;

    // Sleeps until something happens, but not past `until`. Listeners are called from here and
    // may Wait in their turn.
    virtual void Wait(std::optional<Time> until) = 0;
};

}  // namespace platform
