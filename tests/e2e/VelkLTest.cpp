// The Velk Plus in webcam mode through the real main window: the notebook without a camera,
// then a camera of each firmware family read into its page set, changed through the
// controls, written and read back; a camera without a firmware number; and a write broken
// off by a fault, then completed.
#include <functional>

#include "app_ids.h"
#include "e2e/ModelFlow.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "pages/velk/CDlgVelkL1Adv.h"
#include "pages/velk/CDlgVelkL1Frame1.h"
#include "pages/velk/CDlgVelkL1Frame2.h"
#include "pages/velk/CDlgVelkL1Photo.h"
#include "pages/velk/CDlgVelkL1Vid1.h"
#include "pages/velk/CDlgVelkL2CustomWB.h"
#include "pages/velk/CDlgVelkL2Frame2.h"
#include "pages/velk/CDlgVelkL2Photo1.h"
#include "pages/velk/CDlgVelkL2Vid1.h"
#include "support/BuiltPages.h"
#include "support/PlainRadios.h"
#include "support/VelkPlusImageValues.h"

namespace e2e {
namespace {

const std::vector<std::wstring> kFirstSetPages = {L"basic", L"misc", L"video", L"photo", L"advanced"};
const std::vector<std::wstring> kSet12Pages = {L"basic",  L"misc",         L"video1", L"video1_image",
                                               L"video2", L"video2_image", L"photo"};
const std::vector<std::wstring> kSet13Pages = {L"basic",        L"misc",  L"video1",      L"video1_image", L"video2",
                                               L"video2_image", L"photo", L"photo_image", L"custom_wb"};
const std::vector<std::wstring> kSet13Captions = {L"Basic",     L"Misc.", L"Video 1", L"Video 1 +", L"Video 2",
                                                  L"Video 2 +", L"Photo", L"Photo +", L"Custom"};

constexpr COLORREF kGold = RGB(255, 215, 0), kAzure = RGB(0, 128, 255), kRed = RGB(255, 0, 0), kNone = COLORREF(-1);

class VelkL : public ModelFlow {
 protected:
  std::shared_ptr<sim::SimWebcam> m_camera;

