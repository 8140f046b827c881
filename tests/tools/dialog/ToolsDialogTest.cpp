// The Tools dialog with real windows over a stand-in for the main window's hub: its option
// boxes, the firmware list and its selection, every way of the in-camera format, the
// program-update button and the drive timer.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app_ids.h"
#include "camera/CameraInfo.h"
#include "support/Gallery.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialog.h"
#include "tools/CDlgTools.h"
#include "tools_dlg_ids.h"
#include "controls/KavrinMessages.h"
#include "controls/LocalFuncs.h"
#include "updates/CMyFWLib.h"
#include "updates/CProgUpdateJob.h"
#include "updates_ids.h"

namespace {

// Stands in for the main window: answers hub codes from a table (or a function) and notes
// every call.
class CHub : public CWnd {
 public:
  // A hidden popup window, so the dialog under test can send it messages as it would to the main
  // window; it is destroyed with the object.
  CHub() { CreateEx(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }
  ~CHub() override { DestroyWindow(); }
  std::map<WPARAM, std::vector<LRESULT>> answers;  // consumed in order; the last one stays
  std::function<LRESULT(WPARAM, LPARAM)> onCall;   // runs first when set; -999 falls through
  std::vector<std::pair<WPARAM, LPARAM>> calls;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_LOCALFUNCS) return CWnd::WindowProc(message, wParam, lParam);
    // Every WM_LOCALFUNCS call is recorded, including those that onCall answers.
    calls.push_back({wParam, lParam});
    if (onCall) {
      const LRESULT r = onCall(wParam, lParam);
      if (r != -999) return r;
    }
    auto it = answers.find(wParam);
    // A code with no table entry, or with an empty list, answers 0.
    if (it == answers.end() || it->second.empty()) return 0;
    const LRESULT r = it->second.front();
    // The front is dropped only while more remain: {1, 0} answers 1, then 0, then 0 for every
    // later call.
    if (it->second.size() > 1) it->second.erase(it->second.begin());
    return r;
  }
  // The lParams of every call with this code, in call order; tests compare these whole vectors.
  std::vector<LPARAM> CallsOf(WPARAM nCode) const {
    std::vector<LPARAM> out;
    for (const auto& c : calls)
      if (c.first == nCode) out.push_back(c.second);
    return out;
  }
};

using ScriptedTools = testsupport::Scripted<CDlgTools>;

// Loads a Tools text by its id, so expectations follow the resources rather than repeating them.
std::wstring Text(UINT nId) { return tools::ToolsText(nId).GetString(); }

// The texts of a message box's children, as the user reads them.
std::wstring Shown(HWND hWnd, int nId) { return ModalDriver::Text(::GetDlgItem(hWnd, nId)); }

// Holds every value the dialog gets by pointer, so a script or hub answer may change the drive or
// the firmware list while the dialog runs, and the dialog sees the change.
class ToolsDialog : public ::testing::Test {
 protected:
  CHub m_hub;
  CameraInfo m_info = {};
  // Tests set "1", a device number for webcam mode, or empty for no camera.
  CString m_strDrive = L"E";
  CString m_strData = L"C:\\Kavrin\\";
  CString m_strProg = L"C:\\Program Files\\Kavrin\\";
  CFWEntryArray m_firmware;
  // Copied into the dialog; what the dialog made of it is read back from m_dlg->m_options.
  ProgramSettings m_options;
  bool m_bNoInternet = false;
  INT_PTR m_nResult = 0;
  // Kept after Run so tests can read the dialog's members once DoModal has returned.
  std::unique_ptr<ScriptedTools> m_dlg;

  // nProvisional is stored in nConfigKind; every call in these tests passes 0 for it.
  void Camera(int nType, long long nFirmware, int nProvisional = 0) {
    m_info.nCameraType = nType;
    m_info.nFirmwareVersion = nFirmware;
    m_info.nConfigKind = nProvisional;
  }
  void AddEntry(int nKind, const wchar_t* pszVersion, int nSource, const wchar_t* pszDescription = L"") {
    auto p = std::make_unique<CFWEntry>();
    p->m_nKind = nKind;
    p->m_strVersion = pszVersion;
    p->m_nSource = nSource;
    p->m_strDescription = pszDescription;
    // The file name is "Pkg " followed by the version and ".zip".
    p->m_strFileName = CString(L"Pkg ") + pszVersion + L".zip";
    m_firmware.push_back(std::move(p));
  }
  // Opens the dialog; the script runs once it is shown and must end it (or let it end).
  void Run(std::function<void(CDlgTools&)> script, bool bEndAfterScript = true) {
    m_dlg = std::make_unique<ScriptedTools>(&m_hub);
    CDlgTools& d = *m_dlg;
    // Pointers into the fixture, which outlives the dialog.
    d.m_pArrFirmware = &m_firmware;
    d.m_pstrProgFolder = &m_strProg;
    d.m_pstrDataFolder = &m_strData;
    d.m_pstrDrive = &m_strDrive;
    d.m_pCameraInfo = &m_info;
    d.m_options = m_options;
    d.m_bNoInternet = m_bNoInternet ? TRUE : FALSE;
    // The script is wrapped so that a dialog still running afterwards is closed by a posted
    // IDCANCEL, unless the caller closes it some other way.
    m_dlg->m_script = [script, bEndAfterScript](CDlgTools& dlg) {
      script(dlg);
      // Checks that the window still exists and its modal loop is live, because the script may
      // already have ended the dialog.
      if (bEndAfterScript && dlg.m_hWnd && dlg.IsModalRunning()) dlg.PostMessage(WM_COMMAND, IDCANCEL);
    };
    m_nResult = m_dlg->DoModal();
  }
  // Clicks a button of the dialog while the driver answers the boxes it opens.
  static bool Click(CDlgTools& d, int nId, std::vector<ModalDriver::Step> steps) {
    // Built before the click: BM_CLICK is sent and only returns after the boxes it opens are
    // closed, so the driver must already be watching for them.
    ModalDriver driver(std::move(steps), {d.m_hWnd});
    ::SendMessageW(::GetDlgItem(d.m_hWnd, nId), BM_CLICK, 0, 0);
    return driver.WaitFinished();
  }
  static ModalDriver::Step Answer(std::wstring* pText, int nButton) {
    // A step that records the box's whole text and then posts the given button to close it;
    // without a box it returns false and changes nothing.
    return [pText, nButton](HWND hBox) {
      if (!hBox) return false;
      *pText = ModalDriver::AllText(hBox);
      ::PostMessageW(hBox, WM_COMMAND, nButton, 0);
      return true;
    };
  }
};

