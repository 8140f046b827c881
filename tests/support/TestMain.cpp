// Entry of every test executable: common controls, then GoogleTest.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/Afx.h"

namespace {

// One line before the first test: scripts/test runs a failed program again only when this
// line is missing, i.e. when Wine failed to start it at all.
class StartLine : public ::testing::EmptyTestEventListener {
  void OnTestProgramStart(const ::testing::UnitTest& unit) override {
    std::printf("[ started  ] %d tests\n", unit.test_to_run_count());
    std::fflush(stdout);
  }
};

// A crash names its test and where it happened (map the addresses with
// x86_64-w64-mingw32-addr2line -e <program>), and the program ends with a failing status.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* pInfo) {
  const ::testing::TestInfo* pTest = ::testing::UnitTest::GetInstance()->current_test_info();
  std::fprintf(stderr, "\n[  CRASH   ] %s.%s: exception 0x%08lx at %p\n", pTest ? pTest->test_suite_name() : "-",
               pTest ? pTest->name() : "-", pInfo->ExceptionRecord->ExceptionCode,
               pInfo->ExceptionRecord->ExceptionAddress);
  CONTEXT context = *pInfo->ContextRecord;
  for (int i = 0; i < 24 && context.Rip; ++i) {
    std::fprintf(stderr, "  #%d %p\n", i, reinterpret_cast<void*>(context.Rip));
    DWORD64 nBase = 0;
    PRUNTIME_FUNCTION pFunction = ::RtlLookupFunctionEntry(context.Rip, &nBase, nullptr);
    if (!pFunction) break;
    void* pHandlerData = nullptr;
    DWORD64 nFrame = 0;
    ::RtlVirtualUnwind(UNW_FLAG_NHANDLER, nBase, context.Rip, pFunction, &context, &pHandlerData, &nFrame,
                       nullptr);
  }
  ::TerminateProcess(::GetCurrentProcess(), 3);
  return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int main(int argc, char** argv) {
  // Unbuffered, so that a program which ends suddenly still shows the test it was in.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  ::SetUnhandledExceptionFilter(ReportCrash);
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&icc);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new StartLine);
  return RUN_ALL_TESTS();
}
