#pragma once
// Drives modal windows (message boxes and dialogs) from inside their own modal loop: a
// thread timer runs the steps, one after the other, every 50 ms, each with the modal window
// now in front (null while none is shown); a step returns true when it is done. A step not
// done kStepLimit after the one before it (a window that never comes or never goes) ends the
// modal loop with WM_QUIT.
//
// The window in front is the visible, enabled dialog-class window of this thread that was
// made last: the owner of a modal window is disabled while it runs.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class ModalDriver {
 public:
  using Step = std::function<bool(HWND hBox)>;
  // Windows of the test that stay open (a modeless main window) are never taken for the
  // window in front.
  explicit ModalDriver(std::vector<Step> steps, std::vector<HWND> ignore = {});
  ~ModalDriver();
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

  bool Finished() const { return m_nNext >= m_steps.size(); }
  bool TimedOut() const { return m_bTimedOut; }
  // Pumps the thread's messages until the last step is done or a step timed out: steps that
  // only wait for a window to go may still be pending when the modal loop has ended.
  bool WaitFinished();
  // Long enough for any step on a loaded machine; only a window that never comes reaches it.
  static constexpr DWORD kStepLimit = 120000;

  // Helpers for steps.
  static HWND FindBox();
  static std::wstring Text(HWND hWnd);
  // The texts of the window's children in window order, one line each.
  static std::wstring AllText(HWND hBox);
  static std::vector<int> ButtonIds(HWND hBox);  // push buttons in window order
  static Step Click(int nId);
  static Step Key(WPARAM nKey);
  // Runs an action on the window in front once there is one.
  static Step Do(std::function<void(HWND hBox)> action);
  // Keeps the window's text (all its children's) for the test to read afterwards.
  static Step Read(std::wstring* pText);
  // Saves a picture of the window in the gallery.
  static Step Picture(const std::wstring& name);
  // Waits until no modal window is in front any more.
  static Step Closed();

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
  void Tick();

  std::vector<Step> m_steps;
  size_t m_nNext = 0;
  UINT_PTR m_nTimer = 0;
  DWORD m_dwStart = 0;
  bool m_bTimedOut = false;
  bool m_bInStep = false;
  std::vector<HWND> m_ignore;
  static ModalDriver* s_pActive;
};
