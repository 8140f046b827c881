// The firmware-update dialog: its pages per model and firmware, the countdown, and what the
// camera's return does, with real windows over a stand-in for the main window's hub.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "camera/CameraInfo.h"
#include "support/Gallery.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialog.h"
#include "tools_fwupdate_ids.h"
#include "controls/LocalFuncs.h"
#include "updates/CDlgFWUpdate.h"
#include "updates/FWUpdateRules.h"

namespace {

// Builds UpdateFacts in the order type, bootloader date, camera boot date, new version and number.
// Every argument left out is 0.
fwupdate::UpdateFacts Facts(int nType, int nBootloaderDate = 0, int nCameraBoot = 0, long long nNew = 0,
                            long long nFWNumber = 0) {
  fwupdate::UpdateFacts f;
  f.nCameraType = nType;
  f.nBootloaderDate = nBootloaderDate;
  f.nCameraBootDate = nCameraBoot;
  f.nNewVersion = nNew;
  f.nFWNumber = nFWNumber;
  return f;
}

// Each case pairs the facts with the instruction page, the success page and the countdown. For
// type 1 with version 46 and number 2000, boot date 20120928 gives IDD_FWUPDATE1B while 20120927
// gives IDD_FWUPDATE1. Raising the number to 3000 gives IDD_FWUPDATE1A and 25 seconds.
TEST(FWUpdateRules, PagesAndCountdowns) {
  struct Case {
    const char* pszName;
    fwupdate::UpdateFacts facts;
    UINT nInstruction, nSuccess;
    int nSeconds;
  };
  const Case cases[] = {
      {"#16 first firmware", Facts(1), IDD_FWUPDATE1, IDD_FWUPDATE2, 12},
      {"#16 newer boot, version 46", Facts(1, 0, 20120928, 46, 2000), IDD_FWUPDATE1B, IDD_FWUPDATE2, 12},
      {"#16 boot date of the limit", Facts(1, 0, 20120927, 46, 2000), IDD_FWUPDATE1, IDD_FWUPDATE2, 12},
      {"#16 new hardware", Facts(1, 0, 20120928, 46, 3000), IDD_FWUPDATE1A, IDD_FWUPDATE2, 25},
      {"#16 bootloader, old hardware", Facts(1, 20120928, 0, 0, 2000), IDD_FWUPDATE1, IDD_FWUPDATE2B, 12},
      {"#16 bootloader, new hardware", Facts(1, 20120928, 0, 0, 3000), IDD_FWUPDATE1A, IDD_FWUPDATE2B, 25},
      {"Orvian", Facts(CAMERA_TYPE_ORVIAN), IDD_FWUPDATE1_ORVIAN, IDD_FWUPDATE2, 30},
      {"Orvian2", Facts(CAMERA_TYPE_ORVIAN2), IDD_FWUPDATE1_ORVIAN2, IDD_FWUPDATE2C, 12},
      {"Pirl", Facts(CAMERA_TYPE_ORVIANPIRL), IDD_FWUPDATE_PIRL1, IDD_FWUPDATE2F, 12},
      {"Velk", Facts(CAMERA_TYPE_ORVIANVELK), IDD_FWUPDATE_PIRL1, IDD_FWUPDATE2F, 12},
      {"#32", Facts(CAMERA_TYPE_RA32), IDD_FWUPDATE_RA32, IDD_FWUPDATE2G, 12},
      {"Velk 5M", Facts(CAMERA_TYPE_VELK5M), IDD_FWUPDATE1, IDD_FWUPDATE2, 12},
      {"Velk 4K", Facts(CAMERA_TYPE_VELK4K), IDD_FWUPDATE_VELK4K, IDD_FWUPDATE2F, 12},
      {"#32S-D", Facts(CAMERA_TYPE_RA32S_D), IDD_FWUPDATE_RA32S, IDD_FWUPDATE2, 12},
      {"Pirl2", Facts(CAMERA_TYPE_ORVIANPIRL2), IDD_FWUPDATE_RA32S, IDD_FWUPDATE2, 12},
      {"Orvian 1S", Facts(CAMERA_TYPE_ORVIAN1S), IDD_FWUPDATE_ORVIAN1S, IDD_FWUPDATE2, 12},
      {"ZXQ1", Facts(CAMERA_TYPE_ZXQ1), IDD_FWUPDATE_ZXQ1, IDD_FWUPDATE2, 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fwupdate::InstructionPage(c.facts), c.nInstruction) << c.pszName;
    EXPECT_EQ(fwupdate::SuccessPage(c.facts), c.nSuccess) << c.pszName;
    EXPECT_EQ(fwupdate::CountdownSeconds(c.facts), c.nSeconds) << c.pszName;
  }
  // Only the bootloader case with number 2000 shortens the wait step. The dialog test checks the
  // matching page text "3. WAIT at least 2 seconds.".
  EXPECT_TRUE(fwupdate::ShortensWaitStep(Facts(1, 20120928, 0, 0, 2000)));
  EXPECT_FALSE(fwupdate::ShortensWaitStep(Facts(1)));
}

// Stands in for the main window: answers the restore and keeps the camera's version.
class CHub : public CWnd {
 public:
  // A hidden popup window gives the hub an HWND to which the dialog can send WM_LOCALFUNCS. The
  // destructor destroys it.
  CHub() { CreateEx(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }
  ~CHub() override { DestroyWindow(); }
  // nRestore is the reply to WM_RESTORE_CAMERA_SETTINGS. saved is what WM_SAVE_CAMERA_VERSION
  // points at.
  LRESULT nRestore = 2;
  SavedCameraVersion saved;
  std::vector<WPARAM> calls;
  std::vector<std::wstring> restoredDrives;

  // Only WM_LOCALFUNCS is handled here, with wParam as the function, and every call is recorded. A
  // restore reads lParam as a CString drive. A version request returns the address of saved, which
  // lives as long as the hub. Any other function returns 0.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_LOCALFUNCS) return CWnd::WindowProc(message, wParam, lParam);
    calls.push_back(wParam);
    if (wParam == WM_RESTORE_CAMERA_SETTINGS) {
      restoredDrives.push_back(reinterpret_cast<const CString*>(lParam)->GetString());
      return nRestore;
    }
    if (wParam == WM_SAVE_CAMERA_VERSION) return reinterpret_cast<LRESULT>(&saved);
    return 0;
  }
};

using ScriptedUpdate = testsupport::Scripted<CDlgFWUpdate>;

class FWUpdateDialog : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so m_dlg goes before the hub it points at.
  CHub m_hub;
  // The dialog receives pointers into m_info, so values set here after Prepare are the ones it
  // reads.
  CameraInfo m_info = {};
  CString m_strDrive = L"G";
  std::unique_ptr<ScriptedUpdate> m_dlg;

