#pragma once
// Lines a window up with another on their vertical centres, keeping its left and right.
class CWnd;

// Moves pWnd up or down so that its vertical centre lies on pRef's; rectangles are mapped
// into the client coordinates of pDlg. An odd reference height puts the centre one pixel
// higher (a 21 pixel reference centres at its top + 9, a 20 pixel one at top + 10).
void CenterVertically(CWnd* pDlg, CWnd* pRef, CWnd* pWnd);
