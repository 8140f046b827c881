// The Velk 4K through the real main window: its tab set without a camera, a simulated camera
// of each settings-file layout read into the seven pages, changed through the controls,
// written and verified, its card formatted, clock set and factory settings brought back, and
// faults that leave the camera's file as it was.
#include "e2e/ModelFlow.h"
#include "engines/webcam/CMySettingsVelk4K.h"
#include "engines_ids.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimVelk4K.h"
#include "support/Gallery.h"
#include "pages/velk4k/CDlgVelk4K_Vid2.h"
#include "controls/LocalFuncs.h"
#include "pages/velk4k/CDlgVelk4K_Adv.h"
#include "pages/velk4k/CDlgVelk4K_Frame1.h"
#include "pages/velk4k/CDlgVelk4K_Photo1.h"
#include "pages/velk4k/CDlgVelk4K_Vid1.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

const std::vector<const wchar_t*> kPageNames = {L"basic",      L"video1", L"video1plus", L"video2",
                                                L"video2plus", L"photo",  L"advanced"};

class Velk4K : public ModelFlow {
 protected:
  std::shared_ptr<sim::SimVelk4K> m_sim;

  Velk4K() {
    SYSTEMTIME now = {2026, 6, 1, 1, 12, 0, 0, 0};
    m_system.m_clock.Set(now);
  }
  sim::SimWebcam& Camera() { return *m_sim->m_pCamera; }
  // Plugs the camera in, lets the poll list it and selects its row.
  void AttachAndSelect(const char* pszVersion) {
    m_sim = sim::SimVelk4K::Attach(m_webcams, pszVersion);
    Tick();
    ASSERT_EQ(Rows().size(), 1u);
    SelectRow(0);
    ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_VELK4K);
  }
  std::vector<CDialog*> Pages() const {
    return {BuiltPage<CDlgVelk4K_Frame1>(*m_dlg),  BuiltPage<CDlgVelk4K_Vid1>(*m_dlg),
            BuiltPage<CDlgVelk4K_Vid2>(*m_dlg),    BuiltPage<CDlgVelk4K_Vid1>(*m_dlg, 1),
            BuiltPage<CDlgVelk4K_Vid2>(*m_dlg, 1), BuiltPage<CDlgVelk4K_Photo1>(*m_dlg),
            BuiltPage<CDlgVelk4K_Adv>(*m_dlg)};
  }
  // A key on a slider, as the user moves it with the keyboard.
  void SliderKey(CDialog* pPage, int nId, WPARAM nKey) {
    HWND hSlider = ::GetDlgItem(pPage->m_hWnd, nId);
    ::SetFocus(hSlider);
    ::SendMessageW(hSlider, WM_KEYDOWN, nKey, 0);
    ::SendMessageW(hSlider, WM_KEYUP, nKey, 0);
    testsupport::PumpPending();
  }
  // The profile the camera's file holds.
  ProfileRecord CameraFile() {
    std::vector<BYTE> record(velk4k::kRecordSize, 0);
    std::copy(Camera().m_file.begin(), Camera().m_file.end(), record.begin());
    ProfileRecord p;
    p.FirmwareRevision = m_sim->m_nFirmware;
    CMySettingsVelk4K::RecordToProfile(CMySettingsVelk4K::GetRecordVersion(&m_dlg->m_CameraInfo), record.data(), &p);
    return p;
  }
  ProfileRecord Screen() const {
    ProfileRecord p;
    p.FirmwareRevision = m_dlg->m_CameraInfo.nFirmwareVersion;
    m_dlg->GetScreenDataFromProfile(&p);
    return p;
  }
  // Runs an engine call through the hub or the engine row, answering the one box it shows.
  template <class Call>
  auto WithBox(std::wstring* pText, Call call) {
    ModalDriver driver({ModalDriver::Read(pText), ModalDriver::Click(IDOK), ModalDriver::Closed()}, MainWindow());
    auto result = call();
    EXPECT_TRUE(driver.WaitFinished()) << "no message box came";
    return result;
  }
  const EngineRow& Row() const {
    const EngineRow* pRow = m_dlg->CurrentEngine();
    EXPECT_NE(pRow, nullptr);
    return *pRow;
  }
};

TEST_F(Velk4K, WithoutACameraTheSetShowsItsSevenTabs) {
  WriteStartupCamera(9);
  Start();
  ExpectNotebook(
      14,
      {L"Basic Settings", L"Video 1", L"Video 1 +", L"Video 2", L"Video 2 +", L"Photo", L"Advanced Image Settings   "},
      L"Velk 4K");
  for (CDialog* pPage : Pages()) EXPECT_NE(pPage, nullptr);
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(BuiltPage<CDlgVelk4K_Frame1>(*m_dlg)->m_hWnd, IDC_4K_BEEPER_HIGH)));
  PictureEveryTab(L"e2e_velk4k_empty_", kPageNames);
}

// Both layouts the camera family ships: version 3 (raw bytes) and version 2 (digits).
class Velk4KLayouts : public Velk4K, public ::testing::WithParamInterface<const char*> {};

