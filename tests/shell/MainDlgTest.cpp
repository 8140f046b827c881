// The main dialog as a real window: object, start-up, window behaviour, hub, fonts, hints.
#include "MainDlgFixture.h"
#include "app_ids.h"
#include "maindlg_ids.h"
#include "platform/CDC.h"
#include "sim/SimSystem.h"
#include "support/Gallery.h"

using maindlgtest::ClientRect;
using maindlgtest::MainDlgTest;
using maindlgtest::ReadUtf16File;
using maindlgtest::WriteUtf16File;

namespace {

// Reads back the LOGFONT of a wrapped font, so tests compare heights, weights and faces rather
// than handles.
LOGFONTW LogFontOf(const CFont& font) {
  LOGFONTW lf = {};
  font.GetLogFont(&lf);
  return lf;
}

// Does the same for a raw font handle, such as the one WM_GETFONT returns.
LOGFONTW LogFontOf(HFONT hFont) {
  LOGFONTW lf = {};
  ::GetObjectW(hFont, sizeof(lf), &lf);
  return lf;
}

CSize WindowSize(CWnd& wnd) {
  CRect rc;
  wnd.GetWindowRect(&rc);
  return CSize(rc.Width(), rc.Height());
}

// Keeps the place and z-order; pumping afterwards lets the size handlers run before the test reads
// the result.
void Resize(CWnd& wnd, int cx, int cy) {
  wnd.SetWindowPos(static_cast<HWND>(nullptr), 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  testsupport::PumpPending();
}

// Text and background colours the window gives a control.
struct Colours {
  COLORREF text;
  COLORREF back;
  // Background mode, TRANSPARENT or OPAQUE.
  int mode;
};

// Primes the control's DC with colours and a mode no handler here would pick: RGB(1,2,3),
// RGB(4,5,6) and TRANSPARENT. It then sends WM_CTLCOLORSTATIC to the dialog, so any value that
// differs afterwards was set by the dialog's handler. The message is sent, not posted, so the DC
// is still held when the values are read back before ReleaseDC.
Colours ColoursOf(CWnd& dlg, CWnd& ctrl) {
  HDC hDC = ::GetDC(ctrl.m_hWnd);
  ::SetTextColor(hDC, RGB(1, 2, 3));
  ::SetBkColor(hDC, RGB(4, 5, 6));
  ::SetBkMode(hDC, TRANSPARENT);
  dlg.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(ctrl.m_hWnd));
  Colours c = {::GetTextColor(hDC), ::GetBkColor(hDC), ::GetBkMode(hDC)};
  ::ReleaseDC(ctrl.m_hWnd, hDC);
  return c;
}

}  // namespace

// ---- Object ----

TEST(MainDlgObject, ConstructedWithoutCameraAndReleasedWithoutWindow) {
  // No window is ever created here, so these values come from the constructor alone: no camera, no
  // drive, no pages and no layout.
  CKavrinDlg dlg;
  EXPECT_EQ(dlg.m_CameraInfo.nCameraType, 0);
  EXPECT_EQ(dlg.m_CameraInfo.crModelColor, kCameraColorNone);
  EXPECT_TRUE(dlg.m_strDrive.IsEmpty());
  EXPECT_EQ(dlg.m_subDlgs.GetPageCount(), 0);
  EXPECT_EQ(dlg.m_pLayout, nullptr);
  EXPECT_TRUE(dlg.m_bClockTick);
}

TEST_F(MainDlgTest, StartsWithDefaultsFixedControlsTipsColumnsAndTimer) {
  Start();
  CKavrinDlg& d = *m_dlg;
  // The first refresh is posted, not run, and the main timer runs.
  MSG msg;
  // PM_NOREMOVE only looks, so the posted refresh stays queued. Its code travels in wParam, and
  // lParam 0 makes it centre the cursor on the drive list, as the refresh test below shows.
  ASSERT_TRUE(::PeekMessageW(&msg, d.m_hWnd, WM_LOCALFUNCS, WM_LOCALFUNCS, PM_NOREMOVE));
  EXPECT_EQ(msg.wParam, WM_REFRESH_DIALOG);
  EXPECT_EQ(msg.lParam, 0);
  // Timer id 1 is the main poll timer; a start-up that ends early leaves it 0, as the instance
  // test checks.
  EXPECT_EQ(d.m_nPollTimer, 1u);

  CString version, internal;
  ReadModuleVersionInfo(nullptr, &version, &internal);
  // Two spaces separate the name from the module version, as in the "Kavrin  $" template of the
  // rules tests.
  EXPECT_EQ(d.GetWindowText(), L"Kavrin  " + version);
  // Both folders end in a backslash; the data folder equals the program folder because the test
  // folder is writable.
  EXPECT_EQ(d.m_strProgFolder, CString(m_folder.Path().c_str()) + L"\\");
  EXPECT_EQ(d.m_strDataFolder, d.m_strProgFolder);
  EXPECT_EQ(d.m_strProgramFile, CString(L"Kavrin.exe"));

  // Defaults without Kavrin.cfg.
  EXPECT_EQ(d.m_settings.Language, CString(L"English"));
  EXPECT_EQ(d.m_settings.ColorOrvian, 0xC00080);
  EXPECT_EQ(d.m_settings.SafelyRemoveDevice, 1);
  EXPECT_EQ(d.m_settings.DialogWidth, 0);
  EXPECT_TRUE(d.m_bShowToolTips);
  // IsWindowVisible also needs the dialog to be shown, so the style bits below are checked as well
  // while it is still hidden.
  EXPECT_TRUE(d.m_btnHideToolTips.IsWindowVisible() || !d.IsWindowVisible());
  EXPECT_FALSE(d.m_btnShowToolTips.GetStyle() & WS_VISIBLE);
  EXPECT_TRUE(d.m_btnHideToolTips.GetStyle() & WS_VISIBLE);
  // The show and hide buttons share one place, and only one of them carries WS_VISIBLE at a time.
  EXPECT_EQ(ClientRect(d, d.m_btnShowToolTips), ClientRect(d, d.m_btnHideToolTips));

  for (CWnd* p : {static_cast<CWnd*>(&d.m_btnResetFirmware), static_cast<CWnd*>(&d.m_staticDiag),
                  static_cast<CWnd*>(&d.m_staticBitmap1), static_cast<CWnd*>(&d.m_staticBitmap2),
                  static_cast<CWnd*>(&d.m_staticMinFrame), static_cast<CWnd*>(&d.m_btnLanguage)})
    EXPECT_FALSE(p->GetStyle() & WS_VISIBLE) << p->GetDlgCtrlID();
  EXPECT_TRUE(d.m_staticDiag.GetWindowText().IsEmpty());
  EXPECT_FALSE(d.m_staticCover.IsWindowEnabled());

  // Run-time controls carry no template id and are not bound in place of template controls.
  for (CWnd* p : {static_cast<CWnd*>(&d.m_btnTipPlaceA), static_cast<CWnd*>(&d.m_btnTipPlaceB),
                  static_cast<CWnd*>(&d.m_staticStatus), static_cast<CWnd*>(&d.m_staticMeasure)}) {
    ASSERT_TRUE(p->m_hWnd);
    // These controls carry 0xFFFF as their id, so they cannot be mistaken for template controls.
    EXPECT_EQ(p->GetDlgCtrlID(), 0xFFFF);
    EXPECT_FALSE(p->GetStyle() & WS_VISIBLE);
  }
  // FromHandlePermanent proves the member objects are attached to the template's own buttons
  // rather than to run-time copies.
  EXPECT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(d.m_hWnd, IDC_MAIN_SHOW_TOOLTIPS)), &d.m_btnShowToolTips);
  EXPECT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(d.m_hWnd, IDC_MAIN_HIDE_TOOLTIPS)), &d.m_btnHideToolTips);
  EXPECT_EQ(ClientRect(d, d.m_btnTipPlaceB), ClientRect(d, d.m_btnHideToolTips));
  EXPECT_NE(ClientRect(d, d.m_btnTipPlaceA), ClientRect(d, d.m_btnTipPlaceB));

  // Tips: above their point but for the models list, in the normal font two units smaller.
  EXPECT_EQ(d.m_wndTip.m_nTipStyle, static_cast<UINT>(CTipWnd::TIP_ABOVE));
  EXPECT_EQ(d.m_wndHintBalloon.m_nTipStyle, static_cast<UINT>(CTipWnd::TIP_ABOVE));
  EXPECT_EQ(d.m_wndTip2.m_nTipStyle, 0u);
  for (CTipWnd* p : {&d.m_wndTip, &d.m_wndHintBalloon, &d.m_wndTip2}) {
    ASSERT_TRUE(p->m_hWnd);
    EXPECT_EQ(p->GetOwner(), &d);
    // lfHeight is negative, so +2 means two units smaller: a normal font of -13 gives tips of -11.
    EXPECT_EQ(LogFontOf(p->m_fontTip).lfHeight, LogFontOf(d.m_fontNormal).lfHeight + 2);
  }

  // Drive list: three columns over the whole width, full-row selection only.
  EXPECT_EQ(d.m_listDrives.GetColumnCount(), 3);
  // The extended style must be exactly full-row selection, with no other bit set.
  EXPECT_EQ(d.m_listDrives.SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE), LVS_EX_FULLROWSELECT);
  CRect rcList;
  d.m_listDrives.GetClientRect(&rcList);
  int total = 0;
  for (int i = 0; i < 3; ++i) total += static_cast<int>(d.m_listDrives.SendMessage(LVM_GETCOLUMNWIDTH, i));
  // The three columns fill the client width exactly, as DriveListColumnWidths computes them.
  EXPECT_EQ(total, rcList.Width());
  EXPECT_EQ(d.m_listDrives.m_nGrayColumn, 2);

  const CSize size = WindowSize(d);
  // The start size is the window's size right after start-up and also becomes the largest tracking
  // size; the smallest is the size of the hidden min-frame control.
  EXPECT_EQ(d.m_nStartWidth, size.cx);
  EXPECT_EQ(d.m_nStartHeight, size.cy);
  EXPECT_EQ(CRect(d.m_rcMaxTrack).Size(), size);
  EXPECT_EQ(CRect(d.m_rcMinTrack).Size(), ClientRect(d, d.m_staticMinFrame).Size());

  Show();
  testsupport::SaveWindowPng(d.m_hWnd, L"maindlg_english");
}

