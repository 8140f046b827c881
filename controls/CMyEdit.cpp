/*
 * Filters input in PreTranslateMessage: Ctrl shortcuts, Delete, Backspace and typed characters are
 * each judged by building the text the box would then hold and refusing it when PassesFilter,
 * IsValidText or IsBadStart objects. Cut, paste and clear messages go through the same checks in
 * DeleteSelection and PasteFiltered. On losing focus a text that fails the range check is replaced
 * by m_strSaved. TRACK_REMEMBER stores the text and the changed colour, and CtlColor uses that
 * colour while the text differs.
 */
#include "controls/CMyEdit.h"

#include <cwchar>

#include "core/DigitGroups.h"
#include "core/XMessageBox.h"
#include "platform/CDC.h"

namespace {

// ASCII letters only, so accented letters count as punctuation for the filters.
bool IsAsciiLetterOrDigit(wchar_t ch) {
  return IsDigit(ch) || (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z');
}

bool IsHexDigit(wchar_t ch) { return IsDigit(ch) || (ch >= L'a' && ch <= L'f') || (ch >= L'A' && ch <= L'F'); }

// The high bit of GetKeyState is set while the key is held.
bool IsCtrlDown() { return (::GetKeyState(VK_CONTROL) & 0x8000) != 0; }

// Puts the text on the clipboard as Unicode text (an empty text too).
void CopyToClipboard(HWND hOwner, const CString& strText) {
  // When the clipboard cannot be opened, nothing is copied and no error is reported.
  if (!::OpenClipboard(hOwner)) return;
  // The text is set only after emptying succeeds.
  if (::EmptyClipboard()) SetClipboardText(strText);
  ::CloseClipboard();
}

// The clipboard's Unicode text; FALSE when there is none to be had.
BOOL ReadClipboardText(HWND hOwner, CString& strText) {
  strText.Empty();
  // Returns TRUE even when the data cannot be locked; the text then stays empty and PasteFiltered
  // stops.
  if (!::IsClipboardFormatAvailable(CF_UNICODETEXT) || !::OpenClipboard(hOwner)) return FALSE;
  if (HANDLE hData = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const wchar_t* p = static_cast<const wchar_t*>(::GlobalLock(hData))) {
      strText = p;
      ::GlobalUnlock(hData);
    }
  }
  ::CloseClipboard();
  return TRUE;
}

}  // namespace

const MessageMap* CMyEdit::GetMessageMap() const {
  static const MessageMap kMap(CEdit::GetMessageMap(), {
                                                           msg::Message<WM_CUT>(&CMyEdit::OnCut),
                                                           msg::Message<WM_PASTE>(&CMyEdit::OnPaste),
                                                           msg::Message<WM_CLEAR>(&CMyEdit::OnClear),
                                                           msg::ReflectCtlColor(&CMyEdit::CtlColor),
                                                           msg::Message<WM_TRACK_CHANGES>(&CMyEdit::OnTrackChanges),
                                                           msg::Message<WM_KILLFOCUS>(&CMyEdit::OnKillFocus),
                                                       });
  return &kMap;
}

// wcstoll reads the leading digits and stops at the first other character; an empty text gives 0.
// With minimum 10, maximum 500 and length 3, typed "5" passes because 1 < 3 leaves room for more
// digits, but the same "5" fails when focus is lost.
BOOL CMyEdit::IsValidText(const CString& strText, BOOL bTyping) const {
  if (m_bDecimal && m_nMaxValue != 0) {
    const LONGLONG nValue = wcstoll(strText, nullptr, 10);  // saturates beyond the range
    if (nValue > m_nMaxValue) return FALSE;
    if (nValue < m_nMinValue) {
      if (!bTyping) return FALSE;
      // More digits may still bring it into range.
      if (m_bAllowSign) {
        // With signs allowed, a text without '-' is always accepted here while typing.
        if (strText.Find(L'-') < 0) return TRUE;
        // A negative text below the minimum may use one more character than the limit, for its
        // '-'.
        return strText.GetLength() <= m_nMaxLength;
      }
      return strText.GetLength() < m_nMaxLength;
    }
  }
  if (m_bHex && m_nMaxValue != 0) {
    // The hexadecimal check ignores bTyping, so a value below the minimum is refused at once.
    const LONGLONG nValue = static_cast<LONGLONG>(wcstoull(strText, nullptr, 16));
    if (nValue > m_nMaxValue || nValue < m_nMinValue) return FALSE;
  }
  return TRUE;
}

