// The update prompt with real windows: its texts, "Yes" with every answer of the main
// dialog's hub (a stand-in window here), the messages it shows and the flags it leaves.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app_ids.h"
#include "core/BoxDriver.h"
#include "platform/CFont.h"
#include "support/Gallery.h"
#include "controls/KavrinMessages.h"
#include "updates/CDlgAutoProgUpdate.h"
#include "updates/UpdateMessages.h"
#include "updates_ids.h"

namespace {

// Posted from OnInitDialog so the script runs inside the prompt's own modal loop.
constexpr UINT WM_RUN_SCRIPT = WM_APP + 31;
// Posted once "Yes" has been handled. If the prompt window still exists, it ends the dialog with
// kStillOpen.
constexpr UINT WM_END_IF_OPEN = WM_APP + 32;
constexpr INT_PTR kStillOpen = 77;  // the result when the test had to end the prompt

// Stands in for the main dialog: answers the three codes as told and notes each call.
class CHub : public CWnd {
 public:
  // A 10×10 popup without WS_VISIBLE: it is never shown, but it is a real window that can receive
  // the prompt's messages.
  CHub() { CreateEx(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }
  ~CHub() override { DestroyWindow(); }
  // The defaults are the answers on which the prompt runs through all three codes and asks for a
  // restart (the {1, 1, 2} case).
  int nDownload = 1, nFolder = 1, nInstall = 2;
  std::vector<WPARAM> calls;
  std::function<void(CProgUpdateJob&)> onDownload;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Only WM_LOCALFUNCS is answered here: wParam carries the function code and lParam the job.
    // Each code is recorded before it is answered, so calls keeps the order the prompt asked in.
    if (message != WM_LOCALFUNCS) return CWnd::WindowProc(message, wParam, lParam);
    calls.push_back(wParam);
    auto* pJob = reinterpret_cast<CProgUpdateJob*>(lParam);
    // The hook runs before the answer is returned, while the prompt is still waiting in its call.
    if (wParam == WM_PROG_UPDATE_DOWNLOAD && onDownload) onDownload(*pJob);
    if (wParam == WM_PROG_UPDATE_DOWNLOAD) return nDownload;
    if (wParam == WM_CHECK_PROG_FOLDER) return nFolder;
    // Any other code gets 0.
    return wParam == WM_PROG_UPDATE_INSTALL ? nInstall : 0;
  }
};

class CScriptedPrompt : public CDlgAutoProgUpdate {
 public:
  // The hub stands in for the prompt's main dialog and must outlive the prompt.
  explicit CScriptedPrompt(CHub& hub) : CDlgAutoProgUpdate(&hub) {}
  std::function<void(CScriptedPrompt&)> m_script;
  BOOL OnInitDialog() override {
    const BOOL bResult = CDlgAutoProgUpdate::OnInitDialog();
    PostMessage(WM_RUN_SCRIPT);
    return bResult;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The prompt ends with kStillOpen, and the message still goes on to the base class below.
    if (message == WM_END_IF_OPEN) EndDialog(kStillOpen);
    if (message != WM_RUN_SCRIPT) return CDlgAutoProgUpdate::WindowProc(message, wParam, lParam);
    // The script runs once. It must end the dialog itself or arrange for WM_END_IF_OPEN, otherwise
    // DoModal never returns.
    m_script(*this);
    return 0;
  }
};

std::wstring WindowText(HWND hWnd) { return BoxDriver::Text(hWnd); }

// A picture of the prompt for the gallery, painted whole first.
void SavePicture(HWND hWnd, const wchar_t* pszName) {
  ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  testsupport::SaveWindowPng(hWnd, pszName);
}

// The texts of a box's children, joined.
std::wstring BoxTexts(HWND hBox) {
  std::wstring texts;
  // Each child's text is followed by "|", in window order. For example, a static "Done" and a
  // button "OK" give "Done|OK|".
  for (HWND h = ::GetWindow(hBox, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) texts += WindowText(h) + L"|";
  return texts;
}

// A visible dialog window of this thread other than the prompt: the message box.
HWND FindMessageBox(HWND hPrompt) {
  // The handle to skip, plus the first match found.
  struct Find {
    HWND hPrompt, hFound;
  } find{hPrompt, nullptr};
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hWnd, LPARAM lParam) -> BOOL {
        auto* p = reinterpret_cast<Find*>(lParam);
        wchar_t szClass[16] = {};
        ::GetClassNameW(hWnd, szClass, 16);
        // "#32770" is the system dialog class that message boxes use. The prompt is excluded by
        // handle, and hidden dialogs are ignored.
        if (hWnd != p->hPrompt && wcscmp(szClass, L"#32770") == 0 && ::IsWindowVisible(hWnd)) p->hFound = hWnd;
        // Returning FALSE stops the enumeration at the first match.
        return p->hFound == nullptr;
      },
      reinterpret_cast<LPARAM>(&find));
  return find.hFound;
}

