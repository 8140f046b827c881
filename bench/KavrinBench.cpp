// kavrin_bench crc32 FILE            CRC-32 of a file with CCrc32Dynamic
// kavrin_bench unzip ZIPFILE OUTDIR  extracts every item of an archive into OUTDIR
// kavrin_bench patch FILE TIMESCALE [DESTDIR]  sets a media file's time scale (in place, or
//                                    the patched copy into DESTDIR)
// These print what they did and, last, the throughput as "<number> MB/s" (MB = 10^6 bytes).
// kavrin_bench startup [ROUNDS]      the main dialog until shown and idle, against a bare dialog
//                                    and the floors; prints the times and, last, the ratios
// kavrin_bench messages [COUNT]      a message to a control of our window layer against a plain
//                                    control of its class; prints both and, last, the larger ratio
// kavrin_bench merge [ITEMS]         a maker's listing of ITEMS files scanned, sorted and merged;
//                                    prints the times and, last, the whole time as read
// kavrin_bench forum [LINKS]         an Orvian2 forum page of LINKS direct links read and merged,
//                                    at a quarter, half and all of them; prints, last, the whole time
// kavrin_bench pkgtext [ITEMS]       a package of ITEMS text items led by a zero byte read in memory
//                                    and listed by the local store; prints, last, the list's time
// kavrin_bench settle [ROUNDS]       a card holding the most one arrival settles, settled; prints
//                                    the card calls and, last, the median time
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>

#include "core/CCrc32Dynamic.h"
#include "core/ZipArchive.h"
#include "platform/CString.h"
#include "tools/TimeScalePatch.h"

namespace {

class Stopwatch {
 public:
  Stopwatch() {
    ::QueryPerformanceFrequency(&m_freq);
    ::QueryPerformanceCounter(&m_start);
  }
  double Seconds() const {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart - m_start.QuadPart) / static_cast<double>(m_freq.QuadPart);
  }

 private:
  LARGE_INTEGER m_freq, m_start;
};

void PrintRate(ULONGLONG nBytes, double dSeconds) {
  std::printf("%llu bytes in %.3f s\n", nBytes, dSeconds);
  std::printf("%.1f MB/s\n", dSeconds > 0 ? static_cast<double>(nBytes) / 1e6 / dSeconds : 0.0);
}

int BenchCrc32(const wchar_t* pszFile) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExW(pszFile, GetFileExInfoStandard, &data)) {
    std::fprintf(stderr, "cannot read %ls\n", pszFile);
    return 1;
  }
  ULONGLONG nSize = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  Stopwatch watch;
  CCrc32Dynamic crc;
  crc.BuildTable();
  DWORD dwCrc = 0;
  DWORD dwError = crc.CalcFileCrc32(pszFile, &dwCrc);
  double dSeconds = watch.Seconds();
  if (dwError != 0) {
    std::fprintf(stderr, "error %lu\n", dwError);
    return 1;
  }
  std::printf("crc32 %08lx\n", dwCrc);
  PrintRate(nSize, dSeconds);
  return 0;
}

int BenchUnzip(const wchar_t* pszZip, const wchar_t* pszOutDir) {
  Stopwatch watch;
  ZipHandle* h = OpenZipHandle(pszZip, 0, kZipFileName);
  if (!h) {
    std::fprintf(stderr, "cannot open %ls (0x%x)\n", pszZip, GetLastZipResult());
    return 1;
  }
  ZipEntryInfo info;
  GetZipItemInfo(h, -1, &info);
  int nItems = info.nIndex;
  ULONGLONG nBytes = 0;
  int nResult = kZipOk;
  CString strFolder(pszOutDir);
  if (!strFolder.IsEmpty() && strFolder[strFolder.GetLength() - 1] != L'\\') strFolder += L'\\';
  for (int i = 0; i < nItems && nResult == kZipOk; ++i) {
    nResult = GetZipItemInfo(h, i, &info);
    if (nResult != kZipOk) break;
    CString strTarget = strFolder + info.szName;
    nResult = UnzipZipItem(h, i, const_cast<wchar_t*>(strTarget.GetString()), 0, kZipFileName);
    nBytes += static_cast<unsigned long>(info.nUncompressedSize);
  }
  CloseZipHandle(h);
  double dSeconds = watch.Seconds();
  if (nResult != kZipOk) {
    std::fprintf(stderr, "extraction failed (0x%x)\n", nResult);
    return 1;
  }
  std::printf("%d items\n", nItems);
  PrintRate(nBytes, dSeconds);
  return 0;
}

