/*
 * Gives the combo box a destroy handler that detaches its edit and list parts before default
 * processing, and leaves its colouring to the parent.
 */
#include "controls/CMyComboBox.h"

const MessageMap* CMyComboBox::GetMessageMap() const {
  static const MessageMap kMap(CComboBox::GetMessageMap(), {
                                                               msg::Destroy(&CMyComboBox::OnDestroy),
                                                               msg::ReflectCtlColor(&CMyComboBox::CtlColor),
                                                           });
  return &kMap;
}

void CMyComboBox::OnDestroy() {
  // Only parts an owner has attached are detached.
  if (m_edit.m_hWnd) m_edit.UnsubclassWindow();
  if (m_wndList.m_hWnd) m_wndList.UnsubclassWindow();
  Default();
}

// The parent colours the combo box.
HBRUSH CMyComboBox::CtlColor(CDC*, UINT) { return nullptr; }
