#include "shell/DriveList.h"
#include "shell/MainDlgRules.h"

#include <winioctl.h>

#include <algorithm>
#include <cwctype>
#include <memory>

#include "camera/CMyCamLink.h"
#include "camera/WebcamChannel.h"
#include "core/DriveUtils.h"
#include "platform/DebugLogHook.h"
#include "platform/system/DeviceIo.h"
#include "platform/system/Volumes.h"
#include "res/camera_ids.h"
#include "shell/CameraInfoLine.h"
#include "shell/ModelRules.h"
#include "shell/WebcamEntries.h"
#include "updates/CCardInstall.h"

namespace {

constexpr int kMaxCapacityGB = 1024;
constexpr int kProductNameSwitch = 0x40000000;
constexpr const wchar_t* kOrvianActionCam = L"Orvian ActionCam";
constexpr const wchar_t* kAlphabet = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Drives A and B are floppies: never listed, never reported.
constexpr wchar_t kFirstListedLetter = L'C';
// Probe answers of a configuration file of zero or of an unexpected length.
constexpr int kConfigEmpty = -91;
constexpr int kConfigBadLength = -92;

bool IsFat(int nFileSystem) { return nFileSystem == kFileSystemFat || nFileSystem == kFileSystemFat32; }

CString DriveText(wchar_t cLetter) {
  CString s;
  s.Format(L"%c:", cLetter);
  return s;
}

// The firmware column of an identified camera: prefix, a blank, the firmware text; lower case.
CString FirmwareColumn(const CameraInfo& info) {
  CString s = FirmwarePrefixText(info);
  if (!s.IsEmpty()) s += L' ';
  s += FirmwareText(info);
  s.MakeLower();
  return s;
}

int ProbeConfigFile(const EngineTable& engines, wchar_t cLetter, CameraInfo* pInfo) {
  const EngineRow* pRow = FindEngineRow(engines, pInfo->nConfigKind, 0);
  if (!pRow || !pRow->ReadCameraVersion) return 0;
  EngineCall call;
  call.strDrive = DriveText(cLetter);
  call.pCameraInfo = pInfo;
  call.bShowMessages = FALSE;
  return pRow->ReadCameraVersion(call);
}

// Asks a bound family webcam for its model and version.
void AskWebcamVersion(const CString& strEntry, const CString& strPid, int nPirlTimeout, int nVelk4KTimeout,
                      int* pnModel, CString* pstrVersion) {
  std::unique_ptr<sys::IWebcamFilter> pFilter;
  if (!BindWebcamDevice(strEntry, &pFilter) || !pFilter) return;
  INT64 nVersion = 0;
  if (strPid == L"6373")
    GetWebcamVersion6373(pFilter.get(), pnModel, pstrVersion, &nVersion, nVelk4KTimeout);
  else
    GetWebcamVersion(pFilter.get(), pnModel, pstrVersion, &nVersion, nPirlTimeout);
}

}  // namespace

BOOL IsUsbDrive(wchar_t cLetter) {
  wchar_t szPath[] = L"\\\\.\\X:";
  szPath[4] = cLetter;
  sys::IDeviceIo& io = sys::DeviceIo();
  HANDLE h = io.Open(szPath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, 0);
  if (h == INVALID_HANDLE_VALUE) return 0;
  STORAGE_PROPERTY_QUERY query = {};
  query.PropertyId = StorageDeviceProperty;
  query.QueryType = PropertyStandardQuery;
  // A buffer the size of the descriptor's fixed part: BusType is all that is read.
  union {
    STORAGE_DEVICE_DESCRIPTOR descriptor;
    BYTE bytes[sizeof(STORAGE_DEVICE_DESCRIPTOR)];
  } out = {};
  DWORD nReturned = 0;
  const BOOL bOk =
      io.Control(h, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof(query), out.bytes, sizeof(out.bytes), &nReturned);
  io.Close(h);
  return bOk && nReturned >= offsetof(STORAGE_DEVICE_DESCRIPTOR, BusType) + sizeof(STORAGE_BUS_TYPE) &&
                 out.descriptor.BusType == BusTypeUsb
             ? 1
             : 0;
}

bool IsCameraCandidate(BOOL bUsb, const CString& strDescription, int nCapacity, int nFileSystem) {
  return bUsb && !strDescription.IsEmpty() && nCapacity <= kMaxCapacityGB &&
         (IsFat(nFileSystem) || nFileSystem == kFileSystemExFat);
}

