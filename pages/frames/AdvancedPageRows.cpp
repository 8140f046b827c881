/*
 * Helper functions for advanced pages that keep no state of their own; they read and write a
 * page's controls through dialog-item messages and WM_TRACK_CHANGES, whose arguments and replies
 * are CString pointers. TrackText and SetTrackText wrap that message, and ShowValueRow,
 * ShowSavedGainLabel and RestoreInvalidGain build on them. PlaceMarker and ShowTipLeft position
 * windows by measuring text or the tip itself.
 */
#include "pages/frames/AdvancedPageRows.h"

#include <commctrl.h>

#include "platform/CDC.h"
#include "controls/KavrinMessages.h"

namespace advrows {
namespace {

constexpr int kMinGain = 100;
constexpr int kMaxGain = 999;
constexpr int kMarkerDrop = 4;
constexpr int kTipLift = 2;

// A null font sends a null handle, which WM_SETFONT takes as the system font; TRUE makes the
// control redraw.
void SendFont(CWnd* pCtrl, CFont* pFont) {
  if (pCtrl && pCtrl->m_hWnd)
    pCtrl->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->GetSafeHandle() : nullptr), TRUE);
}

// Measures the text in the control's own font. The font is selected into the control's DC only for
// this call and is deselected before the DC is released.
int TextWidth(HWND hCtrl, const CString& str) {
  HDC hdc = ::GetDC(hCtrl);
  HGDIOBJ hOld = ::SelectObject(hdc, reinterpret_cast<HFONT>(::SendMessageW(hCtrl, WM_GETFONT, 0, 0)));
  SIZE size = {};
  ::GetTextExtentPoint32W(hdc, str, str.GetLength(), &size);
  ::SelectObject(hdc, hOld);
  ::ReleaseDC(hCtrl, hdc);
  return size.cx;
}

}  // namespace

CString TrackText(CWnd* pCtrl, WPARAM nCode) {
  if (!pCtrl || !pCtrl->m_hWnd) return CString();
  // The control replies with a pointer to a string, or 0 when it has none; the caller gets a copy.
  auto* p = reinterpret_cast<CString*>(pCtrl->SendMessage(WM_TRACK_CHANGES, nCode, 0));
  return p ? *p : CString();
}

void SetTrackText(CWnd* pCtrl, WPARAM nCode, const CString& strText) {
  if (!pCtrl || !pCtrl->m_hWnd) return;
  // SendMessage is synchronous, so the pointer to this local copy stays valid while the control
  // reads it.
  CString str = strText;
  pCtrl->SendMessage(WM_TRACK_CHANGES, nCode, reinterpret_cast<LPARAM>(&str));
}

void ShowValueRow(CWnd& page, const ValueRow& row, const int (&stopPositions)[3], CFont* pFont, CFont* pFontBold) {
  const int nPos = static_cast<int>(::SendDlgItemMessageW(page.m_hWnd, row.nSlider, TBM_GETPOS, 0, 0));
  // A stop is bold only when its position equals the slider's. For example, stops {0, 50, 100} at
  // position 50 make only the middle one bold, and no match leaves all three normal.
  for (int i = 0; i < 3; ++i) SendFont(page.GetDlgItem(row.nStops[i]), stopPositions[i] == nPos ? pFontBold : pFont);
  CString str;
  str.Format(L"%d", nPos);
  SetTrackText(page.GetDlgItem(row.nValue), TRACK_SET_TEXT, str);
  ::SendDlgItemMessageW(page.m_hWnd, row.nSpin, UDM_SETPOS32, 0, nPos);
}

bool IsValidGain(const CString& strText) {
  const int n = _wtoi(strText);
  // Both rules apply: "1000" fails the range, "99" fails both, and "100" to "999" pass.
  return strText.GetLength() >= 3 && n >= kMinGain && n <= kMaxGain;
}

void ShowSavedGainLabel(CWnd* pEdit, CWnd* pLabel) {
  if (!pLabel || !pLabel->m_hWnd) return;
  if (!pEdit || !pEdit->IsWindowEnabled()) {
    pLabel->ShowWindow(SW_HIDE);
    return;
  }
  CString strText;
  pEdit->GetWindowText(strText);
  pLabel->ShowWindow(strText != TrackText(pEdit, TRACK_GET_SAVED_TEXT) ? SW_SHOW : SW_HIDE);
}

void RestoreInvalidGain(CWnd* pEdit) {
  if (!pEdit || !pEdit->m_hWnd) return;
  CString strSaved = TrackText(pEdit, TRACK_GET_SAVED_TEXT);
  // A saved text shorter than three characters cannot pass IsValidGain, so the fixed fallback is
  // used instead.
  if (strSaved.GetLength() < 3) strSaved = L"256";
  CString strText;
  pEdit->GetWindowText(strText);
  if (!IsValidGain(strText)) pEdit->SetWindowText(strSaved);
}

void PlaceMarker(CWnd& page, CWnd* pStop, CWnd* pMarker, CFont* pFontBold, bool bShow) {
  if (!pStop || !pMarker || !pStop->m_hWnd || !pMarker->m_hWnd) return;
  SendFont(pMarker, pFontBold);
  RECT rc;
  pStop->GetWindowRect(&rc);
  CString strStop;
  pStop->GetWindowText(strStop);
  // The marker starts one "|" width past the end of the stop label's text, measured in the label's
  // font. It is as wide as "*" plus "_" and keeps the label's height, moved down by kMarkerDrop.
  rc.left += TextWidth(pStop->m_hWnd, strStop) + TextWidth(pStop->m_hWnd, L"|");
  rc.top += kMarkerDrop;
  rc.bottom += kMarkerDrop;
  rc.right = rc.left + TextWidth(pStop->m_hWnd, L"*") + TextWidth(pStop->m_hWnd, L"_");
  page.ScreenToClient(&rc);
  pMarker->MoveWindow(&rc);
  pMarker->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void ShowTipLeft(CWnd& page, CTipWnd& tip, const RECT& rcCaptionScreen, const CString& strText) {
  POINT pt = {rcCaptionScreen.left, rcCaptionScreen.top - kTipLift};
  page.ScreenToClient(&pt);
  // The tip measures itself when it paints: show it once to learn its size.
  tip.ShowTip(strText, 0, FALSE, pt.x, pt.y);
  RECT rcTip;
  tip.GetWindowRect(&rcTip);
  // The tip moves left by its own width, so its right edge meets the caption's left edge, and down
  // by half its height. For example, a 120x20 tip at (300, 98) goes to (180, 108).
  tip.ShowTip(strText, 0, FALSE, pt.x - (rcTip.right - rcTip.left), pt.y + (rcTip.bottom - rcTip.top) / 2);
}

}  // namespace advrows
