// The Orvian2 pages: their hover help by firmware, the clip-length caption, and the
// advanced page's sliders, gains, markers and tips on real windows.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "engines/Orvian2PageHost.h"
#include "res/pages_ids.h"
#include "pages/orvian2/WBGains.h"

namespace {

using o2test::Pages;

// Joins the strings of the given ids, in order, through LoadStrings.
CString Text(std::initializer_list<UINT> ids) { return LoadStrings(ids); }

TEST(Orvian2PageTips, VideoTipsFollowTheFirmware) {
  // The newer WDR help is the Orvian2 text and the usage text joined by a newline.
  const CString kWdrNewer = Text({IDS_O2_HELP_WDR}) + L"\n" + Text({IDS_HELP_WDR_USE});
  // Firmware 0 gives the old WDR text, 2000003 the second form, and 2000006 the newer text plus
  // the double notes; the other numbers give the newer text. The reduced-clip note is appended
  // from 2000000 through 2012999 and is gone at 2013000.
  const struct {
    LONGLONG fw;
    CString wdr;
    bool bClipNote;
  } kCases[] = {
      {0, Text({IDS_HELP_WDR_OLD}), false},
      {2000000, kWdrNewer, true},
      {2000003, Text({IDS_HELP_WDR_SECOND}), true},
      {2000006, kWdrNewer + L"\n" + Text({IDS_HELP_WDR_DOUBLE, IDS_HELP_WDR_DOUBLE_MORE}), true},
      {2000008, kWdrNewer, true},
      {2012999, kWdrNewer, true},
      {2013000, kWdrNewer, false},
  };
  for (const auto& c : kCases) {
    // The tip builders are static and take the firmware number, so they run without any window.
    EXPECT_STREQ(CDlg2FrameVid1::WdrTip(c.fw), c.wdr) << c.fw;
    // One note decides both the clip-length and the frame-rate tip.
    const CString strNote = c.bClipNote ? Text({IDS_HELP_CLIP_REDUCED}) : CString();
    EXPECT_STREQ(CDlg2FrameVid1::ClipLengthTip(c.fw), Text({IDS_HELP_CLIP_LENGTH, IDS_HELP_CLIP_LOOP}) + strNote)
        << c.fw;
    EXPECT_STREQ(CDlg2FrameVid1::FrameRateTip(c.fw), Text({IDS_O2_HELP_FRAME_RATE, IDS_HELP_FRAME_RATE_MORE}) + strNote);
  }
}

TEST(Orvian2PageTips, LensAndMotionNotes) {
  CString strLensNote = Text({IDS_HELP_FIRMWARE_NOTE});
  // The expected note is the firmware note with "0.48" replaced by this tip's version.
  strLensNote.Replace(L"0.48", L"2.05");
  EXPECT_STREQ(CDlg2Frame1::LensTip(0), Text({IDS_O2_HELP_LENS, IDS_HELP_LENS_MORE}));
  // The lens note appears only below 2005000: 2004999 has it, while 0 and 2005000 do not.
  EXPECT_STREQ(CDlg2Frame1::LensTip(2004999), Text({IDS_O2_HELP_LENS, IDS_HELP_LENS_MORE}) + strLensNote);
  EXPECT_STREQ(CDlg2Frame1::LensTip(2005000), Text({IDS_O2_HELP_LENS, IDS_HELP_LENS_MORE}));
  EXPECT_NE(strLensNote.Find(L"v2.05"), -1);

  CString strMotionNote = Text({IDS_HELP_FIRMWARE_NOTE});
  strMotionNote.Replace(L"0.48", L"1.00");
  // Motion help: 0 adds the 1.00 note, 1500 gives the old help alone, 2004 adds the time-lapse
  // text and 2005 switches to the Orvian2 help.
  EXPECT_STREQ(CDlg2Frame2::MotionTip(0), Text({IDS_HELP_MOTION_OLD}) + strMotionNote);
  EXPECT_STREQ(CDlg2Frame2::MotionTip(1500), Text({IDS_HELP_MOTION_OLD}));
  EXPECT_STREQ(CDlg2Frame2::MotionTip(2004), Text({IDS_HELP_MOTION_OLD, IDS_HELP_MOTION_TIME_LAPSE}));
  EXPECT_STREQ(CDlg2Frame2::MotionTip(2005), Text({IDS_O2_HELP_MOTION, IDS_HELP_MOTION_TIME_LAPSE}));
  EXPECT_STREQ(CDlg2Frame2::TimeoutTip(0), Text({IDS_HELP_TIMEOUT_OLD}));
  EXPECT_STREQ(CDlg2Frame2::TimeoutTip(2035), Text({IDS_HELP_TIMEOUT, IDS_HELP_MOTION_NOTE}));
}

TEST(Orvian2Gains, TextsAndDigits) {
  CString s;
  // FormatWBGains writes three 3-digit fields, and here 1000 and -1 come out as 000, so 1000, -1,
  // 5 gives "000000005".
  FormatWBGains(1000, -1, 5, s);
  EXPECT_STREQ(s, L"000000005");
  FormatWBGains(256, 256, 256, s);
  EXPECT_STREQ(s, L"256256256");
  int r, g, b;
  // ParseWBGains reads three 3-digit fields; with stray characters, as in the second call, all
  // three come back 0.
  ParseWBGains(L"099256300", r, g, b);
  EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(99, 256, 300));
  ParseWBGains(L"x12 45-67", r, g, b);
  EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(0, 0, 0));
  CString red, green, blue;
  // With eight characters, all three outputs stay empty; nine give three 3-digit parts.
  SplitWBGains(L"12345678", red, green, blue);
  EXPECT_TRUE(red.IsEmpty() && green.IsEmpty() && blue.IsEmpty());
  SplitWBGains(L"007256300", red, green, blue);
  EXPECT_STREQ(red, L"007");
  EXPECT_STREQ(blue, L"300");
  // Any minus negates wherever it stands, so "1-2" gives -12.
  const std::pair<const wchar_t*, int> kDigits[] = {{L"-", 0},       {L"1-2", -12}, {L"+7", 7},
                                                    {L"12-3", -123}, {L"(45)", 45}, {L"", 0}};
  for (auto [text, n] : kDigits) EXPECT_EQ(SignedDigitsToInt(text), n) << text;
}

