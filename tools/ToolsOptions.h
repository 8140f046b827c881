#pragma once
// The program options the Tools dialog edits, as one table in the order the main window
// compares them: the dialog works on a copy, and the owner takes all of them back when
// any differs.
#include "app/ProgramSettings.h"

namespace tools {

struct ToolsOption {
  int ProgramSettings::*pNumber;    // null for a text
  CString ProgramSettings::*pText;  // null for a number
};
constexpr int kToolsOptionCount = 50;
extern const ToolsOption kToolsOptions[kToolsOptionCount];
// The thirteen model colours among them.
constexpr int kFirstColorOption = 19;
constexpr int kColorOptionCount = 13;

// Whether any of the 50 options differs (texts compared exactly, letter case included).
bool ToolsOptionsDiffer(const ProgramSettings& a, const ProgramSettings& b);
bool ToolsColorsDiffer(const ProgramSettings& a, const ProgramSettings& b);
void CopyToolsOptions(const ProgramSettings& from, ProgramSettings* pTo);

}  // namespace tools
