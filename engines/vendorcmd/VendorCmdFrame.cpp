/*
 * Gives the vendor-command engines one way to reach a camera. OpenCamera opens the drive, links,
 * and checks that the answer starts with the family's text. Reading, writing and formatting then
 * work on that handle, which a CameraDrive closes on every exit. Failures reach the user through
 * ShowMessage, whose owner and font InitFrame sets for the EasyPicTech family. The held-value
 * helpers and CParamCompareText, which lists written/read pairs, share no state with the frame.
 */
#include "engines/vendorcmd/VendorCmdFrame.h"

#include <cstring>

#include "core/DebugLog.h"
#include "core/XMessageBox.h"
#include "engines_ids.h"
#include "platform/CWaitCursor.h"
#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/system/Clock.h"

namespace {

constexpr char kEasyPicAnswer[] = "EasyPicTech";
constexpr char kTlcamAnswer[] = "tlcam";
constexpr ULONGLONG kClockLead = 8500000;  // 0.85 s in units of 100 ns

// Closes the camera's drive on every path out of an operation.
class CameraDrive {
 public:
  explicit CameraDrive(HANDLE h) : m_h(h) {}
  ~CameraDrive() { Close(); }
  CameraDrive(const CameraDrive&) = delete;
  CameraDrive& operator=(const CameraDrive&) = delete;
  HANDLE Get() const { return m_h; }
  // Clearing the handle makes a second Close, and the destructor, do nothing, so a path can close
  // the drive before it shows its message.
  void Close() {
    if (m_h) CloseCameraDrive(m_h);
    m_h = nullptr;
  }

 private:
  HANDLE m_h;
};

}  // namespace

CVendorCmdFrame::CVendorCmdFrame(CamFamily family) : m_family(family) { LoadButtonCaptions(); }

void CVendorCmdFrame::LoadButtonCaptions() { LoadMessageBoxButtonTexts(&m_msgBoxParams); }

// m_hLastFocus is cleared even when there is no main window; in that case the owner and fonts keep
// what they held.
void CVendorCmdFrame::InitFrame(CFont* pFont, CFont* pFont2, void* pExtra) {
  m_hLastFocus = nullptr;
  CWnd* pMain = AfxGetMainWnd();
  if (!pMain || !pMain->IsWindow()) return;
  m_hParent = pMain->GetSafeHwnd();
  m_pFont = pFont;
  m_pFont2 = pFont2;
  m_pExtra = pExtra;
}

void CVendorCmdFrame::ShowMessage(UINT nStringId) {
  CString strText;
  strText.LoadString(nStringId);
  const CString strCaption = AfxGetAppName();
  // The tlcam engines get no Init: their boxes have no owner and the default font.
  const bool bOwned = m_family == CamFamily::EasyPicTech;
  XMessageBox(bOwned ? m_hParent : nullptr, strText, strCaption, MB_ICONEXCLAMATION, &m_msgBoxParams,
              bOwned ? m_pFont : nullptr);
}

void CVendorCmdFrame::WriteDebugLine(const CString& strText) const {
  WriteEngineDebugLine(m_strLogFolder, strText, TRUE);
}

// Each failure closes what this call opened and shows one message before returning null, so
// callers only need to return.
HANDLE CVendorCmdFrame::OpenCamera(const wchar_t* pszDrive) {
  if (!pszDrive || !pszDrive[0]) {
    ShowMessage(IDS_ENGINE_NO_DRIVE);
    return nullptr;
  }
  HANDLE hDrive = OpenCameraDrive(pszDrive[0]);
  if (!hDrive) {
    ShowMessage(IDS_ENGINE_NO_CONNECT);
    return nullptr;
  }
  char answer[kCamLinkAnswerSize] = {};
  if (m_camLink.Link(hDrive, answer) <= 0) {
    CloseCameraDrive(hDrive);
    ShowMessage(IDS_ENGINE_NO_LINK);
    return nullptr;
  }
  const char* pszExpected = m_family == CamFamily::EasyPicTech ? kEasyPicAnswer : kTlcamAnswer;
  // Only the length of the expected text is compared, so the answer may carry further bytes after
  // it.
  if (memcmp(answer, pszExpected, strlen(pszExpected)) != 0) {
    CloseCameraDrive(hDrive);
    ShowMessage(IDS_ENGINE_BAD_LINK);
    return nullptr;
  }
  return hDrive;
}

