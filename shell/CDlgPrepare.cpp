#include "shell/CDlgPrepare.h"

#include <algorithm>
#include <utility>

#include "app/ScaledDialog.h"
#include "core/XMessageBox.h"
#include "maindlg_ids.h"
#include "platform/CFont.h"
#include "platform/CWinApp.h"
#include "shell/ModelRules.h"
#include "controls/CLayoutHelper.h"
#include "controls/KavrinMessages.h"

namespace {

// Lines 1 to 9 and the alternative line 9, in the order of m_staticSteps.
constexpr int kStepIds[10] = {IDC_PREPARE_STEP1, IDC_PREPARE_STEP2,      IDC_PREPARE_STEP3, IDC_PREPARE_STEP4,
                              IDC_PREPARE_STEP5, IDC_PREPARE_STEP6,      IDC_PREPARE_STEP7, IDC_PREPARE_STEP8,
                              IDC_PREPARE_STEP9, IDC_PREPARE_STEP9_READY};
// The link's rectangle sits a little lower than the static's.
constexpr int kLinkDrop = 2;

// Only the horizontal extent is used, measured in whatever font is currently selected into hdc.
int TextWidth(HDC hdc, const CString& strText) {
  SIZE size = {};
  ::GetTextExtentPoint32W(hdc, strText, strText.GetLength(), &size);
  return size.cx;
}

}  // namespace

// Both searches cover the whole text and the brackets are kept in the result, so "x [HERE] y"
// yields "[HERE]". In "a]b[c]" the first ']' comes before the '[', so the result is false.
bool FindLinkText(const CString& strText, CString* pLink) {
  const int nOpen = strText.Find(L'[');
  const int nClose = strText.Find(L']');
  if (nOpen < 0 || nClose < nOpen) return false;
  *pLink = strText.Mid(nOpen, nClose - nOpen + 1);
  return true;
}

// Built once on the first call and chained to CDialogEx's map, so messages not listed here still
// reach the base handlers.
const MessageMap* CDlgPrepare::GetMessageMap() const {
  static const MessageMap map(CDialogEx::GetMessageMap(),
                              {
                                  msg::MouseMove(&CDlgPrepare::OnMouseMove),
                                  msg::Destroy(&CDlgPrepare::OnDestroy),
                                  msg::Size(&CDlgPrepare::OnSize),
                                  msg::Message<WM_DRIVE_CHANGED>(&CDlgPrepare::OnDriveChanged),
                                  msg::Plain<WM_CLOSE>(&CDlgPrepare::OnClose),
                              });
  return &map;
}

CDlgPrepare::CDlgPrepare(CWnd* pParent) : CDialogEx(IDD_PREPARE, pParent) {}

CDlgPrepare::~CDlgPrepare() = default;

void CDlgPrepare::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PREPARE_HEADLINE, m_staticHeadline);
  DDX_Control(pDX, IDC_PREPARE_HEADLINE_UPDATE, m_staticHeadlineUpdate);
  for (int i = 0; i < 10; ++i) DDX_Control(pDX, kStepIds[i], m_staticSteps[i]);
}

BOOL CDlgPrepare::OnInitDialog() {
  CDialogEx::OnInitDialog();
  // The alternative texts share the spots of the texts they stand for.
  const std::pair<CStatic*, CStatic*> spots[] = {{&m_staticHeadlineUpdate, &m_staticHeadline},
                                                 {&m_staticSteps[9], &m_staticSteps[8]}};
  // MoveWindow takes client coordinates, hence ScreenToClient. This runs before the layout is made
  // and scaled, so each alternative starts exactly over its original.
  for (const auto& s : spots) {
    CRect rc;
    s.second->GetWindowRect(&rc);
    ScreenToClient(&rc);
    s.first->MoveWindow(&rc);
  }
  if (m_nMode == 1) {
    m_staticHeadlineUpdate.ShowWindow(SW_HIDE);
    m_staticSteps[9].ShowWindow(SW_HIDE);
  }
  SetUpLayoutHelper();
  ResizeByFactors(this, m_fScaleX, m_fScaleY);
  EnableSteps(FALSE);
  return TRUE;
}

void CDlgPrepare::SetUpLayoutHelper() { MakeScalingLayout(this); }

void CDlgPrepare::EnableSteps(BOOL bRemoved) {
  m_staticSteps[0].EnableWindow(!bRemoved);
  for (int i = 1; i < 10; ++i) m_staticSteps[i].EnableWindow(bRemoved);
  SetFonts();
}

// The base font goes to the dialog and to every child first, and the title font afterwards.
// Reversing this order would leave both headlines in the base font.
void CDlgPrepare::SetFonts() {
  if (m_pFont) {
    const WPARAM wFont = reinterpret_cast<WPARAM>(static_cast<HFONT>(*m_pFont));
    SendMessage(WM_SETFONT, wFont, TRUE);
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
      ::SendMessageW(hChild, WM_SETFONT, wFont, TRUE);
  }
  if (m_pFontTitle) {
    m_staticHeadline.SetFont(m_pFontTitle);
    m_staticHeadlineUpdate.SetFont(m_pFontTitle);
  }
}

