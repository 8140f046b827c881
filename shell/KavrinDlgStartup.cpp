// The main dialog's start-up: folders, the debug-log key, fixed controls, the title, the
// command line and single instance, then settings, language, fonts, layout and timer.
#include <shlobj.h>

#include <cstring>

#include "app/WindowFront.h"
#include "core/SystemUtils.h"
#include "core/XMessageBox.h"
#include "maindlg_ids.h"
#include "platform/CDC.h"
#include "platform/CWaitCursor.h"
#include "platform/PumpMessages.h"
#include "platform/system/Clock.h"
#include "platform/CWinApp.h"
#include "shell/CKavrinDlg.h"
#include "shell/DriveList.h"
#include "shell/StartupSteps.h"

namespace {

// Compiled into the program; the OEM variant carries "=1".
volatile const char kBuildMarker[] = "OEM_VERS_FLAG=0";

// Copies the marker through volatile reads into a plain buffer, so the check runs on the bytes
// actually stored in the program rather than on a value the compiler could fold. TRUE when "=1"
// occurs anywhere in it.
BOOL IsOemBuildMarker() {
  char sz[sizeof(kBuildMarker)];
  for (size_t i = 0; i < sizeof(kBuildMarker); ++i) sz[i] = kBuildMarker[i];
  return strstr(sz, "=1") != nullptr;
}

// The poll timer ticks every 500 ms, and OnTimer counts two ticks as one second of the camera
// clock.
constexpr UINT kPollTimerId = 1;
constexpr UINT kPollTimerMs = 500;
// WaitForPreviousInstance sleeps 200 ms before each search, for at most 3000 ms, which makes 15
// searches at most.
constexpr DWORD kWaitStepMs = 200;
constexpr DWORD kWaitMaxMs = 3000;

// Passed through the LPARAM of EnumWindows: the window to skip, the title prefix to look for, and
// the first match found, which stays null if there is none.
struct InstanceSearch {
  HWND hSelf;
  HWND hFound;
  const CString* pPrefix;
};

}  // namespace

// Stops the enumeration at a visible window of another instance of the program.
BOOL CALLBACK FindRunningInstanceProc(HWND hWnd, LPARAM lParam) {
  auto* pSearch = reinterpret_cast<InstanceSearch*>(lParam);
  if (hWnd == pSearch->hSelf || !::IsWindowVisible(hWnd)) return TRUE;
  wchar_t szTitle[127] = {};
  ::GetWindowTextW(hWnd, szTitle, 127);
  // Only the prefix's length is compared, so any title that starts with the prefix matches,
  // whatever follows it.
  if (wcsncmp(szTitle, *pSearch->pPrefix, static_cast<size_t>(pSearch->pPrefix->GetLength())) != 0) return TRUE;
  pSearch->hFound = hWnd;
  return FALSE;
}

// ---- OnInitDialog ----

BOOL CKavrinDlg::OnInitDialog() {
  // The wait cursor lasts for both halves of start-up. When the first half returns FALSE, the
  // dialog has already been ended and the second half is skipped.
  CWaitCursor wait;
  if (!InitFirstHalf()) return FALSE;
  InitSecondHalf();
  return TRUE;
}