  void AttachVelkPlus(const char* pszVersion, std::function<void(sim::SimWebcam&)> prepare = {}) {
    m_camera = sim::SimWebcam::MakeVelkPlus(pszVersion);
    if (prepare) prepare(*m_camera);
    PlugWebcam(m_camera);
    ASSERT_EQ(Rows().size(), 1u);
    SelectRow(0);
  }
  // The first colour of each tab's marker.
  std::vector<COLORREF> Markers() const {
    std::vector<COLORREF> colours;
    for (const auto& p : m_dlg->m_tabCtrl.m_arrMarkers) colours.push_back(p ? p->m_clr1 : kNone);
    colours.resize(TabCaptions().size(), kNone);
    return colours;
  }
  // Set Parameters; the text of the box it ends with.
  std::wstring SetParameters() {
    m_dlg->m_settings.SafelyRemoveDevice = 0;
    return ModelFlow::SetParameters();
  }
};

TEST_F(VelkL, StartupCameraGivesTheLaterNotebook) {
  WriteStartupCamera(6);
  Start();
  ExpectTabs(13, kSet13Captions);
  EXPECT_EQ(m_dlg->m_tabCtrl.m_clrText, static_cast<COLORREF>(m_dlg->m_settings.ColorOrvianVelkL));
  EXPECT_EQ(Markers(), (std::vector<COLORREF>{kNone, kNone, kGold, kGold, kAzure, kAzure, kRed, kRed, kGold}));
  ASSERT_NE(BuiltPage<CDlgVelkL2CustomWB>(*m_dlg), nullptr);
  EXPECT_EQ(BuiltPage<CDlgVelkL1Frame1>(*m_dlg), nullptr);
  PictureEveryTab(L"e2e_velkl_empty_", kSet13Pages);
}

// Each firmware family: identified, its set built, the camera's values on every page.
struct FamilyCase {
  const char* pszVersion;
  int nTabSet;
  size_t nTabs;
  std::vector<COLORREF> markers;
};

class VelkLFamily : public VelkL, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(VelkLFamily, IdentifiedReadAndShownOnEveryPage) {
  const FamilyCase& c = GetParam();
  Start();
  AttachVelkPlus(c.pszVersion, [](sim::SimWebcam& cam) {
    cam.m_params[7] = 2;  // photo burst of 5
  });
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIANVELKL);
  EXPECT_EQ(m_dlg->m_nTabSet, c.nTabSet);
  EXPECT_EQ(TabCaptions().size(), c.nTabs);
  EXPECT_EQ(Markers(), c.markers);
  EXPECT_EQ(Info().find(L"Orvian Velk Plus"), 0u) << Info();
  const std::wstring strVersion = L"V" + std::wstring(c.pszVersion + 1, c.pszVersion + 5);
  EXPECT_NE(Info().find(strVersion), std::wstring::npos) << Info();
  std::wstring prefix = L"e2e_velkl_" + strVersion + L"_";
  switch (c.nTabSet) {
    case 11:
      EXPECT_TRUE(Checked(BuiltPage<CDlgVelkL1Frame2>(*m_dlg), IDC_V1_BEEPER_ON));
      EXPECT_TRUE(Checked(BuiltPage<CDlgVelkL1Vid1>(*m_dlg), IDC_L1_RES1_1080P));
      EXPECT_TRUE(Checked(BuiltPage<CDlgVelkL1Vid1>(*m_dlg), IDC_V1_FPS2_60));
      EXPECT_TRUE(Checked(BuiltPage<CDlgVelkL1Photo>(*m_dlg), IDC_V1_BURST_5));
      EXPECT_TRUE(Checked(BuiltPage<CDlgVelkL1Adv>(*m_dlg), IDC_V1_METERING_MULTI));
      PictureEveryTab(prefix, kFirstSetPages);
      break;
    case 12:
      // The main window reads no settings of firmware 2012 to 2014: it says so, and the
      // set stands disabled with nothing to write.
      EXPECT_NE(std::wstring(m_dlg->m_staticStatus.GetWindowText().GetString()).find(L"not supported"),
                std::wstring::npos);
      EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(BuiltPage<CDlgVelkL2Frame2>(*m_dlg)->m_hWnd, IDC_V2_BEEPER_OFF)));
      EXPECT_FALSE(Enabled(IDOK));
      EXPECT_TRUE(m_camera->Requests(26).empty());
      PictureEveryTab(prefix, kSet12Pages);
      break;
    default:
      EXPECT_TRUE(Checked(BuiltPage<CDlgVelkL2Frame2>(*m_dlg), IDC_V2_BEEPER_ON));
      EXPECT_TRUE(Checked(BuiltPage<CDlgVelkL2Vid1>(*m_dlg), IDC_L2_WDR_ON));
      EXPECT_TRUE(Checked(BuiltPage<CDlgVelkL2Photo1>(*m_dlg), IDC_V2_BURST_5));
      EXPECT_EQ(PageText(BuiltPage<CDlgVelkL2CustomWB>(*m_dlg), IDC_V2_CWB1_RED_EDIT), L"100");
      EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(BuiltPage<CDlgVelkL2Frame2>(*m_dlg)->m_hWnd, IDC_V2_BEEPER_OFF)));
      PictureEveryTab(prefix, kSet13Pages);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Families, VelkLFamily,
    ::testing::Values(FamilyCase{"S2011", 11, 5, {kNone, kNone, kGold, kRed, kNone}},
                      FamilyCase{"S2013", 12, 7, {kNone, kNone, kGold, kGold, kAzure, kAzure, kRed}},
                      FamilyCase{"S2015", 13, 9, {kNone, kNone, kGold, kGold, kAzure, kAzure, kRed, kRed, kGold}}));

