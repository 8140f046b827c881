// The hover help of the first Velk pages and their Velk Plus twins, hovered on real pages:
// the texts both twins share, the rows where the Plus page differs from its twin, the
// rows that follow the firmware, a choice or the start-up marker, and the tip switch.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engines/VelkPageHost.h"
#include "pages/velk/CDlgVelkL1Adv.h"
#include "pages/velk/CDlgVelkL1Frame1.h"
#include "pages/velk/CDlgVelkL1Frame2.h"
#include "pages/velk/CDlgVelkL1Photo.h"
#include "pages/velk/CDlgVelkL1Vid1.h"

namespace {

// The Velk Plus pages of the first set in tab order, without an engine.
class VelkL1Pages : public VelkPageHostSet {
 public:
  // Pages are added in the same order as the Tab enum, so a Tab value indexes the same page in
  // Pages() and Show. The firmware given here goes to the base set. Finish runs only after all
  // five Add calls.
  explicit VelkL1Pages(long long nFirmware) : VelkPageHostSet(CAMERA_TYPE_ORVIANVELKL, nFirmware) {
    Add(m_frame1, IDD_VELKL1_FRAME1);
    Add(m_frame2, IDD_VELKL1_FRAME2);
    Add(m_vid1, IDD_VELKL1_VID1);
    Add(m_photo, IDD_VELKL1_PHOTO);
    Add(m_adv, IDD_VELKL1_ADV);
    Finish();
  }
  // DestroyPages runs in the destructor body, before the five page members below are destroyed, so
  // the pages are torn down while their objects still exist.
  ~VelkL1Pages() { DestroyPages(); }

  CDlgVelkL1Frame1 m_frame1;
  CDlgVelkL1Frame2 m_frame2;
  CDlgVelkL1Vid1 m_vid1;
  CDlgVelkL1Photo m_photo;
  CDlgVelkL1Adv m_adv;
};

// These are indices into Pages() and Show. They follow the Add order of VelkL1Pages, and the same
// values are used on the Velk set, so both sets list their pages in this order.
enum Tab { kFrame1, kFrame2, kVid1, kPhoto, kAdv };

// Loads a string from the running module's resources. An id with no string leaves the zeroed
// buffer, so the result is empty. A longer text is cut to 2047 characters.
std::wstring String(UINT nId) {
  wchar_t sz[2048] = {};
  ::LoadStringW(::GetModuleHandleW(nullptr), nId, sz, 2048);
  return sz;
}

// Concatenates the strings in the given order with no separator, so Join({A, B}) equals String(A)
// + String(B), the way a tip made of several pieces is expected.
std::wstring Join(std::initializer_list<UINT> ids) {
  std::wstring s;
  for (UINT nId : ids) s += String(nId);
  return s;
}

// How far into the control the cursor rests: on a caption's first letters, or past a
// radio's box onto its text.
constexpr int kOnCaption = 3;
// With 24 pixels from the left edge, the point lands past a radio's box onto its text. The three
// pixels of kOnCaption stay on the box of a choice, which has no help.
constexpr int kOnChoiceText = 24;

class VelkHoverHelp : public ::testing::Test {
 protected:
  // The tip the page shows with the cursor on the control, after the tab was selected with
  // this firmware; empty when none shows.
  static std::wstring TipOver(VelkPageHostSet& set, int nTab, int nId, long long nFirmware, int dx = kOnCaption) {
    // The firmware is stored before Show because the pages read it when their tab is selected.
    set.m_info.nFirmwareVersion = nFirmware;
    set.Show(nTab);
    CSettingsPage& page = *set.Pages()[nTab];
    // Clears any tip left from an earlier hover, so a visible tip afterwards can only come from
    // this move.
    page.HideTip();
    RECT rc;
    ::GetWindowRect(set.Item(page, nId), &rc);
    // For example, a control at left 100, top 40 and bottom 60 with kOnCaption gives the point
    // (103, 50).
    POINT pt = {rc.left + dx, (rc.top + rc.bottom) / 2};
    ::SetCursorPos(pt.x, pt.y);
    // WM_MOUSEMOVE carries client coordinates, so the screen point is converted before it is sent.
    page.ScreenToClient(&pt);
    // SendMessage runs the page's mouse handler before returning, so the tip state can be read
    // right after.
    page.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    // A tip counts only if its window exists and is visible. Text left in m_strTip behind a hidden
    // window reads as empty.
    const bool bShown = page.m_wndTip.m_hWnd && page.m_wndTip.IsWindowVisible();
    return bShown ? page.m_wndTip.m_strTip.str() : L"";
  }
  // Moves the real cursor back to the corner, so it does not rest over a control while the next
  // test starts.
  void TearDown() override { ::SetCursorPos(0, 0); }

