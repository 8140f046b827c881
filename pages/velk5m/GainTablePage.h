#pragma once
// The body of a custom white-balance page: nine gain edits (red, green, blue of the custom
// sets 1 to 3) with spins and value labels that show the remembered gain while it differs.
// What the pages of the different cameras do apart is data (GainTableLayout).
#include "camera/CameraInfo.h"
#include "controls/CMyEdit.h"
#include "controls/CMyStatic.h"
#include "controls/CSettingsPage.h"

// One gain: edit, spin and value label, and the row label drawn with "Custom 1" gains.
struct GainIds {
  int nEdit, nSpin, nValue, nRowLabel;
};

struct GainTableLayout {
  UINT nTemplate;
  GainIds gains[9];  // red, green, blue of set 1, then of set 2 and set 3
  int nTitle;        // bold
  int nSetCaptions[3];
  int nRanges[3];  // small font
  int nMin, nMax;
  bool bKillFocusReports;  // leaving an edit reports WM_CHECK_MODIFIED with lParam 2
};

class CGainTablePage : public CSettingsPage {
 public:
  CGainTablePage(const PageContext& ctx, const GainTableLayout& layout);
  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;

  const CameraInfo* m_pCameraInfo = nullptr;  // borrowed: the model colour; null: no colours
  void SetCameraInfo(const CameraInfo* pInfo);
  // Each edit's text becomes the remembered value of its label.
  void SetOriginalValues();
  const GainTableLayout& Layout() const { return m_layout; }

 protected:
  void OnInitPage() override;

 private:
  void OnChangeGainEdit(UINT nId);
  void OnClickValueLabel(UINT nId);
  void OnKillFocusGainEdit(UINT nId);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  int IndexOf(UINT nId, int GainIds::*member) const;
  bool IsOutside(int nValue) const { return nValue < m_layout.nMin || nValue > m_layout.nMax; }
  void Report();

  GainTableLayout m_layout;
  CMyEdit m_edits[9];
  CMyStatic m_values[9];
};