TEST_F(ToolsDialog, OptionBoxesRoundTripAndPicture) {
  m_options.AutoProgUpdate = 1;
  m_options.AutoFWUpdate = 0;
  m_options.AutoFWUpdatePC = 1;
  m_options.EnableFWCheckVelk4K = 0;
  m_options.EnableFWCheckOrvian = 2;  // not exactly 1: unchecked
  // No drive and no internet: the description shows the no-connection text and Format stays
  // disabled.
  m_strDrive.Empty();
  m_bNoInternet = true;
  Run([&](CDlgTools& d) {
    EXPECT_EQ(ModalDriver::Text(d.m_editDescription.m_hWnd), Text(IDS_UPDATE_NO_CONNECTION));
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_TOOLS_AUTO_PROG), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_TOOLS_AUTO_FW), static_cast<UINT>(BST_UNCHECKED));
    // The store box follows the firmware box.
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_TOOLS_AUTO_FW_PC), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDC_TOOLS_AUTO_FW_PC)));
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_TOOLS_FW_VELK4K), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_TOOLS_FW_ORVIAN), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDC_TOOLS_FORMAT)));  // no camera
    EXPECT_FALSE(::IsWindowVisible(d.m_progress.m_hWnd));
    // The camera info shows the working folder even without a camera.
    EXPECT_NE(ModalDriver::Text(d.m_editCameraInfo.m_hWnd).find(L"Working Folder: C:\\Kavrin\\"), std::wstring::npos);
    for (int nId : {IDC_TOOLS_COLORS, IDC_TOOLS_ADVANCED, IDC_TOOLS_SLOMO})  // no empty picture button
      EXPECT_NE(::SendDlgItemMessageW(d.m_hWnd, nId, BM_GETIMAGE, IMAGE_ICON, 0), 0) << nId;
    ::RedrawWindow(d.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    testsupport::SaveWindowPng(d.m_hWnd, L"tools_no_camera");
    ::SendMessageW(::GetDlgItem(d.m_hWnd, IDC_TOOLS_AUTO_FW), BM_CLICK, 0, 0);
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDC_TOOLS_AUTO_FW_PC)));
    ::SendMessageW(::GetDlgItem(d.m_hWnd, IDC_TOOLS_AUTO_FW_PC), BM_CLICK, 0, 0);
    ::SendMessageW(::GetDlgItem(d.m_hWnd, IDC_TOOLS_FW_VELK4K), BM_CLICK, 0, 0);
  });
  // Closed by the script's IDCANCEL, yet the option changes are kept.
  EXPECT_EQ(m_nResult, IDCANCEL);
  const ProgramSettings& o = m_dlg->m_options;
  EXPECT_EQ(o.AutoProgUpdate, 1);
  EXPECT_EQ(o.AutoFWUpdate, 1);
  EXPECT_EQ(o.AutoFWUpdatePC, 1);
  EXPECT_EQ(o.EnableFWCheckVelk4K, 1);
  // Orvian's 2 comes back as 0, matching the unchecked box it was shown as.
  EXPECT_EQ(o.EnableFWCheckOrvian, 0);
}

TEST_F(ToolsDialog, ListFiltersSelectsAndClearsOnAClickInTheGroup) {
  Camera(CAMERA_TYPE_ORVIANVELK, 120);
  m_strDrive = L"1";  // webcam mode: a device number
  // The description holds HTML entities, which the dialog shows decoded.
  AddEntry(CAMERA_TYPE_ORVIANVELK, L"Velk FW v1.30", FW_SOURCE_ONLINE, L"&quot;Night&quot; mode &amp; fixes");
  AddEntry(CAMERA_TYPE_ORVIANVELK, L"Velk FW v1.20", FW_SOURCE_LOCAL, L"Older");
  AddEntry(CAMERA_TYPE_ORVIAN, L"v2.00", FW_SOURCE_LOCAL);
  Run([&](CDlgTools& d) {
    ASSERT_EQ(d.m_listFirmware.GetItemCount(), 2);                             // only the camera's model
    EXPECT_EQ(d.m_listFirmware.GetItemText(0, 0), CString(L"Velk FW v1.20"));  // sorted by version
    EXPECT_EQ(d.m_listFirmware.GetItemText(0, 1), CString(L"Orvian Velk"));
    // Row 1 is v1.30, the online entry.
    EXPECT_EQ(d.m_listFirmware.GetItemText(1, 2), CString(L"Online"));
    EXPECT_EQ(ModalDriver::Text(d.m_staticInstruction.m_hWnd), Text(IDS_TOOLS_SELECT_FW));

    // Selects a row and sends WM_ITEMSELECTED with its index, as the list does; an online row
    // offers Download.
    d.m_listFirmware.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    d.SendMessage(WM_ITEMSELECTED, 1);
    EXPECT_EQ(Shown(d.m_hWnd, IDC_TOOLS_FW_BUTTON), Text(IDS_TOOLS_DOWNLOAD));
    EXPECT_EQ(ModalDriver::Text(d.m_staticTitle.m_hWnd), Text(IDS_TOOLS_DOWNLOAD_FW));
    // &quot; and &amp; are decoded to a quote and an ampersand.
    EXPECT_EQ(ModalDriver::Text(d.m_editDescription.m_hWnd), L"\"Night\" mode & fixes");
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDC_TOOLS_FW_BUTTON)));
    ::RedrawWindow(d.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    testsupport::SaveWindowPng(d.m_hWnd, L"tools_camera_list");

    // A local row offers Install instead, with the install instruction.
    d.m_listFirmware.SetItemState(1, 0, LVIS_SELECTED);
    d.m_listFirmware.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    d.SendMessage(WM_ITEMSELECTED, 0);
    EXPECT_EQ(Shown(d.m_hWnd, IDC_TOOLS_FW_BUTTON), Text(IDS_TOOLS_INSTALL));
    EXPECT_EQ(ModalDriver::Text(d.m_staticInstruction.m_hWnd), Text(IDS_TOOLS_CLICK_INSTALL_FW));

    // A click on the group's empty area clears the selection and the texts.
    CRect rcGroup;
    d.m_groupFirmware.GetWindowRect(&rcGroup);
    ::SetCursorPos(rcGroup.right - 3, rcGroup.bottom - 3);
    // Both the cursor and the click go to a point 3 pixels inside the group's lower-right corner,
    // converted to client coordinates for the message.
    POINT pt = {rcGroup.right - 3, rcGroup.bottom - 3};
    d.ScreenToClient(&pt);
    d.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    d.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    // Back to the state with nothing selected: the button says Check and no row is selected.
    EXPECT_EQ(Shown(d.m_hWnd, IDC_TOOLS_FW_BUTTON), L"Check");
    EXPECT_EQ(ModalDriver::Text(d.m_staticTitle.m_hWnd),
              L"Connect to the internet and show which Firmware versions are available");
    EXPECT_EQ(d.m_listFirmware.GetNextItem(-1, LVNI_SELECTED), -1);
  });
}

