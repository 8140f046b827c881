// The Velk 5M pages on their own: the quality row of the video page, the gain table of the
// custom page, the value rows and stop labels of the advanced page, and the hover help.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "pages_ids.h"
#include "support/Gallery.h"
#include "support/TestSupport.h"
#include "tests/pages/PageHost.h"
#include "pages/velk5m/CDlgVelk5M_Advanced.h"
#include "pages/velk5m/CDlgVelk5M_CustomWB.h"
#include "pages/velk5m/CDlgVelk5M_Frame1.h"
#include "pages/velk5m/CDlgVelk5M_Photo1.h"
#include "pages/velk5m/CDlgVelk5M_Vid1.h"

namespace {

std::wstring Text(CWnd& page, int nId) {
  wchar_t sz[256] = {};
  ::GetDlgItemTextW(page.m_hWnd, nId, sz, 256);
  return sz;
}

// Drains messages after setting the text so the page's change handling has run before the caller
// checks anything.
void SetText(CWnd& page, int nId, const wchar_t* psz) {
  ::SetDlgItemTextW(page.m_hWnd, nId, psz);
  testsupport::PumpPending();
}

// Sends the WM_COMMAND a child control would send, with the control's handle in lParam, straight
// to the page.
void Notify(CWnd& page, int nId, UINT nCode) {
  page.SendMessage(WM_COMMAND, MAKEWPARAM(nId, nCode), reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, nId)));
}

// A mouse button let go over the control, as the message loop hands it to the page.
void ReleaseOver(CSettingsPage& page, HWND hCtrl) {
  ::SetFocus(hCtrl);
  // The message carries the control as its window, with zero time and point, and goes straight to
  // PreTranslateMessage without being dispatched.
  MSG m = {hCtrl, WM_LBUTTONUP, 0, 0, 0, {}};
  page.PreTranslateMessage(&m);
}

int Pos(CWnd& page, int nSlider) {
  return static_cast<int>(::SendDlgItemMessageW(page.m_hWnd, nSlider, TBM_GETPOS, 0, 0));
}

void SetSaved(CWnd& page, int nId, const wchar_t* psz) {
  // A pointer to this local CString travels in lParam, so the control can use it only while the
  // send lasts.
  CString s = psz;
  ::SendDlgItemMessageW(page.m_hWnd, nId, WM_TRACK_CHANGES, TRACK_SET_SAVED_TEXT, reinterpret_cast<LPARAM>(&s));
}

// The text colour the page gives a control when it is drawn.
COLORREF DrawnColor(CWnd& page, int nId, UINT nMessage) {
  HDC hdc = ::GetDC(page.m_hWnd);
  ::SetTextColor(hdc, RGB(1, 2, 3));
  page.SendMessage(nMessage, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, nId)));
  const COLORREF cr = ::GetTextColor(hdc);
  ::ReleaseDC(page.m_hWnd, hdc);
  return cr;
}

// --- The video page's quality row ---

