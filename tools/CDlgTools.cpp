/*
 * Runs the tools dialog. OnInitDialog builds the dialog font, picks the group caption colour,
 * scales the layout, loads the check boxes from m_options, fills the firmware list and, for some
 * camera types, starts a drive timer. The colour, advanced and slow-motion buttons each open a
 * modal child that gets copies of the options, fonts and scale factors and writes them back.
 * m_pOpenChild points at that child while it is open, so OnLocalFuncs can close it. When the timer
 * sees the selected drive change, it posts WM_LOCALFUNCS with 1, which closes any child or owned
 * window and then cancels. Cancel and close both copy the check boxes back into m_options first.
 */
#include "tools/CDlgTools.h"

#include "app/CDlgAdvSettings.h"
#include "app/CDlgColorPicker.h"
#include "app/ScaledDialog.h"
#include "core/XMessageBox.h"
#include "platform/CDC.h"
#include "platform/CWinApp.h"
#include "camera_ids.h"
#include "res/tools_ids.h"
#include "tools/CDlgSloMo.h"
#include "tools/ToolsOptions.h"
#include "tools_dlg_ids.h"
#include "updates_ids.h"
#include "controls/CLayoutHelper.h"
#include "controls/LocalFuncs.h"

namespace {

constexpr COLORREF kBorderColour = RGB(16, 118, 179);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kInstructionBack = RGB(255, 255, 200);
constexpr COLORREF kInfoGrey = RGB(128, 128, 128);
constexpr int kInfoBelowExit = 6;  // pixels the information box reaches below Exit

using PS = ProgramSettings;

// The colour copy that goes with each camera type; null for none.
int PS::*ColorOfType(int nType, int nProvisional) {
  // Indexed by camera type. Entry 0 is null, two neighbouring types share one colour copy, and any
  // slot past the listed initialisers is null.
  static int PS::*const kColors[CAMERA_TYPE_COUNT] = {
      nullptr,           &PS::ColorRi16,       &PS::ColorOrvian,      &PS::ColorOrvian2,      &PS::ColorOrvianPirl,
      &PS::ColorOrvianVelk, &PS::ColorOrvianVelkL, &PS::ColorRa32,    &PS::ColorVelk5M,       &PS::ColorVelk4K,
      &PS::ColorRa32S,   &PS::ColorRa32S,      &PS::ColorOrvianPirl2, &PS::ColorOrvian1S,     &PS::ColorZXQ1,
  };
  // Only type 0 has a fallback. With nProvisional CAMERA_TYPE_ORVIAN2 it gives &PS::ColorOrvian2.
  // Type 0 with any other provisional type gives null, and so does a negative type or one at or
  // above CAMERA_TYPE_COUNT.
  if (nType > 0 && nType < CAMERA_TYPE_COUNT) return kColors[nType];
  return nType == 0 && nProvisional == CAMERA_TYPE_ORVIAN2 ? &PS::ColorOrvian2 : nullptr;
}

// The colour dialog's models in its order, with their copies.
int PS::*const kPickerColors[CDlgColorPicker::kModelCount] = {
    &PS::ColorRi16,       &PS::ColorRa32,     &PS::ColorRa32S,       &PS::ColorVelk5M,   &PS::ColorVelk4K,
    &PS::ColorOrvian,     &PS::ColorOrvian2,  &PS::ColorOrvianPirl,  &PS::ColorOrvianPirl2, &PS::ColorOrvian1S,
    &PS::ColorZXQ1,       &PS::ColorOrvianVelk, &PS::ColorOrvianVelkL,
};

// strnlen stops at nMax, so a fixed-size char field with no terminator is still read only within
// its bounds.
CString AnsiText(const char* psz, size_t nMax) {
  const std::string str(psz, strnlen(psz, nMax));
  return CString(str.c_str());
}

// Only the first '$' is replaced. Example: "Folder $ used" with "D:\x" gives "Folder D:\x used";
// "Folder" with no '$' gives "Folder D:\x".
CString FillDollar(const CString& strText, const CString& strValue) {
  const int nAt = strText.Find(L'$');
  if (nAt < 0) return strText + L" " + strValue;
  return strText.Left(nAt) + strValue + strText.Mid(nAt + 1);
}

// Three specific nDate values map to fixed short names; any other value, including 0, returns the
// version text unchanged.
CString BootloaderName(int nDate, const CString& strVersion) {
  switch (nDate) {
    case 20111104: return L"V1";
    case 20120106: return L"V2";
    case 20120928: return L"V3";
    default: return strVersion;
  }
}

}  // namespace

