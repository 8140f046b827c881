#pragma once
// Dialogs from templates of the current resource module, or from a template in memory.
// Modal dialogs run their own loop so that PreTranslateMessage sees every message.
#include "platform/CDataExchange.h"
#include "platform/CWnd.h"

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT nIdTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Modal: runs until EndDialog; returns its result, or -1 when the dialog could not be made.
  virtual INT_PTR DoModal();
  // Modeless (a child page when the template says WS_CHILD).
  BOOL Create(UINT nIdTemplate, CWnd* pParentWnd = nullptr);
  BOOL CreateIndirect(const DLGTEMPLATE* pTemplate, CWnd* pParentWnd = nullptr);
  // A template in memory for the next DoModal.
  BOOL InitModalIndirect(const DLGTEMPLATE* pTemplate, CWnd* pParentWnd = nullptr);
  void EndDialog(int nResult);
  bool IsModalRunning() const { return m_bInModalLoop; }

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange*) {}
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  const MessageMap* GetMessageMap() const override;

  UINT m_nIDHelp = 0;
  UINT m_nIdTemplate = 0;

  // The template of that id a dialog is made from: the current resource module's (a language
  // library), else the program's.
  static const DLGTEMPLATE* LoadTemplate(UINT nId, HINSTANCE* phModule);

 protected:
  CWnd* m_pParentWnd = nullptr;
  const DLGTEMPLATE* m_pTemplate = nullptr;

 private:
  BOOL CreateFromTemplate(const DLGTEMPLATE* pTemplate, HINSTANCE hModule, HWND hWndParent);
  void OnCommandOK() { OnOK(); }
  void OnCommandCancel() { OnCancel(); }

  bool m_bInModalLoop = false;
  bool m_bEndModal = false;
  int m_nModalResult = -1;
};
