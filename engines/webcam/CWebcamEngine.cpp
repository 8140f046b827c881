/*
 * Implements the engine that binds the webcam picked by a one-digit entry, then reads and writes
 * single parameters, sets and reads the camera clock, formats the card, and moves whole parameter
 * layouts between a profile and the camera. A layout write checks every value first, may set the
 * clock, writes the rows in layout order, then reads every row back and compares the two records.
 * The byte records of the layouts live in m_records and are reached through Record. Every failure
 * box goes through ShowText, which counts it in m_nMessagesShown.
 */
#include "engines/webcam/CWebcamEngine.h"

#include "camera/WebcamChannel.h"
#include "core/XMessageBox.h"
#include "engines_ids.h"
#include "platform/Afx.h"
#include "platform/CWaitCursor.h"
#include "platform/CWnd.h"
#include "platform/CWinApp.h"
#include "platform/system/Clock.h"

namespace {

constexpr UINT kBoxStyle = MB_OK | MB_ICONEXCLAMATION;

// The five request bytes of a parameter write: id, 0, value.
void PutParamRequest(BYTE* p, WORD nId, BYTE nValue) {
  // The id goes low byte first, so id 0x010B gives p[0]=0x0B and p[1]=0x01, and the value lands in
  // byte 4.
  p[0] = static_cast<BYTE>(nId & 0xFF);
  p[1] = static_cast<BYTE>(nId >> 8);
  p[2] = p[3] = 0;
  p[4] = nValue;
}

void Wait(int nDelay) {
  // A zero or negative delay skips the wait, so callers pass 0 for no pause.
  if (nDelay > 0) sys::Clock().Wait(static_cast<DWORD>(nDelay));
}

}  // namespace

CWebcamEngine::CWebcamEngine() { LoadMessageBoxButtonTexts(&m_msgBoxParams); }

SYSTEMTIME CWebcamEngine::LocalTimeAhead(LONGLONG nLead) {
  SYSTEMTIME now;
  sys::Clock().LocalTime(&now);
  FILETIME ft;
  if (::SystemTimeToFileTime(&now, &ft)) {
    ULARGE_INTEGER n;
    n.LowPart = ft.dwLowDateTime;
    n.HighPart = ft.dwHighDateTime;
    // FILETIME counts 100 ns ticks, so the lead is added as one 64-bit sum that carries across
    // both DWORD halves; kWebcamClockLead of 8500000 is 0.85 s.
    n.QuadPart += static_cast<ULONGLONG>(nLead);
    ft.dwLowDateTime = n.LowPart;
    ft.dwHighDateTime = n.HighPart;
    SYSTEMTIME led;
    if (::FileTimeToSystemTime(&ft, &led)) return led;
  }
  // If either conversion fails, the local time is read again and returned without the lead.
  sys::Clock().LocalTime(&now);
  return now;
}

bool CWebcamEngine::IsEntryText(const CString& strEntry) {
  // Only the first character is checked, so "0" and an empty entry fail, while "3x" passes here
  // and later matches no device in FindDevice.
  return !strEntry.IsEmpty() && strEntry[0] >= L'1' && strEntry[0] <= L'9';
}

BOOL CWebcamEngine::FindDevice(const CString& strEntry, const std::vector<CString>& devices, WebcamFilter* pFilter) {
  // The filter is reset first, so the no-entry and no-match paths leave it empty.
  pFilter->reset();
  if (!IsEntryText(strEntry)) return FALSE;
  for (const CString& strDevice : devices) {
    // The whole entry must equal the device's first character.
    if (strDevice.Left(1) != strEntry) continue;
    // The first matching entry decides, bound or not.
    return BindWebcamDevice(strDevice, pFilter);
  }
  return FALSE;
}

