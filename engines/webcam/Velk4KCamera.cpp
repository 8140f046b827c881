// The Velk 4K camera operations: every one reads the settings file, then converts it or
// patches a few bytes and sends it back.
#include <cstring>

#include "camera/WebcamChannel.h"
#include "engines/webcam/CMySettingsVelk4K.h"
#include "engines_ids.h"
#include "engines_velk4k_ids.h"
#include "platform/Afx.h"
#include "platform/CWaitCursor.h"
#include "platform/CWnd.h"

using namespace velk4k;

namespace {

// A zero-filled buffer of kRecordSize bytes; each operation uses a fresh one.
struct RecordBuffer {
  BYTE bytes[kRecordSize] = {};
};

// Version 3 writes through WriteQrAppConfig and every other version through WriteQrAppConfig128;
// callers treat a zero result as failure.
int Send(sys::IWebcamFilter* pFilter, int nVersion, const BYTE* pRecord, int nDelay) {
  return nVersion == 3 ? WriteQrAppConfig(pFilter, pRecord, nDelay) : WriteQrAppConfig128(pFilter, pRecord, nDelay);
}

// The read-back value of a field: versions 1 and 2 hold digits.
int ReadBackValue(int nVersion, BYTE nByte) {
  // The byte is read as signed. For versions other than 3 a digit character becomes its number,
  // e.g. 0x37 reads 7; in version 3, 0xFF reads -1.
  const int n = static_cast<signed char>(nByte);
  return nVersion == 3 ? n : n - 0x30;
}

}  // namespace

// Keeps only the main window handle and the font, and only when a main window exists; the other
// two arguments are ignored.
void CMySettingsVelk4K::Init(CFont* pFont, CFont*, COLORREF*) {
  if (CWnd* pMain = AfxGetMainWnd()) {
    m_hParent = pMain->m_hWnd;
    m_pFont = pFont;
  }
}

WebcamFilter CMySettingsVelk4K::Bind(const CString& strEntry, const std::vector<CString>& devices) {
  WebcamFilter filter;
  // A device that is not found gives an empty filter, which every caller checks first.
  if (!FindDevice(strEntry, devices, &filter)) filter.reset();
  return filter;
}

void CMySettingsVelk4K::StoreClock(const BYTE* pRecord, CameraInfo* pInfo) {
  int v[6] = {};
  ParseQrAppDateTime(pRecord, v);
  if (!pInfo) return;
  // Three parsed values pack into one decimal number, e.g. 12, 3 and 4 give 120304; the record is
  // parsed even when pInfo is null.
  pInfo->nCameraDate = v[0] * 10000 + v[1] * 100 + v[2];
  pInfo->nCameraTime = v[3] * 10000 + v[4] * 100 + v[5];
}

int CMySettingsVelk4K::ReadFromCamera(const CString& strEntry, ProfileRecord* pProfile, const CameraInfo* pInfo,
                                      const std::vector<CString>& devices, int nDelay) {
  CWaitCursor wait;
  WebcamFilter filter = Bind(strEntry, devices);
  if (!filter) return 0;
  const int nVersion = GetRecordVersion(pInfo);
  RecordBuffer r;
  if (!ReadQrAppConfig(filter.get(), r.bytes, nDelay)) return 0;
  // Returns 0 when no device is bound, the read fails, or RecordToProfile returns anything but 1.
  return RecordToProfile(nVersion, r.bytes, pProfile) == 1 ? 1 : 0;
}

const char* CMySettingsVelk4K::UnfitVideoSize(int nVersion, const ProfileRecord& profile) {
  for (const PlacedField& f : GetRecordLayout(nVersion).fields)
    if (f.pField->kind == FieldKind::VideoSize && FieldValue(*f.pField, profile, false) < 0) return f.pField->pszName;
  return nullptr;
}

