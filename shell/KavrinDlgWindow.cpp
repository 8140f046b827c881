// How the main window behaves as a window: painting, the system menu, sizing limits, label
// colours, the status overlay, the tool-tip buttons, keys, closing and the sizing cursor.
#include "app/CProgramSettingsFile.h"
#include "app/WindowFront.h"
#include "camera/WebcamChannel.h"
#include "core/SystemUtils.h"
#include "app_ids.h"
#include "maindlg_ids.h"
#include "platform/CDC.h"
#include "platform/CSpinButtonCtrl.h"
#include "platform/CWaitCursor.h"
#include "controls/CMyEdit.h"
#include "shell/CKavrinDlg.h"

namespace {

// The size grip draws each square light, then again in the dark colour one pixel up and to the
// left.
constexpr COLORREF kGripLight = RGB(255, 255, 255);
constexpr COLORREF kGripDark = RGB(184, 181, 161);
constexpr COLORREF kDiagText = RGB(192, 192, 192);
constexpr COLORREF kAlertText = RGB(255, 0, 0);
constexpr COLORREF kClockAlertBack = RGB(255, 255, 0);

// System cursors loaded with no instance are shared handles, so the cursor set by default
// processing compares equal to a fresh load.
bool IsSizingCursor(HCURSOR hCursor) {
  static const wchar_t* const kSizing[] = {IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS, IDC_SIZEALL};
  for (const wchar_t* id : kSizing)
    if (hCursor == ::LoadCursorW(nullptr, id)) return true;
  return false;
}

void SetDragFullWindows(BOOL bOn) { ::SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, bOn, nullptr, 0); }

// The control's rect in the dialog's client coordinates.
CRect ClientRectOf(const CWnd* pDlg, const CWnd* pCtrl) {
  CRect rc;
  pCtrl->GetWindowRect(&rc);
  pDlg->ScreenToClient(&rc);
  return rc;
}

}  // namespace

// ---- Painting ----