TEST_F(VelkL, FirstSetChangedWrittenAndReadBack) {
  Start();
  AttachVelkPlus("S2011");
  WriteFirstVelkSet(
      *m_camera, [this] { return BuiltPage<CDlgVelkL1Frame1>(*m_dlg); },
      [this] { return BuiltPage<CDlgVelkL1Frame2>(*m_dlg); }, 0);
}

TEST_F(VelkL, LaterSetChangedWrittenAndReadBack) {
  Start();
  AttachVelkPlus("S2015");
  ClickPageControl(BuiltPage<CDlgVelkL2Frame2>(*m_dlg), IDC_V2_BEEPER_OFF);
  ClickPageControl(BuiltPage<CDlgVelkL2Vid1>(*m_dlg, 1), IDC_L2_WDR_ON);
  TypeInPageControl(BuiltPage<CDlgVelkL2CustomWB>(*m_dlg), IDC_V2_CWB1_RED_EDIT, L"120");
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  const std::wstring strBox = SetParameters();
  EXPECT_NE(strBox.find(L"successfully"), std::wstring::npos) << strBox;
  EXPECT_EQ(m_camera->m_params[68], 0);     // beeper
  EXPECT_EQ(m_camera->m_params[170], 1);    // mode 2 wide dynamic range
  EXPECT_EQ(m_camera->m_params[179], 120);  // custom 1 red gain
  EXPECT_EQ(PageText(BuiltPage<CDlgVelkL2CustomWB>(*m_dlg), IDC_V2_CWB1_RED_EDIT), L"120");
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

// A camera holding image values beyond the first set's slider scales: the advanced page
// shows the sliders at the stops they fall back to, and Set Parameters on the unchanged page
// gives the camera those stops, as the read-back after the write confirms.
TEST_F(VelkL, FirstSetSlidersWriteWhatThePageShows) {
  const auto& sliders = testsupport::VelkPlusUnshownSliderValues();
  Start();
  AttachVelkPlus("S2011", [&sliders](sim::SimWebcam& cam) {
    for (const auto& s : sliders) cam.m_params[s.nParam] = s.nHeld;
  });
  ShowTab(4);
  CDialog* pAdvanced = BuiltPage<CDlgVelkL1Adv>(*m_dlg);
  ASSERT_NE(pAdvanced, nullptr);
  for (const auto& s : sliders) EXPECT_EQ(SliderPos(pAdvanced, s.nSlider), s.nShown) << s.nParam;
  EXPECT_EQ(ComboSelection(), L"Camera values");

  const std::wstring strBox = SetParameters();
  EXPECT_NE(strBox.find(L"successfully"), std::wstring::npos) << strBox;
  for (const auto& s : sliders) {
    EXPECT_EQ(m_camera->m_params[s.nParam], s.nShown) << s.nParam;
    EXPECT_EQ(SliderPos(BuiltPage<CDlgVelkL1Adv>(*m_dlg), s.nSlider), s.nShown) << s.nParam;
  }
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

TEST_F(VelkL, ProfileSavedAndLoadedBack) {
  Start();
  AttachVelkPlus("S2015");
  ClickPageControl(BuiltPage<CDlgVelkL2Frame2>(*m_dlg), IDC_V2_BEEPER_OFF);
  KeepProfileAndSwitch(
      L"Beach", [this] { EXPECT_TRUE(Checked(BuiltPage<CDlgVelkL2Frame2>(*m_dlg), IDC_V2_BEEPER_ON)); },
      [this] { EXPECT_TRUE(Checked(BuiltPage<CDlgVelkL2Frame2>(*m_dlg), IDC_V2_BEEPER_OFF)); });
}

// Two profiles kept with the image rotated and upright, shown in turn and written: the
// camera gets the rotation shown. The basic page's radios are made plain, so that a
// rotation the page does not clear stays checked beside the next one.
TEST_F(VelkL, ProfilesShownInTurnReadBackAsShown) {
  constexpr WORD kFlipId = 26, kAutoFlipId = 27;
  Start();
  AttachVelkPlus("S2011");
  CDialog* pBasic = BuiltPage<CDlgVelkL1Frame1>(*m_dlg);
  ASSERT_NE(pBasic, nullptr);
  ClickPageControl(pBasic, IDC_V1_ROTATE_MIRROR_V);
  CreateProfile(L"Mirrored");
  ClickPageControl(pBasic, IDC_V1_ROTATE_NO);
  CreateProfile(L"Upright");
  testsupport::MakeRadiosPlain(pBasic->m_hWnd);

  struct Step {
    const wchar_t* pszProfile;
    int nChecked, nUnchecked;
    BYTE nFlip;
  };
  const Step steps[] = {{L"Mirrored", IDC_V1_ROTATE_MIRROR_V, IDC_V1_ROTATE_NO, 3},
                        {L"Upright", IDC_V1_ROTATE_NO, IDC_V1_ROTATE_MIRROR_V, 0}};
  for (const Step& s : steps) {
    SelectProfile(s.pszProfile);
    ASSERT_EQ(BuiltPage<CDlgVelkL1Frame1>(*m_dlg), pBasic) << "the pages stay";
    EXPECT_TRUE(Checked(pBasic, s.nChecked)) << s.pszProfile;
    EXPECT_FALSE(Checked(pBasic, s.nUnchecked)) << s.pszProfile;
    const std::wstring strBox = SetParameters();
    EXPECT_NE(strBox.find(L"successfully"), std::wstring::npos) << strBox;
    EXPECT_EQ(m_camera->m_params[kFlipId], s.nFlip) << s.pszProfile;
    EXPECT_EQ(m_camera->m_params[kAutoFlipId], 0) << s.pszProfile;
  }
}

// A camera that answers "S" without a number: the later pages are built, and the camera
// refuses their parameters; the reading error says so and the pages keep their defaults.
TEST_F(VelkL, ACameraWithoutAFirmwareNumberIsRefused) {
  Start();
  std::wstring strBox;
  m_camera = sim::SimWebcam::MakeVelkPlus("S");
  PlugWebcam(m_camera);
  ASSERT_EQ(Rows().size(), 1u);
  ModalDriver driver({ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()}, MainWindow());
  SelectRow(0);
  EXPECT_TRUE(driver.WaitFinished());
  EXPECT_NE(strBox.find(L"problem reading"), std::wstring::npos) << strBox;
  EXPECT_EQ(m_dlg->m_nTabSet, 13);
  EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, 0);
  EXPECT_TRUE(m_camera->Requests(11).empty());
}

// A fault during the write is reported with what it left undone; once it clears, a second
// Set Parameters completes the write from what the screen still holds.
class VelkLFault : public VelkL, public ::testing::WithParamInterface<WebcamFaultCase> {};

TEST_P(VelkLFault, WriteAgainAfterTheFaultCompletes) {
  const WebcamFaultCase& c = GetParam();
  Start();
  AttachVelkPlus(c.pszVersion);
  const bool bLate = m_dlg->m_nTabSet == 13;
  auto misc = [this, bLate]() -> CDialog* {
    return bLate ? BuiltPage<CDlgVelkL2Frame2>(*m_dlg) : BuiltPage<CDlgVelkL1Frame2>(*m_dlg);
  };
  WriteThroughWebcamFault(*m_camera, c, misc, bLate ? IDC_V2_BEEPER_OFF : IDC_V1_BEEPER_OFF, bLate ? 68 : 67, 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, VelkLFault,
                         ::testing::Values(WebcamFaultCase{"S2011", WebcamFault::kSelectorFails, L"not written: "},
                                           WebcamFaultCase{"S2015", WebcamFault::kSelectorFails, L"not written: "},
                                           WebcamFaultCase{"S2015", WebcamFault::kUnplug, L"not written: "},
                                           WebcamFaultCase{"S2015", WebcamFault::kSilent, L"problem reading"}));

}  // namespace
}  // namespace e2e
