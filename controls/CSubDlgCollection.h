#pragma once
// The pages of one tab control: creates each as a child of the owner in the page area,
// shows one at a time, moves them together, and destroys and deletes what it still holds.
#include <vector>

#include "platform/CDialog.h"

class CSubDlgCollection {
 public:
  CSubDlgCollection() = default;
  virtual ~CSubDlgCollection();
  CSubDlgCollection(const CSubDlgCollection&) = delete;
  CSubDlgCollection& operator=(const CSubDlgCollection&) = delete;

  std::vector<CDialog*> m_arrPages;  // in tab order; owned
  int m_nCurrent = -1;               // the shown page, -1 for none
  RECT m_rcDisplay = {0, 0, 0, 0};   // the page area, screen coordinates
  bool m_bCenter = false;            // centre new pages in the area instead of its top-left corner

  // The page stays in the list even when its window cannot be made.
  BOOL AddPage(CDialog* pPage, UINT nIdTemplate, CWnd* pParent, void* pUnused = nullptr);
  // The same from a template in memory.
  BOOL AddPageIndirect(CDialog* pPage, const DLGTEMPLATE* pTemplate, CWnd* pParent);
  BOOL ShowPage(int nIndex);
  void MoveAllPages(const RECT& rect);
  // Takes the page out and hands it to the caller, window and all.
  CDialog* RemovePage(int nIndex);
  int GetPageCount() const { return static_cast<int>(m_arrPages.size()); }

 private:
  CDialog* PageAt(int nIndex) const;
  void PlacePage(CDialog* pPage) const;
};