  // TipOver overwrites these start-up firmwares with each call's own value, so they matter only
  // until the first hover.
  VelkPageSet m_velk{2033};
  VelkL1Pages m_plus{2011};
};

// Each row is hovered on both twins, and both must give exactly the same text.
TEST_F(VelkHoverHelp, BothTwinsShareTheTextsTheirPagesHaveInCommon) {
  struct Case {
    int nTab, nId, dx;
    // strText is the whole expected tip, and an empty text means no tip shows. The Extreme row
    // expects its help string without the first character.
    std::wstring strText;
  } cases[] = {
      {kFrame1, IDC_V1_DATEFMT_CAPTION, kOnCaption, Join({IDS_HELP_DATE_FORMAT})},
      {kFrame1, IDC_V1_STAMP_CAPTION, kOnCaption, Join({IDS_P1_HELP_TIME_STAMP, IDS_V2_HELP_STABILIZER_STAMP})},
      {kFrame1, IDC_V1_TVOUT_NOTE, kOnCaption, Join({IDS_HELP_TV_STANDARD})},
      {kFrame1, IDC_V1_TVFULL_CAPTION, kOnCaption,
       Join({IDS_V2_HELP_TV_FULL, IDS_V2_HELP_TV_FULL_MONITOR, IDS_V2_HELP_TV_FULL_PREVIEW})},
      {kFrame2, IDC_V1_TIMEOUT_CAPTION, kOnCaption,
       Join({IDS_V2_HELP_MOTION_TIMEOUT, IDS_V2_HELP_MOTION_TIMEOUT_NOTE})},
      {kFrame2, IDC_V1_WIFIKEEP_CAPTION, kOnCaption,
       Join({IDS_V2_HELP_WIFI_KEEP, IDS_V2_HELP_WIFI_KEEP_BATTERY, IDS_V2_HELP_WIFI_KEEP_4K})},
      {kFrame2, IDC_V1_EXTMIC_CAPTION, kOnCaption, Join({IDS_V2_HELP_EXT_MIC})},
      {kVid1, IDC_V1_STAB_CAPTION, kOnCaption,
       Join({IDS_V2_HELP_STABILIZER, IDS_V2_HELP_STABILIZER_STAMP, IDS_V1_TIP_NO_STABILIZER_4K})},
      {kVid1, IDC_V1_VIDQ_EXTREME, kOnChoiceText, String(IDS_V2_HELP_EXTREME).substr(1)},
      {kVid1, IDC_V1_FPS2_CAPTION, kOnCaption, Join({IDS_HELP_FRAME_RATE, IDS_V2_HELP_FRAME_RATE_DISABLED})},
      {kPhoto, IDC_V1_PHOTOQ_CAPTION, kOnCaption, Join({IDS_V2_HELP_PHOTO_QUALITY})},
      {kPhoto, IDC_V1_PHOTOOSD_CAPTION, kOnCaption, Join({IDS_V2_HELP_VIDEO_OSD, IDS_V2_HELP_OSD_NOT_RECORDED})},
      {kAdv, IDC_V1_LOCK_EXPOSURE, kOnChoiceText, Join({IDS_V2_HELP_LOCK_EXPOSURE})},
      {kAdv, IDC_V1_METERING_CAPTION, kOnCaption, Join({IDS_HELP_METERING})},
      // Neither a slider's stop label nor a metering choice has help.
      {kAdv, IDC_V1_EXPOSURE_STOP2, kOnCaption, L""},
      {kAdv, IDC_V1_METERING_CENTER, kOnChoiceText, L""},
  };
  // Stops the test if the string table cannot be loaded. Without it, every expected text would be
  // empty and the rows expecting no tip could not tell anything apart.
  ASSERT_FALSE(String(IDS_HELP_DATE_FORMAT).empty()) << "the string table is there";
  for (const Case& c : cases) {
    // The Velk page runs at 2033 and the Plus page at 2011, so the shared texts are checked under
    // two different firmwares.
    EXPECT_EQ(TipOver(m_velk, c.nTab, c.nId, 2033, c.dx), c.strText) << "Velk page " << c.nTab << " control " << c.nId;
    EXPECT_EQ(TipOver(m_plus, c.nTab, c.nId, 2011, c.dx), c.strText) << "Plus page " << c.nTab << " control " << c.nId;
  }
}

TEST_F(VelkHoverHelp, ThePlusPageKeepsTheLaterTextsWhereItsTwinFollowsTheFirmware) {
  const std::wstring strLed = String(IDS_HELP_REC_LED), strTwoLeds = String(IDS_V2_HELP_RECORD_LED);
  const std::wstring strRotateOld =
      Join({IDS_HELP_VIDEO_FLIP, IDS_4K_HELP_ROTATE_AUTO, IDS_V2_HELP_ROTATE_STARTUP, IDS_V2_HELP_ROTATE_MOUNTED});
  const std::wstring strRotate =
      Join({IDS_V2_HELP_ROTATE, IDS_V2_HELP_ROTATE_AUTO, IDS_V2_HELP_ROTATE_STARTUP, IDS_V2_HELP_ROTATE_MOUNTED});
  const std::wstring strAutoRec = String(IDS_V2_HELP_AUTO_RECORD);
  const std::wstring strAutoRecWiFi = strAutoRec + String(IDS_V1_HELP_AUTOREC_WIFI);
  const std::wstring strFov = String(IDS_V2_HELP_FOV), strNarrow = String(IDS_V1_HELP_NARROW_LIMITS);
  const std::wstring strRes = String(IDS_HELP_RESOLUTION), strResShort = String(IDS_V2_HELP_RESOLUTION_SHORT);
  // For the same firmware, strVelk is the tip expected on the Velk page and strPlus the tip on the
  // Plus page.
  struct Case {
    int nTab, nId;
    long long nFirmware;
    int dx;
    std::wstring strVelk, strPlus;
  } cases[] = {
      {kFrame1, IDC_V1_LED_CAPTION, 0, kOnCaption, strLed, strTwoLeds},
      {kFrame1, IDC_V1_LED_CAPTION, 1086, kOnCaption, strLed, strTwoLeds},
      {kFrame1, IDC_V1_LED_CAPTION, 1087, kOnCaption, strTwoLeds, strTwoLeds},
      {kFrame1, IDC_V1_ROTATE_CAPTION, 0, kOnCaption, strRotate, strRotate},
      {kFrame1, IDC_V1_ROTATE_CAPTION, 2004, kOnCaption, strRotateOld, strRotate},
      {kFrame1, IDC_V1_ROTATE_CAPTION, 2016, kOnCaption, strRotate, strRotate},
      {kFrame1, IDC_V1_AUTOREC_CAPTION, 2015, kOnCaption, strAutoRec, strAutoRec},
      {kFrame1, IDC_V1_AUTOREC_CAPTION, 2016, kOnCaption, strAutoRecWiFi, strAutoRec},
      {kFrame1, IDC_V1_AUTOREC_CAPTION, 2022, kOnCaption, strAutoRecWiFi, strAutoRec},
      {kFrame1, IDC_V1_AUTOREC_CAPTION, 2023, kOnCaption, strAutoRec, strAutoRec},
      {kVid1, IDC_V1_FOV_CAPTION, 2011, kOnCaption, strFov + strNarrow, strFov},
      // Resting on "Narrow" names its limits on the Velk and hides every tip on the Plus.
      {kVid1, IDC_V1_FOV_NARROW, 2011, kOnCaption, strNarrow, L""},
      {kVid1, IDC_V1_RES1_CAPTION, 2004, kOnCaption, strRes + String(IDS_V1_HELP_RES_WIFI_KEEP), strRes},
      {kVid1, IDC_V1_RES2_CAPTION, 2005, kOnCaption, strRes + String(IDS_V1_HELP_RES_WIFI_KEEP), strResShort},
      {kVid1, IDC_V1_RES1_CAPTION, 0, kOnCaption, strRes + String(IDS_V1_HELP_RES_WIFI_KEEP), strResShort},
  };
  // The rows trace where the Velk texts turn over while the Plus page keeps one text. The LED
  // switches to two lights at 1087. Rotate uses the old text at 2004 but the new one at 0 and
  // 2016. The auto-record WiFi line appears only from 2016 through 2022. The Plus resolution text
  // is short at 0 and 2005 but full at 2004.
  for (const Case& c : cases) {
    EXPECT_EQ(TipOver(m_velk, c.nTab, c.nId, c.nFirmware, c.dx), c.strVelk) << c.nId << " at " << c.nFirmware;
    EXPECT_EQ(TipOver(m_plus, c.nTab, c.nId, c.nFirmware, c.dx), c.strPlus) << c.nId << " at " << c.nFirmware;
  }
}

TEST_F(VelkHoverHelp, TheLargeResolutionsAndTheirOnlyRateExplainThemselvesOnTheVelkOnly) {
  const std::wstring str4K = Join({IDS_V1_HELP_4K_24FPS, IDS_V1_HELP_4K_UPSCALED});
  const std::wstring str2K7 = Join({IDS_V1_HELP_2K7_30FPS, IDS_V1_HELP_2K7_INTERPOLATED});
  // This note is appended only when a firmware is known and below 1065. For example, 1064 and 1
  // get it, while 1065 and 0 (unread) do not.
  const std::wstring strNote = L"\n\u25CF Requires firmware v1.65 or greater";
  EXPECT_EQ(TipOver(m_velk, kVid1, IDC_V1_RES1_4K, 1064, kOnChoiceText), str4K + strNote);
  EXPECT_EQ(TipOver(m_velk, kVid1, IDC_V1_RES2_2K7, 1, kOnChoiceText), str2K7 + strNote);
  EXPECT_EQ(TipOver(m_velk, kVid1, IDC_V1_RES2_4K, 1065, kOnChoiceText), str4K);
  EXPECT_EQ(TipOver(m_velk, kVid1, IDC_V1_RES1_2K7, 0, kOnChoiceText), str2K7) << "no firmware read: no note";

  // "24 fps" speaks only while 4K of its own mode is chosen.
  ::CheckRadioButton(m_velk.m_vid1.m_hWnd, IDC_V1_RES1_4K, IDC_V1_RES1_WVGA, IDC_V1_RES1_1080P);
  EXPECT_EQ(TipOver(m_velk, kVid1, IDC_V1_FPS1_24, 2033, kOnChoiceText), L"");
  ::CheckRadioButton(m_velk.m_vid1.m_hWnd, IDC_V1_RES1_4K, IDC_V1_RES1_WVGA, IDC_V1_RES1_4K);
  // With 4K chosen in mode I, the same hover now gives the 4K 24 fps help.
  EXPECT_EQ(TipOver(m_velk, kVid1, IDC_V1_FPS1_24, 2033, kOnChoiceText), String(IDS_V1_HELP_4K_24FPS));
  EXPECT_EQ(TipOver(m_velk, kVid1, IDC_V1_FPS2_24, 2033, kOnChoiceText), L"") << "mode II has no 4K chosen";
  ::CheckRadioButton(m_velk.m_vid1.m_hWnd, IDC_V1_RES2_4K, IDC_V1_RES2_WVGA, IDC_V1_RES2_2K7);
  // Choosing 2.7K in mode II makes its 30 fps choice explain the 2.7K rate.
  EXPECT_EQ(TipOver(m_velk, kVid1, IDC_V1_FPS2_30, 2033, kOnChoiceText), String(IDS_V1_HELP_2K7_30FPS));

  // On the Plus page the same ids are 1080p and 720p, and its rates have no such help.
  ASSERT_EQ(m_plus.Text(m_plus.m_vid1, IDC_L1_RES1_1080P), L"1920x1080 (1080p)");
  ::CheckRadioButton(m_plus.m_vid1.m_hWnd, IDC_L1_RES1_1080P, IDC_L1_RES1_WVGA, IDC_L1_RES1_1080P);
  // Even at 1064, below the note's threshold on the Velk, the Plus 1080p choice has no tip.
  EXPECT_EQ(TipOver(m_plus, kVid1, IDC_L1_RES1_1080P, 1064, kOnChoiceText), L"");
  EXPECT_EQ(TipOver(m_plus, kVid1, IDC_V1_FPS1_24, 1064, kOnChoiceText), L"");
}

TEST_F(VelkHoverHelp, RotateChoicesTellWhetherTheyAreTheStartupChoice) {
  // Both sets run through the same checks. The casts give the initializer list one element type,
  // the common base.
  for (VelkPageHostSet* pSet : {static_cast<VelkPageHostSet*>(&m_velk), static_cast<VelkPageHostSet*>(&m_plus)}) {
    CDlgVelk1Frame1& f = *static_cast<CDlgVelk1Frame1*>(pSet->Pages()[kFrame1]);
    pSet->Show(kFrame1);
    // Clicking a rotate choice moves the start-up marker onto it, which picks the MARKED text for
    // that choice and SELECT for the others.
    pSet->Click(f, IDC_V1_ROTATE_INVERTED);
    EXPECT_EQ(TipOver(*pSet, kFrame1, IDC_V1_ROTATE_INVERTED, 2033, kOnChoiceText), String(IDS_V2_HELP_ROTATE_MARKED));
    EXPECT_EQ(TipOver(*pSet, kFrame1, IDC_V1_ROTATE_MIRROR_V, 2033, kOnChoiceText), String(IDS_V2_HELP_ROTATE_SELECT));
    // While Auto is chosen, the rotate tips switch to their AUTO variants.
    pSet->Click(f, IDC_V1_ROTATE_AUTO);
    EXPECT_EQ(TipOver(*pSet, kFrame1, IDC_V1_ROTATE_INVERTED, 2033, kOnChoiceText),
              String(IDS_V2_HELP_ROTATE_AUTO_MARKED));
    EXPECT_EQ(TipOver(*pSet, kFrame1, IDC_V1_ROTATE_NO, 2033, kOnChoiceText), String(IDS_V2_HELP_ROTATE_AUTO_SELECT));
    // The box of the choice is no part of its caption.
    EXPECT_EQ(TipOver(*pSet, kFrame1, IDC_V1_ROTATE_NO, 2033, kOnCaption), L"");
  }
}

TEST_F(VelkHoverHelp, HiddenCaptionsAndSwitchedOffTipsShowNothing) {
  // At 1086 the WiFi caption is hidden and gives no tip. At 1087 it shows and gives three joined
  // texts.
  EXPECT_EQ(TipOver(m_velk, kFrame2, IDC_V1_WIFIAUTO_CAPTION, 1086), L"") << "no WiFi before 1087";
  EXPECT_EQ(TipOver(m_velk, kFrame2, IDC_V1_WIFIAUTO_CAPTION, 1087),
            Join({IDS_V2_HELP_WIFI_AUTO, IDS_V2_HELP_WIFI_AUTO_IGNORED, IDS_V2_HELP_WIFI_SEE_GUIDE}));
  // On the Velk at 2015 the horizontal mirror choice is hidden, so hovering it gives nothing. On
  // the Plus at 2004 it still gives the SELECT text.
  EXPECT_EQ(TipOver(m_velk, kFrame1, IDC_V1_ROTATE_MIRROR_H, 2015, kOnChoiceText), L"") << "hidden mirror";
  EXPECT_EQ(TipOver(m_plus, kFrame1, IDC_V1_ROTATE_MIRROR_H, 2004, kOnChoiceText), String(IDS_V2_HELP_ROTATE_SELECT));
  for (VelkPageHostSet* pSet : {static_cast<VelkPageHostSet*>(&m_velk), static_cast<VelkPageHostSet*>(&m_plus)}) {
    // The switch is never set back in this test. Each test gets a new fixture, so it does not
    // carry over.
    pSet->m_bShowToolTips = FALSE;
    EXPECT_EQ(TipOver(*pSet, kFrame1, IDC_V1_DATEFMT_CAPTION, 2033), L"");
    EXPECT_EQ(TipOver(*pSet, kAdv, IDC_V1_LOCK_WB, 2033, kOnChoiceText), L"");
  }
}

TEST_F(VelkHoverHelp, PictureOfATipOverItsCaption) {
  // Asserted so that no picture is taken when the tip did not show in the first place.
  ASSERT_EQ(TipOver(m_plus, kVid1, IDC_V1_CLIP_CAPTION, 2011), Join({IDS_HELP_CLIP_LENGTH, IDS_HELP_CLIP_LOOP}));
  CSettingsPage& page = m_plus.m_vid1;
  // Hides the Velk set's pages, which the fixture also created, so only the Plus host and its tip
  // remain to be drawn.
  for (CSettingsPage* p : m_velk.Pages()) p->ShowWindow(SW_HIDE);
  // The tip stays while the cursor rests on its caption; the windows get time to paint.
  for (int i = 0; i < 30; ++i) {
    ::RedrawWindow(m_plus.m_host.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ::RedrawWindow(page.m_wndTip.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // Thirty rounds of redraw, pump and 10 ms sleep give about 300 ms in which the cursor stays on
    // the caption.
    testsupport::PumpPending();
    ::Sleep(10);
  }
  ASSERT_TRUE(page.m_wndTip.IsWindowVisible());
  // Saves the Plus host window as a PNG, with the tip window passed in the list of extra windows.
  EXPECT_TRUE(testsupport::SaveWindowPng(m_plus.m_host.m_hWnd, L"velkl1_video_tip", {page.m_wndTip.m_hWnd}));
}

}  // namespace
