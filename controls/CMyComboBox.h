#pragma once
// The combo box of the main dialog's drop-down list. Its parts are attached only when an
// owner subclasses them (a drop-down list has no edit part).
#include "platform/CComboBox.h"
#include "controls/CMyEdit.h"
#include "controls/CMyStatic.h"

class CMyComboBox : public CComboBox {
 public:
  CMyEdit m_edit;
  CMyStatic m_static;
  CWnd m_wndList;

  const MessageMap* GetMessageMap() const override;

 protected:
  void OnDestroy();
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
};
