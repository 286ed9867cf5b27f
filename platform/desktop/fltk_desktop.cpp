/*
 * Shows dialogs as FLTK windows on X11 and turns what the user does in them into Input values for
 * a listener. The desktop object comes first: it opens the display, sets the font and measures the
 * dialog units from which a view's caption gets its height. Each view then builds its caption and
 * controls from a Layout. Presses on buttons go through a table from widget to Input, keys that no
 * control wanted go through handle(), and both meet in Deliver, which notes the focus before it
 * calls the listener. FLTK handles its events while Wait runs.
 */
#include "platform/desktop/fltk_desktop.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/XKBlib.h>

#include <algorithm>
#include <map>

#include "platform/system/system.h"
#include "platform/system/text.h"

namespace platform {
namespace {

constexpr int kFontPixels = 14;
// In vertical dialog units, not pixels: Create converts it, so the caption grows with the font.
constexpr int kCaptionUnits = 14;

// FLTK's colours are 0xRRGGBB00.
constexpr Fl_Color kCaptionColour = 0xB8CCE800;
constexpr Fl_Color kEdgeColour = 0x50607800;
constexpr Fl_Color kErrorColour = 0xC8202000;
constexpr Fl_Color kQuestionColour = 0x2860C000;
constexpr Fl_Color kWarningColour = 0xD8880000;

// FLTK gives up only when it cannot open the display, or loses it.
void NoDisplay(const char* /*format*/, ...) {
    Fatal("cannot reach a display; check DISPLAY");
}

// A key held a little too long would open the exit question and answer it too, or close a box and
// then the dialog. This sees each event before FLTK does, so a key that FLTK has as down repeats.
int DropRepeatedCommandKey(void* data, void* /*unused*/) {
    auto* const event = static_cast<XEvent*>(data);
    if (event->type != KeyPress)
        return 0;
    // Index 0 is the key without Shift, and FLTK's key codes are X keysyms, so the two compare
    // directly.
    const int key = static_cast<int>(XLookupKeysym(&event->xkey, 0));
    const bool commands = key == FL_Enter || key == FL_KP_Enter || key == FL_Escape || key == ' ';
    // FLTK has not yet noted a first press as down, so that one passes. For a repeat the result is
    // 1, which tells FLTK that the event is dealt with. Tab, letters and editing keys go on
    // repeating.
    return commands && Fl::event_key(key);
}

std::optional<Input::Kind> PressedKey() {
    // event_key names the key and not the character typed, so 'y' also matches with Shift held.
    switch (Fl::event_key()) {
    case FL_Tab:
        return Fl::event_shift() ? Input::Kind::BackTab : Input::Kind::Tab;
    case FL_Enter:
    case FL_KP_Enter:
        return Input::Kind::Enter;
    case FL_Escape:
        return Input::Kind::Escape;
    case 'y':
        return Input::Kind::LetterY;
    case 'n':
        return Input::Kind::LetterN;
    default:
        return std::nullopt;
    }
}

// The glyph is not copied, so it must outlive the sign; the callers pass literals. A sign 30
// pixels high gets a 20-pixel glyph.
Fl_Widget* MakeSign(Rect place, const char* glyph, Fl_Color colour) {
    auto* sign = new Fl_Box(FL_OFLAT_BOX, place.x, place.y, place.width, place.height, glyph);
    sign->color(colour);
    sign->labelcolor(FL_WHITE);
    sign->labelfont(FL_HELVETICA_BOLD);
    sign->labelsize(place.height * 2 / 3);
    return sign;
}

// No window manager puts an OK button in a caption, so the window brings a caption of its own.
// The widgets belong to the window, which deletes them.
class FltkView final : public View, private Fl_Double_Window {
public:
    FltkView(const Layout& layout, int caption_height, Desktop::Listener listener)
        : Fl_Double_Window(layout.size.width, caption_height + layout.size.height),
          caption_height_(caption_height),
          listener_(std::move(listener)) {
        // The title must be set before AddCaption, which reads it back through label().
        copy_label(ToUtf8(layout.title).c_str());
        xclass("Quelmar");
        // Replaces FLTK's default callback, which would hide the window: a close request from the
        // window manager becomes an Input like any other.
        Report(*this, {Input::Kind::Close});
        AddCaption(layout);
        for (const Control& control : layout.controls) {
            Fl_Widget* widget = AddControl(control);
            if (control.id != Control::kNoId)
                controls_[control.id] = widget;
        }
        (new Fl_Box(FL_BORDER_FRAME, 0, 0, w(), h(), nullptr))->color(kEdgeColour);
        // Until this call each new widget becomes a child of this window. The frame was added last
        // so that it is drawn over the caption and controls; being an Fl_Box, it lets presses
        // through to them.
        end();
    }

