/*
 * Implements the device context wrapper. Owned DCs are deleted on destruction, and FromHandle
 * hands out cached wrappers that do not own their handle. CPaintDC and CClientDC tie getting and
 * giving back their DC to the object's lifetime.
 */
#include "platform/CDC.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_map>

#include "platform/CFont.h"
#include "platform/CWnd.h"

CDC::~CDC() { DeleteDC(); }

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  BOOL ok = ::DeleteDC(m_hDC);
  m_hDC = nullptr;
  return ok;
}

CDC* CDC::FromHandle(HDC hDC) {
  if (!hDC) return nullptr;
  // The deleter detaches first, so dropping a cached wrapper never deletes the borrowed DC.
  struct Forget {
    void operator()(CDC* p) const {
      p->Detach();
      delete p;
    }
  };
  // One wrapper per handle value and thread; the handle stays with its owner. A caller
  // may still hold the wrapper of any live DC, so only those of deleted DCs are dropped.
  thread_local std::unordered_map<HDC, std::unique_ptr<CDC, Forget>> wrappers;
  // Purging starts once the map passes 256 entries; the next threshold is twice the survivors, so
  // 300 survivors move it to 600, which spreads the scan cost over many calls.
  thread_local size_t nPurgeAt = 256;
  if (wrappers.size() > nPurgeAt) {
    for (auto it = wrappers.begin(); it != wrappers.end();)
      it = (it->first != hDC && ::GetObjectType(it->first) == 0) ? wrappers.erase(it) : std::next(it);
    nPurgeAt = std::max<size_t>(256, wrappers.size() * 2);
  }
  auto& p = wrappers[hDC];
  if (!p) p.reset(new CDC());
  // The handle is set on every call, as a caller may have detached the cached wrapper.
  p->m_hDC = hDC;
  return p.get();
}

CFont* CDC::SelectObject(CFont* pFont) {
  HGDIOBJ old = ::SelectObject(m_hDC, pFont ? pFont->GetSafeHandle() : nullptr);
  // Returns a wrapper for whichever font was selected before.
  return CFont::FromHandle(static_cast<HFONT>(old));
}

CSize CDC::GetTextExtent(const wchar_t* psz, int nCount) const {
  SIZE s = {0, 0};
  // A null string or a non-positive count gives 0 by 0 without calling GDI.
  if (psz && nCount > 0) ::GetTextExtentPoint32W(m_hDC, psz, nCount, &s);
  return CSize(s);
}

void CDC::FillSolidRect(LPCRECT prc, COLORREF cr) {
  // ExtTextOut with ETO_OPAQUE and no text fills the rectangle with the background colour, and the
  // old background colour is then restored.
  COLORREF old = ::SetBkColor(m_hDC, cr);
  ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, prc, nullptr, 0, nullptr);
  ::SetBkColor(m_hDC, old);
}

CPoint CDC::MoveTo(int x, int y) {
  POINT old = {0, 0};
  ::MoveToEx(m_hDC, x, y, &old);
  return CPoint(old);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd) { m_hDC = ::BeginPaint(m_hWnd, &m_ps); }

CPaintDC::~CPaintDC() {
  ::EndPaint(m_hWnd, &m_ps);
  // Cleared so that the CDC destructor does not DeleteDC a handle that EndPaint has already given
  // back.
  m_hDC = nullptr;
}

// A null window gives the screen's DC, as GetDC(nullptr) does.
CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) { m_hDC = ::GetDC(m_hWnd); }

CClientDC::~CClientDC() {
  ::ReleaseDC(m_hWnd, m_hDC);
  // Cleared so that the CDC destructor does not DeleteDC a DC that was released.
  m_hDC = nullptr;
}
