#pragma once
// "Prepare / Update Camera Settings": walks the user through preparing the selected camera.
// The link "[HERE]" in line 1 asks the main window to remove the camera's drive safely;
// when that drive goes, the remaining steps become active, and when it comes back the
// dialog closes by itself. The link acts only for an Orvian2 found by its card file.
//
// WM_DRIVE_CHANGED: wParam 1 arrived, 0 removed; lParam a const wchar_t* to the drive's
// upper-case letter, valid during the call.
#include "camera/CameraInfo.h"
#include "core/MsgBoxParams.h"
#include "platform/CDialogEx.h"
#include "platform/CStatic.h"
#include "controls/LayoutOwner.h"

class CFont;

// The link of a line: from its first "[" to the first "]" after it; false without one.
bool FindLinkText(const CString& strText, CString* pLink);

class CDlgPrepare : public CDialogEx, public LayoutOwner {
 public:
  explicit CDlgPrepare(CWnd* pParent = nullptr);
  ~CDlgPrepare() override;

  // Set by the main window before the dialog opens.
  CString m_strDrive;                   // the selected drive's key when the dialog opened
  CFont* m_pFont = nullptr;             // base font; borrowed
  CFont* m_pFontTitle = nullptr;        // heading font; borrowed
  CameraInfo* m_pCameraInfo = nullptr;  // the main dialog's record; borrowed
  int m_nMode = 1;                      // 1: the 'Prepared' wording
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  MsgBoxParams m_msgBoxParams = {};
  BOOL m_bWaitRemoval = TRUE;
  BOOL m_bWaitArrival = FALSE;

  CStatic m_staticHeadline;
  CStatic m_staticHeadlineUpdate;
  CStatic m_staticSteps[10];  // lines 1 to 9, then the alternative line 9

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  const MessageMap* GetMessageMap() const override;

  // Whether the screen point lies on the link of the control's text.
  BOOL GetLinkRect(CWnd* pCtrl, CPoint ptScreen);
  void EnableSteps(BOOL bRemoved);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void SetUpLayoutHelper();
  void SetFonts();
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnSize(UINT nType, int cx, int cy);
  void OnDestroy();
  void OnClose();
  LRESULT OnDriveChanged(WPARAM wParam, LPARAM lParam);
};
