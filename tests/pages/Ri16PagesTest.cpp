// The #16 pages: the TV row arranged by hardware version, help texts that follow it, the
// caption lift of a small font, and the slider page's stop labels, clicks and change marks.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <string>

#include "camera/CameraInfo.h"
#include "pages_ids.h"
#include "tests/pages/PageHost.h"
#include "tests/support/Gallery.h"
#include "tests/support/TestSupport.h"
#include "controls/KavrinMessages.h"
#include "pages/ri16/CDlgFrameA1.h"
#include "pages/ri16/CDlgFrameA2.h"
#include "pages/ri16/CDlgFrameA3.h"

namespace {

// Converts the control's screen rectangle into the page's client coordinates, so positions can be
// compared between controls wherever the host window sits.
RECT Rect(CWnd& page, int nId) {
  RECT rc = {};
  ::GetWindowRect(::GetDlgItem(page.m_hWnd, nId), &rc);
  page.ScreenToClient(&rc);
  return rc;
}

// Reads at most 255 characters plus the terminator, which covers the short captions checked here.
std::wstring Text(CWnd& page, int nId) {
  wchar_t sz[256] = {};
  ::GetDlgItemTextW(page.m_hWnd, nId, sz, 256);
  return sz;
}

// True when the static control's style has SS_RIGHT; in the old arrangement the two sub-captions
// are expected right-aligned against the NTSC column.
bool RightAligned(CWnd& page, int nId) {
  return (::GetWindowLongPtrW(::GetDlgItem(page.m_hWnd, nId), GWL_STYLE) & SS_RIGHT) != 0;
}

bool Visible(CWnd& page, int nId) { return ::IsWindowVisible(::GetDlgItem(page.m_hWnd, nId)) != FALSE; }

// Repaints the page and all its children at once, drains pending messages so the painting
// finishes, then saves the window as a PNG under the given name.
void Picture(CWnd& page, const wchar_t* pszName) {
  ::RedrawWindow(page.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  testsupport::PumpPending();
  testsupport::SaveWindowPng(page.m_hWnd, pszName);
}

// The seven controls of the TV-out row; TvRow snapshots exactly these, so SameRects compares the
// whole row.
const int kTvRow[] = {IDC_R16_TVOUT_NTSC,         IDC_R16_TVOUT_PAL,          IDC_R16_TVOUT_16_9, IDC_R16_TVOUT_4_3,
                      IDC_R16_TVOUT_DISPLAY_MODE, IDC_R16_TVOUT_ASPECT_RATIO, IDC_R16_TVOUT_OFF};

std::map<int, RECT> TvRow(CWnd& page) {
  std::map<int, RECT> m;
  for (int nId : kTvRow) m[nId] = Rect(page, nId);
  return m;
}

// Checks each rectangle in a against the one with the same id in b; at() would throw for a missing
// id, which two TvRow snapshots never have.
bool SameRects(const std::map<int, RECT>& a, const std::map<int, RECT>& b) {
  return std::all_of(a.begin(), a.end(), [&](const auto& e) { return ::EqualRect(&e.second, &b.at(e.first)); });
}

class Ri16BasicPage : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before hosting so the page finds camera info while it is created.
    m_page.m_pCameraInfo = &m_info;
    ASSERT_TRUE(m_host.Host(m_page, IDD_R16_BASIC));
  }
  // Stores the version, re-runs the arrangement and drains messages so the moved controls settle
  // before any rectangle is read.
  void Arrange(INT64 nHardware) {
    m_info.nHardwareVersion = nHardware;
    m_page.ArrangeByFirmware();
    testsupport::PumpPending();
  }
  // Where the row stands for the hardware version, against the auto-shutoff columns.
  void ExpectArrangement(bool bNew) {
    const RECT ntsc = Rect(m_page, IDC_R16_TVOUT_NTSC), pal = Rect(m_page, IDC_R16_TVOUT_PAL);
    // New hardware puts NTSC under the STANDBY_OFF column and PAL under STANDBY_30_SECS; old
    // hardware uses the 1_MIN and 2_MINS columns.
    const int nNtscColumn = bNew ? IDC_R16_STANDBY_OFF : IDC_R16_STANDBY_1_MIN;
    const int nPalColumn = bNew ? IDC_R16_STANDBY_30_SECS : IDC_R16_STANDBY_2_MINS;
    EXPECT_EQ(ntsc.left, Rect(m_page, nNtscColumn).left);
    EXPECT_EQ(pal.left, Rect(m_page, nPalColumn).left);
    EXPECT_EQ(Rect(m_page, IDC_R16_TVOUT_16_9).left, ntsc.left);
    EXPECT_EQ(Rect(m_page, IDC_R16_TVOUT_4_3).left, pal.left);
    // The OFF choice is shown only in the old arrangement.
    EXPECT_EQ(Visible(m_page, IDC_R16_TVOUT_OFF), !bNew);
    for (int nId : {IDC_R16_TVOUT_DISPLAY_MODE, IDC_R16_TVOUT_ASPECT_RATIO}) {
      const RECT rc = Rect(m_page, nId);
      // New layout: the sub-caption starts at PAL's right edge. Old layout: it ends 2 pixels
      // before NTSC, e.g. NTSC left 120 gives a right edge of 118.
      if (bNew)
        EXPECT_EQ(rc.left, pal.right) << nId;
      else
        EXPECT_EQ(rc.right, ntsc.left - 2) << nId;
      EXPECT_EQ(RightAligned(m_page, nId), !bNew) << nId;
    }
    // The new layout drops the colon and keeps a trailing space; the old layout ends with a colon
    // and a space.
    EXPECT_EQ(Text(m_page, IDC_R16_TVOUT_DISPLAY_MODE), bNew ? L"Display Mode " : L"Display Mode: ");
    EXPECT_EQ(Text(m_page, IDC_R16_TVOUT_ASPECT_RATIO), bNew ? L"Aspect Ratio " : L"Aspect Ratio: ");
  }