// Built once on first call. Both automatic-update boxes share one handler, and the whole model-box
// ID range goes to OnBnClickedAllowModel.
const MessageMap* CDlgTools::GetMessageMap() const {
  static const MessageMap map(
      CDialogEx::GetMessageMap(),
      {
          msg::Command(IDC_TOOLS_FORMAT, &CDlgTools::OnBnClickedFormat),
          msg::Command(IDC_TOOLS_PROG_CHECK, &CDlgTools::OnBnClickedCheckProgUpdate),
          msg::Command(IDC_TOOLS_FW_BUTTON, &CDlgTools::OnBnClickedBtnFwUpdate),
          msg::Command(IDC_TOOLS_COLORS, &CDlgTools::OnBnClickedColors),
          msg::Command(IDC_TOOLS_ADVANCED, &CDlgTools::OnBnClickedAdvanced),
          msg::Command(IDC_TOOLS_AUTO_PROG, &CDlgTools::OnBnClickedAutoUpdate),
          msg::Command(IDC_TOOLS_AUTO_FW, &CDlgTools::OnBnClickedAutoUpdate),
          msg::CommandRange(IDC_TOOLS_FW_RI16_MOV, IDC_TOOLS_FW_ZXQ1, &CDlgTools::OnBnClickedAllowModel),
          msg::Command(IDC_TOOLS_SLOMO, &CDlgTools::OnBnClickedSloMo),
          msg::Message<WM_ITEMSELECTED>(&CDlgTools::OnItemSelectedMsg),
          msg::Message<WM_DRIVE_CHANGED>(&CDlgTools::OnDriveChanged),
          msg::Message<WM_LOCALFUNCS>(&CDlgTools::OnLocalFuncs),
          msg::CtlColor(&CDlgTools::OnCtlColor),
          msg::Plain<WM_CLOSE>(&CDlgTools::OnClose),
          msg::Destroy(&CDlgTools::OnDestroy),
          msg::Size(&CDlgTools::OnSize),
          msg::Timer(&CDlgTools::OnTimer),
      });
  return &map;
}

CDlgTools::CDlgTools(CWnd* pParent) : CDialogEx(IDD_TOOLS, pParent) {}

CDlgTools::~CDlgTools() = default;

void CDlgTools::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TOOLS_SETUP, m_groupSetup);
  DDX_Control(pDX, IDC_TOOLS_SPECIAL, m_groupSpecial);
  DDX_Control(pDX, IDC_TOOLS_FORMAT_GROUP, m_groupFormat);
  DDX_Control(pDX, IDC_TOOLS_PROG_GROUP, m_groupProg);
  DDX_Control(pDX, IDC_TOOLS_FW_GROUP, m_groupFirmware);
  DDX_Control(pDX, IDC_TOOLS_FW_LIST, m_listFirmware);
  DDX_Control(pDX, IDC_TOOLS_DESCRIPTION, m_editDescription);
  DDX_Control(pDX, IDC_TOOLS_CAMERA_INFO, m_editCameraInfo);
  DDX_Control(pDX, IDC_TOOLS_PROGRESS, m_progress);
  DDX_Control(pDX, IDC_TOOLS_PERCENT, m_staticPercent);
  DDX_Control(pDX, IDC_TOOLS_PROGRESS_TEXT, m_staticProgress);
  DDX_Control(pDX, IDC_TOOLS_FW_TITLE, m_staticTitle);
  DDX_Control(pDX, IDC_TOOLS_FW_INSTRUCTION, m_staticInstruction);
}

// Prefers the parent given at construction and falls back to the Win32 parent of this window.
HWND CDlgTools::MainWindow() const { return m_pParentWnd ? m_pParentWnd->m_hWnd : ::GetParent(m_hWnd); }

CString CDlgTools::StaticText(int nId) const {
  CString str;
  GetDlgItemText(nId, str);
  return str;
}

