// The Velk 5M model in the real main window: the camera listed, selected and identified,
// its tab set by firmware, its pages filled from the card, changed with the mouse and the
// keyboard, written through command files and read back; the card faults and a slow camera.
#include <cstring>
#include <string>

#include "e2e/ModelFlow.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimVelk5M.h"
#include "support/FileBytes.h"
#include "controls/LocalFuncs.h"
#include "pages/velk5m/CDlgVelk5M_Advanced.h"
#include "pages/velk5m/CDlgVelk5M_CustomWB.h"
#include "pages/velk5m/CDlgVelk5M_Frame1.h"
#include "pages/velk5m/CDlgVelk5M_Photo1.h"
#include "pages/velk5m/CDlgVelk5M_Vid1.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

constexpr wchar_t kLetter = L'Y';
using P = ProfileRecord;

const std::vector<std::wstring> kFourTabs = {L"Basic", L"Video 1", L"Video 2", L"Photo Mode"};
const std::vector<std::wstring> kSixTabs = {
    L"Basic", L"Video 1", L"Video 2", L"Photo Mode", L"Advanced Image Settings   ", L"Custom"};
const std::vector<const wchar_t*> kPageNames = {L"basic", L"video1", L"video2", L"photo", L"advanced", L"custom"};

// The settings the command files carry: the camera holds what the program wrote.
// clang-format off
const std::vector<Field> kWritten = {
    &P::VideoResolution1, &P::VideoFrameRate1, &P::Video1_Stabilizer, &P::AudioVolume1, &P::VideoLength1,
    &P::LoopRecord1, &P::VideoTimeLapse1, &P::FlipVideo1, &P::TimeStamp1, &P::VideoQuality1, &P::VideoCodec1,
    &P::VideoResolution2, &P::VideoFrameRate2, &P::Video2_Stabilizer, &P::AudioVolume2, &P::VideoLength2,
    &P::LoopRecord2, &P::VideoTimeLapse2, &P::FlipVideo2, &P::TimeStamp2, &P::VideoQuality2, &P::VideoCodec2,
    &P::PhotoSize, &P::PhotoFlip, &P::PhotoStamp, &P::TimeLapse,
    &P::DateFormat, &P::PowerOnMode, &P::PowerOff, &P::PowerOnRecordExt, &P::Frequency};
// clang-format on

// The fields (by their place in the tables) where two records differ.
std::vector<int> Differences(const ProfileRecord& a, const ProfileRecord& b, bool bImage) {
  if (bImage) return e2e::Differences(a, b, {&kWritten, &kImageFields});
  return e2e::Differences(a, b, {&kWritten});
}

struct Firmware {
  const char* name;
  const char* pszVersion;
  long long nFirmware;
  bool bImage;  // six tabs
};

const Firmware kEarly = {"fw1013", "1.0.1.3", 1000001003, false};
const Firmware kLater = {"fw1021", "1.0.2.1", 1000002001, true};

class Velk5M : public CardModel<sim::SimVelk5MCamera> {
 protected:
  void StartQuick() {
    Start();
    m_dlg->m_settings.Velk5MTimeout1 = 20;
    m_dlg->m_settings.Velk5MTimeout2 = 20;
    m_dlg->m_settings.SafelyRemoveDevice = 0;
  }
  // A camera whose settings differ from the defaults on every page.
  void AttachCamera(const Firmware& fw) {
    m_camera =
        std::make_unique<sim::SimVelk5MCamera>(m_system, m_clock, kLetter, m_card.Path(), fw.pszVersion, fw.nFirmware);
    ASSERT_TRUE(m_camera->Ok());
    ProfileRecord& s = m_camera->m_settings;
    s.PowerOff = 2;
    s.VideoResolution1 = 1;
    s.VideoQuality1 = 12;
    s.VideoFrameRate2 = 3;
    s.VideoTimeLapse2 = 6;
    s.PhotoSize = 2;
    s.VideoOut = 1;
    s.LensType = 1;
    s.MotionDetect = 1;
    s.ImgSharpness = 60;
    s.ImgExposure = 50;
    s.ImgContrast = 50;
    s.ImgSaturation = 50;
    s.Metering = 1;
    s.ImgWhiteBal = 8;
    for (Field f : kCustomGains) s.*f = 256;
    m_camera->WriteConfigFile();
    DeviceChange();
  }
  void StartWithCamera(const Firmware& fw) {
    StartQuick();
    AttachCamera(fw);
    SelectRow(0);
  }
  // A key pressed and released on a page control, as from the message loop.
  void PressKey(CWnd* pPage, int nId, UINT nKey) {
    HWND hCtrl = ::GetDlgItem(pPage->m_hWnd, nId);
    ::SetFocus(hCtrl);
    ::SendMessageW(hCtrl, WM_KEYDOWN, nKey, 0);
    MSG msg = {hCtrl, WM_KEYUP, nKey, 0xC0000001, 0, {0, 0}};
    CWnd::WalkPreTranslateTree(&msg, m_dlg->m_hWnd);
    testsupport::PumpPending();
  }
};