    void Show(bool over_others) override {
        if (over_others)
            set_modal();
        show();

        // FLTK's own border(0) also sets skip-taskbar, and some window managers never give such a
        // window the keyboard.
        const Atom hints = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
        // The flag 2 says that the third value, the decorations, counts, and zero there means
        // none. Xlib takes 32-bit properties as an array of long, even where long has 64 bits. The
        // X window exists only after show(), so this cannot come earlier.
        const long no_decorations[5] = {2, 0, 0, 0, 0};
        XChangeProperty(fl_display, fl_xid(this), hints, hints, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(no_decorations), 5);
    }

    void CentreOnScreen() override {
        Rect screen{};
        Fl::screen_work_area(screen.x, screen.y, screen.width, screen.height);
        // The maximum keeps the top left corner on the screen if the window is larger than the
        // work area.
        position(screen.x + std::max(0, screen.width - w()) / 2,
                 screen.y + std::max(0, screen.height - h()) / 2);
    }

    void SetTaskIcon(const Image& image) override {
        const Fl_RGB_Image picture(image.rgba.data(), image.side, image.side, 4);
        icon(&picture);
    }

    void SetCaptionIcon(const Image& image) override {
        // An Fl_RGB_Image made from a buffer only points at it. The copy has its own pixels, so
        // the icon can outlive `image`; title_ merely borrows it.
        caption_icon_.reset(Fl_RGB_Image(image.rgba.data(), image.side, image.side, 4).copy());
        title_->image(caption_icon_.get());
    }

    std::u16string Text(int field) const override { return ToUtf16(Field(field).value()); }

    void SetText(int field, const std::u16string& text) override {
        Field(field).value(ToUtf8(text).c_str());
    }

    int Focused() const override {
        // If no control of this window has the keyboard, the last one that had it is still the
        // answer.
        for (const auto& [id, widget] : controls_) {
            if (widget == Fl::focus())
                focused_ = id;
        }
        return focused_;
    }

    void Focus(int id, bool select_text) override {
        focused_ = id;
        Fl_Widget* widget = controls_.at(id);
        Fl::focus(widget);
        widget->redraw();
        // The cursor goes to the end and the mark to 0, which selects the whole text.
        if (auto* field = dynamic_cast<Fl_Input*>(widget); field && select_text)
            field->position(field->size(), 0);
    }

private:
    void AddCaption(const Layout& layout) {
        (new Fl_Box(FL_FLAT_BOX, 0, 0, w(), caption_height_, nullptr))->color(kCaptionColour);

        // Buttons are placed from the right edge inwards. With a caption of 28 and a window of
        // 240, gap is 4 and side 20: the close box starts at 216, OK at 182, and the title ends at
        // 182.
        const int gap = caption_height_ / 7;
        const int side = caption_height_ - 2 * gap;
        int right = w();
        const auto add_button = [&](const char* label, int width, Input::Kind input) {
            right -= width + gap;
            auto* button = new Fl_Button(right, gap, width, side, label);
            // A click here must not take the keyboard from a control, or the listener would find
            // the focus changed.
            button->clear_visible_focus();
            Report(*button, {input});
        };
        if (layout.close_box)
            add_button("×", side, Input::Kind::Close);
        if (layout.caption_ok)
            add_button("OK", side * 3 / 2, Input::Kind::CaptionOk);

        title_ = new Fl_Box(gap, 0, right - gap, caption_height_);
        title_->copy_label((std::string(" ") + label()).c_str());
        title_->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_IMAGE_NEXT_TO_TEXT);
    }

    Fl_Widget* AddControl(const Control& control) {
        Rect place = control.place;
        // The layout counts from below the caption, the window from its top.
        place.y += caption_height_;
        const auto [x, y, width, height] = place;
        const std::string text = ToUtf8(control.text);

        Fl_Widget* widget = nullptr;
        switch (control.kind) {
        case Control::Kind::Label:
            widget = new Fl_Box(x, y, width, height);
            widget->copy_label(text.c_str());
            widget->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
            return widget;
        case Control::Kind::Field:
            return new Fl_Input(x, y, width, height);
        case Control::Kind::ReadOnlyField:
            widget = new Fl_Output(x, y, width, height);
            widget->color(FL_BACKGROUND_COLOR);
            return widget;
        case Control::Kind::Button:
            widget = new Fl_Button(x, y, width, height);
            widget->copy_label(text.c_str());
            Report(*widget, {Input::Kind::Click, control.id});
            return widget;
        case Control::Kind::ErrorSign:
            return MakeSign(place, "×", kErrorColour);
        case Control::Kind::QuestionSign:
            return MakeSign(place, "?", kQuestionColour);
        case Control::Kind::WarningSign:
            return MakeSign(place, "!", kWarningColour);
        }
        return widget;
    }