// The cheap checks run before any device context is taken. The comparison is in screen
// coordinates, with the rectangle moved down by kLinkDrop.
BOOL CDlgPrepare::GetLinkRect(CWnd* pCtrl, CPoint ptScreen) {
  const CString strText = pCtrl->GetWindowText();
  CString strLink;
  if (strText.IsEmpty() || !pCtrl->IsWindowEnabled() || !FindLinkText(strText, &strLink)) return FALSE;
  CRect rc;
  pCtrl->GetWindowRect(&rc);
  rc.top += kLinkDrop;
  rc.bottom += kLinkDrop;
  if (!rc.PtInRect(ptScreen)) return FALSE;

  HDC hdc = ::GetDC(pCtrl->m_hWnd);
  // The control's own font is selected so the widths match what the static draws.
  const HGDIOBJ hOld = ::SelectObject(hdc, reinterpret_cast<HGDIOBJ>(pCtrl->SendMessage(WM_GETFONT)));
  SIZE whole = {};
  ::GetTextExtentPoint32W(hdc, strText, strText.GetLength(), &whole);
  // The line height is the single-line extent of the whole text, capped at the control's height.
  const int nLineHeight = std::min<int>(whole.cy, rc.Height());
  BOOL bHit = FALSE;
  bool bFound = false;
  CString strLine;
  int nLine = 0;
  // A '\r' starts a new line and a '\n' is skipped, so "\r\n" counts once. Only the first line
  // holding the link is tested. For "Click [HERE]" the link starts at width("Click ") from the
  // left edge.
  for (int i = 0; i < strText.GetLength() && !bFound; ++i) {
    if (strText[i] == L'\r') {
      ++nLine;
      strLine.Empty();
      continue;
    }
    if (strText[i] == L'\n') continue;
    strLine += strText[i];
    const int p = strLine.Find(strLink);
    if (p < 0) continue;
    bFound = true;
    CRect rcLink;
    rcLink.top = rc.top + nLine * nLineHeight;
    rcLink.bottom = rcLink.top + nLineHeight;
    rcLink.left = rc.left + TextWidth(hdc, strLine.Left(p));
    rcLink.right = rcLink.left + TextWidth(hdc, strLink);
    bHit = rcLink.PtInRect(ptScreen);
  }
  ::SelectObject(hdc, hOld);
  ::ReleaseDC(pCtrl->m_hWnd, hdc);
  return bHit;
}

void CDlgPrepare::OnMouseMove(UINT nFlags, CPoint point) {
  CDialogEx::OnMouseMove(nFlags, point);
  CPoint ptScreen;
  ::GetCursorPos(&ptScreen);
  // The cursor position is taken in screen coordinates, which is what GetLinkRect compares
  // against.
  if (GetLinkRect(&m_staticSteps[0], ptScreen)) ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
}

BOOL CDlgPrepare::PreTranslateMessage(MSG* pMsg) {
  const ModelRules* pKind = m_pCameraInfo ? FindModelRules(m_pCameraInfo->nConfigKind) : nullptr;
  // pMsg->pt is already in screen coordinates. The click is still passed on to the base class
  // afterwards.
  if (pMsg->message == WM_LBUTTONUP && m_staticSteps[0].IsWindowEnabled() && pKind && pKind->bPreparedThroughDialog &&
      GetLinkRect(&m_staticSteps[0], CPoint(pMsg->pt))) {
    CWnd* pParent = GetParent();
    const LRESULT nResult = pParent ? pParent->SendMessage(WM_LOCALFUNCS, WM_REMOVE_DRIVE, 2) : 0;
    // Without a parent the answer counts as 0 and the failure box appears.
    if (nResult < 1)
      XMessageBox(m_hWnd, MAKEINTRESOURCEW(IDS_SAFE_REMOVE_FAILED), AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION,
                  &m_msgBoxParams, m_pFont);
  }
  return CDialogEx::PreTranslateMessage(pMsg);
}

LRESULT CDlgPrepare::OnDriveChanged(WPARAM wParam, LPARAM lParam) {
  // Without a drive of its own the dialog waits for Exit.
  if (m_strDrive.IsEmpty() || !lParam) return FALSE;
  const CString strDrive(reinterpret_cast<const wchar_t*>(lParam));
  if (m_bWaitRemoval) {
    if (wParam != 0 || strDrive != m_strDrive) return FALSE;
    m_bWaitRemoval = FALSE;
    m_bWaitArrival = TRUE;
    EnableSteps(TRUE);
    return TRUE;
  }
  if (m_bWaitArrival && wParam == 1 && strDrive == m_strDrive) {
    m_bWaitArrival = FALSE;
    SetFocus();
    PostMessage(WM_CLOSE);
    return TRUE;
  }
  return FALSE;
}

void CDlgPrepare::OnSize(UINT nType, int cx, int cy) {
  CDialogEx::OnSize(nType, cx, cy);
  // WM_SIZE can arrive before the layout exists or after OnDestroy has released it.
  if (!m_pLayout) return;
  m_pLayout->OnSize(nType, cx, cy);
  SetFonts();
}

void CDlgPrepare::OnClose() {
  SetFocus();
  Default();
}

void CDlgPrepare::OnDestroy() {
  m_pLayout.reset();
  CDialogEx::OnDestroy();
}