TEST_F(MainDlgTest, DataFolderFallsBackToTheCommonFolder) {
  const std::wstring common = m_folder.File(L"common");
  ::CreateDirectoryW(common.c_str(), nullptr);
  // A writable program folder is used as it stands, with no error.
  DataFolderChoice c = ChooseDataFolder(CString(m_folder.Path().c_str()) + L"\\", common.c_str());
  EXPECT_EQ(c.strFolder, CString(m_folder.Path().c_str()) + L"\\");
  EXPECT_EQ(c.dwError, 0u);

  // A missing program folder falls back to a Kavrin subfolder of the common folder, which the call
  // creates.
  c = ChooseDataFolder(CString(m_folder.File(L"missing\\").c_str()), common.c_str());
  EXPECT_EQ(c.strFolder, CString(common.c_str()) + L"\\Kavrin\\");
  EXPECT_EQ(c.dwError, 0u);
  EXPECT_NE(::GetFileAttributesW((common + L"\\Kavrin").c_str()), INVALID_FILE_ATTRIBUTES);

  // A common folder below a file: the folder cannot be made, the error is reported.
  const std::wstring file = m_folder.File(L"afile");
  WriteUtf16File(file, L"x");
  // A common path that is a file cannot hold a folder: the path is still returned, with a nonzero
  // system error.
  c = ChooseDataFolder(CString(m_folder.File(L"missing\\").c_str()), file.c_str());
  EXPECT_EQ(c.strFolder, CString(file.c_str()) + L"\\Kavrin\\");
  EXPECT_NE(c.dwError, 0u);
  CString text;
  // The error text takes the code, a system message and the folder in that order. Only its start
  // and the folder's presence are checked, so the system message may vary.
  text.Format(IDS_CREATE_DIRECTORY_ERROR, static_cast<int>(c.dwError), L"sys", c.strFolder.GetString());
  EXPECT_EQ(text.Find(L"Create Directory Error ("), 0);
  EXPECT_GT(text.Find(c.strFolder), 0);
}

TEST_F(MainDlgTest, StoredSizeIsAppliedAndExitStoresTheNewOne) {
  // The settings file is UTF-16 with CRLF line ends, which is what the searches below expect.
  WriteUtf16File(CfgPath(), L"DialogWidth=800\r\nDialogHeight=600\r\n");
  Start();
  EXPECT_EQ(WindowSize(*m_dlg), CSize(800, 600));
  EXPECT_FALSE(m_dlg->m_bSizeChanged);  // the program's own resize is not the user's

  Resize(*m_dlg, 850, 650);
  EXPECT_TRUE(m_dlg->m_bSizeChanged);
  // IDCANCEL is the exit path that writes the settings file, here with the user's 850 x 650.
  m_dlg->SendMessage(WM_COMMAND, IDCANCEL);
  const std::wstring cfg = ReadUtf16File(CfgPath());
  EXPECT_NE(cfg.find(L"DialogWidth=850\r\n"), std::wstring::npos) << cfg;
  EXPECT_NE(cfg.find(L"DialogHeight=650\r\n"), std::wstring::npos);
}

// Returning to the template's size after another size stores 0 x 0, the default values, so the
// next start keeps the template's size and place.
TEST_F(MainDlgTest, DesignSizeKeepsPlaceAndIsStoredAsZero) {
  Start();  // no settings file: the template's size and place
  CRect rc;
  m_dlg->GetWindowRect(&rc);
  EXPECT_EQ(rc, CRect(m_dlg->m_rcOriginal));
  Resize(*m_dlg, 800, 600);
  Resize(*m_dlg, CRect(m_dlg->m_rcOriginal).Width(), CRect(m_dlg->m_rcOriginal).Height());
  m_dlg->SendMessage(WM_CLOSE);
  const std::wstring cfg = ReadUtf16File(CfgPath());
  EXPECT_NE(cfg.find(L"DialogWidth=0\r\n"), std::wstring::npos) << cfg;
  EXPECT_NE(cfg.find(L"DialogHeight=0\r\n"), std::wstring::npos);
}

