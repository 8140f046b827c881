// The #32 model in the real main window: the camera listed, selected and identified, its
// tab sets by firmware, its pages filled from the card, changed with the mouse, written
// through command files and read back; the exFAT card, the card faults and a slow camera.
#include <map>
#include <memory>
#include <string>

#include "e2e/Harness.h"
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

constexpr wchar_t kLetter = L'T';
using F = int ProfileRecord::*;
using P = ProfileRecord;

const std::vector<std::wstring> kThreeTabs = {L"Basic", L"Video Mode Settings", L"Photo Mode"};
const std::vector<std::wstring> kFourTabs = {L"Basic", L"Video Mode Settings", L"Photo Mode",
                                             L"Advanced Image Settings   "};
const std::vector<const wchar_t*> kPageNames = {L"basic", L"video", L"photo", L"advanced"};

// clang-format off
const F kWritten[] = {
    &P::VideoResolution1, &P::VideoFrameRate1, &P::AudioVolume1, &P::VideoLength1, &P::LoopRecord1,
    &P::VideoTimeLapse1, &P::FlipVideo1, &P::TimeStamp1, &P::VideoQuality1, &P::VideoCodec1,
    &P::PhotoSize, &P::PhotoFlip, &P::PhotoStamp, &P::TimeLapse,
    &P::DateFormat, &P::PowerOnMode, &P::PowerOff, &P::PowerOnRecordExt, &P::RecordLED, &P::Frequency,
    &P::VideoOut, &P::LensType};
const F kMotion[] = {&P::MotionDetect, &P::MotionTimeout, &P::MotionSensitivity};
const F kImage[] = {
    &P::AEAWBLock, &P::ImgWhiteBal, &P::ImgWhiteBalRed1, &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1,
    &P::ImgWhiteBalRed2, &P::ImgWhiteBalGreen2, &P::ImgWhiteBalBlue2, &P::ImgWhiteBalRed3, &P::ImgWhiteBalGreen3,
    &P::ImgWhiteBalBlue3, &P::ImgExposure, &P::ImgExposurePriority, &P::Metering, &P::ImgColorSetting,
    &P::ImgContrast, &P::ImgSaturation, &P::ImgSharpness};
// clang-format on

struct Firmware {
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
  std::vector<int> diff;
  int i = 0;
  auto compare = [&](F f) {
    if (a.*f != b.*f) diff.push_back(i);
    ++i;
  };
  for (F f : kWritten) compare(f);
  if (nLayout >= 2)
    for (F f : kMotion) compare(f);
  if (nLayout >= 3)
    for (F f : kImage) compare(f);
  return diff;
}

class Ra32 : public Harness {
 protected:
  sim::StepClock m_clock;  // the camera takes up command files while the program waits
  testsupport::TempFolder m_card;
  std::unique_ptr<sim::SimRa32Camera> m_camera;

