/*
 * Edits a display colour for each of 13 camera models. All edits go to m_crWork, and OK copies it
 * into m_crModel. The radio buttons choose which slot is live. SelectModel loads that slot into
 * the hexagon picker and the luminance bar. ShowColor copies a picker's colour into the spins and
 * the slot, and ReadSpins copies typed RGB values into both pickers and the slot. The sample texts
 * are drawn in the live slot's colour by OnCtlColor, so each change ends by invalidating them.
 */
#include "app/CDlgColorPicker.h"

#include "app/OptionDialogFonts.h"
#include "app/ScaledDialog.h"
#include "app_ids.h"
#include "platform/CDC.h"
#include "controls/CLayoutHelper.h"

namespace {

// One row per model, in the order of the colour arrays: its radio button, the name the
// samples show, and the program's default colour.
struct ModelEntry {
  UINT nRadioId;
  const wchar_t* pszDisplayName;
  COLORREF crDefault;
};

// Row i must match enum value i, because GetSelectedModel returns the row index and both colour
// arrays use it.
const ModelEntry kModels[CDlgColorPicker::kModelCount] = {
    {IDC_CLR_RI16, L"#16", RGB(102, 0, 0)},
    {IDC_CLR_RA32, L"Orvian #32", RGB(190, 0, 0)},
    {IDC_CLR_RA32S, L"Orvian #32S", RGB(119, 0, 0)},
    {IDC_CLR_VELK5M, L"Orvian Velk 5M", RGB(128, 59, 0)},
    {IDC_CLR_VELK4K, L"Orvian Velk 4K", RGB(192, 75, 0)},
    {IDC_CLR_ORVIAN, L"Orvian", RGB(128, 0, 192)},
    {IDC_CLR_ORVIAN2, L"Orvian2", RGB(160, 0, 0)},
    {IDC_CLR_PIRL, L"Orvian Pirl", RGB(80, 0, 129)},
    {IDC_CLR_PIRL2, L"Orvian Pirl2", RGB(128, 37, 0)},
    {IDC_CLR_1S, L"Orvian 1S", RGB(153, 0, 230)},
    {IDC_CLR_ZXQ1, L"Orvian ZXQ1", RGB(100, 0, 255)},
    {IDC_CLR_VELK, L"Orvian Velk", RGB(80, 0, 212)},
    {IDC_CLR_VELKL, L"Orvian Velk Plus", RGB(0, 128, 0)},
};

// The model shown first for each camera type; types without a model of their own
// (none, the first Orvian, anything unknown) show "Orvian".
const int kModelOfType[CAMERA_TYPE_COUNT] = {
    CDlgColorPicker::MODEL_ORVIAN,  CDlgColorPicker::MODEL_RI16,  CDlgColorPicker::MODEL_ORVIAN,
    CDlgColorPicker::MODEL_ORVIAN2, CDlgColorPicker::MODEL_PIRL,  CDlgColorPicker::MODEL_VELK,
    CDlgColorPicker::MODEL_VELKL,   CDlgColorPicker::MODEL_RA32,  CDlgColorPicker::MODEL_VELK5M,
    CDlgColorPicker::MODEL_VELK4K,  CDlgColorPicker::MODEL_RA32S, CDlgColorPicker::MODEL_RA32S,
    CDlgColorPicker::MODEL_PIRL2,   CDlgColorPicker::MODEL_1S,    CDlgColorPicker::MODEL_ZXQ1,
};

const UINT kTitleCaptions[] = {IDC_CLR_SAMPLE_TITLE, IDC_CLR_SELECT_CAPTION};
// Placeholder in the loaded sample strings. SelectModel replaces it with the model's display name.
constexpr wchar_t kNameMarker[] = L"*Orvian*";
constexpr int kChannelMax = 255;

}  // namespace

// The radio handler covers a whole ID range, so OnModelRadio acts only on IDs found in kModels.
const MessageMap* CDlgColorPicker::GetMessageMap() const {
  static const MessageMap map(
      CDialogEx::GetMessageMap(),
      {
          msg::Size(&CDlgColorPicker::OnSize),
          msg::Destroy(&CDlgColorPicker::OnDestroy),
          msg::CtlColor(&CDlgColorPicker::OnCtlColor),
          msg::Command(IDC_CLR_PICK, &CDlgColorPicker::OnBnClickedPick),
          msg::Command(IDC_CLR_PICK2, &CDlgColorPicker::OnBnClickedPick2),
          msg::ControlRange(EN_CHANGE, IDC_CLR_RED, IDC_CLR_BLUE, &CDlgColorPicker::OnEnChangeRGB),
          msg::ControlRange(BN_CLICKED, IDC_CLR_RI16, IDC_CLR_RA32S, &CDlgColorPicker::OnModelRadio),
          msg::Command(IDC_CLR_RESET, &CDlgColorPicker::OnBnClickedReset),
          msg::Command(IDC_OPT_DEFAULT, &CDlgColorPicker::OnBnClickedDefault),
          msg::Command(IDOK, &CDlgColorPicker::OnBnClickedOk),
      });
  return &map;
}

