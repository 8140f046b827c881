// The #32 engine on its real pages: profile to screen and back, the bit-rate row, values
// out of range, the lock boxes and metering, the custom gains, enabling by firmware and
// by motion detection, and the debug-log lines.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <iterator>
#include <memory>
#include <vector>

#include "Orvian2PageHost.h"
#include "core/DebugLog.h"
#include "engines/syscfg/CMySettingsRa32.h"
#include "res/pages_ids.h"
#include "support/FileBytes.h"
#include "support/Gallery.h"
#include "pages/ra32/CDlgRa32Frame1.h"
#include "pages/ra32/CDlgRa32FrameAdv.h"
#include "pages/ra32/CDlgRa32FramePhoto.h"
#include "pages/ra32/CDlgRa32FrameVid1.h"

namespace {

using Field = int ProfileRecord::*;

// The four pages in the stand-in for the main dialog, handed to an engine; bAdvanced adds
// the advanced page as firmware 0 and 1.0.19 on do.
struct Pages {
  // The camera info is set before any page is made, since pages get a pointer to it. The advanced
  // page gets its host, colour and firmware pointers before Setup. The engine gets a null advanced
  // page when bAdvanced is false.
  explicit Pages(LONGLONG nFirmware, bool bAdvanced = true) {
    m_info.nFirmwareVersion = nFirmware;
    m_info.nCameraType = CAMERA_TYPE_RA32;
    m_info.crModelColor = RGB(190, 0, 0);
    Make(frame1);
    Make(vid1);
    Make(photo);
    if (bAdvanced) {
      adv.m_pMainDlg = &m_host;
      adv.m_pModelColor = &m_info.crModelColor;
      adv.m_pFirmwareVersion = &m_info.nFirmwareVersion;
      Setup(adv);
    }
    engine.m_pDlgFrame1 = &frame1;
    engine.m_pDlgVid1 = &vid1;
    engine.m_pDlgPhoto = &photo;
    engine.m_pDlgAdv = bAdvanced ? &adv : nullptr;
    engine.m_pCameraInfo = &m_info;
  }
  // Only pages that got a window are destroyed. Without bAdvanced the advanced page was never
  // created.
  ~Pages() {
    for (CSettingsPage* p : All())
      if (p->m_hWnd) p->DestroyWindow();
  }
  // The order frame1, vid1, photo, adv matches the screenshot names in the round-trip test.
  std::vector<CSettingsPage*> All() { return {&frame1, &vid1, &photo, &adv}; }
  template <typename Page>
  void Make(Page& page) {
    page.SetCameraInfo(&m_info);
    page.m_pMainDlg = &m_host;
    Setup(page);
  }
  // Font height and tooltip flag are set before Create, so the page is built with them.
  void Setup(CSettingsPage& page) {
    page.m_lfPage.lfHeight = -15;
    page.SetPageFonts(m_fonts.set);
    page.m_pbShowToolTips = &m_bShowToolTips;
    page.Create(page.m_nIdTemplate, &m_host);
  }
  bool Checked(CWnd& page, int nId) { return ::IsDlgButtonChecked(page.m_hWnd, nId) == BST_CHECKED; }
  bool Enabled(CWnd& page, int nId) { return ::IsWindowEnabled(::GetDlgItem(page.m_hWnd, nId)) != FALSE; }
  // Clears the listed buttons and checks one, as a radio click would look, without sending any
  // notification.
  void Check(CWnd& page, std::initializer_list<int> off, int nOn) {
    for (int nId : off) ::CheckDlgButton(page.m_hWnd, nId, BST_UNCHECKED);
    ::CheckDlgButton(page.m_hWnd, nOn, BST_CHECKED);
  }
  std::wstring Text(CWnd& page, int nId) {
    wchar_t sz[256] = {};
    ::GetDlgItemTextW(page.m_hWnd, nId, sz, 256);
    return sz;
  }
  // TBM_GETPOS returns the slider's current position.
  int Pos(CWnd& page, int nId) { return static_cast<int>(::SendDlgItemMessageW(page.m_hWnd, nId, TBM_GETPOS, 0, 0)); }

