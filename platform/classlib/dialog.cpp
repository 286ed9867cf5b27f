// Message dispatch, windows, dialogs and their data exchange.

#include <afxwin.h>

#include "platform/system/system.h"
#include "platform/system/window.h"

// The chain of maps ends here: the null entries stop the walk in Dispatch.
const AFX_MSGMAP CCmdTarget::messageMap = {nullptr, nullptr};

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return &messageMap;
}

void CCmdTarget::Dispatch(UINT message, WPARAM parameter) {
    // A command packs the notification code into the high 16 bits and the control's id into the
    // low 16, so 0x00010002 gives code 1 and id 2. For other messages both stay zero, which is
    // what the ON_WM_TIMER entry expects.
    const UINT code = message == WM_COMMAND ? parameter >> 16 : 0;
    const UINT id = message == WM_COMMAND ? parameter & 0xFFFF : 0;

    // The walk starts at the most derived map, so a class's own entry for IDOK hides the one in
    // CDialog.
    for (const AFX_MSGMAP* map = GetMessageMap(); map->entries; map = map->base) {
        for (const auto* entry = map->entries; entry->signature != AfxSig_end; ++entry) {
            if (entry->message != message || entry->code != code || id < entry->first_id ||
                id > entry->last_id)
                continue;
            if (entry->signature == AfxSig_vw)
                (this->*entry->handler_vw)(parameter);
            else
                (this->*entry->handler_vv)();
            return;
        }
    }
}

// One DoDataExchange serves both directions: `saving` alone decides whether the control or the
// member is overwritten.
void DDX_Text(CDataExchange* exchange, int id, CString& value) {
    if (exchange->saving)
        value = exchange->dialog->view().Text(id).c_str();
    else
        exchange->dialog->view().SetText(id, static_cast<LPCTSTR>(value));
}

CWnd::CWnd() = default;
CWnd::~CWnd() = default;

void CWnd::DestroyWindow() {
    window_.reset();
    // AfxWinMain calls DestroyWindow through m_pMainWnd after InitInstance returns. A dialog that
    // was local to InitInstance is gone by then, so the pointer must not outlast the window.
    if (AfxGetApp()->m_pMainWnd == this)
        AfxGetApp()->m_pMainWnd = nullptr;
}

void CWnd::CenterWindow(CWnd* /*against*/) {
    window_->view().CentreOnScreen();
}

void CWnd::SetIcon(HICON icon, BOOL big) {
    if (!icon)
        return;
    if (big)
        window_->view().SetTaskIcon(icon->large);
    else
        window_->view().SetCaptionIcon(icon->small);
}

void CWnd::UpdateData(BOOL saving) {
    CDataExchange exchange{GetSafeHwnd(), saving != FALSE};
    DoDataExchange(&exchange);
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    return ::MessageBoxW(GetSafeHwnd(), text, caption, type);
}

UINT CWnd::SetTimer(UINT id, UINT milliseconds, TIMERPROC procedure) {
    return ::SetTimer(GetSafeHwnd(), id, milliseconds, procedure);
}

BOOL CWnd::KillTimer(UINT id) {
    return ::KillTimer(GetSafeHwnd(), id);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL is_signed) const {
    return ::GetDlgItemInt(GetSafeHwnd(), id, translated, is_signed);
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL is_signed) {
    ::SetDlgItemInt(GetSafeHwnd(), id, value, is_signed);
}

// clang-format off
BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_BN_CLICKED(IDOK, OnOK)
    ON_BN_CLICKED(IDCANCEL, OnCancel)
END_MESSAGE_MAP()
// clang-format on

int CDialog::DoModal() {
    const platform::System& system = platform::System::Get();
    const auto layout = system.resources.LoadDialog(template_id_, system.desktop.Units());
    if (!layout)
        return -1;

    const auto procedure = [this](UINT message, WPARAM parameter) {
        if (message == WM_INITDIALOG)
            return OnInitDialog();
        Dispatch(message, parameter);
        return FALSE;
    };
    // OnInitDialog reaches the controls through window_, so WM_INITDIALOG must arrive after this
    // assignment and not from inside Create.
    window_ = platform::Window::Create(*layout, procedure);
    if (!window_)
        return -1;

    const int result = window_->RunModal(parent_ ? parent_->GetSafeHwnd() : nullptr);
    // The controls are out of reach from here on, so text that the caller wants must already be in
    // members, which is why OnOK saves before it ends the dialog.
    DestroyWindow();
    return result;
}

void CDialog::EndDialog(int result) {
    window_->End(result);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

// Without UpdateData(TRUE) the members keep the values they had before the user typed.
void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
