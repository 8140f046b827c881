/*
 * Checks the rules the main dialog follows around a write, each called directly with table cases
 * and no window or camera: when Set Parameters may run and whether the program runs from the given
 * drive, how an engine's write result maps to an outcome and the mismatch text, and which steps
 * follow the answer to the removal request.
 */
#include <gtest/gtest.h>

#include "maindlg/CStringPrinter.h"
#include "ui/maindlg/WriteRules.h"

// An empty drive text, a second argument of 0 or 15, or a false third argument each refuse here; 2
// and 9 pass.
TEST(WriteRules, WhenSetParametersRuns) {
  EXPECT_TRUE(CanSetParameters(L"E", 2, true));
  EXPECT_TRUE(CanSetParameters(L"1", 9, true));
  EXPECT_FALSE(CanSetParameters(L"", 2, true));
  EXPECT_FALSE(CanSetParameters(L"E", 0, true));
  EXPECT_FALSE(CanSetParameters(L"E", 15, true));
  EXPECT_FALSE(CanSetParameters(L"E", 2, false));

  // The drive compare ignores case, as e: against E shows; an empty path or an empty drive gives
  // false.
  EXPECT_TRUE(IsRunningFromDrive(L"E:\\Kavrin\\Kavrin.exe", L"E"));
  EXPECT_TRUE(IsRunningFromDrive(L"e:\\Kavrin.exe", L"E"));
  EXPECT_FALSE(IsRunningFromDrive(L"C:\\Kavrin\\Kavrin.exe", L"E"));
  EXPECT_FALSE(IsRunningFromDrive(L"", L"E"));
  EXPECT_FALSE(IsRunningFromDrive(L"E:\\Kavrin.exe", L""));
}

TEST(WriteRules, EngineAnswers) {
  struct Case {
    bool bSyscfg;
    int nResult;
    WriteOutcome outcome;
  };
  // Without syscfg, 1 and 2 are Written and 0 or -1 a Mismatch; with it, 1 is Written, 0 NoDrive
  // and -1 or -91 Reported.
  const Case cases[] = {
      {false, 1, WriteOutcome::Written},   {false, 2, WriteOutcome::Written},   {false, 0, WriteOutcome::Mismatch},
      {false, -1, WriteOutcome::Mismatch}, {true, 1, WriteOutcome::Written},    {true, 0, WriteOutcome::NoDrive},
      {true, -1, WriteOutcome::Reported},  {true, -91, WriteOutcome::Reported},
  };
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<int>(ClassifyWriteResult(c.bSyscfg, c.nResult)), static_cast<int>(c.outcome))
        << c.bSyscfg << " " << c.nResult;
  // The message is a fixed sentence, CRLF, then the given list unchanged.
  EXPECT_EQ(MismatchMessage(L"Param=Write/Read:\n3=1/2"),
            CString(L"Oops, the camera did not understand all the settings. Some parameters have not been set "
                    L"correctly\r\nParam=Write/Read:\n3=1/2"));
}

TEST(WriteRules, AfterTheRemovalRequest) {
  EXPECT_EQ(RemovalRequestAfterWrite(TRUE), 2);
  EXPECT_EQ(RemovalRequestAfterWrite(FALSE), 1);
  struct Case {
    LRESULT nAnswer;
    bool bFinalOK, bFailed, bReadAgain;
  };
  // Only answer 0 shows the removal failure; answers 2 and 0 ask for a fresh read.
  const Case cases[] = {
      {-1, true, false, false},  // no drive, nothing asked
      {1, true, false, false},   // removed
      {2, true, false, true},    // kept by the setting
      {0, false, true, true},    // the removal failed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nAnswer);
    const StepsAfterWrite s = StepsAfterRemoval(c.nAnswer);
    EXPECT_EQ(s.bShowFinalOK, c.bFinalOK);
    EXPECT_EQ(s.bShowRemovalFailed, c.bFailed);
    EXPECT_EQ(s.bReadAgain, c.bReadAgain);
  }
}
