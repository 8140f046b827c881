// The Pirl in webcam mode through the real main window: its set without a camera, and a
// camera of the first and of the last layout read into the five pages, changed, written,
// kept as a profile; its card formatted; a write that breaks off and is done again.
#include <functional>

#include "app_ids.h"
#include "e2e/ModelFlow.h"
#include "engines/webcam/PirlLayouts.h"
#include "shell/CStringPrinter.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "controls/KavrinMessages.h"
#include "controls/LocalFuncs.h"
#include "pages/pirl/CDlgPirl1Frame1.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

const std::vector<const wchar_t*> kPageNames = {L"basic", L"misc", L"video", L"photo", L"advanced"};

class Pirl : public ModelFlow {
 protected:
  std::shared_ptr<sim::SimWebcam> m_camera;

  HWND Main() const { return m_dlg->m_hWnd; }

  void AttachPirl(const char* pszVersion) {
    m_camera = sim::SimWebcam::MakePirl(pszVersion);
    PlugWebcam(m_camera);
  }
};

TEST_F(Pirl, StartupCameraGivesItsSetWithoutACamera) {
  WriteStartupCamera(4);
  Start();
  ExpectNotebook(8,
                 {L"Basic Settings", L"Misc. Settings", L"Video Modes", L"Photo Mode", L"Advanced Image Settings   "},
                 L"Orvian Pirl");
  ASSERT_NE(BuiltPage<CDlgPirl1Frame1>(*m_dlg), nullptr);
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(BuiltPage<CDlgPirl1Frame1>(*m_dlg)->m_hWnd, IDC_P1_LED_OFF)));
  PictureEveryTab(L"e2e_pirl_empty_", kPageNames);
}

struct Step {
  const char* pszVersion;
  const wchar_t* pszName;  // of the pictures
  WORD nLedId;             // the recording indicator's parameter id in the camera's layout
};

class PirlFirmware : public Pirl, public ::testing::WithParamInterface<Step> {};

TEST_P(PirlFirmware, ReadChangeWriteAndKeepAsProfile) {
  const Step step = GetParam();
  Start();
  AttachPirl(step.pszVersion);
  ASSERT_EQ(Rows().size(), 1u);
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIANPIRL);
  EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, sim::SimWebcam::PirlFirmware(step.pszVersion));
  EXPECT_EQ(m_dlg->m_nTabSet, 8);
  EXPECT_EQ(Info().find(L"Orvian Pirl ActionCam, Firmware="), 0u) << Info();
  ASSERT_NE(BuiltPage<CDlgPirl1Frame1>(*m_dlg), nullptr);
  EXPECT_TRUE(Checked(BuiltPage<CDlgPirl1Frame1>(*m_dlg), IDC_P1_LED_ON));
  EXPECT_TRUE(Enabled(IDOK));
  EXPECT_EQ(ComboSelection(), L"Camera values");
  PictureEveryTab(std::wstring(L"e2e_pirl_") + step.pszName + L"_", kPageNames);

  ClickPageControl(BuiltPage<CDlgPirl1Frame1>(*m_dlg), IDC_P1_LED_OFF);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");

  // Safe removal on: a webcam-mode camera is no drive, so nothing is removed, no
  // failed-removal box shows and the camera stays selected.
  m_dlg->m_settings.SafelyRemoveDevice = 1;
  const std::wstring strBox = SetParameters();
  EXPECT_NE(strBox.find(L"successfully updated"), std::wstring::npos) << strBox;
  EXPECT_FALSE(m_dlg->m_strDrive.IsEmpty());
  EXPECT_EQ(m_camera->m_params[step.nLedId], 0);
  EXPECT_TRUE(Checked(BuiltPage<CDlgPirl1Frame1>(*m_dlg), IDC_P1_LED_OFF));
  EXPECT_EQ(ComboSelection(), L"Camera values");

  // Kept as a profile, then shown again over other values.
  CreateProfile(L"Dark");
  EXPECT_EQ(ComboSelection(), L"Dark");
  ClickPageControl(BuiltPage<CDlgPirl1Frame1>(*m_dlg), IDC_P1_LED_ON);
  EXPECT_EQ(ComboSelection(), L"Dark [Modified]");
  m_dlg->m_comboProfiles.SetCurSel(1);
  m_dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MAIN_PROFILES, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(m_dlg->m_comboProfiles.m_hWnd));
  EXPECT_EQ(ComboSelection(), L"Dark");
  EXPECT_TRUE(Checked(BuiltPage<CDlgPirl1Frame1>(*m_dlg), IDC_P1_LED_OFF));
}

