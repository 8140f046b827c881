#pragma once
// Firmware numbers of the ZXQ1 at which choices come; its parameter record grows with each.
#include <windows.h>

constexpr LONGLONG kZXQ1LongExposureFirmware = 8;
constexpr LONGLONG kZXQ1WdrFirmware = 20;