TEST_F(Velk5M, StartupCameraGivesTheNotebookWithImagePages) {
  WriteStartupCamera(8);
  Start();
  ExpectTabs(6, kSixTabs);
  ExpectCover(L"Velk 5M");
  EXPECT_EQ(m_dlg->m_CameraInfo.crModelColor, static_cast<COLORREF>(m_dlg->m_settings.ColorVelk5M));
  PictureEveryTab(L"e2e_velk5m_empty_", kPageNames);
}

class Velk5MFirmware : public Velk5M, public ::testing::WithParamInterface<Firmware> {};

// Listed, identified, every page filled from the card; one value on each page changed
// through its control; written; read back equal to what was written.
TEST_P(Velk5MFirmware, ReadChangeWriteAndReadBack) {
  const Firmware& fw = GetParam();
  StartQuick();
  AttachCamera(fw);
  SelectRow(0);
  ASSERT_NO_FATAL_FAILURE(ExpectIdentified(CAMERA_TYPE_VELK5M, fw.nFirmware, L"Orvian Velk 5M",
                                           L"v" + std::wstring(fw.pszVersion, fw.pszVersion + strlen(fw.pszVersion))));
  EXPECT_EQ(Rows()[0].model, L"Orvian Velk 5M");
  EXPECT_EQ(TabCaptions(), fw.bImage ? kSixTabs : kFourTabs);
  EXPECT_EQ(ComboSelection(), L"Camera values");

  // Filled from the card.
  CDialog* const pFrame = BuiltPage<CDlgVelk5M_Frame1>(*m_dlg);
  CDialog* const pVid1 = BuiltPage<CDlgVelk5M_Vid1>(*m_dlg);
  CDialog* const pVid2 = BuiltPage<CDlgVelk5M_Vid1>(*m_dlg, 1);
  CDialog* const pPhoto = BuiltPage<CDlgVelk5M_Photo1>(*m_dlg);
  CDialog* const pAdvanced = BuiltPage<CDlgVelk5M_Advanced>(*m_dlg);
  CDialog* const pCustom = BuiltPage<CDlgVelk5M_CustomWB>(*m_dlg);
  ASSERT_TRUE(pFrame && pVid1 && pVid2 && pPhoto);
  ASSERT_EQ(pAdvanced != nullptr, fw.bImage);
  ASSERT_EQ(pCustom != nullptr, fw.bImage);
  EXPECT_TRUE(Checked(pFrame, IDC_V5M_POWEROFF_1M));
  EXPECT_TRUE(Checked(pVid1, IDC_V5M_RES_1440));
  EXPECT_EQ(PageText(pVid1, IDC_V5M_QUALITY_EDIT), L"12");
  EXPECT_TRUE(Checked(pVid2, IDC_V5M_FPS_50));
  EXPECT_EQ(PageText(pVid2, IDC_V5M_SPEEDUP), L"Video speedup: 30000X");
  EXPECT_TRUE(Checked(pPhoto, IDC_V5M_PHOTOSIZE_2560X1920));
  if (fw.bImage) {
    EXPECT_EQ(SliderPos(pAdvanced, IDC_V5M_SHARP_SLIDER), 60);
    EXPECT_EQ(SliderPos(pAdvanced, IDC_V5M_WB_SLIDER), 8);
    EXPECT_EQ(PageText(pCustom, IDC_V5M_CWB_RED2), L"256");
  }
  PictureEveryTab(std::wstring(L"e2e_velk5m_") + (fw.bImage ? L"six_" : L"four_"), kPageNames);

  // One value on each page, through its control.
  ClickPageControl(pFrame, IDC_V5M_POWEROFF_2M);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  ClickPageControl(pVid1, IDC_V5M_CODEC_H265);
  TypeInPageControl(pVid1, IDC_V5M_QUALITY_EDIT, L"7");
  EXPECT_EQ(SliderPos(pVid1, IDC_V5M_QUALITY_SLIDER), 7);
  ClickPageControl(pVid2, IDC_V5M_TLAPSE_OFF);
  EXPECT_EQ(PageText(pVid2, IDC_V5M_SPEEDUP), L"");
  // The camera's default quality given up: the row starts from the default it showed.
  EXPECT_TRUE(Checked(pVid2, IDC_V5M_QUALITY_DEFAULT));
  EXPECT_EQ(PageText(pVid2, IDC_V5M_QUALITY_EDIT), L"20");
  ClickPageControl(pVid2, IDC_V5M_QUALITY_DEFAULT);
  PressKey(pVid2, IDC_V5M_QUALITY_SLIDER, VK_RIGHT);
  EXPECT_EQ(PageText(pVid2, IDC_V5M_QUALITY_EDIT), L"21");
  ClickPageControl(pPhoto, IDC_V5M_PHOTOFLIP_INVERTED);
  if (fw.bImage) {
    TypeInPageControl(pCustom, IDC_V5M_CWB_RED2, L"484");
    PressKey(pAdvanced, IDC_V5M_SHARP_SLIDER, VK_RIGHT);
    EXPECT_EQ(SliderPos(pAdvanced, IDC_V5M_SHARP_SLIDER), 61);
    // The white balance on "Custom 2" shows the gain just typed.
    ClickLabel(pAdvanced, IDC_V5M_WB_STOP_8);
    EXPECT_EQ(SliderPos(pAdvanced, IDC_V5M_WB_SLIDER), 8);
    EXPECT_EQ(PageText(pAdvanced, IDC_V5M_WB_RED), L"484");
  }
  const ProfileRecord wanted = Screen();
  EXPECT_EQ(wanted.PowerOff, 3);
  EXPECT_EQ(wanted.VideoCodec1, 1);
  EXPECT_EQ(wanted.VideoQuality1, 7);
  EXPECT_EQ(wanted.VideoQuality2, 21);
  EXPECT_EQ(wanted.VideoTimeLapse2, 0);
  EXPECT_EQ(wanted.PhotoFlip, 1);
  if (fw.bImage) {
    EXPECT_EQ(wanted.ImgWhiteBalRed2, 484);
    EXPECT_EQ(wanted.ImgSharpness, 61);
  }

  WriteFromEnabledButton();
  EXPECT_EQ(Differences(m_camera->m_settings, wanted, fw.bImage), std::vector<int>{});
  EXPECT_TRUE(m_camera->m_bClockSet);
  // No command file stays on the card; what no command file carries the camera kept.
  EXPECT_EQ(CardFiles().size(), 1u);
  EXPECT_EQ(m_camera->m_settings.LensType, 1);
  EXPECT_EQ(m_camera->m_settings.MotionDetect, 1);

  // Unplugged and back: the pages show what the camera now holds.
  ReattachAndSelect();
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_VELK5M);
  EXPECT_EQ(ComboSelection(), L"Camera values");
  EXPECT_EQ(Differences(Screen(), wanted, fw.bImage), std::vector<int>{});
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk5M_Frame1>(*m_dlg), IDC_V5M_POWEROFF_2M));
}

