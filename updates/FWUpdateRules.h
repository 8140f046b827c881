#pragma once
// Which pages the firmware-update dialog shows and how long Exit waits, by camera model.
#include <windows.h>

namespace fwupdate {

// What is known of the installation when the dialog opens.
struct UpdateFacts {
  int nCameraType = 0;
  int nBootloaderDate = 0;      // of the installed bootloader image; 0 for a firmware image
  int nCameraBootDate = 0;      // the camera's bootloader date, yyyymmdd
  long long nNewVersion = 0;    // of the installed firmware; 0 unknown
  long long nFWNumber = 0;      // the camera's firmware number (3 reads as 3000)
};

UINT InstructionPage(const UpdateFacts& facts);
// The #16 bootloader page asks for 2 seconds of waiting instead of 10.
bool ShortensWaitStep(const UpdateFacts& facts);
UINT SuccessPage(const UpdateFacts& facts);
int CountdownSeconds(const UpdateFacts& facts);

}  // namespace fwupdate
