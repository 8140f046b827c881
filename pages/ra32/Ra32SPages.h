#pragma once
// The rows of the #32S basic, video and photo pages as data (captions, hover help, choices),
// and the bit-rate range that widens with the firmware. The pages themselves are those of
// the #32 with these tables.
#include <vector>

#include "controls/CSettingsPage.h"

namespace ra32spages {

// From this firmware on the camera takes 1 to 32 Mbps; before it 1 to 24.
constexpr LONGLONG kWideQualityFirmware = 1010017;
constexpr int kNarrowQualityMax = 24;
constexpr int kWideQualityMax = 32;
inline int MaxVideoQuality(LONGLONG nFirmware) {
  return nFirmware >= kWideQualityFirmware ? kWideQualityMax : kNarrowQualityMax;
}
// What an emptied bit-rate edit shows when neither the saved text nor the slider helps.
inline int QualityFallback(LONGLONG nFirmware) { return nFirmware >= kWideQualityFirmware ? 16 : 10; }

SettingsPageConfig BasicConfig();
std::vector<int> BasicButtons();
SettingsPageConfig VideoConfig();
std::vector<int> VideoButtons();
SettingsPageConfig PhotoConfig();
std::vector<int> PhotoButtons();

}  // namespace ra32spages
