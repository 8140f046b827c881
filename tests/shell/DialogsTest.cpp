// The prepare dialog and the "Parameters OK" box as real windows: drive changes, the link
// in line 1 and its click, closing, and their pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/CStringPrinter.h"
#include "maindlg_ids.h"
#include "platform/CFont.h"
#include "support/Gallery.h"
#include "support/ScriptedDialog.h"
#include "support/TestSupport.h"
#include "controls/KavrinMessages.h"
#include "shell/CDlgFinalOK.h"
#include "shell/CDlgPrepare.h"

namespace {

using testsupport::Scripted;

// A picture for the gallery once the window has painted itself.
void Snap(CWnd& wnd, const wchar_t* pszName) {
  ::RedrawWindow(wnd.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // Pending messages are handled first, so the saved picture includes what they paint.
  testsupport::PumpPending();
  EXPECT_TRUE(testsupport::SaveWindowPng(wnd.m_hWnd, pszName));
}

// Sends the change the way the main window would: wParam is nonzero for an arrival and zero for a
// removal, and lParam points at the drive letter. The tests read the returned value as whether the
// dialog acted on the change.
LRESULT DriveChanged(CWnd& dlg, WPARAM wArrived, const wchar_t* pszLetter) {
  return dlg.SendMessage(WM_DRIVE_CHANGED, wArrived, reinterpret_cast<LPARAM>(pszLetter));
}

// The main window's fonts as the dialogs get them.
struct Fonts {
  CFont base, title;
  // Both fonts are Arial; the title is larger and bold, so a test can tell which font a control
  // got by comparing handles.
  Fonts() {
    LOGFONTW lf = {};
    lf.lfHeight = -13;
    wcscpy_s(lf.lfFaceName, L"Arial");
    base.CreateFontIndirect(&lf);
    lf.lfHeight = -15;
    lf.lfWeight = FW_BOLD;
    title.CreateFontIndirect(&lf);
  }
};

// A main window stand-in that answers the safe-removal request.
class MainStandIn {
 public:
  MainStandIn() {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KavrinMainStandIn";
    ::RegisterClassW(&wc);
    m_hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"main", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                               wc.hInstance, nullptr);
    ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Attaching gives the dialogs a CWnd parent for the raw window. The destructor detaches before
    // DestroyWindow, so the CWnd holds no handle to a destroyed window.
    m_wnd.Attach(m_hWnd);
  }
  ~MainStandIn() {
    m_wnd.Detach();
    ::DestroyWindow(m_hWnd);
  }
  CWnd* Wnd() { return &m_wnd; }

  // The value Proc returns to WM_LOCALFUNCS; a test sets it to 0 to make the safe removal fail.
  LRESULT m_nAnswer = 1;
  // Every WM_LOCALFUNCS received, as its wParam and lParam, in arrival order.
  std::vector<std::pair<WPARAM, LPARAM>> m_requests;

 private:
  static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MainStandIn*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    // self is still null for messages sent during CreateWindowExW, before the user data is set;
    // those messages, and all other messages, go to the default procedure.
    if (message == WM_LOCALFUNCS && self) {
      self->m_requests.push_back({wParam, lParam});
      return self->m_nAnswer;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
  }
  HWND m_hWnd = nullptr;
  CWnd m_wnd;
};

// The screen point in the middle of the link "[HERE]" of line 1, or at its left edge.
POINT LinkPoint(CWnd& line, bool bMiddle) {
  const CString strText = line.GetWindowText();
  const int nOpen = strText.Find(L'[');
  HDC hdc = ::GetDC(line.m_hWnd);
  // A fresh DC starts with the system font, so the static's own font is selected before measuring
  // and the old one is put back afterwards.
  const HGDIOBJ hOld = ::SelectObject(hdc, reinterpret_cast<HGDIOBJ>(line.SendMessage(WM_GETFONT)));
  SIZE before = {}, link = {};
  ::GetTextExtentPoint32W(hdc, strText, nOpen, &before);
  ::GetTextExtentPoint32W(hdc, L"[HERE]", 6, &link);
  ::SelectObject(hdc, hOld);
  ::ReleaseDC(line.m_hWnd, hdc);
  CRect rc;
  line.GetWindowRect(&rc);
  // The x value is the width of the text before '[' plus, for the middle, half the link's width;
  // the y value is two pixels below the top plus half the link's height. Example: a 60 px prefix
  // and a 48 by 16 link give left+84 and top+10.
  return {rc.left + before.cx + (bMiddle ? link.cx / 2 : 0), rc.top + 2 + link.cy / 2};
}

BOOL ClickAt(CDlgPrepare& dlg, POINT pt) {
  MSG msg = {};
  msg.hwnd = dlg.m_staticSteps[0].m_hWnd;
  msg.message = WM_LBUTTONUP;
  msg.pt = pt;
  return dlg.PreTranslateMessage(&msg);
}

// One entry per step line, in order, true when that line is enabled; it is compared with the two
// patterns below.
std::vector<bool> EnabledLines(CDlgPrepare& d) {
  std::vector<bool> states;
  for (CStatic& line : d.m_staticSteps) states.push_back(line.IsWindowEnabled() != FALSE);
  return states;
}

// Closes the message box the prepare dialog owns and keeps its text.
HWND g_hBoxOwner = nullptr;
// The text of every child of the box, each followed by '|', so a test can search it for the
// message.
std::wstring g_strBoxText;
// Runs as a thread timer while the box's own modal loop is running. It keeps ticking until a box
// appears, then kills itself, copies the box's text and clicks its first button.
void CALLBACK CloseOwnedBox(HWND, UINT, UINT_PTR nTimer, DWORD) {
  // The box is the thread's other visible dialog window.
  HWND hBox = nullptr;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hWnd, LPARAM lParam) -> BOOL {
        // Sixteen characters hold "#32770", the standard dialog class; longer class names are cut
        // short and cannot match.
        wchar_t szClass[16] = {};
        ::GetClassNameW(hWnd, szClass, 16);
        // Skips the prepare dialog, which is also a #32770 window, and any hidden dialog, so the
        // first other visible one is taken as the box.
        if (hWnd == g_hBoxOwner || wcscmp(szClass, L"#32770") != 0 || !::IsWindowVisible(hWnd)) return TRUE;
        *reinterpret_cast<HWND*>(lParam) = hWnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&hBox));
  // No box yet: the timer stays alive and the next tick tries again.
  if (!hBox) return;
  ::KillTimer(nullptr, nTimer);
  for (HWND h = ::GetWindow(hBox, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    wchar_t sz[512] = {};
    ::GetWindowTextW(h, sz, 512);
    g_strBoxText += sz;
    g_strBoxText += L"|";
  }
  for (HWND h = ::GetWindow(hBox, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    wchar_t szClass[16] = {};
    ::GetClassNameW(h, szClass, 16);
    // Posted rather than sent, so the click is handled by the box's loop after this callback has
    // returned.
    if (_wcsicmp(szClass, L"Button") == 0) {
      ::PostMessageW(h, BM_CLICK, 0, 0);
      return;
    }
  }
}

const std::vector<bool> kWaitingForRemoval = {true, false, false, false, false, false, false, false, false, false};
const std::vector<bool> kWaitingForArrival = {false, true, true, true, true, true, true, true, true, true};

}  // namespace

