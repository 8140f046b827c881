/*
 * Binds each child control of a page template that no page class has claimed to a program control
 * object chosen by window class: buttons, edits, and statics other than bitmaps. The page owns
 * these objects in m_controls, keyed by control id. Button, Label and Edit look them up by id and
 * type. DoDataExchange may run more than once, because ids that are already bound are skipped.
 */
#include "pages/frames/CTrackedPage.h"

#include "platform/CDataExchange.h"
#include "controls/CMyButton.h"
#include "controls/CMyEdit.h"
#include "controls/CMyStatic.h"
#include "pages/frames/PageTools.h"

namespace {

std::unique_ptr<CWnd> ControlFor(HWND h) {
  wchar_t szClass[32] = {};
  ::GetClassNameW(h, szClass, 32);
  // Only statics need the style, to tell pictures from text.
  const LONG_PTR style = ::GetWindowLongPtrW(h, GWL_STYLE);
  if (_wcsicmp(szClass, L"Button") == 0) return std::make_unique<CMyButton>();
  if (_wcsicmp(szClass, L"Edit") == 0) return std::make_unique<CMyEdit>();
  // Pictures keep the plain static.
  if (_wcsicmp(szClass, L"Static") == 0 && (style & SS_TYPEMASK) != SS_BITMAP) return std::make_unique<CMyStatic>();
  return nullptr;
}

}  // namespace

void CTrackedPage::DoDataExchange(CDataExchange* pDX) {
  CSettingsPage::DoDataExchange(pDX);
  for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    const int nId = ::GetDlgCtrlID(h);
    // Skips ids of 0 or less, the 0xFFFF id, and ids already in the map.
    if (nId <= 0 || nId == 0xFFFF || m_controls.count(nId)) continue;
    if (CWnd::FromHandlePermanent(h)) continue;  // a page class bound it to a control of its own
    std::unique_ptr<CWnd> p = ControlFor(h);
    if (!p) continue;
    DDX_Control(pDX, nId, *p);
    m_controls[nId] = std::move(p);
  }
}

CMyButton* CTrackedPage::Button(int nId) const {
  auto it = m_controls.find(nId);
  // The result is null both for an unknown id and for a control of another kind, such as an edit
  // asked for as a button.
  return it == m_controls.end() ? nullptr : dynamic_cast<CMyButton*>(it->second.get());
}

CMyStatic* CTrackedPage::Label(int nId) const {
  auto it = m_controls.find(nId);
  return it == m_controls.end() ? nullptr : dynamic_cast<CMyStatic*>(it->second.get());
}

CMyEdit* CTrackedPage::Edit(int nId) const {
  auto it = m_controls.find(nId);
  return it == m_controls.end() ? nullptr : dynamic_cast<CMyEdit*>(it->second.get());
}

CString CTrackedPage::ItemText(int nId) const { return pages::WindowText(::GetDlgItem(m_hWnd, nId)); }
