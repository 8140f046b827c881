// The Velk engine on its real pages: the profile on the controls and back, the enable and
// layout rules, and the whole road from a simulated camera to the pages and back into it.
#include <gtest/gtest.h>

#include "VelkPageHost.h"
#include "WebcamBoxes.h"
#include "camera/WebcamChannel.h"
#include "engines/webcam/CMySettingsVelk.h"
#include "pages_ids.h"
#include "sim/SimSystem.h"
#include "sim/SimWebcam.h"

namespace {

// One page set and one engine serve every case of a test: Make builds the set on its first call
// and only retunes it afterwards, so the engine's page pointers stay valid from case to case.
class VelkBinding : public ::testing::Test {
 protected:
  // The pages read the camera's firmware when they are used: one set serves every case.
  void Make(long long nFirmware) {
    // On reuse the firmware is changed in place, because the pages read it when they are used. The
    // legacy power-off flag is cleared so a previous case's choice does not carry over. Each page
    // index from 4 down to 0 is shown in turn, so index 0 is the last one shown.
    if (m_pSet) {
      m_pSet->m_info.nFirmwareVersion = nFirmware;
      m_pSet->m_frame1.m_bLegacyPowerOff = 0;
      for (int n : {4, 3, 2, 1, 0}) m_pSet->Show(n);
      return;
    }
    // The engine points at the set's own CameraInfo, so a later Make that changes nFirmwareVersion
    // is seen by both the pages and the engine's firmware checks.
    m_pSet = std::make_unique<VelkPageSet>(nFirmware);
    m_engine.m_pCameraInfo = &m_pSet->m_info;
    // Only the first set's pages are handed over. PagesOfTheOtherSetOrNoneAreLeftAlone relies on
    // this: the engine must not report the second set while these pages are bound.
    m_engine.SetPages(FirstSetPages<CMySettingsVelk::Pages>(*m_pSet));
    // Every modification reported by a page runs the engine's enable rules. Clicks made through
    // the set reach EnableDisableFields this way, as in EnableRulesFollowTheOtherValues.
    m_pSet->m_host.m_onCheckModified = [this] { m_engine.EnableDisableFields(); };
  }
  // Puts the profile on the controls, then reads the controls into a fresh record. Any field the
  // pages do not hold comes back with ProfileRecord's default, not with the input's value.
  ProfileRecord RoundTrip(const ProfileRecord& in) {
    m_engine.SetScreenDataFromProfile(&in);
    ProfileRecord out;
    m_engine.GetScreenDataFromProfile(&out);
    return out;
  }
  bool Checked(CWnd& page, int nId) { return m_pSet->Checked(page, nId); }

