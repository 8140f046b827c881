/*
 * Runs the help window: a version line filled into the dialog's own text, and an embedded browser
 * showing the instructions, the credits or one camera model's manual. The combo's items come from
 * a fixed table, and a selection is mapped back to its page by the item's text. m_nPage, the page
 * code, is what ShowPage turns into an HTML resource. Manual pages have their picture names
 * rewritten to res addresses inside the module holding the resources, which is the language
 * library when one is loaded. OnInitDialog's order matters: the browser exists before the first
 * page, and the list is filled before the camera picks an item.
 */
#include "tools/CAboutDlg.h"

#include "app/ScaledDialog.h"
#include "camera/CameraInfo.h"
#include "platform/CFont.h"
#include "tools_ids.h"
#include "controls/CLayoutHelper.h"
#include "controls/CaptionHitTest.h"

namespace {

// Page codes beside the camera types; ShowPage falls back to the instructions for any code missing
// from kPages.
constexpr int kPageInstructions = 0;
constexpr int kPageCredits = 99;

// The model list in its fixed order, each item with the page (camera type) of its manual.
struct ModelItem {
  const wchar_t* pszText;
  int nPage;
};
constexpr ModelItem kModels[] = {
    {L"#16 Keychain Camera", CAMERA_TYPE_RI16},         {L"Orvian #32 808", CAMERA_TYPE_RA32},
    {L"Orvian ActionCam", CAMERA_TYPE_ORVIAN},          {L"Orvian2 ActionCam", CAMERA_TYPE_ORVIAN2},
    {L"Orvian Pirl ActionCam", CAMERA_TYPE_ORVIANPIRL}, {L"Orvian Pirl2", CAMERA_TYPE_ORVIANPIRL2},
    {L"Orvian Velk ActionCam", CAMERA_TYPE_ORVIANVELK}, {L"Orvian Velk 4K", CAMERA_TYPE_VELK4K},
};
constexpr int kDefaultModelIndex = 2;  // "Orvian ActionCam", shown when no manual fits

// Which list item a camera opens on: the camera type, else (for the models that identify
// late) the provisional type from the card or the USB ids.
struct Preselection {
  int nType;
  bool bProvisionalToo;
  int nIndex;
};
// Each nIndex is a position in kModels, so the two tables must keep the same order. The first
// matching entry wins: a camera type VELK4K with a provisional PIRL selects item 4, because the
// Pirl entry comes first and accepts the provisional type.
constexpr Preselection kPreselections[] = {
    {CAMERA_TYPE_RI16, false, 0},      {CAMERA_TYPE_RA32, false, 1},      {CAMERA_TYPE_ORVIAN, false, 2},
    {CAMERA_TYPE_ORVIAN2, false, 3},   {CAMERA_TYPE_ORVIANPIRL, true, 4}, {CAMERA_TYPE_ORVIANPIRL2, true, 5},
    {CAMERA_TYPE_ORVIANVELK, true, 6}, {CAMERA_TYPE_VELK4K, true, 7},
};

// Each page: its RT_HTML resource and, for a manual, the address of its button picture.
struct HelpPage {
  int nPage;
  UINT nHtml;
  const wchar_t* pszPicture;
};
// Both Pirl manuals share one picture address; the instructions and credits have none, so their
// pages are shown without rewriting.
constexpr HelpPage kPages[] = {
    {kPageInstructions, IDR_HTML_INSTRUCTIONS, nullptr},
    {kPageCredits, IDR_HTML_CREDITS, nullptr},
    {CAMERA_TYPE_RI16, IDR_HTML_RI16, L"res://Kavrin.exe/#2/#191"},
    {CAMERA_TYPE_ORVIAN, IDR_HTML_ORVIAN, L"res://Kavrin.exe/#2/#201"},
    {CAMERA_TYPE_ORVIAN2, IDR_HTML_ORVIAN2, L"res://Kavrin.exe/#2/#211"},
    {CAMERA_TYPE_ORVIANPIRL, IDR_HTML_PIRL, L"res://Kavrin.exe/#2/#218"},
    {CAMERA_TYPE_ORVIANPIRL2, IDR_HTML_PIRL2, L"res://Kavrin.exe/#2/#218"},
    {CAMERA_TYPE_ORVIANVELK, IDR_HTML_VELK, L"res://Kavrin.exe/#2/#225"},
    {CAMERA_TYPE_RA32, IDR_HTML_RA32, L"res://Kavrin.exe/#2/#232"},
    {CAMERA_TYPE_VELK4K, IDR_HTML_VELK4K, L"res://Kavrin.exe/#2/#234"},
};
constexpr wchar_t kPictureHost[] = L"Kavrin.exe";
// The picture names the manuals use; each becomes the address of the page shown.
constexpr const wchar_t* kPicturePlaceholders[] = {
    L"Ri16Buttons.bmp",       L"Ra32Buttons.bmp",       L"OrvianButtons.bmp", L"Orvian2Buttons.bmp",
    L"OrvianPirlButtons.bmp", L"OrvianVelkButtons.bmp", L"Velk4KButtons.bmp",
};

// The credits code 99 finds its own entry; a code without an entry, such as a camera type with no
// manual, gets kPages[0].
const HelpPage& PageOf(int nPage) {
  for (const HelpPage& p : kPages)
    if (p.nPage == nPage) return p;
  return kPages[0];  // any other code shows the instructions
}

}  // namespace

