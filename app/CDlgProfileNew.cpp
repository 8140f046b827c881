/*
 * Asks for a new profile name. Each edit of the name runs CheckNewProfileName against the profile
 * list, the camera type, the lower-case live-profile name and the loaded modified-profile marker.
 * The result decides the warning text and whether Save is enabled. OK returns the text as it
 * stands in m_strName.
 */
#include "app/CDlgProfileNew.h"

#include "app/ProfileNameCheck.h"
#include "app/ScaledDialog.h"
#include "app_ids.h"
#include "controls/CLayoutHelper.h"

const MessageMap* CDlgProfileNew::GetMessageMap() const {
  static const MessageMap kMap(CDialogEx::GetMessageMap(),
                               {
                                   msg::Command(IDOK, &CDlgProfileNew::OnBnClickedOk),
                                   msg::Control(EN_CHANGE, IDC_PROFILE_NAME, &CDlgProfileNew::OnEnChangeName),
                                   msg::Size(&CDlgProfileNew::OnSize),
                               });
  return &kMap;
}

CDlgProfileNew::CDlgProfileNew(CWnd* pParent) : CDialogEx(IDD_PROFILE_NEW, pParent) {}

CDlgProfileNew::~CDlgProfileNew() = default;

void CDlgProfileNew::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROFILE_NAME, m_editName);
  DDX_Control(pDX, IDOK, m_btnSave);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDC_PROFILE_NAME_WARNING, m_staticWarning);
}

BOOL CDlgProfileNew::OnInitDialog() {
  CDialogEx::OnInitDialog();
  // Keeps the template's warning text for every kind of warning except an existing name.
  m_staticWarning.GetWindowText(m_strWarning);
  SetUpLayoutHelper();
  ResizeByFactors(this, m_fScaleX, m_fScaleY);
  // Known before the text goes in, so that the first check already refuses it.
  m_strCameraValues.LoadString(IDS_CAMERA_VALUES);
  m_strCameraValues.MakeLower();
  // Setting the text fires EN_CHANGE, so the initial name is checked before the user types.
  m_editName.SetWindowText(m_strName);
  return TRUE;
}

void CDlgProfileNew::SetUpLayoutHelper() { MakeScalingLayout(this); }

void CDlgProfileNew::OnSize(UINT nType, int cx, int cy) {
  CDialogEx::OnSize(nType, cx, cy);
  LayoutAndSetFont(m_pLayout.get(), this, m_pFont, nType, cx, cy);
}

void CDlgProfileNew::OnEnChangeName() {
  CString strMarker;
  strMarker.LoadString(IDS_PROFILE_MODIFIED);
  const ProfileNameCheck check =
      CheckNewProfileName(m_editName.GetWindowText(), m_pProfiles, m_nCameraType, m_strCameraValues, strMarker);
  if (check.nWarning == ProfileNameCheck::kNone) {
    m_staticWarning.ShowWindow(SW_HIDE);
  } else {
    CString strText = m_strWarning;
    // An existing name gets its own message. Any other warning shows the template text.
    if (check.nWarning == ProfileNameCheck::kExists) strText.LoadString(IDS_PROFILE_NAME_EXISTS);
    m_staticWarning.SetWindowText(strText);
    m_staticWarning.ShowWindow(SW_SHOW);
  }
  // Save follows the check alone, whether or not a warning shows.
  m_btnSave.EnableWindow(check.bEnableSave);
}

void CDlgProfileNew::OnBnClickedOk() {
  m_strName = m_editName.GetWindowText();
  EndDialog(IDOK);
}
