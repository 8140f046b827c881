// The Pirl2 pages on real windows: the bit-rate row of the video page, the run-time custom
// white-balance controls of the advanced page, and the hover help and cursor of the pages.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "res/pages_ids.h"
#include "tests/pages/PageHost.h"
#include "tests/support/Gallery.h"
#include "platform/CButton.h"
#include "tests/support/TestSupport.h"
#include "controls/TrackChanges.h"
#include "pages/frames/PageTools.h"
#include "pages/pirl2/CDlgPirl2Frame1.h"
#include "pages/pirl2/CDlgPirl2FrameAdv.h"
#include "pages/pirl2/CDlgPirl2FramePhoto.h"
#include "pages/pirl2/CDlgPirl2FrameVid1.h"

namespace {

using pages::LoadText;

// Shared helpers for the Pirl2 fixtures; each fixture owns a host whose fields the tests change
// between steps.
class Pirl2Pages : public ::testing::Test {
 protected:
  // Puts the real cursor back in the corner so no test starts over a control left by another.
  void TearDown() override { ::SetCursorPos(0, 0); }

  static RECT Screen(CWnd& page, int nId) { return Screen(::GetDlgItem(page.m_hWnd, nId)); }
  static RECT Screen(HWND h) {
    RECT rc;
    ::GetWindowRect(h, &rc);
    return rc;
  }
  // The cursor a little inside the top left of the rectangle, and the page told so.
  static void MoveMouse(CWnd& page, const RECT& rc, int dx = 3, int dy = 4) {
    // The real cursor is placed in screen coordinates, and the same point, converted to client
    // coordinates, goes in lParam, so the page sees both agree.
    POINT pt = {rc.left + dx, rc.top + dy};
    ::SetCursorPos(pt.x, pt.y);
    page.ScreenToClient(&pt);
    page.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  }
  static bool TipShows(CSettingsPage& page, const CString& strText) {
    // Requires the tip to be visible and to hold exactly this text; a hidden tip with the right
    // text fails.
    return page.m_wndTip.IsWindowVisible() && page.m_wndTip.m_strTip == strText;
  }
  static std::wstring Text(HWND h) {
    wchar_t sz[256] = {};
    ::GetWindowTextW(h, sz, 256);
    return sz;
  }
  static std::wstring Text(CWnd& page, int nId) { return Text(::GetDlgItem(page.m_hWnd, nId)); }
  static bool Visible(HWND h) { return ::IsWindowVisible(h) != FALSE; }
  static bool Enabled(CWnd& page, int nId) { return ::IsWindowEnabled(::GetDlgItem(page.m_hWnd, nId)) != FALSE; }
  // A release as the main window's pump hands it to the page first.
  static void Release(CWnd& page, HWND hTarget, UINT nMessage) {
    // Builds the message as the pump would see it and hands it only to PreTranslateMessage. The
    // target window never receives it, so only the page's filter acts.
    MSG msg = {hTarget, nMessage, 0, 0, 0, {0, 0}};
    page.PreTranslateMessage(&msg);
  }

  CPageHost m_host;
};

// The bit-rate row

class Pirl2BitRate : public Pirl2Pages {
 protected:
  void SetUp() override { ASSERT_TRUE(m_host.Host(m_page, IDD_PIRL2_VIDEO)); }
  int Slider() { return static_cast<int>(::SendMessageW(SliderWnd(), TBM_GETPOS, 0, 0)); }
  HWND SliderWnd() { return ::GetDlgItem(m_page.m_hWnd, IDC_P2_QUALITY_SLIDER); }
  HWND EditWnd() { return ::GetDlgItem(m_page.m_hWnd, IDC_P2_QUALITY_EDIT); }
  // TBM_SETPOS sends no notification, so the scroll a finished drag would send is sent by hand.
  void Scroll(int nPos) {
    ::SendMessageW(SliderWnd(), TBM_SETPOS, TRUE, nPos);
    m_page.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, nPos), reinterpret_cast<LPARAM>(SliderWnd()));
  }
  // Types into the edit and leaves it for the slider.
  void TypeAndLeave(const wchar_t* pszText) {
    ::SetFocus(EditWnd());
    ::SetWindowTextW(EditWnd(), pszText);
    ::SetFocus(SliderWnd());
    // The edit loses focus to the slider, which is where the page is expected to correct the typed
    // rate.
    testsupport::PumpPending();
  }
  CDlgPirl2FrameVid1 m_page;
};