  // This replaces any earlier dialog, so it must come before setting m_script or other fields.
  void Prepare(int nType, long long nNewVersion = 0) {
    m_dlg = std::make_unique<ScriptedUpdate>();
    m_dlg->m_pCameraInfo = &m_info;
    m_dlg->m_pstrDrive = &m_strDrive;
    m_dlg->m_strFWVersion = L"v1.30";
    m_dlg->m_nCameraType = nType;
    m_dlg->m_pMainDlg = &m_hub;
    m_dlg->m_pnFWVersion = &m_info.nFirmwareVersion;
    m_dlg->m_pnBootDate = &m_info.nBootloaderDate;
    m_dlg->m_pnFWNumber = &m_info.nHardwareVersion;
    m_dlg->m_nNewVersion = nNewVersion;
    // The title is expected to be "Firmware Update" followed by three spaces and this suffix.
    m_dlg->m_strTitleSuffix = L"G:,  Orvian Velk 5M,  v1.20";
  }
  // The IDOK caption carries the countdown, for example "Exit 12".
  static std::wstring ExitText(CDlgFWUpdate& d) { return ModalDriver::Text(::GetDlgItem(d.m_hWnd, IDOK)); }
  // nArrival 1 means arrival and 0 means removal. lParam is the drive text, and the dialog's reply
  // is returned.
  static LRESULT Arrive(CDlgFWUpdate& d, const wchar_t* pszDrive, WPARAM nArrival = 1) {
    return d.SendMessage(WM_DRIVE_CHANGED, nArrival, reinterpret_cast<LPARAM>(pszDrive));
  }
  // Looks the control up on the page currently shown, not on the dialog itself.
  static std::wstring PageText(CDlgFWUpdate& d, int nId) {
    return ModalDriver::Text(::GetDlgItem(d.m_pages.m_arrPages[d.m_pages.m_nCurrent]->m_hWnd, nId));
  }
};

