// Version texts from names, canonical package names from image contents, and the renaming
// of a downloaded forum package.
#include <algorithm>
#include <cstring>

#include "core/DigitGroups.h"
#include "core/ZipArchive.h"
#include "platform/CFile.h"
#include "platform/system/Clock.h"
#include "updates/CMyFWLib.h"
#include "updates/FWDownloadSteps.h"
#include "updates/FWImageMarkers.h"
#include "updates/FWPaths.h"

namespace {

// Leading decimal digits, saturating instead of overflowing.
int LeadingNumber(const CString& str) {
  // Example: "20120928_x" gives 20120928, "" gives 0, and "99999999999" gives 2147483647.
  long long n = 0;
  for (int i = 0; i < str.GetLength() && IsDigit(str[i]); ++i) {
    n = n * 10 + (str[i] - L'0');
    if (n > 0x7FFFFFFF) return 0x7FFFFFFF;
  }
  return static_cast<int>(n);
}

// The first "v" directly followed by a digit; -1 when none.
int FindVersionV(const CString& strLower, int nMinAfter) {
  // Digit positions need nMinAfter more characters after them. With 1, a "v1" that ends the text
  // is not found, but "v12" is.
  for (int i = 0; i + 1 + nMinAfter < strLower.GetLength(); ++i)
    if (strLower[i] == L'v' && IsDigit(strLower[i + 1])) return i;
  return -1;
}

// The first "." with a digit right before and after it, from the second character on.
int FindVersionPoint(const CString& str) {
  // Example: in "fw 1.2.3" this returns 4, the first point. A point at index 0 is never returned.
  for (int k = 1; k + 1 < str.GetLength(); ++k)
    if (str[k] == L'.' && IsDigit(str[k - 1]) && IsDigit(str[k + 1])) return k;
  return -1;
}

const wchar_t* const kO2Parts[] = {L"O2 App FW", L"O2 FW", L"O2 kernel", L"O2 rootfs"};

bool NamesO2Part(const CString& strLower) {
  for (const wchar_t* psz : kO2Parts)
    if (Contains(strLower, Lower(psz))) return true;
  return false;
}

// Unlike NamesO2Part, this compares case-sensitively and only at the start of the text.
bool StartsWithO2Part(const CString& str) {
  for (const wchar_t* psz : kO2Parts)
    if (str.Left(static_cast<int>(wcslen(psz))) == psz) return true;
  return false;
}

}  // namespace

CString CMyFWLib::GetVersionFromFileName(const CString& strName, CString& strFileName, int* pnBootloaderDate,
                                         int& nBuildKind) {
  strFileName.Empty();
  if (pnBootloaderDate) *pnBootloaderDate = 0;
  nBuildKind = 0;
  CString strLower = Lower(strName);
  // For bootloader names the version is the digits after the first 'v' that is followed by a
  // digit. Example: "RIVAZIVE_20120928_V3__Bootloader V3__.zip" gives "Bootloader V3", and the
  // text between the first two underscores gives date 20120928.
  bool bDated = Contains(strLower, L"rivazive") || Contains(strLower, L"vuzovav");
  if (bDated || Contains(strLower, L"bootloader")) {
    nBuildKind = 1;
    int nV = FindVersionV(strLower, 0);
    // With no such 'v', the build kind is still 1 but the version and file name stay empty.
    if (nV < 0) return CString();
    CString strVersion;
    for (int i = nV + 1; i < strLower.GetLength() && IsDigit(strLower[i]); ++i) strVersion += strLower[i];
    if (bDated && pnBootloaderDate) {
      int nFirst = strName.Find(L'_');
      if (nFirst >= 0) {
        int nSecond = strName.Find(L'_', nFirst + 1);
        CString strDate = nSecond < 0 ? strName.Mid(nFirst + 1) : strName.Mid(nFirst + 1, nSecond - nFirst - 1);
        *pnBootloaderDate = LeadingNumber(strDate);
      }
    }
    strFileName = strName;
    return L"Bootloader V" + strVersion;
  }

  // The version keeps only one point. "FWMICDVR_20130101_v1.23_mov.zip" gives "v1.23 MOV", while
  // "1.2.3" would give "v1.2".
  int k = FindVersionPoint(strLower);
  if (k < 0) return CString();
  int nStart = k;
  while (nStart > 0 && IsDigit(strLower[nStart - 1])) --nStart;
  int nEnd = k + 1;
  while (nEnd < strLower.GetLength() && IsDigit(strLower[nEnd])) ++nEnd;
  CString strVersion = strLower.Mid(nStart, nEnd - nStart);
  CString strResult;
  // "mov" is searched anywhere in the lower-cased name and is tested before "avi".
  if (Contains(strLower, L"mov")) {
    nBuildKind = 1;
    strResult.Format(L"v%s %s", strVersion.GetString(), L"MOV");
  } else if (Contains(strLower, L"avi")) {
    nBuildKind = 2;
    strResult.Format(L"v%s %s", strVersion.GetString(), L"AVI");
  } else {
    nBuildKind = 1;
    strResult.Format(L"v%s", strVersion.GetString());
  }
  strFileName = strName;
  return strResult;
}