TEST_F(ToolsDialog, NoCameraListsEveryCheckedModelAndInstallStaysOff) {
  m_strDrive.Empty();
  AddEntry(CAMERA_TYPE_ORVIANVELK, L"Velk FW v1.20", FW_SOURCE_LOCAL);
  AddEntry(CAMERA_TYPE_ORVIAN, L"v2.00", FW_SOURCE_LOCAL);
  // Orvian checks off: only the Velk entry is listed until that box is ticked.
  m_options.EnableFWCheckOrvian = 0;
  Run([&](CDlgTools& d) {
    EXPECT_EQ(d.m_listFirmware.GetItemCount(), 1);
    ::SendMessageW(::GetDlgItem(d.m_hWnd, IDC_TOOLS_FW_ORVIAN), BM_CLICK, 0, 0);
    ASSERT_EQ(d.m_listFirmware.GetItemCount(), 2);
    d.m_listFirmware.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    d.SendMessage(WM_ITEMSELECTED, 0);
    // Without a camera the title says so and Install stays disabled.
    EXPECT_EQ(ModalDriver::Text(d.m_staticTitle.m_hWnd), Text(IDS_TOOLS_NO_CAMERA));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDC_TOOLS_FW_BUTTON)));
  });
}

TEST_F(ToolsDialog, WithoutADriveTheTextsGreyOutAndInstallFollowsTheVerdict) {
  Camera(CAMERA_TYPE_ORVIAN, 200);
  m_strDrive.Empty();
  AddEntry(CAMERA_TYPE_ORVIAN, L"v2.00", FW_SOURCE_LOCAL);
  Run([&](CDlgTools& d) {
    d.m_listFirmware.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    d.SendMessage(WM_ITEMSELECTED, 0);
    EXPECT_EQ(ModalDriver::Text(d.m_staticTitle.m_hWnd), Text(IDS_TOOLS_INSTALL_FW));
    // A camera but no drive: title and instruction are greyed while the button stays enabled.
    EXPECT_FALSE(::IsWindowEnabled(d.m_staticTitle.m_hWnd));
    EXPECT_FALSE(::IsWindowEnabled(d.m_staticInstruction.m_hWnd));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDC_TOOLS_FW_BUTTON)));
  });
}

// ---- The in-camera format ----

struct FormatCase {
  const char* pszName;
  // The camera model, provisional value and firmware version given to Camera.
  int nType, nProvisional;
  long long nFirmware;
  std::vector<LRESULT> formatAnswers;  // WM_FORMAT_CARD, in order
  std::vector<int> buttons;            // the user's answer to each box
  std::vector<std::wstring> texts;     // what each box says (its start)
  std::vector<LPARAM> formatCalls;     // the lParams of WM_FORMAT_CARD
  bool bEnds;                          // the Tools dialog closes
  bool bRemoves = false;               // WM_REMOVE_DRIVE with 2
};

class ToolsFormat : public ToolsDialog, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ToolsFormat, EveryRow) {
  const FormatCase& c = GetParam();
  Camera(c.nType, c.nFirmware, c.nProvisional);
  // An empty list becomes {0}, so an unplanned format call answers 0.
  m_hub.answers[WM_FORMAT_CARD] = c.formatAnswers.empty() ? std::vector<LRESULT>{0} : c.formatAnswers;
  std::vector<std::wstring> seen(c.buttons.size());
  Run([&](CDlgTools& d) {
    ASSERT_TRUE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDC_TOOLS_FORMAT)));
    std::vector<ModalDriver::Step> steps;
    // One step per expected box, each recording the box's text and pressing the row's button.
    for (size_t i = 0; i < c.buttons.size(); ++i) steps.push_back(Answer(&seen[i], c.buttons[i]));
    ::SendMessageW(::GetDlgItem(d.m_hWnd, IDC_TOOLS_FW_VELK4K), BM_CLICK, 0, 0);
    // The Velk4K click just before lets the option value after Run show whether the dialog's
    // closing took the boxes over.
    EXPECT_TRUE(Click(d, IDC_TOOLS_FORMAT, steps)) << c.pszName;
  });
  // A dialog that ends itself does not take the boxes over; Exit does.
  EXPECT_EQ(m_dlg->m_options.EnableFWCheckVelk4K, c.bEnds ? 1 : 0) << c.pszName;
  // Each expected text must appear somewhere in its box, so it may be kNotPossible or kFailed
  // followed by the reason.
  for (size_t i = 0; i < c.texts.size(); ++i)
    EXPECT_NE(seen[i].find(c.texts[i]), std::wstring::npos) << c.pszName << " box " << i << ": " << seen[i].c_str();
  // Pirl and Velk rows send a check with lParam 1 before the question and the format with 0 after
  // Yes; a No leaves only the check. The #32S, Pirl2 and Velk 5M/4K rows send only 0.
  EXPECT_EQ(m_hub.CallsOf(WM_FORMAT_CARD), c.formatCalls) << c.pszName;
  // Only rows marked bRemoves ask the hub to remove the drive, with lParam 2.
  EXPECT_EQ(m_hub.CallsOf(WM_REMOVE_DRIVE), c.bRemoves ? std::vector<LPARAM>{2} : std::vector<LPARAM>{}) << c.pszName;
}

