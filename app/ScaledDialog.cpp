/*
 * Scales a dialog's outer size by two factors and, on each resize, lays out its children again and
 * gives them all one font.
 */
#include "app/ScaledDialog.h"

#include "platform/CFont.h"
#include "controls/CLayoutHelper.h"

void ResizeByFactors(CWnd* pDlg, float fScaleX, float fScaleY) {
  CRect rcWindow;
  pDlg->GetWindowRect(&rcWindow);
  // Example: a width of 401 px at 1.25 gives 501.25, which is cut to 501.
  const int cx = static_cast<int>(static_cast<double>(rcWindow.Width()) * fScaleX);
  const int cy = static_cast<int>(static_cast<double>(rcWindow.Height()) * fScaleY);
  pDlg->SetWindowPos(static_cast<HWND>(nullptr), 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void LayoutAndSetFont(CLayoutHelper* pLayout, CWnd* pDlg, CFont* pFont, UINT nType, int cx, int cy) {
  if (!pLayout) return;
  pLayout->OnSize(nType, cx, cy);
  if (!pFont) return;
  const WPARAM wFont = reinterpret_cast<WPARAM>(static_cast<HFONT>(*pFont));
  pDlg->SendMessage(WM_SETFONT, wFont, TRUE);
  // Only direct children are walked, so controls nested inside a child keep their own font.
  for (HWND hChild = ::GetWindow(pDlg->m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    ::SendMessageW(hChild, WM_SETFONT, wFont, TRUE);
}