int CVendorCmdFrame::ReadCameraRecord(const wchar_t* pszDrive, void* pRecord, DWORD nSize,
                                      const std::function<void(HANDLE)>& beforeRead) {
  CWaitCursor wait;
  CameraDrive drive(OpenCamera(pszDrive));
  if (!drive.Get()) return 0;
  if (beforeRead) beforeRead(drive.Get());
  return m_camLink.ReadParameters(drive.Get(), pRecord, nSize) > 0 ? 1 : 0;
}

void CVendorCmdFrame::ClockWithLead(INT32 dateTime[6]) {
  SYSTEMTIME now = {};
  sys::Clock().LocalTime(&now);
  SYSTEMTIME t = now;
  FILETIME ft = {};
  // Going through FILETIME lets the lead carry into the next second, minute, day or year:
  // 23:59:59.500 on 31 December becomes 00:00:00 on 1 January. If either conversion fails, the
  // time without the lead is used.
  if (::SystemTimeToFileTime(&now, &ft)) {
    ULARGE_INTEGER u;
    u.LowPart = ft.dwLowDateTime;
    u.HighPart = ft.dwHighDateTime;
    u.QuadPart += kClockLead;
    ft.dwLowDateTime = u.LowPart;
    ft.dwHighDateTime = u.HighPart;
    if (!::FileTimeToSystemTime(&ft, &t)) t = now;
  }
  const INT32 values[6] = {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
  memcpy(dateTime, values, sizeof(values));
}

int CVendorCmdFrame::WriteCameraRecord(const wchar_t* pszDrive, int nTimeSync,
                                       const std::function<CamRecordImage()>& build, std::vector<BYTE>& readBack) {
  CWaitCursor wait;
  readBack.clear();
  CameraDrive drive(OpenCamera(pszDrive));
  if (!drive.Get()) return 0;
  // The clock is set before build runs, so a failed clock write returns 0 without building the
  // record.
  if (nTimeSync == 1) {
    INT32 dateTime[6];
    ClockWithLead(dateTime);
    if (m_camLink.SetDateTime(drive.Get(), dateTime) < 1) {
      // The drive is closed before the box appears, as on each failure path below.
      drive.Close();
      ShowMessage(IDS_ENGINE_CLOCK_FAILED);
      return 0;
    }
  }
  const CamRecordImage record = build();
  if (!record.pData || record.nSize == 0) {
    drive.Close();
    ShowMessage(IDS_ENGINE_NO_LAYOUT);
    return -1;
  }
  if (m_camLink.WriteParameters(drive.Get(), record.pData, record.nSize) < 1) {
    drive.Close();
    ShowMessage(IDS_ENGINE_WRITE_REFUSED);
    return 0;
  }
  // A failed read-back leaves zeros, so the comparison shows what could not be confirmed.
  readBack.assign(record.nSize, 0);
  const int nRead = m_camLink.ReadParameters(drive.Get(), readBack.data(), record.nSize);
  if (nRead <= 0) readBack.assign(record.nSize, 0);
  return nRead > 0 ? 1 : 0;
}

int CVendorCmdFrame::FormatCard(const wchar_t* pszDrive) {
  CWaitCursor wait;
  CameraDrive drive(OpenCamera(pszDrive));
  if (!drive.Get()) return 0;
  const int nResult =
      m_family == CamFamily::EasyPicTech ? m_camLink.FormatCard(drive.Get()) : m_camLink.FormatCardV2(drive.Get());
  drive.Close();
  if (nResult > 0) return 1;
  ShowMessage(IDS_ENGINE_FORMAT_FAILED);
  return 0;
}

void CVendorCmdFrame::EnablePageChildren(CWnd* pPage, BOOL bEnable) {
  if (!pPage || !pPage->IsWindow()) return;
  // This reaches only direct children: GW_CHILD gives the first and GW_HWNDNEXT its siblings, so
  // controls inside a child stay as they are.
  for (HWND h = ::GetWindow(pPage->GetSafeHwnd(), GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    ::EnableWindow(h, bEnable);
}

// Held values

void RememberFieldValue(HeldValueGroup& group, const ProfileRecord& screen, HeldFields fields) {
  // Clearing bRequest here is what keeps the first value, because a second call before a new
  // request returns at once. With no second field, nValue2 keeps whatever it held.
  if (!group.bRequest) return;
  group.bHeld = 1;
  group.bRequest = 0;
  group.nValue1 = screen.*fields.pFirst;
  if (fields.pSecond) group.nValue2 = screen.*fields.pSecond;
}

bool RestoreFieldValue(HeldValueGroup& group, ProfileRecord& screen, HeldFields fields) {
  if (!group.bHeld) return false;
  group.bHeld = 0;
  screen.*fields.pFirst = group.nValue1;
  if (fields.pSecond) screen.*fields.pSecond = group.nValue2;
  return true;
}

// The compare text

const wchar_t* CParamCompareText::NextSeparator() {
  // The header opens the first entry. After that the counter counts entries and every tenth gets a
  // line break: entries 1 to 10 share the first line, and entry 11 starts the next.
  if (AtStart()) return L"Param=Write/Read:\n";
  ++m_nCounter;
  return m_nCounter % 10 == 0 ? L",\n" : L", ";
}

void CParamCompareText::AddNumber(const wchar_t* pszName, INT32 nWritten, INT32 nRead) {
  const wchar_t* pszSeparator = NextSeparator();
  m_strText.AppendFormat(L"%s%s=%d/%d", pszSeparator, pszName, nWritten, nRead);
}

void CParamCompareText::AddNumber(int nNumber, INT32 nWritten, INT32 nRead) {
  const wchar_t* pszSeparator = NextSeparator();
  m_strText.AppendFormat(L"%s%d=%d/%d", pszSeparator, nNumber, nWritten, nRead);
}

void CParamCompareText::AddGains(const wchar_t* pszName, UINT32 nWritten, UINT32 nRead) {
  const wchar_t* pszSeparator = AtStart() ? L"Param=Write/Read:\n" : L",\n";
  // Each colour is 10 bits at bit 0, 10 and 20, so 0x300801 shows as RGB(001,002,003).
  auto part = [](UINT32 w, int nShift) { return static_cast<int>((w >> nShift) & 0x3FF); };
  m_strText.AppendFormat(L"%s%s=0x%8x -> RGB(%03d,%03d,%03d) / 0x%8x -> RGB(%03d,%03d,%03d)", pszSeparator, pszName,
                         nWritten, part(nWritten, 0), part(nWritten, 10), part(nWritten, 20), nRead, part(nRead, 0),
                         part(nRead, 10), part(nRead, 20));
  // With the counter at 0, nine counted entries follow on the gains line before the tenth breaks
  // it.
  m_nCounter = 0;
}

void CParamCompareText::AddText(const wchar_t* pszName, const CString& strWritten, const CString& strRead) {
  const wchar_t* pszSeparator = NextSeparator();
  m_strText.AppendFormat(L"%s%s=%s/%s", pszSeparator, pszName, strWritten.GetString(), strRead.GetString());
}

void CParamCompareText::AddLongText(const wchar_t* pszName, const CString& strWritten, const CString& strRead) {
  const wchar_t* pszSeparator = AtStart() ? L"Param=Write/Read:\n" : L",\n";
  // The long entry raises the counter but always breaks the line, so it brings the next counted
  // break one entry closer.
  if (!AtStart()) ++m_nCounter;
  m_strText.AppendFormat(L"%s%s=%s/%s", pszSeparator, pszName, strWritten.GetString(), strRead.GetString());
}

int CParamCompareText::Finish(CString* pMismatch) const {
  if (pMismatch) *pMismatch = m_strText;
  return m_strText.IsEmpty() ? 1 : 0;
}

int CompareRecordWords(const INT32* pWritten, const INT32* pRead, int nWords, CString* pMismatch) {
  // Word 0 is not compared. Entries carry the word index: word 5 written as 3 and read as 4 gives
  // 5=3/4.
  CParamCompareText text;
  for (int i = 1; i < nWords; ++i)
    if (pWritten[i] != pRead[i]) text.AddNumber(i, pWritten[i], pRead[i]);
  return text.Finish(pMismatch);
}
