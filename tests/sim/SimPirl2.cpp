/*
 * Builds the tlcam vendor-command camera. The public constructor builds the Pirl2 itself, and the
 * protected one lets other tlcam models pass their own description and record length. Both fill
 * the record with the magic word and then the given values, and Word and SetWord access that
 * record four bytes at a time.
 */
#include "sim/SimPirl2.h"

#include <cstdio>
#include <cstring>

namespace sim {

const wchar_t* const kPirl2Vid = L"0608";
const wchar_t* const kPirl2Pid = L"8681";

namespace {

constexpr UINT32 kMagic = 0xCD78AB90;
constexpr INT64 kLongerRecord = 1000011;

}  // namespace

const std::vector<INT64>& Pirl2Firmwares() {
  static const std::vector<INT64> kFirmwares = {1000010, 1000011, 1000012, 1000017, 1000018};
  return kFirmwares;
}

int Pirl2RecordSize(INT64 nFirmware) { return nFirmware >= kLongerRecord ? 204 : 200; }

std::string Pirl2Description(INT64 nFirmware) {
  char sz[40];
  // Millions, thousands and units of the number: 1000018 gives "OP02_V1.0.18_20200115".
  snprintf(sz, sizeof(sz), "OP02_V%lld.%lld.%lld_20200115", static_cast<long long>(nFirmware / 1000000),
           static_cast<long long>(nFirmware / 1000 % 1000), static_cast<long long>(nFirmware % 1000));
  return sz;
}

SimPirl2Camera::SimPirl2Camera(INT64 nFirmware, const std::vector<INT32>& values)
    : SimPirl2Camera(nFirmware, Pirl2Description(nFirmware), Pirl2RecordSize(nFirmware), values) {}

SimPirl2Camera::SimPirl2Camera(INT64 nFirmware, const std::string& strDescription, int nRecordSize,
                               const std::vector<INT32>& values)
    : m_nFirmware(nFirmware) {
  SetLinkAnswer("tlcam");
  SetDeviceInfoText(0, 64, strDescription.c_str());
  m_record.assign(nRecordSize, 0);
  m_nRecordSizeTaken = m_record.size();
  SetWord(0, static_cast<INT32>(kMagic));
  // Values land from word 1 on. A 204-byte record has 51 words, so at most 50 values are kept and
  // any more are dropped.
  for (size_t i = 0; i < values.size() && static_cast<int>(i) + 1 < WordCount(); ++i)
    SetWord(static_cast<int>(i) + 1, values[i]);
}

INT32 SimPirl2Camera::Word(int n) const {
  INT32 v = 0;
  // Word numbers outside the record read as 0.
  if (n >= 0 && n < WordCount()) memcpy(&v, &m_record[4 * n], 4);
  return v;
}

void SimPirl2Camera::SetWord(int n, INT32 nValue) {
  // Writes outside the record are ignored.
  if (n >= 0 && n < WordCount()) memcpy(&m_record[4 * n], &nValue, 4);
}

}  // namespace sim
