#pragma once
// The Velk 5M camera as a syscfg card: a USB drive (0603/1001) whose card is a real folder.
// It keeps its settings and firmware version in o2s_config.bin (68, 86 or 90 bytes by its
// firmware, the version text at byte 39) and, during the program's waits, takes up the
// clock, MOVIE1, MOVIE2, PHOTO, SYS and (firmware with image settings) IQS command files and
// writes o2s_config.bin again with what it applied.
#include <windows.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ProfileRecord.h"
#include "sim/SimCardFiles.h"
#include "sim/SimSyscfgCamera.h"
#include "sim/SimSystem.h"

namespace sim {

class SimVelk5MCamera {
 public:
  // strVersion goes into the file's version text; nFirmware is the number the firmware
  // works by and chooses the file's size.
  SimVelk5MCamera(SimSystem& system, StepClock& clock, wchar_t cLetter, const std::wstring& strFolder,
                  const std::string& strVersion, long long nFirmware);
  ~SimVelk5MCamera();
  SimVelk5MCamera(const SimVelk5MCamera&) = delete;
  SimVelk5MCamera& operator=(const SimVelk5MCamera&) = delete;

  ProfileRecord m_settings;
  std::string m_strVersion;
  long long m_nFirmware;
  SYSTEMTIME m_clock = {};  // set by the last clock file
  bool m_bClockSet = false;
  std::vector<std::wstring> m_taken;  // command files applied, in order

  // Faults.
  bool m_bNoConfigFile = false;  // never writes its configuration file
  int m_nExtraBytes = 0;         // the configuration file is this much longer (or shorter)
  bool m_bSlow = false;          // never takes up command files within the program's waits
  bool m_bKeepsOldFirmware = false;  // takes firmware images but keeps its version

  // Layout size by firmware: 68 up to 1.0.1.3, 86 up to 1.0.2.0, 90 after.
  int ConfigSize() const;
  std::string ConfigBytes() const;
  void WriteConfigFile();
  std::wstring CardFile(const std::wstring& strName) const;    // "X:\syscfg\name"
  std::wstring FolderFile(const std::wstring& strName) const;  // the same file in the folder
  std::wstring Drive() const { return std::wstring(1, m_cLetter) + L":"; }
  // One look at the card: take up new command files, write a missing configuration file.
  void Step();
  void Detach();
  // Plugged in again: it takes up what is on the card at once, after a removal the firmware
  // images in the card root first (SimFirmwareImage.h).
  void Attach();
  // A newer firmware: its file has the size of the newer layout from the next attach on.
  void Update(const std::string& strVersion, long long nFirmware);
  SimCardFiles& Files() { return m_files; }
  bool Ok() const { return m_pFolder && m_pFolder->Ok(); }

 private:
  bool Apply(const std::wstring& strName);
  SimSystem& m_system;
  StepClock& m_stepClock;
  size_t m_nStep = 0;  // this camera's look among the clock's steps
  wchar_t m_cLetter;
  std::wstring m_strFolder;
  std::unique_ptr<DriveFolder> m_pFolder;
  SimCardFiles m_files;
  bool m_bAttached = false;
  std::set<std::wstring> m_seen;
};

}  // namespace sim
