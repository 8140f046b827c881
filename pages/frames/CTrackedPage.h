#pragma once
// A settings page whose template controls are all bound to the program's tracking
// controls: buttons to CMyButton, texts to CMyStatic, edits to CMyEdit. The engines reach
// them by control id.
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

#include "controls/CSettingsPage.h"

class CMyButton;
class CMyEdit;
class CMyStatic;

class CTrackedPage : public CSettingsPage {
 public:
  // No inherited constructors: the one without a context must not reach a page.
  CTrackedPage(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config)
      : CSettingsPage(ctx, nIdTemplate, std::move(config)) {}

  void DoDataExchange(CDataExchange* pDX) override;

  CMyButton* Button(int nId) const;
  CMyStatic* Label(int nId) const;
  CMyEdit* Edit(int nId) const;

  BOOL IsChecked(int nId) const { return IsDlgButtonChecked(nId) == BST_CHECKED; }
  // Unchecks the buttons and checks the one (0: none).
  template <class C>
  void CheckOne(const C& group, int nCheck) {
    for (int nId : group) CheckDlgButton(nId, nId == nCheck ? BST_CHECKED : BST_UNCHECKED);
  }
  void CheckOne(std::initializer_list<int> group, int nCheck) { CheckOne<std::initializer_list<int>>(group, nCheck); }
  template <class C>
  void EnableIds(const C& ids, BOOL bEnable) {
    for (int nId : ids)
      if (HWND h = ::GetDlgItem(m_hWnd, nId)) ::EnableWindow(h, bEnable);
  }
  void EnableIds(std::initializer_list<int> ids, BOOL bEnable) { EnableIds<std::initializer_list<int>>(ids, bEnable); }
  template <class C>
  void ShowIds(const C& ids, int nCmdShow) {
    for (int nId : ids)
      if (HWND h = ::GetDlgItem(m_hWnd, nId)) ::ShowWindow(h, nCmdShow);
  }
  void ShowIds(std::initializer_list<int> ids, int nCmdShow) { ShowIds<std::initializer_list<int>>(ids, nCmdShow); }
  CString ItemText(int nId) const;

 private:
  std::map<int, std::unique_ptr<CWnd>> m_controls;
};
