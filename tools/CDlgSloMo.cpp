/*
 * Patches the time scale of a batch of media files so they play slower or faster. Files enter the
 * list by drop or the file dialog, with duplicates refused. m_files keeps each path and its last
 * result, and RefreshFileList sorts it and redraws the list view. UpdateControls re-derives the
 * warning line, the read-only states and whether Modify may run, from the factor, the typed time
 * scale and the destination. Modify patches the files one by one on this thread through
 * CSloMoPatcher, which pumps messages between blocks so Abort can set m_bAbort. While m_bBusy is
 * set, the children stay disabled and closing is refused.
 */
#include "tools/CDlgSloMo.h"

#include <shellapi.h>

#include <algorithm>
#include <cwchar>

#include "app/ScaledDialog.h"
#include "platform/AfxMessageBox.h"
#include "platform/BrowseForFolder.h"
#include "platform/CDC.h"
#include "platform/CFileDialog.h"
#include "platform/CFont.h"
#include "platform/CWaitCursor.h"
#include "platform/PumpMessages.h"
#include "res/tools_ids.h"
#include "tools/CompareByFirstString.h"
#include "tools/TimeScalePatch.h"
#include "controls/CLayoutHelper.h"

namespace {

struct SpeedFactor {
  const wchar_t* pszText;  // shown when the string table has no text
  DWORD nTimeScale;
};
// A time scale is 30000 times the factor: 0.5x gives 15000 and 4x gives 120000. kDefaultFactor and
// the string ids IDS_SLOMO_FACTOR_FIRST + i follow this order.
constexpr SpeedFactor kFactors[] = {
    {L"0.125x", 3750}, {L"0.25x", 7500}, {L"0.5x", 15000}, {L"1x", 30000},  {L"1.25x", 37500}, {L"1.5x", 45000},
    {L"1.75x", 52500}, {L"2x", 60000},   {L"4x", 120000},  {L"8x", 240000}, {L"16x", 480000},  {L"32x", 960000},
};
constexpr int kDefaultFactor = 3;         // "1x"
// Only a value above the limit warns; 2x itself (60000) does not, since the test is strict.
constexpr DWORD kSmoothLimit = 60000;     // above 2x playback may stutter
constexpr DWORD kBrowseFlags = 0x1043;    // file-system folders, no domain, new style, computers
constexpr DWORD kFileNameBuffer = 32767;  // characters of the file dialog's name buffer
constexpr DWORD kFileNamesTransferred = 32765;
constexpr COLORREF kWarningColour = RGB(255, 0, 0);
constexpr COLORREF kProgressColour = RGB(0, 0, 255);
constexpr wchar_t kMediaFilter[] = L"Media Files (*.mov;*.mp4)|*.mov; *.mp4|All Files (*.*)|*.*||";

// Children a batch leaves enabled, besides Abort.
constexpr int kAlwaysEnabled[] = {IDC_SLOMO_CURRENT_FILE, IDC_SLOMO_PROGRESS, IDC_SLOMO_HINT, IDC_SLOMO_ABORT};

CString LoadText(UINT nId) {
  CString str;
  str.LoadString(nId);
  return str;
}

CString FactorText(int i) {
  // The string table wins, and an empty load falls back to the built-in text. Combo items are
  // later matched against this same text.
  CString str = LoadText(IDS_SLOMO_FACTOR_FIRST + i);
  return str.IsEmpty() ? CString(kFactors[i].pszText) : str;
}

CString NumberText(const wchar_t* pszFormat, ULONGLONG nValue) {
  CString str;
  str.Format(pszFormat, nValue);
  return str;
}

// "C:\v\a.mov" gives "C:\v\"; a path without a backslash gives an empty string.
CString FolderOf(const CString& strPath) { return strPath.Left(strPath.ReverseFind(L'\\') + 1); }

}  // namespace

// The patcher as the dialog runs it: progress on its line, the dialog kept alive, Abort.
class CSloMoPatcher : public CTimeScalePatcher {
 public:
  CSloMoPatcher(CDlgSloMo& dlg, const CString& strBatch) : m_dlg(dlg), m_strBatch(strBatch) {}

 protected:
  // An Abort clicked while the last bytes were read comes too late: the whole copy is made.
  bool OnBlockRead(ULONGLONG nDone, ULONGLONG nTotal, UINT nBlocks) override {
    // Abort is seen only here, between blocks; false is returned as soon as the flag is set.
    if (m_dlg.m_bAbort) return false;
    // The progress line is redrawn only when the block count enters a new group of
    // kProgressEveryBlocks blocks. Since m_nLastBlocks starts at 0, the first group boundary
    // brings the first update.
    if (nBlocks / kProgressEveryBlocks != m_nLastBlocks / kProgressEveryBlocks) {
      CString str;
      str.Format(L"%s - %s / %s", m_strBatch.GetString(), FormatByteSize(nDone).GetString(),
                 FormatByteSize(nTotal).GetString());
      m_dlg.m_staticProgress.SetWindowText(str);
      m_dlg.m_staticProgress.UpdateWindow();
    }
    m_nLastBlocks = nBlocks;
    // Pending messages are handled here, which is how a click on Abort reaches OnBnClickedAbort
    // while the batch runs on this thread.
    PumpMessages();
    return true;
  }
  void ShowMessage(const CString& strText) override { AfxMessageBox(strText, MB_OK); }

