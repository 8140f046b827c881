/*
 * Gives the Velk 5M card camera its settings file and its reactions to command files. ConfigBytes
 * lays m_settings into o2s_config.bin by the slot table, at 68, 86 or 90 bytes as the firmware
 * number chooses, with the version text from byte 39. Apply takes the clock file or a MOVIE1-,
 * MOVIE2-, PHOTO-, SYS- or IQS- name whose digits carry new settings. TakeFirmware moves the
 * camera to the version of firmware images found in the folder, through Update, which deletes the
 * file on the card.
 */
#include "sim/SimVelk5M.h"

#include <cstdio>
#include <utility>

#include "sim/SimFirmwareImage.h"
#include "support/FileBytes.h"

namespace sim {
namespace {

using F = int ProfileRecord::*;
using P = ProfileRecord;

// The camera's file: one byte per setting, the photo interval and the gains two bytes
// (low byte first), the version text at 39; image settings from 58 on in the larger files.
struct Slot {
  // Byte offset of the setting in the file.
  int nAt;
  int nBytes;
  // The ProfileRecord member the slot reads.
  F field;
};
// clang-format off
const Slot kSlots[] = {
    {0, 1, &P::VideoResolution1}, {1, 1, &P::VideoFrameRate1}, {2, 1, &P::Video1_Stabilizer}, {3, 1, &P::AudioVolume1},
    {4, 1, &P::VideoLength1}, {5, 1, &P::LoopRecord1}, {6, 1, &P::VideoTimeLapse1}, {7, 1, &P::FlipVideo1},
    {8, 1, &P::TimeStamp1}, {9, 1, &P::VideoQuality1}, {10, 1, &P::VideoCodec1},
    {11, 1, &P::VideoResolution2}, {12, 1, &P::VideoFrameRate2}, {13, 1, &P::Video2_Stabilizer}, {14, 1, &P::AudioVolume2},
    {15, 1, &P::VideoLength2}, {16, 1, &P::LoopRecord2}, {17, 1, &P::VideoTimeLapse2}, {18, 1, &P::FlipVideo2},
    {19, 1, &P::TimeStamp2}, {20, 1, &P::VideoQuality2}, {21, 1, &P::VideoCodec2},
    {22, 1, &P::PhotoSize}, {23, 1, &P::PhotoFlip}, {24, 1, &P::PhotoStamp}, {26, 2, &P::TimeLapse},
    {28, 1, &P::DateFormat}, {29, 1, &P::PowerOnMode}, {30, 1, &P::PowerOff}, {31, 1, &P::PowerOnRecordExt},
    {33, 1, &P::Frequency}, {34, 1, &P::VideoOut}, {35, 1, &P::LensType}, {36, 1, &P::MotionDetect},
    {37, 1, &P::MotionTimeout}, {38, 1, &P::MotionSensitivity},
    {58, 1, &P::AEAWBLock}, {59, 1, &P::ImgWhiteBal},
    {60, 2, &P::ImgWhiteBalRed1}, {62, 2, &P::ImgWhiteBalGreen1}, {64, 2, &P::ImgWhiteBalBlue1},
    {66, 2, &P::ImgWhiteBalRed2}, {68, 2, &P::ImgWhiteBalGreen2}, {70, 2, &P::ImgWhiteBalBlue2},
    {72, 2, &P::ImgWhiteBalRed3}, {74, 2, &P::ImgWhiteBalGreen3}, {76, 2, &P::ImgWhiteBalBlue3},
    {78, 1, &P::ImgExposure}, {79, 1, &P::ImgExposurePriority}, {80, 1, &P::Metering}, {81, 1, &P::ImgColorSetting},
    {82, 1, &P::ImgContrast}, {83, 1, &P::ImgSaturation}, {84, 1, &P::ImgSharpness},
};
// The digits of each command file: the fields and their widths, in the order of the name.
using Digit = NameDigit;
// The widths add up to 12 digits: VideoQuality takes two, every other field one.
const std::vector<Digit> kMovie1 = {
    {&P::VideoResolution1, 1}, {&P::VideoFrameRate1, 1}, {&P::Video1_Stabilizer, 1}, {&P::AudioVolume1, 1},
    {&P::VideoLength1, 1}, {&P::LoopRecord1, 1}, {&P::VideoTimeLapse1, 1}, {&P::FlipVideo1, 1}, {&P::TimeStamp1, 1},
    {&P::VideoQuality1, 2}, {&P::VideoCodec1, 1}};
const std::vector<Digit> kMovie2 = {
    {&P::VideoResolution2, 1}, {&P::VideoFrameRate2, 1}, {&P::Video2_Stabilizer, 1}, {&P::AudioVolume2, 1},
    {&P::VideoLength2, 1}, {&P::LoopRecord2, 1}, {&P::VideoTimeLapse2, 1}, {&P::FlipVideo2, 1}, {&P::TimeStamp2, 1},
    {&P::VideoQuality2, 2}, {&P::VideoCodec2, 1}};
// TimeLapse is two bytes in the file but a single digit in the name.
const std::vector<Digit> kPhoto = {{&P::PhotoSize, 1}, {&P::PhotoFlip, 1}, {&P::PhotoStamp, 1}, {&P::TimeLapse, 1}};
const std::vector<Digit> kSystem = {{&P::DateFormat, 1}, {&P::PowerOnMode, 1}, {&P::PowerOff, 1},
                                    {&P::PowerOnRecordExt, 1}, {&P::Frequency, 1}};
// The IQS- name carries 44 digits: 2 one-digit fields, nine 3-digit gains, exposure, 3 one-digit
// fields and three 3-digit image values.
const std::vector<Digit> kImage = {
    {&P::AEAWBLock, 1}, {&P::ImgWhiteBal, 1},
    {&P::ImgWhiteBalRed1, 3}, {&P::ImgWhiteBalGreen1, 3}, {&P::ImgWhiteBalBlue1, 3},
    {&P::ImgWhiteBalRed2, 3}, {&P::ImgWhiteBalGreen2, 3}, {&P::ImgWhiteBalBlue2, 3},
    {&P::ImgWhiteBalRed3, 3}, {&P::ImgWhiteBalGreen3, 3}, {&P::ImgWhiteBalBlue3, 3},
    {&P::ImgExposure, 3}, {&P::ImgExposurePriority, 1}, {&P::Metering, 1}, {&P::ImgColorSetting, 1},
    {&P::ImgContrast, 3}, {&P::ImgSaturation, 3}, {&P::ImgSharpness, 3}};
// clang-format on

constexpr long long kFirstImageFirmware = 1000001004LL;
// These two numbers choose ConfigSize, and the first also whether IQS- names are taken.
constexpr long long kLargestFileFirmware = 1000002001LL;

}  // namespace

// Attach runs in the body, after m_strVersion and m_nFirmware have their values.
SimVelk5MCamera::SimVelk5MCamera(SimSystem& system, StepClock& clock, wchar_t cLetter, const std::wstring& strFolder,
                                 const std::string& strVersion, long long nFirmware)
    : SimCardCamera(system, clock, cLetter, strFolder,
                    {L"VELK5M", L"0603", L"1001", 16ULL << 30, 8ULL << 30, L"o2s_config.bin"}),
      m_strVersion(strVersion),
      m_nFirmware(nFirmware) {
  Attach();
}

int SimVelk5MCamera::ConfigSize() const {
  // 1000002001 and later gives 90 bytes, from 1000001004 up to there 86, anything lower, including
  // 0, 68.
  if (m_nFirmware >= kLargestFileFirmware) return 90;
  return m_nFirmware >= kFirstImageFirmware ? 86 : 68;
}

std::string SimVelk5MCamera::ConfigBytes() const {
  std::string bytes(static_cast<size_t>(ConfigSize()), '\0');
  for (const Slot& s : kSlots) {
    // A slot is written only when it fits whole: in a 68-byte file the two-byte slot at 66 fits
    // (66 + 2 = 68) and the one at 68 does not. Bytes with no slot, such as 25 and 32, stay zero.
    if (s.nAt + s.nBytes > ConfigSize()) continue;
    const unsigned nValue = static_cast<unsigned>(m_settings.*s.field);
    bytes[static_cast<size_t>(s.nAt)] = static_cast<char>(nValue & 0xFF);
    // Two-byte values go low byte first, so 300 becomes 0x2C, 0x01; a one-byte slot keeps only the
    // low 8 bits.
    if (s.nBytes == 2) bytes[static_cast<size_t>(s.nAt) + 1] = static_cast<char>((nValue >> 8) & 0xFF);
  }
  // At most 19 characters, bytes 39 to 57, so the text never reaches byte 58; a shorter text
  // leaves zeros behind it.
  for (size_t i = 0; i < m_strVersion.size() && i < 19; ++i) bytes[39 + i] = m_strVersion[i];
  return WithExtraBytes(std::move(bytes));
}

void SimVelk5MCamera::Update(const std::string& strVersion, long long nFirmware) {
  m_strVersion = strVersion;
  m_nFirmware = nFirmware;
  ::DeleteFileW(FolderFile(L"o2s_config.bin").c_str());
}

bool SimVelk5MCamera::Apply(const std::wstring& strName) {
  // A clock file is consumed but counts as no applied setting.
  if (TakeClockFile(strName)) return false;
  // Prefixes are tried in order and the first that takes the name ends the search; IQS- is tried
  // only from firmware 1000001004 on.
  const bool bImage = m_nFirmware >= kFirstImageFirmware;
  const bool bTaken = TakeNameDigits(strName, L"MOVIE1-", kMovie1, &m_settings) ||
                      TakeNameDigits(strName, L"MOVIE2-", kMovie2, &m_settings) ||
                      TakeNameDigits(strName, L"PHOTO-", kPhoto, &m_settings) ||
                      TakeNameDigits(strName, L"SYS-", kSystem, &m_settings) ||
                      (bImage && TakeNameDigits(strName, L"IQS-", kImage, &m_settings));
  // Every name whose settings were applied, in order.
  if (bTaken) m_taken.push_back(strName);
  return bTaken;
}

// Back after a removal: it takes the firmware images in the card root.
void SimVelk5MCamera::TakeFirmware(const std::wstring& strFolder) {
  const std::string strVersion = TakeFirmwareImages(strFolder, L"*.BIN");
  // No image found leaves version and firmware as they are; m_bKeepsOldFirmware takes the images
  // but keeps the old version.
  if (!strVersion.empty() && !m_bKeepsOldFirmware) Update(strVersion, PackedVersion(strVersion));
}

}  // namespace sim
