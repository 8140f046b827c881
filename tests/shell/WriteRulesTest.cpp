/*
 * Checks the decisions around writing settings. Whether a model camera is selected and whether its
 * firmware allows writing, whether the program runs from the selected drive, how each engine's
 * result maps to an outcome, and what follows the removal request. Selection needs a non-empty
 * drive, a type from 1 to 14 and an engine. Writing further excludes some type and firmware pairs,
 * such as type 13 at 1016 or type 14 at 8.
 */
#include <gtest/gtest.h>

#include "shell/CStringPrinter.h"
#include "shell/WriteRules.h"

// bSelected and bCanSet are checked together, so each case also shows that writing is never
// allowed where selection fails.
TEST(WriteRules, WhenSetParametersRuns) {
  struct Case {
    const wchar_t* pszDrive;
    int nType;
    long long nFirmware;
    bool bHasEngine;
    bool bSelected;
    bool bCanSet;
  };
  const Case cases[] = {
      {L"E", 2, 2043, true, true, true},
      {L"1", 9, 2000005008, true, true, true},
      {L"", 2, 2043, true, false, false},
      {L"E", 0, 0, true, false, false},
      {L"E", 15, 1, true, false, false},
      {L"E", 2, 2043, false, false, false},
      // Firmware whose settings are not read, or only shown: selected, but never written.
      {L"F", 13, 1016, true, true, false},
      {L"F", 13, 1022, true, true, true},
      {L"F", 14, 8, true, true, false},
      {L"F", 14, 10, true, true, true},
      {L"1", 6, 2013, true, true, false},
      {L"E", 10, 1010016, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nType << " " << c.nFirmware);
    EXPECT_EQ(IsModelCameraSelected(c.pszDrive, c.nType, c.bHasEngine), c.bSelected);
    EXPECT_EQ(CanSetParameters(c.pszDrive, c.nType, c.nFirmware, c.bHasEngine), c.bCanSet);
  }

  // Drive letters match without regard to case, and an empty path or an empty drive never matches.
  EXPECT_TRUE(IsRunningFromDrive(L"E:\\Kavrin\\Kavrin.exe", L"E"));
  EXPECT_TRUE(IsRunningFromDrive(L"e:\\Kavrin.exe", L"E"));
  EXPECT_FALSE(IsRunningFromDrive(L"C:\\Kavrin\\Kavrin.exe", L"E"));
  EXPECT_FALSE(IsRunningFromDrive(L"", L"E"));
  EXPECT_FALSE(IsRunningFromDrive(L"E:\\Kavrin.exe", L""));
}

// VendorCmd counts any positive result as written and everything else as a mismatch. Syscfg gives
// NoDrive for 0 and Reported for a negative result already reported. Webcam gives Mismatch for 0
// with a diff text, Reported when it was reported, and NotFound for a silent 0.
TEST(WriteRules, EngineAnswers) {
  using E = WriteEngine;
  using O = WriteOutcome;
  struct Case {
    E engine;
    int nResult;
    const wchar_t* pszDiff;
    bool bReported;
    O outcome;
  };
  const wchar_t* const pszBeep = L"Param=Write/Read:\nBeep=1/0";
  const Case cases[] = {
      {E::VendorCmd, 1, L"", false, O::Written},
      {E::VendorCmd, 2, L"", false, O::Written},
      {E::VendorCmd, 0, L"", false, O::Mismatch},
      {E::VendorCmd, -1, L"", false, O::Mismatch},
      {E::Syscfg, 1, L"", false, O::Written},
      {E::Syscfg, 0, L"", false, O::NoDrive},
      {E::Syscfg, -1, L"", true, O::Reported},
      {E::Syscfg, -91, L"", true, O::Reported},
      {E::Webcam, 1, L"", false, O::Written},
      {E::Webcam, 0, pszBeep, false, O::Mismatch},
      {E::Webcam, 0, L"", true, O::Reported},
      {E::Webcam, -1, L"", true, O::Reported},
      // A silent webcam engine found no device: the user still hears of it.
      {E::Webcam, 0, L"", false, O::NotFound},
  };
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<int>(ClassifyWriteResult(c.engine, c.nResult, c.pszDiff, c.bReported)),
              static_cast<int>(c.outcome))
        << static_cast<int>(c.engine) << " " << c.nResult << " " << c.bReported;
  // The message is the fixed text, CRLF, then the diff unchanged.
  EXPECT_EQ(MismatchMessage(L"Param=Write/Read:\n3=1/2"),
            CString(L"Oops, the camera did not understand all the settings. Some parameters have not been set "
                    L"correctly\r\nParam=Write/Read:\n3=1/2"));
}

// RemovalRequestAfterWrite gives 2 for TRUE and 1 for FALSE. Those are the answers
// StepsAfterRemoval reads below, and 1 means removed while 2 means kept by the setting.
TEST(WriteRules, AfterTheRemovalRequest) {
  EXPECT_EQ(RemovalRequestAfterWrite(TRUE), 2);
  EXPECT_EQ(RemovalRequestAfterWrite(FALSE), 1);
  struct Case {
    LRESULT nAnswer;
    bool bFinalOK, bFailed, bReadAgain;
  };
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