 private:
  CDlgSloMo& m_dlg;  // borrowed
  CString m_strBatch;
  UINT m_nLastBlocks = 0;
};

const MessageMap* CDlgSloMo::GetMessageMap() const {
  static const MessageMap map(CDialogEx::GetMessageMap(),
                              {
                                  msg::Message<WM_DROPFILES>(&CDlgSloMo::OnDropFilesMsg),
                                  msg::Command(IDC_SLOMO_SELECT_FILES, &CDlgSloMo::OnBnClickedSelectFiles),
                                  msg::Command(IDC_SLOMO_BROWSE, &CDlgSloMo::OnBnClickedBrowse),
                                  msg::Command(IDC_SLOMO_USE_DEST, &CDlgSloMo::OnBnClickedUseDest),
                                  msg::Command(IDC_SLOMO_MODIFY, &CDlgSloMo::OnBnClickedModify),
                                  msg::Command(IDC_SLOMO_DECIMAL, &CDlgSloMo::OnBnClickedDecimal),
                                  msg::Command(IDC_SLOMO_HEX, &CDlgSloMo::OnBnClickedHex),
                                  msg::Command(IDC_SLOMO_MANUAL, &CDlgSloMo::OnBnClickedManual),
                                  msg::Command(IDC_SLOMO_CLEAR_ALL, &CDlgSloMo::OnBnClickedClearAll),
                                  msg::Command(IDC_SLOMO_CLEAR_SELECTED, &CDlgSloMo::OnBnClickedClearSelected),
                                  msg::Command(IDCANCEL, &CDlgSloMo::OnBnClickedExit),
                                  msg::Command(IDC_SLOMO_ABORT, &CDlgSloMo::OnBnClickedAbort),
                                  msg::Control(EN_CHANGE, IDC_SLOMO_DEST, &CDlgSloMo::OnChange),
                                  msg::Control(EN_CHANGE, IDC_SLOMO_TIMESCALE, &CDlgSloMo::OnChange),
                                  msg::Control(CBN_SELCHANGE, IDC_SLOMO_FACTOR, &CDlgSloMo::OnCbnSelchangeFactor),
                                  msg::Notify(LVN_ITEMCHANGED, IDC_SLOMO_LIST, &CDlgSloMo::OnLvnItemchangedList),
                                  msg::Destroy(&CDlgSloMo::OnDestroy),
                                  msg::Size(&CDlgSloMo::OnSize),
                                  msg::Plain<WM_CLOSE>(&CDlgSloMo::OnClose),
                                  msg::CtlColor(&CDlgSloMo::OnCtlColor),
                              });
  return &map;
}

CDlgSloMo::CDlgSloMo(CWnd* pParent) : CDialogEx(IDD_SLOMO, pParent) {}

CDlgSloMo::~CDlgSloMo() = default;

void CDlgSloMo::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  const std::pair<int, CWnd*> controls[] = {
      {IDC_SLOMO_LIST, &m_list},
      {IDC_SLOMO_FACTOR, &m_comboFactor},
      {IDC_SLOMO_TIMESCALE, &m_editTimeScale},
      {IDC_SLOMO_DEST, &m_editDest},
      {IDC_SLOMO_MODIFY, &m_btnModify},
      {IDCANCEL, &m_btnExit},
      {IDC_SLOMO_ABORT, &m_btnAbort},
      {IDC_SLOMO_USE_DEST, &m_checkDest},
      {IDC_SLOMO_MANUAL, &m_checkManual},
      {IDC_SLOMO_DECIMAL, &m_radioDecimal},
      {IDC_SLOMO_HEX, &m_radioHex},
      {IDC_SLOMO_SELECT_FILES, &m_btnSelectFiles},
      {IDC_SLOMO_BROWSE, &m_btnBrowse},
      {IDC_SLOMO_CLEAR_ALL, &m_btnClearAll},
      {IDC_SLOMO_CLEAR_SELECTED, &m_btnClearSelected},
      {IDC_SLOMO_FILE_COUNT, &m_staticCount},
      {IDC_SLOMO_CLEAR_ALL_TEXT, &m_staticClearAll},
      {IDC_SLOMO_CLEAR_ONE_TEXT, &m_staticClearOne},
      {IDC_SLOMO_CLEAR_SOME_TEXT, &m_staticClearSome},
      {IDC_SLOMO_SELECT_FILES_TEXT, &m_staticSelectFiles},
      {IDC_SLOMO_CURRENT_FILE, &m_staticCurrentFile},
      {IDC_SLOMO_PROGRESS, &m_staticProgress},
      {IDC_SLOMO_HINT, &m_staticHint},
  };
  // Each pair binds a control id to its member in one loop.
  for (const auto& c : controls) DDX_Control(pDX, c.first, *c.second);
}

