#pragma once
// The Orvian ActionCam with its early firmware (1 to 1999): a device information text for
// each firmware number, the record of that firmware's layout (only a record of that length
// is taken), and the white-balance gain block, which the camera answers only from 1.07 on.
#include <windows.h>

#include <string>
#include <vector>

#include "sim/SimOrvianFW2.h"

namespace sim {

// Firmware numbers on both sides of every place where the record or the gain block changes.
const std::vector<INT64>& OrvianFW1Firmwares();
// Bytes of the record the firmware keeps.
int OrvianFW1RecordSize(INT64 nFirmware);
// "Orvian 1080P 12/03/2013 V0.49" for 49.
std::string OrvianFW1Description(INT64 nFirmware);

// The same camera as the later one, with an older firmware.
class SimOrvianFW1Camera : public SimOrvianFW2Camera {
 public:
  // The record starts as the magic word and then the given values, one a word, the rest 0.
  explicit SimOrvianFW1Camera(INT64 nFirmware, const std::vector<INT32>& values = {});
};

}  // namespace sim