// Cases take their expected texts from LoadUpdateText, so they follow whatever it returns for each
// id.
CString Loaded(UINT nId) { return LoadUpdateText(nId); }

// The flags and package name are copied after DoModal returns, while the dialog object is still in
// scope.
struct Outcome {
  INT_PTR nEnd = 0;
  std::vector<std::wstring> boxes;  // the texts of every message shown, in order
  bool bProgressShown = false;
  int bRestart = 0, bRestartElevated = 0;
  CString strPackageName;
};

// Opens the prompt, presses "Yes" and answers every message with OK; a prompt left open
// ends with kStillOpen.
Outcome PressYes(CHub& hub, CProgUpdateJob& job, int nKind = 1) {
  Outcome outcome;
  CScriptedPrompt dlg(hub);
  // Kind 1 is the program update question (see QuestionTexts).
  dlg.m_nUpdateKind = nKind;
  dlg.m_pJob = &job;
  // The prompt keeps this pointer, so the string must live through DoModal. The "can't write"
  // message quotes it.
  const CString strFolder = L"C:\\Program Files\\Kavrin\\";
  dlg.m_pstrProgramFolder = &strFolder;
  dlg.m_script = [&](CScriptedPrompt& d) {
    HWND hPrompt = d.GetSafeHwnd();
    // The handler finds the message box, records its texts and clicks OK. It returns false when no
    // box is open yet.
    BoxDriver driver({[&](HWND) {
      HWND hBox = FindMessageBox(hPrompt);
      if (!hBox) return false;
      outcome.boxes.push_back(BoxTexts(hBox));
      ::SendMessageW(::GetDlgItem(hBox, IDOK), BM_CLICK, 0, 0);
      return true;
    }});
    ::SendMessageW(::GetDlgItem(hPrompt, IDOK), BM_CLICK, 0, 0);
    // Read right after "Yes"; every YesWithEachAnswer case expects the progress bar to be visible.
    outcome.bProgressShown = ::IsWindowVisible(d.m_progress.GetSafeHwnd()) != FALSE;
    // Reaches the prompt only when "Yes" left it open.
    ::PostMessageW(hPrompt, WM_END_IF_OPEN, 0, 0);
  };
  outcome.nEnd = dlg.DoModal();
  outcome.bRestart = dlg.m_bRestart;
  outcome.bRestartElevated = dlg.m_bRestartElevated;
  outcome.strPackageName = dlg.m_strPackageName;
  return outcome;
}

