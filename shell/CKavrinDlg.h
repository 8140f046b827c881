#pragma once
// The program's main window: the drive list, the tab pages of the selected camera, the
// profile controls and the command hub (WM_LOCALFUNCS) through which every other window
// and the worker threads reach it. It owns nearly all of the program's state for the run.
//
// Its members are split over several files by theme: KavrinDlg.cpp (object, bindings,
// message map, end), KavrinDlgHub.cpp (the hub), KavrinDlgStartup.cpp (OnInitDialog),
// KavrinDlgWindow.cpp (window behaviour), KavrinDlgFonts.cpp (fonts and layout),
// KavrinDlgHints.cpp (hover help and update hints), KavrinDlgClicks.cpp (clicks on the
// hint and the information line, Reset Firmware), KavrinDlgLanguage.cpp (languages),
// KavrinDlgDrives.cpp (drive list, device changes, webcam poll and clock),
// KavrinDlgSelection.cpp (selection, reading and writing), KavrinDlgProfiles.cpp (dispatch to
// the models, change tracking, profile box), KavrinDlgPages.cpp (the models, tab sets and pages).
//
// Each camera model is one object (shell/models/SettingsModel.h) that its own file adds in the
// constructor: the dialog holds them, builds a tab set through the model that has its tabs,
// and asks the current camera's model to read, write, show and format.
// KavrinDlgRestart.cpp (restarts), KavrinDlgHelp.cpp (help window), KavrinDlgUpdates.cpp
// (the worker threads, firmware and program updates).
#include <atomic>
#include <memory>
#include <vector>

#include "app/CProfileList.h"
#include "app/LanguageDlls.h"
#include "app/ProfileRecord.h"
#include "app/ProgramSettings.h"
#include "camera/CMyCamLink.h"
#include "camera/CameraInfo.h"
#include "core/MsgBoxParams.h"
#include "platform/CDialogEx.h"
#include "platform/DebugLogHook.h"
#include "platform/CFont.h"
#include "controls/CLayoutHelper.h"
#include "controls/CMyButton.h"
#include "controls/CMyComboBox.h"
#include "controls/CMyListCtrl.h"
#include "controls/CMyStatic.h"
#include "controls/CMyStaticTransparent.h"
#include "controls/CMyTabCtrl.h"
#include "controls/CSubDlgCollection.h"
#include "controls/CTipWnd.h"
#include "controls/LayoutOwner.h"
#include "controls/LocalFuncs.h"
#include "shell/EngineTable.h"
#include "shell/MainDlgRules.h"
#include "shell/TabSets.h"
#include "shell/models/SettingsModel.h"
#include "updates/CFWEntry.h"
#include "updates/CMyFWLib.h"
#include "updates/CMyProgUpdate.h"
#include "updates/CProgUpdateJob.h"
#include "updates/FirmwareListWork.h"
#include "updates/ProgramVersionWork.h"

struct CommandLine;

class CKavrinDlg : public CDialogEx, public LayoutOwner {
 public:
  explicit CKavrinDlg(CWnd* pParent = nullptr);
  ~CKavrinDlg() override;

  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;

  // ---- Start-up flags, set before the dialog runs ----
  BOOL m_bAlreadyRunning = FALSE;  // the single-instance mutex already existed
  BOOL m_bImmediateExit = FALSE;   // only record the layout of the current template and end
  CString m_strCommandLine;        // the process command line as the system gives it
  CString m_strModulePath;         // the program file; empty: the running module's

  // ---- Fonts (CreateFonts) ----
  CFont m_fontNormal;
  CFont m_fontStop;
  CFont m_fontStopBold;
  CFont m_fontUnderline;
  CFont m_fontSmall;
  CFont m_fontRange;
  CFont m_fontBoldSmall2;
  CFont m_fontBoldSmall1;
  CFont m_fontBold;
  CFont m_fontTitle;
  CFont m_fontBoldSmall3;
  CFont m_fontLarge;
  CFont m_fontHeavy;
  CFont m_fontStatus;
  CFont m_fontStatusFit;  // m_fontStatus shrunk until the overlay text fits
  CFont m_fontTip;        // the tip windows' font
  CFont m_fontHint;       // the update hint's font

