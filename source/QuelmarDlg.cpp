#include "QuelmarDlg.h"

#include "physmap.h"
#include "resource.h"

// OS-timer registers, as byte offsets from OstRegPtr.
const DWORD OSMR3 = 0x0C;  // match register 3: the watchdog's deadline
const DWORD OSCR = 0x10;   // free-running counter
const DWORD OSSR = 0x14;   // status; writing 1 to a bit clears it
const DWORD OWER = 0x18;   // watchdog match enable
const DWORD OIER = 0x1C;   // interrupt enable

const DWORD M3 = 1 << 3;   // in OSSR: match 3 has occurred
const DWORD WME = 1 << 0;  // in OWER: match 3 resets the processor
const DWORD E3 = 1 << 3;   // in OIER: match 3 interrupts

// The counter is 32 bits wide: a longer timeout would wrap and reset the device early.
const UINT MAX_TIMEOUT_SECONDS = 0xFFFFFFFF / OST_TICKS_PER_SECOND;

// The update timer's identifier is its period in seconds, which stays far below this one.
const UINT IDT_SECOND_TICK = 0xF55F;

const int MAX_MESSAGE_LENGTH = 256;

BYTE* OstRegPtr = NULL;
DWORD g_dwReloadTicks = 0;  // the armed timeout, in counts of OSCR

// The timeout and the update period, in seconds, of the last accepted press.
UINT g_nWDTimerEnable = 10;
UINT g_nWDTimerUpdate = 4;

BOOL g_bTimersStarted = FALSE;
UINT g_nUpdateTimer = 0;
UINT g_nSecondCount = 0;
UINT g_nUpdateCount = 0;

// Each call is exactly one 32-bit access, made there and then. Where the registers are only
// simulated, the platform brings its own pair.
#ifndef SIMULATED_REGISTERS
static DWORD RegRead32(const BYTE* pRegister)
{
    return *(const volatile DWORD*)pRegister;
}

static void RegWrite32(BYTE* pRegister, DWORD dwValue)
{
    *(volatile DWORD*)pRegister = dwValue;
}
#endif

BOOL WDTimerEnable(UINT nSeconds)
{
    g_dwReloadTicks = nSeconds * OST_TICKS_PER_SECOND;

    const DWORD dwStart = RegRead32(OstRegPtr + OSCR);
    NKDbgPrintfW(_T("WDTimerEnable:oscr=0x%x \r\n"), dwStart);

    // The sum may wrap. So does the counter, and the match is a test of equality.
    const DWORD dwMatch = dwStart + g_dwReloadTicks;
    RegWrite32(OstRegPtr + OSMR3, dwMatch);
    NKDbgPrintfW(_T("WDTimerEnable:osmr3=0x%x \r\n"), dwMatch);

    RegWrite32(OstRegPtr + OSSR, M3);
    RegWrite32(OstRegPtr + OIER, RegRead32(OstRegPtr + OIER) | E3);

    // Last, so that whatever OSMR3 held before cannot reset the device.
    RegWrite32(OstRegPtr + OWER, WME);
    return TRUE;
}

BOOL WDTimerUpdate()
{
    const DWORD dwNow = RegRead32(OstRegPtr + OSCR);
    RegWrite32(OstRegPtr + OSMR3, dwNow + g_dwReloadTicks);
    return TRUE;
}

BEGIN_MESSAGE_MAP(CQuelmarDlg, CDialog)
    ON_BN_CLICKED(IDC_ENABLE_WATCHDOG, OnEnableWatchdog)
    ON_WM_TIMER()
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

void CQuelmarDlg::OnEnableWatchdog()
{
    // An earlier press may have armed the watchdog, and its feeding depends on the globals. They
    // stay as they are until nothing can refuse this press any more.
    BOOL bUpdateIsNumber = FALSE;
    const UINT nTimeout = GetDlgItemInt(IDC_WDTIMER_ENABLE, NULL, TRUE);
    const UINT nUpdate = GetDlgItemInt(IDC_WDTIMER_UPDATE, &bUpdateIsNumber, TRUE);

    if (nTimeout <= nUpdate)
    {
        ShowError(_T("WDTimerEnable value must be greater than WDTimerUpdate"));
        return;
    }
    if (nTimeout > MAX_TIMEOUT_SECONDS)
    {
        TCHAR szText[MAX_MESSAGE_LENGTH];
        wsprintfW(szText, _T("WDTimerEnable value must be between 1 and %d"), MAX_TIMEOUT_SECONDS);
        ShowError(szText);
        return;
    }
    if (!bUpdateIsNumber)
    {
        ShowError(_T("WDTimerUpdate value must be a number"));
        return;
    }

    BYTE* pRegisters = (BYTE*)MapPhysicalAddr(OST_PHYS_BASE, OST_BLOCK_SIZE);
    if (pRegisters == NULL)
    {
        ShowError(_T("ERROR OstRegPtr == NULL"));
        return;
    }

    OstRegPtr = pRegisters;
    g_nWDTimerEnable = nTimeout;
    g_nWDTimerUpdate = nUpdate;
    WDTimerEnable(g_nWDTimerEnable);

    if (!g_bTimersStarted)
        SetTimer(IDT_SECOND_TICK, 1000, NULL);
    else
        KillTimer(g_nUpdateTimer);
    g_nUpdateTimer = SetTimer(g_nWDTimerUpdate, g_nWDTimerUpdate * 1000, NULL);
    g_bTimersStarted = TRUE;

    // SetTimer returns the identifier, so for an update period of 0 a result of 0 is no failure.
    if (g_nUpdateTimer == 0 && g_nWDTimerUpdate != 0)
    {
        ShowError(
            _T("The update timer could not be started. The Watchdog Timer will reset the system."));
    }
}

void CQuelmarDlg::OnTimer(UINT nIDEvent)
{
    if (nIDEvent == IDT_SECOND_TICK)
    {
        ++g_nSecondCount;
        SetDlgItemInt(IDC_SECOND_COUNTER, g_nSecondCount, TRUE);
    }
    if (nIDEvent == g_nWDTimerUpdate)
    {
        WDTimerUpdate();
        ++g_nUpdateCount;
        SetDlgItemInt(IDC_UPDATE_COUNTER, g_nUpdateCount, TRUE);
    }
    CDialog::OnTimer(nIDEvent);
}

// The timers run on under the question, so the watchdog is fed for as long as the user takes.
void CQuelmarDlg::OnOK()
{
    TCHAR szQuestion[MAX_MESSAGE_LENGTH];
    wsprintfW(szQuestion,
              _T("The Watchdog Timer is currently enabled.\r\n")
              _T("System will reset within %d seconds of exiting this app.\r\n\n")
              _T("Do you want to exit program now?\r\n"),
              g_nWDTimerEnable);

    if (MessageBox(szQuestion, _T("Question"), MB_YESNO | MB_ICONQUESTION) == IDYES)
        CDialog::OnOK();
}

void CQuelmarDlg::ShowError(LPCTSTR pszText)
{
    MessageBox(pszText, _T("ERROR"), MB_OK | MB_ICONERROR);
}
