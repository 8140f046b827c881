/*
 * Compares and copies the Tools dialog's 50 settings through one table of pointers to
 * ProgramSettings members, each row naming one int member or one CString member. Differs compares
 * the int member when pNumber is set and the text member otherwise, so every row needs exactly one
 * pointer. ToolsColorsDiffer checks only rows 19 through 31, the 13 colour rows, so they must stay
 * together there. Adding, removing or moving rows means updating kToolsOptionCount,
 * kFirstColorOption and kColorOptionCount.
 */
#include "tools/ToolsOptions.h"

namespace tools {

using PS = ProgramSettings;

// Rows 32 and 33 are the only text settings; every other row names an int.
const ToolsOption kToolsOptions[kToolsOptionCount] = {
    {&PS::AutoProgUpdate, nullptr},
    {&PS::AutoFWUpdate, nullptr},
    {&PS::AutoFWUpdatePC, nullptr},
    {&PS::UseWinInet, nullptr},
    {&PS::FWServer, nullptr},
    {&PS::EnableFWCheckRi16MOV, nullptr},
    {&PS::EnableFWCheckRi16AVI, nullptr},
    {&PS::EnableFWCheckOrvian, nullptr},
    {&PS::EnableFWCheckOrvian2, nullptr},
    {&PS::EnableFWCheckRa32, nullptr},
    {&PS::EnableFWCheckRa32S, nullptr},
    {&PS::EnableFWCheckVelk5M, nullptr},
    {&PS::EnableFWCheckVelk4K, nullptr},
    {&PS::EnableFWCheckOrvianPirl, nullptr},
    {&PS::EnableFWCheckPirl2, nullptr},
    {&PS::EnableFWCheckOrvian1S, nullptr},
    {&PS::EnableFWCheckZXQ1, nullptr},
    {&PS::EnableFWCheckOrvianVelk, nullptr},
    {&PS::EnableFWCheckOrvianVelkL, nullptr},
    {&PS::ColorRi16, nullptr},
    {&PS::ColorOrvian, nullptr},
    {&PS::ColorOrvian2, nullptr},
    {&PS::ColorRa32, nullptr},
    {&PS::ColorRa32S, nullptr},
    {&PS::ColorVelk5M, nullptr},
    {&PS::ColorOrvianPirl, nullptr},
    {&PS::ColorOrvianPirl2, nullptr},
    {&PS::ColorOrvian1S, nullptr},
    {&PS::ColorZXQ1, nullptr},
    {&PS::ColorOrvianVelk, nullptr},
    {&PS::ColorVelk4K, nullptr},
    {&PS::ColorOrvianVelkL, nullptr},
    {nullptr, &PS::PatchSourceDir},
    {nullptr, &PS::PatchDestDir},
    {&PS::UsePatchDestDir, nullptr},
    {&PS::StartupCameraMan, nullptr},
    {&PS::SafelyRemoveDevice, nullptr},
    {&PS::Ra32Timeout1, nullptr},
    {&PS::Ra32Timeout2, nullptr},
    {&PS::Ra32STimeout, nullptr},
    {&PS::Pirl2Timeout, nullptr},
    {&PS::Orvian1STimeout, nullptr},
    {&PS::ZXQ1Timeout, nullptr},
    {&PS::Velk5MTimeout1, nullptr},
    {&PS::Velk5MTimeout2, nullptr},
    {&PS::Velk4KTimeout, nullptr},
    {&PS::O2Timeout1, nullptr},
    {&PS::O2Timeout2, nullptr},
    {&PS::PirlTimeout, nullptr},
    {&PS::VelkTimeout, nullptr},
};

namespace {

bool Differs(const ToolsOption& o, const PS& a, const PS& b) {
  return o.pNumber ? a.*o.pNumber != b.*o.pNumber : a.*o.pText != b.*o.pText;
}

}  // namespace

// Stops at the first differing row in table order.
bool ToolsOptionsDiffer(const PS& a, const PS& b) {
  for (const ToolsOption& o : kToolsOptions)
    if (Differs(o, a, b)) return true;
  return false;
}

// Example: a change only to ColorRi16 (row 19) is found here, while a change to UseWinInet (row 3)
// is not.
bool ToolsColorsDiffer(const PS& a, const PS& b) {
  for (int i = kFirstColorOption; i < kFirstColorOption + kColorOptionCount; ++i)
    if (Differs(kToolsOptions[i], a, b)) return true;
  return false;
}

// Copies the table's rows one by one and leaves every other ProgramSettings member of *pTo as it
// was; pTo must not be null.
void CopyToolsOptions(const PS& from, PS* pTo) {
  for (const ToolsOption& o : kToolsOptions) {
    if (o.pNumber)
      pTo->*o.pNumber = from.*o.pNumber;
    else
      pTo->*o.pText = from.*o.pText;
  }
}

}  // namespace tools
