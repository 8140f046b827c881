/*
 * Builds one log line from a camera record's identification fields. Each fixed-size char field
 * becomes text no longer than its array, and a model name equal to the built-in product name is
 * replaced by the one FirmwareProductName picks from the string resources.
 */
#include "updates/CameraParamsLog.h"

#include <string>

#include "camera_ids.h"

namespace {

constexpr wchar_t kProductName[] = L"Orvian ActionCam";

// strnlen stops at nMax, so a full field with no terminating zero gives exactly nMax characters
// instead of reading past the array.
CString Ansi(const char* psz, size_t nMax) { return CString(std::string(psz, strnlen(psz, nMax)).c_str()); }

}  // namespace

CString FirmwareProductName() {
  CString strName, strFlags;
  strName.LoadString(IDS_PRODUCT_NAME);
  strFlags.LoadString(IDS_PRODUCT_FLAGS);
  // _wtoi64 yields 0 for an empty or non-numeric resource string, which fails the flag test below
  // and falls back to the built-in name.
  const long long nFlags = _wtoi64(strFlags.GetString());
  return strName.GetLength() >= 3 && (nFlags & 0x40000000) ? strName : CString(kProductName);
}

CString CameraParamsLine(const wchar_t* pszPrefix, const CameraInfo& i) {
  CString strModel = Ansi(i.szModelName, sizeof(i.szModelName));
  if (strModel == kProductName) strModel = FirmwareProductName();
  CString strLine;
  // The 64-bit firmware version is logged as two ints, low half first: 0x0000000200000005 prints
  // as 5, 2.
  strLine.Format(L"%sParams: %d, %d, %s, %s, %s, %s, %d, %d, %d, %s, %s, %s, %s, %s, %s, %s, %s, %d, %d, %d", pszPrefix,
                 i.bRemovable, static_cast<int>(i.nDeviceType),
                 Ansi(i.szInquiryProduct, sizeof(i.szInquiryProduct)).GetString(),
                 Ansi(i.szRevision, sizeof(i.szRevision)).GetString(), Ansi(i.szVid, sizeof(i.szVid)).GetString(),
                 Ansi(i.szPid, sizeof(i.szPid)).GetString(), i.nCameraType, i.nLastCameraType,
                 static_cast<int>(i.crModelColor), strModel.GetString(),
                 Ansi(i.szDeviceInfo, sizeof(i.szDeviceInfo)).GetString(),
                 Ansi(i.szBootloaderVersion, sizeof(i.szBootloaderVersion)).GetString(),
                 Ansi(i.szBootloaderDate, sizeof(i.szBootloaderDate)).GetString(),
                 Ansi(i.szDeviceInfoExtra, sizeof(i.szDeviceInfoExtra)).GetString(),
                 Ansi(i.szHardware, sizeof(i.szHardware)).GetString(), Ansi(i.szVersion, sizeof(i.szVersion)).GetString(),
                 Ansi(i.szInfoWord, sizeof(i.szInfoWord)).GetString(), static_cast<int>(i.nFirmwareVersion & 0xFFFFFFFF),
                 static_cast<int>(i.nFirmwareVersion >> 32), i.nFirmwareDate);
  return strLine;
}
