// Selecting cameras and the drive changes around a selection.
#include <fstream>

#include "e2e/Harness.h"
#include "maindlg_ids.h"
#include "sim/SimRa32S.h"

namespace e2e {
namespace {

class Selection : public Harness {
 protected:
  // E by default; some tests pass another letter to attach a second Orvian.
  void AttachOrvian(wchar_t cLetter = L'E') {
    AttachDrive(cLetter, L"0603", L"8611", Card(), sim::SimCamera::EasyPic("Orvian 1080P 07/09/2012 V1.10"));
  }
};

// True for any path whose attributes can be read, whether a file or a folder.
bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Only the presence of the file matters to these tests, so two bytes are enough.
void WriteFile(const std::wstring& path) { std::ofstream(path.c_str(), std::ios::binary) << "fw"; }

TEST_F(Selection, InformationLinePerCamera) {
  Start();
  AttachOrvian(L'E');
  AttachDrive(L'F', sim::kRa32SVid, sim::kRa32SPid, Card(), std::make_shared<sim::SimRa32SCamera>(1010017));
  testsupport::TempFolder ra32;
  ::CreateDirectoryW(ra32.File(L"syscfg").c_str(), nullptr);
  WriteFile(ra32.File(L"syscfg\\sys_config.bin"));
  AttachCard(L'W', ra32.Path(), L"0525", L"A4A5");
  // A drive with no camera: its information line falls back to its VID and PID, and OK stays
  // disabled.
  AttachDrive(L'G', L"0951", L"1666", Card(), sim::SimCamera::PlainDrive());  // no camera

  struct Case {
    wchar_t cKey;
    const wchar_t* pszStart;
    // Compared with the enabled state of OK after the row is selected.
    bool bWritable;  // the model has its engine
  };
  const Case cases[] = {
      {L'E', L"Orvian ActionCam, Bootloader=", true},
      {L'F', L"Orvian #32S 808, Firmware=", true},
      {L'G', L"VID=0951, PID=1666.", false},
  };
  for (const Case& c : cases) {
    // Tags each failure with the drive letter of its case.
    SCOPED_TRACE(std::wstring(1, c.cKey));
    SelectRow(RowOf(c.cKey));
    // Only the start of the line is compared, so the version text that follows it is not pinned.
    EXPECT_EQ(Info().substr(0, wcslen(c.pszStart)), c.pszStart) << Info();
    EXPECT_EQ(m_dlg->m_strDrive, CString(std::wstring(1, c.cKey).c_str()));
    EXPECT_EQ(Enabled(IDOK), c.bWritable);
  }

  // A #32 card without its configuration file: the probe says so and the camera is given up.
  std::wstring strBox;
  // The driver is set up before the row is selected, because selecting W opens a modal box: it
  // reads the text, presses OK and waits for the box to close.
  ModalDriver driver({ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()}, MainWindow());
  SelectRow(RowOf(L'W'));
  EXPECT_TRUE(driver.WaitFinished());
  EXPECT_NE(strBox.find(L"zero length"), std::wstring::npos) << strBox;
  EXPECT_TRUE(m_dlg->m_strDrive.IsEmpty());
  EXPECT_FALSE(Enabled(IDOK));
}

TEST_F(Selection, ReadsTheCameraAndKeepsItOnAClickBesideTheRows) {
  // The test tab set for Orvian cameras supplies m_pPageA and the read counter in m_engine.
  Start([this](CKavrinDlg& d) { AddTestTabSet(d, CAMERA_TYPE_ORVIAN); });
  // Set before the attach so the value read appears as "3" in control 9811 of the page.
  m_engine.camera.VideoLength1 = 3;
  AttachOrvian();
  SelectRow(0);
  EXPECT_EQ(m_engine.nReads, 1);
  EXPECT_TRUE(Enabled(IDOK));
  EXPECT_FALSE(Shown(IDC_MAIN_COVER));
  ASSERT_NE(m_pPageA, nullptr);
  EXPECT_EQ(PageText(m_pPageA, 9811), L"3");
  Picture(L"e2e_main_selected");

  // Index -1 clicks beside the rows: the previous row is selected again without a second read.
  SelectRow(-1);
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"E"));
  EXPECT_EQ(m_engine.nReads, 1);  // selected again, not read again
}

