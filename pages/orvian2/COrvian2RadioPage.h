#pragma once
// What the Orvian2 pages of radio-button rows share: their captions and buttons bound by id,
// captions in the model colour that are not lifted on a small font, and a hover tip made
// from the camera's firmware by each page.
#include <functional>
#include <memory>
#include <vector>

#include "core/StringTexts.h"
#include "controls/CMyButton.h"
#include "controls/CMyStatic.h"
#include "controls/CSettingsPage.h"

class COrvian2RadioPage : public CSettingsPage {
 public:
  // A caption's help text for the current firmware; empty for none.
  struct Tip {
    int nCtrlId;
    std::function<CString(LONGLONG nFirmware)> text;
    BOOL bCheckBox = FALSE;  // hit on the text right of the radio circle
  };

  // extraCaptions: in the model colour, but neither lifted nor in the title font by the frame.
  COrvian2RadioPage(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config, std::vector<int> captions,
                    std::vector<int> buttons, std::vector<int> extraCaptions, std::vector<Tip> tips);

  CMyStatic* Caption(int nId);
  CMyButton* Button(int nId);
  const std::vector<int>& CaptionIds() const { return m_captionIds; }
  const std::vector<int>& ButtonIds() const { return m_buttonIds; }

  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

 private:
  std::vector<int> m_captionIds;
  std::vector<int> m_buttonIds;
  std::vector<Tip> m_tips;
  std::unique_ptr<CMyStatic[]> m_captions;
  std::unique_ptr<CMyButton[]> m_buttons;
};
