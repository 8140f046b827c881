// kavrin_bench pkgtext [ITEMS]: a firmware package of ITEMS text items that each begin with a
// zero byte (64 KB behind it), which give no text. Its texts are read in memory by both
// package readers, then the local store lists a folder holding it under an image package's
// name and a newer model's package name, as the firmware list does at every start.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/BenchFolder.h"
#include "support/DeflatedZip.h"
#include "updates/CMyFWLib.h"
#include "updates/FWPackageText.h"

namespace {

constexpr int kRounds = 5;
constexpr double kEnoughSeconds = 20.0;  // rounds stop early once this much is spent
const wchar_t* const kNames[] = {L"FWTLCAM_20120928_v1.10.zip", L"Ra32 FW v1.1.zip"};

std::string MakePackage(size_t nItems) {
  std::vector<std::string> names;
  for (size_t i = 0; i < nItems; ++i) names.push_back("notes" + std::to_string(i) + ".txt");
  return testsupport::DeflatedZip(names, std::string(1, '\0') + std::string(64 * 1024, 'x'));
}

bool WritePackage(const CString& strPath, const std::string& bytes) {
  HANDLE h = ::CreateFileW(strPath, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD nWritten = 0;
  const bool bOk =
      ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &nWritten, nullptr) && nWritten == bytes.size();
  ::CloseHandle(h);
  return bOk;
}

// The median of up to kRounds rounds.
template <typename F>
double Time(F run) {
  std::vector<double> times;
  double dSpent = 0;
  while (times.size() < static_cast<size_t>(kRounds) && dSpent < kEnoughSeconds) {
    const double t0 = Now();
    run();
    times.push_back(Now() - t0);
    dSpent += times.back();
  }
  return Median(times);
}

}  // namespace

int BenchPackageText(size_t nItems) {
  const std::string package = MakePackage(nItems);
  const CString folder = MakeBenchFolder(L"pkgtext");
  if (folder.IsEmpty()) {
    std::fprintf(stderr, "no folder of its own could be made\n");
    return 1;
  }
  bool bWritten = true;
  for (const wchar_t* pszName : kNames) bWritten = WritePackage(folder + L"\\" + pszName, package) && bWritten;
  double dMemory = 0, dList = 0;
  size_t nEntries = 0;
  if (bWritten) {
    dMemory = Time([&] { ReadPackageBytes(reinterpret_cast<const unsigned char*>(package.data()), package.size()); });
    CMyFWLib lib;
    dList = Time([&] {
      CFWEntryArray list;
      lib.GetFWArrayFromPC(folder + L"\\", list);
      nEntries = list.size();
    });
  }
  for (const wchar_t* pszName : kNames) ::DeleteFileW(folder + L"\\" + pszName);
  ::RemoveDirectoryW(folder);
  if (!bWritten) {
    std::fprintf(stderr, "the packages could not be written\n");
    return 1;
  }
  std::printf("package of %zu text items led by a zero byte, %zu bytes\n", nItems, package.size());
  std::printf("both readers over the package in memory: %.3f s\n", dMemory);
  std::printf("local list of %zu packages (an image package and a newer package of it): %.3f s (median)\n", nEntries,
              dList);
  return 0;
}
