#pragma once
// "Firmware Update": tells the user how to make the camera take the image just written to
// its card, waits for the camera's drive to come back, has the main window write the kept
// settings back and check the new version, and shows the outcome. Exit waits behind a
// countdown.
#include "camera/CameraInfo.h"
#include "platform/CDialogEx.h"
#include "platform/CStatic.h"
#include "controls/CSubDlgCollection.h"
#include "updates/FWUpdateRules.h"
#include "controls/LayoutOwner.h"

class CFont;

class CDlgFWUpdate : public CDialogEx, private LayoutOwner {
 public:
  explicit CDlgFWUpdate(CWnd* pParent = nullptr);
  ~CDlgFWUpdate() override;

  // ---- Set by the creator (pointers borrowed) ----
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  CameraInfo* m_pCameraInfo = nullptr;
  CFont* m_pFont = nullptr;
  const CString* m_pstrDrive = nullptr;  // the camera's drive letter; null: never reacts
  CString m_strFWVersion;
  int m_nCameraType = 0;
  CWnd* m_pMainDlg = nullptr;  // null: no messages
  long long* m_pnFWVersion = nullptr;
  int* m_pnBootDate = nullptr;
  int m_nBootloaderDate = 0;
  long long* m_pnFWNumber = nullptr;
  long long m_nNewVersion = 0;
  CString m_strBootloaderVersion;
  CString m_strTitleSuffix;

  // ---- Outcome: 1 the camera came back and the update was confirmed ----
  int m_nResult = 0;

  CSubDlgCollection m_pages;  // 0 instructions, 1 success, 2 previous values, 3 failed
  UINT m_nPageTemplates[4] = {};
  UINT_PTR m_nTimer = 0;
  CString m_strExitCaption;
  int m_nSecondsLeft = 0;

  static constexpr UINT_PTR kCountdownTimerId = 6;

  BOOL OnInitDialog() override;
  const MessageMap* GetMessageMap() const override;

  fwupdate::UpdateFacts Facts() const;
  LRESULT OnDriveChanged(WPARAM wParam, LPARAM lParam);

 protected:
  void OnTimer(UINT_PTR nIdEvent);
  void OnBnClickedOk();
  void OnClose();
  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);

 private:
  void AddPages();
  void EnableExit();
  void SetControlFonts();
  void WriteParamsLog();
  LRESULT Finish(int nPage, int nResult);
};