class Orvian2Pages : public ::testing::Test {
 protected:
  // Puts the real cursor 3,4 px inside the rectangle's top left and sends the matching client
  // point with WM_MOUSEMOVE.
  void MoveMouse(CWnd& page, const RECT& rcScreen) {
    ::SetCursorPos(rcScreen.left + 3, rcScreen.top + 4);
    POINT pt = {rcScreen.left + 3, rcScreen.top + 4};
    page.ScreenToClient(&pt);
    page.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  }
  RECT Screen(CWnd& page, int nId) {
    RECT rc;
    ::GetWindowRect(::GetDlgItem(page.m_hWnd, nId), &rc);
    return rc;
  }
  void TearDown() override { ::SetCursorPos(0, 0); }
};

TEST_F(Orvian2Pages, ClipLengthButtonReadsMaxUntilTheEngineRuns) {
  // Every page is built with firmware 0. The button reads "Max." while "20 Mins." waits in
  // m_strClipLengthCaption.
  Pages pages(0);
  EXPECT_STREQ(pages.vid1.GetDlgItem(IDC_O2_CLIP_20)->GetWindowText(), L"Max.");
  EXPECT_STREQ(pages.vid1.m_strClipLengthCaption, L"20 Mins.");
}

TEST_F(Orvian2Pages, SmallFontRaisesOnlyTheFirstRowsCaptions) {
  Pages pages(0);
  auto top = [&](int nId) {
    RECT rc;
    ::GetWindowRect(::GetDlgItem(pages.frame1.m_hWnd, nId), &rc);
    pages.frame1.ScreenToClient(&rc);
    return rc.top;
  };
  const int kRaised[] = {IDC_O2_DATE_CAPTION, IDC_O2_FREQ_CAPTION, IDC_O2_AUTOREC_CAPTION};
  const int kKept[] = {IDC_O2_TV_CAPTION, IDC_O2_TV_NOTE, IDC_O2_BUTTON_ON_CAPTION, IDC_O2_BUTTON_OFF_CAPTION};
  std::vector<int> before;
  for (int nId : kRaised) before.push_back(top(nId));
  for (int nId : kKept) before.push_back(top(nId));
  pages.frame1.m_lfPage.lfHeight = -20;  // the page was made with a larger font
  // After SetFonts with a height of -20, the first row's three captions move up exactly 2 px and
  // the others stay. The TV note takes the small font and the TV caption the title font.
  pages.frame1.SetFonts();
  size_t i = 0;
  for (int nId : kRaised) EXPECT_EQ(top(nId), before[i++] - 2) << nId;
  for (int nId : kKept) EXPECT_EQ(top(nId), before[i++]) << nId;
  EXPECT_EQ(reinterpret_cast<HFONT>(pages.frame1.GetDlgItem(IDC_O2_TV_NOTE)->SendMessage(WM_GETFONT)),
            static_cast<HFONT>(pages.m_fonts.small.GetSafeHandle()));
  EXPECT_EQ(reinterpret_cast<HFONT>(pages.frame1.GetDlgItem(IDC_O2_TV_CAPTION)->SendMessage(WM_GETFONT)),
            static_cast<HFONT>(pages.m_fonts.title.GetSafeHandle()));

  // Every caption, the ones kept in place and the note included, takes the model colour.
  HDC hDC = ::GetDC(pages.frame1.m_hWnd);
  // RGB(1,1,1) is set before each WM_CTLCOLORSTATIC, so only a colour the page sets there can
  // match the model colour.
  for (int nId : {IDC_O2_DATE_CAPTION, IDC_O2_TV_CAPTION, IDC_O2_TV_NOTE, IDC_O2_BUTTON_OFF_CAPTION}) {
    ::SetTextColor(hDC, RGB(1, 1, 1));
    pages.frame1.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hDC),
                             reinterpret_cast<LPARAM>(::GetDlgItem(pages.frame1.m_hWnd, nId)));
    EXPECT_EQ(::GetTextColor(hDC), pages.m_clrModel) << nId;
  }
  ::SetTextColor(hDC, RGB(1, 1, 1));
  // A radio button answered through WM_CTLCOLORBTN does not get the model colour.
  pages.frame1.SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(hDC),
                           reinterpret_cast<LPARAM>(::GetDlgItem(pages.frame1.m_hWnd, IDC_O2_TV_PAL)));
  EXPECT_NE(::GetTextColor(hDC), pages.m_clrModel);
  ::ReleaseDC(pages.frame1.m_hWnd, hDC);
}