  CMyCamLink m_camLink;
  MsgBoxParams m_msgBox = {};
  CMyFWLib m_fwLib;

  // ---- Tip windows ----
  CTipWnd m_wndTip;          // hover help of the main window's controls
  CTipWnd m_wndHintBalloon;  // the update hint
  CTipWnd m_wndTip2;         // the supported models over the title

  std::vector<CString> m_arrWebcams;
  std::vector<CString> m_arrWebcamsPrev;
  CStatic m_staticMeasure;  // hidden; the fonts are fitted to its scaled size
  RECT m_rcMeasure = {0, 0, 0, 0};

  HINSTANCE m_hLanguageDll = nullptr;  // the loaded language library, null in English
  CSubDlgCollection m_subDlgs;
  int m_nTabSet = 0;  // the tab set now built; 0 none

  // The firmware lists. Both belong to the user-interface thread: the list worker fills a
  // list of its own and hands it over with WM_FW_LISTS_READY.
  CFWEntryArray m_arrFirmwareCheck;
  CFWEntryArray m_arrFirmware;

  // ---- Folders ----
  CString m_strProgFolder;   // ends with "\"
  CString m_strProgramFile;  // file name of the program, without folder
  CString m_strDataFolder;   // ends with "\"
  CString m_strLanguageDll;  // file name of the loaded language library

  // ---- Geometry recorded at start-up ----
  RECT m_rcOriginal = {0, 0, 0, 0};  // window, screen coordinates, before the stored size
  RECT m_rcInitial = {0, 0, 0, 0};   // window, screen coordinates, when the fixed controls stood
  RECT m_rcMaxTrack = {0, 0, 0, 0};  // window in client coordinates after the settings were read
  RECT m_rcMinTrack = {0, 0, 0, 0};  // frame 1518, client coordinates
  int m_nStartWidth = 0;
  int m_nStartHeight = 0;

  // The two idle texts of the information line.
  CString m_strSelectDrivePrompt;  // the template text of 1071
  CString m_strConnectPrompt;      // string 2000
  CString m_strCameraValuesName;   // "Camera values"

  ProgramSettings m_settings;
  ProfileRecord m_profileSaved = {};
  long long m_llSavedFirmware = 0;

  CString m_strProgVersion;  // "Vers. a.b.c.d"
  CString m_strDllVersion;   // the library's version, digits and dots; empty in English
  CString m_strTitleTemplate;

  CProfileList m_arrProfiles;
  LanguageDllList m_arrLanguageDlls;

  // ---- Run-time flags ----
  BOOL m_bLayoutReady = FALSE;
  BOOL m_bShowToolTips = TRUE;
  BOOL m_bSizingByProgram = FALSE;
  std::atomic<int> m_bVersionThreadBusy{FALSE};
  std::atomic<int> m_bFwListThreadBusy{FALSE};
  BOOL m_bSizeChanged = FALSE;
  BOOL m_bSelectionPending = FALSE;
  BOOL m_bOemBuild = FALSE;
  BOOL m_bDKeyDown = FALSE;
  int m_nWinVersion = 0;

  // ---- Camera clock and cursor ----
  BOOL m_bClockDiffers = FALSE;
  BOOL m_bShowCameraClock = FALSE;
  int m_nClockStatusId = 0;
  BOOL m_bClockOffsetValid = FALSE;
  BOOL m_bHandCursor = FALSE;
  BOOL m_bBusyCursor = FALSE;
  long long m_llClockOffset = 0;

  CString m_strDrive;  // the selected camera's key (a drive letter or device number); empty: none
  CString m_strPrevDrive;
  ProfileRecord m_profCamera = {};  // the live "Camera values" profile
  int m_nShownCameraType = -1;      // the type and firmware whose values the pages show
  long long m_llShownFirmware = -1;

  CameraInfo m_CameraInfo = {};
  SavedCameraVersion m_savedCameraVersion;

