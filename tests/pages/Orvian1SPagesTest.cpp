// The Orvian 1S pages on real windows: hover help with its firmware notes on the basic,
// misc., video and photo pages, the bit-rate row on the Orvian 1S template, and the
// advanced page's ranges, stops, colour options, presets and help.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "res/pages_ids.h"
#include "tests/pages/HoverPageTest.h"
#include "tests/support/Gallery.h"
#include "tests/support/TestSupport.h"
#include "pages/frames/PageTools.h"
#include "pages/pirl2/CDlgOrvian1SAdvanced.h"
#include "pages/pirl2/CDlgOrvian1SFrame1.h"
#include "pages/pirl2/CDlgOrvian1SFrame2.h"
#include "pages/pirl2/CDlgOrvian1SPhoto.h"
#include "pages/pirl2/CDlgOrvian1SVid1.h"

namespace {

using pages::LoadText;

// HoverPageTest under its own name, so these tests share its hover helpers and cursor reset.
class Orvian1SPages : public HoverPageTest {};

TEST_F(Orvian1SPages, RotationHelpFollowsFirmware1_06) {
  CDlgOrvian1SFrame1 page;
  ASSERT_TRUE(m_host.Host(page, IDD_ORVIAN1S_FRAME1));
  // The firmware changes after hosting, and the tip is read at hover time, so each Hover below
  // sees the number set just before it.
  m_host.m_nFirmware = 1005;
  Hover(page, IDC_P2_ROTATE_CAPTION);
  EXPECT_EQ(Tip(page), LoadText(IDS_HELP_ROTATE_IMAGE));
  // The three rotate choices are disabled by hand. Over a disabled choice the tip is the
  // needs-firmware note with "1.06" in place of "$".
  page.EnableIds({IDC_O1S_ROTATE_AUTO, IDC_O1S_ROTATE_HMIRROR, IDC_O1S_ROTATE_VMIRROR}, FALSE);
  for (int nId : {IDC_O1S_ROTATE_AUTO, IDC_O1S_ROTATE_HMIRROR, IDC_O1S_ROTATE_VMIRROR}) {
    // The cursor goes 20 px in from the left, past the choice's circle.
    Hover(page, nId, 20);
    EXPECT_EQ(Tip(page), Note(IDS_HELP_NEEDS_FIRMWARE_VERSION, L"1.06")) << nId;
  }
  m_host.m_nFirmware = 1006;
  page.EnableIds({IDC_O1S_ROTATE_AUTO, IDC_O1S_ROTATE_HMIRROR, IDC_O1S_ROTATE_VMIRROR}, TRUE);
  Hover(page, IDC_P2_ROTATE_CAPTION);
  // At 1006 the caption help is three strings joined with nothing between them.
  EXPECT_EQ(Tip(page),
            LoadText(IDS_O1S_HELP_ROTATE) + LoadText(IDS_O1S_HELP_AUTO_ROTATE) + LoadText(IDS_O1S_HELP_NO_90));
  Hover(page, IDC_O1S_ROTATE_AUTO, 20);
  // An enabled choice shows no tip.
  EXPECT_EQ(Tip(page), L"(none)");
  // The auto-record choices are hit past their circle; the TV note has its own help.
  Hover(page, IDC_O1S_AUTOREC_BUTTON, 22);
  EXPECT_EQ(Tip(page), LoadText(IDS_HELP_AUTOREC_ENABLE));
  Hover(page, IDC_O1S_TVOUT_NOTE);
  EXPECT_EQ(Tip(page), LoadText(IDS_HELP_TV_STANDARD));
  // With tips switched off in the host, even the caption help no longer shows.
  m_host.m_bShowToolTips = FALSE;
  Hover(page, IDC_P2_ROTATE_CAPTION);
  EXPECT_EQ(Tip(page), L"(none)");
  testsupport::SaveWindowPng(page.m_hWnd, L"orvian1s_page_basic");
}

TEST_F(Orvian1SPages, GravitySensorHelpNamesTheEventFolder) {
  CDlgOrvian1SFrame2 page;
  ASSERT_TRUE(m_host.Host(page, IDD_ORVIAN1S_FRAME2));
  // The expected text is the generic G-sensor help with LOCKED replaced by EVENT. The assert makes
  // sure the word is there, so the replacement really takes place.
  CString strHelp = LoadText(IDS_4K_HELP_GSENSOR);
  ASSERT_NE(strHelp.Find(L"LOCKED"), -1);
  strHelp.Replace(L"LOCKED", L"EVENT");
  m_host.m_nFirmware = 1005;
  Hover(page, IDC_O1S_GSENSOR_CAPTION);
  // Below 1006 the firmware note naming v1.06 follows the help; at 1006 the help stands alone.
  EXPECT_EQ(Tip(page), strHelp + Note(IDS_HELP_NEEDS_FIRMWARE_NOTE, L"v1.06"));
  m_host.m_nFirmware = 1006;
  Hover(page, IDC_O1S_GSENSOR_CAPTION);
  EXPECT_EQ(Tip(page), strHelp);
  Hover(page, IDC_P2_MOTIONTIME_CAPTION);
  EXPECT_EQ(Tip(page), LoadText(IDS_HELP_MOTION_TIMEOUT));
  testsupport::SaveWindowPng(page.m_hWnd, L"orvian1s_page_misc");
}

TEST_F(Orvian1SPages, VideoNotesForClipLengthAndWideDynamicRange) {
  CDlgOrvian1SVid1 page;
  ASSERT_TRUE(m_host.Host(page, IDD_ORVIAN1S_VIDEO));
  Hover(page, IDC_O1S_CLIP_15M, 20);
  EXPECT_EQ(Tip(page), L"(none)") << "no tip over the enabled choice";
  // Disabled by hand, the 15-minute choice shows a note naming v1.06.
  page.EnableIds({IDC_O1S_CLIP_15M}, FALSE);
  Hover(page, IDC_O1S_CLIP_15M, 20);
  EXPECT_EQ(Tip(page), Note(IDS_HELP_NEEDS_FIRMWARE_VERSION, L"v1.06"));
  // Wide dynamic range: 1015 gets the v1.16 note, and 1016 gets the plain help.
  m_host.m_nFirmware = 1015;
  Hover(page, IDC_O1S_WDR_CAPTION);
  EXPECT_EQ(Tip(page), Note(IDS_HELP_NEEDS_FIRMWARE_VERSION, L"v1.16"));
  m_host.m_nFirmware = 1016;
  Hover(page, IDC_O1S_WDR_CAPTION);
  EXPECT_EQ(Tip(page), LoadText(IDS_HELP_WDR));
  Hover(page, IDC_P2_CLIP_CAPTION);
  EXPECT_EQ(Tip(page), LoadText(IDS_HELP_CLIP_LENGTH) + LoadText(IDS_HELP_CLIP_LOOP));
  Hover(page, IDC_P2_FILETYPE_CAPTION);
  // Checks that the file-type string is not empty before it is compared with the tip.
  EXPECT_FALSE(LoadText(IDS_O1S_HELP_FILE_TYPE).IsEmpty());
  EXPECT_EQ(Tip(page), LoadText(IDS_O1S_HELP_FILE_TYPE));
}

TEST_F(Orvian1SPages, BitRateRowOnTheOrvian1STemplate) {
  CDlgOrvian1SVid1 page;
  ASSERT_TRUE(m_host.Host(page, IDD_ORVIAN1S_VIDEO));
  HWND hSlider = ::GetDlgItem(page.m_hWnd, IDC_P2_QUALITY_SLIDER);
  HWND hEdit = ::GetDlgItem(page.m_hWnd, IDC_P2_QUALITY_EDIT);
  // The slider runs up to 31 while the edit shows position+1: 31 shows 32, and typing 5 moves the
  // slider to 4.
  EXPECT_EQ(::SendMessageW(hSlider, TBM_GETRANGEMAX, 0, 0), 31);
  ::SendMessageW(hSlider, TBM_SETPOS, TRUE, 31);
  // TBM_SETPOS sends no notification, so the WM_HSCROLL the trackbar would send is delivered by
  // hand.
  page.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 31), reinterpret_cast<LPARAM>(hSlider));
  EXPECT_EQ(Text(page, IDC_P2_QUALITY_EDIT), L"32");
  ::SetWindowTextW(hEdit, L"5");
  // Setting the edit's text sends EN_CHANGE, and the slider must have moved by the time the call
  // returns.
  EXPECT_EQ(::SendMessageW(hSlider, TBM_GETPOS, 0, 0), 4);
  ::SendDlgItemMessageW(page.m_hWnd, IDC_P2_QUALITY_DEFAULT, BM_CLICK, 0, 0);
  // The default button disables the slider but leaves the edit enabled as read-only.
  EXPECT_FALSE(::IsWindowEnabled(hSlider));
  EXPECT_TRUE(::GetWindowLongPtrW(hEdit, GWL_STYLE) & ES_READONLY);
  testsupport::SaveWindowPng(page.m_hWnd, L"orvian1s_page_video");
}