TEST_F(Orvian2Pages, CaptionTipsShowOnlyWithTipsOnAndNotForHiddenRows) {
  Pages pages(0);
  pages.Show(pages.photo);
  MoveMouse(pages.photo, Screen(pages.photo, IDC_O2_PHOTO_SIZE_CAPTION));
  ASSERT_TRUE(pages.photo.m_wndTip.IsWindowVisible());
  EXPECT_STREQ(pages.photo.m_wndTip.m_strTip, Text({IDS_O2_HELP_PHOTO_SIZE}));
  pages.photo.HideTip();
  // With tips off, no caption shows a tip.
  pages.m_bShowToolTips = FALSE;
  MoveMouse(pages.photo, Screen(pages.photo, IDC_O2_LAPSE_CAPTION));
  EXPECT_FALSE(pages.photo.m_wndTip.IsWindowVisible());

  pages.m_bShowToolTips = TRUE;
  pages.Show(pages.frame2);
  // A hidden caption gives no tip, though the cursor lies inside its rectangle.
  pages.frame2.GetDlgItem(IDC_O2_SENSITIVITY_CAPTION)->ShowWindow(SW_HIDE);
  MoveMouse(pages.frame2, Screen(pages.frame2, IDC_O2_SENSITIVITY_CAPTION));
  EXPECT_FALSE(pages.frame2.m_wndTip.IsWindowVisible());
  MoveMouse(pages.frame2, Screen(pages.frame2, IDC_O2_TIMEOUT_CAPTION));
  EXPECT_STREQ(pages.frame2.m_wndTip.m_strTip, Text({IDS_HELP_TIMEOUT_OLD}));
}

TEST_F(Orvian2Pages, ValueSliderBetweenStopsMarksNoStop) {
  Pages pages(0);
  pages.Show(pages.adv);
  CSliderCtrl* pSlider = pages.adv.Slider(IDC_O2_SATURATION_SLIDER);
  // Position 5 lies between the stops, so all three stop labels keep the normal font, while the
  // value label and the spin both show 5.
  pSlider->SetPos(5);
  pages.adv.ShowScrollValues(pSlider);
  for (int nId : {IDC_O2_SATURATION_STOP_LOW, IDC_O2_SATURATION_STOP_NORMAL, IDC_O2_SATURATION_STOP_HIGH})
    EXPECT_EQ(reinterpret_cast<HFONT>(pages.adv.GetDlgItem(nId)->SendMessage(WM_GETFONT)),
              static_cast<HFONT>(pages.m_fonts.normal.GetSafeHandle()));
  EXPECT_STREQ(pages.adv.Label(IDC_O2_SATURATION_VALUE)->m_strText, L"5");
  EXPECT_EQ(::SendDlgItemMessageW(pages.adv.m_hWnd, IDC_O2_SATURATION_SPIN, UDM_GETPOS32, 0, 0), 5);
  // Typing into the value edit moves the slider.
  pages.adv.SetDlgItemText(IDC_O2_SATURATION_EDIT, L"-40");
  // Setting the edit's text sends EN_CHANGE, so the slider is at -40 by the time the call returns.
  EXPECT_EQ(pSlider->GetPos(), -40);
}

