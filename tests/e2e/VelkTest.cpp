// The Velk in webcam mode through the real main window: the notebook without a camera, then
// a camera of each firmware family read into its page set, changed through the controls,
// written, read back, and written again after a fault left the camera half written.
#include <fstream>

#include "app_ids.h"
#include "e2e/Harness.h"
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

class Velk : public Harness {
 protected:
  std::shared_ptr<sim::SimWebcam> m_camera;

  void AttachVelk(const char* pszVersion) {
    m_camera = sim::SimWebcam::MakeVelk(pszVersion);
    m_webcams.Add(L"USB Camera", sim::WebcamDevicePath(L"2aad", L"6353"), L"", m_camera);
    Tick();
    ASSERT_EQ(Rows().size(), 1u);
    SelectRow(0);
  }
  bool Checked(CDialog* pPage, int nId) const {
    return ::SendMessageW(::GetDlgItem(pPage->m_hWnd, nId), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  // Set Parameters; the text of the box it ends with.
  // Safe removal on: a webcam-mode camera is no drive, so no failed-removal box follows.
  std::wstring SetParameters() {
    m_dlg->m_settings.SafelyRemoveDevice = 1;
    std::wstring strBox;
    ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
    return strBox;
  }
};

TEST_F(Velk, StartupCameraGivesTheVelkNotebook) {
  {
    std::ofstream out(m_folder.File(L"Kavrin.cfg").c_str(), std::ios::binary);
    const char16_t text[] = u"\xFEFFStartupCamera=5\r\n";
    out.write(reinterpret_cast<const char*>(text), sizeof(text) - 2);
  }
  Start();
  // Without a firmware the later set is shown.
  EXPECT_EQ(m_dlg->m_nTabSet, 10);
  EXPECT_EQ(TabCaptions(), kSecondSetCaptions);
  EXPECT_EQ(std::wstring(m_dlg->m_staticCover.GetWindowText().GetString()), L"Orvian Velk");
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
  EXPECT_EQ(m_dlg->m_nTabSet, 9);
  EXPECT_EQ(TabCaptions(), (std::vector<std::wstring>{L"Basic Settings", L"Misc. Settings", L"Video Modes",
                                                      L"Photo Mode", L"Advanced Image Settings   "}));
  EXPECT_EQ(Info().find(L"Orvian Velk ActionCam"), 0u) << Info();
  ASSERT_NE(BuiltPage<CDlgVelk1Frame2>(*m_dlg), nullptr);
  EXPECT_EQ(BuiltPage<CDlgVelkV2Frame1>(*m_dlg), nullptr);
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk1Frame2>(*m_dlg), IDC_V1_BEEPER_ON));
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk1Frame1>(*m_dlg), IDC_V1_DATEFMT_YMD));
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(BuiltPage<CDlgVelk1Frame2>(*m_dlg)->m_hWnd, IDC_V1_BEEPER_OFF)));
  PictureEveryTab(L"e2e_velk_fw1086_", kFirstSetPages);

  ClickPageControl(BuiltPage<CDlgVelk1Frame2>(*m_dlg), IDC_V1_BEEPER_OFF);
  ClickPageControl(BuiltPage<CDlgVelk1Frame1>(*m_dlg), IDC_V1_DATEFMT_DMY);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  const std::wstring strBox = SetParameters();
  EXPECT_NE(strBox.find(L"successfully"), std::wstring::npos) << strBox;
  EXPECT_EQ(m_camera->m_params[67], 0);  // beeper
  EXPECT_EQ(m_camera->m_params[41], 2);  // date style DD/MM/YY
  EXPECT_NE(Info().find(L"date/time: 15 June 2026 / "), std::wstring::npos) << Info();
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk1Frame2>(*m_dlg), IDC_V1_BEEPER_OFF));
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

