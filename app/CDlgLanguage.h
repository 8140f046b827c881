#pragma once
// "Select Language": the program's own English and every language library found at
// start-up; OK hands the chosen name back in m_strLanguage.
#include "app/LanguageDlls.h"
#include "platform/CDialogEx.h"
#include "controls/LayoutOwner.h"

class CFont;

class CDlgLanguage : public CDialogEx, public LayoutOwner {
 public:
  explicit CDlgLanguage(CWnd* pParent = nullptr);
  ~CDlgLanguage() override;

  // Set by the caller before DoModal.
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  CFont* m_pFont = nullptr;                       // borrowed: the main window's normal font
  CFont* m_pFontTitle = nullptr;                  // borrowed; kept for callers, not drawn with
  const LanguageDllList* m_pLanguages = nullptr;  // borrowed
  CString m_strLanguage;                          // the chosen name after OK
  CWnd m_listLanguages;

  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 protected:
  void OnBnClickedOk();
  void OnLbnDblclkList();
  void OnSize(UINT nType, int cx, int cy);

 private:
  CString SelectedText() const;
};