TEST_F(Orvian2Pages, ExposureStopsFollowTheFirmware) {
  // A fresh set of pages is built for each firmware: the Light stop goes to 9 under firmware 0 and
  // to 128 under 1013.
  for (auto [fw, nLight] : {std::make_pair(0LL, 9), std::make_pair(1013LL, 128)}) {
    Pages pages(fw);
    pages.Show(pages.adv);
    pages.adv.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_O2_EXPOSURE_STOP_LIGHT, STN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(pages.adv.m_hWnd, IDC_O2_EXPOSURE_STOP_LIGHT)));
    EXPECT_EQ(pages.adv.Slider(IDC_O2_EXPOSURE_SLIDER)->GetPos(), nLight) << fw;
  }
}

TEST_F(Orvian2Pages, GainsMarkersAndCopies) {
  Pages pages(2000006);
  pages.Show(pages.adv);
  CDlg2FrameAdv& adv = pages.adv;
  // Stores a nine-digit track text, three digits per gain, on a stop label. TRACK_SET_COMPARE1 and
  // TRACK_SET_COMPARE2 choose the slot.
  auto compare = [&](int nId, WPARAM code, const wchar_t* text) {
    advrows::SetTrackText(adv.GetDlgItem(nId), code, text);
  };
  // Custom 2 gets 200/256/300 in both slots, so it starts unmodified. Tungsten's first slot holds
  // 332/256/627.
  compare(IDC_O2_WB_CUSTOM2, TRACK_SET_COMPARE1, L"200256300");
  compare(IDC_O2_WB_CUSTOM2, TRACK_SET_COMPARE2, L"200256300");
  compare(IDC_O2_WB_TUNGSTEN, TRACK_SET_COMPARE1, L"332256627");
  CSliderCtrl* pWb = adv.Slider(IDC_O2_WB_SLIDER);
  // Position 8 is Custom 2: editing green below rewrites Custom 2's second slot.
  pWb->SetPos(8);
  adv.ShowScrollValues(nullptr);
  EXPECT_STREQ(adv.GetDlgItem(IDC_O2_GAIN_GREEN_EDIT)->GetWindowText(), L"256");
  EXPECT_TRUE(adv.GetDlgItem(IDC_O2_GAIN_GREEN_EDIT)->IsWindowEnabled());

  // Typing 300 into green changes only the middle field of that slot, giving "200300300".
  adv.SetDlgItemText(IDC_O2_GAIN_GREEN_EDIT, L"300");
  EXPECT_STREQ(advrows::TrackText(adv.GetDlgItem(IDC_O2_WB_CUSTOM2), TRACK_GET_COMPARE2), L"200300300");
  EXPECT_FALSE(adv.m_staticMarker[1].IsWindowVisible()) << "hidden while its set is selected";
  EXPECT_TRUE(adv.GetDlgItem(IDC_O2_GAIN_GREEN_VALUE)->IsWindowVisible()) << "the saved value shows beside";
  // At stop 0 the changed Custom 2 shows its marker, and the gain edits are disabled.
  pWb->SetPos(0);
  adv.ShowScrollValues(nullptr);
  EXPECT_TRUE(adv.m_staticMarker[1].IsWindowVisible());
  EXPECT_FALSE(adv.GetDlgItem(IDC_O2_GAIN_GREEN_EDIT)->IsWindowEnabled());
  pWb->SetPos(8);
  adv.ShowScrollValues(nullptr);
  EXPECT_FALSE(adv.m_staticMarker[1].IsWindowVisible());

  // Typing 50 and leaving the edit restores the saved gain.
  adv.SetDlgItemText(IDC_O2_GAIN_GREEN_EDIT, L"50");
  // 50 is refused on EN_KILLFOCUS and green goes back to 256. The second slot matches the first
  // again, so the marker stays hidden at stop 0.
  adv.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_O2_GAIN_GREEN_EDIT, EN_KILLFOCUS),
                  reinterpret_cast<LPARAM>(::GetDlgItem(adv.m_hWnd, IDC_O2_GAIN_GREEN_EDIT)));
  EXPECT_STREQ(adv.GetDlgItem(IDC_O2_GAIN_GREEN_EDIT)->GetWindowText(), L"256");
  pWb->SetPos(0);
  adv.ShowScrollValues(nullptr);
  EXPECT_FALSE(adv.m_staticMarker[1].IsWindowVisible()) << "back to its saved gains";

  // A right click on a preset copies its gains into the custom set on the slider.
  pWb->SetPos(7);
  // Position 7 is Custom 1. A right click on Tungsten copies its first slot, 332/256/627, into the
  // edits and into Custom 1's second slot.
  adv.ShowScrollValues(nullptr);
  RECT rc;
  ::GetWindowRect(::GetDlgItem(adv.m_hWnd, IDC_O2_WB_TUNGSTEN), &rc);
  MSG msg = {adv.GetDlgItem(IDC_O2_WB_TUNGSTEN)->m_hWnd, WM_RBUTTONUP, 0, 0, 0, {rc.left + 3, rc.top + 4}};
  pages.m_host.m_localFuncs.clear();
  adv.PreTranslateMessage(&msg);
  EXPECT_STREQ(adv.GetDlgItem(IDC_O2_GAIN_BLUE_EDIT)->GetWindowText(), L"627");
  EXPECT_STREQ(advrows::TrackText(adv.GetDlgItem(IDC_O2_WB_CUSTOM1), TRACK_GET_COMPARE2), L"332256627");
  pWb->SetPos(0);
  adv.ShowScrollValues(nullptr);
  // Custom 1 now differs from its first slot, so marker 0 shows while the slider is away from it.
  EXPECT_TRUE(adv.m_staticMarker[0].IsWindowVisible());
}