// Uses the button texts loaded into m_msgBox during OnInitDialog, together with the dialog's own
// font.
int CDlgTools::Message(const CString& strText, UINT nType) {
  return XMessageBox(m_hWnd, strText, AfxGetAppName(), nType, &m_msgBox, &m_fontDialog);
}

BOOL CDlgTools::OnInitDialog() {
  CDialogEx::OnInitDialog();
  // Recorded before anything else. EnableGroups compares against it, and OnTimer compares the
  // current drive with it.
  m_strDriveAtOpen = SelectedDrive();
  LOGFONTW lf = {};
  // Copies the font the owner lent, else the dialog's font; if neither gives a LOGFONT,
  // m_fontDialog stays empty and SetFonts does nothing.
  if (m_pFont && m_pFont->GetLogFont(&lf))
    m_fontDialog.CreateFontIndirect(&lf);
  else if (CFont* pFont = GetFont(); pFont && pFont->GetLogFont(&lf))
    m_fontDialog.CreateFontIndirect(&lf);

  // The group colour is the camera's own when it is one of the model colours.
  m_crGroup = static_cast<COLORREF>(m_options.ColorOrvian);
  // Starts from the ColorOrvian option. If the camera's model colour equals several colour
  // options, the loop sets the same value each time.
  if (m_pCameraInfo)
    for (int i = tools::kFirstColorOption; i < tools::kFirstColorOption + tools::kColorOptionCount; ++i)
      if (m_options.*tools::kToolsOptions[i].pNumber == static_cast<int>(m_pCameraInfo->crModelColor))
        m_crGroup = m_pCameraInfo->crModelColor;

  // The flags come from a string resource. Only when both tested bits are set are the colour
  // button and its caption hidden.
  const long long nVariant = _wtoi64(tools::ToolsText(IDS_PRODUCT_FLAGS).GetString());
  if ((nVariant & 0x40000000) && (nVariant & 1)) {
    GetDlgItem(IDC_TOOLS_COLORS)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_TOOLS_COLORS_CAPTION)->ShowWindow(SW_HIDE);
  }
  if (!m_strTitleSuffix.IsEmpty()) SetWindowText(GetWindowText() + L"   " + m_strTitleSuffix);
  ShowCameraInformation();

  // The scaling layout is made first so that ResizeByFactors and later OnSize calls have m_pLayout
  // to work with.
  MakeScalingLayout(this);
  ResizeByFactors(this, m_fScaleX, m_fScaleY);

  CheckDlgButton(IDC_TOOLS_AUTO_PROG, m_options.AutoProgUpdate == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_TOOLS_AUTO_FW, m_options.AutoFWUpdate == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_TOOLS_AUTO_FW_PC, m_options.AutoFWUpdatePC == 1 ? BST_CHECKED : BST_UNCHECKED);
  for (const tools::ModelBox& box : tools::kModelBoxes)
    CheckDlgButton(static_cast<int>(box.nId), m_options.*box.pSetting == 1 ? BST_CHECKED : BST_UNCHECKED);

  // These texts are saved before anything changes them, so the initial firmware title, instruction
  // and button can be shown again later.
  m_strInitialInstruction = StaticText(IDC_TOOLS_FW_INSTRUCTION);
  m_strInitialTitle = StaticText(IDC_TOOLS_FW_TITLE);
  m_strInitialButton = StaticText(IDC_TOOLS_FW_BUTTON);
  // Each caption gets a trailing space before the group's own caption drawing takes over.
  for (CXGroupBox* pGroup : {&m_groupSetup, &m_groupSpecial, &m_groupFormat, &m_groupProg, &m_groupFirmware})
    pGroup->SetCaption((pGroup->GetWindowText() + L" ").GetString());
  SetGroupFonts();
  EnableGroups();

  m_progress.SetRange32(0, 100);
  m_progress.SetPos(0);
  ShowProgress(FALSE);
  LoadMessageBoxButtonTexts(&m_msgBox);
  SetButtonIcons();

  CRect rcList;
  m_listFirmware.GetClientRect(&rcList);
  // Example: a client width of 404 leaves 400, giving columns of 200, 100 and 100.
  const int nWidth = rcList.Width() - 4;
  m_listFirmware.InsertColumn(0, L"", LVCFMT_LEFT, nWidth / 2);
  m_listFirmware.InsertColumn(1, L"", LVCFMT_LEFT, nWidth / 4);
  m_listFirmware.InsertColumn(2, L"", LVCFMT_LEFT, nWidth / 4);
  m_listFirmware.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  FillFirmwareList();

  ::ShowScrollBar(m_editDescription.m_hWnd, SB_VERT, FALSE);
  if (m_bNoInternet) SetDescription(tools::ToolsText(IDS_UPDATE_NO_CONNECTION));

  SetFonts();
  // Brings the PC firmware box in line with the firmware box just loaded from the options.
  OnBnClickedAutoUpdate();
  const int nType = CameraType(), nProvisional = ProvisionalType();
  const auto switchesMode = [](int n) {
    return n == CAMERA_TYPE_ORVIANPIRL || n == CAMERA_TYPE_ORVIANVELK || n == CAMERA_TYPE_VELK4K;
  };
  // The timer runs only when the actual or provisional type is one of these three, and it is never
  // started twice.
  if ((switchesMode(nType) || switchesMode(nProvisional)) && !m_nTimer)
    m_nTimer = SetTimer(kDriveTimerId, kDriveTimerMs);
  return TRUE;
}