// Unlike the file-name rule, every point is kept. "Ra32 FW 1.2.3.zip" scans "1.2.3." and trims it
// to "v1.2.3".
CString CMyFWLib::GetPackageVersionFromName(const CString& strName) {
  CString strLower = Lower(strName);
  int k = FindVersionPoint(strLower);
  if (k < 0) return CString();
  int nStart = k;
  while (nStart > 0 && IsDigit(strLower[nStart - 1])) --nStart;
  int nEnd = k;
  while (nEnd < strLower.GetLength() && (IsDigit(strLower[nEnd]) || strLower[nEnd] == L'.')) ++nEnd;
  CString strVersion = strLower.Mid(nStart, nEnd - nStart);
  strVersion.TrimRight(L'.');
  return L"v" + strVersion;
}

CString CMyFWLib::GetO2VersionFromName(const CString& strName, CString& strFileName, int& nNumber1, int& nNumber2) {
  strFileName.Empty();
  nNumber1 = nNumber2 = 0;
  CString strPlain(strName);
  // "%20" becomes a space so names taken from URLs match the part names.
  strPlain.Replace(L"%20", L" ");
  if (!NamesO2Part(Lower(strPlain))) return CString();
  int i = strPlain.GetLength() - 1;
  while (i > 0 && !IsDigit(strPlain[i])) --i;
  if (i < 0 || !IsDigit(strPlain[i])) return CString();
  int nEnd = i + 1;
  while (i >= 0 && (IsDigit(strPlain[i]) || strPlain[i] == L'.')) --i;
  int nVersionStart = i + 1;
  int nPrefixStart = i + 1;
  while (nPrefixStart > 0 && strPlain[nPrefixStart - 1] != L'/' && strPlain[nPrefixStart - 1] != L'\\') --nPrefixStart;
  if (nEnd <= nVersionStart) return CString();
  strFileName = strName;
  // The result is the whole name from the last separator up to the last digit.
  // "O2%20FW%20v1.2.3.zip" gives "O2 FW v1.2.3".
  return strPlain.Mid(nPrefixStart, nEnd - nPrefixStart);
}

// ---------------------------------------------------------------------------------------
// Image markers

