// The #32S parameter record as the camera answers it: either layout read into a profile and
// built again must give back every word after the magic, and a read must touch no field
// outside the layout.
#include <algorithm>
#include <cstring>

#include "app/ProfileRecord.h"
#include "engines/vendorcmd/Ra32SRecords.h"
#include "fuzz/FuzzTarget.h"

void FuzzRa32SRecord(const FuzzBytes& input) {
  const CamRecordVersion v = (input.empty() ? 0 : input[0]) % 2 + 1;
  const int nWords = Ra32SWordCount(v);
  std::vector<INT32> record(nWords, 0);
  if (input.size() > 1) memcpy(record.data(), input.data() + 1, std::min(input.size() - 1, record.size() * 4));
  ProfileRecord profile = {};
  profile.VideoQuality2 = 12345;  // no layout holds mode 2
  Ra32SParamsToProfile(v, record.data(), &profile);
  if (profile.VideoQuality2 != 12345) FuzzFail("layout %d wrote the mode-2 bit rate", v);
  std::vector<INT32> built(nWords, 0);
  Ra32SProfileToParams(v, profile, built.data());
  for (int n = 1; n < nWords; ++n)
    if (built[n] != record[n]) FuzzFail("layout %d word %d came back as %d, not %d", v, n, built[n], record[n]);
}

// Each layout at its own length, once with zeros and once with every byte high.
std::vector<FuzzBytes> Ra32SRecordSeeds() {
  std::vector<FuzzBytes> seeds;
  for (int v = 1; v <= 2; ++v)
    for (BYTE fill : {0x00, 0xFF}) {
      FuzzBytes seed(1 + 4 * Ra32SWordCount(v), fill);
      seed[0] = static_cast<BYTE>(v - 1);
      seeds.push_back(seed);
    }
  return seeds;
}