CAboutDlg::CAboutDlg() : CDialogEx(IDD_ABOUTBOX) {}

CAboutDlg::~CAboutDlg() = default;

const MessageMap* CAboutDlg::GetMessageMap() const {
  static const MessageMap map(CDialogEx::GetMessageMap(),
                              {
                                  msg::Command(IDC_HELP_INSTRUCTIONS, &CAboutDlg::OnBnClickedInstructions),
                                  msg::Command(IDC_HELP_CREDITS, &CAboutDlg::OnBnClickedCredits),
                                  msg::Command(IDC_HELP_PRINT, &CAboutDlg::OnBnClickedPrint),
                                  msg::Control(CBN_SELCHANGE, IDC_HELP_MODEL, &CAboutDlg::OnSelChangeModel),
                                  msg::Size(&CAboutDlg::OnSize),
                                  msg::Plain<WM_CLOSE>(&CAboutDlg::OnClose),
                                  msg::MouseMove(&CAboutDlg::OnMouseMove),
                              });
  return &map;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_HELP_VERSION, m_staticVersion);
  DDX_Control(pDX, IDC_HELP_INSTRUCTIONS, m_btnInstructions);
  DDX_Control(pDX, IDC_HELP_MODEL, m_comboModel);
  DDX_Control(pDX, IDC_HELP_GUIDES, m_staticGuides);
  DDX_Control(pDX, IDC_HELP_SHOW, m_btnShow);
  DDX_Control(pDX, IDC_HELP_CREDITS, m_btnCredits);
}

// The layout helper must exist before the resize, and the page buttons align with the combo only
// after it has been resized. ShowPage needs the browser already created.
BOOL CAboutDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();
  SetUpLayoutHelper();
  // The resize lays the children out and gives them the font.
  ResizeByFactors(this, m_fScaleX, m_fScaleY);
  AlignPageButtons();
  SetVersionLine();
  m_browser.CreateFromControl(this);
  m_nPage = kPageInstructions;
  ShowPage();
  FillModelList();
  PreselectCamera();
  return TRUE;
}

void CAboutDlg::SetUpLayoutHelper() { MakeScalingLayout(this); }