BOOL CKavrinDlg::InitFirstHalf() {
  // The base class's start-up runs before any control is used here.
  CDialogEx::OnInitDialog();
  ::CoInitialize(nullptr);
  // Read first: PrepareFixedControls, the window titles and the settings defaults further on all
  // depend on it.
  m_bOemBuild = IsOemBuildMarker();
  ChooseFolders();
  // The high bit of GetAsyncKeyState means 'D' is held at this moment. Holding it turns the debug
  // log on before any settings are read, and ReadProgramSettings keeps it on whatever the file
  // says.
  m_bDKeyDown = (::GetAsyncKeyState('D') & 0x8000) != 0;
  if (m_bDKeyDown) {
    m_fwLib.SetLogFolder(m_strDataFolder);
    m_fwLib.m_bWriteDebug = 1;
    WriteLog(L"-- OnInitDialog() -> Setting manual Debug - 'D' key is down --");
  }
  CString strAbout;
  strAbout.LoadString(IDS_ABOUTBOX);
  // The About entry is added only when its string resource is not empty. OnSysCommand handles
  // IDM_ABOUTBOX.
  if (HMENU hMenu = ::GetSystemMenu(m_hWnd, FALSE); hMenu && !strAbout.IsEmpty()) {
    ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hMenu, MF_STRING, IDM_ABOUTBOX, strAbout);
  }
  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  // The small icon from its own image in the icon resource, so that the system need not shrink it.
  m_hIconSmall = static_cast<HICON>(::LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                                                 ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0));
  // Falls back to the big icon when the small image could not be loaded.
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIconSmall ? m_hIconSmall : m_hIcon));
  PrepareFixedControls();
  m_crOriginal = RGB(0, 128, 0);
  // m_rcInitial is the window's screen rect before any resizing; SaveControlRect measures against
  // it.
  GetWindowRect(&m_rcInitial);
  // The low byte of the low word of GetVersion is the Windows major version.
  m_nWinVersion = LOBYTE(LOWORD(::GetVersion()));
  CString strInternal;
  GetVersionInfo(nullptr, &m_strProgVersion, &strInternal);
  m_strDllVersion.Empty();
  // The template's caption becomes the pattern from which SetWindowTitle builds every title. Here
  // the program version is filled in and the library version is still empty.
  m_strTitleTemplate = GetWindowText();
  SetWindowText(m_strTitleTemplate);
  SetWindowTitle();

  // The temporary dialog that records a language's layout runs no start-up step.
  if (!m_bImmediateExit) {
    // A second instance with no command hands over to the first one and closes. One started with a
    // command, such as "restart" or "update=", goes on.
    const CommandLine cmd = ParseCommandLine(m_strCommandLine);
    WriteLogD(L"-- OnInitDialog() -> Check if Already Running --");
    if (m_bAlreadyRunning && !cmd.IsCommand()) {
      ActivateOtherInstance();
      EndDialog(IDCANCEL);
      return FALSE;
    }
    WriteLogD(L"-- OnInitDialog() -> Checking commands --");
    // FALSE means the elevated update ran and the dialog has ended, so start-up stops here.
    if (!RunCommandLine(cmd)) return FALSE;
  }
  WriteLogD(L"-- OnInitDialog() -> Check if ImmediateExit --");
  // The language-layout dialog is hidden, records its layout and ends before any settings, fonts,
  // threads or timer are set up.
  if (m_bImmediateExit) {
    ShowWindow(SW_HIDE);
    RecordLanguageLayout();
    EndDialog(IDCANCEL);
    return FALSE;
  }
  return TRUE;
}

void CKavrinDlg::ChooseFolders() {
  // The module path is taken from the running executable only when it has not already been set.
  if (m_strModulePath.IsEmpty()) {
    wchar_t szPath[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    m_strModulePath = szPath;
  }
  // Splits at the last backslash: "C:\App\p.exe" gives the folder "C:\App\", slash included, and
  // the file "p.exe". With no backslash, the folder is empty and the file is the whole path.
  const int nSlash = m_strModulePath.ReverseFind(L'\\');
  m_strProgFolder = nSlash < 0 ? CString() : m_strModulePath.Left(nSlash + 1);
  m_strProgramFile = nSlash < 0 ? m_strModulePath : m_strModulePath.Mid(nSlash + 1);

  wchar_t szCommon[MAX_PATH] = {};
  ::SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, szCommon);
  // The chosen folder is kept even when creating it failed; the error, with the system's text for
  // its code, is only shown.
  const DataFolderChoice choice = ChooseDataFolder(m_strProgFolder, szCommon);
  m_strDataFolder = choice.strFolder;
  if (choice.dwError) {
    CString strText;
    strText.Format(IDS_CREATE_DIRECTORY_ERROR, static_cast<int>(choice.dwError),
                   GetSystemErrorText(choice.dwError).GetString(), m_strDataFolder.GetString());
    XMessageBox(m_hWnd, strText, AfxGetAppName(), MB_ICONEXCLAMATION | MB_OK, &m_msgBox, m_pDialogFont);
  }
}

