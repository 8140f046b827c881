// The #32 model in the real main window: the camera listed, selected and identified, its
// tab sets by firmware, its pages filled from the card, changed with the mouse, written
// through command files and read back; the exFAT card, the card faults and a slow camera.
#include <cstring>
#include <string>

#include "e2e/ModelFlow.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimRa32.h"
#include "support/FileBytes.h"
#include "pages/ra32/CDlgRa32FrameAdv.h"
#include "pages/ra32/CDlgRa32Frame1.h"
#include "pages/ra32/CDlgRa32FramePhoto.h"
#include "pages/ra32/CDlgRa32FrameVid1.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

// The drive letter that every simulated #32 in this file is attached under.
constexpr wchar_t kLetter = L'T';
using P = ProfileRecord;

// Layouts 1 and 2 show three tabs, and only layout 3 adds the advanced page.
const std::vector<std::wstring> kThreeTabs = {L"Basic", L"Video Mode Settings", L"Photo Mode"};
const std::vector<std::wstring> kFourTabs = {L"Basic", L"Video Mode Settings", L"Photo Mode",
                                             L"Advanced Image Settings   "};
const std::vector<const wchar_t*> kPageNames = {L"basic", L"video", L"photo", L"advanced"};

// clang-format off
const std::vector<Field> kWritten = {
    &P::VideoResolution1, &P::VideoFrameRate1, &P::AudioVolume1, &P::VideoLength1, &P::LoopRecord1,
    &P::VideoTimeLapse1, &P::FlipVideo1, &P::TimeStamp1, &P::VideoQuality1, &P::VideoCodec1,
    &P::PhotoSize, &P::PhotoFlip, &P::PhotoStamp, &P::TimeLapse,
    &P::DateFormat, &P::PowerOnMode, &P::PowerOff, &P::PowerOnRecordExt, &P::RecordLED, &P::Frequency,
    &P::VideoOut, &P::LensType};
// Only layouts from 2 on carry these, so a layout-1 camera is not compared on motion.
const std::vector<Field> kMotion = {&P::MotionDetect, &P::MotionTimeout, &P::MotionSensitivity};
// clang-format on

struct Firmware {
  // name is used for the instance names through ByName() and for the picture names; nLayout runs
  // from 1 to 3.
  const char* name;
  const char* pszVersion;
  long long nFirmware;
  int nLayout;
};

const Firmware kFw15 = {"fw1015", "1.0.15", 1000015, 1};
const Firmware kFw16 = {"fw1016", "1.0.16", 1000016, 2};
const Firmware kFw19 = {"fw1019", "1.0.19", 1000019, 3};

// The fields (by their place in the tables) where two records differ, as far as the layout
// carries them.
std::vector<int> Differences(const ProfileRecord& a, const ProfileRecord& b, int nLayout) {
  // The tables grow with the layout: layout 1 compares only kWritten, layout 2 adds kMotion, and
  // layout 3 adds kImageFields.
  std::vector<const std::vector<Field>*> tables = {&kWritten};
  if (nLayout >= 2) tables.push_back(&kMotion);
  if (nLayout >= 3) tables.push_back(&kImageFields);
  return e2e::Differences(a, b, tables);
}

class Ra32 : public CardModel<sim::SimRa32Camera> {
 protected:
  // The short timeouts and safe removal turned off are set after Start, on the settings the window
  // has already loaded.
  void StartQuick() {
    Start();
    m_dlg->m_settings.Ra32Timeout1 = 20;
    m_dlg->m_settings.Ra32Timeout2 = 20;
    m_dlg->m_settings.SafelyRemoveDevice = 0;
  }
  // A camera whose settings differ from the defaults on every page.
  void AttachCamera(const Firmware& fw, const wchar_t* pszFileSystem = L"FAT32") {
    // The simulated camera uses the test's system, clock and card folder, so the card's files can
    // be listed and changed by the test.
    m_camera =
        std::make_unique<sim::SimRa32Camera>(m_system, m_clock, kLetter, m_card.Path(), fw.pszVersion, fw.nFirmware);
    // A failing ASSERT here returns only from this helper, and the calling test goes on.
    ASSERT_TRUE(m_camera->Ok());
    ProfileRecord& s = m_camera->m_settings;
    // With these values PowerOff 2 shows as the 1M button, VideoQuality1 12 as "12" and
    // ImgWhiteBal 8 as slider position 8.
    s.PowerOff = 2;
    s.VideoResolution1 = 1;
    s.VideoQuality1 = 12;
    s.PhotoSize = 1;
    s.LensType = 1;
    s.MotionDetect = 1;
    s.MotionTimeout = 1;
    s.ImgSharpness = 60;
    s.ImgExposure = 50;
    s.ImgContrast = 50;
    s.ImgSaturation = 50;
    s.Metering = 1;
    s.ImgWhiteBal = 8;
    for (Field f : kCustomGains) s.*f = 256;
    // The config is written while the card is still FAT32; for another file system the camera is
    // detached and attached again with that system.
    m_camera->WriteConfigFile();
    if (std::wstring(pszFileSystem) != L"FAT32") {
      m_camera->Detach();
      m_camera->m_strFileSystem = pszFileSystem;
      m_camera->Attach();
    }
    // Without this device change the window would never list the camera.
    DeviceChange();
  }
  void StartWithCamera(const Firmware& fw) {
    StartQuick();
    AttachCamera(fw);
    SelectRow(0);
  }
};

