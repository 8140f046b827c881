#pragma once
// The parameter records of the Pirl2 camera (two layouts chosen by the firmware number) and
// the video rules its engine applies: the camera's default bit rates and the frame rates
// each resolution allows.
#include <windows.h>

#include <cstddef>

#include "engines/vendorcmd/VendorCmdFrame.h"

struct CameraInfo;
struct ProfileRecord;

constexpr int kPirl2WordsV1 = 50;  // 200 bytes
constexpr int kPirl2WordsV2 = 51;  // 204 bytes: the exposure metering joins at word 47
constexpr INT64 kPirl2RecordV2Firmware = 1000011;

// Layout 1 without camera information or below firmware 1000011, else 2.
CamRecordVersion Pirl2RecordVersion(const CameraInfo* pInfo);
int Pirl2WordCount(CamRecordVersion nVersion);

// Words 1 onward from the profile (word 0 is the writer's), copied unchanged.
void Pirl2ProfileToParams(CamRecordVersion nVersion, const ProfileRecord& profile, INT32* pRecord);
// Only the fields of the layout change; layout 2 gives the metering to both video modes.
void Pirl2ParamsToProfile(CamRecordVersion nVersion, const INT32* pRecord, ProfileRecord* pProfile);

namespace tlcam {

// The {resolution, frame rate} pairs a tlcam camera records; the first pair listed for a
// resolution is its standard rate.
struct FrameRatePair {
  int nResolution;
  int nFrameRate;
};

class FrameRateRules {
 public:
  template <size_t N>
  constexpr explicit FrameRateRules(const FrameRatePair (&pairs)[N]) : m_pPairs(pairs), m_nCount(N) {}

  bool IsAllowedPair(int nResolution, int nFrameRate) const;
  // 0 for a resolution the camera does not list.
  int StandardFrameRate(int nResolution) const;
  // A resolution the camera does not list allows every rate.
  bool IsFrameRateEnabled(int nResolution, int nFrameRate) const;

 private:
  bool IsListed(int nResolution) const;
  const FrameRatePair* m_pPairs;
  size_t m_nCount;
};

}  // namespace tlcam

namespace pirl2 {

// Resolution and frame-rate codes of the records.
enum Resolution { kRes1080 = 0, kRes720 = 1, kRes1440 = 2 };
enum FrameRate { kFps30 = 0, kFps60 = 1, kFps25 = 2, kFps50 = 3, kFps100 = 4, kFps120 = 5 };
constexpr int kFrameRateCount = 6;

// The camera's bit rate (Mbps) for a mode; codec index 1 H.264, 2 H.265; 22 when unknown.
int DefaultVideoQuality(int nResolution, int nFrameRate, int nCodecIndex);
// The frame rates the Pirl2 records at each resolution.
const tlcam::FrameRateRules& Rates();
inline bool IsAllowedPair(int nResolution, int nFrameRate) { return Rates().IsAllowedPair(nResolution, nFrameRate); }
inline int StandardFrameRate(int nResolution) { return Rates().StandardFrameRate(nResolution); }
inline bool IsFrameRateEnabled(int nResolution, int nFrameRate) {
  return Rates().IsFrameRateEnabled(nResolution, nFrameRate);
}

}  // namespace pirl2