CString OrvianActionCamDisplayName() {
  const CString strName = LoadText(IDS_PRODUCT_NAME);
  const int nSwitch = _wtoi(LoadText(IDS_PRODUCT_FLAGS));
  return (nSwitch & kProductNameSwitch) && strName.GetLength() >= 3 ? strName : CString(kOrvianActionCam);
}

DriveRow MakeDriveRow(wchar_t cLetter, const CString& strDescription, const CameraInfo& info, int nProbeResult,
                      const CString& strDisplayName) {
  DriveRow row;
  row.strText.Format(L"%s %s", DriveText(cLetter).GetString(), strDescription.GetString());
  bool bNamed = false;
  const ModelRules* pKind = UnidentifiedKindRules(info);
  if (pKind && pKind->bNeedsFatCard) {
    if (NeedsFatFormat(info, info.nFileSystem)) {
      row.strFirmware = L"Unknown";
    } else if (nProbeResult == kConfigEmpty || nProbeResult == kConfigBadLength) {
      row.strModel = info.szModelName[0] ? CString(info.szModelName) : CString(pKind->pszUnreadCardWord);
      row.strFirmware = L"FW Invalid";
      bNamed = true;
    }
  }
  if (!bNamed) {
    row.strModel = CString(info.szInquiryProduct).TrimLeft();
    if (info.szModelName[0]) row.strModel = CString(info.szModelName);
    if (row.strModel == kOrvianActionCam && !strDisplayName.IsEmpty()) row.strModel = strDisplayName;
  }
  if (info.nCameraType > CAMERA_TYPE_NONE) row.strFirmware = FirmwareColumn(info);
  return row;
}

namespace {

// The description and file-system kind of a drive the list shows; false for other drives.
bool DescribeListedDrive(wchar_t cLetter, CString* pDescription, int* pnFileSystem) {
  const CString strRoot = DriveText(cLetter) + L"\\";
  if (sys::Volumes().DriveType(strRoot) != DRIVE_REMOVABLE) return false;
  const BOOL bUsb = IsUsbDrive(cLetter);
  int nCapacity = 0;
  *pnFileSystem = kFileSystemOther;
  *pDescription = GetDriveDescription(strRoot, nullptr, pnFileSystem, &nCapacity);
  return IsCameraCandidate(bUsb, *pDescription, nCapacity, *pnFileSystem);
}

}  // namespace

bool IsListedDrive(wchar_t cLetter) {
  CString strDescription;
  int nFileSystem = 0;
  return cLetter >= kFirstListedLetter && cLetter <= L'Z' &&
         DescribeListedDrive(cLetter, &strDescription, &nFileSystem);
}

std::vector<DriveRow> ListDriveRows(CMyCamLink& link, const EngineTable& engines) {
  std::vector<DriveRow> rows;
  const CString strDisplayName = OrvianActionCamDisplayName();
  const DWORD nMask = sys::Volumes().LogicalDrives();
  for (wchar_t c = kFirstListedLetter; c <= L'Z'; ++c) {
    CString strDescription;
    int nFileSystem = kFileSystemOther;
    if (!(nMask & (1u << (c - L'A'))) || !DescribeListedDrive(c, &strDescription, &nFileSystem)) continue;
    CameraInfo info = {};
    link.IdentifyCamera(c, info);
    info.nFileSystem = nFileSystem;
    // Cameras set through syscfg files keep their version in a file on the card; a card
    // that needs FAT is not read on another file system.
    int nProbeResult = 0;
    if (info.nCameraType == CAMERA_TYPE_NONE && !NeedsFatFormat(info, nFileSystem))
      nProbeResult = ProbeConfigFile(engines, c, &info);
    rows.push_back(MakeDriveRow(c, strDescription, info, nProbeResult, strDisplayName));
  }
  return rows;
}

bool MakeWebcamRow(const CString& strEntry, int nModel, const CString& strVersion, DriveRow* pRow) {
  const int nTab = strEntry.Find(L'\t');
  if (nTab < 0 || WebcamEntryNumber(strEntry) < 1 || WebcamEntryNumber(strEntry) > kMaxWebcamKey) return false;
  *pRow = DriveRow();
  pRow->strText = strEntry.Left(nTab);
  pRow->strFirmware = strVersion;
  CString strVid, strPid;
  ParseVidPid(strEntry, &strVid, &strPid);
  if (!IsFamilyWebcam(strVid, strPid)) return true;
  pRow->strModel = L"Unknown camera type";
  // The model by the code its version answer gives: list text and row-name word.
  const ModelRules* pRules = FindModelRules(nModel);
  if (pRules && pRules->pszWebcamListModel) {
    pRow->strModel = pRules->pszWebcamListModel;
    const int nBlank = pRow->strText.Find(L' ');
    pRow->strText = pRow->strText.Left(nBlank + 1) + pRules->pszWebcamShortName;
  }
  return true;
}

