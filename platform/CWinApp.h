#pragma once
// The application object: one per program, reached through AfxGetApp().
#include "platform/Afx.h"
#include "platform/CString.h"

class CWinApp {
 public:
  // Without a name the program file's name (without extension) is the application name.
  explicit CWinApp(const wchar_t* pszAppName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // Runs the program: FALSE from InitInstance ends it at once.
  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }
  virtual int Run();

  // Icons come from the program itself (a language library need not carry them).
  HICON LoadIcon(UINT nIdResource) const;
  HICON LoadStandardIcon(const wchar_t* pszIconName) const { return ::LoadIconW(nullptr, pszIconName); }
  HCURSOR LoadStandardCursor(const wchar_t* pszCursorName) const { return ::LoadCursorW(nullptr, pszCursorName); }

  // The wait cursor, counted as CWaitCursor counts it.
  void BeginWaitCursor() { DoWaitCursor(1); }
  void EndWaitCursor() { DoWaitCursor(-1); }
  void RestoreWaitCursor() { DoWaitCursor(0); }
  virtual void DoWaitCursor(int nCode);

  CWnd* m_pMainWnd = nullptr;
  CString m_strAppName;
  HINSTANCE m_hInstance = nullptr;
  const wchar_t* m_lpCmdLine = L"";
  int m_nCmdShow = SW_SHOWNORMAL;
};

// The application's name (the caption of its messages); the program file's name when there
// is no application object.
CString AfxGetAppName();

// The program's entry: called from wWinMain.
int AfxWinMain(HINSTANCE hInstance, LPWSTR lpCmdLine, int nCmdShow);
