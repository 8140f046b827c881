#pragma once
// Both video modes of the Velk Plus with firmware 2011 and below: the Velk's first video
// page with three resolutions a mode; "240 fps" exists up to firmware 2004 only.
#include "pages/velk/CDlgVelk1Vid1.h"

class CDlgVelkL1Vid1 : public CDlgVelk1Vid1 {
 public:
  explicit CDlgVelkL1Vid1(const PageContext& ctx = PageContext());
  const MessageMap* GetMessageMap() const override;

 protected:
  void OnInitPage() override;
  // Without "240 fps" the other rates close up into its place, row by row.
  void ArrangeFrameRates() override;

 private:
  void OnSize(UINT nType, int cx, int cy);
  void TakeRateCells();

  RECT m_rcCells[2][9] = {};  // per mode the places of the nine rates as the layout puts them
  bool m_bCells = false;
};