CDlgColorPicker::CDlgColorPicker(CWnd* pParent) : CDialogEx(IDD_COLOR_PICKER, pParent) {}

CDlgColorPicker::~CDlgColorPicker() = default;

void CDlgColorPicker::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CLR_PICK, m_pickHex);
  DDX_Control(pDX, IDC_CLR_PICK2, m_pickBar);
  DDX_Control(pDX, IDC_CLR_RED, m_editRed);
  DDX_Control(pDX, IDC_CLR_GREEN, m_editGreen);
  DDX_Control(pDX, IDC_CLR_BLUE, m_editBlue);
  DDX_Control(pDX, IDC_CLR_RED_SPIN, m_spinRed);
  DDX_Control(pDX, IDC_CLR_GREEN_SPIN, m_spinGreen);
  DDX_Control(pDX, IDC_CLR_BLUE_SPIN, m_spinBlue);
}

BOOL CDlgColorPicker::OnInitDialog() {
  CDialogEx::OnInitDialog();
  CSpinButtonCtrl* spins[] = {&m_spinRed, &m_spinGreen, &m_spinBlue};
  CMyEdit* edits[] = {&m_editRed, &m_editGreen, &m_editBlue};
  for (int i = 0; i < 3; ++i) {
    spins[i]->SetBuddy(edits[i]);
    // Each spin drives its edit and is held to 0..255.
    spins[i]->SetRange32(0, kChannelMax);
  }
  m_spinRed.SendMessage(UDM_SETBASE, 10);
  m_pickHex.SetMode(CColorPickerCtrl::MODE_HEXAGON);
  m_pickBar.SetMode(CColorPickerCtrl::MODE_LUMINANCE);
  // Once the dialog runs, the hexagon's colour reaches the bar and the edits.
  PostMessage(WM_COMMAND, MAKEWPARAM(IDC_CLR_PICK, BN_CLICKED), reinterpret_cast<LPARAM>(m_pickHex.m_hWnd));
  for (CMyEdit* pEdit : edits) {
    pEdit->m_bDecimal = 1;
    pEdit->m_bLeadingZero = 1;
    pEdit->m_nMaxLength = 3;
    pEdit->m_nMaxValue = kChannelMax;
    pEdit->m_nMinValue = 0;
  }
  CRect rcLogo, rcBadge;
  // Moves the badge to the logo's left edge, keeping its own top and size. Only one of the two
  // shows at a time, depending on the model.
  GetDlgItem(IDC_CLR_LOGO)->GetWindowRect(&rcLogo);
  GetDlgItem(IDC_CLR_BADGE)->GetWindowRect(&rcBadge);
  ScreenToClient(&rcLogo);
  ScreenToClient(&rcBadge);
  GetDlgItem(IDC_CLR_BADGE)
      ->SetWindowPos(static_cast<HWND>(nullptr), rcLogo.left, rcBadge.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  const int nType = m_pCameraInfo ? m_pCameraInfo->nCameraType : CAMERA_TYPE_NONE;
  // A missing camera, type 0 or an out-of-range type falls back to "Orvian".
  const int nModel = nType > 0 && nType < CAMERA_TYPE_COUNT ? kModelOfType[nType] : MODEL_ORVIAN;
  CheckDlgButton(static_cast<int>(kModels[nModel].nRadioId), BST_CHECKED);
  // The working copy is seeded before SelectModel reads the checked model's slot.
  for (int i = 0; i < kModelCount; ++i) m_crWork[i] = m_crModel[i];
  SelectModel();

  SetUpLayoutHelper();
  ResizeByFactors(this, m_fScaleX, m_fScaleY);
  SetFonts();
  return TRUE;
}

void CDlgColorPicker::SetUpLayoutHelper() { MakeScalingLayout(this); }

void CDlgColorPicker::SetFonts() {
  SetOptionDialogFonts(this, m_pFont, m_pFontTitle, kTitleCaptions, sizeof(kTitleCaptions) / sizeof(kTitleCaptions[0]));
}

void CDlgColorPicker::OnSize(UINT nType, int cx, int cy) {
  CDialogEx::OnSize(nType, cx, cy);
  if (!m_pLayout) return;
  m_pLayout->OnSize(nType, cx, cy);
  SetFonts();
}

void CDlgColorPicker::OnDestroy() {
  CDialogEx::OnDestroy();
  m_pLayout.reset();
}

int CDlgColorPicker::GetSelectedModel() const {
  // The first checked row wins. If none is checked, "Orvian" is used.
  for (int i = 0; i < kModelCount; ++i)
    if (IsDlgButtonChecked(static_cast<int>(kModels[i].nRadioId)) == BST_CHECKED) return i;
  return MODEL_ORVIAN;
}

void CDlgColorPicker::RedrawSamples() {
  // Forces a repaint so that OnCtlColor draws the samples in the current colour.
  for (UINT nId : {IDC_CLR_SAMPLE, IDC_CLR_SAMPLE_TITLE}) GetDlgItem(static_cast<int>(nId))->Invalidate();
}

void CDlgColorPicker::SelectModel() {
  CString strTitle, strSample;
  // Loaded fresh on every call, because the marker was replaced in the previous copy.
  strTitle.LoadString(IDS_SAMPLE_COLOR_TITLE);
  strSample.LoadString(IDS_SAMPLE_COLOR);
  const bool bRi16 = IsDlgButtonChecked(IDC_CLR_RI16) == BST_CHECKED;
  GetDlgItem(IDC_CLR_LOGO)->ShowWindow(bRi16 ? SW_HIDE : SW_SHOW);
  GetDlgItem(IDC_CLR_BADGE)->ShowWindow(bRi16 ? SW_SHOW : SW_HIDE);
  const int nModel = GetSelectedModel();
  strTitle.Replace(kNameMarker, kModels[nModel].pszDisplayName);
  strSample.Replace(kNameMarker, kModels[nModel].pszDisplayName);
  SetDlgItemText(IDC_CLR_SAMPLE, strSample);
  SetDlgItemText(IDC_CLR_SAMPLE_TITLE, strTitle);
  RedrawSamples();
  // Both pickers take the slot's colour. ShowColor(FALSE) then reads the hexagon back into the
  // spins and the slot.
  m_pickHex.SetColor(m_crWork[nModel]);
  m_pickBar.SetColor(m_crWork[nModel]);
  ShowColor(FALSE);
}

void CDlgColorPicker::ShowColor(BOOL bFromBar) {
  // The bar or the hexagon is the source, depending on which one the user moved.
  const COLORREF cr = bFromBar ? m_pickBar.GetColor() : m_pickHex.GetColor();
  m_spinRed.SetPos32(GetRValue(cr));
  m_spinGreen.SetPos32(GetGValue(cr));
  m_spinBlue.SetPos32(GetBValue(cr));
  m_crWork[GetSelectedModel()] = cr;
  RedrawSamples();
}

void CDlgColorPicker::ReadSpins() {
  // Skips EN_CHANGE messages that arrive before DoDataExchange has attached the spins.
  if (!m_spinRed.m_hWnd || !m_spinGreen.m_hWnd || !m_spinBlue.m_hWnd) return;
  // Each channel is reduced mod 256, e.g. a position of 300 gives 44.
  const COLORREF cr = RGB(m_spinRed.GetPos32() % 256, m_spinGreen.GetPos32() % 256, m_spinBlue.GetPos32() % 256);
  m_pickHex.SetColor(cr);
  m_pickBar.SetColor(cr);
  m_crWork[GetSelectedModel()] = cr;
  RedrawSamples();
}

HBRUSH CDlgColorPicker::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
  const int nId = pWnd ? pWnd->GetDlgCtrlID() : 0;
  if (pDC && (nId == IDC_CLR_SAMPLE || nId == IDC_CLR_SAMPLE_TITLE)) pDC->SetTextColor(m_crWork[GetSelectedModel()]);
  return hbr;
}