// For each run the script shows pages 0 to 3 and saves a picture of each. Page 0 takes the run's
// name, page 1 the success template's id, and pages 2 and 3 take 313 and 401.
TEST_F(FWUpdateDialog, EveryPagePictured) {
  const struct {
    int nType;
    int nBootloaderDate;
    long long nFWNumber;
    const wchar_t* pszName;
  } runs[] = {
      {CAMERA_TYPE_RI16, 0, 0, L"311"},
      {CAMERA_TYPE_RI16, 20120928, 3000, L"402"},
      {CAMERA_TYPE_ORVIAN, 0, 0, L"331"},
      {CAMERA_TYPE_ORVIAN2, 0, 0, L"332"},
      {CAMERA_TYPE_ORVIANPIRL, 0, 0, L"333"},
      {CAMERA_TYPE_RA32, 0, 0, L"487"},
      {CAMERA_TYPE_VELK4K, 0, 0, L"334"},
      {CAMERA_TYPE_RA32S, 0, 0, L"488"},
      {CAMERA_TYPE_ORVIAN1S, 0, 0, L"489"},
      {CAMERA_TYPE_ZXQ1, 0, 0, L"491"},
      {CAMERA_TYPE_RI16, 20120928, 2000, L"311_bootloader"},
  };
  for (const auto& run : runs) {
    // Each run gets a new dialog. The script captures run by reference, which is valid because
    // DoModal returns within the iteration.
    Prepare(run.nType);
    m_info.nHardwareVersion = run.nFWNumber;
    m_dlg->m_nBootloaderDate = run.nBootloaderDate;
    m_dlg->m_strBootloaderVersion = L"V3";
    m_dlg->m_script = [&](CDlgFWUpdate& d) {
      const wchar_t* pszPages[4] = {run.pszName, nullptr, L"313", L"401"};
      // The success picture is named after the template the dialog chose.
      const UINT nSuccess = d.m_nPageTemplates[1];
      const std::wstring strSuccess = std::to_wstring(nSuccess);
      // strSuccess lives until the script ends, so the pointer stays valid through the loop.
      pszPages[1] = strSuccess.c_str();
      for (int i = 0; i < 4; ++i) {
        d.m_pages.ShowPage(i);
        ::RedrawWindow(d.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        testsupport::SaveWindowPng(d.m_hWnd, std::wstring(L"fwupdate_") + pszPages[i]);
      }
      // Only the bootloader run with number 2000 checks the shortened wait text.
      if (std::wstring(run.pszName) == L"311_bootloader") {
        d.m_pages.ShowPage(0);
        EXPECT_EQ(PageText(d, IDC_FWUPDATE_WAIT_STEP), L"3. WAIT at least 2 seconds.");
      }
      // Ends the modal loop so that DoModal returns.
      d.EndDialog(IDOK);
    };
    m_dlg->DoModal();
  }
}

// VELK5M counts 12 seconds. Eleven ticks take the caption from "Exit 12" to "Exit 1", and the
// twelfth gives "Exit" and enables the button. Timer messages are sent directly, so nothing waits.
TEST_F(FWUpdateDialog, CountdownHoldsExitAndCloseUntilItEnds) {
  Prepare(CAMERA_TYPE_VELK5M);
  m_dlg->m_script = [&](CDlgFWUpdate& d) {
    EXPECT_EQ(ModalDriver::Text(d.m_hWnd), L"Firmware Update   G:,  Orvian Velk 5M,  v1.20");
    EXPECT_EQ(ExitText(d), L"Exit 12");
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDOK)));
    d.SendMessage(WM_CLOSE);  // ignored while counting
    EXPECT_TRUE(d.IsWindow());
    for (int i = 0; i < 11; ++i) d.SendMessage(WM_TIMER, CDlgFWUpdate::kCountdownTimerId);
    EXPECT_EQ(ExitText(d), L"Exit 1");
    d.SendMessage(WM_TIMER, CDlgFWUpdate::kCountdownTimerId);
    EXPECT_EQ(ExitText(d), L"Exit");
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDOK)));
    // Other drives and removals change nothing.
    EXPECT_EQ(Arrive(d, L"H"), 0);
    EXPECT_EQ(Arrive(d, L"G", 0), 0);
    // The message is posted, so the modal loop handles the close after the script returns.
    d.PostMessage(WM_CLOSE);
  };
  m_dlg->DoModal();
  EXPECT_EQ(m_dlg->m_nResult, 0);  // never came back
  // With no arrival, the hub never receives a restore request.
  EXPECT_TRUE(m_hub.restoredDrives.empty());
}

