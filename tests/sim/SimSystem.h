#pragma once
// Simulated hardware behind the seams of platform/system: devices reached by device I/O,
// a device tree, drive letters with their volumes, and a settable clock.
#include <windows.h>
#include <cfgmgr32.h>
#include <winioctl.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/Clock.h"
#include "platform/system/DeviceIo.h"
#include "platform/system/DeviceTree.h"
#include "platform/system/Volumes.h"

namespace sim {

// A device that opens through the device I/O seam. The base answers the storage device
// number and the standard storage device property (its bus type); simulated cameras add
// their own I/O controls.
class SimDevice {
 public:
  virtual ~SimDevice() = default;
  // FALSE with ERROR_INVALID_FUNCTION for controls the device does not know.
  virtual BOOL Control(DWORD dwCode, void* pIn, DWORD nInSize, void* pOut, DWORD nOutSize, DWORD* pnReturned);

  DWORD m_nDeviceType = 7;  // FILE_DEVICE_DISK
  DWORD m_nDeviceNumber = 0;
  bool m_bOpenFails = false;                  // Open fails with ERROR_FILE_NOT_FOUND
  bool m_bNumberFails = false;                // the device number query fails
  STORAGE_BUS_TYPE m_nBusType = BusTypeSata;  // an internal disk unless made a USB drive
  bool m_bPropertyFails = false;              // the storage property query fails
  std::vector<DWORD> m_controls;              // every I/O control code it received, in order

 private:
  BOOL StorageProperty(void* pIn, DWORD nInSize, void* pOut, DWORD nOutSize, DWORD* pnReturned);
};

class SimDeviceIo : public sys::IDeviceIo {
 public:
  // Paths compare without regard to case ("\\.\E:", interface paths).
  void Add(const std::wstring& strPath, std::shared_ptr<SimDevice> pDevice);
  // Later opens of the path fail; handles already open keep working.
  void Remove(const std::wstring& strPath);
  int OpenHandles() const { return static_cast<int>(m_open.size()); }
  int OpenCount(const std::wstring& strPath) const;

  HANDLE Open(const wchar_t* pszPath, DWORD dwAccess, DWORD dwShare, DWORD dwFlags) override;
  BOOL Control(HANDLE hDevice, DWORD dwCode, void* pIn, DWORD nInSize, void* pOut, DWORD nOutSize,
               DWORD* pnReturned) override;
  BOOL Close(HANDLE hDevice) override;

 private:
  std::map<std::wstring, std::shared_ptr<SimDevice>> m_devices;
  std::map<std::wstring, int> m_opens;
  std::map<HANDLE, std::shared_ptr<SimDevice>> m_open;
  UINT_PTR m_nNextHandle = 0x5100;
};

class SimDeviceTree : public sys::IDeviceTree {
 public:
  struct EjectAnswer {
    CONFIGRET cr;
    PNP_VETO_TYPE veto;
  };
  // Adds a device node below parent (0: a root node); returns its instance (never 0).
  DEVINST AddNode(const std::wstring& strDeviceId, DEVINST parent = 0);
  void AddInterface(const GUID& interfaceClass, const std::wstring& strDevicePath, DEVINST devInst,
                    DWORD nDetailSize = 200);
  // Takes a node and its children out of the tree with their interfaces. Instances are
  // never reused, so a removed node stays unknown.
  void RemoveNode(DEVINST devInst);
  // Answers to the next eject requests of a node, in order; the last one repeats.
  // Without answers a request succeeds.
  void SetEjectAnswers(DEVINST devInst, std::vector<EjectAnswer> answers);
  int EjectRequests(DEVINST devInst) const;

  std::vector<sys::DeviceInterfaceInfo> ListInterfaces(const GUID& interfaceClass) override;
  std::vector<std::wstring> ListDeviceIds() override;
  DEVINST Locate(const std::wstring& strDeviceId) override;
  DEVINST Parent(DEVINST devInst) override;
  DEVINST FirstChild(DEVINST devInst) override;
  DEVINST NextSibling(DEVINST devInst) override;
  std::wstring DeviceId(DEVINST devInst) override;
  CONFIGRET RequestEject(DEVINST devInst, PNP_VETO_TYPE* pVeto) override;

 private:
  struct Node {
    std::wstring strId;
    DEVINST parent = 0;
    std::vector<DEVINST> children;
    std::vector<EjectAnswer> answers;
    int nEjectRequests = 0;
    bool bRemoved = false;
  };
  struct Interface {
    GUID cls;
    sys::DeviceInterfaceInfo info;
  };
  const Node* Find(DEVINST devInst) const;
  Node* FindLive(DEVINST devInst);
  std::vector<Node> m_nodes;  // instance = index + 1
  std::vector<Interface> m_interfaces;
};

class SimVolumes : public sys::IVolumes {
 public:
  struct Drive {
    UINT nType = DRIVE_REMOVABLE;
    std::wstring strLabel;
    std::wstring strFileSystem = L"FAT32";
    ULONGLONG nTotalBytes = 0;
    ULONGLONG nFreeBytes = 0;
    std::wstring strDosDevice = L"\\Device\\Harddisk1\\DR1";
    bool bNoVolumeInfo = false;  // GetVolumeInformation fails (no medium)
    bool bNoFreeSpace = false;   // GetDiskFreeSpaceEx and GetDiskFreeSpace fail
    bool bNoClusters = false;    // GetDiskFreeSpace fails, GetDiskFreeSpaceEx answers
    DWORD nBytesPerSector = 512;
    DWORD nSectorsPerCluster = 8;  // 4 KB clusters
  };
  void Add(wchar_t cLetter, const Drive& drive);
  void Remove(wchar_t cLetter);

