// The application object, and the road from start-up to exit.

#include <afxsock.h>
#include <afxwin.h>

#include "platform/system/system.h"

using platform::System;

namespace {

CWinApp* application = nullptr;

void AfxWinInit() {
    static const std::u16string file_name = System::Get().program_name;
    if (!application->m_pszAppName)
        application->m_pszAppName = file_name.c_str();
}

// There is no application message loop: a program runs its dialog inside InitInstance.
int AfxWinMain() {
    AfxWinInit();
    if (application->InitApplication())
        application->InitInstance();
    if (application->m_pMainWnd)
        application->m_pMainWnd->DestroyWindow();
    return application->ExitInstance();
}

}  // namespace

int WinMain() {
    return AfxWinMain();
}

CWinApp::CWinApp(LPCTSTR name) : m_pszAppName(name) {
    if (application)
        platform::Fatal("a program has only one application object");
    application = this;
}

CWinApp::~CWinApp() {
    application = nullptr;
}

HICON CWinApp::LoadIcon(UINT id) const {
    return System::Get().resources.LoadIcon(id);
}

CWinApp* AfxGetApp() {
    return application;
}

int AfxMessageBox(UINT string_id, UINT type, UINT /*help_id*/) {
    if (!(type & (MB_ICONERROR | MB_ICONQUESTION)))
        type |= MB_ICONEXCLAMATION;
    const std::u16string text = System::Get().resources.LoadString(string_id);
    return MessageBoxW(nullptr, text.c_str(), application->m_pszAppName, type | MB_SETFOREGROUND);
}

// As on the device, there is no socket layer to start, so this cannot fail.
BOOL AfxSocketInit(WSADATA* /*description*/) {
    return TRUE;
}
