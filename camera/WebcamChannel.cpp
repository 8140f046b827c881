/*
 * Talks to the family's cameras in webcam mode through one extension-unit node of their capture
 * filter. Every exchange goes through XuRequest: a SET selects or sends something, the caller
 * waits nDelay milliseconds, then a GET of another selector reads the answer. Each such pair must
 * run in that order on the same filter. ListWebcamDevices produces the entries that
 * BindWebcamDevice turns into a filter, which the clock, register and format functions then use.
 */
#include "camera/WebcamChannel.h"

#include <ks.h>
#include <vfwmsgs.h>

#include <cwctype>

#include "camera/WebcamXu.h"
#include "platform/system/Clock.h"

const GUID kPropSetIdWebcamXu = {0x63610682, 0x5070, 0x49AB, {0xB8, 0xCC, 0xB3, 0x85, 0x5E, 0x8D, 0x22, 0x1D}};

namespace webcamxu {

void Wait(int nDelay) {
  if (nDelay > 0) sys::Clock().Wait(static_cast<DWORD>(nDelay));
}

// Any delay outside 0..1000 becomes 100: -5 and 1500 both give 100, while 0 stays 0 and means no
// wait.
int ClampDelay(int nDelay) { return nDelay < 0 || nDelay > 1000 ? 100 : nDelay; }

HRESULT SendCommand(sys::IWebcamFilter* pFilter, BYTE nCommand) {
  // The command goes in byte 0; the other fifteen bytes are zero.
  BYTE block[16] = {nCommand};
  return SetXUProperty(pFilter, kSelCommand, block, sizeof(block));
}

}  // namespace webcamxu

using namespace webcamxu;

namespace {

// Our cameras in webcam mode, and the video capture category their path must name too.
const wchar_t* const kCameraIds[] = {L"usb#vid_2aad&pid_6353", L"usb#vid_2aad&pid_6373"};
const wchar_t kCaptureCategory[] = L"{65e8773d-8f56-11d0-a3b9-00a0c9223196}";

HRESULT XuRequest(sys::IWebcamFilter* pFilter, ULONG nSelector, ULONG nFlags, void* pData, ULONG nLength) {
  if (!pFilter) return E_POINTER;
  KSP_NODE node = {};
  node.Property.Set = kPropSetIdWebcamXu;
  node.Property.Id = nSelector;
  // The topology flag makes the request address node NodeId rather than the filter as a whole.
  node.Property.Flags = nFlags | KSPROPERTY_TYPE_TOPOLOGY;
  node.NodeId = kWebcamXuNode;
  ULONG returned = 0;
  HRESULT hr = pFilter->KsProperty(&node, sizeof(node), pData, nLength, &returned);
  // A reply shorter than asked leaves the rest of the buffer as it was: a camera that did
  // not answer would read as zeros.
  if (SUCCEEDED(hr) && (nFlags & KSPROPERTY_TYPE_GET) && returned < nLength)
    return HRESULT_FROM_WIN32(ERROR_BAD_LENGTH);
  return hr;
}

// A path qualifies only if it names the capture category and one of the two product ids, compared
// without regard to case.
bool IsFamilyCamera(const CString& strPath) {
  if (!DevicePathContains(strPath, kCaptureCategory)) return false;
  for (const wchar_t* pszIds : kCameraIds)
    if (DevicePathContains(strPath, pszIds)) return true;
  return false;
}

// The part selector payload: 01 00 00 00 for the date, 01 00 01 00 for the time.
void PutClockPart(BYTE* p, bool bTime) {
  // Bytes 1 and 3 are not written, so callers pass zeroed buffers.
  p[0] = 1;
  p[2] = bTime ? 1 : 0;
}

void PutWord(BYTE* p, int nValue) {
  // Little-endian: 2024 is stored as E8 07.
  p[0] = static_cast<BYTE>(nValue & 0xFF);
  p[1] = static_cast<BYTE>((nValue >> 8) & 0xFF);
}

int GetWord(const BYTE* p) { return p[0] | (p[1] << 8); }

// Reads three uint16 of one clock part into pnValues[0..2].
bool ReadClockPart(sys::IWebcamFilter* pFilter, bool bTime, int* pnValues, int nDelay) {
  BYTE part[10] = {};
  PutClockPart(part, bTime);
  // The part must be selected before its value is read, and the wait gives the camera time to
  // prepare it.
  if (FAILED(SetXUProperty(pFilter, kSelClockPart, part, sizeof(part)))) return false;
  Wait(nDelay);
  BYTE answer[6] = {};
  if (FAILED(GetXUProperty(pFilter, kSelClockValue, answer, sizeof(answer)))) return false;
  // Three little-endian words: year, month, day for the date; hour, minute, second for the time.
  for (int i = 0; i < 3; ++i) pnValues[i] = GetWord(answer + 2 * i);
  return true;
}

int SetClockPart(sys::IWebcamFilter* pFilter, bool bTime, int n0, int n1, int n2, int nDelay) {
  BYTE payload[14] = {};  // bytes 10..13 stay zero
  PutClockPart(payload, bTime);
  PutWord(payload + 4, n0);
  PutWord(payload + 6, n1);
  PutWord(payload + 8, n2);
  if (FAILED(SetXUProperty(pFilter, kSelClockSet, payload, sizeof(payload)))) return 0;
  Wait(nDelay);
  return 1;
}

// The "FC" request bytes of the format selectors.
void PutFormatRequest(BYTE* p, BYTE nFlag) {
  p[0] = 'F';
  p[1] = 0;
  p[2] = 'C';
  p[3] = 0;
  p[4] = nFlag;
}

}  // namespace

