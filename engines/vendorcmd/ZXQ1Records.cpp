/*
 * Builds ZXQ1 records on the Orvian 1S ones: each layout delegates to an Orvian 1S layout and,
 * from layout 2 on, adds the long-exposure value as its last word. Numbers outside 1 to 3 get no
 * words and leave the record and the profile untouched. zxq1::DefaultVideoQuality looks up a fixed
 * bit-rate table.
 */
#include "engines/vendorcmd/ZXQ1Records.h"

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/vendorcmd/Orvian1SRecords.h"

namespace {

// The Orvian 1S layout each ZXQ1 layout starts with; long exposure follows it from layout 2.
CamRecordVersion Orvian1SBase(CamRecordVersion nVersion) { return nVersion == 3 ? 4 : 3; }

bool HasLayout(CamRecordVersion nVersion) { return nVersion >= 1 && nVersion <= kZXQ1Layouts; }

struct QualityRow {
  int nResolution;
  int nFrameRate;
  int nH264;
  int nH265;
};
// Frame-rate codes: 0 30 fps, 1 60, 2 25, 3 50, 4 100.
const QualityRow kQuality[] = {
    {0, 2, 12, 8}, {0, 0, 12, 8}, {0, 3, 20, 12}, {0, 1, 20, 12}, {0, 4, 32, 24},
    {1, 2, 6, 4},  {1, 0, 6, 4},  {1, 3, 12, 8},  {1, 1, 12, 8},  {1, 4, 22, 12},
};
constexpr int kUnknownQuality = 22;

}  // namespace

CamRecordVersion ZXQ1RecordVersion(INT64 nFirmware) {
  return nFirmware < kZXQ1LongExposureFirmware ? 1 : nFirmware < kZXQ1WdrFirmware ? 2 : 3;
}

CamRecordVersion ZXQ1RecordVersion(const CameraInfo* pInfo) {
  return pInfo ? ZXQ1RecordVersion(pInfo->nFirmwareVersion) : kZXQ1Layouts;
}

int ZXQ1WordCount(CamRecordVersion nVersion) {
  if (!HasLayout(nVersion)) return 0;
  // Layout 2 is Orvian 1S layout 3 plus one word: 56 + 1 = 57.
  return Orvian1SWordCount(Orvian1SBase(nVersion)) + (nVersion >= 2 ? 1 : 0);
}

void ZXQ1ProfileToParams(CamRecordVersion nVersion, const ProfileRecord& profile, INT32* pRecord) {
  if (!HasLayout(nVersion)) return;
  Orvian1SProfileToParams(Orvian1SBase(nVersion), profile, pRecord);
  // This is the last word, index 56 of layout 2's 57.
  if (nVersion >= 2) pRecord[ZXQ1WordCount(nVersion) - 1] = profile.ImgLongExposure;
}

void ZXQ1ParamsToProfile(CamRecordVersion nVersion, const INT32* pRecord, ProfileRecord* pProfile) {
  if (!HasLayout(nVersion)) return;
  Orvian1SParamsToProfile(Orvian1SBase(nVersion), pRecord, pProfile);
  if (nVersion >= 2) pProfile->ImgLongExposure = pRecord[ZXQ1WordCount(nVersion) - 1];
}

namespace zxq1 {

int DefaultVideoQuality(int nResolution, int nFrameRate, int nCodecNumber) {
  // A codec other than 1 or 2 matches no row, so codec 3 falls through to 22. Resolution 1 at
  // frame-rate code 3 with codec 2 gives 8.
  for (const QualityRow& r : kQuality)
    if (r.nResolution == nResolution && r.nFrameRate == nFrameRate && (nCodecNumber == 1 || nCodecNumber == 2))
      return nCodecNumber == 2 ? r.nH265 : r.nH264;
  return kUnknownQuality;
}

}  // namespace zxq1
