#pragma once
// Cameras in webcam mode are reached through a vendor extension unit of their USB video
// interface, addressed as a node property of the capture filter. These functions keep no
// state; they return 1 (or a non-negative HRESULT) on success and never show a message.
// COM must be initialised on the calling thread.
#include <windows.h>

#include <memory>
#include <vector>

#include "camera/CameraInfo.h"
#include "platform/CString.h"
#include "platform/system/Webcams.h"

// The extension unit's property set and node.
extern const GUID kPropSetIdWebcamXu;  // {63610682-5070-49AB-B8CC-B3855E8D221D}
constexpr ULONG kWebcamXuNode = 2;

// Sizes of the Velk 4K settings file as it travels: the short form and the long one.
constexpr int kQrAppRecordSize = 128;
constexpr int kQrAppRecordSizeLong = 190;

// The video input devices, in the enumerator's order. An empty category gives
// VFW_E_NOT_FOUND (0x80040216) and no devices.
HRESULT CreateVideoInputEnumerator(std::vector<sys::WebcamEntry>* pDevices);

// Fills the list with the family's cameras, one entry "%d: %s\t%s" (number from 1, device
// name, device path) each; returns their number.
int ListWebcamDevices(std::vector<CString>* pList);

// Binds the device of a list entry (the path after its first tab). The filter is reset first
// and holds the bound device on success.
BOOL BindWebcamDevice(const CString& strEntry, std::unique_ptr<sys::IWebcamFilter>* ppFilter);

// One GET or SET of an extension-unit selector; the HRESULT of the request.
HRESULT GetXUProperty(sys::IWebcamFilter* pFilter, ULONG nSelector, void* pData, ULONG nLength);
HRESULT SetXUProperty(sys::IWebcamFilter* pFilter, ULONG nSelector, const void* pData, ULONG nLength);

// True when the part occurs in the path, ignoring case.
BOOL DevicePathContains(const CString& strPath, const wchar_t* pszPart);

// Fills the record with model, firmware and clock of a bound webcam-mode camera; keeps only
// nLastCameraType of what was there. Vid and pid are the lower-case ids from the device path.
int IdentifyWebcamCamera(sys::IWebcamFilter* pFilter, CameraInfo& info, int nDelay, const CString& strVid,
                         const CString& strPid);

// Reads the camera clock into year, month, day, hour, minute, second; 0 (and all six 0)
// when a transfer fails.
int ReadWebcamDateTime(sys::IWebcamFilter* pFilter, int* pnValues, int nDelay);
int SetWebcamDate(sys::IWebcamFilter* pFilter, int nYear, int nMonth, int nDay, int nDelay);
int SetWebcamTime(sys::IWebcamFilter* pFilter, int nHour, int nMinute, int nSecond, int nDelay);

// Model code (4 Pirl, 5 Velk, 6 Velk Plus; 99 when unread), version text and number.
int GetWebcamVersion(sys::IWebcamFilter* pFilter, int* pnModel, CString* pstrVersion, INT64* pnVersion, int nDelay);
// The same for a product 6373 camera: model 9 (Velk 4K), or 0 when its answer is unusable.
int GetWebcamVersion6373(sys::IWebcamFilter* pFilter, int* pnModel, CString* pstrVersion, INT64* pnVersion, int nDelay);

// The Velk 4K settings file. Reading fills 128 bytes and succeeds only for a record that
// begins with "\"transID\""; the writers send 128 or 190 bytes.
int ReadQrAppConfig(sys::IWebcamFilter* pFilter, BYTE* pRecord, int nDelay);
int WriteQrAppConfig128(sys::IWebcamFilter* pFilter, const BYTE* pRecord, int nDelay);
int WriteQrAppConfig(sys::IWebcamFilter* pFilter, const BYTE* pRecord, int nDelay);
// Year, month, day, hour, minute, second of the record's time stamp.
void ParseQrAppDateTime(const BYTE* pRecord, int* pnValues);

// Reads one parameter byte.
int ReadWebcamRegister(sys::IWebcamFilter* pFilter, WORD nAddress, WORD* pnValue, int nDelay);

// Formats the card, or with bCheckOnly only asks whether it can be formatted:
// 1 done (or possible), 0 the format failed, -1 a transfer failed or an unknown answer,
// -2 no usable card, -3 the card is locked.
int FormatWebcamCard(sys::IWebcamFilter* pFilter, int nDelay, BOOL bCheckOnly);