int CWebcamEngine::ReadParam(sys::IWebcamFilter* pFilter, WORD nId, BYTE* pValue, int nDelay) {
  WORD nValue = 0;
  // A null pValue fails before the device is touched; the WORD read is cut to its low byte.
  if (!pValue || !ReadWebcamRegister(pFilter, nId, &nValue, nDelay)) return 0;
  *pValue = static_cast<BYTE>(nValue);
  return 1;
}

int CWebcamEngine::WriteParam(sys::IWebcamFilter* pFilter, WORD nId, BYTE nValue, int nDelay) {
  BYTE request[5];
  PutParamRequest(request, nId, nValue);
  // The five-byte request goes through SetXUProperty with selector 11, and the delay runs only
  // after a successful set.
  if (FAILED(SetXUProperty(pFilter, 11, request, sizeof(request)))) return 0;
  Wait(nDelay);
  return 1;
}

int CWebcamEngine::SetCameraClock(const CString& strEntry, const std::vector<CString>& devices,
                                  sys::IWebcamFilter* pFilter, int nDelay, CameraInfo* pInfo) {
  // bound owns a filter found here and frees it on return, so a pFilter taken from it is valid
  // only inside this call.
  WebcamFilter bound;
  if (!pFilter) {
    if (!FindDevice(strEntry, devices, &bound)) return 0;
    pFilter = bound.get();
  }
  const SYSTEMTIME t = LocalTimeAhead(kWebcamClockLead);
  // The time is written only after the date write succeeds; a failed date skips the time write.
  const bool bSet = SetWebcamDate(pFilter, t.wYear, t.wMonth, t.wDay, nDelay) &&
                    SetWebcamTime(pFilter, t.wHour, t.wMinute, t.wSecond, nDelay);
  if (!bSet) {
    ShowMessage(IDS_WEBCAM_CLOCK_NOT_SET);
    return 0;
  }
  if (pInfo) {
    // Packs as year*10000+month*100+day, so month 12 and day 31 add 1231; hour 9, minute 5 and
    // second 30 give 90530.
    pInfo->nCameraDate = t.wYear * 10000 + t.wMonth * 100 + t.wDay;
    pInfo->nCameraTime = t.wHour * 10000 + t.wMinute * 100 + t.wSecond;
  }
  return 1;
}

int CWebcamEngine::ReadCameraClock(const CString& strEntry, const std::vector<CString>& devices, CameraInfo* pInfo,
                                   int nDelay, BOOL bShowMessages) {
  // The entry is checked before FindDevice so that an unusable entry gets its own message, apart
  // from a device that is not found.
  if (!IsEntryText(strEntry)) {
    if (bShowMessages) ShowMessage(IDS_WEBCAM_NO_DEVICE);
    return 0;
  }
  WebcamFilter filter;
  if (!FindDevice(strEntry, devices, &filter)) {
    if (bShowMessages) ShowMessage(IDS_WEBCAM_DEVICE_NOT_FOUND);
    return 0;
  }
  int v[6];
  // A camera that does not answer must not be shown with a clock of zeros.
  if (!ReadWebcamDateTime(filter.get(), v, nDelay)) return 0;
  if (pInfo) {
    // v holds year, month, day, hour, minute and second in that order, packed the same way as in
    // SetCameraClock.
    pInfo->nCameraDate = v[0] * 10000 + v[1] * 100 + v[2];
    pInfo->nCameraTime = v[3] * 10000 + v[4] * 100 + v[5];
  }
  return 1;
}

int CWebcamEngine::FormatCard(const CString& strEntry, const std::vector<CString>& devices, int nDelay,
                              BOOL bCheckOnly) {
  // The busy cursor stays up while wait exists, which covers both the binding and the format.
  CWaitCursor wait;
  WebcamFilter filter;
  if (!FindDevice(strEntry, devices, &filter)) return 0;
  return FormatWebcamCard(filter.get(), nDelay, bCheckOnly);
}

std::vector<BYTE>& CWebcamEngine::Record(int nLayout) {
  // Layouts 1 to 5 each get their own slot; 0, negative and too-large numbers all share slot 0.
  return m_records[nLayout >= 1 && nLayout < kRecordSlots ? nLayout : 0];
}