int CMySettingsVelk4K::WriteToCamera(const CString& strEntry, const CameraInfo* pInfo, const ProfileRecord* pProfile,
                                     const std::vector<CString>& devices, int nDelay, CString* pDifferences) {
  CWaitCursor wait;
  if (!pProfile) return 0;
  WebcamFilter filter = Bind(strEntry, devices);
  if (!filter) return 0;
  const int nVersion = GetRecordVersion(pInfo);

  // A pair the table lacks would travel as another video size and never read back equal.
  if (const char* pszName = UnfitVideoSize(nVersion, *pProfile)) {
    CString strText;
    strText.LoadString(IDS_WEBCAM_VALUE_UNFIT);
    strText.Replace(L"$", AnsiToWide(pszName, -1));
    ShowText(strText);
    return 0;
  }
  // A camera that does not answer is not written blind; what it holds now is kept to be
  // sent back should the write leave it unreadable.
  RecordBuffer before;
  if (!ReadQrAppConfig(filter.get(), before.bytes, nDelay)) {
    ShowMessage(IDS_WEBCAM_READ_FAILED);
    return 0;
  }
  RecordBuffer r;
  // The record is built from the profile alone, not as a patch of the bytes just read.
  ProfileToRecord(nVersion, pProfile, r.bytes);
  if (!Send(filter.get(), nVersion, r.bytes, nDelay)) {
    ShowMessage(IDS_WEBCAM_WRITE_FAILED);
    return 0;
  }
  RecordBuffer readBack;
  if (!ReadQrAppConfig(filter.get(), readBack.bytes, nDelay)) {
    // Only a failed read-back triggers the restore; a read-back that differs is reported by the
    // comparison instead.
    RestoreAfterFailedWrite(filter.get(), nVersion, before.bytes, nDelay);
    return 0;
  }
  // Returns 1 only when every field reads back equal.
  return LogRecordCompare(nVersion, pProfile, readBack.bytes, pDifferences);
}

void CMySettingsVelk4K::RestoreAfterFailedWrite(sys::IWebcamFilter* pFilter, int nVersion, const BYTE* pBefore,
                                                int nDelay) {
  RecordBuffer check;
  // Holds only if the old record is sent, read again, and matches from kBodyAt to the end of the
  // record; the bytes before kBodyAt are not compared.
  const bool bHolds = Send(pFilter, nVersion, pBefore, nDelay) && ReadQrAppConfig(pFilter, check.bytes, nDelay) &&
                      memcmp(check.bytes + kBodyAt, pBefore + kBodyAt, kQrAppRecordSize - kBodyAt) == 0;
  ShowMessage(bHolds ? IDS_VELK4K_WRITE_RESTORED : IDS_VELK4K_WRITE_NOT_RESTORED);
}

int CMySettingsVelk4K::LogRecordCompare(int nVersion, const ProfileRecord* pProfile, const BYTE* pReadBack,
                                        CString* pText) {
  if (!pProfile || !pReadBack) return 0;
  const RecordLayout& layout = GetRecordLayout(nVersion);
  ParamDifferences differences;
  for (const PlacedField& f : layout.fields) {
    const int nExpected = FieldValue(*f.pField, *pProfile, false);
    // Each field is decoded by the layout's own version at the field's offset.
    const int nRead = ReadBackValue(layout.nVersion, pReadBack[f.nAt]);
    if (nExpected != nRead) differences.Add(f.pField->pszName, nExpected, nRead);
  }
  // pText receives the text even when it is empty.
  if (pText) *pText = differences.Text();
  return differences.Text().IsEmpty() ? 1 : 0;
}

int CMySettingsVelk4K::FormatCard(const CString& strEntry, const std::vector<CString>& devices, const CameraInfo* pInfo,
                                  int nDelay) {
  CWaitCursor wait;
  WebcamFilter filter = Bind(strEntry, devices);
  if (!filter) return 0;
  const RecordLayout& layout = GetRecordLayout(GetRecordVersion(pInfo));
  // No byte is known that asks a version 3 camera to format its card.
  if (layout.nFormatAt < 0) return 0;
  RecordBuffer r;
  if (!ReadQrAppConfig(filter.get(), r.bytes, nDelay)) return 0;
  // Written as the digit '1', the form that versions holding digits use.
  r.bytes[layout.nFormatAt] = '1';
  return Send(filter.get(), layout.nVersion, r.bytes, nDelay) ? 1 : 0;
}