TEST(Velk5MVideoPage, QualityRowFollowsWithoutFeedback) {
  CPageHost host;
  CDlgVelk5M_Vid1 page1, page2;
  ASSERT_TRUE(host.Host(page1, IDD_VELK5M_VID1));
  ASSERT_TRUE(host.Host(page2, IDD_VELK5M_VID1));
  EXPECT_EQ(Text(page1, IDC_V5M_SPEEDUP), L"");
  // The speed-up label stays empty while the page keeps its template with the $X placeholder.
  EXPECT_EQ(page1.m_strSpeedupTemplate.str(), L"Video speedup: $X");
  EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page1.m_hWnd, IDC_V5M_WARNING)));

  // Dragging the slider writes the edit; the edit's change does not move the slider again.
  ::SendDlgItemMessageW(page1.m_hWnd, IDC_V5M_QUALITY_SLIDER, TBM_SETPOS, TRUE, 9);
  // TB_THUMBTRACK with position 9 in the high word; the edit follows, and the ignore flag is back
  // to 0 once the page has written it.
  page1.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 9),
                    reinterpret_cast<LPARAM>(::GetDlgItem(page1.m_hWnd, IDC_V5M_QUALITY_SLIDER)));
  EXPECT_EQ(Text(page1, IDC_V5M_QUALITY_EDIT), L"9");
  EXPECT_EQ(page1.m_quality.m_bIgnoreVidQuality, 0);

  // Typing moves the slider at once; an empty edit leaves it.
  SetText(page1, IDC_V5M_QUALITY_EDIT, L"7");
  EXPECT_EQ(Pos(page1, IDC_V5M_QUALITY_SLIDER), 7);
  SetText(page1, IDC_V5M_QUALITY_EDIT, L"");
  EXPECT_EQ(Pos(page1, IDC_V5M_QUALITY_SLIDER), 7);
  // page2 still shows 1, so the two pages do not share a quality row.
  EXPECT_EQ(Pos(page2, IDC_V5M_QUALITY_SLIDER), 1) << "each page has its own row";

  // Leaving an unacceptable number: the saved text in range, else the slider, else "10".
  struct Case {
    const wchar_t *typed, *saved;
    int slider;
    const wchar_t* replaced;
    int sliderAfter;
  };
  // A saved 15 replaces an empty edit and moves the slider to 15; a saved 30 is refused, so slider
  // 7 wins; with nothing saved the slider value is used; a typed 0 is refused; a typed 12 stays
  // while the slider stays at 4.
  const Case kCases[] = {
      {L"", L"15", 7, L"15", 15}, {L"", L"30", 7, L"7", 7},   {L"", L"", 4, L"4", 4},
      {L"0", L"", 4, L"4", 4},    {L"12", L"3", 4, L"12", 4},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.replaced);
    ::SendDlgItemMessageW(page1.m_hWnd, IDC_V5M_QUALITY_SLIDER, TBM_SETPOS, TRUE, c.slider);
    SetSaved(page1, IDC_V5M_QUALITY_EDIT, c.saved);
    // With the flag set, typing does not move the slider, so only the kill-focus handling decides
    // the outcome.
    page1.m_quality.m_bIgnoreVidQuality = 1;  // typed while the page writes: the slider stays
    SetText(page1, IDC_V5M_QUALITY_EDIT, c.typed);
    page1.m_quality.m_bIgnoreVidQuality = 0;
    Notify(page1, IDC_V5M_QUALITY_EDIT, EN_KILLFOCUS);
    EXPECT_EQ(Text(page1, IDC_V5M_QUALITY_EDIT), c.replaced);
    EXPECT_EQ(Pos(page1, IDC_V5M_QUALITY_SLIDER), c.sliderAfter);
  }

  // " Default" disables the row and makes the edit read-only; unchecking gives it back.
  ClickControl(::GetDlgItem(page1.m_hWnd, IDC_V5M_QUALITY_DEFAULT));
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page1.m_hWnd, IDC_V5M_QUALITY_SLIDER)));
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page1.m_hWnd, IDC_V5M_QUALITY_EDIT)));
  EXPECT_TRUE(::GetWindowLongW(::GetDlgItem(page1.m_hWnd, IDC_V5M_QUALITY_EDIT), GWL_STYLE) & ES_READONLY);
  ClickControl(::GetDlgItem(page1.m_hWnd, IDC_V5M_QUALITY_DEFAULT));
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page1.m_hWnd, IDC_V5M_QUALITY_EDIT)));
  EXPECT_EQ(Text(page1, IDC_V5M_QUALITY_EDIT), L"12");
  EXPECT_FALSE(::GetWindowLongW(::GetDlgItem(page1.m_hWnd, IDC_V5M_QUALITY_EDIT), GWL_STYLE) & ES_READONLY);
  // A button release over the Default box makes the host record check kind 0.
  ReleaseOver(page1, ::GetDlgItem(page1.m_hWnd, IDC_V5M_QUALITY_DEFAULT));
  ASSERT_FALSE(host.m_checks.empty());
  EXPECT_EQ(host.m_checks.back(), 0) << "a click on a video page asks for the full check";
}

