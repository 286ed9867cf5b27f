#include "tests/program_fixture.h"

#include <afxsock.h>

#include <iostream>

#include "platform/system/text.h"

using namespace platform;

extern "C" {

decltype(AfxSocketInit) __real_AfxSocketInit;

BOOL __wrap_AfxSocketInit(WSADATA* description) {
    return !ProgramFixture::refuses("AfxSocketInit") && __real_AfxSocketInit(description);
}
}

ProgramFixture::ProgramFixture()
    : system(desktop, Resources(EmbeddedResources()), "tools/Renamed.exe"),
      real_stderr_(std::cerr.rdbuf(log_.rdbuf())) {
    Refuse("");
}

ProgramFixture::~ProgramFixture() {
    while (desktop.Running()) {
        Press(Key::LetterN);
        Press(Key::Escape);
    }
    std::cerr.rdbuf(real_stderr_);
}

void ProgramFixture::Launch() {
    desktop.Start([] { EXPECT_EQ(WinMain(), 0); });
}

void ProgramFixture::Refuse(const std::string& service) {
    refuses = [service](const std::string& called) { return called == service; };
}

std::string ProgramFixture::Field(int id) {
    return ToUtf8(Dialog().Text(id));
}

std::string ProgramFixture::Box() {
    if (desktop.windows.empty())
        return "";
    const Layout& layout = Front().layout;
    std::u16string box = layout.title;
    for (const Control& control : layout.controls) {
        switch (control.kind) {
        case Control::Kind::Field:
        case Control::Kind::ReadOnlyField:
            return "";
        case Control::Kind::ErrorSign:
            box += u" [x]";
            break;
        case Control::Kind::QuestionSign:
            box += u" [?]";
            break;
        case Control::Kind::WarningSign:
            box += u" [!]";
            break;
        case Control::Kind::Label:
            box += u" " + control.text;
            break;
        case Control::Kind::Button:
            box += u" [" + control.text + u"]";
            break;
        }
    }
    return ToUtf8(box);
}

void ProgramFixture::Type(int field, const std::string& text) {
    Dialog().SetText(field, ToUtf16(text));
}

std::string ProgramFixture::TakeLog() {
    std::string text = log_.str();
    log_.str("");
    return text;
}