void CKavrinDlg::OnPaint() {
  CPaintDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  // When minimized, the icon is drawn centred; the +1 rounds the halving up.
  if (IsIconic()) {
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int x = (rc.Width() - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (rc.Height() - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    ::DrawIcon(dc, x, y, m_hIcon);
    return;
  }
  // A size grip of six small squares in the bottom-right corner.
  static const POINT kSquares[] = {{0, 0}, {0, -4}, {0, -8}, {-4, 0}, {-4, -4}, {-8, 0}};
  // x0 and y0 lie three pixels in from the bottom-right corner. The offsets form a staircase:
  // three squares in the right column, two in the next, one at the left. For a 400 x 300 client
  // area, the first light square spans 397–399 by 297–299, and its dark copy spans 396–398 by
  // 296–298.
  const int x0 = rc.right - 3, y0 = rc.bottom - 3;
  for (const POINT& d : kSquares) {
    CRect rcSquare(x0 + d.x, y0 + d.y, x0 + d.x + 2, y0 + d.y + 2);
    dc.FillSolidRect(&rcSquare, kGripLight);
    rcSquare.OffsetRect(-1, -1);
    dc.FillSolidRect(&rcSquare, kGripDark);
  }
}

// The icon shown while the minimized window is dragged.
LRESULT CKavrinDlg::OnQueryDragIcon(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_hIcon); }

// ---- System menu and sizing ----

LRESULT CKavrinDlg::OnSysCommandMsg(WPARAM wParam, LPARAM lParam) {
  // Routed through OnSysCommand and always reports 0.
  OnSysCommand(wParam, lParam);
  return 0;
}

void CKavrinDlg::OnSysCommand(WPARAM nId, LPARAM lParam) {
  // The system uses the low four bits of the command, so they are masked off. IDM_ABOUTBOX can
  // only match if its own low four bits are zero.
  switch (nId & 0xFFF0) {
    case SC_KEYMENU:
      // The Alt key we tap to come to the front must not leave the window in menu mode.
      if (lParam == 0 && IsOwnAltTap()) break;
      Default();
      break;
    case IDM_ABOUTBOX:
      OnBnClickedHelp();
      break;
    case SC_MAXIMIZE: {
      // Zoom gives back the start-up size in place, never the whole screen.
      CRect rc;
      GetWindowRect(&rc);
      // Keeps the current top-left corner and takes the size of m_rcOriginal.
      SetWindowPos(static_cast<HWND>(nullptr), rc.left, rc.top, m_rcOriginal.right - m_rcOriginal.left,
                   m_rcOriginal.bottom - m_rcOriginal.top, SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    default:
      Default();
  }
}

LRESULT CKavrinDlg::OnNcHitTest(WPARAM, LPARAM lParam) {
  CRect rc;
  GetWindowRect(&rc);
  // A corner square sized from the scroll-bar metrics covers the grip drawn in OnPaint, so a press
  // there sizes the window from its bottom-right corner.
  rc.left = rc.right - ::GetSystemMetrics(SM_CXHSCROLL);
  rc.top = rc.bottom - ::GetSystemMetrics(SM_CYVSCROLL);
  // The cast to short keeps negative screen coordinates on monitors left of or above the primary
  // one.
  const POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  if (rc.PtInRect(pt)) return HTBOTTOMRIGHT;
  return Default();
}

LRESULT CKavrinDlg::OnGetMinMaxInfo(WPARAM, LPARAM lParam) {
  auto* pInfo = reinterpret_cast<MINMAXINFO*>(lParam);
  // An empty rect means no limit was recorded, so each limit is applied only when it is set.
  const CRect rcMax(m_rcMaxTrack), rcMin(m_rcMinTrack);
  if (!rcMax.IsRectEmpty()) pInfo->ptMaxTrackSize = {rcMax.Width(), rcMax.Height()};
  if (!rcMin.IsRectEmpty()) pInfo->ptMinTrackSize = {rcMin.Width(), rcMin.Height()};
  if (!rcMax.IsRectEmpty() && !rcMin.IsRectEmpty() && m_nStartWidth && m_nStartHeight) {
    CRect rcWork;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    // When the maximum exceeds the work area in either direction, GetWorkAreaSize computes a
    // replacement from the start size.
    if (pInfo->ptMaxTrackSize.y > rcWork.Height() || pInfo->ptMaxTrackSize.x > rcWork.Width()) {
      int cx = pInfo->ptMaxTrackSize.x, cy = pInfo->ptMaxTrackSize.y;
      GetWorkAreaSize(&cx, &cy);
      pInfo->ptMaxTrackSize = {cx, cy};
    }
  }
  return Default();
}

void CKavrinDlg::GetWorkAreaSize(int* pnWidth, int* pnHeight) const {
  CRect rcWork;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
  FitStartSizeToWorkArea(m_nStartWidth, m_nStartHeight, rcWork.Width(), rcWork.Height(), pnWidth, pnHeight);
}

void CKavrinDlg::OnSize(UINT nType, int cx, int cy) {
  CDialogEx::OnSize(nType, cx, cy);
  // Does nothing before InitSecondHalf has finished building the layout helper.
  if (!m_bLayoutReady || !m_pLayout) return;
  m_pLayout->OnSize(nType, cx, cy);
  m_subDlgs.MoveAllPages(ClientRectOf(this, &m_staticPageArea));
  LayoutAllPages();
  PositionHintControls();
  SendToVisiblePage(WM_MAINDLG_MOVESIZE, static_cast<WPARAM>(cx), cy);
  // Only sizing by the user marks the size as changed, which WriteProgramSettings needs before it
  // stores the size.
  if (!m_bSizingByProgram) m_bSizeChanged = TRUE;
}

void CKavrinDlg::OnMove(int x, int y) {
  Default();
  SendToVisiblePage(WM_MAINDLG_MOVESIZE, static_cast<WPARAM>(x), y);
  // While the window is visible, ShowUpdateHint runs; while it is hidden, the balloon and the
  // second tip are taken down.
  if (IsWindowVisible()) {
    ShowUpdateHint(FALSE);
  } else {
    if (m_wndHintBalloon.m_hWnd) m_wndHintBalloon.ShowWindow(SW_HIDE);
    if (m_wndTip2.m_hWnd) m_wndTip2.ShowWindow(SW_HIDE);
  }
}

// Full-window drag is switched off while the user sizes the window (the pages are costly
// to redraw) and always switched on again afterwards.
LRESULT CKavrinDlg::OnSetCursor(WPARAM, LPARAM) {
  // The wait and hand cursors take precedence and skip default processing.
  if (m_bBusyCursor) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    return TRUE;
  }
  if (m_bHandCursor) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
    return TRUE;
  }
  const LRESULT result = Default();
  // Default processing has just set the cursor. A sizing shape means the mouse is over a frame
  // edge or the grip.
  if (IsSizingCursor(::GetCursor())) {
    // Switched off only when the user had it on. m_bDragFullOff records that this window changed
    // it, so it is switched back on exactly once.
    if (!m_bDragFullOff && m_bDragFullWindows) {
      m_bDragFullOff = TRUE;
      SetDragFullWindows(FALSE);
      WriteLog(L"OnSetCursor - DISABLED SPI_SETDRAGFULLWINDOWS");
    }
  } else if (m_bDragFullOff) {
    m_bDragFullOff = FALSE;
    SetDragFullWindows(TRUE);
    WriteLog(L"OnSetCursor() - ENABLED SPI_SETDRAGFULLWINDOWS");
  }
  return result;
}

LRESULT CKavrinDlg::OnExitSizeMove(WPARAM, LPARAM) {
  const LRESULT result = Default();
  // Switches it back on when sizing ends, even if the cursor never left the edge.
  if (m_bDragFullOff) {
    m_bDragFullOff = FALSE;
    SetDragFullWindows(TRUE);
    WriteLog(L"OnExitSizeMove() - ENABLED SPI_SETDRAGFULLWINDOWS");
  }
  return result;
}

// ---- Label colours ----

COLORREF CKavrinDlg::InfoTextColor() const {
  const CString strText = m_staticInfo.GetWindowText();
  // These texts may be part of a longer message. Empty resource strings are skipped, because an
  // empty string is found in any text.
  static const UINT kAlertContained[] = {IDS_DEVICE_NOT_SUPPORTED, IDS_CAMERA_NEEDS_PREPARE,
                                         IDS_ORVIAN2_FW_NOT_SUPPORTED};
  for (UINT nId : kAlertContained) {
    CString strAlert;
    if (strAlert.LoadString(nId) && !strAlert.IsEmpty() && strText.Find(strAlert) >= 0) return kAlertText;
  }
  CString strShutter;
  strShutter.LoadString(IDS_PRESS_SHUTTER);
  // These prompts must match the whole text.
  if (strText == m_strSelectDrivePrompt || strText == m_strConnectPrompt || strText == strShutter) return kAlertText;
  return m_CameraInfo.crModelColor;
}

HBRUSH CKavrinDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
  const HWND hCtrl = pWnd ? pWnd->m_hWnd : nullptr;
  // Only text and background colours change here; the base class's brush is always returned.
  if (!hCtrl || !pDC) return hbr;
  if (hCtrl == m_staticLegend.m_hWnd) {
    pDC->SetTextColor(m_clrLegend);
  } else if (hCtrl == m_staticDiag.m_hWnd) {
    pDC->SetTextColor(kDiagText);
  } else if (hCtrl == m_staticInfo.m_hWnd) {
    pDC->SetTextColor(InfoTextColor());
    // A yellow background appears only while a drive is selected and the camera clock differs.
    if (m_bClockDiffers && !m_strDrive.IsEmpty()) {
      pDC->SetBkMode(OPAQUE);
      pDC->SetBkColor(kClockAlertBack);
    }
  } else if (hCtrl == m_staticProfile.m_hWnd) {
    pDC->SetTextColor(m_CameraInfo.crModelColor);
  }
  return hbr;
}

