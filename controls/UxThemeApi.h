#pragma once
// The visual-style functions, looked up at run time: without the theme library every
// query answers "no theme" and the controls draw their classic look.
#include <windows.h>
#include <uxtheme.h>

namespace uxtheme {

BOOL IsThemeActive();
BOOL IsAppThemed();
HTHEME OpenThemeData(HWND hWnd, const wchar_t* pszClassList);
HRESULT CloseThemeData(HTHEME hTheme);
HRESULT GetThemeColor(HTHEME hTheme, int nPart, int nState, int nProp, COLORREF* pColor);
HRESULT DrawThemeBackground(HTHEME hTheme, HDC hDC, int nPart, int nState, const RECT* pRect, const RECT* pClip);
HRESULT GetThemePartSize(HTHEME hTheme, HDC hDC, int nPart, int nState, SIZE* pSize);

}  // namespace uxtheme
