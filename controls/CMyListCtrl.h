#pragma once
// The drive list: reports the selected row to its parent (WM_ITEMSELECTED) after every
// click and selection key, greys rows whose marked column is empty, and keeps the
// selected row visible while the list does not have the focus.
#include "platform/CListCtrl.h"
#include "controls/KavrinMessages.h"

class CMyListCtrl : public CListCtrl {
 public:
  int m_nSelectedItem = -1;  // the row last reported, -1 for none
  int m_nGrayColumn = -1;    // a row whose cell in this column is empty is drawn grey; -1 off

  static constexpr COLORREF kGrayText = RGB(139, 139, 131);
  static constexpr COLORREF kUnfocusedSelection = RGB(173, 216, 230);

  const MessageMap* GetMessageMap() const override;

 protected:
  void OnClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDblClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnRClick(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnKeyDown(WPARAM wParam, LPARAM lParam);
  void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);

 private:
  void ReportSelection(LPARAM lParam);
  void ReportToParent(LPARAM lParam);
  void DrawRow(NMLVCUSTOMDRAW* pDraw);
};
