// kavrin_fuzz: feeds generated inputs to the parsers of outside input and stops at the first
// crash, hang, heap overrun or broken rule, keeping the input that caused it.
#include <windows.h>

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "fuzz/FuzzTarget.h"
#include "fuzz/GuardHeap.h"
#include "fuzz/Mutator.h"

namespace {

// The watchdog checks every 100 ms, so a hang is reported between 2.0 and about 2.1 s after the
// input began. The text of the hang report states "2 s" on its own and must follow any change
// here.
constexpr ULONGLONG kHangMs = 2000;
constexpr uint64_t kDefaultIterations = 1000;
// This amount is passed to SetThreadStackGuarantee so that, after a stack overflow, the exception
// filter still has stack to format its text and save the input.
constexpr ULONG kStackForReports = 64 * 1024;

struct Options {
  std::string strTarget;
  uint64_t nIterations = kDefaultIterations;
  uint64_t nSeed = 1;
  // RunTarget uses the target's nMaxLen while this is 0. ParseOptions rejects "--max-len 0", so 0
  // only ever comes from this default.
  size_t nMaxLen = 0;  // 0: the target's own
  // When this is set, main calls Replay instead of RunTarget. Together with "all" it sends the
  // name "all" through FindTarget, which matches none of the shown targets and so prints the
  // usage.
  std::string strReplay;
  bool bGuardHeap = true;
};

// What the run is doing, for the reports of the exception filter and the watchdog.
struct Current {
  // This is set before any input runs so that a report can name the target. While it is null,
  // reports say "(none)" and SaveInput refuses to save.
  const FuzzTarget* pTarget = nullptr;
  const FuzzBytes* pInput = nullptr;
  uint64_t nSeed = 0;
  uint64_t nIteration = 0;
  // A replayed input already exists as a file, so ReportFault does not save it again.
  bool bReplay = false;
  // The watchdog judges hangs only while this is 1. RunOne sets it around the parser call alone,
  // so the heap check and the time between inputs never count toward a hang.
  volatile LONG bRunning = 0;
  // RunOne writes this before it sets bRunning. Otherwise the watchdog could pair a raised flag
  // with the previous input's start time and report a false hang.
  volatile ULONGLONG nStartTick = 0;
};
// This record is shared by the main thread, the watchdog thread and the exception filter.
Current g_current;
// This is a real handle duplicated in InstallFaultHandlers. GetCurrentThread returns a
// pseudo-handle, which inside the watchdog would mean the watchdog thread itself.
HANDLE g_hMainThread = nullptr;
// This flag is 0 until the first report. The InterlockedExchange in ReportFault lets exactly one
// thread go on to report.
volatile LONG g_bReporting = 0;

// The folder of saved inputs: "fuzz" beside the driver, which sits in the build folder. Set
// before any input runs, since a report after a hang must not allocate: the thread the
// watchdog suspended may hold the heap's lock.
wchar_t g_szFaultFolder[MAX_PATH];

// The exe's own file name is replaced by "fuzz". For example, "C:\b\kavrin_fuzz.exe" has its last
// slash at index 4, "fuzz" is written from index 5, and the result is "C:\b\fuzz".
void SetFaultFolder() {
  const DWORD n = ::GetModuleFileNameW(nullptr, g_szFaultFolder, MAX_PATH);
  DWORD nSlash = n;
  for (DWORD i = 0; i < n && i < MAX_PATH; ++i)
    if (g_szFaultFolder[i] == L'\\' || g_szFaultFolder[i] == L'/') nSlash = i;
  // The folder is left empty when the module name failed or was cut, has no slash, or leaves no
  // room for "fuzz" and its NUL. SaveInput then saves nothing.
  if (n == 0 || n >= MAX_PATH || nSlash >= n || nSlash + 6 >= MAX_PATH) {
    g_szFaultFolder[0] = 0;
    return;
  }
  wcscpy(g_szFaultFolder + nSlash + 1, L"fuzz");
}

// Appends wide or narrow text to a path without allocating; false when it does not fit.
template <class Char>
bool Append(wchar_t (&szPath)[MAX_PATH], size_t& nLen, const Char* psz) {
  for (; *psz; ++psz) {
    if (nLen + 1 >= MAX_PATH) return false;
    // The cast goes through the unsigned type so that a narrow char above 0x7F becomes 0x80 to
    // 0xFF instead of a sign-extended value.
    szPath[nLen++] = static_cast<wchar_t>(static_cast<std::make_unsigned_t<Char>>(*psz));
  }
  szPath[nLen] = 0;
  return true;
}

// "-<n>" without allocating.
void NumberSuffix(int n, wchar_t (&sz)[12]) {
  // Digits are collected lowest first and then written out in reverse. For n = 42 they are
  // collected as '2', '4' and come out as "-42". The 12-character buffer holds the '-', up to 10
  // digits and the NUL.
  wchar_t digits[10];
  int k = 0;
  do {
    digits[k++] = static_cast<wchar_t>(L'0' + n % 10);
    n /= 10;
  } while (n > 0 && k < 10);
  int i = 0;
  sz[i++] = L'-';
  while (k > 0) sz[i++] = digits[--k];
  sz[i] = 0;
}

// "<target>-<n>.bin" with the first free n, into szPath; false when it could not be saved.
bool SaveInput(wchar_t (&szPath)[MAX_PATH]) {
  if (!g_szFaultFolder[0] || !g_current.pTarget) return false;
  ::CreateDirectoryW(g_szFaultFolder, nullptr);
  // Numbers are tried from 1 upward. CREATE_NEW fails on a taken name, so earlier saved inputs are
  // kept: if zip-1.bin and zip-2.bin exist, this input becomes zip-3.bin.
  for (int n = 1; n < 100000; ++n) {
    wchar_t szNumber[12];
    NumberSuffix(n, szNumber);
    size_t nLen = 0;
    if (!Append(szPath, nLen, g_szFaultFolder) || !Append(szPath, nLen, L"\\") ||
        !Append(szPath, nLen, g_current.pTarget->pszName) || !Append(szPath, nLen, szNumber) ||
        !Append(szPath, nLen, L".bin"))
      return false;
    HANDLE h = ::CreateFileW(szPath, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      if (::GetLastError() == ERROR_FILE_EXISTS) continue;
      // Any error other than an existing file ends the search, since trying other numbers would
      // not help.
      return false;
    }
    const FuzzBytes& input = *g_current.pInput;
    DWORD nWritten = 0;
    // An empty input still leaves an empty file, and WriteFile is skipped for it.
    const bool bOk =
        input.empty() || ::WriteFile(h, input.data(), static_cast<DWORD>(input.size()), &nWritten, nullptr);
    ::CloseHandle(h);
    return bOk;
  }
  return false;
}

// This runs on whichever thread found the fault: the main thread (FuzzFail, the heap checks), the
// exception filter, or the watchdog. Any later thread sleeps forever until TerminateProcess ends
// the process, so only one report and one saved file appear.
[[noreturn]] void ReportFault(const char* pszKind, const char* pszDetail) {
  // One report, from the first to see a fault.
  if (::InterlockedExchange(&g_bReporting, 1))
    for (;;) ::Sleep(INFINITE);
  const char* pszTarget = g_current.pTarget ? g_current.pTarget->pszName : "(none)";
  fprintf(stderr, "FAULT (%s) in target %s: %s\n", pszKind, pszTarget, pszDetail);
  if (g_current.pInput) {
    fprintf(stderr, "  seed %llu, iteration %llu, input of %zu bytes\n", g_current.nSeed, g_current.nIteration,
            g_current.pInput->size());
    wchar_t szSaved[MAX_PATH] = {};
    if (!g_current.bReplay && SaveInput(szSaved)) {
      char szNarrow[MAX_PATH * 2] = {};
      ::WideCharToMultiByte(CP_ACP, 0, szSaved, -1, szNarrow, sizeof(szNarrow) - 1, nullptr, nullptr);
      // The printed command replays the saved file against the same target.
      fprintf(stderr, "  input saved as %s\n  replay: kavrin_fuzz.exe %s --replay %s\n", szNarrow, pszTarget, szNarrow);
    }
  }
  // TerminateProcess skips the C runtime's exit handling, so any output still buffered would be
  // lost without these flushes.
  fflush(stdout);
  fflush(stderr);
  ::TerminateProcess(::GetCurrentProcess(), 1);
  // This loop is never reached; it only satisfies [[noreturn]].
  for (;;) ::Sleep(INFINITE);
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* pInfo) {
  const EXCEPTION_RECORD* r = pInfo->ExceptionRecord;
  char szDetail[160];
  int n = snprintf(szDetail, sizeof(szDetail), "exception 0x%08lX at %p", r->ExceptionCode, r->ExceptionAddress);
  // For an access violation, ExceptionInformation[0] is 1 on a write; every other value is
  // reported as a read. Element [1] is the faulting address, and n places that text after the
  // general part.
  if (r->ExceptionCode == EXCEPTION_ACCESS_VIOLATION && r->NumberParameters >= 2) {
    snprintf(szDetail + n, sizeof(szDetail) - n, " (%s of address %p)",
             r->ExceptionInformation[0] == 1 ? "write" : "read", reinterpret_cast<void*>(r->ExceptionInformation[1]));
  }
  ReportFault("crash", szDetail);
}

// SIGABRT comes from abort(), and so also from std::terminate or a failed assert.
void OnAbort(int) { ReportFault("abort", "the runtime aborted the program"); }

void OnGuardHeapFault(const char* pszWhat) { ReportFault("heap overrun", pszWhat); }

DWORD WINAPI Watchdog(void*) {
  for (;;) {
    ::Sleep(100);
    // The main thread is suspended before the report so that the hung parser cannot keep running
    // while the report is made. Because it may hold the heap lock, nothing on the report path
    // allocates.
    if (g_current.bRunning && ::GetTickCount64() - g_current.nStartTick > kHangMs) {
      ::SuspendThread(g_hMainThread);
      ReportFault("hang", "one input took longer than 2 s");
    }
  }
}

// With WINEDEBUG=warn+heap Wine keeps a check pattern behind every heap block; a block
// written past its end while it is still in use shows here.
bool HeapsIntact() {
  HANDLE heaps[64];
  // GetProcessHeaps returns the total number of heaps, which can exceed the 64 handles it filled,
  // so the loop stops at 64.
  const DWORD n = ::GetProcessHeaps(64, heaps);
  for (DWORD i = 0; i < n && i < 64; ++i)
    if (!::HeapValidate(heaps[i], 0, nullptr)) return false;
  return true;
}

// The heaps are checked after every input, so a damaged block is tied to the input that made it.
// An exception that leaves the parser becomes a "broken rule" fault.
void RunOne(const FuzzTarget& target, const FuzzBytes& input, uint64_t nIteration) {
  g_current.pInput = &input;
  g_current.nIteration = nIteration;
  g_current.nStartTick = ::GetTickCount64();
  ::InterlockedExchange(&g_current.bRunning, 1);
  try {
    target.pfnRun(input);
  } catch (const std::exception& e) {
    FuzzFail("an exception left the parser: %s", e.what());
  } catch (...) {
    FuzzFail("an exception left the parser");
  }
  ::InterlockedExchange(&g_current.bRunning, 0);
  if (!HeapsIntact()) ReportFault("heap", "Wine's heap check found a damaged block");
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

int RunTarget(const FuzzTarget& target, const Options& o) {
  std::vector<FuzzBytes> seeds = target.pfnSeeds();
  if (seeds.empty()) {
    fprintf(stderr, "%s: no seeds (is KAVRIN_SOURCE_DIR right?)\n", target.pszName);
    return 2;
  }
  // The inputs are built from the seeds, the seed number and the length cap: the option's cap, or
  // the target's own when the option is 0.
  CFuzzInputs inputs(std::move(seeds), o.nSeed, o.nMaxLen ? o.nMaxLen : target.nMaxLen);
  g_current.pTarget = &target;
  g_current.nSeed = o.nSeed;
  LARGE_INTEGER start, end;
  ::QueryPerformanceCounter(&start);
  for (uint64_t i = 0; i < o.nIterations; ++i) {
    // This copy stays alive for the whole RunOne call, since g_current.pInput points at it while
    // the parser runs.
    const FuzzBytes input = inputs.Input(i);
    RunOne(target, input, i);
  }
  ::QueryPerformanceCounter(&end);
  const double seconds = Seconds(start, end);
  // This line is reached only when no input faulted, because every fault ends the process.
  printf("%-16s %9llu inputs %9.1f s %10.0f inputs/s  no fault\n", target.pszName, o.nIterations, seconds,
         seconds > 0 ? o.nIterations / seconds : 0.0);
  fflush(stdout);
  return 0;
}

// Every target in a process of its own, all at once; the worst exit code counts.
int RunAllAtOnce(const Options& o) {
  wchar_t szExe[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, szExe, MAX_PATH);
  std::wstring options = L" --iterations " + std::to_wstring(o.nIterations) + L" --seed " + std::to_wstring(o.nSeed);
  if (o.nMaxLen) options += L" --max-len " + std::to_wstring(o.nMaxLen);
  if (!o.bGuardHeap) options += L" --no-guard-heap";
  LARGE_INTEGER start, end;
  ::QueryPerformanceCounter(&start);
  std::vector<HANDLE> processes;
  int nResult = 0;
  for (const FuzzTarget& t : FuzzTargets()) {
    std::wstring command =
        L"\"" + std::wstring(szExe) + L"\" " + std::wstring(t.pszName, t.pszName + strlen(t.pszName)) + options;
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    // Every target starts at once; on a busy machine Wine can refuse one for a moment.
    BOOL bStarted = FALSE;
    for (int nTry = 0; nTry < 5 && !bStarted; ++nTry) {
      if (nTry) ::Sleep(1000);
      // Handles are inherited (TRUE), and the children share this console for their output.
      bStarted = ::CreateProcessW(szExe, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    }
    if (!bStarted) {
      fprintf(stderr, "%s: the target's process did not start (error %lu)\n", t.pszName, ::GetLastError());
      nResult = 2;
      continue;
    }
    ::CloseHandle(pi.hThread);
    processes.push_back(pi.hProcess);
  }
  for (HANDLE h : processes) {
    ::WaitForSingleObject(h, INFINITE);
    // If GetExitCodeProcess fails, the code stays 2. The worst code wins: 0 means no fault, 1 a
    // fault, 2 a setup error.
    DWORD dwCode = 2;
    ::GetExitCodeProcess(h, &dwCode);
    if (static_cast<int>(dwCode) > nResult) nResult = static_cast<int>(dwCode);
    ::CloseHandle(h);
  }
  ::QueryPerformanceCounter(&end);
  const double seconds = Seconds(start, end);
  // This count assumes every target ran all its iterations, including targets that never started
  // or that faulted early.
  const uint64_t nInputs = o.nIterations * FuzzTargets().size();
  printf("all: %zu targets, %llu inputs each, %llu in all in %.1f s (%.0f inputs/s), seed %llu: %s\n",
         FuzzTargets().size(), o.nIterations, nInputs, seconds, seconds > 0 ? nInputs / seconds : 0.0, o.nSeed,
         nResult == 0 ? "no fault" : "FAULT");
  return nResult;
}

// FuzzTargets is searched first and the first name that matches wins. Self-test targets are
// reachable only by name, never through "all".
const FuzzTarget* FindTarget(const std::string& strName) {
  for (const auto* pTable : {&FuzzTargets(), &SelfTestTargets()})
    for (const FuzzTarget& t : *pTable)
      if (strName == t.pszName) return &t;
  return nullptr;
}

int Replay(const FuzzTarget& target, const std::string& strFile) {
  FuzzBytes input;
  FILE* f = fopen(strFile.c_str(), "rb");
  if (!f) {
    fprintf(stderr, "cannot read %s\n", strFile.c_str());
    return 2;
  }
  for (int c; (c = fgetc(f)) != EOF;) input.push_back(static_cast<BYTE>(c));
  fclose(f);
  g_current.pTarget = &target;
  g_current.bReplay = true;
  // RunOne is given iteration 0, and Replay leaves the seed unset, so a fault here reports seed 0.
  RunOne(target, input, 0);
  printf("%s: replay of %s (%zu bytes): no fault\n", target.pszName, strFile.c_str(), input.size());
  return 0;
}

bool ParseNumber(const char* psz, uint64_t* pn) {
  char* pEnd = nullptr;
  *pn = strtoull(psz, &pEnd, 10);
  // The check rejects empty text and trailing characters: "12x" fails, while "12" gives 12.
  return *psz && *pEnd == 0;
}

// argv[1] is the target or "all". Each option that takes a value uses two arguments through the
// ++i below, while "--no-guard-heap" skips that step with continue. An unknown option, a missing
// value or a bad number returns false, and a repeated option overwrites the earlier one.
bool ParseOptions(int argc, char** argv, Options* o) {
  if (argc < 2) return false;
  o->strTarget = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool bHasValue = i + 1 < argc;
    uint64_t n = 0;
    if (arg == "--iterations" && bHasValue && ParseNumber(argv[i + 1], &n)) {
      o->nIterations = n;
    } else if (arg == "--seed" && bHasValue && ParseNumber(argv[i + 1], &n)) {
      o->nSeed = n;
    } else if (arg == "--max-len" && bHasValue && ParseNumber(argv[i + 1], &n) && n > 0) {
      o->nMaxLen = static_cast<size_t>(n);
    } else if (arg == "--replay" && bHasValue) {
      o->strReplay = argv[i + 1];
    } else if (arg == "--no-guard-heap") {
      o->bGuardHeap = false;
      continue;
    } else {
      return false;
    }
    ++i;
  }
  return true;
}

void PrintUsage() {
  fprintf(stderr,
          "usage: kavrin_fuzz.exe TARGET|all [--iterations N] [--seed S] [--max-len BYTES]\n"
          "       kavrin_fuzz.exe TARGET --replay FILE\n"
          "       (--no-guard-heap: new and delete use the C library's heap)\n"
          "targets:\n");
  // Only the targets that "all" runs are listed; the self-test targets are left out.
  for (const FuzzTarget& t : FuzzTargets()) fprintf(stderr, "  %-16s %s\n", t.pszName, t.pszWhat);
}

void InstallFaultHandlers(bool bGuardHeap) {
  // The folder must be set before any input runs, because a report must not allocate.
  SetFaultFolder();
  guardheap::Enable(bGuardHeap);
  guardheap::SetFaultHandler(OnGuardHeapFault);
  ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  ::SetUnhandledExceptionFilter(OnUnhandledException);
  signal(SIGABRT, OnAbort);
  ULONG nGuarantee = kStackForReports;
  ::SetThreadStackGuarantee(&nGuarantee);  // room for the report after a stack overflow
  ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(), &g_hMainThread, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
  ::CloseHandle(::CreateThread(nullptr, 0, Watchdog, nullptr, 0, nullptr));
}

}  // namespace

void FuzzFail(const char* pszFormat, ...) {
  char szDetail[512];
  va_list args;
  va_start(args, pszFormat);
  // Text longer than 511 characters is cut off.
  vsnprintf(szDetail, sizeof(szDetail), pszFormat, args);
  va_end(args);
  ReportFault("broken rule", szDetail);
}

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) {
    PrintUsage();
    return 2;
  }
  if (o.strTarget == "all" && o.strReplay.empty()) return RunAllAtOnce(o);
  const FuzzTarget* pTarget = FindTarget(o.strTarget);
  if (!pTarget) {
    PrintUsage();
    return 2;
  }
  InstallFaultHandlers(o.bGuardHeap);
  const int nResult = o.strReplay.empty() ? RunTarget(*pTarget, o) : Replay(*pTarget, o.strReplay);
  // The work folder is removed only after a run with no fault, because every fault ends the
  // process before this line and leaves the folder behind.
  RemoveFolderTree(FuzzWorkFolder());
  return nResult;
}