// The speed-up label takes the model colour as the captions do; every character of the
// resolution captions is one the page font draws (no missing-glyph boxes).
TEST(Velk5MVideoPage, TextsInTheModelColourAndDrawableCharacters) {
  CPageHost host;
  CDlgVelk5M_Vid1 page;
  ASSERT_TRUE(host.Host(page, IDD_VELK5M_VID1));
  ASSERT_NE(page.m_pModelColor, nullptr);
  EXPECT_EQ(DrawnColor(page, IDC_V5M_SPEEDUP, WM_CTLCOLORSTATIC), *page.m_pModelColor);
  EXPECT_EQ(DrawnColor(page, IDC_V5M_RES_CAPTION, WM_CTLCOLORSTATIC), *page.m_pModelColor);
  for (int nId : {IDC_V5M_RES_1080, IDC_V5M_RES_1440, IDC_V5M_RES_1920}) {
    const std::wstring strText = Text(page, nId);
    SCOPED_TRACE(strText);
    HWND hCtrl = ::GetDlgItem(page.m_hWnd, nId);
    HDC hdc = ::GetDC(hCtrl);
    const HGDIOBJ hOld = ::SelectObject(hdc, reinterpret_cast<HGDIOBJ>(::SendMessageW(hCtrl, WM_GETFONT, 0, 0)));
    // GGI_MARK_NONEXISTING_GLYPHS turns every character the font lacks into 0xFFFF, so the count
    // below must be zero.
    std::vector<WORD> glyphs(strText.size());
    ::GetGlyphIndicesW(hdc, strText.c_str(), static_cast<int>(strText.size()), glyphs.data(),
                       GGI_MARK_NONEXISTING_GLYPHS);
    ::SelectObject(hdc, hOld);
    ::ReleaseDC(hCtrl, hdc);
    EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), 0xFFFF), 0);
  }
  // The 1440 caption must contain the multiplication sign U+00D7.
  EXPECT_NE(Text(page, IDC_V5M_RES_1440).find(L"\u00D7"), std::wstring::npos);
}

// --- The custom white-balance page ---

