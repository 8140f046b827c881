/*
 * Builds the paths of the Velk 5M command files in the card's syscfg folder. Each settings name is
 * a prefix, then the profile values in table order, then ".bin", so the values are carried by the
 * name alone. CommandFiles packs these paths with their step texts and log names into
 * syscfg::CommandFile entries in write order. The pattern lists cover the same prefixes with
 * wildcards for deleting.
 */
#include "engines/syscfg/Velk5MNames.h"

#include "res/engines_ids.h"

namespace velk5m {
namespace {

using P = ProfileRecord;

// How a value is written into a name: "%d", "%02d" or "%03d".
struct NameField {
  int P::*field;
  // Used as a zero-filled width in "%0*d": VideoQuality 5 with 2 gives "05", and exposure 50 with
  // 3 gives "050". A wider value is not cut: 1234 with 3 stays "1234".
  int nDigits;  // 0: as many as it needs
};

// clang-format off
const NameField kMovie[2][11] = {
    {{&P::VideoResolution1, 0}, {&P::VideoFrameRate1, 0}, {&P::Video1_Stabilizer, 0}, {&P::AudioVolume1, 0},
     {&P::VideoLength1, 0}, {&P::LoopRecord1, 0}, {&P::VideoTimeLapse1, 0}, {&P::FlipVideo1, 0}, {&P::TimeStamp1, 0},
     {&P::VideoQuality1, 2}, {&P::VideoCodec1, 0}},
    {{&P::VideoResolution2, 0}, {&P::VideoFrameRate2, 0}, {&P::Video2_Stabilizer, 0}, {&P::AudioVolume2, 0},
     {&P::VideoLength2, 0}, {&P::LoopRecord2, 0}, {&P::VideoTimeLapse2, 0}, {&P::FlipVideo2, 0}, {&P::TimeStamp2, 0},
     {&P::VideoQuality2, 2}, {&P::VideoCodec2, 0}},
};
// The photo file takes four values, and the system file five.
const NameField kPhoto[] = {{&P::PhotoSize, 0}, {&P::PhotoFlip, 0}, {&P::PhotoStamp, 0}, {&P::TimeLapse, 0}};
const NameField kSystem[] = {{&P::DateFormat, 0}, {&P::PowerOnMode, 0}, {&P::PowerOff, 0}, {&P::PowerOnRecordExt, 0},
                             {&P::Frequency, 0}};
// The image-quality file takes 18 values, with gains and tone values at three digits each.
const NameField kImage[] = {
    {&P::AEAWBLock, 0}, {&P::ImgWhiteBal, 0},
    {&P::ImgWhiteBalRed1, 3}, {&P::ImgWhiteBalGreen1, 3}, {&P::ImgWhiteBalBlue1, 3},
    {&P::ImgWhiteBalRed2, 3}, {&P::ImgWhiteBalGreen2, 3}, {&P::ImgWhiteBalBlue2, 3},
    {&P::ImgWhiteBalRed3, 3}, {&P::ImgWhiteBalGreen3, 3}, {&P::ImgWhiteBalBlue3, 3},
    {&P::ImgExposure, 3}, {&P::ImgExposurePriority, 0}, {&P::Metering, 0}, {&P::ImgColorSetting, 0},
    {&P::ImgContrast, 3}, {&P::ImgSaturation, 3}, {&P::ImgSharpness, 3},
};
// clang-format on

template <size_t N>
CString FileName(const CString& strDrive, const wchar_t* pszPrefix, const ProfileRecord& p,
                 const NameField (&fields)[N]) {
  CString str = syscfg::CommandFolder(strDrive) + pszPrefix;
  // Values are joined with no separator. For example, PhotoSize 1, PhotoFlip 0, PhotoStamp 1 and
  // TimeLapse 3 on drive "E" give "E:\syscfg\PHOTO-1013.bin".
  for (const NameField& f : fields) str.AppendFormat(L"%0*d", f.nDigits, p.*f.field);
  return str + L".bin";
}

}  // namespace

CString ClockFileName(const CString& strDrive, const SYSTEMTIME& st) {
  CString str = syscfg::CommandFolder(strDrive);
  // Every part after the four-digit year is padded to two digits, so the name has a fixed length.
  str.AppendFormat(L"TIME-%04d-%02d-%02d-%02d-%02d-%02d.bin", st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute,
                   st.wSecond);
  return str;
}

std::vector<syscfg::CommandFile> CommandFiles(const CString& strDrive, const ProfileRecord& p, bool bImage) {
  // The separator flag depends only on TimeSync, and only the two video entries carry it.
  const BOOL bVideoSeparator = p.TimeSync == 0;
  // Order here is write order: MOVIE1, MOVIE2, PHOTO, SYS, then IQS when asked.
  std::vector<syscfg::CommandFile> files = {
      {FileName(strDrive, L"MOVIE1-", p, kMovie[0]), IDS_SYSCFG_MODE1_FAILED, L"Mode1  ", bVideoSeparator},
      {FileName(strDrive, L"MOVIE2-", p, kMovie[1]), IDS_SYSCFG_MODE2_FAILED, L"Mode2  ", bVideoSeparator},
      {FileName(strDrive, L"PHOTO-", p, kPhoto), IDS_SYSCFG_PHOTO_FAILED, L"Photo  ", FALSE},
      {FileName(strDrive, L"SYS-", p, kSystem), IDS_SYSCFG_SYSTEM_FAILED, L"System ", FALSE},
  };
  // The image-quality file is added last, after the system file.
  if (bImage)
    files.push_back({FileName(strDrive, L"IQS-", p, kImage), IDS_SYSCFG_ADVANCED_FAILED, L"Advanced ", FALSE});
  return files;
}

std::vector<CString> LeftoverPatterns(const CString& strDrive) {
  const CString strFolder = syscfg::CommandFolder(strDrive);
  return {strFolder + L"TIME-*.bin", strFolder + L"MOVIE1-*.bin", strFolder + L"MOVIE2-*.bin",
          strFolder + L"PHOTO-*.bin", strFolder + L"SYS-*.bin"};
}

std::vector<CString> CleanupPatterns(const CString& strDrive, bool bImage) {
  std::vector<CString> patterns = LeftoverPatterns(strDrive);
  // IQS files are added only with bImage, matching CommandFiles.
  if (bImage) patterns.push_back(syscfg::CommandFolder(strDrive) + L"IQS-*.bin");
  return patterns;
}

}  // namespace velk5m