BOOL CDlgSloMo::OnInitDialog() {
  CDialogEx::OnInitDialog();
  // SetUpControls creates the warning line, and UpdateControls does nothing until that line
  // exists, so it must come first.
  SetUpControls();
  ::DragAcceptFiles(m_hWnd, TRUE);
  UpdateControls();
  MakeScalingLayout(this);
  ResizeByFactors(this, m_fScaleX, m_fScaleY);
  // Icons come last, so the square buttons take the combo's scaled height.
  SetIcons();
  return TRUE;
}

void CDlgSloMo::SetUpControls() {
  // The warning line shares the current-file line's place; Abort takes Exit's.
  CRect rc;
  m_staticCurrentFile.GetWindowRect(&rc);
  ScreenToClient(&rc);
  // The copy keeps the current-file line's style without WS_VISIBLE, so it starts hidden in the
  // same place.
  m_staticWarning.Create(m_staticCurrentFile.GetWindowText(), m_staticCurrentFile.GetStyle() & ~WS_VISIBLE, rc, this);
  m_staticWarning.SetFont(m_staticCurrentFile.GetFont());
  m_btnExit.GetWindowRect(&rc);
  ScreenToClient(&rc);
  m_btnAbort.MoveWindow(&rc);
  m_btnAbort.ShowWindow(SW_HIDE);
  m_staticClearOne.GetWindowRect(&rc);
  ScreenToClient(&rc);
  m_staticClearSome.MoveWindow(&rc);
  m_staticClearSome.ShowWindow(SW_HIDE);

  const CString strColumns = LoadText(IDS_SLOMO_COLUMNS);
  int iStart = 0;
  // The column titles come as one ';'-separated string, so "Name;Folder;Status" makes columns 0, 1
  // and 2. Tokenize sets iStart below 0 once no token is left. RefreshFileList fills columns 0 to
  // 2.
  for (int nCol = 0;; ++nCol) {
    const CString strColumn = strColumns.Tokenize(L";", iStart);
    if (iStart < 0) break;
    m_list.InsertColumn(nCol, strColumn);
  }
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  // Drawing the empty list gives the columns their widths.
  RefreshFileList(-1);

  m_staticHint.SetWindowText(LoadText(IDS_SLOMO_MANUAL_HINT));
  // The texts with their '$' are kept before anything is filled in, because FillDollar later
  // overwrites the window texts.
  m_strCountText = m_staticCount.GetWindowText();
  m_strClearSomeText = m_staticClearSome.GetWindowText();
  m_strCurrentFileText = m_staticCurrentFile.GetWindowText();
  for (CWnd* p : std::initializer_list<CWnd*>{&m_staticCount, &m_staticClearAll, &m_staticClearOne, &m_staticClearSome,
                                              &m_btnClearAll, &m_btnClearSelected, &m_staticCurrentFile})
    p->ShowWindow(SW_HIDE);
  m_staticProgress.SetWindowText(L"");
  m_staticProgress.ShowWindow(SW_HIDE);

  for (int i = 0; i < static_cast<int>(std::size(kFactors)); ++i) m_comboFactor.AddString(FactorText(i));
  m_comboFactor.SetCurSel(kDefaultFactor);
  m_radioDecimal.SetCheck(BST_CHECKED);
  m_radioHex.SetCheck(BST_UNCHECKED);
  m_editTimeScale.m_bDecimal = 1;
  // Ten digits hold any 32-bit decimal, up to 4294967295.
  m_editTimeScale.m_nMaxLength = 10;

  m_checkDest.SetCheck(m_bUsePatchDestDir ? BST_CHECKED : BST_UNCHECKED);
  // The box shows the saved folder only when a destination is used, otherwise the original-folder
  // text.
  m_editDest.SetWindowText(m_bUsePatchDestDir ? m_strPatchDestDir : LoadText(IDS_SLOMO_ORIGINAL_FOLDER));
}

void CDlgSloMo::SetIcons() {
  // Square buttons as high as the combo box.
  CRect rcCombo;
  m_comboFactor.GetWindowRect(&rcCombo);
  const int nSide = rcCombo.Height();
  const std::pair<CButton*, UINT> buttons[] = {{&m_btnSelectFiles, IDI_SLOMO_FILES},
                                               {&m_btnBrowse, IDI_SLOMO_FILES},
                                               {&m_btnClearAll, IDI_SLOMO_CLEAR_ALL},
                                               {&m_btnClearSelected, IDI_SLOMO_CLEAR_SELECTED}};
  // Icons are 6 pixels smaller than the button side, at least 8. A 24-pixel combo gives 24-pixel
  // square buttons with 18-pixel icons, and each handle is kept for OnDestroy.
  const int nIcon = std::max(8, nSide - 6);
  for (size_t i = 0; i < std::size(buttons); ++i) {
    CRect rc;
    buttons[i].first->GetWindowRect(&rc);
    ScreenToClient(&rc);
    buttons[i].first->MoveWindow(rc.left, rc.top, nSide, nSide);
    m_hIcons[i] = static_cast<HICON>(
        ::LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(buttons[i].second), IMAGE_ICON, nIcon, nIcon, 0));
    buttons[i].first->SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(m_hIcons[i]));
  }
}

