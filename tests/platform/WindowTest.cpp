// The window layer with real windows: binding before creation, static tables,
// reflection and child dialogs.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "PlatformTestIds.h"
#include "platform/CDC.h"
#include "platform/CDialogEx.h"
#include "platform/CWinApp.h"
#include "platform/DebugLogHook.h"
#include "platform/DialogTemplate.h"
#include "support/TestSupport.h"

namespace {

// OnPrivate returns 77, so a SendMessage result of 77 proves the table entry ran rather than
// default processing.
constexpr UINT WM_TEST_PRIVATE = WM_USER + 104;

// An edit box that handles its own EN_CHANGE through reflection.
class CReflectingEdit : public CWnd {
 public:
  // Counts EN_CHANGE notifications that the parent reflected back to this control.
  int m_nChanges = 0;
  // ReflectCommand lets the control handle the EN_CHANGE its parent receives.
  const MessageMap* GetMessageMap() const override {
    static const MessageMap kMap(CWnd::GetMessageMap(), {
                                                            msg::ReflectCommand(EN_CHANGE, &CReflectingEdit::OnChange),
                                                        });
    return &kMap;
  }

 private:
  void OnChange() { ++m_nChanges; }
};

class CTestDlg : public CDialogEx {
 public:
  CTestDlg() : CDialogEx(IDD_TEST_POPUP) {}

  // The system sends WM_SETFONT to a dialog whose template has a font before WM_INITDIALOG;
  // entries here show the object was attached to its handle before OnInitDialog ran.
  std::vector<UINT> m_messagesBeforeInit;
  bool m_bInitDone = false;
  int m_nCommandA = 0;
  std::vector<UINT> m_rangeIds;
  WPARAM m_privateW = 0;
  LPARAM m_privateL = 0;
  CReflectingEdit m_edit;

  // Binds m_edit to the template's edit control when the dialog initialises, which is what lets
  // the reflected EN_CHANGE reach it.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TEST_EDIT, m_edit); }
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    m_bInitDone = true;
    return TRUE;
  }

  const MessageMap* GetMessageMap() const override {
    static const MessageMap kMap(CDialogEx::GetMessageMap(),
                                 {
                                     msg::Message<WM_SETFONT>(&CTestDlg::OnSetFont),
                                     msg::Command(IDC_TEST_BUTTON_A, &CTestDlg::OnButtonA),
                                     msg::CommandRange(IDC_TEST_BUTTON_B, IDC_TEST_BUTTON_C, &CTestDlg::OnButtonRange),
                                     msg::Message<WM_TEST_PRIVATE>(&CTestDlg::OnPrivate),
                                 });
    return &kMap;
  }

 private:
  // Default passes the message on, so the dialog still gets its font.
  LRESULT OnSetFont(WPARAM, LPARAM) {
    if (!m_bInitDone) m_messagesBeforeInit.push_back(WM_SETFONT);
    return Default();
  }
  void OnButtonA() { ++m_nCommandA; }
  // Receives the id of whichever control in IDC_TEST_BUTTON_B..IDC_TEST_BUTTON_C sent the command.
  void OnButtonRange(UINT nId) { m_rangeIds.push_back(nId); }
  LRESULT OnPrivate(WPARAM w, LPARAM l) {
    m_privateW = w;
    m_privateL = l;
    return 77;
  }
};

class CChildPage : public CDialogEx {
 public:
  CChildPage() : CDialogEx(IDD_TEST_CHILD) {}
};

// Sends what a clicked button sends: its id and BN_CLICKED in wParam, its handle in lParam;
// SendMessage runs the handler before returning.
void Click(CWnd& dlg, int nId) {
  ::SendMessageW(dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(dlg.m_hWnd, nId)));
}

}  // namespace

