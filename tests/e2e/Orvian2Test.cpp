// The Orvian2 ActionCam through the real main window: its notebook without a camera, the
// set each firmware gets, and a camera on its card read into the pages, changed, written
// through command files and read back.
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "e2e/Harness.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimSyscfgCamera.h"
#include "support/FileBytes.h"
#include "pages/orvian2/CDlg2Frame1.h"
#include "pages/orvian2/CDlg2FrameAdv.h"
#include "pages/orvian2/CDlg2FrameVid1.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

constexpr wchar_t kLetter = L'X';

const std::vector<std::wstring> kCaptionsFW1 = {L"Basic Settings", L"Mode 1", L"Mode 2", L"Photo Mode"};
const std::vector<std::wstring> kCaptionsFW2 = {L"Basic Settings", L"Misc. Settings", L"Mode 1",
                                                L"Mode 2",         L"Photo Mode",     L"Advanced Image Settings   "};
const wchar_t* const kPagesFW1[] = {L"basic", L"mode1", L"mode2", L"photo"};
const wchar_t* const kPagesFW2[] = {L"basic", L"misc", L"mode1", L"mode2", L"photo", L"advanced"};

class Orvian2 : public Harness {
 protected:
  sim::StepClock m_clock;  // the camera takes up command files while the program waits
  testsupport::TempFolder m_card;
  std::unique_ptr<sim::SimOrvian2Camera> m_camera;

  void TearDown() override {
    Harness::TearDown();
    m_camera.reset();
  }
  void StartQuick() {
    Start();
    m_dlg->m_settings.O2Timeout1 = 20;
    m_dlg->m_settings.O2Timeout2 = 20;
  }
  void AttachCamera(int nLayout, const char* pszVersion, long long nFirmware) {
    m_camera = std::make_unique<sim::SimOrvian2Camera>(m_system, m_clock, kLetter, m_card.Path(), nLayout, pszVersion,
                                                       nFirmware);
    ASSERT_TRUE(m_camera->Ok());
    DeviceChange();
  }
  // The camera unplugged and plugged in again, then chosen in the list.
  void ReattachAndSelect() {
    m_camera->Detach();
    DeviceChange();
    m_camera->Attach();
    DeviceChange();
    SelectRow(0);
  }
  void PictureEveryTab(const std::wstring& strPrefix) {
    const bool bLater = m_dlg->m_tabCtrl.GetItemCount() == 6;
    for (int i = 0; i < m_dlg->m_tabCtrl.GetItemCount(); ++i) {
      m_dlg->m_tabCtrl.SetCurSel(i);
      m_dlg->SelectTab(i);
      Picture(strPrefix + (bLater ? kPagesFW2[i] : kPagesFW1[i]));
    }
    m_dlg->m_tabCtrl.SetCurSel(0);
    m_dlg->SelectTab(0);
  }
  static bool Checked(CDialog* pPage, int nId) {
    return pPage && ::SendMessageW(::GetDlgItem(pPage->m_hWnd, nId), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
};

TEST_F(Orvian2, StartupCameraGivesTheLaterNotebook) {
  WriteSettingsFile(u"StartupCamera=3\r\n");
  Start();
  // No firmware read: the later set.
  EXPECT_EQ(m_dlg->m_nTabSet, 3);
  EXPECT_EQ(TabCaptions(), kCaptionsFW2);
  EXPECT_EQ(m_dlg->m_staticCover.GetWindowText(), CString(L"Orvian2"));
  EXPECT_EQ(m_dlg->m_CameraInfo.crModelColor, static_cast<COLORREF>(m_dlg->m_settings.ColorOrvian2));
  EXPECT_NE(BuiltPage<CDlg2FrameAdv>(*m_dlg), nullptr);
  PictureEveryTab(L"e2e_orvian2_empty_");
}

struct FirmwareCase {
  int nLayout;
  const char* pszVersion;
  long long nFirmware;
  int nSet;
};

class Orvian2Sets : public Orvian2, public ::testing::WithParamInterface<FirmwareCase> {};

// The card is probed by its kind: listed and selected, the camera is an Orvian2 whose
// firmware chooses the set; 2,000,000 counts as later firmware, 2,000,001 as early.
TEST_P(Orvian2Sets, FirmwareChoosesTheSet) {
  const FirmwareCase& c = GetParam();
  StartQuick();
  AttachCamera(c.nLayout, c.pszVersion, c.nFirmware);
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].model, L"Orvian2 ActionCam");
  SelectRow(0);
  EXPECT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIAN2);
  ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, c.nFirmware);
  EXPECT_EQ(m_dlg->m_nTabSet, c.nSet);
  EXPECT_EQ(TabCaptions(), c.nSet == 2 ? kCaptionsFW1 : kCaptionsFW2);
  EXPECT_EQ(BuiltPage<CDlg2FrameAdv>(*m_dlg) != nullptr, c.nSet == 3);
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

