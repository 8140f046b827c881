// Clicks on the real main window besides its settings: Reset Firmware on a Velk 4K, the
// summary line that sets a webcam-mode camera's clock, the information line of a device
// that is not identified, and the update hint that opens Tools.
#include <cstdlib>
#include <functional>

#include "camera_ids.h"
#include "e2e/Harness.h"
#include "engines_ids.h"
#include "engines_velk4k_ids.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "platform/system/Clock.h"
#include "sim/SimVelk4K.h"
#include "tools/CDlgTools.h"
#include "controls/LocalFuncs.h"
#include "shell/CameraClock.h"
#include "pages/velk4k/CDlgVelk4K_Frame1.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

std::wstring Text(UINT nId) {
  CString s;
  s.LoadString(nId);
  return s.GetString();
}

std::wstring ItemText(HWND hDlg, int nId) {
  wchar_t sz[256] = {};
  ::GetDlgItemTextW(hDlg, nId, sz, 256);
  return sz;
}

// Notes whether any modal window came, and closes it.
ModalDriver::Step NoBox(bool* pSeen) {
  return [pSeen](HWND hBox) {
    if (hBox) {
      *pSeen = true;
      ::PostMessageW(hBox, WM_COMMAND, IDCANCEL, 0);
    }
    return true;
  };
}

enum class Model { kPirl, kVelk, kVelkPlus, kVelk4K };

class Clicks : public Harness {
 protected:
  std::shared_ptr<sim::SimWebcam> m_camera;
  std::shared_ptr<sim::SimVelk4K> m_velk4K;

  // The PC is nine months ahead of every camera's clock.
  Clicks() {
    SYSTEMTIME now = {2027, 3, 0, 4, 8, 30, 0, 0};
    m_system.m_clock.Set(now);
  }
  // Plugs the camera in, lets the poll list it and selects its row.
  void AttachAndSelect(Model model, const char* pszVersion) {
    m_webcams.Clear();
    Tick();
    if (model == Model::kVelk4K) {
      m_velk4K = sim::SimVelk4K::Attach(m_webcams, pszVersion);
      m_camera = m_velk4K->m_pCamera;
    } else {
      m_camera = model == Model::kPirl   ? sim::SimWebcam::MakePirl(pszVersion)
                 : model == Model::kVelk ? sim::SimWebcam::MakeVelk(pszVersion)
                                         : sim::SimWebcam::MakeVelkPlus(pszVersion);
      m_webcams.Add(L"USB Camera", sim::WebcamDevicePath(L"2aad", L"6353"), L"", m_camera);
    }
    Tick();
    ASSERT_EQ(Rows().size(), 1u);
    SelectRow(0);
  }
  // The camera's clock this many seconds behind the PC's.
  void SetCameraBehind(int nSeconds) {
    SYSTEMTIME t;
    sys::Clock().LocalTime(&t);
    FILETIME ft;
    ::SystemTimeToFileTime(&t, &ft);
    ULARGE_INTEGER n = {{ft.dwLowDateTime, ft.dwHighDateTime}};
    n.QuadPart -= static_cast<LONGLONG>(nSeconds) * 10000000;
    ft = {n.LowPart, n.HighPart};
    ::FileTimeToSystemTime(&ft, &t);
    const int anClock[6] = {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
    m_camera->SetClock(anClock);
  }
  std::vector<int> CameraClock() const {
    std::vector<int> clock(6);
    m_camera->CameraClock(clock.data());
    return clock;
  }
};

// ---- Reset Firmware ----

TEST_F(Clicks, ResetFirmwareAskedAndAnsweredOnAVelk4K) {
  Start();
  m_dlg->m_settings.SafelyRemoveDevice = 0;
  AttachAndSelect(Model::kVelk4K, "2.0.5.7");
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_VELK4K);
  EXPECT_TRUE(Shown(IDC_MAIN_RESET_FIRMWARE));
  // The camera holds a setting of the user's: a high beeper.
  ClickPageControl(BuiltPage<CDlgVelk4K_Frame1>(*m_dlg), IDC_4K_BEEPER_HIGH);
  ClickButton(IDOK, {ModalDriver::Click(IDOK), ModalDriver::Closed()});
  ASSERT_EQ(m_dlg->m_profCamera.Beeper, 3);
  m_dlg->m_tabCtrl.SetCurSel(6);
  m_dlg->SelectTab(6);