int BenchPatch(const wchar_t* pszFile, const wchar_t* pszTimeScale, const wchar_t* pszDestDir) {
  wchar_t szFull[MAX_PATH] = {};
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFullPathNameW(pszFile, MAX_PATH, szFull, nullptr) ||
      !::GetFileAttributesExW(szFull, GetFileExInfoStandard, &data)) {
    std::fprintf(stderr, "cannot read %ls\n", pszFile);
    return 1;
  }
  ULONGLONG nSize = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  CString strInput(szFull);
  CString strDest = pszDestDir ? CString(pszDestDir) : strInput.Left(strInput.ReverseFind(L'\\') + 1);
  Stopwatch watch;
  CTimeScalePatcher patcher;
  int nResult = patcher.Patch(strInput, strDest, std::wcstoul(pszTimeScale, nullptr, 10));
  double dSeconds = watch.Seconds();
  std::printf("result %d\n", nResult);
  PrintRate(nSize, dSeconds);
  return nResult == PATCH_OK ? 0 : 1;
}

}  // namespace

int BenchStartup(int nRounds);
int BenchMerge(size_t nItems);
int BenchMessages(int nCount);
int BenchForum(size_t nLinks);
int BenchPackageText(size_t nItems);
int BenchSettle(int nRounds);

int main() {
  int argc = 0;
  wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  int nResult = 2;
  if (argc == 3 && CString(argv[1]) == L"crc32")
    nResult = BenchCrc32(argv[2]);
  else if (argc == 4 && CString(argv[1]) == L"unzip")
    nResult = BenchUnzip(argv[2], argv[3]);
  else if ((argc == 2 || argc == 3) && CString(argv[1]) == L"startup")
    nResult = BenchStartup(argc == 3 ? std::max(1, _wtoi(argv[2])) : 20);
  else if ((argc == 4 || argc == 5) && CString(argv[1]) == L"patch")
    nResult = BenchPatch(argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
  else if ((argc == 2 || argc == 3) && CString(argv[1]) == L"messages")
    nResult = BenchMessages(argc == 3 ? std::max(1, _wtoi(argv[2])) : 2000);
  else if ((argc == 2 || argc == 3) && CString(argv[1]) == L"merge")
    nResult = BenchMerge(argc == 3 ? std::wcstoul(argv[2], nullptr, 10) : 300000);
  else if ((argc == 2 || argc == 3) && CString(argv[1]) == L"forum")
    nResult = BenchForum(argc == 3 ? std::wcstoul(argv[2], nullptr, 10) : 80000);
  else if ((argc == 2 || argc == 3) && CString(argv[1]) == L"pkgtext")
    nResult = BenchPackageText(argc == 3 ? std::wcstoul(argv[2], nullptr, 10) : 20000);
  else if ((argc == 2 || argc == 3) && CString(argv[1]) == L"settle")
    nResult = BenchSettle(argc == 3 ? std::max(1, _wtoi(argv[2])) : 5);
  else
    std::fprintf(stderr,
                 "usage: kavrin_bench crc32 FILE | unzip ZIPFILE OUTDIR | patch FILE TIMESCALE [DESTDIR] | startup "
                 "[ROUNDS] | messages [COUNT] | merge [ITEMS] | forum [LINKS] | pkgtext [ITEMS] | settle [ROUNDS]\n");
  ::LocalFree(argv);
  return nResult;
}
