// The class library, as far as Quelmar uses it: one application object and its modal dialogs.

#pragma once

#include <windows.h>

#include <memory>
#include <string>

class CObject {
public:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject() = default;
};

class CString {
public:
    CString& operator=(LPCTSTR text) {
        text_ = text;
        return *this;
    }
    operator LPCTSTR() const { return text_.c_str(); }

private:
    std::u16string text_;
};

// Message maps

class CCmdTarget;

using AFX_PMSG = void (CCmdTarget::*)();
using AFX_PMSGW = void (CCmdTarget::*)(UINT);
enum AfxSig { AfxSig_end = 0, AfxSig_vv = 12, AfxSig_vw = 13 };

struct AFX_MSGMAP_ENTRY {
    UINT message;
    UINT code;
    UINT first_id;
    UINT last_id;
    AfxSig signature;
    AFX_PMSG handler_vv;  // the signature says which of these two is set
    AFX_PMSGW handler_vw;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* base;
    const AFX_MSGMAP_ENTRY* entries;
};

#define afx_msg

// clang-format off
#define DECLARE_MESSAGE_MAP()                                                           \
private:                                                                                \
    struct MessageTable;                                                                \
protected:                                                                              \
    static const AFX_MSGMAP messageMap;                                                 \
    virtual const AFX_MSGMAP* GetMessageMap() const;

// The table is nested in its class so that the entries may name protected handlers.
#define BEGIN_MESSAGE_MAP(Class, Base)                                                  \
    struct Class::MessageTable {                                                        \
        typedef Class Owner;                                                            \
        static const AFX_MSGMAP_ENTRY entries[];                                        \
    };                                                                                  \
    const AFX_MSGMAP Class::messageMap = {&Base::messageMap, MessageTable::entries};    \
    const AFX_MSGMAP* Class::GetMessageMap() const { return &messageMap; }              \
    const AFX_MSGMAP_ENTRY Class::MessageTable::entries[] = {

#define ON_BN_CLICKED(id, handler)                                                      \
    {WM_COMMAND, BN_CLICKED, id, id, AfxSig_vv, static_cast<AFX_PMSG>(&Owner::handler), NULL},

#define ON_WM_TIMER()                                                                   \
    {WM_TIMER, 0, 0, 0, AfxSig_vw, NULL, static_cast<AFX_PMSGW>(&Owner::OnTimer)},

#define END_MESSAGE_MAP() {0, 0, 0, 0, AfxSig_end, NULL, NULL}};
// clang-format on

class CCmdTarget : public CObject {
protected:
    static const AFX_MSGMAP messageMap;
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Runs the first entry that matches, from the object's own map up through those of its bases.
    void Dispatch(UINT message, WPARAM parameter);
};

// Windows and dialogs

struct CDataExchange {
    HWND dialog;
    bool saving;
};

void DDX_Text(CDataExchange* exchange, int id, CString& value);

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    static CWnd* GetDesktopWindow() { return nullptr; }  // this platform has none

    HWND GetSafeHwnd() const { return window_.get(); }
    void DestroyWindow();
    void CenterWindow(CWnd* against);
    void SetIcon(HICON icon, BOOL big);
    void UpdateData(BOOL saving);

    int MessageBox(LPCTSTR text, LPCTSTR caption, UINT type);
    UINT SetTimer(UINT id, UINT milliseconds, TIMERPROC procedure);
    BOOL KillTimer(UINT id);
    UINT GetDlgItemInt(int id, BOOL* translated, BOOL is_signed) const;
    void SetDlgItemInt(int id, UINT value, BOOL is_signed);

protected:
    virtual void DoDataExchange(CDataExchange* /*exchange*/) {}
    afx_msg void OnTimer(UINT /*id*/) {}

    std::unique_ptr<platform::Window> window_;
};

class CDialog : public CWnd {
public:
    CDialog(UINT template_id, CWnd* parent) : template_id_(template_id), parent_(parent) {}

    // Returns what EndDialog was given, or -1 if the window cannot be created.
    virtual int DoModal();
    void EndDialog(int result);

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    DECLARE_MESSAGE_MAP()

private:
    UINT template_id_;
    CWnd* parent_;
};

// The application

class CWinThread : public CCmdTarget {
public:
    CWnd* m_pMainWnd = nullptr;
};

class CWinApp : public CWinThread {
public:
    // Becomes the program's one application object. With a null name it is named after the
    // executable file.
    explicit CWinApp(LPCTSTR name);
    ~CWinApp() override;

    virtual BOOL InitApplication() { return TRUE; }
    virtual BOOL InitInstance() = 0;
    virtual int ExitInstance() { return 0; }

    HICON LoadIcon(UINT id) const;

    LPCTSTR m_pszAppName;
};

CWinApp* AfxGetApp();

// For use before there is a window: the box has no owner.
int AfxMessageBox(UINT string_id, UINT type, UINT help_id);