  // No: nothing reaches the camera.
  const size_t nRequests = m_camera->m_requests.size();
  std::wstring strQuestion;
  ClickButton(IDC_MAIN_RESET_FIRMWARE,
              {ModalDriver::Read(&strQuestion), ModalDriver::Click(IDNO), ModalDriver::Closed()});
  EXPECT_NE(strQuestion.find(L"reset the firmware to it's default values?"), std::wstring::npos) << strQuestion;
  EXPECT_EQ(m_camera->m_requests.size(), nRequests);
  EXPECT_EQ(m_velk4K->m_nResets, 0);
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk4K_Frame1>(*m_dlg), IDC_4K_BEEPER_HIGH));

  // Yes: the camera is reset, then read again onto the first tab.
  ClickButton(IDC_MAIN_RESET_FIRMWARE,
              {ModalDriver::Picture(L"e2e_reset_firmware_question"), ModalDriver::Click(IDYES), ModalDriver::Closed()});
  EXPECT_EQ(m_velk4K->m_nResets, 1);
  EXPECT_EQ(m_dlg->m_profCamera.Beeper, 2);
  EXPECT_TRUE(Checked(BuiltPage<CDlgVelk4K_Frame1>(*m_dlg), IDC_4K_BEEPER_MIDDLE));
  EXPECT_EQ(m_dlg->m_tabCtrl.GetCurSel(), 0);
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

// A reset that reaches nothing says so, and leaves the pages as they were: reading the camera
// again would pass for a reset.
TEST_F(Clicks, ResetFirmwareThatSendsNothingSaysSo) {
  struct Case {
    const char* pszName;
    std::function<void()> fault;
  } cases[] = {
      {"not bound", [this] { m_webcams.RefuseBinding(0); }},
      {"file unreadable", [this] { m_camera->m_bSilent = true; }},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszName);
    AttachAndSelect(Model::kVelk4K, "2.0.5.7");
    m_dlg->m_tabCtrl.SetCurSel(6);
    m_dlg->SelectTab(6);
    c.fault();
    std::wstring strBoxes;
    int nBoxes = 0;
    ClickButton(IDC_MAIN_RESET_FIRMWARE, {ModalDriver::Click(IDYES), AnswerEveryBox(&strBoxes, &nBoxes)});
    EXPECT_EQ(nBoxes, 1) << strBoxes;
    EXPECT_NE(strBoxes.find(Text(IDS_VELK4K_RESET_FAILED)), std::wstring::npos) << strBoxes;
    EXPECT_EQ(m_velk4K->m_nResets, 0);
    EXPECT_EQ(m_dlg->m_tabCtrl.GetCurSel(), 6);
  }
}

TEST_F(Clicks, ResetFirmwareOnAnotherModelDoesNothing) {
  Start();
  AttachAndSelect(Model::kVelk, "XI2040");
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIANVELK);
  const size_t nRequests = m_camera->m_requests.size();
  bool bBox = false;
  ClickButton(IDC_MAIN_RESET_FIRMWARE, {NoBox(&bBox)});
  EXPECT_FALSE(bBox);
  EXPECT_EQ(m_camera->m_requests.size(), nRequests);
}

// ---- The summary line and the camera clock ----

struct ClockCase {
  Model model;
  const char* pszVersion;
};

