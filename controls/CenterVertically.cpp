/*
 * Moves a window up or down so its vertical centre meets a reference window's, working in screen
 * coordinates and moving it in pDlg's client coordinates.
 */
#include "controls/CenterVertically.h"

#include "platform/CWnd.h"

void CenterVertically(CWnd* pDlg, CWnd* pRef, CWnd* pWnd) {
  // Any null pointer or missing handle leaves pWnd where it is.
  if (!pDlg || !pRef || !pWnd || !pRef->m_hWnd || !pWnd->m_hWnd) return;
  RECT rcRef, rc;
  pRef->GetWindowRect(&rcRef);
  pWnd->GetWindowRect(&rc);
  const int nRef = rcRef.bottom - rcRef.top;
  // An odd reference height centres one pixel higher.
  const int nCentre = rcRef.top + nRef / 2 - (nRef > 0 && nRef % 2 ? 1 : 0);
  const int nHeight = rc.bottom - rc.top;
  rc.top = nCentre - nHeight / 2;
  rc.bottom = rc.top + nHeight;
  pDlg->ScreenToClient(&rc);
  pWnd->MoveWindow(&rc, TRUE);
}