TEST_F(Orvian1SPages, TimeLapsePhotoNoteNamesTheFirmwareThatUnlocksIt) {
  CDlgOrvian1SPhoto page;
  ASSERT_TRUE(m_host.Host(page, IDD_ORVIAN1S_PHOTO));
  Hover(page, IDC_O1S_PHOTO_TL_CAPTION);
  EXPECT_EQ(Tip(page), LoadText(IDS_HELP_TIME_LAPSE));
  page.EnableIds({IDC_O1S_PHOTO_TL_CAPTION}, FALSE);
  Hover(page, IDC_O1S_PHOTO_TL_CAPTION);
  EXPECT_EQ(Tip(page), Note(IDS_HELP_NEEDS_FIRMWARE_VERSION, L"v1.23"));
  testsupport::SaveWindowPng(page.m_hWnd, L"orvian1s_page_photo");
}

// Hosts the advanced page in SetUp. Bold compares a label's current font handle with the page's
// bold font.
class Orvian1SAdvanced : public Orvian1SPages {
 protected:
  void SetUp() override { ASSERT_TRUE(m_host.Host(m_page, IDD_ORVIAN1S_ADVANCED)); }
  bool Bold(int nId) {
    return reinterpret_cast<HFONT>(::SendDlgItemMessageW(m_page.m_hWnd, nId, WM_GETFONT, 0, 0)) ==
           m_page.m_pFontBold->GetSafeHandle();
  }
  // No pump follows the message, so only what the page does synchronously is seen.
  void ClickLabel(int nId) {
    m_page.SendMessage(WM_COMMAND, MAKEWPARAM(nId, STN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(m_page.m_hWnd, nId)));
  }
  CDlgOrvian1SAdvanced m_page;
};

