// The Velk 4K pages on their own: the AE Mode scale and its tick labels, the advanced
// page's labels, the lens-correction panel and the video page's own messages.
#include <gtest/gtest.h>

#include "engines/Velk4KPageHost.h"
#include "pages/velk4k/Velk4KAEMode.h"
#include "pages/velk4k/Velk4KHelp.h"

namespace {

using PS = Velk4KPageSet;

class Velk4KPages : public ::testing::Test {
 protected:
  // The page set is built with the same value that most tests then select as the firmware.
  Velk4KPages() : m_set(2000005008) {}
  // The pages read the camera's firmware when their tab is selected.
  void Select(long long nFirmware, int nPage) {
    // Set before Show because the pages read the firmware when their tab is shown.
    m_set.m_info.nFirmwareVersion = nFirmware;
    m_set.Show(nPage);
  }
  CWnd& Page(int n) { return *m_set.Pages()[n]; }
  HWND Item(int nPage, int nId) { return m_set.Item(Page(nPage), nId); }
  // Sends the STN_CLICKED notification a static label gives its parent, with the label's handle in
  // lParam.
  void ClickLabel(int nPage, int nId) {
    Page(nPage).SendMessage(WM_COMMAND, MAKEWPARAM(nId, STN_CLICKED), reinterpret_cast<LPARAM>(Item(nPage, nId)));
    testsupport::PumpPending();
  }
  // Reads the weight of whatever font the control uses, so any font of FW_BOLD (700) or heavier
  // counts as bold.
  bool Bold(int nPage, int nId) {
    HFONT h = reinterpret_cast<HFONT>(::SendMessageW(Item(nPage, nId), WM_GETFONT, 0, 0));
    LOGFONTW lf = {};
    ::GetObjectW(h, sizeof(lf), &lf);
    return lf.lfWeight >= FW_BOLD;
  }
  int Pos(int nPage, int nId) { return m_set.SliderPos(Page(nPage), nId); }
  // TBM_SETPOS with redraw on moves the thumb without notifying the page.
  void SetPos(int nPage, int nId, int nPos) { ::SendMessageW(Item(nPage, nId), TBM_SETPOS, TRUE, nPos); }

  Velk4KPageSet m_set;
};

TEST_F(Velk4KPages, AEModeScaleFollowsTheCameraFirmware) {
  for (int nPage : {PS::kVid2Mode1, PS::kPhoto}) {
    const struct {
      long long nFirmware;
      int nMax;
      bool bHalfSteps;
    } cases[] = {{2000004003, 4, false}, {2000004004, 8, true}, {0, 8, true}, {1, 4, false}, {-3, 4, false}};
    for (const auto& c : cases) {
      Select(c.nFirmware, nPage);
      EXPECT_EQ(::SendMessageW(Item(nPage, IDC_4K_AE_SLIDER), TBM_GETRANGEMAX, 0, 0), c.nMax) << c.nFirmware;
      EXPECT_EQ(::IsWindowEnabled(Item(nPage, IDC_4K_AE_M15)) != FALSE, c.bHalfSteps) << c.nFirmware;
      EXPECT_EQ(::IsWindowEnabled(Item(nPage, IDC_4K_AE_P05)) != FALSE, c.bHalfSteps);
    }
  }
}

TEST_F(Velk4KPages, TickLabelsMoveTheSliderOnTheirScale) {
  for (int nPage : {PS::kVid2Mode2, PS::kPhoto}) {
    Select(2000004003, nPage);
    SetPos(nPage, IDC_4K_AE_SLIDER, 4);
    ClickLabel(nPage, IDC_4K_AE_M05);  // a half step: nothing on five steps
    EXPECT_EQ(Pos(nPage, IDC_4K_AE_SLIDER), 4);
    // On the 4-step scale the 0 label maps to position 2, the middle of 0 to 4.
    ClickLabel(nPage, IDC_4K_AE_0);
    EXPECT_EQ(Pos(nPage, IDC_4K_AE_SLIDER), 2);
    // The bold marks are refreshed by an explicit ShowScrollValues on the page being tested.
    if (nPage == PS::kPhoto)
      m_set.m_photo.ShowScrollValues();
    else
      m_set.m_vid2[1].ShowScrollValues();
    EXPECT_TRUE(Bold(nPage, IDC_4K_AE_0));
    EXPECT_FALSE(Bold(nPage, IDC_4K_AE_P20));

    Select(2000004004, nPage);
    ClickLabel(nPage, IDC_4K_AE_M15);
    // On the 8-step scale the -1.5 label maps to position 1.
    EXPECT_EQ(Pos(nPage, IDC_4K_AE_SLIDER), 1);
  }
}

TEST_F(Velk4KPages, AdvancedLabelClickMovesFocusesAndBoldsItsSlider) {
  Select(2000005008, PS::kAdv);
  // The contrast stop labels in slider order; index 7 is the clicked "+3", so exactly that one
  // must be bold.
  const int anContrast[] = {1399, 1425, 1433, 1440, 1442, 1708, 1711, 1713, 1716};
  ClickLabel(PS::kAdv, 1713);  // "+3"
  EXPECT_EQ(Pos(PS::kAdv, IDC_4K_CONTRAST_SLIDER), 7);
  EXPECT_EQ(::GetFocus(), Item(PS::kAdv, IDC_4K_CONTRAST_SLIDER));
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Bold(PS::kAdv, anContrast[i]), i == 7) << i;
  // A position without a label (white balance has six) leaves its column plain.
  ClickLabel(PS::kAdv, 1426);  // "Underwater"
  // The clicked white-balance label sets position 5 and becomes bold, while the label for the
  // first white-balance position stays plain.
  EXPECT_EQ(Pos(PS::kAdv, IDC_4K_WB_SLIDER), 5);
  EXPECT_TRUE(Bold(PS::kAdv, 1426));
  EXPECT_FALSE(Bold(PS::kAdv, 1400));
}

