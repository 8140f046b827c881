/*
 * Holds the application pointer set by the CWinApp constructor and answers the global lookups from
 * it. AfxWinMain fills the launch fields, calls InitInstance and then Run, whose loop offers each
 * message to the pre-translate chain before translating and dispatching it.
 */
#include "platform/CWinApp.h"

#include "platform/CWaitCursor.h"
#include "platform/CWnd.h"
#include "platform/SystemLibrary.h"

namespace {
CWinApp* g_pApp = nullptr;

CString ProgramFileTitle() {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  CString name(path);
  // With no backslash, ReverseFind gives -1, so Mid(0) keeps the whole name.
  name = name.Mid(name.ReverseFind(L'\\') + 1);
  const int nDot = name.ReverseFind(L'.');
  // nDot > 0 keeps a name that starts with a dot whole; "tool.exe" becomes "tool".
  return nDot > 0 ? name.Left(nDot) : name;
}
}  // namespace

CWinApp::CWinApp(const wchar_t* pszAppName) : m_strAppName(pszAppName) {
  if (m_strAppName.IsEmpty()) m_strAppName = ProgramFileTitle();
  // The most recently constructed object becomes the application.
  g_pApp = this;
}

CWinApp::~CWinApp() {
  if (g_pApp == this) g_pApp = nullptr;
}

CWinApp* AfxGetApp() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

CString AfxGetAppName() { return g_pApp ? g_pApp->m_strAppName : ProgramFileTitle(); }

HICON CWinApp::LoadIcon(UINT nIdResource) const {
  return ::LoadIconW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(nIdResource));
}

void CWinApp::DoWaitCursor(int nCode) { AfxDoWaitCursor(nCode); }

int CWinApp::Run() {
  MSG msg;
  // GetMessageW answers 0 for WM_QUIT and -1 on error; both end the loop.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (!CWnd::WalkPreTranslateTree(&msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return ExitInstance();
}

int AfxWinMain(HINSTANCE hInstance, LPWSTR lpCmdLine, int nCmdShow) {
  // Before anything loads a library by name: never from the program folder.
  RestrictDllSearchToSystemFolder();
  AfxSetInstanceHandle(hInstance);
  CWinApp* pApp = AfxGetApp();
  // With no application object constructed, startup fails with -1.
  if (!pApp) return -1;
  pApp->m_hInstance = hInstance;
  pApp->m_lpCmdLine = lpCmdLine ? lpCmdLine : L"";
  pApp->m_nCmdShow = nCmdShow;
  // ExitInstance still runs when initialization fails, and its code becomes the exit code.
  if (!pApp->InitInstance()) return pApp->ExitInstance();
  return pApp->Run();
}
