// The current resource module: a language library loaded as resources only supplies the
// texts and templates it has; the program supplies the rest and takes over again after.
#include <gtest/gtest.h>

#include "PlatformTestIds.h"
#include "platform/CDialog.h"
#include "platform/ResourceLibrary.h"

namespace {

std::wstring BesideTestProgram(const wchar_t* pszName) {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring s(path);
  return s.substr(0, s.rfind(L'\\') + 1) + pszName;
}

CString LoadText(UINT nId) {
  CString s;
  s.LoadString(nId);
  return s;
}

struct DialogTexts {
  CString caption, label;
};

DialogTexts CreateAndRead(UINT nIdTemplate) {
  CDialog dlg(nIdTemplate);
  DialogTexts t;
  if (!dlg.Create(nIdTemplate)) return t;
  t.caption = dlg.GetWindowText();
  dlg.GetDlgItemText(IDC_TEST_STATIC, t.label);
  dlg.DestroyWindow();
  return t;
}

}  // namespace

TEST(ResourceModule, LanguageLibrarySuppliesTextsAndTemplatesThenTheProgramAgain) {
  HINSTANCE hLang = AfxLoadResourceLibrary(BesideTestProgram(L"Kavrin_ts.dll").c_str());
  ASSERT_NE(hLang, nullptr) << ::GetLastError();
  // Loaded as resources only: the loader does not list it as a module whose code may run.
  EXPECT_EQ(::GetModuleHandleW(L"Kavrin_ts.dll"), nullptr);

  AfxSetResourceHandle(hLang);
  EXPECT_STREQ(LoadText(IDS_TEST_LANG), L"Sprachtext äöü");
  EXPECT_STREQ(LoadText(IDS_TEST_PROGRAM_ONLY), L"Only in the program");  // missing there
  DialogTexts lang = CreateAndRead(IDD_TEST_LANG);
  EXPECT_STREQ(lang.caption, L"Sprachdialog");
  EXPECT_STREQ(lang.label, L"Übersetzt");
  EXPECT_STREQ(CreateAndRead(IDD_TEST_POPUP).caption, L"Test");  // a template only the program has

  AfxSetResourceHandle(nullptr);
  EXPECT_STREQ(LoadText(IDS_TEST_LANG), L"Program text");
  DialogTexts program = CreateAndRead(IDD_TEST_LANG);
  EXPECT_STREQ(program.caption, L"Program dialog");
  EXPECT_STREQ(program.label, L"Program");

  // Releasing the current library puts the program back in its place.
  AfxSetResourceHandle(hLang);
  EXPECT_TRUE(AfxFreeResourceLibrary(hLang));
  EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
  EXPECT_STREQ(LoadText(IDS_TEST_LANG), L"Program text");
}

TEST(ResourceModule, MissingLibraryIsNoModule) {
  EXPECT_EQ(AfxLoadResourceLibrary(BesideTestProgram(L"Kavrin_xx.dll").c_str()), nullptr);
  EXPECT_EQ(AfxLoadResourceLibrary(L""), nullptr);
  EXPECT_FALSE(AfxFreeResourceLibrary(nullptr));
}