namespace {

// Windows overlap by half: each step keeps the last 512 bytes and reads 512 new ones.
constexpr int kWindow = 1024;
constexpr int kStep = 512;

enum class Reading { Plain, SecondZero, Colon };
enum class Naming { DateVersion, ShortBootloader, BootloaderDate, Orvian2 };

struct MarkerPass {
  const char* pszMarker;
  const wchar_t* pszKindText;
  Reading reading;
  Naming naming;
};

// Passes run in this order, and the first pass that yields a name ends the search.
const MarkerPass kPasses[] = {
    {"TLCAM", L"FWTLCAM", Reading::Plain, Naming::DateVersion},
    {"MicroDVR", L"FWMICDVR", Reading::Plain, Naming::DateVersion},
    {"LDVRv", L"VUZOVAV", Reading::Plain, Naming::ShortBootloader},
    {"RIVAZIVE", L"RIVAZIVE", Reading::Colon, Naming::BootloaderDate},
    {"software version:", L"TLC.S001.MB00100000", Reading::SecondZero, Naming::Orvian2},
};

// Bytes go through signed char, so with a 16-bit wchar_t the bytes 0x80 to 0xFF become 0xFF80 to
// 0xFFFF rather than Latin-1 characters.
wchar_t ByteChar(BYTE b) { return static_cast<wchar_t>(static_cast<signed char>(b)); }

// Reading starts at the marker itself and never runs past the window's end. Plain stops at the
// first zero. SecondZero skips the first zero and stops at the second. Colon turns zeros into
// spaces until a colon has been read, and then the next zero stops it.
CString ReadText(const BYTE* pWindow, int nPos, Reading reading) {
  CString str;
  bool bSeenZero = false, bSeenColon = false;
  for (int i = nPos; i < kWindow; ++i) {
    BYTE b = pWindow[i];
    if (reading == Reading::Plain && b == 0) break;
    if (reading == Reading::SecondZero && b == 0) {
      if (bSeenZero) break;
      bSeenZero = true;
      continue;
    }
    if (reading == Reading::Colon) {
      if (b == 0 && bSeenColon) break;
      if (b == 0) {
        str += L' ';
      } else {
        if (b == ':') bSeenColon = true;
        str += ByteChar(b);
      }
      // Text that is exactly "RIVAZIVE.BIN" gives an empty name, so the search moves on to the
      // marker's next occurrence.
      if (str.GetLength() == 12 && str == L"RIVAZIVE.BIN") return CString();
      continue;
    }
    str += ByteChar(b);
  }
  return str;
}

// Example: "TLCAM 2013/01/05 v1.2.3 mov" loses its date, giving "20130105", and then "v1.2.3". The
// remaining text contains " mov", so the name is "FWTLCAM_20130105_v1.2.3_mov.zip". The " mov" and
// " avi" tests are case-sensitive.
CString NameDateVersion(CString strText, const wchar_t* pszKindText) {
  if (strText.GetLength() <= 20) return CString();
  CString strDate;
  for (int k = 0; k < strText.GetLength(); ++k) {
    if (!IsDigit(strText[k])) continue;
    // The first digit with fewer than ten characters from it to the end ends the search without a
    // date.
    if (strText.GetLength() < k + 10) return CString();
    if (strText[k + 4] != L'/' || strText[k + 7] != L'/') continue;
    CString strCandidate = strText.Mid(k, 4) + strText.Mid(k + 5, 2) + strText.Mid(k + 8, 2);
    bool bDigits = true;
    for (int i = 0; i < strCandidate.GetLength(); ++i) bDigits = bDigits && IsDigit(strCandidate[i]);
    if (!bDigits) continue;
    strDate = strCandidate;
    strText.Delete(k, 10);
    break;
  }
  if (strDate.IsEmpty()) return CString();
  CString strLower = Lower(strText);
  int nV = FindVersionV(strLower, 1);
  if (nV < 0) return CString();
  int nEnd = nV + 1;
  while (nEnd < strLower.GetLength() && (IsDigit(strLower[nEnd]) || strLower[nEnd] == L'.')) ++nEnd;
  CString strVersion = strLower.Mid(nV, nEnd - nV);
  strText.Delete(nV, nEnd - nV);
  CString strName;
  if (Contains(strText, L" mov"))
    strName.Format(L"%s_%s_%s_%s.zip", pszKindText, strDate.GetString(), strVersion.GetString(), L"mov");
  else if (Contains(strText, L" avi"))
    strName.Format(L"%s_%s_%s_%s.zip", pszKindText, strDate.GetString(), strVersion.GetString(), L"avi");
  else
    strName.Format(L"%s_%s_%s.zip", pszKindText, strDate.GetString(), strVersion.GetString());
  return strName;
}

CString NameShortBootloader(const CString& strText) {
  if (strText.GetLength() <= 8) return CString();
  CString strName;
  // The text starts with the marker, so characters 4 to 7 are the marker's 'v' and the three
  // characters after it. "LDVRv012..." gives "VUZOVAV_v012.zip".
  strName.Format(L"%s_%s.zip", L"VUZOVAV", strText.Mid(4, 4).GetString());
  return strName;
}

CString NameBootloaderDate(const CString& strText) {
  if (strText.GetLength() <= 20) return CString();
  int s = strText.Find(L'/') - 2;
  if (s < 0 || strText.GetLength() <= s + 9) return CString();
  // The year comes from after the two two-digit fields: "09/28/2012" gives "20120928".
  CString strDate = strText.Mid(s + 6, 4) + strText.Mid(s, 2) + strText.Mid(s + 3, 2);
  for (int i = 0; i < strDate.GetLength(); ++i)
    if (!IsDigit(strDate[i])) return CString();
  int nDate = LeadingNumber(strDate);
  // Only these two dates match exactly; any later date gives V4 and any other earlier date V1.
  // 20120928 gives "RIVAZIVE_20120928_V3__Bootloader V3__.zip", which GetVersionFromFileName reads
  // back as "Bootloader V3".
  const wchar_t* pszLabel = nDate == 20111104 ? L"V2" : nDate == 20120928 ? L"V3" : nDate > 20120928 ? L"V4" : L"V1";
  CString strName;
  strName.Format(L"%s_%s_%s__Bootloader %s__.zip", L"RIVAZIVE", strDate.GetString(), pszLabel, pszLabel);
  return strName;
}

// A run without a digit is refused: every such image would get the one name "O2 FW v.zip",
// each rename replacing the package stored before under it, and the store would read that
// name back as version "O2" (the digit of the part name).
CString NameOrvian2(const CString& strText) {
  if (strText.GetLength() <= 17) return CString();
  int i = strText.GetLength() - 1;
  bool bDigit = false;
  // The scan stops at index 1. Example: "software version: 1.0.2" keeps "1.0.2" and gives "O2 FW
  // v1.0.2.zip".
  for (; i >= 1 && (IsDigit(strText[i]) || strText[i] == L'.'); --i) bDigit = bDigit || IsDigit(strText[i]);
  if (!bDigit) return CString();
  CString strVersion = strText.Mid(i + 1);
  CString strName;
  strName.Format(L"O2 FW v%s.zip", strVersion.GetString());
  return strName;
}

CString ApplyNaming(const MarkerPass& pass, const CString& strText) {
  switch (pass.naming) {
    case Naming::DateVersion:
      return NameDateVersion(strText, pass.pszKindText);
    case Naming::ShortBootloader:
      return NameShortBootloader(strText);
    case Naming::BootloaderDate:
      return NameBootloaderDate(strText);
    case Naming::Orvian2:
      return NameOrvian2(strText);
  }
  return CString();
}

// Searches one window; a marker has to end at or before position 1023 - L, before the
// window's last L bytes (the next window sees it again with the text after it).
bool SearchWindow(const BYTE* pWindow, const MarkerPass& pass, CString& strName) {
  int nLength = static_cast<int>(strlen(pass.pszMarker));
  // For a 5-byte marker, positions 0 to 1014 are tried.
  for (int p = 0; p + nLength - 1 <= kWindow - 1 - nLength; ++p) {
    if (memcmp(pWindow + p, pass.pszMarker, nLength) != 0) continue;
    strName = ApplyNaming(pass, ReadText(pWindow, p, pass.reading));
    // When the naming refuses the text, later occurrences in the same window are still tried.
    if (!strName.IsEmpty()) return true;
  }
  return false;
}

// Reads up to nCount bytes; the rest of the room is cleared so no earlier bytes are searched.
int Fill(IImageSource& source, BYTE* p, int nCount) {
  int nRead = source.Read(p, static_cast<UINT>(nCount));
  if (nRead > 0 && nRead < nCount) memset(p + nRead, 0, nCount - nRead);
  return nRead;
}

// 1 found, 0 not, -2 read error.
int RunPass(IImageSource& source, const MarkerPass& pass, CString& strName) {
  // Every pass reads from the start of the image, so a failed rewind counts as a read error.
  if (!source.Rewind()) return -2;
  BYTE window[kWindow] = {};
  int nRead = Fill(source, window, kWindow);
  if (nRead < 0) return -2;
  if (nRead == 0) return 0;
  for (;;) {
    if (SearchWindow(window, pass, strName)) return 1;
    // The second half becomes the first half. Its bytes are searched again, together with the new
    // bytes that follow them.
    memmove(window, window + kStep, kStep);
    nRead = Fill(source, window + kStep, kStep);
    if (nRead < 0) return -2;
    // The last, partly filled window has already been searched, so no new bytes means not found.
    if (nRead == 0) return 0;
  }
}

class FileImageSource : public IImageSource {
 public:
  explicit FileImageSource(CFile& file) : m_file(file) {}
  // File exceptions become false or -1, which RunPass reports as -2.
  bool Rewind() override {
    try {
      m_file.SeekToBegin();
      return true;
    } catch (CFileException&) {
      return false;
    }
  }
  int Read(BYTE* pBuffer, UINT nCount) override {
    try {
      return static_cast<int>(m_file.Read(pBuffer, nCount));
    } catch (CFileException&) {
      return -1;
    }
  }

