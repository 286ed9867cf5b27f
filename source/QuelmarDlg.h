// The main dialog, and the watchdog that it controls.

#ifndef QUELMAR_DLG_H
#define QUELMAR_DLG_H

#include <afxwin.h>

// The OS timer of the XScale PXA25x: one page of registers.
const DWORD OST_PHYS_BASE = 0x40A00000;
const DWORD OST_BLOCK_SIZE = 0x1000;
const DWORD OST_TICKS_PER_SECOND = 3686400;

// Where that page is mapped. The two functions below need it.
extern BYTE* OstRegPtr;

// Arms the watchdog, or arms it anew. Nothing but a reset disarms it.
BOOL WDTimerEnable(UINT nSeconds);

// Feeds the watchdog: the reset is again as far away as it was at the last arming.
BOOL WDTimerUpdate();

class CQuelmarDlg : public CDialog
{
public:
    explicit CQuelmarDlg(CWnd* pParent);
    virtual ~CQuelmarDlg();

    CString m_strWDTimerEnable;
    CString m_strWDTimerUpdate;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();

    afx_msg void OnEnableWatchdog();
    afx_msg void OnTimer(UINT nIDEvent);

    void ShowError(LPCTSTR pszText);

    HICON m_hIcon;

    DECLARE_MESSAGE_MAP()
};

#endif
