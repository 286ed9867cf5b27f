#include "Quelmar.h"

#include <afxsock.h>

#include "QuelmarDlg.h"
#include "resource.h"

CQuelmarApp theApp;

BEGIN_MESSAGE_MAP(CQuelmarApp, CWinApp)
END_MESSAGE_MAP()

CQuelmarApp::CQuelmarApp() : CWinApp(NULL) {}

CQuelmarApp::~CQuelmarApp() {}

// Always FALSE: once the dialog has closed there is nothing for a message loop to do.
BOOL CQuelmarApp::InitInstance()
{
    if (!AfxSocketInit(NULL))
    {
        AfxMessageBox(IDS_SOCKETS_INIT_FAILED, MB_OK, (UINT)-1);
        return FALSE;
    }

    CQuelmarDlg dlg(NULL);
    m_pMainWnd = &dlg;
    dlg.m_strWDTimerEnable = _T("10");
    dlg.m_strWDTimerUpdate = _T("4");
    dlg.DoModal();

    // The class library clears this only if the window came to exist, and uses it after we return.
    m_pMainWnd = NULL;
    return FALSE;
}
