#pragma once
// The Orvian 1S camera on top of the vendor-command camera: the tlcam answer, a device
// information text for each firmware it shipped with, and a parameter record of the
// length that firmware keeps (216 to 236 bytes), the only length it takes on a write.
// The fault switches are those of every simulated camera.
#include <string>
#include <vector>

#include "sim/SimPirl2.h"

namespace sim {

extern const wchar_t* const kOrvian1SVid;
extern const wchar_t* const kOrvian1SPid;

// The firmware numbers of the preset: 1.005, 1.006, 1.007, 1.008, 1.015, 1.016, 1.022, 1.023.
const std::vector<INT64>& Orvian1SFirmwares();
int Orvian1SRecordSize(INT64 nFirmware);
// "TLO1S 20210315 V1.016" for 1016.
std::string Orvian1SDescription(INT64 nFirmware);

class SimOrvian1SCamera : public SimPirl2Camera {
 public:
  // The record starts as the magic word, then the given values one a word, the rest 0.
  explicit SimOrvian1SCamera(INT64 nFirmware, const std::vector<INT32>& values = {});
};

}  // namespace sim
