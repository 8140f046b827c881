#pragma once
// The rows of the #32 basic, video and photo pages as data: captions, hover help, choices
// and the bit-rate row. The #32S video page takes the same bit-rate row with its own range.
#include <vector>

#include "controls/CSettingsPage.h"
#include "pages/frames/QualityRow.h"

namespace ra32pages {

SettingsPageConfig BasicConfig();
std::vector<int> BasicButtons();
SettingsPageConfig VideoConfig();
std::vector<int> VideoButtons();
SettingsPageConfig PhotoConfig();
std::vector<int> PhotoButtons();

// The bit-rate row: 1 to nMax on slider positions 0 to nMax - 1; the page's name in its log
// lines; nFallback for an emptied edit that nothing else fills.
QualityRowLayout QualityRow(const wchar_t* pszLogName, int nMax, int nFallback);

}  // namespace ra32pages
