// The Orvian 1S parameter record as the camera answers it: each layout read into a profile
// and built again must give back every word after the magic.
#include <algorithm>
#include <cstring>

#include "app/ProfileRecord.h"
#include "engines/vendorcmd/Orvian1SRecords.h"
#include "fuzz/FuzzTarget.h"

void FuzzOrvian1SRecord(const FuzzBytes& input) {
  const CamRecordVersion v = (input.empty() ? 0 : input[0]) % kOrvian1SLayouts + 1;
  const int nWords = Orvian1SWordCount(v);
  std::vector<INT32> record(nWords, 0);
  if (input.size() > 1) memcpy(record.data(), input.data() + 1, std::min(input.size() - 1, record.size() * 4));
  ProfileRecord profile = {};
  Orvian1SParamsToProfile(v, record.data(), &profile);
  std::vector<INT32> built(nWords, 0);
  Orvian1SProfileToParams(v, profile, built.data());
  for (int n = 1; n < nWords; ++n)
    if (built[n] != record[n]) FuzzFail("layout %d word %d came back as %d, not %d", v, n, built[n], record[n]);
}

// Each layout at its own length, once with zeros and once with every byte high.
std::vector<FuzzBytes> Orvian1SRecordSeeds() {
  std::vector<FuzzBytes> seeds;
  for (int v = 1; v <= kOrvian1SLayouts; ++v)
    for (BYTE fill : {0x00, 0xFF}) {
      FuzzBytes seed(1 + 4 * Orvian1SWordCount(v), fill);
      seed[0] = static_cast<BYTE>(v - 1);
      seeds.push_back(seed);
    }
  return seeds;
}
