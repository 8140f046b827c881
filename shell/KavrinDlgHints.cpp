// Hover help of the main window's own controls, the supported-models list over the title,
// the camera clock hints and the update hint above Set Default Values.
#include <algorithm>
#include "shell/MainDlgRules.h"

#include "maindlg_ids.h"
#include "platform/CDC.h"
#include "shell/CKavrinDlg.h"
#include "shell/CameraClock.h"

namespace {

// The hover tip's timer ID and its period in milliseconds.
constexpr UINT kTipTimerId = 3;
constexpr UINT kTipTimerMs = 100;
// Background colours of the update hint: the first when new firmware is found, the second when
// only the local store is behind.
constexpr COLORREF kHintNewColor = RGB(255, 128, 128);
constexpr COLORREF kHintStoreColor = RGB(255, 255, 200);

// The tips keep the window they belong to as their data.
DWORD OwnerData(CWnd* pOwner) { return pOwner ? HandleToUlong(pOwner->m_hWnd) : 0; }

// The part of the text rectangle along one side: at the start, the centre or the end.
void PlaceSpan(LONG* pStart, LONG* pEnd, int nSpan, bool bEnd, bool bCentre) {
  // Narrows [start, end] to nSpan. With start 10, end 110 and span 40: aligned to the end gives
  // 70..110, centred gives 40..80, and otherwise 10..50.
  if (bEnd)
    *pStart = *pEnd - nSpan;
  else if (bCentre)
    *pStart += (*pEnd - *pStart - nSpan) / 2;
  *pEnd = *pStart + nSpan;
}

}  // namespace

// Returns FALSE when the control is missing or disabled, or when tips are needed but switched off.
// pRect gets the window rectangle even on a miss. The two tooltip buttons count as a hit anywhere
// in that rectangle.
BOOL CKavrinDlg::GetStaticUnderCursor(CWnd* pCtrl, POINT* pPt, RECT* pRect, BOOL bNeedTips) {
  if (!pCtrl || !pCtrl->m_hWnd || !pCtrl->IsWindowEnabled() || (bNeedTips && !m_bShowToolTips)) return FALSE;
  CRect rc;
  pCtrl->GetWindowRect(&rc);
  *pRect = rc;
  if (!rc.PtInRect(*pPt)) return FALSE;
  if (pCtrl->m_hWnd == m_btnShowToolTips.m_hWnd || pCtrl->m_hWnd == m_btnHideToolTips.m_hWnd) return TRUE;

  CSize sizeText, sizeBar;
  {
    CClientDC dc(pCtrl);
    HGDIOBJ hOld = dc.SelectObject(reinterpret_cast<HGDIOBJ>(pCtrl->SendMessage(WM_GETFONT)));
    sizeText = dc.GetTextExtent(pCtrl->GetWindowText());
    sizeBar = dc.GetTextExtent(CString(L"|"));
    dc.SelectObject(hOld);
  }
  // The text height, clipped to the control's height, less 2.
  const int nTextHeight = std::min(static_cast<int>(sizeText.cy), rc.Height()) - 2;
  const DWORD dwStyle = pCtrl->GetStyle();
  const DWORD dwAlign = dwStyle & SS_TYPEMASK;
  const bool bRight = dwAlign == SS_RIGHT, bCentre = dwAlign == SS_CENTER;
  const bool bCentreImage = (dwStyle & SS_CENTERIMAGE) != 0;
  // A control that is not a Static keeps its full height and is cut to the text width from its
  // left edge. A Static follows its alignment styles, so a hit counts only over the text.
  if (pCtrl->GetClassName() != L"Static") {
    rc.right = rc.left + sizeText.cx;
  } else if (rc.Width() > rc.Height()) {
    // Example: a centred control 200 pixels wide, with text 80 wide and a bar 4 wide, has a span
    // of 84. That gives left 0+(200-84)/2=58 and right 142.
    PlaceSpan(&rc.left, &rc.right, std::min(static_cast<int>(sizeText.cx + sizeBar.cx), rc.Width()), bRight, bCentre);
    PlaceSpan(&rc.top, &rc.bottom, nTextHeight, false, bCentreImage);
  } else {
    // Upright text runs along the height.
    PlaceSpan(&rc.top, &rc.bottom, sizeText.cx, bRight, bCentre);
    PlaceSpan(&rc.left, &rc.right, nTextHeight, false, bCentreImage);
  }
  *pRect = rc;
  return rc.PtInRect(*pPt);
}