  void TearDown() override {
    Harness::TearDown();
    m_camera.reset();
  }
  void StartQuick() {
    Start();
    m_dlg->m_settings.Ra32Timeout1 = 20;
    m_dlg->m_settings.Ra32Timeout2 = 20;
    m_dlg->m_settings.SafelyRemoveDevice = 0;
  }
  // A camera whose settings differ from the defaults on every page.
  void AttachCamera(const Firmware& fw, const wchar_t* pszFileSystem = L"FAT32") {
    m_camera =
        std::make_unique<sim::SimRa32Camera>(m_system, m_clock, kLetter, m_card.Path(), fw.pszVersion, fw.nFirmware);
    ASSERT_TRUE(m_camera->Ok());
    ProfileRecord& s = m_camera->m_settings;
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
    for (F f :
         {&P::ImgWhiteBalRed1, &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1, &P::ImgWhiteBalRed2, &P::ImgWhiteBalGreen2,
          &P::ImgWhiteBalBlue2, &P::ImgWhiteBalRed3, &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3})
      s.*f = 256;
    m_camera->WriteConfigFile();
    if (std::wstring(pszFileSystem) != L"FAT32") {
      m_camera->Detach();
      m_camera->m_strFileSystem = pszFileSystem;
      m_camera->Attach();
    }
    DeviceChange();
  }
  void StartWithCamera(const Firmware& fw) {
    StartQuick();
    AttachCamera(fw);
    SelectRow(0);
  }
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
  std::wstring SetParameters() {
    EXPECT_TRUE(Enabled(IDOK));
    std::wstring strBox;
    ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
    return strBox;
  }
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

TEST_F(Ra32, StartupCameraGivesTheNotebook) {
  WriteSettingsFile(u"StartupCamera=7\r\n");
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
  ASSERT_EQ(Rows().size(), 1u);
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_RA32);
  ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, fw.nFirmware);
  EXPECT_EQ(Rows()[0].model, L"Orvian #32 808");
  EXPECT_NE(Info().find(L"Orvian #32 808"), std::wstring::npos) << Info();
  const std::string strVersion = fw.pszVersion;
  EXPECT_NE(Info().find(L"v" + std::wstring(strVersion.begin(), strVersion.end())), std::wstring::npos) << Info();
  EXPECT_EQ(m_dlg->m_nTabSet, fw.nLayout == 3 ? 5 : 4);
  EXPECT_EQ(TabCaptions(), fw.nLayout == 3 ? kFourTabs : kThreeTabs);
  EXPECT_EQ(ComboSelection(), L"Camera values");

  CDialog* const pFrame = BuiltPage<CDlgRa32Frame1>(*m_dlg);
  CDialog* const pVid = BuiltPage<CDlgRa32FrameVid1>(*m_dlg);
  CDialog* const pPhoto = BuiltPage<CDlgRa32FramePhoto>(*m_dlg);
  auto* const pAdv = static_cast<CDlgRa32FrameAdv*>(BuiltPage<CDlgRa32FrameAdv>(*m_dlg));
  ASSERT_TRUE(pFrame && pVid && pPhoto);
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
  EXPECT_EQ(SliderPos(pVid, IDC_R32_QUALITY_SLIDER), 6);
  ClickPageControl(pPhoto, IDC_R32_PFLIP_INVERTED);
  if (pAdv) {
    // "Custom 2" on the white-balance slider, and a gain of that set typed.
    ClickLabel(pAdv, IDC_AI_WB_STOP9);
    EXPECT_EQ(SliderPos(pAdv, IDC_P2_WB_SLIDER), 8);
    // The run-time edits share their ids between the sets: typed into by window.
    const HWND hRed2 = pAdv->ProfileGainEdit(3).m_hWnd;
    ::SetFocus(hRed2);
    ::SetWindowTextW(hRed2, L"484");
    MSG msg = {hRed2, WM_KEYUP, 'A', 0xC0000001, 0, {0, 0}};
    CWnd::WalkPreTranslateTree(&msg, m_dlg->m_hWnd);
    testsupport::PumpPending();
  }
  const ProfileRecord wanted = Screen();
  EXPECT_EQ(wanted.PowerOff, 3);
  EXPECT_EQ(wanted.VideoCodec1, 1);
  EXPECT_EQ(wanted.VideoQuality1, 7);
  EXPECT_EQ(wanted.PhotoFlip, 1);
  if (pAdv) {
    EXPECT_EQ(wanted.ImgWhiteBalRed2, 484);
  }

  EXPECT_NE(SetParameters().find(L"successfully updated"), std::wstring::npos);
  EXPECT_EQ(Differences(m_camera->m_settings, wanted, fw.nLayout), std::vector<int>{});
  EXPECT_EQ(CardFiles().size(), 1u) << "no command file stays on the card";

  ReattachAndSelect();
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_RA32);
  EXPECT_EQ(ComboSelection(), L"Camera values");
  EXPECT_EQ(Differences(Screen(), wanted, fw.nLayout), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Firmware, Ra32Firmware, ::testing::Values(kFw15, kFw16, kFw19),
                         [](const ::testing::TestParamInfo<Firmware>& info) { return std::string(info.param.name); });