  COLORREF m_clrLegend = RGB(0, 128, 0);  // the legend names the colour of original values
  COLORREF m_crOriginal = RGB(0, 128, 0);
  RECT m_rcTip = {0, 0, 0, 0};
  UINT_PTR m_nTipTimer = 0;
  BOOL m_bModelTipShown = FALSE;
  UINT_PTR m_nPollTimer = 0;
  BOOL m_bClockPaused = FALSE;
  BOOL m_bClockTick = TRUE;
  BOOL m_bPollBusy = FALSE;
  BOOL m_bClockBusy = FALSE;
  BOOL m_bUpdateErrorShown = FALSE;

  // Open modal dialogs, null while closed.
  CWnd* m_pDlgHelp = nullptr;
  CWnd* m_pDlgTools = nullptr;
  CWnd* m_pDlgPrepare = nullptr;
  CWnd* m_pDlgFinalOK = nullptr;
  BOOL m_bInDeviceChange = FALSE;
  BOOL m_bInItemSelected = FALSE;

  BOOL m_bDragFullWindows = FALSE;  // the system setting at start-up
  BOOL m_bDragFullOff = FALSE;      // switched off by us while sizing

  HICON m_hIcon = nullptr;
  HICON m_hIconSmall = nullptr;  // owned

  // ---- Fonts and layout state ----
  CFont* m_pDialogFont = nullptr;  // borrowed: the font of control 1071
  LOGFONTW m_lfDialog = {};
  LOGFONTW m_lfCurrent = {};
  BOOL m_bFontsMade = FALSE;
  BOOL m_bInCreateFonts = FALSE;
  BOOL m_bWindowBelowTemplate = FALSE;
  int m_nScreenHeight = 0;  // 0: the real screen; tests set a height

  // ---- Language layout record (made by a temporary dialog) ----
  static constexpr int kLayoutRects = 22;
  static constexpr int kLayoutTexts = 16;
  RECT m_rcLangLayout[kLayoutRects] = {};
  CString m_strLangTexts[kLayoutTexts];
  HINSTANCE m_hExeResources = nullptr;

  // ---- Controls (template 102) ----
  CMyStatic m_staticLegend;
  CMyButton m_btnLanguage;
  CMyListCtrl m_listDrives;
  CMyStatic m_staticInfo;
  CMyButton m_btnSetParameters;
  CMyButton m_btnExit;
  CMyButton m_btnSetDefaults;
  CMyButton m_btnResetFirmware;
  CMyButton m_btnTipPlaceA;  // run time: the place of 1384 beside Reset Firmware
  CMyButton m_btnTipPlaceB;  // run time: the place of 1380
  CMyButton m_btnHelp;
  CMyButton m_btnHideToolTips;
  CMyButton m_btnShowToolTips;
  CMyButton m_btnCreateProfile;
  CMyButton m_btnDeleteProfile;
  CMyButton m_btnSaveProfile;
  CMyStatic m_staticProfile;
  CMyComboBox m_comboProfiles;
  CMyTabCtrl m_tabCtrl;
  CMyButton m_btnTools;
  CMyStatic m_staticTitle;
  CMyStatic m_staticPageArea;
  CMyStatic m_staticMinFrame;
  CMyStatic m_staticCover;
  CStatic m_staticBitmap1;
  CStatic m_staticBitmap2;
  CStatic m_staticDiag;
  CMyStaticTransparent m_staticStatus;  // run time: the status overlay

  // ---- Hub (KavrinDlgHub.cpp) ----
  LRESULT OnLocalFuncs(WPARAM wParam, LPARAM lParam);
  LRESULT RemoveSelectedDrive(LPARAM nMode);  // WM_REMOVE_DRIVE: REMOVE_DRIVE_xxx, its answer
  // A line for the debug log through the hub, as every window writes it.
  void WriteLog(const CString& strText);
  // The log line only when the D key was held at start-up.
  void WriteLogD(const CString& strText);