int CWebcamEngine::InitParamRecord(const ParamLayout& layout) {
  // Throws away the slot's old contents and leaves nRecordLength zero bytes.
  Record(layout.nLayout).assign(layout.nRecordLength, 0);
  return layout.nRecordLength;
}

int CWebcamEngine::ReadParams(sys::IWebcamFilter* pFilter, std::vector<BYTE>& record, ProfileRecord* pProfile,
                              const ParamContext& ctx, int nDelay) {
  const ParamLayout& layout = *ctx.pLayout;
  // resize keeps the bytes already there, so positions that no row covers keep their old values.
  record.resize(layout.nRecordLength);
  for (const ParamRow& row : layout.rows) {
    BYTE& place = record[layout.PositionOf(row)];
    if (!ReadParam(pFilter, row.nId, &place, nDelay)) return 0;
    // A read that fails returns at once, and the profile fields of earlier rows have already been
    // stored by then.
    if (pProfile) StoreParamByte(ctx, row, place, *pProfile);
  }
  return 1;
}

int CWebcamEngine::WriteParams(sys::IWebcamFilter* pFilter, std::vector<BYTE>& record, const ProfileRecord& profile,
                               const ParamContext& ctx, int nDelay, size_t* pnFailedRow) {
  const ParamLayout& layout = *ctx.pLayout;
  // Zeroing the record makes unused positions 0, the same as the zero-filled readBack in
  // WriteLayout, so they compare equal.
  record.assign(layout.nRecordLength, 0);
  for (size_t i = 0; i < layout.rows.size(); ++i) {
    const ParamRow& row = layout.rows[i];
    // ParamByteFor's int is cut to a byte here; WriteLayout turns away negative results before any
    // row is sent.
    const BYTE nByte = static_cast<BYTE>(ParamByteFor(ctx, row, profile));
    record[layout.PositionOf(row)] = nByte;
    if (!WriteParam(pFilter, row.nId, nByte, nDelay)) {
      // The index into layout.rows lets the caller name this row and every row after it as not
      // written.
      if (pnFailedRow) *pnFailedRow = i;
      return 0;
    }
  }
  // Both success values are nonzero, so callers that only test for 0 treat them the same.
  return ctx.bWriteReportsLength ? layout.nRecordLength : 1;
}

int CWebcamEngine::LogParamCompare(const ParamContext& ctx, const std::vector<BYTE>& written,
                                   const std::vector<BYTE>& readBack, CString* pText) {
  const ParamLayout& layout = *ctx.pLayout;
  ParamDifferences differences;
  for (const ParamRow& row : layout.rows) {
    const size_t n = layout.PositionOf(row);
    // A position past the end of either record counts as 0 on that side, so a short record is
    // never read out of range.
    const BYTE nWritten = n < written.size() ? written[n] : 0;
    const BYTE nRead = n < readBack.size() ? readBack[n] : 0;
    if (nWritten != nRead)
      differences.Add(row.pszName, PrintedParamValue(row, nWritten), PrintedParamValue(row, nRead));
  }
  if (pText) *pText = differences.Text();
  // Equality is judged from the difference text: it is empty only when no row differed.
  return differences.Text().IsEmpty() ? 1 : 0;
}

int CWebcamEngine::ReadLayout(const CString& strEntry, ProfileRecord* pProfile, const std::vector<CString>& devices,
                              int nDelay, const ParamContext& ctx) {
  CWaitCursor wait;
  WebcamFilter filter;
  if (!FindDevice(strEntry, devices, &filter)) return 0;
  // The slot is zeroed to the layout length first, so a failed read leaves a partly filled record
  // of the right size.
  InitParamRecord(*ctx.pLayout);
  // Half a profile of camera values would pass for the camera's settings.
  ProfileRecord scratch;
  // The read fills a copy, so a failure partway through leaves *pProfile untouched; the copy is
  // written back only after every row has been read.
  if (pProfile) scratch = *pProfile;
  if (!ReadParams(filter.get(), Record(ctx.pLayout->nLayout), pProfile ? &scratch : nullptr, ctx, nDelay)) {
    ShowMessage(IDS_WEBCAM_READ_FAILED);
    return 0;
  }
  if (pProfile) *pProfile = scratch;
  return 1;
}

