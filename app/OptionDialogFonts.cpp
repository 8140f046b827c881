/*
 * Sets the base font on the dialog and on each of its direct child windows, asking each to redraw.
 * Then it sets the caption font on each listed control id that the dialog has; ids it lacks are
 * skipped.
 */
#include "app/OptionDialogFonts.h"

#include "platform/CFont.h"

void SetOptionDialogFonts(CWnd* pDlg, CFont* pFont, CFont* pFontTitle, const UINT* pCaptionIds, size_t nCaptions) {
  if (pFont) {
    const WPARAM wFont = reinterpret_cast<WPARAM>(static_cast<HFONT>(*pFont));
    pDlg->SendMessage(WM_SETFONT, wFont, TRUE);
    for (HWND hChild = ::GetWindow(pDlg->m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
      ::SendMessageW(hChild, WM_SETFONT, wFont, TRUE);
  }
  if (!pFontTitle) return;
  for (size_t i = 0; i < nCaptions; ++i)
    if (HWND hCaption = ::GetDlgItem(pDlg->m_hWnd, static_cast<int>(pCaptionIds[i])))
      ::SendMessageW(hCaption, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(*pFontTitle)), TRUE);
}