void CKavrinDlg::StartTipTimer(RECT* pRect, const CString& strText, int nPlace, CWnd* pOwnerCtrl) {
  // The same rectangle and text with the tip already showing leave everything as it is, so moving
  // the mouse does not redraw the tip each time.
  if (::EqualRect(pRect, &m_rcTip) && strText == m_wndTip.m_strTip && m_wndTip.IsWindowVisible()) return;
  if (strText.IsEmpty()) {
    HideHoverTip();
    return;
  }
  const int nHeight = pRect->bottom - pRect->top;
  // For nPlace 1 to 3, the tip rises nPlace control heights above the rectangle. For a height of
  // 20 and nPlace 1, that is top-18. Any other value gives top-2.
  POINT pt = {pRect->left, nPlace >= 1 && nPlace <= 3 ? pRect->top - (nPlace * nHeight - 2) : pRect->top - 2};
  ScreenToClient(&pt);
  m_wndTip.ShowTip(strText, OwnerData(pOwnerCtrl), FALSE, pt.x, pt.y);
  m_rcTip = *pRect;
  // The timer is started only when none is running.
  if (m_nTipTimer == 0) m_nTipTimer = SetTimer(kTipTimerId, kTipTimerMs);
}

// Emptying m_rcTip makes the next StartTipTimer call show the tip again, even for the same
// rectangle. The timer ID is cleared only when KillTimer succeeds.
void CKavrinDlg::HideHoverTip() {
  if (m_wndTip.m_hWnd) m_wndTip.HideTip();
  ::SetRectEmpty(&m_rcTip);
  if (m_nTipTimer && KillTimer(m_nTipTimer)) m_nTipTimer = 0;
}

// A tip with an owner hides once the cursor leaves that owner's window. A tip without one hides
// over the drive list, or where there is no window under the cursor.
void CKavrinDlg::OnHoverTimer() {
  if (!m_wndTip.m_hWnd || !m_wndTip.IsWindowVisible()) return;
  POINT pt;
  ::GetCursorPos(&pt);
  const HWND hUnder = ::WindowFromPoint(pt);
  const HWND hOwner = static_cast<HWND>(ULongToHandle(m_wndTip.m_dwData));
  if ((hOwner && hUnder != hOwner) || (!hOwner && (hUnder == m_listDrives.m_hWnd || !hUnder))) m_wndTip.HideTip();
}

// The tip is always placed at the show-tooltips button's rectangle. The hovered button is its
// owner.
void CKavrinDlg::ShowToolTipStateHint(CWnd* pButton) {
  CRect rc;
  m_btnShowToolTips.GetWindowRect(&rc);
  StartTipTimer(&rc, LoadText(m_bShowToolTips ? IDS_TIPS_ENABLED : IDS_TIPS_DISABLED), 0, pButton);
}

// The cases are checked in order, and the first that applies ends the handler: the balloon's tip
// area, the tooltip buttons, the title's model list, the clock hint, then the profile tip.
// Everything else hides the hover tip.
void CKavrinDlg::OnMouseMove(UINT, CPoint) {
  POINT pt;
  ::GetCursorPos(&pt);
  RECT rcHit;
  // Off the info text, or with tips switched off, the hand cursor is dropped.
  if (!GetStaticUnderCursor(&m_staticInfo, &pt, &rcHit, TRUE)) m_bHandCursor = FALSE;
  if (!m_wndHintBalloon.m_hWnd) return;
  CRect rcBalloon;
  m_wndHintBalloon.GetWindowRect(&rcBalloon);
  const bool bBalloon = m_wndHintBalloon.IsWindowVisible() != FALSE;
  if (bBalloon && ::PtInRect(&m_rcTip, pt)) return;
  for (CMyButton* pButton : {&m_btnShowToolTips, &m_btnHideToolTips}) {
    if (pButton->IsWindowVisible() && GetStaticUnderCursor(pButton, &pt, &rcHit, FALSE)) {
      ShowToolTipStateHint(pButton);
      return;
    }
  }
  // The model list is shown once each time the cursor enters the title. Leaving the title resets
  // the flag and hides the list.
  if (m_wndTip2.m_hWnd) {
    if (GetStaticUnderCursor(&m_staticTitle, &pt, &rcHit, TRUE)) {
      if (!m_bModelTipShown) ShowModelList(rcHit);
      return;
    }
    m_bModelTipShown = FALSE;
    m_wndTip2.HideTip();
  }
  const bool bOnInfo = GetStaticUnderCursor(&m_staticInfo, &pt, &rcHit, FALSE) != FALSE;
  const bool bDrive = !m_strDrive.IsEmpty();
  // A clock the selection could not read is neither right nor wrong: the line has no tip.
  if (bOnInfo && bDrive && HasSettableCameraClock(m_CameraInfo) && m_CameraInfo.bCameraClockValid == 1) {
    ShowClockHint(&rcHit);
    return;
  }
  // The hand marks the two other clickable spots that OnLeftButtonUp handles: the info line of an
  // unidentified device and the visible update balloon.
  if ((bOnInfo && bDrive && m_CameraInfo.nCameraType == CAMERA_TYPE_NONE) || (bBalloon && rcBalloon.PtInRect(pt))) {
    m_bHandCursor = TRUE;
  } else {
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    m_bHandCursor = FALSE;
  }
  // The profile tip is placed one control height above the combo box or its caption.
  for (CWnd* pCtrl : {static_cast<CWnd*>(&m_comboProfiles), static_cast<CWnd*>(&m_staticProfile)}) {
    if (GetStaticUnderCursor(pCtrl, &pt, &rcHit, TRUE)) {
      StartTipTimer(&rcHit, LoadText(IDS_TIP_PROFILE), 1, pCtrl);
      return;
    }
  }
  HideHoverTip();
}

