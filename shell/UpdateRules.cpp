/*
 * Start-up network checks: the firmware list is wanted only when auto-update is on and some
 * model's firmware-check switch is on.
 */
#include "shell/UpdateRules.h"

#include "platform/system/WebHosts.h"
#include "shell/ModelRules.h"

bool WantsFirmwareList(const ProgramSettings& settings) {
  if (settings.AutoFWUpdate != 1) return false;
  // Each model has two switch slots, and a null slot is skipped; one switch at 1 is enough.
  for (const ModelRules* p : AllModelRules())
    for (int ProgramSettings::*pSwitch : {p->pFirmwareCheck, p->pFirmwareCheckAvi})
      if (pSwitch && settings.*pSwitch == 1) return true;
  return false;
}

bool HasWebHosts() { return !sys::WebHosts().MakerBase().empty(); }
