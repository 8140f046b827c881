// The Orvian2 engine on its real pages: showing a profile, reading it back, and the rules
// that enable, hide and correct controls by firmware and by the other values.
#include <gtest/gtest.h>

#include "Orvian2PageHost.h"
#include "engines/syscfg/CMySettingsOrvian2.h"
#include "res/pages_ids.h"
#include "support/Gallery.h"

namespace {

using o2test::Pages;

// Wires the engine straight to the pages through its member pointers. Wire must run before any
// engine call, and with bAll false frame2 and adv stay null, which is the older tab set.
class Orvian2Binding : public ::testing::Test {
 protected:
  void Wire(Pages& pages, long long nFirmware, bool bAll = true) {
    m_info.nCameraType = CAMERA_TYPE_ORVIAN2;
    m_info.nFirmwareVersion = nFirmware;
    m_engine.m_pCameraInfo = &m_info;
    m_engine.m_pDlgFrame1 = &pages.frame1;
    m_engine.m_pDlgFrame2 = bAll ? &pages.frame2 : nullptr;
    m_engine.m_pDlgFrameVid1 = &pages.vid1;
    m_engine.m_pDlgFrameVid2 = &pages.vid2;
    m_engine.m_pDlgFramePhoto = &pages.photo;
    m_engine.m_pDlgFrameAdv = bAll ? &pages.adv : nullptr;
  }
  // These helpers read control state directly from Win32 rather than through the engine, so they
  // see what the engine actually did.
  static bool Checked(CWnd& page, int nId) { return ::IsDlgButtonChecked(page.m_hWnd, nId) == BST_CHECKED; }
  static bool Enabled(CWnd& page, int nId) { return ::IsWindowEnabled(::GetDlgItem(page.m_hWnd, nId)) != FALSE; }
  static bool Visible(CWnd& page, int nId) {
    // Tests the WS_VISIBLE style bit rather than calling IsWindowVisible, which also checks parent
    // windows; a control therefore counts as shown even while its page is hidden.
    return (::GetWindowLongW(::GetDlgItem(page.m_hWnd, nId), GWL_STYLE) & WS_VISIBLE) != 0;
  }