TEST_F(Clicks, SummaryLineSetsTheClockOfEveryModelWithOne) {
  const ClockCase cases[] = {
      {Model::kPirl, "0.47"}, {Model::kVelk, "XI2040"}, {Model::kVelkPlus, "S2015"}, {Model::kVelk4K, "2.0.5.7"}};
  Start();
  bool bPicture = true;
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.pszVersion);
    AttachAndSelect(c.model, c.pszVersion);
    ASSERT_EQ(CameraClock()[0], 2026);
    EXPECT_TRUE(m_dlg->m_bClockDiffers);
    EXPECT_NE(Info().find(L"WARNING"), std::wstring::npos) << Info();
    // The hand promises the click.
    HoverInfoLine();
    EXPECT_TRUE(m_dlg->m_bHandCursor);

    std::wstring strBox;
    std::vector<ModalDriver::Step> steps = {ModalDriver::Read(&strBox)};
    if (bPicture) steps.push_back(ModalDriver::Picture(L"e2e_clock_set"));
    steps.insert(steps.end(), {ModalDriver::Click(IDOK), ModalDriver::Closed()});
    bPicture = false;
    ClickInfoLine(steps);
    EXPECT_NE(strBox.find(Text(IDS_CLOCK_SET_OK)), std::wstring::npos) << strBox;
    const std::vector<int> clock = CameraClock();
    EXPECT_EQ(clock[0], 2027);
    EXPECT_EQ(clock[1], 3);
    EXPECT_EQ(clock[2], 4);
    EXPECT_EQ(clock[3], 8);
    EXPECT_EQ(clock[4], 30);
    EXPECT_FALSE(m_dlg->m_bClockDiffers);
    EXPECT_TRUE(m_dlg->m_bShowCameraClock);
    EXPECT_FALSE(m_dlg->m_bHandCursor);
    // The line shows the new clock at the next refresh.
    Tick(2);
    EXPECT_EQ(Info().find(L"WARNING"), std::wstring::npos) << Info();
    EXPECT_NE(Info().find(L"2027"), std::wstring::npos) << Info();
  }
}

TEST_F(Clicks, AFailedClockSetShowsTheEnginesMessage) {
  struct Case {
    ClockCase camera;
    std::function<void(sim::SimWebcam&)> fault;
  } cases[] = {
      {{Model::kPirl, "0.47"}, [](sim::SimWebcam& c) { c.m_nFailSelector = 13; }},
      {{Model::kVelk4K, "2.0.5.7"}, [](sim::SimWebcam& c) { c.m_nFailChunk = 1; }},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camera.pszVersion);
    AttachAndSelect(c.camera.model, c.camera.pszVersion);
    c.fault(*m_camera);
    std::wstring strBoxes;
    int nBoxes = 0;
    ClickInfoLine({AnswerEveryBox(&strBoxes, &nBoxes)});
    EXPECT_EQ(nBoxes, 1) << strBoxes;
    EXPECT_NE(strBoxes.find(Text(IDS_WEBCAM_CLOCK_NOT_SET)), std::wstring::npos) << strBoxes;
    EXPECT_EQ(CameraClock()[0], 2026);
    EXPECT_TRUE(m_dlg->m_bClockDiffers);
    EXPECT_TRUE(m_dlg->m_bShowCameraClock);
  }
}

// The camera takes the clock and then stops answering: the clock sent stands, the warning
// goes, and only the success is reported.
TEST_F(Clicks, AClockReadBackThatFailsAfterTheSetKeepsTheTimeSent) {
  const ClockCase cases[] = {
      {Model::kPirl, "0.47"}, {Model::kVelk, "XI2040"}, {Model::kVelkPlus, "S2015"}, {Model::kVelk4K, "2.0.5.7"}};
  Start();
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.pszVersion);
    AttachAndSelect(c.model, c.pszVersion);
    ASSERT_TRUE(m_dlg->m_bClockDiffers);
    m_camera->m_bDeafAfterClockSet = true;
    std::wstring strBoxes;
    int nBoxes = 0;
    ClickInfoLine({AnswerEveryBox(&strBoxes, &nBoxes)});
    ASSERT_TRUE(m_camera->m_bClockTaken);
    EXPECT_EQ(nBoxes, 1) << strBoxes;
    EXPECT_NE(strBoxes.find(Text(IDS_CLOCK_SET_OK)), std::wstring::npos) << strBoxes;
    EXPECT_EQ(CameraClock()[0], 2027);
    EXPECT_FALSE(m_dlg->m_bClockDiffers);
    EXPECT_LE(std::abs(m_dlg->m_llClockOffset), kClockClickToleranceSeconds);
    Tick(2);
    EXPECT_EQ(Info().find(L"WARNING"), std::wstring::npos) << Info();
  }
}

