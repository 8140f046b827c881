#pragma once
// A parameter record of several layouts as the camera answers it: the first input byte picks
// the layout, the rest are the record; read into a profile and built again, every word after
// the magic must come back.
#include <algorithm>
#include <cstring>
#include <vector>

#include "app/ProfileRecord.h"
#include "engines/vendorcmd/VendorCmdFrame.h"
#include "fuzz/FuzzTarget.h"

struct LayoutRecordCodec {
  int nLayouts;
  int (*wordCount)(CamRecordVersion);
  void (*toProfile)(CamRecordVersion, const INT32*, ProfileRecord*);
  void (*toParams)(CamRecordVersion, const ProfileRecord&, INT32*);
};

inline void FuzzLayoutRecord(const LayoutRecordCodec& codec, const FuzzBytes& input) {
  const CamRecordVersion v = (input.empty() ? 0 : input[0]) % codec.nLayouts + 1;
  const int nWords = codec.wordCount(v);
  std::vector<INT32> record(nWords, 0);
  if (input.size() > 1) memcpy(record.data(), input.data() + 1, std::min(input.size() - 1, record.size() * 4));
  ProfileRecord profile = {};
  codec.toProfile(v, record.data(), &profile);
  std::vector<INT32> built(nWords, 0);
  codec.toParams(v, profile, built.data());
  for (int n = 1; n < nWords; ++n)
    if (built[n] != record[n]) FuzzFail("layout %d word %d came back as %d, not %d", v, n, built[n], record[n]);
}

// Each layout at its own length, once with zeros and once with every byte high.
inline std::vector<FuzzBytes> LayoutRecordSeeds(const LayoutRecordCodec& codec) {
  std::vector<FuzzBytes> seeds;
  for (int v = 1; v <= codec.nLayouts; ++v)
    for (BYTE fill : {0x00, 0xFF}) {
      FuzzBytes seed(1 + 4 * codec.wordCount(v), fill);
      seed[0] = static_cast<BYTE>(v - 1);
      seeds.push_back(seed);
    }
  return seeds;
}