TEST_F(Orvian1SAdvanced, RangesStopsAndColourOptions) {
  for (int nSlider : {IDC_P2_SHARP_SLIDER, IDC_P2_CONTRAST_SLIDER, IDC_P2_SATUR_SLIDER}) {
    // Sharpness, contrast and saturation start at 50 on a range up to 100, and exposure starts at
    // 16. Each Normal label starts bold.
    EXPECT_EQ(m_page.SliderPos(nSlider), 50) << nSlider;
    EXPECT_EQ(::SendDlgItemMessageW(m_page.m_hWnd, nSlider, TBM_GETRANGEMAX, 0, 0), 100) << nSlider;
  }
  EXPECT_EQ(m_page.SliderPos(IDC_P2_EXPO_SLIDER), 16);
  for (int nId : {IDC_P2_SHARP_NORMAL, IDC_P2_CONTRAST_NORMAL, IDC_P2_SATUR_NORMAL, IDC_P2_EXPO_NORMAL})
    EXPECT_TRUE(Bold(nId)) << nId;
  EXPECT_EQ(Text(m_page, IDC_P2_SHARP_RANGE), L"0 → 100");

  // Clicking a stop label moves its slider (Soft to 25, Super hard to 100), bolds that label,
  // clears Normal's bold and updates the value edit.
  ClickLabel(IDC_P2_SHARP_SOFT);
  EXPECT_EQ(m_page.SliderPos(IDC_P2_SHARP_SLIDER), 25);
  EXPECT_TRUE(Bold(IDC_P2_SHARP_SOFT));
  EXPECT_FALSE(Bold(IDC_P2_SHARP_NORMAL));
  ClickLabel(IDC_P2_SHARP_SUPER_HARD);
  EXPECT_EQ(m_page.SliderPos(IDC_P2_SHARP_SLIDER), 100);
  EXPECT_EQ(Text(m_page, IDC_P2_SHARP_EDIT), L"100");

  // Colour goes up to 7. SetSliderPos sends no notification, so ShowScrollValues is called to bold
  // the Vivid label at 7.
  EXPECT_EQ(::SendDlgItemMessageW(m_page.m_hWnd, IDC_P2_COLOR_SLIDER, TBM_GETRANGEMAX, 0, 0), 7);
  m_page.SetSliderPos(IDC_P2_COLOR_SLIDER, 7);
  m_page.ShowScrollValues(nullptr);
  EXPECT_TRUE(Bold(IDC_O1S_COLOR_VIVID));
  EXPECT_EQ(Text(m_page, IDC_O1S_COLOR_VIVID), L"Vivid");

  // WB stop 3 shows 285, 256 and 440 in the three gain edits.
  m_page.SetSliderPos(IDC_P2_WB_SLIDER, 3);
  m_page.ShowScrollValues(nullptr);
  EXPECT_EQ(Text(m_page, IDC_P2_GAIN_RED_EDIT), L"285");
  EXPECT_EQ(Text(m_page, IDC_P2_GAIN_GREEN_EDIT), L"256");
  EXPECT_EQ(Text(m_page, IDC_P2_GAIN_BLUE_EDIT), L"440");
  testsupport::SaveWindowPng(m_page.m_hWnd, L"orvian1s_page_advanced_tungsten");
}