BOOL CMyEdit::PassesFilter(wchar_t ch) const {
  // The punctuation rules apply only to characters that are not ASCII letters or digits; '=', and
  // both quote marks are always refused.
  if (!IsAsciiLetterOrDigit(ch)) {
    if (m_bAlphaNumOnly == 1 && ch != L'_' && ch != L' ') return FALSE;
    if (ch == L'=' || ch == L'\'' || ch == L'"') return FALSE;
    if (m_bIdentifier && ch != L'_') return FALSE;
  }
  if (m_bDecimal && !(IsDigit(ch) || (ch == L'-' && m_bAllowSign))) return FALSE;
  if (m_bHex && !IsHexDigit(ch)) return FALSE;
  return TRUE;
}

BOOL CMyEdit::IsBadStart(const CString& strText) const {
  // An empty text never counts as a bad start.
  if (strText.IsEmpty()) return FALSE;
  return strText[0] == L' ' || (strText[0] == L'0' && !m_bLeadingZero);
}

CString CMyEdit::TextWithout(int nStart, int nEnd) const {
  CString strText = GetWindowText();
  strText.Delete(nStart, nEnd - nStart);
  return strText;
}

// TRUE makes PreTranslateMessage swallow the key; other keys go on to the default handling.
BOOL CMyEdit::OnCtrlKey(UINT nKey) {
  switch (nKey) {
    case 'A':
      SetSel(0, -1);
      return TRUE;
    case 'C':
      SendMessage(WM_COPY);
      return TRUE;
    case 'V':
      SendMessage(WM_PASTE);
      return TRUE;
    case 'X':
      SendMessage(WM_CUT);
      return TRUE;
    case 'Z':
      SendMessage(EM_UNDO);
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CMyEdit::EatsDelete() {
  int nStart = 0, nEnd = 0;
  GetSel(nStart, nEnd);
  // With no selection, Delete removes the character after the caret, so that character is taken
  // out of the test text; "10" with the caret at 0 would leave "0", eaten when leading zeros are
  // not allowed.
  if (nStart == nEnd && nEnd < GetWindowTextLength()) ++nEnd;
  return IsBadStart(TextWithout(nStart, nEnd));
}

BOOL CMyEdit::EatsBackspace() {
  int nStart = 0, nEnd = 0;
  GetSel(nStart, nEnd);
  // Backspace removes the character before the caret, unless the caret is at the start.
  if (nStart == nEnd && nStart > 0) --nStart;
  return IsBadStart(TextWithout(nStart, nEnd));
}

// TRUE means the character is eaten.
BOOL CMyEdit::EatsChar(MSG* pMsg) {
  wchar_t ch = static_cast<wchar_t>(pMsg->wParam);
  if (!PassesFilter(ch)) return TRUE;
  if (m_bIdentifier && ch >= L'a' && ch <= L'z') {
    ch = static_cast<wchar_t>(ch - L'a' + L'A');
    // The message itself is rewritten, so the edit inserts the upper-case letter.
    pMsg->wParam = ch;
  }
  int nStart = 0, nEnd = 0;
  GetSel(nStart, nEnd);
  CString strCandidate = TextWithout(nStart, nEnd);
  strCandidate.Insert(nStart, ch);
  if (!IsValidText(strCandidate, TRUE)) return TRUE;
  if (nStart == 0 && (ch == L' ' || IsBadStart(strCandidate))) return TRUE;
  // No length limit means the character is accepted.
  if (m_nMaxLength <= 0) return FALSE;
  if (m_bDecimal && m_bAllowSign) {
    // A sign does not count against the length.
    return strCandidate.Find(L'-') >= 0 && strCandidate.GetLength() > m_nMaxLength + 1;
  }
  return strCandidate.GetLength() > m_nMaxLength;
}

BOOL CMyEdit::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN) {
    if (IsCtrlDown() && OnCtrlKey(static_cast<UINT>(pMsg->wParam))) return TRUE;
    if (pMsg->wParam == VK_DELETE && EatsDelete()) return TRUE;
  } else if (pMsg->message == WM_CHAR) {
    // Backspace arrives as a WM_CHAR of code 8, so it is told apart from other characters here.
    if (pMsg->wParam == VK_BACK ? EatsBackspace() : EatsChar(pMsg)) return TRUE;
  }
  return CEdit::PreTranslateMessage(pMsg);
}

