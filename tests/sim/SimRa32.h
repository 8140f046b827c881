#pragma once
// The #32 camera as a syscfg card: a USB drive (0525/A4A5) whose card is a real folder. It
// keeps its settings and firmware version in tl808_config.bin (44, 46 or 74 bytes by its
// firmware) and, during the program's waits, takes up the clock, MOVIE, PHOTO, SYS (8 or 11
// digits) and IQS command files of its set and writes tl808_config.bin again.
#include <windows.h>

#include <string>

#include "app/ProfileRecord.h"
#include "sim/SimSyscfgCamera.h"
#include "sim/SimSystem.h"

namespace sim {

class SimRa32Camera : public SimCardCamera {
 public:
  // strVersion goes into the file's version text; nFirmware is the number the firmware
  // works by and chooses the file's layout.
  SimRa32Camera(SimSystem& system, StepClock& clock, wchar_t cLetter, const std::wstring& strFolder,
                const std::string& strVersion, long long nFirmware);

  ProfileRecord m_settings;
  std::string m_strVersion;
  long long m_nFirmware;

  // 1 up to 1.0.15, 2 up to 1.0.18, 3 after.
  int Layout() const;
  int ConfigSize() const;
  std::string ConfigBytes() const override;

 protected:
  bool Apply(const std::wstring& strName) override;
};

}  // namespace sim
