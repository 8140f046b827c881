/*
 * Drives the real main dialog for end-to-end tests. Start builds the dialog after an optional
 * preparing call. The attach and detach helpers change the simulated system and then announce a
 * device change. Input helpers send the messages a user's action would raise, pass the mouse and
 * key releases through the pre-translation chain, and pump pending messages afterwards. A test tab
 * set puts two CTestPage pages and a TestEngine row ahead of the models, so the engine's counters
 * and camera record what the dialog read and wrote. ModalDriver steps answer the boxes the dialog
 * opens while a command runs.
 */
#include "e2e/Harness.h"

#include <dbt.h>

#include <fstream>
#include <map>
#include <string>

#include "E2ETestIds.h"
#include "app_ids.h"
#include "maindlg_ids.h"
#include "platform/ResourceLibrary.h"
#include "support/FileBytes.h"
#include "support/Gallery.h"

namespace e2e {

namespace {

SettingsPageConfig TestPageConfig() {
  SettingsPageConfig c;
  c.arrCaptions = {IDC_E2E_CAPTION};
  return c;
}

// _wtoi reads leading digits and gives 0 for text without a number, so an empty edit reads back as
// 0, not as a failure.
int EditNumber(CMyEdit& edit) { return _wtoi(edit.GetWindowText()); }

void SetEditNumber(CMyEdit& edit, int n) {
  CString s;
  s.Format(L"%d", n);
  edit.SetWindowText(s);
}

// The values the test camera knows.
void CopySettings(const ProfileRecord& from, ProfileRecord* pTo) {
  pTo->VideoLength1 = from.VideoLength1;
  pTo->TimeSync = from.TimeSync;
  pTo->PhotoSize = from.PhotoSize;
}

// Letters mapped to card folders, kept until the test ends.
std::map<wchar_t, std::unique_ptr<sim::DriveFolder>>& CardFolders() {
  // A function-local static outlives every test in the process; TearDown clears it so no mapped
  // card folder survives into the next test.
  static std::map<wchar_t, std::unique_ptr<sim::DriveFolder>> folders;
  return folders;
}

}  // namespace

// Free space is always half the total, for example 1000 total bytes give 500 free, so a card is
// never shown as full or empty.
sim::SimVolumes::Drive Card(const wchar_t* pszFileSystem, ULONGLONG nTotal) {
  sim::SimVolumes::Drive d;
  d.strFileSystem = pszFileSystem;
  d.nTotalBytes = nTotal;
  d.nFreeBytes = nTotal / 2;
  return d;
}

void AddOrvian2ConfigFile(const std::wstring& strCardFolder) {
  ::CreateDirectoryW((strCardFolder + L"\\syscfg").c_str(), nullptr);
  // A 244-byte zero-filled file with a 14-character text at offset 228, which fills bytes 228 to
  // 241 and leaves the last two bytes zero.
  std::string bytes(244, '\0');
  bytes.replace(228, 14, "1.00.1.1.1.021");
  testsupport::WriteFileBytes(strCardFolder + L"\\syscfg\\DvConfigs.bin", bytes);
}

CTestPage::CTestPage(UINT nIdTemplate, const PageContext& ctx) : CSettingsPage(ctx, nIdTemplate, TestPageConfig()) {}

void CTestPage::DoDataExchange(CDataExchange* pDX) {
  CSettingsPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_E2E_EDIT, m_edit);
  DDX_Control(pDX, IDC_E2E_CHECK, m_check);
}