HRESULT GetXUProperty(sys::IWebcamFilter* pFilter, ULONG nSelector, void* pData, ULONG nLength) {
  return XuRequest(pFilter, nSelector, KSPROPERTY_TYPE_GET, pData, nLength);
}

HRESULT SetXUProperty(sys::IWebcamFilter* pFilter, ULONG nSelector, const void* pData, ULONG nLength) {
  return XuRequest(pFilter, nSelector, KSPROPERTY_TYPE_SET, const_cast<void*>(pData), nLength);
}

BOOL DevicePathContains(const CString& strPath, const wchar_t* pszPart) {
  if (!pszPart) return FALSE;
  CString path(strPath), part(pszPart);
  return path.MakeLower().Find(part.MakeLower()) >= 0;
}

HRESULT CreateVideoInputEnumerator(std::vector<sys::WebcamEntry>* pDevices) {
  HRESULT hr = sys::Webcams().Enumerate(pDevices);
  return hr == S_FALSE ? VFW_E_NOT_FOUND : hr;
}

int ListWebcamDevices(std::vector<CString>* pList) {
  if (!pList) return 0;
  pList->clear();
  std::vector<sys::WebcamEntry> devices;
  // Only S_OK counts; any other code, including other success codes, leaves the list empty.
  if (CreateVideoInputEnumerator(&devices) != S_OK) return 0;
  for (const auto& device : devices) {
    CString path(device.strDevicePath);
    if (!IsFamilyCamera(path)) continue;
    CString name(device.strDescription.empty() ? device.strFriendlyName : device.strDescription);
    CString entry;
    // Numbers follow the list size, so they run 1, 2, 3 over the family cameras only and skip
    // other devices.
    entry.Format(L"%d: %s\t%s", static_cast<int>(pList->size()) + 1, name.GetString(), path.GetString());
    pList->push_back(entry);
  }
  return static_cast<int>(pList->size());
}

BOOL BindWebcamDevice(const CString& strEntry, std::unique_ptr<sys::IWebcamFilter>* ppFilter) {
  if (!ppFilter) return FALSE;
  ppFilter->reset();
  // The name comes from the device and may hold a tab itself; a device path never does.
  int nTab = strEntry.ReverseFind(L'\t');
  // An entry without a tab is taken whole as the path.
  CString path = nTab >= 0 ? strEntry.Mid(nTab + 1) : strEntry;
  // A failed bind clears the filter, so the result depends only on whether a filter is held.
  if (FAILED(sys::Webcams().Bind(path.str(), ppFilter))) ppFilter->reset();
  return *ppFilter ? TRUE : FALSE;
}

int ReadWebcamRegister(sys::IWebcamFilter* pFilter, WORD nAddress, WORD* pnValue, int nDelay) {
  if (!pnValue) return 0;
  BYTE request[5] = {};
  // The address goes little-endian into the first two bytes of a five-byte request on the command
  // selector.
  PutWord(request, nAddress);
  if (FAILED(SetXUProperty(pFilter, kSelCommand, request, sizeof(request)))) return 0;
  Wait(nDelay);
  BYTE answer[2] = {};
  if (FAILED(GetXUProperty(pFilter, kSelRegisterValue, answer, sizeof(answer)))) return 0;
  Wait(nDelay);
  *pnValue = answer[0];
  return 1;
}

int ReadWebcamDateTime(sys::IWebcamFilter* pFilter, int* pnValues, int nDelay) {
  if (!pnValues) return 0;
  for (int i = 0; i < 6; ++i) pnValues[i] = 0;
  // The date is read first into values 0..2, then the time into 3..5; the time is not read if the
  // date fails.
  if (ReadClockPart(pFilter, false, pnValues, nDelay) && ReadClockPart(pFilter, true, pnValues + 3, nDelay)) return 1;
  // Half a clock would pass for a real one.
  for (int i = 0; i < 6; ++i) pnValues[i] = 0;
  return 0;
}

int SetWebcamDate(sys::IWebcamFilter* pFilter, int nYear, int nMonth, int nDay, int nDelay) {
  return SetClockPart(pFilter, false, nYear, nMonth, nDay, nDelay);
}

int SetWebcamTime(sys::IWebcamFilter* pFilter, int nHour, int nMinute, int nSecond, int nDelay) {
  return SetClockPart(pFilter, true, nHour, nMinute, nSecond, nDelay);
}

int FormatWebcamCard(sys::IWebcamFilter* pFilter, int nDelay, BOOL bCheckOnly) {
  BYTE request[5] = {};
  PutFormatRequest(request, bCheckOnly ? 1 : 0);
  if (FAILED(SetXUProperty(pFilter, kSelFormatRequest, request, sizeof(request)))) return -1;
  Wait(nDelay);
  BYTE state = 0xFF;  // a silent camera gives an unknown answer
  if (FAILED(GetXUProperty(pFilter, kSelFormatState, &state, 1))) return -1;
  Wait(nDelay);
  // Only state 2 lets the format go on; a check-only call ends there with 1.
  switch (state) {
    case 0:
      return -2;
    case 1:
      return -3;
    case 2:
      break;
    default:
      return -1;
  }
  if (bCheckOnly) return 1;
  PutFormatRequest(request, 0);
  if (FAILED(SetXUProperty(pFilter, kSelFormatStart, request, sizeof(request)))) return -1;
  Wait(nDelay);
  BYTE result = 0xFF;
  if (FAILED(GetXUProperty(pFilter, kSelFormatResult, &result, 1))) return -1;
  Wait(nDelay);
  // The camera's result byte passes through when it is 0 or 1, so state 2 followed by result 1
  // returns 1. Any other byte gives -1.
  return result == 0 || result == 1 ? result : -1;
}
