/*
 * Moves values between a ProfileRecord and the ZXQ1's six pages, applies its enable rules, and
 * reads and writes the camera's parameter record. Radio groups are RadioRow tables that
 * tlcam::ShowRows and tlcam::ReadRows walk in both directions. The two video pages share one page
 * class and are told apart by a mode number, 1 or 2, which picks the *1 or *2 profile fields. A
 * rules pass reads the screen into a scratch profile that starts as the last shown one, shows that
 * profile back, then enables groups by firmware and by motion detection. A write fills the record
 * of the layout the camera's info selects, and just before the record is handed over it removes
 * the config text files from the card's root.
 */
#include "engines/vendorcmd/CMySettingsZXQ1.h"

#include <algorithm>

#include "engines/vendorcmd/CMySettingsOrvian1S.h"
#include "engines/vendorcmd/PageSlotTable.h"
#include "engines_ids.h"
#include "pages_ids.h"
#include "platform/system/CardFiles.h"
#include "pages/pirl2/CDlgZXQ1Advanced.h"
#include "pages/pirl2/CDlgZXQ1Frame1.h"
#include "pages/pirl2/CDlgZXQ1Frame2.h"
#include "pages/pirl2/CDlgZXQ1Photo.h"
#include "pages/pirl2/CDlgZXQ1Vid1.h"

namespace {

using P = ProfileRecord;
using tlcam::IsWindowPage;
using tlcam::RadioRow;

// Radio groups of the basic page: the Orvian 1S's, with every rotation on every firmware.
const std::vector<RadioRow>& BasicRows() {
  // The table is built once, on the first call, so every show and read shares one copy. The
  // rotation row has a null field2, so it can only be used where the mode selects field.
  static const std::vector<RadioRow> kRows = [] {
    std::vector<RadioRow> rows = orvian1s::BasicRows();
    rows.push_back({&P::FlipVideo1, nullptr, orvian1s::Rotations(), IDC_P2_ROTATE_NO, 0});
    return rows;
  }();
  return kRows;
}

// The video page's own groups beside the common ones: two resolutions and five frame rates
// on ids that stand for other choices on the Orvian 1S, wide dynamic range, and every clip
// length on every firmware.
const std::vector<RadioRow>& VideoRows() {
  // clang-format off
  static const std::vector<RadioRow> kRows = [] {
    // Each row gives the field for mode 1, the field for mode 2, value-to-button pairs, the button
    // shown when the value matches no pair, and the value read when no button is checked. For
    // example, a frame rate of 7 shows IDC_ZXQ1_FPS_30, and a group with nothing checked reads
    // back as 0.
    std::vector<RadioRow> rows = {
      {&P::VideoResolution1, &P::VideoResolution2, {{1, IDC_ZXQ1_RES_720}, {0, IDC_ZXQ1_RES_1080}}, IDC_ZXQ1_RES_1080, 0},
      {&P::VideoFrameRate1, &P::VideoFrameRate2, {{1, IDC_ZXQ1_FPS_60}, {2, IDC_ZXQ1_FPS_25}, {3, IDC_ZXQ1_FPS_50}, {4, IDC_ZXQ1_FPS_100}, {0, IDC_ZXQ1_FPS_30}}, IDC_ZXQ1_FPS_30, 0},
      {&P::VideoLength1, &P::VideoLength2, orvian1s::Clips(), IDC_O1S_CLIP_3M, 0},
    };
    // The WDR rows are appended after the ZXQ1's own rows; each row is shown and read on its own,
    // so their order does not change any result.
    rows.insert(rows.end(), orvian1s::WdrRows().begin(), orvian1s::WdrRows().end());
    return rows;
  }();
  // clang-format on
  return kRows;
}

// clang-format off
const std::vector<RadioRow> kPhotoRows = {
  {&P::PhotoStamp, nullptr, {{1, IDC_P2_PHOTOSTAMP_ON}, {0, IDC_P2_PHOTOSTAMP_OFF}}, IDC_P2_PHOTOSTAMP_OFF, 0},
  {&P::PhotoSize, nullptr, {{1, IDC_ZXQ1_PHOTOSIZE_720}, {0, IDC_ZXQ1_PHOTOSIZE_1080}}, IDC_ZXQ1_PHOTOSIZE_1080, 0},
};
// clang-format on

const int kGSensorGroup[] = {IDC_O1S_GSENSOR_CAPTION, IDC_O1S_GSENSOR_OFF, IDC_O1S_GSENSOR_LOW, IDC_O1S_GSENSOR_MEDIUM,
                             IDC_O1S_GSENSOR_HIGH};
// Deleted in this order before every record write.
const wchar_t* const kConfigFiles[] = {L"ZXQ01Config.txt", L"ZXQ01Config.BAK.txt"};

}  // namespace

// Passing VideoRows as the picture rows replaces the Pirl2 resolution and rate rows. The video
// pages therefore show the ZXQ1 buttons, clip lengths and WDR on top of the base's common video
// rows.
CMySettingsZXQ1::CMySettingsZXQ1()
    // The camera has no frame-rate rule; the rates given are never asked.
    : CTlcamVideoEngine(L"CMySettingsZXQ1", orvian1s::Rates(), &zxq1::DefaultVideoQuality, &VideoRows()) {}