TEST(Window, MessagesBeforeInitDialogReachTheObject) {
  CTestDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_TEST_POPUP));
  EXPECT_TRUE(dlg.m_bInitDone);
  ASSERT_FALSE(dlg.m_messagesBeforeInit.empty());
  EXPECT_EQ(dlg.m_messagesBeforeInit.front(), static_cast<UINT>(WM_SETFONT));
  // The dialog object is the window's permanent object, not a temporary one.
  EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_hWnd), &dlg);
  dlg.DestroyWindow();
  // DestroyWindow detaches the object from the handle.
  EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST(Window, StaticTableRoutesCommandsRangesAndPrivateMessages) {
  CTestDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_TEST_POPUP));
  Click(dlg, IDC_TEST_BUTTON_A);
  // C is clicked before B, so the range list {C, B} shows each click arrives in order with its own
  // id.
  Click(dlg, IDC_TEST_BUTTON_C);
  Click(dlg, IDC_TEST_BUTTON_B);
  EXPECT_EQ(dlg.m_nCommandA, 1);
  // The same command from an accelerator (code 1, no control).
  dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TEST_BUTTON_A, 1), 0);
  EXPECT_EQ(dlg.m_nCommandA, 2);
  EXPECT_EQ(dlg.m_rangeIds, (std::vector<UINT>{IDC_TEST_BUTTON_C, IDC_TEST_BUTTON_B}));
  EXPECT_EQ(dlg.SendMessage(WM_TEST_PRIVATE, 1135, 2), 77);
  EXPECT_EQ(dlg.m_privateW, 1135u);
  EXPECT_EQ(dlg.m_privateL, 2);
  // A message nobody lists gets the default processing.
  EXPECT_EQ(dlg.SendMessage(WM_USER + 500, 0, 0), 0);
  dlg.DestroyWindow();
}

TEST(Window, BoundControlReceivesItsReflectedNotification) {
  CTestDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_TEST_POPUP));
  ASSERT_NE(dlg.m_edit.m_hWnd, nullptr);
  EXPECT_EQ(dlg.m_edit.GetDlgCtrlID(), IDC_TEST_EDIT);
  // Changing the text makes the edit send EN_CHANGE to the dialog, which reflects it to the edit:
  // one change counted.
  dlg.m_edit.SetWindowText(L"changed");
  EXPECT_EQ(dlg.m_edit.m_nChanges, 1);
  EXPECT_STREQ(dlg.m_edit.GetWindowText(), L"changed");
  dlg.DestroyWindow();
  EXPECT_EQ(dlg.m_edit.m_hWnd, nullptr);
}

TEST(Window, ModelessChildDialogSitsInsideItsParent) {
  CTestDlg parent;
  ASSERT_TRUE(parent.Create(IDD_TEST_POPUP));
  CChildPage page;
  ASSERT_TRUE(page.Create(IDD_TEST_CHILD, &parent));
  EXPECT_EQ(::GetParent(page.m_hWnd), parent.m_hWnd);
  EXPECT_TRUE(page.GetStyle() & WS_CHILD);
  CRect rcParent, rcPage;
  parent.GetWindowRect(&rcParent);
  page.GetWindowRect(&rcPage);
  CRect both;
  both.IntersectRect(&rcParent, &rcPage);
  // The intersection equals the page rectangle only when the page lies wholly inside the parent.
  EXPECT_EQ(both, rcPage);
  parent.DestroyWindow();
  // Destroying the parent destroys the child and detaches the page object.
  EXPECT_EQ(page.m_hWnd, nullptr);
}