// ---- Status overlay ----

BOOL CKavrinDlg::SetStatusText(UINT nStringId) {
  // Drawing is off while the text, font and sibling order change. It is turned on again on every
  // path and the overlay invalidated.
  SetRedraw(FALSE);
  if (nStringId == 0) {
    m_staticStatus.SetWindowText(L"");
    m_staticStatus.ShowWindow(SW_HIDE);
    m_staticStatus.Invalidate();
    SetRedraw(TRUE);
    return TRUE;
  }
  // Id 1 keeps the current text and only shows the overlay again.
  if (nStringId != 1) {
    CString strText;
    strText.LoadString(nStringId);
    if (strText.Find(L'$') >= 0) {
      if (nStringId == IDS_MODEL_NOT_SUPPORTED) {
        const CString strModel = UnsupportedModelName(m_CameraInfo.nCameraType);
        if (!strModel.IsEmpty()) strText = ReplaceDollar(strText, strModel, FALSE);
      } else if (m_CameraInfo.nFirmwareVersion == 0) {
        m_staticStatus.ShowWindow(SW_HIDE);
        SetRedraw(TRUE);
        m_staticStatus.Invalidate();
        return FALSE;
      } else {
        strText = ReplaceDollar(strText, CString(m_CameraInfo.szVersion), FALSE);
      }
    }
    FitStatusText(strText);
  }
  // Directly after the shown page: siblings paint from the top down, so the page paints
  // first and the overlay's text lands on it. With no page shown, at the top.
  CDialog* pPage = ShownPage();
  m_staticStatus.SetWindowPos(pPage ? pPage->m_hWnd : HWND_TOP, 0, 0, 0, 0,
                              SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  SetRedraw(TRUE);
  m_staticStatus.Invalidate();
  return TRUE;
}

void CKavrinDlg::FitStatusText(const wchar_t* pszText) {
  CString strText = pszText ? CString(pszText) : m_staticStatus.GetWindowText();
  // Drops leading spaces and line breaks.
  strText.TrimLeft(L" \n");
  if (!m_fontStatus.m_hObject) {
    m_staticStatus.SetWindowText(strText);
    return;
  }
  m_staticStatus.SetFont(&m_fontStatus, FALSE);
  LOGFONTW lf;
  m_fontStatus.GetLogFont(&lf);
  CRect rc;
  m_staticStatus.GetWindowRect(&rc);
  auto Measure = [&]() {
    CClientDC dc(&m_staticStatus);
    CFont* pOld = dc.SelectObject(m_staticStatus.GetFont());
    // Measured with two spaces of margin.
    const int cx = dc.GetTextExtent(strText + L"  ").cx;
    if (pOld) dc.SelectObject(pOld);
    return cx;
  };
  // While the text is too wide, the height moves one step toward zero and the text is measured
  // again: -20, -19, -18 and so on. At 0 the loop stops and the last font made stays set. Smaller
  // fonts go into m_fontStatusFit, so m_fontStatus itself never changes.
  for (int cx = Measure(); rc.Width() < cx;) {
    ++lf.lfHeight;
    if (lf.lfHeight >= 0) break;
    m_fontStatusFit.DeleteObject();
    m_fontStatusFit.CreateFontIndirect(&lf);
    m_staticStatus.SetFont(&m_fontStatusFit, FALSE);
    cx = Measure();
  }
  if (m_staticStatus.IsWindowVisible() && !IsIconic()) msg::RefreshDialog(m_hWnd, TRUE);
  m_staticStatus.SetWindowText(strText);
}

void CKavrinDlg::GetScaleFactors(float* pfX, float* pfY) const {
  CRect rc;
  GetWindowRect(&rc);
  // Sizes are compared with m_rcOriginal: a window 900 wide against a start of 600 gives 1.5, and
  // a zero start size gives 1.
  const CRect rcStart(m_rcOriginal);
  *pfX = rcStart.Width() ? static_cast<float>(rc.Width()) / static_cast<float>(rcStart.Width()) : 1.0f;
  *pfY = rcStart.Height() ? static_cast<float>(rc.Height()) / static_cast<float>(rcStart.Height()) : 1.0f;
}

// ---- Buttons ----

void CKavrinDlg::OnBnClickedHideToolTips() {
  // Only one of the two buttons shows at a time, in the same place. Focus moves to the one just
  // shown because the clicked one is hidden, and the page is sent 0.
  m_bShowToolTips = FALSE;
  m_btnHideToolTips.ShowWindow(SW_HIDE);
  m_btnShowToolTips.ShowWindow(SW_SHOW);
  m_btnShowToolTips.SetFocus();
  ShowToolTipStateHint(&m_btnShowToolTips);
  SendToVisiblePage(WM_SHOWTOOLTIPS_CHANGED, 0, 0);
}

// The mirror of OnBnClickedHideToolTips, sending 1 to the page.
void CKavrinDlg::OnBnClickedShowToolTips() {
  m_bShowToolTips = TRUE;
  m_btnHideToolTips.ShowWindow(SW_SHOW);
  m_btnHideToolTips.SetFocus();
  m_btnShowToolTips.ShowWindow(SW_HIDE);
  ShowToolTipStateHint(&m_btnHideToolTips);
  SendToVisiblePage(WM_SHOWTOOLTIPS_CHANGED, 1, 0);
}

// ---- Keys and clicks of the whole window ----

BOOL CKavrinDlg::PreTranslateMessage(MSG* pMsg) {
  switch (pMsg->message) {
    case WM_LBUTTONDOWN:
      // The hint lets the mouse through to the control below it: that control must not be
      // pressed by a click meant for the hint.
      if (IsOnUpdateHint(pMsg->pt)) return TRUE;
      break;
    case WM_LBUTTONUP:
      // TRUE swallows the message before the dialog sees it.
      if (OnLeftButtonUp(pMsg)) return TRUE;
      break;
    case WM_RBUTTONDOWN: {
      RECT rc;
      POINT pt = pMsg->pt;
      // A right-click on the visible diagnostic label shows the webcam count, prefixed with "RUN"
      // while a poll is running.
      if (m_staticDiag.IsWindowVisible() && GetStaticUnderCursor(&m_staticDiag, &pt, &rc, FALSE)) {
        CString strCount;
        strCount.Format(m_bPollBusy ? L"RUN<%d>" : L"<%d>", ListWebcamDevices(&m_arrWebcams));
        m_staticDiag.SetWindowText(strCount);
      }
      break;
    }
    case WM_KEYDOWN:
      // Enter moves on as Tab does; Escape never closes the main window.
      if (pMsg->wParam == VK_RETURN) pMsg->wParam = VK_TAB;
      if (pMsg->wParam == VK_ESCAPE) return TRUE;
      // On the set whose model asks for it, Tab from the drive list goes straight into the
      // page shown (not a hidden one), not on to the buttons; elsewhere it follows the main
      // window's own order. A page whose controls are all off takes no focus.
      if (pMsg->wParam == VK_TAB && m_listDrives.m_hWnd && ::GetFocus() == m_listDrives.m_hWnd && m_pBuiltModel &&
          m_pBuiltModel->TabFromDriveListIntoPage())
        if (CDialog* pPage = VisiblePage())
          if (::GetNextDlgTabItem(pPage->m_hWnd, nullptr, FALSE) && FocusPageFirstTabStop(pPage)) return TRUE;
      break;
    default:
      break;
  }
  return CDialogEx::PreTranslateMessage(pMsg);
}

// ---- Closing ----

void CKavrinDlg::OnClose() {
  // While IsBusyClosing holds, closing does nothing. Otherwise the settings, with the window size,
  // are written before the dialog ends.
  if (IsBusyClosing()) return;
  WriteProgramSettings(TRUE);
  EndDialog(IDCANCEL);
}

void CKavrinDlg::OnBnClickedExit() {
  // Same rule as OnClose, but it ends through OnCancel.
  if (IsBusyClosing()) return;
  WriteProgramSettings(TRUE);
  OnCancel();
}

void CKavrinDlg::WriteProgramSettings(BOOL bStoreSize) {
  // A size is stored only when the user changed it. The start-up size is stored as 0 x 0.
  if (bStoreSize && m_bSizeChanged) {
    CRect rc;
    GetWindowRect(&rc);
    const CRect rcStart(m_rcOriginal);
    const bool bDesignSize = rc.Width() == rcStart.Width() && rc.Height() == rcStart.Height();
    m_settings.DialogWidth = bDesignSize ? 0 : rc.Width();
    m_settings.DialogHeight = bDesignSize ? 0 : rc.Height();
  }
  CProgramSettingsFile file(&m_settings, &m_bShowToolTips, &m_arrProfiles);
  file.m_strDataFolder = m_strDataFolder;
  file.m_strProgVersion = m_strProgVersion;
  file.m_bOemBuild = m_bOemBuild;
  file.m_nCameraType = m_CameraInfo.nCameraType;
  file.m_nFirmwareVersion = m_CameraInfo.nFirmwareVersion;
  // Disk errors are shown in a message box with the normal font; ReadProgramSettings passes no
  // font.
  file.m_pfnDiskError = [this](const CFileException& e) {
    ShowDiskError(m_hWnd, &m_msgBox, &m_fontNormal, &e, e.m_strFileName);
  };
  CString strSelected;
  const int nSel = m_comboProfiles.m_hWnd ? m_comboProfiles.GetCurSel() : CB_ERR;
  if (nSel != CB_ERR) {
    m_comboProfiles.GetLBText(nSel, strSelected);
    CString strLive;
    strLive.LoadString(IDS_CAMERA_VALUES);
    // The localized entry for live camera values is stored under the fixed profile name, so the
    // saved choice does not depend on the language.
    if (strSelected == strLive) strSelected = kProfileCameraValues;
  }
  // nullptr when no profile is selected or the combo box does not exist yet.
  file.WriteProgramSettings(nSel != CB_ERR ? strSelected.GetString() : nullptr);
}

void CKavrinDlg::ReadProgramSettings() {
  CWaitCursor wait;
  CProgramSettingsFile file(&m_settings, &m_bShowToolTips, &m_arrProfiles);
  file.m_strDataFolder = m_strDataFolder;
  file.m_strProgVersion = m_strProgVersion;
  file.m_bOemBuild = m_bOemBuild;
  file.m_pfnDiskError = [this](const CFileException& e) {
    ShowDiskError(m_hWnd, &m_msgBox, nullptr, &e, e.m_strFileName);
  };
  file.ReadProgramSettings();
  m_fwLib.SetLogFolder(m_strDataFolder);
  // Debug output stays on when 'D' was held at start, whatever the file says.
  m_fwLib.m_bWriteDebug = (m_settings.WriteDebugFile == 1 || m_bDKeyDown) ? 1 : 0;
  m_fwLib.m_bDumpHtml = m_settings.DumpHtml == 1 ? 1 : 0;
}

// ---- Run-time controls ----

BOOL CKavrinDlg::CreateRuntimeControls(CWnd* pTemplate, CWnd* pNew) {
  CRect rc;
  pTemplate->GetWindowRect(&rc);
  ScreenToClient(&rc);
  // The copy takes the template's place, size and styles, but starts hidden.
  const DWORD dwStyle = pTemplate->GetStyle() & ~WS_VISIBLE;
  const DWORD dwExStyle = pTemplate->GetExStyle();
  BOOL bMade = FALSE;
  auto Make = [&](const wchar_t* pszClass, DWORD dwWndStyle, UINT nId) {
    return pNew->CreateEx(dwExStyle, pszClass, L"", dwWndStyle, rc.left, rc.top, rc.Width(), rc.Height(), m_hWnd,
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nId)));
  };
  // The window class follows pNew's dynamic type. A type not listed makes nothing and returns
  // FALSE. The spin control drops UDS_AUTOBUDDY, so it does not take the preceding control as its
  // buddy.
  if (dynamic_cast<CMyEdit*>(pNew))
    bMade = Make(L"EDIT", dwStyle, 0xFFFF);
  else if (dynamic_cast<CSpinButtonCtrl*>(pNew))
    bMade = Make(UPDOWN_CLASSW, dwStyle & ~UDS_AUTOBUDDY, 0xFFFF);
  else if (dynamic_cast<CMyStatic*>(pNew))
    bMade = Make(L"STATIC", dwStyle, 0xFFFF);
  else if (dynamic_cast<CMyButton*>(pNew))
    bMade = Make(L"BUTTON", dwStyle, 0xFFFF);
  // Placed directly after the template in the sibling order.
  if (bMade) pNew->SetWindowPos(pTemplate->m_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return bMade;
}

