// The program update through a real main dialog: the version thread started at start-up
// against the loopback server, its failure shown once, the prompt with real windows and
// the restarts it leads to (the update stand-ins note their own command lines), and the
// "update=" start of an elevated instance.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MainDlgFixture.h"
#include "restartprobe/ProbeNotes.h"
#include "tests/core/BoxDriver.h"
#include "controls/LocalFuncs.h"
#include "updates/ProgUpdateFiles.h"
#include "updates/ProgUpdateTestSupport.h"
#include "updates/UpdateMessages.h"
#include "updates/UpdatesTestSupport.h"
#include "maindlg_ids.h"
#include "app_ids.h"
#include "updates_ids.h"

namespace maindlgtest {
namespace {

bool WaitFor(const std::function<bool()>& done, int nSteps = 2000) {
  for (int i = 0; i < nSteps && !done(); ++i) {
    testsupport::PumpPending();
    ::Sleep(10);
  }
  return done();
}

// A visible dialog window of this thread other than the given ones.
HWND FindDialogBesides(std::vector<HWND> known) {
  struct Find {
    std::vector<HWND>* pKnown;
    HWND hFound;
  } find{&known, nullptr};
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hWnd, LPARAM lParam) -> BOOL {
        auto* p = reinterpret_cast<Find*>(lParam);
        wchar_t szClass[16] = {};
        ::GetClassNameW(hWnd, szClass, 16);
        for (HWND h : *p->pKnown)
          if (h == hWnd) return TRUE;
        if (wcscmp(szClass, L"#32770") == 0 && ::IsWindowVisible(hWnd)) p->hFound = hWnd;
        return p->hFound == nullptr;
      },
      reinterpret_cast<LPARAM>(&find));
  return find.hFound;
}

