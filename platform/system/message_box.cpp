// Message boxes: a dialog laid out around its text.

#include <windows.h>

#include <algorithm>

#include "platform/system/system.h"
#include "platform/system/window.h"

namespace platform {
namespace {

using Kind = Control::Kind;

constexpr UINT kButtonBits = 0x0F;
constexpr UINT kIconBits = 0xF0;

Kind Sign(UINT type) {
    switch (type & kIconBits) {
    case MB_ICONERROR:
        return Kind::ErrorSign;
    case MB_ICONQUESTION:
        return Kind::QuestionSign;
    default:
        return Kind::WarningSign;
    }
}

Layout LayOut(std::u16string text, LPCTSTR caption, Kind sign_kind, bool is_question) {
    std::erase(text, u'\r');
    text.erase(text.find_last_not_of(u'\n') + 1);

    const Desktop& desktop = System::Get().desktop;
    const DialogUnits units = desktop.Units();
    const int margin = units.X(7);
    const int sign = units.Y(16);
    const Size words = desktop.Measure(text);
    const int body = std::max(sign, words.height);
    const Size button = {units.X(40), units.Y(14)};

    using Answers = std::vector<std::pair<int, LPCTSTR>>;
    const Answers answers =
        is_question ? Answers{{IDYES, u"Yes"}, {IDNO, u"No"}} : Answers{{IDOK, u"OK"}};
    const int row = static_cast<int>(answers.size()) * (button.width + margin) - margin;

    Layout layout;
    layout.title = caption;
    layout.close_box = !is_question;
    layout.size = {std::max(sign + margin + words.width, row) + 2 * margin,
                   body + button.height + 3 * margin};
    const Rect text_place = {sign + 2 * margin, margin + (body - words.height) / 2, words.width,
                             words.height};
    layout.controls = {{sign_kind, Control::kNoId, u"", {margin, margin, sign, sign}},
                       {Kind::Label, Control::kNoId, text, text_place}};

    Rect place = {(layout.size.width - row) / 2, body + 2 * margin, button.width, button.height};
    for (const auto& [id, label] : answers) {
        layout.controls.push_back({Kind::Button, id, label, place, true});
        place.x += button.width + margin;
    }
    return layout;
}

}  // namespace
}  // namespace platform

int MessageBoxW(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type) {
    using namespace platform;
    const bool is_question = (type & kButtonBits) == MB_YESNO;

    std::unique_ptr<Window> box;
    const auto procedure = [&](UINT message, WPARAM command) {
        if (message == WM_INITDIALOG)
            box->view().CentreOnScreen();
        else if (!is_question)
            box->End(IDOK);
        else if (command != IDCANCEL)  // a question has to be answered
            box->End(static_cast<int>(command));
        return TRUE;
    };
    box = Window::Create(LayOut(text, caption, Sign(type), is_question), procedure);
    return box ? box->RunModal(owner) : 0;
}