TEST_F(Orvian2Pages, KeysInAGainEditReportNoChangeButAClickElsewhereDoes) {
  Pages pages(2000006);
  pages.Show(pages.adv);
  pages.adv.Slider(IDC_O2_WB_SLIDER)->SetPos(7);
  pages.adv.ShowScrollValues(nullptr);
  CWnd* pEdit = pages.adv.GetDlgItem(IDC_O2_GAIN_RED_EDIT);
  pEdit->SetFocus();
  // Clears the calls the host has logged, so the checks count only what the next messages cause.
  pages.m_host.m_localFuncs.clear();
  // A key release in a gain edit logs nothing. A left-button release on another control logs
  // exactly one WM_CHECK_MODIFIED.
  MSG key = {pEdit->m_hWnd, WM_KEYUP, '5', 0, 0, {0, 0}};
  pages.adv.PreTranslateMessage(&key);
  EXPECT_TRUE(pages.m_host.m_localFuncs.empty());
  CWnd* pSlider = pages.adv.Slider(IDC_O2_SHARP_SLIDER);
  pSlider->SetFocus();
  MSG click = {pSlider->m_hWnd, WM_LBUTTONUP, 0, 0, 0, {0, 0}};
  pages.adv.PreTranslateMessage(&click);
  ASSERT_EQ(pages.m_host.m_localFuncs.size(), 1u);
  EXPECT_EQ(pages.m_host.m_localFuncs[0].first, WM_CHECK_MODIFIED);
}

TEST_F(Orvian2Pages, InformationIconTipShowsEvenWithTipsOff) {
  Pages pages(2000006);
  pages.m_bShowToolTips = FALSE;
  pages.Show(pages.adv);
  MoveMouse(pages.adv, Screen(pages.adv, IDC_O2_INFO_ICON));
  ASSERT_TRUE(pages.adv.m_wndTip.IsWindowVisible());
  // The tip starts with the gains help, and its right edge may reach at most one pixel past the
  // icon's left edge.
  EXPECT_EQ(pages.adv.m_wndTip.m_strTip.Find(Text({IDS_HELP_GAINS})), 0);
  RECT rcTip, rcIcon = Screen(pages.adv, IDC_O2_INFO_ICON);
  pages.adv.m_wndTip.GetWindowRect(&rcTip);
  EXPECT_LE(rcTip.right, rcIcon.left + 1) << "left of the icon";
  pages.adv.HideTip();
  // Tips off still apply to other captions: the sharpness caption shows none.
  MoveMouse(pages.adv, Screen(pages.adv, IDC_O2_SHARP_CAPTION));
  EXPECT_FALSE(pages.adv.m_wndTip.IsWindowVisible());
}

}  // namespace
