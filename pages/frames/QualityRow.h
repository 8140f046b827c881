#pragma once
// The video-quality row of a video page: a " Default" check box, a number edit and a slider
// that show one value within a range and follow each other without feeding back, the
// replacement of an unacceptable number when the edit is left, and the row's debug-log
// lines through the main dialog. The page forwards its notifications.
#include "platform/CSliderCtrl.h"
#include "controls/CMyEdit.h"
#include "controls/CSettingsPage.h"

struct QualityRowLayout {
  int nDefault, nEdit, nSlider;
  int nMin, nMax;         // the values the edit accepts
  int nSliderOffset;      // slider position = value + offset
  int nFallback;          // written when neither the saved text nor the slider gives a value
  const wchar_t* pszLog;  // the page's name in the log lines
  // The slider's position before any value is shown.
  int nStartPos = 1;
  // EnableDisable logs "#2" when it enables the row; else "#1" whatever it does.
  bool bLogEnabled = false;
};

class CQualityRow {
 public:
  explicit CQualityRow(const QualityRowLayout& layout) : m_layout(layout) {}

  // After the page's controls are bound: ranges, edit options, the thinner edit and slider.
  void Init(CSettingsPage* pPage);
  // A range that follows the camera: the same range keeps the slider where it is, another
  // one sets it anew with the slider at position 1. The fallback goes with the range.
  void SetRange(int nMax, int nFallback);
  void ShowScrollValues(HWND hSlider);  // null stands for the row's slider
  void OnChangeEdit();
  void OnKillFocusEdit();
  void OnClickedDefault();
  void EnableDisable();

  CMyEdit m_edit;
  CSliderCtrl m_slider;
  int m_bIgnoreVidQuality = 0;

 private:
  void Log(const wchar_t* pszStep) const;
  void SetEditLimits();
  bool InRange(int n) const { return n >= m_layout.nMin && n <= m_layout.nMax; }
  void SetEditText(const CString& strText);
  QualityRowLayout m_layout;
  CSettingsPage* m_pPage = nullptr;  // borrowed: the page that holds the row
};