 private:
  CFile& m_file;
};

class MemoryImageSource : public IImageSource {
 public:
  MemoryImageSource(const BYTE* pData, size_t nSize) : m_pData(pData), m_nSize(nSize) {}
  bool Rewind() override {
    m_nPos = 0;
    return true;
  }
  int Read(BYTE* pBuffer, UINT nCount) override {
    // The read is limited to the bytes left, so it returns 0 at the end.
    size_t n = std::min<size_t>(nCount, m_nSize - m_nPos);
    if (n) memcpy(pBuffer, m_pData + m_nPos, n);
    m_nPos += n;
    return static_cast<int>(n);
  }

 private:
  const BYTE* m_pData;
  size_t m_nSize;
  size_t m_nPos = 0;
};

}  // namespace

int EvalImageVersion(IImageSource& source, CString& strName) {
  strName.Empty();
  for (const MarkerPass& pass : kPasses) {
    int nResult = RunPass(source, pass, strName);
    // Both a found name and a read error end the passes.
    if (nResult != 0) return nResult;
  }
  strName.Empty();
  return 0;
}

int EvalImageBytes(const BYTE* pData, size_t nSize, CString& strName) {
  MemoryImageSource source(pData, nSize);
  return EvalImageVersion(source, strName);
}

int CMyFWLib::EvalFWVersion(const CString& strImagePath, CString& strPackageName) {
  strPackageName.Empty();
  CFileStatus status;
  // A missing file gives 0, and a file that cannot be opened gives -1.
  if (!CFile::GetStatus(strImagePath, status)) return 0;
  CFile file;
  if (!file.Open(strImagePath, CFile::modeRead | CFile::shareDenyNone)) return -1;
  FileImageSource source(file);
  int nResult = EvalImageVersion(source, strPackageName);
  // Abort closes the file without throwing.
  file.Abort();
  return nResult;
}