TEST_F(Pirl2BitRate, RangeIsSetOnceAndTheSliderKeepsItsPlace) {
  // The slider starts at 1 with a maximum of 31. A second SetQualityRange must leave a moved
  // thumb, here 20, where it is.
  EXPECT_EQ(Slider(), 1);
  EXPECT_EQ(::SendMessageW(SliderWnd(), TBM_GETRANGEMAX, 0, 0), 31);
  ::SendMessageW(SliderWnd(), TBM_SETPOS, TRUE, 20);
  m_page.SetQualityRange();
  EXPECT_EQ(Slider(), 20);
}

TEST_F(Pirl2BitRate, SliderAndEditFollowEachOther) {
  // Position and text differ by one: slider 31 shows 32, and text 5 moves the slider to 4.
  Scroll(31);
  EXPECT_EQ(Text(EditWnd()), L"32");
  EXPECT_EQ(Slider(), 31) << "the edit's change did not move the slider back";
  ::SetWindowTextW(EditWnd(), L"5");
  EXPECT_EQ(Slider(), 4);
  EXPECT_FALSE(m_page.m_bIgnoreVidQuality);
}

TEST_F(Pirl2BitRate, LeavingWithoutARateRestoresTheSavedTextOrTheSlider) {
  struct Case {
    const wchar_t* pszSaved;
    const wchar_t* pszTyped;
    int nSlider;
    const wchar_t* pszAfter;
  };
  // Leaving with 0 or nothing restores the saved text when there is one (12). Otherwise the slider
  // plus one is shown (6 gives 7). A saved 40 is not restored, so slider 9 gives 10.
  const Case cases[] = {
      {L"12", L"0", 3, L"12"},
      {L"12", L"", 3, L"12"},
      {L"", L"", 6, L"7"},
      {L"40", L"0", 9, L"10"},
  };
  for (const Case& c : cases) {
    CString strSaved = c.pszSaved;
    ::SendMessageW(EditWnd(), WM_TRACK_CHANGES, TRACK_SET_SAVED_TEXT, reinterpret_cast<LPARAM>(&strSaved));
    ::SendMessageW(SliderWnd(), TBM_SETPOS, TRUE, c.nSlider);
    TypeAndLeave(c.pszTyped);
    EXPECT_EQ(Text(EditWnd()), c.pszAfter) << c.pszSaved << "/" << c.pszTyped;
    // After every case the slider sits one below the number shown.
    EXPECT_EQ(Slider(), _wtoi(c.pszAfter) - 1);
  }
  // A valid rate is kept exactly as typed.
  TypeAndLeave(L"25");
  EXPECT_EQ(Text(EditWnd()), L"25");
}

TEST_F(Pirl2BitRate, DefaultLocksSliderAndEdit) {
  HWND hBox = ::GetDlgItem(m_page.m_hWnd, IDC_P2_QUALITY_DEFAULT);
  ::SendMessageW(hBox, BM_CLICK, 0, 0);
  EXPECT_FALSE(::IsWindowEnabled(SliderWnd()));
  EXPECT_FALSE(::IsWindowEnabled(EditWnd()));
  EXPECT_TRUE(::GetWindowLongPtrW(EditWnd(), GWL_STYLE) & ES_READONLY);
  ::SendMessageW(hBox, BM_CLICK, 0, 0);
  EXPECT_TRUE(::IsWindowEnabled(SliderWnd()));
  EXPECT_FALSE(::GetWindowLongPtrW(EditWnd(), GWL_STYLE) & ES_READONLY);
}

TEST_F(Pirl2BitRate, ShortClipNoteOnlyWhileTheChoiceIsLocked) {
  // Over an enabled clip choice no tip shows. Once both choices are disabled, the firmware note
  // with $ replaced by v1.00.18 shows.
  MoveMouse(m_page, Screen(m_page, IDC_P2_CLIP_30S), 24);
  EXPECT_FALSE(m_page.m_wndTip.IsWindowVisible());
  m_page.EnableIds({IDC_P2_CLIP_30S, IDC_P2_CLIP_1M}, FALSE);
  MoveMouse(m_page, Screen(m_page, IDC_P2_CLIP_1M), 24);
  CString strNote = LoadText(IDS_HELP_NEEDS_FIRMWARE_VERSION);
  strNote.Replace(L"$", L"v1.00.18");
  EXPECT_TRUE(TipShows(m_page, strNote)) << m_page.m_wndTip.m_strTip.GetString();
  MoveMouse(m_page, Screen(m_page, IDC_P2_QUALITY_CAPTION));
  EXPECT_TRUE(TipShows(m_page, LoadText(IDS_O2_HELP_DATA_RATE) + LoadText(IDS_HELP_BITRATE_RANGE)));
}

