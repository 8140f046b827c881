/*
 * Decodes the Orvian2 configuration file. LayoutBySize picks one of six layouts by exact size.
 * DvConfigsToProfile copies that layout's little-endian words into profile fields through the
 * kWordFields table, then splits WDR flags out of folded frame-rate codes. TakeVersionInfo reads
 * the version windows at the start of long layouts or at byte 228 of short ones. It turns the main
 * text into a number with VersionNumber and marks the record as this camera only when that number
 * is above 0.
 */
#include "engines/syscfg/Orvian2Config.h"

#include <vector>

#include "core/CardFileUtils.h"

namespace orvian2 {
namespace {

// Byte sizes of layouts 1 to 6; index i holds layout i + 1.
constexpr int kSizes[kLayoutCount] = {244, 252, 284, 372, 376, 388};
constexpr int kNone = -1;
constexpr int kShortLayoutVersionAt = 228;  // layouts 1 and 2 (the 252-byte file points there too)
constexpr COLORREF kOrvian2Color = RGB(160, 0, 0);

// Word index of each profile field per layout; kNone where the layout has no such word.
struct WordField {
  int ProfileRecord::*pField;
  // Each layout's highest word ends inside its size: layout 1's word 56 ends at byte 227, just
  // before its version window, and layout 6's word 96 ends at byte 387, the last of 388.
  int words[kLayoutCount];
};

// clang-format off
const WordField kWordFields[] = {
    {&ProfileRecord::Reserved1,          {kNone, kNone, kNone, kNone, 12, 12}},
    {&ProfileRecord::DateFormat,         {0, 0, 12, 12, 13, 13}},
    {&ProfileRecord::PowerOnMode,        {6, 6, 18, 18, 19, 19}},
    {&ProfileRecord::PowerOff,           {7, 7, 19, 19, 20, 20}},
    {&ProfileRecord::PowerOnRecordExt,   {8, 8, 20, 20, 21, 21}},
    {&ProfileRecord::PowerOnRecord,      {9, 9, 21, 21, 22, 22}},
    {&ProfileRecord::PowerOffExtDelay,   {10, 10, 22, 22, 23, 23}},
    {&ProfileRecord::RecordLED,          {11, 11, 23, 23, 24, 24}},
    {&ProfileRecord::USBCharging,        {12, 12, 24, 24, 25, 25}},
    {&ProfileRecord::Frequency,          {13, 13, 25, 25, 26, 26}},
    {&ProfileRecord::VideoOut,           {14, 14, 26, 26, 27, 27}},
    {&ProfileRecord::VideoResolution1,   {17, 17, 29, 29, 30, 30}},
    {&ProfileRecord::VideoResolution2,   {18, 18, 30, 30, 31, 31}},
    {&ProfileRecord::PhotoSize,          {19, 19, 31, 31, 32, 32}},
    {&ProfileRecord::FlipVideo1,         {20, 20, 32, 32, 33, 33}},
    {&ProfileRecord::FlipVideo2,         {21, 21, 33, 33, 34, 34}},
    {&ProfileRecord::PhotoFlip,          {22, 22, 34, 34, 35, 35}},
    {&ProfileRecord::VideoFrameRate1,    {23, 23, 35, 35, 36, 36}},
    {&ProfileRecord::VideoFrameRate2,    {24, 24, 36, 36, 37, 37}},
    {&ProfileRecord::AudioVolume1,       {26, 26, 38, 38, 39, 39}},
    {&ProfileRecord::AudioVolume2,       {27, 27, 39, 39, 40, 40}},
    {&ProfileRecord::VideoLength1,       {29, 29, 41, 41, 42, 42}},
    {&ProfileRecord::VideoLength2,       {30, 30, 42, 42, 43, 43}},
    {&ProfileRecord::LoopRecord1,        {32, 32, 44, 44, 45, 45}},
    {&ProfileRecord::LoopRecord2,        {33, 33, 45, 45, 46, 46}},
    {&ProfileRecord::TimeStamp1,         {38, 38, 50, 50, 51, 51}},
    {&ProfileRecord::TimeStamp2,         {39, 39, 51, 51, 52, 52}},
    {&ProfileRecord::PhotoStamp,         {40, 40, 52, 52, 53, 53}},
    {&ProfileRecord::VideoBitStream1,    {kNone, kNone, kNone, 53, 54, 54}},
    {&ProfileRecord::VideoBitStream2,    {kNone, kNone, kNone, 54, 55, 55}},
    {&ProfileRecord::VideoQuality1,      {44, 44, 56, 56, 57, 57}},
    {&ProfileRecord::VideoQuality2,      {45, 45, 57, 57, 58, 58}},
    {&ProfileRecord::VideoCodec1,        {47, 47, 59, 59, 60, 60}},
    {&ProfileRecord::VideoCodec2,        {48, 48, 60, 60, 61, 61}},
    {&ProfileRecord::TimeLapse,          {56, 56, 68, 68, 69, 72}},
    {&ProfileRecord::MovieWDR1,          {kNone, kNone, kNone, kNone, kNone, 69}},
    {&ProfileRecord::MovieWDR2,          {kNone, kNone, kNone, kNone, kNone, 70}},
    {&ProfileRecord::ButtonOnDelay,      {kNone, 61, 69, 69, 70, 73}},
    {&ProfileRecord::ButtonOffDelay,     {kNone, 62, 70, 70, 71, 74}},
    {&ProfileRecord::LensType,           {kNone, kNone, kNone, 71, 72, 75}},
    {&ProfileRecord::MotionDetect,       {kNone, kNone, kNone, 72, 73, 76}},
    {&ProfileRecord::MotionTimeout,      {kNone, kNone, kNone, 73, 74, 77}},
    {&ProfileRecord::MotionSensitivity,  {kNone, kNone, kNone, 74, 75, 78}},
    {&ProfileRecord::AEAWBLock,          {kNone, kNone, kNone, 75, 76, 79}},
    {&ProfileRecord::ImgWhiteBal,        {kNone, kNone, kNone, 76, 77, 80}},
    {&ProfileRecord::ImgWhiteBalRed1,    {kNone, kNone, kNone, 77, 78, 81}},
    {&ProfileRecord::ImgWhiteBalGreen1,  {kNone, kNone, kNone, 78, 79, 82}},
    {&ProfileRecord::ImgWhiteBalBlue1,   {kNone, kNone, kNone, 79, 80, 83}},
    {&ProfileRecord::ImgWhiteBalRed2,    {kNone, kNone, kNone, 80, 81, 84}},
    {&ProfileRecord::ImgWhiteBalGreen2,  {kNone, kNone, kNone, 81, 82, 85}},
    {&ProfileRecord::ImgWhiteBalBlue2,   {kNone, kNone, kNone, 82, 83, 86}},
    {&ProfileRecord::ImgWhiteBalRed3,    {kNone, kNone, kNone, 83, 84, 87}},
    {&ProfileRecord::ImgWhiteBalGreen3,  {kNone, kNone, kNone, 84, 85, 88}},
    {&ProfileRecord::ImgWhiteBalBlue3,   {kNone, kNone, kNone, 85, 86, 89}},
    {&ProfileRecord::ImgExposure,        {kNone, kNone, kNone, 86, 87, 90}},
    {&ProfileRecord::ImgExposurePriority,{kNone, kNone, kNone, 87, 88, 91}},
    {&ProfileRecord::Metering,           {kNone, kNone, kNone, 88, 89, 92}},
    {&ProfileRecord::ImgColorSetting,    {kNone, kNone, kNone, 89, 90, 93}},
    {&ProfileRecord::ImgContrast,        {kNone, kNone, kNone, 90, 91, 94}},
    {&ProfileRecord::ImgSaturation,      {kNone, kNone, kNone, 91, 92, 95}},
    {&ProfileRecord::ImgSharpness,       {kNone, kNone, kNone, 92, 93, 96}},
};
// clang-format on

int Word(const unsigned char* pBytes, int nIndex) {
  // Word n is bytes 4n to 4n+3, least significant first, so word 12 is bytes 48 to 51 and the
  // bytes 01 00 00 00 read as 1.
  const unsigned char* p = pBytes + 4 * nIndex;
  return static_cast<int>(static_cast<unsigned>(p[0]) | static_cast<unsigned>(p[1]) << 8 |
                          static_cast<unsigned>(p[2]) << 16 | static_cast<unsigned>(p[3]) << 24);
}

// Frame-rate words of layouts 1 to 5 carry the WDR flag: 3 is 30 fps with WDR, and in
// layouts 4 and 5 also 7 is 25 fps with WDR.
void UnfoldFrameRate(int nLayout, int* pnFrameRate, int* pnWdr) {
  // Layouts 1 to 3 fold only 3, so there a 7 stays 7 with WDR 0; every unfolded rate sets WDR to
  // 0.
  const bool bFolded = *pnFrameRate == 3 || (nLayout >= 4 && *pnFrameRate == 7);
  *pnWdr = bFolded ? 1 : 0;
  if (bFolded) --*pnFrameRate;
}

// The result always has at least one group: "2.0.5" gives three, "" gives one empty group, and a
// trailing dot gives an empty last group.
std::vector<std::string> SplitAtDots(const std::string& strText) {
  std::vector<std::string> groups(1);
  for (char c : strText) {
    if (c == '.') {
      groups.emplace_back();
    } else {
      groups.back() += c;
    }
  }
  return groups;
}

// This expects digits only, as TakeVersionText delivers them; an empty group is 0.
long long GroupValue(const std::string& strDigits) {
  long long n = 0;
  for (char c : strDigits) n = n * 10 + (c - '0');
  return n;
}

}  // namespace

// LayoutBySize(284) returns 3. LayoutSize is its inverse and gives 0 outside 1 to 6, a value no
// positive size equals.
int LayoutBySize(long long nSize) {
  for (int i = 0; i < kLayoutCount; ++i)
    if (kSizes[i] == nSize) return i + 1;
  return 0;
}

int LayoutSize(int nLayout) { return nLayout >= 1 && nLayout <= kLayoutCount ? kSizes[nLayout - 1] : 0; }

void DvConfigsToProfile(int nLayout, const unsigned char* pBytes, ProfileRecord* pProfile) {
  // An out-of-range layout or a null profile changes nothing.
  if (nLayout < 1 || nLayout > kLayoutCount || !pProfile) return;
  for (const WordField& f : kWordFields) {
    const int nWord = f.words[nLayout - 1];
    // Fields marked kNone are left untouched, such as MovieWDR1 in layouts 1 to 5, which
    // UnfoldFrameRate then sets.
    if (nWord != kNone) pProfile->*f.pField = Word(pBytes, nWord);
  }
  if (nLayout == kLayoutCount) return;  // its WDR flags have words of their own
  // This runs after the copy, so the frame-rate words just read are the ones unfolded.
  UnfoldFrameRate(nLayout, &pProfile->VideoFrameRate1, &pProfile->MovieWDR1);
  UnfoldFrameRate(nLayout, &pProfile->VideoFrameRate2, &pProfile->MovieWDR2);
}

std::string TakeVersionText(const unsigned char* pWindow) {
  std::string str;
  for (int i = 0; i < kVersionWindowSize; ++i) {
    const char c = static_cast<char>(pWindow[i]);
    // Reading stops at the first byte that is not a digit or dot, or after kVersionWindowSize
    // bytes, so a window starting with any other byte yields an empty string.
    if (!((c >= '0' && c <= '9') || c == '.')) break;
    str += c;
  }
  return str;
}

long long VersionNumber(const std::string& strText, int nLayout) {
  if (strText.empty()) return 0;
  const std::vector<std::string> groups = SplitAtDots(strText);
  const long long nLast = GroupValue(groups.back());
  // Layouts 1 and 2, single groups and more than three groups use the last group alone; for
  // example, "1.2.3" in layout 1 gives 3.
  if (nLayout <= 2 || groups.size() == 1 || groups.size() > 3) return nLast;
  // Otherwise the major group times 1,000,000 plus the minor group times 1,000, plus any third
  // group: "2.1.7" gives 2001007 and "2.1" gives 2001000.
  const long long nVersion = GroupValue(groups[0]) * 1000000 + GroupValue(groups[1]) * 1000;
  return groups.size() == 3 ? nVersion + nLast : nVersion;
}

void TakeVersionInfo(int nLayout, const unsigned char* pBytes, CameraInfo* pInfo) {
  const bool bShort = nLayout <= 2;
  // Short layouts keep their version at byte 228; longer ones start with the main, rootfs and
  // kernel windows one after another.
  const std::string strVersion = TakeVersionText(pBytes + (bShort ? kShortLayoutVersionAt : 0));
  // An empty main text leaves szVersion and szDeviceInfo as they were.
  if (!strVersion.empty()) {
    const std::string strText = MakeVersionText(strVersion.c_str());
    SetCameraText(pInfo->szVersion, strText.c_str());
    SetCameraText(pInfo->szDeviceInfo, strText.c_str());
  }
  if (!bShort) {
    SetCameraText(pInfo->szRootfsVersion, TakeVersionText(pBytes + kVersionWindowSize).c_str());
    SetCameraText(pInfo->szKernelVersion, TakeVersionText(pBytes + 2 * kVersionWindowSize).c_str());
  }
  // The number is always written, and is 0 for an empty text, which LayoutByFirmwareOrSize treats
  // as no version read yet.
  pInfo->nFirmwareVersion = VersionNumber(strVersion, nLayout);
  // Type, color and model name change only for a positive number.
  if (pInfo->nFirmwareVersion <= 0) return;
  pInfo->nCameraType = CAMERA_TYPE_ORVIAN2;
  pInfo->crModelColor = kOrvian2Color;
  SetCameraText(pInfo->szModelName, "Orvian2 ActionCam");
}

}  // namespace orvian2