// The page buttons stand as high as the closed model list beside them.
void CAboutDlg::AlignPageButtons() {
  CRect rcList;
  m_comboModel.GetWindowRect(&rcList);
  for (CButton* pButton : {&m_btnInstructions, &m_btnCredits}) {
    CRect rc;
    pButton->GetWindowRect(&rc);
    rc.top = rcList.top;
    rc.bottom = rcList.bottom;
    ScreenToClient(&rc);
    pButton->MoveWindow(&rc);
  }
}

void CAboutDlg::SetVersionLine() {
  CString strVersion = m_strVersion;
  if (!m_strDllVersion.IsEmpty())
    strVersion.Format(L"%s (DLL %s)", m_strVersion.GetString(), m_strDllVersion.GetString());
  CString strLine = m_staticVersion.GetWindowText();
  const int nDollar = strLine.Find(L'$');
  if (nDollar >= 0)
    strLine = strLine.Left(nDollar) + strVersion + strLine.Mid(nDollar + 1);
  else
    strLine += CString(L" ") + strVersion;
  m_staticVersion.SetWindowText(strLine);
}

void CAboutDlg::FillModelList() {
  for (int i = 0; i < static_cast<int>(std::size(kModels)); ++i) m_comboModel.InsertString(i, kModels[i].pszText);
  // The first item stays selected until PreselectCamera picks another.
  m_comboModel.SetCurSel(0);
}

void CAboutDlg::PreselectCamera() {
  const int nType = m_pCameraInfo ? m_pCameraInfo->nCameraType : CAMERA_TYPE_NONE;
  // nConfigKind serves as the provisional type, and it is consulted only by entries marked
  // bProvisionalToo.
  const int nProvisional = m_pCameraInfo ? m_pCameraInfo->nConfigKind : CAMERA_TYPE_NONE;
  for (const Preselection& p : kPreselections) {
    if (nType == p.nType || (p.bProvisionalToo && nProvisional == p.nType)) {
      m_comboModel.SetCurSel(p.nIndex);
      SelectModelPage();
      return;
    }
  }
  // Without a match "Orvian ActionCam" is selected but SelectModelPage is not called, so the
  // instructions stay on screen.
  m_comboModel.SetCurSel(kDefaultModelIndex);
}

// The page is found by the item's text, not its position. No selection (-1), or text matching no
// table entry, leaves the page unchanged.
void CAboutDlg::SelectModelPage() {
  const int nSel = m_comboModel.GetCurSel();
  if (nSel < 0) return;
  CString strItem;
  m_comboModel.GetLBText(nSel, strItem);
  for (const ModelItem& m : kModels) {
    if (strItem == m.pszText) {
      m_nPage = m.nPage;
      ShowPage();
      return;
    }
  }
}

void CAboutDlg::UpdateModelCombo() {
  // With no selection, a typed text equal to an item selects that item; the Show button is enabled
  // only while something is selected.
  if (m_comboModel.GetCurSel() < 0) {
    const CString strText = m_comboModel.GetWindowText();
    for (int i = 0; i < m_comboModel.GetCount(); ++i) {
      CString strItem;
      m_comboModel.GetLBText(i, strItem);
      if (strItem == strText) {
        m_comboModel.SetCurSel(i);
        break;
      }
    }
  }
  m_btnShow.EnableWindow(m_comboModel.GetCurSel() >= 0);
}

CString CAboutDlg::ModuleName() const {
  // Pictures are taken from the language library when it is loaded and named, otherwise from the
  // program's own file. Only the file name is returned, e.g. "Kavrin.exe" cut from its full path.
  if (m_hLanguageDll && !m_strLanguageDll.IsEmpty()) return m_strLanguageDll;
  wchar_t szPath[MAX_PATH] = {};
  ::GetModuleFileNameW(AfxGetInstanceHandle(), szPath, MAX_PATH);
  const CString strPath(szPath);
  const int nSlash = strPath.ReverseFind(L'\\');
  return nSlash >= 0 ? strPath.Mid(nSlash + 1) : strPath;
}

