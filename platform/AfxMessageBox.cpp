/*
 * Shows a system message box captioned with the application name; the help id is accepted but not
 * used.
 */
#include "platform/AfxMessageBox.h"

#include "platform/CWinApp.h"
#include "platform/CWnd.h"

int AfxMessageBox(const wchar_t* pszText, UINT nType, UINT) {
  HWND hOwner = ::GetActiveWindow();
  if (!hOwner && AfxGetMainWnd()) hOwner = AfxGetMainWnd()->GetSafeHwnd();
  const CString strCaption = AfxGetAppName();
  return ::MessageBoxW(hOwner, pszText, strCaption, nType);
}
