// The #32S engine on its real pages: every field to the screen and back, the groups whose
// buttons stand in another order than the #32's, values out of range, the bit-rate row by
// firmware, the rules that show, hide and lock groups, and pictures of the four pages.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <array>
#include <string>

#include "Orvian2PageHost.h"
#include "engines/vendorcmd/CMySettingsRa32S.h"
#include "res/pages_ids.h"
#include "support/Gallery.h"
#include "pages/ra32/CDlgRa32SFrame1.h"
#include "pages/ra32/CDlgRa32SFrameAdv.h"
#include "pages/ra32/CDlgRa32SFramePhoto.h"
#include "pages/ra32/CDlgRa32SFrameVid1.h"

namespace {

using Field = int ProfileRecord::*;

// The four pages in the stand-in for the main dialog, handed to the engine by slot.
struct Pages {
  // The four pages share m_info. The advanced page holds pointers into it for the colour and
  // firmware, so a later change to m_info shows through.
  explicit Pages(LONGLONG nFirmware) {
    m_info.nFirmwareVersion = nFirmware;
    m_info.nCameraType = CAMERA_TYPE_RA32S;
    m_info.crModelColor = RGB(0, 90, 170);
    basic.SetCameraInfo(&m_info);
    video.SetCameraInfo(&m_info);
    photo.SetCameraInfo(&m_info);
    adv.m_pModelColor = &m_info.crModelColor;
    adv.m_pFirmwareVersion = &m_info.nFirmwareVersion;
    for (CSettingsPage* p : All()) Setup(*p);
    CSettingsPage* slots[] = {&basic, &video, &photo, &adv};
    // Slot i takes slots[i], in the order basic, video, photo, advanced.
    for (int i = 0; i < CMySettingsRa32S::SLOT_COUNT; ++i) engine.SetPage(i, slots[i]);
    engine.SetCameraInfo(&m_info);
  }
  // Only pages whose window was created are destroyed.
  ~Pages() {
    for (CSettingsPage* p : All())
      if (p->m_hWnd) p->DestroyWindow();
  }
  std::array<CSettingsPage*, 4> All() { return {&basic, &video, &photo, &adv}; }
  // Each page gets the host as its main dialog, a font of height -15 and the tooltip flag, and
  // then its window is created from the page's own template.
  void Setup(CSettingsPage& page) {
    page.m_pMainDlg = &m_host;
    page.m_lfPage.lfHeight = -15;
    page.SetPageFonts(m_fonts.set);
    page.m_pbShowToolTips = &m_bShowToolTips;
    page.Create(page.m_nIdTemplate, &m_host);
  }
  void Show(ProfileRecord p) { engine.SetScreenDataFromProfile(&p); }
  // The engine writes only the fields the pages hold, so the base's other fields come back as
  // given. BitRateFollowsTheFirmware relies on this.
  ProfileRecord Read(ProfileRecord base = ProfileRecord()) {
    engine.GetScreenDataFromProfile(&base);
    return base;
  }
  static bool Checked(CWnd& page, int nId) { return ::IsDlgButtonChecked(page.m_hWnd, nId) == BST_CHECKED; }
  static bool Enabled(CWnd& page, int nId) { return ::IsWindowEnabled(::GetDlgItem(page.m_hWnd, nId)) != FALSE; }
  // Reads the WS_VISIBLE style bit, so the answer does not depend on whether the page itself is
  // shown.
  static bool Visible(CWnd& page, int nId) {
    return (::GetWindowLongW(::GetDlgItem(page.m_hWnd, nId), GWL_STYLE) & WS_VISIBLE) != 0;
  }
  static std::wstring Text(CWnd& page, int nId) {
    // Text longer than 63 characters is cut.
    wchar_t sz[64] = {};
    ::GetDlgItemTextW(page.m_hWnd, nId, sz, 64);
    return sz;
  }
  static int Pos(CWnd& page, int nId) {
    return static_cast<int>(::SendDlgItemMessageW(page.m_hWnd, nId, TBM_GETPOS, 0, 0));
  }
  static int RangeMax(CWnd& page, int nId) {
    return static_cast<int>(::SendDlgItemMessageW(page.m_hWnd, nId, TBM_GETRANGEMAX, 0, 0));
  }

