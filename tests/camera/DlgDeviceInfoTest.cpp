// The device information dialog over simulated drives, with real windows: ids, names,
// revision, the note each rule gives, and the colours of captions and warning.
#include <gtest/gtest.h>

#include <memory>

#include "camera/CDlgDeviceInfo.h"
#include "camera_ids.h"
#include "sim/SimCamera.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"

namespace {

// Loads a string resource, so expectations follow the resource text rather than a copy of it.
CString Text(UINT nId) {
  CString s;
  s.LoadString(nId);
  return s;
}

CString DlgText(const CWnd& dlg, int nId) {
  CString s;
  dlg.GetDlgItemText(nId, s);
  return s;
}

// The dialog's note for the Velk disk-mode ids is the Pirl disk-mode note with "Pirl" replaced by
// "Velk".
CString VelkDiskNote() {
  CString s = Text(IDS_PIRL_DISK_MODE) + Text(IDS_PIRL_FIRMWARE_IN_DISK_MODE);
  s.Replace(L"Pirl", L"Velk");
  return s;
}

// Selects which simulated device Open attaches; kNone attaches no drive at all, so H: does not
// exist.
enum class Family { kNone, kPlain, kEasyPic, kTlcam };

struct DialogCase {
  const char* name;
  Family family;
  const wchar_t* vid;
  const wchar_t* pid;
  const char* description;
  const char* bootDate;
  const wchar_t* cardFile;  // under "syscfg", or null
  // What the dialog shows
  const wchar_t* shownVid;
  const wchar_t* vendorName;
  const wchar_t* shownPid;
  const wchar_t* productName;
  // A CString because several notes are built from string resources at run time.
  CString notes;
};

// Both ActionCam rows expect this note, whatever ids their drive has.
const CString kBootloaderV2 = L"Bootloader=V2 01/06/2012, Firmware=Orvian 1080P 07/09/2012 V1.10";

// Rows with the same ids show how the rules rank. On 0603:1001, a plain drive gets the counterfeit
// warning, but with "o2s_config.bin" on the card it gets the Velk note instead. The ActionCam rows
// show no ids at all, only the model as vendor name.
std::vector<DialogCase> Cases() {
  return {
      {"ActionCam on Novatek ids", Family::kEasyPic, L"0603", L"8611", "Orvian 1080P 07/09/2012 V1.10", "01/06/2012",
       nullptr, L"", L"Orvian ActionCam", L"", L"", kBootloaderV2},
      {"ActionCam on other ids", Family::kEasyPic, L"04FC", L"1234", "Orvian 1080P 07/09/2012 V1.10", "01/06/2012",
       nullptr, L"", L"", L"", L"", kBootloaderV2},
      {"#16", Family::kEasyPic, L"0546", L"3304", "808 MicroDVR 1234 07/07/2012 V0.37", "09/28/2012", nullptr, L"0546",
       L"Novatek Microelectronic Corp.", L"3304", L"#16 Keychain Camera",
       L"Bootloader=V3 09/28/2012, Firmware=808 MicroDVR 1234 07/07/2012 V0.37"},
      {"#16 with old firmware", Family::kPlain, L"0546", L"3304", "", "", nullptr, L"0546",
       L"Novatek Microelectronic Corp.", L"3304", L"#11, #16, #18, #20 and similar 808 cameras",
       L"#16 cameras with firmware vers. < v0.37 (07/07/2012) are not supported"},
      {"counterfeit 05E1:0801", Family::kPlain, L"05E1", L"0801", "", "", nullptr, L"05E1",
       L"Syntek Semiconductor Co., Ltd", L"0801", L"", Text(IDS_COUNTERFEIT_WARNING)},
      {"counterfeit 0603:1001", Family::kPlain, L"0603", L"1001", "", "", nullptr, L"0603",
       L"Novatek Microelectronics Corp.", L"1001", L"", Text(IDS_COUNTERFEIT_WARNING)},
      {"Velk 5M card", Family::kPlain, L"0603", L"1001", "", "", L"o2s_config.bin", L"0603",
       L"Novatek Microelectronics Corp.", L"1001", L"",
       Text(IDS_USB_CONNECTION_CAUSES) + Text(IDS_RUN_AS_ADMINISTRATOR)},
      {"clone", Family::kPlain, L"0603", L"8611", "", "", nullptr, L"0603", L"Novatek Microelectronics Corp.", L"8611",
       L"NTK96550-based camera (mass storage mode)", L"Orvian clone, maybe a no-name 1080p sports camera or similar"},
      {"Pirl in disk mode", Family::kPlain, L"2AAD", L"6351", "", "", nullptr, L"2AAD", L"", L"6351", L"",
       Text(IDS_PIRL_DISK_MODE) + Text(IDS_PIRL_FIRMWARE_IN_DISK_MODE)},
      {"Velk in disk mode", Family::kPlain, L"2AAD", L"635C", "", "", nullptr, L"2AAD", L"", L"635C", L"",
       VelkDiskNote()},
      {"#32S", Family::kTlcam, L"0603", L"7611", "TL808S 20140521 V1.2.3", "", nullptr, L"0603",
       L"Novatek Microelectronics Corp.", L"7611", L"", L"--"},
      {"Orvian2 card", Family::kPlain, L"0525", L"A4A5", "", "", L"DvConfigs.bin", L"0525", L"Netchip Technology, Inc.",
       L"A4A5", L"Linux-USB File-backed Storage Gadget", Text(IDS_ORVIAN2_NOT_SUPPORTED)},
      {"no drive", Family::kNone, L"", L"", "", "", nullptr, L"", L"", L"", L"", Text(IDS_WINDOWS_PRIVACY)},
  };
}

// A simulated drive and the dialog opened on it (hidden, modeless).
struct DialogRig {
  // Attaches the drive as H: with device number 3 and maps the card folder onto H:, then creates
  // the dialog. Everything the dialog reads must exist before Create, since the texts are checked
  // right after it.
  void Open(const DialogCase& c) {
    if (c.family != Family::kNone) {
      camera = c.family == Family::kEasyPic ? sim::SimCamera::EasyPic(c.description, "", c.bootDate)
               : c.family == Family::kTlcam ? sim::SimCamera::Tlcam(c.description)
                                            : sim::SimCamera::PlainDrive();
      system.AddUsbDrive(L'H', c.vid, c.pid, 3, sim::SimVolumes::Drive(), camera);
    }
    if (c.cardFile) {
      ::CreateDirectoryW(card.File(L"syscfg").c_str(), nullptr);
      // A failed ASSERT here only returns from Open, so the test checks HasFatalFailure
      // afterwards.
      ASSERT_TRUE(testsupport::WriteFileBytes(card.File(L"syscfg\\") + c.cardFile, "cfg"));
      drive = std::make_unique<sim::DriveFolder>(L'H', card.Path());
      ASSERT_TRUE(drive->Ok());
    }
    dlg.m_strDrive = L"H:\\";
    // A colour unlike any default, so a caption drawn in it must have taken it from this record.
    mainInfo.crModelColor = RGB(10, 20, 30);
    dlg.m_pCameraInfo = &mainInfo;
    ASSERT_TRUE(dlg.Create(IDD_DEVICE_INFO));
  }
  ~DialogRig() {
    // Runs in the destructor body, before any member is destroyed, so the window goes while the
    // simulated system still exists.
    if (dlg.m_hWnd) dlg.DestroyWindow();
  }
  // The text colour the dialog sets for a control.
  COLORREF TextColourOf(int nId) {
    // The DC's text colour is preset to RGB(1, 2, 3) before WM_CTLCOLORSTATIC is sent. If the
    // handler sets no colour the preset comes back, so the result shows whether the dialog chose
    // one for this control.
    HDC hdc = ::GetDC(dlg.m_hWnd);
    ::SetTextColor(hdc, RGB(1, 2, 3));
    ::SendMessageW(dlg.m_hWnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dlg.m_hWnd, nId)));
    const COLORREF cr = ::GetTextColor(hdc);
    ::ReleaseDC(dlg.m_hWnd, hdc);
    return cr;
  }

  // Declared first, so it is destroyed last, after the dialog and the card folder.
  sim::SimSystem system;
  std::shared_ptr<sim::SimCamera> camera;
  testsupport::TempFolder card;
  std::unique_ptr<sim::DriveFolder> drive;
  // Zeroed apart from the model colour that Open sets.
  CameraInfo mainInfo = {};
  CDlgDeviceInfo dlg;
};

