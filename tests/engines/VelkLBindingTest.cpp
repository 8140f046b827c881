// The Velk Plus engine on its real pages: the first set at 2004 and 2005, the later set of
// 2012 and 2013 with the first photo page, and the full later set; values shown and read
// back, the enable rules, the custom gains and the pictures of every page.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "VelkLPageHost.h"
#include "camera/WebcamChannel.h"
#include "sim/SimSystem.h"
#include "sim/SimWebcam.h"
#include "support/PlainRadios.h"

#include <commctrl.h>

namespace {

using R = ProfileRecord;

// Shows the profile on the engine's pages and reads it back into a fresh, default-constructed
// record. Any field the read does not write therefore keeps its ProfileRecord default in the
// result, not the value passed in. The show passes TRUE as its second argument, the same form the
// gallery tests use.
ProfileRecord RoundTrip(CMySettingsVelkL& engine, const ProfileRecord& in) {
  engine.SetScreenDataFromProfile(&in, TRUE);
  ProfileRecord out;
  engine.GetScreenDataFromProfile(&out);
  return out;
}

// Values apart from every default, one a group.
ProfileRecord FirstSetValues() {
  ProfileRecord p;
  // Each line chains assignments with the comma operator, which runs them left to right just like
  // separate statements; every group gets one value that differs from its default.
  p.TimeSync = 0, p.RecordLED = 2, p.TimeStamp1 = 1, p.FlipVideo1 = 3, p.AutoFlip1 = 0, p.Frequency = 1;
  p.VideoOut = 1, p.VideoOutFullScreen = 1, p.DateFormat = 2, p.PowerOff = 4, p.PowerOnRecordExt = 1;
  p.PowerOffExtDelay = 1, p.PowerOffExtDelayTime = 6, p.OSDLanguage = 5;
  p.MotionDetect = 1, p.MotionSensitivity = 2, p.MotionTimeout = 5, p.GSensor1 = 3, p.WiFiAuto1 = 1;
  p.WiFiKeepConnect1 = 1, p.Beeper = 1, p.ExternalMic = 1;
  p.AudioOnly1 = 3, p.ImageStabilizer = 1, p.LoopRecord1 = 1, p.VideoOSD = 1, p.VideoFormat1 = 0;
  // Mode 2 at WVGA is only shown on firmware 2004, per the firmware rule test, which is why the
  // round trip below runs on a 2004 set and expects IDC_L1_RES2_WVGA checked.
  p.VideoResolution1 = VELKL_RES_720P, p.VideoFrameRate1 = VELK_FPS_50;
  p.VideoResolution2 = VELKL_RES_WVGA, p.VideoFrameRate2 = VELK_FPS_240;
  p.VideoQuality1 = 3, p.VideoLength1 = 2, p.VideoAOV1 = 1;
  p.PhotoSize = 1, p.PhotoQuality = 0, p.TimeLapse = 5, p.TimeLapseLength = 6, p.PowerBurst = 3, p.ShutterMode = 3;
  p.PhotoOSD = 1;
  // Metering 6 is the value the round trip test expects to check IDC_L1_METERING_LOWLIGHT on the
  // advanced page.
  p.ImgSharpness = 4, p.ImgExposure = 11, p.ImgSaturation = 1, p.ImgWhiteBal = 3, p.AEAWBLock = 2, p.Metering = 6;
  return p;
}

// The fields the first set shows, for comparing profiles.
std::vector<int> FirstSetFields(const ProfileRecord& p) {
  // The order is fixed, so when two vectors differ, gtest prints both lists and the differing
  // index names the field. For example, index 0 is TimeSync and index 27 is VideoResolution1.
  return {p.TimeSync,
          p.RecordLED,
          p.TimeStamp1,
          p.FlipVideo1,
          p.AutoFlip1,
          p.Frequency,
          p.VideoOut,
          p.VideoOutFullScreen,
          p.DateFormat,
          p.PowerOff,
          p.PowerOnRecordExt,
          p.PowerOffExtDelay,
          p.PowerOffExtDelayTime,
          p.OSDLanguage,
          p.MotionDetect,
          p.MotionSensitivity,
          p.MotionTimeout,
          p.GSensor1,
          p.WiFiAuto1,
          p.WiFiKeepConnect1,
          p.Beeper,
          p.ExternalMic,
          p.AudioOnly1,
          p.ImageStabilizer,
          p.LoopRecord1,
          p.VideoOSD,
          p.VideoFormat1,
          p.VideoResolution1,
          p.VideoFrameRate1,
          p.VideoResolution2,
          p.VideoFrameRate2,
          p.VideoQuality1,
          p.VideoLength1,
          p.VideoAOV1,
          p.PhotoSize,
          p.PhotoQuality,
          p.TimeLapse,
          p.TimeLapseLength,
          p.PowerBurst,
          p.ShutterMode,
          p.PhotoOSD,
          p.ImgSharpness,
          p.ImgExposure,
          p.ImgSaturation,
          p.ImgWhiteBal,
          p.AEAWBLock,
          p.Metering};
}

// Every group at another value than FirstSetValues gives it.
ProfileRecord OtherFirstSetValues() {
  // Every group differs from FirstSetValues. So if a button from one profile is left checked when
  // the other is shown, it sits beside the new choice and the read-back shows the mismatch.
  ProfileRecord p;
  p.TimeSync = 1, p.RecordLED = 1, p.TimeStamp1 = 2, p.FlipVideo1 = 0, p.AutoFlip1 = 1, p.Frequency = 0;
  p.VideoOut = 0, p.VideoOutFullScreen = 0, p.DateFormat = 1, p.PowerOff = 1, p.PowerOnRecordExt = 0;
  p.PowerOffExtDelay = 2, p.PowerOffExtDelayTime = 0, p.OSDLanguage = 3;  // no time without the time-out
  p.MotionDetect = 0, p.MotionSensitivity = 0, p.MotionTimeout = 1, p.GSensor1 = 1, p.WiFiAuto1 = 0;
  p.WiFiKeepConnect1 = 0, p.Beeper = 0, p.ExternalMic = 0;
  p.AudioOnly1 = 1, p.ImageStabilizer = 0, p.LoopRecord1 = 0, p.VideoOSD = 0, p.VideoFormat1 = 1;
  p.VideoResolution1 = VELKL_RES_1080P, p.VideoFrameRate1 = VELK_FPS_30;
  p.VideoResolution2 = VELKL_RES_720P, p.VideoFrameRate2 = VELK_FPS_60;
  p.VideoQuality1 = 0, p.VideoLength1 = 4, p.VideoAOV1 = 0;
  p.PhotoSize = 4, p.PhotoQuality = 2, p.TimeLapse = 1, p.TimeLapseLength = 2, p.PowerBurst = 1, p.ShutterMode = 1;
  p.PhotoOSD = 0;
  p.ImgSharpness = 1, p.ImgExposure = 3, p.ImgSaturation = 9, p.ImgWhiteBal = 1, p.AEAWBLock = 3, p.Metering = 0;
  return p;
}

// --- first set ---

TEST(VelkLFirstSet, EveryGroupShowsItsValueAndReadsItBack) {
  // Firmware 2004 is used because it is the firmware that shows the WVGA buttons that
  // VideoResolution2 needs.
  VelkL1PageSet set(2004);
  const ProfileRecord in = FirstSetValues();
  EXPECT_EQ(FirstSetFields(RoundTrip(set.m_engine, in)), FirstSetFields(in));
  // Besides the field-by-field comparison, the test pins a few value-to-control links: RecordLED 2
  // to the top LED button, mode 2 WVGA to its button, and Metering 6 to low-light metering.
  EXPECT_TRUE(set.Checked(set.m_frame1, IDC_V1_LED_TOP));
  EXPECT_TRUE(set.Checked(set.m_vid1, IDC_L1_RES2_WVGA));
  EXPECT_TRUE(set.Checked(set.m_adv, IDC_L1_METERING_LOWLIGHT));
  // The date format choice of 2 is read from the engine itself, not from a returned profile.
  EXPECT_EQ(set.m_engine.GetDateFormatChoice(), 2);
}

// With radios that leave their group as it is, each profile shown still reads back as it
// was shown: every choice of every group is cleared first, the rotations included.
TEST(VelkLFirstSet, ProfilesShownInTurnReadBackAsShownWhereRadiosLeaveTheirGroup) {
  VelkL1PageSet set(2011);
  // Plain radios do not uncheck their neighbours when one is checked. Any button the engine does
  // not clear itself therefore stays checked into the next profile.
  for (CSettingsPage* pPage : set.Pages()) testsupport::MakeRadiosPlain(pPage->m_hWnd);
  // The first profile is shown again after the second one. A leftover from the second profile
  // would then break a read that had already passed once.
  const ProfileRecord profiles[] = {FirstSetValues(), OtherFirstSetValues(), FirstSetValues()};
  for (const ProfileRecord& in : profiles) EXPECT_EQ(FirstSetFields(RoundTrip(set.m_engine, in)), FirstSetFields(in));
}

TEST(VelkLFirstSet, ValuesWithoutAChoiceShowTheDefault) {
  VelkL1PageSet set(2005);
  ProfileRecord in;
  // There is no button for time 9, so the delay group shows "disconnect immediately" and reads
  // back 0. The 9 comes back through the edit that the spin filled, not through a button.
  in.PowerOffExtDelay = 1, in.PowerOffExtDelayTime = 9;  // no button for time 9
  // Exposure 20 is beyond the slider, which is expected to land at position 6. RecordLED 7 has no
  // button and reads back as 0.
  in.ImgExposure = 20;
  in.RecordLED = 7;
  const ProfileRecord out = RoundTrip(set.m_engine, in);
  EXPECT_TRUE(set.Checked(set.m_frame1, IDC_V1_DISCONNECT_IMMEDIATE));
  EXPECT_EQ(out.PowerOffExtDelay, 0);
  EXPECT_EQ(out.PowerOffExtDelayTime, 9);  // from the edit the spin filled
  EXPECT_EQ(set.SliderPos(set.m_adv, IDC_V1_EXPOSURE_SLIDER), 6);
  EXPECT_EQ(out.RecordLED, 0);
  // With delay 2, the value 2 comes back even though time 9 still has no button. Only delay 1
  // depends on a time button existing.
  in.PowerOffExtDelay = 2;
  EXPECT_EQ(RoundTrip(set.m_engine, in).PowerOffExtDelay, 2);
}

// One row per firmware: whether the WVGA buttons are shown, whether the two light-priority
// metering buttons are enabled, and which 720p frame rates are enabled.
struct FirmwareRule {
  long long nFirmware;
  bool bWvga, bLightPriority;
  std::vector<int> anRates720;  // the 720p frame rates offered, by their nine-rate number
};

TEST(VelkLFirstSet, FirmwareDecidesResolutionsRatesAndMetering) {
  const FirmwareRule rules[] = {
      {2004, true, false, {VELK_FPS_120, VELK_FPS_60, VELK_FPS_100, VELK_FPS_50}},
      {2005,
       false,
       true,
       {VELK_FPS_120, VELK_FPS_60, VELK_FPS_30, VELK_FPS_100, VELK_FPS_50, VELK_FPS_25, VELK_FPS_24}},
  };
  // Index i in this array must equal rate number i, because the loop below looks up i in
  // anRates720 and then tests the button kRates1[i].
  const int kRates1[] = {IDC_V1_FPS1_240, IDC_V1_FPS1_120, IDC_V1_FPS1_60, IDC_V1_FPS1_30, IDC_V1_FPS1_100,
                         IDC_V1_FPS1_50,  IDC_V1_FPS1_48,  IDC_V1_FPS1_25, IDC_V1_FPS1_24};
  for (const FirmwareRule& r : rules) {
    VelkL1PageSet set(r.nFirmware);
    ProfileRecord in;
    in.VideoResolution1 = VELKL_RES_720P, in.VideoFrameRate1 = VELK_FPS_60;
    // The profile is filled first and then EnableAllFields applies the firmware's rules. The 720p
    // at 60 fps profile makes the checked resolution the one whose rate table is tested.
    set.m_engine.SetScreenDataFromProfile(&in);
    set.m_engine.EnableAllFields(TRUE, TRUE);
    EXPECT_EQ(set.Shown(set.m_vid1, IDC_L1_RES1_WVGA), r.bWvga) << r.nFirmware;
    EXPECT_EQ(set.Shown(set.m_vid1, IDC_L1_RES2_WVGA), r.bWvga) << r.nFirmware;
    EXPECT_EQ(set.Enabled(set.m_adv, IDC_L1_METERING_HIGHLIGHT), r.bLightPriority) << r.nFirmware;
    EXPECT_EQ(set.Enabled(set.m_adv, IDC_L1_METERING_LOWLIGHT), r.bLightPriority) << r.nFirmware;
    for (int i = 0; i < 9; ++i) {
      // A rate button is expected enabled exactly when its rate number appears in the row's list.
      // Every other rate is expected disabled.
      const bool bOffered = std::find(r.anRates720.begin(), r.anRates720.end(), i) != r.anRates720.end();
      EXPECT_EQ(set.Enabled(set.m_vid1, kRates1[i]), bOffered) << r.nFirmware << " rate " << i;
    }
    // "240 fps" exists up to 2004 only.
    set.Show(2);
    EXPECT_EQ(set.Shown(set.m_vid1, IDC_V1_FPS1_240), r.nFirmware <= 2004) << r.nFirmware;
  }
}

TEST(VelkLFirstSet, ARateTheTableLacksBecomesTheResolutionsFirst) {
  VelkL1PageSet set(2004);
  ProfileRecord in;
  in.VideoResolution1 = VELKL_RES_720P, in.VideoFrameRate1 = VELK_FPS_24;
  // 24 fps is not in firmware 2004's 720p list above. EnableDisableFields moves the check to 120
  // fps, the first rate in that list.
  set.m_engine.SetScreenDataFromProfile(&in);
  set.m_engine.EnableDisableFields();
  EXPECT_TRUE(set.Checked(set.m_vid1, IDC_V1_FPS1_120));
}

TEST(VelkLFirstSet, StabilizerWithTimeStampMarksBothPagesUntilTheStampIsOff) {
  VelkL1PageSet set(2011);
  ProfileRecord in;
  // The stabilizer is on while the time stamp is set to 2, a combination the engine flags on two
  // pages at once.
  in.ImageStabilizer = 1, in.TimeStamp1 = 2;
  set.m_engine.SetScreenDataFromProfile(&in);
  set.m_engine.EnableDisableFields();
  EXPECT_TRUE(set.Shown(set.m_vid1, IDC_V1_VID1_WARNING));
  EXPECT_TRUE(set.Shown(set.m_frame1, IDC_V1_FRAME1_WARNING));
  // The video page counts one warning for each page it marked. Here that is two: its own and the
  // basic page's.
  EXPECT_EQ(set.m_vid1.m_nStabilizerWarnings, 2);
  set.Show(0);
  // Clicking stamp off on the basic page, brought forward first, is enough to clear both warnings.
  // The click handler re-evaluates the combination without another EnableDisableFields call.
  set.Click(set.m_frame1, IDC_V1_STAMP_OFF);
  EXPECT_FALSE(set.Shown(set.m_vid1, IDC_V1_VID1_WARNING));
  EXPECT_FALSE(set.Shown(set.m_frame1, IDC_V1_FRAME1_WARNING));
}

TEST(VelkLFirstSet, EightTimesLayoutWithTheLanguageBlockBelowIt) {
  VelkL1PageSet set(2011);
  ProfileRecord in;
  // Delay 0 on firmware 2011 selects the layout with eight time buttons: the 10-minute button is
  // shown and the seconds row is hidden.
  in.PowerOffExtDelay = 0;
  set.m_engine.SetScreenDataFromProfile(&in);
  set.m_engine.EnableDisableFields();
  EXPECT_TRUE(set.Shown(set.m_frame1, IDC_V1_DISCONNECT_10M));
  EXPECT_FALSE(set.Shown(set.m_frame1, IDC_V1_DISCONNECT_SECONDS));
  RECT rcCaption, rcRow;
  ::GetWindowRect(set.Item(set.m_frame1, IDC_V1_LANG_CAPTION), &rcCaption);
  ::GetWindowRect(set.Item(set.m_frame1, IDC_V1_ROW_TIMES1), &rcRow);
  // The language caption is expected to share its top edge with the first row of time buttons.
  EXPECT_EQ(rcCaption.top, rcRow.top);
  // Motion and gravity rules on the misc page.
  EXPECT_FALSE(set.Enabled(set.m_frame2, IDC_V1_SENSITIVITY_HIGH));
  EXPECT_FALSE(set.Enabled(set.m_frame2, IDC_V1_GSENSOR_HIGH));
  EXPECT_TRUE(set.Enabled(set.m_frame2, IDC_V1_WIFIAUTO_ON));
}

TEST(VelkLFirstSet, ThePhotoPageHasTwoSizesFromFirmware2008) {
  // Firmware 2007 shows five photo sizes, including 1920. From 2008 the 1920 button is hidden, and
  // the button that said 2048x1536 is relabelled 1280x960.
  for (long long nFirmware : {2007LL, 2008LL}) {
    VelkL1PageSet set(nFirmware);
    set.Show(3);
    const bool bFive = nFirmware == 2007;
    EXPECT_EQ(set.Shown(set.m_photo, IDC_V1_PHOTOSIZE_1920), bFive);
    // The buffer is zeroed, so if GetWindowTextW copies nothing the compare sees an empty string.
    wchar_t sz[64] = {};
    ::GetWindowTextW(set.Item(set.m_photo, IDC_V1_PHOTOSIZE_2048), sz, 64);
    EXPECT_EQ(std::wstring(sz), bFive ? L"2048x1536" : L"1280x960") << nFirmware;
  }
}

TEST(VelkLFirstSet, TheFivePagesInTheGallery) {
  VelkL1PageSet set(2004);
  const ProfileRecord values = FirstSetValues();
  set.m_engine.SetScreenDataFromProfile(&values, TRUE);
  set.m_engine.EnableAllFields(TRUE, TRUE);
  const wchar_t* names[] = {L"basic", L"misc", L"video", L"photo", L"advanced"};
  // Page indexes 0 to 4 follow the names basic, misc, video, photo and advanced, and each picture
  // is saved under the firmware and page name.
  for (int i = 0; i < 5; ++i) set.Picture(i, std::wstring(L"velkl_fw2004_") + names[i]);
}

// --- later set ---

ProfileRecord TwoModes() {
  // Mode 1 and mode 2 get different values in every pair, so a field filled or read from the other
  // mode's page shows up as a mismatch. The values include a negative sharpness and a contrast of
  // -100.
  ProfileRecord p;
  p.VideoResolution1 = VELKL_RES_1080P, p.VideoFrameRate1 = VELKL_FPS_48;
  p.VideoResolution2 = VELKL_RES_720P, p.VideoFrameRate2 = VELKL_FPS_100;
  p.AudioOnly1 = 1, p.AudioOnly2 = 3;
  p.LoopRecord1 = 1, p.LoopRecord2 = 0;
  p.MovieWDR1 = 1, p.MovieWDR2 = 0;
  p.VideoQuality1 = 3, p.VideoQuality2 = 0;
  p.TimeStamp1 = 2, p.TimeStamp2 = 1;
  p.Video1_Recording_LED = 3, p.Video2_Recording_LED = 1;
  p.FlipVideo1 = 2, p.AutoFlip1 = 1, p.FlipVideo2 = 1;
  p.Video1_Sharpness = -3, p.Video2_Sharpness = 40;
  p.Video1_White_Balance = 7, p.Video2_Effect = 5;
  p.Video1_AE_AWB_Lock = 3, p.Video2_AE_Metering = 6;
  p.PhotoStamp = 2, p.PhotoSize = 4, p.ImgContrast = -100, p.Metering = 5;
  p.ImgWhiteBalRed2 = 77, p.ImgWhiteBalBlue3 = 250;
  p.PowerOffExtDelay = 1, p.PowerOffExtDelayTime = 7, p.PhotoOSD = 1, p.DateFormat = 1;
  return p;
}

// The field order is fixed for the same reason as FirstSetFields: a differing index names the
// field.
std::vector<int> LaterFields(const ProfileRecord& p) {
  return {p.VideoResolution1,
          p.VideoFrameRate1,
          p.VideoResolution2,
          p.VideoFrameRate2,
          p.AudioOnly1,
          p.AudioOnly2,
          p.LoopRecord1,
          p.LoopRecord2,
          p.MovieWDR1,
          p.MovieWDR2,
          p.VideoQuality1,
          p.VideoQuality2,
          p.TimeStamp1,
          p.TimeStamp2,
          p.Video1_Recording_LED,
          p.Video2_Recording_LED,
          p.FlipVideo1,
          p.AutoFlip1,
          p.FlipVideo2,
          p.Video1_Sharpness,
          p.Video2_Sharpness,
          p.Video1_White_Balance,
          p.Video2_Effect,
          p.Video1_AE_AWB_Lock,
          p.Video2_AE_Metering,
          p.PhotoStamp,
          p.PhotoSize,
          p.ImgContrast,
          p.Metering,
          p.ImgWhiteBalRed2,
          p.ImgWhiteBalBlue3,
          p.PowerOffExtDelay,
          p.PowerOffExtDelayTime,
          p.PhotoOSD,
          p.DateFormat};
}

// Firmware 2015 gives each mode its own pages: m_vid1[n] holds the mode's rates and WDR, and
// m_vid2[n] holds its image sliders and gains.
TEST(VelkLLaterSet, EachModeHasItsOwnPagesAndEveryValueComesBack) {
  VelkL2PageSet set(2015);
  const ProfileRecord in = TwoModes();
  EXPECT_EQ(LaterFields(RoundTrip(set.m_engine, in)), LaterFields(in));
  EXPECT_TRUE(set.Checked(set.m_vid1[0], IDC_L2_FPS_48));
  EXPECT_TRUE(set.Checked(set.m_vid1[1], IDC_L2_FPS_100));
  EXPECT_TRUE(set.Checked(set.m_vid1[0], IDC_L2_WDR_ON));
  EXPECT_EQ(set.SliderPos(set.m_vid2[0], IDC_V2_SHARP_SLIDER), -3);
  // ImgWhiteBalRed2 lands at index 1 and ImgWhiteBalBlue3 at index 2. A gain numbered n is kept at
  // index n - 1 in each image page's array.
  EXPECT_EQ(set.m_vid2[1].m_nCustomGainR[1], 77);
  EXPECT_EQ(set.m_photo2.m_nCustomGainB[2], 250);
  EXPECT_EQ(set.m_engine.GetDateFormatChoice(), 1);  // from the later basic page
}

TEST(VelkLLaterSet, ValuesWithoutAChoiceShowTheDefault) {
  VelkL2PageSet set(2015);
  ProfileRecord in;
  // Rate 9 and resolution 5 have no buttons, and white balance 9 and sharpness 200 are beyond
  // their sliders. Each of them is expected to show the default: 30 fps, 1080p and slider position
  // 0.
  in.VideoFrameRate1 = 9, in.VideoResolution1 = 5, in.Video1_White_Balance = 9, in.Video1_Sharpness = 200;
  set.m_engine.SetScreenDataFromProfile(&in);
  EXPECT_TRUE(set.Checked(set.m_vid1[0], IDC_L2_FPS_30));
  EXPECT_TRUE(set.Checked(set.m_vid1[0], IDC_L2_RES_1080P));
  EXPECT_EQ(set.SliderPos(set.m_vid2[0], IDC_V2_WB_SLIDER), 0);
  EXPECT_EQ(set.SliderPos(set.m_vid2[0], IDC_V2_SHARP_SLIDER), 0);
  // With no rate checked the page reads 100 fps.
  for (int nId : {IDC_L2_FPS_30}) ::SendMessageW(set.Item(set.m_vid1[0], nId), BM_SETCHECK, BST_UNCHECKED, 0);
  ProfileRecord out;
  set.m_engine.GetScreenDataFromProfile(&out);
  EXPECT_EQ(out.VideoFrameRate1, VELKL_FPS_100);
}

// A value a slider cannot show comes back as the camera had it while the slider stays put,
// so that writing the pages back does not replace it with the slider's 0.
TEST(VelkLLaterSet, ASliderValueThePageCannotShowIsKeptUntilTheSliderMoves) {
  VelkL2PageSet set(2013);
  ProfileRecord in;
  // On firmware 2013, sharpness 200 and white balance 9 put their sliders at 0, yet the read below
  // still returns the camera's values.
  in.Video1_Sharpness = 200, in.Video2_White_Balance = 9;
  set.m_engine.SetScreenDataFromProfile(&in);
  ProfileRecord out;
  set.m_engine.GetScreenDataFromProfile(&out);
  EXPECT_EQ(out.Video1_Sharpness, 200);
  EXPECT_EQ(out.Video2_White_Balance, 9);
  // Once the slider is moved, the kept value is dropped and the slider's position, 5, is read
  // instead.
  set.SetSlider(set.m_vid2[0], IDC_V2_SHARP_SLIDER, 5);
  set.m_engine.GetScreenDataFromProfile(&out);
  EXPECT_EQ(out.Video1_Sharpness, 5);
}

TEST(VelkLLaterSet, EverythingIsDisabledFrom2012To2014AndEnabledFrom2015) {
  // Firmware 2012 to 2014 are expected to leave every sampled control disabled after
  // EnableAllFields, while 2015 enables them. The sample covers the misc page, mode 2 WDR, the
  // mode 1 sharpness slider and the photo page.
  for (long long nFirmware : {2012LL, 2013LL, 2014LL, 2015LL}) {
    VelkL2PageSet set(nFirmware);
    const ProfileRecord values = TwoModes();
    set.m_engine.SetScreenDataFromProfile(&values);
    set.m_engine.EnableAllFields(TRUE, TRUE);
    const bool bEnabled = nFirmware == 2015;
    EXPECT_EQ(set.Enabled(set.m_frame2, IDC_V2_BEEPER_ON), bEnabled) << nFirmware;
    EXPECT_EQ(set.Enabled(set.m_vid1[1], IDC_L2_WDR_ON), bEnabled) << nFirmware;
    EXPECT_EQ(set.Enabled(set.m_vid2[0], IDC_V2_SHARP_SLIDER), bEnabled) << nFirmware;
    // The 2012 and 2013 sets put their photo settings on the first set's page m_l1Photo, so
    // m_bSet12 picks which page holds the burst button.
    CWnd& photo = set.m_bSet12 ? static_cast<CWnd&>(set.m_l1Photo) : set.m_photo1;
    EXPECT_EQ(set.Enabled(photo, IDC_V2_BURST_3), bEnabled) << nFirmware;
  }
}

TEST(VelkLLaterSet, ARunningStabilizerTakesTheTimeStampOffAndMarksIt) {
  VelkL2PageSet set(2015);
  ProfileRecord in = TwoModes();
  // With the stabilizer on and time stamp 2 in mode 1, EnableDisableFields forces mode 1's stamp
  // off and disables the date-time choice.
  in.Video1_Stabilizer = 1, in.TimeStamp1 = 2;
  set.m_engine.SetScreenDataFromProfile(&in);
  set.Remember();
  set.m_engine.EnableDisableFields();
  EXPECT_TRUE(set.Checked(set.m_vid1[0], IDC_V2_STAMP_OFF));
  EXPECT_FALSE(set.Enabled(set.m_vid1[0], IDC_V2_STAMP_DATETIME));
  EXPECT_TRUE(set.Shown(set.m_vid1[0], IDC_V2_STAMP_WARNING));
  EXPECT_FALSE(set.Shown(set.m_vid1[0], IDC_V2_STAB_WARNING));
  // The mode 1 page shows the stamp warning rather than the stabilizer warning, and counts two
  // warnings.
  EXPECT_EQ(set.m_vid1[0].m_nStabilizerWarnings, 2);
  // Mode 2 keeps its stamp.
  EXPECT_TRUE(set.Checked(set.m_vid1[1], IDC_V2_STAMP_DATE));
  EXPECT_FALSE(set.Shown(set.m_vid1[1], IDC_V2_STAMP_WARNING));
}

TEST(VelkLLaterSet, TheRatesFollowTheResolution) {
  VelkL2PageSet set(2015);
  ProfileRecord in;
  in.VideoResolution1 = VELKL_RES_1080P, in.VideoFrameRate1 = VELKL_FPS_120;
  in.VideoResolution2 = VELKL_RES_720P, in.VideoFrameRate2 = VELKL_FPS_120;
  set.m_engine.SetScreenDataFromProfile(&in);
  set.m_engine.EnableDisableFields();
  // 120 fps is not offered at 1080p, per row 0 below. The check moves to 60 fps, the first rate in
  // that row's order that is offered.
  EXPECT_TRUE(set.Checked(set.m_vid1[0], IDC_L2_FPS_60));
  // Mode 1 at 1080p, mode 2 at 720p: each offers the rates its table lists.
  const int kRateIds[] = {IDC_L2_FPS_120, IDC_L2_FPS_60, IDC_L2_FPS_30, IDC_L2_FPS_100,
                          IDC_L2_FPS_50,  IDC_L2_FPS_48, IDC_L2_FPS_25, IDC_L2_FPS_24};
  // Row 0 is mode 1 at 1080p and row 1 is mode 2 at 720p, with columns in kRateIds order. For
  // example, 720p offers every rate but 48 fps.
  const bool kOffered[2][8] = {{false, true, true, false, true, true, true, true},
                               {true, true, true, true, true, false, true, true}};
  for (int nMode = 0; nMode < 2; ++nMode)
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(set.Enabled(set.m_vid1[nMode], kRateIds[i]), kOffered[nMode][i]) << "mode " << nMode << " rate " << i;
}

// The custom page is filled with its change handlers held off; what the user types there
// reaches the three image pages, a text that is no number as 0.
TEST(VelkLLaterSet, CustomGainsAreFilledQuietlyAndCopiedIntoTheImagePages) {
  VelkL2PageSet set(2015);
  // The vector is static so the captureless lambda can reach it and still convert to a
  // SUBCLASSPROC function pointer.
  static std::vector<int> fillingSeen;
  fillingSeen.clear();
  HWND hEdit = set.Item(set.m_custom, IDC_V2_CWB1_RED_EDIT);
  auto spy = [](HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) -> LRESULT {
    // The subclass receives the custom page through its reference data and records m_bFilling each
    // time text is set on the red gain edit.
    if (m == WM_SETTEXT) fillingSeen.push_back(reinterpret_cast<CDlgVelkL2CustomWB*>(ref)->m_bFilling);
    return ::DefSubclassProc(h, m, w, l);
  };
  ::SetWindowSubclass(hEdit, spy, 1, reinterpret_cast<DWORD_PTR>(&set.m_custom));
  ProfileRecord in = TwoModes();
  in.ImgWhiteBalRed1 = 123;
  set.m_engine.SetScreenDataFromProfile(&in, TRUE);
  ::RemoveWindowSubclass(hEdit, spy, 1);
  // Exactly one text set is expected while the profile is shown, made with m_bFilling raised, and
  // the flag must be back at 0 afterwards.
  EXPECT_EQ(fillingSeen, std::vector<int>{1});
  EXPECT_EQ(set.m_custom.m_bFilling, 0);
  EXPECT_EQ(set.Text(set.m_custom, IDC_V2_CWB1_RED_EDIT), L"123");

  ::SetWindowTextW(hEdit, L"abc");
  // UpdateCustomWBValues copies the edits into both modes' image pages and the photo image page.
  // The text "abc" arrives as 0 in each of them and in the profile read back.
  set.m_engine.UpdateCustomWBValues();
  EXPECT_EQ(set.m_vid2[0].m_nCustomGainR[0], 0);
  EXPECT_EQ(set.m_vid2[1].m_nCustomGainR[0], 0);
  EXPECT_EQ(set.m_photo2.m_nCustomGainR[0], 0);
  ProfileRecord out;
  set.m_engine.GetScreenDataFromProfile(&out);
  EXPECT_EQ(out.ImgWhiteBalRed1, 0);
}

// Firmware 2012 and 2013 show their photo settings on the first set's photo page.
TEST(VelkLLaterSet, ThePhotoPageOfThe2013SetIsFilledAndReadBack) {
  VelkL2PageSet set(2013);
  ProfileRecord in;
  // PowerBurst 3 is expected to check the first set's 10-shot burst button. The five photo fields
  // must come back unchanged from the first set's page.
  in.PhotoSize = 1, in.PhotoQuality = 0, in.TimeLapse = 2, in.PowerBurst = 3, in.ShutterMode = 2;
  in.ImgWhiteBalGreen2 = 90;
  const ProfileRecord out = RoundTrip(set.m_engine, in);
  EXPECT_TRUE(set.Checked(set.m_l1Photo, IDC_V1_BURST_10));
  EXPECT_EQ((std::vector<int>{out.PhotoSize, out.PhotoQuality, out.TimeLapse, out.PowerBurst, out.ShutterMode}),
            (std::vector<int>{1, 0, 2, 3, 2}));
  // Without a custom page the image pages keep the gains they were given.
  set.m_engine.EnableDisableFields();
  // The 2013 set has no custom page, so EnableDisableFields leaves green gain 2, stored at index
  // 1, as it was given. The parameter layout is 2.
  EXPECT_EQ(set.m_vid2[0].m_nCustomGainG[1], 90);
  EXPECT_EQ(set.m_engine.GetParamLayout(), 2);
}

// Firmware 2013 shows everything disabled: the pages read back what the camera gave them, so
// a write gives the camera its own values, photo settings and image values the sliders
// cannot show included.
TEST(VelkLLaterSet, The2013SetGivesTheCameraItsOwnValuesBack) {
  sim::SimSystem system;
  sim::SimWebcams webcams;
  // The simulated camera's bytes are set by parameter id before any read. Two of them lie beyond
  // what their sliders can show.
  auto camera = sim::SimWebcam::MakeVelkPlus("S2013");
  camera->m_params[1] = 1;      // photo size
  camera->m_params[6] = 3;      // shutter delay
  camera->m_params[122] = 200;  // mode 1 sharpness, beyond the signed slider
  camera->m_params[140] = 9;    // mode 2 white balance, beyond its slider
  webcams.Add(L"USB Camera", sim::WebcamDevicePath(L"2aad", L"6353"), L"", camera);
  std::vector<CString> devices;
  ListWebcamDevices(&devices);
  VelkL2PageSet set(2013);
  ProfileRecord read;
  // ReadFromCamera returns 1 on success; the test stops here if the read fails.
  ASSERT_EQ(set.m_engine.ReadFromCamera(L"1", &read, devices, 0), 1);
  set.m_engine.SetScreenDataFromProfile(&read, TRUE);
  set.m_engine.EnableAllFields(TRUE, TRUE);
  EXPECT_FALSE(set.Enabled(set.m_vid2[0], IDC_V2_SHARP_SLIDER));

  // The profile written starts from defaults, so anything the pages did not keep would reach the
  // camera as a default and change its byte.
  ProfileRecord asked;  // the main dialog starts from the defaults
  asked.TimeSync = 0;
  set.m_engine.GetScreenDataFromProfile(&asked);
  const std::map<WORD, BYTE> before = camera->m_params;
  // Requests are cleared so the count below covers only this write: one request of kind 11 for
  // each row of layout 2.
  camera->m_requests.clear();
  CString strDiff;
  ASSERT_EQ(set.m_engine.WriteToCamera(L"1", &asked, devices, 0, &strDiff), 1) << strDiff.GetString();
  EXPECT_EQ(camera->Requests(11).size(), GetVelkLLayout(2).rows.size());
  // Every parameter byte the camera had before the write must still hold the same value
  // afterwards.
  for (const auto& [nId, nByte] : before) EXPECT_EQ(camera->m_params[nId], nByte) << "id " << nId;
}

TEST(VelkLLaterSet, EveryPageOfBothLaterSetsInTheGallery) {
  for (long long nFirmware : {2013LL, 2015LL}) {
    VelkL2PageSet set(nFirmware);
    const ProfileRecord values = TwoModes();
    set.m_engine.SetScreenDataFromProfile(&values, TRUE);
    set.m_engine.EnableAllFields(TRUE, TRUE);
    // The 2012-style set has seven pages. The 2015 set adds a photo image page and the custom
    // white balance page, nine in all, and the names follow page index order.
    const std::vector<std::wstring> names =
        set.m_bSet12 ? std::vector<std::wstring>{L"basic",  L"misc",         L"video1", L"video1_image",
                                                 L"video2", L"video2_image", L"photo"}
                     : std::vector<std::wstring>{L"basic",        L"misc",  L"video1",      L"video1_image", L"video2",
                                                 L"video2_image", L"photo", L"photo_image", L"custom_wb"};
    for (size_t i = 0; i < names.size(); ++i)
      set.Picture(static_cast<int>(i), L"velkl_fw" + std::to_wstring(nFirmware) + L"_" + names[i]);
  }
}

}  // namespace