void CKavrinDlg::PrepareFixedControls() {
  m_staticDiag.SetWindowText(L"");
  m_staticDiag.ShowWindow(SW_HIDE);
  // The user's full-window-drag setting is saved so that OnSetCursor switches it off during sizing
  // only if it was on.
  BOOL bDrag = FALSE;
  ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &bDrag, 0);
  m_bDragFullWindows = bDrag;
  // The two tool-tip buttons are built from place-holder controls. PositionHintControls later
  // moves both of them to one place or the other.
  CreateRuntimeControls(&m_btnShowToolTips, &m_btnTipPlaceA);
  CreateRuntimeControls(&m_btnHideToolTips, &m_btnTipPlaceB);
  m_btnResetFirmware.ShowWindow(SW_HIDE);
  m_staticCover.EnableWindow(FALSE);
  CRect rcClient, rc;
  GetClientRect(&rcClient);
  m_staticCover.GetWindowRect(&rc);
  ScreenToClient(&rc);
  // Centred horizontally in the client area, keeping its top: with a client area 600 wide and a
  // cover 200 wide, the left edge is at 200.
  m_staticCover.MoveWindow((rcClient.Width() - rc.Width()) / 2, rc.top, rc.Width(), rc.Height());
  CRect rcLogo, rcBadge;
  m_staticBitmap1.GetWindowRect(&rcLogo);
  m_staticBitmap2.GetWindowRect(&rcBadge);
  ScreenToClient(&rcLogo);
  ScreenToClient(&rcBadge);
  // Centres the badge horizontally over the logo: a logo at 10 that is 100 wide and a badge 40
  // wide put the badge's left edge at 10 + 30 = 40.
  m_staticBitmap2.MoveWindow(rcLogo.left + (rcLogo.Width() - rcBadge.Width()) / 2, rcBadge.top, rcBadge.Width(),
                             rcBadge.Height());
  m_staticBitmap1.ShowWindow(SW_HIDE);
  m_staticBitmap2.ShowWindow(SW_HIDE);
  if (m_bOemBuild) HideProfileControlsForOem(this);
}

// "Restart" waits for the instance that asked for it; "update=" installs first. FALSE when
// the dialog ended.
BOOL CKavrinDlg::RunCommandLine(const CommandLine& cmd) {
  if (cmd.bRestart) {
    WaitForPreviousInstance();
  } else if (cmd.bUpdate) {
    return RunElevatedUpdateCommand();
  }
  return TRUE;
}

void CKavrinDlg::WaitForPreviousInstance() {
  // Built with fixed text and no library version, so the prefix matches the start of another
  // instance's title whatever its library adds.
  const CString strPrefix = BuildWindowTitle(L"Kavrin  $", L"Vers.", CString(), m_bOemBuild, m_strProgramFile);
  // The search runs after each wait. The loop ends at the first search that finds no other window
  // with the prefix, or after 3000 ms whether or not that window went away.
  for (DWORD dwWaited = 0; dwWaited < kWaitMaxMs;) {
    sys::Clock().Wait(kWaitStepMs);
    dwWaited += kWaitStepMs;
    InstanceSearch search = {m_hWnd, nullptr, &strPrefix};
    ::EnumWindows(FindRunningInstanceProc, reinterpret_cast<LPARAM>(&search));
    if (!search.hFound) break;
  }
}

// The first instance may run another language, whose title carries the library version:
// it is found by the title's beginning.
void CKavrinDlg::ActivateOtherInstance() {
  const CString strTitle = GetWindowText();
  SetWindowText(strTitle + L".");
  const CString strPrefix = BuildWindowTitle(L"Kavrin  $", L"Vers.", CString(), m_bOemBuild, m_strProgramFile);
  InstanceSearch search = {m_hWnd, nullptr, &strPrefix};
  ::EnumWindows(FindRunningInstanceProc, reinterpret_cast<LPARAM>(&search));
  // If no other window is found, nothing is activated; the caller ends this dialog in either case.
  if (!search.hFound) return;
  ::ShowWindow(search.hFound, SW_RESTORE);
  BringWindowToFront(search.hFound);
}

BOOL CKavrinDlg::GetVersionInfo(HMODULE hModule, CString* pVersion, CString* pInternalName) {
  // RefreshCursor afterwards pumps messages and nudges the mouse, so the cursor on screen is
  // brought up to date.
  const BOOL bOk = ReadModuleVersionInfo(hModule, pVersion, pInternalName);
  RefreshCursor();
  return bOk;
}

void CKavrinDlg::SetWindowTitle() {
  SetWindowText(BuildWindowTitle(m_strTitleTemplate, m_strProgVersion, m_strDllVersion, m_bOemBuild, m_strProgramFile));
}

void CKavrinDlg::SaveControlRect(CWnd* pCtrl, RECT* pRect) {
  CRect rcWindow, rc;
  GetWindowRect(&rcWindow);
  pCtrl->GetWindowRect(&rc);
  // Shifts the control's rect by the distance between the start-up window position and the current
  // one, before converting it to client coordinates.
  rc.OffsetRect(m_rcInitial.left - rcWindow.left, m_rcInitial.top - rcWindow.top);
  ScreenToClient(&rc);
  *pRect = rc;
}