void CDlgColorPicker::OnBnClickedPick() {
  // A hexagon click carries its colour into the bar before the spins are updated. A bar click
  // leaves the hexagon as it is.
  m_pickBar.SetColor(m_pickHex.GetColor());
  ShowColor(FALSE);
}

void CDlgColorPicker::OnBnClickedPick2() { ShowColor(TRUE); }

void CDlgColorPicker::OnEnChangeRGB(UINT nId) {
  // Only what the user types counts: the program's own changes arrive while the focus
  // is elsewhere.
  const HWND hEdit = ::GetDlgItem(m_hWnd, static_cast<int>(nId));
  if (hEdit && ::GetFocus() == hEdit) ReadSpins();
}

void CDlgColorPicker::OnModelRadio(UINT nId) {
  for (const ModelEntry& m : kModels)
    if (m.nRadioId == nId) SelectModel();
}

void CDlgColorPicker::OnBnClickedReset() {
  // Restores the opener's colours for every model, not only the shown one.
  for (int i = 0; i < kModelCount; ++i) m_crWork[i] = m_crModel[i];
  SelectModel();
}

void CDlgColorPicker::OnBnClickedDefault() {
  // Program defaults for all 13 models. Nothing reaches m_crModel before OK, so Cancel still
  // discards this.
  for (int i = 0; i < kModelCount; ++i) m_crWork[i] = kModels[i].crDefault;
  SelectModel();
}

void CDlgColorPicker::OnBnClickedOk() {
  for (int i = 0; i < kModelCount; ++i) m_crModel[i] = m_crWork[i];
  CDialogEx::OnOK();
}