TEST_F(Orvian1SAdvanced, HelpWithTheMeteringNotesBelow1_08) {
  const CString strHelp = LoadText(IDS_P2_HELP_METERING);
  m_host.m_nFirmware = 1007;
  Hover(m_page, IDC_P2_METERING_CAPTION);
  EXPECT_EQ(Tip(m_page), strHelp + Note(IDS_HELP_NEEDS_FIRMWARE_NOTE, L"v1.08"));
  // rc is read once and reused. A dx of width-3 and a dy of 3 put the cursor at the control's
  // top-right corner.
  RECT rc = Screen(m_page, IDC_P2_METERING_BOTTOM);
  Hover(m_page, IDC_P2_METERING_BOTTOM, (rc.right - rc.left) - 3, 3);
  EXPECT_EQ(Tip(m_page), Note(IDS_HELP_NEEDS_FIRMWARE_VERSION, L"v1.08"));
  m_host.m_nFirmware = 1008;
  Hover(m_page, IDC_P2_METERING_CAPTION);
  EXPECT_EQ(Tip(m_page), strHelp);
  Hover(m_page, IDC_P2_METERING_BOTTOM, (rc.right - rc.left) - 3, 3);
  EXPECT_EQ(Tip(m_page), L"(none)");
  Hover(m_page, IDC_P2_LOCK_CAPTION);
  EXPECT_EQ(Tip(m_page), LoadText(IDS_HELP_LOCK_MODE));
  Hover(m_page, IDC_P2_WB_TUNGSTEN);
  EXPECT_EQ(Tip(m_page), LoadText(IDS_O1S_HELP_WB_TUNGSTEN));
  // With tips off, neither the preset help nor the caption help with its firmware note shows.
  m_host.m_bShowToolTips = FALSE;
  Hover(m_page, IDC_P2_WB_TUNGSTEN);
  EXPECT_EQ(Tip(m_page), L"(none)");
  Hover(m_page, IDC_P2_METERING_CAPTION);
  EXPECT_EQ(Tip(m_page), L"(none)");
}

// A language library replaces texts by id, so the page shows this camera's own strings.
TEST_F(Orvian1SAdvanced, PresetAndLockHelpUseThisCamerasStrings) {
  // On this model the two custom slots show Snow and Underwater help, and the lock options show
  // their own texts.
  const struct {
    int nCtrl;
    UINT nText;
  } kCases[] = {
      {IDC_P2_WB_CUSTOM1, IDS_O1S_HELP_WB_SNOW},
      {IDC_P2_WB_CUSTOM2, IDS_O1S_HELP_WB_UNDERWATER},
      {IDC_P2_LOCK_EXPOSURE, IDS_O1S_HELP_LOCK_EXPOSURE},
      {IDC_P2_LOCK_WB, IDS_O1S_HELP_LOCK_WB},
  };
  // Each string is checked non-empty first, so an equality between two empty texts cannot pass.
  for (const auto& c : kCases) {
    EXPECT_FALSE(LoadText(c.nText).IsEmpty()) << c.nText;
    Hover(m_page, c.nCtrl, 20);
    EXPECT_EQ(Tip(m_page), LoadText(c.nText)) << c.nCtrl;
  }
}

}  // namespace
