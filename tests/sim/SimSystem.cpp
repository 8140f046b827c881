/*
 * Stands in for the operating system's device, device-tree, volume and clock calls behind the sys
 * hooks, and maps drive letters onto folders under Wine. SimSystem installs its four parts as the
 * current hooks on construction and puts the previous ones back on destruction. AddUsbDrive links
 * the parts for one USB drive: a USB device node with a disk child, the disk's interface and
 * openable device, a volume device and a volume. The links match on device number, letter and
 * path. RemoveDrive undoes them. DriveFolder makes a real drive letter show a folder by linking it
 * in the Wine prefix.
 */
#include "sim/SimSystem.h"

#include <winioctl.h>
#include <initguid.h>
#include <devguid.h>
#include <ntddstor.h>

#include <algorithm>
#include <cwctype>

namespace sim {
namespace {

// Device paths, device ids and interface paths are keyed in upper case, so lookups ignore case.
std::wstring Upper(std::wstring s) {
  for (auto& c : s) c = static_cast<wchar_t>(std::towupper(c));
  return s;
}

}  // namespace

// --- SimDevice ---

BOOL SimDevice::Control(DWORD dwCode, void* pIn, DWORD nInSize, void* pOut, DWORD nOutSize, DWORD* pnReturned) {
  // Answers only when the output buffer holds a whole STORAGE_DEVICE_NUMBER; the partition is
  // always reported as 1.
  if (dwCode == IOCTL_STORAGE_GET_DEVICE_NUMBER && !m_bNumberFails && pOut &&
      nOutSize >= sizeof(STORAGE_DEVICE_NUMBER)) {
    STORAGE_DEVICE_NUMBER sdn = {};
    sdn.DeviceType = m_nDeviceType;
    sdn.DeviceNumber = m_nDeviceNumber;
    sdn.PartitionNumber = 1;
    memcpy(pOut, &sdn, sizeof(sdn));
    if (pnReturned) *pnReturned = sizeof(sdn);
    return TRUE;
  }
  // Any other code, or a code whose fault flag is set, fails as an unsupported function.
  if (dwCode == IOCTL_STORAGE_QUERY_PROPERTY && !m_bPropertyFails)
    return StorageProperty(pIn, nInSize, pOut, nOutSize, pnReturned);
  ::SetLastError(ERROR_INVALID_FUNCTION);
  return FALSE;
}

BOOL SimDevice::StorageProperty(void* pIn, DWORD nInSize, void* pOut, DWORD nOutSize, DWORD* pnReturned) {
  const auto* pQuery = static_cast<const STORAGE_PROPERTY_QUERY*>(pIn);
  // The query must reach at least up to AdditionalParameters so that PropertyId and QueryType can
  // be read; only the standard device-property query is answered.
  if (!pQuery || nInSize < offsetof(STORAGE_PROPERTY_QUERY, AdditionalParameters) ||
      pQuery->PropertyId != StorageDeviceProperty || pQuery->QueryType != PropertyStandardQuery) {
    ::SetLastError(ERROR_INVALID_FUNCTION);
    return FALSE;
  }
  if (!pOut || nOutSize < sizeof(STORAGE_DESCRIPTOR_HEADER)) {
    ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  // The system fills what fits and says in Size how much the whole descriptor needs.
  STORAGE_DEVICE_DESCRIPTOR d = {};
  d.Version = sizeof(d);
  d.Size = sizeof(d);
  d.DeviceType = 0;  // direct-access device
  // Media shows as removable exactly when the bus is USB.
  d.RemovableMedia = m_nBusType == BusTypeUsb;
  d.BusType = m_nBusType;
  const DWORD n = std::min<DWORD>(nOutSize, sizeof(d));
  memcpy(pOut, &d, n);
  if (pnReturned) *pnReturned = n;
  return TRUE;
}

// --- SimDeviceIo ---

void SimDeviceIo::Add(const std::wstring& strPath, std::shared_ptr<SimDevice> pDevice) {
  // Adding again at the same path, in any case, replaces the earlier device.
  m_devices[Upper(strPath)] = std::move(pDevice);
}

void SimDeviceIo::Remove(const std::wstring& strPath) { m_devices.erase(Upper(strPath)); }

int SimDeviceIo::OpenCount(const std::wstring& strPath) const {
  // Close never lowers this count, so it tells how many times the path was opened, closed or not.
  auto it = m_opens.find(Upper(strPath));
  return it == m_opens.end() ? 0 : it->second;
}

HANDLE SimDeviceIo::Open(const wchar_t* pszPath, DWORD, DWORD, DWORD) {
  std::wstring key = Upper(pszPath ? pszPath : L"");
  auto it = m_devices.find(key);
  if (it == m_devices.end() || it->second->m_bOpenFails) {
    ::SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  // Each open gets a value 4 above the previous one, so no two opens within one SimDeviceIo share
  // a handle.
  ++m_opens[key];
  HANDLE h = reinterpret_cast<HANDLE>(m_nNextHandle += 4);
  m_open[h] = it->second;
  return h;
}

BOOL SimDeviceIo::Control(HANDLE hDevice, DWORD dwCode, void* pIn, DWORD nInSize, void* pOut, DWORD nOutSize,
                          DWORD* pnReturned) {
  auto it = m_open.find(hDevice);
  if (it == m_open.end()) {
    ::SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The code is recorded before it is dispatched, so tests see failed requests too; pnReturned is
  // zeroed first so failing paths report 0 bytes.
  it->second->m_controls.push_back(dwCode);
  if (pnReturned) *pnReturned = 0;
  return it->second->Control(dwCode, pIn, nInSize, pOut, nOutSize, pnReturned);
}

BOOL SimDeviceIo::Close(HANDLE hDevice) {
  if (m_open.erase(hDevice)) return TRUE;
  ::SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

// --- SimDeviceTree ---

DEVINST SimDeviceTree::AddNode(const std::wstring& strDeviceId, DEVINST parent) {
  // A DEVINST is the node's 1-based index in m_nodes, and 0 means none; nodes are never erased, so
  // an index stays valid for the tree's life.
  Node n;
  n.strId = strDeviceId;
  n.parent = parent;
  m_nodes.push_back(n);
  DEVINST inst = static_cast<DEVINST>(m_nodes.size());
  // A parent of 0 or past the end leaves the node a root that no node lists as a child.
  if (parent && parent <= m_nodes.size()) m_nodes[parent - 1].children.push_back(inst);
  return inst;
}

void SimDeviceTree::AddInterface(const GUID& interfaceClass, const std::wstring& strDevicePath, DEVINST devInst,
                                 DWORD nDetailSize) {
  m_interfaces.push_back({interfaceClass, {strDevicePath, devInst, nDetailSize}});
}

void SimDeviceTree::RemoveNode(DEVINST devInst) {
  // Nodes are only marked removed, so their eject counts stay readable; removal is recursive and
  // takes the interfaces of every removed node with it.
  Node* n = FindLive(devInst);
  if (!n) return;
  n->bRemoved = true;
  const std::vector<DEVINST> children = n->children;
  for (DEVINST child : children) RemoveNode(child);
  // The node leaves its live parent's child list, so FirstChild and NextSibling no longer reach
  // it.
  if (Node* p = FindLive(n->parent))
    p->children.erase(std::remove(p->children.begin(), p->children.end(), devInst), p->children.end());
  m_interfaces.erase(std::remove_if(m_interfaces.begin(), m_interfaces.end(),
                                    [devInst](const Interface& i) { return i.info.devInst == devInst; }),
                     m_interfaces.end());
}

void SimDeviceTree::SetEjectAnswers(DEVINST devInst, std::vector<EjectAnswer> answers) {
  if (devInst && devInst <= m_nodes.size()) m_nodes[devInst - 1].answers = std::move(answers);
}

int SimDeviceTree::EjectRequests(DEVINST devInst) const {
  // Counted on removed nodes too: a test asks after the device has gone.
  return devInst && devInst <= m_nodes.size() ? m_nodes[devInst - 1].nEjectRequests : 0;
}

const SimDeviceTree::Node* SimDeviceTree::Find(DEVINST devInst) const {
  // Removed nodes are invisible here, and so to every query built on Find.
  return devInst && devInst <= m_nodes.size() && !m_nodes[devInst - 1].bRemoved ? &m_nodes[devInst - 1] : nullptr;
}

SimDeviceTree::Node* SimDeviceTree::FindLive(DEVINST devInst) { return const_cast<Node*>(Find(devInst)); }

std::vector<sys::DeviceInterfaceInfo> SimDeviceTree::ListInterfaces(const GUID& interfaceClass) {
  std::vector<sys::DeviceInterfaceInfo> out;
  for (const auto& i : m_interfaces)
    if (IsEqualGUID(i.cls, interfaceClass)) out.push_back(i.info);
  return out;
}

std::vector<std::wstring> SimDeviceTree::ListDeviceIds() {
  std::vector<std::wstring> out;
  for (const auto& n : m_nodes)
    if (!n.bRemoved) out.push_back(n.strId);
  return out;
}

DEVINST SimDeviceTree::Locate(const std::wstring& strDeviceId) {
  std::wstring want = Upper(strDeviceId);
  for (size_t i = 0; i < m_nodes.size(); ++i)
    if (!m_nodes[i].bRemoved && Upper(m_nodes[i].strId) == want) return static_cast<DEVINST>(i + 1);
  return 0;
}

DEVINST SimDeviceTree::Parent(DEVINST devInst) {
  const Node* n = Find(devInst);
  return n ? n->parent : 0;
}

DEVINST SimDeviceTree::FirstChild(DEVINST devInst) {
  const Node* n = Find(devInst);
  return n && !n->children.empty() ? n->children.front() : 0;
}

DEVINST SimDeviceTree::NextSibling(DEVINST devInst) {
  const Node* n = Find(devInst);
  const Node* p = n ? Find(n->parent) : nullptr;
  if (!p) return 0;
  auto it = std::find(p->children.begin(), p->children.end(), devInst);
  // Returns 0 for the last child, for a root, and when the parent has been removed.
  return it != p->children.end() && it + 1 != p->children.end() ? *(it + 1) : 0;
}

std::wstring SimDeviceTree::DeviceId(DEVINST devInst) {
  const Node* n = Find(devInst);
  return n ? n->strId : std::wstring();
}

CONFIGRET SimDeviceTree::RequestEject(DEVINST devInst, PNP_VETO_TYPE* pVeto) {
  if (!FindLive(devInst)) return CR_INVALID_DEVNODE;
  Node& n = m_nodes[devInst - 1];
  EjectAnswer a = {CR_SUCCESS, PNP_VetoTypeUnknown};
  // The answers are used in turn and the last one repeats: with two answers, requests 0, 1 and 5
  // get answers[0], answers[1] and answers[min(5,1)] = answers[1]. With none, each request
  // succeeds.
  if (!n.answers.empty()) a = n.answers[std::min<size_t>(n.nEjectRequests, n.answers.size() - 1)];
  ++n.nEjectRequests;
  if (pVeto) *pVeto = a.veto;
  return a.cr;
}

// --- SimVolumes ---

void SimVolumes::Add(wchar_t cLetter, const Drive& drive) {
  m_drives[static_cast<wchar_t>(std::towupper(cLetter))] = drive;
}

void SimVolumes::Remove(wchar_t cLetter) { m_drives.erase(static_cast<wchar_t>(std::towupper(cLetter))); }

const SimVolumes::Drive* SimVolumes::Find(const wchar_t* pszRootOrDevice) const {
  // Takes anything whose second character is ':', such as "e:", "E:\" or "E:\x", and looks up the
  // letter in upper case.
  if (!pszRootOrDevice || !pszRootOrDevice[0] || pszRootOrDevice[1] != L':') return nullptr;
  auto it = m_drives.find(static_cast<wchar_t>(std::towupper(pszRootOrDevice[0])));
  return it == m_drives.end() ? nullptr : &it->second;
}

DWORD SimVolumes::LogicalDrives() {
  DWORD mask = 0;
  for (const auto& d : m_drives)
    if (d.first >= L'A' && d.first <= L'Z') mask |= 1u << (d.first - L'A');
  return mask;
}

UINT SimVolumes::DriveType(const wchar_t* pszRoot) {
  const Drive* d = Find(pszRoot);
  return d ? d->nType : DRIVE_NO_ROOT_DIR;
}

BOOL SimVolumes::VolumeInformation(const wchar_t* pszRoot, wchar_t* pszLabel, DWORD nLabelSize, DWORD* pnSerial,
                                   DWORD* pnMaxComponent, DWORD* pnFlags, wchar_t* pszFileSystem,
                                   DWORD nFileSystemSize) {
  const Drive* d = Find(pszRoot);
  if (!d || d->bNoVolumeInfo) {
    ::SetLastError(d ? ERROR_NOT_READY : ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  // lstrcpynW cuts the text to the buffer size, terminator included.
  if (pszLabel && nLabelSize) lstrcpynW(pszLabel, d->strLabel.c_str(), static_cast<int>(nLabelSize));
  if (pszFileSystem && nFileSystemSize)
    lstrcpynW(pszFileSystem, d->strFileSystem.c_str(), static_cast<int>(nFileSystemSize));
  if (pnSerial) *pnSerial = 0x1234ABCD;
  if (pnMaxComponent) *pnMaxComponent = 255;
  if (pnFlags) *pnFlags = 0;
  return TRUE;
}

BOOL SimVolumes::DiskFreeSpace(const wchar_t* pszRoot, ULARGE_INTEGER* pAvailable, ULARGE_INTEGER* pTotal,
                               ULARGE_INTEGER* pTotalFree) {
  const Drive* d = Find(pszRoot);
  if (!d || d->bNoFreeSpace) {
    ::SetLastError(d ? ERROR_NOT_READY : ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  if (pAvailable) pAvailable->QuadPart = d->nFreeBytes;
  if (pTotal) pTotal->QuadPart = d->nTotalBytes;
  if (pTotalFree) pTotalFree->QuadPart = d->nFreeBytes;
  return TRUE;
}

BOOL SimVolumes::DiskClusters(const wchar_t* pszRoot, DWORD* pnSectorsPerCluster, DWORD* pnBytesPerSector,
                              DWORD* pnFreeClusters, DWORD* pnTotalClusters) {
  const Drive* d = Find(pszRoot);
  if (!d || d->bNoFreeSpace || d->bNoClusters) {
    ::SetLastError(d ? ERROR_NOT_READY : ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  // For example, 512 bytes per sector and 8 sectors per cluster make 4096-byte clusters, so 1 GiB
  // free gives 262144 free clusters; a cluster size of 0 reports 0 clusters.
  const ULONGLONG nCluster = static_cast<ULONGLONG>(d->nBytesPerSector) * d->nSectorsPerCluster;
  // The counts are 32-bit, as the system's answer is: big volumes report at most 0xFFFFFFFF.
  const auto clusters = [nCluster](ULONGLONG nBytes) {
    return static_cast<DWORD>(std::min<ULONGLONG>(nCluster ? nBytes / nCluster : 0, 0xFFFFFFFF));
  };
  if (pnSectorsPerCluster) *pnSectorsPerCluster = d->nSectorsPerCluster;
  if (pnBytesPerSector) *pnBytesPerSector = d->nBytesPerSector;
  if (pnFreeClusters) *pnFreeClusters = clusters(d->nFreeBytes);
  if (pnTotalClusters) *pnTotalClusters = clusters(d->nTotalBytes);
  return TRUE;
}

DWORD SimVolumes::DosDevice(const wchar_t* pszDevice, wchar_t* pszTarget, DWORD nMax) {
  const Drive* d = Find(pszDevice);
  // "\Device\Harddisk3\DR3" is 21 characters, so nMax must be at least 23, and 23 is returned.
  if (!d || d->strDosDevice.empty() || nMax < d->strDosDevice.size() + 2) {
    ::SetLastError(d ? ERROR_INSUFFICIENT_BUFFER : ERROR_FILE_NOT_FOUND);
    return 0;
  }
  // A list of one name, double-terminated.
  memcpy(pszTarget, d->strDosDevice.c_str(), (d->strDosDevice.size() + 1) * sizeof(wchar_t));
  pszTarget[d->strDosDevice.size() + 1] = 0;
  return static_cast<DWORD>(d->strDosDevice.size() + 2);
}

// --- SimClock ---

SimClock::SimClock() {
  SYSTEMTIME t = {2026, 6, 1, 15, 12, 0, 0, 0};  // Monday 15 June 2026, 12:00:00
  Set(t);
}

void SimClock::Set(const SYSTEMTIME& now) {
  FILETIME ft;
  ::SystemTimeToFileTime(&now, &ft);
  // The time is kept as one FILETIME count of 100 ns units, and LocalTime converts it back
  // unchanged, with no time-zone shift.
  m_nFileTime = (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

void SimClock::LocalTime(SYSTEMTIME* pTime) {
  FILETIME ft;
  ft.dwLowDateTime = static_cast<DWORD>(m_nFileTime);
  ft.dwHighDateTime = static_cast<DWORD>(m_nFileTime >> 32);
  ::FileTimeToSystemTime(&ft, pTime);
}

void SimClock::Wait(DWORD nMilliseconds) {
  m_waits.push_back(nMilliseconds);
  m_nTicks += nMilliseconds;
  // One millisecond is 10000 FILETIME units: Wait(1500) moves the clock 15,000,000 units and the
  // ticks 1500, and returns at once.
  m_nFileTime += static_cast<ULONGLONG>(nMilliseconds) * 10000;
}

// --- SimSystem ---

SimSystem::SimSystem()
    : m_pPrevDeviceIo(sys::SetDeviceIo(&m_deviceIo)),
      m_pPrevDeviceTree(sys::SetDeviceTree(&m_deviceTree)),
      m_pPrevVolumes(sys::SetVolumes(&m_volumes)),
      m_pPrevClock(sys::SetClock(&m_clock)) {}

// Each setter returned the hook it replaced. Putting those back is right only if SimSystem objects
// end in the reverse order they were made.
SimSystem::~SimSystem() {
  sys::SetDeviceIo(m_pPrevDeviceIo);
  sys::SetDeviceTree(m_pPrevDeviceTree);
  sys::SetVolumes(m_pPrevVolumes);
  sys::SetClock(m_pPrevClock);
}

SimSystem::UsbDrive SimSystem::AddUsbDrive(wchar_t cLetter, const std::wstring& strVid, const std::wstring& strPid,
                                           DWORD nDeviceNumber, const SimVolumes::Drive& drive,
                                           std::shared_ptr<SimDevice> pVolumeDevice) {
  UsbDrive out;
  // Device number 3 gives serial "SIM3", ids ending "SIM3" and "SIM3&0", and DOS device
  // "\Device\Harddisk3\DR3".
  std::wstring serial = L"SIM" + std::to_wstring(nDeviceNumber);
  out.usbDevice = m_deviceTree.AddNode(L"USB\\VID_" + strVid + L"&PID_" + strPid + L"\\" + serial);
  out.disk = m_deviceTree.AddNode(L"USBSTOR\\DISK&VEN_SIM&PROD_CARD&REV_1.00\\" + serial + L"&0", out.usbDevice);
  std::wstring diskPath =
      L"\\\\?\\usbstor#disk&ven_sim&prod_card&rev_1.00#" + serial + L"&0#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
  // The disk is reachable three ways: by its interface listed under the disk class, by its node
  // under the USB device, and by opening the same path through m_deviceIo.
  m_deviceTree.AddInterface(GUID_DEVINTERFACE_DISK, diskPath, out.disk);
  auto disk = std::make_shared<SimDevice>();
  disk->m_nDeviceNumber = nDeviceNumber;
  disk->m_nBusType = BusTypeUsb;
  m_deviceIo.Add(diskPath, disk);

  // A volume device passed by the caller keeps its own fault flags, but its number and bus are
  // overwritten. This lets a device-number query pair the volume with its disk.
  out.pVolume = pVolumeDevice ? pVolumeDevice : std::make_shared<SimDevice>();
  out.pVolume->m_nDeviceNumber = nDeviceNumber;
  out.pVolume->m_nBusType = BusTypeUsb;
  std::wstring volumePath = L"\\\\.\\";
  volumePath += cLetter;
  volumePath += L':';
  m_deviceIo.Add(volumePath, out.pVolume);
  SimVolumes::Drive d = drive;
  d.strDosDevice = L"\\Device\\Harddisk" + std::to_wstring(nDeviceNumber) + L"\\DR" + std::to_wstring(nDeviceNumber);
  m_volumes.Add(cLetter, d);
  // Remembered by upper-case letter so RemoveDrive can find the disk path and USB node again.
  m_usbDrives[static_cast<wchar_t>(std::towupper(cLetter))] = {out.usbDevice, diskPath};
  return out;
}

void SimSystem::RemoveDrive(wchar_t cLetter) {
  const wchar_t cUpper = static_cast<wchar_t>(std::towupper(cLetter));
  // The volume and its device go for any letter; the disk and tree nodes only for drives added by
  // AddUsbDrive.
  m_volumes.Remove(cUpper);
  m_deviceIo.Remove(std::wstring(L"\\\\.\\") + cUpper + L':');
  auto it = m_usbDrives.find(cUpper);
  if (it == m_usbDrives.end()) return;
  m_deviceIo.Remove(it->second.strDiskPath);
  // Removing the USB node also removes its disk child and the disk's interface.
  m_deviceTree.RemoveNode(it->second.usbDevice);
  m_usbDrives.erase(it);
}

// --- DriveFolder ---
// Under Wine a drive letter is a link in the prefix's "dosdevices" folder; Wine starts
// Unix programs too, so the link is made with ln and taken away with rm.

namespace {

std::wstring UnixPath(const std::wstring& strWindowsPath) {
  using Fn = char*(CDECL*)(const wchar_t*);
  // The function is found at run time and exists only under Wine; elsewhere the path comes back
  // empty and DriveFolder does nothing.
  auto fn = reinterpret_cast<Fn>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!fn) return std::wstring();
  char* p = fn(strWindowsPath.c_str());
  if (!p) return std::wstring();
  std::wstring out;
  // Each byte becomes one wchar_t, and the returned buffer is then freed from the process heap.
  for (const char* c = p; *c; ++c) out += static_cast<wchar_t>(static_cast<unsigned char>(*c));
  ::HeapFree(::GetProcessHeap(), 0, p);
  return out;
}

bool RunUnix(const std::wstring& strProgram, const std::wstring& strArgs) {
  std::wstring cmd = strProgram + L" " + strArgs;
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  // The command line is passed as a writable buffer, as CreateProcessW requires.
  if (!::CreateProcessW(strProgram.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return false;
  // Wine starts a Unix program without a process handle and leaves stack garbage in the
  // thread handle: closing that closed whatever handle of ours the garbage named (standard
  // output, a card file, a window's), so only real handles are waited on and closed.
  if (!pi.hProcess) return true;
  ::WaitForSingleObject(pi.hProcess, 10000);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  return true;
}

std::wstring DosDevicesLink(wchar_t cLetter) {
  // Without WINEPREFIX no link path can be built. 'E' gives "<prefix>/dosdevices/e:", lower case
  // as the prefix folder names its letters.
  const wchar_t* prefix = _wgetenv(L"WINEPREFIX");
  if (!prefix || !*prefix) return std::wstring();
  std::wstring link = prefix;
  link += L"/dosdevices/";
  link += static_cast<wchar_t>(std::towlower(cLetter));
  link += L':';
  return link;
}

std::wstring Quoted(const std::wstring& s) { return L"\"" + s + L"\""; }

}  // namespace

DriveFolder::DriveFolder(wchar_t cLetter, const std::wstring& strFolder) : m_strFolder(strFolder) {
  m_szDrive[0] = static_cast<wchar_t>(std::towupper(cLetter));
  m_szDrive[1] = L':';
  m_szDrive[2] = 0;
  // A letter already in use is left alone, so the folder never replaces an existing drive and
  // m_bOk stays false.
  if (::GetLogicalDrives() & (1u << (m_szDrive[0] - L'A'))) return;  // in use
  std::wstring link = DosDevicesLink(cLetter);
  std::wstring target = UnixPath(strFolder);
  if (link.empty() || target.empty()) return;
  // -s makes a symbolic link, -f replaces an old link, and -n replaces a link to a folder rather
  // than putting the new link inside that folder.
  if (!RunUnix(L"Z:\\bin\\ln", L"-sfn " + Quoted(target) + L" " + Quoted(link))) return;
  // The drive counts only once its root appears; if it never does, the destructor leaves the link
  // alone.
  m_bOk = WaitForRoot(true);
}

DriveFolder::~DriveFolder() {
  if (!m_bOk) return;
  // DosDevicesLink lower-cases the stored upper-case letter, so this removes the same link the
  // constructor made.
  RunUnix(L"Z:\\bin\\rm", L"-f " + Quoted(DosDevicesLink(m_szDrive[0])));
  WaitForRoot(false);
}

bool DriveFolder::WaitForRoot(bool bPresent) const {
  // The Unix program runs apart from us: its work shows up a little later.
  std::wstring root = std::wstring(m_szDrive) + L"\\";
  // Polls up to 200 times, 10 ms apart, so about two seconds at most.
  for (int i = 0; i < 200; ++i) {
    if ((::GetFileAttributesW(root.c_str()) != INVALID_FILE_ATTRIBUTES) == bPresent) return true;
    ::Sleep(10);
  }
  return false;
}

}  // namespace sim
