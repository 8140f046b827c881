/*
 * Builds the #32 camera's command file names. Each name is the command folder, a prefix such as
 * "MOVIE-", the values listed in one table written one after another, and ".bin". The firmware set
 * decides how many system values are written and whether an image-quality file is made.
 * CommandFiles pairs each name with its failure message and log label. CorrectImageValues resets
 * out-of-range image values to defaults, and the pattern functions give the wildcards deleted
 * before a read and after a write.
 */
#include "engines/syscfg/Ra32Names.h"

#include <iterator>

#include "engines/syscfg/Velk5MNames.h"
#include "res/engines_ids.h"

namespace ra32 {
namespace {

using P = ProfileRecord;

// How a value is written into a name: "%d" (0), "%02d" or "%03d".
struct NameField {
  int P::*field;
  // Used as the width of "%0*d": 0 writes the value bare, 2 turns 5 into "05", and 3 turns 5 into
  // "005".
  int nDigits;
};

// clang-format off
const NameField kMovie[] = {
    {&P::VideoResolution1, 0}, {&P::VideoFrameRate1, 0}, {&P::AudioVolume1, 0}, {&P::VideoLength1, 0},
    {&P::LoopRecord1, 0}, {&P::VideoTimeLapse1, 0}, {&P::FlipVideo1, 0}, {&P::TimeStamp1, 0},
    {&P::VideoQuality1, 2}, {&P::VideoCodec1, 0}};
const NameField kPhoto[] = {{&P::PhotoSize, 0}, {&P::PhotoFlip, 0}, {&P::PhotoStamp, 0}, {&P::TimeLapse, 0}};
// The first eight values make the first set's system name; every other set adds the three motion
// values, eleven in all.
const NameField kSystem[] = {
    {&P::DateFormat, 0}, {&P::PowerOnMode, 0}, {&P::PowerOff, 0}, {&P::PowerOnRecordExt, 0}, {&P::RecordLED, 0},
    {&P::Frequency, 0}, {&P::VideoOut, 0}, {&P::LensType, 0},
    // motion detection, from the second set on
    {&P::MotionDetect, 0}, {&P::MotionTimeout, 0}, {&P::MotionSensitivity, 0}};
// Eighteen values; the nine gains and the exposure, contrast, saturation and sharpness levels take
// three digits each.
const NameField kImage[] = {
    {&P::AEAWBLock, 0}, {&P::ImgWhiteBal, 0},
    {&P::ImgWhiteBalRed1, 3}, {&P::ImgWhiteBalGreen1, 3}, {&P::ImgWhiteBalBlue1, 3},
    {&P::ImgWhiteBalRed2, 3}, {&P::ImgWhiteBalGreen2, 3}, {&P::ImgWhiteBalBlue2, 3},
    {&P::ImgWhiteBalRed3, 3}, {&P::ImgWhiteBalGreen3, 3}, {&P::ImgWhiteBalBlue3, 3},
    {&P::ImgExposure, 3}, {&P::ImgExposurePriority, 0}, {&P::Metering, 0}, {&P::ImgColorSetting, 0},
    {&P::ImgContrast, 3}, {&P::ImgSaturation, 3}, {&P::ImgSharpness, 3}};
// clang-format on
constexpr size_t kFirstSetSystemValues = 8;

CString FileName(const CString& strDrive, const wchar_t* pszPrefix, const ProfileRecord& p, const NameField* pFields,
                 size_t nFields) {
  CString str = syscfg::CommandFolder(strDrive) + pszPrefix;
  // Values are joined with no separator; the hyphen comes from the prefix.
  for (size_t i = 0; i < nFields; ++i) str.AppendFormat(L"%0*d", pFields[i].nDigits, p.*pFields[i].field);
  return str + L".bin";
}

struct Correction {
  int P::*field;
  int nLow, nHigh, nDefault;
};
// Gains outside 100 to 999 return to 484 for red, 256 for green and 416 for blue; the four levels
// outside 0 to 100 return to 50.
const Correction kCorrections[] = {
    {&P::ImgWhiteBalRed1, 100, 999, 484},   {&P::ImgWhiteBalRed2, 100, 999, 484},
    {&P::ImgWhiteBalRed3, 100, 999, 484},   {&P::ImgWhiteBalGreen1, 100, 999, 256},
    {&P::ImgWhiteBalGreen2, 100, 999, 256}, {&P::ImgWhiteBalGreen3, 100, 999, 256},
    {&P::ImgWhiteBalBlue1, 100, 999, 416},  {&P::ImgWhiteBalBlue2, 100, 999, 416},
    {&P::ImgWhiteBalBlue3, 100, 999, 416},  {&P::ImgSharpness, 0, 100, 50},
    {&P::ImgExposure, 0, 100, 50},          {&P::ImgContrast, 0, 100, 50},
    {&P::ImgSaturation, 0, 100, 50},
};

}  // namespace

CString ClockFileName(const CString& strDrive, const SYSTEMTIME& st) { return velk5m::ClockFileName(strDrive, st); }

std::vector<syscfg::CommandFile> CommandFiles(const CString& strDrive, const ProfileRecord& p, int nSet) {
  // Set 1 writes eight system values; any other set writes all eleven.
  const size_t nSystem = nSet == 1 ? kFirstSetSystemValues : std::size(kSystem);
  // The video name's flag is true when TimeSync is 0; the photo and system names always pass
  // FALSE.
  std::vector<syscfg::CommandFile> files = {
      {FileName(strDrive, L"MOVIE-", p, kMovie, std::size(kMovie)), IDS_SYSCFG_MODE1_FAILED, L"Mode1  ",
       p.TimeSync == 0},
      {FileName(strDrive, L"PHOTO-", p, kPhoto, std::size(kPhoto)), IDS_SYSCFG_PHOTO_FAILED, L"Photo  ", FALSE},
      {FileName(strDrive, L"SYS-", p, kSystem, nSystem), IDS_SYSCFG_SYSTEM_FAILED, L"System ", FALSE},
  };
  // Only set 3 adds the image-quality file.
  if (nSet == 3)
    files.push_back(
        {FileName(strDrive, L"IQS-", p, kImage, std::size(kImage)), IDS_SYSCFG_ADVANCED_FAILED, L"Advanced  ", FALSE});
  return files;
}

void CorrectImageValues(ProfileRecord* pProfile) {
  for (const Correction& c : kCorrections) {
    int& n = pProfile->*c.field;
    // For example, a red gain of 50 becomes 484, a sharpness of 120 becomes 50, and a gain of 999
    // is kept.
    if (n < c.nLow || n > c.nHigh) n = c.nDefault;
  }
}

std::vector<CString> LeftoverPatterns(const CString& strDrive) {
  const CString strFolder = syscfg::CommandFolder(strDrive);
  // IQS files are not among these, so a read leaves image-quality files in place.
  return {strFolder + L"TIME-*.bin", strFolder + L"MOVIE-*.bin", strFolder + L"PHOTO-*.bin", strFolder + L"SYS-*.bin"};
}

std::vector<CString> CleanupPatterns(const CString& strDrive, int nSet) {
  std::vector<CString> patterns = LeftoverPatterns(strDrive);
  // IQS files are deleted after a write only for set 3, the only set that writes one.
  if (nSet == 3) patterns.push_back(syscfg::CommandFolder(strDrive) + L"IQS-*.bin");
  return patterns;
}

}  // namespace ra32