// Boxes that refuse the format begin with this text and a newline, then give the reason.
const std::wstring kNotPossible = Text(IDS_TOOLS_FORMAT_NOT_POSSIBLE) + L"\n";
const std::wstring kFailed = Text(IDS_TOOLS_FORMAT_FAILED) + L"\n";

// Firmware edges: Pirl 52 is refused as too old while 90 proceeds; #32S 1010019 is unsupported
// while 1010020 prepares. Velk maps 0 to the unknown reason and -1 to the unknown error; Velk 5M
// maps -1 to the unknown error and -2 to the unknown reason.
INSTANTIATE_TEST_SUITE_P(
    Rows, ToolsFormat,
    ::testing::Values(
        FormatCase{"Orvian2 by hand",
                   CAMERA_TYPE_ORVIAN2,
                   0,
                   21,
                   {},
                   {IDOK},
                   {Text(IDS_TOOLS_O2_FORMAT_STEPS)},
                   {},
                   true,
                   true},
        FormatCase{
            "old Pirl", CAMERA_TYPE_ORVIANPIRL, 0, 52, {}, {IDOK}, {Text(IDS_TOOLS_FORMAT_NEEDS_V053)}, {}, false},
        FormatCase{"Pirl check fails -2",
                   CAMERA_TYPE_ORVIANPIRL,
                   0,
                   90,
                   {-2},
                   {IDOK},
                   {kNotPossible + Text(IDS_TOOLS_FORMAT_NO_CARD)},
                   {1},
                   false},
        FormatCase{"Pirl check -3",
                   CAMERA_TYPE_ORVIANPIRL,
                   0,
                   90,
                   {-3},
                   {IDOK},
                   {kNotPossible + Text(IDS_TOOLS_FORMAT_LOCKED)},
                   {1},
                   false},
        FormatCase{"Pirl formats",
                   CAMERA_TYPE_ORVIANPIRL,
                   0,
                   90,
                   {1, 1},
                   {IDYES, IDOK},
                   {Text(IDS_TOOLS_FORMAT_QUESTION), Text(IDS_TOOLS_FORMAT_DONE)},
                   {1, 0},
                   false},
        FormatCase{"Velk format fails 0",
                   CAMERA_TYPE_ORVIANVELK,
                   0,
                   120,
                   {1, 0},
                   {IDYES, IDOK},
                   {Text(IDS_TOOLS_FORMAT_QUESTION), kFailed + Text(IDS_TOOLS_FORMAT_UNKNOWN_REASON)},
                   {1, 0},
                   false},
        FormatCase{"Velk format fails -1",
                   CAMERA_TYPE_ORVIANVELK,
                   0,
                   120,
                   {1, -1},
                   {IDYES, IDOK},
                   {Text(IDS_TOOLS_FORMAT_QUESTION), kFailed + Text(IDS_TOOLS_FORMAT_UNKNOWN_ERROR)},
                   {1, 0},
                   false},
        FormatCase{"Velk user says no",
                   CAMERA_TYPE_ORVIANVELK,
                   0,
                   120,
                   {1},
                   {IDNO},
                   {Text(IDS_TOOLS_FORMAT_QUESTION)},
                   {1},
                   false},
        FormatCase{"#32S prepared",
                   CAMERA_TYPE_RA32S,
                   0,
                   1010020,
                   {1},
                   {IDYES, IDOK},
                   {Text(IDS_TOOLS_FORMAT_PREPARE), Text(IDS_TOOLS_FORMAT_PREPARED)},
                   {0},
                   true},
        FormatCase{"Pirl2 prepare fails -1",
                   CAMERA_TYPE_ORVIANPIRL2,
                   0,
                   5,
                   {-1},
                   {IDYES, IDOK},
                   {Text(IDS_TOOLS_FORMAT_PREPARE), kNotPossible + Text(IDS_TOOLS_FORMAT_UNKNOWN_ERROR)},
                   {0},
                   false},
        FormatCase{
            "old #32S", CAMERA_TYPE_RA32S, 0, 1010019, {}, {IDOK}, {Text(IDS_TOOLS_FORMAT_UNSUPPORTED)}, {}, false},
        FormatCase{"Velk 5M formats",
                   CAMERA_TYPE_VELK5M,
                   0,
                   1000,
                   {1},
                   {IDYES, IDOK},
                   {Text(IDS_TOOLS_FORMAT_QUESTION), Text(IDS_TOOLS_FORMATTED)},
                   {0},
                   true},
        FormatCase{"Velk 5M answered -1",
                   CAMERA_TYPE_VELK5M,
                   0,
                   1000,
                   {-1},
                   {IDYES, IDOK},
                   {Text(IDS_TOOLS_FORMAT_QUESTION), kNotPossible + Text(IDS_TOOLS_FORMAT_UNKNOWN_ERROR)},
                   {0},
                   false},
        FormatCase{"Velk 5M answered -2",
                   CAMERA_TYPE_VELK5M,
                   0,
                   1000,
                   {-2},
                   {IDYES, IDOK},
                   {Text(IDS_TOOLS_FORMAT_QUESTION), kNotPossible + Text(IDS_TOOLS_FORMAT_UNKNOWN_REASON)},
                   {0},
                   false},
        FormatCase{"Velk 4K formats",
                   CAMERA_TYPE_VELK4K,
                   0,
                   2000010000LL,
                   {1},
                   {IDYES, IDOK},
                   {Text(IDS_TOOLS_FORMAT_QUESTION), Text(IDS_TOOLS_FORMATTED_DISCONNECT)},
                   {0},
                   true}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return "Row" + std::to_string(info.index); });

TEST_F(ToolsDialog, UnpluggedWhileTheFormatQuestionIsOpenFormatsNothing) {
  Camera(CAMERA_TYPE_ORVIANPIRL, 90);
  // The check answers 1, so the question box opens.
  m_hub.answers[WM_FORMAT_CARD] = {1};
  std::wstring strQuestion;
  Run([&](CDlgTools& d) {
    EXPECT_TRUE(Click(d, IDC_TOOLS_FORMAT, {[&](HWND hBox) {
                        if (!hBox) return false;
                        strQuestion = ModalDriver::AllText(hBox);
                        m_strDrive.Empty();  // the camera went while the question was open
                        ::PostMessageW(hBox, WM_COMMAND, IDYES, 0);
                        return true;
                      }}));
  });
  EXPECT_NE(strQuestion.find(Text(IDS_TOOLS_FORMAT_QUESTION)), std::wstring::npos);
  // Only the check ran; Yes with the drive gone sends no format call.
  EXPECT_EQ(m_hub.CallsOf(WM_FORMAT_CARD), std::vector<LPARAM>{1});
}