TEST(DlgDeviceInfo, ShowsIdsNamesAndTheNoteOfEachRule) {
  // Each row gets a new rig, so each dialog sees only its own drive.
  for (const DialogCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    DialogRig rig;
    rig.Open(c);
    // Stops at a failed setup instead of reading a dialog that was never created.
    if (::testing::Test::HasFatalFailure()) return;
    const CDlgDeviceInfo& dlg = rig.dlg;
    EXPECT_EQ(DlgText(dlg, IDC_DEVINFO_VID), c.shownVid);
    EXPECT_EQ(DlgText(dlg, IDC_DEVINFO_VENDOR_NAME), c.vendorName);
    EXPECT_EQ(DlgText(dlg, IDC_DEVINFO_PID), c.shownPid);
    EXPECT_EQ(DlgText(dlg, IDC_DEVINFO_PRODUCT_NAME), c.productName);
    EXPECT_EQ(DlgText(dlg, IDC_DEVINFO_NOTES), c.notes);
    // Card-file cameras are identified before INQUIRY.
    const bool bInquiry = c.family != Family::kNone && !c.cardFile;
    // An identified drive shows the revision from the simulation's INQUIRY answer.
    EXPECT_EQ(DlgText(dlg, IDC_DEVINFO_REVISION), CString(bInquiry ? L"Revision: 1.00" : L""));
    // Caption colour comes from the main record's crModelColor.
    EXPECT_EQ(rig.TextColourOf(IDC_DEVINFO_VID_CAPTION), RGB(10, 20, 30));
    // The notes turn red exactly when they hold the counterfeit warning.
    EXPECT_EQ(rig.TextColourOf(IDC_DEVINFO_NOTES) == RGB(255, 0, 0), c.notes == Text(IDS_COUNTERFEIT_WARNING));
  }
}