void CKavrinDlg::PositionHintControls() {
  // Both buttons go to place A while the reset-firmware button shows, otherwise to place B.
  CWnd* pPlace = m_btnResetFirmware.IsWindowVisible() ? &m_btnTipPlaceA : &m_btnTipPlaceB;
  if (!pPlace->m_hWnd) return;
  const CRect rc = ClientRectOf(this, pPlace);
  m_btnShowToolTips.MoveWindow(rc.left, rc.top, rc.Width(), rc.Height());
  m_btnHideToolTips.MoveWindow(rc.left, rc.top, rc.Width(), rc.Height());
}

void CKavrinDlg::PumpMessagesAndRefreshCursor() { RefreshCursor(); }

CWnd* FocusFirstTabStop(CWnd* pPage) {
  if (!pPage || !pPage->m_hWnd) return nullptr;
  HWND hCtrl = ::GetWindow(pPage->m_hWnd, GW_CHILD);
  // Takes the first child, or the next tab stop after it when the first child has no WS_TABSTOP.
  if (hCtrl && !(::GetWindowLongPtrW(hCtrl, GWL_STYLE) & WS_TABSTOP))
    hCtrl = ::GetNextDlgTabItem(pPage->m_hWnd, hCtrl, FALSE);
  if (!hCtrl) return nullptr;
  ::SetFocus(hCtrl);
  return CWnd::FromHandle(hCtrl);
}

void CKavrinDlg::OnTimer(UINT_PTR nIdEvent) {
  // Zero ids are skipped, since both timer members hold 0 when their timer is not running.
  if (nIdEvent != 0 && nIdEvent == m_nTipTimer) {
    OnHoverTimer();
    return;
  }
  if (nIdEvent == 0 || nIdEvent != m_nPollTimer) return;
  // The clock line moves once a second: every second tick, also counting paused ones.
  if (m_CameraInfo.nCameraType > 0 && m_bShowCameraClock) {
    m_bClockTick = !m_bClockTick;
    // The busy flags keep a tick that arrives during the work from starting it again.
    if (!m_bClockPaused && !m_bClockBusy) {
      m_bClockBusy = TRUE;
      if (m_bClockTick) RefreshCameraClock();
      m_bClockBusy = FALSE;
    }
  }
  // The webcam poll runs on every tick, whether or not a camera is known.
  if (!m_bPollBusy) {
    m_bPollBusy = TRUE;
    PollWebcamDevices();
    m_bPollBusy = FALSE;
  }
}