// ---- The program update ----

struct ProgCase {
  const char* pszName;
  std::vector<LRESULT> downloads;  // WM_PROG_UPDATE_DOWNLOAD, in order
  int nLangUpdates;
  // Answers to the folder check and to the install.
  LRESULT nFolder, nInstall;
  std::vector<int> buttons;
  std::vector<std::wstring> texts;
  bool bEnds;
  BOOL bRestart, bElevated;
  // The expected m_nUpdateKind; in these rows 1 goes with the elevated restart and 2 with language
  // files only.
  int nKind;
};

class ToolsProgUpdate : public ToolsDialog, public ::testing::WithParamInterface<ProgCase> {};

TEST_P(ToolsProgUpdate, Sequence) {
  const ProgCase& c = GetParam();
  m_strDrive.Empty();
  // A list, so successive download calls can answer differently.
  m_hub.answers[WM_PROG_UPDATE_DOWNLOAD] = c.downloads;
  m_hub.answers[WM_CHECK_PROG_FOLDER] = {c.nFolder};
  m_hub.answers[WM_PROG_UPDATE_INSTALL] = {c.nInstall};
  // Each download call is checked and filled in as a finished download would be; returning -999
  // then lets the table give the result.
  m_hub.onCall = [&](WPARAM nCode, LPARAM lParam) -> LRESULT {
    if (nCode != WM_PROG_UPDATE_DOWNLOAD) return -999;
    auto* pJob = reinterpret_cast<CProgUpdateJob*>(lParam);
    // The job must ask for this manifest and download into the data folder.
    EXPECT_EQ(pJob->m_strManifestName, CString(L"kVers.txt"));
    EXPECT_EQ(pJob->m_strLocalFolder, m_strData);
    pJob->m_nLangUpdates = c.nLangUpdates;
    pJob->m_strNewVersion = L"2.5.0.1";
    pJob->m_strPackageName = L"Kavrin_2501.zip";
    pJob->m_strListFile = L"C:\\Kavrin\\kUpdates.tmp";
    // Two 64-character hashes, one all 'a' and one all 'b'.
    pJob->m_arrPackageHashes = {CString(L'a', 64), CString(L'b', 64)};
    return -999;
  };
  std::vector<std::wstring> seen(c.buttons.size());
  Run([&](CDlgTools& d) {
    std::vector<ModalDriver::Step> steps;
    for (size_t i = 0; i < c.buttons.size(); ++i) steps.push_back(Answer(&seen[i], c.buttons[i]));
    ::SendMessageW(::GetDlgItem(d.m_hWnd, IDC_TOOLS_FW_VELK4K), BM_CLICK, 0, 0);
    EXPECT_TRUE(Click(d, IDC_TOOLS_PROG_CHECK, steps)) << c.pszName;
  });
  EXPECT_EQ(m_dlg->m_options.EnableFWCheckVelk4K, c.bEnds ? 1 : 0) << c.pszName;
  for (size_t i = 0; i < c.texts.size(); ++i)
    EXPECT_NE(seen[i].find(c.texts[i]), std::wstring::npos) << c.pszName << " box " << i;
  EXPECT_EQ(m_dlg->m_bRestart, c.bRestart) << c.pszName;
  EXPECT_EQ(m_dlg->m_bRestartElevated, c.bElevated) << c.pszName;
  EXPECT_EQ(m_dlg->m_nUpdateKind, c.nKind) << c.pszName;
  // Only the elevated restart hands the package name and hashes over to the dialog's members.
  if (c.bElevated) {
    EXPECT_EQ(m_dlg->m_strPackageName, CString(L"Kavrin_2501.zip"));
    // The elevated instance installs only packages of these hashes.
    EXPECT_EQ(m_dlg->m_arrPackageHashes, (std::vector<CString>{CString(L'a', 64), CString(L'b', 64)}));
  }
}

// "unwritable folder" answers the folder check with 0 and needs only the Yes box, since elevation
// ends the dialog; -1 refuses instead with a box naming the program folder. A download answer of
// -1 means no connection, -255 a protected folder.
INSTANTIATE_TEST_SUITE_P(
    Answers, ToolsProgUpdate,
    ::testing::Values(
        ProgCase{"nothing new", {0}, 0, 1, 1, {IDOK}, {Text(IDS_UPDATE_LATEST)}, false, FALSE, FALSE, 0},
        ProgCase{"languages only",
                 {0, 1},
                 2,
                 1,
                 1,
                 {IDYES, IDOK},
                 {Text(IDS_NEW_LANGUAGE_FILE), Text(IDS_UPDATE_RESTART)},
                 true,
                 TRUE,
                 FALSE,
                 2},
        ProgCase{"new program declined", {1}, 0, 1, 1, {IDNO}, {L"to Vers. 2.5.0.1?"}, false, FALSE, FALSE, 0},
        ProgCase{"unwritable folder", {1, 1}, 0, 0, 1, {IDYES}, {L"to Vers. 2.5.0.1?"}, true, FALSE, TRUE, 1},
        ProgCase{"folder refused before elevation",
                 {1, 1},
                 0,
                 -1,
                 1,
                 {IDYES, IDOK},
                 {L"Vers. 2.5.0.1", L"program folder \"C:\\Program Files\\Kavrin\\\""},
                 false,
                 FALSE,
                 FALSE,
                 0},
        ProgCase{"install fails",
                 {1, 1},
                 0,
                 1,
                 -1,
                 {IDYES, IDOK},
                 {L"Vers.", L"decompressing C:\\Kavrin\\kUpdates.tmp"},
                 false,
                 FALSE,
                 FALSE,
                 0},
        ProgCase{"no connection", {-1}, 0, 1, 1, {IDOK}, {Text(IDS_UPDATE_NO_CONNECTION)}, false, FALSE, FALSE, 0},
        ProgCase{
            "protected folder", {-255}, 0, 1, 1, {IDOK}, {Text(IDS_UPDATE_PROTECTED_FOLDER)}, false, FALSE, FALSE, 0}),
    [](const ::testing::TestParamInfo<ProgCase>& info) { return "Case" + std::to_string(info.index); });