void CDlgSloMo::OnSize(UINT nType, int cx, int cy) {
  CDialogEx::OnSize(nType, cx, cy);
  LayoutAndSetFont(m_pLayout.get(), this, m_pDialogFont, nType, cx, cy);
}

// --- The file list ---------------------------------------------------------------------------

void CDlgSloMo::AddFiles(const std::vector<CString>& paths) {
  // A path equal to one already listed, including one added earlier in the same call, is counted
  // and skipped. The comparison is exact, so another letter case counts as a new file. After the
  // redraw, one message gives the count.
  int nDuplicates = 0;
  for (const CString& strPath : paths) {
    const bool bKnown =
        std::any_of(m_files.begin(), m_files.end(), [&](const auto& p) { return p->strPath == strPath; });
    if (bKnown) {
      ++nDuplicates;
      continue;
    }
    auto record = std::make_unique<FileRecord>();
    record->strPath = strPath;
    m_files.push_back(std::move(record));
  }
  RefreshFileList(-1);
  UpdateControls();
  if (nDuplicates > 0) {
    BringWindowToTop();
    AfxMessageBox(FillDollar(LoadText(IDS_SLOMO_DUPLICATES), NumberText(L"%I64u", nDuplicates)), MB_OK);
  }
}

LRESULT CDlgSloMo::OnDropFilesMsg(WPARAM wParam, LPARAM) {
  OnDropFiles(reinterpret_cast<HDROP>(wParam));
  return 0;
}

void CDlgSloMo::OnDropFiles(HDROP hDrop) {
  // A disabled list marks a running batch, since EnableChildren turns the list off.
  if (!m_list.IsWindowEnabled()) {
    // A batch runs: refused, and no further drops until it ends.
    ::DragFinish(hDrop);
    ::DragAcceptFiles(m_hWnd, FALSE);
    return;
  }
  std::vector<CString> paths;
  // Index 0xFFFFFFFF asks for the number of dropped files. For each file, one call gets the length
  // and the next copies it with room for the terminator.
  const UINT nFiles = ::DragQueryFileW(hDrop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < nFiles; ++i) {
    const UINT nLength = ::DragQueryFileW(hDrop, i, nullptr, 0);
    CString strPath;
    ::DragQueryFileW(hDrop, i, strPath.GetBuffer(static_cast<int>(nLength)), nLength + 1);
    strPath.ReleaseBuffer();
    paths.push_back(strPath);
  }
  ::DragFinish(hDrop);
  AddFiles(paths);
}

void CDlgSloMo::OnBnClickedSelectFiles() {
  CFileDialog dlg(TRUE, nullptr, m_strPatchSourceDir,
                  OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kMediaFilter,
                  this);
  // The buffer is one longer than nMaxFile and zero-filled, so the source folder copied in as the
  // starting name stays terminated.
  std::wstring buffer(kFileNameBuffer + 1, L'\0');
  std::copy_n(m_strPatchSourceDir.GetString(), std::min<size_t>(m_strPatchSourceDir.GetLength(), kFileNameBuffer),
              buffer.begin());
  dlg.m_ofn.lpstrFile = buffer.data();
  dlg.m_ofn.nMaxFile = kFileNameBuffer;
  if (dlg.DoModal() != IDOK) return;
  std::vector<CString> paths;
  // Each name is summed with one separator. Past kFileNamesTransferred a message follows, after
  // the names that did arrive have been added.
  size_t nCharacters = 0;
  for (size_t nPos = dlg.GetStartPosition(); nPos != 0;) {
    paths.push_back(dlg.GetNextPathName(nPos));
    nCharacters += paths.back().GetLength() + 1;
  }
  AddFiles(paths);
  if (nCharacters > kFileNamesTransferred) AfxMessageBox(LoadText(IDS_SLOMO_NAMES_CUT), MB_OK);
}

void CDlgSloMo::OnBnClickedClearAll() {
  m_files.clear();
  RefreshFileList(-1);
  UpdateControls();
}

void CDlgSloMo::OnBnClickedClearSelected() {
  // Rows are read before any redraw, so GetNextItem's indices stay valid while m_files shrinks.
  // The path is rebuilt as the folder column plus the name column, which RefreshFileList wrote
  // from the same path.
  for (int i = m_list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = m_list.GetNextItem(i, LVNI_SELECTED)) {
    const CString strPath = m_list.GetItemText(i, 1) + m_list.GetItemText(i, 0);
    m_files.erase(std::remove_if(m_files.begin(), m_files.end(), [&](const auto& p) { return p->strPath == strPath; }),
                  m_files.end());
  }
  RefreshFileList(-1);
  UpdateControls();
}