  // ---- Window (KavrinDlgWindow.cpp) ----
  BOOL SetStatusText(UINT nStringId);
  void FitStatusText(const wchar_t* pszText);
  void GetScaleFactors(float* pfX, float* pfY) const;
  void GetWorkAreaSize(int* pnWidth, int* pnHeight) const;
  BOOL CreateRuntimeControls(CWnd* pTemplate, CWnd* pNew);
  void PositionHintControls();
  void PumpMessagesAndRefreshCursor();
  void WriteProgramSettings(BOOL bStoreSize);
  void ReadProgramSettings();

  // ---- Fonts and layout (KavrinDlgFonts.cpp) ----
  void CreateFonts();
  void SetUpLayoutHelper();
  void LayoutAllPages();
  void MeasureListText();
  // Template 102 of a module (null: the program) in pixels of this window's font.
  SIZE TemplateSizeInPixels(HINSTANCE hModule) const;

  // ---- Hints (KavrinDlgHints.cpp) ----
  BOOL GetStaticUnderCursor(CWnd* pCtrl, POINT* pPt, RECT* pRect, BOOL bNeedTips);
  void StartTipTimer(RECT* pRect, const CString& strText, int nPlace, CWnd* pOwnerCtrl);
  void ShowToolTipStateHint(CWnd* pButton);
  void ShowUpdateHint(BOOL bHide);
  int IsNewFirmwareAvailable();
  BOOL IsLocalFirmwareOutdated();

  // ---- Start-up and languages (KavrinDlgStartup.cpp, KavrinDlgLanguage.cpp) ----
  BOOL GetVersionInfo(HMODULE hModule, CString* pVersion, CString* pInternalName);
  void SetWindowTitle();
  void SaveControlRect(CWnd* pCtrl, RECT* pRect);
  void ScanLanguageDlls();
  BOOL IsEnglishLanguage(const CString& strName);
  BOOL IsLanguageAvailable(const CString& strName);
  void SwitchLanguage(CString& strName, int nUnused = 0);
  void RecordLanguageLayout();
  // The engines and pages of later parts are built here when they exist.
  void SelectTab(int nTab);
  // The cursor in the selection, after long work: arrow, pending messages, a nudge.
  static void RefreshCursor();

  // ---- Drives, selection and writing (KavrinDlgDrives.cpp, KavrinDlgSelection.cpp) ----
  // The rows of every model, in model order (AddModel keeps it); row lookups go over it.
  EngineTable m_engines;
  CString m_strDriveLetters;
  CString m_strDriveLettersBefore;
  int m_nLastTab = 0;
  BOOL m_bWriting = FALSE;
  void ShowDrives(BOOL bKeepRedraw);
  CString GetSelectedDrive() const;
  void CompactDriveText(CString& strText);
  LRESULT OnItemSelected(WPARAM wParam, LPARAM lParam);
  BOOL ItemSelected(int nRow, BOOL bKeepIdentity);
  struct SelectionEnd;                                        // how ItemSelected's steps ended
  SelectionEnd SelectionSteps(int nRow, BOOL bKeepIdentity);  // those steps, up to the way out
  void ReadCameraValues(BOOL bCheckPages);
  void SetDefaultValues();
  void GetScreenProfile(ProfileRecord* pProfile);
  LRESULT OnMyDeviceChange(WPARAM wParam, LPARAM lParam);
  void PollWebcamDevices();
  void RefreshCameraClock();
  void ShowCameraSummary(CString* pOut, BOOL bShow);
  void ComputeClockOffset(CameraInfo* pInfo, BOOL bSync);
  void ShowPrepareDialog();
  // Selects the first row whose key is the text's first character and runs the selection.
  BOOL SelectDriveByText(const CString& strText);
  // The engine row of the current camera; null for a model without one.
  const EngineRow* CurrentEngine() const;
  EngineCall MakeEngineCall(BOOL bShowMessages = TRUE) const;
  // The information line, bold while it shows one of its two idle texts.
  void SetInfoText(const CString& strText);