TEST_F(Selection, UnpluggingTheSelectedDriveDropsItAnotherKeepsIt) {
  Start([this](CKavrinDlg& d) { AddTestTabSet(d, CAMERA_TYPE_ORVIAN); });
  AttachOrvian(L'E');
  AttachOrvian(L'F');
  // Row 1 is F; once E is gone, F moves up to row 0 and stays selected.
  SelectRow(1);
  DetachDrive(L'E');
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"F"));
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_TRUE(Enabled(IDOK));

  DetachDrive(L'F');
  EXPECT_TRUE(m_dlg->m_strDrive.IsEmpty());
  EXPECT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_NONE);
  EXPECT_FALSE(Enabled(IDOK));
  EXPECT_TRUE(Shown(IDC_MAIN_COVER));
  EXPECT_EQ(Info(), m_dlg->m_strConnectPrompt.GetString());
  // The idle prompt stands out in bold, as at start-up.
  EXPECT_EQ(reinterpret_cast<HFONT>(m_dlg->m_staticInfo.SendMessage(WM_GETFONT)),
            static_cast<HFONT>(m_dlg->m_fontBold));
}

// Both drives of one message are handled: listed, cleaned of leftovers, and the selection
// follows the one that went.
TEST_F(Selection, TwoDrivesInOneMessage) {
  testsupport::TempFolder cardW, cardX;
  WriteFile(cardW.File(L"FWTLCAM.BIN"));
  WriteFile(cardX.File(L"FWMICDVR.BIN"));
  // Drive letters W and X are mapped to the temporary folders so the program sees their files as
  // card files.
  sim::DriveFolder w(L'W', cardW.Path()), x(L'X', cardX.Path());
  ASSERT_TRUE(w.Ok() && x.Ok());
  Start([this](CKavrinDlg& d) { AddTestTabSet(d, CAMERA_TYPE_ORVIAN); });
  m_system.AddUsbDrive(L'W', L"0603", L"8611", 21, Card(), sim::SimCamera::EasyPic("Orvian 1080P 07/09/2012 V1.10"));
  m_system.AddUsbDrive(L'X', L"0603", L"8611", 22, Card(), sim::SimCamera::EasyPic("Orvian 1080P 07/09/2012 V1.10"));
  // A single device-change message has to handle both arrivals.
  DeviceChange();
  ASSERT_EQ(Rows().size(), 2u);
  // Leftover firmware is deleted from both cards on arrival.
  EXPECT_FALSE(Exists(cardW.File(L"FWTLCAM.BIN")));
  EXPECT_FALSE(Exists(cardX.File(L"FWMICDVR.BIN")));

  SelectRow(1);
  m_system.RemoveDrive(L'W');
  m_system.RemoveDrive(L'X');
  DeviceChange();
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(m_dlg->m_strDrive.IsEmpty());
  EXPECT_FALSE(Enabled(IDOK));
}

TEST_F(Selection, LeftoverFirmwareGoesFromCameraCardsOnly) {
  testsupport::TempFolder card, disk;
  WriteFile(card.File(L"FWTLCAM.BIN"));
  WriteFile(disk.File(L"FWTLCAM.BIN"));
  Start();
  AttachCard(L'W', card.Path(), L"0603", L"8611");
  EXPECT_FALSE(Exists(card.File(L"FWTLCAM.BIN")));

  sim::DriveFolder x(L'X', disk.Path());
  ASSERT_TRUE(x.Ok());
  auto fixed = Card();
  // The same volume reported as a fixed disk: its firmware file has to stay.
  fixed.nType = DRIVE_FIXED;
  m_system.m_volumes.Add(L'X', fixed);
  DeviceChange();
  EXPECT_TRUE(Exists(disk.File(L"FWTLCAM.BIN")));
}

}  // namespace
}  // namespace e2e