void CMySettingsZXQ1::SetPage(int nSlot, CWnd* pPage) {
  // Each slot names the member that its page is stored into.
  static const PageSlotEntry<CMySettingsZXQ1> kSlots[] = {
      {SLOT_BASIC, StorePageAs<&CMySettingsZXQ1::m_pBasicPage>},
      {SLOT_MISC, StorePageAs<&CMySettingsZXQ1::m_pMiscPage>},
      {SLOT_VIDEO1, StorePageAs<&CMySettingsZXQ1::m_pVideo1Page>},
      {SLOT_VIDEO2, StorePageAs<&CMySettingsZXQ1::m_pVideo2Page>},
      {SLOT_PHOTO, StorePageAs<&CMySettingsZXQ1::m_pPhotoPage>},
      {SLOT_ADVANCED, StorePageAs<&CMySettingsZXQ1::m_pAdvancedPage>},
  };
  StoreSlotPage(kSlots, *this, nSlot, pPage);
}

// Profile to pages

void CMySettingsZXQ1::SetScreenDataFromProfile(const ProfileRecord* pProfile) {
  // A null profile leaves every page as it is.
  if (!pProfile) return;
  // The copy made here seeds the scratch profile of the next rules pass and the last resolutions
  // that the base's frame-rate rule compares against.
  RememberShown(*pProfile);
  ShowProfile(*pProfile);
}

void CMySettingsZXQ1::ShowProfile(const ProfileRecord& p) {
  // A page is filled only while its window exists; pages that are not created are skipped.
  if (IsWindowPage(m_pBasicPage)) {
    tlcam::ShowRows(m_pBasicPage, BasicRows(), p);
    orvian1s::ShowAutoRecord(m_pBasicPage, p);
  }
  if (IsWindowPage(m_pMiscPage)) tlcam::ShowRows(m_pMiscPage, orvian1s::MiscRows(), p);
  if (IsWindowPage(m_pPhotoPage)) tlcam::ShowRows(m_pPhotoPage, kPhotoRows, p);
  for (int nMode = 1; nMode <= 2; ++nMode)
    if (IsWindowPage(VideoPage(nMode))) ShowVideoPage(VideoPage(nMode), nMode, p);
  ShowAdvanced(p);
}

void CMySettingsZXQ1::ShowAdvanced(const ProfileRecord& p) {
  CDlgZXQ1Advanced* pPage = m_pAdvancedPage;
  if (!IsWindowPage(pPage)) return;
  // Only the value 1 checks the box. Any other value unchecks it, so a stored 2 reads back as 0.
  pPage->CheckDlgButton(IDC_ZXQ1_LONG_EXPOSURE, p.ImgLongExposure == 1 ? BST_CHECKED : BST_UNCHECKED);
  tlcam::ShowRow(pPage, orvian1s::MeteringRow(), p.Metering);
  ShowImagePage(pPage, p);
  pPage->ShowScrollValues(nullptr);
}

// Pages to profile

void CMySettingsZXQ1::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  if (!pProfile) return;
  ProfileRecord& p = *pProfile;
  if (IsWindowPage(m_pBasicPage)) {
    tlcam::ReadRows(m_pBasicPage, BasicRows(), p);
    orvian1s::ReadAutoRecord(m_pBasicPage, p);
  }
  if (IsWindowPage(m_pMiscPage)) tlcam::ReadRows(m_pMiscPage, orvian1s::MiscRows(), p);
  if (IsWindowPage(m_pPhotoPage)) tlcam::ReadRows(m_pPhotoPage, kPhotoRows, p);
  for (int nMode = 1; nMode <= 2; ++nMode)
    if (IsWindowPage(VideoPage(nMode))) ReadVideoPage(VideoPage(nMode), nMode, p);
  // With no metering button checked, the row's read default is stored.
  if (IsWindowPage(m_pAdvancedPage)) {
    p.ImgLongExposure = m_pAdvancedPage->IsChecked(IDC_ZXQ1_LONG_EXPOSURE) ? 1 : 0;
    const RadioRow& metering = orvian1s::MeteringRow();
    p.Metering = tlcam::ReadChoice(m_pAdvancedPage, metering.choices, metering.nReadDefault);
    ReadImagePage(m_pAdvancedPage, p);
  }
}

// Rules

void CMySettingsZXQ1::EnableDisableFields() {
  ProfileRecord l;
  // The pass stops with nothing changed when there is no camera info, no live basic page, or a
  // camera type of 0.
  if (!StartRules(m_pBasicPage, &l)) return;
  // Fields of pages without a window keep the last shown values that StartRules copied into l.
  GetScreenDataFromProfile(&l);
  Log(L"EnableDisableFields -> SetScreenDataFromProfile");
  // Showing the read values back moves unmatched values onto their default buttons and refreshes
  // the quality text; m_lastShown is not updated here.
  ShowProfile(l);
  Log(L"EnableDisableFields -> SetScreenDataFromProfile -> return");
  ApplyEnables(l);
}