// While a dialog of the main window is open or a device change is being handled, a click
// on the summary line sets nothing.
TEST_F(Clicks, SummaryLineClickWaitsForOpenDialogsAndDeviceChanges) {
  Start();
  AttachAndSelect(Model::kVelk, "XI2040");
  ASSERT_TRUE(m_dlg->m_bClockDiffers);
  bool bBox = false;
  ClickButton(IDC_MAIN_TOOLS, {ModalDriver::Do([this](HWND) {
                                 ASSERT_NE(m_dlg->m_pDlgTools, nullptr);
                                 MouseMessageAt(InfoTextPoint(), WM_LBUTTONUP);
                               }),
                               ModalDriver::Click(IDCANCEL), ModalDriver::Closed()});
  EXPECT_TRUE(m_camera->Requests(13).empty());
  m_dlg->m_bInDeviceChange = TRUE;
  ClickInfoLine({NoBox(&bBox)});
  m_dlg->m_bInDeviceChange = FALSE;
  EXPECT_FALSE(bBox);
  EXPECT_TRUE(m_camera->Requests(13).empty());
  // Afterwards the click works again.
  std::wstring strBox;
  ClickInfoLine({AnswerEveryBox(&strBox)});
  EXPECT_EQ(m_camera->Requests(13).size(), 2u);
}

// ---- Set Parameters on a camera that has gone quiet ----

// Listed, but the device cannot be bound any more: the engine finds nothing to write to,
// and the user hears of it once.
TEST_F(Clicks, SetParametersOnADeviceThatWillNotBindShowsOneBox) {
  Start();
  for (const ClockCase& c : {ClockCase{Model::kVelk, "XI2040"}, ClockCase{Model::kVelk4K, "2.0.5.7"}}) {
    SCOPED_TRACE(c.pszVersion);
    AttachAndSelect(c.model, c.pszVersion);
    m_webcams.RefuseBinding(0);
    const size_t nRequests = m_camera->m_requests.size();
    std::wstring strBoxes;
    int nBoxes = 0;
    ClickButton(IDOK, {AnswerEveryBox(&strBoxes, &nBoxes)});
    EXPECT_EQ(nBoxes, 1) << strBoxes;
    EXPECT_NE(strBoxes.find(Text(IDS_WEBCAM_DEVICE_NOT_FOUND)), std::wstring::npos) << strBoxes;
    EXPECT_EQ(m_camera->m_requests.size(), nRequests);
    EXPECT_FALSE(m_dlg->m_bWriting);
  }
}

TEST_F(Clicks, APirlBeforeFirmware47NeverGetsItsClockSet) {
  Start();
  AttachAndSelect(Model::kPirl, "0.46");
  ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, 46);
  EXPECT_TRUE(m_dlg->m_bClockDiffers);
  // No hand, neither on the mouse's rest nor when the line refreshes under it.
  HoverInfoLine();
  Tick(2);
  EXPECT_FALSE(m_dlg->m_bHandCursor);
  bool bBox = false;
  ClickInfoLine({NoBox(&bBox)});
  EXPECT_FALSE(bBox);
  EXPECT_TRUE(m_camera->Requests(13).empty());
  EXPECT_EQ(CameraClock()[0], 2026);
}

// Within three seconds the clock is right enough, unless the user holds Alt.
TEST_F(Clicks, AClockAFewSecondsOffIsSetOnlyWithAlt) {
  struct Case {
    int nSecondsBehind;
    bool bAlt;
    bool bSet;
  } cases[] = {{1, false, false}, {1, true, true}, {-5, false, true}};
  Start();
  AttachAndSelect(Model::kVelk, "XI2040");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nSecondsBehind);
    SCOPED_TRACE(c.bAlt);
    SetCameraBehind(c.nSecondsBehind);
    SelectRow(0);
    // The camera's waits between reading its clock and the sum may add a second.
    ASSERT_GE(m_dlg->m_llClockOffset, c.nSecondsBehind);
    ASSERT_LE(m_dlg->m_llClockOffset, c.nSecondsBehind + 1);
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_MENU] = c.bAlt ? 0x80 : 0;
    ::SetKeyboardState(keys);
    const size_t nClockSets = m_camera->Requests(13).size();
    bool bBox = false;
    ClickInfoLine({NoBox(&bBox)});
    keys[VK_MENU] = 0;
    ::SetKeyboardState(keys);
    EXPECT_EQ(bBox, c.bSet);
    // Date and time, or nothing.
    EXPECT_EQ(m_camera->Requests(13).size(), nClockSets + (c.bSet ? 2 : 0));
  }
}

