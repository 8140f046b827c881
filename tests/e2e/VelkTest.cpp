// The Velk in webcam mode through the real main window: the notebook without a camera, then
// a camera of each firmware family read into its page set, changed through the controls,
// written, read back, and written again after a fault left the camera half written.
#include "app_ids.h"
#include "e2e/ModelFlow.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "pages/velk/CDlgVelk1Frame1.h"
#include "pages/velk/CDlgVelk1Frame2.h"
#include "pages/velk/CDlgVelkV2CustomWB.h"
#include "pages/velk/CDlgVelkV2Frame1.h"
#include "pages/velk/CDlgVelkV2Frame2.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

const std::vector<std::wstring> kFirstSetPages = {L"basic", L"misc", L"video", L"photo", L"advanced"};
const std::vector<std::wstring> kSecondSetPages = {
    L"basic", L"misc", L"video1", L"video1_image", L"video2", L"video2_image", L"photo", L"photo_image", L"custom_wb"};
const std::vector<std::wstring> kSecondSetCaptions = {L"Basic",     L"Misc.", L"Video 1", L"Video 1 +", L"Video 2",
                                                      L"Video 2 +", L"Photo", L"Photo +", L"Custom"};

class Velk : public ModelFlow {
 protected:
  std::shared_ptr<sim::SimWebcam> m_camera;

  void AttachVelk(const char* pszVersion) {
    m_camera = sim::SimWebcam::MakeVelk(pszVersion);
    PlugWebcam(m_camera);
    ASSERT_EQ(Rows().size(), 1u);
    SelectRow(0);
  }
  // Set Parameters; the text of the box it ends with.
  // Safe removal on: a webcam-mode camera is no drive, so no failed-removal box follows.
  std::wstring SetParameters() {
    m_dlg->m_settings.SafelyRemoveDevice = 1;
    return ModelFlow::SetParameters();
  }
};

TEST_F(Velk, StartupCameraGivesTheVelkNotebook) {
  WriteStartupCamera(5);
  Start();
  // Without a firmware the later set is shown.
  ExpectTabs(10, kSecondSetCaptions);
  ExpectCover(L"Orvian Velk");
  ASSERT_NE(BuiltPage<CDlgVelkV2Frame1>(*m_dlg), nullptr);
  EXPECT_EQ(BuiltPage<CDlgVelk1Frame1>(*m_dlg), nullptr);
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(BuiltPage<CDlgVelkV2Frame2>(*m_dlg)->m_hWnd, IDC_V2_BEEPER_ON)));
  PictureEveryTab(L"e2e_velk_empty_", kSecondSetPages);
}

TEST_F(Velk, EarlyFirmwareReadChangedWrittenAndReadBack) {
  Start();
  AttachVelk("XI1086");
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIANVELK);
  EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, 1086);
  ExpectTabs(9, {L"Basic Settings", L"Misc. Settings", L"Video Modes", L"Photo Mode", L"Advanced Image Settings   "});
  EXPECT_EQ(Info().find(L"Orvian Velk ActionCam"), 0u) << Info();
  ASSERT_NE(BuiltPage<CDlgVelk1Frame2>(*m_dlg), nullptr);
  EXPECT_EQ(BuiltPage<CDlgVelkV2Frame1>(*m_dlg), nullptr);
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk1Frame2>(*m_dlg), IDC_V1_BEEPER_ON));
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk1Frame1>(*m_dlg), IDC_V1_DATEFMT_YMD));
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(BuiltPage<CDlgVelk1Frame2>(*m_dlg)->m_hWnd, IDC_V1_BEEPER_OFF)));
  PictureEveryTab(L"e2e_velk_fw1086_", kFirstSetPages);

  WriteFirstVelkSet(
      *m_camera, [this] { return BuiltPage<CDlgVelk1Frame1>(*m_dlg); },
      [this] { return BuiltPage<CDlgVelk1Frame2>(*m_dlg); }, 1);
}

