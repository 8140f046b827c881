/*
 * Identifies the camera behind m_strDrive into the dialog's own CameraInfo record when the dialog
 * opens, then fills the fields: the USB vendor and product ids with names looked up from them, the
 * SCSI revision when one was read, and a note chosen by a table of rules. For the
 * CAMERA_TYPE_ORVIAN type the ids are blanked, and the same blanked texts feed both the name
 * lookup and the note rules. Fonts and the caption colour come from the caller through
 * m_pCaptionFont, m_pValueFont and m_pCameraInfo; each may be null, which skips that font or
 * colour.
 */
#include "camera/CDlgDeviceInfo.h"

#include <cwchar>

#include "camera/UsbNames.h"
#include "camera_ids.h"
#include "platform/CDC.h"

namespace {

const wchar_t kDefaultProductName[] = L"Orvian ActionCam";
// Bit of the number in IDS_PRODUCT_FLAGS that lets ProductName use the string table's name instead
// of kDefaultProductName.
constexpr int kProductNameSwitch = 0x40000000;

CString Text(UINT nId) {
  CString s;
  s.LoadString(nId);
  return s;
}

// What the note rules look at: the id texts as shown and the dialog's own record.
struct NoteFacts {
  CString strVid;
  CString strPid;
  int nType;
  int nCounterfeit;
};

// CString comparison is case-sensitive. GetUSBParentVidPid writes ids as uppercase hex, and an
// empty id (the CAMERA_TYPE_ORVIAN type) matches no pair.
bool IsId(const NoteFacts& f, const wchar_t* pszVid, const wchar_t* pszPid) {
  return f.strVid == pszVid && f.strPid == pszPid;
}

// True for an empty id or one with any character outside ASCII 0-9, a-f, A-F. Emptiness is tested
// separately because IsAllHexDigits accepts an empty text.
bool NotHexId(const CString& strId) { return strId.IsEmpty() || !IsAllHexDigits(strId); }

CString PirlDiskModeNote() { return Text(IDS_PIRL_DISK_MODE) + Text(IDS_PIRL_FIRMWARE_IN_DISK_MODE); }

// Each rule that matches replaces the note of the rules before it.
struct NoteRule {
  // Captureless lambdas convert to these plain function pointers, so the table stays a constant
  // array.
  bool (*pfnMatches)(const NoteFacts&);
  // Called only after its rule matched, so string-table loads happen just for the notes that can
  // win.
  CString (*pfnText)();
};
// Order matters because the last matching rule wins. Example: both ids empty and type
// CAMERA_TYPE_NONE match rule three (lengths 0 < 2) and rule four, so the privacy text replaces
// the connection text. A known counterfeit flag overrides every id note.
const NoteRule kNoteRules[] = {
    {[](const NoteFacts& f) { return IsId(f, L"0546", L"3304") && f.nType != CAMERA_TYPE_RI16; },
     [] { return CString(L"#16 cameras with firmware vers. < v0.37 (07/07/2012) are not supported"); }},
    {[](const NoteFacts& f) { return IsId(f, L"0603", L"1001") && f.nType != CAMERA_TYPE_ORVIAN; },
     [] { return Text(IDS_USB_CONNECTION_CAUSES) + Text(IDS_RUN_AS_ADMINISTRATOR); }},
    {[](const NoteFacts& f) { return f.strVid.GetLength() < 2 && f.strPid.GetLength() < 2; },
     [] { return Text(IDS_USB_CONNECTION_CAUSES); }},
    {[](const NoteFacts& f) { return f.nType == CAMERA_TYPE_NONE && NotHexId(f.strVid) && NotHexId(f.strPid); },
     [] { return Text(IDS_WINDOWS_PRIVACY); }},
    {[](const NoteFacts& f) { return IsId(f, L"0603", L"8611") && f.nType != CAMERA_TYPE_ORVIAN; },
     [] { return CString(L"Orvian clone, maybe a no-name 1080p sports camera or similar"); }},
    {[](const NoteFacts& f) { return IsId(f, L"2AAD", L"6351") && f.nType == CAMERA_TYPE_NONE; }, PirlDiskModeNote},
    {[](const NoteFacts& f) { return IsId(f, L"2AAD", L"635C") && f.nType == CAMERA_TYPE_NONE; },
     [] {
       // The disk-mode note of the neighbouring id, with every occurrence of one model word
       // replaced by the other.
       CString s = PirlDiskModeNote();
       s.Replace(L"Pirl", L"Velk");
       return s;
     }},
    {[](const NoteFacts& f) { return f.nCounterfeit == kCounterfeitKnown; },
     [] { return Text(IDS_COUNTERFEIT_WARNING); }},
};

// The early bootloaders are known by their dates.
struct BootloaderDate {
  // Compared byte for byte with szBootloaderDate, so the date format must match exactly.
  const char* pszDate;
  const wchar_t* pszVersion;
};
const BootloaderDate kBootloaderDates[] = {{"11/04/2011", L"V1"}, {"01/06/2012", L"V2"}, {"09/28/2012", L"V3"}};

// Uses the camera's own version text unless its date is in kBootloaderDates. For example, date
// "01/06/2012" shows "V2" whatever version the camera reported. The line reads: prefix, version,
// date, firmware prefix, device-info text.
CString BootloaderLine(const CameraInfo& info) {
  CString strVersion(info.szBootloaderVersion);
  for (const BootloaderDate& d : kBootloaderDates)
    if (strcmp(info.szBootloaderDate, d.pszDate) == 0) strVersion = d.pszVersion;
  CString s;
  s.Format(L"%s%s %s, %s%s", Text(IDS_BOOTLOADER_PREFIX).GetString(), strVersion.GetString(),
           CString(info.szBootloaderDate).GetString(), Text(IDS_FIRMWARE_PREFIX).GetString(),
           CString(info.szDeviceInfo).GetString());
  return s;
}

// The product's name: the string table's when its switch says so.
CString ProductName() {
  // _wtoi gives 0 for a missing or non-numeric flags text, which falls back to the default name;
  // so does a table name shorter than three characters.
  const CString strName = Text(IDS_PRODUCT_NAME);
  const int nSwitch = _wtoi(Text(IDS_PRODUCT_FLAGS));
  return strName.GetLength() >= 3 && (nSwitch & kProductNameSwitch) ? strName : CString(kDefaultProductName);
}

}  // namespace