  // ---- Dispatch, change tracking and profiles (KavrinDlgProfiles.cpp) ----
  BOOL EnableDisableControls(BOOL bResetFocus);
  // Whether Set Parameters may write the selected camera (see CanSetParameters).
  bool MayWriteCamera() const;
  void EnableProfileButtons();
  void SetScreenDataFromProfile(ProfileRecord* pProfile, BOOL bSetSaved);
  void GetScreenDataFromProfile(ProfileRecord* pProfile);
  BOOL ResetControlStates(BOOL bRemember);
  BOOL IsScreenModified();
  BOOL UpdateModifiedMarker();
  void StoreProfile(ProfileRecord* pProfile);
  void FillProfileCombo();
  void SelectProfileInCombo(const CString& strName);
  void OnProfileSelected();
  void OnBnClickedCreateProfile();
  void OnBnClickedSaveProfile();
  void OnBnClickedDeleteProfile();
  void OnBnClickedSetDefaultValues();
  // The text of the selected combo entry without the marker; empty when none is selected.
  CString SelectedProfileText() const;

  // ---- Models, tab sets and pages (KavrinDlgPages.cpp) ----
  std::vector<std::unique_ptr<SettingsModel>> m_models;  // in the order their engines get Init
  // Adds a model with its rows; bFirst: ahead of the others, its rows and tabs found first.
  void AddModel(std::unique_ptr<SettingsModel> pModel, bool bFirst = false);
  // The model whose rows serve the camera type and firmware; null when none does.
  SettingsModel* FindModel(int nCameraType, long long nFirmware) const;
  SettingsModel* CurrentModel() const;
  // What every page is made with: the fonts, the model colour, the firmware, the tip setting.
  PageContext MakePageContext();
  TabOperationTable m_tabOps = MakeTabOperations();  // log lines and colours of the operations
  SettingsModel* m_pBuiltModel = nullptr;            // the model whose pages stand
  int m_nTabOffset = 0;
  // The camera the current set was built for; -1 before the first build.
  int m_nBuiltCameraType = -1;
  int m_nBuiltConfigKind = -1;
  long long m_llBuiltFirmware = -1;
  CLayoutEntry m_pageLayout;                   // the measuring page's layout record; every page scales by it
  std::vector<const TabPage*> m_arrBuiltTabs;  // the tabs of the set that was built, in tab order
  BOOL CreateSubDialogs(BOOL bForce);
  void BuildTabSet(int nSetId);
  BOOL m_bInSelectTab = FALSE;
  CDialog* GetPageForTab(int* pTab, int* pIndex);
  // Destroys the pages that stand; their model's engine is handed nulls.
  void DestroyPages();
  void ResetPageFocus();
  void SetModelColor();
  // The model whose pages stand: the camera type, else the configuration kind, else the
  // fallback of the settings.
  int ModelInEffect() const;
  // Whether a model serves the camera type.
  bool IsModelType(int nType) const;
  // The model whose engine shows and reads the pages of the current camera.
  SettingsModel* ScreenModel() const;
  // The family logo or the model's badge for a camera type: 0 none, 1 logo, 2 badge.
  int ModelMark(int nType) const;
  // The model with tabs for the operation; null when none has.
  SettingsModel* TabsModelOf(TabOperationId nOperation) const;
  // ---- Updates, restarts and help (KavrinDlgRestart.cpp, KavrinDlgHelp.cpp, KavrinDlgUpdates.cpp) ----
  CMyProgUpdate m_progUpdate;
  CProgUpdateJob m_progJob;
  // The worker threads' records while they run; each thread keeps its own reference.
  std::shared_ptr<CProgramVersionWork> m_pVersionWork;
  std::shared_ptr<CFirmwareListWork> m_pFwWork;
  // Starts the elevated instance that installs the downloaded update, whose packages have
  // the hashes of the run that downloaded them; ends the dialog when the request succeeded.
  void RestartElevatedForUpdate(int nUnused, int nMode, const std::vector<CString>& arrHashes);
  // Starts the program anew with "Restart"; ends the dialog when the process started.
  void RestartProgram(int nMode);
  void OnBnClickedHelp();
  // The Tools dialog on a copy of the options (KavrinDlgTools.cpp).
  void OnBnClickedTools();
  // The local firmware store, then at most one worker thread, as the settings ask.
  void StartUpdateWork();
  BOOL StartFirmwareListWorker();
  BOOL StartProgramVersionWorker();
  // The update prompt for a newer program (1) or newer language libraries (2) and the
  // restart it asks for; TRUE when the firmware list is to follow.
  BOOL RunUpdatePrompt(int nKind);
  // Exit is disabled while a worker thread runs.
  void UpdateExitButton();
  // Hub codes of the updates (KavrinDlgUpdates.cpp).
  LRESULT OnProgramVersionResult(LPARAM lParam);
  LRESULT OnFirmwareListsReady();
  LRESULT GetFirmwareLists();
  LRESULT DownloadFirmware(CFWEntry* pEntry);
  LRESULT InstallFirmware(const CFWEntry* pEntry);
  // The threads still running when the window ends post nothing more.
  void AbandonWorkerThreads();
  // The "update=" start of an elevated instance: installs, restarts and ends the dialog;
  // FALSE when it did.
  BOOL RunElevatedUpdateCommand();
  // The debug log of the window layer goes to this window's log while it lives.
  void InstallDebugLogWriter();
  void RemoveDebugLogWriter();
  BOOL m_bDebugLogHooked = FALSE;
  DebugLogWriter m_prevDebugLogWriter;  // the writer to put back

