#include "camera/DeviceInfoParsers.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr size_t kMaxWord = 63;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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
std::vector<UINT64> LastDigitRuns(const char* pszText, size_t nWanted) {
  std::vector<UINT64> runs;
  size_t i = strlen(pszText);
  while (i > 0 && runs.size() < nWanted) {
    if (!IsDigit(pszText[i - 1])) {
      --i;
      continue;
    }
    UINT64 value = 0, scale = 1;
    for (; i > 0 && IsDigit(pszText[i - 1]); --i, scale *= 10) value += (pszText[i - 1] - '0') * scale;
    runs.push_back(value);
  }
  runs.resize(nWanted, 0);
  return runs;
}

// Four groups, the last one lowest: g3.g2.g1.g0 as g3 * 10^9 + g2 * 10^6 + g1 * 10^3 + g0.
INT64 GroupsToNumber(const std::vector<UINT64>& groups) {
  UINT64 n = 0, scale = 1;
  for (UINT64 g : groups) {
    n += g * scale;
    scale *= 1000;
  }
  return static_cast<INT64>(n);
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

  size_t nStart = suffix.size();
  while (nStart > 0 && (IsDigit(suffix[nStart - 1]) || suffix[nStart - 1] == '.')) --nStart;
  std::vector<UINT64> groups;
  UINT64 value = 0, scale = 1;
  for (size_t i = suffix.size(); i-- > nStart;) {
    if (suffix[i] == '.') {
      groups.push_back(value);
      value = 0;
      scale = 1;
    } else {
      value += (suffix[i] - '0') * scale;
      scale *= 10;
    }
  }
  groups.push_back(value);
  if (groups.size() > 4) groups.resize(4);
  info.nHardwareVersion = groups.size() == 1 ? static_cast<INT64>(groups[0] * 1000) : GroupsToNumber(groups);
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
  std::vector<UINT64> groups;
  UINT64 value = 0, scale = 1;
  for (size_t i = nRunEnd; nRunEnd > nRunStart && i-- > 0 && groups.size() < 6;) {
    if (IsDigit(v[i])) {
      value += (v[i] - '0') * scale;
      scale *= 10;
    } else {
      groups.push_back(value);
      value = 0;
      scale = 1;
    }
    if (i == 0 && groups.size() < 6) groups.push_back(value);
  }
  UINT64 n = 0, weight = 1;
  for (UINT64 g : groups) {
    n += g * weight;
    weight *= 1000;
  }
  info.nFirmwareVersion = static_cast<INT64>(n);

  const std::string run(v + nRunStart, v + nRunEnd);
  Clear(info.szDeviceInfo);
  Clear(info.szVersion);
  if (!run.empty()) {
    SetCameraText(info.szDeviceInfo, ("v" + run).c_str());
    SetCameraText(info.szVersion, ("v" + run).c_str());
  }

  // Year, month, day.
  const std::vector<UINT64> d = LastDigitRuns(info.szFirmwareDateText, 3);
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
  const std::vector<UINT64> fw = LastDigitRuns(info.szFirmwareDateText, 3);
  info.nFirmwareDate = static_cast<INT32>(fw[0] * 10000 + fw[1] * 100 + fw[2]);

  char* b = info.szBootloaderVersion;
  for (size_t i = strnlen(b, sizeof(info.szBootloaderVersion)); i-- > 0 && (b[i] < 0x21 || b[i] > 0x7E);) b[i] = 0;

  // Month, day, year.
  const std::vector<UINT64> bl = LastDigitRuns(info.szBootloaderDate, 3);
  info.nBootloaderDate = static_cast<INT32>(bl[0] * 10000 + bl[2] * 100 + bl[1]);
}

void ParseRa32SDeviceInfo(const BYTE* pBlock, CameraInfo& info) { ParseTlcamDeviceInfo(pBlock, info, {" -", true}); }

void ParsePirl2DeviceInfo(const BYTE* pBlock, CameraInfo& info) { ParseTlcamDeviceInfo(pBlock, info, {" _", false}); }

void ParseOrvian1SDeviceInfo(const BYTE* pBlock, CameraInfo& info) {
  ParseTlcamDeviceInfo(pBlock, info, {" _-", true});
}
