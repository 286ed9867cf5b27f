/*
 * Runs the program on a simulated desktop and timer, and lets a test refuse system services and
 * read back what was called. The linker's wrap option sends the program's calls to the __wrap_
 * functions, which consult refuses before passing them on to the __real_ ones. Mapping calls and
 * register accesses go to std::cerr, which the constructor redirects into log_, so they stand in
 * order with the program's debug output until TakeLog removes them. The program's state lives in
 * globals, so every fixture first puts them back to their initial values.
 */
#include "tests/program_fixture.h"

#include <afxsock.h>
#include <pkfuncs.h>

#include <iostream>

#include "platform/system/text.h"
#include "source/QuelmarDlg.h"

using namespace platform;

namespace {

// The line is built in its own stream, so that std::hex does not stick to std::cerr. The values
// 0x1000, 0x2000 and 1 come out as "1000 2000 1".
void Log(const char* event, const std::vector<std::uintptr_t>& values) {
    std::ostringstream line;
    line << event << std::hex;
    for (const std::uintptr_t value : values)
        line << ' ' << value;
    std::cerr << line.str() << '\n';
}

void RestoreGlobals() {
    // One list of globals serves both saving and restoring, so the two cannot fall out of step. A
    // new global that a test can change must be added here.
    const auto visit = [](auto make) {
        return make(OstRegPtr, g_dwReloadTicks, g_bTimersStarted, g_nWDTimerEnable,
                    g_nWDTimerUpdate, g_nUpdateTimer, g_nSecondCount, g_nUpdateCount);
    };
    // Copied once, on the first call, which the first fixture makes before its test body runs.
    static const auto initial = visit([](auto... values) { return std::tuple(values...); });
    visit([](auto&... globals) { std::tie(globals...) = initial; });
}

}  // namespace

extern "C" {

// C linkage keeps these names unmangled, as the linker must match them by their exact spelling.
decltype(AfxSocketInit) __real_AfxSocketInit;
decltype(SetTimer) __real_SetTimer;
decltype(VirtualAlloc) __real_VirtualAlloc;
decltype(VirtualCopy) __real_VirtualCopy;
decltype(VirtualFree) __real_VirtualFree;

BOOL __wrap_AfxSocketInit(WSADATA* description) {
    return !ProgramFixture::refuses("AfxSocketInit") && __real_AfxSocketInit(description);
}

UINT __wrap_SetTimer(HWND window, UINT id, UINT milliseconds, TIMERPROC procedure) {
    // The identifier is part of the name, so "SetTimer 4" refuses a 4-second update timer while
    // the second tick still starts. 0 is SetTimer's failure result.
    if (ProgramFixture::refuses("SetTimer " + std::to_string(id)))
        return 0;
    return __real_SetTimer(window, id, milliseconds, procedure);
}

LPVOID __wrap_VirtualAlloc(LPVOID address, DWORD size, DWORD type, DWORD protection) {
    // Logged before the refusal is decided, so that refused calls show up too.
    Log("VirtualAlloc", {size, type, protection});
    if (ProgramFixture::refuses("VirtualAlloc"))
        return nullptr;
    return __real_VirtualAlloc(address, size, type, protection);
}

BOOL __wrap_VirtualCopy(LPVOID destination, LPVOID source, DWORD size, DWORD protection) {
    Log("VirtualCopy", {reinterpret_cast<std::uintptr_t>(source), size, protection});
    return !ProgramFixture::refuses("VirtualCopy") &&
           __real_VirtualCopy(destination, source, size, protection);
}

BOOL __wrap_VirtualFree(LPVOID address, DWORD size, DWORD type) {
    const bool freed =
        !ProgramFixture::refuses("VirtualFree") && __real_VirtualFree(address, size, type);
    // Logged afterwards, unlike the others, because the line tells the outcome.
    Log(freed ? "VirtualFree" : "VirtualFree failed", {});
    return freed;
}
}

std::optional<DWORD> Device::Read(DWORD address) {
    Log("read", {address});
    return timer.Read(address, clock.Now());
}

bool Device::Write(DWORD address, DWORD value) {
    Log("write", {address, value});
    return timer.Write(address, value, clock.Now());
}

ProgramFixture::ProgramFixture()
    : system(desktop, &device, Resources(EmbeddedResources()), "tools/Renamed.exe"),
      real_stderr_(std::cerr.rdbuf(log_.rdbuf())) {
    RestoreGlobals();
    // refuses is static, so a refusal set by an earlier test would otherwise last into this one.
    Refuse("");
}

// A failed assertion can leave windows open. N answers a question, which ignores Escape; Escape
// closes an error box or the dialog. The stream is restored last, since closing may still write to
// the log.
ProgramFixture::~ProgramFixture() {
    while (desktop.Running()) {
        Press(Key::LetterN);
        Press(Key::Escape);
    }
    std::cerr.rdbuf(real_stderr_);
}

void ProgramFixture::Launch() {
    // Returns while the program waits for input, so WinMain's result is checked only when the
    // program ends, perhaps as late as the destructor.
    desktop.Start([] { EXPECT_EQ(WinMain(), 0); });
}

// Matches the whole name and replaces the previous rule: refusing VirtualCopy lets VirtualAlloc
// succeed again.
void ProgramFixture::Refuse(const std::string& service) {
    refuses = [service](const std::string& called) { return called == service; };
}

void ProgramFixture::Enable(const std::string& timeout, const std::string& update) {
    Type(IDC_WDTIMER_ENABLE, timeout);
    Type(IDC_WDTIMER_UPDATE, update);
    Click(IDC_ENABLE_WATCHDOG);
}

std::string ProgramFixture::Field(int id) {
    return ToUtf8(Dialog().Text(id));
}

// Gives the front message box as one line, such as "ERROR [x] text [OK]", or an empty string if
// there is none.
std::string ProgramFixture::Box() {
    if (desktop.windows.empty())
        return "";
    const Layout& layout = Front().layout;
    std::u16string box = layout.title;
    for (const Control& control : layout.controls) {
        switch (control.kind) {
        case Control::Kind::Field:
        case Control::Kind::ReadOnlyField:
            // Message boxes have no fields, so the front window is the dialog.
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

// Empties the log as well, so the next call returns only what happened since.
std::string ProgramFixture::TakeLog() {
    std::string text = log_.str();
    log_.str("");
    return text;
}
