// The Velk pages of the first set on their own: start-up marker, seconds edit, recording
// row, firmware-dependent captions, slider labels and the warning mark's help.
#include <gtest/gtest.h>

#include "engines/VelkPageHost.h"
#include "pages/frames/SliderValueTexts.h"
#include "pages/frames/VelkPageHelpers.h"

namespace {

// Reads at most 255 characters of the window's text, and a longer text is cut.
std::wstring Text(HWND h) {
  wchar_t sz[256] = {};
  ::GetWindowTextW(h, sz, 256);
  return sz;
}

// A star counts as the marker only if it is the first non-blank character. Stripping keeps the
// leading blanks and removes both stars of "**No". A lone "*" counts as marked but is left
// unchanged. Empty, blank-only and trailing-star captions count as unmarked.
TEST(VelkPageHelpers, StartupMarkerIsALeadingStarAfterBlanks) {
  struct Case {
    const wchar_t* pszCaption;
    BOOL bMarked;
    const wchar_t* pszStripped;
  } cases[] = {
      {L"*No", TRUE, L"No"},   {L"**No", TRUE, L"No"}, {L"  *Inverted", TRUE, L"  Inverted"},
      {L"*", TRUE, L"*"},      {L"", FALSE, L""},      {L"   ", FALSE, L"   "},
      {L"No*", FALSE, L"No*"}, {L"x*", FALSE, L"x*"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasStartupMarker(c.pszCaption), c.bMarked) << c.pszCaption;
    CString s(c.pszCaption);
    // StripStartupMarker edits the CString in place, so s is compared after the call.
    StripStartupMarker(s);
    EXPECT_EQ(s.str(), c.pszStripped) << c.pszCaption;
  }
}

TEST(VelkPageHelpers, CenterVerticallyRoundsAnOddReferenceUp) {
  VelkPageSet set(1086);
  CWnd& page = set.m_frame1;
  HWND hRef = set.Item(page, IDC_V1_SYNC_CAPTION), hMove = set.Item(page, IDC_V1_ROW_TIMES1);
  // The expected top is 100 + 10 - 5 = 105 for a reference 20 high and 100 + 9 - 5 = 104 for one
  // 21 high. The moved control keeps its left of 200 and its height of 10.
  for (int nRefHeight : {20, 21}) {
    ::MoveWindow(hRef, 10, 100, 50, nRefHeight, FALSE);
    ::MoveWindow(hMove, 200, 10, 8, 10, FALSE);
    CenterVertically(&page, CWnd::FromHandle(hRef), CWnd::FromHandle(hMove));
    RECT rc;
    ::GetWindowRect(hMove, &rc);
    page.ScreenToClient(&rc);
    EXPECT_EQ(rc.top, 100 + (nRefHeight == 21 ? 9 : 10) - 5) << nRefHeight;
    EXPECT_EQ(rc.left, 200);
    EXPECT_EQ(rc.bottom - rc.top, 10);
  }
}

class VelkPages : public ::testing::Test {
 protected:
  // Each test starts from a fresh set built with firmware 1086.
  std::unique_ptr<VelkPageSet> m_pSet = std::make_unique<VelkPageSet>(1086);
  // The pages read the camera's firmware when a tab is selected.
  void Make(long long nFirmware) {
    m_pSet->m_info.nFirmwareVersion = nFirmware;
    // The tabs are shown from the last to the first, so every page reads the new firmware and tab
    // 0 is the one left selected.
    for (int n : {4, 3, 2, 1, 0}) m_pSet->Show(n);
  }
  HWND Item(CWnd& page, int nId) { return m_pSet->Item(page, nId); }
};

TEST_F(VelkPages, StartupMarkerMovesBetweenTheRotateChoices) {
  CDlgVelk1Frame1& f = m_pSet->m_frame1;
  ::SetWindowTextW(Item(f, IDC_V1_ROTATE_NO), L"**No");
  // The caption starts as "**No". At 0 it becomes "*No", so both stars are replaced by one. At 2
  // the star moves to Mirror Horizontally. At 7 no caption has it and the index reads back 0.
  for (int n : {2, 0, 7}) {
    f.m_nStartupMarker = n;
    f.SetStartupMarker();
    EXPECT_EQ(Text(Item(f, IDC_V1_ROTATE_NO)), n == 0 ? L"*No" : L"No") << n;
    EXPECT_EQ(Text(Item(f, IDC_V1_ROTATE_MIRROR_H)), n == 2 ? L"*Mirror Horizontally" : L"Mirror Horizontally");
    EXPECT_EQ(f.GetStartupMarkerIndex(), n <= 3 ? n : 0) << n;
  }
  // "Auto" moves nothing; "Inverted" takes the marker.
  m_pSet->Click(f, IDC_V1_ROTATE_AUTO);
  // Clicking Auto leaves the index at 0, where the n = 7 round left it. Clicking Inverted then
  // sets it to 1.
  EXPECT_EQ(f.GetStartupMarkerIndex(), 0);
  m_pSet->Click(f, IDC_V1_ROTATE_INVERTED);
  EXPECT_EQ(f.GetStartupMarkerIndex(), 1);
}

TEST_F(VelkPages, SecondsEditDropsLeadingZerosAndReportsNoKeys) {
  CDlgVelk1Frame1& f = m_pSet->m_frame1;
  HWND hEdit = Item(f, IDC_V1_DISCONNECT_SECONDS);
  struct Case {
    const wchar_t* pszTyped;
    const wchar_t* pszShown;
  } cases[] = {{L"007", L"7"}, {L"", L"0"}, {L"000", L"0"}, {L"120", L"120"}, {L"5", L"5"}};
  // Leading zeros are dropped as the text is set: "007" shows 7, and empty or "000" shows 0.
  for (const auto& c : cases) {
    ::SetWindowTextW(hEdit, c.pszTyped);
    EXPECT_EQ(Text(hEdit), c.pszShown) << c.pszTyped;
  }
  m_pSet->m_host.m_localFuncs.clear();
  ::ShowWindow(hEdit, SW_SHOW);
  ::SetFocus(hEdit);
  // A key-up of '5' is routed through the pre-translate chain, as the message loop would route it.
  MSG msg = {hEdit, WM_KEYUP, '5', 1, 0, {0, 0}};
  CWnd::WalkPreTranslateTree(&msg);
  // A key in the seconds edit adds nothing to m_localFuncs. The same message sent to the sync
  // radio adds one entry.
  EXPECT_TRUE(m_pSet->m_host.m_localFuncs.empty());
  ::SetFocus(Item(f, IDC_V1_SYNC_NO));
  msg.hwnd = Item(f, IDC_V1_SYNC_NO);
  CWnd::WalkPreTranslateTree(&msg);
  EXPECT_EQ(m_pSet->m_host.m_localFuncs.size(), 1u);
}

TEST_F(VelkPages, RecordingRowFollowsTheFirmware) {
  for (long long nFirmware : {0LL, 1086LL, 1087LL}) {
    Make(nFirmware);
    CDlgVelk1Frame1& f = m_pSet->m_frame1;
    // Two LED lights replace the single On choice from 1087 on. Firmware 0 counts as below it.
    const bool bTwo = nFirmware >= 1087;
    EXPECT_EQ(m_pSet->Visible(f, IDC_V1_LED_ON), !bTwo) << nFirmware;
    EXPECT_EQ(m_pSet->Visible(f, IDC_V1_LED_TOP), bTwo) << nFirmware;
    EXPECT_EQ(m_pSet->Visible(f, IDC_V1_ROTATE_MIRROR_H), false) << nFirmware;
  }
  // The loop's last Make used 1087, so the two-light row is the one shown.
  CDlgVelk1Frame1& f = m_pSet->m_frame1;  // 1087
  m_pSet->Click(f, IDC_V1_LED_TOP);
  // Top or Rear clears Off. Unchecking the last light turns Off back on, as Rear clicked twice
  // shows.
  EXPECT_FALSE(m_pSet->Checked(f, IDC_V1_LED_OFF));
  m_pSet->Click(f, IDC_V1_LED_REAR);
  m_pSet->Click(f, IDC_V1_LED_OFF);
  EXPECT_FALSE(m_pSet->Checked(f, IDC_V1_LED_TOP));
  EXPECT_FALSE(m_pSet->Checked(f, IDC_V1_LED_REAR));
  m_pSet->Click(f, IDC_V1_LED_REAR);
  m_pSet->Click(f, IDC_V1_LED_REAR);
  EXPECT_TRUE(m_pSet->Checked(f, IDC_V1_LED_OFF)) << "neither light: Off";
  // One tab stop in the row, on the checked control.
  auto tab = [&](int nId) { return (::GetWindowLongW(Item(f, nId), GWL_STYLE) & WS_TABSTOP) != 0; };
  // The row has only one tab stop, on the checked Off control.
  EXPECT_TRUE(tab(IDC_V1_LED_OFF));
  EXPECT_FALSE(tab(IDC_V1_LED_TOP));
  EXPECT_FALSE(tab(IDC_V1_LED_REAR));
}

TEST_F(VelkPages, FirmwareDecidesWiFiRowsAndTheLargestPhotoSize) {
  struct Case {
    long long nFirmware;
    bool bWiFi;
    const wchar_t* pszFirstSize;
  } cases[] = {{0, false, L"2688x1512"},
               {1083, false, L"2688x1512"},
               {1084, false, L"2704x1524"},
               {1087, true, L"2704x1524"},
               {999999999999LL, true, L"2704x1524"}};
  // The largest photo size reads 2704x1524 from 1084 and 2688x1512 below it, with 0 counted as
  // below. WiFi rows show from 1087. The 12-digit firmware checks a value far past every
  // threshold.
  for (const auto& c : cases) {
    Make(c.nFirmware);
    // Make left tab 0 selected, so tab 1 is shown for the WiFi rows and tab 3 for the photo size.
    m_pSet->Show(1);
    EXPECT_EQ(m_pSet->Visible(m_pSet->m_frame2, IDC_V1_WIFIAUTO_CAPTION), c.bWiFi) << c.nFirmware;
    EXPECT_EQ(m_pSet->Visible(m_pSet->m_frame2, IDC_V1_WIFIKEEP_ON), c.bWiFi) << c.nFirmware;
    m_pSet->Show(3);
    EXPECT_EQ(Text(Item(m_pSet->m_photo, IDC_V1_PHOTOSIZE_2704)), c.pszFirstSize) << c.nFirmware;
  }
}

TEST_F(VelkPages, SliderLabelsShowThePosition) {
  CDlgVelk1Adv& a = m_pSet->m_adv;
  m_pSet->Show(4);
  // On a fresh set, exposure reads 0.0, saturation 0, sharpness position 1 and white balance
  // position 2.
  EXPECT_EQ(Text(Item(a, IDC_V1_EXPOSURE_VALUE)), L"0.0");
  EXPECT_EQ(Text(Item(a, IDC_V1_SATURATION_VALUE)), L"0");
  EXPECT_EQ(::SendMessageW(Item(a, IDC_V1_SHARP_SLIDER), TBM_GETPOS, 0, 0), 1);
  EXPECT_EQ(::SendMessageW(Item(a, IDC_V1_WB_SLIDER), TBM_GETPOS, 0, 0), 2);
  // Reads the weight of the font the control currently uses. Bold means FW_BOLD or heavier.
  auto bold = [&](int nId) {
    LOGFONTW lf = {};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(Item(a, nId), WM_GETFONT, 0, 0)), sizeof(lf), &lf);
    return lf.lfWeight >= FW_BOLD;
  };
  EXPECT_TRUE(bold(IDC_V1_SHARP_STOP1));
  EXPECT_TRUE(bold(IDC_V1_WB_STOP2));

  // A click on a stop label moves its slider there.
  a.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_V1_SATURATION_STOP4, STN_CLICKED),
                reinterpret_cast<LPARAM>(Item(a, IDC_V1_SATURATION_STOP4)));
  // The fourth saturation stop sits at position 12, whose label reads +6, and that stop becomes
  // bold.
  EXPECT_EQ(::SendMessageW(Item(a, IDC_V1_SATURATION_SLIDER), TBM_GETPOS, 0, 0), 12);
  EXPECT_EQ(Text(Item(a, IDC_V1_SATURATION_VALUE)), L"+6");
  EXPECT_TRUE(bold(IDC_V1_SATURATION_STOP4));

  // Between stops no label is bold.
  ::SendMessageW(Item(a, IDC_V1_EXPOSURE_SLIDER), TBM_SETPOS, TRUE, 7);
  // TBM_SETPOS sends no notification to the parent, so the labels are refreshed by an explicit
  // call. Position 7 reads +0.3 and lies between stops.
  a.ShowScrollValues(nullptr);
  EXPECT_EQ(Text(Item(a, IDC_V1_EXPOSURE_VALUE)), L"+0.3");
  for (int nId : {IDC_V1_EXPOSURE_STOP0, IDC_V1_EXPOSURE_STOP1, IDC_V1_EXPOSURE_STOP2, IDC_V1_EXPOSURE_STOP3,
                  IDC_V1_EXPOSURE_STOP4})
    EXPECT_FALSE(bold(nId)) << nId;

  ::SendMessageW(Item(a, IDC_V1_SHARP_SLIDER), TBM_SETRANGEMAX, FALSE, 2);
  // After the sharpness maximum is forced to 2, SetSharpnessScale puts it back to 4.
  a.SetSharpnessScale();
  EXPECT_EQ(::SendMessageW(Item(a, IDC_V1_SHARP_SLIDER), TBM_GETRANGEMAX, 0, 0), 4);
  EXPECT_STREQ(g_strSaturationThirds[0], L"-2.0");
  EXPECT_STREQ(g_strExposureEV[12], L"+6EV");
}

