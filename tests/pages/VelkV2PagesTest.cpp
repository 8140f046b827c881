// The Velk pages of the second set on their own: the start-up marker and the recording row
// of the video-mode pages, their hover help, the value rows of the image pages and the
// checks of the custom white-balance page.
#include <gtest/gtest.h>

#include "engines/VelkV2PageHost.h"

namespace {

class VelkV2Pages : public ::testing::Test {
 protected:
  HWND Item(CWnd& page, int nId) { return m_set.Item(page, nId); }
  // The tip the page shows with the cursor on the control (whole: anywhere on it).
  std::wstring TipOver(CSettingsPage& page, int nId, int dx = 3) {
    // Unlike the first set's helper, this one does not select a tab or set the firmware. The tip
    // is read with whatever state the set already has.
    page.HideTip();
    RECT rc;
    ::GetWindowRect(Item(page, nId), &rc);
    // The point is dx pixels in from the left edge, at the vertical middle. The default of 3 stays
    // on a caption's first letters.
    POINT pt = {rc.left + dx, (rc.top + rc.bottom) / 2};
    ::SetCursorPos(pt.x, pt.y);
    page.ScreenToClient(&pt);
    page.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    // A tip counts only if its window exists and is visible.
    const bool bShown = page.m_wndTip.m_hWnd && page.m_wndTip.IsWindowVisible();
    return bShown ? page.m_wndTip.m_strTip.str() : L"";
  }
  static std::wstring String(UINT nId) {
    wchar_t sz[2048] = {};
    ::LoadStringW(::GetModuleHandleW(nullptr), nId, sz, 2048);
    return sz;
  }
  // Keeps the lParam of each WM_CHECK_MODIFIED entry in order and skips every other kind of entry.
  std::vector<LPARAM> Reports() {
    std::vector<LPARAM> out;
    for (const auto& f : m_set.m_host.m_localFuncs)
      if (f.first == WM_CHECK_MODIFIED) out.push_back(f.second);
    return out;
  }
  void KeyUp(HWND h) {
    ::SetFocus(h);
    // A right-arrow key-up from the focused control, routed through the pre-translate chain.
    MSG msg = {h, WM_KEYUP, VK_RIGHT, 1, 0, {0, 0}};
    CWnd::WalkPreTranslateTree(&msg);
  }
  void Repaint(CWnd& page) {
    ::RedrawWindow(page.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Pumps the pending messages so the paint handlers have run before labels are read.
    testsupport::PumpPending();
  }
  HFONT FontOf(CWnd& page, int nId) {
    return reinterpret_cast<HFONT>(::SendMessageW(Item(page, nId), WM_GETFONT, 0, 0));
  }
  // The page's bold font handle. A label counts as bold when its font is this handle.
  HFONT Bold(CWnd& page) { return static_cast<HFONT>(static_cast<CSettingsPage&>(page).m_pFontBold->GetSafeHandle()); }

  VelkV2PageSet m_set;
};

TEST_F(VelkV2Pages, TheClickedRotateChoiceCarriesTheStartupMarkerOnItsOwnPage) {
  // m_vid1 holds two pages, one per video mode, and each keeps its own marker.
  CDlgVelkV2Vid1(&vid)[2] = m_set.m_vid1;
  m_set.Show(2);
  m_set.Click(vid[0], IDC_V2_ROTATE_MIRROR_V);
  EXPECT_EQ(m_set.Text(vid[0], IDC_V2_ROTATE_MIRROR_V), L"*Mirror Vertically");
  EXPECT_EQ(m_set.Text(vid[0], IDC_V2_ROTATE_NO), L"No");
  // Mirror Vertically takes the star and index 3, and No loses its star.
  EXPECT_EQ(vid[0].GetStartupMarkerIndex(), 3);
  m_set.Click(vid[0], IDC_V2_ROTATE_AUTO);
  EXPECT_EQ(vid[0].GetStartupMarkerIndex(), 3) << "Auto moves no marker";
  EXPECT_EQ(vid[1].GetStartupMarkerIndex(), 0) << "the other mode keeps its own";
  // Index 4 lies past the four rotate choices, so none of them keeps a star. Extreme Fine keeps
  // its star because the star is part of its own caption.
  vid[0].m_nStartupMarker = 4;
  vid[0].SetStartupMarker();
  for (int nId : {IDC_V2_ROTATE_NO, IDC_V2_ROTATE_INVERTED, IDC_V2_ROTATE_MIRROR_H, IDC_V2_ROTATE_MIRROR_V})
    EXPECT_EQ(m_set.Text(vid[0], nId).find(L'*'), std::wstring::npos);
  EXPECT_EQ(m_set.Text(vid[0], IDC_V2_VIDQ_EXTREME), L"*Extreme Fine") << "a star of the caption itself";
}

TEST_F(VelkV2Pages, OffAndTheTwoLedBoxesExcludeEachOther) {
  CDlgVelkV2Vid1& v = m_set.m_vid1[0];
  m_set.Show(2);
  // Top or Rear clears Off. Off comes back only when neither box is checked, and clicking Off
  // clears both boxes.
  m_set.Click(v, IDC_V2_LED_OFF);
  m_set.Click(v, IDC_V2_LED_TOP);
  EXPECT_FALSE(m_set.Checked(v, IDC_V2_LED_OFF));
  m_set.Click(v, IDC_V2_LED_REAR);
  m_set.Click(v, IDC_V2_LED_TOP);
  EXPECT_FALSE(m_set.Checked(v, IDC_V2_LED_OFF)) << "Rear On is still checked";
  m_set.Click(v, IDC_V2_LED_REAR);
  EXPECT_TRUE(m_set.Checked(v, IDC_V2_LED_OFF)) << "neither box: Off again";
  m_set.Click(v, IDC_V2_LED_TOP);
  m_set.Click(v, IDC_V2_LED_REAR);
  m_set.Click(v, IDC_V2_LED_OFF);
  EXPECT_FALSE(m_set.Checked(v, IDC_V2_LED_TOP) || m_set.Checked(v, IDC_V2_LED_REAR));
  // Only the focused or checked control of the row is a tab stop.
  EXPECT_TRUE(::GetWindowLongW(Item(v, IDC_V2_LED_OFF), GWL_STYLE) & WS_TABSTOP);
  EXPECT_FALSE(::GetWindowLongW(Item(v, IDC_V2_LED_TOP), GWL_STYLE) & WS_TABSTOP);
}

TEST_F(VelkV2Pages, HoverHelpFollowsTheMarksTheMarkerAndTheFirmware) {
  CDlgVelkV2Vid1& v = m_set.m_vid1[0];
  m_set.Show(2);
  // While the warning mark is hidden, the stamp caption gives only its plain help.
  EXPECT_EQ(TipOver(v, IDC_V2_STAMP_CAPTION), String(IDS_HELP_VIDEO_STAMP)) << "the hidden mark gives no tip";
  v.m_nStabilizerWarnings = 1;
  ::ShowWindow(Item(v, IDC_V2_STAB_WARNING), SW_SHOW);
  // Once the mark is shown with flag 1 set, its tip is "WARNING!" followed by the stabilizer text.
  EXPECT_EQ(TipOver(v, IDC_V2_STAB_WARNING), L"WARNING!" + String(IDS_V1_TIP_NO_STABILIZER_4K));
  ::ShowWindow(Item(v, IDC_V2_STAMP_WARNING), SW_SHOW);
  EXPECT_EQ(TipOver(v, IDC_V2_STAMP_WARNING), L"WARNING!" + String(IDS_V2_TIP_STAMP_OFF));

  m_set.Click(v, IDC_V2_ROTATE_INVERTED);
  EXPECT_EQ(TipOver(v, IDC_V2_ROTATE_INVERTED), String(IDS_V2_HELP_ROTATE_MARKED));
  EXPECT_EQ(TipOver(v, IDC_V2_ROTATE_NO), String(IDS_V2_HELP_ROTATE_SELECT));
  m_set.Click(v, IDC_V2_ROTATE_AUTO);
  EXPECT_EQ(TipOver(v, IDC_V2_ROTATE_INVERTED), String(IDS_V2_HELP_ROTATE_AUTO_MARKED));
  // A dx of 20 puts the cursor on the choice's text rather than its box.
  EXPECT_EQ(TipOver(v, IDC_V2_VIDQ_EXTREME, 20), String(IDS_V2_HELP_EXTREME).substr(1));
  EXPECT_EQ(TipOver(v, IDC_V2_FOV_NARROW, 20), L"") << "Narrow hides every tip";

  // No tab is shown between these firmware changes, yet the tip follows them. Hovering at 2004
  // gives the full resolution text, while 0 and 2033 give the short one.
  for (long long nFirmware : {0LL, 2004LL, 2033LL}) {
    m_set.m_info.nFirmwareVersion = nFirmware;
    const UINT nExpected = nFirmware == 2004 ? IDS_HELP_RESOLUTION : IDS_V2_HELP_RESOLUTION_SHORT;
    EXPECT_EQ(TipOver(v, IDC_V2_RES_CAPTION), String(nExpected)) << nFirmware;
  }
  m_set.m_bShowToolTips = FALSE;
  EXPECT_EQ(TipOver(v, IDC_V2_STAB_WARNING), L"");
  ::SetCursorPos(0, 0);
}

TEST_F(VelkV2Pages, ValueRowFollowsTypingTheSpinAndItsLabels) {
  CDlgVelkV2Vid2& v = m_set.m_vid2[0];
  m_set.Show(3);
  const int nSlider = IDC_V2_SHARP_SLIDER;
  // Typing -5 into the edit moves the slider to -5.
  m_set.Type(v, IDC_V2_SHARP_EDIT, L"-5");
  EXPECT_EQ(m_set.SliderPos(v, nSlider), -5);
  EXPECT_EQ(m_set.Text(v, IDC_V2_SHARP_EDIT), L"-5");
  // The spin writes its edit, whose change moves the slider.
  ::SendMessageW(Item(v, IDC_V2_SHARP_SPIN), UDM_SETPOS32, 0, 12);
  // The spin writes its edit, and the pump lets that change reach the slider, which reads 12.
  testsupport::PumpPending();
  EXPECT_EQ(m_set.SliderPos(v, nSlider), 12);
  // The tick labels are bold only at their own positions.
  EXPECT_NE(FontOf(v, IDC_V2_SHARP_STOP_MIN), Bold(v));
  // Clicking the min label moves the slider to -128, bolds that label and gives the slider the
  // focus.
  m_set.ClickLabel(v, IDC_V2_SHARP_STOP_MIN);
  EXPECT_EQ(m_set.SliderPos(v, nSlider), -128);
  EXPECT_EQ(FontOf(v, IDC_V2_SHARP_STOP_MIN), Bold(v));
  EXPECT_EQ(::GetFocus(), Item(v, nSlider));

  // The value label shows the remembered value once the row moved away; a click brings it back.
  for (HWND h = ::GetWindow(v.m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    ::SendMessageW(h, WM_TRACK_CHANGES, TRACK_REMEMBER, TRACK_COLOR_CHANGED);
  // Until the row moves away from the remembered value, the value label is empty and clicking it
  // leaves -128 in place.
  m_set.ClickLabel(v, IDC_V2_SHARP_VALUE);  // empty: nothing happens
  EXPECT_EQ(m_set.SliderPos(v, nSlider), -128);
  m_set.ClickLabel(v, IDC_V2_SHARP_STOP_MID);
  Repaint(v);
  // After the move to the mid stop and a repaint, the label shows the remembered -128, and
  // clicking it brings the slider back there.
  EXPECT_EQ(m_set.Text(v, IDC_V2_SHARP_VALUE), L"-128");
  m_set.ClickLabel(v, IDC_V2_SHARP_VALUE);
  EXPECT_EQ(m_set.SliderPos(v, nSlider), -128);
}

TEST_F(VelkV2Pages, SaturationLowestLeavesTheFocusOnVideoPagesOnly) {
  for (CVelkImagePage* pPage :
       {static_cast<CVelkImagePage*>(&m_set.m_vid2[0]), static_cast<CVelkImagePage*>(&m_set.m_photo2)}) {
    // The photo page is tab 7 and the video page tab 3.
    m_set.Show(pPage == &m_set.m_photo2 ? 7 : 3);
    ::SetFocus(Item(*pPage, IDC_V2_METERING_CENTER));
    m_set.ClickLabel(*pPage, IDC_V2_SATURATION_STOP_MIN);
    EXPECT_EQ(m_set.SliderPos(*pPage, IDC_V2_SATURATION_SLIDER), -128);
    const bool bSliderFocused = ::GetFocus() == Item(*pPage, IDC_V2_SATURATION_SLIDER);
    // The min click moves the focus to the slider only on the photo page. The video page keeps it
    // on the metering radio.
    EXPECT_EQ(bSliderFocused, pPage == &m_set.m_photo2);
    // The max click focuses the slider on both pages.
    m_set.ClickLabel(*pPage, IDC_V2_SATURATION_STOP_MAX);
    EXPECT_EQ(::GetFocus(), Item(*pPage, IDC_V2_SATURATION_SLIDER));
  }
}

TEST_F(VelkV2Pages, CustomWhiteBalanceStopsShowTheirGainsGreyed) {
  CDlgVelkV2Photo2& p = m_set.m_photo2;
  m_set.Show(7);
  // Custom slot 1 is given 11, 22 and 33. Stop 7 shows them as 11, 22 and 33, which join to
  // "112233", with the edits disabled.
  p.m_nCustomGainR[1] = 11, p.m_nCustomGainG[1] = 22, p.m_nCustomGainB[1] = 33;
  m_set.ClickLabel(p, IDC_V2_WB_STOP7);
  EXPECT_EQ(m_set.Text(p, IDC_V2_GAIN_RED_EDIT) + m_set.Text(p, IDC_V2_GAIN_GREEN_EDIT) +
                m_set.Text(p, IDC_V2_GAIN_BLUE_EDIT),
            L"112233");
  EXPECT_TRUE(m_set.Shown(p, IDC_V2_GAIN_GREEN_EDIT) && m_set.Shown(p, IDC_V2_GAIN_GREEN_CAPTION));
  EXPECT_FALSE(m_set.Enabled(p, IDC_V2_GAIN_GREEN_EDIT));
  // Stop 1 hides the gain edits and captions and empties their text.
  m_set.ClickLabel(p, IDC_V2_WB_STOP1);
  EXPECT_FALSE(m_set.Shown(p, IDC_V2_GAIN_RED_EDIT) || m_set.Shown(p, IDC_V2_GAIN_BLUE_CAPTION));
  EXPECT_EQ(m_set.Text(p, IDC_V2_GAIN_RED_EDIT), L"");
  // A refresh for some other window changes nothing.
  p.m_nCustomGainR[1] = 99;
  m_set.ClickLabel(p, IDC_V2_WB_STOP7);
  p.m_nCustomGainR[1] = 44;
  // The refresh names the sharpness spin, not the white-balance controls, so the edit keeps 99
  // from the last click instead of 44.
  p.ShowScrollValues(CWnd::FromHandle(Item(p, IDC_V2_SHARP_SPIN)));
  EXPECT_EQ(m_set.Text(p, IDC_V2_GAIN_RED_EDIT), L"99");
}

TEST_F(VelkV2Pages, LeavingAGainEditPutsItRightAndReportsNothingItself) {
  CDlgVelkV2CustomWB& c = m_set.m_custom;
  m_set.Show(8);
  // Ids in the range are walked one by one. Only ids whose window exists and carries that id get
  // 128, so all the originals are 128.
  for (int nId = IDC_V2_CWB1_RED_EDIT; nId <= IDC_V2_CWB3_BLUE_EDIT; ++nId)
    if (HWND h = Item(c, nId); h && ::GetDlgCtrlID(h) == nId) ::SetWindowTextW(h, L"128");
  c.SetOriginalValues();
  const HWND hEdit = Item(c, IDC_V2_CWB2_GREEN_EDIT), hOther = Item(c, IDC_V2_CWB3_RED_EDIT);
  struct Case {
    const wchar_t* pszText;
    const wchar_t* pszAfter;
  } cases[] = {{L"012", L"12"}, {L"00", L"0"}, {L"0", L"0"}, {L"", L""}, {L"300", L"128"}, {L"255", L"255"}};
  for (const auto& k : cases) {
    ::SetWindowTextW(hEdit, k.pszText);
    ::SetFocus(hEdit);
    // The list is cleared after the new text is set, so only the focus loss is measured.
    m_set.m_host.m_localFuncs.clear();
    ::SetFocus(hOther);
    testsupport::PumpPending();
    EXPECT_EQ(m_set.Text(c, IDC_V2_CWB2_GREEN_EDIT), k.pszAfter) << k.pszText;
    // Only a text that changed reaches the main dialog, through the edit's change.
    const std::vector<LPARAM> expected =
        std::wstring(k.pszText) == k.pszAfter ? std::vector<LPARAM>{} : std::vector<LPARAM>{2};
    EXPECT_EQ(Reports(), expected) << k.pszText;
  }
  // The edit refuses a fourth digit and a number above 255 while typing.
  m_set.Type(c, IDC_V2_CWB2_GREEN_EDIT, L"2567");
  // "2", "25" and "256" are tried in turn. 256 is above 255 and is refused, and the fourth digit 7
  // is refused too, leaving 25.
  EXPECT_EQ(m_set.Text(c, IDC_V2_CWB2_GREEN_EDIT), L"25");
}

TEST_F(VelkV2Pages, GainChangesReportTwoAndClicksReportOne) {
  CDlgVelkV2CustomWB& c = m_set.m_custom;
  m_set.Show(8);
  m_set.m_host.m_localFuncs.clear();
  m_set.Type(c, IDC_V2_CWB1_BLUE_EDIT, L"42");
  // Each typed character changes the edit once, so "42" gives two reports of 2.
  EXPECT_EQ(Reports(), (std::vector<LPARAM>{2, 2}));
  m_set.m_host.m_localFuncs.clear();
  KeyUp(Item(c, IDC_V2_CWB1_BLUE_EDIT));
  // A key-up alone gives one report of 1.
  EXPECT_EQ(Reports(), std::vector<LPARAM>{1}) << "a comparison only, never the rules";

  // The value label shows the remembered gain; a click restores it and selects the text.
  ::SetWindowTextW(Item(c, IDC_V2_CWB1_BLUE_EDIT), L"64");
  // 64 becomes the remembered value that the labels show after WM_TRACK_CHANGES.
  c.SetOriginalValues();
  for (HWND h = ::GetWindow(c.m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    ::SendMessageW(h, WM_TRACK_CHANGES, TRACK_REMEMBER, TRACK_COLOR_CHANGED);
  m_set.Type(c, IDC_V2_CWB1_BLUE_EDIT, L"7");
  Repaint(c);
  // After 7 is typed and the page repaints, the label shows the remembered 64.
  EXPECT_EQ(m_set.Text(c, IDC_V2_CWB1_BLUE_VALUE), L"64");
  m_set.ClickLabel(c, IDC_V2_CWB1_BLUE_VALUE);
  EXPECT_EQ(m_set.Text(c, IDC_V2_CWB1_BLUE_EDIT), L"64");
  EXPECT_EQ(::GetFocus(), Item(c, IDC_V2_CWB1_BLUE_EDIT));
  // The start and end begin as 1 and 0, so 0 and 2 can only come from EM_GETSEL, which here
  // selects the whole "64".
  DWORD nStart = 1, nEnd = 0;
  ::SendMessageW(Item(c, IDC_V2_CWB1_BLUE_EDIT), EM_GETSEL, reinterpret_cast<WPARAM>(&nStart),
                 reinterpret_cast<LPARAM>(&nEnd));
  EXPECT_EQ(nStart, 0u);
  EXPECT_EQ(nEnd, 2u);
  Repaint(c);
  // Once the edit holds the remembered value again, the label is empty.
  EXPECT_EQ(m_set.Text(c, IDC_V2_CWB1_BLUE_VALUE), L"");
}

TEST_F(VelkV2Pages, CustomOneGainsOutsideTheRangeDrawRed) {
  CDlgVelkV2CustomWB& c = m_set.m_custom;
  m_set.Show(8);
  // Sends the control-colour message to the page with the control's DC and reads the text colour
  // that the handler set on it.
  auto colourOf = [&](int nId, UINT nMsg) {
    HWND h = Item(c, nId);
    HDC hdc = ::GetDC(h);
    ::SendMessageW(c.m_hWnd, nMsg, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(h));
    const COLORREF cr = ::GetTextColor(hdc);
    ::ReleaseDC(h, hdc);
    return cr;
  };
  for (int nId : {IDC_V2_CWB1_RED_EDIT, IDC_V2_CWB3_RED_EDIT}) ::SetWindowTextW(Item(c, nId), L"300");
  // A gain of 300 in Custom 1 turns both its edit and its label red.
  EXPECT_EQ(colourOf(IDC_V2_CWB1_RED_EDIT, WM_CTLCOLOREDIT), RGB(255, 0, 0));
  EXPECT_EQ(colourOf(IDC_V2_CWB1_RED_LABEL, WM_CTLCOLORSTATIC), RGB(255, 0, 0));
  // The same 300 in Custom 3 does not turn it red.
  EXPECT_NE(colourOf(IDC_V2_CWB3_RED_EDIT, WM_CTLCOLOREDIT), RGB(255, 0, 0)) << "Custom 3 keeps its colours";
  ::SetWindowTextW(Item(c, IDC_V2_CWB1_RED_EDIT), L"30");
  // With 30, Custom 1 loses the red.
  EXPECT_NE(colourOf(IDC_V2_CWB1_RED_EDIT, WM_CTLCOLOREDIT), RGB(255, 0, 0));
}

TEST_F(VelkV2Pages, MiscAndPhotoPagesRestoreTheirOwnState) {
  // Without a known firmware the WiFi groups hide when the tab is selected.
  m_set.m_info.nFirmwareVersion = 0;
  // With firmware 0, selecting tab 1 hides both WiFi groups. With 2033 they show and the keep-WiFi
  // tip gives its three texts.
  m_set.Show(1);
  EXPECT_FALSE(m_set.Shown(m_set.m_frame2, IDC_V2_WIFIAUTO_CAPTION) || m_set.Shown(m_set.m_frame2, IDC_V2_WIFIKEEP_ON));
  m_set.m_info.nFirmwareVersion = 2033;
  m_set.Show(1);
  EXPECT_TRUE(m_set.Shown(m_set.m_frame2, IDC_V2_WIFIAUTO_CAPTION));
  EXPECT_EQ(TipOver(m_set.m_frame2, IDC_V2_WIFIKEEP_CAPTION),
            String(IDS_V2_HELP_WIFI_KEEP) + String(IDS_V2_HELP_WIFI_KEEP_BATTERY) + String(IDS_V2_HELP_WIFI_KEEP_4K));
  ::SetCursorPos(0, 0);
  // The largest photo size gets its caption back each time the tab is shown.
  ::SetWindowTextW(Item(m_set.m_photo1, IDC_V2_PHOTOSIZE_2704), L"other");
  // Showing tab 6 puts back the caption "2704x1524" that was overwritten with "other".
  m_set.Show(6);
  EXPECT_EQ(m_set.Text(m_set.m_photo1, IDC_V2_PHOTOSIZE_2704), L"2704x1524");
}

}  // namespace