// Characters above 0x7F are rejected on top of the iswxdigit test, so only ASCII hex digits pass.
bool IsAllHexDigits(const CString& strText) {
  for (int i = 0; i < strText.GetLength(); ++i)
    if (!iswxdigit(strText[i]) || strText[i] > 0x7F) return false;
  return true;
}

CDlgDeviceInfo::CDlgDeviceInfo() : CDialogEx(IDD_DEVICE_INFO) {}

const MessageMap* CDlgDeviceInfo::GetMessageMap() const {
  // Built on the first call and chained to the base map; WM_CTLCOLOR is the only message added
  // here.
  static const MessageMap kMap(CDialogEx::GetMessageMap(), {
                                                               msg::CtlColor(&CDlgDeviceInfo::OnCtlColor),
                                                           });
  return &kMap;
}

// Binds each control member to its template id; the members are usable only after this has run
// from the base OnInitDialog.
void CDlgDeviceInfo::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_DEVINFO_VID_CAPTION, m_ctlVidCaption);
  DDX_Control(pDX, IDC_DEVINFO_PID_CAPTION, m_ctlPidCaption);
  DDX_Control(pDX, IDC_DEVINFO_NOTES_CAPTION, m_ctlNotesCaption);
  DDX_Control(pDX, IDC_DEVINFO_VID, m_ctlVid);
  DDX_Control(pDX, IDC_DEVINFO_VENDOR_NAME, m_ctlVendorName);
  DDX_Control(pDX, IDC_DEVINFO_PID, m_ctlPid);
  DDX_Control(pDX, IDC_DEVINFO_PRODUCT_NAME, m_ctlProductName);
  DDX_Control(pDX, IDC_DEVINFO_NOTES, m_ctlNotes);
  DDX_Control(pDX, IDC_DEVINFO_REVISION, m_ctlRevision);
  DDX_Control(pDX, IDCANCEL, m_btnExit);
}

