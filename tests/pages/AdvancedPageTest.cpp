// The Orvian advanced image page: the firmware table, stop labels, gains of the custom
// stops with their markers, right-click copies, and the digit helpers of value labels.
#include <gtest/gtest.h>

#include "pages_ids.h"
#include "tests/pages/PageHost.h"
#include "tests/support/Gallery.h"
#include "tests/support/TestSupport.h"
#include "pages/orvian/CDlgFrame4.h"
#include "pages/frames/DigitsToInt.h"

namespace {

// Reads a control's text into a zero-filled 256-character buffer, so longer text comes back cut to
// 255 characters.
std::wstring Text(CWnd& page, int nId) {
  wchar_t sz[256] = {};
  ::GetDlgItemTextW(page.m_hWnd, nId, sz, 256);
  return sz;
}
// The trackbar bounds are asked of the control itself by message, so the test sees what the window
// holds rather than what the page believes.
int RangeMin(CWnd& page, int nId) {
  return static_cast<int>(::SendDlgItemMessageW(page.m_hWnd, nId, TBM_GETRANGEMIN, 0, 0));
}
int RangeMax(CWnd& page, int nId) {
  return static_cast<int>(::SendDlgItemMessageW(page.m_hWnd, nId, TBM_GETRANGEMAX, 0, 0));
}
// Sends the page the WM_COMMAND that a notifying static control sends when clicked, with the
// control's handle as lParam. It then pumps pending messages so that anything posted in reply has
// run before the caller checks.
void Click(CWnd& page, int nId) {
  page.SendMessage(WM_COMMAND, MAKEWPARAM(nId, STN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, nId)));
  testsupport::PumpPending();
}

class AdvancedPage : public ::testing::Test {
 protected:
  void SetUp() override {
    // Camera entry i gets red 200+i, green 256 and blue 300+i, so entry 6 reads 206/256/306. The
    // fourth field is true only for entries 5, 6 and 7.
    for (int i = 0; i < kWbGainTableSize; ++i) m_host.m_cameraGains[i] = {200 + i, 256, 300 + i, i >= 5 && i <= 7};
    // The page points at the host's table and also keeps its own copy in m_aWBGains. The tests
    // below tell the two apart, for example when a right click brings 206 back from the host's
    // entry.
    m_page.m_pCameraWBGains = m_host.m_cameraGains;
    for (int i = 0; i < kWbGainTableSize; ++i) m_page.m_aWBGains[i] = m_host.m_cameraGains[i];
    // The firmware is set before hosting so the first layout already sees 2030.
    // SetRangesByFirmware(TRUE) then applies it again once the windows exist.
    m_host.m_nFirmware = 2030;
    ASSERT_TRUE(m_host.Host(m_page, IDD_ORVIAN_ADVANCED));
    m_page.SetRangesByFirmware(TRUE);
  }
  // Both steps are needed: the new number alone changes nothing on screen until
  // SetRangesByFirmware lays out the sliders and stops again.
  void SetFirmware(LONGLONG nFirmware) {
    m_host.m_nFirmware = nFirmware;
    m_page.SetRangesByFirmware(TRUE);
  }

  CPageHost m_host;
  CDlgFrame4 m_page;
};

TEST_F(AdvancedPage, FirmwareDecidesExposureRangeAndWhiteBalanceStops) {
  struct Case {
    LONGLONG nFirmware;
    int nExposure;
    int nWBTop;
    const wchar_t* pszStop5;
  };
  // Firmware 1005 expects exposure ±9, a WB slider up to 8 and stop 5 labelled Snow. Firmware
  // 1011, 2030 and 0 each expect ±128, a top of 7 and Custom 1, so 0 behaves like the newest
  // firmware here.
  const Case cases[] = {
      {1005, 9, 8, L"Snow"}, {1011, 9, 7, L"Custom 1"}, {2030, 128, 7, L"Custom 1"}, {0, 128, 7, L"Custom 1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nFirmware);
    SetFirmware(c.nFirmware);
    EXPECT_EQ(RangeMin(m_page, IDC_EXPO_SLIDER), -c.nExposure);
    EXPECT_EQ(RangeMax(m_page, IDC_EXPO_SLIDER), c.nExposure);
    EXPECT_EQ(Text(m_page, IDC_EXPO_RANGE), c.nExposure == 9 ? L"-9 \u2192 9" : L"-128 \u2192 128");
    EXPECT_EQ(RangeMax(m_page, IDC_WB_SLIDER), c.nWBTop);
    // The ninth WB stop is visible exactly when the slider's top is 8.
    EXPECT_EQ(::IsWindowVisible(::GetDlgItem(m_page.m_hWnd, IDC_WB_STOP_8)) != FALSE, c.nWBTop == 8);
    EXPECT_EQ(Text(m_page, IDC_WB_STOP_5), c.pszStop5);
    // "Light" is the top of whatever range the slider has.
    Click(m_page, IDC_EXPO_STOP_LIGHT);
    EXPECT_EQ(m_page.SliderPos(IDC_EXPO_SLIDER), c.nExposure);
    // Dark is the bottom of the range, the negated top.
    Click(m_page, IDC_EXPO_STOP_DARK);
    EXPECT_EQ(m_page.SliderPos(IDC_EXPO_SLIDER), -c.nExposure);
  }
  // Back on 1005, the slider is forced to the extra stop 8. TBM_SETPOS sends no notification, so
  // ShowScrollValues is called by hand; the red gain edit is enabled there, and clicking stop 0
  // disables it.
  SetFirmware(1005);
  ::SendDlgItemMessageW(m_page.m_hWnd, IDC_WB_SLIDER, TBM_SETPOS, TRUE, 8);
  m_page.ShowScrollValues(nullptr);
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(m_page.m_hWnd, IDC_GAIN_RED_EDIT)));
  Click(m_page, IDC_WB_STOP_0);
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(m_page.m_hWnd, IDC_GAIN_RED_EDIT)));
}

