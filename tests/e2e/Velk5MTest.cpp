// The Velk 5M model in the real main window: the camera listed, selected and identified,
// its tab set by firmware, its pages filled from the card, changed with the mouse and the
// keyboard, written through command files and read back; the card faults and a slow camera.
#include <map>
#include <memory>
#include <string>

#include "e2e/Harness.h"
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
using F = int ProfileRecord::*;
using P = ProfileRecord;

const std::vector<std::wstring> kFourTabs = {L"Basic", L"Video 1", L"Video 2", L"Photo Mode"};
const std::vector<std::wstring> kSixTabs = {
    L"Basic", L"Video 1", L"Video 2", L"Photo Mode", L"Advanced Image Settings   ", L"Custom"};
const std::vector<const wchar_t*> kPageNames = {L"basic", L"video1", L"video2", L"photo", L"advanced", L"custom"};

// The settings the command files carry: the camera holds what the program wrote.
// clang-format off
const F kWritten[] = {
    &P::VideoResolution1, &P::VideoFrameRate1, &P::Video1_Stabilizer, &P::AudioVolume1, &P::VideoLength1,
    &P::LoopRecord1, &P::VideoTimeLapse1, &P::FlipVideo1, &P::TimeStamp1, &P::VideoQuality1, &P::VideoCodec1,
    &P::VideoResolution2, &P::VideoFrameRate2, &P::Video2_Stabilizer, &P::AudioVolume2, &P::VideoLength2,
    &P::LoopRecord2, &P::VideoTimeLapse2, &P::FlipVideo2, &P::TimeStamp2, &P::VideoQuality2, &P::VideoCodec2,
    &P::PhotoSize, &P::PhotoFlip, &P::PhotoStamp, &P::TimeLapse,
    &P::DateFormat, &P::PowerOnMode, &P::PowerOff, &P::PowerOnRecordExt, &P::Frequency};
const F kImage[] = {
    &P::AEAWBLock, &P::ImgWhiteBal, &P::ImgWhiteBalRed1, &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1,
    &P::ImgWhiteBalRed2, &P::ImgWhiteBalGreen2, &P::ImgWhiteBalBlue2, &P::ImgWhiteBalRed3, &P::ImgWhiteBalGreen3,
    &P::ImgWhiteBalBlue3, &P::ImgExposure, &P::ImgExposurePriority, &P::Metering, &P::ImgColorSetting,
    &P::ImgContrast, &P::ImgSaturation, &P::ImgSharpness};
// clang-format on

// The fields (by their place in the tables) where two records differ.
std::vector<int> Differences(const ProfileRecord& a, const ProfileRecord& b, bool bImage) {
  std::vector<int> diff;
  int i = 0;
  for (F f : kWritten) {
    if (a.*f != b.*f) diff.push_back(i);
    ++i;
  }
  if (bImage)
    for (F f : kImage) {
      if (a.*f != b.*f) diff.push_back(i);
      ++i;
    }
  return diff;
}

struct Firmware {
  const char* name;
  const char* pszVersion;
  long long nFirmware;
  bool bImage;  // six tabs
};

const Firmware kEarly = {"fw1013", "1.0.1.3", 1000001003, false};
const Firmware kLater = {"fw1021", "1.0.2.1", 1000002001, true};

class Velk5M : public Harness {
 protected:
  sim::StepClock m_clock;  // the camera takes up command files while the program waits
  testsupport::TempFolder m_card;
  std::unique_ptr<sim::SimVelk5MCamera> m_camera;