TEST_F(Velk, LaterFirmwareReadChangedWrittenAndReadBack) {
  Start();
  AttachVelk("XI2040");
  EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, 2040);
  ExpectTabs(10, kSecondSetCaptions);
  EXPECT_EQ(Info().find(L"Orvian Velk ActionCam"), 0u) << Info();
  ASSERT_NE(BuiltPage<CDlgVelkV2CustomWB>(*m_dlg), nullptr);
  EXPECT_EQ(BuiltPage<CDlgVelk1Frame1>(*m_dlg), nullptr);
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelkV2Frame2>(*m_dlg), IDC_V2_BEEPER_ON));
  EXPECT_EQ(PageText(BuiltPage<CDlgVelkV2CustomWB>(*m_dlg), IDC_V2_CWB1_RED_EDIT), L"100");
  PictureEveryTab(L"e2e_velk_fw2040_", kSecondSetPages);

  ClickPageControl(BuiltPage<CDlgVelkV2Frame2>(*m_dlg), IDC_V2_BEEPER_OFF);
  TypeInPageControl(BuiltPage<CDlgVelkV2CustomWB>(*m_dlg), IDC_V2_CWB1_RED_EDIT, L"120");
  ClickPageControl(BuiltPage<CDlgVelkV2Frame1>(*m_dlg), IDC_V2_DATEFMT_DMY);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  const std::wstring strBox = SetParameters();
  EXPECT_NE(strBox.find(L"successfully"), std::wstring::npos) << strBox;
  EXPECT_EQ(m_camera->m_params[68], 0);     // beeper
  EXPECT_EQ(m_camera->m_params[177], 120);  // custom 1 red gain
  EXPECT_EQ(m_camera->m_params[42], 2);     // date style DD/MM/YY
  // The clock was set with the write; the summary shows its date as the basic page asks.
  EXPECT_NE(Info().find(L"date/time: 15 June 2026 / "), std::wstring::npos) << Info();
  EXPECT_EQ(PageText(BuiltPage<CDlgVelkV2CustomWB>(*m_dlg), IDC_V2_CWB1_RED_EDIT), L"120");
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

// A profile made from changed pages keeps those values: the camera's values come back with
// the live profile, the saved ones with the profile.
TEST_F(Velk, ProfileSavedAndShownAgain) {
  Start();
  AttachVelk("XI2040");
  ASSERT_NE(BuiltPage<CDlgVelkV2CustomWB>(*m_dlg), nullptr);
  ClickPageControl(BuiltPage<CDlgVelkV2Frame2>(*m_dlg), IDC_V2_BEEPER_OFF);
  TypeInPageControl(BuiltPage<CDlgVelkV2CustomWB>(*m_dlg), IDC_V2_CWB1_RED_EDIT, L"120");
  KeepProfileAndSwitch(
      L"Beach",
      [this] {
        EXPECT_TRUE(Checked(BuiltPage<CDlgVelkV2Frame2>(*m_dlg), IDC_V2_BEEPER_ON));
        EXPECT_EQ(PageText(BuiltPage<CDlgVelkV2CustomWB>(*m_dlg), IDC_V2_CWB1_RED_EDIT), L"100");
      },
      [this] {
        EXPECT_TRUE(Checked(BuiltPage<CDlgVelkV2Frame2>(*m_dlg), IDC_V2_BEEPER_OFF));
        EXPECT_EQ(PageText(BuiltPage<CDlgVelkV2CustomWB>(*m_dlg), IDC_V2_CWB1_RED_EDIT), L"120");
      });
}

// A fault during the write is reported with what it left undone; once it clears, a second
// Set Parameters completes the write from what the screen still holds.
class VelkFault : public Velk, public ::testing::WithParamInterface<WebcamFaultCase> {};

TEST_P(VelkFault, WriteAgainAfterTheFaultCompletes) {
  const WebcamFaultCase& c = GetParam();
  Start();
  AttachVelk(c.pszVersion);
  const bool bLate = m_dlg->m_nTabSet == 10;
  auto misc = [this, bLate]() -> CDialog* {
    return bLate ? BuiltPage<CDlgVelkV2Frame2>(*m_dlg) : BuiltPage<CDlgVelk1Frame2>(*m_dlg);
  };
  WriteThroughWebcamFault(*m_camera, c, misc, bLate ? IDC_V2_BEEPER_OFF : IDC_V1_BEEPER_OFF, bLate ? 68 : 67, 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, VelkFault,
                         ::testing::Values(WebcamFaultCase{"XI2016", WebcamFault::kSelectorFails, L"not written: "},
                                           WebcamFaultCase{"XI2016", WebcamFault::kUnplug, L"not written: "},
                                           WebcamFaultCase{"XI2040", WebcamFault::kSelectorFails, L"not written: "},
                                           WebcamFaultCase{"XI2040", WebcamFault::kUnplug, L"not written: "},
                                           WebcamFaultCase{"XI2040", WebcamFault::kSilent, L"problem reading"}));

}  // namespace
}  // namespace e2e