TEST_F(Velk, LaterFirmwareReadChangedWrittenAndReadBack) {
  Start();
  AttachVelk("XI2040");
  EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, 2040);
  EXPECT_EQ(m_dlg->m_nTabSet, 10);
  EXPECT_EQ(TabCaptions(), kSecondSetCaptions);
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
  ClickButton(IDC_MAIN_CREATE_PROFILE,
              {ModalDriver::Do([](HWND hBox) { ::SetDlgItemTextW(hBox, IDC_PROFILE_NAME, L"Beach"); }),
               ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_EQ(ComboSelection(), L"Beach");

  SelectProfile(L"Camera values");
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelkV2Frame2>(*m_dlg), IDC_V2_BEEPER_ON));
  EXPECT_EQ(PageText(BuiltPage<CDlgVelkV2CustomWB>(*m_dlg), IDC_V2_CWB1_RED_EDIT), L"100");
  SelectProfile(L"Beach");
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelkV2Frame2>(*m_dlg), IDC_V2_BEEPER_OFF));
  EXPECT_EQ(PageText(BuiltPage<CDlgVelkV2CustomWB>(*m_dlg), IDC_V2_CWB1_RED_EDIT), L"120");
}

// A fault during the write is reported with what it left undone; once it clears, a second
// Set Parameters completes the write from what the screen still holds.
enum class Fault { kSelectorFails, kUnplug, kSilent };
struct FaultCase {
  const char* pszVersion;
  Fault fault;
  const wchar_t* pszFirstBox;  // in the engine's own box
};

class VelkFault : public Velk, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(VelkFault, WriteAgainAfterTheFaultCompletes) {
  const FaultCase& c = GetParam();
  Start();
  AttachVelk(c.pszVersion);
  const bool bLate = m_dlg->m_nTabSet == 10;
  CDialog* pMisc = bLate ? BuiltPage<CDlgVelkV2Frame2>(*m_dlg) : BuiltPage<CDlgVelk1Frame2>(*m_dlg);
  const WORD nBeeperId = bLate ? 68 : 67;
  const int nBeeperOff = bLate ? IDC_V2_BEEPER_OFF : IDC_V1_BEEPER_OFF;
  ASSERT_NE(pMisc, nullptr);
  ClickPageControl(pMisc, nBeeperOff);
  switch (c.fault) {
    case Fault::kSelectorFails:
      m_camera->m_nFailSelector = 11;
      m_camera->m_nFailSelectorFrom = m_camera->Requests(11).size() + 20;
      break;
    case Fault::kUnplug:
      m_camera->m_nUnplugAfterRequests = m_camera->m_requests.size() + 30;
      break;
    case Fault::kSilent:
      m_camera->m_bSilent = true;
      break;
  }
  m_dlg->m_settings.SafelyRemoveDevice = 0;
  std::wstring strBox;
  int nBoxes = 0;
  // The engine's own box says what went wrong, and nothing else comes.
  ClickButton(IDOK, {AnswerEveryBox(&strBox, &nBoxes)});
  EXPECT_NE(strBox.find(c.pszFirstBox), std::wstring::npos) << strBox;
  EXPECT_EQ(nBoxes, 1) << strBox;

  m_camera->m_nFailSelector = 0;
  m_camera->m_bSilent = false;
  m_camera->Replug();
  Tick();
  if (c.fault == Fault::kUnplug && SelectedRow() != 0) {
    // The poll saw the camera leave while the box was up: it is chosen and changed again.
    SelectRow(0);
    pMisc = bLate ? BuiltPage<CDlgVelkV2Frame2>(*m_dlg) : BuiltPage<CDlgVelk1Frame2>(*m_dlg);
    ClickPageControl(pMisc, nBeeperOff);
  }
  ASSERT_EQ(SelectedRow(), 0);
  // The screen kept what the user asked for.
  EXPECT_TRUE(Checked(pMisc, nBeeperOff));
  strBox = SetParameters();
  EXPECT_NE(strBox.find(L"successfully"), std::wstring::npos) << strBox;
  EXPECT_EQ(m_camera->m_params[nBeeperId], 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, VelkFault,
                         ::testing::Values(FaultCase{"XI2016", Fault::kSelectorFails, L"not written: "},
                                           FaultCase{"XI2016", Fault::kUnplug, L"not written: "},
                                           FaultCase{"XI2040", Fault::kSelectorFails, L"not written: "},
                                           FaultCase{"XI2040", Fault::kUnplug, L"not written: "},
                                           FaultCase{"XI2040", Fault::kSilent, L"problem reading"}));

}  // namespace
}  // namespace e2e
