#pragma once
// The tab control above the settings pages. It draws every tab itself: the selected tab
// bold italic, disabled tabs embossed, up to three colour markers before a caption; a
// disabled tab cannot be chosen by mouse or arrow key. Under visual styles it paints the
// whole control with a soft gradient on every tab.
#include <memory>
#include <vector>

#include "platform/CBrush.h"
#include "platform/CFont.h"
#include "platform/CTabCtrl.h"

class CDC;

// The colour markers of one tab: one colour a square, two colours two triangles,
// three colours three stripes.
struct CTabMarker {
  COLORREF m_clr1 = static_cast<COLORREF>(-1);
  std::unique_ptr<CBrush> m_pBrush1;
  COLORREF m_clr2 = static_cast<COLORREF>(-1);
  std::unique_ptr<CBrush> m_pBrush2;
  COLORREF m_clr3 = static_cast<COLORREF>(-1);
  std::unique_ptr<CBrush> m_pBrush3;
};

class CMyTabCtrl : public CTabCtrl {
 public:
  CMyTabCtrl();
  ~CMyTabCtrl() override;

  int m_bThemed = 0;
  COLORREF m_clrSelText = 0;
  COLORREF m_clrText = RGB(50, 50, 50);
  CFont m_fontSel;
  CFont m_fontNormal;
  std::vector<COLORREF> m_arrSelColors;                    // per tab; a tab without an entry uses m_clrSelText
  std::vector<COLORREF> m_arrColors;                       // per tab; a tab without an entry uses m_clrText
  std::vector<std::unique_ptr<CTabMarker>> m_arrMarkers;   // drawn
  std::vector<std::unique_ptr<CTabMarker>> m_arrMarkers2;  // the second colour set, kept only
  std::vector<BYTE> m_arrEnabled;                          // a tab beyond the list is disabled
  CBrush m_brFace;

  const MessageMap* GetMessageMap() const override;
  void PreSubclassWindow() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void DrawItem(const DRAWITEMSTRUCT* pDraw);

  void EnableTab(int nTab, BOOL bEnable);
  BOOL IsTabEnabled(int nTab) const;
  // Selects the tab as a user would: TCN_SELCHANGING to the parent (which may refuse),
  // the selection, TCN_SELCHANGE.
  BOOL SelectTab(int nTab);
  int GetNextEnabledTab(int nTab) const;
  void SetTabMarkerColors(int nTab, COLORREF clr1, COLORREF clr1b, COLORREF clr2, COLORREF clr2b, COLORREF clr3,
                          COLORREF clr3b);
  void CreateTabFonts();

 protected:
  // Refuses a disabled tab; any other change is the parent's to allow.
  BOOL OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnCreate(WPARAM wParam, LPARAM lParam);
  void OnPaint();
  LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam);
  LRESULT OnReflectDrawItem(WPARAM wParam, LPARAM lParam);

 private:
  int GetPrevEnabledTab(int nTab) const;
  BOOL SendSelNotify(UINT nCode);
  int DrawTabMarker(HDC hDC, const RECT& rc, int nTab) const;
  void DrawCaption(HDC hDC, int nTab, RECT rc, const CString& strCaption, UINT nFlags) const;
  void DrawGradientTab(HDC hDC, const RECT& rc) const;
  void DrawTabFrame(HDC hDC, RECT rc, BOOL bSelected) const;
  void PaintTab(HDC hDC, DRAWITEMSTRUCT& dis, int nTab, BOOL bSelected);

  // SelectTab asks the parent; the cursor rule is only for mouse selections.
  bool m_bSelectingByCode = false;
};
