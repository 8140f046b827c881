#pragma once
// The #32S and #32S-D cameras on top of the vendor-command camera: the tlcam answer, a
// device information text for each firmware they shipped with, and a parameter record of
// the length that firmware keeps (152 bytes, 160 from 1.10.16), the only length it takes on
// a write. The #32S-D answers as a #32S on its own USB vendor, or with its own word. The
// fault switches are those of every simulated camera.
#include <string>
#include <vector>

#include "sim/SimPirl2.h"

namespace sim {

extern const wchar_t* const kRa32SVid;   // the #32S
extern const wchar_t* const kRa32SDVid;  // the #32S-D
extern const wchar_t* const kRa32SPid;

enum class Ra32SModel { k32S, k32SDAsTL808S, k32SD };

// The firmware numbers of the preset: 1.0.18, 1.0.19, 1.10.15, 1.10.16, 1.10.17.
const std::vector<INT64>& Ra32SFirmwares();
int Ra32SRecordSize(INT64 nFirmware);
// "TL808S 20190620 V1.10.16" for 1010016; "TL32SVD ..." for the #32S-D with its own word.
std::string Ra32SDescription(INT64 nFirmware, Ra32SModel model = Ra32SModel::k32S);
// The USB vendor the model sits on.
const wchar_t* Ra32SVid(Ra32SModel model);

class SimRa32SCamera : public SimPirl2Camera {
 public:
  // The record starts as the magic word, then the given values one a word, the rest 0.
  explicit SimRa32SCamera(INT64 nFirmware, Ra32SModel model = Ra32SModel::k32S, const std::vector<INT32>& values = {});
};

}  // namespace sim