// The advanced page and its run-time controls

class Pirl2Advanced : public Pirl2Pages {
 protected:
  void SetUp() override { ASSERT_TRUE(m_host.Host(m_page, IDD_PIRL2_ADVANCED)); }
  void SetWhiteBalance(int nPos) {
    // Setting the position sends no scroll message, so ShowScrollValues is called by hand to
    // update the gains.
    m_page.SetSliderPos(IDC_P2_WB_SLIDER, nPos);
    m_page.ShowScrollValues(nullptr);
  }
  bool Bold(int nId) {
    // A control is taken as bold when its font handle is the page's bold font.
    return reinterpret_cast<HFONT>(::SendDlgItemMessageW(m_page.m_hWnd, nId, WM_GETFONT, 0, 0)) ==
           m_page.m_pFontBold->GetSafeHandle();
  }
  CDlgPirl2FrameAdv m_page;
};

TEST_F(Pirl2Advanced, PresetStopsShowTheirGainsReadOnly) {
  // Stop 0 is expected to leave the three gains empty and read-only, their spin, captions and
  // range disabled, and every custom control hidden.
  SetWhiteBalance(0);
  for (int nId : {IDC_P2_GAIN_RED_EDIT, IDC_P2_GAIN_GREEN_EDIT, IDC_P2_GAIN_BLUE_EDIT}) {
    EXPECT_EQ(Text(m_page, nId), L"");
    EXPECT_TRUE(::GetWindowLongPtrW(::GetDlgItem(m_page.m_hWnd, nId), GWL_STYLE) & ES_READONLY);
  }
  for (int nId : {IDC_P2_GAIN_RED_SPIN, IDC_P2_GAIN_RED_CAPTION, IDC_P2_GAIN_BLUE_CAPTION, IDC_P2_GAIN_RANGE})
    EXPECT_FALSE(Enabled(m_page, nId)) << nId;
  for (int i = 0; i < CPirl2WBFrame::kCustomCount; ++i) {
    EXPECT_FALSE(Visible(m_page.m_editCustomGain[i].m_hWnd)) << i;
    EXPECT_FALSE(Visible(m_page.m_spinCustomGain[i].m_hWnd)) << i;
    EXPECT_FALSE(Visible(m_page.m_lblCustomGain[i].m_hWnd)) << i;
  }
  // Stop 2 shows the preset gains 560, 256 and 440.
  SetWhiteBalance(2);
  EXPECT_EQ(Text(m_page, IDC_P2_GAIN_RED_EDIT), L"560");
  EXPECT_EQ(Text(m_page, IDC_P2_GAIN_GREEN_EDIT), L"256");
  EXPECT_EQ(Text(m_page, IDC_P2_GAIN_BLUE_EDIT), L"440");
  EXPECT_TRUE(Bold(IDC_P2_WB_CLOUDY) || m_page.m_pFontStopBold == m_page.m_pFontBold);
  testsupport::SaveWindowPng(m_page.m_hWnd, L"pirl2_adv_cloudy_page");
}

