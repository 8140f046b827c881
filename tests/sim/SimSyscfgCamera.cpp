/*
 * Runs the card cameras that the program configures through files. StepClock replaces the global
 * clock while it lives, and each Wait first passes the wait on and then runs every registered
 * step. A SimCardCamera registers its Step there: Step scans the syscfg folder of the camera's
 * real folder, hands each newly seen .bin name to the derived Apply, and rewrites the
 * configuration file from ConfigBytes when something was applied or the file is gone. The Orvian2
 * derives each older layout of its file from the newest word positions, and TakeClockFile and
 * TakeNameDigits parse the shared command-file forms.
 */
#include "sim/SimSyscfgCamera.h"

#include <cstdio>
#include <utility>

#include "sim/SimFirmwareImage.h"
#include "support/FileBytes.h"

namespace sim {

// --- StepClock ---

StepClock::StepClock() : m_pInner(&sys::Clock()) { sys::SetClock(this); }

// Puts back the clock that was current at construction, so nested StepClocks must end in the
// reverse order of their creation.
StepClock::~StepClock() { sys::SetClock(m_pInner); }

void StepClock::Wait(DWORD nMilliseconds) {
  m_pInner->Wait(nMilliseconds);
  // The size is read again on each pass, so a step added by an earlier one runs in the same Wait.
  // Empty entries are skipped.
  for (size_t i = 0; i < m_steps.size(); ++i)  // a step may add another
    if (m_steps[i]) m_steps[i]();
}

// --- The camera ---

namespace {

using Field = int ProfileRecord::*;

// Where each setting lies in the newest layout; the older layouts follow from it by the
// changes the firmware made between them.
struct NewestWord {
  Field field;
  // Word number in layout 6, the newest; WordIn derives the other layouts from it.
  int nWord;
};
// clang-format off
const NewestWord kNewest[] = {
    {&ProfileRecord::Reserved1, 12}, {&ProfileRecord::DateFormat, 13}, {&ProfileRecord::PowerOnMode, 19},
    {&ProfileRecord::PowerOff, 20}, {&ProfileRecord::PowerOnRecordExt, 21}, {&ProfileRecord::PowerOnRecord, 22},
    {&ProfileRecord::PowerOffExtDelay, 23}, {&ProfileRecord::RecordLED, 24}, {&ProfileRecord::USBCharging, 25},
    {&ProfileRecord::Frequency, 26}, {&ProfileRecord::VideoOut, 27}, {&ProfileRecord::VideoResolution1, 30},
    {&ProfileRecord::VideoResolution2, 31}, {&ProfileRecord::PhotoSize, 32}, {&ProfileRecord::FlipVideo1, 33},
    {&ProfileRecord::FlipVideo2, 34}, {&ProfileRecord::PhotoFlip, 35}, {&ProfileRecord::VideoFrameRate1, 36},
    {&ProfileRecord::VideoFrameRate2, 37}, {&ProfileRecord::AudioVolume1, 39}, {&ProfileRecord::AudioVolume2, 40},
    {&ProfileRecord::VideoLength1, 42}, {&ProfileRecord::VideoLength2, 43}, {&ProfileRecord::LoopRecord1, 45},
    {&ProfileRecord::LoopRecord2, 46}, {&ProfileRecord::TimeStamp1, 51}, {&ProfileRecord::TimeStamp2, 52},
    {&ProfileRecord::PhotoStamp, 53}, {&ProfileRecord::VideoBitStream1, 54}, {&ProfileRecord::VideoBitStream2, 55},
    {&ProfileRecord::VideoQuality1, 57}, {&ProfileRecord::VideoQuality2, 58}, {&ProfileRecord::VideoCodec1, 60},
    {&ProfileRecord::VideoCodec2, 61}, {&ProfileRecord::MovieWDR1, 69}, {&ProfileRecord::MovieWDR2, 70},
    {&ProfileRecord::TimeLapse, 72}, {&ProfileRecord::ButtonOnDelay, 73}, {&ProfileRecord::ButtonOffDelay, 74},
    {&ProfileRecord::LensType, 75}, {&ProfileRecord::MotionDetect, 76}, {&ProfileRecord::MotionTimeout, 77},
    {&ProfileRecord::MotionSensitivity, 78}, {&ProfileRecord::AEAWBLock, 79}, {&ProfileRecord::ImgWhiteBal, 80},
    {&ProfileRecord::ImgWhiteBalRed1, 81}, {&ProfileRecord::ImgWhiteBalGreen1, 82}, {&ProfileRecord::ImgWhiteBalBlue1, 83},
    {&ProfileRecord::ImgWhiteBalRed2, 84}, {&ProfileRecord::ImgWhiteBalGreen2, 85}, {&ProfileRecord::ImgWhiteBalBlue2, 86},
    {&ProfileRecord::ImgWhiteBalRed3, 87}, {&ProfileRecord::ImgWhiteBalGreen3, 88}, {&ProfileRecord::ImgWhiteBalBlue3, 89},
    {&ProfileRecord::ImgExposure, 90}, {&ProfileRecord::ImgExposurePriority, 91}, {&ProfileRecord::Metering, 92},
    {&ProfileRecord::ImgColorSetting, 93}, {&ProfileRecord::ImgContrast, 94}, {&ProfileRecord::ImgSaturation, 95},
    {&ProfileRecord::ImgSharpness, 96},
};
// clang-format on
constexpr int kSizes[] = {0, 244, 252, 284, 372, 376, 388};

bool IsWdr(Field f) { return f == &ProfileRecord::MovieWDR1 || f == &ProfileRecord::MovieWDR2; }
bool IsButton(Field f) { return f == &ProfileRecord::ButtonOnDelay || f == &ProfileRecord::ButtonOffDelay; }

// The word of a setting in a layout, or -1.
int WordIn(int nLayout, Field f, int nWord) {
  // Each older layout undoes one more change. Layout 5 drops the WDR words and moves words from 72
  // on down by 3. Layout 4 also drops Reserved1 and moves words above 12 down by 1. Layout 3 also
  // drops the bit streams and everything from word 71 on. ImgSharpness goes 96, 93, 92 and then
  // -1.
  if (nLayout == 6) return nWord;
  if (IsWdr(f)) return -1;  // older layouts fold the flag into the frame rate
  if (nWord >= 72) nWord -= 3;
  if (f == &ProfileRecord::TimeLapse) nWord = 69;
  if (nLayout == 5) return nWord;
  if (f == &ProfileRecord::Reserved1) return -1;
  if (nWord > 12) nWord -= 1;
  if (nLayout == 4) return nWord;
  if (nWord >= 71 || f == &ProfileRecord::VideoBitStream1 || f == &ProfileRecord::VideoBitStream2) return -1;
  if (nLayout == 3) return nWord;
  if (IsButton(f)) return nLayout == 2 ? (f == &ProfileRecord::ButtonOnDelay ? 61 : 62) : -1;
  // Layouts 1 and 2 move every word down by 12 more, and only layout 2 keeps the button delays.
  // DateFormat goes 13, 13, 12, 12 in layouts 6 to 3 and lands at 0 here; PowerOnMode (19) lands
  // at 6.
  return nWord - 12;
}

// Four bytes at byte 4 * nWord, low byte first whatever the host order; the caller keeps nWord
// inside the buffer.
void PutWord(std::string& bytes, int nWord, int nValue) {
  for (int i = 0; i < 4; ++i)
    bytes[4 * nWord + i] = static_cast<char>((static_cast<unsigned>(nValue) >> (8 * i)) & 0xFF);
}

void PutText(std::string& bytes, size_t nAt, const std::string& str) {
  // At most 16 characters, cut at the buffer end; unwritten bytes keep their value, which is zero
  // in a fresh buffer.
  for (size_t i = 0; i < str.size() && i < 16 && nAt + i < bytes.size(); ++i) bytes[nAt + i] = str[i];
}

// Gives 0 for numbers at or below 0 or above twelve digits, 1 up to 1999999, and 2 only for
// 2000001 to 2000004. Everything else is 3, including 2000000.
int Generation(long long nFirmware) {
  if (nFirmware <= 0 || nFirmware > 999999999999LL) return 0;
  if (nFirmware <= 1999999) return 1;
  if (nFirmware >= 2000001 && nFirmware <= 2000004) return 2;
  return 3;
}

bool StartsWith(const std::wstring& s, const wchar_t* p) { return _wcsnicmp(s.c_str(), p, wcslen(p)) == 0; }

// The digits between the prefix and ".bin", or empty when the name is not of that form.
std::wstring DigitsOf(const std::wstring& strName, const wchar_t* pszPrefix) {
  // The prefix and ".bin" compare case-insensitively: "mode2-1012.BIN" with "MODE2-" gives "1012".
  // A name with no digits also gives an empty result, the same as a mismatch.
  if (!StartsWith(strName, pszPrefix) || strName.size() < wcslen(pszPrefix) + 4) return std::wstring();
  std::wstring s = strName.substr(wcslen(pszPrefix), strName.size() - wcslen(pszPrefix) - 4);
  if (_wcsicmp(strName.c_str() + strName.size() - 4, L".bin") != 0) return std::wstring();
  for (wchar_t c : s)
    if (c < L'0' || c > L'9') return std::wstring();
  return s;
}

// Reads one-digit and three-digit values off the digits.
class Digits {
 public:
  explicit Digits(const std::wstring& s) : m_s(s) {}
  // No end check; callers compare the digit count before reading.
  int One() { return m_s[m_n++] - L'0'; }
  // "128" gives 128 and "007" gives 7.
  int Three() {
    int n = One() * 100;
    n += One() * 10;
    return n + One();
  }

