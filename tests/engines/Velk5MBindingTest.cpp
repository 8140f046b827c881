// The Velk 5M engine on its real pages: profile to screen and back, the rules of the
// quality row, sliders out of range, the lock boxes, enabling by firmware, the speed-up
// caption, the custom gains and the debug-log lines.
#include <gtest/gtest.h>

#include "Velk5MPageHost.h"
#include "core/DebugLog.h"
#include "res/pages_ids.h"
#include "support/FileBytes.h"
#include "support/Gallery.h"

namespace {

using v5mtest::Pages;
using Field = int ProfileRecord::*;

// Every field listed in kBound gets a set value here, so the round trip below compares each bound
// field against a value this function chose.
ProfileRecord Sample() {
  ProfileRecord s;
  s.TimeSync = 1;
  s.DateFormat = 2;
  s.PowerOnMode = 1;
  s.PowerOff = 3;
  s.PowerOnRecordExt = 1;
  s.Frequency = 1;
  s.VideoOut = 1;
  s.VideoResolution1 = 1;
  s.VideoFrameRate1 = 2;
  s.Video1_Stabilizer = 1;
  s.AudioVolume1 = 3;
  s.VideoLength1 = 2;
  s.LoopRecord1 = 1;
  s.VideoTimeLapse1 = 6;
  s.FlipVideo1 = 1;
  // Zero here is what the round-trip test expects to show as the checked IDC_V5M_STAMP_OFF button
  // on the first video page.
  s.TimeStamp1 = 0;
  s.VideoQuality1 = 24;
  s.VideoCodec1 = 1;
  s.VideoResolution2 = 2;
  s.VideoFrameRate2 = 3;
  s.VideoTimeLapse2 = 7;
  s.TimeStamp2 = 1;
  // The second video page's quality edit is expected to show this value as the text "7".
  s.VideoQuality2 = 7;
  s.PhotoSize = 2;
  s.PhotoFlip = 1;
  s.PhotoStamp = 1;
  s.TimeLapse = 5;
  s.AEAWBLock = 2;
  s.ImgWhiteBal = 8;
  s.ImgExposurePriority = 1;
  s.Metering = 4;
  s.ImgColorSetting = 6;
  s.ImgSharpness = 100;
  s.ImgExposure = 0;
  s.ImgContrast = 37;
  s.ImgSaturation = 63;
  s.ImgWhiteBalRed1 = 100;
  s.ImgWhiteBalGreen2 = 999;
  s.ImgWhiteBalBlue3 = 416;
  return s;
}

// Pointer-to-member list that the round trip walks after writing to the screen and reading back. A
// field left out here is not compared.
const Field kBound[] = {
    &ProfileRecord::TimeSync,          &ProfileRecord::DateFormat,        &ProfileRecord::PowerOnMode,
    &ProfileRecord::PowerOff,          &ProfileRecord::PowerOnRecordExt,  &ProfileRecord::Frequency,
    &ProfileRecord::VideoOut,          &ProfileRecord::VideoResolution1,  &ProfileRecord::VideoFrameRate1,
    &ProfileRecord::Video1_Stabilizer, &ProfileRecord::AudioVolume1,      &ProfileRecord::VideoLength1,
    &ProfileRecord::LoopRecord1,       &ProfileRecord::VideoTimeLapse1,   &ProfileRecord::FlipVideo1,
    &ProfileRecord::TimeStamp1,        &ProfileRecord::VideoQuality1,     &ProfileRecord::VideoCodec1,
    &ProfileRecord::VideoResolution2,  &ProfileRecord::VideoFrameRate2,   &ProfileRecord::VideoTimeLapse2,
    &ProfileRecord::TimeStamp2,        &ProfileRecord::VideoQuality2,     &ProfileRecord::PhotoSize,
    &ProfileRecord::PhotoFlip,         &ProfileRecord::PhotoStamp,        &ProfileRecord::TimeLapse,
    &ProfileRecord::AEAWBLock,         &ProfileRecord::ImgWhiteBal,       &ProfileRecord::ImgExposurePriority,
    &ProfileRecord::Metering,          &ProfileRecord::ImgColorSetting,   &ProfileRecord::ImgSharpness,
    &ProfileRecord::ImgExposure,       &ProfileRecord::ImgContrast,       &ProfileRecord::ImgSaturation,
    &ProfileRecord::ImgWhiteBalRed1,   &ProfileRecord::ImgWhiteBalGreen2, &ProfileRecord::ImgWhiteBalBlue3,
};

TEST(Velk5MBinding, ProfileRoundTripsThroughEveryPage) {
  Pages pages(1000002001);
  const ProfileRecord p = Sample();
  pages.engine.SetScreenDataFromProfile(&p, TRUE);
  ProfileRecord read;
  pages.engine.GetScreenDataFromProfile(&read);
  // Each bound field is read through its member pointer on both records, so one loop covers all of
  // them.
  for (Field f : kBound) EXPECT_EQ(read.*f, p.*f);
  EXPECT_TRUE(pages.Checked(pages.vid1, IDC_V5M_STAMP_OFF));
  EXPECT_EQ(pages.Text(pages.vid2, IDC_V5M_QUALITY_EDIT), L"7");

  // Each page a picture, as the tab shows it.
  pages.engine.EnableAllFields(&pages.m_info, TRUE, FALSE);
  // names[i] labels the page at index i of pages.All(), so this order must follow the order All()
  // returns.
  const wchar_t* names[] = {L"velk5m_basic", L"velk5m_video1",   L"velk5m_video2",
                            L"velk5m_photo", L"velk5m_advanced", L"velk5m_custom"};
  // Each page is shown before its window is saved, so the picture matches what the tab would
  // display.
  for (size_t i = 0; i < pages.All().size(); ++i) {
    pages.Show(*pages.All()[i]);
    testsupport::SaveWindowPng(pages.All()[i]->m_hWnd, names[i]);
  }
}

// Each case writes one value outside its field's choices or range into an otherwise default
// profile. It then checks which control shows it and what reads back.
TEST(Velk5MBinding, ValuesOutsideTheirChoicesAndRanges) {
  struct Case {
    const char* name;
    Field field;
    int value;
    int nPageSlot;  // 0 basic, 4 advanced, 3 photo
    int nShownId;   // the button checked, or the slider
    int nShownPos;  // the slider's position
    int read;
  };
  // Traced from the expectations: standby 7 checks the off button and reads back 0. Metering 8
  // checks spot and reads back 1. Sharpness 150 and contrast -1 both leave the slider at 50, and
  // 50 reads back.
  const Case kCases[] = {
      {"standby 7", &ProfileRecord::PowerOff, 7, 0, IDC_V5M_POWEROFF_OFF, -1, 0},
      {"date format 9", &ProfileRecord::DateFormat, 9, 0, IDC_V5M_DATEFMT_YMD, -1, 0},
      {"metering 8", &ProfileRecord::Metering, 8, 4, IDC_V5M_METERING_SPOT, -1, 1},
      {"sharpness 150", &ProfileRecord::ImgSharpness, 150, 4, IDC_V5M_SHARP_SLIDER, 50, 50},
      {"contrast -1", &ProfileRecord::ImgContrast, -1, 4, IDC_V5M_CONTRAST_SLIDER, 50, 50},
      {"white balance 12", &ProfileRecord::ImgWhiteBal, 12, 4, IDC_V5M_WB_SLIDER, 0, 0},
      {"colour 7", &ProfileRecord::ImgColorSetting, 7, 4, IDC_V5M_COLOR_SLIDER, 0, 0},
  };
  Pages pages(1000002001);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ProfileRecord p;
    // Only the case's own field is set, and every other field keeps its ProfileRecord default.
    p.*c.field = c.value;
    pages.engine.SetScreenDataFromProfile(&p, FALSE);
    // Slot 0 selects the basic frame, and every other slot number selects the advanced page.
    CWnd& page = c.nPageSlot == 0 ? static_cast<CWnd&>(pages.frame1) : pages.adv;
    // A negative nShownPos marks a radio-button case. Otherwise the slider's position is queried
    // with TBM_GETPOS.
    if (c.nShownPos < 0) {
      EXPECT_TRUE(pages.Checked(page, c.nShownId));
    } else {
      EXPECT_EQ(::SendMessageW(pages.Item(page, c.nShownId), TBM_GETPOS, 0, 0), c.nShownPos);
    }
    ProfileRecord read;
    pages.engine.GetScreenDataFromProfile(&read);
    EXPECT_EQ(read.*c.field, c.read);
  }
  // No standby button checked reads as 30 seconds; one group's buttons never touch another's.
  for (int nId : {IDC_V5M_POWEROFF_OFF, IDC_V5M_POWEROFF_30S, IDC_V5M_POWEROFF_1M, IDC_V5M_POWEROFF_2M})
    ::CheckDlgButton(pages.frame1.m_hWnd, nId, BST_UNCHECKED);
  ProfileRecord read;
  pages.engine.GetScreenDataFromProfile(&read);
  EXPECT_EQ(read.PowerOff, 1);
  // Each of the two fields is written with one value and then another. After the second write,
  // PhotoSize 0 must show only the 2560 button and ImgExposurePriority 0 only the high button,
  // with nothing left from the first write.
  ProfileRecord p;
  p.PhotoSize = 2;
  p.ImgExposurePriority = 1;
  pages.engine.SetScreenDataFromProfile(&p, FALSE);
  p.PhotoSize = 0;
  p.ImgExposurePriority = 0;
  pages.engine.SetScreenDataFromProfile(&p, FALSE);
  EXPECT_TRUE(pages.Checked(pages.photo, IDC_V5M_PHOTOSIZE_2560));
  EXPECT_FALSE(pages.Checked(pages.photo, IDC_V5M_PHOTOSIZE_2560X1920));
  EXPECT_TRUE(pages.Checked(pages.adv, IDC_V5M_PRIORITY_HIGH));
  EXPECT_FALSE(pages.Checked(pages.adv, IDC_V5M_PRIORITY_LOW));
}

