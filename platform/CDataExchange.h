#pragma once
// Binding of control members to the controls of a dialog template.
#include "platform/CWnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
};

// Routes the template control nIdc through rControl (once; later calls keep the binding).
void DDX_Control(CDataExchange* pDX, int nIdc, CWnd& rControl);
