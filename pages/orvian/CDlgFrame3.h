#pragma once
// "Video Mode Settings" of the Orvian ActionCam with firmware 1 to 1999: video modes I and
// II side by side, each column headed by a rotated mode line.
#include "controls/cdxCRotBevelLine.h"
#include "pages/orvian/COrvianFW1Page.h"

class CDlgFrame3 : public COrvianFW1Page {
 public:
  explicit CDlgFrame3(const PageContext& ctx = PageContext());

  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;

  cdxCRotBevelLine m_lineMode1;
  cdxCRotBevelLine m_lineMode2;

 protected:
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);
};