TEST(DlgDeviceInfo, LeavesColoursAloneWithoutTheMainRecord) {
  // m_pCameraInfo stays unset, so the dialog has no main record. The counterfeit note is still
  // found, but neither the note nor the captions are coloured, and the drive is given as "H" with
  // no colon.
  DialogRig rig;
  rig.system.AddUsbDrive(L'H', L"05E1", L"0801", 3, sim::SimVolumes::Drive(), sim::SimCamera::PlainDrive());
  rig.dlg.m_strDrive = L"H";
  ASSERT_TRUE(rig.dlg.Create(IDD_DEVICE_INFO));
  EXPECT_EQ(DlgText(rig.dlg, IDC_DEVINFO_NOTES), Text(IDS_COUNTERFEIT_WARNING));
  EXPECT_NE(rig.TextColourOf(IDC_DEVINFO_NOTES), RGB(255, 0, 0));
  EXPECT_NE(rig.TextColourOf(IDC_DEVINFO_PID_CAPTION), RGB(10, 20, 30));
}

TEST(DlgDeviceInfo, RunsModallyWithFontsAndFocusOnExit) {
  sim::SimSystem system;
  system.AddUsbDrive(L'H', L"2AAD", L"6351", 3, sim::SimVolumes::Drive(), sim::SimCamera::PlainDrive());
  CDlgDeviceInfo dlg;
  CFont captionFont, valueFont;
  LOGFONTW lf = {};
  // A negative height asks for a character height of 15 logical units.
  lf.lfHeight = -15;
  wcscpy(lf.lfFaceName, L"Liberation Sans");
  captionFont.CreateFontIndirect(&lf);
  lf.lfWeight = FW_BOLD;
  valueFont.CreateFontIndirect(&lf);
  dlg.m_strDrive = L"H:";
  dlg.m_pCaptionFont = &captionFont;
  dlg.m_pValueFont = &valueFont;

  // Static because a lambda passed as a TIMERPROC cannot capture. It is reset before each run so
  // an earlier run leaves no values.
  static struct Seen {
    HWND hFocus = nullptr;
    HWND hExit = nullptr;
    HFONT hCaptionFont = nullptr;
    HFONT hValueFont = nullptr;
  } seen;
  seen = Seen();
  // A timer with no window fires inside DoModal's message loop, and each tick looks for the dialog
  // by its caption.
  UINT_PTR timer = ::SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
    HWND hDlg = ::FindWindowW(nullptr, L"Device Information");
    // Only the first tick that finds the dialog records anything, since the posted IDCANCEL may
    // take more ticks to close it.
    if (!hDlg || seen.hExit) return;
    seen.hFocus = ::GetFocus();
    seen.hExit = ::GetDlgItem(hDlg, IDCANCEL);
    seen.hCaptionFont =
        reinterpret_cast<HFONT>(::SendDlgItemMessageW(hDlg, IDC_DEVINFO_NOTES_CAPTION, WM_GETFONT, 0, 0));
    seen.hValueFont = reinterpret_cast<HFONT>(::SendDlgItemMessageW(hDlg, IDC_DEVINFO_PID, WM_GETFONT, 0, 0));
    ::PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ::KillTimer(nullptr, timer);
  // When first seen, the focus sits on the exit button.
  EXPECT_EQ(seen.hFocus, seen.hExit);
  EXPECT_EQ(seen.hCaptionFont, static_cast<HFONT>(captionFont));
  EXPECT_EQ(seen.hValueFont, static_cast<HFONT>(valueFont));
  // The dialog fills its own m_CameraInfo; 2AAD:6351 gives the Pirl disk kind.
  EXPECT_EQ(dlg.m_CameraInfo.nConfigKind, CONFIG_KIND_PIRL_DISK);
}

TEST(IsAllHexDigits, AcceptsOnlyHexadecimalDigits) {
  // Empty text counts as all hex digits. Only ASCII 0-9, a-f and A-F pass, so a prefix, a blank or
  // a full-width digit fails.
  EXPECT_TRUE(IsAllHexDigits(L""));
  EXPECT_TRUE(IsAllHexDigits(L"09afAF"));
  EXPECT_FALSE(IsAllHexDigits(L"0x12"));
  EXPECT_FALSE(IsAllHexDigits(L"12 "));
  EXPECT_FALSE(IsAllHexDigits(L"\uFF11"));  // a full-width digit
}

}  // namespace