INSTANTIATE_TEST_SUITE_P(Firmware, Orvian2Sets,
                         ::testing::Values(FirmwareCase{1, "1.00.1.1.1.021", 21, 2},
                                           FirmwareCase{6, "2.0.0", 2000000, 3}, FirmwareCase{6, "2.0.1", 2000001, 2},
                                           FirmwareCase{6, "2.0.6", 2000006, 3}));

struct Model {
  const char* name;
  int nLayout;
  const char* pszVersion;
  long long nFirmware;
};

class Orvian2Camera : public Orvian2, public ::testing::WithParamInterface<Model> {};

TEST_P(Orvian2Camera, ReadChangeWriteAndReadBack) {
  const Model& m = GetParam();
  StartQuick();
  AttachCamera(m.nLayout, m.pszVersion, m.nFirmware);
  m_camera->m_settings.PowerOff = 1;
  m_camera->m_settings.VideoResolution1 = 1;
  ::DeleteFileW((m_card.Path() + L"\\syscfg\\DvConfigs.bin").c_str());
  m_camera->Step();
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, m.nFirmware);
  EXPECT_NE(Info().find(L"Orvian2 ActionCam"), std::wstring::npos) << Info();
  EXPECT_TRUE(Checked(BuiltPage<CDlg2Frame1>(*m_dlg), IDC_O2_STANDBY_30S));
  EXPECT_TRUE(Checked(BuiltPage<CDlg2FrameVid1>(*m_dlg), IDC_O2_RES_720));
  PictureEveryTab(std::wstring(L"e2e_orvian2_") + std::wstring(m.name, m.name + strlen(m.name)) + L"_");

  ClickPageControl(BuiltPage<CDlg2Frame1>(*m_dlg), IDC_O2_STANDBY_2M);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");

  m_dlg->m_settings.SafelyRemoveDevice = 0;
  std::wstring strBox;
  ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_NE(strBox.find(L"successfully updated"), std::wstring::npos) << strBox;
  EXPECT_EQ(m_camera->m_settings.PowerOff, 3);  // standby after 2 minutes
  EXPECT_EQ(m_camera->m_settings.VideoResolution1, 1);
  EXPECT_TRUE(m_camera->m_bClockSet);

  // Unplugged and back: the pages show what the camera now holds.
  ReattachAndSelect();
  EXPECT_TRUE(Checked(BuiltPage<CDlg2Frame1>(*m_dlg), IDC_O2_STANDBY_2M));
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

INSTANTIATE_TEST_SUITE_P(Firmware, Orvian2Camera,
                         ::testing::Values(Model{"fw21", 1, "1.00.1.1.1.021", 21},
                                           Model{"fw2000006", 6, "2.0.6", 2000006}),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(info.param.name); });

// A camera of the later firmware, selected, with the standby changed on the page.
class Orvian2Selected : public Orvian2 {
 protected:
  void SetUp() override {
    StartQuick();
    AttachCamera(6, "2.0.6", 2000006);
    m_camera->m_settings.PowerOff = 1;
    ::DeleteFileW((m_card.Path() + L"\\syscfg\\DvConfigs.bin").c_str());
    m_camera->Step();
    SelectRow(0);
    ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIAN2);
    ClickPageControl(BuiltPage<CDlg2Frame1>(*m_dlg), IDC_O2_STANDBY_2M);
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
};

