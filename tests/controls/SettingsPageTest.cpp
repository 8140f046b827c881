// The frame every settings page shares, on a test page built on it.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "controls/CMyButton.h"
#include "controls/CMyEdit.h"
#include "controls/CMyStatic.h"
#include "controls/CSettingsPage.h"

namespace {

// A minimal page on the shared frame. It has three captions with hover help, two edit boxes and a
// button, all bound by DDX so the frame can reach them by ID.
class CTestPage : public CSettingsPage {
 public:
  CTestPage() : CSettingsPage(IDD_CT_PAGE, Config()) {}

  // Basic font kind, hover timer 1, and hit testing limited to a caption's drawn text. The second
  // caption's entry adds a second help string and a firmware threshold of 2002 with a note. The
  // firmware test below shows the note appears for firmware 0 or below 2002.
  static SettingsPageConfig Config() {
    SettingsPageConfig c;
    c.nFonts = kPageFontsBasic;
    c.nHoverTimerId = 1;
    c.nHitTest = kCaptionVisibleOnly;
    c.arrCaptions = {IDC_CT_CAPTION1, IDC_CT_CAPTION2, IDC_CT_WIDE};
    c.arrHover = {
        {IDC_CT_CAPTION1, IDS_CT_HELP1},
        {IDC_CT_CAPTION2, IDS_CT_HELP2, IDS_CT_HELP3, 2002, IDS_CT_NOTE, L"2.02"},
        {IDC_CT_WIDE, IDS_CT_HELP1},
    };
    return c;
  }

  CMyStatic m_caption1, m_caption2, m_wide;
  CMyEdit m_edit, m_edit2;
  CMyButton m_box;

  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, IDC_CT_CAPTION1, m_caption1);
    DDX_Control(pDX, IDC_CT_CAPTION2, m_caption2);
    DDX_Control(pDX, IDC_CT_WIDE, m_wide);
    DDX_Control(pDX, IDC_CT_EDIT, m_edit);
    DDX_Control(pDX, IDC_CT_EDIT2, m_edit2);
    DDX_Control(pDX, IDC_CT_BOX, m_box);
  }
};

class SettingsPage : public ::testing::Test {
 protected:
  void SetUp() override {
    LOGFONTW lf = {};
    lf.lfHeight = -15;
    wcscpy(lf.lfFaceName, L"Liberation Sans");
    m_fontNormal.CreateFontIndirect(&lf);
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = TRUE;
    m_fontTitle.CreateFontIndirect(&lf);
    lf = {};
    lf.lfHeight = -12;
    m_fontSmall.CreateFontIndirect(&lf);
    m_fonts.pTitle = &m_fontTitle;
    m_fonts.pNormal = &m_fontNormal;
    m_fonts.pSmall = &m_fontSmall;
    // A bold font is offered on purpose: the basic kind must not take it, and the colour test
    // expects m_pFontBold to stay null.
    m_fonts.pBold = &m_fontSmall;  // not of this page's kind

    // The page keeps pointers to these fixture members and reads them on every message. m_page is
    // declared last, so it is destroyed before they are.
    m_page.m_pMainDlg = &m_host;
    m_page.m_pModelColor = &m_clrModel;
    m_page.m_pFirmwareVersion = &m_nFirmware;
    m_page.m_lfPage.lfHeight = -15;
    m_page.SetPageFonts(m_fonts);
    m_page.m_pbShowToolTips = &m_bShowToolTips;
    // All pointers and fonts are set before Create, because the fonts and colours are applied
    // while the page's window is built.
    ASSERT_TRUE(m_page.Create(IDD_CT_PAGE, &m_host));
    m_page.ShowWindow(SW_SHOW);
    testsupport::PumpPending();
  }
  // Parks the cursor so the next test does not begin with it resting over a caption.
  void TearDown() override {
    m_page.DestroyWindow();
    ::SetCursorPos(0, 0);
  }

  RECT Screen(CWnd& w) { return ctest::ScreenRect(w.m_hWnd); }
  RECT InPage(CWnd& w) { return ctest::ClientRectIn(w.m_hWnd, m_page.m_hWnd); }
  // The real cursor is moved too, because the hover timer looks at the actual cursor position. The
  // message alone only starts the tip. The WM_MOUSEMOVE carries page client coordinates.
  void MoveMouse(int x, int y) {
    ::SetCursorPos(x, y);
    POINT pt = {x, y};
    m_page.ScreenToClient(&pt);
    m_page.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  }
  // Onto the caption's drawn text.
  void MoveOnto(CWnd& caption) {
    RECT rc = Screen(caption);
    MoveMouse(rc.left + 4, rc.top + 4);
  }