// The texts of a window's children, joined by "|".
std::wstring ChildTexts(HWND hWnd) {
  std::wstring texts;
  for (HWND h = ::GetWindow(hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) texts += BoxDriver::Text(h) + L"|";
  return texts;
}

bool Has(const std::wstring& text, const CString& part) { return text.find(part.GetString()) != std::wstring::npos; }

// Answers the update prompt with "Yes" and every message box with OK, noting their texts.
class Answers {
 public:
  explicit Answers(HWND hMain)
      : m_driver({[this, hMain](HWND) {
          Tick(hMain);
          return false;
        }}) {}
  std::wstring m_prompt;
  std::vector<std::wstring> m_boxes;

 private:
  void Tick(HWND hMain) {
    HWND hWnd = FindDialogBesides({hMain, m_hPrompt});
    if (!hWnd) return;
    if (!m_hPrompt && ::GetDlgItem(hWnd, IDC_PROG_UPDATE_QUESTION)) {
      m_hPrompt = hWnd;
      m_prompt = ChildTexts(hWnd);
    } else {
      m_boxes.push_back(ChildTexts(hWnd));
    }
    ::PostMessageW(::GetDlgItem(hWnd, IDOK), BM_CLICK, 0, 0);
  }
  HWND m_hPrompt = nullptr;
  BoxDriver m_driver;
};

class MainDlgProgUpdate : public MainDlgTest {
 protected:
  // The program folder with the update stand-ins: the program of one version and the
  // language libraries at 1.2.3.4.
  void Prepare(const wchar_t* pszProgram, const wchar_t* pszSettings = L"") {
    for (const wchar_t* name : {L"Kavrin_de.dll", L"Kavrin_fr.dll"})
      ASSERT_TRUE(::CopyFileW(updatestest::FixturePath(std::wstring(L"installed/") + name).c_str(),
                              m_folder.File(name).c_str(), FALSE));
    ASSERT_TRUE(::CopyFileW(updatestest::FixturePath(pszProgram).c_str(), m_folder.File(L"Kavrin.exe").c_str(), FALSE));
    WriteUtf16File(CfgPath(), pszSettings);
  }
  // Started with the program and shown, so that its end shows.
  CKavrinDlg& StartShown(const wchar_t* pszProgram) {
    Prepare(pszProgram);
    Start();
    m_dlg->ShowWindow(SW_SHOW);
    return *m_dlg;
  }
  std::wstring Program() const { return m_folder.File(L"Kavrin.exe"); }
  CString ProgramVersion() const { return CMyProgUpdate::GetFileVersion(Program().c_str()); }
};

TEST_F(MainDlgProgUpdate, FailedCheckShowsItsMessageOnceAndFetchesNoFirmwareList) {
  updatestest::LoopbackHosts hosts(L"status404");
  Prepare(L"installed/Kavrin.exe");
  Start();
  CKavrinDlg& d = *m_dlg;
  ASSERT_TRUE(d.m_pVersionWork);
  EXPECT_TRUE(d.m_bVersionThreadBusy);
  EXPECT_FALSE(d.m_btnExit.IsWindowEnabled());
  EXPECT_FALSE(d.m_bFwListThreadBusy) << "one thread at a time";
  const std::shared_ptr<CProgramVersionWork> pWork = d.m_pVersionWork;

  Answers boxes(d.m_hWnd);
  ASSERT_TRUE(WaitFor([&] { return !d.m_bVersionThreadBusy && !boxes.m_boxes.empty(); }));
  ASSERT_LT(pWork->nResult, 0);
  EXPECT_EQ(boxes.m_boxes.size(), 1u);
  EXPECT_TRUE(Has(boxes.m_boxes[0], VersionCheckFailureText(pWork->nResult))) << boxes.m_boxes[0];
  EXPECT_TRUE(d.m_bUpdateErrorShown);
  EXPECT_TRUE(d.m_btnExit.IsWindowEnabled());
  EXPECT_FALSE(d.m_bFwListThreadBusy);
  EXPECT_EQ(d.m_pFwWork, nullptr);

  // A second failure in this run stays silent.
  msg::PostLocal(d.m_hWnd, WM_PROG_VERSION_RESULT, -3);
  WaitFor([] { return false; }, 30);
  EXPECT_EQ(boxes.m_boxes.size(), 1u);
  EXPECT_FALSE(d.m_bFwListThreadBusy);
}

// A manifest announced at 1.5 GB: the start-up check says the server sent too much, once.
TEST_F(MainDlgProgUpdate, ManifestLargerThanAnyIsReportedAsSuch) {
  updatestest::LoopbackHosts hosts(L"claim");
  Prepare(L"installed/Kavrin.exe");
  Start();
  CKavrinDlg& d = *m_dlg;
  const std::shared_ptr<CProgramVersionWork> pWork = d.m_pVersionWork;
  ASSERT_TRUE(pWork);
  Answers boxes(d.m_hWnd);
  ASSERT_TRUE(WaitFor([&] { return !d.m_bVersionThreadBusy && !boxes.m_boxes.empty(); }));
  EXPECT_EQ(pWork->nResult, PROGUPD_TOO_LARGE);
  ASSERT_EQ(boxes.m_boxes.size(), 1u);
  EXPECT_TRUE(Has(boxes.m_boxes[0], LoadUpdateText(IDS_UPDATE_TOO_LARGE))) << boxes.m_boxes[0];
}

TEST_F(MainDlgProgUpdate, NothingNewerStartsTheFirmwareList) {
  updatestest::LoopbackHosts hosts(L"ok");
  Prepare(L"../standin/new/Kavrin.exe");
  ::DeleteFileW(m_folder.File(L"Kavrin_de.dll").c_str());
  ::DeleteFileW(m_folder.File(L"Kavrin_fr.dll").c_str());
  Start();
  CKavrinDlg& d = *m_dlg;
  ASSERT_TRUE(d.m_bVersionThreadBusy);
  ASSERT_TRUE(WaitFor([&] { return !d.m_bVersionThreadBusy; }));
  EXPECT_TRUE(d.m_pFwWork != nullptr || !d.m_arrFirmware.empty()) << "the list thread started after the check";
  EXPECT_FALSE(d.m_bUpdateErrorShown);
  WaitFor([&] { return !d.m_bFwListThreadBusy; });
}

// "Yes" downloads the newer program and installs it into the writable program folder; the
// window restarts the installed Kavrin.exe with "Restart" after its pause.
TEST_F(MainDlgProgUpdate, NewerProgramPromptInstallsAndRestarts) {
  updatestest::LoopbackHosts hosts(L"ok");
  CKavrinDlg& d = StartShown(L"installed/Kavrin.exe");
  Answers answers(d.m_hWnd);
  ASSERT_TRUE(WaitFor([&] { return !d.IsWindowVisible(); })) << "ended by the restart";
  EXPECT_NE(answers.m_prompt.find(L"1.2.3.5"), std::wstring::npos) << answers.m_prompt;
  EXPECT_EQ(ProgramVersion(), CString(L"1.2.3.5"));
  ASSERT_FALSE(answers.m_boxes.empty());
  EXPECT_TRUE(Has(answers.m_boxes.back(), LoadUpdateText(IDS_UPDATE_RESTART))) << answers.m_boxes.back();
  EXPECT_EQ(probe::WaitForStarts(m_folder.Path(), 1), std::vector<std::wstring>{Program() + L"|Restart"});
}

// Newer language libraries only, and a program folder the window cannot write: "Yes"
// downloads, and the window asks the system to start its own file elevated with the list,
// the packages' hashes and "/DLLOnly". Under Wine the request either starts the stand-in
// (which then installs and reports its failed restart in a box of its own) or fails, and
// the window runs on.
TEST_F(MainDlgProgUpdate, NewerLanguagesInAnUnwritableFolderAskForTheElevatedInstance) {
  updatestest::LoopbackHosts hosts(L"ok");
  CKavrinDlg& d = StartShown(L"../standin/new/Kavrin.exe");
  d.m_strProgFolder = m_folder.File(L"missing\\").c_str();
  Answers answers(d.m_hWnd);
  ASSERT_TRUE(WaitFor([&] { return !d.m_bVersionThreadBusy && !answers.m_prompt.empty(); }));
  ASSERT_TRUE(WaitFor([&] { return !d.IsWindowVisible() || d.m_pFwWork != nullptr || !d.m_bFwListThreadBusy; }));
  WaitFor([] { return false; }, 50);
  EXPECT_TRUE(Has(answers.m_prompt, LoadUpdateText(IDS_NEW_LANGUAGE_FILE))) << answers.m_prompt;
  EXPECT_EQ(d.m_progJob.m_arrPackageHashes.size(), 2u);
  const std::vector<std::wstring> started =
      probe::WaitForStarts(m_folder.Path(), 1, d.IsWindowVisible() ? 2000 : 20000);
  if (d.IsWindowVisible()) {
    EXPECT_TRUE(started.empty()) << "a failed request starts nothing";
    return;
  }
  ASSERT_FALSE(started.empty());
  std::wstring expected = L"update=\"" + m_folder.Path() + L"\\kUpdates.tmp\"";
  for (const CString& strHash : d.m_progJob.m_arrPackageHashes) expected += L" " + std::wstring(strHash.GetString());
  expected += L" /DLLOnly";
  EXPECT_EQ(started[0].substr(0, Program().size() + 1), Program() + L"|");
  EXPECT_NE(started[0].find(expected), std::wstring::npos) << started[0];
  // The stand-in's own box about the failed restart.
  for (int i = 0; i < 200; ++i) {
    HWND hBox = ::FindWindowW(L"#32770", nullptr);
    DWORD nProcess = 0;
    if (hBox) ::GetWindowThreadProcessId(hBox, &nProcess);
    if (hBox && nProcess != ::GetCurrentProcessId()) {
      ::PostMessageW(hBox, WM_COMMAND, IDOK, 0);
      break;
    }
    ::Sleep(50);
  }
}

// An instance started with "update=" installs the listed packages whose hashes it was
// given and whose signatures verify, reports the restart that fails under Wine, and ends without showing its window.
TEST_F(MainDlgProgUpdate, UpdateCommandInstallsReportsTheRestartAndEndsUnseen) {
  Prepare(L"installed/Kavrin.exe");
  const std::wstring package = L"Kavrin_1.2.3.5.zip";
  for (const std::wstring& file : {package, package + L".sig"})
    ASSERT_TRUE(
        ::CopyFileW(updatestest::FixturePath(L"www/orvian/" + file).c_str(), m_folder.File(file).c_str(), FALSE));
  const std::wstring list = m_folder.File(L"kUpdates.tmp");
  const std::string listText = CString(m_folder.File(package).c_str()).ToAnsi();
  HANDLE h = ::CreateFileW(list.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD nWritten = 0;
  ::WriteFile(h, listText.data(), static_cast<DWORD>(listText.size()), &nWritten, nullptr);
  ::CloseHandle(h);
  const std::wstring hash = FileSha256(m_folder.File(package).c_str()).GetString();

  Answers answers(nullptr);
  m_dlg = std::make_unique<CKavrinDlg>();
  m_dlg->m_strModulePath = Program().c_str();
  m_dlg->m_strCommandLine = (L"\"" + Program() + L"\" update=\"" + list + L"\" " + hash).c_str();
  m_dlg->Create(IDD_KAVRIN_DIALOG);
  EXPECT_FALSE(m_dlg->m_hWnd && m_dlg->IsWindowVisible());
  EXPECT_FALSE(m_dlg->m_nPollTimer) << "the start-up ended before its second half";
  ASSERT_EQ(answers.m_boxes.size(), 1u);
  EXPECT_TRUE(Has(answers.m_boxes[0], LoadUpdateText(IDS_UPDATE_RESTART))) << answers.m_boxes[0];
  EXPECT_EQ(ProgramVersion(), CString(L"1.2.3.5"));
  EXPECT_EQ(CMyProgUpdate::GetFileVersion(m_folder.File(L"Kavrin.exe.bak").c_str()), CString(L"1.2.3.4"));
}

}  // namespace
}  // namespace maindlgtest
