/*
 * Holds helpers for Velk pages. They handle the "*" start-up marker in the captions of four rotate
 * buttons, find which rotate button a window is, and place a warning picture right after a
 * caption's drawn text.
 */
#include "pages/frames/VelkPageHelpers.h"

#include "platform/CDC.h"

BOOL HasStartupMarker(const CString& strCaption) {
  for (int i = 0; i < strCaption.GetLength(); ++i)
    if (strCaption[i] != L' ') return strCaption[i] == L'*';
  return FALSE;
}

void StripStartupMarker(CString& strCaption) {
  int n = 0;
  while (n < strCaption.GetLength() && strCaption[n] == L' ') ++n;
  while (strCaption.GetLength() > 1 && n < strCaption.GetLength() && strCaption[n] == L'*') strCaption.Delete(n, 1);
}

void MarkStartupChoice(CWnd* pPage, const int (&anRotate)[4], int nMarked) {
  for (int i = 0; i < 4; ++i) {
    CWnd* pButton = pPage->GetDlgItem(anRotate[i]);
    if (!pButton) continue;
    CString strCaption;
    pButton->GetWindowText(strCaption);
    StripStartupMarker(strCaption);
    // The marker goes in at position 0, before any blanks. HasStartupMarker still finds it there.
    // A nMarked outside 0..3 leaves all four captions unmarked.
    if (i == nMarked) strCaption.Insert(0, L'*');
    pButton->SetWindowText(strCaption);
    pButton->Invalidate();
  }
}

int MarkedStartupChoice(const CWnd* pPage, const int (&anRotate)[4]) {
  for (int i = 0; i < 4; ++i) {
    CWnd* pButton = pPage->GetDlgItem(anRotate[i]);
    if (!pButton) continue;
    CString strCaption;
    pButton->GetWindowText(strCaption);
    if (HasStartupMarker(strCaption)) return i;
  }
  // Returning 0 when no caption is marked makes that case look the same as choice 0 being marked.
  return 0;
}

int RotateChoiceOf(const CWnd* pPage, const int (&anRotate)[4], HWND h) {
  for (int i = 0; i < 4; ++i)
    if (::GetDlgItem(pPage->m_hWnd, anRotate[i]) == h) return i;
  return -1;
}

void PlaceWarningMark(CWnd* pPage, CWnd* pCaption, CWnd* pMark) {
  if (!pPage || !pCaption || !pMark || !pCaption->m_hWnd || !pMark->m_hWnd) return;
  CString strText;
  pCaption->GetWindowText(strText);
  HDC hdc = ::GetDC(pCaption->m_hWnd);
  HGDIOBJ hOld = ::SelectObject(hdc, reinterpret_cast<HFONT>(pCaption->SendMessage(WM_GETFONT)));
  auto width = [hdc](const wchar_t* psz, int n) {
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(hdc, psz, n, &size);
    return static_cast<int>(size.cx);
  };
  // The "|" and ".." widths add a gap between the caption text and the mark.
  const int nWidth = width(strText.GetString(), strText.GetLength()) + width(L"|", 1) + width(L"..", 2);
  ::SelectObject(hdc, hOld);
  ::ReleaseDC(pCaption->m_hWnd, hdc);
  RECT rcCaption, rc;
  pCaption->GetWindowRect(&rcCaption);
  pMark->GetWindowRect(&rc);
  const int nMarkWidth = rc.right - rc.left;
  // The mark keeps its width and only its horizontal place changes. Its vertical place comes from
  // CenterVertically.
  rc.left = rcCaption.left + nWidth;
  rc.right = rc.left + nMarkWidth;
  pPage->ScreenToClient(&rc);
  pMark->MoveWindow(&rc, TRUE);
  CenterVertically(pPage, pCaption, pMark);
}