// The working-folder line is always shown. Camera details and the firmware version are added only
// when camera info is present.
void CDlgTools::ShowCameraInformation() {
  CString strText = FillDollar(tools::ToolsText(IDS_TOOLS_WORKING_FOLDER), DataFolder());
  if (m_pCameraInfo) {
    const CameraInfo& info = *m_pCameraInfo;
    const CString strBootloader = AnsiText(info.szBootloaderVersion, sizeof(info.szBootloaderVersion));
    CString strPart;
    if (info.nCameraType == CAMERA_TYPE_RI16) {
      const CString strHardware = AnsiText(info.szHardware, sizeof(info.szHardware));
      // An empty hardware field is shown with a default hardware label instead.
      strText += strHardware.IsEmpty() ? CString(L"\r\nHW1/2  ") : L"\r\n" + strHardware + L"  ";
      // A positive bootloader date gives a full bootloader line. With no date, the
      // unknown-bootloader text appears only while a drive is selected; otherwise nothing is
      // added.
      if (info.nBootloaderDate > 0) {
        strPart.Format(L"Bootloader  %s   %s   %s", BootloaderName(info.nBootloaderDate, strBootloader).GetString(),
                       AnsiText(info.szBootloaderDate, sizeof(info.szBootloaderDate)).GetString(),
                       AnsiText(info.szDeviceInfoExtra, sizeof(info.szDeviceInfoExtra)).GetString());
        strText += strPart;
      } else if (!SelectedDrive().IsEmpty()) {
        strText += tools::ToolsText(IDS_TOOLS_BOOTLOADER_UNKNOWN);
      }
    } else if (info.nCameraType == CAMERA_TYPE_ORVIAN) {
      strText += L"\r\nBootloader  " + strBootloader;
    }
    strPart.Format(L"  Firmware:  %s", AnsiText(info.szVersion, sizeof(info.szVersion)).GetString());
    strText += strPart;
  }
  m_editCameraInfo.SetWindowText(strText);
  CRect rcBar, rcInfo;
  m_progress.GetWindowRect(&rcBar);
  m_editCameraInfo.GetWindowRect(&rcInfo);
  ScreenToClient(&rcBar);
  ScreenToClient(&rcInfo);
  // The left edge moves to the progress bar's left edge while the right edge, top and height stay
  // where they were.
  m_editCameraInfo.MoveWindow(rcBar.left, rcInfo.top, rcInfo.right - rcBar.left, rcInfo.Height());
}

// SetFonts calls this again after WM_SETFONT, because that message also reaches the group boxes.
void CDlgTools::SetGroupFonts() {
  for (CXGroupBox* pGroup : {&m_groupSetup, &m_groupSpecial, &m_groupFormat, &m_groupProg, &m_groupFirmware}) {
    pGroup->m_clrCaption = m_crGroup;
    pGroup->SetBold(TRUE)->SetItalic();
    pGroup->m_clrFrame = kBorderColour;
  }
  // A disabled format group keeps its normal-weight caption.
  if (!m_bFormatEnabled) m_groupFormat.SetBold(FALSE);
}