// Startup camera 7 gives all four tabs, including the advanced page, and the model colour of the
// #32.
TEST_F(Ra32, StartupCameraGivesTheNotebook) {
  WriteStartupCamera(7);
  Start();
  EXPECT_EQ(TabCaptions(), kFourTabs);
  EXPECT_EQ(m_dlg->m_CameraInfo.crModelColor, static_cast<COLORREF>(m_dlg->m_settings.ColorRa32));
  PictureEveryTab(L"e2e_ra32_empty_", kPageNames);
}

class Ra32Firmware : public Ra32, public ::testing::WithParamInterface<Firmware> {};

// Listed, identified, every page filled from the card; one value on each page changed
// through its control; written; read back equal to what was written.
TEST_P(Ra32Firmware, ReadChangeWriteAndReadBack) {
  const Firmware& fw = GetParam();
  StartQuick();
  AttachCamera(fw);
  SelectRow(0);
  const std::string strVersion = fw.pszVersion;
  ASSERT_NO_FATAL_FAILURE(ExpectIdentified(CAMERA_TYPE_RA32, fw.nFirmware, L"Orvian #32 808",
                                           L"v" + std::wstring(strVersion.begin(), strVersion.end())));
  EXPECT_EQ(Rows()[0].model, L"Orvian #32 808");
  // Layout 3 (1.0.19) gives set 5 with four tabs, and the older layouts give set 4 with three.
  ExpectTabs(fw.nLayout == 3 ? 5 : 4, fw.nLayout == 3 ? kFourTabs : kThreeTabs);
  EXPECT_EQ(ComboSelection(), L"Camera values");

  CDialog* const pFrame = BuiltPage<CDlgRa32Frame1>(*m_dlg);
  CDialog* const pVid = BuiltPage<CDlgRa32FrameVid1>(*m_dlg);
  CDialog* const pPhoto = BuiltPage<CDlgRa32FramePhoto>(*m_dlg);
  auto* const pAdv = static_cast<CDlgRa32FrameAdv*>(BuiltPage<CDlgRa32FrameAdv>(*m_dlg));
  ASSERT_TRUE(pFrame && pVid && pPhoto);
  // The advanced page is built only on layout 3, and every later use of pAdv depends on this.
  ASSERT_EQ(pAdv != nullptr, fw.nLayout == 3);
  EXPECT_TRUE(Checked(pFrame, IDC_R32_POWEROFF_1M));
  EXPECT_TRUE(Checked(pFrame, IDC_R32_LENS_D));
  EXPECT_EQ(Checked(pFrame, IDC_R32_MOTION_ON), fw.nLayout >= 2);
  EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(pFrame->m_hWnd, IDC_R32_MOTION_ON)) != FALSE, fw.nLayout >= 2)
      << "motion from 1.0.16 on";
  EXPECT_TRUE(Checked(pVid, IDC_R32_RES_720));
  EXPECT_EQ(PageText(pVid, IDC_R32_QUALITY_EDIT), L"12");
  EXPECT_TRUE(Checked(pPhoto, IDC_R32_PSIZE_720));
  if (pAdv) {
    EXPECT_EQ(SliderPos(pAdv, IDC_P2_SHARP_SLIDER), 60);
    EXPECT_EQ(SliderPos(pAdv, IDC_P2_WB_SLIDER), 8);
  }
  PictureEveryTab(std::wstring(L"e2e_ra32_") + std::wstring(fw.name, fw.name + strlen(fw.name)) + L"_", kPageNames);

  // One value on each page, through its control.
  ClickPageControl(pFrame, IDC_R32_POWEROFF_2M);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  ClickPageControl(pVid, IDC_R32_CODEC_H265);
  TypeInPageControl(pVid, IDC_R32_QUALITY_EDIT, L"7");
  // Typing 7 puts the quality slider at position 6.
  EXPECT_EQ(SliderPos(pVid, IDC_R32_QUALITY_SLIDER), 6);
  ClickPageControl(pPhoto, IDC_R32_PFLIP_INVERTED);
  if (pAdv) {
    // "Custom 2" on the white-balance slider, and a gain of that set typed.
    ClickLabel(pAdv, IDC_AI_WB_STOP9);
    EXPECT_EQ(SliderPos(pAdv, IDC_P2_WB_SLIDER), 8);
    // The run-time edits share their ids between the sets: typed into by window.
    TypeInto(pAdv->ProfileGainEdit(3).m_hWnd, L"484");
  }
  // Reads the pages back into a record: PowerOff 3 from 2M, VideoCodec1 1 from H265, VideoQuality1
  // 7 and PhotoFlip 1; with pAdv, the typed 484 lands in ImgWhiteBalRed2.
  const ProfileRecord wanted = Screen();
  EXPECT_EQ(wanted.PowerOff, 3);
  EXPECT_EQ(wanted.VideoCodec1, 1);
  EXPECT_EQ(wanted.VideoQuality1, 7);
  EXPECT_EQ(wanted.PhotoFlip, 1);
  if (pAdv) {
    EXPECT_EQ(wanted.ImgWhiteBalRed2, 484);
  }

  WriteFromEnabledButton();
  // Compares only the fields that this layout carries, so a layout-1 camera is not held to motion
  // or image fields.
  EXPECT_EQ(Differences(m_camera->m_settings, wanted, fw.nLayout), std::vector<int>{});
  EXPECT_EQ(CardFiles().size(), 1u) << "no command file stays on the card";

  // Attaching and selecting again reads the card afresh, so the screen shows what the camera holds
  // now and not the edited pages.
  ReattachAndSelect();
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_RA32);
  EXPECT_EQ(ComboSelection(), L"Camera values");
  EXPECT_EQ(Differences(Screen(), wanted, fw.nLayout), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Firmware, Ra32Firmware, ::testing::Values(kFw15, kFw16, kFw19), ByName());