// ---- The firmware button ----

// Selects the list row as a click does.
void SelectRow(CDlgTools& d, int nRow) {
  // Selection and focus first, then the notification the list would send, carrying the row.
  d.m_listFirmware.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  d.SendMessage(WM_ITEMSELECTED, static_cast<WPARAM>(nRow));
}

TEST_F(ToolsDialog, CheckAddsTheOnlineListOrSaysNothingWasFound) {
  Camera(CAMERA_TYPE_ORVIANPIRL2, 5);
  AddEntry(CAMERA_TYPE_ORVIANPIRL2, L"Pirl2 FW v1.00", FW_SOURCE_LOCAL);
  bool bOnline = false;
  m_hub.onCall = [&](WPARAM nCode, LPARAM) -> LRESULT {
    // Adds the online entry to the fixture's array while the hub call is under way; the dialog
    // reads that array through its pointer.
    if (nCode == WM_GET_FW_LISTS && bOnline) AddEntry(CAMERA_TYPE_ORVIANPIRL2, L"Pirl2 FW v1.10", FW_SOURCE_ONLINE);
    // The list fetch always answers 1; other codes fall through to the table.
    return nCode == WM_GET_FW_LISTS ? 1 : -999;
  };
  Run([&](CDlgTools& d) {
    ::SendMessageW(::GetDlgItem(d.m_hWnd, IDC_TOOLS_FW_BUTTON), BM_CLICK, 0, 0);
    // Nothing new: the description says so and the list keeps its one entry.
    EXPECT_EQ(ModalDriver::Text(d.m_editDescription.m_hWnd), Text(IDS_TOOLS_NO_NEW_UPDATES));
    EXPECT_EQ(d.m_listFirmware.GetItemCount(), 1);
    bOnline = true;
    ::SendMessageW(::GetDlgItem(d.m_hWnd, IDC_TOOLS_FW_BUTTON), BM_CLICK, 0, 0);
    // A new entry clears the description and the list grows to two rows.
    EXPECT_EQ(ModalDriver::Text(d.m_editDescription.m_hWnd), L"");
    EXPECT_EQ(d.m_listFirmware.GetItemCount(), 2);
  });
}

TEST_F(ToolsDialog, FailedDownloadSaysItsValueAndFetchesTheListsAgain) {
  Camera(CAMERA_TYPE_ORVIANPIRL2, 5);
  AddEntry(CAMERA_TYPE_ORVIANPIRL2, L"Pirl2 FW v1.10", FW_SOURCE_ONLINE);
  CFWEntry request;
  bool bProgressShown = false;
  m_hub.onCall = [&](WPARAM nCode, LPARAM lParam) -> LRESULT {
    if (nCode != WM_DOWNLOAD_FW) return -999;
    // Copied so its fields can be checked after the dialog has gone.
    request = *reinterpret_cast<CFWEntry*>(lParam);
    // The progress bar must already be visible when the download starts.
    bProgressShown = ::IsWindowVisible(request.m_pProgressBar->m_hWnd) != FALSE;
    // Half way, as a download shows it.
    request.m_pProgressBar->SetPos(45);
    request.m_pProgressText->SetWindowText(L"45%");
    HWND hTools = ::GetParent(request.m_pProgressBar->m_hWnd);
    ::RedrawWindow(hTools, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    testsupport::SaveWindowPng(hTools, L"tools_download");
    // -2 is a failure; the box quotes the value.
    return -2;
  };
  std::wstring strBox;
  Run([&](CDlgTools& d) {
    SelectRow(d, 0);
    ASSERT_EQ(Shown(d.m_hWnd, IDC_TOOLS_FW_BUTTON), Text(IDS_TOOLS_DOWNLOAD));
    EXPECT_TRUE(Click(d, IDC_TOOLS_FW_BUTTON, {Answer(&strBox, IDOK)}));
    // After the download the progress bar is hidden and the camera info is shown again.
    EXPECT_FALSE(::IsWindowVisible(d.m_progress.m_hWnd));
    EXPECT_TRUE(::IsWindowVisible(d.m_editCameraInfo.m_hWnd));
    // The same version is selected again.
    EXPECT_EQ(d.m_listFirmware.GetNextItem(-1, LVNI_SELECTED), 0);
  });
  EXPECT_TRUE(bProgressShown);
  EXPECT_EQ(request.m_strFolder, m_strData);
  EXPECT_EQ(request.m_strVersion, CString(L"Pirl2 FW v1.10"));
  EXPECT_NE(strBox.find(L"Returned value = -2. The firmware"), std::wstring::npos) << strBox.c_str();
  // The failure makes exactly one fresh fetch of the lists.
  EXPECT_EQ(m_hub.CallsOf(WM_GET_FW_LISTS).size(), 1u);
}

TEST_F(ToolsDialog, DownloadLargerThanAnyPackageSaysSo) {
  Camera(CAMERA_TYPE_ORVIANPIRL2, 5);
  AddEntry(CAMERA_TYPE_ORVIANPIRL2, L"Pirl2 FW v1.10", FW_SOURCE_ONLINE);
  m_hub.onCall = [](WPARAM nCode, LPARAM) -> LRESULT {
    // Too large gets its own text without the returned value; list fetches still answer 1.
    return nCode == WM_DOWNLOAD_FW ? FW_RESULT_TOO_LARGE : nCode == WM_GET_FW_LISTS ? 1 : -999;
  };
  std::wstring strBox;
  Run([&](CDlgTools& d) {
    SelectRow(d, 0);
    EXPECT_TRUE(
        Click(d, IDC_TOOLS_FW_BUTTON, {ModalDriver::Picture(L"tools_download_too_large"), Answer(&strBox, IDOK)}));
  });
  EXPECT_NE(strBox.find(Text(IDS_TOOLS_DOWNLOAD_TOO_LARGE)), std::wstring::npos) << strBox.c_str();
  EXPECT_EQ(strBox.find(L"Returned value"), std::wstring::npos) << strBox.c_str();
}

struct InstallCase {
  const char* pszName;
  // What the hub answers to WM_INSTALL_FW.
  LRESULT nInstall;
  std::vector<UINT> messages;  // after the battery question
  bool bSaved;                 // the settings were kept and the drive removed
};

class ToolsInstall : public ToolsDialog, public ::testing::WithParamInterface<InstallCase> {};

TEST_P(ToolsInstall, ResultsOfTheInstallation) {
  const InstallCase& c = GetParam();
  Camera(CAMERA_TYPE_ORVIANPIRL2, 5);
  AddEntry(CAMERA_TYPE_ORVIANPIRL2, L"Pirl2 FW v1.10", FW_SOURCE_LOCAL);
  m_hub.answers[WM_INSTALL_FW] = {c.nInstall};
  m_hub.answers[WM_REMOVE_DRIVE] = {1};
  // One slot for the battery question plus one for each later box.
  std::vector<std::wstring> seen(c.messages.size() + 1);
  std::wstring strUpdateTitle;
  Run([&](CDlgTools& d) {
    SelectRow(d, 0);
    ASSERT_EQ(Shown(d.m_hWnd, IDC_TOOLS_FW_BUTTON), Text(IDS_TOOLS_INSTALL));
    ASSERT_TRUE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDC_TOOLS_FW_BUTTON)));
    // The first box is the battery question, answered Yes.
    std::vector<ModalDriver::Step> steps = {Answer(&seen[0], IDYES)};
    for (size_t i = 0; i < c.messages.size(); ++i) steps.push_back(Answer(&seen[i + 1], IDOK));
    if (c.bSaved) {
      // The firmware-update dialog: the camera comes back as its drive, then Exit.
      steps.push_back([&](HWND hBox) {
        // Waits for a window whose title begins with "Firmware Update"; any other window makes the
        // step return false.
        if (!hBox || ModalDriver::Text(hBox).find(L"Firmware Update") != 0) return false;
        strUpdateTitle = ModalDriver::Text(hBox);
        // Reports the camera back as drive E from inside that dialog's step.
        d.SendMessage(WM_DRIVE_CHANGED, 1, reinterpret_cast<LPARAM>(L"E"));
        return true;
      });
      // Then IDOK ends the firmware-update dialog.
      steps.push_back(ModalDriver::Click(IDOK));
    }
    EXPECT_TRUE(Click(d, IDC_TOOLS_FW_BUTTON, steps)) << c.pszName;
  });
  if (c.bSaved) {
    EXPECT_EQ(strUpdateTitle, L"Firmware Update");
    // A finished install restores the settings once and selects the returned drive E.
    EXPECT_EQ(m_hub.CallsOf(WM_RESTORE_CAMERA_SETTINGS).size(), 1u);
    ASSERT_EQ(m_hub.CallsOf(WM_SELECT_DRIVE).size(), 1u);
    EXPECT_EQ(m_dlg->m_strDriveToSelect, CString(L"E"));
  }
  EXPECT_NE(seen[0].find(L"** Important **"), std::wstring::npos);
  for (size_t i = 0; i < c.messages.size(); ++i)
    EXPECT_NE(seen[i + 1].find(Text(c.messages[i]).substr(0, 30)), std::wstring::npos) << c.pszName << " " << i;
  EXPECT_EQ(m_hub.CallsOf(WM_SAVE_CAMERA_SETTINGS).size(), c.bSaved ? 1u : 0u) << c.pszName;
  EXPECT_EQ(m_hub.CallsOf(WM_REMOVE_DRIVE), c.bSaved ? std::vector<LPARAM>{1} : std::vector<LPARAM>{}) << c.pszName;
  // Only -1, the package gone, fetches the local firmware list again.
  EXPECT_EQ(m_hub.CallsOf(WM_GET_LOCAL_FW_LIST).size(), c.nInstall == -1 ? 1u : 0u) << c.pszName;
}