// Formatting is offered only when a drive was selected at open and is still selected, the camera
// type is from 1 to 14, and the drive letter differs (ignoring case) from the one the program runs
// from.
void CDlgTools::EnableGroups() {
  wchar_t szProgram[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, szProgram, MAX_PATH);
  const CString strDrive = SelectedDrive();
  const int nType = CameraType();
  const bool bFormat = !m_strDriveAtOpen.IsEmpty() && !strDrive.IsEmpty() && nType >= 1 && nType <= 14 &&
                       towupper(strDrive[0]) != towupper(szProgram[0]);
  m_bFormatEnabled = bFormat ? TRUE : FALSE;
  CXGroupBox::EnableGroup(&m_groupFormat, m_bFormatEnabled);
  m_groupFormat.SetBold(m_bFormatEnabled);
  m_groupFormat.m_clrFrame = kBorderColour;
  CXGroupBox::EnableGroup(&m_groupFirmware, TRUE);
  m_groupFirmware.SetBold(TRUE)->SetItalic();
  // Clears the description each time the groups are re-evaluated.
  SetDescription(CString());
  Invalidate();
}

// Runs on every restore or maximise, so the smaller fonts are deleted before being made again.
void CDlgTools::SetFonts() {
  if (!m_fontDialog.m_hObject) return;
  LOGFONTW lf = {};
  m_fontDialog.GetLogFont(&lf);
  const WPARAM wFont = reinterpret_cast<WPARAM>(static_cast<HFONT>(m_fontDialog));
  SendMessage(WM_SETFONT, wFont, TRUE);
  // Only direct children of the dialog receive the font.
  for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    ::SendMessageW(hChild, WM_SETFONT, wFont, TRUE);
  for (int i = 0; i < 3; ++i) {
    LOGFONTW lfSmall = lf;
    // The height moves one, two and three units towards zero. Example: -16 gives -15, -14, -13; a
    // positive 16 gives 15, 14, 13.
    lfSmall.lfHeight += lf.lfHeight < 0 ? i + 1 : -(i + 1);
    m_fontSmaller[i].DeleteObject();
    m_fontSmaller[i].CreateFontIndirect(&lfSmall);
  }
  m_listFirmware.SetFont(&m_fontSmaller[0]);
  m_editCameraInfo.SetFont(&m_fontSmaller[2]);
  // The information box keeps its height and ends a little below Exit.
  CRect rcExit, rcInfo;
  GetDlgItem(IDCANCEL)->GetWindowRect(&rcExit);
  m_editCameraInfo.GetWindowRect(&rcInfo);
  ScreenToClient(&rcExit);
  ScreenToClient(&rcInfo);
  const int nBottom = rcExit.bottom + kInfoBelowExit;
  m_editCameraInfo.MoveWindow(rcInfo.left, nBottom - rcInfo.Height(), rcInfo.Width(), rcInfo.Height());
  // The dialog font reached the group boxes too: their captions get their own fonts again.
  SetGroupFonts();
  FitDescriptionText();
}

// The progress controls and the camera information box are never visible together.
void CDlgTools::ShowProgress(BOOL bShow) {
  const int nShow = bShow ? SW_SHOW : SW_HIDE;
  m_progress.ShowWindow(nShow);
  m_staticProgress.ShowWindow(nShow);
  m_staticPercent.ShowWindow(nShow);
  m_editCameraInfo.ShowWindow(bShow ? SW_HIDE : SW_SHOW);
  if (!bShow) return;
  m_staticPercent.SetWindowText(L"0%");
  m_progress.SetPos(0);
  // Repaints at once so the reset bar and 0% show before any long work that follows.
  for (CWnd* p : {static_cast<CWnd*>(&m_progress), static_cast<CWnd*>(&m_staticProgress),
                  static_cast<CWnd*>(&m_staticPercent)})
    p->UpdateWindow();
}

