#pragma once
// Seam: the system's device tree (SetupAPI device interfaces and the Configuration
// Manager's device nodes), for the USB ids behind a drive and its safe removal.
#include <windows.h>
#include <cfgmgr32.h>

#include <string>
#include <vector>

namespace sys {

struct DeviceInterfaceInfo {
  std::wstring strDevicePath;  // opens with IDeviceIo::Open
  DEVINST devInst = 0;         // the device the interface belongs to
  DWORD nDetailSize = 0;       // size of the interface detail (the callers skip large ones)
};

class IDeviceTree {
 public:
  virtual ~IDeviceTree() = default;
  // Present device interfaces of one interface class (disk, CD-ROM, floppy ...).
  virtual std::vector<DeviceInterfaceInfo> ListInterfaces(const GUID& interfaceClass) = 0;
  // Every device instance id (CM_Get_Device_ID_List without a filter).
  virtual std::vector<std::wstring> ListDeviceIds() = 0;
  // 0 when not found.
  virtual DEVINST Locate(const std::wstring& strDeviceId) = 0;
  virtual DEVINST Parent(DEVINST devInst) = 0;
  virtual DEVINST FirstChild(DEVINST devInst) = 0;
  virtual DEVINST NextSibling(DEVINST devInst) = 0;
  virtual std::wstring DeviceId(DEVINST devInst) = 0;
  // CM_Request_Device_Eject: CR_SUCCESS with *pVeto PNP_VetoTypeUnknown when it went.
  virtual CONFIGRET RequestEject(DEVINST devInst, PNP_VETO_TYPE* pVeto) = 0;
};

IDeviceTree& DeviceTree();
IDeviceTree* SetDeviceTree(IDeviceTree* pDeviceTree);

}  // namespace sys