  void TearDown() override {
    Harness::TearDown();
    m_camera.reset();
  }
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
    for (F f :
         {&P::ImgWhiteBalRed1, &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1, &P::ImgWhiteBalRed2, &P::ImgWhiteBalGreen2,
          &P::ImgWhiteBalBlue2, &P::ImgWhiteBalRed3, &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3})
      s.*f = 256;
    m_camera->WriteConfigFile();
    DeviceChange();
  }
  void StartWithCamera(const Firmware& fw) {
    StartQuick();
    AttachCamera(fw);
    SelectRow(0);
  }
  // The camera unplugged and plugged in again, then chosen in the list.
  void ReattachAndSelect() {
    m_camera->Detach();
    DeviceChange();
    m_camera->Attach();
    DeviceChange();
    SelectRow(0);
  }
  ProfileRecord Screen() {
    ProfileRecord p;
    m_dlg->GetScreenProfile(&p);
    return p;
  }
  // Every file of the card's syscfg folder with its bytes.
  std::map<std::wstring, std::string> CardFiles() const {
    std::map<std::wstring, std::string> files;
    WIN32_FIND_DATAW data;
    HANDLE h = ::FindFirstFileW((m_card.Path() + L"\\syscfg\\*").c_str(), &data);
    if (h == INVALID_HANDLE_VALUE) return files;
    do
      if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        files[data.cFileName] = testsupport::ReadFileBytes(m_card.Path() + L"\\syscfg\\" + data.cFileName);
    while (::FindNextFileW(h, &data));
    ::FindClose(h);
    return files;
  }
  // Set Parameters, answering the box that follows; its text.
  std::wstring SetParameters() {
    EXPECT_TRUE(Enabled(IDOK));
    std::wstring strBox;
    ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
    return strBox;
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
  // A click on a label that answers clicks.
  void ClickLabel(CWnd* pPage, int nId) {
    HWND hCtrl = ::GetDlgItem(pPage->m_hWnd, nId);
    ::SendMessageW(hCtrl, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    MSG msg = {hCtrl, WM_LBUTTONUP, 0, 0, 0, {0, 0}};
    CWnd::WalkPreTranslateTree(&msg, m_dlg->m_hWnd);
    testsupport::PumpPending();
  }
  int SliderPos(CWnd* pPage, int nId) const {
    return static_cast<int>(::SendDlgItemMessageW(pPage->m_hWnd, nId, TBM_GETPOS, 0, 0));
  }
};

TEST_F(Velk5M, StartupCameraGivesTheNotebookWithImagePages) {
  WriteSettingsFile(u"StartupCamera=8\r\n");
  Start();
  EXPECT_EQ(m_dlg->m_nTabSet, 6);
  EXPECT_EQ(TabCaptions(), kSixTabs);
  EXPECT_EQ(m_dlg->m_staticCover.GetWindowText(), CString(L"Velk 5M"));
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
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].model, L"Orvian Velk 5M");
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_VELK5M);
  ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, fw.nFirmware);
  EXPECT_NE(Info().find(L"Orvian Velk 5M"), std::wstring::npos) << Info();
  EXPECT_NE(Info().find(L"v" + std::wstring(fw.pszVersion, fw.pszVersion + strlen(fw.pszVersion))), std::wstring::npos)
      << Info();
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

  EXPECT_NE(SetParameters().find(L"successfully updated"), std::wstring::npos);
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