    // Hands `input` to the listener whenever `widget` is pressed.
    void Report(Fl_Widget& widget, Input input) {
        inputs_[&widget] = input;
        // FLTK passes a callback the widget and one pointer. The pointer is needed for the view,
        // so the Input is looked up by widget.
        widget.callback(
            [](Fl_Widget* pressed, void* data) {
                auto* self = static_cast<FltkView*>(data);
                self->Deliver(self->inputs_.at(pressed));
            },
            this);
    }

    void Deliver(Input input) {
        Focused();  // noted now: a message box may be about to take the keyboard away
        listener_(input);
    }

    // Throws if the id is unknown or is not a field. Read-only fields pass, as Fl_Output derives
    // from Fl_Input.
    Fl_Input& Field(int id) const { return dynamic_cast<Fl_Input&>(*controls_.at(id)); }

    int handle(int event) override {
        // A key arrives here if the control that has the focus found no use for it.
        if (const auto key = PressedKey(); event == FL_KEYBOARD && key) {
            // Returning 1 ends the key's journey. Otherwise FLTK would offer it again as a
            // shortcut, and Escape would then also run the window's close callback.
            Deliver({*key});
            return 1;
        }

        // Likewise a drag, if it began on no control.
        if (event == FL_PUSH) {
            // The window sees a press before its controls do, but a drag goes straight to the
            // widget that took the press. Pressed at (50, 10) and dragged to (400, 300) on the
            // screen, the window moves to (350, 290).
            grip_x_ = Fl::event_x();
            grip_y_ = Fl::event_y();
        }
        if (event == FL_DRAG && grip_y_ < caption_height_)
            position(Fl::event_x_root() - grip_x_, Fl::event_y_root() - grip_y_);
        return Fl_Double_Window::handle(event);
    }

    const int caption_height_;
    const Desktop::Listener listener_;
    std::map<int, Fl_Widget*> controls_;
    std::map<Fl_Widget*, Input> inputs_;
    Fl_Box* title_ = nullptr;
    std::unique_ptr<Fl_Image> caption_icon_;
    // Mutable because Focused, though const, brings it up to date.
    mutable int focused_ = Control::kNoId;
    int grip_x_ = 0;
    int grip_y_ = 0;
};

class FltkDesktop final : public Desktop {
public:
    FltkDesktop() {
        // Must precede fl_open_display, whose failure is reported through this hook.
        Fl::fatal = NoDisplay;
        fl_open_display();
        XkbSetDetectableAutoRepeat(fl_display, True, nullptr);  // no releases between the repeats
        Fl::add_system_handler(DropRepeatedCommandKey, nullptr);

        // Dragging text runs a loop of FLTK's own, during which no window timer would expire.
        Fl::dnd_text_ops(0);
        Fl::background(0xE4, 0xE4, 0xE4);
        Fl::set_boxtype(FL_UP_BOX, FL_THIN_UP_BOX);
        FL_NORMAL_SIZE = kFontPixels;

        const Size alphabet = Measure(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // The average width of the 52 letters, rounded up: 390 pixels give (390 + 51) / 52 = 8.
        // Measure uses FL_NORMAL_SIZE, so the font size has to be set first.
        units_.character = {(alphabet.width + 51) / 52, alphabet.height};
    }

    std::unique_ptr<View> Create(const Layout& layout, Listener listener) override {
        return std::make_unique<FltkView>(layout, units_.Y(kCaptionUnits), std::move(listener));
    }

    DialogUnits Units() const override { return units_; }

    Size Measure(const std::u16string& text) const override {
        // The width must go in as zero, since fl_measure would take any other value as a width to
        // wrap at.
        Size size{};
        fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
        fl_measure(ToUtf8(text).c_str(), size.width, size.height);
        return size;
    }

    Time Now() const override { return std::chrono::steady_clock::now(); }

    void Wait(std::optional<Time> until) override {
        // A moment already past gives 0, so pending events are handled without sleeping. An event
        // can end the wait early, so a return does not mean that `until` has come.
        if (until)
            Fl::wait(std::max(0.0, std::chrono::duration<double>(*until - Now()).count()));
        else
            Fl::wait();
    }

private:
    DialogUnits units_{};
};

}  // namespace

std::unique_ptr<Desktop> OpenFltkDesktop() {
    return std::make_unique<FltkDesktop>();
}

}  // namespace platform