INSTANTIATE_TEST_SUITE_P(Layouts, PirlFirmware, ::testing::Values(Step{"0.51", L"051", 17}, Step{"0.90", L"090", 21}),
                         [](const ::testing::TestParamInfo<Step>& info) {
                           return std::string("At") + std::to_string(info.index);
                         });

TEST_F(Pirl, FormatCardAsksThenFormats) {
  Start();
  AttachPirl("0.90");
  SelectRow(0);
  EXPECT_EQ(msg::SendLocal(Main(), WM_FORMAT_CARD, 1), 1);
  EXPECT_EQ(m_camera->m_nFormats, 0);
  EXPECT_EQ(msg::SendLocal(Main(), WM_FORMAT_CARD, 0), 1);
  EXPECT_EQ(m_camera->m_nFormats, 1);
  m_camera->m_nCardState = 1;
  EXPECT_EQ(msg::SendLocal(Main(), WM_FORMAT_CARD, 1), -3);
}

// The settings kept before a firmware installation go back into the camera afterwards.
TEST_F(Pirl, SavedCameraSettingsAreWrittenBack) {
  Start();
  AttachPirl("0.90");
  SelectRow(0);
  EXPECT_EQ(msg::SendLocal(Main(), WM_SAVE_CAMERA_SETTINGS), 1);
  EXPECT_EQ(m_dlg->m_profileSaved.RecordLED, 1);
  m_camera->m_params[21] = 0;  // the new firmware's default
  EXPECT_EQ(msg::SendLocalText(Main(), WM_RESTORE_CAMERA_SETTINGS, L"1"), 2);
  EXPECT_EQ(m_camera->m_params[21], 1);
}

// A write that breaks off is reported by the engine alone; once the camera answers again
// the same write completes.
struct Fault {
  const char* pszName;
  std::function<void(sim::SimWebcam&)> Set;
  std::function<void(sim::SimWebcam&)> Clear;
  bool bNamesRows;  // the engine's box names the settings from the failing one on
  bool bGone;       // the camera left the list: plugged in again it is selected and changed anew
};

class PirlFault : public Pirl, public ::testing::WithParamInterface<Fault> {};

TEST_P(PirlFault, IsReportedAndTheWriteDoneAgain) {
  const Fault& fault = GetParam();
  Start();
  AttachPirl("0.51");
  SelectRow(0);
  m_dlg->m_settings.SafelyRemoveDevice = 0;
  ClickPageControl(BuiltPage<CDlgPirl1Frame1>(*m_dlg), IDC_P1_LED_OFF);
  fault.Set(*m_camera);
  // The engine's box only: no empty mismatch box, no "Parameters OK".
  const std::wstring strEngineBox = SetParametersOneBox();
  EXPECT_FALSE(strEngineBox.empty());
  if (fault.bNamesRows) {
    const std::string strName = GetPirlLayout(1).rows[2].pszName;
    EXPECT_NE(strEngineBox.find(std::wstring(strName.begin(), strName.end())), std::wstring::npos) << strEngineBox;
    EXPECT_NE(m_camera->m_params[17], 0);
  }
  EXPECT_EQ(strEngineBox.find(L"successfully updated"), std::wstring::npos) << strEngineBox;

  fault.Clear(*m_camera);
  Tick();
  ASSERT_EQ(Rows().size(), 1u);
  if (fault.bGone) {
    SelectRow(0);
    ClickPageControl(BuiltPage<CDlgPirl1Frame1>(*m_dlg), IDC_P1_LED_OFF);
  }
  const std::wstring strAgain = SetParameters();
  EXPECT_NE(strAgain.find(L"successfully updated"), std::wstring::npos) << strAgain;
  EXPECT_EQ(m_camera->m_params[17], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PirlFault,
    ::testing::Values(Fault{"WriteSelectorFails",
                            [](sim::SimWebcam& c) {
                              c.m_nFailSelector = 11;
                              c.m_nFailSelectorFrom = 3;
                            },
                            [](sim::SimWebcam& c) { c.m_nFailSelector = 0; }, true, false},
                      Fault{"SilentCamera", [](sim::SimWebcam& c) { c.m_bSilent = true; },
                            [](sim::SimWebcam& c) { c.m_bSilent = false; }, false, false},
                      Fault{"Unplugged", [](sim::SimWebcam& c) { c.m_nUnplugAfterRequests = c.m_requests.size() + 2; },
                            [](sim::SimWebcam& c) { c.Replug(); }, true, true}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.pszName); });

}  // namespace
}  // namespace e2e
