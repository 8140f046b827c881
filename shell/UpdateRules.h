#pragma once
// When the main dialog reaches for the network after start-up.
#include "app/ProgramSettings.h"

// The firmware-list check: AutoFWUpdate on and at least one model's firmware check on.
bool WantsFirmwareList(const ProgramSettings& settings);

// Whether the web-address seam names a host at all; without one no worker thread starts.
bool HasWebHosts();
