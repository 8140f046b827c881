#pragma once
// "Create a new profile": asks for the name of a new profile and refuses, while the user
// types, every name the profile list cannot take.
#include "app/CProfileList.h"
#include "platform/CButton.h"
#include "platform/CDialogEx.h"
#include "platform/CStatic.h"
#include "controls/CMyEdit.h"
#include "controls/LayoutOwner.h"

class CFont;

class CDlgProfileNew : public CDialogEx, public LayoutOwner {
 public:
  explicit CDlgProfileNew(CWnd* pParent = nullptr);
  ~CDlgProfileNew() override;

  // Set by the caller before the dialog opens.
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  CFont* m_pFont = nullptr;
  int m_nCameraType = 0;
  CString m_strName;  // shown when the dialog opens; the entered text after OK
  CProfileList* m_pProfiles = nullptr;

  CString m_strWarning;       // the template's text of the warning line
  CString m_strCameraValues;  // the live profile's display name, lower case
  CMyEdit m_editName;
  CButton m_btnSave;
  CButton m_btnCancel;
  CStatic m_staticWarning;

  BOOL OnInitDialog() override;
  const MessageMap* GetMessageMap() const override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  void SetUpLayoutHelper();
  void OnEnChangeName();
  void OnBnClickedOk();
};
