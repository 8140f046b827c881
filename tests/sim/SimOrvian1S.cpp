/*
 * Builds the Orvian 1S as a SimPirl2Camera with its own description text and record length, both
 * derived from the firmware number. Everything else comes from the shared base.
 */
#include "sim/SimOrvian1S.h"

#include <cstdio>

namespace sim {

const wchar_t* const kOrvian1SVid = L"4255";
const wchar_t* const kOrvian1SPid = L"1001";

namespace {

// The first firmware of each longer record and its length in bytes.
struct RecordStep {
  INT64 nFirmware;
  int nBytes;
};
const RecordStep kSteps[] = {{1006, 220}, {1008, 224}, {1016, 232}, {1023, 236}};
constexpr int kFirstRecordBytes = 216;

}  // namespace

const std::vector<INT64>& Orvian1SFirmwares() {
  static const std::vector<INT64> kFirmwares = {1005, 1006, 1007, 1008, 1015, 1016, 1022, 1023};
  return kFirmwares;
}

// Each step at or below the firmware replaces the size, so 1015 passes 1006 and 1008 and gives
// 224, while 1005 passes none and keeps 216.
int Orvian1SRecordSize(INT64 nFirmware) {
  int nBytes = kFirstRecordBytes;
  for (const RecordStep& step : kSteps)
    if (nFirmware >= step.nFirmware) nBytes = step.nBytes;
  return nBytes;
}

// Thousands, then a three-digit rest: 1005 gives "V1.005".
std::string Orvian1SDescription(INT64 nFirmware) {
  char sz[40];
  snprintf(sz, sizeof(sz), "TLO1S 20210315 V%lld.%03lld", static_cast<long long>(nFirmware / 1000),
           static_cast<long long>(nFirmware % 1000));
  return sz;
}

SimOrvian1SCamera::SimOrvian1SCamera(INT64 nFirmware, const std::vector<INT32>& values)
    : SimPirl2Camera(nFirmware, Orvian1SDescription(nFirmware), Orvian1SRecordSize(nFirmware), values) {}

}  // namespace sim