 protected:
  // ---- Handlers ----
  void OnDestroy();
  void OnSysCommand(WPARAM nId, LPARAM lParam);
  LRESULT OnSysCommandMsg(WPARAM wParam, LPARAM lParam);
  void OnPaint();
  LRESULT OnQueryDragIcon(WPARAM, LPARAM);
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam);
  void OnMove(int x, int y);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnBnClickedHideToolTips();
  void OnBnClickedShowToolTips();
  void OnBnClickedResetFirmware();
  void OnBnClickedLanguage();
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnClose();
  void OnBnClickedExit();
  LRESULT OnExitSizeMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
  void OnTimer(UINT_PTR nIdEvent);
  void OnHoverTimer();
  void WriteCameraSettingsUSB();
  void OnTcnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCbnSelchangeProfile();

 private:
  // The page every page scales from: made once, measured, and dropped with the first set.
  std::unique_ptr<CDialog> m_pMeasurePage;
  bool m_bMeasurePageMade = false;
  // Start-up steps.
  BOOL InitFirstHalf();
  void InitSecondHalf();
  BOOL RunCommandLine(const CommandLine& cmd);
  void ChooseFolders();
  void PrepareFixedControls();
  void WaitForPreviousInstance();
  void ActivateOtherInstance();
  void CreateMeasureStatic();
  void CreateStatusOverlay();
  void CreateTipWindows();
  void ApplyStoredSize();
  void InsertDriveListColumns();
  void StartPollTimer();
  BOOL IsBusyClosing() const { return m_bVersionThreadBusy || m_bFwListThreadBusy; }
  void ApplyLanguageLayout();
  // The page the notebook shows, by the page's own style: while the main window's redrawing
  // is off, no child of it counts as visible on the screen.
  CDialog* ShownPage() const;
  CDialog* VisiblePage() const;
  void SendToVisiblePage(UINT nMessage, WPARAM wParam, LPARAM lParam);
  // The page's first tab stop takes the focus and the page remembers it; null when none.
  CWnd* FocusPageFirstTabStop(CDialog* pPage);
  void MakeTipFont(CFont* pFont);
  void HideHoverTip();
  // ---- Clicks (KavrinDlgClicks.cpp) ----
  // A left click released anywhere in the window; TRUE when it was used up.
  BOOL OnLeftButtonUp(MSG* pMsg);
  // Whether the point (screen) lies on the update hint while it is shown.
  bool IsOnUpdateHint(POINT pt);
  void SetCameraClockFromInfoLine();
  void ShowDeviceInfo();
  COLORREF InfoTextColor() const;
  void ShowModelList(const RECT& rcHit);
  void ShowClockHint(RECT* pRect);
};

// Disables every child window of the page; a new page starts so until its engine enables it.
void DisableAllChildren(CWnd* pPage);

// Gives the focus to the page's first child, or to the first tab stop after it when the
// child takes no tab stop; the control that got the focus, or null.
CWnd* FocusFirstTabStop(CWnd* pPage);
