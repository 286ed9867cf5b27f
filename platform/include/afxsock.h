// The class library's socket support, of which Quelmar uses only the start.

#pragma once

#include <afxwin.h>

struct WSADATA;

extern "C" BOOL AfxSocketInit(WSADATA* description);