// ---------------------------------------------------------------------------------------
// Names from the package name and the image's date

namespace {

// Backward scan of a version at the end of a package name (the first character is never
// looked at). Firmware versions need a point; bootloader versions end at any other character.
CString ScanVersion(const CString& strName, bool bBootloader) {
  CString strVersion;
  bool bPoint = false;
  // Example: "Foo 1.2.3" is read backward as '3', '.', '2', and the second point stops the scan,
  // giving "2.3". Non-digits and points before the first digit are skipped.
  for (int i = strName.GetLength() - 1; i >= 1; --i) {
    wchar_t c = strName[i];
    if (IsDigit(c)) {
      strVersion.Insert(0, c);
    } else if (c == L'.') {
      if (strVersion.IsEmpty()) continue;
      if (bPoint) break;
      bPoint = true;
      strVersion.Insert(0, c);
    } else {
      if (strVersion.IsEmpty()) continue;
      break;
    }
  }
  if (bBootloader) {
    if (!strVersion.IsEmpty() && strVersion[0] == L'.') strVersion.Delete(0);
    if (strVersion.IsEmpty()) return CString();
  } else if (!bPoint || strVersion.GetLength() < 2) {
    return CString();
  }
  // A result that starts or ends with a point is refused: "x.5" read as firmware gives ".5", which
  // is refused.
  if (!IsDigit(strVersion[0]) || !IsDigit(strVersion[strVersion.GetLength() - 1])) return CString();
  return strVersion;
}

}  // namespace