// Each callback captures this, so the engine must outlive every dialog built with its row; the
// counters record how often the dialog called each one.
EngineRow TestEngine::Row(int nCameraType) {
  EngineRow row;
  row.nCameraType = nCameraType;
  // A result below 1 counts the read but leaves the profile untouched, so the pages keep whatever
  // they showed before.
  row.ReadFromCamera = [this](const EngineCall&, ProfileRecord* p) {
    ++nReads;
    if (nReadResult >= 1) CopySettings(camera, p);
    return nReadResult;
  };
  // The camera only takes the page values when the write reports at least 1, while the difference
  // text is handed back for every result whenever the caller asks for it.
  row.WriteToCamera = [this](const EngineCall& call, ProfileRecord* p) {
    ++nWrites;
    if (nWriteResult >= 1) CopySettings(*p, &camera);
    if (call.pDiffText) *call.pDiffText = strDiff;
    return nWriteResult;
  };
  row.ReadCameraClock = [this](const EngineCall& call) {
    ++nClockReads;
    call.pCameraInfo->nCameraDate = nClockDate;
    call.pCameraInfo->nCameraTime = nClockTime;
    return 1;
  };
  row.GetClockSetMode = [] { return 2; };
  // New pages start disabled; the engine enables them after a read, as the models do.
  row.EnableAllFields = [this](BOOL bEnable, BOOL, CameraInfo*) {
    // Walks every direct child of each built page; a page not yet created (null pointer or no
    // window) is skipped, so this is harmless before the tabs exist.
    for (CTestPage* pPage : {pPageA, pPageB})
      if (pPage && pPage->m_hWnd)
        for (HWND h = ::GetWindow(pPage->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
          ::EnableWindow(h, bEnable);
  };
  // Page A shows VideoLength1 and TimeSync, page B shows PhotoSize; GetScreenDataFromProfile below
  // reads the same three fields back, the same ones CopySettings moves.
  row.SetScreenDataFromProfile = [this](ProfileRecord* p, BOOL) {
    if (pPageA && pPageA->m_hWnd) {
      SetEditNumber(pPageA->m_edit, p->VideoLength1);
      pPageA->m_check.SetCheck(p->TimeSync ? BST_CHECKED : BST_UNCHECKED);
    }
    if (pPageB && pPageB->m_hWnd) SetEditNumber(pPageB->m_edit, p->PhotoSize);
  };
  row.GetScreenDataFromProfile = [this](ProfileRecord* p) {
    if (pPageA && pPageA->m_hWnd) {
      p->VideoLength1 = EditNumber(pPageA->m_edit);
      p->TimeSync = pPageA->m_check.GetCheck() == BST_CHECKED;
    }
    if (pPageB && pPageB->m_hWnd) p->PhotoSize = EditNumber(pPageB->m_edit);
  };
  return row;
}

namespace {

// The test set's two pages standing in for a model's own, kept in the harness's pointers.
class TestModel : public SettingsModel {
 public:
  TestModel(TestEngine* pEngine, int nCameraType, const std::vector<TabOperationId>& ops, CDialog** ppPageA,
            CDialog** ppPageB)
      : m_pEngine(pEngine), m_ppPageA(ppPageA), m_ppPageB(ppPageB) {
    // One row and, for every operation in ops, the same two tabs, whose makers write each new page
    // into the harness's pointers.
    m_rows.push_back(pEngine->Row(nCameraType));
    for (TabOperationId op : ops)
      m_tabs[op] = {{IDS_E2E_TAB_A, kMarkNone, IDD_E2E_PAGE_A, Make(IDD_E2E_PAGE_A, ppPageA)},
                    {IDS_E2E_TAB_B, kMarkNone, IDD_E2E_PAGE_B, Make(IDD_E2E_PAGE_B, ppPageB)}};
  }
  // Hands the pages last built to the engine, so its callbacks reach the pages the dialog
  // currently shows.
  void GivePages(CameraInfo*) override {
    m_pEngine->pPageA = static_cast<CTestPage*>(*m_ppPageA);
    m_pEngine->pPageB = static_cast<CTestPage*>(*m_ppPageB);
  }

 protected:
  // Clears the harness's pointers, which Checked, the engine's callbacks and the tests see as no
  // page.
  void ForgetPages() override { *m_ppPageA = *m_ppPageB = nullptr; }

 private:
  static PageMaker Make(UINT nTemplate, CDialog** ppPage) {
    // Every call builds a new page and overwrites the pointer, so after a rebuild the harness
    // points at the latest page only.
    return [nTemplate, ppPage](const PageContext& ctx) -> CDialog* {
      auto* pPage = new CTestPage(nTemplate, ctx);
      *ppPage = pPage;
      return pPage;
    };
  }

  TestEngine* m_pEngine;
  CDialog** m_ppPageA;
  CDialog** m_ppPageB;
};

}  // namespace

void Harness::AddTestTabSet(CKavrinDlg& dlg, int nCameraType) {
  // The test pages stand in for the model's own in every operation its sets use.
  std::vector<TabOperationId> ops;
  switch (nCameraType) {
    case CAMERA_TYPE_ORVIAN:
      ops = {kTabsOrvianFW1, kTabsOrvianFW2};
      break;
    case CAMERA_TYPE_RA32:
      ops = {kTabsRa32};
      break;
    case CAMERA_TYPE_ORVIANPIRL:
      ops = {kTabsPirl};
      break;
    // An unknown type records a failure and leaves ops empty, so the model is still added but has
    // no tabs.
    default:
      ADD_FAILURE() << "no test tab set for camera type " << nCameraType;
  }
  // Ahead of the models: its row and its tabs are found first.
  dlg.AddModel(std::make_unique<TestModel>(&m_engine, nCameraType, ops, &m_pPageA, &m_pPageB), true);
}

void Harness::WriteSettingsFile(const char16_t* pszLines) {
  // A U+FEFF mark comes first. For example "StartupCamera=3\r\n" is 17 units, plus the mark makes
  // 18 units, or 36 bytes.
  const std::u16string text = u"\xFEFF" + std::u16string(pszLines);
  std::ofstream out(m_folder.File(L"Kavrin.cfg").c_str(), std::ios::binary);
  // Writes the UTF-16 units in the machine's byte order, which is little-endian on Windows.
  out.write(reinterpret_cast<const char*>(text.data()), static_cast<std::streamsize>(text.size() * sizeof(char16_t)));
}

void Harness::WriteStartupCamera(int nCamera) {
  const std::string strNumber = std::to_string(nCamera);
  // Widening each char on its own works because a number's text holds only ASCII digits and a
  // minus sign.
  WriteSettingsFile((u"StartupCamera=" + std::u16string(strNumber.begin(), strNumber.end()) + u"\r\n").c_str());
}

// The module path points into the test's folder, the same folder WriteSettingsFile writes to.
// prepare runs before Create, so models and engine rows added there exist when the dialog builds.
// A failed Create returns from Start only, not from the test.
void Harness::Start(const std::function<void(CKavrinDlg&)>& prepare) {
  m_dlg = std::make_unique<CKavrinDlg>();
  m_dlg->m_strModulePath = m_folder.File(L"Kavrin.exe").c_str();
  if (prepare) prepare(*m_dlg);
  ASSERT_TRUE(m_dlg->Create(IDD_KAVRIN_DIALOG));
  m_dlg->ShowWindow(SW_SHOW);
  m_dlg->UpdateWindow();
  testsupport::PumpPending();
}

void Harness::TearDown() {
  // The window is destroyed before the object is released, and messages are pumped before the card
  // folders go, so nothing handled late still finds a card folder missing.
  if (m_dlg && m_dlg->m_hWnd) m_dlg->DestroyWindow();
  m_dlg.reset();
  testsupport::PumpPending();
  CardFolders().clear();
  AfxSetResourceHandle(nullptr);
}

void Harness::DeviceChange() {
  // Sent, not posted, so the dialog has seen the change before the pump handles whatever it
  // queued.
  m_dlg->SendMessage(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
  testsupport::PumpPending();
}

sim::SimSystem::UsbDrive Harness::AttachDrive(wchar_t cLetter, const wchar_t* pszVid, const wchar_t* pszPid,
                                              const sim::SimVolumes::Drive& drive,
                                              std::shared_ptr<sim::SimDevice> pDevice) {
  // Static across the process and pre-incremented: the first drive gets 11, and each later call
  // gets a number no earlier call in the run has used.
  static DWORD nDeviceNumber = 10;
  const sim::SimSystem::UsbDrive usb =
      m_system.AddUsbDrive(cLetter, pszVid, pszPid, ++nDeviceNumber, drive, std::move(pDevice));
  DeviceChange();
  return usb;
}

sim::SimSystem::UsbDrive Harness::AttachCard(wchar_t cLetter, const std::wstring& strFolder, const wchar_t* pszVid,
                                             const wchar_t* pszPid, const sim::SimVolumes::Drive& drive) {
  // The folder stays mapped for as long as CardFolders holds it; mapping the same letter again
  // replaces, and so releases, the earlier mapping.
  auto pFolder = std::make_unique<sim::DriveFolder>(cLetter, strFolder);
  EXPECT_TRUE(pFolder->Ok()) << "cannot map the card letter";
  CardFolders()[cLetter] = std::move(pFolder);
  return AttachDrive(cLetter, pszVid, pszPid, drive, sim::SimCamera::PlainDrive());
}

void Harness::DetachDrive(wchar_t cLetter) {
  m_system.RemoveDrive(cLetter);
  CardFolders().erase(cLetter);
  DeviceChange();
}

void Harness::RefuseEject(const sim::SimSystem::UsbDrive& drive) {
  // Both the USB device node and the disk node get the vetoed answer, so ejecting through either
  // one is refused.
  for (DEVINST node : {drive.usbDevice, drive.disk})
    m_system.m_deviceTree.SetEjectAnswers(node, {{CR_REMOVE_VETOED, PNP_VetoDevice}});
}

std::shared_ptr<sim::SimWebcam> Harness::AttachWebcam(sim::WebcamModel model, const wchar_t* pszInstance) {
  return m_webcams.AddCamera(model, pszInstance);
}

void Harness::Tick(int nTicks) {
  // Every tick goes to the dialog's own poll timer id, sent synchronously; the pump runs once
  // after the last tick.
  for (int i = 0; i < nTicks; ++i) m_dlg->SendMessage(WM_TIMER, m_dlg->m_nPollTimer, 0);
  testsupport::PumpPending();
}

void Harness::SelectRow(int nRow) {
  CListCtrl& list = m_dlg->m_listDrives;
  // Item -1 clears the selection and focus on every row first, so at most one row stays selected;
  // nRow -1 leaves none selected and still sends the click.
  list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  if (nRow >= 0) list.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  NMITEMACTIVATE nm = {};
  nm.hdr.hwndFrom = list.m_hWnd;
  nm.hdr.idFrom = IDC_MAIN_DRIVES;
  // Changing the item state alone does not run the dialog's click handling, so the NM_CLICK
  // notification a mouse click would raise is sent as well.
  nm.hdr.code = NM_CLICK;
  nm.iItem = nRow;
  m_dlg->SendMessage(WM_NOTIFY, IDC_MAIN_DRIVES, reinterpret_cast<LPARAM>(&nm));
  testsupport::PumpPending();
}

// The release goes through the page's pre-translation, as from the message loop.
void Harness::ClickPageControl(CWnd* pPage, int nId) {
  // Focus comes first so the control is focused when the click and the pre-translated release are
  // handled, as after a real mouse click.
  HWND hCtrl = ::GetDlgItem(pPage->m_hWnd, nId);
  ::SetFocus(hCtrl);
  ::SendMessageW(hCtrl, BM_CLICK, 0, 0);
  MSG msg = {hCtrl, WM_LBUTTONUP, 0, 0, 0, {0, 0}};
  CWnd::WalkPreTranslateTree(&msg, m_dlg->m_hWnd);
  testsupport::PumpPending();
}

void Harness::TypeInPageControl(CWnd* pPage, int nId, const wchar_t* pszText) {
  TypeInto(::GetDlgItem(pPage->m_hWnd, nId), pszText);
}

void Harness::TypeInto(HWND hEdit, const wchar_t* pszText) {
  ::SetFocus(hEdit);
  ::SetWindowTextW(hEdit, pszText);
  // WM_KEYUP for 'A' with repeat count 1 and the previous-state and transition bits set, as a
  // released key carries; the new text is already in the edit, so handlers that react to key
  // releases see the typed value.
  MSG msg = {hEdit, WM_KEYUP, 'A', 0xC0000001, 0, {0, 0}};
  CWnd::WalkPreTranslateTree(&msg, m_dlg->m_hWnd);
  testsupport::PumpPending();
}

void Harness::Slide(CWnd* pPage, int nId, int nPos, UINT nScroll) {
  HWND hSlider = ::GetDlgItem(pPage->m_hWnd, nId);
  ::SetFocus(hSlider);
  ::SendMessageW(hSlider, TBM_SETPOS, TRUE, nPos);
  // TBM_SETPOS moves the thumb without notifying the page, so the page gets the scroll messages a
  // drag ends with: the thumb position, then the end of tracking. nScroll chooses which scroll
  // message they are sent as.
  pPage->SendMessage(nScroll, MAKEWPARAM(TB_THUMBPOSITION, nPos), reinterpret_cast<LPARAM>(hSlider));
  pPage->SendMessage(nScroll, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(hSlider));
  MSG msg = {hSlider, WM_LBUTTONUP, 0, 0, 0, {0, 0}};
  CWnd::WalkPreTranslateTree(&msg, m_dlg->m_hWnd);
  testsupport::PumpPending();
}

void Harness::ClickLabel(CWnd* pPage, int nId) {
  HWND hCtrl = ::GetDlgItem(pPage->m_hWnd, nId);
  ::SendMessageW(hCtrl, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  MSG msg = {hCtrl, WM_LBUTTONUP, 0, 0, 0, {0, 0}};
  CWnd::WalkPreTranslateTree(&msg, m_dlg->m_hWnd);
  testsupport::PumpPending();
}

void Harness::ShowTab(int nTab) {
  // As a click on the tab: the notification, not only the page, so that what the dialog
  // does after the page changes (the status text's place) happens too.
  m_dlg->m_tabCtrl.SetCurSel(nTab);
  NMHDR nm = {m_dlg->m_tabCtrl.m_hWnd, static_cast<UINT_PTR>(m_dlg->m_tabCtrl.GetDlgCtrlID()),
              static_cast<UINT>(TCN_SELCHANGE)};
  m_dlg->SendMessage(WM_NOTIFY, nm.idFrom, reinterpret_cast<LPARAM>(&nm));
}

void Harness::PressKey(UINT nKey) {
  MSG msg = {::GetFocus(), WM_KEYDOWN, nKey, 1, 0, {0, 0}};
  // A handler that takes the key ends it there; otherwise the key is translated and dispatched as
  // the message loop would do.
  if (!CWnd::WalkPreTranslateTree(&msg, m_dlg->m_hWnd)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  testsupport::PumpPending();
}

void Harness::ClickButton(int nId, std::vector<ModalDriver::Step> steps) {
  // The driver must exist before the command is sent, because the handler may open a modal window
  // and not return until that window closes.
  ModalDriver driver(std::move(steps), MainWindow());
  m_dlg->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
                     reinterpret_cast<LPARAM>(::GetDlgItem(m_dlg->m_hWnd, nId)));
  testsupport::PumpPending();
  EXPECT_TRUE(driver.WaitFinished()) << "a modal window did not come as expected";
  EXPECT_FALSE(driver.TimedOut());
}

BOOL Harness::MouseMessageAt(POINT pt, UINT nMessage) {
  HWND hUnder = m_dlg->m_hWnd;
  // Descends from the main window to the deepest visible, non-transparent child under the point,
  // and stops when no child is found or the window returns itself.
  for (;;) {
    POINT ptChild = pt;
    ::ScreenToClient(hUnder, &ptChild);
    HWND hChild = ::ChildWindowFromPointEx(hUnder, ptChild, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (!hChild || hChild == hUnder) break;
    hUnder = hChild;
  }
  POINT ptClient = pt;
  ::ScreenToClient(hUnder, &ptClient);
  MSG msg = {hUnder, nMessage, 0, MAKELPARAM(ptClient.x, ptClient.y), ::GetTickCount(), pt};
  // Returns whether a pre-translation handler took the message; nothing is dispatched otherwise.
  return CWnd::WalkPreTranslateTree(&msg, m_dlg->m_hWnd);
}

void Harness::ClickAt(POINT pt, std::vector<ModalDriver::Step> steps) {
  ModalDriver driver(std::move(steps), MainWindow());
  MouseMessageAt(pt, WM_LBUTTONUP);
  testsupport::PumpPending();
  EXPECT_TRUE(driver.WaitFinished()) << "a modal window did not come as expected";
  EXPECT_FALSE(driver.TimedOut());
}

POINT Harness::InfoTextPoint() const {
  CRect rcLine;
  m_dlg->m_staticInfo.GetWindowRect(&rcLine);
  POINT pt = rcLine.CenterPoint();
  RECT rcText;
  // The drawn text's rectangle comes back whether or not the point lies on it.
  m_dlg->GetStaticUnderCursor(&m_dlg->m_staticInfo, &pt, &rcText, FALSE);
  return CRect(rcText).CenterPoint();
}

void Harness::ClickInfoLine(std::vector<ModalDriver::Step> steps) { ClickAt(InfoTextPoint(), std::move(steps)); }

void Harness::HoverInfoLine() {
  const POINT pt = InfoTextPoint();
  ::SetCursorPos(pt.x, pt.y);
  // The message carries no point, which is why the real cursor is placed on the text first.
  m_dlg->SendMessage(WM_MOUSEMOVE);
  testsupport::PumpPending();
}

void Harness::HoldAlt(bool bDown) {
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  // Only the high bit of the Alt entry changes, so later key-state queries on this thread see Alt
  // held or released while every other key keeps its state.
  keys[VK_MENU] = bDown ? 0x80 : 0;
  ::SetKeyboardState(keys);
}

ModalDriver::Step Harness::AnswerEveryBox(std::wstring* pAll, int* pnBoxes, bool bNoneIsFine) {
  auto nIdle = std::make_shared<int>(0);
  auto nSeen = std::make_shared<int>(0);
  auto hLast = std::make_shared<HWND>(nullptr);
  return [=](HWND hBox) {
    if (!hBox) {
      *hLast = nullptr;
      // True only after more than 10 empty polls in a row, that is on the 11th, and only once at
      // least one box was answered or none was needed; a box resets the count.
      return ++*nIdle > 10 && (*nSeen > 0 || bNoneIsFine);
    }
    *nIdle = 0;
    // A box still open from the last call is neither read nor counted again; an empty poll in
    // between clears hLast, so a new box that reuses the handle counts anew.
    if (hBox == *hLast) return false;
    *hLast = hBox;
    ++*nSeen;
    if (pnBoxes) *pnBoxes = *nSeen;
    *pAll += ModalDriver::Text(hBox) + L"\n" + ModalDriver::AllText(hBox) + L"\n";
    const std::vector<int> ids = ModalDriver::ButtonIds(hBox);
    // Clicks the first button the box has; a box without buttons is only read, and it is not
    // clicked or closed.
    if (!ids.empty()) ::SendMessageW(::GetDlgItem(hBox, ids[0]), BM_CLICK, 0, 0);
    return false;
  };
}

void Harness::SetParametersRefused(std::wstring* pRefused, std::wstring* pMismatch) {
  // With safe removal off, nothing happens after the write but the two boxes this waits for.
  m_dlg->m_settings.SafelyRemoveDevice = 0;
  // The second box follows the first at once: wait for it by its text.
  auto mismatchBox = [pMismatch](HWND hBox) {
    if (!hBox || ModalDriver::AllText(hBox).find(L"did not understand") == std::wstring::npos) return false;
    *pMismatch = ModalDriver::AllText(hBox);
    return true;
  };
  ClickButton(IDOK, {ModalDriver::Read(pRefused), ModalDriver::Click(IDOK), mismatchBox, ModalDriver::Click(IDOK),
                     ModalDriver::Closed()});
}

void Harness::CreateProfile(const wchar_t* pszName) {
  ClickButton(IDC_MAIN_CREATE_PROFILE,
              {ModalDriver::Do([pszName](HWND hBox) { ::SetDlgItemTextW(hBox, IDC_PROFILE_NAME, pszName); }),
               ModalDriver::Click(IDOK), ModalDriver::Closed()});
}

void Harness::SelectProfile(const std::wstring& strText) {
  const std::vector<std::wstring> texts = ComboTexts();
  // Selects the last item whose text matches; with no match the selection stays as it was, and the
  // change notification is still sent.
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i] == strText) m_dlg->m_comboProfiles.SetCurSel(static_cast<int>(i));
  m_dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MAIN_PROFILES, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(m_dlg->m_comboProfiles.m_hWnd));
  testsupport::PumpPending();
}

std::vector<Harness::Row> Harness::Rows() const {
  std::vector<Row> rows;
  const CListCtrl& list = m_dlg->m_listDrives;
  for (int i = 0; i < list.GetItemCount(); ++i)
    rows.push_back(
        {list.GetItemText(i, 0).GetString(), list.GetItemText(i, 1).GetString(), list.GetItemText(i, 2).GetString()});
  return rows;
}

int Harness::RowOf(wchar_t cKey) const {
  const std::vector<Row> rows = Rows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].text.empty() && rows[i].text[0] == cKey) return static_cast<int>(i);
  ADD_FAILURE() << "no row for " << static_cast<char>(cKey);
  return -1;
}

