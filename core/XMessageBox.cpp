/*
 * Shows the program's own message box after settling the owner and caption and clamping a heap
 * copy of the caller's parameters. Don't-ask-again answers are kept as DWORD values under a
 * per-program HKEY_CURRENT_USER key. A stored answer that carries check box bits is returned
 * without showing anything. A value name is the caller's source text, run through a
 * position-dependent substitution, followed by the line number. Ctrl+C on an open box copies its
 * caption, text and button captions to the clipboard.
 */
#include "core/XMessageBox.h"

#include <memory>

#include "core/CXDialogTemplate.h"
#include "platform/system/GlobalMemory.h"
#include "res/core_ids.h"

namespace {

constexpr int kMaxSourceChars = 490;
constexpr int kMaxSeconds = 1000;

// The substitution table of stored-answer value names; every build that should find
// earlier answers keeps it unchanged.
constexpr wchar_t kValueNameTable[] = L"Qm3Xa8Rz1Lk5Wc0Tp7Hv2Ns9Jf4Ud6Gb_EyMoKqArIxPwZe-VhOgYtBjCnSlDiFu";
// The table has to keep 64 entries, because EncodeDontAskValueName reduces every index modulo 64.
static_assert(sizeof(kValueNameTable) / sizeof(wchar_t) == 65, "64 characters");

CString ProgramFileName() {
  wchar_t szPath[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
  CString str(szPath);
  // Without a backslash, ReverseFind gives -1 and the whole path is kept.
  return str.Mid(str.ReverseFind(L'\\') + 1);
}

// Strings 2001-2010 in the caption slots they name.
struct OwnCaption {
  UINT nStringId;
  int nSlot;
};
const OwnCaption kOwnCaptions[] = {
    {IDS_MSGBOX_OK, kXmbSlotOk},
    {IDS_MSGBOX_CANCEL, kXmbSlotCancel},
    {IDS_MSGBOX_YES, kXmbSlotYes},
    {IDS_MSGBOX_NO, kXmbSlotNo},
    {IDS_MSGBOX_ABORT, kXmbSlotAbort},
    {IDS_MSGBOX_RETRY, kXmbSlotRetry},
    {IDS_MSGBOX_IGNORE, kXmbSlotIgnore},
    {IDS_MSGBOX_TRYAGAIN, kXmbSlotTryAgain},
    {IDS_MSGBOX_CONTINUE, kXmbSlotContinue},
    {IDS_MSGBOX_HELP, kXmbSlotHelp},
};

CString ClipboardLine(const CString& str) { return str + L"\r\n"; }

}  // namespace

int XMessageBox(HWND hWndOwner, LPCWSTR pszText, LPCWSTR pszCaption, UINT nStyle, const MsgBoxParams* pParams,
                CFont* pFont) {
  if (!hWndOwner) {
    if (HWND hActive = ::GetActiveWindow()) hWndOwner = ::GetLastActivePopup(hActive);
  }
  // A system-modal stop box skips the stored-answer check, the clamping and the beep, and goes
  // straight to the system box.
  if ((nStyle & kXmbIconMask) == MB_ICONSTOP && (nStyle & kXmbSystemModal))
    return ::MessageBoxW(hWndOwner, pszText, pszCaption, nStyle);
  if (!pszCaption) pszCaption = L"Error";

  auto pCopy = std::make_unique<MsgBoxParams>();  // 12 KB: not on the stack
  if (pParams) *pCopy = *pParams;
  // Only check box styles with a non-empty answer source look up an earlier answer.
  if ((nStyle & kXmbCheckBoxMask) && pCopy->pszAnswerSource && pCopy->pszAnswerSource[0]) {
    int nStored = CheckDontAskAgain(pCopy->szAnswerStoreVendor, pCopy->pszAnswerSource, pCopy->nAnswerLine);
    if (nStored & kXmbCheckBoxMask) return nStored;
  }
  // Values of 1000 seconds or more fall back to 10.
  if (pCopy->nAutoCloseSeconds >= kMaxSeconds) pCopy->nAutoCloseSeconds = 10;
  if (pCopy->nLockSeconds >= kMaxSeconds) pCopy->nLockSeconds = 10;
  if (IsVistaOrLaterForMsgBox()) pCopy->nOptionBits |= kXmbOptVistaLook;

  CXDialogTemplate box(hWndOwner, pszText, pszCaption, nStyle, *pCopy, pFont);
  // The icon bits double as the beep's sound type, and the beep sounds before the box appears.
  if (!(nStyle & kXmbNoSound)) ::MessageBeep(nStyle & kXmbIconMask);
  return box.Display();
}

void LoadMessageBoxButtonTexts(MsgBoxParams* pParams) {
  pParams->bUseOwnCaptions = 1;
  for (const OwnCaption& c : kOwnCaptions) {
    CString str;
    str.LoadString(c.nStringId);
    wcsncpy_s(pParams->szOwnCaptions[c.nSlot], MAX_PATH, str, _TRUNCATE);
  }
}

void EncodeDontAskValueName(wchar_t* pszSource) {
  // Each character becomes table[(5*i + code) % 64], so equal characters at different positions
  // map differently; for example, code 65 at position 2 takes entry 11.
  for (int i = 0; pszSource[i]; ++i) pszSource[i] = kValueNameTable[(5 * i + pszSource[i]) % 64];
}

CString DontAskKeyPath(const wchar_t* pszVendor) {
  CString str = L"Software\\";
  if (pszVendor && pszVendor[0]) {
    str += pszVendor;
    str += L'\\';
  }
  return str + ProgramFileName() + L"\\XMessageBox";
}

CString DontAskValueName(const wchar_t* pszSource, int nLine) {
  // Cutting to 490 characters before encoding keeps the name bounded; a null source encodes to
  // nothing, which leaves only the line number.
  CString strName = CString(pszSource ? pszSource : L"").Left(kMaxSourceChars);
  EncodeDontAskValueName(strName.GetBuffer());
  CString str;
  str.Format(L"%s%d", static_cast<const wchar_t*>(strName), nLine);
  return str;
}

int CheckDontAskAgain(const wchar_t* pszVendor, const wchar_t* pszSource, int nLine) {
  return static_cast<int>(ReadDontAskAnswer(pszVendor, DontAskValueName(pszSource, nLine)));
}

DWORD ReadDontAskAnswer(const wchar_t* pszVendor, const wchar_t* pszValueName) {
  HKEY hKey = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, DontAskKeyPath(pszVendor), 0, KEY_READ, &hKey) != ERROR_SUCCESS) return 0;
  DWORD dwValue = 0, dwType = 0, cb = sizeof(dwValue);
  LONG r = ::RegQueryValueExW(hKey, pszValueName, nullptr, &dwType, reinterpret_cast<BYTE*>(&dwValue), &cb);
  ::RegCloseKey(hKey);
  // A missing key or value, another type or another size all read as 0, which has no check box
  // bits.
  return (r == ERROR_SUCCESS && dwType == REG_DWORD && cb == sizeof(dwValue)) ? dwValue : 0;
}