// Returning a brush is what makes the instruction background take effect; the other cases only
// change the text colour and keep the base brush.
HBRUSH CDlgTools::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
  if (!pWnd || !pDC) return hbr;
  if (pWnd->m_hWnd == m_staticTitle.m_hWnd) {
    const CString strTitle = m_staticTitle.GetWindowText();
    bool bRed = m_bIncompatible != FALSE;
    // The title turns red when m_bIncompatible is set or its text is exactly one of these three
    // warning strings.
    for (UINT nId : {IDS_TOOLS_EXFAT, IDS_TOOLS_NEEDS_V100, IDS_TOOLS_BIG_CARD})
      bRed = bRed || strTitle == tools::ToolsText(nId);
    if (bRed) pDC->SetTextColor(kRed);
  } else if (pWnd->m_hWnd == m_staticInstruction.m_hWnd) {
    // Made on first use and kept for the life of the dialog.
    if (!m_brInstruction.m_hObject) m_brInstruction.CreateSolidBrush(kInstructionBack);
    pDC->SetTextColor(m_crGroup);
    pDC->SetBkColor(kInstructionBack);
    return m_brInstruction;
  } else if (pWnd->m_hWnd == m_editCameraInfo.m_hWnd) {
    pDC->SetTextColor(kInfoGrey);
  } else if (pWnd->m_hWnd == m_editDescription.m_hWnd) {
    const CString strText = m_editDescription.GetWindowText();
    // Red is used only for the no-connection and no-camera messages.
    if (strText == tools::ToolsText(IDS_UPDATE_NO_CONNECTION) || strText == tools::ToolsText(IDS_TOOLS_NO_CAMERA))
      pDC->SetTextColor(kRed);
  }
  return hbr;
}

void CDlgTools::OnSize(UINT nType, int cx, int cy) {
  if (m_pLayout) m_pLayout->OnSize(nType, cx, cy);
  // Fonts are rebuilt only on restore or maximise, never on minimise, and only when a layout
  // exists.
  if (m_pLayout && (nType == SIZE_RESTORED || nType == SIZE_MAXIMIZED)) SetFonts();
}

// The PC firmware box is usable only while the firmware box is checked; unchecking that box also
// clears it.
void CDlgTools::OnBnClickedAutoUpdate() {
  const bool bFirmware = IsDlgButtonChecked(IDC_TOOLS_AUTO_FW) == BST_CHECKED;
  GetDlgItem(IDC_TOOLS_AUTO_FW_PC)->EnableWindow(bFirmware ? TRUE : FALSE);
  if (!bFirmware) CheckDlgButton(IDC_TOOLS_AUTO_FW_PC, BST_UNCHECKED);
}

void CDlgTools::OnBnClickedAllowModel(UINT) {
  // Every model box takes effect at once, so the list always shows what the boxes say.
  FillFirmwareList();
}

// kPickerColors gives the picker's model order, so index i maps both ways between dialog and
// options.
void CDlgTools::OnBnClickedColors() {
  CDlgColorPicker dlg(this);
  dlg.m_pCameraInfo = m_pCameraInfo;
  for (int i = 0; i < CDlgColorPicker::kModelCount; ++i)
    dlg.m_crModel[i] = static_cast<COLORREF>(m_options.*kPickerColors[i]);
  dlg.m_pFont = m_pFont;
  dlg.m_pFontTitle = m_pFontTitle;
  dlg.m_fScaleX = m_fScaleX;
  dlg.m_fScaleY = m_fScaleY;
  m_pOpenChild = &dlg;
  if (dlg.DoModal() == IDOK) {
    for (int i = 0; i < CDlgColorPicker::kModelCount; ++i)
      m_options.*kPickerColors[i] = static_cast<int>(dlg.m_crModel[i]);
    // The group colour changes only when the current camera type has a colour copy; otherwise the
    // previous colour stays.
    if (int PS::*pColor = ColorOfType(CameraType(), ProvisionalType()))
      m_crGroup = static_cast<COLORREF>(m_options.*pColor);
    SetGroupFonts();
    EnableGroups();
    Invalidate();
  }
  m_pOpenChild = nullptr;
  // With a nonzero wParam and lParam FALSE, focus moves to the previous control.
  SendMessage(WM_NEXTDLGCTL, 1, FALSE);
}