int CMySettingsVelk4K::SetCameraClock(const CString& strEntry, const std::vector<CString>& devices, int,
                                      CameraInfo* pInfo, int nDelay) {
  if (!IsEntryText(strEntry)) return 0;
  WebcamFilter filter = Bind(strEntry, devices);
  if (!filter) {
    ShowMessage(IDS_WEBCAM_NO_DEVICE);
    return 0;
  }
  RecordBuffer r;
  if (!ReadQrAppConfig(filter.get(), r.bytes, nDelay)) {
    ShowMessage(IDS_WEBCAM_CLOCK_NOT_SET);
    return 0;
  }
  const int nVersion = GetRecordVersion(pInfo);
  // Version 3 takes the number 1 and the other versions the digit '1', as ReadBackValue decodes
  // them.
  r.bytes[kClockFlagAt] = nVersion == 3 ? 1 : '1';
  FormatTimeStamp(reinterpret_cast<char*>(r.bytes + kStampAt));
  if (!Send(filter.get(), nVersion, r.bytes, nDelay)) {
    ShowMessage(IDS_WEBCAM_CLOCK_NOT_SET);
    return 0;
  }
  // The clock stored is the one just sent, not one read back from the camera.
  StoreClock(r.bytes, pInfo);
  return 1;
}

int CMySettingsVelk4K::ReadCameraClock(const CString& strEntry, const std::vector<CString>& devices, CameraInfo* pInfo,
                                       int nDelay, BOOL bShowMessages) {
  // Chosen before binding: an entry that IsEntryText rejects reports no device; otherwise it
  // reports that the device was not found.
  const UINT nFailure = !IsEntryText(strEntry) ? IDS_WEBCAM_NO_DEVICE : IDS_WEBCAM_DEVICE_NOT_FOUND;
  WebcamFilter filter = Bind(strEntry, devices);
  RecordBuffer r;
  if (!filter || !ReadQrAppConfig(filter.get(), r.bytes, nDelay)) {
    // A bound device whose read fails reports that the clock was not set.
    if (bShowMessages) ShowMessage(filter ? IDS_WEBCAM_CLOCK_NOT_SET : nFailure);
    return 0;
  }
  StoreClock(r.bytes, pInfo);
  return 1;
}

int CMySettingsVelk4K::ResetToDefaults(const CString& strEntry, const CameraInfo* pInfo,
                                       const std::vector<CString>& devices, int nDelay) {
  CWaitCursor wait;
  WebcamFilter filter = Bind(strEntry, devices);
  const RecordLayout& layout = GetRecordLayout(GetRecordVersion(pInfo));
  RecordBuffer r;
  // A camera that cannot be found or read is left as it is, and the user learns so.
  bool bSent = filter && ReadQrAppConfig(filter.get(), r.bytes, nDelay);
  if (bSent) {
    r.bytes[layout.nResetAt] = layout.nVersion == 3 ? 1 : '1';
    bSent = Send(filter.get(), layout.nVersion, r.bytes, nDelay) != 0;
  }
  if (!bSent) {
    ShowMessage(IDS_VELK4K_RESET_FAILED);
    // -1 means nothing was reset; the 0 below means the reset was sent but the camera could not be
    // read again.
    return -1;
  }
  // Cleared so that the bytes read before the reset do not remain in the buffer.
  memset(r.bytes, 0, sizeof(r.bytes));
  if (!ReadQrAppConfig(filter.get(), r.bytes, nDelay)) return 0;
  // The fields the record does not carry, the firmware that picks the video-size table
  // among them, are the current camera's defaults.
  ProfileRecord scratch;
  SetProfileDefaults(&scratch, CString(), FALSE, CAMERA_TYPE_VELK4K, pInfo ? pInfo->nFirmwareVersion : 0);
  // The record's fields then overwrite those defaults.
  RecordToProfile(layout.nVersion, r.bytes, &scratch);
  SetScreenDataFromProfile(&scratch);
  // Runs after the screen already shows the new values.
  EnableDisableFields(pInfo);
  return 1;
}
