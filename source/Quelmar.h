// The application object. The program's whole working life is its InitInstance.

#ifndef QUELMAR_H
#define QUELMAR_H

#include <afxwin.h>

class CQuelmarApp : public CWinApp
{
public:
    CQuelmarApp();
    virtual ~CQuelmarApp();

    virtual BOOL InitInstance();

    DECLARE_MESSAGE_MAP()
};

extern CQuelmarApp theApp;

#endif