TEST_F(MainDlgTest, ExitAndCloseWaitForTheWorkerThreads) {
  Start();
  Show();
  // Round 0 marks only the version thread busy and round 1 only the firmware-list thread. In both
  // rounds exit and close are refused: the window stays and no settings file is written.
  for (int busy = 0; busy < 2; ++busy) {
    m_dlg->m_bVersionThreadBusy = busy == 0;
    m_dlg->m_bFwListThreadBusy = busy == 1;
    m_dlg->SendMessage(WM_COMMAND, IDCANCEL);
    m_dlg->SendMessage(WM_CLOSE);
    EXPECT_TRUE(m_dlg->IsWindowVisible());
    EXPECT_EQ(::GetFileAttributesW(CfgPath().c_str()), INVALID_FILE_ATTRIBUTES);
  }
  // The version flag is already FALSE from round 1, so clearing the list flag frees both, and exit
  // writes the file.
  m_dlg->m_bFwListThreadBusy = FALSE;
  m_dlg->SendMessage(WM_COMMAND, IDCANCEL);
  EXPECT_NE(::GetFileAttributesW(CfgPath().c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(MainDlgTest, ActivatesAnInstanceRunningALanguage) {
  // The first instance, titled with a library version, minimised. Without a system menu, so
  // that the tapped Alt key opens no menu loop in this test's own thread.
  CWnd first;
  // The first instance is a plain STATIC window whose title carries a library version part; it has
  // no system menu, as noted above.
  ASSERT_TRUE(first.CreateEx(0, L"STATIC", L"Kavrin  Vers. 1.0.0.0 (DLL 1.0.0.7)",
                             WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 10, 10, 300, 200, nullptr, nullptr));
  first.ShowWindow(SW_MINIMIZE);
  m_dlg = std::make_unique<CKavrinDlg>();
  m_dlg->m_strModulePath = m_folder.File(L"Kavrin.exe").c_str();
  // Set before Create, m_bAlreadyRunning makes the start-up find that window, restore it from
  // minimised and end before its second half.
  m_dlg->m_bAlreadyRunning = TRUE;
  m_dlg->Create(IDD_KAVRIN_DIALOG);
  testsupport::PumpPending();
  EXPECT_FALSE(first.IsIconic());
  EXPECT_EQ(m_dlg->GetWindowText().Right(1), CString(L"."));
  EXPECT_FALSE(m_dlg->m_nPollTimer);  // ended before the second half
  first.DestroyWindow();
}

TEST_F(MainDlgTest, RestartWaitsOnlyWhileAnotherInstanceShows) {
  sim::SimSystem system;
  // SimSystem records each wait on its clock: a "Restart" start with no other instance showing
  // waits once, 200 ms.
  Start([](CKavrinDlg& d) { d.m_strCommandLine = L"\"C:\\P\\Kavrin.exe\" Restart"; });
  EXPECT_EQ(system.m_clock.m_waits, std::vector<DWORD>({200}));
  m_dlg->DestroyWindow();

  CWnd other;
  ASSERT_TRUE(other.CreateEx(0, L"STATIC", L"Kavrin  Vers. 0.9", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                             nullptr, nullptr));
  system.m_clock.m_waits.clear();
  Start([](CKavrinDlg& d) { d.m_strCommandLine = L"Restart"; });
  // With a visible window titled like another instance, the start-up waits 15 times 200 ms, three
  // seconds in all, before going on.
  EXPECT_EQ(system.m_clock.m_waits, std::vector<DWORD>(15, 200));
  m_dlg->DestroyWindow();

  // Recording a language's layout runs no start-up step, not even under "Restart".
  system.m_clock.m_waits.clear();
  CKavrinDlg layout;
  // With m_bImmediateExit, DoModal ends with IDCANCEL after filling m_rcLangLayout.
  layout.m_bImmediateExit = TRUE;
  layout.m_strCommandLine = L"Restart";
  layout.m_strModulePath = m_folder.File(L"Kavrin.exe").c_str();
  EXPECT_EQ(layout.DoModal(), IDCANCEL);
  EXPECT_TRUE(system.m_clock.m_waits.empty());
  EXPECT_FALSE(CRect(layout.m_rcLangLayout[0]).IsRectEmpty());
  other.DestroyWindow();
}

// ---- Window ----

TEST_F(MainDlgTest, SizeLimitsZoomAndGrip) {
  Start();
  CKavrinDlg& d = *m_dlg;
  MINMAXINFO info = {};
  // The handler copies the stored track rectangles into MINMAXINFO, so sizing stops at the start
  // size and at the min frame.
  d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMaxTrackSize.x, CRect(d.m_rcMaxTrack).Width());
  EXPECT_EQ(info.ptMaxTrackSize.y, CRect(d.m_rcMaxTrack).Height());
  EXPECT_EQ(info.ptMinTrackSize.x, CRect(d.m_rcMinTrack).Width());
  EXPECT_EQ(info.ptMinTrackSize.y, CRect(d.m_rcMinTrack).Height());

  int w = 0, h = 0;
  d.GetWorkAreaSize(&w, &h);  // the test screen holds the window: 90 % of it
  // These are integer percentages: a start width of 1015 gives 913.
  EXPECT_EQ(w, d.m_nStartWidth * 90 / 100);
  EXPECT_EQ(h, d.m_nStartHeight * 90 / 100);

  // Zoom gives back the start-up size where the window stands.
  Resize(d, 760, 560);
  d.SetWindowPos(static_cast<HWND>(nullptr), 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // SC_MAXIMIZE does not maximise: the window keeps its place at 30, 40, takes the template's
  // size, and IsZoomed stays FALSE.
  d.SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
  CRect rc;
  d.GetWindowRect(&rc);
  EXPECT_EQ(rc.TopLeft(), CPoint(30, 40));
  EXPECT_EQ(rc.Size(), CRect(d.m_rcOriginal).Size());
  EXPECT_FALSE(d.IsZoomed());

  // Two pixels inside the bottom-right corner count as the sizing grip, while the centre is client
  // area.
  const LRESULT corner = d.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rc.right - 2, rc.bottom - 2));
  EXPECT_EQ(corner, HTBOTTOMRIGHT);
  EXPECT_EQ(d.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y)), HTCLIENT);
}

TEST_F(MainDlgTest, FullWindowDragComesBackAfterSizing) {
  // The drag setting is system-wide, so it is saved here and put back at the end.
  BOOL saved = FALSE;
  ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &saved, 0);
  ::SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0);
  auto DragOn = [] {
    BOOL on = FALSE;
    ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &on, 0);
    return on;
  };
  Start();
  CKavrinDlg& d = *m_dlg;
  ASSERT_TRUE(d.m_bDragFullWindows);
  auto SizingCursor = [&] {
    // A cursor over the bottom-right border is where the window switches full-window drag off and
    // sets m_bDragFullOff.
    d.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(d.m_hWnd), MAKELPARAM(HTBOTTOMRIGHT, WM_MOUSEMOVE));
  };
  SizingCursor();
  EXPECT_FALSE(DragOn());
  EXPECT_TRUE(d.m_bDragFullOff);
  // Back over the client area, without sizing, the setting returns at once.
  d.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(d.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_TRUE(DragOn());
  SizingCursor();
  // WM_EXITSIZEMOVE, the end of a sizing loop, also restores it and clears m_bDragFullOff.
  d.SendMessage(WM_EXITSIZEMOVE);
  EXPECT_TRUE(DragOn());
  EXPECT_FALSE(d.m_bDragFullOff);
  // A window that goes while the drag setting is off puts it back.
  SizingCursor();
  EXPECT_FALSE(DragOn());
  d.DestroyWindow();
  EXPECT_TRUE(DragOn());

  // Off at start-up: sizing leaves it alone.
  ::SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, FALSE, nullptr, 0);
  Start();
  m_dlg->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_dlg->m_hWnd), MAKELPARAM(HTBOTTOMRIGHT, WM_MOUSEMOVE));
  EXPECT_FALSE(m_dlg->m_bDragFullOff);
  EXPECT_FALSE(DragOn());
  ::SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, saved, nullptr, 0);
}

