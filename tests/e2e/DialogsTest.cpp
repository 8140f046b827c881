// Set Parameters with its boxes, and the prepare dialog, through the real windows.
#include <fstream>

#include "e2e/E2ETestIds.h"
#include "e2e/Harness.h"
#include "maindlg_ids.h"
#include "shell/CDlgPrepare.h"

namespace e2e {
namespace {

// Version text the simulated camera on drive E is built with.
constexpr const char* kOrvian = "Orvian 1080P 07/09/2012 V1.10";

class Dialogs : public Harness {
 protected:
  sim::SimSystem::UsbDrive m_drive;

  // The test tab set replaces the Orvian pages before the dialog is created. After row 0 is
  // selected, Set Parameters must be enabled, or the fixture stops the test.
  void StartWithOrvian() {
    Start([this](CKavrinDlg& d) { AddTestTabSet(d, CAMERA_TYPE_ORVIAN); });
    m_drive = AttachDrive(L'E', L"0603", L"8611", Card(), sim::SimCamera::EasyPic(kOrvian));
    SelectRow(0);
    ASSERT_TRUE(Enabled(IDOK));
  }
};

// A page edit is written to the camera. While the success box is still up the drive is pulled and
// the dialog is told the devices changed, so the box is expected to close on its own, with no
// click step.
TEST_F(Dialogs, ParametersOkClosesWhenTheCameraGoes) {
  StartWithOrvian();
  // Page A's edit carries VideoLength1 through GetScreenDataFromProfile, so 7 is what the write
  // carries to the camera.
  TypeInPageControl(m_pPageA, IDC_E2E_EDIT, L"7");
  EXPECT_TRUE(Shown(IDC_MAIN_LEGEND));
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");

  std::wstring strBox;
  ClickButton(IDOK,
              {ModalDriver::Read(&strBox), ModalDriver::Picture(L"e2e_parameters_ok"), ModalDriver::Do([this](HWND) {
                 m_system.RemoveDrive(L'E');
                 m_dlg->SendMessage(WM_DEVICECHANGE, 7, 0);
               }),
               ModalDriver::Closed()});
  EXPECT_NE(strBox.find(L"successfully updated"), std::wstring::npos) << strBox;
  EXPECT_EQ(m_engine.nWrites, 1);
  EXPECT_EQ(m_engine.camera.VideoLength1, 7);
  // After the drive is gone, nothing of the write is left behind: no final box, no drive letter
  // and no write in progress.
  EXPECT_EQ(m_dlg->m_pDlgFinalOK, nullptr);
  EXPECT_TRUE(m_dlg->m_strDrive.IsEmpty());
  EXPECT_FALSE(m_dlg->m_bWriting);
}

// With safe removal off the drive stays: the box, then the camera is read again.
TEST_F(Dialogs, DriveKeptWhenRemovalIsOff) {
  StartWithOrvian();
  m_dlg->m_settings.SafelyRemoveDevice = 0;
  std::wstring strBox;
  ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_NE(strBox.find(L"successfully updated"), std::wstring::npos) << strBox;
  EXPECT_EQ(m_system.m_deviceTree.EjectRequests(m_drive.usbDevice) + m_system.m_deviceTree.EjectRequests(m_drive.disk),
            0);
  // One read when the row was selected and a second once the box was closed.
  EXPECT_EQ(m_engine.nReads, 2);
  EXPECT_EQ(SelectedRow(), 0);
}

// A removal that fails says so instead of "Parameters OK" and reads the camera again.
TEST_F(Dialogs, FailedRemovalAfterWriting) {
  StartWithOrvian();
  RefuseEject(m_drive);
  std::wstring strBox;
  ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_NE(strBox.find(L"safely remove"), std::wstring::npos) << strBox;
  EXPECT_EQ(m_engine.nWrites, 1);
  EXPECT_EQ(m_engine.nReads, 2);
  // The refused eject leaves the drive in place, so the letter stays selected.
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"E"));
}

