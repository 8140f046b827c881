// The program's entry point and application object.
#include "platform/CWaitCursor.h"
#include "platform/CWinApp.h"
#include "shell/CKavrinDlg.h"

namespace {

// Only one instance runs; a second one brings the first to the front.
constexpr wchar_t kInstanceMutex[] = L"Orvian-98654281837862352";
// An instance that has just asked for a restart gets this long to end.
constexpr DWORD kStartDelayMs = 200;

class CKavrinApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), 0xFF};
    ::InitCommonControlsEx(&icc);
    CWinApp::InitInstance();
    BOOL bAlreadyRunning = FALSE;
    {
      CWaitCursor wait;
      ::Sleep(kStartDelayMs);
      HANDLE hMutex = ::CreateMutexW(nullptr, FALSE, kInstanceMutex);
      if (hMutex && ::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(hMutex);
        bAlreadyRunning = TRUE;
      }
      // The first instance keeps its handle open until the process ends.
    }
    CKavrinDlg dlg;
    dlg.m_bAlreadyRunning = bAlreadyRunning;
    dlg.m_strCommandLine = ::GetCommandLineW();
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
  }
};

CKavrinApp theApp;

}  // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR lpCmdLine, int nCmdShow) {
  return AfxWinMain(hInstance, lpCmdLine, nCmdShow);
}
