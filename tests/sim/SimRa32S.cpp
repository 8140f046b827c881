/*
 * Builds the #32S and #32S-D as SimPirl2Camera variants with their own description and record
 * length. The model chooses the vendor id and the description word.
 */
#include "sim/SimRa32S.h"

#include <cstdio>

namespace sim {

const wchar_t* const kRa32SVid = L"0603";
const wchar_t* const kRa32SDVid = L"0604";
const wchar_t* const kRa32SPid = L"8611";

namespace {

constexpr INT64 kLongerRecord = 1010016;

}  // namespace

const std::vector<INT64>& Ra32SFirmwares() {
  static const std::vector<INT64> kFirmwares = {1000018, 1000019, 1010015, 1010016, 1010017};
  return kFirmwares;
}

// 1010016 (1.10.16) and later keep 160 bytes; earlier firmware keeps 152.
int Ra32SRecordSize(INT64 nFirmware) { return nFirmware >= kLongerRecord ? 160 : 152; }

std::string Ra32SDescription(INT64 nFirmware, Ra32SModel model) {
  char sz[40];
  // Only k32SD uses "TL32SVD". k32SDAsTL808S reports "TL808S" even though Ra32SVid puts it on the
  // #32S-D vendor.
  snprintf(sz, sizeof(sz), "%s 20190620 V%lld.%lld.%lld", model == Ra32SModel::k32SD ? "TL32SVD" : "TL808S",
           static_cast<long long>(nFirmware / 1000000), static_cast<long long>(nFirmware / 1000 % 1000),
           static_cast<long long>(nFirmware % 1000));
  return sz;
}

const wchar_t* Ra32SVid(Ra32SModel model) { return model == Ra32SModel::k32S ? kRa32SVid : kRa32SDVid; }

SimRa32SCamera::SimRa32SCamera(INT64 nFirmware, Ra32SModel model, const std::vector<INT32>& values)
    : SimPirl2Camera(nFirmware, Ra32SDescription(nFirmware, model), Ra32SRecordSize(nFirmware), values) {}

}  // namespace sim