// An exFAT card is listed without being read: nothing on it is deleted or changed.
TEST_F(Ra32, ExFatCardIsListedButNotRead) {
  StartQuick();
  AttachCamera(kFw19, L"exFAT");
  // An empty file is placed under syscfg, and the snapshot that follows proves the listing neither
  // deletes it nor changes it.
  testsupport::WriteFileBytes(m_card.Path() + L"\\syscfg\\MOVIE-1.bin", "");
  const auto files = CardFiles();
  DeviceChange();
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  // The card is listed, but with an unknown firmware and no camera type.
  EXPECT_EQ(rows[0].firmware, L"Unknown");
  EXPECT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_NONE);
  EXPECT_EQ(CardFiles(), files);
}

class Ra32Selected : public Ra32 {
 protected:
  // Each test starts with a 1.0.19 camera selected and power off changed to 2M, so the pages
  // differ from the camera.
  void SetUp() override {
    StartWithCamera(kFw19);
    ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_RA32);
    ClickPageControl(BuiltPage<CDlgRa32Frame1>(*m_dlg), IDC_R32_POWEROFF_2M);
  }
};

TEST_F(Ra32Selected, ProfileSavedAndLoadedBack) {
  // The camera keeps 1M and the profile holds 2M, stored as PowerOff 3; writing from that profile
  // must leave the camera equal to it on all layout-3 fields.
  KeepProfileAndSwitch(
      L"Keychain", [this] { EXPECT_TRUE(Checked(BuiltPage<CDlgRa32Frame1>(*m_dlg), IDC_R32_POWEROFF_1M)); },
      [this] { EXPECT_TRUE(Checked(BuiltPage<CDlgRa32Frame1>(*m_dlg), IDC_R32_POWEROFF_2M)); });
  const ProfileRecord* pProfile = m_dlg->m_arrProfiles.FindProfile(L"Keychain", CAMERA_TYPE_RA32);
  ASSERT_NE(pProfile, nullptr);
  EXPECT_EQ(pProfile->PowerOff, 3);
  const ProfileRecord saved = *pProfile;
  WriteFromEnabledButton();
  EXPECT_EQ(Differences(m_camera->m_settings, saved, 3), std::vector<int>{});
}

class Ra32CardFaults : public Ra32Selected, public ::testing::WithParamInterface<CardFault> {};

TEST_P(Ra32CardFaults, WriteStopsAndLeavesTheCardAsItWas) {
  // Taken before the fault so that the camera's settings after a stopped write can be compared
  // with what it held.
  const ProfileRecord before = m_camera->m_settings;
  WriteMeetsCardFault(*m_camera, GetParam());
  EXPECT_EQ(Differences(m_camera->m_settings, before, 3), std::vector<int>{});
}

// Each fault is named by its first field through ByName.
INSTANTIATE_TEST_SUITE_P(Faults, Ra32CardFaults,
                         ::testing::Values(CardFault{"writeprotected", true, 0, L"couldn't set the date and time"},
                                           CardFault{"fullatphoto", false, 3, L"There is a problem!"}),
                         ByName());

// A slow camera keeps PowerOff 2 after the write. Once it is quick again, reattaching shows 1M and
// the unmodified live profile.
TEST_F(Ra32Selected, SlowCameraReadsBackUnchanged) {
  m_camera->m_bSlow = true;
  WriteFromEnabledButton();
  EXPECT_EQ(m_camera->m_settings.PowerOff, 2);
  m_camera->m_bSlow = false;
  ReattachAndSelect();
  EXPECT_TRUE(Checked(BuiltPage<CDlgRa32Frame1>(*m_dlg), IDC_R32_POWEROFF_1M));
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

}  // namespace
}  // namespace e2e
