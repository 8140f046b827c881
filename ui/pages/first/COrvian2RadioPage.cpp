/*
 * A settings page that binds caller-given lists of caption and button ids to wrapper objects it
 * owns, colours some captions with the model colour, and finds the hover tip under the cursor. The
 * constructor sizes each wrapper array from its id list. DoDataExchange attaches the id at each
 * index to the wrapper at the same index, and Caption and Button look an id up by that same index.
 * Tips are searched in list order, and the text of the matching tip is built from the firmware
 * version.
 */
#include "ui/pages/first/COrvian2RadioPage.h"

#include <algorithm>

#include "platform/CDC.h"

COrvian2RadioPage::COrvian2RadioPage(UINT nIdTemplate, SettingsPageConfig config, std::vector<int> captions,
                                     std::vector<int> buttons, std::vector<int> extraCaptions, std::vector<Tip> tips)
    : CSettingsPage(nIdTemplate, std::move(config)),
      m_captionIds(std::move(captions)),
      m_buttonIds(std::move(buttons)),
      m_extraCaptions(std::move(extraCaptions)),
      m_tips(std::move(tips)),
      m_captions(new CMyStatic[m_captionIds.size()]),
      m_buttons(new CMyButton[m_buttonIds.size()]) {}

const MessageMap* COrvian2RadioPage::GetMessageMap() const {
  static const MessageMap kMap(CSettingsPage::GetMessageMap(), {msg::CtlColor(&COrvian2RadioPage::OnCtlColor)});
  return &kMap;
}

void COrvian2RadioPage::DoDataExchange(CDataExchange* pDX) {
  CSettingsPage::DoDataExchange(pDX);
  for (size_t i = 0; i < m_captionIds.size(); ++i) DDX_Control(pDX, m_captionIds[i], m_captions[i]);
  for (size_t i = 0; i < m_buttonIds.size(); ++i) DDX_Control(pDX, m_buttonIds[i], m_buttons[i]);
}

CMyStatic* COrvian2RadioPage::Caption(int nId) {
  auto it = std::find(m_captionIds.begin(), m_captionIds.end(), nId);
  // The position in the id list is the index in the wrapper array, so the lists must keep the
  // order DoDataExchange used; an id not in the list gives null.
  return it == m_captionIds.end() ? nullptr : &m_captions[it - m_captionIds.begin()];
}

CMyButton* COrvian2RadioPage::Button(int nId) {
  auto it = std::find(m_buttonIds.begin(), m_buttonIds.end(), nId);
  return it == m_buttonIds.end() ? nullptr : &m_buttons[it - m_buttonIds.begin()];
}

HBRUSH COrvian2RadioPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CSettingsPage::OnCtlColor(pDC, pWnd, nCtlColor);
  // Only direct children of this page whose id is in the extra-caption list get the model colour,
  // and only once a model colour is set; the base brush is returned either way.
  if (m_pModelColor && pWnd && ::GetParent(pWnd->m_hWnd) == m_hWnd &&
      std::count(m_extraCaptions.begin(), m_extraCaptions.end(), ::GetDlgCtrlID(pWnd->m_hWnd)))
    pDC->SetTextColor(*m_pModelColor);
  return hbr;
}

BOOL COrvian2RadioPage::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  strText.Empty();
  if (!IsShowToolTips()) return FALSE;
  // The first tip whose control exists and lies under the cursor wins, so earlier entries take
  // priority over later ones that overlap them.
  for (const Tip& tip : m_tips) {
    CWnd* pCtrl = GetDlgItem(tip.nCtrlId);
    if (pCtrl && pCtrl->m_hWnd && IsCursorOverText(pCtrl, &ptScreen, &rcHit, tip.bCheckBox)) {
      strText = tip.text(GetFirmwareVersion());
      return TRUE;
    }
  }
  return FALSE;
}
