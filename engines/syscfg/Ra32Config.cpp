/*
 * Decodes the #32 camera's tl808_config.bin into a ProfileRecord and takes the firmware version
 * text out of it. A layout number from 1 to 3 is chosen by firmware version or, failing that, by
 * file size. kFields gives each setting's byte offset, width, the first layout that holds it and
 * how its raw value is decoded. The version text sits right after the last per-layout setting, so
 * its offset moves with the layout; TakeVersionInfo reads it, turns it into a number with
 * VersionNumber and fills the camera texts. The unreadable-card helpers flag an unidentified
 * camera whose card is neither FAT nor FAT32.
 */
#include "engines/syscfg/Ra32Config.h"

#include <string>
#include <vector>

#include "core/CardFileUtils.h"
#include "core/DriveUtils.h"

namespace ra32 {
namespace {

using P = ProfileRecord;

constexpr int kSizes[kLayoutCount] = {44, 46, 74};
constexpr long long kLastKnownFirmware = 9999998LL;
// The 19-byte version text follows the layout's settings: at 24 after the first layout's last
// setting, and at 27 after the motion bytes. In the two larger layouts it runs from 27 to 45, and
// the image settings start at 46.
constexpr int kVersionAt[kLayoutCount] = {24, 27, 27};

// How a byte becomes a value: as it stands, 0 or 1, or kept only within a range.
enum Decode { kAsIs, kIsOne, kNotZero, kRange };

struct ConfigField {
  int nOffset;
  int nWidth;  // 1 or 2 bytes
  int P::*field;
  int nMinLayout;  // the first layout that carries it
  Decode decode;
  // Both are 0 in every row not decoded with kRange.
  int nLow, nHigh;  // kRange: the values kept; any other gives 0
};

// clang-format off
const ConfigField kFields[] = {
    {0, 1, &P::VideoResolution1, 1, kAsIs, 0, 0},  {1, 1, &P::VideoFrameRate1, 1, kIsOne, 0, 0},
    {2, 1, &P::AudioVolume1, 1, kAsIs, 0, 0},      {3, 1, &P::VideoLength1, 1, kRange, 0, 3},
    {4, 1, &P::LoopRecord1, 1, kAsIs, 0, 0},       {5, 1, &P::VideoTimeLapse1, 1, kRange, 0, 7},
    {6, 1, &P::FlipVideo1, 1, kAsIs, 0, 0},        {7, 1, &P::TimeStamp1, 1, kAsIs, 0, 0},
    {8, 1, &P::VideoQuality1, 1, kAsIs, 0, 0},     {9, 1, &P::VideoCodec1, 1, kAsIs, 0, 0},
    {10, 1, &P::PhotoSize, 1, kAsIs, 0, 0},        {11, 1, &P::PhotoFlip, 1, kAsIs, 0, 0},
    {12, 1, &P::PhotoStamp, 1, kAsIs, 0, 0},       {14, 2, &P::TimeLapse, 1, kRange, 0, 8},
    {16, 1, &P::DateFormat, 1, kAsIs, 0, 0},       {17, 1, &P::PowerOnMode, 1, kAsIs, 0, 0},
    {18, 1, &P::PowerOff, 1, kRange, 0, 3},        {19, 1, &P::PowerOnRecordExt, 1, kAsIs, 0, 0},
    {20, 1, &P::RecordLED, 1, kAsIs, 0, 0},        {21, 1, &P::Frequency, 1, kNotZero, 0, 0},
    {22, 1, &P::VideoOut, 1, kAsIs, 0, 0},         {23, 1, &P::LensType, 1, kAsIs, 0, 0},
    {24, 1, &P::MotionDetect, 2, kIsOne, 0, 0},    {25, 1, &P::MotionTimeout, 2, kRange, 1, 3},
    {26, 1, &P::MotionSensitivity, 2, kRange, 1, 2},
    {46, 1, &P::AEAWBLock, 3, kAsIs, 0, 0},        {47, 1, &P::ImgWhiteBal, 3, kAsIs, 0, 0},
    {48, 2, &P::ImgWhiteBalRed1, 3, kAsIs, 0, 0},  {50, 2, &P::ImgWhiteBalGreen1, 3, kAsIs, 0, 0},
    {52, 2, &P::ImgWhiteBalBlue1, 3, kAsIs, 0, 0}, {54, 2, &P::ImgWhiteBalRed2, 3, kAsIs, 0, 0},
    {56, 2, &P::ImgWhiteBalGreen2, 3, kAsIs, 0, 0}, {58, 2, &P::ImgWhiteBalBlue2, 3, kAsIs, 0, 0},
    {60, 2, &P::ImgWhiteBalRed3, 3, kAsIs, 0, 0},  {62, 2, &P::ImgWhiteBalGreen3, 3, kAsIs, 0, 0},
    {64, 2, &P::ImgWhiteBalBlue3, 3, kAsIs, 0, 0}, {66, 1, &P::ImgExposure, 3, kAsIs, 0, 0},
    {67, 1, &P::ImgExposurePriority, 3, kAsIs, 0, 0}, {68, 1, &P::Metering, 3, kAsIs, 0, 0},
    {69, 1, &P::ImgColorSetting, 3, kAsIs, 0, 0},  {70, 1, &P::ImgContrast, 3, kAsIs, 0, 0},
    {71, 1, &P::ImgSaturation, 3, kAsIs, 0, 0},    {72, 1, &P::ImgSharpness, 3, kAsIs, 0, 0},
};
// clang-format on

int DecodeValue(const ConfigField& f, int nRaw) {
  switch (f.decode) {
    case kIsOne:
      // Only a raw 1 gives 1, so a raw 2 gives 0 here, while kNotZero would give 1 for it.
      return nRaw == 1 ? 1 : 0;
    case kNotZero:
      return nRaw != 0 ? 1 : 0;
    case kRange:
      // An out-of-range raw gives 0 even when 0 lies outside the range: MotionTimeout keeps 1 to
      // 3, so a raw 0 and a raw 4 both give 0.
      return nRaw >= f.nLow && nRaw <= f.nHigh ? nRaw : 0;
    case kAsIs:
      break;
  }
  return nRaw;
}

// A dot group longer than this keeps this value: the version number cannot overflow.
constexpr long long kMaxGroup = 999999999LL;

// Expects digits only, as LeadingVersion supplies; it returns kMaxGroup as soon as that is passed,
// so a long digit run saturates instead of overflowing.
long long GroupValue(const std::string& strDigits) {
  long long n = 0;
  for (char c : strDigits) {
    n = n * 10 + (c - '0');
    if (n > kMaxGroup) return kMaxGroup;
  }
  return n;
}

// The leading digits and dots of the zero-ended 19-byte text.
std::string LeadingVersion(const unsigned char* pText) {
  std::string str;
  for (int i = 0; i < kVersionLength; ++i) {
    const char c = static_cast<char>(pText[i]);
    // Stops at the first byte that is neither digit nor dot, which includes the zero that ends the
    // text.
    if (!((c >= '0' && c <= '9') || c == '.')) break;
    str += c;
  }
  return str;
}

}  // namespace

int LayoutSize(int nLayout) { return nLayout >= 1 && nLayout <= kLayoutCount ? kSizes[nLayout - 1] : 0; }

int LayoutByVersion(long long v) {
  // Numbers above kLastKnownFirmware, 0 and negatives all fall to layout 1. For example, 1000016
  // gives 2, 1000019 gives 3 and 9999999 gives 1.
  if (v >= kImageFirmware && v <= kLastKnownFirmware) return 3;
  if (v >= kMotionFirmware && v < kImageFirmware) return 2;
  return 1;
}

int LayoutBySize(long long nSize) {
  // Only an exact 46 or 74 picks a larger layout; 44 and every other size give layout 1.
  for (int n = kLayoutCount; n > 1; --n)
    if (nSize == kSizes[n - 1]) return n;
  return 1;
}

void ClearTl808ProfileFields(ProfileRecord* pProfile) {
  // Clears the fields at offsets 0 to 26; the image fields, which only layout 3 holds, keep their
  // values.
  for (const ConfigField& f : kFields)
    if (f.nMinLayout <= 2) pProfile->*f.field = 0;
}

void Tl808ConfigToProfile(int nLayout, const unsigned char* pBytes, ProfileRecord* pProfile) {
  for (const ConfigField& f : kFields) {
    if (f.nMinLayout > nLayout) continue;
    const unsigned char* p = pBytes + f.nOffset;
    // Two-byte fields are little-endian, so bytes 0x10 0x01 give 272. pBytes must hold
    // LayoutSize(nLayout) bytes; the last field of each layout ends within that size.
    pProfile->*f.field = DecodeValue(f, f.nWidth == 2 ? p[0] | p[1] << 8 : p[0]);
  }
}

long long VersionNumber(const char* pszVersion) {
  std::vector<std::string> groups(1);
  for (const char* p = pszVersion; *p; ++p) {
    if (*p == '.') {
      groups.emplace_back();
    } else {
      groups.back() += *p;
    }
  }
  // An empty text gives 0; a text of dots alone gives groups with no digits, each read as 0.
  if (groups.size() == 1 && groups[0].empty()) return 0;
  const size_t n = groups.size();
  const long long g0 = GroupValue(groups[n - 1]);
  // Each group is worth three decimal places: two groups read as major.minor and three as
  // major.minor.patch. "1.0.16" gives 1000016, which is kMotionFirmware, and "1.19" gives 1019000.
  // One group, or four or more, gives the last group alone.
  if (n == 2) return g0 * 1000 + GroupValue(groups[0]) * 1000000;
  if (n == 3) return g0 + GroupValue(groups[1]) * 1000 + GroupValue(groups[0]) * 1000000;
  return g0;
}

void TakeVersionInfo(int nLayout, const unsigned char* pBytes, CameraInfo* pInfo) {
  // A layout outside 1 to 3 reads the text at the first layout's offset; pBytes must hold 19 bytes
  // from there.
  const int nAt = kVersionAt[nLayout >= 1 && nLayout <= kLayoutCount ? nLayout - 1 : 0];
  // One byte longer than the text and zero-filled, so LeadingVersion always meets an end.
  unsigned char text[kVersionLength + 1] = {};
  for (int i = 0; i < kVersionLength; ++i) text[i] = pBytes[nAt + i];
  const std::string strRun = LeadingVersion(text);
  pInfo->nFirmwareVersion = VersionNumber(strRun.c_str());
  // Every text cut to its field and ended, so nothing of an earlier camera shows.
  const std::string strShown = strRun.empty() ? std::string() : MakeVersionText(strRun.c_str());
  SetCameraText(pInfo->szVersion, strShown.c_str());
  SetCameraText(pInfo->szDeviceInfo, strShown.c_str());
  SetCameraText(pInfo->szRootfsVersion, strRun.c_str());
  SetCameraText(pInfo->szKernelVersion, strRun.c_str());
  // A text that does not start with a digit gives 0, and the camera type, colour and model then
  // keep their earlier values.
  if (pInfo->nFirmwareVersion <= 0) return;
  pInfo->nCameraType = CAMERA_TYPE_RA32;
  pInfo->crModelColor = kRa32Color;
  SetCameraText(pInfo->szModelName, "Orvian #32 808");
}

bool IsUnreadableCard(const CameraInfo& info) {
  return info.nCameraType == CAMERA_TYPE_NONE && info.nConfigKind == CONFIG_KIND_SYSCFG &&
         info.nFileSystem != kFileSystemFat && info.nFileSystem != kFileSystemFat32;
}

// Sets only the colour and a bracketed model name; the camera type is left unchanged.
void MarkUnreadableCard(CameraInfo* pInfo) {
  pInfo->crModelColor = kRa32Color;
  SetCameraText(pInfo->szModelName, "[Orvian #32]");
}

}  // namespace ra32
