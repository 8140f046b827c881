#pragma once
// A group box of its own drawing over a static control: a frame in a chosen colour (or
// the visual-style frame) and a caption in its own font and colour interrupting the top
// line. EnableGroup enables or disables every control inside a group's rectangle.
#include "platform/CFont.h"
#include "platform/CStatic.h"

class CXGroupBox : public CStatic {
 public:
  CXGroupBox();
  ~CXGroupBox() override;

  CFont m_fontCaption;
  COLORREF m_clrCaption;
  COLORREF m_clrBack;
  COLORREF m_clrFrame = static_cast<COLORREF>(-1);  // -1: the themed frame, else the 3D shadow
  int m_nCaptionLeft = 8;
  int m_nCaptionTop = 0;
  int m_nHalfBand = 0;
  RECT m_rcLastFrame = {0, 0, 0, 0};
  SIZE m_sizeCaption = {0, 0};  // a width of 0 makes the next paint measure again
  int m_bThemed = 0;
  int m_bUseTheme = 1;
  int m_bGrayDisabled = 1;
  int m_bEtched = 1;

  const MessageMap* GetMessageMap() const override;
  void PreSubclassWindow() override;

  CFont* GetGroupFont();
  CXGroupBox* SetBold(BOOL bBold);
  CXGroupBox* SetItalic();
  // A text, or a string-table id when the value is at most 0xFFFF (0: no caption).
  CXGroupBox* SetCaption(const wchar_t* pszText);
  CXGroupBox* SetCaption(UINT nId) { return SetCaption(MAKEINTRESOURCEW(nId)); }
  // Enables or disables every sibling lying wholly inside the group, the group included.
  static int EnableGroup(CWnd* pGroup, BOOL bEnable);

 protected:
  LRESULT OnEraseBkgnd(WPARAM, LPARAM) { return TRUE; }
  void OnPaint();

 private:
  void RecreateCaptionFont(int nWeight, int nItalic);
  void DrawGroup(HDC hDC, int nWidth, int nHeight);
  void DrawFrame(HDC hDC, RECT rcFrame);
  void DrawCaption(HDC hDC, int nBand);
};
