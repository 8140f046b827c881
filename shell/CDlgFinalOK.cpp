/*
 * Shows the confirmation box, scaled by the factors its creator set. On every resize it lays out
 * the controls with the main dialog's font and gives the message text a bold copy of that font.
 * m_fontBold owns the bold copy. A drive-change message closes the box with IDCANCEL.
 */
#include "shell/CDlgFinalOK.h"

#include "app/ScaledDialog.h"
#include "maindlg_ids.h"
#include "controls/CLayoutHelper.h"
#include "controls/KavrinMessages.h"

namespace {

constexpr LONG kBoldWeight = FW_BOLD;

}  // namespace

const MessageMap* CDlgFinalOK::GetMessageMap() const {
  static const MessageMap map(CDialogEx::GetMessageMap(),
                              {
                                  msg::Size(&CDlgFinalOK::OnSize),
                                  msg::Message<WM_DRIVE_CHANGED>(&CDlgFinalOK::OnDriveChanged),
                              });
  return &map;
}

CDlgFinalOK::CDlgFinalOK(CWnd* pParent) : CDialogEx(IDD_FINAL_OK, pParent) {}

CDlgFinalOK::~CDlgFinalOK() = default;

void CDlgFinalOK::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FINAL_OK_TEXT, m_staticText);
}

BOOL CDlgFinalOK::OnInitDialog() {
  CDialogEx::OnInitDialog();
  MakeScalingLayout(this);
  ResizeByFactors(this, m_fScaleX, m_fScaleY);
  return TRUE;
}

void CDlgFinalOK::OnSize(UINT nType, int cx, int cy) {
  CDialogEx::OnSize(nType, cx, cy);
  // OnSize can arrive before a layout exists. The box then just keeps its default placement.
  if (!m_pLayout) return;
  LayoutAndSetFont(m_pLayout.get(), this, m_pFont, nType, cx, cy);
  if (!m_pFont) return;
  LOGFONTW lf = {};
  if (!m_pFont->GetLogFont(&lf)) return;
  lf.lfWeight = kBoldWeight;
  // The static keeps drawing with the old bold font until it has the new one.
  HFONT hBold = ::CreateFontIndirectW(&lf);
  if (!hBold) return;
  // The new font goes to the static before the old one is deleted, so the static never holds a
  // deleted font handle.
  m_staticText.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hBold), TRUE);
  m_fontBold.DeleteObject();
  m_fontBold.Attach(hBold);
}

LRESULT CDlgFinalOK::OnDriveChanged(WPARAM, LPARAM) {
  EndDialog(IDCANCEL);
  return 0;
}