TEST_F(Velk4KPages, LensPanelNamesTheCorrectionAndFollowsTheWindow) {
  CDlgVelk4K_Vid2& page = m_set.m_vid2[0];
  Select(2000005008, PS::kVid2Mode1);
  EXPECT_EQ(page.m_lfInfo.lfHeight, 0);  // never built before it is first shown
  // 0 hides the panel, 9 gives the " ... " placeholder text, and 3 shows the panel with its
  // correction name.
  page.SetLensCorrectionInfo(0);
  EXPECT_FALSE(page.m_wndInfo.IsWindowVisible());
  page.SetLensCorrectionInfo(9);
  EXPECT_EQ(page.m_strLensInfo, CString(L" ... "));
  page.SetLensCorrectionInfo(3);
  ASSERT_TRUE(page.m_wndInfo.IsWindowVisible());
  EXPECT_EQ(page.m_strLensInfo, CString(L"Pincushion correction"));

  // The panel keeps its offset from the stabiliser's "On" when the main window moves.
  RECT rcOn, rcPanel;
  ::GetWindowRect(Item(PS::kVid2Mode1, IDC_4K_EIS_ON), &rcOn);
  page.m_wndInfo.GetWindowRect(&rcPanel);
  // Offset from the stabiliser "On" button's right edge to the panel's top-left corner, which must
  // survive a move of the host.
  const POINT offset = {rcOn.right - rcPanel.left, rcOn.top - rcPanel.top};
  RECT rcHost;
  m_set.m_host.GetWindowRect(&rcHost);
  // Moves the host 30 pixels right and 20 down; WM_MAINDLG_MOVESIZE then has the page reposition
  // its panel. The host is moved back afterwards for the later checks.
  m_set.m_host.SetWindowPos(static_cast<const CWnd*>(nullptr), rcHost.left + 30, rcHost.top + 20, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER);
  page.SendMessage(WM_MAINDLG_MOVESIZE, 0, 0);
  ::GetWindowRect(Item(PS::kVid2Mode1, IDC_4K_EIS_ON), &rcOn);
  page.m_wndInfo.GetWindowRect(&rcPanel);
  EXPECT_EQ(rcOn.right - rcPanel.left, offset.x);
  EXPECT_EQ(rcOn.top - rcPanel.top, offset.y);
  m_set.m_host.SetWindowPos(static_cast<const CWnd*>(nullptr), rcHost.left, rcHost.top, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER);

  // Showing the mode-2 page hides the mode-1 page's panel.
  m_set.Show(PS::kVid2Mode2);
  EXPECT_FALSE(page.m_wndInfo.IsWindowVisible());
}