TEST_F(MainDlgTest, EnterMovesOnAndEscapeIsIgnored) {
  Start();
  Show();
  CKavrinDlg& d = *m_dlg;
  d.m_btnCreateProfile.SetFocus();
  // PreTranslateMessage rewrites the key inside the message to VK_TAB, so the dialog's normal tab
  // handling moves focus off the button.
  MSG enter = {d.m_btnCreateProfile.m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
  d.PreTranslateMessage(&enter);
  EXPECT_EQ(enter.wParam, static_cast<WPARAM>(VK_TAB));
  EXPECT_NE(CWnd::GetFocus(), &d.m_btnCreateProfile);

  MSG escape = {d.m_btnExit.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
  // TRUE means Escape is consumed, so it never becomes IDCANCEL and the window stays.
  EXPECT_TRUE(d.PreTranslateMessage(&escape));
  testsupport::PumpPending();
  EXPECT_TRUE(d.IsWindowVisible());
}

TEST_F(MainDlgTest, FocusGoesToTheFirstTabStop) {
  Start();
  Show();
  CKavrinDlg& d = *m_dlg;
  // The first child, the legend, takes no tab stop: the language button is the next one.
  d.m_btnLanguage.ShowWindow(SW_SHOW);
  EXPECT_EQ(FocusFirstTabStop(&d), &d.m_btnLanguage);
  EXPECT_EQ(CWnd::GetFocus(), &d.m_btnLanguage);
  // A null parent gives a null result.
  EXPECT_EQ(FocusFirstTabStop(nullptr), nullptr);
}

TEST_F(MainDlgTest, StatusTextFillsInModelOrFirmware) {
  Start();
  CKavrinDlg& d = *m_dlg;
  struct Case {
    UINT id;
    int type;
    long long firmware;
    const char* version;
    BOOL result;
    const wchar_t* text;
  };
  // Type 8 fills "$" with its unsupported model name, while type 2 has none and leaves "$" as it
  // stands. Firmware 0 has no version to show, so that text is refused and the status hidden. An
  // unknown string id still succeeds, with an empty, visible status.
  const Case cases[] = {
      {IDS_MODEL_NOT_SUPPORTED, 8, 0, "", TRUE, L"Velk 5M is not yet supported by this software"},
      {IDS_MODEL_NOT_SUPPORTED, 2, 0, "", TRUE, L"$ is not yet supported by this software"},
      {IDS_FIRMWARE_NOT_SUPPORTED, 3, 1007, "v1.07", TRUE, L"Firmware v1.07 is not supported by this software"},
      {IDS_FIRMWARE_NOT_SUPPORTED, 3, 0, "", FALSE, nullptr},
      {IDS_CONNECT_CAMERA, 0, 0, "", TRUE, L"Please connect your camera to the USB port. #16 must be turned on"},
      {55555, 0, 0, "", TRUE, L""},  // no such string
  };
  for (const Case& c : cases) {
    // Each case starts from a hidden, empty status.
    d.SetStatusText(0);
    d.m_CameraInfo.nCameraType = c.type;
    d.m_CameraInfo.nFirmwareVersion = c.firmware;
    SetCameraText(d.m_CameraInfo.szVersion, c.version);
    EXPECT_EQ(msg::ShowStatusText(d.m_hWnd, c.id), c.result) << c.id;
    EXPECT_EQ((d.m_staticStatus.GetStyle() & WS_VISIBLE) != 0, c.result != FALSE) << c.id;
    if (c.text) {
      EXPECT_EQ(d.m_staticStatus.GetWindowText(), CString(c.text)) << c.id;
    }
  }
  // 0 hides and empties; 1 shows the present text again.
  d.SetStatusText(IDS_CONNECT_CAMERA);
  EXPECT_TRUE(d.SetStatusText(0));
  EXPECT_FALSE(d.m_staticStatus.GetStyle() & WS_VISIBLE);
  EXPECT_TRUE(d.m_staticStatus.GetWindowText().IsEmpty());
  d.m_staticStatus.SetWindowText(L"kept");
  EXPECT_TRUE(d.SetStatusText(1));
  EXPECT_TRUE(d.m_staticStatus.GetStyle() & WS_VISIBLE);
  EXPECT_EQ(d.m_staticStatus.GetWindowText(), CString(L"kept"));
}

TEST_F(MainDlgTest, StatusFontShrinksUntilTheTextFits) {
  Start();
  CKavrinDlg& d = *m_dlg;
  // The leading " \n" is dropped, and a short text keeps the full status font.
  d.FitStatusText(L" \nShort");
  EXPECT_EQ(d.m_staticStatus.GetWindowText(), CString(L"Short"));
  EXPECT_EQ(d.m_staticStatus.GetFont()->m_hObject, d.m_fontStatus.m_hObject);

  const CString longText(L'W', 120);
  // A 120-character text forces smaller fonts: the result's height is nearer zero than the status
  // font's but still negative. The text plus two spaces must fit the control's width.
  d.FitStatusText(longText);
  const LOGFONTW fit = LogFontOf(static_cast<HFONT>(d.m_staticStatus.GetFont()->m_hObject));
  EXPECT_GT(fit.lfHeight, LogFontOf(d.m_fontStatus).lfHeight);
  EXPECT_LT(fit.lfHeight, 0);
  CClientDC dc(&d.m_staticStatus);
  dc.SelectObject(d.m_staticStatus.GetFont());
  CRect rc;
  d.m_staticStatus.GetWindowRect(&rc);
  EXPECT_LE(dc.GetTextExtent(longText + L"  ").cx, rc.Width());
}

TEST_F(MainDlgTest, LabelColours) {
  Start();
  CKavrinDlg& d = *m_dlg;
  d.m_CameraInfo.crModelColor = RGB(10, 20, 30);
  // Legend, diagnosis and profile labels each keep their colour whatever their text; the profile
  // label takes the selected camera's model colour.
  EXPECT_EQ(ColoursOf(d, d.m_staticLegend).text, d.m_clrLegend);
  EXPECT_EQ(ColoursOf(d, d.m_staticDiag).text, RGB(192, 192, 192));
  EXPECT_EQ(ColoursOf(d, d.m_staticProfile).text, RGB(10, 20, 30));

  struct Case {
    CString text;
    COLORREF colour;
  };
  // Prompts and error texts on the info line are red, recognised with or without a drive prefix;
  // any other text takes the model colour.
  const Case cases[] = {
      {d.m_strSelectDrivePrompt, RGB(255, 0, 0)},
      {LoadText(IDS_CONNECT_CAMERA), RGB(255, 0, 0)},
      {LoadText(IDS_PRESS_SHUTTER), RGB(255, 0, 0)},
      {L"E: " + LoadText(IDS_DEVICE_NOT_SUPPORTED), RGB(255, 0, 0)},
      {L"F: Orvian - " + LoadText(IDS_CAMERA_NEEDS_PREPARE), RGB(255, 0, 0)},
      {L"E: Velk  v2.033", RGB(10, 20, 30)},
  };
  for (const Case& c : cases) {
    d.m_staticInfo.SetWindowText(c.text);
    EXPECT_EQ(ColoursOf(d, d.m_staticInfo).text, c.colour) << c.text.GetString();
  }
  // A camera clock that differs shows on yellow, but only with a drive.
  d.m_bClockDiffers = TRUE;
  EXPECT_NE(ColoursOf(d, d.m_staticInfo).back, RGB(255, 255, 0));
  d.m_strDrive = L"1";
  const Colours c = ColoursOf(d, d.m_staticInfo);
  EXPECT_EQ(c.back, RGB(255, 255, 0));
  // OPAQUE is needed for the yellow to be painted behind the text.
  EXPECT_EQ(c.mode, OPAQUE);
}

TEST_F(MainDlgTest, ToolTipButtonsSwitchTheSettingAndSayIt) {
  Start();
  Show();
  CKavrinDlg& d = *m_dlg;
  // BM_CLICK goes through the button's command handler, as a user click would.
  d.m_btnHideToolTips.SendMessage(BM_CLICK);
  EXPECT_FALSE(d.m_bShowToolTips);
  EXPECT_TRUE(d.m_btnShowToolTips.IsWindowVisible());
  EXPECT_FALSE(d.m_btnHideToolTips.IsWindowVisible());
  EXPECT_EQ(CWnd::GetFocus(), &d.m_btnShowToolTips);
  // The change is announced in a tip, and the hover timer starts.
  EXPECT_TRUE(d.m_wndTip.IsWindowVisible());
  EXPECT_EQ(d.m_wndTip.m_strTip, LoadText(IDS_TIPS_DISABLED));
  EXPECT_NE(d.m_nTipTimer, 0u);
  // The hover timer hides the hint once the cursor has left the button it belongs to.
  CRect rc;
  d.m_btnShowToolTips.GetWindowRect(&rc);
  ::SetCursorPos(rc.CenterPoint().x, rc.CenterPoint().y);
  // The timer is fired by hand; it compares the cursor with the button the tip belongs to.
  d.SendMessage(WM_TIMER, d.m_nTipTimer);
  EXPECT_TRUE(d.m_wndTip.IsWindowVisible());
  d.m_listDrives.GetWindowRect(&rc);
  ::SetCursorPos(rc.CenterPoint().x, rc.CenterPoint().y);
  d.SendMessage(WM_TIMER, d.m_nTipTimer);
  EXPECT_FALSE(d.m_wndTip.IsWindowVisible());
  EXPECT_NE(d.m_nTipTimer, 0u);  // it keeps running

  d.m_btnShowToolTips.SendMessage(BM_CLICK);
  EXPECT_TRUE(d.m_bShowToolTips);
  EXPECT_TRUE(d.m_btnHideToolTips.IsWindowVisible());
  EXPECT_FALSE(d.m_btnShowToolTips.IsWindowVisible());
  EXPECT_EQ(d.m_wndTip.m_strTip, LoadText(IDS_TIPS_ENABLED));
  // WM_CLOSE writes the settings, including ShowToolTips=1 after tips were switched back on.
  d.SendMessage(WM_CLOSE);
  EXPECT_NE(ReadUtf16File(CfgPath()).find(L"ShowToolTips=1\r\n"), std::wstring::npos);
}

// ---- Hub ----

TEST_F(MainDlgTest, HubAnswersItsCodesAndZeroForOthers) {
  Start();
  CKavrinDlg& d = *m_dlg;
  // Each of these codes answers 0, whatever the argument; 1147 is one the hub writes to the log as
  // unknown when logging is on.
  for (WPARAM code : {0u, 1126u, 1127u, 1129u, 1134u, 1147u, 1150u, 9999u})
    EXPECT_EQ(msg::SendLocal(d.m_hWnd, code, 5), 0) << code;

  EXPECT_EQ(msg::GetDriveCount(d.m_hWnd), 0);
  d.m_listDrives.InsertItem(0, L"E: camera");
  d.m_listDrives.InsertItem(1, L"F: camera");
  // The drive count is the number of rows in the drive list.
  EXPECT_EQ(msg::GetDriveCount(d.m_hWnd), 2);

  d.m_CameraInfo.nFirmwareVersion = 2033;
  d.m_CameraInfo.nFirmwareDate = 20240131;
  d.m_CameraInfo.nBootloaderDate = 20230101;
  // The reply points at the dialog's own SavedCameraVersion, filled from the camera info at the
  // time of the call, with the bootloader date stored as nPackedDate.
  const SavedCameraVersion* p = msg::SaveCameraVersion(d.m_hWnd);
  ASSERT_EQ(p, &d.m_savedCameraVersion);
  EXPECT_EQ(p->nFirmwareVersion, 2033);
  EXPECT_EQ(p->nFirmwareDate, 20240131);
  EXPECT_EQ(p->nPackedDate, 20230101);
  d.m_CameraInfo.nFirmwareVersion = 1;
  EXPECT_EQ(p->nFirmwareVersion, 2033);  // a copy, kept until the next save

  // On a started window both the program-folder check and the firmware-lists-ready message answer
  // 1.
  EXPECT_EQ(msg::CheckProgFolder(d.m_hWnd), 1);
  EXPECT_EQ(msg::SendLocal(d.m_hWnd, WM_FW_LISTS_READY), 1);
}

TEST_F(MainDlgTest, LogLinesOnlyWithTheLogOn) {
  Start();
  CKavrinDlg& d = *m_dlg;
  const std::wstring log = m_folder.File(L"Kavrin.dbg");
  // With debug writing off, WriteLog returns 0 and no log file is created.
  d.m_fwLib.m_bWriteDebug = 0;
  EXPECT_EQ(msg::WriteLog(d.m_hWnd, L"quiet line"), 0);
  EXPECT_EQ(::GetFileAttributesW(log.c_str()), INVALID_FILE_ATTRIBUTES);
  d.m_fwLib.m_bWriteDebug = 1;
  EXPECT_EQ(msg::WriteLog(d.m_hWnd, L"loud line"), 1);
  // With the log on, an unhandled hub code is written as a line too.
  msg::SendLocal(d.m_hWnd, 1147);
  HANDLE h = ::CreateFileW(log.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // Up to 2047 bytes are read. The log is 8-bit text, with each message after a tab and ending in
  // CRLF.
  char buf[2048] = {};
  DWORD n = 0;
  ::ReadFile(h, buf, sizeof(buf) - 1, &n, nullptr);
  ::CloseHandle(h);
  const std::string text(buf, n);
  EXPECT_NE(text.find("\tloud line\r\n"), std::string::npos);
  EXPECT_EQ(text.find("quiet line"), std::string::npos);
  EXPECT_NE(text.find("unknown code 1147"), std::string::npos);
}

TEST_F(MainDlgTest, RefreshPutsTheCursorOnTheDriveListUnlessAsked) {
  Start();
  Show();
  CKavrinDlg& d = *m_dlg;
  ::SetCursorPos(3, 3);
  // lParam 1 leaves the cursor where it is; lParam 0 centres it on the drive list with integer
  // halves, so a list at left 10 and 301 wide puts it at x 160.
  EXPECT_EQ(msg::SendLocal(d.m_hWnd, WM_REFRESH_DIALOG, 1), 1);
  POINT pt;
  ::GetCursorPos(&pt);
  EXPECT_EQ(pt.x, 3);
  EXPECT_EQ(msg::SendLocal(d.m_hWnd, WM_REFRESH_DIALOG, 0), 1);
  CRect rc;
  d.m_listDrives.GetWindowRect(&rc);
  ::GetCursorPos(&pt);
  EXPECT_EQ(pt.x, rc.left + rc.Width() / 2);
  EXPECT_EQ(pt.y, rc.top + rc.Height() / 2);
  EXPECT_TRUE(d.IsWindowVisible());
  EXPECT_FALSE(d.IsIconic());
}

TEST_F(MainDlgTest, RemoveDriveAgainstTheDeviceTree) {
  Start();
  CKavrinDlg& d = *m_dlg;
  // SimSystem supplies the device tree; drive W gets a USB device whose eject requests are
  // counted.
  sim::SimSystem system;
  auto drive = system.AddUsbDrive(L'W', L"1B3F", L"2002", 4);

  d.m_strDrive.Empty();
  // With no selected drive there is nothing to remove: result 0.
  EXPECT_EQ(msg::RemoveDrive(d.m_hWnd, REMOVE_DRIVE_ALWAYS), 0);
  d.m_strDrive = L"Z";  // the drive the test program runs from
  // The program's own drive counts as done (1) but is never ejected, and a query for it answers 0.
  EXPECT_EQ(msg::RemoveDrive(d.m_hWnd, REMOVE_DRIVE_ALWAYS), 1);
  EXPECT_EQ(msg::RemoveDrive(d.m_hWnd, REMOVE_DRIVE_QUERY), 0);
  EXPECT_EQ(system.m_deviceTree.EjectRequests(drive.usbDevice), 0);

  d.m_strDrive = L"W";
  d.m_settings.SafelyRemoveDevice = 0;
  // With safe removal off, IF_ALLOWED refuses with 2 and asks nothing of the device tree; ALWAYS
  // still ejects, once.
  EXPECT_EQ(msg::RemoveDrive(d.m_hWnd, REMOVE_DRIVE_IF_ALLOWED), 2);
  EXPECT_EQ(msg::RemoveDrive(d.m_hWnd, REMOVE_DRIVE_QUERY), 0);
  EXPECT_EQ(system.m_deviceTree.EjectRequests(drive.usbDevice), 0);
  EXPECT_EQ(msg::RemoveDrive(d.m_hWnd, REMOVE_DRIVE_ALWAYS), 1);
  EXPECT_EQ(system.m_deviceTree.EjectRequests(drive.usbDevice), 1);

  // Refused three times: a failure, not a success.
  using Answer = sim::SimDeviceTree::EjectAnswer;
  // Each eject now answers with a veto. The count rising from 1 to 4 shows three tries within the
  // one call before it returns 0.
  system.m_deviceTree.SetEjectAnswers(drive.usbDevice, {Answer{CR_REMOVE_VETOED, PNP_VetoOutstandingOpen}});
  d.m_settings.SafelyRemoveDevice = 1;
  EXPECT_EQ(msg::RemoveDrive(d.m_hWnd, REMOVE_DRIVE_IF_ALLOWED), 0);
  EXPECT_EQ(system.m_deviceTree.EjectRequests(drive.usbDevice), 4);
}

// ---- Fonts and layout ----

TEST_F(MainDlgTest, FontsFitTheWindowAndGrowBack) {
  Start();
  CKavrinDlg& d = *m_dlg;
  // m_lfDialog holds the first font. At the start size the current fitted font equals it, and the
  // stop font is one unit smaller.
  const LONG first = d.m_lfDialog.lfHeight;
  EXPECT_EQ(d.m_lfCurrent.lfHeight, first);
  EXPECT_EQ(LogFontOf(d.m_fontStop).lfHeight, first + 1);
  EXPECT_EQ(LogFontOf(d.m_fontStopBold).lfWeight, 700);

  // At the minimum size the fitted font shrinks (height nearer zero) while the stop fonts keep
  // their size. Bold follows the fitted height, and the status font is 18 units larger.
  Resize(d, CRect(d.m_rcMinTrack).Width(), CRect(d.m_rcMinTrack).Height());
  const LONG small = d.m_lfCurrent.lfHeight;
  EXPECT_GT(small, first);
  EXPECT_EQ(LogFontOf(d.m_fontStop).lfHeight, first + 1);  // the stop fonts keep their size
  EXPECT_EQ(LogFontOf(d.m_fontBold).lfHeight, small);
  EXPECT_EQ(LogFontOf(d.m_fontStatus).lfHeight, small - 18);
  // The first height at which the sample and one "x" fit: one unit larger does not.
  auto Fits = [&](LONG height) {
    LOGFONTW lf = d.m_lfCurrent;
    lf.lfHeight = height;
    CFont font;
    font.CreateFontIndirect(&lf);
    CClientDC dc(&d.m_staticMeasure);
    CFont* pOld = dc.SelectObject(&font);
    const CSize text = dc.GetTextExtent(d.m_staticMeasure.GetWindowText());
    const int x = dc.GetTextExtent(CString(L"x")).cx;
    dc.SelectObject(pOld);
    CRect rc;
    d.m_staticMeasure.GetWindowRect(&rc);
    // A height fits when the measured sample plus one "x" fits the width and the text's height
    // fits the control.
    return text.cx + x <= rc.Width() && text.cy <= rc.Height();
  };
  EXPECT_TRUE(Fits(small));
  EXPECT_FALSE(Fits(small - 1));

  // Back at the start size, every derived font returns to the first height and each control keeps
  // its role's font.
  Resize(d, d.m_nStartWidth, d.m_nStartHeight);
  EXPECT_EQ(d.m_lfCurrent.lfHeight, first);
  EXPECT_EQ(LogFontOf(static_cast<HFONT>(d.m_btnExit.GetFont()->m_hObject)).lfHeight, first);
  EXPECT_EQ(d.m_staticLegend.GetFont()->m_hObject, d.m_fontBoldSmall2.m_hObject);
  EXPECT_EQ(d.m_btnLanguage.GetFont()->m_hObject, d.m_fontRange.m_hObject);
  EXPECT_EQ(d.m_staticTitle.GetFont()->m_hObject, d.m_fontBold.m_hObject);

  CRect rcArea;
  d.m_staticPageArea.GetWindowRect(&rcArea);
  // The status font's slant follows the page area's diagonal, as DiagonalEscapement computes it.
  EXPECT_EQ(LogFontOf(d.m_fontStatus).lfEscapement, DiagonalEscapement(rcArea.Width(), rcArea.Height()));
}

TEST_F(MainDlgTest, SmallScreensGetSmallerFirstFonts) {
  // Set before creation, a 600-pixel screen makes the first font three units smaller than the
  // dialog font, and the stop font one unit smaller still.
  Start([](CKavrinDlg& d) { d.m_nScreenHeight = 600; });
  EXPECT_EQ(m_dlg->m_lfCurrent.lfHeight, m_dlg->m_lfDialog.lfHeight + 3);
  EXPECT_EQ(LogFontOf(m_dlg->m_fontStop).lfHeight, m_dlg->m_lfDialog.lfHeight + 4);
}

TEST_F(MainDlgTest, InfoLineIsBoldOnlyWithAnIdleText) {
  Start();
  CKavrinDlg& d = *m_dlg;
  // At start-up the info line holds an idle text and uses the bold font; a camera summary line
  // switches it to the normal font on the next layout.
  EXPECT_EQ(d.m_staticInfo.GetFont()->m_hObject, d.m_fontBold.m_hObject);
  d.m_staticInfo.SetWindowText(L"E: Velk  v2.033");
  d.LayoutAllPages();
  EXPECT_EQ(d.m_staticInfo.GetFont()->m_hObject, d.m_fontNormal.m_hObject);
}

TEST_F(MainDlgTest, TabsThatDoNotFitTakeTheSmallerFont) {
  Start();
  CKavrinDlg& d = *m_dlg;
  auto TabFontHeight = [&] { return LogFontOf(reinterpret_cast<HFONT>(d.m_tabCtrl.SendMessage(WM_GETFONT))).lfHeight; };
  TCITEMW item = {};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<wchar_t*>(L"Basic");
  // The tab control is filled directly, and LayoutAllPages picks its font by whether the captions
  // fit.
  d.m_tabCtrl.SendMessage(TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  d.LayoutAllPages();
  EXPECT_EQ(TabFontHeight(), LogFontOf(d.m_fontNormal).lfHeight);

  item.pszText = const_cast<wchar_t*>(L"Advanced Image Settings with a very long caption indeed");
  for (int i = 1; i < 6; ++i) d.m_tabCtrl.SendMessage(TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  d.LayoutAllPages();
  // Six long captions do not fit in the normal font, so the layout takes FONT_BOLD_SMALL1.
  EXPECT_EQ(TabFontHeight(), LogFontOf(d.m_fontBoldSmall1).lfHeight);
}

// ---- Hints ----

TEST_F(MainDlgTest, HitTestCoversTheDrawnTextOnly) {
  Start();
  Show();
  CKavrinDlg& d = *m_dlg;
  CRect rcCtrl, rc;
  // Right-aligned legend: the text with a "|" allowance at the right edge.
  d.m_staticLegend.GetWindowRect(&rcCtrl);
  POINT inside = {rcCtrl.right - 3, rcCtrl.top + 2};
  // The hit rectangle ends at the control's right edge and starts where the text begins, so a
  // point at the control's left edge misses.
  EXPECT_TRUE(d.GetStaticUnderCursor(&d.m_staticLegend, &inside, &rc, FALSE));
  EXPECT_EQ(rc.right, rcCtrl.right);
  EXPECT_GT(rc.left, rcCtrl.left);
  POINT leftEdge = {rcCtrl.left + 1, rcCtrl.top + 2};
  EXPECT_FALSE(d.GetStaticUnderCursor(&d.m_staticLegend, &leftEdge, &rc, FALSE));
  POINT outside = {rcCtrl.right + 5, rcCtrl.top};
  EXPECT_FALSE(d.GetStaticUnderCursor(&d.m_staticLegend, &outside, &rc, FALSE));

  // Left-aligned title; a button counts as wide as its text.
  d.m_staticTitle.GetWindowRect(&rcCtrl);
  POINT title = {rcCtrl.left + 2, rcCtrl.top + 2};
  // The last argument ties the hit to the tool-tip setting: with tips off, the call fails for TRUE
  // and still succeeds for FALSE.
  EXPECT_TRUE(d.GetStaticUnderCursor(&d.m_staticTitle, &title, &rc, TRUE));
  EXPECT_EQ(rc.left, rcCtrl.left);
  EXPECT_LT(rc.Width(), rcCtrl.Width());
  d.m_bShowToolTips = FALSE;
  EXPECT_FALSE(d.GetStaticUnderCursor(&d.m_staticTitle, &title, &rc, TRUE));
  EXPECT_TRUE(d.GetStaticUnderCursor(&d.m_staticTitle, &title, &rc, FALSE));

  d.m_btnCreateProfile.EnableWindow(TRUE);  // no camera: the profile buttons start disabled
  d.m_btnCreateProfile.GetWindowRect(&rcCtrl);
  POINT button = {rcCtrl.left + 1, rcCtrl.top + 1};
  // An enabled button hits from its left edge over its text width only; disabled, it never hits.
  EXPECT_TRUE(d.GetStaticUnderCursor(&d.m_btnCreateProfile, &button, &rc, FALSE));
  EXPECT_EQ(rc.left, rcCtrl.left);
  EXPECT_LT(rc.Width(), rcCtrl.Width());
  d.m_btnCreateProfile.EnableWindow(FALSE);
  EXPECT_FALSE(d.GetStaticUnderCursor(&d.m_btnCreateProfile, &button, &rc, FALSE));

  // The tool-tip buttons count whole.
  d.m_btnHideToolTips.GetWindowRect(&rcCtrl);
  POINT corner = {rcCtrl.right - 1, rcCtrl.bottom - 1};
  EXPECT_TRUE(d.GetStaticUnderCursor(&d.m_btnHideToolTips, &corner, &rc, FALSE));
  EXPECT_EQ(CRect(rc), rcCtrl);
}

TEST_F(MainDlgTest, ModelListOnlyWithToolTipsOn) {
  Start();
  Show();
  CKavrinDlg& d = *m_dlg;
  CRect rc;
  d.m_staticTitle.GetWindowRect(&rc);
  ::SetCursorPos(rc.left + 4, rc.top + rc.Height() / 2);
  d.SendMessage(WM_MOUSEMOVE);
  EXPECT_TRUE(d.m_wndTip2.IsWindowVisible());
  EXPECT_TRUE(d.m_bModelTipShown);
  EXPECT_EQ(d.m_wndTip2.m_strTip.Find(LoadText(IDS_TIP_MODELS)), 0);
  d.m_wndTip2.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  testsupport::PumpPending();
  testsupport::SaveWindowPng(d.m_hWnd, L"maindlg_model_list", {d.m_wndTip2.m_hWnd});

  // Leaving the title hides it; with tips off it does not come back.
  ::SetCursorPos(rc.left + 4, rc.bottom + 200);
  d.SendMessage(WM_MOUSEMOVE);
  EXPECT_FALSE(d.m_wndTip2.IsWindowVisible());
  EXPECT_FALSE(d.m_bModelTipShown);
  d.m_bShowToolTips = FALSE;
  ::SetCursorPos(rc.left + 4, rc.top + rc.Height() / 2);
  d.SendMessage(WM_MOUSEMOVE);
  EXPECT_FALSE(d.m_wndTip2.IsWindowVisible());
}

TEST_F(MainDlgTest, ClockHintsOnTheSummaryLine) {
  Start();
  Show();
  CKavrinDlg& d = *m_dlg;
  d.m_staticInfo.SetWindowText(L"1: Velk  v2.033  2024.01.31 12:00:00");
  d.m_strDrive = L"1";
  d.m_bShowToolTips = FALSE;  // the clock hints show regardless
  CRect rc;
  d.m_staticInfo.GetWindowRect(&rc);
  ::SetCursorPos(rc.left + 3, rc.top + 3);
  struct Case {
    int type;
    long long firmware;
    long long offset;
    BOOL differs;
    CString text;
    BOOL hand;
  };
  CString off10 = LoadText(IDS_TIP_CLOCK_OFF);
  off10.Replace(L"$", L"10");
  // Camera types 5, 9, 6 and 4 each get a hint here. Offsets of 3 count as correct, 10 either way
  // as off, and a differing clock shows the sync text alone.
  const Case cases[] = {
      {5, 2033, 3, FALSE, LoadText(IDS_TIP_CLOCK_OK), FALSE},
      {9, 1000, -10, FALSE, off10 + L"\n" + LoadText(IDS_TIP_CLOCK_SYNC), TRUE},
      {6, 2011, 301, TRUE, LoadText(IDS_TIP_CLOCK_SYNC), TRUE},
      {4, 47, 10, FALSE, off10 + L"\n" + LoadText(IDS_TIP_CLOCK_SYNC), TRUE},
  };
  for (const Case& c : cases) {
    d.m_wndTip.HideTip();
    ::SetRectEmpty(&d.m_rcTip);
    d.m_bHandCursor = FALSE;
    d.m_CameraInfo.nCameraType = c.type;
    d.m_CameraInfo.nFirmwareVersion = c.firmware;
    // bCameraClockValid must be 1 for any clock hint; the check further down clears it.
    d.m_CameraInfo.bCameraClockValid = 1;
    d.m_llClockOffset = c.offset;
    d.m_bClockDiffers = c.differs;
    d.SendMessage(WM_MOUSEMOVE);
    EXPECT_TRUE(d.m_wndTip.IsWindowVisible()) << c.type;
    EXPECT_EQ(d.m_wndTip.m_strTip, c.text) << c.type;
    EXPECT_EQ(d.m_bHandCursor, c.hand) << c.type;
  }
  // A clock the selection could not read is neither right nor wrong: no hint, no hand.
  d.m_wndTip.HideTip();
  d.m_bHandCursor = FALSE;
  d.m_CameraInfo.bCameraClockValid = 0;
  d.SendMessage(WM_MOUSEMOVE);
  EXPECT_FALSE(d.m_wndTip.IsWindowVisible());
  EXPECT_FALSE(d.m_bHandCursor);
  // A Pirl before firmware 47 has no settable clock: no hint, no hand.
  d.m_CameraInfo.bCameraClockValid = 1;
  d.m_wndTip.HideTip();
  d.m_CameraInfo.nCameraType = 4;
  d.m_CameraInfo.nFirmwareVersion = 46;
  d.m_llClockOffset = 10;
  d.SendMessage(WM_MOUSEMOVE);
  EXPECT_FALSE(d.m_wndTip.IsWindowVisible());
  EXPECT_FALSE(d.m_bHandCursor);
}

TEST_F(MainDlgTest, UpdateHintTextAndColour) {
  Start();
  Show();
  CKavrinDlg& d = *m_dlg;
  // AutoFWUpdatePC on allows the store hint checked further down.
  d.m_settings.AutoFWUpdatePC = 1;
  auto Entry = [](int kind, const wchar_t* version, int source) {
    auto p = std::make_unique<CFWEntry>();
    p->m_nKind = kind;
    p->m_strVersion = version;
    p->m_nSource = source;
    return p;
  };
  // The balloon's background brush shows which kind of hint is up.
  auto HintColour = [&] {
    LOGBRUSH lb = {};
    ::GetObjectW(d.m_wndHintBalloon.m_brBack.m_hObject, sizeof(lb), &lb);
    return lb.lbColor;
  };
  d.m_CameraInfo.nCameraType = 2;
  d.m_CameraInfo.nFirmwareVersion = 1006;
  d.ShowUpdateHint(FALSE);
  EXPECT_FALSE(d.m_wndHintBalloon.IsWindowVisible());

  d.m_arrFirmware.push_back(Entry(2, L"v1.07", 0));
  // The firmware-lists-ready message triggers the hint: v1.07 online is newer than 1006, so the
  // online text shows on RGB(255, 128, 128).
  EXPECT_EQ(msg::SendLocal(d.m_hWnd, WM_FW_LISTS_READY), 1);
  EXPECT_TRUE(d.m_wndHintBalloon.IsWindowVisible());
  EXPECT_EQ(d.m_wndHintBalloon.m_strTip, LoadText(IDS_HINT_NEW_FW_ONLINE));
  EXPECT_EQ(HintColour(), RGB(255, 128, 128));
  // Centred above Set Default Values.
  CRect rcHint, rcButton, rcClient;
  d.m_wndHintBalloon.GetWindowRect(&rcHint);
  d.m_btnSetDefaults.GetWindowRect(&rcButton);
  d.GetClientRect(&rcClient);
  d.ClientToScreen(&rcClient);
  EXPECT_EQ(rcHint.bottom, rcButton.top);
  // Centring may be off by one pixel from rounding.
  EXPECT_LE(std::abs(rcHint.CenterPoint().x - rcClient.CenterPoint().x), 1) << rcHint.left << " " << rcHint.right;
  testsupport::SaveWindowPng(d.m_hWnd, L"maindlg_update_hint", {d.m_wndHintBalloon.m_hWnd});

  // Marking the same entry local switches the text but keeps the colour.
  d.m_arrFirmware.front()->m_nSource = 1;
  d.ShowUpdateHint(FALSE);
  EXPECT_EQ(d.m_wndHintBalloon.m_strTip, LoadText(IDS_HINT_NEW_FW_LOCAL));
  EXPECT_EQ(HintColour(), RGB(255, 128, 128));

  // Only the store is behind, for another model while no camera is selected.
  d.m_arrFirmware.front()->m_strVersion = L"v1.06";
  // Kind 2 is now at v1.06, not newer than the camera. The online kind-5 entry has no local copy,
  // so the store is behind, and with no camera selected the online text shows on pale yellow. A
  // type-2 camera, or AutoFWUpdatePC off, removes the hint.
  d.m_arrFirmware.push_back(Entry(5, L"v2.1", 0));
  d.m_CameraInfo.nCameraType = 0;
  d.ShowUpdateHint(FALSE);
  EXPECT_TRUE(d.m_wndHintBalloon.IsWindowVisible());
  EXPECT_EQ(d.m_wndHintBalloon.m_strTip, LoadText(IDS_HINT_NEW_FW_ONLINE));
  EXPECT_EQ(HintColour(), RGB(255, 255, 200));
  d.m_CameraInfo.nCameraType = 2;
  d.ShowUpdateHint(FALSE);
  EXPECT_FALSE(d.m_wndHintBalloon.IsWindowVisible());
  d.m_settings.AutoFWUpdatePC = 0;
  d.m_CameraInfo.nCameraType = 0;
  d.ShowUpdateHint(FALSE);
  EXPECT_FALSE(d.m_wndHintBalloon.IsWindowVisible());

  // Hidden while a selection runs or a dialog is open.
  d.m_arrFirmware.front()->m_strVersion = L"v1.07";
  d.m_CameraInfo.nCameraType = 2;
  d.m_bSelectionPending = TRUE;
  d.ShowUpdateHint(FALSE);
  EXPECT_FALSE(d.m_wndHintBalloon.IsWindowVisible());
  d.m_bSelectionPending = FALSE;
  // Any non-null m_pDlgTools counts as an open dialog; the dialog itself serves as that pointer
  // and it is cleared afterwards.
  d.m_pDlgTools = &d;
  d.ShowUpdateHint(FALSE);
  EXPECT_FALSE(d.m_wndHintBalloon.IsWindowVisible());
  d.m_pDlgTools = nullptr;
}
