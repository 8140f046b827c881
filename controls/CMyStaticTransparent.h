#pragma once
// The main dialog's status label over the page area: red text drawn on whatever lies
// beneath it, centred and turned by its font's escapement.
#include "platform/CBrush.h"
#include "platform/CStatic.h"

class CMyStaticTransparent : public CStatic {
 public:
  CMyStaticTransparent();
  ~CMyStaticTransparent() override;

  const MessageMap* GetMessageMap() const override;
  void DrawRotatedText();

 protected:
  LRESULT OnSetText(WPARAM, LPARAM);
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  LRESULT OnEraseBkgnd(WPARAM, LPARAM) { return TRUE; }
  void OnPaint();

 private:
  CBrush m_brNull;
};