void CMyEdit::PasteFiltered() {
  if (IsReadOnly()) return;
  CString strClip;
  if (!ReadClipboardText(m_hWnd, strClip)) return;
  for (int i = 0; i < strClip.GetLength(); ++i) {
    // One refused character drops the whole paste.
    if (!PassesFilter(strClip[i])) return;
  }
  if (m_bIdentifier) strClip.MakeUpper();
  if (strClip.IsEmpty()) return;
  int nStart = 0, nEnd = 0;
  GetSel(nStart, nEnd);
  CString strCandidate = TextWithout(nStart, nEnd);
  strCandidate.Insert(nStart, strClip);
  if (IsBadStart(strCandidate)) return;
  // Unlike typing, this length check counts a '-' sign.
  if (m_nMaxLength > 0 && strCandidate.GetLength() > m_nMaxLength) return;
  if (!IsValidText(strCandidate, TRUE)) return;
  // The whole text is replaced, then the caret is put after the pasted part.
  SetWindowText(strCandidate);
  const int nCaret = nStart + strClip.GetLength();
  SetSel(nCaret, nCaret);
}

void CMyEdit::DeleteSelection(BOOL bCopy) {
  // A read-only box keeps its text, whichever way the request comes.
  if (IsReadOnly()) return;
  int nStart = 0, nEnd = 0;
  GetSel(nStart, nEnd);
  // With no selection, the character after the caret is removed, as Delete does.
  if (nStart == nEnd && nEnd < GetWindowTextLength()) ++nEnd;
  const CString strRemoved = GetWindowText().Mid(nStart, nEnd - nStart);
  const CString strCandidate = TextWithout(nStart, nEnd);
  if (IsBadStart(strCandidate)) return;
  SetWindowText(strCandidate);
  SetSel(nStart, nStart);
  // The removed text is copied only after the box has accepted the change.
  if (bCopy) CopyToClipboard(m_hWnd, strRemoved);
}

LRESULT CMyEdit::OnCut(WPARAM, LPARAM) {
  DeleteSelection(TRUE);
  return 0;
}

LRESULT CMyEdit::OnPaste(WPARAM, LPARAM) {
  PasteFiltered();
  return 0;
}

LRESULT CMyEdit::OnClear(WPARAM, LPARAM) {
  DeleteSelection(FALSE);
  return 0;
}

LRESULT CMyEdit::OnKillFocus(WPARAM, LPARAM) {
  // Default processing runs first, so focus has left before the text is checked.
  LRESULT result = Default();
  if (!IsValidText(GetWindowText(), FALSE)) SetWindowText(m_strSaved);
  return result;
}

// A hidden box never counts as modified.
BOOL CMyEdit::IsModified() const { return IsWindowVisible() && m_nTrackMode && GetWindowText() != m_strSaved; }

LRESULT CMyEdit::OnTrackChanges(WPARAM wParam, LPARAM lParam) {
  switch (wParam) {
    case TRACK_RESET:
      m_nTrackMode = 0;
      m_strSaved.Empty();
      return 1;
    case TRACK_REMEMBER:
      m_nTrackMode = 1;
      m_clrChanged = static_cast<COLORREF>(lParam);
      m_strSaved = GetWindowText();
      return 1;
    case TRACK_SET_COLOR:
    case TRACK_SET_DISABLED_COLOR:
      return SetTrackColor(wParam, lParam);
    case TRACK_SET_SAVED_TEXT:
      // lParam must point to a CString for the length of the call; a null pointer is ignored.
      if (const CString* p = reinterpret_cast<const CString*>(lParam)) m_strSaved = *p;
      return 1;
    case TRACK_GET_SAVED_TEXT:
      // Returns the address of the member, which stays valid only while this object lives.
      return reinterpret_cast<LRESULT>(&m_strSaved);
    case TRACK_IS_MODIFIED:
      return IsModified();
    default:
      return 0;
  }
}

HBRUSH CMyEdit::CtlColor(CDC* pDC, UINT nCtlColor) {
  if (!m_nTrackMode) return nullptr;  // the parent colours the box
  if (GetWindowText() != m_strSaved) {
    pDC->SetTextColor(m_clrChanged);
  } else {
    pDC->SetTextColor(UnchangedColor(IsWindowEnabled()));
  }
  // The background a box of this kind has by default (read-only and disabled boxes
  // ask as statics), so the parent's handler need not run.
  const int nBack = nCtlColor == CTLCOLOR_EDIT ? COLOR_WINDOW : COLOR_BTNFACE;
  // The text colour alone is not enough; the background colour and brush are set too.
  pDC->SetBkColor(::GetSysColor(nBack));
  return ::GetSysColorBrush(nBack);
}