  ctest::CHostDlg& m_host = ctest::Host();
  CFont m_fontNormal, m_fontTitle, m_fontSmall;
  PageFonts m_fonts;
  COLORREF m_clrModel = RGB(200, 0, 100);
  LONGLONG m_nFirmware = 0;
  BOOL m_bShowToolTips = TRUE;
  CTestPage m_page;
};

// Deliver returning true means the page consumed the key. Enter moves focus to the next edit and
// Escape is eaten without closing the host. Shift+Enter, with Shift held only for the inner block,
// goes back.
TEST_F(SettingsPage, EnterMovesOnAndEscapeIsSwallowed) {
  m_page.m_edit.SetFocus();
  EXPECT_TRUE(ctest::Deliver(m_page.m_edit.m_hWnd, WM_KEYDOWN, VK_RETURN, 1));
  EXPECT_EQ(::GetFocus(), m_page.m_edit2.m_hWnd);
  EXPECT_TRUE(ctest::Deliver(m_page.m_edit2.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1));
  EXPECT_EQ(::GetFocus(), m_page.m_edit2.m_hWnd);
  EXPECT_TRUE(m_host.IsWindowVisible());
  {
    ctest::KeyHeld shift(VK_SHIFT);
    ctest::Deliver(m_page.m_edit2.m_hWnd, WM_KEYDOWN, VK_RETURN, 1);
  }
  EXPECT_EQ(::GetFocus(), m_page.m_edit.m_hWnd) << "Shift+Enter goes back";
}

// The host records each WM_CHECK_MODIFIED request with its lParam. Only key or button releases
// send one; key-down does not. A release on a caption reports but leaves m_pFocusCtrl on the edit.
TEST_F(SettingsPage, EveryReleaseAsksTheMainDialogToCompare) {
  m_page.m_edit.SetFocus();
  ctest::Deliver(m_page.m_edit.m_hWnd, WM_KEYDOWN, 'A', 1);
  EXPECT_TRUE(m_host.m_localFuncs.empty()) << "not on the key-down";
  ctest::Deliver(m_page.m_edit.m_hWnd, WM_KEYUP, 'A', 1);
  ASSERT_EQ(m_host.m_localFuncs.size(), 1u);
  EXPECT_EQ(m_host.m_localFuncs[0], std::make_pair(WM_CHECK_MODIFIED, LPARAM(0)));
  EXPECT_EQ(m_page.m_pFocusCtrl, &m_page.m_edit);
  // A release on another window reports too, without moving the remembered control.
  ctest::Deliver(m_page.m_caption1.m_hWnd, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(m_host.m_localFuncs.size(), 2u);
  EXPECT_EQ(m_page.m_pFocusCtrl, &m_page.m_edit);
}

// WM_PAGE_FOCUS as these checks show it. wParam 1 remembers the control in lParam, focuses it and
// returns it. wParam 0 moves focus back to the remembered control and returns it. wParam 2 with
// another control answers 0 and leaves the remembered one as it was.
TEST_F(SettingsPage, RemembersAndRestoresTheFocus) {
  EXPECT_EQ(m_page.SendMessage(WM_PAGE_FOCUS, 1, reinterpret_cast<LPARAM>(&m_page.m_box)),
            reinterpret_cast<LRESULT>(&m_page.m_box));
  EXPECT_EQ(::GetFocus(), m_page.m_box.m_hWnd);
  m_page.m_edit.SetFocus();
  EXPECT_EQ(m_page.SendMessage(WM_PAGE_FOCUS, 0, 0), reinterpret_cast<LRESULT>(&m_page.m_box));
  EXPECT_EQ(::GetFocus(), m_page.m_box.m_hWnd);
  EXPECT_EQ(m_page.SendMessage(WM_PAGE_FOCUS, 2, reinterpret_cast<LPARAM>(&m_page.m_edit)), 0);
  EXPECT_EQ(m_page.m_pFocusCtrl, &m_page.m_box);
}

TEST_F(SettingsPage, GroupCaptionsTakeTheModelColourAndTitleFont) {
  HDC hDC = ::GetDC(m_page.m_hWnd);
  // Sets a sentinel colour of 1,1,1 first, so the value read back shows whether the page's
  // WM_CTLCOLORSTATIC handler changed it.
  auto colourOf = [&](CWnd& w) {
    ::SetTextColor(hDC, RGB(1, 1, 1));
    m_page.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(w.m_hWnd));
    return ::GetTextColor(hDC);
  };
  EXPECT_EQ(colourOf(m_page.m_caption1), m_clrModel);
  EXPECT_NE(colourOf(m_page.m_box), m_clrModel);
  // With no model colour pointer, captions fall back to a colour other than the model's.
  m_page.m_pModelColor = nullptr;
  EXPECT_NE(colourOf(m_page.m_caption1), m_clrModel);
  ::ReleaseDC(m_page.m_hWnd, hDC);
  EXPECT_EQ(m_page.m_caption1.GetFont()->GetSafeHandle(), m_fontTitle.GetSafeHandle());
  EXPECT_EQ(m_page.m_edit.GetFont()->GetSafeHandle(), m_fontNormal.GetSafeHandle());
  EXPECT_EQ(m_page.m_pFontBold, nullptr) << "not a font of this page's kind";
}

