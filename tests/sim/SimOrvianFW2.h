#pragma once
// The Orvian ActionCam with its later firmware, on top of the vendor-command camera: a
// device information text for each firmware number (every place where the record layout
// changes), a starting parameter record of the size that firmware keeps, built from
// values, and the white-balance gain block.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/SimCamera.h"

namespace sim {

// The USB ids such a camera shows.
extern const wchar_t* const kOrvianVid;
extern const wchar_t* const kOrvianPid;

// Firmware numbers where the record changes, each with the record size it keeps (bytes).
struct OrvianFW2Firmware {
  INT64 nFirmware;
  int nRecordSize;
};
const std::vector<OrvianFW2Firmware>& OrvianFW2Firmwares();
int OrvianFW2RecordSize(INT64 nFirmware);

// "Orvian 1080P 20/05/2015 V2.42" for 2042; a version word without digits for 0.
std::string OrvianFW2Description(INT64 nFirmware);

class SimOrvianFW2Camera : public SimCamera {
 public:
  // The record starts as the magic word and then the given values, one a word, the rest 0.
  explicit SimOrvianFW2Camera(INT64 nFirmware, const std::vector<INT32>& values = {});

  INT32 Word(int n) const;
  void SetWord(int n, INT32 nValue);
  int WordCount() const { return static_cast<int>(m_record.size() / 4); }

  // Gains of one white-balance stop (0 to 10) in the gain block.
  void SetGains(int nStop, INT32 nRed, INT32 nGreen, INT32 nBlue);

  const INT64 m_nFirmware;
};

}  // namespace sim