BOOL CDlgDeviceInfo::OnInitDialog() {
  CDialogEx::OnInitDialog();
  // SetFont with TRUE redraws the control at once; a null font leaves the template font.
  if (m_pCaptionFont) {
    for (CStatic* p : {&m_ctlVidCaption, &m_ctlPidCaption, &m_ctlNotesCaption}) p->SetFont(m_pCaptionFont, TRUE);
  }
  if (m_pValueFont) {
    m_ctlVid.SetFont(m_pValueFont, TRUE);
    m_ctlPid.SetFont(m_pValueFont, TRUE);
  }

  // An empty m_strDrive passes 0, which is below 'A', so IdentifyCamera only clears the record.
  m_CamLink.IdentifyCamera(m_strDrive.IsEmpty() ? 0 : m_strDrive[0], m_CameraInfo);
  const bool bActionCam = m_CameraInfo.nCameraType == CAMERA_TYPE_ORVIAN;
  const CString strVid = bActionCam ? CString() : CString(m_CameraInfo.szVid);
  const CString strPid = bActionCam ? CString() : CString(m_CameraInfo.szPid);
  ShowIdsAndNames(strVid, strPid);
  // Without a revision from INQUIRY, the field keeps its template text.
  if (m_CameraInfo.szRevision[0]) {
    CString s;
    s.Format(L"Revision: %s", CString(m_CameraInfo.szRevision).GetString());
    m_ctlRevision.SetWindowText(s);
  }
  m_ctlNotes.SetWindowText(NotesText(strVid, strPid));

  m_btnExit.SetFocus();
  // FALSE because focus was set explicitly; TRUE would let the dialog move it to the first
  // control.
  return FALSE;
}

// Vendor name: USB lookup, then the model name for CAMERA_TYPE_ORVIAN, then ProductName if the
// result equals kDefaultProductName. Product name: USB lookup, the model name for
// CAMERA_TYPE_RI16, empty for CAMERA_TYPE_ORVIAN.
void CDlgDeviceInfo::ShowIdsAndNames(const CString& strVid, const CString& strPid) {
  const CString strModel(m_CameraInfo.szModelName);
  const int nType = m_CameraInfo.nCameraType;

  CString strVendor = GetUSBVendorName(strVid);
  if (nType == CAMERA_TYPE_ORVIAN && !strModel.IsEmpty()) strVendor = strModel;
  if (strVendor == kDefaultProductName) strVendor = ProductName();
  m_ctlVid.SetWindowText(strVid);
  m_ctlVendorName.SetWindowText(strVendor);

  CString strProduct = GetUSBProductName(strVid, strPid);
  if (nType == CAMERA_TYPE_RI16 && !strModel.IsEmpty()) strProduct = strModel;
  if (nType == CAMERA_TYPE_ORVIAN) strProduct.Empty();
  m_ctlPid.SetWindowText(strPid);
  m_ctlProductName.SetWindowText(strProduct);
}

// Starts at "--" when no rule matches. After the rule table, two type checks override in order. A
// DvConfigs card with no type gets the unsupported note. The three bootloader types get
// BootloaderLine even over a counterfeit warning.
CString CDlgDeviceInfo::NotesText(const CString& strVid, const CString& strPid) const {
  const NoteFacts facts = {strVid, strPid, m_CameraInfo.nCameraType, m_CameraInfo.nCounterfeit};
  CString strNotes = L"--";
  for (const NoteRule& rule : kNoteRules)
    if (rule.pfnMatches(facts)) strNotes = rule.pfnText();

  const int nType = m_CameraInfo.nCameraType;
  if (nType == CAMERA_TYPE_NONE && m_CameraInfo.nConfigKind == CONFIG_KIND_DVCONFIGS)
    strNotes = Text(IDS_ORVIAN2_NOT_SUPPORTED);
  if (nType == CAMERA_TYPE_RI16 || nType == CAMERA_TYPE_ORVIAN || nType == CAMERA_TYPE_ORVIAN2)
    strNotes = BootloaderLine(m_CameraInfo);
  return strNotes;
}

// Only the text colour changes; the base brush is returned. With m_pCameraInfo null, nothing is
// coloured. The notes field turns red only while its whole text equals the counterfeit warning.
HBRUSH CDlgDeviceInfo::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
  if (!m_pCameraInfo || !pWnd || !pDC) return hbr;
  const int nId = pWnd->GetDlgCtrlID();
  if (nId == IDC_DEVINFO_VID_CAPTION || nId == IDC_DEVINFO_PID_CAPTION || nId == IDC_DEVINFO_NOTES_CAPTION)
    pDC->SetTextColor(m_pCameraInfo->crModelColor);
  else if (nId == IDC_DEVINFO_NOTES && pWnd->GetWindowText() == Text(IDS_COUNTERFEIT_WARNING))
    pDC->SetTextColor(RGB(255, 0, 0));
  return hbr;
}