TEST(Window, ModalDialogEndsWithItsResult) {
  CTestDlg dlg;
  // Ends from inside its own loop, as a button would.
  ::PostThreadMessageW(::GetCurrentThreadId(), WM_NULL, 0, 0);
  struct Ender {
    // A thread timer with the system's id; killing it first makes it fire once, then it posts a
    // Cancel click to the dialog found by its caption.
    static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
      ::KillTimer(nullptr, id);
      HWND h = ::FindWindowW(nullptr, L"Test");
      if (h) ::PostMessageW(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
  };
  ::SetTimer(nullptr, 0, 50, &Ender::Fire);
  // DoModal returns what the Cancel handler passed to EndDialog, and the window is gone
  // afterwards.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST(Window, DeviceContextWrapperSurvivesManyOtherHandles) {
  HDC hScreen = ::GetDC(nullptr);
  CDC* pHeld = CDC::FromHandle(hScreen);
  // Handlers get wrappers for every DC they see while an outer handler still uses its own.
  std::vector<HDC> others;
  // 300 other memory DCs each get a wrapper while pHeld is still in use; the checks below expect
  // that not to replace or reuse pHeld.
  for (int i = 0; i < 300; ++i) {
    others.push_back(::CreateCompatibleDC(hScreen));
    CDC::FromHandle(others.back());
  }
  CDC* pNew = CDC::FromHandle(others.front());
  EXPECT_NE(pNew, pHeld);
  EXPECT_EQ(pHeld->GetSafeHdc(), hScreen);
  // The same handle still maps to the same wrapper after all the others.
  EXPECT_EQ(CDC::FromHandle(hScreen), pHeld);
  for (HDC h : others) ::DeleteDC(h);
  ::ReleaseDC(nullptr, hScreen);
}

TEST(Window, TemporaryObjectStaysValidWhileItsControlIsBound) {
  CTestDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_TEST_POPUP));
  // A handler takes a control through a temporary object and binds it afterwards.
  HWND hButton = ::GetDlgItem(dlg.m_hWnd, IDC_TEST_BUTTON_A);
  // No permanent object is bound to the button, so this gives a temporary wrapper.
  CWnd* pTemp = dlg.GetDlgItem(IDC_TEST_BUTTON_A);
  ASSERT_NE(CWnd::FromHandlePermanent(hButton), pTemp);
  {
    CWnd bound;
    // Once bound, FromHandle prefers the permanent object over the temporary one.
    ASSERT_TRUE(bound.SubclassWindow(hButton));
    EXPECT_EQ(CWnd::FromHandle(hButton), &bound);
    CWnd* pOther = dlg.GetDlgItem(IDC_TEST_BUTTON_B);
    // Another control gets its own temporary object, not the one already handed out.
    EXPECT_NE(pOther, pTemp);
    EXPECT_EQ(pTemp->GetSafeHwnd(), hButton);
    EXPECT_EQ(pTemp->GetDlgCtrlID(), IDC_TEST_BUTTON_A);
  }
  // After bound is gone, the handle maps to the same temporary object again.
  EXPECT_EQ(CWnd::FromHandle(hButton), pTemp);
  dlg.DestroyWindow();
}

namespace {
// Ends at once and notes who owns it and whether the main window waits for it.
class COwnerProbeDlg : public CDialogEx {
 public:
  COwnerProbeDlg() : CDialogEx(IDD_TEST_POPUP) {}
  HWND m_hOwner = nullptr;
  BOOL m_bMainEnabled = TRUE;
  // Records the owner and whether the main window is disabled while the dialog is up, then ends at
  // once.
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    m_hOwner = ::GetWindow(m_hWnd, GW_OWNER);
    m_bMainEnabled = AfxGetMainWnd()->IsWindowEnabled();
    EndDialog(IDOK);
    return TRUE;
  }
};
}  // namespace

