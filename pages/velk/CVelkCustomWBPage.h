#pragma once
// The red, green and blue gains of the three custom white-balance sets that the image pages
// offer at their last white-balance stops. Each gain has an edit with a spin and a value
// label that shows the remembered gain while the edit differs from it; a click on the label
// brings it back. Every change goes to the main dialog with WM_CHECK_MODIFIED lParam 2.
#include <memory>

#include "platform/CSpinButtonCtrl.h"
#include "controls/CMyEdit.h"
#include "controls/CMyStatic.h"
#include "controls/CSettingsPage.h"

// How the pages of the custom sets differ.
struct CustomWBRules {
  int nMinGain, nMaxGain;
  bool bNotifyOnLeave;  // leaving an edit reports WM_CHECK_MODIFIED lParam 2 by itself
};

class CVelkCustomWBPage : public CSettingsPage {
 public:
  CVelkCustomWBPage(const PageContext& ctx, UINT nIdTemplate, const CustomWBRules& rules);

  // Set while an engine writes the nine edits; SetOriginalValues waits for it to clear.
  int m_bFilling = 0;
  // The camera whose model colour the titles take; borrowed.
  void SetCameraInfo(const struct CameraInfo* pInfo);

  // The edits' texts become the remembered gains of the value labels.
  void SetOriginalValues();

  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  void OnInitPage() override;

 private:
  void OnChangeGainEdit(UINT nId);
  void OnClickValueLabel(UINT nId);
  void OnKillFocusGainEdit(UINT nId);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  int GainIndex(UINT nId, int (*pick)(int)) const;
  bool InRange(int nGain) const { return nGain >= m_rules.nMinGain && nGain <= m_rules.nMaxGain; }

  const CustomWBRules m_rules;
  CMyEdit m_edits[9];
  CSpinButtonCtrl m_spins[9];
  CMyStatic m_values[9];
  CMyStatic m_captions[4];
};
