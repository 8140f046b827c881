/*
 * Drives the slow-motion time-scale dialog through its real modal loop and checks what a user
 * sees: the dropped-file list, the time-scale value and its number base, the destination choice,
 * batch results, abort, and captions that act as buttons. ScriptedSloMo posts itself a private
 * message from OnInitDialog, so each test's script runs inside DoModal once the dialog is up; the
 * dialog then ends with IDCANCEL. MessageCatcher answers the program's own message boxes from a
 * thread timer while those loops pump, and keeps their texts for checks after DoModal returns.
 * Batch gives each test fresh source and destination folders holding three clips, the second
 * without its movie header.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/CWinApp.h"
#include "support/Gallery.h"
#include "support/TestSupport.h"
#include "tests/tools/MediaFiles.h"
#include "res/tools_ids.h"
#include "tools/CDlgSloMo.h"

namespace {

// A private message in the WM_APP range, so it cannot collide with system or control messages;
// only ScriptedSloMo's WindowProc acts on it.
constexpr UINT WM_RUN_SCRIPT = WM_APP + 17;

// Runs a script inside the dialog's own modal loop, as a user at the dialog would. Each
// file of a batch can run a step of its own before it is patched.
class ScriptedSloMo : public CDlgSloMo {
 public:
  // Must be set before DoModal, since WindowProc calls it without a check; it runs once, and
  // whatever state it leaves is ended with IDCANCEL.
  std::function<void(ScriptedSloMo&)> m_script;
  // Optional hook, given the 1-based number of the file about to be patched: the tests use 1 for
  // the first file and 2 for the second, whose path the busy text names.
  std::function<void(ScriptedSloMo&, int nFile)> m_beforeFile;

  BOOL OnInitDialog() override {
    const BOOL bResult = CDlgSloMo::OnInitDialog();
    // Posted rather than called: the script then runs only after initialization has returned and
    // the modal loop dispatches the message, so the dialog is shown and its controls are set up.
    PostMessage(WM_RUN_SCRIPT);
    return bResult;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_RUN_SCRIPT) return CDlgSloMo::WindowProc(message, wParam, lParam);
    m_script(*this);
    // Ending here makes DoModal return right after the script, so every test's checks on the
    // dialog happen inside the script.
    EndDialog(IDCANCEL);
    return 0;
  }
  int PatchFile(const CString& strPath, int nFile, int nFiles) override {
    // Runs before the base class touches the file, so the hook sees the busy state of the dialog
    // and can post messages that the patcher meets while it reads.
    if (m_beforeFile) m_beforeFile(*this, nFile);
    return CDlgSloMo::PatchFile(strPath, nFile, nFiles);
  }
};

// Answers the program's plain message boxes (caption: the application name) with OK and
// keeps their texts.
class MessageCatcher {
 public:
  MessageCatcher() {
    s_pActive = this;
    // A thread timer with no window, firing every 30 ms; its callback only runs when a loop on
    // this thread dispatches WM_TIMER, which DoModal's loop and each message box's loop do.
    m_nTimer = ::SetTimer(nullptr, 0, 30, OnTimer);
  }
  ~MessageCatcher() {
    ::KillTimer(nullptr, m_nTimer);
    // Cleared so that a timer callback still in the queue after destruction finds no catcher and
    // does nothing.
    s_pActive = nullptr;
  }
  std::vector<std::wstring> m_texts;

 private:
  // A timer procedure carries no user pointer, so the live catcher is reached through the static;
  // only one catcher can be active at a time.
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (s_pActive) s_pActive->Answer();
  }
  static BOOL CALLBACK FindBox(HWND hWnd, LPARAM lParam) {
    wchar_t szClass[16] = {}, szCaption[256] = {};
    ::GetClassNameW(hWnd, szClass, 16);
    ::GetWindowTextW(hWnd, szCaption, 256);
    // "#32770" is the standard dialog class that message boxes use; the caption test keeps the
    // SloMo dialog and other dialogs out. Returning FALSE stops EnumThreadWindows at the first
    // match.
    if (wcscmp(szClass, L"#32770") == 0 && ::IsWindowVisible(hWnd) && AfxGetAppName() == szCaption) {
      *reinterpret_cast<HWND*>(lParam) = hWnd;
      return FALSE;
    }
    return TRUE;
  }
  void Answer() {
    HWND hBox = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&hBox));
    // A box stays visible until its posted IDOK is handled, and the timer may fire again before
    // that; remembering the last handle records each box only once.
    if (!hBox || hBox == m_hAnswered) return;
    std::wstring text;
    // Joins the texts of the non-empty Static children in z-order, which is the box's message;
    // button captions are skipped because they are not Static.
    for (HWND h = ::GetWindow(hBox, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
      wchar_t szClass[16] = {}, szText[1024] = {};
      ::GetClassNameW(h, szClass, 16);
      ::GetWindowTextW(h, szText, 1024);
      if (_wcsicmp(szClass, L"Static") == 0 && *szText) text += szText;
    }
    m_texts.push_back(text);
    m_hAnswered = hBox;
    ::PostMessageW(hBox, WM_COMMAND, IDOK, 0);
  }

  UINT_PTR m_nTimer = 0;
  HWND m_hAnswered = nullptr;
  // Set by the constructor and cleared by the destructor; a second catcher would take the timer
  // callbacks over from the first.
  static MessageCatcher* s_pActive;
};
MessageCatcher* MessageCatcher::s_pActive = nullptr;

// A WM_DROPFILES as the shell sends it.
void Drop(CWnd& dlg, const std::vector<std::wstring>& paths) {
  // One character for the extra terminator ending the double-null list; each name adds its length
  // plus its own terminator. For "a" and "bc": 1 + 2 + 3 = 6 characters, laid out as a, 0, b, c,
  // 0, 0.
  size_t nChars = 1;
  for (const auto& p : paths) nChars += p.size() + 1;
  // GHND gives zero-filled memory, so every terminator, including the final one, is already in
  // place and needs no writing.
  HGLOBAL h = ::GlobalAlloc(GHND, sizeof(DROPFILES) + nChars * sizeof(wchar_t));
  auto* pDrop = static_cast<DROPFILES*>(::GlobalLock(h));
  // pFiles is the byte offset from the start of the block to the names, which begin right after
  // the struct; fWide marks them as UTF-16.
  pDrop->pFiles = sizeof(DROPFILES);
  pDrop->fWide = TRUE;
  wchar_t* pNames = reinterpret_cast<wchar_t*>(pDrop + 1);
  for (const auto& p : paths) {
    std::copy(p.begin(), p.end(), pNames);
    // Steps past the name and over its zero terminator, already set by the zero-filled allocation.
    pNames += p.size() + 1;
  }
  ::GlobalUnlock(h);
  // Sent, not posted, so the dialog has handled the drop, including any duplicate-files box it
  // opened, before Drop returns.
  dlg.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(h));
}

// BM_CLICK runs the button's command handler before returning, just like a mouse click on an
// enabled button.
void Click(CWnd& button) { button.SendMessage(BM_CLICK); }

std::wstring Text(const CWnd& wnd) { return wnd.GetWindowText().str(); }

// Three clips in a folder of their own, the second without its movie header.
struct Batch {
  // Separate source and destination folders, so patched output lands beside the sources only when
  // a test chooses the original folder.
  testsupport::TempFolder src, dest;
  std::vector<std::wstring> paths;
  Batch() {
    const std::pair<const wchar_t*, const wchar_t*> clips[] = {
        {L"a.mp4", L"camera.mp4"}, {L"b.mp4", L"no_mvhd.mp4"}, {L"c.mov", L"camera.mov"}};
    for (const auto& c : clips) {
      // The copies come in a, b, c order, which is also the order the dialog sorts them in, so
      // list rows match paths indexes.
      paths.push_back(src.File(c.first));
      ::CopyFileW(media::Clip(c.second).c_str(), paths.back().c_str(), FALSE);
    }
  }
};

}  // namespace

// Dropping c and a, then a, b and c lists each file once; the second drop repeats a and c, so a
// single box reports two duplicates.
TEST(SloMoDialog, DroppedFilesAreListedOnceAndDuplicatesReported) {
  Batch batch;
  ScriptedSloMo dlg;
  // Patching beside the originals, which decides the destination text checked below.
  dlg.m_bUsePatchDestDir = 0;
  MessageCatcher catcher;
  dlg.m_script = [&](ScriptedSloMo& d) {
    EXPECT_FALSE(d.m_staticCount.IsWindowVisible());
    EXPECT_FALSE(d.m_btnModify.IsWindowEnabled());
    EXPECT_TRUE(d.GetExStyle() & WS_EX_ACCEPTFILES);
    Drop(d, {batch.paths[2], batch.paths[0]});
    Drop(d, {batch.paths[0], batch.paths[1], batch.paths[2]});
    ASSERT_EQ(d.m_list.GetItemCount(), 3);
    EXPECT_EQ(d.m_list.GetItemText(0, 0), CString(L"a.mp4"));  // sorted by path
    EXPECT_EQ(d.m_list.GetItemText(0, 1), CString((batch.src.Path() + L"\\").c_str()));
    EXPECT_EQ(d.m_list.GetItemText(2, 0), CString(L"c.mov"));
    // Three files listed makes the count visible and enables Modify, both off before the first
    // drop.
    EXPECT_EQ(Text(d.m_staticCount), L"Number of files: 3");
    EXPECT_TRUE(d.m_btnModify.IsWindowEnabled());
    EXPECT_EQ(d.m_strPatchSourceDir, CString((batch.src.Path() + L"\\").c_str()));
    EXPECT_EQ(Text(d.m_editDest),
              L"Original folder will be used. Original files will be renamed to *.bak, *.bak1, etc.");

    // Selecting rows 0 and 2, files a and c, shows the clear-selected caption with the count 2.
    d.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    d.m_list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(d.m_staticClearSome.IsWindowVisible());
    EXPECT_EQ(Text(d.m_staticClearSome), L"Clear 2 selected files");
    d.UpdateWindow();
    testsupport::SaveWindowPng(d.m_hWnd, L"slomo_idle");
    // Clearing a and c leaves only b; Clear All then empties the list and disables Modify again.
    Click(d.m_btnClearSelected);
    ASSERT_EQ(d.m_list.GetItemCount(), 1);
    EXPECT_EQ(d.m_list.GetItemText(0, 0), CString(L"b.mp4"));
    Click(d.m_btnClearAll);
    EXPECT_EQ(d.m_list.GetItemCount(), 0);
    EXPECT_FALSE(d.m_btnModify.IsWindowEnabled());
  };
  dlg.DoModal();
  // Only the second drop held duplicates, so exactly one box was caught.
  ASSERT_EQ(catcher.m_texts.size(), 1u);
  EXPECT_EQ(catcher.m_texts[0], L"2 duplicate files ignored");
}

TEST(SloMoDialog, TimeScaleValueBaseAndWarnings) {
  Batch batch;
  ScriptedSloMo dlg;
  dlg.m_bUsePatchDestDir = 0;
  dlg.m_script = [&](ScriptedSloMo& d) {
    Drop(d, {batch.paths[0]});
    // 30000 is the 1x value; the factor entries scale it, index 7 giving 60000 (2x) and index 8
    // giving 120000 (4x).
    EXPECT_EQ(Text(d.m_editTimeScale), L"30000");  // "1x"
    EXPECT_FALSE(d.m_comboFactor.IsWindowVisible() && !d.m_comboFactor.IsWindowEnabled());

    const std::pair<int, const wchar_t*> factors[] = {{8, L"120000"}, {7, L"60000"}};
    for (const auto& f : factors) {
      d.m_comboFactor.SetCurSel(f.first);
      // SetCurSel sends no notification, so the CBN_SELCHANGE the dialog reacts to is sent by
      // hand, with the combo's handle as a real one would carry.
      d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SLOMO_FACTOR, CBN_SELCHANGE), (LPARAM)d.m_comboFactor.m_hWnd);
      EXPECT_EQ(Text(d.m_editTimeScale), f.second);
    }
    EXPECT_FALSE(d.m_staticWarning.IsWindowVisible());  // 2x: no warning
    // Back to 120000: above 2x, so the warning shows, yet Modify stays enabled because the value
    // is valid.
    d.m_comboFactor.SetCurSel(8);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SLOMO_FACTOR, CBN_SELCHANGE), (LPARAM)d.m_comboFactor.m_hWnd);
    EXPECT_TRUE(d.m_staticWarning.IsWindowVisible());
    EXPECT_EQ(Text(d.m_staticWarning),
              L"Warning. Time scale values greater than 2X may not allow smooth playback (PC Dependent)");
    EXPECT_TRUE(d.m_btnModify.IsWindowEnabled());

    // Manual entry disables the factor list and makes the time-scale edit writable.
    Click(d.m_checkManual);
    EXPECT_FALSE(d.m_comboFactor.IsWindowEnabled());
    EXPECT_FALSE(d.m_editTimeScale.GetStyle() & ES_READONLY);
    Click(d.m_radioHex);
    // 120000 in hexadecimal is 1d4c0.
    EXPECT_EQ(Text(d.m_editTimeScale), L"1d4c0");  // 120000
    d.m_editTimeScale.SetWindowText(L"12");
    Click(d.m_radioDecimal);
    // "12" read as hexadecimal is 18, shown when decimal is chosen; 18 is far below 2x, so the
    // warning goes away.
    EXPECT_EQ(Text(d.m_editTimeScale), L"18");
    EXPECT_FALSE(d.m_staticWarning.IsWindowVisible());
    EXPECT_TRUE(d.m_btnModify.IsWindowEnabled());

    // An empty text, zero and 4294967296 (2^32, one past 32 bits) each show their own message and
    // disable Modify.
    const std::pair<const wchar_t*, const wchar_t*> bad[] = {{L"", L"Time scale value is empty"},
                                                             {L"0", L"Time scale value is invalid"},
                                                             {L"4294967296", L"Time scale value is invalid"}};
    for (const auto& b : bad) {
      d.m_editTimeScale.SetWindowText(b.first);
      EXPECT_TRUE(d.m_staticWarning.IsWindowVisible()) << CString(b.first).ToAnsi();
      EXPECT_EQ(Text(d.m_staticWarning), b.second);
      EXPECT_FALSE(d.m_btnModify.IsWindowEnabled());
    }
    // 4294967295, the largest 32-bit value, is valid again and re-enables Modify.
    d.m_editTimeScale.SetWindowText(L"4294967295");
    EXPECT_TRUE(d.m_btnModify.IsWindowEnabled());
  };
  dlg.DoModal();
}

// A time scale has 32 bits: its hexadecimal text fits the edit's 8 digits. A decimal value
// beyond 32 bits keeps its text and its decimal base, and stays invalid.
TEST(SloMoDialog, NumberBaseSwitchKeepsTheValueWithinThirtyTwoBits) {
  Batch batch;
  ScriptedSloMo dlg;
  dlg.m_bUsePatchDestDir = 0;
  dlg.m_script = [&](ScriptedSloMo& d) {
    Drop(d, {batch.paths[0]});
    Click(d.m_checkManual);
    // Each case sets a decimal text, switches to hexadecimal and back: 4294967295 becomes ffffffff
    // and 268435456 becomes 10000000, while 4294967296 and 9999999999 keep their decimal text and
    // the decimal radio.
    const struct {
      const wchar_t* decimal;
      const wchar_t* shown;  // after the click on "Hexadecimal"
      bool bHex;
    } kCases[] = {
        {L"4294967295", L"ffffffff", true},
        {L"268435456", L"10000000", true},
        {L"4294967296", L"4294967296", false},
        {L"9999999999", L"9999999999", false},
    };
    for (const auto& c : kCases) {
      SCOPED_TRACE(CString(c.decimal).ToAnsi());
      d.m_editTimeScale.SetWindowText(c.decimal);
      Click(d.m_radioHex);
      EXPECT_EQ(Text(d.m_editTimeScale), c.shown);
      EXPECT_EQ(d.m_radioHex.GetCheck() == BST_CHECKED, c.bHex);
      EXPECT_EQ(d.m_radioDecimal.GetCheck() == BST_CHECKED, !c.bHex);
      EXPECT_EQ(d.m_btnModify.IsWindowEnabled() != FALSE, c.bHex);
      EXPECT_TRUE(d.m_staticWarning.IsWindowVisible());  // every value here is above 2x
      EXPECT_EQ(Text(d.m_staticWarning), c.bHex ? L"Warning. Time scale values greater than 2X may not allow smooth "
                                                  L"playback (PC Dependent)"
                                                : L"Time scale value is invalid");
      Click(d.m_radioDecimal);
      // Converting back restores the exact decimal text; a value that was never converted simply
      // keeps its text.
      EXPECT_EQ(Text(d.m_editTimeScale), c.bHex ? c.decimal : c.shown);  // and back
    }
    // A hexadecimal text past 32 bits (pasted, say) goes to decimal like any other, edit
    // rules and all, and stays invalid; the way back to hexadecimal works as before.
    d.m_editTimeScale.SetWindowText(L"1000");
    Click(d.m_radioHex);
    // 1000 in hexadecimal is 3e8.
    ASSERT_EQ(Text(d.m_editTimeScale), L"3e8");
    d.m_editTimeScale.SetWindowText(L"123456789");
    Click(d.m_radioDecimal);
    // Hexadecimal 123456789 is 4886718345, past 32 bits; it is still converted, turns the edit to
    // decimal with a 10-digit limit, and leaves Modify disabled.
    EXPECT_EQ(Text(d.m_editTimeScale), L"4886718345");
    EXPECT_EQ(d.m_radioDecimal.GetCheck(), BST_CHECKED);
    EXPECT_EQ(d.m_editTimeScale.m_bHex, 0);
    // Ten digits are enough for 4294967295; eight hexadecimal digits cover ffffffff.
    EXPECT_EQ(d.m_editTimeScale.m_nMaxLength, 10);
    EXPECT_FALSE(d.m_btnModify.IsWindowEnabled());
    d.m_editTimeScale.SetWindowText(L"30000");
    Click(d.m_radioHex);
    // 30000 is 7530 in hexadecimal, and the edit's limit returns to 8 digits.
    EXPECT_EQ(Text(d.m_editTimeScale), L"7530");
    EXPECT_EQ(d.m_editTimeScale.m_nMaxLength, 8);
  };
  dlg.DoModal();
}

TEST(SloMoDialog, DestinationSwitchNeedsAnExistingFolder) {
  Batch batch;
  ScriptedSloMo dlg;
  dlg.m_bUsePatchDestDir = 0;
  // A preset destination that the edit shows once the destination box is ticked.
  dlg.m_strPatchDestDir = batch.dest.Path().c_str();
  dlg.m_script = [&](ScriptedSloMo& d) {
    Drop(d, {batch.paths[0]});
    // While unticked, the edit is read-only and Browse is disabled.
    EXPECT_TRUE(d.m_editDest.GetStyle() & ES_READONLY);
    EXPECT_FALSE(d.m_btnBrowse.IsWindowEnabled());
    Click(d.m_checkDest);
    EXPECT_EQ(Text(d.m_editDest), batch.dest.Path());
    EXPECT_FALSE(d.m_editDest.GetStyle() & ES_READONLY);
    EXPECT_TRUE(d.m_btnBrowse.IsWindowEnabled());
    EXPECT_TRUE(d.m_btnModify.IsWindowEnabled());
    // Both an empty path and a subfolder that does not exist disable Modify.
    for (const std::wstring& folder : {std::wstring(), batch.dest.Path() + L"\\missing"}) {
      d.m_editDest.SetWindowText(folder.c_str());
      EXPECT_FALSE(d.m_btnModify.IsWindowEnabled());
    }
    // Unticking returns to the original folder, so Modify is enabled again and the option reads 0.
    Click(d.m_checkDest);
    EXPECT_TRUE(d.m_btnModify.IsWindowEnabled());
    EXPECT_EQ(d.m_bUsePatchDestDir, 0);
    // A third click ticks the box again, so the option is set when the script's IDCANCEL ends the
    // dialog.
    Click(d.m_checkDest);
    EXPECT_EQ(Text(d.m_editDest), batch.dest.Path() + L"\\missing");  // kept while switched off
  };
  dlg.DoModal();
  // The option and the typed folder are kept although the dialog ended with IDCANCEL.
  EXPECT_EQ(dlg.m_bUsePatchDestDir, 1);
  EXPECT_EQ(dlg.m_strPatchDestDir, CString((batch.dest.Path() + L"\\missing").c_str()));
}

TEST(SloMoDialog, BatchOfThreeShowsEachResultAndTheSummary) {
  Batch batch;
  ScriptedSloMo dlg;
  // m_bUsePatchDestDir keeps its default here; the checks on dest after DoModal require that this
  // default writes output there.
  dlg.m_strPatchDestDir = batch.dest.Path().c_str();
  MessageCatcher catcher;
  bool bAcceptedDuring = true;
  dlg.m_beforeFile = [&](ScriptedSloMo& d, int nFile) {
    // Checks the busy state only just before the second file, the one that fails.
    if (nFile != 2) return;
    EXPECT_TRUE(d.m_btnAbort.IsWindowVisible());
    EXPECT_FALSE(d.m_btnExit.IsWindowVisible());
    EXPECT_FALSE(d.m_list.IsWindowEnabled());
    EXPECT_FALSE(d.m_btnModify.IsWindowEnabled());
    EXPECT_EQ(Text(d.m_staticCurrentFile), L"Modifying " + batch.paths[1] + L"\nPlease be patient.");
    // The progress line is set by hand so the saved picture shows one.
    d.m_staticProgress.SetWindowText(L"File 2 of 3 - 16.74 KB / 16.74 KB");
    d.UpdateWindow();
    testsupport::SaveWindowPng(d.m_hWnd, L"slomo_batch");
    Drop(d, {batch.dest.File(L"late.mp4")});  // refused while the batch runs
    // Read inside the hook, while the batch runs; by the time the script regains control, drops
    // are accepted again.
    bAcceptedDuring = (d.GetExStyle() & WS_EX_ACCEPTFILES) != 0;
  };
  dlg.m_script = [&](ScriptedSloMo& d) {
    Drop(d, batch.paths);
    Click(d.m_btnModify);
    ASSERT_EQ(d.m_list.GetItemCount(), 3);
    EXPECT_EQ(d.m_list.GetItemText(0, 2), CString(L"OK"));
    EXPECT_EQ(d.m_list.GetItemText(1, 2), CString(L"mvhd atom not found"));
    EXPECT_EQ(d.m_list.GetItemText(2, 2), CString(L"OK"));
    EXPECT_TRUE(d.m_btnExit.IsWindowVisible());
    EXPECT_FALSE(d.m_btnAbort.IsWindowVisible());
    EXPECT_TRUE(d.m_list.IsWindowEnabled());
    EXPECT_TRUE(d.GetExStyle() & WS_EX_ACCEPTFILES);  // drops are taken again
  };
  dlg.DoModal();
  EXPECT_FALSE(bAcceptedDuring);
  EXPECT_TRUE(media::Exists(batch.dest.File(L"a.mp4")));
  // b.mp4 failed, so nothing was written for it in dest.
  EXPECT_FALSE(media::Exists(batch.dest.File(L"b.mp4")));
  EXPECT_TRUE(media::Exists(batch.dest.File(L"c.mov")));
  ASSERT_EQ(catcher.m_texts.size(), 1u);
  // A single summary box counts both outcomes.
  EXPECT_EQ(catcher.m_texts[0], L"2 files were successfully modified\n1 files could NOT be modified");
}

TEST(SloMoDialog, ClipNamedLikeATemporaryFileIsPatchedInPlaceAlsoWithItsFolderInOtherLetters) {
  testsupport::TempFolder src;
  // The clip has the name the test treats as a temporary patch file; patching it must not mix up
  // the clip with its own temporary file.
  const std::wstring clip = src.File(L"KavrinPatch.tmp");
  ::CopyFileW(media::Clip(L"camera.mp4").c_str(), clip.c_str(), FALSE);
  const std::string original = ReadFileBytes(clip);
  std::wstring upper = src.Path();
  ::CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
  ScriptedSloMo dlg;
  dlg.m_bUsePatchDestDir = 0;
  dlg.m_strPatchDestDir = upper.c_str();
  MessageCatcher catcher;
  dlg.m_script = [&](ScriptedSloMo& d) {
    Drop(d, {clip});
    d.m_comboFactor.SetCurSel(7);  // 60000
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SLOMO_FACTOR, CBN_SELCHANGE), (LPARAM)d.m_comboFactor.m_hWnd);
    // Ticking the box targets the upper-case folder; the dialog must still patch in place and back
    // the clip up to .bak.
    Click(d.m_checkDest);
    Click(d.m_btnModify);
    EXPECT_EQ(d.m_list.GetItemText(0, 2), CString(L"OK"));
    EXPECT_TRUE(ReadFileBytes(clip + L".bak") == original);
    // Unticked, the original folder is used; .bak already exists, so the second backup goes to
    // .bak1.
    Click(d.m_checkDest);
    Click(d.m_btnModify);
    EXPECT_EQ(d.m_list.GetItemText(0, 2), CString(L"OK"));
  };
  dlg.DoModal();
  EXPECT_TRUE(ReadFileBytes(clip + L".bak") == original);
  for (const std::wstring& path : {clip, clip + L".bak1"}) {  // the second run backs up the first
    const std::string patched = ReadFileBytes(path);
    EXPECT_EQ(patched.size(), original.size());
    // In both patched files the size is unchanged and the time scale found in the mvhd atom is
    // 60000.
    EXPECT_EQ(media::ReadBE32(patched, media::TimeScaleFieldBySearch(patched, "mvhd")), 60000u);
  }
  // No third backup, and no leftover temporary file in the folder.
  EXPECT_FALSE(media::Exists(clip + L".bak2"));
  EXPECT_EQ(media::PatchTempFiles(src.Path()), 0);
  ASSERT_EQ(catcher.m_texts.size(), 2u);
  // Both runs end with the same summary and neither reports a failure.
  EXPECT_EQ(catcher.m_texts[0], catcher.m_texts[1]);
  EXPECT_EQ(catcher.m_texts[0].find(L"NOT"), std::wstring::npos);
}

// Abort is clicked while the first file's first bytes are read. Abort is looked at before each
// read's messages are taken: a file that more reads follow is aborted at the next one, a file
// read whole by that read is patched. The batch stops after the first file either way.
TEST(SloMoDialog, AbortStopsTheBatchAtTheFirstFile) {
  const std::string clip = ReadFileBytes(media::Clip(L"camera.mp4"));
  // Appends 8 bytes and a megabyte of filler to the clip, so reading it takes more than one read.
  const std::string longer = clip + std::string("\x00\x10\x00\x08free", 8) + std::string(0x100000, 'x');
  const struct {
    const char* what;
    const std::string& bytes;
    const wchar_t* status;
    const wchar_t* summary;
  } cases[] = {
      {"more reads follow", longer, L"Aborted", L"1 files could NOT be modified"},
      {"read whole at once", clip, L"OK", L"1 files were successfully modified"},
  };
  // Each case gets its own batch, dialog and catcher, so files and boxes of the first case cannot
  // affect the second.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Batch batch;
    ASSERT_TRUE(testsupport::WriteFileBytes(batch.paths[0], c.bytes));
    ScriptedSloMo dlg;
    dlg.m_bUsePatchDestDir = 0;
    MessageCatcher catcher;
    dlg.m_beforeFile = [&](ScriptedSloMo& d, int nFile) {
      // Posted, not sent: the click waits in the queue until the patcher next takes messages
      // during its reading.
      if (nFile == 1) d.PostMessage(WM_COMMAND, MAKEWPARAM(IDC_SLOMO_ABORT, BN_CLICKED), (LPARAM)d.m_btnAbort.m_hWnd);
    };
    dlg.m_script = [&](ScriptedSloMo& d) {
      Drop(d, batch.paths);
      Click(d.m_btnModify);
      EXPECT_EQ(d.m_list.GetItemText(0, 2), CString(c.status));
      // Files 2 and 3 are never started, so their status column stays empty.
      EXPECT_EQ(d.m_list.GetItemText(1, 2), CString());
      EXPECT_EQ(d.m_list.GetItemText(2, 2), CString());
    };
    dlg.DoModal();
    // Neither outcome leaves temporary files in the source folder.
    EXPECT_EQ(media::PatchTempFiles(batch.src.Path()), 0);
    // A backup exists only when the first file was patched.
    EXPECT_EQ(media::Exists(batch.paths[0] + L".bak"), c.status == std::wstring(L"OK"));
    ASSERT_EQ(catcher.m_texts.size(), 1u);
    EXPECT_EQ(catcher.m_texts[0], c.summary);
  }
}

TEST(SloMoDialog, ClickOnACaptionsTextDoesTheButtonsAction) {
  Batch batch;
  ScriptedSloMo dlg;
  dlg.m_bUsePatchDestDir = 0;
  dlg.m_script = [&](ScriptedSloMo& d) {
    Drop(d, batch.paths);
    CRect rc;
    d.m_staticClearAll.GetWindowRect(&rc);
    // The MSG fields are window, message, wParam, lParam, time and point; the point is in screen
    // coordinates, as GetWindowRect gives them, and 2 pixels in from the right edge lies past the
    // caption's text.
    MSG msg = {d.m_staticClearAll.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, 0, 0, {rc.right - 2, rc.top + 3}};
    EXPECT_FALSE(d.PreTranslateMessage(&msg));  // right of "Clear All": no text there
    EXPECT_EQ(d.m_list.GetItemCount(), 3);
    msg.pt = {rc.left + 2, rc.top + 3};
    // Near the left edge the click lands on the text, is taken, and clears all three files.
    EXPECT_TRUE(d.PreTranslateMessage(&msg));
    EXPECT_EQ(d.m_list.GetItemCount(), 0);
  };
  dlg.DoModal();
}