TEST(Window, ModalDialogWithoutParentWaitsOnTheMainWindowWhenNothingIsActive) {
  CWinApp app(L"Test");
  CWnd main;
  ASSERT_TRUE(main.CreateEx(0, L"STATIC", L"Main", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
  app.m_pMainWnd = &main;
  ASSERT_EQ(::GetActiveWindow(), nullptr);  // as when another program is in front
  COwnerProbeDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // With no parent given and no active window, the main window becomes the owner.
  EXPECT_EQ(dlg.m_hOwner, main.m_hWnd);
  // The main window is disabled while the modal dialog runs.
  EXPECT_FALSE(dlg.m_bMainEnabled);
  // It is enabled again once DoModal returns.
  EXPECT_TRUE(main.IsWindowEnabled());
  app.m_pMainWnd = nullptr;
  main.DestroyWindow();
}

namespace {

// WM_USER + 7 and + 8 are 0x0407 and 0x0408, the numbers in the expected log lines.
constexpr UINT WM_TEST_THROW = WM_USER + 7;
constexpr UINT WM_TEST_THROW_OTHER = WM_USER + 8;
constexpr UINT WM_TEST_ALIVE = WM_USER + 9;

// A static control whose handlers throw.
class CThrowingStatic : public CWnd {
 public:
  const MessageMap* GetMessageMap() const override {
    static const MessageMap kMap(CWnd::GetMessageMap(),
                                 {
                                     msg::Message<WM_TEST_THROW>(&CThrowingStatic::OnThrow),
                                     msg::Message<WM_TEST_THROW_OTHER>(&CThrowingStatic::OnThrowOther),
                                     msg::Message<WM_TEST_ALIVE>(&CThrowingStatic::OnAlive),
                                 });
    return &kMap;
  }

 private:
  LRESULT OnThrow(WPARAM, LPARAM) { throw std::runtime_error("no such camera"); }
  // A thrown value that is no std::exception, so its log line has no text after the class name.
  LRESULT OnThrowOther(WPARAM, LPARAM) { throw 42; }
  LRESULT OnAlive(WPARAM, LPARAM) { return 7; }
};

}  // namespace

TEST(Window, AnExceptionInAHandlerIsLoggedAndTheWindowGoesOn) {
  std::vector<CString> lines;
  // Returns the writer it replaces, which is put back below.
  DebugLogWriter previous = SetDebugLogWriter([&lines](const CString& s) { lines.push_back(s); });
  HWND hWnd = ::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  CThrowingStatic wnd;
  ASSERT_TRUE(wnd.SubclassWindow(hWnd));

  // The caught exception leaves the message with a result of 0.
  EXPECT_EQ(::SendMessageW(hWnd, WM_TEST_THROW, 0, 0), 0);
  EXPECT_EQ(::SendMessageW(hWnd, WM_TEST_THROW_OTHER, 0, 0), 0);
  EXPECT_EQ(::SendMessageW(hWnd, WM_TEST_ALIVE, 0, 0), 7);
  ASSERT_EQ(lines.size(), 2u);
  // A std::exception adds its what() text after the window class.
  EXPECT_EQ(lines[0], CString(L"Exception in a window procedure: message 0x0407, window class Static: no such camera"));
  EXPECT_EQ(lines[1], CString(L"Exception in a window procedure: message 0x0408, window class Static"));

  // Without a writer the exception is still caught.
  SetDebugLogWriter(previous);
  // Still 0 and still caught, with no new log line.
  EXPECT_EQ(::SendMessageW(hWnd, WM_TEST_THROW, 0, 0), 0);
  EXPECT_EQ(lines.size(), 2u);
  ::DestroyWindow(hWnd);
}

namespace {
// A procedure set above ours by someone else, as a test or a tool may do.
LRESULT CALLBACK CountingSubclass(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
  // ref carries a pointer to the counter given to SetWindowSubclass.
  ++*reinterpret_cast<int*>(ref);
  return ::DefSubclassProc(h, m, w, l);
}
}  // namespace

TEST(Window, AWindowHasOneObjectAndGetsItsOwnProcedureBack) {
  HWND hWnd = ::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  // The static's own procedure, compared after unsubclassing.
  const LONG_PTR own = ::GetWindowLongPtrW(hWnd, GWLP_WNDPROC);
  CThrowingStatic first, second;
  ASSERT_TRUE(first.SubclassWindow(hWnd));
  EXPECT_FALSE(second.SubclassWindow(hWnd)) << "a second object would take the first one's messages";
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &first);
  EXPECT_EQ(::SendMessageW(hWnd, WM_TEST_ALIVE, 0, 0), 7);
  // Unsubclassing returns the handle and restores the procedure read above.
  EXPECT_EQ(first.UnsubclassWindow(), hWnd);
  EXPECT_EQ(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC), own);
  // Back in the static's own procedure, the private message gets 0.
  EXPECT_EQ(::SendMessageW(hWnd, WM_TEST_ALIVE, 0, 0), 0);
  ASSERT_TRUE(second.SubclassWindow(hWnd));
  EXPECT_EQ(::SendMessageW(hWnd, WM_TEST_ALIVE, 0, 0), 7);
  ::DestroyWindow(hWnd);
  EXPECT_EQ(second.m_hWnd, nullptr) << "detached when the window went";
}