void CDlgSloMo::RefreshFileList(int nIndex) {
  m_list.DeleteAllItems();
  if (!m_files.empty()) {
    // A stable sort keeps equally ranked files in the order they were added. The first file's
    // folder becomes the file dialog's starting folder.
    std::stable_sort(m_files.begin(), m_files.end(),
                     [](const auto& a, const auto& b) { return CompareByFirstString(a.get(), b.get()) < 0; });
    m_strPatchSourceDir = FolderOf(m_files.front()->strPath);
  }
  for (size_t i = 0; i < m_files.size(); ++i) {
    const CString& strPath = m_files[i]->strPath;
    const int nRow = m_list.InsertItem(static_cast<int>(i), strPath.Mid(strPath.ReverseFind(L'\\') + 1));
    m_list.SetItemText(nRow, 1, FolderOf(strPath));
    m_list.SetItemText(nRow, 2, PatchStatusText(m_files[i]->nResult));
  }
  CRect rc;
  m_list.GetClientRect(&rc);
  // For a 500-pixel client area: status 100, name 150, folder 250. The folder loses the scroll
  // bar's width when there are more rows than fit on a page.
  const int nStatus = rc.Width() / 5;
  const int nName = nStatus * 3 / 2;
  int nFolder = rc.Width() - nStatus - nName;
  if (m_list.GetItemCount() > static_cast<int>(m_list.SendMessage(LVM_GETCOUNTPERPAGE)))
    nFolder -= ::GetSystemMetrics(SM_CYVSCROLL);
  m_list.SetColumnWidth(0, nName);
  m_list.SetColumnWidth(1, nFolder);
  m_list.SetColumnWidth(2, nStatus);
  const int nCount = m_list.GetItemCount();
  // During a batch nIndex is the file just done, and the row after it is scrolled into view. With
  // 5 rows, index 4 is clamped to row 4.
  if (nIndex >= 0 && nCount > 0) m_list.EnsureVisible(std::min(nIndex + 1, nCount - 1), FALSE);

  if (nCount > 0) m_staticCount.SetWindowText(FillDollar(m_strCountText, NumberText(L"%I64u", nCount)));
  m_staticCount.ShowWindow(nCount > 0 ? SW_SHOW : SW_HIDE);
  UpdateClearControls();
}

// The clear texts and buttons show only when there are rows. With more than one row selected, the
// "clear some" text shows the count. Otherwise the "clear one" text shows, enabled only for
// exactly one selection outside a batch.
void CDlgSloMo::UpdateClearControls() {
  const int nRows = m_list.GetItemCount();
  const int nSelected = static_cast<int>(m_list.SendMessage(LVM_GETSELECTEDCOUNT));
  const int nShow = nRows > 0 ? SW_SHOW : SW_HIDE;
  m_staticClearAll.ShowWindow(nShow);
  m_btnClearAll.ShowWindow(nShow);
  m_btnClearSelected.ShowWindow(nShow);
  if (nRows == 0) {
    m_staticClearOne.ShowWindow(SW_HIDE);
    m_staticClearSome.ShowWindow(SW_HIDE);
    return;
  }
  m_btnClearSelected.EnableWindow(nSelected > 0 && !m_bBusy);
  if (nSelected > 1) {
    m_staticClearSome.SetWindowText(FillDollar(m_strClearSomeText, NumberText(L"%I64u", nSelected)));
    m_staticClearSome.ShowWindow(SW_SHOW);
    m_staticClearOne.ShowWindow(SW_HIDE);
  } else {
    m_staticClearOne.EnableWindow(nSelected == 1 && !m_bBusy);
    m_staticClearOne.ShowWindow(SW_SHOW);
    m_staticClearSome.ShowWindow(SW_HIDE);
  }
}

void CDlgSloMo::OnLvnItemchangedList(NMHDR*, LRESULT* pResult) {
  // During a batch, selection changes leave the clear controls as the batch set them.
  if (!m_bBusy) UpdateClearControls();
  *pResult = 0;
}

// --- Time scale and destination ---------------------------------------------------------------

void CDlgSloMo::GetTimeScaleFromFactor() {
  CString strText;
  const int nSel = m_comboFactor.GetCurSel();
  if (nSel >= 0) m_comboFactor.GetLBText(nSel, strText);
  DWORD nTimeScale = 0;
  // The factor is found by its shown text; no selection or no match writes 0. 1x is written as
  // "30000", or as "7530" in hexadecimal display.
  for (int i = 0; i < static_cast<int>(std::size(kFactors)); ++i)
    if (strText == FactorText(i)) nTimeScale = kFactors[i].nTimeScale;
  m_editTimeScale.SetWindowText(NumberText(m_bHexDisplay ? L"%I64x" : L"%I64u", nTimeScale));
}

void CDlgSloMo::ShowWarning(UINT nTextId) {
  m_staticWarning.SetWindowText(LoadText(nTextId));
  m_staticWarning.ShowWindow(SW_SHOW);
}

void CDlgSloMo::SpeedWarning() {
  // Any warning already visible is kept, so an empty or invalid message is not replaced by the
  // speed warning.
  if (m_staticWarning.IsWindowVisible()) return;
  if (ParseTimeScale(m_editTimeScale.GetWindowText(), IsDecimal()) > kSmoothLimit) ShowWarning(IDS_SLOMO_SPEED_WARNING);
}

