/*
 * Wraps SetupAPI interface enumeration and Configuration Manager device-node calls behind a
 * replaceable seam. ListInterfaces and ListDeviceIds copy the system's answers into owned strings
 * and vectors. The node walkers turn any failure into 0.
 */
#include "platform/system/DeviceTree.h"

#include <setupapi.h>

#include <memory>

#include "platform/system/Seam.h"

namespace sys {
namespace {

class RealDeviceTree : public IDeviceTree {
 public:
  std::vector<DeviceInterfaceInfo> ListInterfaces(const GUID& interfaceClass) override {
    std::vector<DeviceInterfaceInfo> out;
    // Present devices only, by interface class; the list is destroyed after the loop, and no path
    // inside the loop leaves it early.
    HDEVINFO hInfo = ::SetupDiGetClassDevsW(&interfaceClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (hInfo == INVALID_HANDLE_VALUE) return out;
    SP_DEVICE_INTERFACE_DATA ifData = {};
    ifData.cbSize = sizeof(ifData);
    for (DWORD i = 0; ::SetupDiEnumDeviceInterfaces(hInfo, nullptr, &interfaceClass, i, &ifData); ++i) {
      DWORD size = 0;
      ::SetupDiGetDeviceInterfaceDetailW(hInfo, &ifData, nullptr, 0, &size, nullptr);
      // A size too small for the fixed header means the size query failed; that interface is
      // skipped.
      if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) continue;
      std::unique_ptr<BYTE[]> buf(new BYTE[size]());
      auto* pDetail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buf.get());
      // cbSize is the fixed structure size, not the buffer size, as SetupAPI requires.
      pDetail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
      SP_DEVINFO_DATA devData = {};
      devData.cbSize = sizeof(devData);
      if (!::SetupDiGetDeviceInterfaceDetailW(hInfo, &ifData, pDetail, size, &size, &devData)) continue;
      // DevicePath is copied into the string before buf is freed at the end of the iteration.
      out.push_back({pDetail->DevicePath, devData.DevInst, size});
    }
    ::SetupDiDestroyDeviceInfoList(hInfo);
    return out;
  }

  std::vector<std::wstring> ListDeviceIds() override {
    std::vector<std::wstring> out;
    ULONG len = 0;
    if (::CM_Get_Device_ID_List_SizeW(&len, nullptr, CM_GETIDLIST_FILTER_NONE) != CR_SUCCESS || len == 0) return out;
    std::wstring buf(len, L'\0');
    if (::CM_Get_Device_ID_ListW(nullptr, buf.data(), len, CM_GETIDLIST_FILTER_NONE) != CR_SUCCESS) return out;
    // Walks the packed ids: each ends at its null, and an empty string ends the list. For example
    // "A\0B\0\0" yields A, then B.
    for (size_t pos = 0; pos < buf.size() && buf[pos];) {
      std::wstring id(buf.c_str() + pos);
      pos += id.size() + 1;
      out.push_back(id);
    }
    return out;
  }

  DEVINST Locate(const std::wstring& strDeviceId) override {
    DEVINST inst = 0;
    // CM_Locate_DevNodeW takes a non-const pointer, so the id is copied first.
    std::wstring id = strDeviceId;
    return ::CM_Locate_DevNodeW(&inst, id.data(), CM_LOCATE_DEVNODE_NORMAL) == CR_SUCCESS ? inst : 0;
  }

  DEVINST Parent(DEVINST devInst) override {
    DEVINST out = 0;
    return ::CM_Get_Parent(&out, devInst, 0) == CR_SUCCESS ? out : 0;
  }

  DEVINST FirstChild(DEVINST devInst) override {
    DEVINST out = 0;
    return ::CM_Get_Child(&out, devInst, 0) == CR_SUCCESS ? out : 0;
  }

  DEVINST NextSibling(DEVINST devInst) override {
    DEVINST out = 0;
    return ::CM_Get_Sibling(&out, devInst, 0) == CR_SUCCESS ? out : 0;
  }

  std::wstring DeviceId(DEVINST devInst) override {
    wchar_t buf[MAX_DEVICE_ID_LEN + 1] = {};
    // buf is zeroed and one element longer than the length passed, so the string stays terminated
    // even when the id fills that length.
    return ::CM_Get_Device_IDW(devInst, buf, MAX_DEVICE_ID_LEN, 0) == CR_SUCCESS ? std::wstring(buf) : std::wstring();
  }

  CONFIGRET RequestEject(DEVINST devInst, PNP_VETO_TYPE* pVeto) override {
    wchar_t vetoName[MAX_PATH] = {};
    PNP_VETO_TYPE veto = PNP_VetoTypeUnknown;
    CONFIGRET cr = ::CM_Request_Device_EjectW(devInst, &veto, vetoName, MAX_PATH, 0);
    if (pVeto) *pVeto = veto;
    return cr;
  }
};

RealDeviceTree g_real;
Seam<IDeviceTree> g_seam(&g_real);

}  // namespace

IDeviceTree& DeviceTree() { return g_seam.Get(); }
IDeviceTree* SetDeviceTree(IDeviceTree* pDeviceTree) { return g_seam.Set(pDeviceTree); }

}  // namespace sys
