/*
 * Chooses the firmware-update dialog's instruction and success pages and the Exit countdown from
 * one UpdateFacts. A camera type listed in a table gets its page straight from it; other cameras
 * fall back on bootloader dates, the installed version and the firmware number, where 3000 and
 * above counts as newer hardware.
 */
#include "updates/FWUpdateRules.h"

#include "camera/CameraInfo.h"
#include "tools_fwupdate_ids.h"

namespace fwupdate {

namespace {

struct TypePage {
  int nType;
  UINT nPage;
};

// Searched in order before any date rule, so a listed type never reaches the rules below; several
// types share one page.
constexpr TypePage kInstructionPages[] = {
    {CAMERA_TYPE_ORVIAN, IDD_FWUPDATE1_ORVIAN},    {CAMERA_TYPE_ORVIAN2, IDD_FWUPDATE1_ORVIAN2},
    {CAMERA_TYPE_ORVIANPIRL, IDD_FWUPDATE_PIRL1},   {CAMERA_TYPE_ORVIANVELK, IDD_FWUPDATE_PIRL1},
    {CAMERA_TYPE_RA32, IDD_FWUPDATE_RA32},          {CAMERA_TYPE_VELK4K, IDD_FWUPDATE_VELK4K},
    {CAMERA_TYPE_RA32S, IDD_FWUPDATE_RA32S},        {CAMERA_TYPE_RA32S_D, IDD_FWUPDATE_RA32S},
    {CAMERA_TYPE_ORVIANPIRL2, IDD_FWUPDATE_RA32S},  {CAMERA_TYPE_ORVIAN1S, IDD_FWUPDATE_ORVIAN1S},
    {CAMERA_TYPE_ZXQ1, IDD_FWUPDATE_ZXQ1},
};

constexpr TypePage kSuccessPages[] = {
    {CAMERA_TYPE_ORVIAN2, IDD_FWUPDATE2C},    {CAMERA_TYPE_ORVIANPIRL, IDD_FWUPDATE2F},
    {CAMERA_TYPE_ORVIANVELK, IDD_FWUPDATE2F}, {CAMERA_TYPE_VELK4K, IDD_FWUPDATE2F},
    {CAMERA_TYPE_RA32, IDD_FWUPDATE2G},
};

constexpr long long kNewHardware = 3000;

}  // namespace

UINT InstructionPage(const UpdateFacts& f) {
  for (const TypePage& p : kInstructionPages)
    if (p.nType == f.nCameraType) return p.nPage;
  // No bootloader image installed: a camera bootloader after 20120927 with firmware version 46 or
  // later gets 1B below 3000 and 1A from 3000, e.g. boot date 20130105, version 46, number 2500
  // gives 1B.
  if (f.nBootloaderDate < 1) {
    if (f.nCameraBootDate > 20120927 && f.nNewVersion >= 46)
      return f.nFWNumber < kNewHardware ? IDD_FWUPDATE1B : IDD_FWUPDATE1A;
    return IDD_FWUPDATE1;
  }
  return f.nFWNumber >= kNewHardware ? IDD_FWUPDATE1A : IDD_FWUPDATE1;
}

bool ShortensWaitStep(const UpdateFacts& f) {
  return InstructionPage(f) == IDD_FWUPDATE1 && f.nBootloaderDate >= 1;
}

UINT SuccessPage(const UpdateFacts& f) {
  for (const TypePage& p : kSuccessPages)
    if (p.nType == f.nCameraType) return p.nPage;
  return f.nBootloaderDate >= 1 ? IDD_FWUPDATE2B : IDD_FWUPDATE2;
}

int CountdownSeconds(const UpdateFacts& f) {
  if (f.nCameraType == CAMERA_TYPE_ORVIAN) return 30;
  return f.nFWNumber >= kNewHardware ? 25 : 12;
}

}  // namespace fwupdate
