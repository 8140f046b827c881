#pragma once
// "Photo Mode" of the Orvian ActionCam with firmware 0 or from 2000 on, with the custom
// photo interval of days, hours and minutes.
#include "pages/orvian/CIntervalPage.h"

class CDlg1FramePhoto : public CIntervalPage {
 public:
  explicit CDlg1FramePhoto(const PageContext& ctx = PageContext());

  const MessageMap* GetMessageMap() const override;

  // After the engine wrote the edits: each label shows and keeps its edit's value.
  void SyncIntervalLabels();

 protected:
  void OnInitPage() override;
  bool HasLongerFields() const override;
  CString GetHoverText(const HoverEntry& entry) override;
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

  void OnDaysChange();
  void OnHoursChange();
  void OnLabelClicked(UINT nId);

 private:
  const IntervalField m_days;
};