  // Every Pages object shares the one host returned by o2test::Host().
  o2test::CHost& m_host = o2test::Host();
  o2test::Fonts m_fonts;
  CameraInfo m_info = {};
  BOOL m_bShowToolTips = TRUE;
  CDlgRa32Frame1 frame1;
  CDlgRa32FrameVid1 vid1;
  CDlgRa32FramePhoto photo;
  CDlgRa32FrameAdv adv;
  CMySettingsRa32 engine;
};

// Each bound field gets an in-range value, and the white-balance gains all differ (100 to 999). A
// field read into the wrong place therefore shows in the round trip.
ProfileRecord Sample() {
  ProfileRecord s;
  s.TimeSync = 1;
  s.DateFormat = 1;
  s.RecordLED = 0;
  s.PowerOnMode = 1;
  s.PowerOnRecordExt = 1;
  s.PowerOff = 2;
  s.Frequency = 1;
  s.VideoOut = 1;
  s.LensType = 1;
  s.MotionDetect = 1;
  s.MotionSensitivity = 2;
  s.MotionTimeout = 3;
  s.PhotoStamp = 1;
  s.PhotoFlip = 1;
  s.PhotoSize = 1;
  s.TimeLapse = 7;
  s.AudioVolume1 = 2;
  s.TimeStamp1 = 0;
  s.VideoResolution1 = 1;
  s.VideoFrameRate1 = 1;
  s.VideoTimeLapse1 = 5;
  s.FlipVideo1 = 1;
  s.VideoCodec1 = 0;
  s.VideoQuality1 = 13;
  s.LoopRecord1 = 1;
  s.VideoLength1 = 3;
  s.ImgSharpness = 100;
  s.ImgExposure = 0;
  s.ImgSaturation = 63;
  s.ImgContrast = 37;
  s.ImgColorSetting = 6;
  s.ImgWhiteBal = 8;
  s.ImgWhiteBalRed1 = 100;
  s.ImgWhiteBalGreen1 = 200;
  s.ImgWhiteBalBlue1 = 300;
  s.ImgWhiteBalRed2 = 400;
  s.ImgWhiteBalGreen2 = 500;
  s.ImgWhiteBalBlue2 = 600;
  s.ImgWhiteBalRed3 = 700;
  s.ImgWhiteBalGreen3 = 800;
  s.ImgWhiteBalBlue3 = 999;
  s.AEAWBLock = 3;
  s.Metering = 1;
  s.ImgExposurePriority = 1;
  return s;
}

// These are the fields compared after a round trip. The index printed on failure points into this
// array.
const Field kBound[] = {
    &ProfileRecord::TimeSync,          &ProfileRecord::DateFormat,
    &ProfileRecord::RecordLED,         &ProfileRecord::PowerOnMode,
    &ProfileRecord::PowerOnRecordExt,  &ProfileRecord::PowerOff,
    &ProfileRecord::Frequency,         &ProfileRecord::VideoOut,
    &ProfileRecord::LensType,          &ProfileRecord::MotionDetect,
    &ProfileRecord::MotionSensitivity, &ProfileRecord::MotionTimeout,
    &ProfileRecord::PhotoStamp,        &ProfileRecord::PhotoFlip,
    &ProfileRecord::PhotoSize,         &ProfileRecord::TimeLapse,
    &ProfileRecord::AudioVolume1,      &ProfileRecord::TimeStamp1,
    &ProfileRecord::VideoResolution1,  &ProfileRecord::VideoFrameRate1,
    &ProfileRecord::VideoTimeLapse1,   &ProfileRecord::FlipVideo1,
    &ProfileRecord::VideoCodec1,       &ProfileRecord::VideoQuality1,
    &ProfileRecord::LoopRecord1,       &ProfileRecord::VideoLength1,
    &ProfileRecord::ImgSharpness,      &ProfileRecord::ImgExposure,
    &ProfileRecord::ImgSaturation,     &ProfileRecord::ImgContrast,
    &ProfileRecord::ImgColorSetting,   &ProfileRecord::ImgWhiteBal,
    &ProfileRecord::ImgWhiteBalRed1,   &ProfileRecord::ImgWhiteBalGreen1,
    &ProfileRecord::ImgWhiteBalBlue1,  &ProfileRecord::ImgWhiteBalRed2,
    &ProfileRecord::ImgWhiteBalGreen2, &ProfileRecord::ImgWhiteBalBlue2,
    &ProfileRecord::ImgWhiteBalRed3,   &ProfileRecord::ImgWhiteBalGreen3,
    &ProfileRecord::ImgWhiteBalBlue3,  &ProfileRecord::AEAWBLock,
    &ProfileRecord::Metering,          &ProfileRecord::ImgExposurePriority,
};

// VideoLength1 = 3 checks the "Max." box. AEAWBLock = 3 checks only the white-balance lock. Each
// page is then shown, saved as an image and hidden again.
TEST(Ra32Binding, ProfileRoundTripsThroughEveryPage) {
  Pages pages(1000019);
  const ProfileRecord p = Sample();
  pages.engine.SetScreenDataFromProfile(&p);
  EXPECT_TRUE(pages.Checked(pages.vid1, IDC_R32_CLIP_MAX));
  EXPECT_EQ(pages.Text(pages.vid1, IDC_R32_CLIP_MAX), L"Max.");
  EXPECT_TRUE(pages.Checked(pages.adv, IDC_P2_LOCK_WB));
  EXPECT_FALSE(pages.Checked(pages.adv, IDC_P2_LOCK_EXPOSURE));
  ProfileRecord back;
  pages.engine.GetScreenDataFromProfile(&back);
  for (size_t i = 0; i < std::size(kBound); ++i) EXPECT_EQ(back.*kBound[i], p.*kBound[i]) << "field " << i;
  const wchar_t* names[] = {L"ra32_basic", L"ra32_video", L"ra32_photo", L"ra32_advanced"};
  for (size_t i = 0; i < 4; ++i) {
    pages.All()[i]->ShowWindow(SW_SHOW);
    testsupport::SaveWindowPng(pages.All()[i]->m_hWnd, names[i]);
    pages.All()[i]->ShowWindow(SW_HIDE);
  }
}

// Each case changes one field of Sample. Example: exposure 150 reads back as 50, metering 9 as 2,
// and codec 3 as 1. AEAWBLock 2 survives, while 7 becomes 0.
TEST(Ra32Binding, ValuesOutOfRangeShowTheDefaultAndReadBackAsTheTableSays) {
  Pages pages(1000019);
  struct Case {
    Field field;
    int value, readBack;
  };
  const Case kCases[] = {
      {&ProfileRecord::DateFormat, 7, 0},     {&ProfileRecord::TimeLapse, 9, 0},
      {&ProfileRecord::PowerOff, 5, 0},       {&ProfileRecord::MotionSensitivity, 4, 0},
      {&ProfileRecord::VideoCodec1, 3, 1},    {&ProfileRecord::TimeStamp1, 2, 1},
      {&ProfileRecord::ImgExposure, 150, 50}, {&ProfileRecord::ImgColorSetting, 8, 0},
      {&ProfileRecord::ImgWhiteBal, 10, 0},   {&ProfileRecord::Metering, 9, 2},
      {&ProfileRecord::AEAWBLock, 2, 2},      {&ProfileRecord::AEAWBLock, 7, 0},
  };
  for (const Case& c : kCases) {
    ProfileRecord p = Sample();
    p.*c.field = c.value;
    pages.engine.SetScreenDataFromProfile(&p);
    ProfileRecord back;
    pages.engine.GetScreenDataFromProfile(&back);
    EXPECT_EQ(back.*c.field, c.readBack) << c.value;
  }
  // Only "White Balance" checked reads 3.
  pages.Check(pages.adv, {IDC_P2_LOCK_EXPOSURE}, IDC_P2_LOCK_WB);
  // With only the white-balance box checked, the lock reads back as 3.
  ProfileRecord back;
  pages.engine.GetScreenDataFromProfile(&back);
  EXPECT_EQ(back.AEAWBLock, 3);
}

// Quality 0 means default. The edit shows a bit rate picked by resolution and codec: 16/10 at
// resolution 0 and 8/5 at resolution 1, codec 0 first. The box is checked and the slider disabled.
TEST(Ra32Binding, BitRateRow) {
  Pages pages(1000019);
  struct Case {
    int resolution, codec;
    const wchar_t* text;
  };
  const Case kDefaults[] = {{0, 0, L"16"}, {0, 1, L"10"}, {1, 0, L"8"}, {1, 1, L"5"}};
  for (const Case& c : kDefaults) {
    ProfileRecord p = Sample();
    p.VideoQuality1 = 0;
    p.VideoResolution1 = c.resolution;
    p.VideoCodec1 = c.codec;
    pages.engine.SetScreenDataFromProfile(&p);
    EXPECT_EQ(pages.Text(pages.vid1, IDC_R32_QUALITY_EDIT), c.text);
    EXPECT_TRUE(pages.Checked(pages.vid1, IDC_R32_QUALITY_DEFAULT));
    EXPECT_FALSE(pages.Enabled(pages.vid1, IDC_R32_QUALITY_SLIDER));
    ProfileRecord back = p;
    back.VideoQuality1 = 9;
    // The 9 preset in back must be replaced by 0, the default.
    pages.engine.GetScreenDataFromProfile(&back);
    EXPECT_EQ(back.VideoQuality1, 0) << "the default whatever the edit shows";
  }
  // 25: the box clear, the edit emptied, the profile's value kept on reading back.
  ProfileRecord p = Sample();
  // 25 is beyond the slider's 1 to 20. The box is left clear and the edit empty, and reading back
  // keeps 25 because back starts as a copy of p.
  p.VideoQuality1 = 25;
  pages.engine.SetScreenDataFromProfile(&p);
  EXPECT_FALSE(pages.Checked(pages.vid1, IDC_R32_QUALITY_DEFAULT));
  EXPECT_EQ(pages.Text(pages.vid1, IDC_R32_QUALITY_EDIT), L"");
  ProfileRecord back = p;
  pages.engine.GetScreenDataFromProfile(&back);
  EXPECT_EQ(back.VideoQuality1, 25);
  // An emptied edit with " Default" clear stays so through the enable pass.
  pages.engine.EnableDisableFields();
  EXPECT_FALSE(pages.Checked(pages.vid1, IDC_R32_QUALITY_DEFAULT));
  EXPECT_EQ(pages.Text(pages.vid1, IDC_R32_QUALITY_EDIT), L"");
  p.VideoQuality1 = 20;
  pages.engine.SetScreenDataFromProfile(&p);
  EXPECT_EQ(pages.Text(pages.vid1, IDC_R32_QUALITY_EDIT), L"20");
  // Worked case: quality 20 maps to slider position 19.
  EXPECT_EQ(pages.Pos(pages.vid1, IDC_R32_QUALITY_SLIDER), 19) << "positions 0 to 19 stand for 1 to 20";
}

// Motion detection is enabled from 1000016 and the advanced controls from 1000019. Firmware 0 and
// very large values act as the newest. With MotionDetect off, the motion options stay disabled.
TEST(Ra32Binding, EnablingByFirmwareAndMotion) {
  struct Case {
    LONGLONG firmware;
    bool motion, motionOptions, advancedOptions;
  };
  const Case kCases[] = {
      {1000015, false, false, false}, {1000016, true, false, false}, {1000018, true, false, false},
      {1000019, true, false, true},   {0, true, false, true},        {999999999999LL, true, false, true},
  };
  // One set of pages is reused. Changing m_info is seen by the pages and the engine through their
  // pointers.
  Pages pages(0);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.firmware);
    pages.m_info.nFirmwareVersion = c.firmware;
    ProfileRecord p = Sample();
    p.MotionDetect = 0;
    pages.engine.SetScreenDataFromProfile(&p);
    pages.engine.EnableAllFields(TRUE, TRUE);
    EXPECT_EQ(pages.Enabled(pages.frame1, IDC_R32_MOTION_CAPTION), c.motion);
    EXPECT_EQ(pages.Enabled(pages.frame1, IDC_R32_MOTION_ON), c.motion);
    EXPECT_EQ(pages.Enabled(pages.frame1, IDC_R32_MSENS_LOW), c.motionOptions);
    EXPECT_EQ(pages.Enabled(pages.frame1, IDC_R32_MTIME_60S), c.motionOptions);
    const bool bAdvanced = c.advancedOptions;
    EXPECT_EQ(pages.Enabled(pages.adv, IDC_P2_SHARP_SLIDER), bAdvanced);
    EXPECT_EQ(pages.Enabled(pages.adv, IDC_P2_LOCK_EXPOSURE), bAdvanced);
    EXPECT_EQ(pages.Enabled(pages.adv, IDC_RA32_METERING_UPPER), bAdvanced);
    EXPECT_TRUE(pages.Enabled(pages.adv, IDC_P2_EXPO_SLIDER));
    EXPECT_TRUE(pages.Enabled(pages.adv, IDC_RA32_METERING_MULTI));
    // "On" enables the options at the next pass, where motion detection is offered.
    pages.Check(pages.frame1, {IDC_R32_MOTION_OFF}, IDC_R32_MOTION_ON);
    pages.engine.EnableDisableFields();
    // After checking "On", the options follow whether motion detection is offered, so at 1000015
    // they stay disabled.
    EXPECT_EQ(pages.Enabled(pages.frame1, IDC_R32_MSENS_LOW), c.motion);
    EXPECT_TRUE(pages.Checked(pages.frame1, IDC_R32_MOTION_ON)) << "the value is kept";
  }
}

