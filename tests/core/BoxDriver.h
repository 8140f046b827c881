#pragma once
// Drives a message box from inside its own modal loop: a thread timer runs the steps, one
// after the other, every 50 ms, each with the box window (null while none is shown); a step
// returns true when it is done. A box still open after 15 s is ended with WM_QUIT.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class BoxDriver {
 public:
  using Step = std::function<bool(HWND hBox)>;
  explicit BoxDriver(std::vector<Step> steps);
  ~BoxDriver();
  BoxDriver(const BoxDriver&) = delete;
  BoxDriver& operator=(const BoxDriver&) = delete;

  bool Finished() const { return m_nNext >= m_steps.size(); }
  bool TimedOut() const { return m_bTimedOut; }

  // Helpers for steps.
  static HWND FindBox();
  static std::wstring Text(HWND hWnd);
  static std::vector<int> ButtonIds(HWND hBox);  // push buttons in window order
  static Step Click(int nId);
  static Step Key(WPARAM nKey);

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
  void Tick();

  std::vector<Step> m_steps;
  size_t m_nNext = 0;
  UINT_PTR m_nTimer = 0;
  DWORD m_dwStart = 0;
  bool m_bTimedOut = false;
  static BoxDriver* s_pActive;
};