void CDlgSloMo::UpdateControls() {
  // The flag stops a nested run, since writing the time-scale text here can send an EN_CHANGE back
  // into this method. The early return also covers calls made before SetUpControls created the
  // warning line.
  if (m_bInUpdate || !m_staticWarning.IsWindow()) return;
  m_bInUpdate = true;
  // Each run starts without a warning and shows at most one: empty, invalid or too fast.
  m_staticWarning.ShowWindow(SW_HIDE);
  bool bValid = true;
  m_comboFactor.EnableWindow(!IsManual());
  m_editTimeScale.SetReadOnly(!IsManual());
  if (!IsManual()) GetTimeScaleFromFactor();
  const int nCheck = CheckTimeScaleText(m_editTimeScale.GetWindowText(), IsDecimal());
  if (nCheck == TIMESCALE_VALID) {
    SpeedWarning();
  } else {
    bValid = false;
    ShowWarning(nCheck == TIMESCALE_EMPTY ? IDS_SLOMO_EMPTY : IDS_SLOMO_INVALID);
  }
  // During a batch the destination, the clear controls and Modify are left alone.
  if (!m_bBusy) {
    bool bDestination = true;
    m_editDest.SetReadOnly(!UsesDestination());
    m_btnBrowse.EnableWindow(UsesDestination());
    m_bUsePatchDestDir = UsesDestination() ? 1 : 0;
    if (UsesDestination()) {
      const CString strDest = m_editDest.GetWindowText();
      bDestination = !strDest.IsEmpty() && ::GetFileAttributesW(strDest) != INVALID_FILE_ATTRIBUTES;
    }
    UpdateClearControls();
    // Modify needs a valid time scale, an existing destination when one is used, and at least one
    // row.
    m_btnModify.EnableWindow(bValid && bDestination && m_list.GetItemCount() > 0);
  }
  m_bInUpdate = false;
}

void CDlgSloMo::OnCbnSelchangeFactor() {
  UpdateControls();
  GetTimeScaleFromFactor();
  SpeedWarning();
}

void CDlgSloMo::OnBnClickedManual() {
  // The first update applies the new manual state; the last one checks the value written in
  // between.
  UpdateControls();
  m_bInUpdate = true;  // the factor's value goes in as it is
  GetTimeScaleFromFactor();
  m_bInUpdate = false;
  UpdateControls();
}

void CDlgSloMo::SwitchBase(bool bToHex) {
  if (bToHex == m_bHexDisplay) return;
  // The text is read in the base being left. Switching to hex parses "30000" as decimal and writes
  // "7530"; switching back reads "7530" as 30000. An empty text reads as 0.
  const ULONGLONG nValue = std::wcstoull(m_editTimeScale.GetWindowText(), nullptr, bToHex ? 10 : 16);
  // A time scale has 32 bits. A larger decimal value has no hexadecimal text of 8 digits and
  // no other number may stand for it: it stays as typed, in decimal, marked invalid.
  if (bToHex && nValue > 0xFFFFFFFFULL) {
    m_radioDecimal.SetCheck(BST_CHECKED);
    m_radioHex.SetCheck(BST_UNCHECKED);
    UpdateControls();
    return;
  }
  m_bHexDisplay = bToHex;
  // The edit's input filter and length follow the base: 8 hexadecimal or 10 decimal digits.
  m_editTimeScale.m_bHex = bToHex ? 1 : 0;
  m_editTimeScale.m_bDecimal = bToHex ? 0 : 1;
  m_editTimeScale.m_nMaxLength = bToHex ? 8 : 10;
  m_editTimeScale.SetWindowText(NumberText(bToHex ? L"%I64x" : L"%I64d", nValue));
  UpdateControls();
}

void CDlgSloMo::OnBnClickedDecimal() { SwitchBase(false); }

void CDlgSloMo::OnBnClickedHex() { SwitchBase(true); }

void CDlgSloMo::OnBnClickedUseDest() {
  // The check box has already changed when this runs. Turning it on restores the saved folder;
  // turning it off saves the typed folder and shows the original-folder text.
  if (UsesDestination()) {
    m_editDest.SetWindowText(m_strPatchDestDir);
  } else {
    m_strPatchDestDir = m_editDest.GetWindowText();
    m_editDest.SetWindowText(LoadText(IDS_SLOMO_ORIGINAL_FOLDER));
  }
  UpdateControls();
}

void CDlgSloMo::OnBnClickedBrowse() {
  CString strFolder;
  // A cancelled browse changes nothing; browsing starts from the folder in the box.
  if (!BrowseForFolder(m_hWnd, LoadText(IDS_SLOMO_BROWSE_TITLE), kBrowseFlags, m_editDest.GetWindowText(), strFolder))
    return;
  m_strPatchDestDir = strFolder;
  m_editDest.SetWindowText(strFolder);
}

// --- The batch ---------------------------------------------------------------------------------

int CDlgSloMo::PatchFile(const CString& strPath, int nFile, int nFiles) {
  CWaitCursor wait;
  CString strBatch;
  // The second of five files passes 2 and 5 to the resource's format.
  strBatch.Format(IDS_PATCH_FILE_OF, nFile, nFiles);
  const DWORD nTimeScale = ParseTimeScale(m_editTimeScale.GetWindowText(), IsDecimal());
  // Without a destination, the patched copy goes to the source file's own folder.
  const CString strDest = UsesDestination() ? m_editDest.GetWindowText() : FolderOf(strPath);
  CSloMoPatcher patcher(*this, strBatch);
  return patcher.Patch(strPath, strDest, nTimeScale);
}

