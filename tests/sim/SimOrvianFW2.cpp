/*
 * Models the later-firmware Orvian camera. A table maps firmware ranges to record sizes, the
 * description prints the firmware in groups of three digits, and the constructor builds the record
 * (the magic word, then the values) and the preset white-balance gains. Word and SetWord read and
 * write whole four-byte words of that record.
 */
#include "sim/SimOrvianFW2.h"

#include <cstring>

namespace sim {

const wchar_t* const kOrvianVid = L"0603";
const wchar_t* const kOrvianPid = L"8611";

namespace {

constexpr UINT32 kMagic = 0xCD78AB90;
constexpr INT64 kHighHalf = INT64(1) << 32;

// The camera keeps a larger record with nearly every firmware step.
struct SizeStep {
  INT64 nFirst;
  INT64 nLast;
  int nSize;
};
// The first range holding the firmware wins, so the single entry for 2015 (228) must stay ahead of
// the 2013 to 2027 range (232). Firmware outside every range gets 164.
const SizeStep kSizes[] = {
    {2015, 2015, 228}, {2043, INT64(0x7FFFFFFFFFFFFFFF), 256},
    {2042, 2042, 256}, {2040, 2041, 240},
    {2028, 2039, 236}, {2013, 2027, 232},
    {2002, 2012, 228}, {2001, 2001, 208},
};

}  // namespace

const std::vector<OrvianFW2Firmware>& OrvianFW2Firmwares() {
  // Built once, on the first call. Each firmware is paired with the size OrvianFW2RecordSize gives
  // it: 2000 gets the fallback 164, and 5 * 2^32 falls in the open range and gets 256.
  static const std::vector<OrvianFW2Firmware> kFirmwares = [] {
    std::vector<OrvianFW2Firmware> v;
    for (INT64 f : {INT64(0), INT64(2000), INT64(2001), INT64(2002), INT64(2012), INT64(2013), INT64(2014), INT64(2015),
                    INT64(2016), INT64(2027), INT64(2028), INT64(2039), INT64(2040), INT64(2041), INT64(2042),
                    INT64(2043), 5 * kHighHalf})
      v.push_back({f, OrvianFW2RecordSize(f)});
    return v;
  }();
  return kFirmwares;
}

int OrvianFW2RecordSize(INT64 nFirmware) {
  for (const SizeStep& s : kSizes)
    if (nFirmware >= s.nFirst && nFirmware <= s.nLast) return s.nSize;
  return 164;
}

std::string OrvianFW2Description(INT64 nFirmware) {
  std::string s = "Orvian 1080P 20/05/2015 V";
  if (nFirmware == 0) return s;  // a version word without digits reads as 0
  // Groups of three digits from the end, as the camera prints its version.
  std::vector<INT64> groups;
  for (INT64 n = nFirmware; n > 0; n /= 1000) groups.insert(groups.begin(), n % 1000);
  for (size_t i = 0; i < groups.size(); ++i) {
    char sz[8];
    snprintf(sz, sizeof(sz), i == 0 ? "%lld" : ".%02lld", static_cast<long long>(groups[i]));
    s += sz;
  }
  return s;
}

SimOrvianFW2Camera::SimOrvianFW2Camera(INT64 nFirmware, const std::vector<INT32>& values) : m_nFirmware(nFirmware) {
  SetLinkAnswer("EasyPicTech");
  SetDeviceInfoText(0, 64, OrvianFW2Description(nFirmware).c_str());
  m_record.assign(OrvianFW2RecordSize(nFirmware), 0);
  SetWord(0, static_cast<INT32>(kMagic));
  for (size_t i = 0; i < values.size() && static_cast<int>(i) + 1 < WordCount(); ++i)
    SetWord(static_cast<int>(i) + 1, values[i]);
  // Preset gains of the eleven stops; the custom stops 5 to 7 start neutral.
  for (int i = 0; i < 11; ++i) SetGains(i, 280 + 10 * i, 256, 420 - 10 * i);
  // Overwrites the ramp just set, in which red rises and blue falls by 10 a stop. Stops 5 to 7
  // become 256/256/256, while stop 4 keeps 320/256/380 and stop 8 keeps 360/256/340.
  for (int i = 5; i < 8; ++i) SetGains(i, 256, 256, 256);
}

// Word numbers outside the record read as 0.
INT32 SimOrvianFW2Camera::Word(int n) const {
  INT32 v = 0;
  if (n >= 0 && n < WordCount()) memcpy(&v, &m_record[4 * n], 4);
  return v;
}

// Writes to word numbers outside the record are ignored.
void SimOrvianFW2Camera::SetWord(int n, INT32 nValue) {
  if (n >= 0 && n < WordCount()) memcpy(&m_record[4 * n], &nValue, 4);
}

void SimOrvianFW2Camera::SetGains(int nStop, INT32 nRed, INT32 nGreen, INT32 nBlue) {
  // Stops outside 0 to 10 are ignored; stop n holds entries 3n to 3n+2.
  if (nStop < 0 || nStop >= 11) return;
  m_values[3 * nStop] = nRed;
  m_values[3 * nStop + 1] = nGreen;
  m_values[3 * nStop + 2] = nBlue;
}

}  // namespace sim
