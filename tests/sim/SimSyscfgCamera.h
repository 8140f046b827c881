#pragma once
// Cameras set through syscfg command files: a USB drive whose card is a real folder. The
// Orvian2 keeps its settings and firmware version, writes its configuration file in the
// layout of its firmware, and during the program's waits takes up the command files of its
// generation, applies them and sets its clock from the clock file.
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

// A camera whose card is a real folder plugged in as a USB drive, set through command files
// it takes up while the program waits, and keeping a configuration file on the card. A
// model makes the file's bytes and applies its command files; its constructor ends with
// Attach, once the model can answer the calls a look at the card makes.
class SimCardCamera {
 public:
  // How the camera shows as a drive, and its configuration file's name.
  struct UsbDrive {
    const wchar_t* pszLabel;
    const wchar_t* pszVendor;
    const wchar_t* pszProduct;
    ULONGLONG nTotalBytes, nFreeBytes;
    const wchar_t* pszConfigFile;
  };
  SimCardCamera(SimSystem& system, StepClock& clock, wchar_t cLetter, const std::wstring& strFolder,
                const UsbDrive& drive);
  virtual ~SimCardCamera();
  SimCardCamera(const SimCardCamera&) = delete;
  SimCardCamera& operator=(const SimCardCamera&) = delete;

  SYSTEMTIME m_clock = {};  // set by the last clock file
  bool m_bClockSet = false;
  std::vector<std::wstring> m_taken;  // command files applied, in order

  // Faults.
  bool m_bNoConfigFile = false;             // never writes its configuration file
  int m_nExtraBytes = 0;                    // the configuration file is this much longer (or shorter)
  bool m_bSlow = false;                     // never takes up command files within the program's waits
  std::wstring m_strFileSystem = L"FAT32";  // the card's, from the next attach on

  std::wstring CardFile(const std::wstring& strName) const;    // "X:\syscfg\name"
  std::wstring FolderFile(const std::wstring& strName) const;  // the same file in the folder
  std::wstring Drive() const { return std::wstring(1, m_cLetter) + L":"; }
  // One look at the card: take up new command files, write a missing configuration file.
  void Step();
  void Detach();
  void Attach();  // plugged in again: it takes up what is on the card at once
  // The bytes of the configuration file the camera would write now.
  virtual std::string ConfigBytes() const = 0;
  void WriteConfigFile();
  SimCardFiles& Files() { return m_files; }
  bool Ok() const { return m_pFolder && m_pFolder->Ok(); }

 protected:
  // Takes up one new command file; true when the configuration file is to show the change.
  virtual bool Apply(const std::wstring& strName) = 0;
  // Lets go of what the camera holds open on the card, before each look and when unplugged.
  virtual void Release() {}
  // Back after a removal, before it shows as a drive: takes the firmware images in the card
  // root (SimFirmwareImage.h).
  virtual void TakeFirmware(const std::wstring& strFolder) { (void)strFolder; }
  // A clock file "TIME-yyyy-mm-dd-hh-mm-ss.bin" sets the clock and is taken up.
  bool TakeClockFile(const std::wstring& strName);
  // The file's bytes with the fault of m_nExtraBytes.
  std::string WithExtraBytes(std::string bytes) const;

  SimSystem& m_system;
  SimCardFiles m_files;

 private:
  StepClock& m_stepClock;
  size_t m_nStep = 0;  // this camera's look among the clock's steps
  wchar_t m_cLetter;
  std::wstring m_strFolder;
  UsbDrive m_drive;
  std::unique_ptr<DriveFolder> m_pFolder;
  bool m_bAttached = false;
  std::set<std::wstring> m_seen;  // command files on the card already taken up
};

// One value of a command file name: the setting and how many digits it takes.
struct NameDigit {
  int ProfileRecord::*field;
  int nWidth;
};
// The digits between the prefix and ".bin" into the settings, when the name is of that
// form and has as many digits as the fields need.
bool TakeNameDigits(const std::wstring& strName, const wchar_t* pszPrefix, const std::vector<NameDigit>& digits,
                    ProfileRecord* pSettings);

class SimOrvian2Camera : public SimCardCamera {
 public:
  // Plugs the camera in at the letter, its card being the folder (a "syscfg" folder is
  // made in it). nLayout 1 to 6 chooses the configuration file's layout; the version
  // texts go into its windows. nFirmware is the version number the firmware works by.
  SimOrvian2Camera(SimSystem& system, StepClock& clock, wchar_t cLetter, const std::wstring& strFolder, int nLayout,
                   const std::string& strVersion, long long nFirmware);
  ~SimOrvian2Camera() override;

  ProfileRecord m_settings;
  std::string m_strVersion, m_strRootfs = "1.0.2", m_strKernel = "3.4.35";
  int m_nLayout;
  long long m_nFirmware;

  // Faults.
  bool m_bHoldClockFile = false;  // keeps the clock file open while it sets its clock

  std::string ConfigBytes() const override;

 protected:
  bool Apply(const std::wstring& strName) override;
  void Release() override;
  void TakeFirmware(const std::wstring& strFolder) override;

 private:
  HANDLE m_hHeld = INVALID_HANDLE_VALUE;
};

}  // namespace sim