TEST_F(Pirl2Advanced, CustomStopShowsItsOwnSetOverThePresetRow) {
  // Stop 6 shows only set 2 of each colour. CustomIndex(1, 2) is 4, the green edit of set 2; it
  // takes the hidden preset green edit's exact rectangle, while the preset caption stays enabled.
  SetWhiteBalance(6);
  for (int c = 0; c < 3; ++c)
    for (int nSet = 1; nSet <= 3; ++nSet) {
      const int i = CPirl2WBFrame::CustomIndex(c, nSet);
      EXPECT_EQ(Visible(m_page.m_editCustomGain[i].m_hWnd), nSet == 2) << i;
      EXPECT_EQ(Visible(m_page.m_spinCustomGain[i].m_hWnd), nSet == 2) << i;
    }
  const int nGreen2 = CPirl2WBFrame::CustomIndex(1, 2);
  EXPECT_EQ(nGreen2, 4);
  RECT rcCustom = Screen(m_page.m_editCustomGain[nGreen2].m_hWnd);
  RECT rcPreset = Screen(m_page, IDC_P2_GAIN_GREEN_EDIT);
  EXPECT_TRUE(::EqualRect(&rcCustom, &rcPreset));
  EXPECT_FALSE(Visible(::GetDlgItem(m_page.m_hWnd, IDC_P2_GAIN_GREEN_EDIT)));
  EXPECT_TRUE(Enabled(m_page, IDC_P2_GAIN_GREEN_CAPTION));
  // The run-time labels are expected to carry the id 0xFFFF, not a template id.
  EXPECT_EQ(::GetDlgCtrlID(m_page.m_lblCustomGain[0].m_hWnd), 0xFFFF);
  // A placeholder of another kind makes nothing.
  CButton other;
  // A CButton asked for at an edit's placeholder is expected to fail and leave no window behind.
  EXPECT_FALSE(m_page.CreateControlAtPlaceholder(m_page.GetDlgItem(IDC_P2_GAIN_RED_EDIT), &other, nullptr));
  EXPECT_EQ(other.m_hWnd, nullptr);
}

TEST_F(Pirl2Advanced, ValueSliderEditAndStopLabelsStayInStep) {
  HWND hSlider = ::GetDlgItem(m_page.m_hWnd, IDC_P2_SHARP_SLIDER);
  ::SendMessageW(hSlider, TBM_SETPOS, TRUE, 149);
  // Position 149 is not a stop, so no sharpness label is bold.
  m_page.SendMessage(WM_VSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 149), reinterpret_cast<LPARAM>(hSlider));
  EXPECT_EQ(Text(m_page, IDC_P2_SHARP_EDIT), L"149");
  EXPECT_EQ(m_page.SliderPos(IDC_P2_SHARP_SLIDER), 149);
  for (int nId :
       {IDC_P2_SHARP_SUPER_SOFT, IDC_P2_SHARP_SOFT, IDC_P2_SHARP_NORMAL, IDC_P2_SHARP_HARD, IDC_P2_SHARP_SUPER_HARD})
    EXPECT_FALSE(Bold(nId));
  // Typing a stop value moves the slider and bolds the stop.
  ::SetDlgItemTextW(m_page.m_hWnd, IDC_P2_EXPO_EDIT, L"24");
  // Typing 24 into the exposure edit moves its slider to 24 and bolds the light stop.
  EXPECT_EQ(m_page.SliderPos(IDC_P2_EXPO_SLIDER), 24);
  EXPECT_TRUE(Bold(IDC_P2_EXPO_LIGHT));
  EXPECT_FALSE(Bold(IDC_P2_EXPO_NORMAL));
  // A stop label sets its position.
  m_page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_P2_SHARP_HARD, STN_CLICKED),
                     reinterpret_cast<LPARAM>(::GetDlgItem(m_page.m_hWnd, IDC_P2_SHARP_HARD)));
  // Clicking the hard stop sets 150 in both the slider and the edit, and bolds that label.
  EXPECT_EQ(m_page.SliderPos(IDC_P2_SHARP_SLIDER), 150);
  EXPECT_EQ(Text(m_page, IDC_P2_SHARP_EDIT), L"150");
  EXPECT_TRUE(Bold(IDC_P2_SHARP_HARD));
}

TEST_F(Pirl2Advanced, ChangedCustomGainShowsAndRestoresTheRememberedOne) {
  SetWhiteBalance(5);
  CMyEdit& red1 = m_page.m_editCustomGain[0];
  // 300 is remembered and 350 typed with the focus in the edit. The key release through the filter
  // makes the label show 300 and report 1 to the host.
  red1.SetWindowText(L"300");
  RememberAllChildren(m_page.m_hWnd);
  red1.SetFocus();
  red1.SetWindowText(L"350");
  m_host.m_checks.clear();
  Release(m_page, red1.m_hWnd, WM_KEYUP);
  EXPECT_EQ(Text(m_page.m_lblCustomGain[0].m_hWnd), L"300");
  ASSERT_FALSE(m_host.m_checks.empty());
  EXPECT_EQ(m_host.m_checks.back(), 1);
  // The button release on the label puts 300 back and clears the label.
  Release(m_page, m_page.m_lblCustomGain[0].m_hWnd, WM_LBUTTONUP);
  EXPECT_EQ(Text(red1.m_hWnd), L"300");
  EXPECT_EQ(Text(m_page.m_lblCustomGain[0].m_hWnd), L"") << "the same click, the focus still in the edit";
}