void CKavrinDlg::RefreshCursor() {
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  PumpMessages();
  POINT pt;
  if (!::GetCursorPos(&pt)) return;
  ::SetCursorPos(pt.x < 2 ? pt.x + 1 : pt.x - 1, pt.y);
  PumpMessages();
  ::SetCursorPos(pt.x, pt.y);
}

// ---- Second half ----

void CKavrinDlg::InitSecondHalf() {
  m_staticCover.SetWindowText(L"");
  WriteLogD(L"-- OnInitDialog() -> Initialize and Load Profiles --");
  // m_rcOriginal is the window size after the first half. The zoom in OnSysCommand,
  // GetScaleFactors and WriteProgramSettings all compare against it.
  GetWindowRect(&m_rcOriginal);
  // Defaults come first and the file then overwrites what it holds. The debug log writer is
  // installed only after the settings have decided whether debug output is written.
  SetProgramDefaults(&m_settings, m_bOemBuild);
  ReadProgramSettings();
  InstallDebugLogWriter();
  RecordTrackingLimits(this);
  LoadMessageBoxButtonTexts(&m_msgBox);
  m_strSelectDrivePrompt = m_staticInfo.GetWindowText();
  m_strConnectPrompt.LoadString(IDS_CONNECT_CAMERA);
  m_strCameraValuesName = kProfileCameraValues;
  // Kept before the language is chosen, so the program's own resource handle is still at hand
  // afterwards.
  m_hExeResources = AfxGetResourceHandle();
  WriteLog(L"-- OnInitDialog() -> Load Language files --");
  ScanLanguageDlls();
  ChooseStartupLanguage(this);
  m_staticPageArea.ModifyStyle(0x4, 0);
  // The dialog font is taken from the info label. It must be set before CreateMeasureStatic, which
  // measures with it.
  m_pDialogFont = m_staticInfo.GetFont();
  if (m_pDialogFont) m_pDialogFont->GetLogFont(&m_lfDialog);
  m_lfCurrent = m_lfDialog;
  CreateMeasureStatic();
  CreateFonts();
  CreateStatusOverlay();
  WriteLog(L"-- OnInitDialog() -> SetUpLayoutHelper() --");
  SetUpLayoutHelper();
  // Set only once the layout helper exists. OnSize does nothing until then, so sizing during the
  // steps above touches no layout.
  m_bLayoutReady = TRUE;
  WriteLog(L"-- OnInitDialog() -> CreateSubDialogs() --");
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  // The size before any stored size is applied. ApplyStoredSize, OnGetMinMaxInfo and
  // GetWorkAreaSize all scale from it.
  m_nStartWidth = rcWindow.Width();
  m_nStartHeight = rcWindow.Height();
  ApplyStoredSize();
  CreateSubDialogs(FALSE);
  LayoutAllPages();
  CreateTipWindows();
  InsertDriveListColumns();
  m_strDriveLetters = GetDriveLetters();
  // Both start out equal, so the drives present now are the baseline for later changes.
  m_strDriveLettersBefore = m_strDriveLetters;
  ShowDrives(TRUE);
  ReadCameraValues(FALSE);
  EnableDisableControls(FALSE);
  EnableProfileButtons();
  ResetControlStates(FALSE);
  StartUpdateWork();
  BringWindowToFront(m_hWnd);
  SelectTab(0);
  if (m_bOemBuild) {
    m_btnTools.ShowWindow(SW_HIDE);
    m_btnHelp.ShowWindow(SW_HIDE);
  }
  WriteLog(L"-- OnInitDialog() -> Posting WM_REFRESH_DIALOG --");
  msg::RefreshDialog(m_hWnd, FALSE);
  // Started last, once everything its ticks use is in place.
  StartPollTimer();
  WriteLog(L"-- OnInitDialog() -> Exit --");
}