INSTANTIATE_TEST_SUITE_P(Firmware, Velk5MFirmware, ::testing::Values(kEarly, kLater), ByName());

// The same card with newer firmware: its configuration file grows, and the set is built
// again with the image pages.
TEST_F(Velk5M, NewerFirmwareBuildsTheSetAgain) {
  StartWithCamera(kEarly);
  ASSERT_EQ(TabCaptions(), kFourTabs);
  m_camera->Detach();
  DeviceChange();
  m_camera->Update(kLater.pszVersion, kLater.nFirmware);
  m_camera->Attach();
  DeviceChange();
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, kLater.nFirmware);
  EXPECT_EQ(TabCaptions(), kSixTabs);
  ASSERT_NE(BuiltPage<CDlgVelk5M_CustomWB>(*m_dlg), nullptr);
  EXPECT_EQ(PageText(BuiltPage<CDlgVelk5M_CustomWB>(*m_dlg), IDC_V5M_CWB_RED2), L"256");
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk5M_Frame1>(*m_dlg), IDC_V5M_POWEROFF_1M));
  EXPECT_EQ(ComboSelection(), L"Camera values");

  // The new pages write: the image settings go with the second set of files.
  TypeInPageControl(BuiltPage<CDlgVelk5M_CustomWB>(*m_dlg), IDC_V5M_CWB_BLUE3, L"512");
  ClickPageControl(BuiltPage<CDlgVelk5M_Advanced>(*m_dlg), IDC_V5M_METERING_LOWER);
  WriteFromEnabledButton();
  EXPECT_EQ(m_camera->m_settings.ImgWhiteBalBlue3, 512);
  EXPECT_EQ(m_camera->m_settings.Metering, 4);
}