  o2test::CHost& m_host = o2test::Host();
  o2test::Fonts m_fonts;
  CameraInfo m_info = {};
  BOOL m_bShowToolTips = TRUE;
  CDlgRa32SFrame1 basic;
  CDlgRa32SFrameVid1 video;
  CDlgRa32SFramePhoto photo;
  CDlgRa32SFrameAdv adv;
  CMySettingsRa32S engine;
};

// Every field the pages hold, each at a value other than the one nothing checked reads.
ProfileRecord Sample() {
  // Besides the fixed values, the nine white-balance fields take 311, 322 and so on up to 399 (n
  // += 11 from 300), each distinct.
  ProfileRecord s;
  s.TimeSync = 0;
  s.DateFormat = 2;
  s.RecordLED = 0;
  s.FlipVideo1 = 1;
  s.PowerOnMode = 1;
  s.PowerOnDelay = 1;
  s.AutoRecord = 1;
  s.PowerOff = 3;
  s.Frequency = 1;
  s.MotionDetect = 1;
  s.MotionSensitivity = 2;
  s.MotionTimeout = 2;
  s.PhotoStamp = 1;
  s.PhotoSize = 1;
  s.AudioVolume1 = 2;
  s.TimeStamp1 = 0;
  s.VideoResolution1 = 1;
  s.VideoFrameRate1 = 3;
  s.VideoTimeLapse1 = 8;
  s.VideoCodec1 = 0;
  s.VideoFormat1 = 1;
  s.LoopRecord1 = 1;
  s.VideoLength1 = 3;
  s.VideoQuality1 = 28;
  s.ImgSharpness = 150;
  s.ImgSaturation = 20;
  s.ImgContrast = 199;
  s.ImgExposure = 24;
  s.ImgColorSetting = 8;
  s.ImgWhiteBal = 6;
  s.AEAWBLock = 3;
  int n = 300;
  for (Field f : {&ProfileRecord::ImgWhiteBalRed1, &ProfileRecord::ImgWhiteBalGreen1, &ProfileRecord::ImgWhiteBalBlue1,
                  &ProfileRecord::ImgWhiteBalRed2, &ProfileRecord::ImgWhiteBalGreen2, &ProfileRecord::ImgWhiteBalBlue2,
                  &ProfileRecord::ImgWhiteBalRed3, &ProfileRecord::ImgWhiteBalGreen3, &ProfileRecord::ImgWhiteBalBlue3})
    s.*f = n += 11;
  return s;
}

// The fields of the record but word 0: what the pages must give back.
const Field kBound[] = {
    &ProfileRecord::TimeSync,         &ProfileRecord::DateFormat,        &ProfileRecord::RecordLED,
    &ProfileRecord::FlipVideo1,       &ProfileRecord::PowerOnMode,       &ProfileRecord::PowerOnDelay,
    &ProfileRecord::AutoRecord,       &ProfileRecord::PowerOff,          &ProfileRecord::Frequency,
    &ProfileRecord::MotionDetect,     &ProfileRecord::MotionSensitivity, &ProfileRecord::MotionTimeout,
    &ProfileRecord::PhotoStamp,       &ProfileRecord::PhotoSize,         &ProfileRecord::AudioVolume1,
    &ProfileRecord::TimeStamp1,       &ProfileRecord::VideoResolution1,  &ProfileRecord::VideoFrameRate1,
    &ProfileRecord::VideoTimeLapse1,  &ProfileRecord::VideoCodec1,       &ProfileRecord::VideoFormat1,
    &ProfileRecord::LoopRecord1,      &ProfileRecord::VideoLength1,      &ProfileRecord::VideoQuality1,
    &ProfileRecord::ImgSharpness,     &ProfileRecord::ImgSaturation,     &ProfileRecord::ImgContrast,
    &ProfileRecord::ImgExposure,      &ProfileRecord::ImgColorSetting,   &ProfileRecord::ImgWhiteBal,
    &ProfileRecord::AEAWBLock,        &ProfileRecord::ImgWhiteBalRed1,   &ProfileRecord::ImgWhiteBalGreen1,
    &ProfileRecord::ImgWhiteBalBlue1, &ProfileRecord::ImgWhiteBalRed2,   &ProfileRecord::ImgWhiteBalGreen2,
    &ProfileRecord::ImgWhiteBalBlue2, &ProfileRecord::ImgWhiteBalRed3,   &ProfileRecord::ImgWhiteBalGreen3,
    &ProfileRecord::ImgWhiteBalBlue3,
};

TEST(Ra32SBinding, EveryFieldRoundTripsAndThePagesArePictured) {
  for (LONGLONG nFirmware : {1010015LL, 1010017LL}) {
    SCOPED_TRACE(nFirmware);
    Pages pages(nFirmware);
    ProfileRecord p = Sample();
    // Firmware below 1010017 has a bit-rate range of 0 to 23 (see BitRateFollowsTheFirmware), so
    // 28 would not round-trip there.
    if (nFirmware < 1010017) p.VideoQuality1 = 21;
    pages.Show(p);
    pages.engine.EnableDisableFields();
    const ProfileRecord back = pages.Read();
    for (size_t i = 0; i < std::size(kBound); ++i) EXPECT_EQ(back.*kBound[i], p.*kBound[i]) << "field " << i;
    EXPECT_EQ(Pages::Text(pages.video, IDC_R32_CLIP_MAX), L"Max.");
    const std::wstring strFw = nFirmware < 1010017 ? L"1.10.15" : L"1.10.17";
    // Each picture is named by its page and the firmware text, for example ra32s_video_1.10.15.
    const wchar_t* names[] = {L"ra32s_basic_", L"ra32s_video_", L"ra32s_photo_", L"ra32s_advanced_"};
    size_t i = 0;
    for (CSettingsPage* pPage : pages.All()) {
      pPage->ShowWindow(SW_SHOW);
      EXPECT_TRUE(testsupport::SaveWindowPng(pPage->m_hWnd, names[i++] + strFw));
      pPage->ShowWindow(SW_HIDE);
    }
  }
}

TEST(Ra32SBinding, ChoicesStandWhereThisCameraHasThem) {
  Pages pages(1010017);
  ProfileRecord p;
  p.DateFormat = 1;
  pages.Show(p);
  EXPECT_TRUE(Pages::Checked(pages.basic, IDC_R32S_DATEFMT_MDY)) << "1 is MM/DD/YYYY here";
  // The frame-rate values 0 to 3 map to the 30, 60, 25 and 50 fps buttons, in that order.
  const int kRateButtons[] = {IDC_R32S_FPS_30, IDC_R32S_FPS_60, IDC_R32S_FPS_25, IDC_R32S_FPS_50};
  for (int nRate = 0; nRate < 4; ++nRate) {
    p.VideoFrameRate1 = nRate;
    pages.Show(p);
    for (int nButton = 0; nButton < 4; ++nButton)
      EXPECT_EQ(Pages::Checked(pages.video, kRateButtons[nButton]), nButton == nRate) << nRate;
    EXPECT_EQ(pages.Read().VideoFrameRate1, nRate);
  }
}

TEST(Ra32SBinding, ValuesOutOfRangeShowTheOtherChoiceAndReadBackAsTheTableSays) {
  Pages pages(1010017);
  ProfileRecord p;
  // Exposure 40 shows at slider position 16 and reads back as 16. White balance 9 shows at
  // position 0, sharpness 201 at position 100, and resolution 2 checks the 1080 button.
  p.ImgExposure = 40;
  p.ImgWhiteBal = 9;
  p.ImgSharpness = 201;
  p.VideoResolution1 = 2;
  p.VideoQuality1 = 0;
  // TimeSync 7 and codec 5 show as Yes and H.265 and read back as 1. A motion timeout of 9 shows
  // as 5 s.
  p.TimeSync = 7;
  p.VideoCodec1 = 5;
  p.MotionTimeout = 9;
  pages.Show(p);
  EXPECT_EQ(Pages::Pos(pages.adv, IDC_P2_EXPO_SLIDER), 16);
  EXPECT_EQ(Pages::Pos(pages.adv, IDC_P2_WB_SLIDER), 0);
  EXPECT_EQ(Pages::Pos(pages.adv, IDC_P2_SHARP_SLIDER), 100);
  EXPECT_TRUE(Pages::Checked(pages.video, IDC_R32S_RES_1080));
  EXPECT_TRUE(Pages::Checked(pages.video, IDC_R32_QUALITY_DEFAULT));
  EXPECT_EQ(Pages::Text(pages.video, IDC_R32_QUALITY_EDIT), L"") << "the camera has no default for it";
  EXPECT_TRUE(Pages::Checked(pages.basic, IDC_R32S_SYNC_YES));
  EXPECT_TRUE(Pages::Checked(pages.video, IDC_R32S_CODEC_H265));
  EXPECT_TRUE(Pages::Checked(pages.basic, IDC_R32S_MTIME_5S));
  const ProfileRecord back = pages.Read();
  EXPECT_EQ(back.ImgExposure, 16);
  EXPECT_EQ(back.TimeSync, 1);
  EXPECT_EQ(back.VideoCodec1, 1);
  EXPECT_EQ(back.VideoQuality1, 0);
}

TEST(Ra32SBinding, LocksRoundTrip) {
  Pages pages(1010017);
  // Lock 1 checks both boxes, 2 only exposure, 3 only white balance and 0 neither.
  for (int nLock : {0, 1, 2, 3}) {
    ProfileRecord p;
    p.AEAWBLock = nLock;
    pages.Show(p);
    EXPECT_EQ(Pages::Checked(pages.adv, IDC_P2_LOCK_EXPOSURE), nLock == 1 || nLock == 2) << nLock;
    EXPECT_EQ(Pages::Checked(pages.adv, IDC_P2_LOCK_WB), nLock == 1 || nLock == 3) << nLock;
    EXPECT_EQ(pages.Read().AEAWBLock, nLock);
  }
}

// The bit-rate edit by firmware: the range, the camera's default texts, a value the range
// refuses.
TEST(Ra32SBinding, BitRateFollowsTheFirmware) {
  struct Case {
    LONGLONG nFirmware;
    int nSliderMax;
    const wchar_t *p1080at60, *p1080at30h265;
    const wchar_t* p30;  // a rate of 30 shown
  };
  // Firmware 0 to 1010016 gives a slider maximum of 23, a 1080/60 default of "24" and no 30.
  // 1010017 gives 31 and a default of "12". 1080/30 H.265 shows "8" on all of them.
  const Case kCases[] = {
      {0, 23, L"24", L"8", L""},
      {1010015, 23, L"24", L"8", L""},
      {1010016, 23, L"24", L"8", L""},
      {1010017, 31, L"12", L"8", L"30"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.nFirmware);
    Pages pages(c.nFirmware);
    ProfileRecord p;
    p.VideoQuality1 = 0;
    p.VideoFrameRate1 = 1;
    pages.Show(p);
    EXPECT_EQ(Pages::RangeMax(pages.video, IDC_R32_QUALITY_SLIDER), c.nSliderMax);
    EXPECT_EQ(Pages::Text(pages.video, IDC_R32_QUALITY_EDIT), c.p1080at60);
    // While " Default" is checked, the edit shows the camera's value and cannot be edited.
    EXPECT_FALSE(Pages::Enabled(pages.video, IDC_R32_QUALITY_EDIT));
    p.VideoFrameRate1 = 0;
    p.VideoCodec1 = 1;
    pages.Show(p);
    EXPECT_EQ(Pages::Text(pages.video, IDC_R32_QUALITY_EDIT), c.p1080at30h265);

    ProfileRecord q;
    q.VideoQuality1 = 30;
    pages.Show(q);
    EXPECT_FALSE(Pages::Checked(pages.video, IDC_R32_QUALITY_DEFAULT));
    EXPECT_EQ(Pages::Text(pages.video, IDC_R32_QUALITY_EDIT), c.p30);
    ProfileRecord base;
    base.VideoQuality1 = 30;
    // 30 is above the older range, so the edit stays empty and the read leaves base's 30 in place.
    EXPECT_EQ(pages.Read(base).VideoQuality1, 30) << "a refused number leaves the field";
  }
}

// The camera's default rate typed in as a value: " Default" goes off and the row unlocks,
// though the text stays the same.
TEST(Ra32SBinding, AValueEqualToTheDefaultTextUnlocksTheRow) {
  Pages pages(1010017);
  ProfileRecord p;
  p.VideoQuality1 = 0;
  pages.Show(p);
  ASSERT_EQ(Pages::Text(pages.video, IDC_R32_QUALITY_EDIT), L"12");
  ASSERT_FALSE(Pages::Enabled(pages.video, IDC_R32_QUALITY_EDIT));
  // A value equal to the default text is treated as a typed value, not as the default 0.
  p.VideoQuality1 = 12;
  pages.Show(p);
  EXPECT_FALSE(Pages::Checked(pages.video, IDC_R32_QUALITY_DEFAULT));
  EXPECT_TRUE(Pages::Enabled(pages.video, IDC_R32_QUALITY_EDIT));
  EXPECT_TRUE(Pages::Enabled(pages.video, IDC_R32_QUALITY_SLIDER));
  EXPECT_EQ(pages.Read().VideoQuality1, 12);
}

TEST(Ra32SBinding, RulesShowHideAndLockGroups) {
  for (LONGLONG nFirmware : {0LL, 1010015LL, 1010016LL, 1010017LL}) {
    SCOPED_TRACE(nFirmware);
    Pages pages(nFirmware);
    ProfileRecord p = Sample();
    p.MotionDetect = 0;
    p.PowerOnMode = 1;
    pages.Show(p);
    pages.engine.EnableDisableFields();
    // The button and file-type groups appear only from firmware 1010016 on. The power-on group is
    // hidden on every firmware.
    const bool bNewer = nFirmware >= 1010016;
    for (int nId : {IDC_R32S_POWERON_CAPTION, IDC_R32S_POWERON_VIDEO, IDC_R32S_POWERON_PHOTO})
      EXPECT_FALSE(Pages::Visible(pages.basic, nId)) << nId;
    for (int nId : {IDC_R32S_BUTTON_CAPTION, IDC_R32S_BUTTON_DELAY, IDC_R32S_BUTTON_FAST})
      EXPECT_EQ(Pages::Visible(pages.basic, nId), bNewer) << nId;
    for (int nId : {IDC_R32S_FILETYPE_CAPTION, IDC_R32S_FILETYPE_MOV, IDC_R32S_FILETYPE_MP4})
      EXPECT_EQ(Pages::Visible(pages.video, nId), bNewer) << nId;
    // With motion off, its choices are disabled but their captions stay enabled. The values are
    // still read back.
    EXPECT_FALSE(Pages::Enabled(pages.basic, IDC_R32S_MSENS_LOW));
    EXPECT_FALSE(Pages::Enabled(pages.basic, IDC_R32S_MTIME_30S));
    EXPECT_TRUE(Pages::Enabled(pages.basic, IDC_R32S_MSENS_CAPTION));
    const ProfileRecord back = pages.Read();
    EXPECT_EQ(back.MotionSensitivity, 2) << "kept while locked";
    EXPECT_EQ(back.MotionTimeout, 2);
    EXPECT_EQ(back.PowerOnMode, 1) << "hidden, still read";

    ::CheckDlgButton(pages.basic.m_hWnd, IDC_R32S_MOTION_OFF, BST_UNCHECKED);
    ::CheckDlgButton(pages.basic.m_hWnd, IDC_R32S_MOTION_ON, BST_CHECKED);
    // Rerunning the rules after switching motion on enables its choices.
    pages.engine.EnableDisableFields();
    EXPECT_TRUE(Pages::Enabled(pages.basic, IDC_R32S_MSENS_LOW));
  }
}

TEST(Ra32SBinding, RulesKeepTheLastShownBitRateForAnEmptiedEdit) {
  Pages pages(1010017);
  ProfileRecord p;
  p.VideoQuality1 = 27;
  pages.Show(p);
  ::SendDlgItemMessageW(pages.video.m_hWnd, IDC_R32_QUALITY_EDIT, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  pages.engine.EnableDisableFields();
  EXPECT_EQ(Pages::Text(pages.video, IDC_R32_QUALITY_EDIT), L"27");
  EXPECT_FALSE(Pages::Checked(pages.video, IDC_R32_QUALITY_DEFAULT));
}

TEST(Ra32SBinding, EnableAllFieldsLocksEveryPageAndRunsTheRulesWhenEnabling) {
  Pages pages(1010015);
  pages.Show(Sample());
  // Disabling reaches every page. Enabling also runs the rules, so at 1010015 the file-type group
  // is hidden again.
  pages.engine.EnableAllFields(FALSE, TRUE);
  EXPECT_FALSE(Pages::Enabled(pages.photo, IDC_R32S_PSIZE_720));
  EXPECT_FALSE(Pages::Enabled(pages.adv, IDC_P2_LOCK_WB));
  pages.engine.EnableAllFields(TRUE, FALSE);
  EXPECT_TRUE(Pages::Enabled(pages.photo, IDC_R32S_PSIZE_720));
  EXPECT_FALSE(Pages::Visible(pages.video, IDC_R32S_FILETYPE_MP4)) << "the rules ran";
}

}  // namespace
