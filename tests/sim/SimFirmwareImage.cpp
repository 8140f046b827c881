/*
 * Collects the files matching a pattern in a folder, reads each for a marked version text, and
 * deletes every one. It returns the version found. PackedVersion turns a dotted version into one
 * number that compares in order.
 */
#include "sim/SimFirmwareImage.h"

#include <windows.h>

#include <vector>

#include "support/FileBytes.h"

namespace sim {

namespace {

constexpr char kMarker[] = "KAVRIN-FW-VERSION=";

std::string VersionIn(const std::string& bytes) {
  const size_t nAt = bytes.find(kMarker);
  if (nAt == std::string::npos) return std::string();
  const size_t nStart = nAt + sizeof(kMarker) - 1;
  // The version runs from just after the marker to the next NUL or to the end of the bytes; no
  // marker gives an empty text.
  const size_t nEnd = bytes.find('\0', nStart);
  return bytes.substr(nStart, (nEnd == std::string::npos ? bytes.size() : nEnd) - nStart);
}

}  // namespace

std::string TakeFirmwareImages(const std::wstring& strFolder, const wchar_t* pszPattern) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW data;
  HANDLE h = ::FindFirstFileW((strFolder + L"\\" + pszPattern).c_str(), &data);
  if (h != INVALID_HANDLE_VALUE) {
    do
      if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(data.cFileName);
    while (::FindNextFileW(h, &data));
    ::FindClose(h);
  }
  std::string strVersion;
  for (const std::wstring& strName : names) {
    const std::wstring strPath = strFolder + L"\\" + strName;
    const std::string strFound = VersionIn(testsupport::ReadFileBytes(strPath));
    // When several files carry a version the last one read wins; each matched file is deleted
    // either way.
    if (!strFound.empty()) strVersion = strFound;
    ::DeleteFileW(strPath.c_str());
  }
  return strVersion;
}

long long PackedVersion(const std::string& strVersion) {
  long long nGroups[4] = {0, 0, 0, 0};
  int nGroup = 0;
  for (char c : strVersion) {
    if (c == '.' && nGroup < 3) ++nGroup;
    // Other characters are skipped, and dots past the fourth group are ignored so their digits run
    // on in it; "1.2.3" packs as 1002003000, three decimal places per group.
    if (c >= '0' && c <= '9') nGroups[nGroup] = nGroups[nGroup] * 10 + (c - '0');
  }
  return ((nGroups[0] * 1000 + nGroups[1]) * 1000 + nGroups[2]) * 1000 + nGroups[3];
}

}  // namespace sim
