#pragma once
// Captions, tick labels and value labels that take part in change tracking
// (WM_TRACK_CHANGES): a value label shows its remembered value in the changed colour
// while the current value differs; a tick label remembers being bold.
#include "platform/CBrush.h"
#include "platform/CStatic.h"
#include "controls/CTrackColors.h"
#include "controls/KavrinMessages.h"

class CMyStatic : public CStatic, public CTrackColors {
 public:
  CMyStatic();
  ~CMyStatic() override;

  CBrush m_brNull;
  int m_bRepaintPending = 1;
  int m_nTrackMode = 0;
  int m_nSavedWeight = 0;
  CString m_strText;   // the current value text
  CString m_strSaved;  // the remembered text
  CString m_strShown;  // the value text last turned into the window text
  int m_nCompareMode = 0;
  CString m_strCompare1;
  CString m_strCompare2;

  const MessageMap* GetMessageMap() const override;

  // The answer to TRACK_IS_MODIFIED.
  BOOL IsModified() const;

 protected:
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  LRESULT OnTrackChanges(WPARAM wParam, LPARAM lParam);

 private:
  int CurrentFontWeight() const;
  BOOL HasLostBold() const { return m_nSavedWeight == 700 && CurrentFontWeight() != 700; }
  void Remember(COLORREF clrChanged);
  void SetDrawColor(CDC* pDC) const;
  HBRUSH ColorWithSavedText(CDC* pDC);
  HBRUSH ColorWithoutSavedText(CDC* pDC);
};
