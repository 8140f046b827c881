#pragma once
// Image values a Velk Plus of firmware up to 2011 can hold beyond the slider scales of its
// advanced page: the camera's parameter id, the value it holds, the slider and the stop the
// slider shows for it.
#include <windows.h>

#include <vector>

#include "pages_ids.h"

namespace testsupport {

struct UnshownSliderValue {
  WORD nParam;
  BYTE nHeld;
  int nSlider;
  int nShown;
};

inline const std::vector<UnshownSliderValue>& VelkPlusUnshownSliderValues() {
  static const std::vector<UnshownSliderValue> values = {
      {16, 20, IDC_V1_EXPOSURE_SLIDER, 6},
      {14, 200, IDC_V1_SATURATION_SLIDER, 6},
      {13, 9, IDC_V1_SHARP_SLIDER, 2},
      {29, 7, IDC_V1_WB_SLIDER, 0},
  };
  return values;
}

}  // namespace testsupport
