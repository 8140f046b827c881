#pragma once
// Basic settings of the Velk with firmware below 2033.
#include "platform/CEdit.h"
#include "platform/CSpinButtonCtrl.h"
#include "controls/CMyEdit.h"
#include "pages/frames/CVelkPage.h"

class CDlgVelk1Frame1 : public CVelkPage {
 public:
  explicit CDlgVelk1Frame1(const PageContext& ctx = PageContext());

  int m_nStartupMarker = 0;   // 0 "No", 1 "Inverted", 2 and 3 the mirrors
  int m_bLegacyPowerOff = 0;  // Ctrl+Shift on "Power-Off Disconnect": the seconds layout
  int m_nWarningFlags = 0;    // 1 and 2 add their notes to the warning mark's help

  // Moves the "*" to the rotate choice at m_nStartupMarker (none outside 0 to 3).
  void SetStartupMarker();
  // The first rotate choice carrying the "*"; 0 when none does.
  int GetStartupMarkerIndex() const;

  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  // The Velk Plus twin: two LEDs and all four rotations at every firmware, and no seconds
  // layout of the power-off row.
  CDlgVelk1Frame1(const PageContext& ctx, UINT nIdTemplate, bool bPlus);

  void OnInitPage() override;
  void OnFontsSet() override;
  BOOL ReportsChangeFor(HWND hWnd) override;
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

 private:
  void OnBnClickedRecordOff();
  void OnBnClickedRecordOn();
  void OnBnClickedRecordTopRear();
  void UpdateRecordTabStops();
  void OnEnChangePowerOffTime();
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);

  CMyEdit m_editSeconds;
  CSpinButtonCtrl m_spinSeconds;
  BOOL m_bEditGuard = TRUE;
  const bool m_bPlus = false;  // the edit's handler waits for the page and for its own rewrites
};