// Around a firmware installation: the settings kept before it are written back to the
// camera that comes back with the newer firmware (and its larger file).
TEST_F(Velk5M, SettingsKeptAcrossAFirmwareInstallation) {
  StartWithCamera(kEarly);
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_VELK5M);
  EXPECT_EQ(msg::SendLocal(m_dlg->m_hWnd, WM_SAVE_CAMERA_SETTINGS), 1);
  m_camera->Detach();
  DeviceChange();
  m_camera->m_settings = ProfileRecord();  // the installation brings the factory settings
  m_camera->Update(kLater.pszVersion, kLater.nFirmware);
  m_camera->Attach();
  DeviceChange();
  EXPECT_EQ(msg::SendLocalText(m_dlg->m_hWnd, WM_RESTORE_CAMERA_SETTINGS, L"Y:\\"), 2);
  EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, kLater.nFirmware);
  EXPECT_EQ(m_camera->m_settings.PowerOff, 2);
  EXPECT_EQ(m_camera->m_settings.VideoResolution1, 1);
  EXPECT_EQ(m_camera->m_settings.VideoQuality1, 12);
  EXPECT_EQ(m_camera->m_settings.PhotoSize, 2);
}

// With the debug log on, the write's steps are in the log of the data folder; without it,
// none of them.
TEST_F(Velk5M, DebugLogHoldsTheWriteStepsWhenAskedFor) {
  for (const char16_t* pszSetting : {u"WriteDebugParamFile=1\r\n", u"WriteDebugParamFile=0\r\n"}) {
    const bool bLog = pszSetting[20] == u'1';
    SCOPED_TRACE(bLog);
    WriteSettingsFile(pszSetting);
    StartWithCamera(kLater);
    const std::wstring strLogFile = std::wstring(m_dlg->m_strDataFolder.GetString()) + L"Kavrin.dbg";
    ::DeleteFileW(strLogFile.c_str());
    ClickPageControl(BuiltPage<CDlgVelk5M_Frame1>(*m_dlg), IDC_V5M_POWEROFF_2M);
    WriteFromEnabledButton();
    const std::string strLog = testsupport::ReadFileBytes(strLogFile);
    for (const char* pszStep : {"OK Set Mode1  [Y:\\syscfg\\MOVIE1-", "OK Set System [Y:\\syscfg\\SYS-003",
                                "OK Set Advanced [Y:\\syscfg\\IQS-"})
      EXPECT_EQ(strLog.find(pszStep) != std::string::npos, bLog) << pszStep;
    TearDown();
  }
}

