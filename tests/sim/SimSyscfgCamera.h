#pragma once
// A camera set through syscfg command files (the base of the Orvian2 model): a USB drive
// whose card is a real folder. It keeps its settings and firmware version, writes its
// configuration file in the layout of its firmware, and during the program's waits takes up
// the command files of its generation, applies them and sets its clock from the clock file.
#include <windows.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ProfileRecord.h"
#include "sim/SimCardFiles.h"
#include "sim/SimSystem.h"

namespace sim {

// A clock over the installed one whose waits also run registered device steps, as time
// passing lets a camera act while the program waits.
class StepClock : public sys::IClock {
 public:
  StepClock();
  ~StepClock() override;
  StepClock(const StepClock&) = delete;
  StepClock& operator=(const StepClock&) = delete;
  // The step's number, for RemoveStep when its device goes.
  size_t AddStep(std::function<void()> step) {
    m_steps.push_back(std::move(step));
    return m_steps.size() - 1;
  }
  void RemoveStep(size_t nStep) {
    if (nStep < m_steps.size()) m_steps[nStep] = nullptr;
  }

  void LocalTime(SYSTEMTIME* pTime) override { m_pInner->LocalTime(pTime); }
  void Wait(DWORD nMilliseconds) override;
  ULONGLONG Ticks() override { return m_pInner->Ticks(); }

 private:
  sys::IClock* m_pInner;
  std::vector<std::function<void()>> m_steps;
};

class SimOrvian2Camera {
 public:
  // Plugs the camera in at the letter, its card being the folder (a "syscfg" folder is
  // made in it). nLayout 1 to 6 chooses the configuration file's layout; the version
  // texts go into its windows. nFirmware is the version number the firmware works by.
  SimOrvian2Camera(SimSystem& system, StepClock& clock, wchar_t cLetter, const std::wstring& strFolder, int nLayout,
                   const std::string& strVersion, long long nFirmware);
  ~SimOrvian2Camera();

  ProfileRecord m_settings;
  std::string m_strVersion, m_strRootfs = "1.0.2", m_strKernel = "3.4.35";
  int m_nLayout;
  long long m_nFirmware;
  SYSTEMTIME m_clock = {};  // set by the last clock file
  bool m_bClockSet = false;
  std::vector<std::wstring> m_taken;  // command files applied, in order

  // Faults.
  bool m_bNoConfigFile = false;   // never writes its configuration file
  int m_nExtraBytes = 0;          // the configuration file is this much longer (or shorter)
  bool m_bSlow = false;           // never takes up command files within the program's waits
  bool m_bHoldClockFile = false;  // keeps the clock file open while it sets its clock

  std::wstring CardFile(const std::wstring& strName) const;  // "X:\syscfg\name"
  std::wstring Drive() const { return std::wstring(1, m_cLetter) + L":"; }
  // One look at the card: apply new command files, write a missing configuration file.
  void Step();
  void Detach();
  // Plugged in again: writes a missing configuration file at once; after a removal it takes
  // the firmware parts in the card root first (SimFirmwareImage.h).
  void Attach();
  void WriteConfigFile();
  // The bytes of the configuration file the camera would write now.
  std::string ConfigBytes() const;
  SimCardFiles& Files() { return m_files; }
  bool Ok() const { return m_pFolder && m_pFolder->Ok(); }

 private:
  void Apply(const std::wstring& strName);
  void ReleaseClockFile();
  SimSystem& m_system;
  wchar_t m_cLetter;
  std::wstring m_strFolder;
  std::unique_ptr<DriveFolder> m_pFolder;
  SimCardFiles m_files;
  bool m_bAttached = false;
  std::set<std::wstring> m_seen;  // command files on the card already taken up
  HANDLE m_hHeld = INVALID_HANDLE_VALUE;
};

}  // namespace sim
