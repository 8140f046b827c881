/*
 * Builds the names of the files that carry Orvian2 camera settings. Each name is the command
 * folder, a prefix, a hyphen, the profile's values written one after another, and ".bin".
 * GenerationOf sorts a firmware number into a generation, and the generation decides which values
 * each name carries and whether an image-quality file is made. CommandFiles collects the video,
 * photo, system and (after the first generation) image names in the order they are made. Each name
 * is paired with the message shown if that file fails. ClockFileName, CleanupPatterns and
 * LeftoverPatterns give the time file and the wildcards deleted around a write or a read.
 */
#include "engines/syscfg/Orvian2Names.h"

#include "res/engines_ids.h"

namespace orvian2 {
namespace {

constexpr long long kFirstGenerationLast = 1999999;
// GenerationOf tests strictly above this value, so 2000000 itself falls to the third generation,
// while 2000001 to 2000004 are the second.
constexpr long long kNewerClassFirst = 2000000;  // also the third generation alone
constexpr long long kSecondGenerationLast = 2000004;
// First-generation firmware up to 24 writes a system name of seven values; from 25 on it adds the
// two button delays.
constexpr long long kShortSystemFileLast = 24;
// Added to the image levels before they are written with three digits, so a level of 0 is written
// "128" and -5 is written "123".
constexpr int kAdjustmentOffset = 128;

// A command file name: prefix, hyphen, the values one after another, ".bin".
class Name {
 public:
  Name(const CString& strDrive, const wchar_t* pszPrefix) : m_str(syscfg::CommandFolder(strDrive) + pszPrefix) {
    m_str += L'-';
  }
  // Values are joined with no separator, so D(1).D(12) and D(11).D(2) both add "112".
  Name& D(int n) {
    m_str.AppendFormat(L"%d", n);
    return *this;
  }
  // Pads to three digits: 7 adds "007", while a value of 1000 or more adds all of its digits.
  Name& D3(int n) {
    m_str.AppendFormat(L"%03d", n);
    return *this;
  }
  CString Done() const { return m_str + L".bin"; }