  DWORD LogicalDrives() override;
  UINT DriveType(const wchar_t* pszRoot) override;
  BOOL VolumeInformation(const wchar_t* pszRoot, wchar_t* pszLabel, DWORD nLabelSize, DWORD* pnSerial,
                         DWORD* pnMaxComponent, DWORD* pnFlags, wchar_t* pszFileSystem, DWORD nFileSystemSize) override;
  BOOL DiskFreeSpace(const wchar_t* pszRoot, ULARGE_INTEGER* pAvailable, ULARGE_INTEGER* pTotal,
                     ULARGE_INTEGER* pTotalFree) override;
  BOOL DiskClusters(const wchar_t* pszRoot, DWORD* pnSectorsPerCluster, DWORD* pnBytesPerSector, DWORD* pnFreeClusters,
                    DWORD* pnTotalClusters) override;
  DWORD DosDevice(const wchar_t* pszDevice, wchar_t* pszTarget, DWORD nMax) override;

 private:
  const Drive* Find(const wchar_t* pszRootOrDevice) const;
  std::map<wchar_t, Drive> m_drives;
};

// A clock that moves only when told to; waits are recorded and advance it.
class SimClock : public sys::IClock {
 public:
  SimClock();
  void Set(const SYSTEMTIME& now);
  void LocalTime(SYSTEMTIME* pTime) override;
  void Wait(DWORD nMilliseconds) override;
  ULONGLONG Ticks() override { return m_nTicks; }

  std::vector<DWORD> m_waits;

 private:
  ULONGLONG m_nFileTime = 0;  // the local time as 100 ns units
  ULONGLONG m_nTicks = 0;
};

// All four simulations installed for the life of the object (what was there before comes
// back afterwards), with a shortcut for the common case of a USB drive.
class SimSystem {
 public:
  SimSystem();
  ~SimSystem();
  SimSystem(const SimSystem&) = delete;
  SimSystem& operator=(const SimSystem&) = delete;

  struct UsbDrive {
    DEVINST usbDevice = 0;               // the USB device node ("USB\VID_xxxx&PID_yyyy\...")
    DEVINST disk = 0;                    // its disk child
    std::shared_ptr<SimDevice> pVolume;  // "\\.\X:"
  };
  // A removable drive on a USB device with the given ids (four hex digits each).
  // pVolumeDevice answers on "\\.\X:" (a plain storage device when null).
  // The volume and the disk answer the storage property query with the USB bus.
  UsbDrive AddUsbDrive(wchar_t cLetter, const std::wstring& strVid, const std::wstring& strPid, DWORD nDeviceNumber,
                       const SimVolumes::Drive& drive = SimVolumes::Drive(),
                       std::shared_ptr<SimDevice> pVolumeDevice = nullptr);
  // Unplugs a drive: its letter and volume go, "\\.\X:" no longer opens, and the USB device
  // of a drive made by AddUsbDrive leaves the tree with its disk.
  void RemoveDrive(wchar_t cLetter);

  SimDeviceIo m_deviceIo;
  SimDeviceTree m_deviceTree;
  SimVolumes m_volumes;
  SimClock m_clock;

 private:
  // What was installed before, so that a nested simulation hands the outer one back.
  sys::IDeviceIo* m_pPrevDeviceIo = nullptr;
  sys::IDeviceTree* m_pPrevDeviceTree = nullptr;
  sys::IVolumes* m_pPrevVolumes = nullptr;
  sys::IClock* m_pPrevClock = nullptr;
  struct UsbNodes {
    DEVINST usbDevice;
    std::wstring strDiskPath;
  };
  std::map<wchar_t, UsbNodes> m_usbDrives;  // by upper-case letter
};

// Maps a drive letter to a real folder for the life of the object (under Wine), so files
// on a simulated card are real files. Refuses letters that are already in use; tests of
// different executables run at once, so each executable keeps to letters of its own:
// platform R; core K, L; camera E, F, G, H; app M; engines N, O, P; updates S, T;
// tools U, V; maindlg W, X, Y.
class DriveFolder {
 public:
  DriveFolder(wchar_t cLetter, const std::wstring& strFolder);
  ~DriveFolder();
  DriveFolder(const DriveFolder&) = delete;
  DriveFolder& operator=(const DriveFolder&) = delete;
  bool Ok() const { return m_bOk; }

 private:
  bool WaitForRoot(bool bPresent) const;
  wchar_t m_szDrive[3];
  std::wstring m_strFolder;
  bool m_bOk = false;
};

}  // namespace sim
