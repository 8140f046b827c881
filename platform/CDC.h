/*
 * Declares CDC, a thin wrapper whose members forward to GDI calls on m_hDC, and CPaintDC and
 * CClientDC, which get their DC in the constructor and give it back in the destructor. A CDC built
 * directly owns what it attaches or creates and deletes it when destroyed. Copying is deleted, so
 * no two objects delete the same handle.
 */
#pragma once
// A device context wrapper. Objects from FromHandle do not own their handle.
#include <windows.h>

#include "platform/CRect.h"
#include "platform/CString.h"

class CFont;
class CGdiObject;

class CDC {
 public:
  CDC() = default;
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // Public, and the forwarding members pass it to GDI without checking it.
  HDC m_hDC = nullptr;

  static CDC* FromHandle(HDC hDC);
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  // Refuses when a handle is already held. Attaching null leaves the object empty and returns
  // FALSE.
  BOOL Attach(HDC hDC) { if (m_hDC) return FALSE; m_hDC = hDC; return hDC != nullptr; }
  // Hands ownership to the caller, after which the destructor no longer deletes the handle.
  HDC Detach() { HDC h = m_hDC; m_hDC = nullptr; return h; }
  // A null source makes a DC compatible with the screen.
  BOOL CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr)); }
  BOOL DeleteDC();

  COLORREF SetTextColor(COLORREF cr) { return ::SetTextColor(m_hDC, cr); }
  COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
  COLORREF SetBkColor(COLORREF cr) { return ::SetBkColor(m_hDC, cr); }
  COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
  int SetBkMode(int nMode) { return ::SetBkMode(m_hDC, nMode); }
  HGDIOBJ SelectObject(HGDIOBJ h) { return ::SelectObject(m_hDC, h); }
  CFont* SelectObject(CFont* pFont);
  // Returns the previously selected object's raw handle, not a wrapper.
  HGDIOBJ SelectStockObject(int nIndex) { return ::SelectObject(m_hDC, ::GetStockObject(nIndex)); }
  int SaveDC() { return ::SaveDC(m_hDC); }
  BOOL RestoreDC(int nSaved) { return ::RestoreDC(m_hDC, nSaved); }

  CSize GetTextExtent(const wchar_t* psz, int nCount) const;
  // Measures the whole string.
  CSize GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }
  BOOL GetTextMetrics(TEXTMETRICW* ptm) const { return ::GetTextMetricsW(m_hDC, ptm); }
  int DrawText(const CString& str, LPRECT prc, UINT nFormat) {
    return ::DrawTextW(m_hDC, str, str.GetLength(), prc, nFormat);
  }
  BOOL TextOut(int x, int y, const CString& str) { return ::TextOutW(m_hDC, x, y, str, str.GetLength()); }
  void FillSolidRect(LPCRECT prc, COLORREF cr);
  BOOL FillRect(LPCRECT prc, HBRUSH hbr) { return ::FillRect(m_hDC, prc, hbr); }
  BOOL FrameRect(LPCRECT prc, HBRUSH hbr) { return ::FrameRect(m_hDC, prc, hbr); }
  BOOL DrawEdge(LPRECT prc, UINT nEdge, UINT nFlags) { return ::DrawEdge(m_hDC, prc, nEdge, nFlags); }
  BOOL DrawFocusRect(LPCRECT prc) { return ::DrawFocusRect(m_hDC, prc); }
  CPoint MoveTo(int x, int y);
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  // Passes the rectangle's four edges, so prc must not be null.
  BOOL Rectangle(LPCRECT prc) { return ::Rectangle(m_hDC, prc->left, prc->top, prc->right, prc->bottom); }
  BOOL BitBlt(int x, int y, int w, int h, CDC* pSrc, int xs, int ys, DWORD rop) {
    // A null source passes a null DC, which only raster operations without a source accept.
    return ::BitBlt(m_hDC, x, y, w, h, pSrc ? pSrc->m_hDC : nullptr, xs, ys, rop);
  }
  int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hDC, nIndex); }
};

// A device context for painting in WM_PAINT (BeginPaint / EndPaint).
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(class CWnd* pWnd);
  ~CPaintDC() override;
  // BeginPaint fills this with the update rectangle and the erase flag.
  PAINTSTRUCT m_ps = {};

 private:
  // The window the DC was taken from; EndPaint needs it.
  HWND m_hWnd;
};

// A device context of a window's client area (GetDC / ReleaseDC).
class CClientDC : public CDC {
 public:
  explicit CClientDC(class CWnd* pWnd);
  ~CClientDC() override;

 private:
  // The window the DC was taken from; ReleaseDC needs it, and null stands for the screen.
  HWND m_hWnd;
};