int CMyFWLib::MakeFWZipName(const FILETIME& zipTime, const CString& strImagePath, const CString& strPackageName,
                            CString& strOutName, int nKind) {
  strOutName.Empty();
  // A kind 3 name that already starts with a part name is used as it is.
  if (nKind == 3 && StartsWithO2Part(strPackageName)) {
    strOutName = strPackageName;
    return 1;
  }
  SYSTEMTIME st = {};
  // The creation time is used without conversion to local time. The local clock is used only when
  // that conversion fails.
  if (!::FileTimeToSystemTime(&zipTime, &st)) sys::Clock().LocalTime(&st);
  CString strImage = Upper(strImagePath);
  // Only '/' is treated as a separator. The image is then recognised by the name it contains.
  int nSlash = strImage.ReverseFind(L'/');
  if (nSlash > 0) strImage = strImage.Mid(nSlash + 1);

  if (Contains(strImage, L"FWTLCAM")) {
    CString strVersion = ScanVersion(strPackageName, false);
    if (strVersion.IsEmpty()) return 0;
    strOutName.Format(L"FWTLCAM_%04d%02d%02d_v%s.zip", st.wYear, st.wMonth, st.wDay, strVersion.GetString());
  } else if (Contains(strImage, L"FWMICDVR")) {
    CString strVersion = ScanVersion(strPackageName, false);
    CString strLower = Lower(strPackageName);
    const wchar_t* pszBuild = Contains(strLower, L"mov") ? L"mov" : Contains(strLower, L"avi") ? L"avi" : nullptr;
    if (strVersion.IsEmpty() || !pszBuild) return 0;
    strOutName.Format(L"FWMICDVR_%04d%02d%02d_v%s_%s.zip", st.wYear, st.wMonth, st.wDay, strVersion.GetString(),
                      pszBuild);
  } else if (Contains(strImage, L"VUZOVAV")) {
    CString strVersion = ScanVersion(strPackageName, true);
    if (strVersion.IsEmpty()) return 0;
    while (strVersion.GetLength() < 3) strVersion.Insert(0, L'0');
    strOutName.Format(L"VUZOVAV_%04d%02d%02d_v%s.zip", st.wYear, st.wMonth, st.wDay, strVersion.GetString());
  } else if (Contains(strImage, L"RIVAZIVE")) {
    CString strVersion = ScanVersion(strPackageName, true);
    if (strVersion.IsEmpty()) return 0;
    strOutName.Format(L"RIVAZIVE_%04d%02d%02d_v%s__Bootloader v%s__.zip", st.wYear, st.wMonth, st.wDay,
                      strVersion.GetString(), strVersion.GetString());
  } else {
    return 0;
  }
  return 1;
}

// ---------------------------------------------------------------------------------------
// Renaming a downloaded package

namespace {

struct ImageNames {
  int nKind;
  const wchar_t* pszBootloader;  // null: none
  const wchar_t* pszFirmware;
};

// Kinds without a row here are renamed by neither image nor table; their package keeps its name.
const ImageNames kImageNames[] = {
    {1, L"RIVAZIVE.BIN", L"FWMICDVR.BIN"}, {2, L"VUZOVAV.BIN", L"FWTLCAM.BIN"}, {4, nullptr, L"FWTPMN.BRN"},
    {5, nullptr, L"FWTP2C.BRN"},           {9, nullptr, L"Velk4K FW"},
};

const ImageNames* FindImageNames(int nKind) {
  for (const ImageNames& names : kImageNames)
    if (names.nKind == nKind) return &names;
  return nullptr;
}

// Moves a package to its new name, replacing an older package only once the move succeeds.
bool MovePackage(const CString& strFrom, const CString& strTo) {
  // MOVEFILE_COPY_ALLOWED lets the move cross volumes by copying and then deleting. The result is
  // not read by the callers.
  return ::MoveFileExW(strFrom, strTo, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED) != FALSE;
}

}  // namespace

