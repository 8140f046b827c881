#pragma once
// Pages with a custom time-lapse interval typed into spin edits (hours and minutes, on the
// photo page also days), each with a value label that shows the camera's value and puts
// it back on a click.
#include "pages/frames/CTrackedPage.h"

class CIntervalPage : public CTrackedPage {
 public:
  CIntervalPage(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config, int nMaxHours);

  const MessageMap* GetMessageMap() const override;

  // Range of the minutes from the other fields (at least one minute in all), the minutes
  // moved into it; bNotify tells the main dialog.
  void UpdateIntervalRange(BOOL bNotify);

  // 1 while an interval edit has the focus (and on the video page while the interval is
  // hidden): the engine then leaves the edits alone.
  BOOL m_bIntervalBusy = FALSE;

 protected:
  struct IntervalField {
    int nEdit, nSpin, nLabel, nMax;
  };
  // Whether the fields in front of the minutes make the interval a minute or more.
  virtual bool HasLongerFields() const = 0;

  void SetUpIntervalField(const IntervalField& f);
  int FieldValue(int nEdit) const;
  // Turns a field's edit, spin and label off (to "0") or on by a limit on the field before.
  void LimitBy(bool bAtLimit, std::initializer_list<IntervalField> fields);
  // Puts the label's value back into its edit.
  void RestoreFromLabel(int nLabel, int nEdit);
  void ShowInLabel(int nLabel, int nEdit);
  // Each label shows and keeps its edit's value (the camera's).
  void KeepLabelValues(std::initializer_list<IntervalField> fields);

  void OnIntervalSetFocus();
  void OnFieldKillFocus(UINT nId);
  void OnMinutesKillFocus();
  void OnMinutesChange();

  const IntervalField m_hours;
  const IntervalField m_minutes;
};