INSTANTIATE_TEST_SUITE_P(Firmware, Velk5MFirmware, ::testing::Values(kEarly, kLater),
                         [](const ::testing::TestParamInfo<Firmware>& info) { return std::string(info.param.name); });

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
  EXPECT_NE(SetParameters().find(L"successfully updated"), std::wstring::npos);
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
    EXPECT_NE(SetParameters().find(L"successfully updated"), std::wstring::npos);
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
  CreateProfile(L"Trail");
  EXPECT_EQ(ComboSelection(), L"Trail");
  SelectProfile(L"Camera values");
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk5M_Frame1>(*m_dlg), IDC_V5M_POWEROFF_1M));
  EXPECT_EQ(PageText(BuiltPage<CDlgVelk5M_CustomWB>(*m_dlg), IDC_V5M_CWB_RED2), L"256");
  SelectProfile(L"Trail");
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk5M_Frame1>(*m_dlg), IDC_V5M_POWEROFF_2M));
  EXPECT_EQ(PageText(BuiltPage<CDlgVelk5M_CustomWB>(*m_dlg), IDC_V5M_CWB_RED2), L"484");
  const ProfileRecord* pProfile = m_dlg->m_arrProfiles.FindProfile(L"Trail", CAMERA_TYPE_VELK5M);
  ASSERT_NE(pProfile, nullptr);
  EXPECT_EQ(pProfile->PowerOff, 3);
  EXPECT_EQ(pProfile->ImgWhiteBalRed2, 484);

  // The profile written: the camera holds it.
  const ProfileRecord saved = *pProfile;
  EXPECT_NE(SetParameters().find(L"successfully updated"), std::wstring::npos);
  EXPECT_EQ(Differences(m_camera->m_settings, saved, true), std::vector<int>{});
}

struct CardFault {
  const char* name;
  bool bWriteProtected;
  int nFullFrom;  // creations from this one on fail, counted from the write's first
  const wchar_t* pszMessage;
};

class Velk5MCardFaults : public Velk5MSelected, public ::testing::WithParamInterface<CardFault> {};

// The step that failed says so; the camera keeps its settings and the card its files.
TEST_P(Velk5MCardFaults, WriteStopsAndLeavesTheCardAsItWas) {
  const CardFault& f = GetParam();
  const ProfileRecord before = m_camera->m_settings;
  const std::map<std::wstring, std::string> files = CardFiles();
  sim::SimCardFiles& card = m_camera->Files();
  card.m_bWriteProtected = f.bWriteProtected;
  if (f.nFullFrom) card.m_nFullFromCreate = card.m_nCreates + f.nFullFrom;
  // The message belongs to the main window: no second Set Parameters while it is up.
  EXPECT_TRUE(Enabled(IDOK));
  std::wstring strBox;
  bool bMainEnabled = true;
  ClickButton(IDOK, {ModalDriver::Read(&strBox),
                     ModalDriver::Do([&](HWND) { bMainEnabled = ::IsWindowEnabled(m_dlg->m_hWnd) != FALSE; }),
                     ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_NE(strBox.find(f.pszMessage), std::wstring::npos) << strBox;
  EXPECT_FALSE(bMainEnabled);
  EXPECT_EQ(Differences(m_camera->m_settings, before, true), std::vector<int>{});
  card.m_bWriteProtected = false;
  EXPECT_EQ(CardFiles(), files);
  EXPECT_FALSE(m_dlg->m_bWriting);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
}

INSTANTIATE_TEST_SUITE_P(Faults, Velk5MCardFaults,
                         ::testing::Values(CardFault{"writeprotected", true, 0, L"couldn't set the date and time"},
                                           CardFault{"fullaftermode1", false, 3, L"couldn't set the Mode 2 parameters"},
                                           CardFault{"fullbeforeimage", false, 6,
                                                     L"couldn't set the Advanced parameters"}),
                         [](const ::testing::TestParamInfo<CardFault>& info) { return std::string(info.param.name); });

// A camera slower than the waits: the write succeeds, and the camera, having taken nothing,
// shows its old settings at the next read.
TEST_F(Velk5MSelected, SlowCameraReadsBackUnchanged) {
  m_camera->m_bSlow = true;
  EXPECT_NE(SetParameters().find(L"successfully updated"), std::wstring::npos);
  EXPECT_EQ(m_camera->m_settings.PowerOff, 2);
  m_camera->m_bSlow = false;
  ReattachAndSelect();
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk5M_Frame1>(*m_dlg), IDC_V5M_POWEROFF_1M));
  EXPECT_EQ(PageText(BuiltPage<CDlgVelk5M_CustomWB>(*m_dlg), IDC_V5M_CWB_RED2), L"256");
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

}  // namespace
}  // namespace e2e