// ---- The information line of an unknown device ----

TEST_F(Clicks, InformationLineOfAnUnknownDeviceOpensItsDeviceInformation) {
  Start();
  AttachDrive(L'G', L"0951", L"1666", Card(), sim::SimCamera::PlainDrive());
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_NONE);
  ASSERT_EQ(m_dlg->m_strDrive, CString(L"G"));
  HoverInfoLine();
  EXPECT_TRUE(m_dlg->m_bHandCursor);
  std::wstring strTitle, strVid, strVendor, strPid, strProduct;
  ClickInfoLine({ModalDriver::Do([&](HWND hDlg) {
                   strTitle = ModalDriver::Text(hDlg);
                   strVid = ItemText(hDlg, IDC_DEVINFO_VID);
                   strVendor = ItemText(hDlg, IDC_DEVINFO_VENDOR_NAME);
                   strPid = ItemText(hDlg, IDC_DEVINFO_PID);
                   strProduct = ItemText(hDlg, IDC_DEVINFO_PRODUCT_NAME);
                 }),
                 ModalDriver::Picture(L"e2e_device_info_unknown"), ModalDriver::Click(IDCANCEL),
                 ModalDriver::Closed()});
  EXPECT_EQ(strTitle, L"Device Information");
  EXPECT_EQ(strVid, L"0951");
  EXPECT_EQ(strVendor, L"Kingston Technology");
  EXPECT_EQ(strPid, L"1666");
  EXPECT_EQ(strProduct, L"DataTraveler 100 G3/G4/SE9 G2/50 Kyson");
  // The main window keeps its selection.
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"G"));
}

// ---- The update hint ----

TEST_F(Clicks, UpdateHintOpensTools) {
  Start();
  m_dlg->m_settings.AutoFWUpdatePC = 1;
  auto pEntry = std::make_unique<CFWEntry>();
  pEntry->m_nKind = CAMERA_TYPE_ORVIAN;
  pEntry->m_strVersion = L"v1.07";
  pEntry->m_nSource = FW_SOURCE_ONLINE;
  m_dlg->m_arrFirmware.push_back(std::move(pEntry));
  msg::SendLocal(m_dlg->m_hWnd, WM_FW_LISTS_READY);
  ASSERT_TRUE(m_dlg->m_wndHintBalloon.IsWindowVisible());
  CRect rcHint;
  m_dlg->m_wndHintBalloon.GetWindowRect(&rcHint);
  // The press of the click stays with the hint, not with whatever lies below it.
  EXPECT_TRUE(MouseMessageAt(rcHint.CenterPoint(), WM_LBUTTONDOWN));
  bool bTools = false;
  ClickAt(rcHint.CenterPoint(), {[&bTools](HWND hDlg) {
                                   if (!hDlg) return false;
                                   bTools = dynamic_cast<CDlgTools*>(CWnd::FromHandlePermanent(hDlg)) != nullptr;
                                   ::PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
                                   return true;
                                 },
                                 ModalDriver::Closed()});
  EXPECT_TRUE(bTools);
  EXPECT_EQ(m_dlg->m_pDlgTools, nullptr);
  // A hidden hint takes nothing.
  m_dlg->m_wndHintBalloon.ShowWindow(SW_HIDE);
  EXPECT_FALSE(MouseMessageAt(rcHint.CenterPoint(), WM_LBUTTONDOWN));
}

}  // namespace
}  // namespace e2e
