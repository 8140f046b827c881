#pragma once
// The small option dialogs open at the main window's current scale: a layout helper
// scales their children, and every resize puts the main window's font on them.
#include "platform/CWnd.h"

class CFont;
class CLayoutHelper;

// Resizes the dialog, keeping its top-left corner, by the two factors (truncated).
void ResizeByFactors(CWnd* pDlg, float fScaleX, float fScaleY);

// The dialog's WM_SIZE: scale the children, then give the dialog and every child the font.
void LayoutAndSetFont(CLayoutHelper* pLayout, CWnd* pDlg, CFont* pFont, UINT nType, int cx, int cy);