  // Value-initialised, so nHardwareVersion starts at 0, which the page treats as old hardware.
  CameraInfo m_info = {};
  CPageHost m_host;
  CDlgFrameA1 m_page;
};

TEST_F(Ri16BasicPage, TvRowFollowsTheHardwareVersionAndRepeatsExactly) {
  ExpectArrangement(false);  // no camera yet
  Picture(m_page, L"ri16_basic");
  // Covers just below and at 3000, a value beyond 32 bits, zero, a negative value, and 3000 again
  // after old values, so the row must switch in both directions.
  for (INT64 nHardware : {INT64(2999), INT64(3000), INT64(5) << 32, INT64(0), INT64(-1), INT64(3000)}) {
    // The threshold is 3000: 2999, 0 and -1 give the old row; 3000 and 5<<32 (21474836480) give
    // the new one.
    const bool bNew = nHardware >= 3000;
    Arrange(nHardware);
    ExpectArrangement(bNew);
    const auto once = TvRow(m_page);
    // A second arrangement with the same version must leave every rectangle where the first one
    // put it, so the arrangement cannot add offsets on each call.
    Arrange(nHardware);
    EXPECT_TRUE(SameRects(once, TvRow(m_page))) << nHardware;
  }
  Picture(m_page, L"ri16_basic_hw3");
}

TEST_F(Ri16BasicPage, TvRowAfterScaling) {
  Arrange(3000);
  // The page is resized to 900x400 before arranging again; the row must still line up with the
  // standby columns in both arrangements.
  m_page.MoveWindow(0, 0, 900, 400);
  testsupport::PumpPending();
  Arrange(3000);
  ExpectArrangement(true);
  Arrange(0);
  ExpectArrangement(false);
}