void CKavrinDlg::CreateMeasureStatic() {
  static const wchar_t kSample[] = L"\x00E7%\x00B0g8\x00C4_";
  // Created without WS_VISIBLE, so the measuring static stays hidden.
  m_staticMeasure.Create(kSample, WS_CHILD, CRect(10, 10, 150, 50), this, 0xFFFF);
  m_staticMeasure.SetFont(m_pDialogFont, FALSE);
  CClientDC dc(&m_staticMeasure);
  CFont* pOld = dc.SelectObject(m_pDialogFont);
  const CSize size = dc.GetTextExtent(kSample);
  const CSize sizeX = dc.GetTextExtent(CString(L"x"));
  if (pOld) dc.SelectObject(pOld);
  // The width is the sample text plus one "x" of margin, and the height is the text height.
  // m_rcMeasure keeps the result in client coordinates.
  m_staticMeasure.SetWindowPos(static_cast<HWND>(nullptr), 0, 0, size.cx + sizeX.cx, size.cy,
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_staticMeasure.GetWindowRect(&m_rcMeasure);
  ScreenToClient(&m_rcMeasure);
}

void CKavrinDlg::CreateStatusOverlay() {
  CRect rc;
  m_staticPageArea.GetWindowRect(&rc);
  ScreenToClient(&rc);
  // Covers the page area, hidden and disabled. The transparent extended style lets what lies below
  // show around its text, and it sits at the top of the sibling order until SetStatusText moves
  // it.
  m_staticStatus.Create(L"", WS_CHILD | WS_DISABLED | SS_LEFTNOWORDWRAP, rc, this, 0xFFFF);
  m_staticStatus.ModifyStyleEx(0, WS_EX_TRANSPARENT);
  m_staticStatus.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  m_staticStatus.ShowWindow(SW_HIDE);
}

void CKavrinDlg::CreateTipWindows() {
  struct Tip {
    CTipWnd* pTip;
    UINT nStyle;
  };
  // The first two tips open above their anchor; the third has no style flag.
  const Tip tips[] = {{&m_wndTip, CTipWnd::TIP_ABOVE}, {&m_wndHintBalloon, CTipWnd::TIP_ABOVE}, {&m_wndTip2, 0}};
  for (const Tip& t : tips) {
    t.pTip->Create(this);
    t.pTip->m_nTipStyle = t.nStyle;
    MakeTipFont(&t.pTip->m_fontTip);
    t.pTip->SetFont(&t.pTip->m_fontTip, FALSE);
  }
  m_wndHintBalloon.SetBkColor(RGB(255, 128, 128));
}

// A tip's font: the main window's normal font, two units smaller.
void CKavrinDlg::MakeTipFont(CFont* pFont) {
  LOGFONTW lf = m_lfDialog;
  if (m_fontNormal.m_hObject) m_fontNormal.GetLogFont(&lf);
  // Heights are normally negative character heights, so adding 2 moves them toward zero: -12
  // becomes -10.
  lf.lfHeight += 2;
  // Deleted first, so the same CFont can be rebuilt on later calls.
  pFont->DeleteObject();
  pFont->CreateFontIndirect(&lf);
}

void CKavrinDlg::ApplyStoredSize() {
  CRect rcWork, rcWindow;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
  GetWindowRect(&rcWindow);
  const int nWidth = m_settings.DialogWidth, nHeight = m_settings.DialogHeight;
  // Set around the resizing so that OnSize does not count it as a change made by the user.
  m_bSizingByProgram = TRUE;
  // When the window is too big for the screen, the start size is scaled by work-area height over
  // start height. A start size of 1000 x 800 on a work area 900 high gives a ratio of 1.125, so
  // 1123 x 898.
  if (m_bWindowBelowTemplate && nWidth > rcWork.Width() && nHeight >= rcWork.Height()) {
    const float fRatio = static_cast<float>(rcWork.Height()) / static_cast<float>(m_nStartHeight);
    SetWindowPos(static_cast<HWND>(nullptr), 0, 0, static_cast<int>(m_nStartWidth * fRatio) - 2,
                 static_cast<int>(m_nStartHeight * fRatio) - 2, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterOnWorkArea(this);
  } else if (m_bWindowBelowTemplate || nWidth != 0 || nHeight != 0) {
    MoveWindow(rcWindow.left, rcWindow.top, nWidth, nHeight);
    CenterOnWorkArea(this);
  }
  m_bSizingByProgram = FALSE;
}

void CKavrinDlg::InsertDriveListColumns() {
  // Index 2 is the third of the three columns inserted below.
  m_listDrives.m_nGrayColumn = 2;
  CString strHeading;
  strHeading.LoadString(IDS_AVAILABLE_DRIVES);
  const int formats[] = {LVCFMT_LEFT, LVCFMT_LEFT, LVCFMT_RIGHT};
  // All three columns start with the same heading and a width of 10; MeasureListText runs once
  // they exist.
  for (int i = 0; i < 3; ++i) m_listDrives.InsertColumn(i, strHeading, formats[i], 10);
  MeasureListText();
}

void CKavrinDlg::StartPollTimer() {
  // Runs only once. m_nPollTimer stays 0 when SetTimer fails, so a later call tries again.
  if (m_nPollTimer == 0) m_nPollTimer = SetTimer(kPollTimerId, kPollTimerMs);
}
