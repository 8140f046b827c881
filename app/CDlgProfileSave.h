#pragma once
// "Save Profile": asks whether changed values overwrite the selected profile or become a
// new one.
#include "platform/CButton.h"
#include "platform/CDialogEx.h"
#include "controls/LayoutOwner.h"

class CFont;

class CDlgProfileSave : public CDialogEx, public LayoutOwner {
 public:
  explicit CDlgProfileSave(CWnd* pParent = nullptr);
  ~CDlgProfileSave() override;

  enum { kResultOverwrite = 1, kResultCreate = 2 };

  // Set by the caller before the dialog opens.
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  CFont* m_pFont = nullptr;
  int m_nResult = 0;  // after OK: kResultOverwrite or kResultCreate

  CButton m_radioOverwrite;
  CButton m_radioCreate;

  BOOL OnInitDialog() override;
  const MessageMap* GetMessageMap() const override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  void SetUpLayoutHelper();
  void OnBnClickedOk();
};