void WriteDontAskAnswer(DWORD dwAnswer, const wchar_t* pszVendor, const wchar_t* pszValueName) {
  HKEY hKey = nullptr;
  // If the key cannot be created or opened, the answer is dropped without notice.
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, DontAskKeyPath(pszVendor), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                        nullptr, &hKey, nullptr) != ERROR_SUCCESS)
    return;
  ::RegSetValueExW(hKey, pszValueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwAnswer), sizeof(dwAnswer));
  ::RegCloseKey(hKey);
}

bool IsVistaOrLaterForMsgBox() {
  OSVERSIONINFOW vi = {};
  vi.dwOSVersionInfoSize = sizeof(vi);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  return ::GetVersionExW(&vi) && vi.dwMajorVersion > 5;
#pragma GCC diagnostic pop
}

BOOL CopyMessageToClipboard(HWND hWndBox, WPARAM nKey) {
  // Only the C key is handled; every other key returns FALSE.
  if (nKey != 'C') return FALSE;
  const CString strDashes = ClipboardLine(CString(L'-', 27));
  auto Text = [](HWND hWnd, int nMax) {
    CString str;
    int n = ::GetWindowTextW(hWnd, str.GetBufferSetLength(nMax + 1), nMax + 1);
    str.ReleaseBuffer(n);
    return str;
  };
  CString str = strDashes + ClipboardLine(Text(hWndBox, 999)) + strDashes +
                ClipboardLine(Text(::GetDlgItem(hWndBox, kXmbIdMessage), 3999)) + strDashes;
  // Check boxes have the Button class too, so their text joins the button captions; the access-key
  // ampersands are removed.
  for (HWND hChild = ::GetWindow(hWndBox, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    wchar_t szClass[32] = {};
    ::GetClassNameW(hChild, szClass, 32);
    if (_wcsicmp(szClass, L"Button") != 0) continue;
    CString strCaption = Text(hChild, 198);
    strCaption.Remove(L'&');
    str += strCaption + L"   ";
  }
  str += L"\r\n" + strDashes;
  // The text is capped at 8191 characters, and TRUE is returned even if the clipboard fails to
  // open.
  if (str.GetLength() > 8191) str.Truncate(8191);
  if (::OpenClipboard(hWndBox)) {
    ::EmptyClipboard();
    SetClipboardText(str);
    ::CloseClipboard();
  }
  return TRUE;
}

BOOL SetClipboardText(const wchar_t* pszText) {
  // The caller must open and empty the clipboard first. On success the system owns the memory, so
  // it is freed only when SetClipboardData fails.
  HGLOBAL hMem = sys::CopyToGlobalMemory(pszText, (wcslen(pszText) + 1) * sizeof(wchar_t), GMEM_MOVEABLE);
  if (!hMem) return FALSE;
  if (::SetClipboardData(CF_UNICODETEXT, hMem)) return TRUE;
  ::GlobalFree(hMem);
  return FALSE;
}
