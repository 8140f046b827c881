#include "updates/FWPackageText.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/DigitGroups.h"
#include "updates/FWPaths.h"
#include "updates/ReplyReading.h"

namespace {

// A text item larger than this is read only this far: a package cannot make us hold more.
constexpr long kMaxTextBytes = 1024 * 1024;

// What one package's texts may cost, whatever it holds: the items looked at, the text items
// opened and, since a text ends at its first zero byte, the bytes inflated (each text, and at
// most one piece past it). A real package holds a few items and a text or two.
constexpr int kMaxPackageItems = 1024;
constexpr int kMaxTextItems = 64;
constexpr unsigned kTextPiece = 4096;

// The items of one package as its texts are read from it, within those bounds.
class CPackageItems {
 public:
  explicit CPackageItems(ZipHandle* hZip) : m_hZip(hZip) {}
  // The information of item nIndex; false past the package's last item or the items looked at.
  bool Item(int nIndex, ZipEntryInfo& info) const {
    return nIndex < kMaxPackageItems && GetZipItemInfo(m_hZip, nIndex, &info) == kZipOk;
  }
  // False once no further text item may be opened.
  bool MayOpen() const { return m_nOpened < kMaxTextItems; }
  // The item's bytes up to its first zero byte (at most nSize), through the ANSI code page;
  // empty when the item fails to inflate, or no further text item may be opened.
  CString Text(int nIndex, long nSize);

 private:
  ZipHandle* m_hZip;
  int m_nOpened = 0;
};

CString CPackageItems::Text(int nIndex, long nSize) {
  if (!MayOpen()) return CString();
  ++m_nOpened;
  const size_t nRoom = static_cast<size_t>(std::clamp(nSize, 0L, kMaxTextBytes));
  std::string text;
  std::vector<char> piece(kTextPiece);
  // Piece by piece until the text ends: what the item holds after its first zero byte is no
  // part of it and is not inflated.
  while (text.size() < nRoom) {
    const unsigned nWant = static_cast<unsigned>(std::min<size_t>(kTextPiece, nRoom - text.size()));
    std::fill_n(piece.begin(), nWant, '\0');
    const int nResult = UnzipZipItem(m_hZip, nIndex, piece.data(), nWant, kZipMemory);
    if (nResult == kZipOk) break;  // the item ended
    if (nResult != kZipMoreData) return CString();
    const size_t nText = strnlen(piece.data(), nWant);
    text.append(piece.data(), nText);
    if (nText < nWant) break;
  }
  return AnsiToWide(text.data(), static_cast<int>(text.size()));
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
  CPackageItems items(hZip);
  ZipEntryInfo info = {};
  for (int i = 0; strDescription.GetLength() < nCap && items.MayOpen() && items.Item(i, info); ++i) {
    if (info.nCompressedSize <= 0 || !Contains(Lower(info.szName), L".txt")) continue;
    const long nRoom = nCap - strDescription.GetLength();
    strDescription += items.Text(i, std::min(info.nUncompressedSize, nRoom));
  }
}

void ReadNewerPackageInfo(ZipHandle* hZip, CString& strKernel, CString& strRootfs, CString& strDescription) {
  CPackageItems items(hZip);
  ZipEntryInfo info = {};
  for (int i = 0; items.Item(i, info); ++i) {
    CString strLower = Lower(info.szName);
    if (info.nCompressedSize > 0) {
      if (strDescription.IsEmpty() && items.MayOpen() && IsReadMe(strLower))
        strDescription = items.Text(i, info.nUncompressedSize);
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
