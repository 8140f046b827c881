#pragma once
// The real main window in-process, on a temporary program and data folder, over simulated
// drives, webcams and clock. Tests act as the user and the system do (plug in, unplug,
// click a row, change a page control, press Set Parameters) and read what the user sees.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/SimCamera.h"
#include "sim/SimSystem.h"
#include "sim/SimWebcam.h"
#include "support/ModalDriver.h"
#include "support/TestSupport.h"
#include "controls/CMyButton.h"
#include "controls/CMyEdit.h"
#include "controls/CSettingsPage.h"
#include "shell/CKavrinDlg.h"

namespace e2e {

constexpr ULONGLONG kGiB = 1024ULL * 1024 * 1024;

// A removable volume of the file system and size (half of it free).
sim::SimVolumes::Drive Card(const wchar_t* pszFileSystem = L"FAT32", ULONGLONG nTotal = 8 * kGiB);

// Puts the smallest configuration file an Orvian2 writes (settings 0, firmware 21) into the
// card folder's syscfg folder: the drive list reads it and refuses a file of another size.
void AddOrvian2ConfigFile(const std::wstring& strCardFolder);

// A page of the test tab set: a caption, an edit and a check box, all tracking changes.
class CTestPage : public CSettingsPage {
 public:
  explicit CTestPage(UINT nIdTemplate, const PageContext& ctx = PageContext());
  CMyEdit m_edit;
  CMyButton m_check;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};

// A settings engine for the tests: the "camera" is a profile record; page A's edit shows
// VideoLength1 and its check box TimeSync, page B's edit PhotoSize.
struct TestEngine {
  ProfileRecord camera = {};
  int nReadResult = 1;
  int nWriteResult = 1;
  CString strDiff;            // what a failed write reports
  int nClockDate = 20260615;  // what the camera clock reads
  int nClockTime = 120010;
  int nReads = 0;
  int nWrites = 0;
  int nClockReads = 0;
  CTestPage* pPageA = nullptr;  // handed by the test model
  CTestPage* pPageB = nullptr;
  EngineRow Row(int nCameraType);
};

class Harness : public ::testing::Test {
 protected:
  testsupport::TempFolder m_folder;  // program and data folder
  sim::SimSystem m_system;
  sim::SimWebcams m_webcams;
  std::unique_ptr<CKavrinDlg> m_dlg;
  TestEngine m_engine;
  CDialog* m_pPageA = nullptr;  // the test set's pages while they stand
  CDialog* m_pPageB = nullptr;

  // Makes and shows the window; prepare runs on the object before its window exists.
  // The program's settings file as the program writes it (UTF-16 with its mark); before Start.
  void WriteSettingsFile(const char16_t* pszLines);
  // The settings file naming the camera whose notebook shows at start; before Start.
  void WriteStartupCamera(int nCamera);
  void Start(const std::function<void(CKavrinDlg&)>& prepare = {});
  void TearDown() override;
  // The two-page test set for a camera type, and the test engine for it.
  void AddTestTabSet(CKavrinDlg& dlg, int nCameraType);

  // ---- The system ----
  // Plugs in a USB drive (a camera when pDevice is one), then tells the window.
  sim::SimSystem::UsbDrive AttachDrive(wchar_t cLetter, const wchar_t* pszVid, const wchar_t* pszPid,
                                       const sim::SimVolumes::Drive& drive = Card(),
                                       std::shared_ptr<sim::SimDevice> pDevice = nullptr);
  // A card whose files are real files in the folder; letters W, X and Y only.
  sim::SimSystem::UsbDrive AttachCard(wchar_t cLetter, const std::wstring& strFolder, const wchar_t* pszVid,
                                      const wchar_t* pszPid, const sim::SimVolumes::Drive& drive = Card());
  void DetachDrive(wchar_t cLetter);
  // Every safe-removal request of the drive is refused from now on.
  void RefuseEject(const sim::SimSystem::UsbDrive& drive);
  // WM_DEVICECHANGE as the system sends it after drives came or went.
  void DeviceChange();
  // Webcams are noticed by the poll: tick after plugging.
  std::shared_ptr<sim::SimWebcam> AttachWebcam(sim::WebcamModel model, const wchar_t* pszInstance = L"1");
  void Tick(int nTicks = 1);

