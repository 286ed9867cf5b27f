// The main dialog.

#ifndef QUELMAR_DLG_H
#define QUELMAR_DLG_H

#include <afxwin.h>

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

    HICON m_hIcon;

    DECLARE_MESSAGE_MAP()
};

#endif
