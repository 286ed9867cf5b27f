#include "platform/system/window.h"

#include <algorithm>
#include <charconv>

#include "platform/system/system.h"
#include "platform/system/text.h"

namespace platform {
namespace {

template <typename Number>
std::optional<UINT> ParseDecimal(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.erase(0, 1);

    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return static_cast<UINT>(number);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const Layout& layout, Procedure procedure) {
    std::unique_ptr<Window> window(new Window(layout.controls, std::move(procedure)));
    window->view_ = System::Get().desktop.Create(
        layout, [self = window.get()](Input input) { self->OnInput(input); });
    if (!window->view_)
        return nullptr;
    return window;
}

Window::Window(std::vector<Control> controls, Procedure procedure)
    : controls_(std::move(controls)), procedure_(std::move(procedure)) {}

Window::~Window() {
    System::Get().timers.StopAll(this);
}

int Window::RunModal(Window* owner) {
    System& system = System::Get();
    if (owner)
        owner->enabled_ = false;

    const bool wants_focus = procedure_(WM_INITDIALOG, 0);
    view_->Show(owner != nullptr);
    if (wants_focus)
        MoveFocus(true);

    // Input and timers take turns, so that a flood of either cannot starve the other.
    while (!result_) {
        if (const auto timer = system.timers.TakeExpired(system.desktop.Now()))
            timer->window->procedure_(WM_TIMER, timer->id);
        if (!result_)
            system.desktop.Wait(system.timers.NextDue());
    }

    if (owner) {
        owner->enabled_ = true;
        owner->view_->Focus(owner->view_->Focused(), false);
    }
    return *result_;
}

void Window::OnInput(Input input) {
    // One Wait can bring several inputs; those behind the one that ended the window come too late.
    if (!enabled_ || result_)
        return;

    switch (input.kind) {
    case Input::Kind::Click:
        return Command(input.button);
    case Input::Kind::CaptionOk:
        return Command(IDOK);
    case Input::Kind::Enter:
        return Command(IsButton(view_->Focused()) ? view_->Focused() : IDOK);
    case Input::Kind::Close:
    case Input::Kind::Escape:
        return Command(IDCANCEL);
    case Input::Kind::Tab:
    case Input::Kind::BackTab:
        return MoveFocus(input.kind == Input::Kind::Tab);
    case Input::Kind::LetterY:
    case Input::Kind::LetterN:
        if (const int answer = input.kind == Input::Kind::LetterY ? IDYES : IDNO; IsButton(answer))
            Command(answer);
        return;
    }
}

void Window::Command(int id) {
    procedure_(WM_COMMAND, BN_CLICKED << 16 | id);
}

void Window::MoveFocus(bool forward) {
    std::vector<int> stops;
    for (const Control& control : controls_) {
        if (control.tab_stop)
            stops.push_back(control.id);
    }
    if (stops.empty())
        return;
    if (!forward)
        std::reverse(stops.begin(), stops.end());

    auto next = std::find(stops.begin(), stops.end(), view_->Focused());
    if (next == stops.end() || ++next == stops.end())
        next = stops.begin();
    view_->Focus(*next, true);
}

bool Window::IsButton(int id) const {
    return std::any_of(controls_.begin(), controls_.end(), [id](const Control& control) {
        return control.id == id && control.kind == Control::Kind::Button;
    });
}

}  // namespace platform

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed) {
    const std::string text = platform::ToUtf8(dialog->view().Text(id));
    const auto number = is_signed ? platform::ParseDecimal<std::int32_t>(text)
                                  : platform::ParseDecimal<std::uint32_t>(text);
    if (translated)
        *translated = number.has_value();
    return number.value_or(0);
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed) {
    const std::string text =
        is_signed ? std::to_string(static_cast<std::int32_t>(value)) : std::to_string(value);
    dialog->view().SetText(id, platform::ToUtf16(text));
}
