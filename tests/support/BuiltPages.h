#pragma once
// The pages of the main window's current tab set as the tests reach them: the nth page of a
// class that stands (0: the first; a class made once per video mode has a second).
#include <typeinfo>

#include "shell/CKavrinDlg.h"

template <class Page>
CDialog* BuiltPage(const CKavrinDlg& dlg, int nNth = 0) {
  for (CDialog* pPage : dlg.m_subDlgs.m_arrPages)
    if (pPage && typeid(*pPage) == typeid(Page) && nNth-- == 0) return pPage;
  return nullptr;
}