TEST(DlgPrepare, FollowsItsDriveOutAndBack) {
  Fonts fonts;
  CameraInfo info = {};
  Scripted<CDlgPrepare> dlg;
  dlg.m_strDrive = L"E";
  dlg.m_pFont = &fonts.base;
  dlg.m_pFontTitle = &fonts.title;
  dlg.m_pCameraInfo = &info;
  bool bClosedByArrival = false;
  // Runs inside DoModal once the dialog exists. It checks which headline and step lines show,
  // which font each got, and how the line states change as drive E leaves.
  dlg.m_script = [&](CDlgPrepare& d) {
    EXPECT_TRUE(d.m_staticHeadline.IsWindowVisible());
    EXPECT_FALSE(d.m_staticHeadlineUpdate.IsWindowVisible());
    EXPECT_TRUE(d.m_staticSteps[8].IsWindowVisible());
    EXPECT_FALSE(d.m_staticSteps[9].IsWindowVisible());
    EXPECT_EQ(reinterpret_cast<HFONT>(d.m_staticHeadline.SendMessage(WM_GETFONT)), static_cast<HFONT>(fonts.title));
    EXPECT_EQ(reinterpret_cast<HFONT>(d.m_staticSteps[3].SendMessage(WM_GETFONT)), static_cast<HFONT>(fonts.base));
    EXPECT_EQ(EnabledLines(d), kWaitingForRemoval);
    Snap(d, L"prepare_waiting_for_removal");

    EXPECT_FALSE(DriveChanged(d, 0, L"F"));  // another drive changes nothing
    EXPECT_FALSE(DriveChanged(d, 1, L"E"));  // not yet gone
    EXPECT_EQ(EnabledLines(d), kWaitingForRemoval);
    // Only the removal of the watched drive moves the dialog on; it returns TRUE and switches the
    // lines to waiting for arrival.
    EXPECT_TRUE(DriveChanged(d, 0, L"E"));
    EXPECT_EQ(EnabledLines(d), kWaitingForArrival);
    EXPECT_FALSE(d.GetLinkRect(&d.m_staticSteps[0], CPoint(LinkPoint(d.m_staticSteps[0], true))));  // link off
    Snap(d, L"prepare_waiting_for_arrival");

    EXPECT_FALSE(DriveChanged(d, 0, L"E"));
    EXPECT_FALSE(DriveChanged(d, 1, L"F"));
    EXPECT_TRUE(d.IsWindowVisible());
    // The arrival of E after its removal is the only change that closes the dialog.
    EXPECT_TRUE(DriveChanged(d, 1, L"E"));
    bClosedByArrival = true;  // the close is posted: the modal loop ends next
  };
  // The close on arrival ends the dialog with IDCANCEL, as a cancel does.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(bClosedByArrival);
}

