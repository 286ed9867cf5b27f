// The system's types, constants and services, as far as Quelmar uses them.
//
// The program is C++98, so every macro in this folder must expand to C++98. The one exception is
// the u"" literal behind _T, which stands in for the device's 16-bit wchar_t.

#pragma once

#define WS_POPUP 0x80000000
#define WS_VISIBLE 0x10000000
#define WS_CAPTION 0x00C00000
#define WS_SYSMENU 0x00080000
#define WS_TABSTOP 0x00010000
#define WS_EX_CAPTIONOKBTN 0x80000000
#define WS_EX_APPWINDOW 0x00040000
#define DS_MODALFRAME 0x80
#define DS_SETFONT 0x40
#define ES_AUTOHSCROLL 0x0080
#define ES_READONLY 0x0800

#define LANG_ENGLISH 0x09
#define SUBLANG_ENGLISH_US 0x01
#define VS_VERSION_INFO 1
#define VS_FF_DEBUG 0x1
#define VOS__WINDOWS32 0x4
#define VFT_APP 0x1

#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

#define MB_OK 0x0
#define MB_YESNO 0x4
#define MB_ICONERROR 0x10
#define MB_ICONQUESTION 0x20
#define MB_ICONEXCLAMATION 0x30
#define MB_SETFOREGROUND 0x10000

#define WM_INITDIALOG 0x110
#define WM_COMMAND 0x111
#define WM_TIMER 0x113
#define BN_CLICKED 0

#define MEM_RESERVE 0x2000
#define MEM_RELEASE 0x8000
#define PAGE_NOACCESS 0x1
#define PAGE_READWRITE 0x4
#define PAGE_NOCACHE 0x200
#define PAGE_PHYSICAL 0x400

// The resource compiler understands the constants above and nothing below.
#ifndef RC_INVOKED

#include <stddef.h>
#include <cstddef>
#include <cstdint>

#define FALSE 0
#define TRUE 1
#define _T(text) u##text

namespace platform {
struct Icon;
class Window;
}  // namespace platform

using BOOL = int;
using BYTE = std::uint8_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using WPARAM = std::uint32_t;
using TCHAR = char16_t;
using LPTSTR = TCHAR*;
using LPCTSTR = const TCHAR*;
using LPVOID = void*;
using HICON = const platform::Icon*;
using HWND = platform::Window*;
using TIMERPROC = std::nullptr_t;  // timers deliver WM_TIMER; there are no timer procedures

extern "C" {

// The class library supplies it; the start-up code calls it.
int WinMain();

// Returns the button chosen, or 0 if the box cannot be shown.
int MessageBoxW(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);

// Replaces the window's timer of the same identifier. Returns the identifier.
UINT SetTimer(HWND window, UINT id, UINT milliseconds, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT id);

// The whole text, spaces around it aside, must be one decimal number that fits in 32 bits.
// Anything else gives 0 and is not `translated`.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed);
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed);

// Both know %d and %x. The debug output is standard error.
int wsprintfW(LPTSTR buffer, LPCTSTR format, ...);
void NKDbgPrintfW(LPCTSTR format, ...);

// Address space can be reserved, at a place of the system's choosing, and released whole.
LPVOID VirtualAlloc(LPVOID address, DWORD size, DWORD type, DWORD protection);
BOOL VirtualFree(LPVOID address, DWORD size, DWORD type);
}

// A load or a store cannot reach a simulated register, so these take the place of the program's
// own accessors. An address that is unaligned or in no mapped window ends the program.
#ifdef SIMULATED_REGISTERS
DWORD RegRead32(const BYTE* address);
void RegWrite32(BYTE* address, DWORD value);
#endif

#endif
