/*
 * Lists English and the display name of each language library in a sorted list box. OK or a
 * double-click on a row returns the chosen row's text in m_strLanguage and ends the dialog with
 * IDOK.
 */
#include "app/CDlgLanguage.h"

#include "app/ScaledDialog.h"
#include "app_ids.h"
#include "controls/CLayoutHelper.h"

const MessageMap* CDlgLanguage::GetMessageMap() const {
  static const MessageMap map(CDialogEx::GetMessageMap(),
                              {
                                  msg::Command(IDOK, &CDlgLanguage::OnBnClickedOk),
                                  msg::Control(LBN_DBLCLK, IDC_LANGUAGE_LIST, &CDlgLanguage::OnLbnDblclkList),
                                  msg::Size(&CDlgLanguage::OnSize),
                              });
  return &map;
}

CDlgLanguage::CDlgLanguage(CWnd* pParent) : CDialogEx(IDD_LANGUAGE, pParent) {}

CDlgLanguage::~CDlgLanguage() = default;

void CDlgLanguage::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LANGUAGE_LIST, m_listLanguages);
}

BOOL CDlgLanguage::OnInitDialog() {
  CDialogEx::OnInitDialog();
  MakeScalingLayout(this);
  ResizeByFactors(this, m_fScaleX, m_fScaleY);
  // The list sorts, so English takes its alphabetical place among the others.
  m_listLanguages.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"English"));
  // A null list leaves English as the only row.
  if (m_pLanguages) {
    for (const auto& p : *m_pLanguages)
      m_listLanguages.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p->strDisplayName.GetString()));
  }
  return TRUE;
}

CString CDlgLanguage::SelectedText() const {
  CString str;
  const LRESULT nSel = m_listLanguages.SendMessage(LB_GETCURSEL);
  // No selection or an empty row gives an empty string, which OK turns into English.
  if (nSel == LB_ERR) return str;
  const LRESULT nLen = m_listLanguages.SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nSel));
  if (nLen <= 0) return str;
  m_listLanguages.SendMessage(LB_GETTEXT, static_cast<WPARAM>(nSel),
                              reinterpret_cast<LPARAM>(str.GetBuffer(static_cast<int>(nLen) + 1)));
  str.ReleaseBuffer();
  return str;
}

void CDlgLanguage::OnBnClickedOk() {
  m_strLanguage = SelectedText();
  // A library without names shows an empty row; choosing it means English.
  if (m_strLanguage.IsEmpty()) m_strLanguage = L"English";
  EndDialog(IDOK);
}

void CDlgLanguage::OnLbnDblclkList() {
  // A double-click on the blank area below the rows selects nothing and is ignored.
  if (m_listLanguages.SendMessage(LB_GETCURSEL) == LB_ERR) return;
  OnBnClickedOk();
}

void CDlgLanguage::OnSize(UINT nType, int cx, int cy) {
  CDialogEx::OnSize(nType, cx, cy);
  // The layout is null until OnInitDialog makes it, and that null is passed on as it is to
  // LayoutAndSetFont.
  LayoutAndSetFont(m_pLayout.get(), this, m_pFont, nType, cx, cy);
}