// AEAWBLock drives two check boxes: 1 checks both, 2 checks only exposure, and 3 checks only white
// balance. Value 4 shows neither and reads back as 0, the same as 0.
TEST(Velk5MBinding, LockBoxes) {
  Pages pages(1000002001);
  const std::pair<bool, bool> kShown[] = {{false, false}, {true, true}, {true, false}, {false, true}, {false, false}};
  for (int v = 0; v <= 4; ++v) {
    ProfileRecord p;
    p.AEAWBLock = v;
    pages.engine.SetScreenDataFromProfile(&p, FALSE);
    EXPECT_EQ(pages.Checked(pages.adv, IDC_V5M_LOCK_EXPOSURE), kShown[v].first) << v;
    EXPECT_EQ(pages.Checked(pages.adv, IDC_V5M_LOCK_WB), kShown[v].second) << v;
    ProfileRecord read;
    pages.engine.GetScreenDataFromProfile(&read);
    EXPECT_EQ(read.AEAWBLock, v == 4 ? 0 : v);
  }
}

// Quality 0 means "default". The edit then shows a number chosen by resolution and codec, the
// default box is checked, and the slider and edit are locked. The out-of-range 25 shows nothing
// and leaves the read value untouched.
TEST(Velk5MBinding, QualityRowFollowsTheProfile) {
  struct Case {
    int quality, resolution, codec;
    const wchar_t* text;
    bool bDefault;
    int read;  // what the screen gives back into a profile whose quality is 5
  };
  // Worked rows: resolution 1 with codec 1 shows "12", resolution 0 with codec 1 shows "30", and
  // resolution 2 shows an empty text. A set quality of 24 or 1 shows itself and reads back
  // unchanged.
  const Case kCases[] = {
      {0, 1, 1, L"12", true, 0}, {0, 1, 0, L"20", true, 0},    {0, 0, 1, L"30", true, 0}, {0, 0, 0, L"20", true, 0},
      {0, 2, 1, L"", true, 0},   {24, 2, 0, L"24", false, 24}, {1, 0, 0, L"1", false, 1}, {25, 0, 0, L"", false, 5},
  };
  Pages pages(1000002001);
  for (const Case& c : kCases) {
    // Packs the three inputs into one number for the trace: quality 24, resolution 2, codec 0
    // gives 2420.
    SCOPED_TRACE(c.quality * 100 + c.resolution * 10 + c.codec);
    ProfileRecord p;
    p.VideoQuality1 = p.VideoQuality2 = c.quality;
    p.VideoResolution1 = p.VideoResolution2 = c.resolution;
    p.VideoCodec1 = p.VideoCodec2 = c.codec;
    pages.engine.SetScreenDataFromProfile(&p, FALSE);
    for (CDlgVelk5M_Vid1* page : {&pages.vid1, &pages.vid2}) {
      EXPECT_EQ(pages.Text(*page, IDC_V5M_QUALITY_EDIT), c.text);
      EXPECT_EQ(pages.Checked(*page, IDC_V5M_QUALITY_DEFAULT), c.bDefault);
      if (c.bDefault) {
        EXPECT_FALSE(::IsWindowEnabled(pages.Item(*page, IDC_V5M_QUALITY_SLIDER)));
        EXPECT_TRUE(::GetWindowLongW(pages.Item(*page, IDC_V5M_QUALITY_EDIT), GWL_STYLE) & ES_READONLY);
      }
    }
    ProfileRecord read;
    // Presetting 5 tells "left alone" apart from "written". Only the quality-25 case expects the 5
    // back.
    read.VideoQuality1 = 5;
    pages.engine.GetScreenDataFromProfile(&read);
    EXPECT_EQ(read.VideoQuality1, c.read);
  }
}