void CDlgTools::OnBnClickedAdvanced() {
  CDlgAdvSettings dlg(this);
  // Uses the camera's model colour when info is present, else the group colour.
  dlg.m_crCaption = m_pCameraInfo ? m_pCameraInfo->crModelColor : m_crGroup;
  dlg.m_pFont = m_pFont;
  dlg.m_pFontTitle = m_pFontTitle;
  dlg.m_fScaleX = m_fScaleX;
  dlg.m_fScaleY = m_fScaleY;
  struct Pair {
    int CDlgAdvSettings::*pDialog;
    int PS::*pOption;
  };
  static constexpr Pair kPairs[] = {
      {&CDlgAdvSettings::m_nStartupCameraMan, &PS::StartupCameraMan},
      {&CDlgAdvSettings::m_nSafelyRemoveDevice, &PS::SafelyRemoveDevice},
      {&CDlgAdvSettings::m_nO2Timeout1, &PS::O2Timeout1},
      {&CDlgAdvSettings::m_nO2Timeout2, &PS::O2Timeout2},
      {&CDlgAdvSettings::m_nRa32Timeout1, &PS::Ra32Timeout1},
      {&CDlgAdvSettings::m_nRa32Timeout2, &PS::Ra32Timeout2},
      {&CDlgAdvSettings::m_nVelk5MTimeout1, &PS::Velk5MTimeout1},
      {&CDlgAdvSettings::m_nVelk5MTimeout2, &PS::Velk5MTimeout2},
      {&CDlgAdvSettings::m_nVelk4KTimeout, &PS::Velk4KTimeout},
      {&CDlgAdvSettings::m_nPirlTimeout, &PS::PirlTimeout},
      {&CDlgAdvSettings::m_nVelkTimeout, &PS::VelkTimeout},
      {&CDlgAdvSettings::m_nUseWinInet, &PS::UseWinInet},
      {&CDlgAdvSettings::m_nFWServer, &PS::FWServer},
  };
  // Each pair is copied in before the dialog opens and copied back only when it ends with OK.
  for (const Pair& p : kPairs) dlg.*p.pDialog = m_options.*p.pOption;
  m_pOpenChild = &dlg;
  if (dlg.DoModal() == IDOK)
    for (const Pair& p : kPairs) m_options.*p.pOption = dlg.*p.pDialog;
  m_pOpenChild = nullptr;
}

// The folder settings are written back whatever the dialog returns.
void CDlgTools::OnBnClickedSloMo() {
  CDlgSloMo dlg(this);
  dlg.m_fScaleX = m_fScaleX;
  dlg.m_fScaleY = m_fScaleY;
  dlg.m_pDialogFont = m_pFont;
  dlg.m_pMainFont = m_pFontTitle;
  dlg.m_strPatchSourceDir = m_options.PatchSourceDir;
  dlg.m_strPatchDestDir = m_options.PatchDestDir;
  dlg.m_bUsePatchDestDir = m_options.UsePatchDestDir;
  m_pOpenChild = &dlg;
  dlg.DoModal();
  m_pOpenChild = nullptr;
  m_options.PatchSourceDir = dlg.m_strPatchSourceDir;
  m_options.PatchDestDir = dlg.m_strPatchDestDir;
  m_options.UsePatchDestDir = dlg.m_bUsePatchDestDir;
}

BOOL CDlgTools::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYUP) m_bShortcutReleased = TRUE;
  // Ctrl+Alt+T opens the slow-motion dialog. m_bShortcutReleased blocks repeated key-downs from a
  // held key until some key-up arrives.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == 'T' && (::GetKeyState(VK_CONTROL) & 0x8000) &&
      (::GetKeyState(VK_MENU) & 0x8000) && m_bShortcutReleased) {
    m_bShortcutReleased = FALSE;
    OnBnClickedSloMo();
    return TRUE;
  }
  return CDialogEx::PreTranslateMessage(pMsg);
}

// Forwards only while a target window exists; otherwise returns 0.
LRESULT CDlgTools::OnDriveChanged(WPARAM wParam, LPARAM lParam) {
  if (!m_pDriveChangeTarget || !m_pDriveChangeTarget->m_hWnd) return 0;
  return m_pDriveChangeTarget->SendMessage(WM_DRIVE_CHANGED, wParam, lParam);
}

void CDlgTools::OnTimer(UINT_PTR nIdEvent) {
  if (nIdEvent != kDriveTimerId) {
    CDialogEx::OnTimer(nIdEvent);
    return;
  }
  // The firmware update itself changes the drive: its dialog waits for that.
  if (m_pDriveChangeTarget) return;
  // An unchanged drive keeps the timer running.
  if (SelectedDrive() == m_strDriveAtOpen) return;
  KillTimer(kDriveTimerId);
  m_nTimer = 0;
  // Posted rather than called, so the closing happens after the timer handler has returned.
  PostMessage(WM_LOCALFUNCS, 1);
}