// nNewVersion is the version the dialog expects back. nRestore is the hub's reply, nPage the page
// after arrival, nResult the final m_nResult, and bRestores whether a restore was asked for G.
struct ArrivalCase {
  const char* pszName;
  int nType;
  long long nNewVersion;
  long long nCameraVersion;  // what the main window reads after the return
  LRESULT nRestore;
  UINT nPage;
  int nResult;
  bool bRestores;
};

class FWUpdateArrival : public FWUpdateDialog, public ::testing::WithParamInterface<ArrivalCase> {};

// An arrival on G ends the countdown at once: the caption reads "Exit" and the button is enabled.
TEST_P(FWUpdateArrival, CameraComesBack) {
  const ArrivalCase& c = GetParam();
  Prepare(c.nType, c.nNewVersion);
  m_hub.nRestore = c.nRestore;
  m_hub.saved.nFirmwareVersion = c.nCameraVersion;
  m_dlg->m_script = [&](CDlgFWUpdate& d) {
    Arrive(d, L"G");
    EXPECT_EQ(d.m_pages.m_arrPages[d.m_pages.m_nCurrent]->m_nIdTemplate, c.nPage) << c.pszName;
    EXPECT_EQ(ExitText(d), L"Exit");
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDOK)));
    // Every page except the failure page must name the new firmware, v1.30, taken from
    // m_strFWVersion.
    if (c.nPage != IDD_FWUPDATE_FAILED) {
      EXPECT_NE(PageText(d, IDC_FWUPDATE_RESULT).find(L"firmware v1.30"), std::wstring::npos) << c.pszName;
    }
    d.PostMessage(WM_COMMAND, IDOK);
  };
  m_dlg->DoModal();
  EXPECT_EQ(m_dlg->m_nResult, c.nResult) << c.pszName;
  EXPECT_EQ(m_hub.restoredDrives, c.bRestores ? std::vector<std::wstring>{L"G"} : std::vector<std::wstring>{})
      << c.pszName;
}

// Equal new and camera versions give IDD_FWUPDATE2A and result 1. A restore reply of 0 still gives
// result 1, but on IDD_FWUPDATE2. An older camera version gives the failure page and result 0
// after the restore. New version 0 skips the check. Velk 4K never restores. Test names are
// numbered because gtest names allow only alphanumerics and underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FWUpdateArrival,
    ::testing::Values(
        ArrivalCase{"restored", CAMERA_TYPE_VELK5M, 1000002001, 1000002001, 2, IDD_FWUPDATE2A, 1, true},
        ArrivalCase{"restore failed", CAMERA_TYPE_VELK5M, 1000002001, 1000002001, 0, IDD_FWUPDATE2, 1, true},
        ArrivalCase{"old version back", CAMERA_TYPE_VELK5M, 1000002001, 1000001003, 2, IDD_FWUPDATE_FAILED, 0, true},
        ArrivalCase{"no version to check", CAMERA_TYPE_ORVIAN1S, 0, 5, 2, IDD_FWUPDATE2A, 1, true},
        ArrivalCase{"webcam model", CAMERA_TYPE_VELK4K, 2000010001, 0, 2, IDD_FWUPDATE2F, 1, false}),
    [](const ::testing::TestParamInfo<ArrivalCase>& info) { return "Case" + std::to_string(info.index); });

// After the first arrival on G, Orvian2 shows IDD_FWUPDATE2C and stays modal. Only a second
// arrival ends the dialog, with IDOK and result 1, and no restore is asked for.
TEST_F(FWUpdateDialog, Orvian2NeedsASecondArrival) {
  Prepare(CAMERA_TYPE_ORVIAN2, 0);
  m_dlg->m_script = [&](CDlgFWUpdate& d) {
    EXPECT_EQ(Arrive(d, L"G"), 1);
    EXPECT_EQ(d.m_pages.m_arrPages[d.m_pages.m_nCurrent]->m_nIdTemplate, static_cast<UINT>(IDD_FWUPDATE2C));
    EXPECT_TRUE(d.IsModalRunning());
    EXPECT_EQ(Arrive(d, L"G"), 1);  // ends the dialog
  };
  EXPECT_EQ(m_dlg->DoModal(), IDOK);
  EXPECT_EQ(m_dlg->m_nResult, 1);
  EXPECT_TRUE(m_hub.restoredDrives.empty());
}

}  // namespace
