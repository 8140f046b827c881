#pragma once
// The "AE Mode" slider of the Velk 4K video plus and photo pages: nine half steps from
// firmware 2.0.4.4 on, five whole steps before, and a column of clickable tick labels.
#include <windows.h>

#include "platform/CFont.h"
#include "platform/CWnd.h"

namespace velk4kae {

constexpr long long kNineStepFirmware = 2000004004;
constexpr int kLabels = 9;
// The tick labels from "-2.0" to "+2.0".
extern const int kLabelIds[kLabels];

// The slider's range from the camera's firmware; firmware 0 or below keeps the range.
void SetAEModeScale(CWnd& page, long long nFirmware);
// The label of the slider position in the bold font, the others in the normal one.
void ShowScrollValues(CWnd& page, CFont* pFont, CFont* pFontBold);
// A click on a tick label: the slider moves to its position (half steps only on the nine-step scale).
void OnTickLabel(CWnd& page, UINT nId);
// The slider's start: position 0, ticks and page size 1.
void InitSlider(CWnd& page);

}  // namespace velk4kae