  // ---- The user ----
  // Clicks a row through the list's own notification; -1 clicks beside the rows.
  void SelectRow(int nRow);
  void ClickPageControl(CWnd* pPage, int nId);
  void TypeInPageControl(CWnd* pPage, int nId, const wchar_t* pszText);
  // Typing into an edit by its window: for edits a page makes at run time.
  void TypeInto(HWND hEdit, const wchar_t* pszText);
  // The user drags a slider to a position and lets go (WM_VSCROLL for an upright one).
  void Slide(CWnd* pPage, int nId, int nPos, UINT nScroll = WM_HSCROLL);
  // A click on a label that answers clicks.
  void ClickLabel(CWnd* pPage, int nId);
  // The tab chosen as by the user; its page shows.
  void ShowTab(int nTab);
  // A key pressed in the control that has the focus, through the pre-translation of the
  // message loop; what no window takes goes to the control.
  void PressKey(UINT nKey);
  // Clicks a button of the main window (Set Parameters is IDOK); runs modal windows it
  // opens through the driver's steps.
  void ClickButton(int nId, std::vector<ModalDriver::Step> steps = {});
  // A left click released at the screen point, as the window's message loop hands it on:
  // addressed to the control under the point; runs modal windows it opens through the steps.
  void ClickAt(POINT pt, std::vector<ModalDriver::Step> steps = {});
  // A mouse message at the screen point, addressed to the control under it; the main
  // window's pre-translation decides whether the control gets it (TRUE: it was taken).
  BOOL MouseMessageAt(POINT pt, UINT nMessage);
  // A click on the drawn text of the information line.
  void ClickInfoLine(std::vector<ModalDriver::Step> steps = {});
  // The middle of the information line's drawn text, on the screen.
  POINT InfoTextPoint() const;
  // The mouse comes to rest on the information line's text.
  void HoverInfoLine();
  // The Alt key held down or let go, as the window reads it with GetKeyState.
  static void HoldAlt(bool bDown);
  // Answers every box that comes with its first button, adding the texts of each, until
  // none has come for half a second after the first (bNoneIsFine: or at all).
  static ModalDriver::Step AnswerEveryBox(std::wstring* pAll, int* pnBoxes = nullptr, bool bNoneIsFine = false);
  // Set Parameters on a camera that refuses the record: the refusal's box and then the
  // main window's mismatch box, each read and closed.
  void SetParametersRefused(std::wstring* pRefused, std::wstring* pMismatch);
  // Create Profile with the name typed into its box.
  void CreateProfile(const wchar_t* pszName);
  // Chooses a profile of the combo box by its text, as the user does.
  void SelectProfile(const std::wstring& strText);

  // ---- What the user sees ----
  struct Row {
    std::wstring text, model, firmware;
  };
  std::vector<Row> Rows() const;
  // The row whose text starts with the drive's letter or key; a failure when there is none.
  int RowOf(wchar_t cKey) const;
  int SelectedRow() const;
  std::wstring Info() const;
  std::vector<std::wstring> ComboTexts() const;
  std::wstring ComboSelection() const;
  bool Enabled(int nId) const;
  bool Shown(int nId) const;
  std::wstring PageText(CWnd* pPage, int nId) const;
  // The notebook's tab captions in order.
  std::vector<std::wstring> TabCaptions() const;
  void Picture(const std::wstring& name);
  // False for a page that is not there.
  bool Checked(CWnd* pPage, int nId) const;
  int SliderPos(CWnd* pPage, int nId) const;
  // A picture of each tab's page, named by the prefix and the tab's name.
  void PictureEveryTab(const std::wstring& strPrefix, const std::vector<const wchar_t*>& names);
  void PictureEveryTab(const std::wstring& strPrefix, const std::vector<std::wstring>& names);

  std::vector<HWND> MainWindow() const { return {m_dlg->m_hWnd}; }
};

}  // namespace e2e
