/*
 * Turns the later-firmware Orvian camera into its early-firmware form. The base constructor builds
 * the later camera, and this constructor then replaces its description, record length and
 * gain-block answer with those of the given early firmware.
 */
#include "sim/SimOrvianFW1.h"

#include <cstdio>

namespace sim {

namespace {

constexpr UINT32 kMagic = 0xCD78AB90;
constexpr INT64 kGainBlockFirmware = 1007;

}  // namespace

const std::vector<INT64>& OrvianFW1Firmwares() {
  static const std::vector<INT64> kFirmwares = {17,  18,   26,   27,   47,   48,   49,   50,
                                                999, 1000, 1003, 1004, 1006, 1007, 1010, 1011};
  return kFirmwares;
}

int OrvianFW1RecordSize(INT64 nFirmware) {
  struct Step {
    INT64 nFrom;
    int nSize;
  };
  // The camera's record grows (and once shrinks) with its firmware.
  static const Step kSteps[] = {{1011, 152}, {1004, 144}, {1000, 124}, {50, 104}, {48, 96}, {27, 84}, {18, 80}};
  // The starts run from highest to lowest, so the first one at or below the firmware wins: 1003
  // gives 124 and 49 gives 96. Anything below 18 falls through to 104.
  for (const Step& s : kSteps)
    if (nFirmware >= s.nFrom) return s.nSize;
  return 104;
}

// Thousands, then the rest with at least two digits: 1007 gives "V1.07".
std::string OrvianFW1Description(INT64 nFirmware) {
  char sz[64];
  snprintf(sz, sizeof(sz), "Orvian 1080P 12/03/2013 V%lld.%02lld", static_cast<long long>(nFirmware / 1000),
           static_cast<long long>(nFirmware % 1000));
  return sz;
}

SimOrvianFW1Camera::SimOrvianFW1Camera(INT64 nFirmware, const std::vector<INT32>& values)
    : SimOrvianFW2Camera(nFirmware) {
  SetDeviceInfoText(0, 64, OrvianFW1Description(nFirmware).c_str());
  // Assigning again zeroes the base's record, so the magic word and values are written anew below.
  m_record.assign(OrvianFW1RecordSize(nFirmware), 0);
  m_nRecordSizeTaken = m_record.size();
  SetWord(0, static_cast<INT32>(kMagic));
  for (size_t i = 0; i < values.size() && static_cast<int>(i) + 1 < WordCount(); ++i)
    SetWord(static_cast<int>(i) + 1, values[i]);
  m_bAnswersValues = nFirmware >= kGainBlockFirmware;
}

}  // namespace sim