// -254 gives two boxes, no space and then unzip failed; 0 installs nothing and also reports unzip
// failed; 3 counts as installed.
INSTANTIATE_TEST_SUITE_P(
    Results, ToolsInstall,
    ::testing::Values(InstallCase{"no drive", -255, {IDS_TOOLS_DRIVE_GONE}, false},
                      InstallCase{"card too small", -254, {IDS_TOOLS_NO_SPACE, IDS_TOOLS_UNZIP_FAILED}, false},
                      InstallCase{"verification failed", -253, {IDS_TOOLS_BAD_CARD}, false},
                      InstallCase{"package gone", -1, {IDS_TOOLS_FILE_GONE}, false},
                      InstallCase{"nothing installed", 0, {IDS_TOOLS_UNZIP_FAILED}, false},
                      InstallCase{"installed", 3, {}, true}),
    [](const ::testing::TestParamInfo<InstallCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ToolsDialog, InstallRefusedInWebcamModeAndWithoutSelection) {
  Camera(CAMERA_TYPE_VELK4K, 2000010000LL);
  AddEntry(CAMERA_TYPE_VELK4K, L"Velk4K FW v2.0.10.1", FW_SOURCE_LOCAL);
  std::wstring strWebcam, strNone;
  Run([&](CDlgTools& d) {
    SelectRow(d, 0);
    // The first click is refused with instructions to press the shutter button.
    EXPECT_TRUE(Click(d, IDC_TOOLS_FW_BUTTON, {Answer(&strWebcam, IDOK)}));
    // The selection lost while the caption still says Install.
    d.m_listFirmware.SetItemState(-1, 0, LVIS_SELECTED);
    EXPECT_TRUE(Click(d, IDC_TOOLS_FW_BUTTON, {Answer(&strNone, IDOK)}));
  });
  EXPECT_NE(strWebcam.find(L"Press the shutter button briefly"), std::wstring::npos) << strWebcam.c_str();
  EXPECT_NE(strNone.find(L"couldn't find a selected firmware version"), std::wstring::npos) << strNone.c_str();
  // Neither refusal reaches the hub's install.
  EXPECT_TRUE(m_hub.CallsOf(WM_INSTALL_FW).empty());
}

TEST_F(ToolsDialog, Orvian2StandardUpdateInstallsTheFirmwareFileOnly) {
  Camera(CAMERA_TYPE_ORVIAN2, 21);
  strcpy_s(m_info.szKernelVersion, "3.2.1");
  strcpy_s(m_info.szRootfsVersion, "2.1.0");
  AddEntry(CAMERA_TYPE_ORVIAN2, L"O2 FW v0.22", FW_SOURCE_LOCAL);
  m_firmware[0]->m_strKernelVersion = L"3.2.1";
  // Camera and entry have the same kernel and rootfs versions.
  m_firmware[0]->m_strRootfsVersion = L"2.1.0";
  int nMode = -1;
  m_hub.onCall = [&](WPARAM nCode, LPARAM lParam) -> LRESULT {
    // Keeps the install mode the dialog chose, then answers -253 so the failure box opens.
    if (nCode == WM_INSTALL_FW) nMode = reinterpret_cast<CFWEntry*>(lParam)->m_nInstallMode;
    return nCode == WM_INSTALL_FW ? -253 : -999;
  };
  std::wstring strBattery, strChoice, strFailed, strCancelled;
  std::vector<int> choiceButtons;
  Run([&](CDlgTools& d) {
    SelectRow(d, 0);
    EXPECT_TRUE(Click(d, IDC_TOOLS_FW_BUTTON,
                      {Answer(&strBattery, IDYES),
                       [&](HWND hBox) {
                         if (!hBox) return false;
                         // The choice box offers three buttons.
                         choiceButtons = ModalDriver::ButtonIds(hBox);
                         strChoice = ModalDriver::AllText(hBox);
                         ::PostMessageW(hBox, WM_COMMAND, IDYES, 0);
                         return true;
                       },
                       Answer(&strFailed, IDOK)}));
    // Cancel at the question installs nothing.
    EXPECT_TRUE(Click(d, IDC_TOOLS_FW_BUTTON, {Answer(&strBattery, IDYES), Answer(&strCancelled, IDCANCEL)}));
  });
  EXPECT_NE(strChoice.find(L"Standard"), std::wstring::npos);
  EXPECT_NE(strChoice.find(L"Full"), std::wstring::npos);
  EXPECT_EQ(choiceButtons.size(), 3u);
  EXPECT_EQ(nMode, 4);
  EXPECT_NE(strFailed.find(L"There is a problem updating the firmware!"), std::wstring::npos);
  // The cancelled second run made no install call.
  EXPECT_EQ(m_hub.CallsOf(WM_INSTALL_FW).size(), 1u);
}

// ---- Keyboard ----

TEST_F(ToolsDialog, CtrlAltTHeldOpensTheTimeScaleDialogOnce) {
  int nOpened = 0;
  std::unique_ptr<ModalDriver> driver;
  Run(
      [&](CDlgTools& d) {
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        // 0x80 marks a key as down in the thread's keyboard state, so the dialog sees Ctrl and Alt
        // held.
        keys[VK_CONTROL] = keys[VK_MENU] = 0x80;
        ::SetKeyboardState(keys);
        const HWND hTools = d.m_hWnd;
        // Counts each time-scale dialog and cancels it; the Tools window itself is skipped.
        const auto closeTimeScale = [&nOpened, hTools](HWND hBox) {
          if (!hBox || hBox == hTools) return false;
          ++nOpened;
          ::PostMessageW(hBox, WM_COMMAND, IDCANCEL, 0);
          return true;
        };
        // Steps in order: close the first time-scale dialog; back in Tools, send a repeat, a
        // release and a fresh press; close the second; then cancel Tools.
        driver = std::make_unique<ModalDriver>(
            std::vector<ModalDriver::Step>{closeTimeScale,
                                           [hTools](HWND hBox) {
                                             // lParam 0x40000001 is repeat count 1 with bit 30
                                             // set, the key already down; 0xC0000001 adds bit 31
                                             // for the release; a plain 1 is a fresh press.
                                             if (hBox != hTools) return false;
                                             // Held down: the key repeats; then released and pressed again.
                                             ::PostMessageW(hTools, WM_KEYDOWN, 'T', 0x40000001);
                                             ::PostMessageW(hTools, WM_KEYUP, 'T', 0xC0000001);
                                             ::PostMessageW(hTools, WM_KEYDOWN, 'T', 1);
                                             return true;
                                           },
                                           closeTimeScale,
                                           [hTools](HWND hBox) {
                                             if (hBox != hTools) return false;
                                             ::PostMessageW(hTools, WM_COMMAND, IDCANCEL, 0);
                                             return true;
                                           }},
            std::vector<HWND>{});
        ::PostMessageW(hTools, WM_KEYDOWN, 'T', 1);
      },
      false);
  // Ctrl and Alt are released again so later tests see normal keys.
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  keys[VK_CONTROL] = keys[VK_MENU] = 0;
  ::SetKeyboardState(keys);
  EXPECT_FALSE(driver->TimedOut());
  // Two openings: the first press and the fresh one; the repeat opened nothing.
  EXPECT_EQ(nOpened, 2);
}

// ---- Drive changes ----

TEST_F(ToolsDialog, WebcamModelClosesWithItsChildWhenTheDriveChanges) {
  Camera(CAMERA_TYPE_ORVIANPIRL, 90);
  // A device number: webcam mode.
  m_strDrive = L"1";
  DWORD dwChanged = 0;
  std::unique_ptr<ModalDriver> driver;
  Run(
      [&](CDlgTools& d) {
        ::SendMessageW(::GetDlgItem(d.m_hWnd, IDC_TOOLS_FW_VELK4K), BM_CLICK, 0, 0);  // taken over on closing
        // Runs once the time-scale dialog opens, which the posted click triggers after the script
        // has returned; the drive becomes F for the Tools dialog's drive timer to notice.
        driver = std::make_unique<ModalDriver>(std::vector<ModalDriver::Step>{[&](HWND hChild) {
                                                 if (!hChild) return false;
                                                 m_strDrive = L"F";  // the camera came back as a drive
                                                 // A nonzero tick count afterwards proves this step
                                                 // ran.
                                                 dwChanged = ::GetTickCount();
                                                 return true;
                                               }},
                                               std::vector<HWND>{d.m_hWnd});
        ::PostMessageW(::GetDlgItem(d.m_hWnd, IDC_TOOLS_SLOMO), BM_CLICK, 0, 0);
      },
      false);
  // Closed by the drive timer, the time-scale dialog with it, the boxes taken over.
  ASSERT_NE(dwChanged, 0u);
  EXPECT_FALSE(driver->TimedOut());
  EXPECT_EQ(m_dlg->m_options.EnableFWCheckVelk4K, 0);
}

}  // namespace
