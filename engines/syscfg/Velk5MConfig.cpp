/*
 * Decodes the Velk 5M configuration file and the version text it carries. The kFields table gives
 * each setting's byte offset, width and the first of the three layouts that holds it. The layout
 * comes from the firmware version number or, failing that, from the file size. O2sConfigToProfile
 * copies whichever fields a layout holds. CollectText and SplitGroups turn the version bytes into
 * a shown text and numeric groups. ParseVersionText combines these into one number, and
 * TakeVersionInfo stores both in a CameraInfo.
 */
#include "engines/syscfg/Velk5MConfig.h"

#include "core/CardFileUtils.h"
#include "core/DigitGroups.h"

namespace velk5m {
namespace {

using P = ProfileRecord;

// Byte sizes of layouts 1 to 3, indexed by layout minus 1.
constexpr int kSizes[kLayoutCount] = {68, 86, 90};
// Version numbers above this use layout 3.
constexpr long long kSecondLayoutLast = 1000002000LL;

struct ConfigField {
  // Offsets 39 to 57 are not mapped: the 19 bytes of version text start at kVersionAt 39.
  int nOffset;
  // Two-byte fields are little-endian, low byte first.
  int nWidth;  // 1 or 2 bytes
  int P::*field;
  // Layout 1 fields end at offset 38, within its 68 bytes. Layout 2 fields end at offset 84,
  // within its 86 bytes. No field starts at layout 3.
  int nMinLayout;  // the first layout that carries it
};

// clang-format off
const ConfigField kFields[] = {
    {0, 1, &P::VideoResolution1, 1}, {1, 1, &P::VideoFrameRate1, 1}, {2, 1, &P::Video1_Stabilizer, 1},
    {3, 1, &P::AudioVolume1, 1},     {4, 1, &P::VideoLength1, 1},    {5, 1, &P::LoopRecord1, 1},
    {6, 1, &P::VideoTimeLapse1, 1},  {7, 1, &P::FlipVideo1, 1},      {8, 1, &P::TimeStamp1, 1},
    {9, 1, &P::VideoQuality1, 1},    {10, 1, &P::VideoCodec1, 1},
    {11, 1, &P::VideoResolution2, 1}, {12, 1, &P::VideoFrameRate2, 1}, {13, 1, &P::Video2_Stabilizer, 1},
    {14, 1, &P::AudioVolume2, 1},     {15, 1, &P::VideoLength2, 1},    {16, 1, &P::LoopRecord2, 1},
    {17, 1, &P::VideoTimeLapse2, 1},  {18, 1, &P::FlipVideo2, 1},      {19, 1, &P::TimeStamp2, 1},
    {20, 1, &P::VideoQuality2, 1},    {21, 1, &P::VideoCodec2, 1},
    {22, 1, &P::PhotoSize, 1}, {23, 1, &P::PhotoFlip, 1}, {24, 1, &P::PhotoStamp, 1}, {26, 2, &P::TimeLapse, 1},
    {28, 1, &P::DateFormat, 1}, {29, 1, &P::PowerOnMode, 1}, {30, 1, &P::PowerOff, 1}, {31, 1, &P::PowerOnRecordExt, 1},
    {33, 1, &P::Frequency, 1}, {34, 1, &P::VideoOut, 1}, {35, 1, &P::LensType, 1}, {36, 1, &P::MotionDetect, 1},
    {37, 1, &P::MotionTimeout, 1}, {38, 1, &P::MotionSensitivity, 1},
    {58, 1, &P::AEAWBLock, 2}, {59, 1, &P::ImgWhiteBal, 2},
    {60, 2, &P::ImgWhiteBalRed1, 2}, {62, 2, &P::ImgWhiteBalGreen1, 2}, {64, 2, &P::ImgWhiteBalBlue1, 2},
    {66, 2, &P::ImgWhiteBalRed2, 2}, {68, 2, &P::ImgWhiteBalGreen2, 2}, {70, 2, &P::ImgWhiteBalBlue2, 2},
    {72, 2, &P::ImgWhiteBalRed3, 2}, {74, 2, &P::ImgWhiteBalGreen3, 2}, {76, 2, &P::ImgWhiteBalBlue3, 2},
    {78, 1, &P::ImgExposure, 2}, {79, 1, &P::ImgExposurePriority, 2}, {80, 1, &P::Metering, 2},
    {81, 1, &P::ImgColorSetting, 2}, {82, 1, &P::ImgContrast, 2}, {83, 1, &P::ImgSaturation, 2},
    {84, 1, &P::ImgSharpness, 2},
};
// clang-format on

// A dot group longer than this keeps this value: the version number stays far from overflow.
constexpr long long kMaxGroup = 999999999LL;

// The digits and points of the text and the position of the last one taken. A zero byte
// before anything is taken is skipped (the text may be preceded by zeros).
std::string CollectText(const unsigned char* pText, int* pnLast) {
  std::string str;
  *pnLast = 0;
  // The scan covers kVersionLength + 1 bytes; ParseVersionText's copy keeps that last byte zero.
  for (int i = 0; i <= kVersionLength; ++i) {
    const unsigned char c = pText[i];
    if (IsDigit(c) || c == '.') {
      str += static_cast<char>(c);
      *pnLast = i;
    } else if (c != 0 || *pnLast != 0) {
      break;
    }
  }
  return str;
}

// The dot groups from the right (up to four kept) and how many there are.
int SplitGroups(const unsigned char* pText, int nLast, long long groups[4]) {
  // groups[0] is the rightmost group. For example, "1.2.3" gives 3, 2, 1 and a count of 3.
  int nGroups = 0;
  long long nValue = 0, nScale = 1;
  auto close = [&] {
    // Groups past the fourth are counted but not stored.
    if (nGroups < 4) groups[nGroups] = nValue;
    ++nGroups;
    nValue = 0;
    nScale = 1;
  };
  for (int i = nLast; i >= 0; --i) {
    const unsigned char c = pText[i];
    if (IsDigit(c)) {
      // Digits are taken while the scale is at most 999999999, so nine digits per group. A nonzero
      // digit beyond them sets the group to kMaxGroup, and leading zeros leave it as it is.
      if (nScale <= kMaxGroup) {
        nValue += (c - '0') * nScale;
        nScale *= 10;
      } else if (c != '0') {
        nValue = kMaxGroup;
      }
      // A digit at position 0 has nothing to its left, so its group is closed here.
      if (i == 0) close();
      continue;
    }
    // A point or a zero ends the group; two points in a row give an empty group of 0.
    close();
    // A zero byte marks the start of the text, so the scan stops there.
    if (c == 0) break;
  }
  return nGroups;
}

}  // namespace

int LayoutSize(int nLayout) { return nLayout >= 1 && nLayout <= kLayoutCount ? kSizes[nLayout - 1] : 0; }

// 0 (nothing read) expects the largest layout; a negative number expects the first.
int LayoutByVersion(long long v) {
  if (v == 0) return 3;
  if (v < 0) return 1;
  if (v > kSecondLayoutLast) return 3;
  if (v > kImageFirmware) return 2;
  return 1;
}

// True for layouts 2 and 3, which includes version 0.
bool HasImageSettings(long long nVersion) { return LayoutByVersion(nVersion) > 1; }

// Only an exact size of 86 or 90 picks layout 2 or 3; any other size, 68 included, gives 1.
int LayoutBySize(long long nSize) {
  for (int n = kLayoutCount; n > 1; --n)
    if (nSize == kSizes[n - 1]) return n;
  return 1;
}

// Image settings, held only from layout 2, keep their values.
void ClearO2sProfileFields(ProfileRecord* pProfile) {
  for (const ConfigField& f : kFields)
    if (f.nMinLayout == 1) pProfile->*f.field = 0;
  pProfile->RecordLED = 0;
}

// pBytes must hold at least 39 bytes for layout 1 and 85 for layouts 2 and 3, the end of the last
// field read.
void O2sConfigToProfile(int nLayout, const unsigned char* pBytes, ProfileRecord* pProfile) {
  for (const ConfigField& f : kFields) {
    if (f.nMinLayout > nLayout) continue;
    const unsigned char* p = pBytes + f.nOffset;
    // For example, a two-byte field holding 0x2C, 0x01 gives 300.
    pProfile->*f.field = f.nWidth == 2 ? p[0] | p[1] << 8 : p[0];
  }
}

VersionText ParseVersionText(const unsigned char* pText) {
  // The extra zero byte at index 19 ends both scans inside the buffer.
  unsigned char text[kVersionLength + 1] = {};
  for (int i = 0; i < kVersionLength; ++i) text[i] = pText[i];
  VersionText v;
  int nLast = 0;
  v.strText = CollectText(text, &nLast);
  long long g[4] = {};
  const int n = SplitGroups(text, nLast, g);
  // Two groups are major and minor, so "1.5" gives 1005000; three groups give, for example,
  // 1002003 for "1.2.3".
  if (n == 2) {
    v.nNumber = g[1] * 1000000 + g[0] * 1000;
  } else if (n == 3) {
    v.nNumber = g[2] * 1000000 + g[1] * 1000 + g[0];
  } else if (n == 4) {
    v.nNumber = g[3] * 1000000000 + g[2] * 1000000 + g[1] * 1000 + g[0];
  } else {
    // One group, or more than four, gives the rightmost group alone; an empty text gives 0.
    v.nNumber = g[0];
  }
  return v;
}

void TakeVersionInfo(const unsigned char* pBytes, CameraInfo* pInfo) {
  const VersionText v = ParseVersionText(pBytes + kVersionAt);
  // Only a non-empty text is passed to MakeVersionText.
  const std::string strShown = v.strText.empty() ? std::string() : MakeVersionText(v.strText.c_str());
  // Device info and version get the made text; the rootfs and kernel fields get the raw digits and
  // points.
  SetCameraText(pInfo->szDeviceInfo, strShown.c_str());
  SetCameraText(pInfo->szVersion, strShown.c_str());
  SetCameraText(pInfo->szRootfsVersion, v.strText.c_str());
  SetCameraText(pInfo->szKernelVersion, v.strText.c_str());
  pInfo->nFirmwareVersion = v.nNumber;
  // A version number of 0 or less leaves the camera type, colour and model name unchanged.
  if (v.nNumber <= 0) return;
  pInfo->nCameraType = CAMERA_TYPE_VELK5M;
  pInfo->crModelColor = kVelk5MColor;
  SetCameraText(pInfo->szModelName, "Orvian Velk 5M");
}

// The numeric fields are zeroed as well as the texts.
void ClearFirmwareDescription(CameraInfo* pInfo) {
  SetCameraText(pInfo->szDeviceInfo, "");
  SetCameraText(pInfo->szBootloaderVersion, "");
  SetCameraText(pInfo->szBootloaderDate, "");
  SetCameraText(pInfo->szDeviceInfoExtra, "");
  SetCameraText(pInfo->szHardware, "");
  SetCameraText(pInfo->szVersion, "");
  SetCameraText(pInfo->szFirmwareDateText, "");
  SetCameraText(pInfo->szRootfsVersion, "");
  pInfo->nHardwareVersion = 0;
  pInfo->nFirmwareVersion = 0;
  pInfo->nFirmwareDate = 0;
  pInfo->nBootloaderDate = 0;
  pInfo->nCameraDate = 0;
  pInfo->nCameraTime = 0;
}

}  // namespace velk5m