TEST_F(Ri16BasicPage, SmallFontRaisesTheCaptionsOnce) {
  const RECT before = Rect(m_page, IDC_R16_SYNC_CAPTION);
  const RECT sub = Rect(m_page, IDC_R16_TVOUT_DISPLAY_MODE);
  // A negative lfHeight is a character height; -20 records a larger build font than the current
  // one, which is the case that lifts the captions.
  m_page.m_lfPage.lfHeight = -20;  // the page was made with a larger font
  m_page.SetFonts();
  // Called twice so the assertion below proves the lift is applied once: 2 pixels up, not 4.
  m_page.SetFonts();
  const RECT after = Rect(m_page, IDC_R16_SYNC_CAPTION);
  // Only the top edge rises, so the caption grows taller; the sub-caption below it keeps its
  // place.
  EXPECT_EQ(after.top, before.top - 2);
  EXPECT_EQ(after.bottom, before.bottom);
  EXPECT_EQ(Rect(m_page, IDC_R16_TVOUT_DISPLAY_MODE).top, sub.top);
}

template <class Page>
struct Probe : Page {
  CString Help(int nCtrlId) {
    const auto& hover = this->GetConfig().arrHover;
    auto it = std::find_if(hover.begin(), hover.end(), [nCtrlId](const HoverEntry& e) { return e.nCtrlId == nCtrlId; });
    return it == hover.end() ? CString(L"<none>") : this->GetHoverText(*it);
  }
};

CString Load(UINT nId) {
  CString s;
  s.LoadString(nId);
  return s;
}

TEST(Ri16HoverText, BasicPageTextsFollowTheHardwareVersion) {
  CameraInfo info = {};
  // The page is never created as a window; the hover text comes from its configuration and the
  // camera info alone.
  Probe<CDlgFrameA1> page;
  page.m_pCameraInfo = &info;
  struct Case {
    INT64 nHardware;
    int nCaption;
    CString strText;
  };
  // Below 3000 the USB caption gets an extra HW3 note; at 3000 the TV-out caption gets a HW3 note
  // and below it a separate old text; the motion text switches the same way.
  const Case cases[] = {
      {3000, IDC_R16_USBCHARGE_CAPTION, Load(IDS_HELP_USB_CHARGE)},
      {2999, IDC_R16_USBCHARGE_CAPTION, Load(IDS_HELP_USB_CHARGE) + Load(IDS_HELP_R16_USB_HW3)},
      {3000, IDC_R16_TVOUT_CAPTION, Load(IDS_HELP_TV_OUT) + Load(IDS_HELP_R16_TV_OUT_HW3)},
      {2999, IDC_R16_TVOUT_CAPTION, Load(IDS_HELP_R16_TV_OUT_OLD)},
      {3000, IDC_R16_MOTION_CAPTION, Load(IDS_HELP_R16_MOTION)},
      {0, IDC_R16_MOTION_CAPTION, Load(IDS_HELP_R16_MOTION_TV)},
      {0, IDC_R16_STAMP_CAPTION, Load(IDS_HELP_R16_STAMP)},
  };
  for (const Case& c : cases) {
    // The page reads the version through the pointer on each call, so changing info between cases
    // is enough.
    info.nHardwareVersion = c.nHardware;
    EXPECT_EQ(page.Help(c.nCaption), c.strText) << c.nCaption << " at " << c.nHardware;
  }
  // The motion text must name both captions, separated by a comma and two spaces; a result above 0
  // also rules out a match at the very start.
  EXPECT_TRUE(Load(IDS_HELP_R16_MOTION_TV).Find(L"\"TV Video Out\",  \"Auto-shutoff\"") > 0);

  Probe<CDlgFrameA2> recording;
  EXPECT_EQ(recording.Help(IDC_R16_CLIP_CAPTION), Load(IDS_HELP_R16_CLIP));
  EXPECT_EQ(recording.Help(IDC_R16_FLIP_CAPTION), Load(IDS_HELP_R16_FLIP));
}

