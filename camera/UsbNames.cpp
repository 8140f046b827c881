/*
 * Names USB vendors and products by id. A lookup first checks a small fixed table. Otherwise it
 * loads the zipped list from the module's resources and scans it line by line with a callback,
 * which stops the scan once it has an answer. Each call of GetUSBVendorName or GetUSBProductName
 * loads and unpacks the list again; nothing is kept between calls.
 */
#include "camera/UsbNames.h"

#include <cstring>
#include <functional>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "camera_ids.h"
#include "core/ZipArchive.h"
#include "platform/Afx.h"

namespace {

struct FixedName {
  const wchar_t* pszVid;
  const wchar_t* pszPid;  // null: any product
  const wchar_t* pszName;
};

// Answers that take precedence over the list; ids compare exactly.
const FixedName kFixedVendors[] = {
    {L"04FC", nullptr, L"Sunplus Co. Ltd."},
    {L"0546", nullptr, L"Novatek Microelectronic Corp."},
};
const FixedName kFixedProducts[] = {
    {L"04FC", L"0171", L"808 #3, MD80 #3, GumPack #3 or similar cameras"},
    {L"0546", L"3304", L"#11, #16, #18, #20 and similar 808 cameras"},
    {L"0474", L"02DE", L"Sanyo Xacti or similar cameras"},
};

// A row with a null product matches every product of its vendor; the first matching row wins, so
// row order decides overlaps.
const wchar_t* FixedAnswer(const FixedName* pTable, size_t nCount, const CString& strVid, const CString& strPid) {
  for (size_t i = 0; i < nCount; ++i)
    if (strVid == pTable[i].pszVid && (!pTable[i].pszPid || strPid == pTable[i].pszPid)) return pTable[i].pszName;
  return nullptr;
}

using LineExaminer = std::function<bool(const std::wstring& line)>;  // true: stop

// The text of the list, unpacked from the program's own resources. A language library
// carries no list, so the program module is asked whatever the resource module is.
std::wstring LoadVendorList() {
  HINSTANCE hModule = AfxGetInstanceHandle();
  HRSRC hInfo = ::FindResourceW(hModule, MAKEINTRESOURCEW(IDR_USB_VENDOR_LIST), RT_RCDATA);
  HGLOBAL hData = hInfo ? ::LoadResource(hModule, hInfo) : nullptr;
  const void* pZip = hData ? ::LockResource(hData) : nullptr;
  if (!pZip) return {};
  ZipHandle* pHandle = OpenZipHandle(pZip, ::SizeofResource(hModule, hInfo), kZipMemory);
  if (!pHandle) return {};
  std::wstring text;
  ZipEntryInfo entry = {};
  if (GetZipItemInfo(pHandle, 0, &entry) == kZipOk && entry.nUncompressedSize > 0) {
    try {
      const unsigned nSize = static_cast<unsigned>(entry.nUncompressedSize);
      // One spare byte follows the entry. The text takes nSize / 2 characters, so an odd trailing
      // byte is dropped: an 11-byte entry gives 5 characters. A kZipMoreData result is still
      // accepted.
      std::vector<BYTE> buffer(nSize + 1, 0);
      const int nResult = UnzipZipItem(pHandle, 0, buffer.data(), nSize + 1, kZipMemory);
      if (nResult == kZipOk || nResult == kZipMoreData) {
        text.assign(reinterpret_cast<const wchar_t*>(buffer.data()), nSize / sizeof(wchar_t));
      }
    } catch (const std::bad_alloc&) {
      // An entry too large to allocate yields an empty list, so lookups return empty names.
      text.clear();
    }
  }
  CloseZipHandle(pHandle);
  return text;
}

// Hands every line to the examiner until it asks to stop. CR ends a line, LF is dropped.
void ScanList(const std::wstring& text, const LineExaminer& examine) {
  std::wstring line;
  for (wchar_t c : text) {
    if (c == L'\n') continue;
    if (c != L'\r') {
      line += c;
      continue;
    }
    if (examine(line)) return;
    line.clear();
  }
  // The text after the last CR is examined too, even when it is empty; its answer is not needed
  // because the scan ends anyway.
  if (!text.empty()) examine(line);
}

bool HasId(const std::wstring& line, size_t nAt, const CString& strId) {
  // Ids that are not exactly four characters long never match, and the line must hold all four
  // characters from nAt.
  return strId.GetLength() == 4 && line.size() >= nAt + 4 && line.compare(nAt, 4, strId.str()) == 0;
}

}  // namespace

CString FindVendorInList(const std::wstring& strList, const CString& strVid) {
  CString strId = strVid;
  strId.MakeLower();
  CString strName;
  ScanList(strList, [&](const std::wstring& line) {
    // A vendor line is the lower-case id, two gap characters and the name, so the name starts at
    // index 6; "04fc  Sunplus" gives "Sunplus". Lines of six characters or fewer carry no name and
    // are skipped.
    if (line.size() <= 6 || !HasId(line, 0, strId)) return false;
    strName = line.substr(6);
    return true;
  });
  return strName;
}

CString FindProductInList(const std::wstring& strList, const CString& strVid, const CString& strPid) {
  CString strVendor = strVid, strProduct = strPid;
  strVendor.MakeLower();
  strProduct.MakeLower();
  CString strName;
  // Set once the vendor's line is seen; product lines before it are ignored, since a product id
  // only means something under its vendor.
  bool bVendor = false;
  ScanList(strList, [&](const std::wstring& line) {
    if (line.size() <= 6) return false;
    if (HasId(line, 0, strVendor)) {
      bVendor = true;
      return false;
    }
    if (!bVendor) return false;
    if (line[0] != L'\t') return true;  // the vendor's products are over
    if (!HasId(line, 1, strProduct)) return false;
    // A product line is a tab, the id and two gap characters, so the name starts at index 7.
    strName = line.substr(7);
    return true;
  });
  return strName;
}

CString GetUSBVendorName(const CString& strVid) {
  if (const wchar_t* psz = FixedAnswer(kFixedVendors, std::size(kFixedVendors), strVid, CString())) return psz;
  return FindVendorInList(LoadVendorList(), strVid);
}

CString GetUSBProductName(const CString& strVid, const CString& strPid) {
  if (const wchar_t* psz = FixedAnswer(kFixedProducts, std::size(kFixedProducts), strVid, strPid)) return psz;
  return FindProductInList(LoadVendorList(), strVid, strPid);
}
