#pragma once
// The edit box of the pages and of the number dialogs: filters what is typed, pasted,
// cut or deleted so that its text stays acceptable, checks numbers against a 64-bit
// range, falls back to its remembered text when left with an unacceptable one, and takes
// part in change tracking (WM_TRACK_CHANGES). The owner sets the options after attaching.
#include "platform/CEdit.h"
#include "controls/CTrackColors.h"
#include "controls/KavrinMessages.h"

class CMyEdit : public CEdit, public CTrackColors {
 public:
  int m_bAlphaNumOnly = 0;  // 1: only ASCII letters, digits, '_' and blank
  int m_bIdentifier = 0;    // letters, digits and '_'; lower case typed becomes upper case
  int m_bDecimal = 0;       // digits (and '-' with m_bAllowSign); decimal range check
  int m_bHex = 0;           // hexadecimal digits; hexadecimal range check
  int m_bAllowSign = 0;
  int m_bLeadingZero = 1;    // 0: the text may not begin with '0'
  int m_nMaxLength = 0;      // 0 or less: no limit
  LONGLONG m_nMaxValue = 0;  // 0 switches the range check off
  LONGLONG m_nMinValue = 0;
  int m_nTrackMode = 0;
  CString m_strSaved;

  const MessageMap* GetMessageMap() const override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The range check; while typing, a value below the minimum may still grow into range.
  BOOL IsValidText(const CString& strText, BOOL bTyping) const;
  void PasteFiltered();
  // Cut (bCopy TRUE) or clear the selection, or the character after the caret.
  void DeleteSelection(BOOL bCopy);
  // The answer to TRACK_IS_MODIFIED.
  BOOL IsModified() const;

 protected:
  LRESULT OnCut(WPARAM, LPARAM);
  LRESULT OnPaste(WPARAM, LPARAM);
  LRESULT OnClear(WPARAM, LPARAM);
  LRESULT OnKillFocus(WPARAM, LPARAM);
  LRESULT OnTrackChanges(WPARAM wParam, LPARAM lParam);
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

 private:
  BOOL PassesFilter(wchar_t ch) const;
  BOOL IsBadStart(const CString& strText) const;
  // The text with [nStart, nEnd) removed.
  CString TextWithout(int nStart, int nEnd) const;
  BOOL OnCtrlKey(UINT nKey);
  BOOL EatsDelete();
  BOOL EatsBackspace();
  BOOL EatsChar(MSG* pMsg);
  BOOL IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
};