CString CWebcamEngine::NamesFrom(const ParamLayout& layout, size_t nRow) {
  CString strNames;
  // Joins the names from nRow to the end: rows A, B and C starting at index 1 give "B, C".
  for (size_t i = nRow; i < layout.rows.size(); ++i) {
    if (!strNames.IsEmpty()) strNames += L", ";
    strNames += AnsiToWide(layout.rows[i].pszName, -1);
  }
  return strNames;
}

int CWebcamEngine::WriteLayout(const CString& strEntry, const ProfileRecord* pProfile,
                               const std::vector<CString>& devices, int nDelay, CString* pDifferences,
                               const ParamContext& ctx) {
  CWaitCursor wait;
  // A null profile fails without showing any box.
  if (!pProfile) return 0;
  WebcamFilter filter;
  if (!FindDevice(strEntry, devices, &filter)) return 0;
  const ParamLayout& layout = *ctx.pLayout;

  // A value that does not fit its byte would reach the camera as another value and read
  // back equal; nothing is sent while one is left.
  for (const ParamRow& row : layout.rows) {
    if (ParamByteFor(ctx, row, *pProfile) >= 0) continue;
    CString strText;
    strText.LoadString(IDS_WEBCAM_VALUE_UNFIT);
    // Each "$" in the loaded string becomes the row's name.
    strText.Replace(L"$", AnsiToWide(row.pszName, -1));
    ShowText(strText);
    return 0;
  }

  // Passing the filter that is already bound keeps SetCameraClock from binding again; it shows its
  // own failure box.
  if (pProfile->TimeSync == 1 && SetCameraClock(strEntry, devices, filter.get(), nDelay) < 1) return 0;

  std::vector<BYTE>& record = Record(layout.nLayout);
  size_t nFailedRow = 0;
  if (!WriteParams(filter.get(), record, *pProfile, ctx, nDelay, &nFailedRow)) {
    CString strText, strMore;
    strText.LoadString(IDS_WEBCAM_WRITE_FAILED);
    strMore.LoadString(IDS_WEBCAM_WRITE_UNFINISHED);
    // Writing stops at the first failure, so the failed row and all rows after it are listed as
    // unwritten.
    strMore.Replace(L"$", NamesFrom(layout, nFailedRow));
    ShowText(strText + strMore);
    return 0;
  }

  // readBack starts zeroed at the layout length, like the written record, so positions without a
  // row compare equal.
  std::vector<BYTE> readBack(layout.nRecordLength, 0);
  if (!ReadParams(filter.get(), readBack, nullptr, ctx, nDelay)) {
    ShowMessage(IDS_WEBCAM_READ_FAILED);
    return 0;
  }
  return LogParamCompare(ctx, record, readBack, pDifferences);
}

void CWebcamEngine::TakeMainWindow(CFont* pFont) {
  if (CWnd* pMain = AfxGetMainWnd()) {
    // Owner and font change only while a main window exists; otherwise the earlier values stay.
    m_hParent = pMain->m_hWnd;
    m_pFont = pFont;
  }
}

void CWebcamEngine::ShowMessage(UINT nStringId) {
  CString strText;
  strText.LoadString(nStringId);
  ShowText(strText);
}

void CWebcamEngine::ShowText(const CString& strText) {
  ++m_nMessagesShown;
  XMessageBox(m_hParent, strText, AfxGetAppName(), kBoxStyle, &m_msgBoxParams, m_pFont);
}