// SetFonts followed by SetRangesByFirmware re-runs the layout. Positions set beforehand, including
// a negative exposure of -20, must come back unchanged.
TEST_F(AdvancedPage, ResizingKeepsEveryValue) {
  // Spin and slider are set to the same value so they agree before the layout runs again.
  m_page.SetSpinPos(IDC_EXPO_SPIN, -20);
  m_page.SetSliderPos(IDC_EXPO_SLIDER, -20);
  m_page.SetSliderPos(IDC_WB_SLIDER, 6);
  m_page.SetFonts();
  m_page.SetRangesByFirmware(TRUE);
  EXPECT_EQ(m_page.SliderPos(IDC_EXPO_SLIDER), -20);
  EXPECT_EQ(m_page.SliderPos(IDC_WB_SLIDER), 6);
}

TEST_F(AdvancedPage, CustomGainsMarkersAndRightClickCopies) {
  m_page.SetSliderPos(IDC_WB_SLIDER, 6);  // Custom 2
  // ShowWBGains(6) puts entry 6 into the gain edits, so red shows 200+6 = 206.
  m_page.ShowWBGains(6);
  m_page.ShowScrollValues(nullptr);
  EXPECT_EQ(Text(m_page, IDC_GAIN_RED_EDIT), L"206");

  // A right click on "Tungsten" copies its camera gains into Custom 2.
  RECT rc;
  ::GetWindowRect(::GetDlgItem(m_page.m_hWnd, IDC_WB_STOP_3), &rc);
  // A right-button-up in screen coordinates, 6 px inside Tungsten's left edge and halfway down,
  // goes straight to PreTranslateMessage as the message loop would send it. Entry 3 then supplies
  // red 203 and blue 303.
  MSG msg = {::GetDlgItem(m_page.m_hWnd, IDC_WB_STOP_3), WM_RBUTTONUP, 0, 0, 0,
             {rc.left + 6, (rc.top + rc.bottom) / 2}};
  m_page.PreTranslateMessage(&msg);
  EXPECT_EQ(Text(m_page, IDC_GAIN_RED_EDIT), L"203");
  // Both the edit and the page's own copy of entry 6 must change.
  EXPECT_EQ(m_page.m_aWBGains[6].r, 203);
  EXPECT_EQ(m_page.m_aWBGains[6].b, 303);

  // Away from Custom 2 its marker shows; back on it the marker hides.
  Click(m_page, IDC_WB_STOP_0);
  // Entry 6 now differs from the camera table, so its marker (index 1) shows once the slider
  // leaves it. Entry 5 is untouched, and its marker 0 stays hidden.
  EXPECT_TRUE(m_page.m_staticMarker[1].IsWindowVisible());
  EXPECT_FALSE(m_page.m_staticMarker[0].IsWindowVisible());
  ::RedrawWindow(m_page.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  testsupport::PumpPending();
  testsupport::SaveWindowPng(m_page.m_hWnd, L"orvian_advanced");
  // Back on the modified stop, its marker hides.
  Click(m_page, IDC_WB_STOP_6);
  EXPECT_FALSE(m_page.m_staticMarker[1].IsWindowVisible());

  // A right click on the selected, modified stop brings the camera's gains back.
  ::GetWindowRect(::GetDlgItem(m_page.m_hWnd, IDC_WB_STOP_6), &rc);
  // The same MSG is reused with only the window and point changed. A right click on the selected
  // stop restores camera entry 6, so red goes back to 206.
  msg.hwnd = ::GetDlgItem(m_page.m_hWnd, IDC_WB_STOP_6);
  msg.pt = {rc.left + 6, (rc.top + rc.bottom) / 2};
  m_page.PreTranslateMessage(&msg);
  EXPECT_EQ(m_page.m_aWBGains[6].r, 206);
}

// Red 50 is refused on EN_KILLFOCUS and the edit returns to 205, entry 5's saved red.
TEST_F(AdvancedPage, GainOutOfRangeFallsBackToTheSavedValue) {
  m_page.SetSliderPos(IDC_WB_SLIDER, 5);
  m_page.ShowWBGains(5);
  m_page.ShowScrollValues(nullptr);
  ::SetDlgItemTextW(m_page.m_hWnd, IDC_GAIN_RED_EDIT, L"50");
  m_page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GAIN_RED_EDIT, EN_KILLFOCUS),
                     reinterpret_cast<LPARAM>(::GetDlgItem(m_page.m_hWnd, IDC_GAIN_RED_EDIT)));
  EXPECT_EQ(Text(m_page, IDC_GAIN_RED_EDIT), L"205");
}