 private:
  std::wstring m_s;
  size_t m_n = 0;
};

}  // namespace

// --- The card camera ---

SimCardCamera::SimCardCamera(SimSystem& system, StepClock& clock, wchar_t cLetter, const std::wstring& strFolder,
                             const UsbDrive& drive)
    : m_system(system), m_stepClock(clock), m_cLetter(cLetter), m_strFolder(strFolder), m_drive(drive) {
  ::CreateDirectoryW((strFolder + L"\\syscfg").c_str(), nullptr);
  // The constructor does not attach; SimRa32Camera and SimOrvian2Camera call Attach at the end of
  // their own constructors.
  m_pFolder = std::make_unique<DriveFolder>(cLetter, strFolder);
  m_files.m_strCard = Drive() + L"\\";
  // The step captures this, so the destructor removes it by the kept index before the camera goes
  // away.
  m_nStep = clock.AddStep([this] { Step(); });
}

SimCardCamera::~SimCardCamera() {
  m_stepClock.RemoveStep(m_nStep);
  if (m_bAttached) m_system.RemoveDrive(m_cLetter);
}

// The path the program sees, through the drive letter.
std::wstring SimCardCamera::CardFile(const std::wstring& strName) const { return Drive() + L"\\syscfg\\" + strName; }

// The same file in the real folder; Step and WriteConfigFile work on this path.
std::wstring SimCardCamera::FolderFile(const std::wstring& strName) const {
  return m_strFolder + L"\\syscfg\\" + strName;
}

void SimCardCamera::Detach() {
  // Held files are released before the drive is removed; the next Attach takes firmware again and
  // rescans the folder.
  Release();
  if (m_bAttached) m_system.RemoveDrive(m_cLetter);
  m_bAttached = false;
}

void SimCardCamera::Attach() {
  if (!m_bAttached) {
    // Firmware images are taken before the drive is added, so any version they change is in place
    // before the program can see the drive.
    TakeFirmware(m_strFolder);
    SimVolumes::Drive drive;
    drive.strLabel = m_drive.pszLabel;
    drive.strFileSystem = m_strFileSystem;
    drive.nTotalBytes = m_drive.nTotalBytes;
    drive.nFreeBytes = m_drive.nFreeBytes;
    // The device number is 20 plus the letter's place in the alphabet: E gives 24.
    m_system.AddUsbDrive(m_cLetter, m_drive.pszVendor, m_drive.pszProduct, 20 + (m_cLetter - L'A'), drive);
    m_bAttached = true;
  }
  // Forgetting the names already seen makes every file on the card count as new at this arrival.
  m_seen.clear();
  const bool bSlow = m_bSlow;
  m_bSlow = false;  // at plug-in it has all the time it needs
  Step();
  m_bSlow = bSlow;
}

void SimCardCamera::WriteConfigFile() { testsupport::WriteFileBytes(FolderFile(m_drive.pszConfigFile), ConfigBytes()); }

std::string SimCardCamera::WithExtraBytes(std::string bytes) const {
  // A positive count appends that many 0x55 bytes and a negative one cuts that many from the end:
  // a 44-byte file with -4 becomes 40 bytes.
  if (m_nExtraBytes > 0) bytes.append(static_cast<size_t>(m_nExtraBytes), '\x55');
  if (m_nExtraBytes < 0) bytes.resize(bytes.size() - static_cast<size_t>(-m_nExtraBytes));
  return bytes;
}

void SimCardCamera::Step() {
  // Does nothing while detached. Releasing first means a file held in one step, such as the
  // Orvian2's clock file, stays held only until the next step.
  if (!m_bAttached) return;
  Release();
  bool bApplied = false;
  // A slow camera takes no command files but still restores a missing configuration file.
  if (!m_bSlow) {
    std::set<std::wstring> present;
    WIN32_FIND_DATAW data;
    // The configuration file matches *.bin too, but it fits none of the command forms of either
    // Apply. The set applies names in sorted order, whatever order the listing gives.
    HANDLE h = ::FindFirstFileW(FolderFile(L"*.bin").c_str(), &data);
    if (h != INVALID_HANDLE_VALUE) {
      do present.insert(data.cFileName);
      while (::FindNextFileW(h, &data));
      ::FindClose(h);
    }
    // insert succeeds only for a name not seen yet, so each file is applied once for as long as it
    // stays on the card.
    for (const std::wstring& strName : present)
      if (m_seen.insert(strName).second && Apply(strName)) bApplied = true;
    // Names that have vanished are forgotten, so a file that is deleted and written again under
    // the same name is taken again.
    for (auto it = m_seen.begin(); it != m_seen.end();) it = present.count(*it) ? std::next(it) : m_seen.erase(it);
  }
  const bool bMissing = ::GetFileAttributesW(FolderFile(m_drive.pszConfigFile).c_str()) == INVALID_FILE_ATTRIBUTES;
  // The file is rewritten after any applied file or when it is missing, unless m_bNoConfigFile is
  // set.
  if (!m_bNoConfigFile && (bApplied || bMissing)) WriteConfigFile();
}

// --- The Orvian2 ---

SimOrvian2Camera::SimOrvian2Camera(SimSystem& system, StepClock& clock, wchar_t cLetter, const std::wstring& strFolder,
                                   int nLayout, const std::string& strVersion, long long nFirmware)
    : SimCardCamera(system, clock, cLetter, strFolder,
                    {L"ORVIAN2", L"0525", L"A4A5", 8ULL << 30, 4ULL << 30, L"DvConfigs.bin"}),
      m_strVersion(strVersion),
      m_nLayout(nLayout),
      m_nFirmware(nFirmware) {
  // Attach runs here for the same reason as in SimRa32Camera: its Step must reach this class's
  // Apply and ConfigBytes.
  Attach();
}

// The base destructor does not release, so a clock-file handle still held is closed here.
SimOrvian2Camera::~SimOrvian2Camera() { Release(); }

std::string SimOrvian2Camera::ConfigBytes() const {
  // m_nLayout must be 1 to 6; entry 0 of kSizes is unused.
  std::string bytes(static_cast<size_t>(kSizes[m_nLayout]), '\0');
  for (const NewestWord& w : kNewest) {
    const int nWord = WordIn(m_nLayout, w.field, w.nWord);
    if (nWord < 0) continue;
    int nValue = m_settings.*w.field;
    const bool bRate1 = w.field == &ProfileRecord::VideoFrameRate1, bRate2 = w.field == &ProfileRecord::VideoFrameRate2;
    // Before layout 6, WDR has no word of its own and rides on the frame rate. With WDR on, rate 2
    // is written as 3, and in layouts 4 and 5 rate 6 is also written as 7.
    if (m_nLayout < 6 && (bRate1 || bRate2)) {
      const int nWdr = bRate1 ? m_settings.MovieWDR1 : m_settings.MovieWDR2;
      if (nWdr == 1 && (nValue == 2 || (m_nLayout >= 4 && nValue == 6))) ++nValue;
    }
    PutWord(bytes, nWord, nValue);
  }
  // Layouts 1 and 2 keep only the version, at byte 228 (word 57). Later layouts put the version,
  // rootfs and kernel texts at bytes 0, 16 and 32, ahead of byte 48, where word 12, the lowest
  // setting word there, begins.
  if (m_nLayout <= 2) {
    PutText(bytes, 228, m_strVersion);
  } else {
    PutText(bytes, 0, m_strVersion);
    PutText(bytes, 16, m_strRootfs);
    PutText(bytes, 32, m_strKernel);
  }
  return WithExtraBytes(std::move(bytes));
}

void SimOrvian2Camera::Release() {
  if (m_hHeld != INVALID_HANDLE_VALUE) ::CloseHandle(m_hHeld);
  m_hHeld = INVALID_HANDLE_VALUE;
  m_files.m_held.clear();
}

// The Orvian2 writes its configuration file only when it is missing: false throughout.
bool SimOrvian2Camera::Apply(const std::wstring& strName) {
  // The generation decides how many digits each MODE and SYS file must have.
  const int nGen = Generation(m_nFirmware);
  ProfileRecord& s = m_settings;
  int a = 0, b = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
  // This clock form starts with two digits, the date format and the power-on mode: "TIME-12-..."
  // sets DateFormat 1 and PowerOnMode 2. The weekday and milliseconds stay 0.
  if (swscanf(strName.c_str(), L"TIME-%1d%1d-%4d-%2d-%2d-%2d-%2d-%2d.bin", &a, &b, &y, &mo, &d, &h, &mi, &se) == 8) {
    s.DateFormat = a;
    s.PowerOnMode = b;
    m_clock = {static_cast<WORD>(y),  static_cast<WORD>(mo), 0, static_cast<WORD>(d), static_cast<WORD>(h),
               static_cast<WORD>(mi), static_cast<WORD>(se), 0};
    m_bClockSet = true;
    if (m_bHoldClockFile) {
      m_files.m_held.push_back(strName);
      // Opened with read sharing only, so while the file is held others can read it but not write
      // or delete it, until the next Release.
      m_hHeld =
          ::CreateFileW(FolderFile(strName).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    }
    m_taken.push_back(strName);
    return false;
  }
  // MODE0 and MODE1 files take 9 digits in generation 1 and 10 in generation 2, which adds the bit
  // stream. Other generations take 11, and generation 3 reads WDR from the last digit.
  const size_t nVideo = nGen == 1 ? 9 : nGen == 2 ? 10 : 11;
  for (int nMode = 0; nMode < 2; ++nMode) {
    const std::wstring digits = DigitsOf(strName, nMode == 0 ? L"MODE0-" : L"MODE1-");
    if (digits.size() != nVideo) continue;
    Digits v(digits);
    int& res = nMode ? s.VideoResolution2 : s.VideoResolution1;
    int& fr = nMode ? s.VideoFrameRate2 : s.VideoFrameRate1;
    int& wdr = nMode ? s.MovieWDR2 : s.MovieWDR1;
    res = v.One();
    fr = v.One();
    if (nGen < 3) {
      // Before generation 3, WDR travels in the rate: 3 means rate 2 with WDR, and 7 means rate 6
      // with WDR.
      wdr = (fr == 3 || fr == 7) ? 1 : 0;
      if (wdr) --fr;
    }
    (nMode ? s.AudioVolume2 : s.AudioVolume1) = v.One();
    (nMode ? s.VideoLength2 : s.VideoLength1) = v.One();
    (nMode ? s.LoopRecord2 : s.LoopRecord1) = v.One();
    (nMode ? s.FlipVideo2 : s.FlipVideo1) = v.One();
    (nMode ? s.TimeStamp2 : s.TimeStamp1) = v.One();
    (nMode ? s.VideoQuality2 : s.VideoQuality1) = v.One();
    (nMode ? s.VideoCodec2 : s.VideoCodec1) = v.One();
    if (nGen >= 2) (nMode ? s.VideoBitStream2 : s.VideoBitStream1) = v.One();
    if (nGen == 3) wdr = v.One();
    m_taken.push_back(strName);
    return false;
  }
  std::wstring digits = DigitsOf(strName, L"MODE2-");
  if (digits.size() == 4) {
    Digits v(digits);
    s.PhotoSize = v.One();
    s.PhotoFlip = v.One();
    s.PhotoStamp = v.One();
    s.TimeLapse = v.One();
    m_taken.push_back(strName);
    return false;
  }
  digits = DigitsOf(strName, L"SYS-");
  // Generation 1 takes 7 digits up to firmware 24 and 9 after, adding the button delays. Other
  // generations take 13, also adding the lens type and the three motion settings.
  const size_t nSystem = nGen == 1 ? (m_nFirmware <= 24 ? 7 : 9) : 13;
  if (!digits.empty() && digits.size() == nSystem) {
    Digits v(digits);
    s.PowerOff = v.One();
    s.PowerOnRecordExt = v.One();
    s.PowerOnRecord = v.One();
    s.RecordLED = v.One();
    s.USBCharging = v.One();
    s.Frequency = v.One();
    s.VideoOut = v.One();
    if (nSystem >= 9) {
      s.ButtonOnDelay = v.One();
      s.ButtonOffDelay = v.One();
    }
    if (nSystem == 13) {
      s.LensType = v.One();
      s.MotionDetect = v.One();
      s.MotionTimeout = v.One();
      s.MotionSensitivity = v.One();
    }
    m_taken.push_back(strName);
    return false;
  }
  digits = DigitsOf(strName, L"IQS-");
  // Image files need generation 2 or higher and exactly 44 digits. Exposure, contrast, saturation
  // and sharpness are stored 128 lower, so "128" reads as 0 and "000" as -128.
  if (nGen >= 2 && digits.size() == 44) {
    Digits v(digits);
    s.AEAWBLock = v.One();
    s.ImgWhiteBal = v.One();
    for (Field f :
         {&ProfileRecord::ImgWhiteBalRed1, &ProfileRecord::ImgWhiteBalGreen1, &ProfileRecord::ImgWhiteBalBlue1,
          &ProfileRecord::ImgWhiteBalRed2, &ProfileRecord::ImgWhiteBalGreen2, &ProfileRecord::ImgWhiteBalBlue2,
          &ProfileRecord::ImgWhiteBalRed3, &ProfileRecord::ImgWhiteBalGreen3, &ProfileRecord::ImgWhiteBalBlue3})
      s.*f = v.Three();
    s.ImgExposure = v.Three() - 128;
    s.ImgExposurePriority = v.One();
    s.Metering = v.One();
    s.ImgColorSetting = v.One();
    s.ImgContrast = v.Three() - 128;
    s.ImgSaturation = v.Three() - 128;
    s.ImgSharpness = v.Three() - 128;
    m_taken.push_back(strName);
  }
  // any other name is not this camera's
  return false;
}

// Back after a removal: it takes the firmware parts in the card root.
void SimOrvian2Camera::TakeFirmware(const std::wstring& strFolder) {
  // Each part keeps its old text when no image of its pattern carries a version. Any new text
  // rewrites the configuration file at once.
  const std::string strApp = TakeFirmwareImages(strFolder, L"TLC.S001.MB00100000");
  const std::string strKernel = TakeFirmwareImages(strFolder, L"kernel");
  const std::string strRootfs = TakeFirmwareImages(strFolder, L"rootfs");
  if (!strApp.empty()) m_strVersion = strApp;
  if (!strKernel.empty()) m_strKernel = strKernel;
  if (!strRootfs.empty()) m_strRootfs = strRootfs;
  if (!strApp.empty() || !strKernel.empty() || !strRootfs.empty()) WriteConfigFile();
}

bool SimCardCamera::TakeClockFile(const std::wstring& strName) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
  // Six numbers must be read, in the form TIME-yyyy-mm-dd-hh-mm-ss.bin; the weekday and
  // milliseconds stay 0.
  if (swscanf(strName.c_str(), L"TIME-%4d-%2d-%2d-%2d-%2d-%2d.bin", &y, &mo, &d, &h, &mi, &se) != 6) return false;
  m_clock = {static_cast<WORD>(y),  static_cast<WORD>(mo), 0, static_cast<WORD>(d), static_cast<WORD>(h),
             static_cast<WORD>(mi), static_cast<WORD>(se), 0};
  m_bClockSet = true;
  m_taken.push_back(strName);
  return true;
}

bool TakeNameDigits(const std::wstring& strName, const wchar_t* pszPrefix, const std::vector<NameDigit>& digits,
                    ProfileRecord* pSettings) {
  // The name must be exactly the prefix, as many digits as the widths add up to, and ".bin". The
  // prefix and extension compare case-insensitively.
  const size_t nPrefix = wcslen(pszPrefix);
  size_t nWanted = 0;
  for (const NameDigit& d : digits) nWanted += static_cast<size_t>(d.nWidth);
  if (strName.size() != nPrefix + nWanted + 4 || _wcsnicmp(strName.c_str(), pszPrefix, nPrefix) != 0 ||
      _wcsicmp(strName.c_str() + nPrefix + nWanted, L".bin") != 0)
    return false;
  for (size_t i = nPrefix; i < nPrefix + nWanted; ++i)
    if (strName[i] < L'0' || strName[i] > L'9') return false;
  // Settings are written only after every check passes, so a rejected name changes nothing.
  // kPhoto's widths add up to 4, so "PHOTO-2101.bin" sets PhotoSize 2, PhotoFlip 1, PhotoStamp 0
  // and TimeLapse 1.
  size_t n = nPrefix;
  for (const NameDigit& d : digits) {
    int nValue = 0;
    // Wider fields read as decimal: with width 2, "12" gives 12.
    for (int i = 0; i < d.nWidth; ++i) nValue = nValue * 10 + (strName[n++] - L'0');
    pSettings->*d.field = nValue;
  }
  return true;
}

}  // namespace sim