void CKavrinDlg::ShowModelList(const RECT& rcHit) {
  POINT pt = {rcHit.left, rcHit.top};
  ScreenToClient(&pt);
  m_wndTip2.ShowTip(BuildModelList(LoadText(IDS_TIP_MODELS)), OwnerData(&m_staticTitle), FALSE, pt.x, pt.y);
  m_bModelTipShown = TRUE;
}

// BuildClockHint may change the hand flag, so a local copy is passed and then stored back.
void CKavrinDlg::ShowClockHint(RECT* pRect) {
  BOOL bHand = m_bHandCursor;
  const CString strText = BuildClockHint(m_bClockDiffers, m_llClockOffset, LoadText(IDS_TIP_CLOCK_SYNC),
                                         LoadText(IDS_TIP_CLOCK_OK), LoadText(IDS_TIP_CLOCK_OFF), &bHand);
  m_bHandCursor = bHand;
  if (!strText.IsEmpty()) StartTipTimer(pRect, strText, 1, nullptr);
}

// ---- Update hint ----

int CKavrinDlg::IsNewFirmwareAvailable() { return FindNewFirmware(m_arrFirmware, m_CameraInfo, m_settings); }

BOOL CKavrinDlg::IsLocalFirmwareOutdated() {
  return IsLocalStoreBehind(m_arrFirmware, m_CameraInfo.nCameraType, m_settings);
}

// The hint stays hidden while a selection is pending or when the caller asks. It is also hidden
// while Help, Tools or Prepare is open, during a device change, or when there is neither new
// firmware nor a store that is behind.
void CKavrinDlg::ShowUpdateHint(BOOL bHide) {
  if (!m_wndHintBalloon.m_hWnd) return;
  if (m_bSelectionPending || bHide) {
    m_wndHintBalloon.HideTip();
    return;
  }
  const int nNewFw = IsNewFirmwareAvailable();
  const BOOL bLocalOld = IsLocalFirmwareOutdated();
  if (m_pDlgHelp || m_pDlgTools || m_pDlgPrepare || m_bInDeviceChange || (nNewFw == NEW_FW_NONE && !bLocalOld)) {
    m_wndHintBalloon.HideTip();
    return;
  }
  // With no new firmware but a store that is behind, the online text is shown on the store colour.
  const UINT nText = nNewFw == NEW_FW_LOCAL ? IDS_HINT_NEW_FW_LOCAL : IDS_HINT_NEW_FW_ONLINE;
  m_wndHintBalloon.SetBkColor(nNewFw == NEW_FW_NONE ? kHintStoreColor : kHintNewColor);
  MakeTipFont(&m_wndHintBalloon.m_fontTip);
  const CString strText = LoadText(nText);
  // The first show at (-1, -1) only measures the tip. The second centres it on the client width at
  // the button's top: a 600-wide client and a 200-wide tip give x = 200.
  m_wndHintBalloon.ShowTip(strText, 0, FALSE, -1, -1);
  const SIZE size = m_wndHintBalloon.GetTipSize();
  CRect rcClient, rcButton;
  GetClientRect(&rcClient);
  m_btnSetDefaults.GetWindowRect(&rcButton);
  ScreenToClient(&rcButton);
  m_wndHintBalloon.ShowTip(strText, 0, FALSE, (rcClient.Width() - size.cx) / 2, rcButton.top);
  // A tip knows its margins only once it has painted: centre it again with its real width.
  const SIZE sizeShown = m_wndHintBalloon.GetTipSize();
  // The tip is placed a third time only when its painted width differs from the measured one.
  if (sizeShown.cx != size.cx)
    m_wndHintBalloon.ShowTip(strText, 0, FALSE, (rcClient.Width() - sizeShown.cx) / 2, rcButton.top);
}