TEST_F(Velk4KPages, WarningMarkStandsRightAfterTheLensCaption) {
  Select(2000005008, PS::kVid2Mode1);
  HWND hCaption = Item(PS::kVid2Mode1, IDC_4K_LDC_CAPTION), hMark = Item(PS::kVid2Mode1, IDC_4K_LDC_MARK);
  wchar_t sz[64] = {};
  ::GetWindowTextW(hCaption, sz, 64);
  HDC hdc = ::GetDC(hCaption);
  // The caption's own font is selected so the measured widths match what the caption draws.
  HGDIOBJ hOld = ::SelectObject(hdc, reinterpret_cast<HGDIOBJ>(::SendMessageW(hCaption, WM_GETFONT, 0, 0)));
  SIZE text = {}, gap = {};
  ::GetTextExtentPoint32W(hdc, sz, static_cast<int>(wcslen(sz)), &text);
  ::GetTextExtentPoint32W(hdc, L"--", 2, &gap);
  ::SelectObject(hdc, hOld);
  ::ReleaseDC(hCaption, hdc);
  RECT rcCaption, rcMark;
  ::GetWindowRect(hCaption, &rcCaption);
  ::GetWindowRect(hMark, &rcMark);
  // The mark must start right after the caption text plus the width of "--", and share the
  // caption's top edge.
  EXPECT_EQ(rcMark.left, rcCaption.left + text.cx + gap.cx);
  EXPECT_EQ(rcMark.top, rcCaption.top);
}

TEST_F(Velk4KPages, VideoPageAnswersTipChangesAndRestoresItsAudioRow) {
  CDlgVelk4K_Vid1& page = m_set.m_vid1[0];
  Select(2000005008, PS::kVid1Mode1);
  // The page answers WM_SHOWTOOLTIPS_CHANGED with 1.
  EXPECT_EQ(page.SendMessage(WM_SHOWTOOLTIPS_CHANGED, 0, 0), 1);
  ::SetWindowTextW(Item(PS::kVid1Mode1, IDC_4K_AUDIO_25), L"On");
  ::ShowWindow(Item(PS::kVid1Mode1, IDC_4K_AUDIO_50), SW_HIDE);
  // After the audio text is changed and a choice hidden, showing the page again must restore "25%"
  // and the hidden 50% choice.
  m_set.Show(PS::kVid1Mode1);
  wchar_t sz[32] = {};
  ::GetWindowTextW(Item(PS::kVid1Mode1, IDC_4K_AUDIO_25), sz, 32);
  EXPECT_STREQ(sz, L"25%");
  EXPECT_TRUE(::IsWindowVisible(Item(PS::kVid1Mode1, IDC_4K_AUDIO_50)));
  // The WiFi reset is carried, never offered.
  m_set.Show(PS::kFrame1);
  // On the frame page the WiFi reset row stays hidden while the beeper choices are shown.
  for (int nId : {IDC_4K_WIFIRESET_CAPTION, IDC_4K_WIFIRESET_NO, IDC_4K_WIFIRESET_YES})
    EXPECT_FALSE(::IsWindowVisible(Item(PS::kFrame1, nId)));
  EXPECT_TRUE(::IsWindowVisible(Item(PS::kFrame1, IDC_4K_BEEPER_HIGH)));
}