int CMyFWLib::CreateFWZipFile(CFWEntry* pEntry) {
  CString strPath = pEntry->m_strFolder + pEntry->m_strFileName;
  LogFormat(L"CreateFWZipFile [%s]", strPath.GetString());
  CString strNewName;
  const ImageNames* pNames = FindImageNames(pEntry->m_nKind);
  ZipHandle* hZip = pNames ? OpenZipHandle(strPath.GetString(), 0, kZipFileName) : nullptr;
  if (hZip) {
    ZipEntryInfo info = {};
    // Items are tried in archive order. Empty items, and items whose upper-cased name holds
    // neither image name, are skipped.
    for (int i = 0; GetZipItemInfo(hZip, i, &info) == kZipOk; ++i) {
      if (info.nCompressedSize == 0) continue;
      CString strItem = Upper(WithoutFolderPart(info.szName));
      bool bBoot = pNames->pszBootloader && Contains(strItem, pNames->pszBootloader);
      if (!bBoot && !Contains(strItem, pNames->pszFirmware)) continue;
      // The image is read from a file of the run's own: a file of the image's name in the
      // folder is the user's.
      const CString strImage = bBoot ? pNames->pszBootloader : pNames->pszFirmware;
      CRunFile image;
      Log(L"CreateFWZipFile - step1");
      int nUnzip = image.Create(pEntry->m_strFolder, kImagePrefix)
                       ? UnzipZipItem(hZip, i, image.Handle(), 0, kZipFileHandle)
                       : kZipErrCreate;
      image.Close();
      Log(L"CreateFWZipFile - step2");
      // A failed extraction moves on to the next matching item. The first item that extracts ends
      // the loop, whether or not a name comes of it.
      if (nUnzip != kZipOk) continue;
      Log(L"CreateFWZipFile - step3");
      LogFormat(L"CreateFWZipFile - step4 {sFileName=%s}", info.szName);
      // A name read from the image that is shorter than five characters is treated like a failed
      // read.
      if (EvalFWVersion(image.Path(), strNewName) < 1 || strNewName.GetLength() < 5) {
        Log(L"CreateFWZipFile [EvalFWVersion() FAILED!]- step4");
        // The table's image name is passed as the path, so its text picks the name's format. The
        // archive item's creation time supplies the date.
        MakeFWZipName(info.ftCreation, strImage, pEntry->m_strFileName, strNewName, pEntry->m_nKind);
      }
      Log(L"CreateFWZipFile - step5");
      Log(L"CreateFWZipFile - break");
      break;
    }
  }
  Log(L"CreateFWZipFile - step6");
  if (hZip) CloseZipHandle(hZip);

  // A name read from an image is outside input: only a plain file name becomes a path.
  if (!strNewName.IsEmpty() && IsPlainFileName(strNewName)) {
    CString strNewPath = pEntry->m_strFolder + strNewName;
    if (strNewPath != strPath) Log(L"CreateFWZipFile - step7");
    Log(L"CreateFWZipFile - step8");
    if (strNewPath != strPath) MovePackage(strPath, strNewPath);
  }
  Log(L"CreateFWZipFile - exit");
  // Returns 1 whether or not the package was renamed.
  return 1;
}

int CMyFWLib::CreateFWZipFileOrvian2(CFWEntry* pEntry) {
  CString strName = pEntry->m_strFileName;
  // When the URL names a ".zip" without "attachmentid" and the name lacks ".zip", the download is
  // looked for at the name with ".zip" added.
  bool bAddZip = !Contains(Lower(pEntry->m_strURL), L"attachmentid") && Contains(Lower(pEntry->m_strURL), L".zip") &&
                 !Contains(Lower(strName), L".zip");
  CString strPath = pEntry->m_strFolder + strName + (bAddZip ? L".zip" : L"");
  LogFormat(L"CreateFWZipFileOrvian2 [%s]", strPath.GetString());
  if (NamesO2Part(Lower(strName)) && IsPlainFileName(strName)) {
    // The target always ends in ".zip". In the case above the paths are equal and nothing moves;
    // with an "attachmentid" URL, "O2 FW v1" moves to "O2 FW v1.zip".
    CString strNewPath = pEntry->m_strFolder + strName + (Contains(Lower(strName), L".zip") ? L"" : L".zip");
    if (strNewPath != strPath) {
      Log(L"CreateFWZipFileOrvian2 - step8");
      MovePackage(strPath, strNewPath);
    }
    FileExists(strNewPath);
  }
  Log(L"CreateFWZipFileOrvian2 - exit");
  return 1;
}
