#pragma once
// Common base of the class-library layer: Windows headers and the application-wide
// handles (instance, current resource module, application object, main window).
#include <windows.h>
#include <commctrl.h>

// A function-like macro of winuser.h that would break the member of the same name.
#undef GetNextWindow

class CWinApp;
class CWnd;

// The module the program's own code and resources come from.
HINSTANCE AfxGetInstanceHandle();
void AfxSetInstanceHandle(HINSTANCE hInstance);

// Where string tables, dialog templates and HTML pages are looked up; a language
// library can take this place. Null means the instance module.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hResource);

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