// An exFAT card is listed without being read: nothing on it is deleted or changed.
TEST_F(Ra32, ExFatCardIsListedButNotRead) {
  StartQuick();
  AttachCamera(kFw19, L"exFAT");
  testsupport::WriteFileBytes(m_card.Path() + L"\\syscfg\\MOVIE-1.bin", "");
  const auto files = CardFiles();
  DeviceChange();
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].firmware, L"Unknown");
  EXPECT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_NONE);
  EXPECT_EQ(CardFiles(), files);
}

class Ra32Selected : public Ra32 {
 protected:
  void SetUp() override {
    StartWithCamera(kFw19);
    ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_RA32);
    ClickPageControl(BuiltPage<CDlgRa32Frame1>(*m_dlg), IDC_R32_POWEROFF_2M);
  }
};

TEST_F(Ra32Selected, ProfileSavedAndLoadedBack) {
  CreateProfile(L"Keychain");
  EXPECT_EQ(ComboSelection(), L"Keychain");
  SelectProfile(L"Camera values");
  EXPECT_TRUE(Checked(BuiltPage<CDlgRa32Frame1>(*m_dlg), IDC_R32_POWEROFF_1M));
  SelectProfile(L"Keychain");
  EXPECT_TRUE(Checked(BuiltPage<CDlgRa32Frame1>(*m_dlg), IDC_R32_POWEROFF_2M));
  const ProfileRecord* pProfile = m_dlg->m_arrProfiles.FindProfile(L"Keychain", CAMERA_TYPE_RA32);
  ASSERT_NE(pProfile, nullptr);
  EXPECT_EQ(pProfile->PowerOff, 3);
  const ProfileRecord saved = *pProfile;
  EXPECT_NE(SetParameters().find(L"successfully updated"), std::wstring::npos);
  EXPECT_EQ(Differences(m_camera->m_settings, saved, 3), std::vector<int>{});
}

struct CardFault {
  const char* name;
  bool bWriteProtected;
  int nFullFrom;
  const wchar_t* pszMessage;
};

class Ra32CardFaults : public Ra32Selected, public ::testing::WithParamInterface<CardFault> {};

TEST_P(Ra32CardFaults, WriteStopsAndLeavesTheCardAsItWas) {
  const CardFault& f = GetParam();
  const ProfileRecord before = m_camera->m_settings;
  const std::map<std::wstring, std::string> files = CardFiles();
  sim::SimCardFiles& card = m_camera->Files();
  card.m_bWriteProtected = f.bWriteProtected;
  if (f.nFullFrom) card.m_nFullFromCreate = card.m_nCreates + f.nFullFrom;
  std::wstring strBox;
  ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_NE(strBox.find(f.pszMessage), std::wstring::npos) << strBox;
  EXPECT_EQ(Differences(m_camera->m_settings, before, 3), std::vector<int>{});
  card.m_bWriteProtected = false;
  EXPECT_EQ(CardFiles(), files);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
}

INSTANTIATE_TEST_SUITE_P(Faults, Ra32CardFaults,
                         ::testing::Values(CardFault{"writeprotected", true, 0, L"couldn't set the date and time"},
                                           CardFault{"fullatphoto", false, 3, L"There is a problem!"}),
                         [](const ::testing::TestParamInfo<CardFault>& info) { return std::string(info.param.name); });

TEST_F(Ra32Selected, SlowCameraReadsBackUnchanged) {
  m_camera->m_bSlow = true;
  EXPECT_NE(SetParameters().find(L"successfully updated"), std::wstring::npos);
  EXPECT_EQ(m_camera->m_settings.PowerOff, 2);
  m_camera->m_bSlow = false;
  ReattachAndSelect();
  EXPECT_TRUE(Checked(BuiltPage<CDlgRa32Frame1>(*m_dlg), IDC_R32_POWEROFF_1M));
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

}  // namespace
}  // namespace e2e
