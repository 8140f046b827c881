// The Orvian2 ActionCam through the real main window: its notebook without a camera, the
// set each firmware gets, and a camera on its card read into the pages, changed, written
// through command files and read back.
#include <cstring>
#include <string>

#include "e2e/ModelFlow.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimSyscfgCamera.h"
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
const std::vector<const wchar_t*> kPagesFW1 = {L"basic", L"mode1", L"mode2", L"photo"};
const std::vector<const wchar_t*> kPagesFW2 = {L"basic", L"misc", L"mode1", L"mode2", L"photo", L"advanced"};

class Orvian2 : public CardModel<sim::SimOrvian2Camera> {
 protected:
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
  // The pictures of every tab, named by the set's pages.
  void PictureEveryTab(const std::wstring& strPrefix) {
    ModelFlow::PictureEveryTab(strPrefix, m_dlg->m_tabCtrl.GetItemCount() == 6 ? kPagesFW2 : kPagesFW1);
  }
};

TEST_F(Orvian2, StartupCameraGivesTheLaterNotebook) {
  WriteStartupCamera(3);
  Start();
  // No firmware read: the later set.
  ExpectTabs(3, kCaptionsFW2);
  ExpectCover(L"Orvian2");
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
  ExpectTabs(c.nSet, c.nSet == 2 ? kCaptionsFW1 : kCaptionsFW2);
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

  WriteSucceeds();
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
                         ByName());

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
};

TEST_F(Orvian2Selected, ProfileSavedAndShownAgain) {
  KeepProfileAndSwitch(
      L"Trail", [this] { EXPECT_TRUE(Checked(BuiltPage<CDlg2Frame1>(*m_dlg), IDC_O2_STANDBY_30S)); },
      [this] { EXPECT_TRUE(Checked(BuiltPage<CDlg2Frame1>(*m_dlg), IDC_O2_STANDBY_2M)); });
  const ProfileRecord* pProfile = m_dlg->m_arrProfiles.FindProfile(L"Trail", CAMERA_TYPE_ORVIAN2);
  ASSERT_NE(pProfile, nullptr);
  EXPECT_EQ(pProfile->PowerOff, 3);
}

class Orvian2CardFaults : public Orvian2Selected, public ::testing::WithParamInterface<CardFault> {};

// The step that failed says so; the camera keeps its settings and the card its files.
TEST_P(Orvian2CardFaults, WriteStopsAndLeavesTheCardAsItWas) {
  WriteMeetsCardFault(*m_camera, GetParam());
  EXPECT_EQ(m_camera->m_settings.PowerOff, 1);
  EXPECT_FALSE(m_dlg->m_bWriting);
}

INSTANTIATE_TEST_SUITE_P(Faults, Orvian2CardFaults,
                         ::testing::Values(CardFault{"writeprotected", true, 0, L"couldn't set the date and time"},
                                           CardFault{"fullafterclock", false, 2,
                                                     L"couldn't set the Mode 1 parameters"}),
                         ByName());

// A camera slower than the waits: the write succeeds, and the camera, having taken nothing,
// shows its old settings at the next read.
TEST_F(Orvian2Selected, SlowCameraReadsBackUnchanged) {
  m_camera->m_bSlow = true;
  WriteSucceeds();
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
