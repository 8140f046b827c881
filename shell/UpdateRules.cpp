#include "shell/UpdateRules.h"

#include "platform/system/WebHosts.h"

namespace {

int ProgramSettings::*const kFirmwareChecks[] = {
    &ProgramSettings::EnableFWCheckRi16MOV,    &ProgramSettings::EnableFWCheckRi16AVI,
    &ProgramSettings::EnableFWCheckOrvian,     &ProgramSettings::EnableFWCheckOrvian2,
    &ProgramSettings::EnableFWCheckRa32,       &ProgramSettings::EnableFWCheckRa32S,
    &ProgramSettings::EnableFWCheckVelk5M,     &ProgramSettings::EnableFWCheckVelk4K,
    &ProgramSettings::EnableFWCheckOrvianPirl, &ProgramSettings::EnableFWCheckPirl2,
    &ProgramSettings::EnableFWCheckOrvian1S,   &ProgramSettings::EnableFWCheckZXQ1,
    &ProgramSettings::EnableFWCheckOrvianVelk, &ProgramSettings::EnableFWCheckOrvianVelkL,
};

}  // namespace

bool WantsFirmwareList(const ProgramSettings& settings) {
  if (settings.AutoFWUpdate != 1) return false;
  for (int ProgramSettings::*pSwitch : kFirmwareChecks)
    if (settings.*pSwitch == 1) return true;
  return false;
}

bool HasWebHosts() { return !sys::WebHosts().MakerBase().empty(); }