TEST_P(Velk4KLayouts, ReadChangeWriteAndReadBack) {
  Start();
  AttachAndSelect(GetParam());
  // On: the write must not try to remove the webcam-mode camera as a drive.
  m_dlg->m_settings.SafelyRemoveDevice = 1;
  EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, m_sim->m_nFirmware);
  EXPECT_EQ(m_dlg->m_nTabSet, 14);
  EXPECT_EQ(Rows()[0].model, L"Orvian Velk 4K");
  // The clock comes from the settings file.
  EXPECT_EQ(m_dlg->m_CameraInfo.nCameraDate, 20260601);
  EXPECT_NE(Info().find(L"2026"), std::wstring::npos) << Info();
  // Every page shows the camera's values.
  const ProfileRecord factory = CameraFile();
  const ProfileRecord shown = Screen();
  EXPECT_EQ(shown.Beeper, factory.Beeper);
  EXPECT_EQ(shown.VideoResolution1, factory.VideoResolution1);
  EXPECT_EQ(shown.VideoFrameRate2, factory.VideoFrameRate2);
  EXPECT_EQ(shown.PhotoSize, factory.PhotoSize);
  EXPECT_EQ(shown.ImgSharpness, factory.ImgSharpness);
  EXPECT_EQ(shown.Video1_AutoExpose, factory.Video1_AutoExpose);
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk4K_Frame1>(*m_dlg), IDC_4K_BEEPER_MIDDLE));
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(BuiltPage<CDlgVelk4K_Frame1>(*m_dlg)->m_hWnd, IDC_4K_BEEPER_HIGH)));
  const std::string strVersion = GetParam();
  PictureEveryTab(L"e2e_velk4k_" + std::wstring(strVersion.begin(), strVersion.end()) + L"_", kPageNames);

  ClickPageControl(BuiltPage<CDlgVelk4K_Frame1>(*m_dlg), IDC_4K_BEEPER_HIGH);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  ClickPageControl(BuiltPage<CDlgVelk4K_Vid1>(*m_dlg), IDC_4K_RES_720P);
  SliderKey(BuiltPage<CDlgVelk4K_Adv>(*m_dlg), IDC_4K_SHARP_SLIDER, VK_PRIOR);
  const ProfileRecord asked = Screen();
  EXPECT_EQ(asked.Beeper, 3);
  EXPECT_NE(asked.VideoResolution1, factory.VideoResolution1);
  EXPECT_NE(asked.ImgSharpness, factory.ImgSharpness);

  const std::wstring strBox = SetParameters();
  EXPECT_NE(strBox.find(L"successfully updated"), std::wstring::npos) << strBox;
  const ProfileRecord held = CameraFile();
  EXPECT_EQ(held.Beeper, 3);
  EXPECT_EQ(held.VideoResolution1, asked.VideoResolution1);
  EXPECT_EQ(held.ImgSharpness, asked.ImgSharpness);
  EXPECT_EQ(held.VideoFrameRate2, factory.VideoFrameRate2);
  // Read again: the pages show what the camera now holds.
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk4K_Frame1>(*m_dlg), IDC_4K_BEEPER_HIGH));
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk4K_Vid1>(*m_dlg), IDC_4K_RES_720P));
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

TEST_P(Velk4KLayouts, SavedSettingsComeBackAfterAReset) {
  Start();
  AttachAndSelect(GetParam());
  m_dlg->m_settings.SafelyRemoveDevice = 0;
  ClickPageControl(BuiltPage<CDlgVelk4K_Frame1>(*m_dlg), IDC_4K_BEEPER_HIGH);
  ClickButton(IDOK, {ModalDriver::Click(IDOK), ModalDriver::Closed()});
  ASSERT_EQ(CameraFile().Beeper, 3);
  EXPECT_EQ(msg::SendLocal(m_dlg->m_hWnd, WM_SAVE_CAMERA_SETTINGS), 1);

  // Factory settings: the camera's file and the pages go back to them.
  ASSERT_TRUE(Row().ResetToDefaults);
  EXPECT_EQ(Row().ResetToDefaults(m_dlg->MakeEngineCall()), 1);
  EXPECT_EQ(m_sim->m_nResets, 1);
  EXPECT_EQ(CameraFile().Beeper, 2);
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk4K_Frame1>(*m_dlg), IDC_4K_BEEPER_MIDDLE));

  EXPECT_EQ(msg::SendLocal(m_dlg->m_hWnd, WM_RESTORE_CAMERA_SETTINGS), 2);
  EXPECT_EQ(CameraFile().Beeper, 3);
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk4K_Frame1>(*m_dlg), IDC_4K_BEEPER_HIGH));
}