TEST(DlgPrepare, LinkActsOnlyForAnOrvian2Card) {
  Fonts fonts;
  MainStandIn main;
  CameraInfo info = {};
  // DVCONFIGS is the kind for which the link acts; the script later switches to SYSCFG to show
  // that the click is ignored.
  info.nConfigKind = CONFIG_KIND_DVCONFIGS;
  Scripted<CDlgPrepare> dlg(main.Wnd());
  dlg.m_strDrive = L"E";
  dlg.m_pFont = &fonts.base;
  dlg.m_pFontTitle = &fonts.title;
  dlg.m_pCameraInfo = &info;
  dlg.m_script = [&](CDlgPrepare& d) {
    CStatic& line = d.m_staticSteps[0];
    const POINT ptLink = LinkPoint(line, true);
    CRect rcLine;
    line.GetWindowRect(&rcLine);
    EXPECT_TRUE(d.GetLinkRect(&line, ptLink));
    // The left edge of '[' counts as inside the link, just as the point at its middle does.
    EXPECT_TRUE(d.GetLinkRect(&line, CPoint(LinkPoint(line, false))));
    EXPECT_FALSE(d.GetLinkRect(&line, CPoint(rcLine.left + 1, ptLink.y)));  // on "1. Click"
    EXPECT_FALSE(d.GetLinkRect(&line, CPoint(ptLink.x, rcLine.top)));       // the rectangle sits 2 lower
    EXPECT_FALSE(d.GetLinkRect(&d.m_staticSteps[1], ptLink));

    // The cursor turns into a hand over the link.
    ::SetCursorPos(ptLink.x, ptLink.y);
    // WM_MOUSEMOVE makes the dialog choose the cursor for the position set just above.
    d.SendMessage(WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));

    ClickAt(d, ptLink);
    ASSERT_EQ(main.m_requests.size(), 1u);
    // One click on the link sends exactly one request, WM_REMOVE_DRIVE, with 2 as its lParam.
    EXPECT_EQ(main.m_requests[0].first, WM_REMOVE_DRIVE);
    EXPECT_EQ(main.m_requests[0].second, 2);
    // A click beside the link sends nothing, as the unchanged count after the SYSCFG click shows.
    ClickAt(d, CPoint(rcLine.left + 1, ptLink.y));
    info.nConfigKind = CONFIG_KIND_SYSCFG;  // a #32 card: the link shows, but does nothing
    ClickAt(d, ptLink);
    EXPECT_EQ(main.m_requests.size(), 1u);
    info.nConfigKind = CONFIG_KIND_DVCONFIGS;

    // A failed removal says so and leaves the dialog waiting.
    main.m_nAnswer = 0;
    g_hBoxOwner = d.m_hWnd;
    g_strBoxText.clear();
    const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 50, CloseOwnedBox);
    // Returns only after the box has closed, because the box runs its own modal loop inside the
    // click handling.
    ClickAt(d, ptLink);
    ::KillTimer(nullptr, nTimer);
    EXPECT_EQ(main.m_requests.size(), 2u);
    EXPECT_NE(g_strBoxText.find(L"couldn't \"safely remove\" the camera"), std::wstring::npos)
        << CString(g_strBoxText.c_str()).ToAnsi();
    EXPECT_EQ(EnabledLines(d), kWaitingForRemoval);

    // A line without a link in the right order has none.
    line.SetWindowText(L"1. Click HERE] to [remove");
    EXPECT_FALSE(d.GetLinkRect(&line, ptLink));
    line.SetWindowText(L"1. Click [HERE] to 'Safely Remove' the camera");
    // With every step enabled, the link stops counting even though the text has one again, so a
    // click sends no request.
    d.EnableSteps(TRUE);
    EXPECT_FALSE(d.GetLinkRect(&line, ptLink));
    ClickAt(d, ptLink);
    EXPECT_EQ(main.m_requests.size(), 2u);
    d.EndDialog(IDCANCEL);
  };
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(DlgPrepare, WithoutADriveNothingMatches) {
  CameraInfo info = {};
  Scripted<CDlgPrepare> dlg;
  dlg.m_pCameraInfo = &info;
  // No m_strDrive is set, so no letter matches, not even an empty one, and the lines keep their
  // waiting-for-removal states.
  dlg.m_script = [](CDlgPrepare& d) {
    EXPECT_FALSE(DriveChanged(d, 0, L"E"));
    EXPECT_FALSE(DriveChanged(d, 0, L""));
    EXPECT_EQ(EnabledLines(d), kWaitingForRemoval);
    // Posted so the close is handled by DoModal's loop after the script returns.
    d.PostMessage(WM_CLOSE);
  };
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(DlgPrepare, LinkText) {
  struct Case {
    const wchar_t* text;
    const wchar_t* link;
  };
  // FindLinkText takes the first bracketed part, so "[a] [b]" gives "[a]"; text with no ']' after
  // its first '[' has no link.
  const Case cases[] = {{L"1. Click [HERE] to go", L"[HERE]"},
                        {L"[a] [b]", L"[a]"},
                        {L"no link", nullptr},
                        {L"close] then [open", nullptr},
                        {L"[open only", nullptr}};
  for (const Case& c : cases) {
    CString strLink;
    EXPECT_EQ(FindLinkText(c.text, &strLink), c.link != nullptr) << CString(c.text).ToAnsi();
    if (c.link) {
      EXPECT_EQ(strLink, CString(c.link));
    }
  }
}

TEST(DlgFinalOK, ClosesOnAnyDriveChange) {
  Fonts fonts;
  // An arrival and a removal of any letter both close the box; the message returns 0 and DoModal
  // ends with IDCANCEL each time.
  for (WPARAM wArrived : {0, 1}) {
    Scripted<CDlgFinalOK> dlg;
    dlg.m_pFont = &fonts.base;
    dlg.m_script = [&](CDlgFinalOK& d) {
      // One picture is enough, so only the arrival pass saves it.
      if (wArrived) Snap(d, L"parameters_ok");
      EXPECT_EQ(DriveChanged(d, wArrived, L"X"), 0);
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
}

TEST(DlgFinalOK, OpensAtTheMainWindowsScaleWithABoldMessage) {
  Fonts fonts;
  // The window size before scaling; the dialog must open at 1.5 by 1.25 times it, so a 300 by 200
  // design becomes 450 by 250.
  const CRect rcDesign = testsupport::DesignWindowRect<CDlgFinalOK>();
  Scripted<CDlgFinalOK> dlg;
  dlg.m_fScaleX = 1.5f;
  dlg.m_fScaleY = 1.25f;
  dlg.m_pFont = &fonts.base;
  dlg.m_script = [&](CDlgFinalOK& d) {
    CRect rc;
    d.GetWindowRect(&rc);
    EXPECT_EQ(rc.Width(), static_cast<int>(rcDesign.Width() * 1.5));
    EXPECT_EQ(rc.Height(), static_cast<int>(rcDesign.Height() * 1.25));
    LOGFONTW lf = {};
    ::GetObjectW(reinterpret_cast<HFONT>(d.m_staticText.SendMessage(WM_GETFONT)), sizeof(lf), &lf);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_STREQ(lf.lfFaceName, L"Arial");
    EXPECT_EQ(reinterpret_cast<HFONT>(d.GetDlgItem(IDOK)->SendMessage(WM_GETFONT)), static_cast<HFONT>(fonts.base));
    Snap(d, L"parameters_ok_scaled");
    // Clicking OK ends the dialog with IDOK, unlike the closes caused by drive changes.
    d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
  };
  EXPECT_EQ(dlg.DoModal(), IDOK);
}