void CDlgSloMo::EnableChildren(BOOL bEnable) {
  for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    const int nId = ::GetDlgCtrlID(h);
    // Every other child, the file list included, is switched; OnDropFiles reads the disabled list
    // as a running batch.
    if (std::find(std::begin(kAlwaysEnabled), std::end(kAlwaysEnabled), nId) == std::end(kAlwaysEnabled))
      ::EnableWindow(h, bEnable);
  }
}

void CDlgSloMo::OnBnClickedModify() {
  // A second start while one runs, or a start with no files, is ignored.
  if (m_bBusy || m_files.empty()) return;
  m_bBusy = true;
  m_bAbort = false;
  m_btnExit.ShowWindow(SW_HIDE);
  m_btnAbort.ShowWindow(SW_SHOW);
  m_staticWarning.ShowWindow(SW_HIDE);
  // All results are reset first, so files left after an Abort show as not processed.
  for (auto& record : m_files) record->nResult = PATCH_NOT_PROCESSED;
  RefreshFileList(-1);
  EnableChildren(FALSE);

  int nOk = 0, nFailed = 0;
  const int nFiles = static_cast<int>(m_files.size());
  for (int i = 0; i < nFiles; ++i) {
    const CString strPath = m_files[i]->strPath;
    m_staticCurrentFile.SetWindowText(FillDollar(m_strCurrentFileText, strPath));
    m_staticCurrentFile.ShowWindow(SW_SHOW);
    m_staticCurrentFile.UpdateWindow();
    m_staticProgress.SetWindowText(L"");
    m_staticProgress.ShowWindow(SW_SHOW);
    m_files[i]->nResult = PatchFile(strPath, i + 1, nFiles);
    // Any result other than PATCH_OK counts as failed.
    ++(m_files[i]->nResult == PATCH_OK ? nOk : nFailed);
    RefreshFileList(i);
    // Abort is checked only after the current file's Patch returns. The remaining files keep
    // PATCH_NOT_PROCESSED and count in neither total.
    if (m_bAbort) break;
  }

  EnableChildren(TRUE);
  m_staticCurrentFile.ShowWindow(SW_HIDE);
  m_staticProgress.ShowWindow(SW_HIDE);
  m_bBusy = false;
  // The redraw follows clearing m_bBusy, so the clear controls can be enabled again.
  RefreshFileList(-1);
  m_btnAbort.ShowWindow(SW_HIDE);
  m_btnExit.ShowWindow(SW_SHOW);
  ::DragAcceptFiles(m_hWnd, TRUE);  // a drop refused during the batch turned it off
  UpdateControls();
  ShowSummary(nOk, nFailed);
  m_bAbort = false;
}

void CDlgSloMo::ShowSummary(int nOk, int nFailed) {
  CString strText;
  // Three modified and one not give two lines; both zero give the none-modified text.
  if (nOk > 0) strText = FillDollar(LoadText(IDS_SLOMO_MODIFIED), NumberText(L"%I64u", nOk));
  if (nOk > 0 && nFailed > 0) strText += L"\n";
  if (nFailed > 0) strText += FillDollar(LoadText(IDS_SLOMO_NOT_MODIFIED), NumberText(L"%I64u", nFailed));
  if (strText.IsEmpty()) strText = LoadText(IDS_SLOMO_NONE_MODIFIED);
  AfxMessageBox(strText, MB_OK);
}

void CDlgSloMo::OnBnClickedAbort() {
  // While a batch runs, Abort only sets the flag the patcher reads, and Exit and closing are
  // ignored.
  if (m_bBusy) m_bAbort = true;
}

void CDlgSloMo::OnBnClickedExit() {
  if (!m_bBusy) EndDialog(IDCANCEL);
}

void CDlgSloMo::OnClose() {
  if (!m_bBusy) Default();
}

// --- Keyboard, clicks on texts, colours, end ------------------------------------------------