TEST_P(Velk4KLayouts, ClockSetFromTheComputer) {
  Start();
  AttachAndSelect(GetParam());
  SYSTEMTIME later = {2027, 3, 0, 4, 8, 30, 0, 0};
  m_system.m_clock.Set(later);
  ASSERT_TRUE(Row().SetCameraClock);
  EXPECT_EQ(Row().SetCameraClock(m_dlg->MakeEngineCall()), 1);
  EXPECT_EQ(m_sim->m_nClockSets, 1);
  EXPECT_EQ(m_dlg->m_CameraInfo.nCameraDate, 20270304);
  int clock[6];
  Camera().CameraClock(clock);
  EXPECT_EQ(clock[0], 2027);
  EXPECT_EQ(clock[3], 8);
}

INSTANTIATE_TEST_SUITE_P(Firmware, Velk4KLayouts, ::testing::Values("2.0.4.4", "2.0.5.7"));

TEST_F(Velk4K, LensPanelFollowsTheChosenModeAndItsTab) {
  Start();
  AttachAndSelect("2.0.5.7");
  auto* pPlus = static_cast<CDlgVelk4K_Vid2*>(BuiltPage<CDlgVelk4K_Vid2>(*m_dlg));
  EXPECT_FALSE(pPlus->m_wndInfo.IsWindowVisible());
  ShowTab(2);
  EXPECT_TRUE(pPlus->m_wndInfo.IsWindowVisible());
  const CString strBefore = pPlus->m_strLensInfo;
  // The stabiliser on at 4K and 30 fps straightens the picture: the panel says so.
  ClickPageControl(pPlus, IDC_4K_EIS_ON);
  EXPECT_TRUE(Checked(pPlus, IDC_4K_EIS_ON));
  EXPECT_TRUE(pPlus->m_wndInfo.IsWindowVisible());
  EXPECT_NE(std::wstring(pPlus->m_strLensInfo.GetString()), std::wstring(strBefore.GetString()));
  m_dlg->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  testsupport::SaveWindowPng(m_dlg->m_hWnd, L"e2e_velk4k_2.0.5.7_lens_panel", {pPlus->m_wndInfo.m_hWnd});
  ShowTab(0);
  EXPECT_FALSE(pPlus->m_wndInfo.IsWindowVisible());
}

TEST_F(Velk4K, FormatAsksAVersion2CardAndRefusesVersion3) {
  Start();
  AttachAndSelect("2.0.5.7");
  EXPECT_EQ(msg::SendLocal(m_dlg->m_hWnd, WM_FORMAT_CARD), 1);
  EXPECT_EQ(Camera().m_nFormats, 1);
  m_webcams.Clear();
  Tick();
  AttachAndSelect("2.0.4.4");
  EXPECT_EQ(msg::SendLocal(m_dlg->m_hWnd, WM_FORMAT_CARD), 0);
  EXPECT_EQ(Camera().m_nFormats, 0);
  EXPECT_EQ(Camera().m_nFileWrites, 0);
}

TEST_F(Velk4K, FaultsGiveAClearErrorAndLeaveTheFile) {
  struct Case {
    const char* pszName;
    void (*pFault)(sim::SimWebcam&);
    UINT nMessage;
  } cases[] = {
      {"second chunk refused", [](sim::SimWebcam& c) { c.m_nFailChunk = 2; }, IDS_WEBCAM_WRITE_FAILED},
      {"unplugged before the commit", [](sim::SimWebcam& c) { c.m_bUnplugAtCommit = true; }, IDS_WEBCAM_WRITE_FAILED},
      {"silent", [](sim::SimWebcam& c) { c.m_bSilent = true; }, IDS_WEBCAM_READ_FAILED},
  };
  Start();
  m_dlg->m_settings.SafelyRemoveDevice = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszName);
    AttachAndSelect("2.0.4.4");
    ClickPageControl(BuiltPage<CDlgVelk4K_Frame1>(*m_dlg), IDC_4K_BEEPER_HIGH);
    c.pFault(Camera());
    const std::vector<BYTE> file = Camera().m_file;
    // The engine's box says it all: no mismatch box without a setting to name follows.
    const std::wstring strBox = SetParametersOneBox();
    CString strMessage;
    strMessage.LoadString(c.nMessage);
    EXPECT_NE(strBox.find(strMessage.GetString()), std::wstring::npos) << strBox;
    EXPECT_EQ(Camera().m_file, file);
    EXPECT_EQ(Camera().m_nFileWrites, 0);
    m_webcams.Clear();
    Tick();
  }
}

// A value the camera keeps otherwise is the one failure the main window names itself.
TEST_F(Velk4K, AValueTheCameraKeepsIsNamedInTheMismatchBox) {
  Start();
  AttachAndSelect("2.0.5.7");
  m_dlg->m_settings.SafelyRemoveDevice = 0;
  m_sim->m_keepInstead[81] = '3';  // "PhotoSize" of layout 2
  const std::wstring strBox = SetParametersOneBox();
  EXPECT_NE(strBox.find(L"did not understand all the settings"), std::wstring::npos) << strBox;
  EXPECT_NE(strBox.find(L"PhotoSize="), std::wstring::npos) << strBox;
}

}  // namespace
}  // namespace e2e