namespace {

struct OwnedSearch {
  HWND hOwner;
  HWND hFound;
};

// EnumWindows visits top-level windows. Returning FALSE stops at the first one owned by this
// dialog, so only one owned window is closed.
BOOL CALLBACK FindOwnedWindow(HWND hWnd, LPARAM lParam) {
  auto* pSearch = reinterpret_cast<OwnedSearch*>(lParam);
  if (::GetWindow(hWnd, GW_OWNER) != pSearch->hOwner) return TRUE;
  pSearch->hFound = hWnd;
  return FALSE;
}

}  // namespace

// Any wParam other than 1 is ignored.
LRESULT CDlgTools::OnLocalFuncs(WPARAM wParam, LPARAM) {
  if (wParam != 1) return 0;
  if (m_pOpenChild && m_pOpenChild->m_hWnd) m_pOpenChild->SendMessage(WM_CLOSE);
  // A message box of this dialog is closed as well.
  OwnedSearch search = {m_hWnd, nullptr};
  ::EnumWindows(FindOwnedWindow, reinterpret_cast<LPARAM>(&search));
  if (search.hFound) ::SendMessageW(search.hFound, WM_CLOSE, 0, 0);
  BringWindowToTop();
  GetDlgItem(IDC_TOOLS_FW_BUTTON)->SetFocus();
  // OnCancel copies the check boxes into m_options before ending the dialog.
  OnCancel();
  return 0;
}

// Each box is stored as 1 when checked and 0 otherwise.
void CDlgTools::CopyCheckBoxes() {
  m_options.AutoProgUpdate = IsDlgButtonChecked(IDC_TOOLS_AUTO_PROG) == BST_CHECKED ? 1 : 0;
  m_options.AutoFWUpdate = IsDlgButtonChecked(IDC_TOOLS_AUTO_FW) == BST_CHECKED ? 1 : 0;
  m_options.AutoFWUpdatePC = IsDlgButtonChecked(IDC_TOOLS_AUTO_FW_PC) == BST_CHECKED ? 1 : 0;
  for (const tools::ModelBox& box : tools::kModelBoxes)
    m_options.*box.pSetting = IsDlgButtonChecked(static_cast<int>(box.nId)) == BST_CHECKED ? 1 : 0;
}

void CDlgTools::OnCancel() {
  CopyCheckBoxes();
  EndDialog(IDCANCEL);
}

// Closing with the window's close button keeps the check box settings too, the same way OnCancel
// does.
void CDlgTools::OnClose() {
  CopyCheckBoxes();
  Default();
}

void CDlgTools::SetButtonIcons() {
  const struct {
    // The table has as many entries as m_ahButtonIcons, so every slot is paired with one button.
    int nButton, nIcon;
  } kPictures[std::size(decltype(m_ahButtonIcons){})] = {{IDC_TOOLS_COLORS, IDI_TOOLS_COLORS},
                                                           {IDC_TOOLS_ADVANCED, IDI_TOOLS_ADVANCED},
                                                           {IDC_TOOLS_SLOMO, IDI_SLOMO_FILES}};
  for (std::size_t i = 0; i < std::size(kPictures); ++i) {
    m_ahButtonIcons[i] = static_cast<HICON>(
        ::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kPictures[i].nIcon), IMAGE_ICON, 16, 16, 0));
    // A button whose 16×16 icon fails to load is left unchanged.
    if (m_ahButtonIcons[i])
      ::SendDlgItemMessageW(m_hWnd, kPictures[i].nButton, BM_SETIMAGE, IMAGE_ICON,
                            reinterpret_cast<LPARAM>(m_ahButtonIcons[i]));
  }
}

// Kills the timer only if it was started, and destroys the icons loaded by SetButtonIcons.
void CDlgTools::OnDestroy() {
  if (m_nTimer) KillTimer(kDriveTimerId);
  m_nTimer = 0;
  for (HICON& hIcon : m_ahButtonIcons) {
    if (hIcon) ::DestroyIcon(hIcon);
    hIcon = nullptr;
  }
  m_pLayout.reset();
  Default();
}
