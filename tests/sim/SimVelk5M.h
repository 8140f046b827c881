#pragma once
// The Velk 5M camera as a syscfg card: a USB drive (0603/1001) whose card is a real folder.
// It keeps its settings and firmware version in o2s_config.bin (68, 86 or 90 bytes by its
// firmware, the version text at byte 39) and, during the program's waits, takes up the
// clock, MOVIE1, MOVIE2, PHOTO, SYS and (firmware with image settings) IQS command files and
// writes o2s_config.bin again with what it applied.
#include <windows.h>

#include <string>

#include "app/ProfileRecord.h"
#include "sim/SimSyscfgCamera.h"
#include "sim/SimSystem.h"

namespace sim {

class SimVelk5MCamera : public SimCardCamera {
 public:
  // strVersion goes into the file's version text; nFirmware is the number the firmware
  // works by and chooses the file's size.
  SimVelk5MCamera(SimSystem& system, StepClock& clock, wchar_t cLetter, const std::wstring& strFolder,
                  const std::string& strVersion, long long nFirmware);

  ProfileRecord m_settings;
  std::string m_strVersion;
  long long m_nFirmware;

  bool m_bKeepsOldFirmware = false;  // takes firmware images but keeps its version

  // Layout size by firmware: 68 up to 1.0.1.3, 86 up to 1.0.2.0, 90 after.
  int ConfigSize() const;
  std::string ConfigBytes() const override;
  // A newer firmware: its file has the size of the newer layout from the next attach on.
  void Update(const std::string& strVersion, long long nFirmware);

 protected:
  bool Apply(const std::wstring& strName) override;
  void TakeFirmware(const std::wstring& strFolder) override;
};

}  // namespace sim
