#include "QuelmarDlg.h"

#include "resource.h"

BEGIN_MESSAGE_MAP(CQuelmarDlg, CDialog)
END_MESSAGE_MAP()

CQuelmarDlg::CQuelmarDlg(CWnd* pParent) : CDialog(IDD_QUELMAR_DIALOG, pParent)
{
    m_strWDTimerEnable = _T("");
    m_strWDTimerUpdate = _T("");
    m_hIcon = AfxGetApp()->LoadIcon(IDI_QUELMAR);
}

CQuelmarDlg::~CQuelmarDlg() {}

void CQuelmarDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_WDTIMER_ENABLE, m_strWDTimerEnable);
    DDX_Text(pDX, IDC_WDTIMER_UPDATE, m_strWDTimerUpdate);
}

BOOL CQuelmarDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    CenterWindow(GetDesktopWindow());
    return TRUE;  // the system puts the focus on the first field
}
