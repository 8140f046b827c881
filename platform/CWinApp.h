#pragma once
// The application object: one per program, reached through AfxGetApp().
#include "platform/Afx.h"
#include "platform/CString.h"

class CWinApp {
 public:
  explicit CWinApp(const wchar_t* pszAppName = nullptr);
  virtual ~CWinApp();

  // Runs the program: FALSE from InitInstance ends it at once.
  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }
  virtual int Run();

  CWnd* m_pMainWnd = nullptr;
  CString m_strAppName;
  HINSTANCE m_hInstance = nullptr;
  const wchar_t* m_lpCmdLine = L"";
  int m_nCmdShow = SW_SHOWNORMAL;
};

// The program's entry: called from wWinMain.
int AfxWinMain(HINSTANCE hInstance, LPWSTR lpCmdLine, int nCmdShow);
