// kavrin_bench messages [COUNT]: what one message to a control of our window layer costs
// against the same message to a plain control of its class, side by side in one dialog.
// A button answers BM_GETCHECK and an edit EM_GETSEL, as the pages' reads do; looking a
// control up by id is timed too, as the pages do that before nearly every message.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/BenchClock.h"
#include "platform/DialogTemplate.h"
#include "maindlg_ids.h"
#include "platform/CButton.h"
#include "platform/CDialog.h"
#include "platform/CEdit.h"

namespace {

constexpr int kOurButton = 1001, kPlainButton = 1002, kOurEdit = 1003, kPlainEdit = 1004;
constexpr int kRounds = 9;

template <typename F>
double MicrosPerCall(int nCount, F&& call) {
  const double t0 = Now();
  for (int i = 0; i < nCount; ++i) call();
  return (Now() - t0) * 1e6 / nCount;
}

// Microseconds per call of each side, medians of kRounds rounds that alternate the sides,
// so a slow spell of the machine hits both; prints them and returns their ratio.
template <typename F, typename G>
double ComparePair(const char* pszWhat, int nCount, F&& ours, G&& plain) {
  std::vector<double> vOurs, vPlain;
  for (int r = 0; r < kRounds; ++r) {
    vOurs.push_back(MicrosPerCall(nCount, ours));
    vPlain.push_back(MicrosPerCall(nCount, plain));
  }
  const double dOurs = Median(vOurs), dPlain = Median(vPlain), dRatio = dPlain > 0 ? dOurs / dPlain : 0.0;
  std::printf("%s: ours %.2f us, plain %.2f us, ratio %.2f\n", pszWhat, dOurs, dPlain, dRatio);
  return dRatio;
}

}  // namespace

int BenchMessages(int nCount) {
  DialogTemplateBuilder builder;
  if (!builder.CopyFrameOf(IDD_KAVRIN_DIALOG)) {
    std::fprintf(stderr, "the dialog template could not be read\n");
    return 1;
  }
  builder.AddItem(DialogTemplateBuilder::kButton, WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 10, 10, 60, 10, kOurButton,
                  L"Ours");
  builder.AddItem(DialogTemplateBuilder::kButton, WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 10, 30, 60, 10,
                  kPlainButton, L"Plain");
  builder.AddItem(DialogTemplateBuilder::kEdit, WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 50, 60, 12,
                  kOurEdit, L"12");
  builder.AddItem(DialogTemplateBuilder::kEdit, WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 70, 60, 12,
                  kPlainEdit, L"12");

  CDialog dlg;
  if (!dlg.CreateIndirect(builder.Get())) {
    std::fprintf(stderr, "the dialog could not be made\n");
    return 1;
  }
  CButton button;
  CEdit edit;
  button.SubclassDlgItem(kOurButton, &dlg);
  edit.SubclassDlgItem(kOurEdit, &dlg);
  const HWND hPlainButton = ::GetDlgItem(dlg.m_hWnd, kPlainButton);
  const HWND hPlainEdit = ::GetDlgItem(dlg.m_hWnd, kPlainEdit);
  dlg.ShowWindow(SW_SHOW);
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);

  volatile LRESULT sink = 0;
  std::printf("%d messages a round, medians of %d rounds\n", nCount, kRounds);
  const double dButtonRatio = ComparePair(
      "BM_GETCHECK to a button", nCount, [&] { sink = button.GetCheck(); },
      [&] { sink = ::SendMessageW(hPlainButton, BM_GETCHECK, 0, 0); });
  const double dEditRatio = ComparePair(
      "EM_GETSEL to an edit", nCount,
      [&] {
        int s = 0, e = 0;
        edit.GetSel(s, e);
        sink = s + e;
      },
      [&] {
        DWORD s = 0, e = 0;
        sink = ::SendMessageW(hPlainEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
      });
  ComparePair(
      "GetDlgItem", nCount, [&] { sink = reinterpret_cast<LRESULT>(dlg.GetDlgItem(kOurButton)); },
      [&] { sink = reinterpret_cast<LRESULT>(::GetDlgItem(dlg.m_hWnd, kPlainButton)); });
  (void)sink;

  dlg.DestroyWindow();
  std::printf("ratio %.2f\n", std::max(dButtonRatio, dEditRatio));
  return 0;
}