TEST(Window, AnObjectGoingFirstUnderAnotherProcedureLeavesTheWindowWorking) {
  HWND hWnd = ::CreateWindowW(L"STATIC", L"text", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  int nAbove = 0;
  {
    // This object is subclassed first; another procedure is then set above it, and the object goes
    // while that one still sits on top.
    CThrowingStatic gone;
    ASSERT_TRUE(gone.SubclassWindow(hWnd));
    ASSERT_TRUE(::SetWindowSubclass(hWnd, CountingSubclass, 1, reinterpret_cast<DWORD_PTR>(&nAbove)));
    EXPECT_EQ(::SendMessageW(hWnd, WM_TEST_ALIVE, 0, 0), 7);
  }
  // The messages still reach the static's own procedure, through ours, under the other one.
  EXPECT_EQ(::SendMessageW(hWnd, WM_TEST_ALIVE, 0, 0), 0);
  EXPECT_EQ(::SendMessageW(hWnd, WM_GETTEXTLENGTH, 0, 0), 4);
  // A new object takes the window over where it is, without a loop through the procedure above.
  CThrowingStatic next;
  ASSERT_TRUE(next.SubclassWindow(hWnd));
  EXPECT_EQ(::SendMessageW(hWnd, WM_TEST_ALIVE, 0, 0), 7);
  EXPECT_EQ(::SendMessageW(hWnd, WM_GETTEXTLENGTH, 0, 0), 4);
  // Five sends passed through the procedure above: the one in the block and the four after it;
  // subclassing next added none.
  EXPECT_EQ(nAbove, 5);
  ::RemoveWindowSubclass(hWnd, CountingSubclass, 1);
  ::DestroyWindow(hWnd);
  EXPECT_EQ(next.m_hWnd, nullptr);
}

TEST(Window, TheFrameOfATemplateMakesADialogOfItsSizeWithoutItsControls) {
  CTestDlg full;
  ASSERT_TRUE(full.Create(IDD_TEST_POPUP));
  DialogTemplateBuilder frame;
  // Copies the template's size and caption without its controls.
  ASSERT_TRUE(frame.CopyFrameOf(IDD_TEST_POPUP));
  CDialog empty;
  ASSERT_TRUE(empty.CreateIndirect(frame.Get()));
  CRect rcFull, rcEmpty;
  full.GetWindowRect(&rcFull);
  empty.GetWindowRect(&rcEmpty);
  EXPECT_EQ(rcEmpty.Width(), rcFull.Width());
  EXPECT_EQ(rcEmpty.Height(), rcFull.Height());
  EXPECT_EQ(empty.GetWindowText(), full.GetWindowText());
  EXPECT_EQ(::GetWindow(empty.m_hWnd, GW_CHILD), nullptr);
  EXPECT_NE(::GetWindow(full.m_hWnd, GW_CHILD), nullptr);
  // An item added to the frame is made with it.
  frame.AddItem(DialogTemplateBuilder::kButton, WS_VISIBLE | BS_AUTOCHECKBOX, 4, 4, 60, 10, 321, L"Added");
  CDialog withItem;
  ASSERT_TRUE(withItem.CreateIndirect(frame.Get()));
  EXPECT_EQ(withItem.GetDlgItem(321)->GetWindowText(), CString(L"Added"));
  withItem.DestroyWindow();
  empty.DestroyWindow();
  full.DestroyWindow();
}

namespace {
// Two groups of automatic radio buttons; the second runs to the end of the list.
constexpr int kA1 = 401, kA2 = 402, kA3 = 403, kGroupEnd = 404, kB1 = 405, kB2 = 406, kB3 = 407;
// The radio ids only; kGroupEnd is a static.
const int kRadios[] = {kA1, kA2, kA3, kB1, kB2, kB3};

// The static with WS_GROUP closes group A; no control after B3 starts a group, so group B runs to
// the end of the list.
void AddRadioGroups(DialogTemplateBuilder* pFrame) {
  constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
  pFrame->AddItem(DialogTemplateBuilder::kButton, kRadio | WS_GROUP | WS_TABSTOP, 4, 4, 40, 10, kA1, L"A1");
  pFrame->AddItem(DialogTemplateBuilder::kButton, kRadio, 4, 16, 40, 10, kA2, L"A2");
  pFrame->AddItem(DialogTemplateBuilder::kButton, kRadio, 4, 28, 40, 10, kA3, L"A3");
  pFrame->AddItem(DialogTemplateBuilder::kStatic, WS_VISIBLE | WS_GROUP, 4, 40, 40, 8, kGroupEnd, L"");
  pFrame->AddItem(DialogTemplateBuilder::kButton, kRadio | WS_GROUP | WS_TABSTOP, 60, 4, 40, 10, kB1, L"B1");
  pFrame->AddItem(DialogTemplateBuilder::kButton, kRadio, 60, 16, 40, 10, kB2, L"B2");
  pFrame->AddItem(DialogTemplateBuilder::kButton, kRadio, 60, 28, 40, 10, kB3, L"B3");
}
}  // namespace

// Checking a button leaves every button of both groups as the system's own call leaves it,
// whether the group visit is needed (another shown and enabled button is checked), passed
// over (that button is disabled or hidden) or left to the system (a group at the list's end).
TEST(Window, CheckingAButtonEndsAsTheSystemsCallEnds) {
  DialogTemplateBuilder frame;
  ASSERT_TRUE(frame.CopyFrameOf(IDD_TEST_POPUP));
  AddRadioGroups(&frame);
  struct Step {
    int nId;
    UINT nCheck;
    int nDisable;  // a button disabled before the step, 0 for none
    int nHide;     // a button hidden before the step, 0 for none
  };
  // Disabling and hiding are never undone, so A3 stays disabled from the fourth step and A1 hidden
  // from the fifth; the third step checks A3 again while it is already checked.
  const Step kSteps[] = {
      {kA2, BST_CHECKED, 0, 0},   {kA3, BST_CHECKED, 0, 0},   {kA3, BST_CHECKED, 0, 0},
      {kA1, BST_CHECKED, kA3, 0}, {kA2, BST_CHECKED, 0, kA1}, {kA2, BST_UNCHECKED, 0, 0},
      {kB2, BST_CHECKED, 0, 0},   {kB3, BST_CHECKED, 0, 0},   {kA1, BST_CHECKED, 0, 0},
  };
  // The same template twice: one dialog checked through our call, the other through the system's,
  // so their states can be compared button by button.
  CDialog ours, system;
  ASSERT_TRUE(ours.CreateIndirect(frame.Get()));
  ASSERT_TRUE(system.CreateIndirect(frame.Get()));
  for (const Step& step : kSteps) {
    // Applied to both dialogs, so they differ only in which call checks the button.
    for (CDialog* p : {&ours, &system}) {
      if (step.nDisable) ::EnableWindow(::GetDlgItem(p->m_hWnd, step.nDisable), FALSE);
      if (step.nHide) ::ShowWindow(::GetDlgItem(p->m_hWnd, step.nHide), SW_HIDE);
    }
    ours.CheckDlgButton(step.nId, step.nCheck);
    ::CheckDlgButton(system.m_hWnd, step.nId, step.nCheck);
    for (int nId : kRadios) {
      HWND hOurs = ::GetDlgItem(ours.m_hWnd, nId), hSystem = ::GetDlgItem(system.m_hWnd, nId);
      EXPECT_EQ(::SendMessageW(hOurs, BM_GETCHECK, 0, 0), ::SendMessageW(hSystem, BM_GETCHECK, 0, 0))
          << "button " << nId << " after checking " << step.nId;
      // Styles are compared too, so any style bit either call changes must match.
      EXPECT_EQ(::GetWindowLongPtrW(hOurs, GWL_STYLE), ::GetWindowLongPtrW(hSystem, GWL_STYLE))
          << "button " << nId << " after checking " << step.nId;
    }
  }
  ours.DestroyWindow();
  system.DestroyWindow();
}