class Velk5MCustomPage : public ::testing::Test {
 protected:
  void SetUp() override {
    // Order: host the page, give it camera info, fill all nine gains with 300, record those as
    // originals, have each value label remember its state in green, paint, then clear the host's
    // checks so each test sees only its own.
    ASSERT_TRUE(m_host.Host(m_page, IDD_VELK5M_CUSTOMWB));
    m_page.SetCameraInfo(&m_info);
    for (int nId : kEdits) ::SetDlgItemTextW(m_page.m_hWnd, nId, L"300");
    m_page.SetOriginalValues();
    for (int nId : kLabels) ::SendDlgItemMessageW(m_page.m_hWnd, nId, WM_TRACK_CHANGES, TRACK_REMEMBER, RGB(0, 128, 0));
    Paint();
    m_host.m_checks.clear();
  }
  void Paint() {
    ::RedrawWindow(m_page.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    testsupport::PumpPending();
  }
  static constexpr int kEdits[9] = {IDC_V5M_CWB_RED1, IDC_V5M_CWB_GREEN1, IDC_V5M_CWB_BLUE1,
                                    IDC_V5M_CWB_RED2, IDC_V5M_CWB_GREEN2, IDC_V5M_CWB_BLUE2,
                                    IDC_V5M_CWB_RED3, IDC_V5M_CWB_GREEN3, IDC_V5M_CWB_BLUE3};
  static constexpr int kLabels[9] = {IDC_V5M_CWB_RED1_VALUE, IDC_V5M_CWB_GREEN1_VALUE, IDC_V5M_CWB_BLUE1_VALUE,
                                     IDC_V5M_CWB_RED2_VALUE, IDC_V5M_CWB_GREEN2_VALUE, IDC_V5M_CWB_BLUE2_VALUE,
                                     IDC_V5M_CWB_RED3_VALUE, IDC_V5M_CWB_GREEN3_VALUE, IDC_V5M_CWB_BLUE3_VALUE};
  CPageHost m_host;
  CameraInfo m_info = {};
  CDlgVelk5M_CustomWB m_page;
};

TEST_F(Velk5MCustomPage, GainsOutsideTheRangeAreRedInSetOneAndGoBackOnLeaving) {
  struct Case {
    int edit, rowLabel;
    const wchar_t* typed;
    bool bRed;
    const wchar_t* left;  // the text after leaving
  };
  // Set one turns the edit and its row label red for 50 or an empty edit; sets two and three
  // accept 50 and 050; leaving puts back 300, except for an accepted 123.
  const Case kCases[] = {
      {IDC_V5M_CWB_RED1, IDC_V5M_CWB_RED1_LABEL, L"50", true, L"300"},
      {IDC_V5M_CWB_BLUE1, IDC_V5M_CWB_BLUE1_LABEL, L"", true, L"300"},
      {IDC_V5M_CWB_RED2, IDC_V5M_CWB_RED2_LABEL, L"50", false, L"300"},
      {IDC_V5M_CWB_BLUE3, IDC_V5M_CWB_BLUE3_LABEL, L"050", false, L"300"},
      {IDC_V5M_CWB_GREEN1, IDC_V5M_CWB_GREEN1_LABEL, L"123", false, L"123"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    SetText(m_page, c.edit, c.typed);
    const COLORREF crRed = RGB(255, 0, 0);
    EXPECT_EQ(DrawnColor(m_page, c.edit, WM_CTLCOLOREDIT) == crRed, c.bRed);
    EXPECT_EQ(DrawnColor(m_page, c.rowLabel, WM_CTLCOLORSTATIC) == crRed, c.bRed);
    m_host.m_checks.clear();
    Notify(m_page, c.edit, EN_KILLFOCUS);
    EXPECT_EQ(Text(m_page, c.edit), c.left);
    ASSERT_FALSE(m_host.m_checks.empty());
    // Leaving a gain edit makes the host record check kind 2.
    EXPECT_EQ(m_host.m_checks.back(), 2);
    // Puts 300 back so the next case starts from the original values.
    SetText(m_page, c.edit, L"300");
  }
}

TEST_F(Velk5MCustomPage, ValueLabelShowsTheRememberedGainAndTakesItBack) {
  // A gain equal to its original leaves the label empty; after 456 the label shows the original
  // 300 and the host records one check of kind 2.
  EXPECT_EQ(Text(m_page, IDC_V5M_CWB_GREEN2_VALUE), L"") << "equal: no label";
  SetText(m_page, IDC_V5M_CWB_GREEN2, L"456");
  Paint();
  EXPECT_EQ(Text(m_page, IDC_V5M_CWB_GREEN2_VALUE), L"300");
  EXPECT_EQ(m_host.m_checks, std::vector<LPARAM>{2});
  testsupport::SaveWindowPng(m_page.m_hWnd, L"velk5m_custom_changed");

  // Clicking the label writes 300 back, focuses the edit and selects its three characters; the
  // next paint empties the label again.
  Notify(m_page, IDC_V5M_CWB_GREEN2_VALUE, STN_CLICKED);
  EXPECT_EQ(Text(m_page, IDC_V5M_CWB_GREEN2), L"300");
  EXPECT_EQ(::GetFocus(), ::GetDlgItem(m_page.m_hWnd, IDC_V5M_CWB_GREEN2));
  DWORD nStart = 0, nEnd = 0;
  ::SendDlgItemMessageW(m_page.m_hWnd, IDC_V5M_CWB_GREEN2, EM_GETSEL, reinterpret_cast<WPARAM>(&nStart),
                        reinterpret_cast<LPARAM>(&nEnd));
  EXPECT_EQ(nEnd - nStart, 3u);
  Paint();
  EXPECT_EQ(Text(m_page, IDC_V5M_CWB_GREEN2_VALUE), L"");

  // A click on an empty label does nothing; a click on the page only asks for the comparison.
  Notify(m_page, IDC_V5M_CWB_RED1_VALUE, STN_CLICKED);
  EXPECT_EQ(Text(m_page, IDC_V5M_CWB_RED1), L"300");
  m_host.m_checks.clear();
  // A release over a gain edit makes the host record check kind 1.
  ReleaseOver(m_page, ::GetDlgItem(m_page.m_hWnd, IDC_V5M_CWB_BLUE3));
  ASSERT_FALSE(m_host.m_checks.empty());
  EXPECT_EQ(m_host.m_checks.back(), 1);
}

// --- The advanced page ---

TEST(Velk5MAdvancedPage, ValueRowsStopLabelsAndClicks) {
  CPageHost host;
  CDlgVelk5M_Advanced page;
  ASSERT_TRUE(host.Host(page, IDD_VELK5M_ADVANCED));
  auto font = [&](int nId) { return ::SendDlgItemMessageW(page.m_hWnd, nId, WM_GETFONT, 0, 0); };
  const LRESULT hBold = reinterpret_cast<LRESULT>(host.m_fonts.pBold->GetSafeHandle());
  // At 100 only the 100 stop is bold; 37 is not a stop, so nothing is bold; the 50 stop is plain
  // both times and the edit mirrors the position.
  for (auto [pos, bBold] : {std::pair{100, true}, {37, false}}) {
    ::SendDlgItemMessageW(page.m_hWnd, IDC_V5M_SHARP_SLIDER, TBM_SETPOS, TRUE, pos);
    page.ShowScrollValues(nullptr);
    EXPECT_EQ(font(IDC_V5M_SHARP_STOP_100) == hBold, bBold);
    EXPECT_NE(font(IDC_V5M_SHARP_STOP_50), hBold);
    EXPECT_EQ(Text(page, IDC_V5M_SHARP_EDIT), std::to_wstring(pos));
  }
  // Typing 75 moves the exposure slider to 75, and no stop label becomes bold.
  SetText(page, IDC_V5M_EXPO_EDIT, L"75");
  EXPECT_EQ(Pos(page, IDC_V5M_EXPO_SLIDER), 75);
  EXPECT_NE(font(IDC_V5M_EXPO_STOP_100), hBold);

  // Tick labels move their slider; "Lowest" of saturation leaves the focus where it was.
  ::SetFocus(::GetDlgItem(page.m_hWnd, IDC_V5M_LOCK_WB));
  Notify(page, IDC_V5M_SATUR_STOP_0, STN_CLICKED);
  EXPECT_EQ(Pos(page, IDC_V5M_SATUR_SLIDER), 0);
  EXPECT_EQ(::GetFocus(), ::GetDlgItem(page.m_hWnd, IDC_V5M_LOCK_WB));
  Notify(page, IDC_V5M_CONTRAST_STOP_100, STN_CLICKED);
  EXPECT_EQ(Pos(page, IDC_V5M_CONTRAST_SLIDER), 100);
  EXPECT_EQ(::GetFocus(), ::GetDlgItem(page.m_hWnd, IDC_V5M_CONTRAST_SLIDER));
  // White-balance stop 9 shows the red gain control and stop 0 hides it again.
  Notify(page, IDC_V5M_WB_STOP_9, STN_CLICKED);
  EXPECT_EQ(Pos(page, IDC_V5M_WB_SLIDER), 9);
  EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page.m_hWnd, IDC_V5M_WB_RED)));
  Notify(page, IDC_V5M_WB_STOP_0, STN_CLICKED);
  EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page.m_hWnd, IDC_V5M_WB_RED)));

  // A value label with a remembered value brings its slider back; an empty one does nothing.
  ::SetDlgItemTextW(page.m_hWnd, IDC_V5M_EXPO_VALUE, L"42");
  Notify(page, IDC_V5M_EXPO_VALUE, STN_CLICKED);
  EXPECT_EQ(Pos(page, IDC_V5M_EXPO_SLIDER), 42);
  ::SetDlgItemTextW(page.m_hWnd, IDC_V5M_SHARP_VALUE, L"");
  Notify(page, IDC_V5M_SHARP_VALUE, STN_CLICKED);
  EXPECT_EQ(Pos(page, IDC_V5M_SHARP_SLIDER), 37);
}