// The help a user sees over a caption or choice, by the camera's firmware.
TEST_F(Velk4KPages, HoverHelpFollowsTheFirmware) {
  using velk4khelp::Join;
  using velk4khelp::WithVersion;
  // The engine marks the mode-1 page; "Auto" is the rotation on the mode-2 video page.
  m_set.m_vid2[0].m_pVideo1Page = &m_set.m_vid2[0];
  ::SendMessageW(Item(PS::kVid1Mode2, IDC_4K_ROTATE_AUTO), BM_SETCHECK, BST_CHECKED, 0);
  for (int nPage : {PS::kVid2Mode1, PS::kVid2Mode2})
    ::SendMessageW(Item(nPage, IDC_4K_LDC_DISABLE), BM_SETCHECK, BST_CHECKED, 0);
  // The same LDC text serves both modes; its "$" is replaced with the other mode's number, 2 on
  // the mode-1 page and 1 on the mode-2 page.
  CString strLdcMode1 = Join({IDS_4K_HELP_LDC_GLOBAL_OFF}), strLdcMode2 = strLdcMode1;
  strLdcMode1.Replace(L"$", L"2");
  strLdcMode2.Replace(L"$", L"1");
  CString strGSensor = Join({IDS_4K_HELP_GSENSOR});
  // The expected G-sensor text is the stored one with "LOCKED" replaced by "EVENT".
  strGSensor.Replace(L"LOCKED", L"EVENT");
  const struct {
    const char* pszName;
    // nOffsetX is how many pixels from the control's left edge the cursor lands: 3 for captions,
    // 24 for choices.
    int nPage, nId, nOffsetX;
    long long nFirmware;
    CString strExpected;
  } cases[] = {
      {"gravity sensor", PS::kFrame1, IDC_4K_GSENSOR_CAPTION, 3, 2000005008,
       strGSensor + Join({IDS_4K_HELP_GSENSOR_LOOP})},
      {"quality", PS::kVid1Mode1, IDC_4K_QUALITY_CAPTION, 3, 2000005008, Join({IDS_4K_HELP_QUALITY})},
      {"WVGA early", PS::kVid1Mode1, IDC_4K_RES_WVGA, 24, 2000005007,
       WithVersion(IDS_4K_HELP_NEEDS_VERSION, L"v2.0.5.8")},
      {"WVGA late", PS::kVid1Mode1, IDC_4K_RES_WVGA, 24, 2000005008, CString()},
      {"frame rate without firmware", PS::kVid1Mode2, IDC_4K_FPS_CAPTION, 3, 0,
       Join({IDS_HELP_FRAME_RATE, IDS_4K_HELP_RATES_DISABLED}) + WithVersion(IDS_4K_HELP_RATES_FIRMWARE, L"v2.0.5.8")},
      {"seamless", PS::kVid1Mode1, IDC_4K_SEAMLESS_CAPTION, 3, 2000004003, CString()},
      {"stabiliser early", PS::kVid2Mode1, IDC_4K_EIS_CAPTION, 3, 2000004007,
       Join({IDS_4K_HELP_EIS, IDS_4K_HELP_EIS_EARLY, IDS_4K_HELP_EIS_4K, IDS_4K_HELP_EIS_LDC})},
      {"time-lapse before 2.0.5.0", PS::kPhoto, IDC_4K_PTL_CAPTION, 3, 2000004999,
       Join({IDS_4K_HELP_PHOTO_TL, IDS_4K_HELP_PHOTO_ONE_MODE, IDS_4K_HELP_PHOTO_TL_STANDBY})},
      {"LDC note on mode 1", PS::kVid2Mode1, IDC_4K_LDC_MARK, 3, 2000005008, strLdcMode1},
      {"LDC note on mode 2", PS::kVid2Mode2, IDC_4K_LDC_MARK, 3, 2000005008, strLdcMode2},
      {"start-up rotation with Auto", PS::kVid1Mode2, IDC_4K_ROTATE_NO, 24, 2000005008,
       Join({IDS_4K_HELP_STARTUP_AUTO_SELECT})},
      {"start-up rotation", PS::kVid1Mode1, IDC_4K_ROTATE_INVERTED, 24, 2000005008, Join({IDS_4K_HELP_STARTUP_SELECT})},
      {"time-lapse from 2.0.5.0", PS::kPhoto, IDC_4K_PTL_CAPTION, 3, 2000005000,
       Join({IDS_4K_HELP_PHOTO_TL, IDS_4K_HELP_PHOTO_ONE_MODE})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    // Each case selects its firmware before showing the page and hides any tip left over, so only
    // this hover can raise one.
    Select(c.nFirmware, c.nPage);
    CSettingsPage& page = static_cast<CSettingsPage&>(Page(c.nPage));
    page.HideTip();
    RECT rc;
    ::GetWindowRect(Item(c.nPage, c.nId), &rc);
    // The cursor is put 1 pixel below the control's middle, both as the real cursor and in the
    // WM_MOUSEMOVE sent in client coordinates.
    POINT pt = {rc.left + c.nOffsetX, (rc.top + rc.bottom) / 2 + 1};
    ::SetCursorPos(pt.x, pt.y);
    page.ScreenToClient(&pt);
    page.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    // An empty expected text means the hover must leave no tip visible.
    if (c.strExpected.IsEmpty())
      EXPECT_FALSE(page.m_wndTip.IsWindowVisible());
    else
      EXPECT_EQ(page.m_wndTip.m_strTip, c.strExpected);
    page.HideTip();
  }
  ::SetCursorPos(0, 0);
}

}  // namespace