// With m_lfPage at -20 instead of the -15 the template was laid out with, SetFonts raises the
// caption's top by 2 px and keeps its bottom. Repeated passes do not add to that lift.
TEST_F(SettingsPage, SmallFontLiftsCaptionsOnceWhateverTheNumberOfPasses) {
  const RECT rcTemplate = InPage(m_page.m_caption1);
  m_page.m_lfPage.lfHeight = -20;  // the page was made with a larger font
  m_page.SetFonts();
  RECT rc = InPage(m_page.m_caption1);
  EXPECT_EQ(rc.top, rcTemplate.top - 2);
  EXPECT_EQ(rc.bottom, rcTemplate.bottom);
  m_page.SetFonts();
  m_page.SetFonts();
  EXPECT_EQ(InPage(m_page.m_caption1), rc);
  // A resize re-places the captions; the next pass lifts them from there.
  RECT rcPage;
  m_page.GetClientRect(&rcPage);
  // Doubles the client size. The page re-places its captions from the template, so the top becomes
  // twice the template top, and the following passes lift it once by 2 from there.
  m_page.SetWindowPos(static_cast<HWND>(nullptr), 0, 0, rcPage.right * 2, rcPage.bottom * 2, SWP_NOMOVE | SWP_NOZORDER);
  const RECT rcScaled = InPage(m_page.m_caption1);
  EXPECT_EQ(rcScaled.top, 2 * rcTemplate.top);
  m_page.SetFonts();
  m_page.SetFonts();
  EXPECT_EQ(InPage(m_page.m_caption1).top, rcScaled.top - 2);
  // Back to the base font: no lift.
  m_page.m_lfPage.lfHeight = -15;
  m_page.SetFonts();
  EXPECT_EQ(InPage(m_page.m_caption1).top, rcScaled.top);
}

// The tip's left edge lines up with the caption's and its bottom sits 2 px above the caption's
// top. The hover timer runs while the tip is shown.
TEST_F(SettingsPage, TipShowsOverACaptionsTextAndGoesWhenTheMouseLeaves) {
  MoveOnto(m_page.m_caption1);
  ASSERT_TRUE(m_page.m_wndTip.IsWindowVisible());
  EXPECT_STREQ(m_page.m_wndTip.m_strTip, L"Sets the size of the pictures.");
  const RECT rcCaption = Screen(m_page.m_caption1);
  const RECT rcTip = ctest::ScreenRect(m_page.m_wndTip.m_hWnd);
  EXPECT_EQ(rcTip.left, rcCaption.left);
  EXPECT_EQ(rcTip.bottom, rcCaption.top - 2) << "above the caption";
  EXPECT_NE(m_page.m_nTipTimer, 0u);

  // Out of the page: the hover timer hides it.
  ::SetCursorPos(rcCaption.left, rcCaption.top - 200);
  ctest::PumpFor(250);
  EXPECT_FALSE(m_page.m_wndTip.IsWindowVisible());
  EXPECT_EQ(m_page.m_nTipTimer, 0u);
  EXPECT_TRUE(::IsRectEmpty(&m_page.m_rcTip));
}

// m_wide's window is wider than its text. A point 10 px from its right edge is on the window but
// past the text, so the tip hides.
TEST_F(SettingsPage, OnlyTheDrawnTextCountsNotTheWholeWindow) {
  const RECT rcWide = Screen(m_page.m_wide);
  MoveMouse(rcWide.left + 4, rcWide.top + 4);
  EXPECT_TRUE(m_page.m_wndTip.IsWindowVisible());
  MoveMouse(rcWide.right - 10, rcWide.top + 4);  // on the window, past the text
  EXPECT_FALSE(m_page.m_wndTip.IsWindowVisible());
}

