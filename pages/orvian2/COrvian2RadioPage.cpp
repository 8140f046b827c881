/*
 * Binds parallel id lists to owned arrays of CMyStatic and CMyButton, pairing the i-th id with the
 * i-th control, and answers hover requests from the page's Tip list.
 */
#include "pages/orvian2/COrvian2RadioPage.h"

#include <algorithm>

namespace {

// The extra ids are appended, so kept captions already in the config stay.
SettingsPageConfig WithKeptCaptions(SettingsPageConfig config, const std::vector<int>& ids) {
  config.arrKeptCaptions.insert(config.arrKeptCaptions.end(), ids.begin(), ids.end());
  return config;
}

}  // namespace

// The arrays are sized from the id vectors, which are declared first and so are already filled
// when the arrays are allocated.
COrvian2RadioPage::COrvian2RadioPage(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config,
                                     std::vector<int> captions, std::vector<int> buttons,
                                     std::vector<int> extraCaptions, std::vector<Tip> tips)
    : CSettingsPage(ctx, nIdTemplate, WithKeptCaptions(std::move(config), extraCaptions)),
      m_captionIds(std::move(captions)),
      m_buttonIds(std::move(buttons)),
      m_tips(std::move(tips)),
      m_captions(new CMyStatic[m_captionIds.size()]),
      m_buttons(new CMyButton[m_buttonIds.size()]) {}

void COrvian2RadioPage::DoDataExchange(CDataExchange* pDX) {
  CSettingsPage::DoDataExchange(pDX);
  for (size_t i = 0; i < m_captionIds.size(); ++i) DDX_Control(pDX, m_captionIds[i], m_captions[i]);
  for (size_t i = 0; i < m_buttonIds.size(); ++i) DDX_Control(pDX, m_buttonIds[i], m_buttons[i]);
}

// A linear search. A duplicated id returns the control of its first occurrence, and an unknown id
// returns nullptr.
CMyStatic* COrvian2RadioPage::Caption(int nId) {
  auto it = std::find(m_captionIds.begin(), m_captionIds.end(), nId);
  return it == m_captionIds.end() ? nullptr : &m_captions[it - m_captionIds.begin()];
}

CMyButton* COrvian2RadioPage::Button(int nId) {
  auto it = std::find(m_buttonIds.begin(), m_buttonIds.end(), nId);
  return it == m_buttonIds.end() ? nullptr : &m_buttons[it - m_buttonIds.begin()];
}

// Tips are tried in list order and the first one whose control is under the cursor wins. Its text
// is built from the current firmware, and TRUE is returned even if that text is empty.
BOOL COrvian2RadioPage::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  strText.Empty();
  if (!IsShowToolTips()) return FALSE;
  for (const Tip& tip : m_tips) {
    CWnd* pCtrl = GetDlgItem(tip.nCtrlId);
    if (pCtrl && pCtrl->m_hWnd && IsCursorOverText(pCtrl, &ptScreen, &rcHit, tip.bCheckBox)) {
      strText = tip.text(GetFirmwareVersion());
      return TRUE;
    }
  }
  return FALSE;
}