// --- Hover help and the photo page ---

class Velk5MTips : public ::testing::Test {
 protected:
  void Hover(CSettingsPage& page, int nId) {
    RECT rc;
    ::GetWindowRect(::GetDlgItem(page.m_hWnd, nId), &rc);
    // Aims 4 pixels inside the control's left edge and 1 below its middle, both with the real
    // cursor and in the WM_MOUSEMOVE in client coordinates.
    POINT pt = {rc.left + 4, (rc.top + rc.bottom) / 2 + 1};
    ::SetCursorPos(pt.x, pt.y);
    page.ScreenToClient(&pt);
    page.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  }
  // Parks the cursor so the next test does not start over a control.
  void TearDown() override { ::SetCursorPos(0, 0); }
};

TEST_F(Velk5MTips, BasicPageCaptionsAndTheSilentOnes) {
  CPageHost host;
  CDlgVelk5M_Frame1 page;
  ASSERT_TRUE(host.Host(page, IDD_VELK5M_FRAME1));
  // The sync caption shows the sync help; standby has no help and the hidden TV-out caption raises
  // no tip; with tips off even a caption raises none.
  Hover(page, IDC_V5M_SYNC_CAPTION);
  ASSERT_TRUE(page.m_wndTip.IsWindowVisible());
  CString strHelp;
  strHelp.LoadString(IDS_HELP_SYNC);
  EXPECT_EQ(page.m_wndTip.m_strTip, strHelp);
  Hover(page, IDC_V5M_POWEROFF_CAPTION);
  EXPECT_FALSE(page.m_wndTip.IsWindowVisible()) << "standby has no help";
  Hover(page, IDC_V5M_TVOUT_CAPTION);
  EXPECT_FALSE(page.m_wndTip.IsWindowVisible()) << "hidden captions never tip";
  host.m_bShowToolTips = FALSE;
  Hover(page, IDC_V5M_DATEFMT_CAPTION);
  EXPECT_FALSE(page.m_wndTip.IsWindowVisible());
}

