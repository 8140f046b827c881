/*
 * Drives real message boxes from XMessageBox through BoxDriver, whose steps receive the box window
 * and act on it. Layouts are also checked through CXDialogTemplate without showing a box. The
 * helpers build steps that check button order or record changing texts, swap in a failing
 * global-memory lock, and clear the registry key that stored answers live under. Each test lists
 * its steps in the order the box meets them. Steps return false while no box window exists yet,
 * and the steps of a Show call must close the box themselves.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/CXDialogTemplate.h"
#include "core/XMessageBox.h"
#include "platform/system/GlobalMemory.h"
#include "res/core_ids.h"
#include "tests/core/BoxDriver.h"

namespace {

using Step = BoxDriver::Step;

// The box's return value, and whether the driver got through all of its steps.
struct Outcome {
  int nResult;
  bool bFinished;
};

// Shows a box driven by the steps; the steps must end it.
Outcome Show(std::vector<Step> steps, UINT nStyle, const MsgBoxParams* pParams = nullptr,
             const wchar_t* pszText = L"Disk full", const wchar_t* pszCaption = L"Kavrin") {
  BoxDriver driver(std::move(steps));
  // XMessageBox blocks while the box is up, so the driver's steps are the only input the box gets.
  int nResult = XMessageBox(nullptr, pszText, pszCaption, nStyle | kXmbNoSound, pParams);
  EXPECT_FALSE(driver.TimedOut());
  return {nResult, driver.Finished()};
}

// The push buttons a style lays out, left to right, without showing the box.
std::vector<int> ButtonIdsOf(UINT nStyle, const MsgBoxParams& params = MsgBoxParams()) {
  // Only lays the box out and shows nothing, so the ids come in the template's item order.
  CXDialogTemplate box(nullptr, L"Disk full", L"Kavrin", nStyle, params, nullptr);
  std::vector<int> ids;
  for (const auto& pItem : box.GetItems())
    if (pItem->m_nKind == CXDialogItem::BUTTON && pItem->m_nId != kXmbIdCheckBox) ids.push_back(pItem->m_nId);
  return ids;
}

// A step that checks the push buttons in window order.
Step ExpectButtons(std::vector<int> ids) {
  return [ids](HWND hBox) {
    // Returns false while there is no box window yet. Once the box exists, the comparison runs
    // once and the step ends.
    if (!hBox) return false;
    EXPECT_EQ(BoxDriver::ButtonIds(hBox), ids);
    return true;
  };
}

// Waits until the text of a control (0: the box's caption) changes, and records it.
Step Record(int nId, std::vector<std::wstring>* pTexts, size_t nWanted) {
  return [=](HWND hBox) {
    if (!hBox) return false;
    std::wstring text = BoxDriver::Text(nId ? ::GetDlgItem(hBox, nId) : hBox);
    // A text is added only when it differs from the last one recorded, so repeated polls of one
    // caption count once. For example, a 2-second count-down on OK gives "OK", "OK = 2", "OK = 1",
    // and the step ends at nWanted = 3.
    if (pTexts->empty() || pTexts->back() != text) pTexts->push_back(text);
    return pTexts->size() >= nWanted;
  };
}

// In place of the real lock while it lives: the first nGood locks work, every later one fails.
class FailingLock : public sys::IGlobalMemory {
 public:
  // SetGlobalMemory installs this object and returns the previous one, which the destructor puts
  // back. Nested instances must therefore end in the reverse order of their creation.
  explicit FailingLock(int nGood = 0) : m_nGood(nGood), m_pReal(sys::SetGlobalMemory(this)) {}
  ~FailingLock() override { sys::SetGlobalMemory(m_pReal); }
  // The decrement is post-decrement. With nGood = 1, the first Lock reaches the real object and
  // every later one returns nullptr. With 0, every Lock fails.
  void* Lock(HGLOBAL h) override { return m_nGood-- > 0 ? m_pReal->Lock(h) : nullptr; }
  // Unlocks always reach the real object, so a lock that did succeed is still released.
  BOOL Unlock(HGLOBAL h) override { return m_pReal->Unlock(h); }

 private:
  int m_nGood;
  sys::IGlobalMemory* m_pReal;
};

std::wstring ClipboardText() {
  std::wstring text;
  // Returns empty text when the clipboard cannot be opened or holds no Unicode text.
  if (!::OpenClipboard(nullptr)) return text;
  if (HANDLE h = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* p = static_cast<const wchar_t*>(::GlobalLock(h))) text = p;
    ::GlobalUnlock(h);
  }
  ::CloseClipboard();
  return text;
}

class RegistryKey {
 public:
  // The key is deleted on construction as well, so an answer left by an earlier run cannot answer
  // the box before it shows.
  explicit RegistryKey(const wchar_t* pszVendor) : m_path(std::wstring(L"Software\\") + pszVendor) { Delete(); }
  ~RegistryKey() { Delete(); }
  void Delete() { ::RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str()); }

 private:
  std::wstring m_path;
};

}  // namespace

TEST(XMessageBox, ButtonSetsAndTheirResults) {
  struct Case {
    UINT nStyle;
    std::vector<int> buttons;
  };
  const Case cases[] = {
      {MB_OK, {1}},
      {MB_OKCANCEL, {1, 2}},
      {MB_ABORTRETRYIGNORE, {3, 4, 5}},
      {MB_YESNOCANCEL | kXmbYesToAll | kXmbNoToAll, {6, 19, 7, 20, 2}},
      {MB_YESNO | kXmbYesToAll, {6, 19, 7}},
      {MB_RETRYCANCEL, {4, 2}},
      {MB_CANCELTRYCONTINUE, {2, 10, 11}},
      {kXmbContinueAbort, {11, 3}},
      {kXmbSkipSkipAllCancel | kXmbHelp, {14, 15, 2, 300}},
      {kXmbIgnoreIgnoreAllCancel, {5, 16, 2}},
      {MB_OKCANCEL | kXmbYesToAll, {1, 2}},  // the "to all" buttons belong to sets 3 and 4 only
      {12, {1}},                             // an unknown set is one OK button
  };
  // Ids are those of the laid-out push buttons, left to right. The help bit adds its button after
  // the set.
  for (const Case& c : cases) EXPECT_EQ(ButtonIdsOf(c.nStyle), c.buttons) << std::hex << c.nStyle;

  // The shown box must keep the same window order, and clicking a button returns that button's own
  // id.
  Outcome o = Show({ExpectButtons({6, 19, 7, 20, 2}), BoxDriver::Click(kXmbIdNoToAll)},
                   MB_YESNOCANCEL | kXmbYesToAll | kXmbNoToAll | MB_ICONQUESTION);
  EXPECT_EQ(o.nResult, kXmbIdNoToAll);
}

TEST(XMessageBox, CallerButtonsReportAndCaptions) {
  MsgBoxParams params;
  wcscpy_s(params.szButtonList, L"A\nB\nC\nD\nE");
  // Must be a captureless lambda because pfnReport is a plain function pointer. So instead of
  // setting bReported, it marks the box with a window property that a later step reads and
  // removes.
  params.pfnReport = [](LPCWSTR pszMessage, DWORD dwData) {
    EXPECT_STREQ(pszMessage, L"Disk full");
    EXPECT_EQ(dwData, 77u);
    ::SetPropW(BoxDriver::FindBox(), L"reported", reinterpret_cast<HANDLE>(1));
  };
  params.nReportData = 77;
  bool bReported = false;
  // Four caller buttons from the five-caption list, followed by the report button, 301.
  Outcome o = Show({ExpectButtons({23, 24, 25, 26, 301}),
                    [](HWND hBox) {
                      if (!hBox) return false;
                      EXPECT_EQ(BoxDriver::Text(::GetDlgItem(hBox, 26)), L"D");
                      EXPECT_EQ(BoxDriver::Text(::GetDlgItem(hBox, 301)), L"Re&port");
                      // The light message area of the newer look, above the button face.
                      if (IsVistaOrLaterForMsgBox()) {
                        ::RedrawWindow(hBox, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
                        RECT rc;
                        ::GetClientRect(hBox, &rc);
                        HDC hdc = ::GetDC(hBox);
                        // RedrawWindow above forced a synchronous repaint, so these pixels are the
                        // ones just drawn: window colour at the top and button face near the
                        // bottom.
                        EXPECT_EQ(::GetPixel(hdc, 3, 3), ::GetSysColor(COLOR_WINDOW));
                        EXPECT_EQ(::GetPixel(hdc, 3, rc.bottom - 3), ::GetSysColor(COLOR_BTNFACE));
                        ::ReleaseDC(hBox, hdc);
                      }
                      return true;
                    },
                    BoxDriver::Click(301),
                    [&](HWND hBox) {
                      bReported = ::GetPropW(hBox, L"reported") != nullptr;  // and the box stays open
                      ::RemovePropW(hBox, L"reported");
                      return true;
                    },
                    BoxDriver::Click(25)},
                   MB_OK, &params);
  EXPECT_TRUE(bReported);
  EXPECT_EQ(o.nResult, 25);

  // The captions of the string table replace the built-in ones.
  MsgBoxParams own;
  // Loads captions into own and sets bUseOwnCaptions. A slot with no string in the table keeps its
  // built-in caption.
  LoadMessageBoxButtonTexts(&own);
  EXPECT_EQ(own.bUseOwnCaptions, 1);
  CXDialogTemplate box(nullptr, L"Disk full", L"Kavrin", MB_YESNOCANCEL, own, nullptr);
  EXPECT_STREQ(box.GetCaptionSlot(kXmbSlotYes), L"Yes");
  EXPECT_STREQ(box.GetCaptionSlot(kXmbSlotCancel), L"Cancel");
  EXPECT_STREQ(box.GetCaptionSlot(kXmbSlotHelp), L"Help");
  EXPECT_STREQ(box.GetCaptionSlot(kXmbSlotYesToAll), L"Y&es to All");  // not among strings 2001-2010

  // The caption ids are looked up only in a strings module that a caller names; the
  // program's own string table leaves them to the built-in captions.
  CString strNone;
  for (UINT nId = IDS_XMSGBOX_OK; nId <= IDS_XMSGBOX_SKIP_ALL; ++nId) EXPECT_FALSE(strNone.LoadString(nId)) << nId;
}

TEST(XMessageBox, KeysEscapeAndEnter) {
  struct Case {
    UINT nStyle;
    std::vector<Step> steps;
    int nResult;
  };
  Case cases[] = {
      {MB_OK, {BoxDriver::Key(VK_ESCAPE)}, IDOK},
      {MB_OKCANCEL, {BoxDriver::Key(VK_ESCAPE)}, IDCANCEL},
      // Sets without Cancel ignore Escape; Enter presses the default button.
      {MB_YESNO | MB_DEFBUTTON2,
       {BoxDriver::Key(VK_ESCAPE), [](HWND) { return true; }, BoxDriver::Key(VK_RETURN)},
       IDNO},
  };
  // In the third case, the do-nothing step puts one driver round between Escape and Enter. The box
  // must still be open then for Enter to answer IDNO.
  for (Case& c : cases) EXPECT_EQ(Show(c.steps, c.nStyle).nResult, c.nResult) << std::hex << c.nStyle;
}

TEST(XMessageBox, DefaultButtonNumber) {
  struct Case {
    UINT nStyle;
    int nDefaultId;
  };
  const Case cases[] = {
      {MB_YESNO, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNO | 0x400, IDYES},  // the fifth of two buttons: the first
      {MB_YESNO | kXmbHelp | MB_DEFBUTTON3, kXmbIdHelp},
      {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE},
  };
  for (const Case& c : cases) {
    // Default params, so the style bits alone decide the default button.
    CXDialogTemplate box(nullptr, L"Disk full", L"Kavrin", c.nStyle, MsgBoxParams(), nullptr);
    EXPECT_EQ(box.GetDefaultId(), c.nDefaultId) << std::hex << c.nStyle;
    for (const auto& pItem : box.GetItems()) {
      if (pItem->m_nKind != CXDialogItem::BUTTON) continue;
      // The button named by GetDefaultId must carry BS_DEFPUSHBUTTON, and every other push button
      // must not.
      bool bDefaultStyle = (pItem->m_dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
      EXPECT_EQ(bDefaultStyle, static_cast<int>(pItem->m_nId) == c.nDefaultId) << pItem->m_nId;
    }
  }
}

TEST(XMessageBox, TimedDefaultAnswer) {
  MsgBoxParams params;
  params.nAutoCloseSeconds = 2;
  std::vector<std::wstring> captions;
  Outcome o = Show({Record(IDOK, &captions, 3)}, MB_OK, &params);
  // An answer given by the time-out comes back as the default id with the top bit set.
  EXPECT_EQ(o.nResult, static_cast<int>(IDOK | 0x80000000));
  EXPECT_EQ(captions, (std::vector<std::wstring>{L"OK", L"OK = 2", L"OK = 1"}));

  // A click in the box stops the count and brings the caption back.
  captions.clear();
  std::wstring after;
  // Recording stops at the second caption. Then a left click at client point 2,2 lands in the box,
  // away from any button.
  o = Show({Record(IDYES, &captions, 2),
            [](HWND hBox) {
              ::SendMessageW(hBox, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
              return true;
            },
            [&, start = DWORD(0)](HWND hBox) mutable {
              if (!start) start = ::GetTickCount();
              if (::GetTickCount() - start < 2500) return false;  // past the time-out
              after = BoxDriver::Text(::GetDlgItem(hBox, IDYES));
              return true;
            },
            BoxDriver::Click(IDNO)},
           MB_YESNO, &params);
  EXPECT_EQ(captions, (std::vector<std::wstring>{L"&Yes", L"&Yes = 2"}));
  EXPECT_EQ(after, L"&Yes");
  // The box was still open after the time-out, so the answer comes from the No click.
  EXPECT_EQ(o.nResult, IDNO);
}

TEST(XMessageBox, LockedButtons) {
  MsgBoxParams params;
  params.nLockSeconds = 2;
  std::vector<std::wstring> captions;
  bool bLockedAtStart = false, bEnabledAtEnd = false;
  // While the buttons are locked, Enter does nothing. Id 0 makes Record read the box caption,
  // which counts 2, 1 and then returns to the plain caption.
  Outcome o = Show({[&](HWND hBox) {
                      if (!hBox) return false;
                      bLockedAtStart =
                          !::IsWindowEnabled(::GetDlgItem(hBox, IDYES)) && !::IsWindowEnabled(::GetDlgItem(hBox, IDNO));
                      return true;
                    },
                    BoxDriver::Key(VK_RETURN),  // a locked box takes no answer
                    Record(0, &captions, 4),
                    [&](HWND hBox) {
                      // By the time the caption is plain again, the lock has ended.
                      bEnabledAtEnd = ::IsWindowEnabled(::GetDlgItem(hBox, IDYES));
                      return true;
                    },
                    BoxDriver::Click(IDYES)},
                   MB_YESNO, &params);
  EXPECT_TRUE(bLockedAtStart);
  EXPECT_EQ(captions, (std::vector<std::wstring>{L"Kavrin", L"Kavrin 2", L"Kavrin 1", L"Kavrin"}));
  EXPECT_TRUE(bEnabledAtEnd);
  EXPECT_EQ(o.nResult, IDYES);
}

TEST(XMessageBox, DontAskAgainAnswerIsStored) {
  RegistryKey key(L"KavrinTestVendor");
  MsgBoxParams params;
  wcscpy_s(params.szAnswerStoreVendor, L"KavrinTestVendor");
  params.pszAnswerSource = L"ProfileDialog.cpp";
  params.nAnswerLine = 42;
  // Both check-box bits are set. The result carries only kXmbDontAskAgain, the bit whose caption
  // the box shows.
  const UINT nStyle = MB_YESNO | kXmbDontAskAgain | kXmbDontShowAgain;
  std::wstring checkCaption;
  Outcome o = Show({[&](HWND hBox) {
                      if (!hBox) return false;
                      checkCaption = BoxDriver::Text(::GetDlgItem(hBox, kXmbIdCheckBox));
                      return true;
                    },
                    BoxDriver::Click(kXmbIdCheckBox), BoxDriver::Click(IDYES)},
                   nStyle, &params);
  EXPECT_EQ(checkCaption, L"Don't ask me again");  // the first of two check-box bits
  EXPECT_EQ(o.nResult, IDYES | kXmbDontAskAgain);

  // Answered at once, without a box.
  o = Show({}, nStyle, &params);
  EXPECT_EQ(o.nResult, IDYES | kXmbDontAskAgain);
  // Answers are stored per vendor, source and line. Another line, or an empty vendor, finds
  // nothing and gives 0.
  EXPECT_EQ(CheckDontAskAgain(L"KavrinTestVendor", L"ProfileDialog.cpp", 42), IDYES | kXmbDontAskAgain);
  EXPECT_EQ(CheckDontAskAgain(L"KavrinTestVendor", L"ProfileDialog.cpp", 43), 0);
  EXPECT_EQ(CheckDontAskAgain(L"", L"ProfileDialog.cpp", 42), 0);
  CString name = DontAskValueName(L"ProfileDialog.cpp", 42);
  EXPECT_EQ(name.Find(L"Profile"), -1);  // the source is disguised
  EXPECT_EQ(name.Right(2), L"42");

  // Unticked, or without a source: nothing is stored (the bit still shows a tick).
  params.nAnswerLine = 50;
  o = Show({BoxDriver::Click(IDNO)}, nStyle, &params);
  EXPECT_EQ(o.nResult, IDNO);
  params.pszAnswerSource = nullptr;
  o = Show({BoxDriver::Click(kXmbIdCheckBox), BoxDriver::Click(IDNO)}, kXmbDontTellAgain | MB_YESNO, &params);
  EXPECT_EQ(o.nResult, IDNO | kXmbDontTellAgain);
  EXPECT_EQ(CheckDontAskAgain(L"KavrinTestVendor", L"ProfileDialog.cpp", 50), 0);
}

TEST(XMessageBox, CtrlCCopiesTheBox) {
  std::wstring clip;
  Outcome o = Show({[](HWND hBox) {
                      if (!hBox) return false;
                      BYTE keys[256];
                      ::GetKeyboardState(keys);
                      // Ctrl is marked as held in the thread's keyboard state. The 'C' key-down is
                      // posted to the focused control, so the box meets it as Ctrl+C.
                      keys[VK_CONTROL] = 0x80;
                      ::SetKeyboardState(keys);
                      ::PostMessageW(::GetFocus(), WM_KEYDOWN, 'C', 1);
                      return true;
                    },
                    [&](HWND hBox) {
                      BYTE keys[256];
                      ::GetKeyboardState(keys);
                      // Ctrl is released first so the altered keyboard state does not carry into
                      // later steps or tests.
                      keys[VK_CONTROL] = 0;
                      ::SetKeyboardState(keys);
                      if (::OpenClipboard(hBox)) {
                        if (HANDLE h = ::GetClipboardData(CF_UNICODETEXT)) {
                          clip = static_cast<const wchar_t*>(::GlobalLock(h));
                          ::GlobalUnlock(h);
                        }
                        ::CloseClipboard();
                      }
                      return true;
                    },
                    BoxDriver::Click(IDNO)},
                   MB_YESNO);
  // Expected copy: the caption, the message and the button captions, each framed by lines of 27
  // dashes, with every button caption followed by three spaces.
  const std::wstring dashes = std::wstring(27, L'-') + L"\r\n";
  EXPECT_EQ(clip, dashes + L"Kavrin\r\n" + dashes + L"Disk full\r\n" + dashes + L"Yes   No   \r\n" + dashes);
  EXPECT_EQ(o.nResult, IDNO);
}

TEST(XMessageBox, StopIconWithSystemModalIsTheSystemBox) {
  bool bSystemBox = false;
  Outcome o = Show({[&](HWND hBox) {
                      if (!hBox) return false;
                      // The system box has no control with kXmbIdMessage, which tells it apart
                      // from the custom box.
                      bSystemBox = ::GetDlgItem(hBox, kXmbIdMessage) == nullptr;
                      return true;
                    },
                    BoxDriver::Click(IDNO)},
                   MB_YESNO | MB_ICONSTOP | MB_SYSTEMMODAL);
  EXPECT_TRUE(bSystemBox);
  EXPECT_EQ(o.nResult, IDNO);
}

TEST(XMessageBox, QuitEndsTheBoxAndStaysForTheCaller) {
  BoxDriver driver({[](HWND hBox) {
    if (!hBox) return false;
    ::PostQuitMessage(5);
    return true;
  }});
  XMessageBox(nullptr, L"Disk full", L"Kavrin", MB_OK | kXmbNoSound);
  MSG msg;
  // XMessageBox ends on the WM_QUIT but leaves it in the queue for the caller, still carrying exit
  // code 5.
  ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 5u);
  EXPECT_EQ(BoxDriver::FindBox(), nullptr);
}

TEST(XMessageBox, AFailedLockIsAFailureAndWritesNothing) {
  ASSERT_TRUE(::OpenClipboard(nullptr));
  ::EmptyClipboard();
  // Written while the clipboard is open, so the failing write below can be checked against this
  // text.
  EXPECT_TRUE(SetClipboardText(L"before"));
  {
    FailingLock lock;
    // With every lock failing, the write returns false and leaves the earlier text in place.
    EXPECT_FALSE(SetClipboardText(L"after"));
  }
  ::CloseClipboard();
  EXPECT_EQ(ClipboardText(), L"before");

  // The template's copy into its block, then the lock for showing it: no box either way.
  for (int nGood : {0, 1}) {
    FailingLock lock(nGood);
    BoxDriver driver({BoxDriver::Click(IDOK)});  // ends a box that should not be there
    // In both cases XMessageBox returns 2 without showing a box, so the click step never finishes.
    EXPECT_EQ(XMessageBox(nullptr, L"Disk full", L"Kavrin", MB_OK | kXmbNoSound), 2) << nGood;
    EXPECT_FALSE(driver.Finished()) << nGood;
  }
}
