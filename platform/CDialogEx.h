#pragma once
// The dialog base the program's windows derive from: a CDialog with an optional
// background colour.
#include "platform/CDialog.h"

class CDialogEx : public CDialog {
 public:
  CDialogEx() = default;
  explicit CDialogEx(UINT nIdTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIdTemplate, pParentWnd) {}
  ~CDialogEx() override;

  void SetBackgroundColor(COLORREF color, BOOL bRepaint = TRUE);
  const MessageMap* GetMessageMap() const override;

 protected:
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  BOOL OnEraseBkgnd(CDC* pDC);

 private:
  LRESULT OnEraseBkgndMsg(WPARAM wParam, LPARAM);
  HBRUSH m_hBackground = nullptr;
};