// m_pbShowToolTips is read on each mouse move, so flipping the fixture's BOOL takes effect at
// once.
TEST_F(SettingsPage, NoHelpWhileToolTipsAreOff) {
  m_bShowToolTips = FALSE;
  MoveOnto(m_page.m_caption1);
  EXPECT_FALSE(m_page.m_wndTip.IsWindowVisible());
  m_bShowToolTips = TRUE;  // read through the pointer: no rebuild needed
  MoveOnto(m_page.m_caption2);
  EXPECT_TRUE(m_page.m_wndTip.IsWindowVisible());
}

// Firmware 0, taken as unread, and 2001 get the note line naming v2.02; 2002 does not. HideTip
// before each move makes every pass show the tip afresh with the current firmware.
TEST_F(SettingsPage, FirmwareNoteForOldOrUnreadFirmware) {
  const CString strHelp = L"Sets the frame rate.\nA second line.";
  struct Case {
    LONGLONG nFirmware;
    bool bNote;
  };
  for (const Case& c : {Case{0, true}, Case{2001, true}, Case{2002, false}}) {
    m_nFirmware = c.nFirmware;
    m_page.HideTip();
    MoveOnto(m_page.m_caption2);
    const CString strExpected = c.bNote ? strHelp + L"\n● Requires firmware v2.02 or greater" : strHelp;
    EXPECT_STREQ(m_page.m_wndTip.m_strTip, strExpected) << c.nFirmware;
  }
}

// A bare page of the given font kind, made from a context.
class CKindPage : public CSettingsPage {
 public:
  // Uses the constructor taking a PageContext; only the font kind is set in the config.
  CKindPage(const PageContext& ctx, UINT nFonts) : CSettingsPage(ctx, IDD_CT_PAGE, Kind(nFonts)) {}
  static SettingsPageConfig Kind(UINT nFonts) {
    SettingsPageConfig c;
    c.nFonts = nFonts;
    return c;
  }
};

TEST(SettingsPageContext, TheContextGivenAtConstructionFillsTheHeader) {
  CWnd mainDlg;
  const COLORREF clrModel = RGB(10, 20, 30);
  const LONGLONG nFirmware = 2002;
  BOOL bShowToolTips = TRUE;
  CFont title, normal, small, bold, stop, stopBold, range;
  // A temporary, as the main dialog passes it: the page copies what it keeps.
  auto context = [&] {
    PageContext ctx;
    ctx.pMainDlg = &mainDlg;
    ctx.pModelColor = &clrModel;
    ctx.pFirmwareVersion = &nFirmware;
    ctx.lfPage.lfHeight = -15;
    wcscpy(ctx.lfPage.lfFaceName, L"Liberation Sans");
    ctx.fonts = {&title, &normal, &small, &bold, &stop, &stopBold, &range};
    ctx.pbShowToolTips = &bShowToolTips;
    return ctx;
  };
  // Pairs a font-kind bit with the font offered for it and the member, as a pointer-to-member,
  // where the page should store it.
  struct FontSlot {
    UINT nFont;
    CFont* pGiven;
    CFont* CSettingsPage::*pTaken;
  };
  const FontSlot kSlots[] = {
      {kPageFontTitle, &title, &CSettingsPage::m_pFontTitle},
      {kPageFontNormal, &normal, &CSettingsPage::m_pFont},
      {kPageFontSmall, &small, &CSettingsPage::m_pFontSmall},
      {kPageFontBold, &bold, &CSettingsPage::m_pFontBold},
      {kPageFontStop, &stop, &CSettingsPage::m_pFontStop},
      {kPageFontStopBold, &stopBold, &CSettingsPage::m_pFontStopBold},
      {kPageFontRange, &range, &CSettingsPage::m_pFontRange},
  };
  for (UINT nKind :
       {kPageFontsBasic, kPageFontsPhoto, kPageFontsVideo, kPageFontsVideoPlus, kPageFontsAdvanced, kPageFontsRange}) {
    CKindPage page(context(), nKind);
    EXPECT_EQ(page.m_pMainDlg, &mainDlg);
    EXPECT_EQ(page.m_pModelColor, &clrModel);
    EXPECT_EQ(page.m_pFirmwareVersion, &nFirmware);
    EXPECT_EQ(page.m_lfPage.lfHeight, -15);
    EXPECT_STREQ(page.m_lfPage.lfFaceName, L"Liberation Sans");
    EXPECT_EQ(page.m_pbShowToolTips, &bShowToolTips);
    // Only the fonts of the page's kind; the others stay null.
    for (const FontSlot& slot : kSlots)
      EXPECT_EQ(page.*slot.pTaken, (nKind & slot.nFont) ? slot.pGiven : nullptr) << nKind << " " << slot.nFont;
  }
}

}  // namespace
