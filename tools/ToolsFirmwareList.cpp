// The firmware list of the Tools dialog: filling, selection and the state of the firmware
// controls.
#include <algorithm>

#include "camera_ids.h"
#include "core/DriveUtils.h"
#include "platform/CDC.h"
#include "tools/CDlgTools.h"
#include "tools_dlg_ids.h"

namespace {

// Names measured to size the model column; the entry equal to the plain base name is swapped for
// ProductModelName() before it is measured.
const wchar_t* const kMeasuredModels[] = {L"#16",     L"Orvian",      L"Orvian Pirl", L"Orvian Pirl2",
                                          L"Orvian 1S", L"Orvian ZXQ1", L"Orvian Velk", L"Velk 4K",
                                          L"Velk 5M", L"Orvian2",     L"Orvian #32",  L"Orvian #32S"};

// Measures text in the window's own font, taken from WM_GETFONT and selected into the window's DC;
// the old object is restored and the DC released before returning. If measuring fails, the size
// stays zero and the width is 0.
int TextWidth(CWnd& wnd, const CString& strText) {
  HDC hDC = ::GetDC(wnd.m_hWnd);
  HGDIOBJ hOld = ::SelectObject(hDC, reinterpret_cast<HFONT>(wnd.SendMessage(WM_GETFONT)));
  SIZE size = {0, 0};
  ::GetTextExtentPoint32W(hDC, strText.GetString(), strText.GetLength(), &size);
  ::SelectObject(hDC, hOld);
  ::ReleaseDC(wnd.m_hWnd, hDC);
  return size.cx;
}

// Resource string 1781 becomes the name only when the number in IDS_PRODUCT_FLAGS has bit
// 0x40000000 set, the name has at least three characters and it differs from the base name. Flags
// text that is not a number reads as 0, which gives the base name.
CString ProductModelName() {
  const long long nVariant = _wtoi64(tools::ToolsText(IDS_PRODUCT_FLAGS).GetString());
  const CString strName = tools::ToolsText(1781);
  if ((nVariant & 0x40000000) && strName.GetLength() >= 3 && strName != L"Orvian") return strName;
  return L"Orvian";
}

}  // namespace

// Index i holds the checkbox of kModelBoxes[i], which is the order IsEntryShown relies on.
tools::BoxStates CDlgTools::ReadBoxStates() const {
  tools::BoxStates boxes;
  for (size_t i = 0; i < 14; ++i)
    boxes.bChecked[i] = IsDlgButtonChecked(static_cast<int>(tools::kModelBoxes[i].nId)) == BST_CHECKED;
  return boxes;
}

BOOL CDlgTools::HasOnlineEntries() const {
  if (!m_pArrFirmware) return FALSE;
  for (const auto& p : *m_pArrFirmware)
    if (p->m_nSource == FW_SOURCE_ONLINE) return TRUE;
  return FALSE;
}

// Maps a list row back to an array index through the m_nListRow values that FillFirmwareList
// writes. Returns -1 when no array is attached or no entry sits on that row. Hidden entries carry
// -1, so callers pass only real rows.
int CDlgTools::FindEntryByRow(int nRow) const {
  if (!m_pArrFirmware) return -1;
  for (size_t i = 0; i < m_pArrFirmware->size(); ++i)
    if ((*m_pArrFirmware)[i]->m_nListRow == nRow) return static_cast<int>(i);
  return -1;
}