  CMySettingsOrvian2 m_engine;
  CameraInfo m_info = {};
};

// A profile with a value other than the default in every group.
ProfileRecord Distinct() {
  ProfileRecord p;
  p.TimeSync = 0;
  p.DateFormat = 2;
  p.LensType = 1;
  p.RecordLED = 0;
  p.PowerOnMode = 1;
  p.PowerOnRecord = 0;
  p.PowerOnRecordExt = 1;
  p.PowerOff = 3;
  p.ButtonOnDelay = 1;
  p.ButtonOffDelay = 1;
  p.USBCharging = 1;
  p.Frequency = 1;
  p.VideoOut = 1;
  p.MotionDetect = 1;
  p.MotionSensitivity = 2;
  p.MotionTimeout = 3;
  p.PhotoStamp = 1;
  p.PhotoFlip = 3;
  p.PhotoSize = 2;
  p.TimeLapse = 8;
  p.AudioVolume1 = 2;
  p.AudioVolume2 = 3;
  p.TimeStamp1 = 0;
  p.VideoResolution1 = 2;
  p.VideoResolution2 = 1;
  // Rate index 5 is shown as the 25 fps button at firmware 2000006, as the first test checks.
  p.VideoFrameRate1 = 5;
  p.VideoFrameRate2 = 1;
  p.MovieWDR1 = 0;
  p.VideoBitStream1 = 1;
  p.VideoQuality1 = 6;
  p.VideoQuality2 = 0;
  p.FlipVideo1 = 2;
  p.VideoCodec2 = 1;
  p.LoopRecord1 = 1;
  p.VideoLength1 = 1;
  p.VideoLength2 = 0;
  p.AEAWBLock = 3;
  p.Metering = 4;
  p.ImgExposurePriority = 1;
  p.ImgSharpness = 40;
  p.ImgExposure = -128;
  p.ImgContrast = 128;
  p.ImgSaturation = -7;
  p.ImgColorSetting = 6;
  p.ImgWhiteBal = 8;
  // The three custom gains are spread over three slots, one channel each, so the round trip
  // touches every slot.
  p.ImgWhiteBalRed1 = 300;
  p.ImgWhiteBalGreen2 = 256;
  p.ImgWhiteBalBlue3 = 999;
  return p;
}

using Field = int ProfileRecord::*;
// Lists exactly the fields Distinct sets, so each one is compared after a round trip.
const Field kAllFields[] = {
    &ProfileRecord::TimeSync,         &ProfileRecord::DateFormat,        &ProfileRecord::LensType,
    &ProfileRecord::RecordLED,        &ProfileRecord::PowerOnMode,       &ProfileRecord::PowerOnRecord,
    &ProfileRecord::PowerOnRecordExt, &ProfileRecord::PowerOff,          &ProfileRecord::ButtonOnDelay,
    &ProfileRecord::ButtonOffDelay,   &ProfileRecord::USBCharging,       &ProfileRecord::Frequency,
    &ProfileRecord::VideoOut,         &ProfileRecord::MotionDetect,      &ProfileRecord::MotionSensitivity,
    &ProfileRecord::MotionTimeout,    &ProfileRecord::PhotoStamp,        &ProfileRecord::PhotoFlip,
    &ProfileRecord::PhotoSize,        &ProfileRecord::TimeLapse,         &ProfileRecord::AudioVolume1,
    &ProfileRecord::AudioVolume2,     &ProfileRecord::TimeStamp1,        &ProfileRecord::VideoResolution1,
    &ProfileRecord::VideoResolution2, &ProfileRecord::VideoFrameRate1,   &ProfileRecord::VideoFrameRate2,
    &ProfileRecord::MovieWDR1,        &ProfileRecord::VideoBitStream1,   &ProfileRecord::VideoQuality1,
    &ProfileRecord::VideoQuality2,    &ProfileRecord::FlipVideo1,        &ProfileRecord::VideoCodec2,
    &ProfileRecord::LoopRecord1,      &ProfileRecord::VideoLength1,      &ProfileRecord::VideoLength2,
    &ProfileRecord::AEAWBLock,        &ProfileRecord::Metering,          &ProfileRecord::ImgExposurePriority,
    &ProfileRecord::ImgSharpness,     &ProfileRecord::ImgExposure,       &ProfileRecord::ImgContrast,
    &ProfileRecord::ImgSaturation,    &ProfileRecord::ImgColorSetting,   &ProfileRecord::ImgWhiteBal,
    &ProfileRecord::ImgWhiteBalRed1,  &ProfileRecord::ImgWhiteBalGreen2, &ProfileRecord::ImgWhiteBalBlue3,
};

TEST_F(Orvian2Binding, EveryGroupShowsAndReadsBackItsValue) {
  Pages pages(2000006);
  Wire(pages, 2000006);
  ProfileRecord shown = Distinct();
  m_engine.SetScreenDataFromProfile(&shown, TRUE);
  EXPECT_TRUE(Checked(pages.frame1, IDC_O2_AUTOREC_EXTERNAL));
  EXPECT_TRUE(Checked(pages.vid1, IDC_O2_RATE_25));
  // AEAWBLock 3 shows with the white-balance lock checked and the exposure lock unchecked.
  EXPECT_TRUE(Checked(pages.adv, IDC_O2_LOCK_WB));
  EXPECT_FALSE(Checked(pages.adv, IDC_O2_LOCK_EXPOSURE));
  ProfileRecord read;
  m_engine.GetScreenDataFromProfile(&read);
  // The message is the field's int offset from DateFormat, which identifies the failing field.
  for (Field f : kAllFields) EXPECT_EQ(read.*f, shown.*f) << (&(shown.*f) - &shown.DateFormat);
}

// Shows a profile twice on the same pages. The second show must clear each radio group before
// checking a button, or VBR would stay checked from the first.
TEST_F(Orvian2Binding, ValuesWithoutAButtonShowTheDefaultAndEveryGroupIsCleared) {
  Pages pages(2000003);
  Wire(pages, 2000003);
  ProfileRecord p = Distinct();
  p.VideoBitStream1 = 1;
  m_engine.SetScreenDataFromProfile(&p, TRUE);
  ASSERT_TRUE(Checked(pages.vid1, IDC_O2_BITRATE_VBR));
  p.VideoBitStream1 = 0;
  p.PowerOff = 9;         // -> Off, reads back 0
  p.ImgWhiteBal = 12;     // -> Auto
  p.VideoFrameRate2 = 3;  // older class: 30 fps with WDR folded, reads back 2
  p.VideoLength1 = 7;     // -> the longest button, reads back 3
  m_engine.SetScreenDataFromProfile(&p, TRUE);
  EXPECT_TRUE(Checked(pages.vid1, IDC_O2_BITRATE_CBR));
  EXPECT_FALSE(Checked(pages.vid1, IDC_O2_BITRATE_VBR)) << "the group was cleared first";
  ProfileRecord read;
  m_engine.GetScreenDataFromProfile(&read);
  EXPECT_EQ(read.PowerOff, 0);
  EXPECT_EQ(read.ImgWhiteBal, 0);
  EXPECT_EQ(read.VideoFrameRate2, 2);
  EXPECT_EQ(read.VideoLength1, 3);
  // No button of a group checked: the group's default.
  ::CheckDlgButton(pages.vid2.m_hWnd, IDC_O2_CLIP_3, BST_UNCHECKED);
  ::CheckDlgButton(pages.vid2.m_hWnd, IDC_O2_QUALITY_HIGHEST, BST_UNCHECKED);
  m_engine.GetScreenDataFromProfile(&read);
  // With no button checked, mode 2 reads clip length 4 and quality 3.
  EXPECT_EQ(read.VideoLength2, 4);
  EXPECT_EQ(read.VideoQuality2, 3);
}

// Custom gains travel as nine-character compare strings of three digits per channel: red 300 with
// green and blue 0 gives "300000000". The slot on the slider shows its gains in the edits instead.
TEST_F(Orvian2Binding, CustomGainsTravelInTheStopLabelsCompareStrings) {
  Pages pages(2000006);
  Wire(pages, 2000006);
  ProfileRecord p = Distinct();
  m_engine.SetScreenDataFromProfile(&p, TRUE);
  CString str = advrows::TrackText(pages.adv.GetDlgItem(IDC_O2_WB_CUSTOM1), TRACK_GET_COMPARE2);
  EXPECT_STREQ(str, L"300000000");
  EXPECT_STREQ(advrows::TrackText(pages.adv.GetDlgItem(IDC_O2_WB_TUNGSTEN), TRACK_GET_COMPARE1), L"332256627");
  // Custom 2 is on the slider: its gains are in the edits.
  EXPECT_STREQ(pages.adv.GetDlgItem(IDC_O2_GAIN_GREEN_EDIT)->GetWindowText(), L"256");
  // An eight-character string, so all three custom-3 gains read as 0.
  advrows::SetTrackText(pages.adv.GetDlgItem(IDC_O2_WB_CUSTOM3), TRACK_SET_COMPARE2, L"12345678");
  ProfileRecord read;
  m_engine.GetScreenDataFromProfile(&read);
  EXPECT_EQ(read.ImgWhiteBalRed1, 300);
  EXPECT_EQ(read.ImgWhiteBalBlue3, 0) << "a text that is not nine characters reads as 0, 0, 0";
}

// Without frame2 and adv, reading must leave the caller's motion timeout and sharpness untouched,
// while PhotoSize is still read from the photo page.
TEST_F(Orvian2Binding, OlderTabSetLeavesMotionAndImageFieldsAlone) {
  Pages pages(21, false);
  Wire(pages, 21, false);
  ProfileRecord p = Distinct();
  m_engine.SetScreenDataFromProfile(&p, TRUE);
  ProfileRecord read;
  read.MotionTimeout = 1;
  read.ImgSharpness = -5;
  m_engine.GetScreenDataFromProfile(&read);
  EXPECT_EQ(read.MotionTimeout, 1);
  EXPECT_EQ(read.ImgSharpness, -5);
  EXPECT_EQ(read.PhotoSize, 2);
}

// Holds the mode 2 inputs, the values expected back after the rules run, and whether the 1080, 120
// fps and 20-minute clip buttons end up enabled.
struct RuleCase {
  const char* name;
  long long firmware;
  int res, rate, wdr, length;  // mode 2 unless noted
  int expRes, expRate, expWdr, expLength;
  bool b1080, bHigh, bClip;
};

// Each case builds fresh pages for its firmware. For example, on older firmware 1080p at 100 fps
// (res 0, rate 4) reads back res 1, and 1080p 60 with WDR 1 and clip 3 reads back WDR 0 and clip
// 2.
TEST_F(Orvian2Binding, VideoRulesCorrectImpossibleChoices) {
  const RuleCase kCases[] = {
      {"older 1080p 120", 2000003, 0, 0, 0, 0, 0, 1, 0, 0, true, false, false},
      {"older 1080p 100", 2000003, 0, 4, 0, 0, 1, 4, 0, 0, false, false, true},
      {"older 720p 100", 2000003, 1, 4, 0, 0, 1, 4, 0, 0, false, true, true},
      {"older 1080p 60 drops WDR", 2000003, 0, 1, 1, 3, 0, 1, 0, 2, true, false, false},
      {"newer 1080p 30 keeps Double", 2000006, 0, 2, 2, 0, 0, 2, 2, 0, true, false, true},
      {"newer 1080p 60 turns Double to On", 2000006, 0, 1, 2, 0, 0, 1, 1, 0, true, false, false},
      {"newer 1080p 100", 2000006, 0, 3, 0, 0, 1, 3, 0, 0, false, false, true},
      {"short clips at 720p 120", 1500000, 1, 0, 0, 3, 1, 0, 0, 2, false, true, false},
      {"long clips on later firmware", 2013000, 1, 0, 0, 3, 1, 0, 0, 3, false, true, true},
  };
  for (const RuleCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Pages pages(c.firmware);
    Wire(pages, c.firmware);
    ProfileRecord p;
    p.VideoResolution2 = c.res;
    p.VideoFrameRate2 = c.rate;
    p.MovieWDR2 = c.wdr;
    p.VideoLength2 = c.length;
    m_engine.SetScreenDataFromProfile(&p, TRUE);
    // Reading happens only after EnableAllFields, the step whose corrections these cases check.
    m_engine.EnableAllFields(TRUE, FALSE);
    ProfileRecord read;
    m_engine.GetScreenDataFromProfile(&read);
    EXPECT_EQ(read.VideoResolution2, c.expRes);
    EXPECT_EQ(read.VideoFrameRate2, c.expRate);
    EXPECT_EQ(read.MovieWDR2, c.expWdr);
    EXPECT_EQ(read.VideoLength2, c.expLength);
    EXPECT_EQ(Enabled(pages.vid2, IDC_O2_RES_1080), c.b1080);
    EXPECT_EQ(Enabled(pages.vid2, IDC_O2_RATE_120), c.bHigh);
    EXPECT_EQ(Enabled(pages.vid2, IDC_O2_CLIP_20), c.bClip);
  }
}

// The 50 fps and VBR buttons appear together, and Double appears only at 2000006. Lens B is
// enabled at 0 and from 2005000, and the mode 1 clip caption reads "Max." at 0 and from 2013000.
TEST_F(Orvian2Binding, FirmwareDecidesWhatIsShown) {
  struct Case {
    long long firmware;
    bool bPal, bDouble, bLens;
    const wchar_t* clipCaption;
  };
  const Case kCases[] = {
      {0, false, false, true, L"Max."},           {21, false, false, false, L"20 Mins."},
      {2000000, true, false, false, L"20 Mins."}, {2000001, false, false, false, L"20 Mins."},
      {2000006, true, true, false, L"20 Mins."},  {2000008, true, false, false, L"20 Mins."},
      {2005000, true, false, true, L"20 Mins."},  {2013000, true, false, true, L"Max."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.firmware);
    Pages pages(c.firmware);
    Wire(pages, c.firmware);
    ProfileRecord p;
    m_engine.SetScreenDataFromProfile(&p, TRUE);
    m_engine.EnableAllFields(TRUE, FALSE);
    for (CWnd* page : {static_cast<CWnd*>(&pages.vid1), static_cast<CWnd*>(&pages.vid2)}) {
      EXPECT_EQ(Visible(*page, IDC_O2_RATE_50), c.bPal);
      EXPECT_EQ(Visible(*page, IDC_O2_BITRATE_VBR), c.bPal);
      EXPECT_EQ(Visible(*page, IDC_O2_WDR_DOUBLE), c.bDouble);
    }
    EXPECT_EQ(Enabled(pages.frame1, IDC_O2_LENS_B), c.bLens);
    EXPECT_STREQ(pages.vid1.GetDlgItem(IDC_O2_CLIP_20)->GetWindowText(), c.clipCaption);
    EXPECT_STREQ(pages.vid2.GetDlgItem(IDC_O2_CLIP_20)->GetWindowText(), L"Max.") << "mode 2 keeps its caption";
  }
}

TEST_F(Orvian2Binding, DisablingEverythingHidesDoubleWithoutFirmware) {
  Pages pages(0);
  Wire(pages, 0);
  // Clears the camera type after Wire. Disabling still disables every page and hides Double.
  m_info.nCameraType = 0;
  m_engine.EnableAllFields(FALSE, FALSE);
  EXPECT_FALSE(Enabled(pages.frame1, IDC_O2_SYNC_NO));
  EXPECT_FALSE(Enabled(pages.adv, IDC_O2_WB_SLIDER));
  EXPECT_FALSE(Visible(pages.vid1, IDC_O2_WDR_DOUBLE));
  m_engine.EnableAllFields(TRUE, FALSE);  // no camera type: the rules leave the pages alone
  EXPECT_TRUE(Enabled(pages.frame1, IDC_O2_SYNC_NO));
}

// Mode 1 is set to res 0, rate 2 and WDR 2, a choice the rule cases show is kept at 2000006, so
// the picture shows Double checked.
TEST_F(Orvian2Binding, PicturesOfEveryPage) {
  Pages pages(2000006);
  Wire(pages, 2000006);
  ProfileRecord p = Distinct();
  p.VideoFrameRate1 = 2;
  p.VideoResolution1 = 0;
  p.MovieWDR1 = 2;
  m_engine.SetScreenDataFromProfile(&p, TRUE);
  m_engine.EnableAllFields(TRUE, FALSE);
  const std::pair<CSettingsPage*, const wchar_t*> kShots[] = {
      {&pages.frame1, L"orvian2_basic"}, {&pages.frame2, L"orvian2_misc"}, {&pages.vid1, L"orvian2_mode1"},
      {&pages.vid2, L"orvian2_mode2"},   {&pages.photo, L"orvian2_photo"}, {&pages.adv, L"orvian2_advanced"},
  };
  for (const auto& [page, name] : kShots) {
    pages.Show(*page);
    // Paints the page and its children at once, so the saved picture holds the state just set.
    page->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_TRUE(testsupport::SaveWindowPng(page->m_hWnd, name)) << name;
  }
  // The older set: its video page at firmware 21.
  Pages older(21, false);
  Wire(older, 21, false);
  // The same engine, now wired to the new older pages, must show the profile again because those
  // pages start blank.
  m_engine.SetScreenDataFromProfile(&p, TRUE);
  m_engine.EnableAllFields(TRUE, FALSE);
  older.Show(older.vid1);
  EXPECT_TRUE(testsupport::SaveWindowPng(older.vid1.m_hWnd, L"orvian2_fw1_mode1"));
}

}  // namespace