TEST_F(Pirl2Advanced, HiddenCustomGainStillCountsAsModified) {
  SetWhiteBalance(5);
  CMyEdit& green1 = m_page.m_editCustomGain[CPirl2WBFrame::CustomIndex(1, 1)];
  green1.SetWindowText(L"256");
  RememberAllChildren(m_page.m_hWnd);
  // Nothing is modified right after remembering, so any change below comes from the typing.
  EXPECT_EQ(FindModifiedChild(m_page.m_hWnd), nullptr);
  green1.SetWindowText(L"300");
  SetWhiteBalance(0);  // "Auto": the custom set is hidden
  EXPECT_FALSE(Visible(green1.m_hWnd));
  // The hidden custom gain still reports 1 while its text differs from the remembered 256, and 0
  // once 256 is typed back.
  EXPECT_EQ(SendTrackChanges(green1.m_hWnd, TRACK_IS_MODIFIED), 1);
  green1.SetWindowText(L"256");
  EXPECT_EQ(SendTrackChanges(green1.m_hWnd, TRACK_IS_MODIFIED), 0);
  // Other edits keep the rule that a hidden edit is not modified.
  CMyEdit* pSharp = m_page.Edit(IDC_P2_SHARP_EDIT);
  pSharp->SetWindowText(L"7");
  EXPECT_EQ(SendTrackChanges(pSharp->m_hWnd, TRACK_IS_MODIFIED), 1);
  pSharp->ShowWindow(SW_HIDE);
  // The sharpness edit reports 0 as soon as it is hidden, unlike the custom gains.
  EXPECT_EQ(SendTrackChanges(pSharp->m_hWnd, TRACK_IS_MODIFIED), 0);
}

TEST_F(Pirl2Advanced, MeteringHelpCarriesTheFirmwareNoteBelow1_00_12) {
  const CString strNote = pages::FirmwareNote(IDS_HELP_FIRMWARE_NOTE, L"1.00.12");
  const CString strHelp = LoadText(IDS_P2_HELP_METERING);
  EXPECT_NE(strNote.Find(L"1.00.12"), -1);
  struct Case {
    LONGLONG nFirmware;
    CString strCaption;
    bool bRadioTip;
  };
  // Firmware 1000011 and 0 append the note to the caption help and show the note alone on the
  // bottom choice. 1000012 shows the help alone and no tip on that choice.
  const Case cases[] = {{1000011, strHelp + strNote, true}, {1000012, strHelp, false}, {0, strHelp + strNote, true}};
  for (const Case& c : cases) {
    m_host.m_nFirmware = c.nFirmware;
    // Hiding the tip at the start of each case keeps a tip from the previous case from passing the
    // check.
    m_page.HideTip();
    MoveMouse(m_page, Screen(m_page, IDC_P2_METERING_CAPTION));
    EXPECT_TRUE(TipShows(m_page, c.strCaption)) << c.nFirmware;
    RECT rc = Screen(m_page, IDC_P2_METERING_BOTTOM);
    MoveMouse(m_page, rc, (rc.right - rc.left) - 3, 3);  // far right of the choice: its window counts
    EXPECT_EQ(TipShows(m_page, strNote), c.bRadioTip) << c.nFirmware;
    EXPECT_EQ(m_page.m_wndTip.IsWindowVisible() != FALSE, c.bRadioTip) << c.nFirmware;
  }
}