// With the first flag FALSE, the controls of the basic, video and photo pages are disabled. The
// advanced and custom pages stay enabled only for firmware 1000001000, and are disabled for
// 1000001004 and for 0.
TEST(Velk5MBinding, EnableAllFieldsLeavesImagePagesOfOldFirmware) {
  for (long long firmware : {1000001000LL, 1000001004LL, 0LL}) {
    SCOPED_TRACE(firmware);
    Pages pages(firmware);
    pages.m_info.nFirmwareVersion = firmware;
    pages.engine.EnableAllFields(&pages.m_info, FALSE, FALSE);
    const bool bImage = firmware != 1000001000;
    EXPECT_FALSE(::IsWindowEnabled(pages.Item(pages.frame1, IDC_V5M_SYNC_NO)));
    EXPECT_FALSE(::IsWindowEnabled(pages.Item(pages.vid2, IDC_V5M_FPS_25)));
    EXPECT_FALSE(::IsWindowEnabled(pages.Item(pages.photo, IDC_V5M_PHOTOFLIP_NO)));
    EXPECT_EQ(::IsWindowEnabled(pages.Item(pages.adv, IDC_V5M_SHARP_SLIDER)) != 0, !bImage);
    EXPECT_EQ(::IsWindowEnabled(pages.Item(pages.custom, IDC_V5M_CWB_RED2)) != 0, !bImage);
    // Enabling again turns the second video page back on, while the recording caption stays hidden
    // for every firmware tried.
    pages.engine.EnableAllFields(&pages.m_info, TRUE, FALSE);
    EXPECT_TRUE(::IsWindowEnabled(pages.Item(pages.vid2, IDC_V5M_FPS_25)));
    EXPECT_FALSE(::IsWindowVisible(pages.Item(pages.vid1, IDC_V5M_LED_CAPTION))) << "recording row hidden";
  }
}

