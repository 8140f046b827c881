#include "camera/DeviceInfoParsers.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/DigitGroups.h"

namespace {

constexpr size_t kMaxWord = 63;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A fixed-width text of the block, which need not hold a NUL, into a record field.
template <size_t N>
void CopyBlockText(char (&field)[N], const BYTE* pText, size_t nWidth) {
  const char* p = reinterpret_cast<const char*>(pText);
  SetCameraText(field, std::string(p, strnlen(p, nWidth)).c_str());
}

template <size_t N>
void Clear(char (&field)[N]) {
  memset(field, 0, N);
}

// The last words of a text, last word first, upper-cased. A word counts only once the
// separator in front of it is reached; runs of separators give no empty words.
std::vector<std::string> LastWords(const char* pszText, const char* pszSeparators, size_t nWanted) {
  std::vector<std::string> words;
  std::string word;  // collected backwards
  for (size_t i = strlen(pszText); i-- > 0;) {
    const char c = pszText[i];
    if (strchr(pszSeparators, c)) {
      if (word.empty()) continue;
      words.emplace_back(word.rbegin(), word.rend());
      if (words.size() == nWanted) break;
      word.clear();
      continue;
    }
    word += Upper(c);
    if (word.size() >= kMaxWord) break;
  }
  return words;
}

// The runs of digits in a text, last run first; nWanted of them, missing ones 0.
std::vector<long long> LastDigitRuns(const char* pszText, size_t nWanted) {
  std::vector<long long> runs =
      ReadDigitGroupsBackwards(pszText, strlen(pszText), "", OtherChar::kSeparates, nWanted, false);
  runs.resize(nWanted, 0);
  return runs;
}

// The hardware text after the last '-' of an "EasyPicTech" description ("...-HW1.0"):
// stored, cut off the description, and its trailing version read.
void SplitHardwareSuffix(CameraInfo& info) {
  char* pszDesc = info.szDeviceInfo;
  std::string collected;  // backwards
  int nDash = -1;
  for (int i = static_cast<int>(strlen(pszDesc)) - 1; i >= 0; --i) {
    const char c = pszDesc[i];
    if (c == '-') {
      nDash = i;
      break;
    }
    if ((c == ' ' || c == '/') && collected.size() >= 3) return;
    if (c == ' ') continue;
    if (collected.size() < kMaxWord) collected += Upper(c);
  }
  const std::string suffix(collected.rbegin(), collected.rend());
  if (nDash < 0 || suffix.size() < 4 || suffix.compare(0, 2, "HW") != 0) return;
  SetCameraText(info.szHardware, suffix.c_str());
  pszDesc[nDash] = 0;

  const std::vector<long long> groups =
      ReadDigitGroupsBackwards(suffix.c_str(), suffix.size(), ".", OtherChar::kStops, 4);
  info.nHardwareVersion = groups.size() == 1 ? groups[0] * 1000 : GroupsToNumber(groups);
}

// How a "tlcam" description ends: which separators part its words, and whether the last
// word is the version (else the date).
struct TlcamLayout {
  const char* pszSeparators;
  bool bLastIsVersion;
};

void ParseTlcamDeviceInfo(const BYTE* pBlock, CameraInfo& info, const TlcamLayout& layout) {
  if (pBlock[0]) CopyBlockText(info.szDeviceInfo, pBlock + kDevInfoDescription, kDevInfoDescriptionSize);
  Clear(info.szBootloaderVersion);
  Clear(info.szBootloaderDate);
  Clear(info.szDeviceInfoExtra);
  Clear(info.szInfoWord);

  const std::vector<std::string> words = LastWords(info.szDeviceInfo, layout.pszSeparators, 2);
  for (size_t i = 0; i < words.size(); ++i) {
    const bool bVersion = (i == 0) == layout.bLastIsVersion;
    if (bVersion)
      SetCameraText(info.szVersion, words[i].c_str());
    else
      SetCameraText(info.szFirmwareDateText, words[i].c_str());
  }

  // The version run: digits and points from the first digit among the first 16 characters.
  const char* v = info.szVersion;
  const size_t nLen = strnlen(v, sizeof(info.szVersion));
  size_t nRunStart = 0;
  while (nRunStart < nLen && !IsDigit(v[nRunStart])) ++nRunStart;
  size_t nRunEnd = nRunStart;
  while (nRunEnd < nLen && (IsDigit(v[nRunEnd]) || v[nRunEnd] == '.')) ++nRunEnd;

  // Groups from the end of the run back to the first character; every non-digit closes one.
  if (nRunEnd > nRunStart)
    info.nFirmwareVersion = GroupsToNumber(ReadDigitGroupsBackwards(v, nRunEnd, "", OtherChar::kSeparates, 6));
  else
    info.nFirmwareVersion = 0;

  const std::string run(v + nRunStart, v + nRunEnd);
  Clear(info.szDeviceInfo);
  Clear(info.szVersion);
  if (!run.empty()) {
    SetCameraText(info.szDeviceInfo, ("v" + run).c_str());
    SetCameraText(info.szVersion, ("v" + run).c_str());
  }

  // Year, month, day.
  const std::vector<long long> d = LastDigitRuns(info.szFirmwareDateText, 3);
  info.nFirmwareDate = static_cast<INT32>(d[2] * 10000 + d[1] * 100 + d[0]);
}

}  // namespace

