/*
 * Moves a window up or down so that its vertical centre matches a reference window's, keeping its
 * left edge and size.
 */
#include "ui/controls/CenterVertically.h"

#include "platform/CWnd.h"

void CenterVertically(CWnd* pDlg, CWnd* pRef, CWnd* pWnd) {
  if (!pDlg || !pRef || !pWnd || !pRef->m_hWnd || !pWnd->m_hWnd) return;
  CRect rcRef, rc;
  pRef->GetWindowRect(&rcRef);
  pWnd->GetWindowRect(&rc);
  pDlg->ScreenToClient(&rcRef);
  pDlg->ScreenToClient(&rc);
  // Example: reference top 10 and height 30, window height 20, gives top 10 + 5 = 15.
  const int nTop = rcRef.top + (rcRef.Height() - rc.Height()) / 2;
  pWnd->MoveWindow(rc.left, nTop, rc.Width(), rc.Height());
}