TEST_F(Dialogs, MismatchShowsTheEnginesDifferences) {
  StartWithOrvian();
  // A result of 0 keeps the camera's values; the difference text goes back through the call's
  // pointer and appears in the box.
  m_engine.nWriteResult = 0;
  m_engine.strDiff = L"VideoLength1=7/3";
  std::wstring strBox;
  ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_NE(strBox.find(L"did not understand all the settings"), std::wstring::npos) << strBox;
  EXPECT_NE(strBox.find(L"VideoLength1=7/3"), std::wstring::npos) << strBox;
  // After a mismatch the camera is not read again: the read counted is the one at selection.
  EXPECT_EQ(m_engine.nReads, 1);
}

// The prepare dialog of an Orvian2 card: the link removes the drive, the drive's return
// closes the dialog and the main window selects it again.
class Prepare : public Harness {
 protected:
  testsupport::TempFolder m_card;
  sim::SimSystem::UsbDrive m_drive;

  // The config file must exist before the card is attached, because selecting the row reads it to
  // find the config kind.
  void StartWithOrvian2() {
    AddOrvian2ConfigFile(m_card.Path());
    Start();
    m_drive = AttachCard(L'X', m_card.Path(), L"0525", L"A4A5");
    SelectRow(0);
    ASSERT_EQ(m_dlg->m_CameraInfo.nConfigKind, CONFIG_KIND_DVCONFIGS);
  }
  // Clicks the link of line 1 as the user does: the cursor on it, the button released.
  static void ClickLink(HWND hBox) {
    // Treats the box as the prepare dialog to ask it where its link lies, so the handle must be
    // that dialog.
    auto* pDlg = static_cast<CDlgPrepare*>(CWnd::FromHandle(hBox));
    HWND hLine = ::GetDlgItem(hBox, IDC_PREPARE_STEP1);
    RECT rc;
    ::GetWindowRect(hLine, &rc);
    // Scans the line's screen rectangle row by row, every second column, and uses the first point
    // GetLinkRect accepts; the point is turned into client coordinates for the posted release.
    for (LONG y = rc.top; y < rc.bottom; ++y)
      for (LONG x = rc.left; x < rc.right; x += 2) {
        if (!pDlg->GetLinkRect(CWnd::FromHandle(hLine), CPoint(x, y))) continue;
        ::SetCursorPos(x, y);
        POINT pt = {x, y};
        ::ScreenToClient(hLine, &pt);
        ::PostMessageW(hLine, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        return;
      }
    // Reached only when no scanned point lies on the link.
    ADD_FAILURE() << "no link on line 1";
  }
};

TEST_F(Prepare, LinkRemovalReturnAndReselection) {
  StartWithOrvian2();
  // Each starts as the opposite of the expected value, so a step that never runs fails the test.
  bool bStepsBefore = true, bStepsAfter = false;
  ModalDriver driver({ModalDriver::Picture(L"e2e_prepare"), ModalDriver::Do([&](HWND hBox) {
                        bStepsBefore = ::IsWindowEnabled(::GetDlgItem(hBox, IDC_PREPARE_STEP2)) != FALSE;
                        ClickLink(hBox);
                      }),
                      // The safe removal succeeded: the drive goes.
                      ModalDriver::Do([&](HWND hBox) {
                        m_system.RemoveDrive(L'X');
                        m_dlg->SendMessage(WM_DEVICECHANGE, 7, 0);
                        bStepsAfter = ::IsWindowEnabled(::GetDlgItem(hBox, IDC_PREPARE_STEP2)) != FALSE;
                      }),
                      ModalDriver::Do([&](HWND) {
                        // The same letter and IDs come back, now as a plain drive, so the main
                        // window can find and select it again.
                        m_system.AddUsbDrive(L'X', L"0525", L"A4A5", 41, Card(), sim::SimCamera::PlainDrive());
                        m_dlg->SendMessage(WM_DEVICECHANGE, 7, 0);
                      }),
                      ModalDriver::Closed()},
                     MainWindow());
  // The driver is built first because showing the prepare dialog returns only when the dialog
  // closes.
  EXPECT_EQ(msg::SendLocal(m_dlg->m_hWnd, WM_SHOW_PREPARE), 1);
  EXPECT_TRUE(driver.WaitFinished());
  EXPECT_FALSE(bStepsBefore);
  EXPECT_TRUE(bStepsAfter);
  EXPECT_EQ(m_dlg->m_pDlgPrepare, nullptr);
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"X"));
}

