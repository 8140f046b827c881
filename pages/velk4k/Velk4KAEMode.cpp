/*
 * Drives an AE Mode slider and its nine tick labels on any page that holds those control ids. The
 * scale is either 0 to 4 or 0 to 8, and the current range is read back from the slider. Labels
 * with odd indices are half steps: they are enabled only on the nine-step scale and have no
 * position on the five-step one. SetAEModeScale should run before ShowScrollValues and
 * OnTickLabel, because both depend on the range it sets.
 */
#include "pages/velk4k/Velk4KAEMode.h"

#include <commctrl.h>

#include "pages_ids.h"

namespace velk4kae {

const int kLabelIds[kLabels] = {IDC_4K_AE_M20, IDC_4K_AE_M15, IDC_4K_AE_M10, IDC_4K_AE_M05, IDC_4K_AE_0,
                                IDC_4K_AE_P05, IDC_4K_AE_P10, IDC_4K_AE_P15, IDC_4K_AE_P20};

namespace {

// For example, index 1 is the label after "-2.0", a half step.
bool IsHalfStep(int nLabel) { return nLabel % 2 == 1; }

HWND Slider(CWnd& page) { return ::GetDlgItem(page.m_hWnd, IDC_4K_AE_SLIDER); }

bool NineSteps(CWnd& page) { return ::SendMessageW(Slider(page), TBM_GETRANGEMAX, 0, 0) == 8; }

// The slider position a label stands for; -1 when it has none on this scale.
int PositionOf(int nLabel, bool bNineSteps) {
  // On the nine-step scale label i is position i; on the five-step scale label 4 is position 2,
  // and label 3 is -1.
  if (bNineSteps) return nLabel;
  return IsHalfStep(nLabel) ? -1 : nLabel / 2;
}

}  // namespace

void SetAEModeScale(CWnd& page, long long nFirmware) {
  HWND hSlider = Slider(page);
  if (!hSlider) return;
  // The position is saved and set again after the range changes.
  const LRESULT nPos = ::SendMessageW(hSlider, TBM_GETPOS, 0, 0);
  ::SendMessageW(hSlider, TBM_CLEARTICS, FALSE, 0);
  // For firmware 0 or below the range and labels stay as they are, but the slider and labels are
  // still redrawn.
  if (nFirmware >= 1) {
    const bool bNine = nFirmware >= kNineStepFirmware;
    ::SendMessageW(hSlider, TBM_SETRANGE, FALSE, MAKELPARAM(0, bNine ? 8 : 4));
    for (int i = 0; i < kLabels; ++i)
      if (IsHalfStep(i)) ::EnableWindow(::GetDlgItem(page.m_hWnd, kLabelIds[i]), bNine);
  }
  ::SendMessageW(hSlider, TBM_SETPOS, TRUE, nPos);
  ::InvalidateRect(hSlider, nullptr, TRUE);
  for (int i = 0; i < kLabels; ++i)
    if (IsHalfStep(i)) ::InvalidateRect(::GetDlgItem(page.m_hWnd, kLabelIds[i]), nullptr, TRUE);
}

void ShowScrollValues(CWnd& page, CFont* pFont, CFont* pFontBold) {
  HWND hSlider = Slider(page);
  if (!hSlider) return;
  const int nPos = static_cast<int>(::SendMessageW(hSlider, TBM_GETPOS, 0, 0));
  const bool bNine = NineSteps(page);
  for (int i = 0; i < kLabels; ++i) {
    // Exactly one label goes bold when the position matches a label, for example position 2 on
    // five steps bolds label 4.
    CFont* p = PositionOf(i, bNine) == nPos ? pFontBold : pFont;
    ::SendDlgItemMessageW(page.m_hWnd, kLabelIds[i], WM_SETFONT,
                          reinterpret_cast<WPARAM>(p ? p->GetSafeHandle() : nullptr), TRUE);
  }
}

void OnTickLabel(CWnd& page, UINT nId) {
  for (int i = 0; i < kLabels; ++i) {
    if (kLabelIds[i] != static_cast<int>(nId)) continue;
    const int nPos = PositionOf(i, NineSteps(page));
    // Half-step labels clicked on the five-step scale do nothing.
    if (nPos >= 0) ::SendMessageW(Slider(page), TBM_SETPOS, TRUE, nPos);
    return;
  }
}

void InitSlider(CWnd& page) {
  HWND hSlider = Slider(page);
  ::SendMessageW(hSlider, TBM_SETPOS, TRUE, 0);
  ::SendMessageW(hSlider, TBM_SETTICFREQ, 1, 0);
  ::SendMessageW(hSlider, TBM_SETPAGESIZE, 0, 1);
}

}  // namespace velk4kae
