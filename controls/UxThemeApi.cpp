/*
 * Resolves the visual-style functions from the theme library at run time. A function-local static
 * ThemeLibrary loads the library on first use and frees it when the program ends. Each wrapper
 * keeps its own function pointer in a static; when the library or the export is absent, that
 * pointer is a stub that reports failure. Callers therefore never check for the library
 * themselves.
 */
#include "controls/UxThemeApi.h"

#include "platform/SystemLibrary.h"

namespace {

// The library is loaded once and released when the program ends.
class ThemeLibrary {
 public:
  // A null module makes every Find return null, so every wrapper falls back to its stub.
  ThemeLibrary() : m_hModule(LoadSystemLibrary(L"UxTheme.dll")) {}
  ~ThemeLibrary() {
    if (m_hModule) ::FreeLibrary(m_hModule);
  }
  FARPROC Find(const char* pszName) const { return m_hModule ? ::GetProcAddress(m_hModule, pszName) : nullptr; }

 private:
  HMODULE m_hModule;
};

// Function-local static: the library loads on the first wrapper call, not at program start.
const ThemeLibrary& Library() {
  static ThemeLibrary lib;
  return lib;
}

// Each function is looked up on first use; a missing one is replaced by one that fails.
template <class Fn>
Fn Lookup(const char* pszName, Fn pfnFallback) {
  FARPROC p = Library().Find(pszName);
  return p ? reinterpret_cast<Fn>(reinterpret_cast<void*>(p)) : pfnFallback;
}

// One stub per signature: FALSE and null read as no theme, E_FAIL as failure.
BOOL WINAPI NoQuery() { return FALSE; }
HTHEME WINAPI NoOpen(HWND, LPCWSTR) { return nullptr; }
HRESULT WINAPI NoClose(HTHEME) { return E_FAIL; }
HRESULT WINAPI NoColor(HTHEME, int, int, int, COLORREF*) { return E_FAIL; }
HRESULT WINAPI NoDraw(HTHEME, HDC, int, int, LPCRECT, LPCRECT) { return E_FAIL; }
HRESULT WINAPI NoSize(HTHEME, HDC, int, int, LPCRECT, THEMESIZE, SIZE*) { return E_FAIL; }

}  // namespace

namespace uxtheme {

BOOL IsThemeActive() {
  // The static is initialised on the first call only, so the lookup happens once.
  static auto pfn = Lookup<BOOL(WINAPI*)()>("IsThemeActive", NoQuery);
  return pfn();
}

BOOL IsAppThemed() {
  static auto pfn = Lookup<BOOL(WINAPI*)()>("IsAppThemed", NoQuery);
  return pfn();
}

HTHEME OpenThemeData(HWND hWnd, const wchar_t* pszClassList) {
  static auto pfn = Lookup<HTHEME(WINAPI*)(HWND, LPCWSTR)>("OpenThemeData", NoOpen);
  return pfn(hWnd, pszClassList);
}

HRESULT CloseThemeData(HTHEME hTheme) {
  static auto pfn = Lookup<HRESULT(WINAPI*)(HTHEME)>("CloseThemeData", NoClose);
  return pfn(hTheme);
}

HRESULT GetThemeColor(HTHEME hTheme, int nPart, int nState, int nProp, COLORREF* pColor) {
  static auto pfn = Lookup<HRESULT(WINAPI*)(HTHEME, int, int, int, COLORREF*)>("GetThemeColor", NoColor);
  return pfn(hTheme, nPart, nState, nProp, pColor);
}

HRESULT DrawThemeBackground(HTHEME hTheme, HDC hDC, int nPart, int nState, const RECT* pRect, const RECT* pClip) {
  static auto pfn = Lookup<HRESULT(WINAPI*)(HTHEME, HDC, int, int, LPCRECT, LPCRECT)>("DrawThemeBackground", NoDraw);
  return pfn(hTheme, hDC, nPart, nState, pRect, pClip);
}

HRESULT GetThemePartSize(HTHEME hTheme, HDC hDC, int nPart, int nState, SIZE* pSize) {
  static auto pfn =
      Lookup<HRESULT(WINAPI*)(HTHEME, HDC, int, int, LPCRECT, THEMESIZE, SIZE*)>("GetThemePartSize", NoSize);
  // The rectangle is left null and the size is asked as it would be drawn (TS_DRAW).
  return pfn(hTheme, hDC, nPart, nState, nullptr, TS_DRAW, pSize);
}

}  // namespace uxtheme