// The first '$' of the template is replaced by a factor from interval and rate. Examples: 1,0
// gives 30, 7,2 gives 216000 and 6,3 gives 30000. Interval 0 or 8, rate 4, or a template without
// '$' give an empty text. In "$$" only the first marker is replaced.
TEST(Velk5MBinding, SpeedUpCaption) {
  struct Case {
    const wchar_t* tmpl;
    int interval, rate;
    const wchar_t* text;
  };
  const Case kCases[] = {
      {L"Video speedup: $X", 1, 0, L"Video speedup: 30X"},
      {L"Video speedup: $X", 7, 2, L"Video speedup: 216000X"},
      {L"Video speedup: $X", 6, 3, L"Video speedup: 30000X"},
      {L"Video speedup: $X", 0, 0, L""},
      {L"Video speedup: $X", 8, 0, L""},
      {L"Video speedup: $X", 2, 4, L""},
      {L"no marker", 3, 1, L""},
      {L"$$", 2, 1, L"125$"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(CMySettingsVelk5M::FormatTimeLapseFactor(c.tmpl, c.interval, c.rate).str(), c.text) << c.text;

  // The page loads its template at start-up, but the caption stays empty until a profile is set.
  Pages pages(1000002001);
  EXPECT_EQ(pages.vid1.m_strSpeedupTemplate.str(), L"Video speedup: $X");
  EXPECT_EQ(pages.Text(pages.vid1, IDC_V5M_SPEEDUP), L"") << "empty after start-up";
  ProfileRecord p;
  p.VideoTimeLapse1 = 6;
  p.VideoFrameRate1 = 3;
  pages.engine.SetScreenDataFromProfile(&p, FALSE);
  // The caption is checked only after both calls. The second video page has no time-lapse value
  // here, so its caption stays empty.
  pages.engine.EnableDisableFields();
  EXPECT_EQ(pages.Text(pages.vid1, IDC_V5M_SPEEDUP), L"Video speedup: 30000X");
  EXPECT_EQ(pages.Text(pages.vid2, IDC_V5M_SPEEDUP), L"") << "time-lapse off";
}

// With Sample's ImgWhiteBal of 8, the advanced page shows the second gain set, 484 and 416. Green
// is visible but disabled.
TEST(Velk5MBinding, CustomGainsReachTheAdvancedPage) {
  Pages pages(1000002001);
  ProfileRecord p = Sample();
  p.ImgWhiteBalRed2 = 484;
  p.ImgWhiteBalGreen2 = 256;
  p.ImgWhiteBalBlue2 = 416;
  pages.engine.SetScreenDataFromProfile(&p, TRUE);
  pages.Show(pages.adv);
  EXPECT_EQ(pages.Text(pages.adv, IDC_V5M_WB_RED), L"484");
  EXPECT_EQ(pages.Text(pages.adv, IDC_V5M_WB_BLUE), L"416");
  EXPECT_TRUE(::IsWindowVisible(pages.Item(pages.adv, IDC_V5M_WB_GREEN)));
  EXPECT_FALSE(::IsWindowEnabled(pages.Item(pages.adv, IDC_V5M_WB_GREEN)));
  testsupport::SaveWindowPng(pages.adv.m_hWnd, L"velk5m_advanced_custom2");

  // An edit on the custom page: the engine copies the gains; the page shows them when shown.
  ::SetDlgItemTextW(pages.custom.m_hWnd, IDC_V5M_CWB_GREEN2, L"300");
  // The engine copies the edited 300 into index 1 of the advanced page's green gains, the slot
  // matching ImgWhiteBalGreen2.
  pages.engine.UpdateCustomWBValues();
  EXPECT_EQ(pages.adv.m_nCustomGainG[1], 300);
  EXPECT_EQ(pages.Text(pages.adv, IDC_V5M_WB_GREEN), L"256") << "not refreshed yet";
  // Showing the custom page and then the advanced page is what refreshes the advanced edit from
  // the copied gains.
  pages.Show(pages.custom);
  pages.Show(pages.adv);
  EXPECT_EQ(pages.Text(pages.adv, IDC_V5M_WB_GREEN), L"300");
  ProfileRecord read;
  pages.engine.GetScreenDataFromProfile(&read);
  EXPECT_EQ(read.ImgWhiteBalGreen2, 300);

  // White balance 0 hides the green gain edit and clears its text.
  p.ImgWhiteBal = 0;
  pages.engine.SetScreenDataFromProfile(&p, FALSE);
  EXPECT_FALSE(::IsWindowVisible(pages.Item(pages.adv, IDC_V5M_WB_GREEN)));
  EXPECT_EQ(pages.Text(pages.adv, IDC_V5M_WB_GREEN), L"");
}

// Each expected line must appear in the order given, between a tab and CRLF. Each must also sit
// directly below a separator made of 111 dashes and CRLF.
TEST(Velk5MBinding, LogLinesOfShowingAndSettling) {
  testsupport::TempFolder log;
  Pages pages(1000002001);
  pages.engine.SetLogFolder(log.Path() + L"\\");
  ProfileRecord p;
  p.VideoResolution1 = 1;
  p.VideoCodec1 = 1;
  pages.engine.SetScreenDataFromProfile(&p, FALSE);
  pages.engine.EnableDisableFields();
  // The log folder was given with a trailing backslash, so the file lands inside the temporary
  // folder.
  const std::string text = testsupport::ReadFileBytes(log.File(L"Kavrin.dbg"));
  const std::string kDashes(111, '-');
  const char* kLines[] = {
      "CMySettingsVelk5M::SetScreenDataFromProfile()  / 12",
      "CMySettingsVelk5M::SetScreenDataFromProfile() s1 != s",
      "CMySettingsVelk5M::EnableDisableFields #1()",
      "CMySettingsVelk5M::EnableDisableFields #3()",
      "CMySettingsVelk5M::EnableDisableFields -> GetScreenDataFromProfile",
      "CMySettingsVelk5M::SetScreenDataFromProfile() 12 / 12",
      "CMySettingsVelk5M::EnableDisableFields -> SetScreenDataFromProfile -> return",
  };
  size_t at = 0;
  for (const char* line : kLines) {
    const size_t found = text.find(std::string("\t") + line + "\r\n", at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << text;
    // "yyyy.mm.dd" plus a tab plus "hh:mm:ss" is 10 + 1 + 8 = 19 bytes before the tab that starts
    // the text.
    const size_t nLineStart = found - 19;  // after "yyyy.mm.dd<TAB>hh:mm:ss"
    // The separator line takes 111 dashes plus CRLF, which is 113 bytes. This check keeps the
    // subtraction below from wrapping around.
    ASSERT_GE(nLineStart, 113u);
    EXPECT_EQ(text.substr(nLineStart - 113, 113), kDashes + "\r\n") << line;
    // Each search starts where the previous line was found, which enforces the order of kLines.
    at = found;
  }
  // The page's own line reaches the main dialog.
  bool bPageLine = false;
  // m_host.m_log collects lines the pages send to the main dialog, as opposed to the debug-log
  // file.
  for (const CString& s : pages.m_host.m_log) bPageLine |= s == L"CDlgVelk5M_Vid1::EnableDisable() #1";
  EXPECT_TRUE(bPageLine);
}

}  // namespace
