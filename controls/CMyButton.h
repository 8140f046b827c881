#pragma once
// Check boxes and radio buttons that remember their check state and paint their caption
// in a changed colour while it differs (WM_TRACK_CHANGES).
#include "platform/CBrush.h"
#include "platform/CButton.h"
#include "controls/CTrackColors.h"
#include "controls/KavrinMessages.h"
#include "controls/UxThemeApi.h"

class CMyButton : public CButton, public CTrackColors {
 public:
  CMyButton();
  ~CMyButton() override;

  int m_nTrackMode = 0;
  int m_nSavedCheck = 0;
  RECT m_rcCaption = {0, 0, 0, 0};  // caption rectangle of the last themed paint
  CBrush m_brNull;

  const MessageMap* GetMessageMap() const override;

  // The answer to TRACK_IS_MODIFIED.
  BOOL IsModified() const;
  // Automatic check boxes; every other button counts as a radio button.
  BOOL IsCheckBoxKind() const { return (GetStyle() & 3) == 3; }

 protected:
  void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnTrackChanges(WPARAM wParam, LPARAM lParam);
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

 private:
  void DrawThemedGlyph(HTHEME hTheme, const NMCUSTOMDRAW* pDraw);
  void DrawThemedCaption(const NMCUSTOMDRAW* pDraw);
  COLORREF CaptionColor() const;
};