// A camera of the later firmware, selected, with the standby changed on the page.
class Velk5MSelected : public Velk5M {
 protected:
  void SetUp() override {
    StartWithCamera(kLater);
    ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_VELK5M);
    ClickPageControl(BuiltPage<CDlgVelk5M_Frame1>(*m_dlg), IDC_V5M_POWEROFF_2M);
    TypeInPageControl(BuiltPage<CDlgVelk5M_CustomWB>(*m_dlg), IDC_V5M_CWB_RED2, L"484");
  }
};

TEST_F(Velk5MSelected, ProfileSavedAndLoadedBack) {
  KeepProfileAndSwitch(
      L"Trail",
      [this] {
        EXPECT_TRUE(Checked(BuiltPage<CDlgVelk5M_Frame1>(*m_dlg), IDC_V5M_POWEROFF_1M));
        EXPECT_EQ(PageText(BuiltPage<CDlgVelk5M_CustomWB>(*m_dlg), IDC_V5M_CWB_RED2), L"256");
      },
      [this] {
        EXPECT_TRUE(Checked(BuiltPage<CDlgVelk5M_Frame1>(*m_dlg), IDC_V5M_POWEROFF_2M));
        EXPECT_EQ(PageText(BuiltPage<CDlgVelk5M_CustomWB>(*m_dlg), IDC_V5M_CWB_RED2), L"484");
      });
  const ProfileRecord* pProfile = m_dlg->m_arrProfiles.FindProfile(L"Trail", CAMERA_TYPE_VELK5M);
  ASSERT_NE(pProfile, nullptr);
  EXPECT_EQ(pProfile->PowerOff, 3);
  EXPECT_EQ(pProfile->ImgWhiteBalRed2, 484);

  // The profile written: the camera holds it.
  const ProfileRecord saved = *pProfile;
  WriteFromEnabledButton();
  EXPECT_EQ(Differences(m_camera->m_settings, saved, true), std::vector<int>{});
}

class Velk5MCardFaults : public Velk5MSelected, public ::testing::WithParamInterface<CardFault> {};

// The step that failed says so; the camera keeps its settings and the card its files.
TEST_P(Velk5MCardFaults, WriteStopsAndLeavesTheCardAsItWas) {
  const ProfileRecord before = m_camera->m_settings;
  // The message belongs to the main window: no second Set Parameters while it is up.
  EXPECT_TRUE(Enabled(IDOK));
  bool bMainEnabled = true;
  WriteMeetsCardFault(*m_camera, GetParam(),
                      {ModalDriver::Do([&](HWND) { bMainEnabled = ::IsWindowEnabled(m_dlg->m_hWnd) != FALSE; })});
  EXPECT_FALSE(bMainEnabled);
  EXPECT_EQ(Differences(m_camera->m_settings, before, true), std::vector<int>{});
  EXPECT_FALSE(m_dlg->m_bWriting);
}

INSTANTIATE_TEST_SUITE_P(Faults, Velk5MCardFaults,
                         ::testing::Values(CardFault{"writeprotected", true, 0, L"couldn't set the date and time"},
                                           CardFault{"fullaftermode1", false, 3, L"couldn't set the Mode 2 parameters"},
                                           CardFault{"fullbeforeimage", false, 6,
                                                     L"couldn't set the Advanced parameters"}),
                         ByName());

// A camera slower than the waits: the write succeeds, and the camera, having taken nothing,
// shows its old settings at the next read.
TEST_F(Velk5MSelected, SlowCameraReadsBackUnchanged) {
  m_camera->m_bSlow = true;
  WriteFromEnabledButton();
  EXPECT_EQ(m_camera->m_settings.PowerOff, 2);
  m_camera->m_bSlow = false;
  ReattachAndSelect();
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk5M_Frame1>(*m_dlg), IDC_V5M_POWEROFF_1M));
  EXPECT_EQ(PageText(BuiltPage<CDlgVelk5M_CustomWB>(*m_dlg), IDC_V5M_CWB_RED2), L"256");
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

}  // namespace
}  // namespace e2e