TEST(Ri16RecordingPage, Picture) {
  CPageHost host;
  CDlgFrameA2 page;
  ASSERT_TRUE(host.Host(page, IDD_R16_RECORDING));
  Picture(page, L"ri16_recording");
}

// The image page

class Ri16ImagePage : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_host.Host(m_page, IDD_R16_IMAGE)); }
  // Compares the control's current font handle with the host's bold font, so only that exact font
  // object counts as bold.
  bool Bold(int nId) {
    HFONT h = reinterpret_cast<HFONT>(::SendMessageW(::GetDlgItem(m_page.m_hWnd, nId), WM_GETFONT, 0, 0));
    return h == static_cast<HFONT>(m_host.m_fonts.pBold->GetSafeHandle());
  }
  // Every tracking control keeps its state, as after values were loaded.
  void RememberAll() {
    // Walks the page's direct children and tells each tracking control to remember its current
    // state.
    for (HWND h = ::GetWindow(m_page.m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
      ::SendMessageW(h, WM_TRACK_CHANGES, TRACK_REMEMBER, TRACK_COLOR_CHANGED);
  }
  bool AnyModified() {
    // Asks every direct child whether it is modified; the first one that answers with a nonzero
    // value ends the walk.
    for (HWND h = ::GetWindow(m_page.m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
      if (::SendMessageW(h, WM_TRACK_CHANGES, TRACK_IS_MODIFIED, 0)) return true;
    return false;
  }
  void Key(int nSlider, UINT vk) {
    // Focuses the slider and sends the key down and key up straight to it, then drains messages so
    // the page's scroll handling runs.
    HWND h = ::GetDlgItem(m_page.m_hWnd, nSlider);
    ::SetFocus(h);
    ::SendMessageW(h, WM_KEYDOWN, vk, 0);
    ::SendMessageW(h, WM_KEYUP, vk, 0);
    testsupport::PumpPending();
  }

  CPageHost m_host;
  CDlgFrameA3 m_page;
};

TEST_F(Ri16ImagePage, StartsWithTheMiddleStopsBold) {
  // At the start the middle stop of each group is bold, exposure reads 0EV, and contrast and
  // saturation show no value at their middle.
  for (int nId :
       {IDC_R16_EXPO_NORMAL, IDC_R16_CONTRAST_NORMAL, IDC_R16_SATUR_NORMAL, IDC_R16_COLOR_NORMAL, IDC_R16_WB_AUTO})
    EXPECT_TRUE(Bold(nId)) << nId;
  for (int nId : {IDC_R16_EXPO_LIGHT, IDC_R16_WB_CLOUDY, IDC_R16_COLOR_WARM}) EXPECT_FALSE(Bold(nId)) << nId;
  EXPECT_EQ(Text(m_page, IDC_R16_EXPO_VALUE), L"0EV");
  EXPECT_EQ(Text(m_page, IDC_R16_CONTRAST_VALUE), L"");
  EXPECT_EQ(Text(m_page, IDC_R16_SATUR_VALUE), L"");
  Picture(m_page, L"ri16_image");
}

TEST_F(Ri16ImagePage, StopClicksMoveTheirOwnSlider) {
  // Clicking the DARKER stop sets the exposure slider to 4, makes only that stop bold, writes -2EV
  // and moves the focus to the slider.
  ClickControl(::GetDlgItem(m_page.m_hWnd, IDC_R16_EXPO_DARKER));
  EXPECT_EQ(m_page.SliderPos(IDC_R16_EXPO_SLIDER), 4);
  EXPECT_TRUE(Bold(IDC_R16_EXPO_DARKER));
  for (int nId : {IDC_R16_EXPO_LIGHTER, IDC_R16_EXPO_LIGHT, IDC_R16_EXPO_NORMAL, IDC_R16_EXPO_DARK})
    EXPECT_FALSE(Bold(nId)) << nId;
  EXPECT_EQ(Text(m_page, IDC_R16_EXPO_VALUE), L"-2EV");
  EXPECT_EQ(::GetFocus(), ::GetDlgItem(m_page.m_hWnd, IDC_R16_EXPO_SLIDER));

  // The saturation click writes +2 in its own group and leaves contrast at position 2 with an
  // empty value.
  ClickControl(::GetDlgItem(m_page.m_hWnd, IDC_R16_SATUR_HIGHER));
  EXPECT_EQ(Text(m_page, IDC_R16_SATUR_VALUE), L"+2");
  EXPECT_EQ(Text(m_page, IDC_R16_CONTRAST_VALUE), L"");
  EXPECT_EQ(m_page.SliderPos(IDC_R16_CONTRAST_SLIDER), 2);
}

TEST_F(Ri16ImagePage, OneScrollRefreshesOnlyItsGroup) {
  // Positions set without notification: the labels still show the old stops.
  m_page.SetSliderPos(IDC_R16_CONTRAST_SLIDER, 0);
  m_page.SetSliderPos(IDC_R16_EXPO_SLIDER, 3);
  // From 3 one step down gives 4; only the exposure group is redrawn, so the contrast labels still
  // show NORMAL although its slider is at 0.
  Key(IDC_R16_EXPO_SLIDER, VK_DOWN);
  EXPECT_EQ(m_page.SliderPos(IDC_R16_EXPO_SLIDER), 4);
  EXPECT_TRUE(Bold(IDC_R16_EXPO_DARKER));
  EXPECT_EQ(Text(m_page, IDC_R16_EXPO_VALUE), L"-2EV");
  EXPECT_TRUE(Bold(IDC_R16_CONTRAST_NORMAL));
  EXPECT_FALSE(Bold(IDC_R16_CONTRAST_LOWER));

  // Hiding and showing redraws every group from its position.
  m_page.ShowWindow(SW_HIDE);
  m_page.SetSliderPos(IDC_R16_COLOR_SLIDER, 6);
  m_page.ShowWindow(SW_SHOW);
  testsupport::PumpPending();
  EXPECT_TRUE(Bold(IDC_R16_CONTRAST_LOWER));
  EXPECT_EQ(Text(m_page, IDC_R16_CONTRAST_VALUE), L"-2");
  EXPECT_TRUE(Bold(IDC_R16_COLOR_WARMER));
}

TEST_F(Ri16ImagePage, MovedSliderMarksTheScreenModifiedUntilMovedBack) {
  // After every control remembers its state, one key down on white balance marks a change and one
  // key up returns to the remembered position, which clears it.
  RememberAll();
  EXPECT_FALSE(AnyModified());
  Key(IDC_R16_WB_SLIDER, VK_DOWN);
  EXPECT_TRUE(AnyModified());
  Key(IDC_R16_WB_SLIDER, VK_UP);
  EXPECT_FALSE(AnyModified());
}

TEST_F(Ri16ImagePage, ShowsNoTip) {
  // Tips are switched on, yet the mouse 3 pixels inside the exposure caption must not create a tip
  // window at all.
  m_host.m_bShowToolTips = TRUE;
  RECT rc;
  ::GetWindowRect(::GetDlgItem(m_page.m_hWnd, IDC_R16_EXPO_CAPTION), &rc);
  ::SetCursorPos(rc.left + 3, (rc.top + rc.bottom) / 2);
  POINT pt = {3, 3};
  ::MapWindowPoints(::GetDlgItem(m_page.m_hWnd, IDC_R16_EXPO_CAPTION), m_page.m_hWnd, &pt, 1);
  // The same point is sent in page client coordinates as the WM_MOUSEMOVE lParam, so the page's
  // check and the real cursor agree.
  m_page.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  testsupport::PumpPending();
  EXPECT_EQ(m_page.m_wndTip.m_hWnd, nullptr);
}

}  // namespace