void CDlgTools::FillFirmwareList() {
  m_listFirmware.DeleteAllItems();
  if (!m_pArrFirmware) {
    m_staticInstruction.ShowWindow(SW_HIDE);
    return;
  }
  CFWEntryArray& entries = *m_pArrFirmware;
  for (auto& p : entries) {
    // Every entry restarts at row -1, so entries filtered out below never match FindEntryByRow.
    p->m_strSortKey = tools::FirmwareSortKey(*p);
    p->m_nListRow = -1;
  }
  // Keys compare as text, so kind 10 ("10 ...") sorts before kind 2 ("2 ..."). Entries with equal
  // keys keep their array order.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a->m_strSortKey.str() < b->m_strSortKey.str();
  });

  CRect rcClient;
  m_listFirmware.GetClientRect(&rcClient);
  int nSourceWidth = 0, nModelWidth = 0;
  for (UINT nId : {IDS_TOOLS_LOCAL, IDS_TOOLS_ONLINE})
    nSourceWidth = std::max(nSourceWidth, TextWidth(m_listFirmware, tools::ToolsText(nId) + L"xx"));
  for (const wchar_t* pszName : kMeasuredModels) {
    const CString strName = CString(pszName) == L"Orvian" ? ProductModelName() : CString(pszName);
    nModelWidth = std::max(nModelWidth, TextWidth(m_listFirmware, strName + L"xx"));
  }
  // The version column takes the leftover width and is set last, once the need for a scrollbar is
  // known.
  int nVersionWidth = rcClient.Width() - nSourceWidth - nModelWidth;
  m_listFirmware.SetColumnWidth(1, nModelWidth);
  m_listFirmware.SetColumnWidth(2, nSourceWidth);

  const tools::BoxStates boxes = ReadBoxStates();
  const tools::CameraKinds camera = {CameraType(), ProvisionalType()};
  const CString strOnline = tools::ToolsText(IDS_TOOLS_ONLINE), strLocal = tools::ToolsText(IDS_TOOLS_LOCAL);
  for (auto& p : entries) {
    if (!tools::IsEntryShown(*p, boxes, camera)) continue;
    const int nRow = m_listFirmware.InsertItem(m_listFirmware.GetItemCount(), p->m_strVersion.GetString());
    p->m_nListRow = nRow;
    m_listFirmware.SetItemText(nRow, 1, tools::ModelNameOfKind(p->m_nKind));
    m_listFirmware.SetItemText(nRow, 2, (p->m_nSource == FW_SOURCE_ONLINE ? strOnline : strLocal).GetString());
  }
  const int nVisible = static_cast<int>(m_listFirmware.SendMessage(LVM_GETCOUNTPERPAGE));
  // If the page holds fewer rows than the array has entries, shown or not, the scrollbar width
  // comes off the version column.
  if (nVisible < static_cast<int>(entries.size())) nVersionWidth -= ::GetSystemMetrics(SM_CYVSCROLL);
  m_listFirmware.SetColumnWidth(0, nVersionWidth);
  // Runs after filling because it reads the list's selection and the entries' row numbers.
  UpdateFirmwareControls();
  if (m_listFirmware.GetItemCount() > 0) m_listFirmware.EnsureVisible(m_listFirmware.GetItemCount() - 1, FALSE);
  // Hidden only when the array is empty, not when every entry is filtered out.
  m_staticInstruction.ShowWindow(entries.empty() ? SW_HIDE : SW_SHOW);
}