// With no identified camera, the enable pass leaves the controls as they were. The log shows where
// it returned (#4) and that it went no further (#5).
TEST(Ra32Binding, WithoutAnIdentifiedCameraNothingChangesAndTheLogTellsWhere) {
  testsupport::TempFolder log;
  Pages pages(1000015);
  pages.engine.SetLogFolder(log.Path() + L"\\");
  ProfileRecord p = Sample();
  pages.engine.SetScreenDataFromProfile(&p);
  pages.m_info.nCameraType = CAMERA_TYPE_NONE;
  pages.engine.EnableDisableFields();
  EXPECT_TRUE(pages.Enabled(pages.frame1, IDC_R32_MOTION_ON));
  std::string text = testsupport::ReadFileBytes(log.File(L"Kavrin.dbg"));
  EXPECT_NE(text.find("CMySettingsRa32::EnableDisableFields #4()"), std::string::npos) << text;
  EXPECT_EQ(text.find("#5()"), std::string::npos);

  pages.m_info.nCameraType = CAMERA_TYPE_RA32;
  ::DeleteFileW(log.File(L"Kavrin.dbg").c_str());
  p.VideoQuality1 = 0;
  p.VideoResolution1 = 0;
  p.VideoCodec1 = 1;
  pages.engine.SetScreenDataFromProfile(&p);
  text = testsupport::ReadFileBytes(log.File(L"Kavrin.dbg"));
  // Quality 0 with resolution 0 and codec 1 is expected to log these two SetScreenDataFromProfile
  // lines.
  EXPECT_NE(text.find("CMySettingsRa32::SetScreenDataFromProfile() 13 / 10"), std::string::npos) << text;
  EXPECT_NE(text.find("CMySettingsRa32::SetScreenDataFromProfile() s1 != s"), std::string::npos) << text;
  pages.engine.EnableDisableFields();
  text = testsupport::ReadFileBytes(log.File(L"Kavrin.dbg"));
  EXPECT_NE(text.find("EnableDisableFields -> SetScreenDataFromProfile -> return"), std::string::npos) << text;
  // After the enable pass, the engine's remembered focus is the current focus window.
  EXPECT_EQ(pages.engine.m_hLastFocus, ::GetFocus());
}

// Without the advanced page, reading back leaves its field (contrast 11) untouched while the other
// pages are still read (motion timeout 3). Enabling still reaches the photo page.
TEST(Ra32Binding, MissingAdvancedPageIsSkipped) {
  Pages pages(1000016, false);
  const ProfileRecord p = Sample();
  pages.engine.SetScreenDataFromProfile(&p);
  ProfileRecord back;
  back.ImgContrast = 11;
  pages.engine.GetScreenDataFromProfile(&back);
  EXPECT_EQ(back.ImgContrast, 11);
  EXPECT_EQ(back.MotionTimeout, 3);
  pages.engine.EnableAllFields(FALSE, FALSE);
  EXPECT_FALSE(pages.Enabled(pages.photo, IDC_R32_PSIZE_720));
  pages.engine.EnableAllFields(TRUE, FALSE);
  EXPECT_TRUE(pages.Enabled(pages.photo, IDC_R32_PSIZE_720));
}

}  // namespace
