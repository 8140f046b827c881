// The Orvian2 ActionCam through the real main window: its notebook without a camera, the
// set each firmware gets, and a camera on its card read into the pages, changed, written
// through command files and read back.
#include <cstring>
#include <memory>

#include "e2e/Harness.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimSyscfgCamera.h"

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
  EXPECT_NE(m_dlg->m_pDlg2FrameAdv, nullptr);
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
  EXPECT_EQ(m_dlg->m_pDlg2FrameAdv != nullptr, c.nSet == 3);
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
  EXPECT_TRUE(Checked(m_dlg->m_pDlg2Frame1, IDC_O2_STANDBY_30S));
  EXPECT_TRUE(Checked(m_dlg->m_pDlg2FrameVid1_1, IDC_O2_RES_720));
  PictureEveryTab(std::wstring(L"e2e_orvian2_") + std::wstring(m.name, m.name + strlen(m.name)) + L"_");

  ClickPageControl(m_dlg->m_pDlg2Frame1, IDC_O2_STANDBY_2M);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");

  m_dlg->m_settings.SafelyRemoveDevice = 0;
  std::wstring strBox;
  ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_NE(strBox.find(L"successfully updated"), std::wstring::npos) << strBox;
  EXPECT_EQ(m_camera->m_settings.PowerOff, 3);  // standby after 2 minutes
  EXPECT_EQ(m_camera->m_settings.VideoResolution1, 1);
  EXPECT_TRUE(m_camera->m_bClockSet);

  // Unplugged and back: the pages show what the camera now holds.
  m_camera->Detach();
  DeviceChange();
  m_camera->Attach();
  DeviceChange();
  SelectRow(0);
  EXPECT_TRUE(Checked(m_dlg->m_pDlg2Frame1, IDC_O2_STANDBY_2M));
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

INSTANTIATE_TEST_SUITE_P(Firmware, Orvian2Camera,
                         ::testing::Values(Model{"fw21", 1, "1.00.1.1.1.021", 21},
                                           Model{"fw2000006", 6, "2.0.6", 2000006}),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