std::vector<DriveRow> ListWebcamRows(const std::vector<CString>& webcams, int nPirlTimeout, int nVelk4KTimeout) {
  std::vector<DriveRow> rows;
  for (const CString& strEntry : webcams) {
    int nModel = 0;
    CString strVersion = L"-";
    DriveRow row;
    if (!MakeWebcamRow(strEntry, nModel, strVersion, &row)) continue;
    CString strVid, strPid;
    ParseVidPid(strEntry, &strVid, &strPid);
    if (IsFamilyWebcam(strVid, strPid)) {
      AskWebcamVersion(strEntry, strPid, nPirlTimeout, nVelk4KTimeout, &nModel, &strVersion);
      MakeWebcamRow(strEntry, nModel, strVersion, &row);
    }
    rows.push_back(row);
  }
  return rows;
}

int FindRowByKey(const std::vector<DriveRow>& rows, const CString& strKey) {
  if (strKey.IsEmpty()) return -1;
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].strText.IsEmpty() && rows[i].strText[0] == strKey[0]) return static_cast<int>(i);
  return -1;
}

void CompactDriveText(CString& strText, int nColumnWidth, const std::function<int(const CString&)>& measure) {
  if (measure(strText) + measure(L"x") < nColumnWidth) return;
  // From the fourth character on, so that the "X: " of the drive stays as it is.
  for (int i = 3; i < strText.GetLength(); ++i) {
    if (strText[i] == L'=' && strText[i - 1] == L' ') {
      strText.Delete(i - 1);
      --i;
      if (i + 1 < strText.GetLength() && strText[i + 1] == L' ') strText.Delete(i + 1);
    } else if (iswdigit(strText[i]) && i + 1 < strText.GetLength() && strText[i + 1] == L' ') {
      strText.Delete(i + 1);
    }
  }
}

CString GetDriveLetters() {
  const DWORD nMask = sys::Volumes().LogicalDrives();
  CString s;
  for (int i = 0; i < 26; ++i)
    if (nMask & (1u << i)) s += kAlphabet[i];
  return s;
}

std::vector<DriveChange> FindDriveChanges(const CString& strBefore, const CString& strNow) {
  std::vector<DriveChange> changes;
  for (wchar_t c = kFirstListedLetter; c <= L'Z'; ++c) {
    const bool bBefore = strBefore.Find(c) >= 0;
    const bool bNow = strNow.Find(c) >= 0;
    if (bBefore != bNow) changes.push_back({c, bNow});
  }
  return changes;
}

int FindNewDriveLetter(const CString& strBefore, const CString& strNow) {
  // Arrivals are told before removals, each in the order of its set.
  for (int i = 0; i < strNow.GetLength(); ++i)
    if (strNow[i] >= kFirstListedLetter && strNow[i] <= L'Z' && strBefore.Find(strNow[i]) < 0)
      return strNow[i] - L'A' + 1;
  for (int i = 0; i < strBefore.GetLength(); ++i)
    if (strBefore[i] >= kFirstListedLetter && strBefore[i] <= L'Z' && strNow.Find(strBefore[i]) < 0)
      return -(strBefore[i] - L'A' + 1);
  return 0;
}

const wchar_t* const kLeftoverFirmwareFiles[4] = {L"FWMICDVR.BIN", L"FWTLCAM.BIN", L"RIVAZIVE.BIN", L"VUZOVAV.BIN"};

int DeleteLeftoverFirmwareFiles(wchar_t cLetter) {
  if (!IsListedDrive(cLetter)) return 0;
  // A firmware install cut short is finished or undone first, by the record it keeps in the
  // card root; it writes into the root and the camera's own folder. Files no record names are
  // left where they are, named in the log. Then the images go, whichever install left them.
  CString strRoot;
  strRoot.Format(L"%c:\\", cLetter);
  int nDeleted = CCardInstall::SettleAfterArrival(
      strRoot, CCardInstall::CardFolders(strRoot),
      [](const CString& strLine) { WriteToDebugLog(L"DeleteLeftoverFirmwareFiles() - " + strLine); });
  for (const wchar_t* pszName : kLeftoverFirmwareFiles) {
    CString strPath;
    strPath.Format(L"%c:\\%s", cLetter, pszName);
    if (::DeleteFileW(strPath)) ++nDeleted;
  }
  return nDeleted;
}
