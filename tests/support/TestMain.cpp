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

}  // namespace

int main(int argc, char** argv) {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&icc);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new StartLine);
  return RUN_ALL_TESTS();
}