void CDlgTools::OnItemSelected(int nRow) {
  // With nothing selected, the remembered row is selected again if the list still has that many
  // rows.
  if (nRow == -1 && m_nSelectedRow >= 0 && m_nSelectedRow < m_listFirmware.GetItemCount()) {
    nRow = m_nSelectedRow;
    m_listFirmware.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  // Still nothing: the initial texts return and the list is rebuilt, which also refreshes the
  // controls.
  if (nRow == -1) {
    m_nSelectedRow = -1;
    m_bIncompatible = FALSE;
    SetDescription(CString());
    SetDlgItemText(IDC_TOOLS_FW_BUTTON, m_strInitialButton.GetString());
    m_staticTitle.SetWindowText(m_strInitialTitle);
    FillFirmwareList();
    return;
  }
  const int nIndex = FindEntryByRow(nRow);
  // A row with no entry behind it gets the initial texts and leaves m_nSelectedRow as it was.
  if (nIndex < 0) {
    m_bIncompatible = FALSE;
    SetDescription(CString());
    SetDlgItemText(IDC_TOOLS_FW_BUTTON, m_strInitialButton.GetString());
    m_staticTitle.SetWindowText(m_strInitialTitle);
    UpdateFirmwareControls();
    Invalidate();
    return;
  }
  CFWEntry& entry = *(*m_pArrFirmware)[static_cast<size_t>(nIndex)];
  // Decodes the stored description in place, so the entry keeps the decoded text for later
  // selections.
  tools::UnescapeHtmlEntities(entry.m_strDescription);
  ::ShowScrollBar(m_editDescription.m_hWnd, SB_VERT, FALSE);
  SetDescription(entry.m_strDescription);

  tools::SelectedCamera camera;
  if (m_pCameraInfo) {
    camera.nType = m_pCameraInfo->nCameraType;
    camera.nProvisional = m_pCameraInfo->nConfigKind;
    camera.nFirmwareNumber = m_pCameraInfo->nHardwareVersion;
    camera.nBootloaderDate = m_pCameraInfo->nBootloaderDate;
    const CameraInfo& info = *m_pCameraInfo;
    // The bootloader text may fill its fixed buffer with no terminator, so strnlen stops at the
    // buffer size.
    camera.strBootloaderVersion =
        CString(std::string(info.szBootloaderVersion, strnlen(info.szBootloaderVersion, sizeof(info.szBootloaderVersion)))
                    .c_str());
  }
  const tools::SelectionVerdict verdict =
      tools::JudgeSelection(entry, camera, (::GetKeyState(VK_CONTROL) & 0x8000) != 0);
  m_bInstallAllowed = verdict.bInstallAllowed ? TRUE : FALSE;
  m_bIncompatible = verdict.bIncompatible ? TRUE : FALSE;
  SetDlgItemText(IDC_TOOLS_FW_BUTTON, tools::ToolsText(verdict.nButtonId).GetString());
  m_staticTitle.SetWindowText(tools::ToolsText(verdict.nTitleId));
  UpdateFirmwareControls();
  // Stored last, so the restore branch above brings back only a row that was fully judged.
  m_nSelectedRow = nRow;
}

void CDlgTools::UpdateFirmwareControls() {
  // Only exactly one selected row counts; none or several give -1.
  const int nSelected =
      static_cast<int>(m_listFirmware.SendMessage(LVM_GETSELECTEDCOUNT)) == 1 ? m_listFirmware.GetNextItem(-1, LVNI_SELECTED)
                                                                             : -1;
  // Read before a card-block text can overwrite the title.
  const bool bNeedsV100 = m_staticTitle.GetWindowText() == tools::ToolsText(IDS_TOOLS_NEEDS_V100);
  const int nIndex = nSelected >= 0 ? FindEntryByRow(nSelected) : -1;
  if (nSelected < 0) {
    m_staticInstruction.SetWindowText(HasOnlineEntries() ? tools::ToolsText(IDS_TOOLS_SELECT_FW)
                                                         : m_strInitialInstruction);
  } else if (nIndex < 0) {
    SetDescription(tools::ToolsText(IDS_TOOLS_NO_CAMERA));
    m_staticTitle.EnableWindow(FALSE);
    m_staticInstruction.EnableWindow(FALSE);
    return;
  } else {
    const CFWEntry& entry = *(*m_pArrFirmware)[static_cast<size_t>(nIndex)];
    UINT nId = 0;
    if (entry.m_nSource == FW_SOURCE_LOCAL)
      nId = entry.m_bBootloader ? IDS_TOOLS_CLICK_INSTALL_BOOT : IDS_TOOLS_CLICK_INSTALL_FW;
    else
      nId = entry.m_bBootloader ? IDS_TOOLS_CLICK_DOWNLOAD_BOOT : IDS_TOOLS_CLICK_DOWNLOAD_FW;
    m_staticInstruction.SetWindowText(tools::ToolsText(nId));
  }

  const CString strDrive = SelectedDrive();
  int nFileSystem = kFileSystemFat32, nCapacity = 0;
  // Only a one-letter drive name is queried; otherwise kFileSystemFat32 and capacity 0 stand.
  if (!strDrive.IsEmpty() && iswalpha(strDrive[0]) && strDrive.GetLength() == 1)
    GetDriveDescription((strDrive + L":\\").GetString(), nullptr, &nFileSystem, &nCapacity);
  const CFWEntry* pEntry = nIndex >= 0 ? (*m_pArrFirmware)[static_cast<size_t>(nIndex)].get() : nullptr;
  SetDescription(pEntry ? pEntry->m_strDescription : CString());

  const bool bInstall = StaticText(IDC_TOOLS_FW_BUTTON) == tools::ToolsText(IDS_TOOLS_INSTALL);
  // The texts grey out only when the button reads Install and a drive is missing, either now or
  // when the dialog opened.
  const BOOL bEnable = (m_strDriveAtOpen.IsEmpty() || strDrive.IsEmpty()) && bInstall ? FALSE : TRUE;
  CWnd* pButton = GetDlgItem(IDC_TOOLS_FW_BUTTON);
  const bool bLocal = pEntry && pEntry->m_nSource == FW_SOURCE_LOCAL;
  const UINT nBlock =
      tools::CardBlockText(CameraType(), ProvisionalType(), bLocal, bNeedsV100, nFileSystem, nCapacity);
  // A card block takes over the title and disables the button, whatever m_bInstallAllowed says.
  if (nBlock) {
    m_staticTitle.SetWindowText(tools::ToolsText(nBlock));
    pButton->EnableWindow(FALSE);
    m_staticTitle.EnableWindow(bEnable);
    m_staticInstruction.EnableWindow(bEnable);
    return;
  }
  m_staticTitle.EnableWindow(CameraType() == 0 ? TRUE : bEnable);
  // Without a drive only the texts grey out: Install itself tells the user the drive is gone.
  pButton->EnableWindow(m_bInstallAllowed ? TRUE : FALSE);
  m_staticInstruction.EnableWindow(bEnable);
}

void CDlgTools::SetDescription(const CString& strText) {
  // Text that is already shown is not set again, but fitting runs every time.
  if (m_editDescription.GetWindowText() != strText) m_editDescription.SetWindowText(strText);
  FitDescriptionText();
}

// Overflow test: scrolling far toward the end moves the first visible line past 0 only when the
// text is taller than the box in the box's current font.
void CDlgTools::FitDescriptionText() {
  CEdit& box = m_editDescription;
  const int nLength = box.GetWindowTextLength();
  if (nLength == 0) {
    ::ShowScrollBar(box.m_hWnd, SB_VERT, FALSE);
    box.ShowWindow(SW_HIDE);
    box.ShowWindow(SW_SHOW);
    return;
  }
  box.SendMessage(EM_LINESCROLL, 0, 0x7FFF);
  if (box.SendMessage(EM_GETFIRSTVISIBLELINE) > 0) {
    // Overflowing text gets the smaller font and a scrollbar, then scrolls back to the top.
    box.SetFont(&m_fontSmaller[1]);
    ::ShowScrollBar(box.m_hWnd, SB_VERT, TRUE);
    box.SendMessage(EM_LINESCROLL, 0, -0x7FFF);
  } else {
    ::ShowScrollBar(box.m_hWnd, SB_VERT, FALSE);
    box.ShowWindow(SW_HIDE);
    box.ShowWindow(SW_SHOW);
    // Text that fits and is under 100 characters gets the dialog font; longer text gets the
    // smaller one.
    box.SetFont(nLength < 100 ? &m_fontDialog : &m_fontSmaller[1]);
  }
  box.Invalidate();
}

LRESULT CDlgTools::OnItemSelectedMsg(WPARAM wParam, LPARAM) {
  OnItemSelected(static_cast<int>(wParam));
  return 0;
}

// A left click inside the firmware group box (cursor and box both in screen coordinates) clears
// the list's selection before default handling. m_nSelectedRow is then forgotten so OnItemSelected
// cannot restore it, and whatever is selected after the click is judged.
LRESULT CDlgTools::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_LBUTTONDOWN || !m_groupFirmware.m_hWnd) return CDialogEx::WindowProc(message, wParam, lParam);
  CRect rcGroup;
  m_groupFirmware.GetWindowRect(&rcGroup);
  POINT pt;
  ::GetCursorPos(&pt);
  if (!rcGroup.PtInRect(pt)) return CDialogEx::WindowProc(message, wParam, lParam);
  m_listFirmware.SetItemState(-1, 0, LVIS_SELECTED);
  const LRESULT nResult = CDialogEx::WindowProc(message, wParam, lParam);
  m_nSelectedRow = -1;
  OnItemSelected(m_listFirmware.GetNextItem(-1, LVNI_SELECTED));
  return nResult;
}
