#pragma once
// "Tools": the update options, the colour, advanced and time-scale dialogs, the in-camera
// format, the program update and the firmware list with its Check / Download / Install
// button. It edits a copy of the program options that the owner takes back afterwards;
// everything that touches the camera, the network or the settings file goes to the main
// window as WM_LOCALFUNCS commands.
#include <vector>

#include "app/ProgramSettings.h"
#include "camera/CameraInfo.h"
#include "core/MsgBoxParams.h"
#include "platform/CBrush.h"
#include "platform/CDialogEx.h"
#include "platform/CEdit.h"
#include "platform/CFont.h"
#include "platform/CProgressCtrl.h"
#include "platform/CStatic.h"
#include "tools/ToolsRules.h"
#include "controls/CMyEdit2.h"
#include "controls/CMyListCtrl.h"
#include "controls/CXGroupBox.h"
#include "controls/LayoutOwner.h"
#include "updates/CFWEntry.h"

class CDlgTools : public CDialogEx, private LayoutOwner {
 public:
  explicit CDlgTools(CWnd* pParent = nullptr);
  ~CDlgTools() override;

  // ---- Filled by the owner before DoModal (all pointers borrowed) ----
  CFWEntryArray* m_pArrFirmware = nullptr;  // null: no list
  const CString* m_pstrProgFolder = nullptr;
  const CString* m_pstrDataFolder = nullptr;
  const CString* m_pstrDrive = nullptr;  // the selected camera's key; empty: none
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  CFont* m_pFont = nullptr;       // the main window's font: this dialog and its message boxes
  CFont* m_pFontTitle = nullptr;  // handed on to the child dialogs
  CameraInfo* m_pCameraInfo = nullptr;
  BOOL m_bNoInternet = FALSE;  // the program-version check of this run failed
  CString m_strTitleSuffix;
  ProgramSettings m_options;  // the copies; the owner compares and takes them back

  // ---- Read by the owner afterwards ----
  BOOL m_bRestartElevated = FALSE;
  BOOL m_bRestart = FALSE;
  int m_nUpdateKind = 0;  // 1 new program, 2 new language files only
  CString m_strPackageName;
  std::vector<CString> m_arrPackageHashes;  // of the run that asks for the elevated restart
  CString m_strDriveToSelect;               // after a firmware installation

  // ---- Controls ----
  CXGroupBox m_groupSetup, m_groupSpecial, m_groupFormat, m_groupProg, m_groupFirmware;
  CMyListCtrl m_listFirmware;
  CMyEdit2 m_editDescription;
  CEdit m_editCameraInfo;
  CProgressCtrl m_progress;
  CStatic m_staticPercent, m_staticProgress, m_staticTitle, m_staticInstruction;

  // ---- State ----
  CFont m_fontDialog;                  // copy of the main window's font
  CFont m_fontSmaller[3];              // one, two and three units smaller
  int m_nSelectedRow = -1;
  CWnd* m_pDriveChangeTarget = nullptr;  // the firmware-update dialog while it runs
  CWnd* m_pOpenChild = nullptr;          // the child dialog now open
  CString m_strDriveAtOpen;
  CString m_strInitialInstruction, m_strInitialTitle, m_strInitialButton;
  BOOL m_bInstallAllowed = TRUE;
  BOOL m_bIncompatible = FALSE;
  COLORREF m_crGroup = 0;
  BOOL m_bFormatEnabled = FALSE;  // the In-Camera FORMAT group, as EnableGroups left it
  UINT_PTR m_nTimer = 0;
  BOOL m_bShortcutReleased = TRUE;
  MsgBoxParams m_msgBox;

  static constexpr UINT_PTR kDriveTimerId = 16;
  static constexpr UINT kDriveTimerMs = 500;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  const MessageMap* GetMessageMap() const override;

  // ---- Frame ----
  void EnableGroups();
  void SetFonts();
  void SetGroupFonts();
  CString SelectedDrive() const { return m_pstrDrive ? *m_pstrDrive : CString(); }
  int CameraType() const { return m_pCameraInfo ? m_pCameraInfo->nCameraType : 0; }
  int ProvisionalType() const { return m_pCameraInfo ? m_pCameraInfo->nConfigKind : 0; }
  CString DataFolder() const { return m_pstrDataFolder ? *m_pstrDataFolder : CString(); }
  // The dialog's message box: its own buttons and font, the program's name as caption.
  int Message(const CString& strText, UINT nType = MB_OK | MB_ICONEXCLAMATION);
  // Ends at once without taking the check boxes over.
  void EndWithoutCopy() { EndDialog(IDCANCEL); }

  // ---- Firmware list ----
  void FillFirmwareList();
  void OnItemSelected(int nRow);
  int FindEntryByRow(int nRow) const;
  void UpdateFirmwareControls();
  void FitDescriptionText();
  BOOL HasOnlineEntries() const;
  void SetDescription(const CString& strText);

  // ---- Buttons ----
  void OnBnClickedFormat();
  void OnBnClickedCheckProgUpdate();
  void OnBnClickedBtnFwUpdate();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCancel() override;
  void OnClose();
  void OnDestroy();
  void SetButtonIcons();
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIdEvent);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  LRESULT OnItemSelectedMsg(WPARAM wParam, LPARAM lParam);
  LRESULT OnDriveChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnLocalFuncs(WPARAM wParam, LPARAM lParam);
  void OnBnClickedColors();
  void OnBnClickedAdvanced();
  void OnBnClickedAutoUpdate();
  void OnBnClickedAllowModel(UINT nId);
  void OnBnClickedSloMo();

 private:
  HWND MainWindow() const;
  void ShowCameraInformation();
  void CopyCheckBoxes();
  void ShowProgress(BOOL bShow);
  bool ChangedDrive() const { return SelectedDrive() != m_strDriveAtOpen; }
  void RunCheckThenFormat();
  void RunFormatQuestion(UINT nQuestionId, BOOL bPrepared);
  void CheckFirmwareLists();
  void DownloadSelected();
  void InstallSelected();
  // The firmware-update dialog for the installed entry; TRUE when the update was confirmed.
  BOOL RunFirmwareUpdate(const CFWEntry& entry);
  // The Standard/Full question of an Orvian2 package; FALSE when the user cancelled.
  BOOL ChooseO2InstallMode(CFWEntry& entry);
  tools::BoxStates ReadBoxStates() const;
  CString StaticText(int nId) const;

  // The pictures of the colour, advanced-settings and time-scale buttons; destroyed with the dialog.
  HICON m_ahButtonIcons[3] = {};
  CBrush m_brInstruction;
};
