#pragma once
// One fuzz target: a parser of outside input fed with a byte buffer the way the program
// meets that input. A target is a row of the table in FuzzTargets.cpp.
#include <windows.h>

#include <string>
#include <vector>

using FuzzBytes = std::vector<BYTE>;

struct FuzzTarget {
  const char* pszName;
  const char* pszWhat;  // one line for the list of targets
  void (*pfnRun)(const FuzzBytes& input);
  std::vector<FuzzBytes> (*pfnSeeds)();
  size_t nMaxLen;  // longest input a mutation makes, unless --max-len says otherwise
};

// The targets that "all" runs, in order.
const std::vector<FuzzTarget>& FuzzTargets();
// Targets with a planted fault, to show that the driver catches each kind; "all" skips them.
const std::vector<FuzzTarget>& SelfTestTargets();

// Ends the run as a fault of the current input: a rule of the parser that the input broke.
[[noreturn]] void FuzzFail(const char* pszFormat, ...);

// A file of the source tree (tests/fixtures/...), empty when it cannot be read.
FuzzBytes ReadFixture(const wchar_t* pszRelative);
// A file the build made (build/...), empty when it is missing: seeds must not need it.
FuzzBytes ReadBuildFixture(const wchar_t* pszRelative);
// A folder of this run for the files the targets write (removed when the run ends).
const std::wstring& FuzzWorkFolder();
// The bytes of a file, empty when it cannot be read.
FuzzBytes ReadFuzzFile(const std::wstring& strPath);
// Writes bytes to a file (replacing it); false when that fails.
bool WriteFuzzFile(const std::wstring& strPath, const FuzzBytes& bytes);
// Removes a folder with everything in it, or only what is in it.
void RemoveFolderTree(const std::wstring& strFolder, bool bKeepFolder = false);

// Reads an input field by field; what the input lacks reads as zeros.
class FuzzReader {
 public:
  explicit FuzzReader(const FuzzBytes& input) : m_input(input) {}
  BYTE Byte() {
    BYTE b = 0;
    Take(&b, 1);
    return b;
  }
  WORD Word() {
    BYTE b[2] = {};
    Take(b, 2);
    return static_cast<WORD>(b[0] | (b[1] << 8));
  }
  void Take(void* pOut, size_t n);
  // The rest of the input.
  FuzzBytes Rest();

 private:
  const FuzzBytes& m_input;
  size_t m_nPos = 0;
};

struct CameraInfo;
// Fails the input when a text field of the camera record lacks its terminating NUL.
void CheckCameraTextFields(const CameraInfo& info);
