#include "updates/FWPackageText.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/DigitGroups.h"
#include "updates/FWPaths.h"
#include "updates/ReplyReading.h"

namespace {

// A text item larger than this is read only this far: a package cannot make us hold more.
constexpr long kMaxTextBytes = 1024 * 1024;

// The item's bytes up to its first zero byte (at most nSize), through the ANSI code page.
CString ReadTextItem(ZipHandle* hZip, int nIndex, long nSize) {
  std::vector<char> buffer(static_cast<size_t>(std::clamp(nSize, 0L, kMaxTextBytes)) + 1, 0);
  const size_t nRoom = buffer.size() - 1;
  // One read fills the room unless the item ends first. The text ends at its first zero
  // byte: what the item holds after it, in this read or further on, is no part of it.
  if (nRoom == 0 || UnzipZipItem(hZip, nIndex, buffer.data(), static_cast<unsigned>(nRoom), kZipMemory) != kZipMoreData)
    return CString();
  return AnsiToWide(buffer.data(), static_cast<int>(strnlen(buffer.data(), nRoom)));
}

// Digits and points of a part folder's name, read backwards from the folder's end.
void PrependPartVersion(const CString& strName, int nAt, CString& strVersion) {
  int nSlash = strName.Find(L'/', nAt);
  CString strPart = nSlash < 0 ? strName.Mid(nAt) : strName.Mid(nAt, nSlash - nAt);
  for (int i = strPart.GetLength() - 1; i >= 1; --i) {
    if (!IsDigit(strPart[i]) && strPart[i] != L'.') break;
    strVersion.Insert(0, strPart[i]);
  }
}

bool IsReadMe(const CString& strLower) {
  return Contains(strLower, L"read me first.txt") || Contains(strLower, L"readme.txt") ||
         (strLower.GetLength() > 4 && strLower.Right(4) == L".txt");
}

}  // namespace

void ReadImagePackageText(ZipHandle* hZip, CString& strDescription) {
  // A byte gives at most one character, so reading no more bytes than there is room for
  // keeps the text within its cap, and no item is opened once it is full.
  const long nCap = static_cast<long>(kCapDescription);
  ZipEntryInfo info = {};
  for (int i = 0; strDescription.GetLength() < nCap && GetZipItemInfo(hZip, i, &info) == kZipOk; ++i) {
    if (info.nCompressedSize <= 0 || !Contains(Lower(info.szName), L".txt")) continue;
    const long nRoom = nCap - strDescription.GetLength();
    strDescription += ReadTextItem(hZip, i, std::min(info.nUncompressedSize, nRoom));
  }
}

void ReadNewerPackageInfo(ZipHandle* hZip, CString& strKernel, CString& strRootfs, CString& strDescription) {
  ZipEntryInfo info = {};
  for (int i = 0; GetZipItemInfo(hZip, i, &info) == kZipOk; ++i) {
    CString strLower = Lower(info.szName);
    if (info.nCompressedSize > 0) {
      if (strDescription.IsEmpty() && IsReadMe(strLower))
        strDescription = ReadTextItem(hZip, i, info.nUncompressedSize);
      continue;
    }
    int nAt = strLower.Find(L"o2 kernel");
    if (nAt >= 0) {
      PrependPartVersion(strLower, nAt, strKernel);
    } else if ((nAt = strLower.Find(L"o2 rootfs")) >= 0) {
      PrependPartVersion(strLower, nAt, strRootfs);
    }
  }
}

size_t ReadPackageBytes(const unsigned char* pData, size_t nSize) {
  ZipHandle* hZip = OpenZipHandle(pData, static_cast<unsigned>(std::min<size_t>(nSize, 0xFFFFFFFFu)), kZipMemory);
  if (!hZip) return 0;
  CString strDescription, strKernel, strRootfs;
  ReadImagePackageText(hZip, strDescription);
  const size_t nImageText = static_cast<size_t>(strDescription.GetLength());
  strDescription.Empty();
  ReadNewerPackageInfo(hZip, strKernel, strRootfs, strDescription);
  CloseZipHandle(hZip);
  return nImageText;
}
