// kavrin_bench startup [ROUNDS]: the real main dialog from creation until it is shown and
// idle, without a camera, in a temporary program and data folder, against a bare dialog
// made from the same template (as many controls, no start-up work).
//
// The measure is offline: the folder's settings file turns the program-version check and
// the firmware list off, since a check that fails shows a box that waits for a click.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/BenchClock.h"
#include "maindlg_ids.h"
#include "platform/CDialog.h"
#include "shell/CKavrinDlg.h"

namespace {

// Dispatches until no message waits: the window has painted and handled what it posted.
void PumpUntilIdle() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

constexpr double kNotMade = -1;
constexpr double kWentOnline = -2;

BOOL CALLBACK CountWindow(HWND, LPARAM lParam) {
  ++*reinterpret_cast<int*>(lParam);
  return TRUE;
}

// Every window below the dialog, at any depth: start-up time grows with their number.
int CountWindows(HWND hWnd) {
  int n = 0;
  ::EnumChildWindows(hWnd, CountWindow, reinterpret_cast<LPARAM>(&n));
  return n;
}

// bWentOnline tells, before anything is dispatched, whether the dialog started network work.
double TimeShown(CDialog* pDlg, int* pnWindows, const std::function<bool()>& bWentOnline = {}) {
  const double t0 = Now();
  if (!pDlg->Create(IDD_KAVRIN_DIALOG)) return kNotMade;
  if (bWentOnline && bWentOnline()) {
    pDlg->DestroyWindow();
    return kWentOnline;
  }
  // As the modal loop does: show, then dispatch; the first paint comes with the messages.
  pDlg->ShowWindow(SW_SHOW);
  PumpUntilIdle();
  const double t = Now() - t0;
  *pnWindows = CountWindows(pDlg->m_hWnd);
  pDlg->DestroyWindow();
  PumpUntilIdle();
  return t;
}

CString MakeTempFolder() {
  wchar_t base[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, base);
  CString folder;
  folder.Format(L"%skavrin_bench_%lu", base, ::GetCurrentProcessId());
  ::CreateDirectoryW(folder, nullptr);
  return folder;
}

bool WriteOfflineSettings(const CString& folder) {
  static const char kSettings[] = "AutoProgUpdate=0\r\nAutoFWUpdate=0\r\n";
  HANDLE h =
      ::CreateFileW(folder + L"\\Kavrin.cfg", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD nWritten = 0;
  const bool bOk =
      ::WriteFile(h, kSettings, sizeof(kSettings) - 1, &nWritten, nullptr) && nWritten == sizeof(kSettings) - 1;
  ::CloseHandle(h);
  return bOk;
}

void RemoveTempFolder(const CString& folder) {
  for (const wchar_t* file : {L"Kavrin.cfg", L"Kavrin.dbg", L"Kavrin.tmp"}) ::DeleteFileW(folder + L"\\" + file);
  ::RemoveDirectoryW(folder);
}

// The median: a round that another process slowed down does not move it.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int BenchStartup(int nRounds) {
  const CString folder = MakeTempFolder();
  if (!WriteOfflineSettings(folder)) {
    std::fprintf(stderr, "the settings file could not be written\n");
    RemoveTempFolder(folder);
    return 1;
  }
  std::vector<double> bare, real;
  int nBareWindows = 0, nRealWindows = 0;
  // One untimed round of each: the first window of a process pays for loading classes and fonts.
  for (int i = -1; i < nRounds; ++i) {
    CDialog dlgBare(IDD_KAVRIN_DIALOG);
    const double tBare = TimeShown(&dlgBare, &nBareWindows);
    CKavrinDlg dlgMain;
    dlgMain.m_strModulePath = folder + L"\\Kavrin.exe";
    const double tReal =
        TimeShown(&dlgMain, &nRealWindows, [&] { return dlgMain.m_bVersionThreadBusy || dlgMain.m_bFwListThreadBusy; });
    if (tBare < 0 || tReal < 0) {
      std::fprintf(stderr, tReal == kWentOnline ? "the main dialog started a network check\n"
                                                : "the dialog could not be made\n");
      RemoveTempFolder(folder);
      return 1;
    }
    if (i < 0) continue;
    bare.push_back(tBare);
    real.push_back(tReal);
  }
  RemoveTempFolder(folder);
  const double mBare = Median(bare), mReal = Median(real);
  std::printf("%d rounds, medians\n", nRounds);
  std::printf("bare dialog: %.1f ms, %d windows\n", mBare * 1000.0, nBareWindows);
  std::printf("main dialog: %.1f ms, %d windows\n", mReal * 1000.0, nRealWindows);
  std::printf("ratio %.2f\n", mBare > 0 ? mReal / mBare : 0.0);
  return 0;
}