void ParseEasyPicDeviceInfo(const BYTE* pBlock, CameraInfo& info) {
  if (pBlock[kDevInfoDescription])
    CopyBlockText(info.szDeviceInfo, pBlock + kDevInfoDescription, kDevInfoDescriptionSize);
  if (pBlock[kDevInfoBootloaderVersion])
    CopyBlockText(info.szBootloaderVersion, pBlock + kDevInfoBootloaderVersion, kDevInfoTextSize);
  if (pBlock[kDevInfoBootloaderDate])
    CopyBlockText(info.szBootloaderDate, pBlock + kDevInfoBootloaderDate, kDevInfoTextSize);
  if (pBlock[kDevInfoExtra]) CopyBlockText(info.szDeviceInfoExtra, pBlock + kDevInfoExtra, kDevInfoTextSize);
  info.nHardwareVersion = 0;
  Clear(info.szHardware);

  SplitHardwareSuffix(info);

  // Build word, firmware date (day, month, year) and version, from the end.
  const std::vector<std::string> words = LastWords(info.szDeviceInfo, " ", 3);
  if (words.size() > 0) SetCameraText(info.szVersion, words[0].c_str());
  if (words.size() > 1) SetCameraText(info.szFirmwareDateText, words[1].c_str());
  if (words.size() > 2) SetCameraText(info.szInfoWord, words[2].c_str());

  info.nFirmwareVersion = GroupsToNumber(LastDigitRuns(info.szVersion, 4));
  const std::vector<long long> fw = LastDigitRuns(info.szFirmwareDateText, 3);
  info.nFirmwareDate = static_cast<INT32>(fw[0] * 10000 + fw[1] * 100 + fw[2]);

  char* b = info.szBootloaderVersion;
  for (size_t i = strnlen(b, sizeof(info.szBootloaderVersion)); i-- > 0 && (b[i] < 0x21 || b[i] > 0x7E);) b[i] = 0;

  // Month, day, year.
  const std::vector<long long> bl = LastDigitRuns(info.szBootloaderDate, 3);
  info.nBootloaderDate = static_cast<INT32>(bl[0] * 10000 + bl[2] * 100 + bl[1]);
}

void ParseRa32SDeviceInfo(const BYTE* pBlock, CameraInfo& info) { ParseTlcamDeviceInfo(pBlock, info, {" -", true}); }

void ParsePirl2DeviceInfo(const BYTE* pBlock, CameraInfo& info) { ParseTlcamDeviceInfo(pBlock, info, {" _", false}); }

void ParseOrvian1SDeviceInfo(const BYTE* pBlock, CameraInfo& info) {
  ParseTlcamDeviceInfo(pBlock, info, {" _-", true});
}