TEST_F(Velk5MTips, VideoPageRowsWithoutHelpHideTheTip) {
  CPageHost host;
  CDlgVelk5M_Vid1 page;
  ASSERT_TRUE(host.Host(page, IDD_VELK5M_VID1));
  Hover(page, IDC_V5M_CODEC_CAPTION);
  ASSERT_TRUE(page.m_wndTip.IsWindowVisible());
  testsupport::SaveWindowPng(page.m_hWnd, L"velk5m_video_tip", {page.m_wndTip.m_hWnd});
  for (int nId : {IDC_V5M_TLAPSE_CAPTION, IDC_V5M_RES_CAPTION, IDC_V5M_ROTATE_NO}) {
    // The codec caption's tip is raised first each time, so each row must hide a tip that is
    // already showing.
    Hover(page, IDC_V5M_CODEC_CAPTION);
    Hover(page, nId);
    EXPECT_FALSE(page.m_wndTip.IsWindowVisible()) << nId;
  }
}

TEST(Velk5MPhotoPage, FirstSizeGetsItsCaptionBackWhenShown) {
  CPageHost host;
  CDlgVelk5M_Photo1 page;
  ASSERT_TRUE(host.Host(page, IDD_VELK5M_PHOTO1));
  // After the text is changed, hiding and showing the page restores "2560x1440", while the
  // photo-lapse caption stays hidden.
  SetText(page, IDC_V5M_PHOTOSIZE_2560, L"changed");
  page.ShowWindow(SW_HIDE);
  page.ShowWindow(SW_SHOW);
  EXPECT_EQ(Text(page, IDC_V5M_PHOTOSIZE_2560), L"2560x1440");
  EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page.m_hWnd, IDC_V5M_PHOTOLAPSE_CAPTION)));
  testsupport::SaveWindowPng(page.m_hWnd, L"velk5m_photo_page");
}

TEST_F(Velk5MTips, AdvancedPageHandOverARememberedValueAlsoWithoutTips) {
  CPageHost host;
  host.m_bShowToolTips = FALSE;
  CDlgVelk5M_Advanced page;
  ASSERT_TRUE(host.Host(page, IDD_VELK5M_ADVANCED));
  ::SetDlgItemTextW(page.m_hWnd, IDC_V5M_EXPO_VALUE, L"42");
  // Even with tips off, a value label holding a remembered value shows the hand cursor; an empty
  // one shows the arrow, and no tip appears.
  Hover(page, IDC_V5M_EXPO_VALUE);
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
  ::SetDlgItemTextW(page.m_hWnd, IDC_V5M_EXPO_VALUE, L"");
  Hover(page, IDC_V5M_EXPO_VALUE);
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_FALSE(page.m_wndTip.IsWindowVisible());
}

}  // namespace
