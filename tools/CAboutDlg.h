#pragma once
// The help window: the program's version line and, in an embedded browser, the software
// instructions, the credits or the manual of one camera model chosen from a list.
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDialogEx.h"
#include "platform/CStatic.h"
#include "tools/SimpleBrowser.h"
#include "controls/LayoutOwner.h"

class CFont;
struct CameraInfo;

class CAboutDlg : public CDialogEx, public LayoutOwner {
 public:
  CAboutDlg();
  ~CAboutDlg() override;

  // Filled by the main window before DoModal; the pointers are borrowed.
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  CFont* m_pFont = nullptr;
  CameraInfo* m_pCameraInfo = nullptr;
  HINSTANCE m_hLanguageDll = nullptr;
  CString m_strLanguageDll;  // the language library's file name, empty without one
  CString m_strVersion;      // "Vers. 1.2.3.4"
  CString m_strDllVersion;   // the language library's version, empty without one

  SimpleBrowser m_browser;
  int m_nPage = 0;  // 0 instructions, 99 credits, else the camera type of a manual

  CStatic m_staticVersion;
  CStatic m_staticGuides;
  CComboBox m_comboModel;
  CButton m_btnShow;
  CButton m_btnInstructions;
  CButton m_btnCredits;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  const MessageMap* GetMessageMap() const override;

  void ShowPage();
  void SelectModelPage();
  void UpdateModelCombo();
  void SetFontOnAllControls();
  void SetUpLayoutHelper();
  // Whether pt (screen) rests on the drawn text of the control.
  static BOOL IsPointOverCaption(CWnd* pCtrl, POINT pt);

 protected:
  void OnBnClickedInstructions();
  void OnBnClickedCredits();
  void OnBnClickedPrint();
  void OnSelChangeModel();
  void OnSize(UINT nType, int cx, int cy);
  void OnClose();
  void OnMouseMove(UINT nFlags, CPoint point);

 private:
  void AlignPageButtons();
  void SetVersionLine();
  void FillModelList();
  void PreselectCamera();
  CString ModuleName() const;
};