  // Created lazily by Make. Null until the first Make call.
  std::unique_ptr<VelkPageSet> m_pSet;
  // The engine under test. It lives as long as the fixture, across every Make of one test.
  CMySettingsVelk m_engine;
};

TEST_F(VelkBinding, EveryGroupShowsItsValueAndReadsItBack) {
  Make(2020);
  ProfileRecord p;
  p.TimeSync = 1;
  p.TimeStamp1 = 2;
  p.Frequency = 1;
  p.VideoOut = 1;
  p.VideoOutFullScreen = 1;
  p.DateFormat = 2;
  p.PowerOff = 4;
  p.PowerOnRecordExt = 1;
  p.OSDLanguage = 5;
  p.RecordLED = 2;
  p.FlipVideo1 = 3;
  p.PowerOffExtDelay = 1;
  p.PowerOffExtDelayTime = 6;
  p.MotionDetect = 1;
  p.MotionSensitivity = 2;
  p.MotionTimeout = 5;
  p.GSensor1 = 3;
  p.WiFiAuto1 = 1;
  p.WiFiKeepConnect1 = 1;
  p.Beeper = 1;
  p.ExternalMic = 1;
  p.AudioOnly1 = 3;
  p.ImageStabilizer = 1;
  p.LoopRecord1 = 1;
  p.VideoOSD = 1;
  p.VideoFormat1 = 0;
  p.VideoResolution1 = 4;
  p.VideoFrameRate1 = 1;
  p.VideoResolution2 = 5;
  p.VideoFrameRate2 = 0;
  p.VideoQuality1 = 3;
  p.VideoLength1 = 0;
  p.VideoAOV1 = 1;
  p.PhotoSize = 4;
  p.PhotoQuality = 0;
  p.TimeLapse = 5;
  p.TimeLapseLength = 6;
  p.PowerBurst = 3;
  p.ShutterMode = 3;
  p.PhotoOSD = 1;
  p.ImgSharpness = 4;
  p.ImgExposure = 12;
  p.ImgSaturation = 0;
  p.ImgWhiteBal = 3;
  p.AEAWBLock = 3;
  p.Metering = 4;
  const ProfileRecord out = RoundTrip(p);
  // A member-pointer table, so one loop compares every field and reports a mismatch by its index.
  // AutoFlip1 is listed although it is not set above, so it must come back at its default.
  const int ProfileRecord::*fields[] = {&ProfileRecord::TimeSync,
                                        &ProfileRecord::TimeStamp1,
                                        &ProfileRecord::Frequency,
                                        &ProfileRecord::VideoOut,
                                        &ProfileRecord::VideoOutFullScreen,
                                        &ProfileRecord::DateFormat,
                                        &ProfileRecord::PowerOff,
                                        &ProfileRecord::PowerOnRecordExt,
                                        &ProfileRecord::OSDLanguage,
                                        &ProfileRecord::RecordLED,
                                        &ProfileRecord::FlipVideo1,
                                        &ProfileRecord::AutoFlip1,
                                        &ProfileRecord::PowerOffExtDelay,
                                        &ProfileRecord::PowerOffExtDelayTime,
                                        &ProfileRecord::MotionDetect,
                                        &ProfileRecord::MotionSensitivity,
                                        &ProfileRecord::MotionTimeout,
                                        &ProfileRecord::GSensor1,
                                        &ProfileRecord::WiFiAuto1,
                                        &ProfileRecord::WiFiKeepConnect1,
                                        &ProfileRecord::Beeper,
                                        &ProfileRecord::ExternalMic,
                                        &ProfileRecord::AudioOnly1,
                                        &ProfileRecord::ImageStabilizer,
                                        &ProfileRecord::LoopRecord1,
                                        &ProfileRecord::VideoOSD,
                                        &ProfileRecord::VideoFormat1,
                                        &ProfileRecord::VideoResolution1,
                                        &ProfileRecord::VideoFrameRate1,
                                        &ProfileRecord::VideoResolution2,
                                        &ProfileRecord::VideoFrameRate2,
                                        &ProfileRecord::VideoQuality1,
                                        &ProfileRecord::VideoLength1,
                                        &ProfileRecord::VideoAOV1,
                                        &ProfileRecord::PhotoSize,
                                        &ProfileRecord::PhotoQuality,
                                        &ProfileRecord::TimeLapse,
                                        &ProfileRecord::TimeLapseLength,
                                        &ProfileRecord::PowerBurst,
                                        &ProfileRecord::ShutterMode,
                                        &ProfileRecord::PhotoOSD,
                                        &ProfileRecord::ImgSharpness,
                                        &ProfileRecord::ImgExposure,
                                        &ProfileRecord::ImgSaturation,
                                        &ProfileRecord::ImgWhiteBal,
                                        &ProfileRecord::AEAWBLock,
                                        &ProfileRecord::Metering};
  // The index in the message points into the table above. For example, "field 11" is AutoFlip1.
  for (size_t i = 0; i < std::size(fields); ++i) EXPECT_EQ(out.*fields[i], p.*fields[i]) << "field " << i;
  // OSDLanguage 5 must select the RU radio, and PowerOff 4 the 5M disconnect choice. These show
  // that the values reached the right controls and did not merely survive the round trip.
  EXPECT_TRUE(Checked(m_pSet->m_frame1, IDC_V1_LANG_RU));
  EXPECT_TRUE(Checked(m_pSet->m_frame1, IDC_V1_DISCONNECT_5M));
  // DateFormat 2 is kept by the engine as a choice rather than as a radio on these pages.
  EXPECT_EQ(m_engine.GetDateFormatChoice(), 2);
}

// Each case sets one field, then checks which control is checked and what is read back. RecordLED
// 3 shows as LED_ON and reads 1 at firmware 1086, but keeps LED_TOP and 3 at 1087. An out-of-range
// 7 falls to OFF and 0. FlipVideo1 2 reads 0 at 1500 but 2 at 2016, and firmware 0 keeps 3.
TEST_F(VelkBinding, FirmwareAndOutOfRangeValuesFollowTheRules) {
  struct Case {
    long long nFirmware;
    void (*set)(ProfileRecord&);
    int nShown;  // control that must be checked
    int ProfileRecord::*pField;
    int nRead;
  } cases[] = {
      {1086, [](ProfileRecord& p) { p.RecordLED = 3; }, IDC_V1_LED_ON, &ProfileRecord::RecordLED, 1},
      {1087, [](ProfileRecord& p) { p.RecordLED = 3; }, IDC_V1_LED_TOP, &ProfileRecord::RecordLED, 3},
      {1087, [](ProfileRecord& p) { p.RecordLED = 7; }, IDC_V1_LED_OFF, &ProfileRecord::RecordLED, 0},
      {1500, [](ProfileRecord& p) { p.FlipVideo1 = 2; }, IDC_V1_ROTATE_NO, &ProfileRecord::FlipVideo1, 0},
      {2016, [](ProfileRecord& p) { p.FlipVideo1 = 2; }, IDC_V1_ROTATE_MIRROR_H, &ProfileRecord::FlipVideo1, 2},
      {0, [](ProfileRecord& p) { p.FlipVideo1 = 3; }, IDC_V1_ROTATE_MIRROR_V, &ProfileRecord::FlipVideo1, 3},
      {1086, [](ProfileRecord& p) { p.MotionTimeout = 7; }, IDC_V1_TIMEOUT_30S, &ProfileRecord::MotionTimeout, 2},
      {1086, [](ProfileRecord& p) { p.PhotoSize = 9; }, IDC_V1_PHOTOSIZE_1920, &ProfileRecord::PhotoSize, 3},
      {1086, [](ProfileRecord& p) { p.PhotoQuality = 7; }, IDC_V1_PHOTOQ_NORMAL, &ProfileRecord::PhotoQuality, 2},
      {1086, [](ProfileRecord& p) { p.VideoFormat1 = 4; }, IDC_V1_FILETYPE_MP4, &ProfileRecord::VideoFormat1, 1},
      {1086, [](ProfileRecord& p) { p.TimeSync = 2; }, IDC_V1_SYNC_YES, &ProfileRecord::TimeSync, 1},
      {1086, [](ProfileRecord& p) { p.Metering = 9; }, IDC_V1_METERING_MULTI, &ProfileRecord::Metering, 1},
  };
  // Make resets the set between cases, so each firmware is seen by both the pages and the engine.
  for (const auto& c : cases) {
    Make(c.nFirmware);
    ProfileRecord p;
    c.set(p);
    const ProfileRecord out = RoundTrip(p);
    // The expected control lives on only one of these pages, so each page is searched.
    CWnd* pages[] = {&m_pSet->m_frame1, &m_pSet->m_frame2, &m_pSet->m_vid1, &m_pSet->m_photo, &m_pSet->m_adv};
    bool bShown = false;
    // GetDlgItem guards the search: a page without the id must not count.
    for (CWnd* page : pages) bShown = bShown || (::GetDlgItem(page->m_hWnd, c.nShown) && Checked(*page, c.nShown));
    EXPECT_TRUE(bShown) << c.nFirmware << " control " << c.nShown;
    EXPECT_EQ(out.*c.pField, c.nRead) << c.nFirmware << " control " << c.nShown;
  }
  // After the table, the sliders are checked. Exposure 20 must leave the slider at position 6 and
  // sharpness -1 at position 2.
  Make(1086);
  ProfileRecord p;
  p.ImgExposure = 20;
  p.ImgSharpness = -1;
  RoundTrip(p);
  EXPECT_EQ(::SendMessageW(m_pSet->Item(m_pSet->m_adv, IDC_V1_EXPOSURE_SLIDER), TBM_GETPOS, 0, 0), 6);
  EXPECT_EQ(::SendMessageW(m_pSet->Item(m_pSet->m_adv, IDC_V1_SHARP_SLIDER), TBM_GETPOS, 0, 0), 2);
}

// AutoFlip1 1 with FlipVideo1 1 checks the auto radio. The inverted caption gains a leading '*' as
// the remembered startup choice, and both fields round-trip unchanged.
TEST_F(VelkBinding, AutoRotationKeepsTheStartupChoiceAsItsMarker) {
  Make(2016);
  ProfileRecord p;
  p.AutoFlip1 = 1;
  p.FlipVideo1 = 1;
  const ProfileRecord out = RoundTrip(p);
  EXPECT_TRUE(Checked(m_pSet->m_frame1, IDC_V1_ROTATE_AUTO));
  wchar_t sz[64];
  ::GetWindowTextW(m_pSet->Item(m_pSet->m_frame1, IDC_V1_ROTATE_INVERTED), sz, 64);
  EXPECT_STREQ(sz, L"*Inverted");
  EXPECT_EQ(out.AutoFlip1, 1);
  EXPECT_EQ(out.FlipVideo1, 1);
  // A click on a rotate choice moves the marker there.
  m_pSet->Click(m_pSet->m_frame1, IDC_V1_ROTATE_MIRROR_V);
  // After the click, the marker index is 3, the same number as the mirror-V FlipVideo1 value in
  // the firmware case table.
  EXPECT_EQ(m_pSet->m_frame1.GetStartupMarkerIndex(), 3);
}

// Firmware 1054 and 0 use the legacy layout, a timeout radio plus a seconds box. Firmware 1055
// uses the timed radios, unless m_bLegacyPowerOff forces the legacy one.
TEST_F(VelkBinding, PowerOffDisconnectHasTwoLayouts) {
  struct Case {
    long long nFirmware;
    bool bLegacyFlag;
    bool bTimes;
  } cases[] = {{1054, false, false}, {1055, false, true}, {1055, true, false}, {0, false, false}};
  for (const auto& c : cases) {
    Make(c.nFirmware);
    m_pSet->m_frame1.m_bLegacyPowerOff = c.bLegacyFlag;
    ProfileRecord p;
    p.PowerOffExtDelay = 1;
    p.PowerOffExtDelayTime = 2;
    // The values are set first and the rules run after, so visibility is decided with the delay
    // already on the controls.
    m_engine.SetScreenDataFromProfile(&p);
    m_engine.EnableDisableFields();
    CWnd& f = m_pSet->m_frame1;
    // Exactly one layout is visible: the 10 s radio in the timed one, the timeout radio and
    // seconds box in the legacy one.
    EXPECT_EQ(m_pSet->Visible(f, IDC_V1_DISCONNECT_10S), c.bTimes) << c.nFirmware;
    EXPECT_EQ(m_pSet->Visible(f, IDC_V1_DISCONNECT_TIMEOUT), !c.bTimes) << c.nFirmware;
    EXPECT_EQ(m_pSet->Visible(f, IDC_V1_DISCONNECT_SECONDS), !c.bTimes) << c.nFirmware;
    EXPECT_TRUE(Checked(f, c.bTimes ? IDC_V1_DISCONNECT_10S : IDC_V1_DISCONNECT_TIMEOUT)) << c.nFirmware;
    // The seconds box stays enabled in both layouts.
    EXPECT_TRUE(m_pSet->Enabled(f, IDC_V1_DISCONNECT_SECONDS));
    // The language block stands on the rows of the layout.
    RECT rcCaption, rcRow, rcChoice, rcChoiceRow;
    ::GetWindowRect(m_pSet->Item(f, IDC_V1_LANG_CAPTION), &rcCaption);
    ::GetWindowRect(m_pSet->Item(f, c.bTimes ? IDC_V1_ROW_TIMES1 : IDC_V1_ROW_LEGACY1), &rcRow);
    ::GetWindowRect(m_pSet->Item(f, IDC_V1_LANG_RU), &rcChoice);
    ::GetWindowRect(m_pSet->Item(f, c.bTimes ? IDC_V1_ROW_TIMES3 : IDC_V1_ROW_LEGACY3), &rcChoiceRow);
    // The language caption and its RU choice must share their tops with rows of whichever layout
    // is visible.
    EXPECT_EQ(rcCaption.top, rcRow.top) << c.nFirmware;
    EXPECT_EQ(rcChoice.top, rcChoiceRow.top) << c.nFirmware;
    // Only the legacy layout has a free seconds box. Typing 300 must read back as delay 1 with
    // time 300.
    if (!c.bTimes) {
      ::SetWindowTextW(m_pSet->Item(f, IDC_V1_DISCONNECT_SECONDS), L"300");
      ProfileRecord out;
      m_engine.GetScreenDataFromProfile(&out);
      EXPECT_EQ(out.PowerOffExtDelay, 1);
      EXPECT_EQ(out.PowerOffExtDelayTime, 300);
    }
  }
  // Ctrl+Shift and a click on the caption switch the layout, and back.
  Make(1086);
  CWnd& f = m_pSet->m_frame1;
  m_engine.EnableDisableFields();
  RECT rc;
  ::GetWindowRect(m_pSet->Item(f, IDC_V1_DISCONNECT_CAPTION), &rc);
  ::SetFocus(m_pSet->Item(f, IDC_V1_SYNC_NO));
  for (bool bExpectTimes : {false, true}) {
    BYTE keys[256];
    ::GetKeyboardState(keys);
    // The modifier state is written to the thread's keyboard state, where a GetKeyState check
    // during message handling would see it.
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0x80;
    ::SetKeyboardState(keys);
    // The click lands 2 px inside the caption's window rectangle, in screen coordinates as
    // GetWindowRect gives them.
    MSG msg = {f.m_hWnd, WM_LBUTTONUP, 0, 0, ::GetTickCount(), {rc.left + 2, rc.top + 2}};
    // Routes the message through the PreTranslateMessage chain from the page upwards, as the
    // message loop would.
    CWnd::WalkPreTranslateTree(&msg);
    // The modifiers are released after each click, so the next click and later tests start without
    // them.
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
    EXPECT_EQ(m_pSet->Visible(f, IDC_V1_DISCONNECT_10S), bExpectTimes);
  }
}

// Firmware 1000 with 1080p at 120 fps: the rate is corrected to 60, the first 1080p rate. 4K and
// 2.7K are disabled for both modes, and 120 and 240 fps are disabled while 24 fps stays enabled.
TEST_F(VelkBinding, EnableRulesFollowTheOtherValues) {
  Make(1000);
  ProfileRecord p;
  p.VideoResolution1 = VELK_RES_1080P;
  p.VideoFrameRate1 = VELK_FPS_120;
  p.MotionDetect = 0;
  p.LoopRecord1 = 0;
  m_engine.SetScreenDataFromProfile(&p);
  m_engine.EnableDisableFields();
  EXPECT_TRUE(Checked(m_pSet->m_vid1, IDC_V1_FPS1_60)) << "corrected to the first 1080p rate";
  for (int nId : {IDC_V1_RES1_4K, IDC_V1_RES1_2K7, IDC_V1_RES2_4K, IDC_V1_RES2_2K7})
    EXPECT_FALSE(m_pSet->Enabled(m_pSet->m_vid1, nId));
  EXPECT_FALSE(m_pSet->Enabled(m_pSet->m_vid1, IDC_V1_FPS1_120));
  EXPECT_FALSE(m_pSet->Enabled(m_pSet->m_vid1, IDC_V1_FPS1_240)) << "240 fps is a WVGA rate only";
  EXPECT_TRUE(m_pSet->Enabled(m_pSet->m_vid1, IDC_V1_FPS1_24));
  // With motion detection off, the sensitivity choices are disabled but their caption is not. The
  // G-sensor caption is disabled with this profile.
  EXPECT_FALSE(m_pSet->Enabled(m_pSet->m_frame2, IDC_V1_SENSITIVITY_LOW));
  EXPECT_TRUE(m_pSet->Enabled(m_pSet->m_frame2, IDC_V1_SENSITIVITY_CAPTION));
  EXPECT_FALSE(m_pSet->Enabled(m_pSet->m_frame2, IDC_V1_GSENSOR_CAPTION));

  // A user's click runs the rules through the main dialog.
  m_pSet->Click(m_pSet->m_frame2, IDC_V1_MOTION_ON);
  EXPECT_TRUE(m_pSet->Enabled(m_pSet->m_frame2, IDC_V1_SENSITIVITY_LOW));

  // The same profile at firmware 2016 enables 4K. Wi-Fi auto stays disabled until auto-record is
  // switched on.
  Make(2016);
  m_engine.SetScreenDataFromProfile(&p);
  m_engine.EnableDisableFields();
  EXPECT_FALSE(m_pSet->Enabled(m_pSet->m_frame2, IDC_V1_WIFIAUTO_ON));
  EXPECT_TRUE(m_pSet->Enabled(m_pSet->m_vid1, IDC_V1_RES1_4K));
  m_pSet->Click(m_pSet->m_frame1, IDC_V1_AUTOREC_ON);
  EXPECT_TRUE(m_pSet->Enabled(m_pSet->m_frame2, IDC_V1_WIFIAUTO_ON));
}

TEST_F(VelkBinding, WarningMarksShowTheStabilizerConflicts) {
  struct Case {
    int nStamp;
    int nVid1Code;
    int nFrame1Code;
  } cases[] = {{0, 1, 0}, {1, 3, 2}};
  for (const auto& c : cases) {
    Make(1086);
    ProfileRecord p;
    p.ImageStabilizer = 1;
    p.VideoResolution1 = VELK_RES_4K;
    p.VideoFrameRate1 = VELK_FPS_24;
    p.VideoResolution2 = VELK_RES_720P;
    p.VideoFrameRate2 = VELK_FPS_60;
    p.TimeStamp1 = c.nStamp;
    m_engine.SetScreenDataFromProfile(&p);
    m_engine.EnableDisableFields();
    EXPECT_EQ(m_pSet->m_vid1.m_nStabilizerWarnings, c.nVid1Code);
    EXPECT_EQ(m_pSet->m_frame1.m_nWarningFlags, c.nFrame1Code);
    // Each warning is checked with its own page shown. Index 2 is vid1 and index 0 is frame1 in
    // the order of the gallery names.
    m_pSet->Show(2);
    EXPECT_TRUE(m_pSet->Visible(m_pSet->m_vid1, IDC_V1_VID1_WARNING));
    m_pSet->Show(0);
    // The vid1 mark is visible in both cases. The frame1 mark is visible only when its code is
    // non-zero.
    EXPECT_EQ(m_pSet->Visible(m_pSet->m_frame1, IDC_V1_FRAME1_WARNING), c.nFrame1Code != 0);
  }
}

// EnableAllFields(FALSE, TRUE) disables fields on every page, including the burst choice and the
// sharpness slider. Enabling again reruns the rules, so motion-off still disables the sensitivity
// choices.
TEST_F(VelkBinding, EnablingEveryFieldRunsTheRulesAgain) {
  Make(1086);
  ProfileRecord p;
  p.DateFormat = 1;
  m_engine.SetScreenDataFromProfile(&p);
  EXPECT_EQ(m_engine.GetDateFormatChoice(), 1);
  m_engine.EnableAllFields(FALSE, TRUE);
  EXPECT_FALSE(m_pSet->Enabled(m_pSet->m_photo, IDC_V1_BURST_5));
  EXPECT_FALSE(m_pSet->Enabled(m_pSet->m_adv, IDC_V1_SHARP_SLIDER));
  m_engine.EnableAllFields(TRUE, FALSE);
  EXPECT_TRUE(m_pSet->Enabled(m_pSet->m_photo, IDC_V1_BURST_5));
  EXPECT_FALSE(m_pSet->Enabled(m_pSet->m_frame2, IDC_V1_SENSITIVITY_LOW)) << "the rules ran after enabling";
  // With camera type 0, enabling every field skips the rules and leaves the sensitivity choices
  // enabled.
  m_pSet->m_info.nCameraType = 0;
  m_engine.EnableAllFields(TRUE, FALSE);
  EXPECT_TRUE(m_pSet->Enabled(m_pSet->m_frame2, IDC_V1_SENSITIVITY_LOW)) << "no camera: no rules";
}

TEST_F(VelkBinding, PagesOfTheOtherSetOrNoneAreLeftAlone) {
  Make(2040);  // the first set's pages were built: they decide
  // Firmware 2040 alone would give layout 3, but the bound first-set pages decide that the second
  // set is not in use.
  EXPECT_FALSE(m_engine.UsesSecondSet());
  // With no pages bound, the engine reports the second set and layout 3. Setting and enabling then
  // run without pages, and the date choice stays 0.
  m_engine.SetPages({});
  EXPECT_TRUE(m_engine.UsesSecondSet());
  EXPECT_EQ(m_engine.GetParamLayout(), 3);
  ProfileRecord p;
  m_engine.SetScreenDataFromProfile(&p);
  m_engine.EnableDisableFields();
  EXPECT_EQ(m_engine.GetDateFormatChoice(), 0);
}

// --- the whole road ---

class VelkEndToEnd : public VelkBinding {
 protected:
  // Builds a simulated Velk from its version answer and registers it under vendor 2aad and product
  // 6353. The device list is refreshed after the Add, so the camera appears in it. Make then uses
  // the firmware parsed from the same answer.
  void Attach(const char* pszAnswer) {
    m_pCamera = sim::SimWebcam::MakeVelk(pszAnswer);
    m_webcams.Add(L"USB Camera", sim::WebcamDevicePath(L"2aad", L"6353"), L"", m_pCamera);
    ListWebcamDevices(&m_devices);
    Make(sim::SimWebcam::VelkFirmware(pszAnswer));
  }
  // The simulated system and the webcam registry used by ListWebcamDevices and the exchanges.
  sim::SimSystem m_system;
  sim::SimWebcams m_webcams;
  // Shared with m_webcams, so the test can inspect and alter the camera's stored parameters
  // directly.
  std::shared_ptr<sim::SimWebcam> m_pCamera;
  // Entries as ListWebcamDevices writes them. The engine finds the camera by position "1" in this
  // list.
  std::vector<CString> m_devices;
};

// Covers one firmware of each layout, 1 and 2. Clearing the registry first keeps the camera at
// position 1.
TEST_F(VelkEndToEnd, ReadShowChangeWriteAndVerify) {
  for (const char* pszAnswer : {"XI1086", "XI2016"}) {
    m_webcams.Clear();
    Attach(pszAnswer);
    ProfileRecord camera;
    ASSERT_EQ(m_engine.ReadFromCamera(L"1", &camera, m_devices, 10), 1) << pszAnswer;
    m_engine.SetScreenDataFromProfile(&camera);
    m_engine.EnableDisableFields();
    // A fresh simulated camera holds 1080p at 30 fps for mode I.
    EXPECT_TRUE(Checked(m_pSet->m_vid1, IDC_V1_RES1_1080P)) << pszAnswer;
    EXPECT_TRUE(Checked(m_pSet->m_vid1, IDC_V1_FPS1_30)) << pszAnswer;

    // The user picks 720p at 120 fps for mode I and a one-minute standby.
    m_pSet->Click(m_pSet->m_vid1, IDC_V1_RES1_720P);
    m_pSet->Click(m_pSet->m_vid1, IDC_V1_FPS1_120);
    m_pSet->Click(m_pSet->m_frame1, IDC_V1_STANDBY_1M);
    // asked starts as the camera's profile, then takes the controls' values. TimeSync 0 keeps the
    // clock out of the write.
    ProfileRecord asked = camera;
    m_engine.GetScreenDataFromProfile(&asked);
    asked.TimeSync = 0;
    CString strDiff;
    ASSERT_EQ(m_engine.WriteToCamera(L"1", &asked, m_devices, 10, &strDiff), 1) << pszAnswer;
    // The 720p/120 pair is encoded as code 9, which the camera stores at id 8.
    EXPECT_EQ(m_pCamera->m_params[8], 9) << pszAnswer;  // 720p at 120 fps in the 14-row table
    // One-minute standby travels as 2 at id 35. The difference text below names this id SleepTime.
    EXPECT_EQ(m_pCamera->m_params[35], 2) << pszAnswer;

    // A camera that keeps another value is named in the difference text.
    m_pCamera->m_storeInstead[35] = 4;
    {
      // The message boxes of the failing write are confined to this scope.
      WebcamBoxes boxes;
      EXPECT_EQ(m_engine.WriteToCamera(L"1", &asked, m_devices, 10, &strDiff), 0);
    }
    // The difference text lists the name, the written value and the read value.
    EXPECT_EQ(strDiff.str(), L"Param=Write/Read:\nSleepTime=2/4");
  }
}

// The first set's layout follows the camera's own (first) firmware number. The second one
// may be higher: it keeps the firmware of the camera chosen before, or of the firmware before
// an update; taking layout 2 for it would ask an older camera for ids it does not have.
TEST_F(VelkEndToEnd, TheFirstSetsLayoutFollowsTheFirstFirmwareNumber) {
  // Layout 1 holds for firmware 2015 even when the second number is 2032, 2033 or 2040.
  // VelkLayoutForFirmware alone would give layout 3 for a second number of 2040.
  const struct {
    const char* pszAnswer;
    long long nSecond;
    int nLayout;
  } kCases[] = {
      {"XI2015", 0, 1}, {"XI2015", 2032, 1}, {"XI2015", 2033, 1}, {"XI1054", 2040, 1},
      {"XI2016", 0, 2}, {"XI2016", 2033, 2}, {"XI2032", 2040, 2},
  };
  for (const auto& c : kCases) {
    // Tags every failure with the answer and the second number of its case.
    SCOPED_TRACE(testing::Message() << c.pszAnswer << " after " << c.nSecond);
    m_webcams.Clear();
    Attach(c.pszAnswer);
    // Set after Attach, because Make inside Attach only sets the first number.
    m_pSet->m_info.nLastFirmwareVersion = c.nSecond;
    EXPECT_EQ(m_engine.GetParamLayout(), c.nLayout);
    ProfileRecord camera;
    WebcamBoxes boxes;
    // The read must succeed with the ids of the chosen layout. On failure, the last box's text is
    // printed.
    EXPECT_EQ(m_engine.ReadFromCamera(L"1", &camera, m_devices, 0), 1) << boxes.Last();
    // The record is 116 bytes for layout 1 and 118 for layout 2.
    EXPECT_EQ(m_engine.Record(c.nLayout).size(), size_t(c.nLayout == 1 ? 116 : 118));
  }
}

// The camera is read first so the pages show real values. Stabilizer and time stamp are switched
// on so the warning marks appear in the pictures of page indexes 0 to 4.
TEST_F(VelkEndToEnd, TheFivePagesInTheGallery) {
  Attach("XI2016");
  ProfileRecord camera;
  ASSERT_EQ(m_engine.ReadFromCamera(L"1", &camera, m_devices, 0), 1);
  camera.ImageStabilizer = 1;
  camera.TimeStamp1 = 1;
  m_engine.SetScreenDataFromProfile(&camera);
  m_engine.EnableDisableFields();
  const wchar_t* names[] = {L"velk1_frame1", L"velk1_frame2", L"velk1_vid1", L"velk1_photo", L"velk1_adv"};
  for (int i = 0; i < 5; ++i) m_pSet->Picture(i, names[i]);
}

}  // namespace
