// tl808_config.bin of the #32 camera in the layout of its size (any other size picks one).
#include <algorithm>
#include <string>

#include "engines/syscfg/Ra32Config.h"
#include "fuzz/FuzzTarget.h"

// Fuzzes the camera config reader: the input is fitted to one layout's size, turned into a profile
// and version info, and the info's text fields are checked. Each seed is a zeroed file of one
// layout with a version text written in.
void FuzzTl808Config(const FuzzBytes& input) {
  int nLayout = ra32::LayoutBySize(static_cast<long long>(input.size()));
  // A size of 44 keeps layout 1; any other size that maps to layout 1 instead takes its layout
  // from the first byte, in the range 1 to kLayoutCount, and empty input gets 1.
  if (input.size() != 44 && nLayout == 1) nLayout = (input.empty() ? 0 : input[0]) % ra32::kLayoutCount + 1;
  FuzzBytes file(ra32::LayoutSize(nLayout), 0);
  // Shorter input is zero-padded and longer input is cut off.
  std::copy_n(input.begin(), std::min(input.size(), file.size()), file.begin());
  ProfileRecord profile = {};
  ra32::Tl808ConfigToProfile(nLayout, file.data(), &profile);
  CameraInfo info = {};
  ra32::TakeVersionInfo(nLayout, file.data(), &info);
  CheckCameraTextFields(info);
}

std::vector<FuzzBytes> Tl808ConfigSeeds() {
  std::vector<FuzzBytes> seeds;
  const std::string version = "1.0.19";
  for (int nLayout = 1; nLayout <= ra32::kLayoutCount; ++nLayout) {
    FuzzBytes file(ra32::LayoutSize(nLayout), 0);
    std::copy(version.begin(), version.end(), file.begin() + (nLayout == 1 ? 24 : 27));
    seeds.push_back(file);
  }
  return seeds;
}
