#pragma once
// The rows of the #32 basic, video and photo pages as data: captions, hover help, choices
// and the bit-rate row. The #32S pages are twins of these and take the same tables.
#include <vector>

#include "ui/controls/CSettingsPage.h"
#include "ui/pages/velk_b/QualityRow.h"

namespace ra32pages {

SettingsPageConfig BasicConfig();
std::vector<int> BasicButtons();
SettingsPageConfig VideoConfig();
std::vector<int> VideoButtons();
SettingsPageConfig PhotoConfig();
std::vector<int> PhotoButtons();

// The bit-rate row: 1 to 20 on slider positions 0 to 19; the page's name in its log lines.
QualityRowLayout QualityRow(const wchar_t* pszLogName, int nMax, int nFallback);

}  // namespace ra32pages