TEST_F(Prepare, FailedRemovalSaysSo) {
  StartWithOrvian2();
  std::wstring strBox;
  // The second step waits for a window that is not the prepare dialog, one without the step 1
  // line, and reads it. IDOK then closes that box and IDCANCEL the dialog.
  ModalDriver driver({ModalDriver::Do([](HWND hBox) { ClickLink(hBox); }),
                      [&](HWND hBox) {  // the message box over the dialog
                        if (!hBox || ::GetDlgItem(hBox, IDC_PREPARE_STEP1)) return false;
                        strBox = ModalDriver::AllText(hBox);
                        return true;
                      },
                      ModalDriver::Click(IDOK), ModalDriver::Click(IDCANCEL), ModalDriver::Closed()},
                     MainWindow());
  // The eject is refused before the dialog opens, so the link's removal fails.
  RefuseEject(m_drive);
  msg::SendLocal(m_dlg->m_hWnd, WM_SHOW_PREPARE);
  EXPECT_TRUE(driver.WaitFinished());
  EXPECT_NE(strBox.find(L"safely remove"), std::wstring::npos) << strBox;
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// A camera set through card files, with the test engine in its place.
class CardWriting : public Harness {
 protected:
  testsupport::TempFolder m_card;

  // A small sys_config.bin must be on the card before Start. The engine row is set up to read the
  // card files, and its version read reports an RA32 with a fixed firmware number.
  void StartWithCard() {
    ::CreateDirectoryW(m_card.File(L"syscfg").c_str(), nullptr);
    std::ofstream(m_card.File(L"syscfg\\sys_config.bin").c_str(), std::ios::binary) << "cfg";
    Start([this](CKavrinDlg& d) {
      AddTestTabSet(d, CAMERA_TYPE_RA32);
      EngineRow& row = d.m_engines.front();
      row.bSyscfg = true;
      row.ReadCameraVersion = [](const EngineCall& call) {
        call.pCameraInfo->nCameraType = CAMERA_TYPE_RA32;
        call.pCameraInfo->nFirmwareVersion = 1000020;
        return 1;
      };
    });
    AttachCard(L'W', m_card.Path(), L"0525", L"A4A5");
    SelectRow(0);
    ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_RA32);
    ASSERT_TRUE(Enabled(IDOK));
  }
};

TEST_F(CardWriting, RefusedWhileTheProgramRunsFromTheCard) {
  StartWithCard();
  const CString strProgram = m_dlg->m_strModulePath;
  // The program path is moved onto W, the card's own letter, and restored afterwards so the rest
  // of the test sees the real path.
  m_dlg->m_strModulePath = L"w:\\Kavrin.exe";
  std::wstring strBox;
  ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_NE(strBox.find(L"running the program from the camera's card"), std::wstring::npos) << strBox;
  EXPECT_EQ(m_engine.nWrites, 0);
  EXPECT_FALSE(m_dlg->m_bWriting);
  m_dlg->m_strModulePath = strProgram;
}

// A card engine's 0 means it found no drive; its negative results it has reported itself.
TEST_F(CardWriting, EngineFailures) {
  StartWithCard();
  // A write result of 0 from a card engine gets the box about the drive number.
  m_engine.nWriteResult = 0;
  std::wstring strBox;
  ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_NE(strBox.find(L"couldn't evaluate the drive number"), std::wstring::npos) << strBox;

  // A negative result gets no box from the dialog, so no steps are given; the write still counts,
  // giving two in all.
  m_engine.nWriteResult = -3;
  ClickButton(IDOK);
  EXPECT_EQ(m_engine.nWrites, 2);
  EXPECT_FALSE(m_dlg->m_bWriting);
}

}  // namespace
}  // namespace e2e