TEST(AutoProgUpdatePrompt, QuestionTexts) {
  CHub hub;
  CProgUpdateJob job;
  job.m_strNewVersion = L"1.2.3.4";
  struct Case {
    int nKind;
    const wchar_t* pszLanguageText;
    std::wstring expected;
  };
  // Kind 1 puts the new version into the question. Kind 2 with an empty or one-character language
  // text uses IDS_NEW_LANGUAGE_FILE. A longer text is shown with \f turned into \n and \v into \r.
  const Case cases[] = {
      {1, L"", L"A new Program Version was found.\nDo you want to update the current program to Vers. 1.2.3.4?"},
      {2, L"", Loaded(IDS_NEW_LANGUAGE_FILE).GetString()},
      {2, L"x", Loaded(IDS_NEW_LANGUAGE_FILE).GetString()},
      {2, L"Neue Sprachdatei.\fAktualisieren?\v", L"Neue Sprachdatei.\nAktualisieren?\r"},
  };
  for (const Case& c : cases) {
    CScriptedPrompt dlg(hub);
    dlg.m_nUpdateKind = c.nKind;
    dlg.m_strLanguageText = c.pszLanguageText;
    dlg.m_pJob = &job;
    dlg.m_script = [&](CScriptedPrompt& d) {
      EXPECT_EQ(WindowText(d.m_staticQuestion.GetSafeHwnd()), c.expected);
      EXPECT_FALSE(::IsWindowVisible(d.m_progress.GetSafeHwnd()));
      EXPECT_FALSE(::IsWindowVisible(d.m_staticPercent.GetSafeHwnd()));
      EXPECT_FALSE(::IsWindowVisible(d.m_staticProgressCaption.GetSafeHwnd()));
      if (c.nKind == 1) SavePicture(d.GetSafeHwnd(), L"auto_prog_update_asking");
      // Cancel is pressed while asking, and the hub must see no call at all.
      d.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // A sum of 0 means neither restart flag was set.
    EXPECT_EQ(dlg.m_bRestart + dlg.m_bRestartElevated, 0);
  }
  EXPECT_TRUE(hub.calls.empty()) << "asking calls nothing";
}

TEST(AutoProgUpdatePrompt, YesWithEachAnswer) {
  const CString strLatest = Loaded(IDS_UPDATE_LATEST);
  struct Case {
    int nDownload, nFolder, nInstall;
    INT_PTR nEnd;
    int bRestart, bRestartElevated;
    std::wstring box;  // part of the one message shown; empty: none
    std::vector<WPARAM> calls;
  };
  const std::vector<WPARAM> all = {WM_PROG_UPDATE_DOWNLOAD, WM_CHECK_PROG_FOLDER, WM_PROG_UPDATE_INSTALL};
  // Each case lists the hub's three answers, then the end, the restart flags, the message and the
  // calls. Download 0 shows the "latest" text and stays open after one call. Folder 0 ends with
  // Cancel and an elevated restart, without a message. Folder -1 reports the unwritable folder and
  // stays open. 1/1/2 calls all three and ends with IDOK and a restart. Install -99 names the list
  // file and ends with Cancel.
  const Case cases[] = {
      {0, 1, 2, kStillOpen, 0, 0, strLatest.GetString(), {WM_PROG_UPDATE_DOWNLOAD}},
      {1, 0, 2, IDCANCEL, 0, 1, L"", {WM_PROG_UPDATE_DOWNLOAD, WM_CHECK_PROG_FOLDER}},
      {1,
       -1,
       2,
       kStillOpen,
       0,
       0,
       L"Oops, I can't write to your program folder \"C:\\Program Files\\Kavrin\\\"",
       {WM_PROG_UPDATE_DOWNLOAD, WM_CHECK_PROG_FOLDER}},
      {1, 1, 2, IDOK, 1, 0, Loaded(IDS_UPDATE_RESTART).GetString(), all},
      {1, 1, -99, IDCANCEL, 0, 0, L"An error occured while decompressing C:\\Data\\kUpdates.tmp.", all},
  };
  for (const Case& c : cases) {
    CHub hub;
    hub.nDownload = c.nDownload;
    hub.nFolder = c.nFolder;
    hub.nInstall = c.nInstall;
    CProgUpdateJob job;
    job.m_strPackageName = L"Kavrin_1.2.3.5.zip";
    job.m_strListFile = L"C:\\Data\\kUpdates.tmp";
    Outcome outcome = PressYes(hub, job);
    const std::wstring name =
        std::to_wstring(c.nDownload) + L"/" + std::to_wstring(c.nFolder) + L"/" + std::to_wstring(c.nInstall);
    EXPECT_EQ(outcome.nEnd, c.nEnd) << name;
    EXPECT_EQ(hub.calls, c.calls) << name;
    EXPECT_TRUE(outcome.bProgressShown) << name;
    // Every path sets the job's mode to 1.
    EXPECT_EQ(job.m_nMode, 1);
    EXPECT_EQ(outcome.bRestart, c.bRestart) << name;
    EXPECT_EQ(outcome.bRestartElevated, c.bRestartElevated) << name;
    // The package name is handed back only on the elevated-restart path.
    EXPECT_STREQ(outcome.strPackageName, c.bRestartElevated ? L"Kavrin_1.2.3.5.zip" : L"") << name;
    ASSERT_EQ(outcome.boxes.size(), c.box.empty() ? 0u : 1u) << name;
    if (!c.box.empty()) {
      EXPECT_NE(outcome.boxes[0].find(c.box), std::wstring::npos) << outcome.boxes[0];
    }
  }
}

// One table for every failed download run.
TEST(AutoProgUpdatePrompt, ErrorMessages) {
  const std::wstring connection = Loaded(IDS_UPDATE_NO_CONNECTION).GetString();
  struct Case {
    int nCode;
    std::wstring text;
  };
  // Codes -1 to -9, except -4 and -8, all give the no-connection text. -255 and -10 to -13 each
  // have their own text. -4 and -8 get the generic text, which quotes the code.
  const Case cases[] = {
      {-1, connection},
      {-2, connection},
      {-3, connection},
      {-5, connection},
      {-6, connection},
      {-7, connection},
      {-9, connection},
      {-255, Loaded(IDS_UPDATE_PROTECTED_FOLDER).GetString()},
      {-10, Loaded(IDS_UPDATE_LIST_CREATE).GetString()},
      {-11, Loaded(IDS_UPDATE_LIST_WRITE).GetString()},
      {-12, Loaded(IDS_UPDATE_NO_SIGNATURE).GetString()},
      {-13, Loaded(IDS_UPDATE_BAD_SIGNATURE).GetString()},
      {-8, L"Oops, I've found an undefined Internet error code. Error Code = -8."},
      {-4, L"Oops, I've found an undefined Internet error code. Error Code = -4."},
  };
  // UpdateErrorText is checked directly, without a prompt.
  for (const Case& c : cases) EXPECT_STREQ(UpdateErrorText(c.nCode), c.text.c_str()) << c.nCode;
  // Shown by the prompt, which stays open.
  CHub hub;
  // -8 is returned as the download answer, so exactly one box with the generic text must appear.
  hub.nDownload = -8;
  CProgUpdateJob job;
  Outcome outcome = PressYes(hub, job);
  ASSERT_EQ(outcome.boxes.size(), 1u);
  EXPECT_NE(outcome.boxes[0].find(L"Error Code = -8."), std::wstring::npos);
  EXPECT_EQ(outcome.nEnd, kStillOpen);
}

TEST(AutoProgUpdatePrompt, DownloadingShowsProgress) {
  CHub hub;
  hub.nDownload = 0;
  // While the download call is pending, the progress bar and its text already exist and the text
  // starts at "0%". The hook moves both to 40% for the picture of the prompt, which is the
  // progress bar's parent.
  hub.onDownload = [](CProgUpdateJob& job) {
    ASSERT_NE(job.m_pProgressBar, nullptr);
    EXPECT_EQ(WindowText(job.m_pProgressText->GetSafeHwnd()), L"0%");
    job.m_pProgressBar->SetPos(40);
    job.m_pProgressText->SetWindowText(L"40%");
    SavePicture(::GetParent(job.m_pProgressBar->GetSafeHwnd()), L"auto_prog_update_downloading");
  };
  CProgUpdateJob job;
  job.m_strNewVersion = L"1.2.3.5";
  PressYes(hub, job);
  // A download answer of 0 stops after the first call.
  EXPECT_EQ(hub.calls.size(), 1u);
}

}  // namespace