TEST_F(Pirl2Advanced, TipsOfStopsAndTheirTiming) {
  MoveMouse(m_page, Screen(m_page, IDC_P2_WB_CLOUDY));
  // After the tip shows, a move within the same caption keeps it up, with a tip timer running.
  EXPECT_TRUE(TipShows(m_page, LoadText(IDS_P2_HELP_WB_CLOUDY)));
  MoveMouse(m_page, Screen(m_page, IDC_P2_WB_CLOUDY), 5, 5);  // within the caption: the tip stays
  EXPECT_TRUE(m_page.m_wndTip.IsWindowVisible());
  EXPECT_NE(m_page.m_nTipTimer, 0u);
  RECT rcAway = Screen(m_page, IDC_P2_SATUR_RANGE);
  ::SetCursorPos(rcAway.left + 2, rcAway.top + 2);
  // With the cursor away from every caption, the timer message with id 3 hides the tip and clears
  // m_nTipTimer.
  m_page.SendMessage(WM_TIMER, 3, 0);
  EXPECT_FALSE(m_page.m_wndTip.IsWindowVisible());
  EXPECT_EQ(m_page.m_nTipTimer, 0u);

  MoveMouse(m_page, Screen(m_page, IDC_P2_WB_CUSTOM3));
  // The custom 3 stop shows no tip.
  EXPECT_FALSE(m_page.m_wndTip.IsWindowVisible());
  MoveMouse(m_page, Screen(m_page, IDC_P2_WB_SUNNY));
  // After the move to the sunny stop, a WM_NCMOUSEMOVE leaves no tip visible.
  m_page.SendMessage(WM_NCMOUSEMOVE, HTCLIENT, 0);
  EXPECT_FALSE(m_page.m_wndTip.IsWindowVisible());

  m_host.m_bShowToolTips = FALSE;
  // With the host flag off, the sunny stop shows no tip.
  MoveMouse(m_page, Screen(m_page, IDC_P2_WB_SUNNY));
  EXPECT_FALSE(m_page.m_wndTip.IsWindowVisible());
}

// Basic and photo pages

TEST_F(Pirl2Pages, AutoRecordChoicesHaveTipsOfTheirOwn) {
  CDlgPirl2Frame1 page;
  ASSERT_TRUE(m_host.Host(page, IDD_PIRL2_FRAME1));
  // Each auto-record choice has its own help. The rotate choice shows none, and the button caption
  // joins two texts.
  MoveMouse(page, Screen(page, IDC_P2_AUTOREC_DISABLE), 3);
  EXPECT_TRUE(TipShows(page, LoadText(IDS_HELP_AUTOREC_DISABLE))) << page.m_wndTip.m_strTip.GetString();
  MoveMouse(page, Screen(page, IDC_P2_AUTOREC_ENABLE), 3);
  EXPECT_TRUE(TipShows(page, LoadText(IDS_HELP_AUTOREC_ENABLE)));
  MoveMouse(page, Screen(page, IDC_P2_ROTATE_NO), 3);
  EXPECT_FALSE(page.m_wndTip.IsWindowVisible()) << "no other choice has one";
  MoveMouse(page, Screen(page, IDC_P2_BUTTON_CAPTION));
  EXPECT_TRUE(TipShows(page, LoadText(IDS_HELP_BUTTON_ON) + LoadText(IDS_HELP_BUTTON_DELAY)));
  m_host.m_bShowToolTips = FALSE;
  MoveMouse(page, Screen(page, IDC_P2_MOTION_CAPTION));
  EXPECT_FALSE(page.m_wndTip.IsWindowVisible());
}

TEST_F(Pirl2Pages, PhotoPageSetsTheArrowCursor) {
  CDlgPirl2FramePhoto page;
  ASSERT_TRUE(m_host.Host(page, IDD_PIRL2_PHOTO));
  const HCURSOR hArrow = ::LoadCursorW(nullptr, IDC_ARROW);
  ::SetCursor(::LoadCursorW(nullptr, IDC_IBEAM));
  RECT rc = Screen(page, IDC_P2_PHOTOSIZE_720);
  MoveMouse(page, rc, 40, 3);
  EXPECT_EQ(::GetCursor(), hArrow);
  MoveMouse(page, Screen(page, IDC_P2_PHOTOSIZE_CAPTION));
  // The photo size and stamp captions each show their help text.
  EXPECT_TRUE(TipShows(page, LoadText(IDS_O2_HELP_PHOTO_SIZE)));
  MoveMouse(page, Screen(page, IDC_P2_PHOTOSTAMP_CAPTION));
  EXPECT_TRUE(TipShows(page, LoadText(IDS_HELP_PHOTO_STAMP)));
}

}  // namespace