// DigitsToInt joins every digit and skips everything else. SignedDigitsToInt also negates when a
// minus stands anywhere, so "12-3" gives 123 and -123, and "-" alone gives 0. Eleven nines stop at
// INT_MAX, 2147483647, for both.
TEST(DigitsToIntTest, OnlyDigitsCountAndAMinusSignsWhereverItStands) {
  struct Case {
    const wchar_t* pszText;
    int nDigits, nSigned;
  };
  const Case cases[] = {{L"(15)", 15, 15},    {L"1a2", 12, 12}, {L"-7", 7, -7},
                        {L"(-20)", 20, -20},  {L"", 0, 0},      {L"-", 0, 0},
                        {L"12-3", 123, -123}, {L"+7", 7, 7},    {L"99999999999", 2147483647, 2147483647}};
  for (const Case& c : cases) {
    EXPECT_EQ(DigitsToInt(c.pszText), c.nDigits) << c.pszText;
    EXPECT_EQ(SignedDigitsToInt(c.pszText), c.nSigned) << c.pszText;
  }
}

}  // namespace

namespace {

// Tips are off in the host, yet hovering the info icon must still show a tip that starts with the
// custom white balance text. The tip must open far enough to the left that its left edge lies more
// than half its width before the icon.
TEST_F(AdvancedPage, InformationIconExplainsCustomWhiteBalanceEvenWithTipsOff) {
  m_host.m_bShowToolTips = FALSE;
  m_page.m_wndTip.m_pClampWnd = nullptr;
  RECT rcIcon;
  ::GetWindowRect(::GetDlgItem(m_page.m_hWnd, IDC_ADV_INFO), &rcIcon);
  ::SetCursorPos((rcIcon.left + rcIcon.right) / 2, (rcIcon.top + rcIcon.bottom) / 2);
  // lParam is 0, so the tip can only follow from the real cursor position set just above.
  m_page.SendMessage(WM_MOUSEMOVE, 0, 0);
  testsupport::PumpPending();
  ASSERT_TRUE(m_page.m_wndTip.IsWindowVisible());
  EXPECT_EQ(m_page.m_wndTip.m_strTip.Find(L"Additional information for Custom White Balance"), 0);
  RECT rcTip;
  m_page.m_wndTip.GetWindowRect(&rcTip);
  EXPECT_LT(rcTip.left, rcIcon.left - (rcTip.right - rcTip.left) / 2);  // it opens to the left
  ::SetCursorPos(0, 0);
}

// The cursor is over stop 5 while the slider sits on 6. The expected tip is the custom-gain help,
// then the other-gains line with "$" replaced by entry 5's gains, then the right-click help.
TEST_F(AdvancedPage, CustomStopTipTellsTheGainsOfTheStop) {
  SetFirmware(1020);
  m_page.SetSliderPos(IDC_WB_SLIDER, 6);
  // Only the page's copy changes, so the tip's "250,256,305" is that copy's red with green 256 and
  // blue 300+5.
  m_page.m_aWBGains[5].r = 250;
  RECT rc;
  ::GetWindowRect(::GetDlgItem(m_page.m_hWnd, IDC_WB_STOP_5), &rc);
  ::SetCursorPos(rc.left + 6, (rc.top + rc.bottom) / 2);
  m_page.SendMessage(WM_MOUSEMOVE, 0, 0);
  testsupport::PumpPending();
  CString strExpected;
  strExpected.LoadString(IDS_HELP_WB_CUSTOM_GAIN);
  CString strLine;
  strLine.LoadString(IDS_HELP_WB_OTHER_GAINS);
  strLine.Replace(L"$", L"250,256,305");
  strExpected += strLine;
  CString strRightClick;
  strRightClick.LoadString(IDS_HELP_WB_RIGHT_CLICK);
  strExpected += strRightClick;
  EXPECT_EQ(m_page.m_wndTip.m_strTip, strExpected);
  // With the slider on 0 and the cursor still over stop 5, a new move replaces the tip with the
  // Custom 1 help alone, with no gain lines.
  m_page.SetSliderPos(IDC_WB_SLIDER, 0);
  m_page.SendMessage(WM_MOUSEMOVE, 0, 0);
  CString strAlone;
  strAlone.LoadString(IDS_HELP_WB_CUSTOM1);
  EXPECT_EQ(m_page.m_wndTip.m_strTip, strAlone);
  ::SetCursorPos(0, 0);
}

}  // namespace
