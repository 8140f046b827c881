#pragma once
// Lines a window up with another on their vertical centres, keeping its left and right.
class CWnd;

// Moves pWnd so that its vertical centre is that of pRef; rectangles are mapped into the
// client coordinates of pDlg.
void CenterVertically(CWnd* pDlg, CWnd* pRef, CWnd* pWnd);
