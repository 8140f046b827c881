/*
 * Simulates the #32 card camera. Its settings live in a ProfileRecord, ConfigBytes lays them out
 * as the byte file of the firmware's layout, and Apply takes the clock file and the MOVIE, PHOTO,
 * SYS and IQS command files whose digits fill those settings. The card-camera base hands Apply
 * each new file it finds in syscfg and rewrites the file from ConfigBytes when Apply reports a
 * change.
 */
#include "sim/SimRa32.h"

#include <utility>
#include <vector>

namespace sim {
namespace {

using P = ProfileRecord;

// The camera's file: one byte per setting, the photo interval and the gains two bytes (low
// byte first); the version text at 24 (first layout) or 27.
struct Slot {
  // Byte offset of the setting in the file.
  int nAt;
  // 1 or 2; two-byte settings are stored low byte first.
  int nBytes;
  int P::*field;
};
// clang-format off
const Slot kSlots[] = {
    {0, 1, &P::VideoResolution1}, {1, 1, &P::VideoFrameRate1}, {2, 1, &P::AudioVolume1}, {3, 1, &P::VideoLength1},
    {4, 1, &P::LoopRecord1}, {5, 1, &P::VideoTimeLapse1}, {6, 1, &P::FlipVideo1}, {7, 1, &P::TimeStamp1},
    {8, 1, &P::VideoQuality1}, {9, 1, &P::VideoCodec1}, {10, 1, &P::PhotoSize}, {11, 1, &P::PhotoFlip},
    {12, 1, &P::PhotoStamp}, {14, 2, &P::TimeLapse}, {16, 1, &P::DateFormat}, {17, 1, &P::PowerOnMode},
    {18, 1, &P::PowerOff}, {19, 1, &P::PowerOnRecordExt}, {20, 1, &P::RecordLED}, {21, 1, &P::Frequency},
    {22, 1, &P::VideoOut}, {23, 1, &P::LensType},
    {24, 1, &P::MotionDetect}, {25, 1, &P::MotionTimeout}, {26, 1, &P::MotionSensitivity},
    {46, 1, &P::AEAWBLock}, {47, 1, &P::ImgWhiteBal},
    {48, 2, &P::ImgWhiteBalRed1}, {50, 2, &P::ImgWhiteBalGreen1}, {52, 2, &P::ImgWhiteBalBlue1},
    {54, 2, &P::ImgWhiteBalRed2}, {56, 2, &P::ImgWhiteBalGreen2}, {58, 2, &P::ImgWhiteBalBlue2},
    {60, 2, &P::ImgWhiteBalRed3}, {62, 2, &P::ImgWhiteBalGreen3}, {64, 2, &P::ImgWhiteBalBlue3},
    {66, 1, &P::ImgExposure}, {67, 1, &P::ImgExposurePriority}, {68, 1, &P::Metering}, {69, 1, &P::ImgColorSetting},
    {70, 1, &P::ImgContrast}, {71, 1, &P::ImgSaturation}, {72, 1, &P::ImgSharpness},
};
// Each entry is a setting and the number of name digits it takes, in the order the digits appear.
// MOVIE- therefore needs 11 digits, two of them for the video quality.
const std::vector<NameDigit> kMovie = {
    {&P::VideoResolution1, 1}, {&P::VideoFrameRate1, 1}, {&P::AudioVolume1, 1}, {&P::VideoLength1, 1},
    {&P::LoopRecord1, 1}, {&P::VideoTimeLapse1, 1}, {&P::FlipVideo1, 1}, {&P::TimeStamp1, 1},
    {&P::VideoQuality1, 2}, {&P::VideoCodec1, 1}};
const std::vector<NameDigit> kPhoto = {{&P::PhotoSize, 1}, {&P::PhotoFlip, 1}, {&P::PhotoStamp, 1}, {&P::TimeLapse, 1}};
const std::vector<NameDigit> kSystem1 = {
    {&P::DateFormat, 1}, {&P::PowerOnMode, 1}, {&P::PowerOff, 1}, {&P::PowerOnRecordExt, 1}, {&P::RecordLED, 1},
    {&P::Frequency, 1}, {&P::VideoOut, 1}, {&P::LensType, 1}};
const std::vector<NameDigit> kMotion = {{&P::MotionDetect, 1}, {&P::MotionTimeout, 1}, {&P::MotionSensitivity, 1}};
// 44 digits in all: two one-digit flags, nine three-digit gains, then exposure, priority,
// metering, colour, contrast, saturation and sharpness. Three-digit values are stored as read.
const std::vector<NameDigit> kImage = {
    {&P::AEAWBLock, 1}, {&P::ImgWhiteBal, 1},
    {&P::ImgWhiteBalRed1, 3}, {&P::ImgWhiteBalGreen1, 3}, {&P::ImgWhiteBalBlue1, 3},
    {&P::ImgWhiteBalRed2, 3}, {&P::ImgWhiteBalGreen2, 3}, {&P::ImgWhiteBalBlue2, 3},
    {&P::ImgWhiteBalRed3, 3}, {&P::ImgWhiteBalGreen3, 3}, {&P::ImgWhiteBalBlue3, 3},
    {&P::ImgExposure, 3}, {&P::ImgExposurePriority, 1}, {&P::Metering, 1}, {&P::ImgColorSetting, 1},
    {&P::ImgContrast, 3}, {&P::ImgSaturation, 3}, {&P::ImgSharpness, 3}};
// clang-format on

std::vector<NameDigit> SystemDigits(int nLayout) {
  std::vector<NameDigit> digits = kSystem1;
  // Layout 1 takes 8 SYS digits; layouts 2 and 3 add the three motion digits, for 11.
  if (nLayout >= 2) digits.insert(digits.end(), kMotion.begin(), kMotion.end());
  return digits;
}

}  // namespace

SimRa32Camera::SimRa32Camera(SimSystem& system, StepClock& clock, wchar_t cLetter, const std::wstring& strFolder,
                             const std::string& strVersion, long long nFirmware)
    : SimCardCamera(system, clock, cLetter, strFolder,
                    {L"RA32", L"0525", L"A4A5", 16ULL << 30, 8ULL << 30, L"tl808_config.bin"}),
      m_strVersion(strVersion),
      m_nFirmware(nFirmware) {
  // Attach runs here rather than in the base constructor, so the Step it runs reaches this class's
  // Apply and ConfigBytes.
  Attach();
}

int SimRa32Camera::Layout() const {
  // 1000019 and higher is layout 3, 1000016 to 1000018 is layout 2, and anything lower is layout
  // 1.
  if (m_nFirmware >= 1000019) return 3;
  return m_nFirmware >= 1000016 ? 2 : 1;
}

int SimRa32Camera::ConfigSize() const {
  static const int kSizes[] = {44, 46, 74};
  // Layout() is 1 to 3, so the index is 0 to 2.
  return kSizes[Layout() - 1];
}

std::string SimRa32Camera::ConfigBytes() const {
  const int nSize = ConfigSize();
  std::string bytes(static_cast<size_t>(nSize), '\0');
  const int nVersionAt = Layout() == 1 ? 24 : 27;
  for (const Slot& s : kSlots) {
    // Slots past the end or inside the 19-byte version text are left out. In layout 1 (44 bytes,
    // text at 24) the text covers bytes 24 to 26, and bytes 46 and above lie beyond the end.
    // Layout 2 (46 bytes, text at 27) keeps bytes 24 to 26. Layout 3 (74 bytes) keeps every slot.
    if (s.nAt + s.nBytes > nSize || (s.nAt >= nVersionAt && s.nAt < nVersionAt + 19)) continue;
    const unsigned nValue = static_cast<unsigned>(m_settings.*s.field);
    // Only the low byte is kept, plus the next byte for two-byte slots: 300 becomes 0x2C then
    // 0x01, and -2 becomes 0xFE.
    bytes[static_cast<size_t>(s.nAt)] = static_cast<char>(nValue & 0xFF);
    if (s.nBytes == 2) bytes[static_cast<size_t>(s.nAt) + 1] = static_cast<char>((nValue >> 8) & 0xFF);
  }
  // At most 19 characters; a shorter version leaves the rest of the window NUL.
  for (size_t i = 0; i < m_strVersion.size() && i < 19; ++i)
    bytes[static_cast<size_t>(nVersionAt) + i] = m_strVersion[i];
  return WithExtraBytes(std::move(bytes));
}

bool SimRa32Camera::Apply(const std::wstring& strName) {
  // A clock file is taken but the result is false, so it alone does not make Step rewrite the
  // configuration file.
  if (TakeClockFile(strName)) return false;
  // The first prefix whose complete form matches wins. IQS files are taken only in layout 3, the
  // only layout whose file holds the image settings.
  const bool bTaken = TakeNameDigits(strName, L"MOVIE-", kMovie, &m_settings) ||
                      TakeNameDigits(strName, L"PHOTO-", kPhoto, &m_settings) ||
                      TakeNameDigits(strName, L"SYS-", SystemDigits(Layout()), &m_settings) ||
                      (Layout() == 3 && TakeNameDigits(strName, L"IQS-", kImage, &m_settings));
  if (bTaken) m_taken.push_back(strName);
  return bTaken;
}

}  // namespace sim