void CMySettingsZXQ1::ApplyEnables(const ProfileRecord& l) {
  const INT64 f = Firmware();
  if (IsWindowPage(m_pMiscPage)) {
    // The G-sensor group is enabled on every firmware. The motion options are enabled only while
    // MotionDetect is 1 or more.
    m_pMiscPage->EnableIds(kGSensorGroup, TRUE);
    m_pMiscPage->EnableIds(orvian1s::MotionOptions(), l.MotionDetect >= 1);
  }
  for (int nMode = 1; nMode <= 2; ++nMode) {
    CDlgZXQ1Vid1* pPage = VideoPage(nMode);
    // WDR is enabled on both video pages only from kZXQ1WdrFirmware on.
    if (IsWindowPage(pPage)) pPage->EnableIds(orvian1s::WdrGroup(), f >= kZXQ1WdrFirmware);
  }
  if (IsWindowPage(m_pAdvancedPage)) {
    m_pAdvancedPage->EnableIds({IDC_ZXQ1_LONG_EXPOSURE}, f >= kZXQ1LongExposureFirmware);
    m_pAdvancedPage->ShowOriginalWBValues();
  }
}

void CMySettingsZXQ1::EnableAllFields(BOOL bEnable, BOOL bResetFocus) {
  // StartRules stores the current focus again whenever a rules pass runs.
  if (bResetFocus) m_hLastFocus = nullptr;
  CWnd* pages[] = {m_pBasicPage, m_pMiscPage, m_pVideo1Page, m_pVideo2Page, m_pPhotoPage, m_pAdvancedPage};
  for (CWnd* pPage : pages) EnablePageChildren(pPage, bEnable);
  // After every child is enabled, the rules disable again whatever firmware or the current values
  // forbid. Disabling runs no rules.
  if (bEnable) EnableDisableFields();
}

// Camera

INT32* CMySettingsZXQ1::Record(CamRecordVersion nVersion) {
  // Versions 1 to kZXQ1Layouts map to the three arrays in order; for example, version 2 gives
  // m_paramsV2 with 57 words. Any other version gives null.
  INT32* records[] = {m_paramsV1, m_paramsV2, m_paramsV3};
  return nVersion >= 1 && nVersion <= kZXQ1Layouts ? records[nVersion - 1] : nullptr;
}

int CMySettingsZXQ1::ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile) {
  // All layouts are zeroed so that no words from an earlier read or write remain; only the
  // camera's own layout is then read.
  for (CamRecordVersion v = 1; v <= kZXQ1Layouts; ++v) std::fill_n(Record(v), ZXQ1WordCount(v), 0);
  const CamRecordVersion v = GetRecordVersion();
  return ReadRecord(pszDrive, Record(v), ZXQ1WordCount(v), pProfile, &ZXQ1ParamsToProfile, v);
}

int CMySettingsZXQ1::WriteToCamera(const wchar_t* pszDrive, int, const ProfileRecord* pProfile, CString* pMismatch) {
  // A null profile writes nothing and reports 0.
  if (!pProfile) return 0;
  const CamRecordVersion v = GetRecordVersion();
  return WriteRecord(pszDrive, Record(v), ZXQ1WordCount(v), *pProfile, &ZXQ1ProfileToParams, v, pMismatch);
}

int CMySettingsZXQ1::LogParamCompare(int nVersion, const INT32* pRead, CString* pMismatch) {
  INT32* pWritten = Record(nVersion);
  // An unknown version reports 0 without comparing.
  return pWritten ? CompareRecordWords(pWritten, pRead, ZXQ1WordCount(nVersion), pMismatch) : 0;
}

void CMySettingsZXQ1::BeforeRecordWrite(const wchar_t* pszDrive) {
  // A null or empty drive deletes nothing.
  if (!pszDrive || !pszDrive[0]) return;
  // From the card's root: "X:name" would name the drive's current folder instead.
  for (const wchar_t* pszName : kConfigFiles) {
    CString strPath;
    // Only the drive letter is used; for example, "E:" gives "E:\ZXQ01Config.txt".
    strPath.Format(L"%c:\\%s", pszDrive[0], pszName);
    DeleteConfigFile(strPath);
  }
}

void CMySettingsZXQ1::DeleteConfigFile(const wchar_t* pszPath) {
  sys::ICardFiles& files = sys::CardFiles();
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  // A file whose attributes cannot be read is treated as absent and raises no warning.
  if (!files.Attributes(pszPath, &data)) return;
  // The read-only flag is cleared first so that the delete can succeed on such a file.
  if (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
    ::SetFileAttributesW(pszPath, data.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY);
  const BOOL bDeleted = files.Delete(pszPath);
  // The warning also covers a delete that reports success while the file can still be found.
  if (!bDeleted || files.Attributes(pszPath, &data)) ShowMessage(IDS_ZXQ1_CONFIG_NOT_DELETED);
}