void CAboutDlg::ShowPage() {
  const HelpPage& page = PageOf(m_nPage);
  CString strPage;
  // When the load yields no text (count below 1), the browser loads the resource itself, and the
  // pictures are not rewritten.
  if (m_browser.LoadFromResource(page.nHtml, &strPage) < 1) {
    m_browser.Clear();
    m_browser.LoadFromResource(page.nHtml);
    return;
  }
  const CString strModule = ModuleName();
  if (page.pszPicture && !strModule.IsEmpty()) {
    CString strAddress(page.pszPicture);
    strAddress.Replace(kPictureHost, strModule);
    for (const wchar_t* pszPlaceholder : kPicturePlaceholders) strPage.Replace(pszPlaceholder, strAddress);
  }
  m_browser.Clear();
  m_browser.Write(strPage);
}

void CAboutDlg::OnBnClickedInstructions() {
  m_nPage = kPageInstructions;
  ShowPage();
}

void CAboutDlg::OnBnClickedCredits() {
  m_nPage = kPageCredits;
  ShowPage();
}

void CAboutDlg::OnBnClickedPrint() { m_browser.Print(); }

void CAboutDlg::OnSelChangeModel() {
  SelectModelPage();
  UpdateModelCombo();
}

BOOL CAboutDlg::PreTranslateMessage(MSG* pMsg) {
  // A click on the shown item re-opens its manual instead of dropping the list down.
  if (pMsg->message == WM_LBUTTONDOWN && m_comboModel.m_hWnd && pMsg->hwnd == m_comboModel.m_hWnd) {
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    // The click's lParam holds the combo's client coordinates, the same space as info.rcItem; the
    // short casts keep negative values signed.
    POINT pt = {static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam))};
    if (::GetComboBoxInfo(m_comboModel.m_hWnd, &info) && ::PtInRect(&info.rcItem, pt)) {
      SelectModelPage();
      UpdateModelCombo();
      return TRUE;
    }
  }
  return CDialogEx::PreTranslateMessage(pMsg);
}

void CAboutDlg::OnMouseMove(UINT nFlags, CPoint point) {
  // The hand cursor over the guides text applies only on the instructions or credits page (codes
  // at or below 0, or at or above 99); on a manual this handler leaves the cursor alone.
  if (m_nPage <= kPageInstructions || m_nPage >= kPageCredits) {
    POINT pt = point;
    ClientToScreen(&pt);
    const bool bOver = IsPointOverCaption(&m_staticGuides, pt);
    ::SetCursor(::LoadCursorW(nullptr, bOver ? IDC_HAND : IDC_ARROW));
  }
  CDialogEx::OnMouseMove(nFlags, point);
}

BOOL CAboutDlg::IsPointOverCaption(CWnd* pCtrl, POINT pt) {
  RECT rc;
  return IsCursorOverCaption(pCtrl, pt, &rc, kCaptionLowered | kCaptionVisibleOnly);
}

void CAboutDlg::SetFontOnAllControls() {
  // A null m_pFont sends a zero handle, which WM_SETFONT takes as the system font; the dialog and
  // each child get the font and redraw.
  const WPARAM wFont = reinterpret_cast<WPARAM>(m_pFont ? static_cast<HFONT>(*m_pFont) : nullptr);
  SendMessage(WM_SETFONT, wFont, TRUE);
  for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); ::IsWindow(hChild); hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    ::SendMessageW(hChild, WM_SETFONT, wFont, TRUE);
}

void CAboutDlg::OnSize(UINT nType, int cx, int cy) {
  CDialogEx::OnSize(nType, cx, cy);
  // Without a layout helper nothing is moved; after each layout pass the font is set again on
  // every control.
  if (!m_pLayout) return;
  m_pLayout->OnSize(nType, cx, cy);
  SetFontOnAllControls();
}

void CAboutDlg::OnClose() { Default(); }
