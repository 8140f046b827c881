/*
 * Asks whether to overwrite the current profile or create a new one. Overwrite starts checked, and
 * OK turns the radio buttons into m_nResult before ending with IDOK.
 */
#include "app/CDlgProfileSave.h"

#include "app/ScaledDialog.h"
#include "app_ids.h"
#include "controls/CLayoutHelper.h"

const MessageMap* CDlgProfileSave::GetMessageMap() const {
  static const MessageMap kMap(CDialogEx::GetMessageMap(), {
                                                               msg::Command(IDOK, &CDlgProfileSave::OnBnClickedOk),
                                                               msg::Size(&CDlgProfileSave::OnSize),
                                                           });
  return &kMap;
}

CDlgProfileSave::CDlgProfileSave(CWnd* pParent) : CDialogEx(IDD_PROFILE_SAVE, pParent) {}

CDlgProfileSave::~CDlgProfileSave() = default;

void CDlgProfileSave::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROFILE_OVERWRITE, m_radioOverwrite);
  DDX_Control(pDX, IDC_PROFILE_CREATE, m_radioCreate);
}

BOOL CDlgProfileSave::OnInitDialog() {
  CDialogEx::OnInitDialog();
  SetUpLayoutHelper();
  ResizeByFactors(this, m_fScaleX, m_fScaleY);
  // Overwrite is preselected so that OK with no change keeps the current profile.
  m_radioOverwrite.SetCheck(BST_CHECKED);
  m_radioCreate.SetCheck(BST_UNCHECKED);
  return TRUE;
}

void CDlgProfileSave::SetUpLayoutHelper() { MakeScalingLayout(this); }

void CDlgProfileSave::OnSize(UINT nType, int cx, int cy) {
  CDialogEx::OnSize(nType, cx, cy);
  LayoutAndSetFont(m_pLayout.get(), this, m_pFont, nType, cx, cy);
}

void CDlgProfileSave::OnBnClickedOk() {
  // Anything but a checked Overwrite counts as Create, including neither button checked.
  m_nResult = m_radioOverwrite.GetCheck() == BST_CHECKED ? kResultOverwrite : kResultCreate;
  EndDialog(IDOK);
}