TEST_F(VelkPages, WarningMarkExplainsItsFlags) {
  CDlgVelk1Vid1& v = m_pSet->m_vid1;
  m_pSet->Show(2);
  // Flags 3 give both warning lines in the tip: the 4K and 2.7K stabilizer line and the time-stamp
  // line.
  v.m_nStabilizerWarnings = 3;
  ::ShowWindow(Item(v, IDC_V1_VID1_WARNING), SW_SHOW);
  RECT rc;
  ::GetWindowRect(Item(v, IDC_V1_VID1_WARNING), &rc);
  ::SetCursorPos(rc.left + 3, rc.top + 3);
  POINT pt = {rc.left + 3, rc.top + 3};
  v.ScreenToClient(&pt);
  v.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  EXPECT_EQ(v.m_wndTip.m_strTip.str(),
            L"WARNING!\n● Image Stabilization is not available for 4K or 2.7K video "
            L"resolutions.\n● The Time Stamp parameter is turned on. This will not work "
            L"correctly if Image Stabilizer is enabled.");
  v.HideTip();
  m_pSet->m_bShowToolTips = FALSE;
  v.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  // With tips switched off, a second move either leaves the text empty or keeps the tip window
  // hidden.
  EXPECT_TRUE(v.m_wndTip.m_strTip.IsEmpty() || !v.m_wndTip.IsWindowVisible());
  ::SetCursorPos(0, 0);
}

}  // namespace