CRect CDlgSloMo::TextRectOf(CWnd* pWnd) {
  // Returns the part of the control, in screen coordinates, where its text is drawn. For a control
  // that is not a static, this is the window rectangle cut to the text's width.
  CRect rc;
  pWnd->GetWindowRect(&rc);
  const CString strText = pWnd->GetWindowText();
  CDC* pDC = pWnd->GetDC();
  CFont* pOld = pDC->SelectObject(pWnd->GetFont());
  const CSize sizeText = pDC->GetTextExtent(strText);
  const CSize sizeBar = pDC->GetTextExtent(CString(L"|"));
  pDC->SelectObject(pOld);
  pWnd->ReleaseDC(pDC);

  if (pWnd->GetClassName().CompareNoCase(L"Static") != 0) {
    rc.right = std::min<LONG>(rc.right, rc.left + sizeText.cx);
    return rc;
  }
  const DWORD dwStyle = pWnd->GetStyle();
  // A static taller than wide is taken as upright text. The length is the text width plus one '|'
  // width, and the thickness is the text height less 2, each clipped to the control. A centred
  // 200x20 static with 80-pixel text and a 4-pixel bar gives length 84 and start 58, so x 58 to
  // 142.
  const bool bUpright = rc.Height() > rc.Width();  // text turned by 90 degrees
  const int nAlong = bUpright ? rc.Height() : rc.Width();
  const int nAcross = bUpright ? rc.Width() : rc.Height();
  const int nLength = std::min<int>(sizeText.cx + sizeBar.cx, nAlong);
  const int nThickness = std::min<int>(std::max<int>(sizeText.cy - 2, 0), nAcross);
  int nStart = 0;
  const DWORD dwAlign = dwStyle & SS_TYPEMASK;
  // SS_CENTER and SS_RIGHT are values within SS_TYPEMASK, so they are compared whole rather than
  // tested as bits.
  if (dwAlign == SS_CENTER) nStart = (nAlong - nLength) / 2;
  if (dwAlign == SS_RIGHT) nStart = nAlong - nLength;
  const int nTop = (dwStyle & SS_CENTERIMAGE) ? (nAcross - nThickness) / 2 : 0;
  if (bUpright) return CRect(rc.left + nTop, rc.top + nStart, rc.left + nTop + nThickness, rc.top + nStart + nLength);
  return CRect(rc.left + nStart, rc.top + nTop, rc.left + nStart + nLength, rc.top + nTop + nThickness);
}

// Each label acts as its button. A left click on its visible, enabled text focuses the button and
// runs that button's handler. Both the one-file and the many-files texts clear the selection.
BOOL CDlgSloMo::ClickOnText(const MSG* pMsg) {
  struct TextAction {
    CStatic CDlgSloMo::*pText;
    CButton CDlgSloMo::*pButton;
    void (CDlgSloMo::*pfnAction)();
  };
  static const TextAction kTexts[] = {
      {&CDlgSloMo::m_staticSelectFiles, &CDlgSloMo::m_btnSelectFiles, &CDlgSloMo::OnBnClickedSelectFiles},
      {&CDlgSloMo::m_staticClearAll, &CDlgSloMo::m_btnClearAll, &CDlgSloMo::OnBnClickedClearAll},
      {&CDlgSloMo::m_staticClearOne, &CDlgSloMo::m_btnClearSelected, &CDlgSloMo::OnBnClickedClearSelected},
      {&CDlgSloMo::m_staticClearSome, &CDlgSloMo::m_btnClearSelected, &CDlgSloMo::OnBnClickedClearSelected},
  };
  POINT pt = pMsg->pt;
  for (const TextAction& t : kTexts) {
    CStatic& text = this->*t.pText;
    if (!text.IsWindowVisible() || !text.IsWindowEnabled() || !IsCursorOverText(&text, pt)) continue;
    (this->*t.pButton).SetFocus();
    (this->*t.pfnAction)();
    return TRUE;
  }
  return FALSE;
}

BOOL CDlgSloMo::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN) {
    // Enter moves to the next tab stop instead of pressing a default button, and Escape is eaten
    // so it does not close the dialog.
    if (pMsg->wParam == VK_RETURN) {
      if (CWnd* pNext = GetNextDlgTabItem(GetFocus())) pNext->SetFocus();
      return TRUE;
    }
    if (pMsg->wParam == VK_ESCAPE) return TRUE;
    if (pMsg->hwnd == m_list.m_hWnd && !m_bBusy) {
      // In the list and outside a batch, Ctrl+A selects every row (index -1) and Delete clears the
      // selected ones.
      if (pMsg->wParam == 'A' && (::GetKeyState(VK_CONTROL) & 0x8000)) {
        m_list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
        return TRUE;
      }
      if (pMsg->wParam == VK_DELETE) {
        OnBnClickedClearSelected();
        return TRUE;
      }
    }
  }
  // Clicks on texts are ignored during a batch.
  if (pMsg->message == WM_LBUTTONDOWN && !m_bBusy && ClickOnText(pMsg)) return TRUE;
  return CDialogEx::PreTranslateMessage(pMsg);
}

HBRUSH CDlgSloMo::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
  if (!pWnd || !pDC) return hbr;
  // The warning is drawn in red, and the current file and progress in blue; the base class's brush
  // is returned unchanged.
  if (pWnd->m_hWnd == m_staticWarning.m_hWnd) pDC->SetTextColor(kWarningColour);
  if (pWnd->m_hWnd == m_staticCurrentFile.m_hWnd || pWnd->m_hWnd == m_staticProgress.m_hWnd)
    pDC->SetTextColor(kProgressColour);
  return hbr;
}

void CDlgSloMo::OnDestroy() {
  // The destination choice and folder are saved for the next opening before the controls go away.
  m_bUsePatchDestDir = UsesDestination() ? 1 : 0;
  if (m_bUsePatchDestDir) m_strPatchDestDir = m_editDest.GetWindowText();
  m_files.clear();
  m_comboFactor.ResetContent();
  // The icons loaded in SetIcons are destroyed and their handles cleared.
  for (HICON& hIcon : m_hIcons) {
    if (hIcon) ::DestroyIcon(hIcon);
    hIcon = nullptr;
  }
  m_pLayout.reset();
  CDialogEx::OnDestroy();
}