int Harness::SelectedRow() const { return m_dlg->m_listDrives.GetNextItem(-1, LVNI_SELECTED); }

std::wstring Harness::Info() const { return m_dlg->m_staticInfo.GetWindowText().GetString(); }

std::vector<std::wstring> Harness::ComboTexts() const {
  std::vector<std::wstring> texts;
  for (int i = 0; i < m_dlg->m_comboProfiles.GetCount(); ++i) {
    CString s;
    m_dlg->m_comboProfiles.GetLBText(i, s);
    texts.push_back(s.GetString());
  }
  return texts;
}

std::wstring Harness::ComboSelection() const {
  const int n = m_dlg->m_comboProfiles.GetCurSel();
  if (n < 0) return std::wstring();
  CString s;
  m_dlg->m_comboProfiles.GetLBText(n, s);
  return s.GetString();
}

bool Harness::Enabled(int nId) const { return ::IsWindowEnabled(::GetDlgItem(m_dlg->m_hWnd, nId)) != FALSE; }

bool Harness::Shown(int nId) const { return ::IsWindowVisible(::GetDlgItem(m_dlg->m_hWnd, nId)) != FALSE; }

std::vector<std::wstring> Harness::TabCaptions() const {
  std::vector<std::wstring> captions;
  for (int i = 0; i < m_dlg->m_tabCtrl.GetItemCount(); ++i) {
    // Captions longer than 63 characters come back cut short by this buffer.
    wchar_t sz[64] = {};
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = sz;
    item.cchTextMax = 64;
    m_dlg->m_tabCtrl.SendMessage(TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    // The control draws its captions itself; the stored text carries a leading mark.
    captions.push_back(sz[0] == L'_' ? sz + 1 : sz);
  }
  return captions;
}

std::wstring Harness::PageText(CWnd* pPage, int nId) const {
  wchar_t sz[256] = {};
  ::GetDlgItemTextW(pPage->m_hWnd, nId, sz, 256);
  return sz;
}

void Harness::Picture(const std::wstring& name) {
  // Invalidates and repaints every child synchronously, then pumps, so the saved image shows the
  // current state and not an old paint.
  m_dlg->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  testsupport::PumpPending();
  testsupport::SaveWindowPng(m_dlg->m_hWnd, name);
}

bool Harness::Checked(CWnd* pPage, int nId) const {
  // A null page counts as unchecked rather than failing.
  return pPage && ::SendMessageW(::GetDlgItem(pPage->m_hWnd, nId), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int Harness::SliderPos(CWnd* pPage, int nId) const {
  return static_cast<int>(::SendDlgItemMessageW(pPage->m_hWnd, nId, TBM_GETPOS, 0, 0));
}

void Harness::PictureEveryTab(const std::wstring& strPrefix, const std::vector<std::wstring>& names) {
  std::vector<const wchar_t*> texts;
  // The pointers stay valid only while names lives, which covers the call below.
  for (const std::wstring& name : names) texts.push_back(name.c_str());
  PictureEveryTab(strPrefix, texts);
}

void Harness::PictureEveryTab(const std::wstring& strPrefix, const std::vector<const wchar_t*>& names) {
  // Pictures as many tabs as both the tab control and names allow, and leaves tab 0 showing at the
  // end.
  for (int i = 0; i < m_dlg->m_tabCtrl.GetItemCount() && i < static_cast<int>(names.size()); ++i) {
    ShowTab(i);
    Picture(strPrefix + names[static_cast<size_t>(i)]);
  }
  ShowTab(0);
}

}  // namespace e2e