TEST_F(Orvian2Selected, ProfileSavedAndShownAgain) {
  CreateProfile(L"Trail");
  EXPECT_EQ(ComboSelection(), L"Trail");
  SelectProfile(L"Camera values");
  EXPECT_TRUE(Checked(BuiltPage<CDlg2Frame1>(*m_dlg), IDC_O2_STANDBY_30S));
  SelectProfile(L"Trail");
  EXPECT_TRUE(Checked(BuiltPage<CDlg2Frame1>(*m_dlg), IDC_O2_STANDBY_2M));
  const ProfileRecord* pProfile = m_dlg->m_arrProfiles.FindProfile(L"Trail", CAMERA_TYPE_ORVIAN2);
  ASSERT_NE(pProfile, nullptr);
  EXPECT_EQ(pProfile->PowerOff, 3);
}

struct CardFault {
  const char* name;
  bool bWriteProtected;
  int nFullFrom;  // creations from this one on fail, counted from the write's first
  const wchar_t* pszMessage;
};

class Orvian2CardFaults : public Orvian2Selected, public ::testing::WithParamInterface<CardFault> {};

// The step that failed says so; the camera keeps its settings and the card its files.
TEST_P(Orvian2CardFaults, WriteStopsAndLeavesTheCardAsItWas) {
  const CardFault& f = GetParam();
  const std::map<std::wstring, std::string> before = CardFiles();
  sim::SimCardFiles& files = m_camera->Files();
  files.m_bWriteProtected = f.bWriteProtected;
  if (f.nFullFrom) files.m_nFullFromCreate = files.m_nCreates + f.nFullFrom;
  std::wstring strBox;
  ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_NE(strBox.find(f.pszMessage), std::wstring::npos) << strBox;
  EXPECT_EQ(m_camera->m_settings.PowerOff, 1);
  files.m_bWriteProtected = false;
  EXPECT_EQ(CardFiles(), before);
  EXPECT_FALSE(m_dlg->m_bWriting);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
}

INSTANTIATE_TEST_SUITE_P(Faults, Orvian2CardFaults,
                         ::testing::Values(CardFault{"writeprotected", true, 0, L"couldn't set the date and time"},
                                           CardFault{"fullafterclock", false, 2,
                                                     L"couldn't set the Mode 1 parameters"}),
                         [](const ::testing::TestParamInfo<CardFault>& info) { return std::string(info.param.name); });

// A camera slower than the waits: the write succeeds, and the camera, having taken nothing,
// shows its old settings at the next read.
TEST_F(Orvian2Selected, SlowCameraReadsBackUnchanged) {
  m_camera->m_bSlow = true;
  m_dlg->m_settings.SafelyRemoveDevice = 0;
  std::wstring strBox;
  ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_NE(strBox.find(L"successfully updated"), std::wstring::npos) << strBox;
  EXPECT_EQ(m_camera->m_settings.PowerOff, 1);
  ReattachAndSelect();
  EXPECT_TRUE(Checked(BuiltPage<CDlg2Frame1>(*m_dlg), IDC_O2_STANDBY_30S));
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

// A configuration file that reads short at selection: the message, the file gone for the
// camera to write anew, and the camera given up.
TEST_F(Orvian2, ShortFileAtSelectionGivesTheCameraUp) {
  StartQuick();
  AttachCamera(6, "2.0.6", 2000006);
  m_camera->m_bNoConfigFile = true;  // the camera writes it again only when plugged in again
  m_camera->Files().m_strShortRead = L"DvConfigs.bin";
  m_camera->Files().m_nShortReadBytes = 100;
  std::wstring strBox;
  ModalDriver driver({ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()}, MainWindow());
  SelectRow(0);
  EXPECT_TRUE(driver.WaitFinished());
  EXPECT_NE(strBox.find(L"(388 / 100)"), std::wstring::npos) << strBox;
  EXPECT_EQ(::GetFileAttributesW((m_card.Path() + L"\\syscfg\\DvConfigs.bin").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(m_dlg->m_strDrive.IsEmpty());
  EXPECT_FALSE(Enabled(IDOK));
}

}  // namespace
}  // namespace e2e
