// The program's entry point and application object.
#include <memory>

#include "maindlg_ids.h"
#include "platform/CDialogEx.h"
#include "platform/CWinApp.h"

namespace {

// Product version of this executable as "major.minor.patch".
CString ReadProductVersion() {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  DWORD dummy = 0;
  // A size of 0 means no version resource can be read, and the version text is empty.
  DWORD size = ::GetFileVersionInfoSizeW(path, &dummy);
  if (!size) return CString();
  std::unique_ptr<BYTE[]> data(new BYTE[size]);
  VS_FIXEDFILEINFO* pInfo = nullptr;
  UINT len = 0;
  if (!::GetFileVersionInfoW(path, 0, size, data.get()) ||
      !::VerQueryValueW(data.get(), L"\\", reinterpret_cast<void**>(&pInfo), &len) || !pInfo)
    return CString();
  CString s;
  // The fourth field, the low word of dwProductVersionLS, is left out: 0x00020003 and 0x00040005
  // give "2.3.4".
  s.Format(L"%u.%u.%u", HIWORD(pInfo->dwProductVersionMS), LOWORD(pInfo->dwProductVersionMS),
           HIWORD(pInfo->dwProductVersionLS));
  return s;
}

class CPlaceholderDlg : public CDialogEx {
 public:
  CPlaceholderDlg() : CDialogEx(IDD_KAVRIN_PLACEHOLDER) {}

  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    // With an empty version the title still reads "Kavrin  Vers. ".
    SetWindowText(L"Kavrin  Vers. " + ReadProductVersion());
    return TRUE;
  }
};

class CKavrinApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    // The control classes are registered before the dialog creates its controls.
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&icc);
    CPlaceholderDlg dlg;
    // m_pMainWnd points at the stack dialog only while DoModal runs, and it is cleared before the
    // dialog goes out of scope.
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