 private:
  CString m_str;
};

// The frame-rate digit of the first two generations: the WDR flag 1 adds one.
int FoldedFrameRate(int nFrameRate, int nWdr) { return nWdr == 1 ? nFrameRate + 1 : nFrameRate; }

struct VideoFields {
  int ProfileRecord::*res, ProfileRecord::*fr, ProfileRecord::*wdr, ProfileRecord::*audio, ProfileRecord::*length,
      ProfileRecord::*loop, ProfileRecord::*flip, ProfileRecord::*stamp, ProfileRecord::*quality, ProfileRecord::*codec,
      ProfileRecord::*bitstream;
};
// Row 0 holds the first video mode's fields and row 1 the second's; VideoFile indexes it with
// nMode, which CommandFiles passes as 0 and 1.
const VideoFields kMode[2] = {
    {&ProfileRecord::VideoResolution1, &ProfileRecord::VideoFrameRate1, &ProfileRecord::MovieWDR1,
     &ProfileRecord::AudioVolume1, &ProfileRecord::VideoLength1, &ProfileRecord::LoopRecord1,
     &ProfileRecord::FlipVideo1, &ProfileRecord::TimeStamp1, &ProfileRecord::VideoQuality1, &ProfileRecord::VideoCodec1,
     &ProfileRecord::VideoBitStream1},
    {&ProfileRecord::VideoResolution2, &ProfileRecord::VideoFrameRate2, &ProfileRecord::MovieWDR2,
     &ProfileRecord::AudioVolume2, &ProfileRecord::VideoLength2, &ProfileRecord::LoopRecord2,
     &ProfileRecord::FlipVideo2, &ProfileRecord::TimeStamp2, &ProfileRecord::VideoQuality2, &ProfileRecord::VideoCodec2,
     &ProfileRecord::VideoBitStream2},
};

CString VideoFile(Generation gen, const CString& strDrive, const ProfileRecord& p, int nMode) {
  const VideoFields& f = kMode[nMode];
  Name name(strDrive, nMode == 0 ? L"MODE0" : L"MODE1");
  name.D(p.*f.res);
  // The first two generations fold WDR into the frame-rate digit, so frame rate 0 with WDR 1 gives
  // "1"; the third writes the frame rate as it stands and puts WDR as its own last digit.
  name.D(gen == kGenerationThird ? p.*f.fr : FoldedFrameRate(p.*f.fr, p.*f.wdr));
  name.D(p.*f.audio).D(p.*f.length).D(p.*f.loop).D(p.*f.flip).D(p.*f.stamp).D(p.*f.quality).D(p.*f.codec);
  // The bitstream value is written from the second generation on.
  if (gen != kGenerationFirst) name.D(p.*f.bitstream);
  if (gen == kGenerationThird) name.D(p.*f.wdr);
  return name.Done();
}

CString PhotoFile(const CString& strDrive, const ProfileRecord& p) {
  return Name(strDrive, L"MODE2").D(p.PhotoSize).D(p.PhotoFlip).D(p.PhotoStamp).D(p.TimeLapse).Done();
}

CString SystemFile(Generation gen, long long nFirmwareVersion, const CString& strDrive, const ProfileRecord& p) {
  Name name(strDrive, L"SYS");
  name.D(p.PowerOff)
      .D(p.PowerOnRecordExt)
      .D(p.PowerOnRecord)
      .D(p.RecordLED)
      .D(p.USBCharging)
      .D(p.Frequency)
      .D(p.VideoOut);
  if (gen == kGenerationFirst && nFirmwareVersion <= kShortSystemFileLast) return name.Done();
  name.D(p.ButtonOnDelay).D(p.ButtonOffDelay);
  // First-generation names end after the button delays at nine values; later generations go on to
  // the lens and three motion values, thirteen in all.
  if (gen == kGenerationFirst) return name.Done();
  return name.D(p.LensType).D(p.MotionDetect).D(p.MotionTimeout).D(p.MotionSensitivity).Done();
}

CString ImageFile(const CString& strDrive, const ProfileRecord& p) {
  Name name(strDrive, L"IQS");
  name.D(p.AEAWBLock).D(p.ImgWhiteBal);
  // The nine gains always take three digits each, 27 digits in all.
  name.D3(p.ImgWhiteBalRed1).D3(p.ImgWhiteBalGreen1).D3(p.ImgWhiteBalBlue1);
  name.D3(p.ImgWhiteBalRed2).D3(p.ImgWhiteBalGreen2).D3(p.ImgWhiteBalBlue2);
  name.D3(p.ImgWhiteBalRed3).D3(p.ImgWhiteBalGreen3).D3(p.ImgWhiteBalBlue3);
  name.D3(p.ImgExposure + kAdjustmentOffset).D(p.ImgExposurePriority).D(p.Metering).D(p.ImgColorSetting);
  name.D3(p.ImgContrast + kAdjustmentOffset)
      .D3(p.ImgSaturation + kAdjustmentOffset)
      .D3(p.ImgSharpness + kAdjustmentOffset);
  return name.Done();
}

CString Pattern(const CString& strDrive, const wchar_t* pszName) { return syscfg::CommandFolder(strDrive) + pszName; }

}  // namespace

Generation GenerationOf(long long nFirmwareVersion) {
  if (!syscfg::IsUsableFirmware(nFirmwareVersion)) return kGenerationNone;
  if (nFirmwareVersion <= kFirstGenerationLast) return kGenerationFirst;
  // 2000000 fails the strict test and joins newer firmware as the third generation, as does any
  // usable number above 2000004.
  if (nFirmwareVersion > kNewerClassFirst && nFirmwareVersion <= kSecondGenerationLast) return kGenerationSecond;
  return kGenerationThird;
}

CString ClockFileName(const CString& strDrive, const ProfileRecord& profile, const SYSTEMTIME& st) {
  CString str;
  // The date format and power-on mode are written as two bare digits before the time. For example,
  // DateFormat 1 and PowerOnMode 0 give "TIME-10-", followed by the four-digit year and the
  // two-digit month, day, hour, minute and second.
  str.Format(L"%sTIME-%d%d-%04d-%02d-%02d-%02d-%02d-%02d.bin", syscfg::CommandFolder(strDrive).GetString(),
             profile.DateFormat, profile.PowerOnMode, st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
  return str;
}

std::vector<syscfg::CommandFile> CommandFiles(Generation gen, long long nFirmwareVersion, const CString& strDrive,
                                              const ProfileRecord& profile) {
  // The order of this list is the order the files are made; each name is paired with the string id
  // of the message shown if that file fails.
  std::vector<syscfg::CommandFile> files = {
      {VideoFile(gen, strDrive, profile, 0), IDS_SYSCFG_MODE1_FAILED},
      {VideoFile(gen, strDrive, profile, 1), IDS_SYSCFG_MODE2_FAILED},
      {PhotoFile(strDrive, profile), IDS_SYSCFG_PHOTO_FAILED},
      {SystemFile(gen, nFirmwareVersion, strDrive, profile), IDS_SYSCFG_SYSTEM_FAILED},
  };
  // The image file shares the system file's message on this camera.
  if (gen != kGenerationFirst) files.push_back({ImageFile(strDrive, profile), IDS_SYSCFG_SYSTEM_FAILED});
  return files;
}

std::vector<CString> CleanupPatterns(Generation gen, const CString& strDrive) {
  std::vector<CString> patterns = {Pattern(strDrive, L"TIME*.bin"), Pattern(strDrive, L"MODE*.bin"),
                                   Pattern(strDrive, L"SYS*.bin")};
  // The IQS wildcard is added only where an image file is written; DvConfigs.bin is added last in
  // every case.
  if (gen != kGenerationFirst) patterns.push_back(Pattern(strDrive, L"IQS*.bin"));
  patterns.push_back(Pattern(strDrive, L"DvConfigs.bin"));
  return patterns;
}

// Unlike CleanupPatterns, this takes no generation and always includes IQS files, so a read clears
// image files whichever generation left them.
std::vector<CString> LeftoverPatterns(const CString& strDrive) {
  return {Pattern(strDrive, L"TIME*.bin"), Pattern(strDrive, L"MODE*.bin"), Pattern(strDrive, L"SYS*.bin"),
          Pattern(strDrive, L"IQS*.bin")};
}

}  // namespace orvian2
