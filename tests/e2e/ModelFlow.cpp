/*
 * Shared steps for the camera model tests, built on the harness's system and user actions. Field
 * tables with Differences compare profile records field by field. ModelFlow plugs a camera in,
 * chooses it, checks its notebook, and drives Set Parameters through the modal driver's steps,
 * reading each box's text. CardFlow snapshots the card's syscfg files so it can show that a failed
 * write left them as they were. The write and check helpers read the chosen camera, so
 * SelectCamera or PlugWebcam runs before them.
 */
#include "e2e/ModelFlow.h"

#include "engines/vendorcmd/Orvian1SRecords.h"
#include "pages_ids.h"
#include "support/FileBytes.h"

namespace e2e {

using P = ProfileRecord;

// Nine gains in three sets of red, green and blue.
const std::vector<Field> kCustomGains = {&P::ImgWhiteBalRed1, &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1,
                                         &P::ImgWhiteBalRed2, &P::ImgWhiteBalGreen2, &P::ImgWhiteBalBlue2,
                                         &P::ImgWhiteBalRed3, &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3};

// clang-format off
const std::vector<Field> kImageFields = {
    &P::AEAWBLock, &P::ImgWhiteBal, &P::ImgWhiteBalRed1, &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1,
    &P::ImgWhiteBalRed2, &P::ImgWhiteBalGreen2, &P::ImgWhiteBalBlue2, &P::ImgWhiteBalRed3, &P::ImgWhiteBalGreen3,
    &P::ImgWhiteBalBlue3, &P::ImgExposure, &P::ImgExposurePriority, &P::Metering, &P::ImgColorSetting,
    &P::ImgContrast, &P::ImgSaturation, &P::ImgSharpness};
// clang-format on

std::vector<int> Differences(const ProfileRecord& a, const ProfileRecord& b,
                             const std::vector<const std::vector<Field>*>& tables) {
  std::vector<int> diff;
  // The index runs on across tables: with {&kCustomGains, &kImageFields}, the custom gains are 0
  // to 8 and AEAWBLock is 9. A field present in both tables is reported under both of its numbers
  // when it differs.
  int i = 0;
  for (const std::vector<Field>* pTable : tables)
    for (Field f : *pTable) {
      if (a.*f != b.*f) diff.push_back(i);
      ++i;
    }
  return diff;
}

sim::SimSystem::UsbDrive ModelFlow::SelectCamera(wchar_t cLetter, const wchar_t* pszVid, const wchar_t* pszPid,
                                                 std::shared_ptr<sim::SimDevice> pCamera) {
  // Row 0 is taken as this camera's row, so the camera must be the first listed row.
  const sim::SimSystem::UsbDrive drive = AttachDrive(cLetter, pszVid, pszPid, Card(), std::move(pCamera));
  SelectRow(0);
  return drive;
}

void ModelFlow::PlugWebcam(std::shared_ptr<sim::SimWebcam> pCamera) {
  // Webcams are noticed only by the poll, hence the tick.
  m_webcams.Add(L"USB Camera", sim::WebcamDevicePath(L"2aad", L"6353"), L"", std::move(pCamera));
  Tick();
}

void ModelFlow::ExpectTabs(int nTabSet, const std::vector<std::wstring>& captions) {
  EXPECT_EQ(m_dlg->m_nTabSet, nTabSet);
  EXPECT_EQ(TabCaptions(), captions);
}

void ModelFlow::ExpectCover(const wchar_t* pszCover) {
  EXPECT_EQ(m_dlg->m_staticCover.GetWindowText(), CString(pszCover));
}

void ModelFlow::ExpectNotebook(int nTabSet, const std::vector<std::wstring>& captions, const wchar_t* pszCover) {
  ExpectTabs(nTabSet, captions);
  // One page must stand for each caption.
  EXPECT_EQ(m_dlg->m_subDlgs.GetPageCount(), static_cast<int>(captions.size()));
  ExpectCover(pszCover);
}

void ModelFlow::ExpectIdentified(int nCameraType, INT64 nFirmware, const std::wstring& strName,
                                 const std::wstring& strVersion) {
  // These asserts end only this helper on failure; the calling test goes on.
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, nCameraType);
  ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, nFirmware);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_NE(Info().find(strName), std::wstring::npos) << Info();
  EXPECT_NE(Info().find(strVersion), std::wstring::npos) << Info();
}

std::wstring ModelFlow::SetParameters() {
  std::wstring strBox;
  // The box is read, answered with OK, and must then be closed.
  ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
  return strBox;
}

void ModelFlow::WriteSucceeds() {
  // Safe removal is turned off so that no further step follows the write's box.
  m_dlg->m_settings.SafelyRemoveDevice = 0;
  const std::wstring strBox = SetParameters();
  EXPECT_NE(strBox.find(L"successfully updated"), std::wstring::npos) << strBox;
}

std::wstring ModelFlow::SetParametersOneBox() {
  std::wstring strBox;
  int nBoxes = 0;
  // Every box is answered and counted, so a second box fails the count check.
  ClickButton(IDOK, {AnswerEveryBox(&strBox, &nBoxes)});
  EXPECT_EQ(nBoxes, 1) << strBox;
  return strBox;
}

void ModelFlow::WriteRefused(sim::SimCamera& camera) {
  // The record is copied before the fault is added, so the last check shows that the refused write
  // changed nothing.
  const std::vector<BYTE> stored = camera.m_record;
  camera.m_faults.push_back({true, 3, 1, sim::SimFault::kSense, 0, -1});
  std::wstring strRefused, strMismatch;
  SetParametersRefused(&strRefused, &strMismatch);
  EXPECT_NE(strRefused.find(L"didn't allow me to set the parameters"), std::wstring::npos) << strRefused;
  EXPECT_NE(strMismatch.find(L"did not understand all the settings"), std::wstring::npos) << strMismatch;
  EXPECT_EQ(camera.m_record, stored);
}

void ModelFlow::KeepProfileAndSwitch(const wchar_t* pszName, const std::function<void()>& cameraValues,
                                     const std::function<void()>& profileValues) {
  // The new profile must become the selection before the switches are checked.
  CreateProfile(pszName);
  ASSERT_EQ(ComboSelection(), pszName);
  SelectProfile(L"Camera values");
  cameraValues();
  SelectProfile(pszName);
  profileValues();
}

void ModelFlow::WriteFirstVelkSet(sim::SimWebcam& camera, const std::function<CDialog*()>& basic,
                                  const std::function<CDialog*()>& misc, int nSafeRemoval) {
  ClickPageControl(misc(), IDC_V1_BEEPER_OFF);
  ClickPageControl(basic(), IDC_V1_DATEFMT_DMY);
  // Changed pages mark the camera values as modified; a successful write clears the mark again.
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  m_dlg->m_settings.SafelyRemoveDevice = nSafeRemoval;
  const std::wstring strBox = SetParameters();
  EXPECT_NE(strBox.find(L"successfully"), std::wstring::npos) << strBox;
  EXPECT_EQ(camera.m_params[67], 0);  // beeper
  EXPECT_EQ(camera.m_params[41], 2);  // date style DD/MM/YY
  EXPECT_NE(Info().find(L"date/time: 15 June 2026 / "), std::wstring::npos) << Info();
  EXPECT_TRUE(Checked(misc(), IDC_V1_BEEPER_OFF));
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

void ModelFlow::WriteThroughWebcamFault(sim::SimWebcam& camera, const WebcamFaultCase& c,
                                        const std::function<CDialog*()>& misc, int nBeeperOff, WORD nBeeperId,
                                        int nSafeRemoval) {
  ASSERT_NE(misc(), nullptr);
  ClickPageControl(misc(), nBeeperOff);
  switch (c.fault) {
    case WebcamFault::kSelectorFails:
      camera.m_nFailSelector = 11;
      // The fault is counted from the requests already made, so the write gets under way before it
      // meets the fault.
      camera.m_nFailSelectorFrom = camera.Requests(11).size() + 20;
      break;
    case WebcamFault::kUnplug:
      // The camera unplugs 30 requests after those already made.
      camera.m_nUnplugAfterRequests = camera.m_requests.size() + 30;
      break;
    case WebcamFault::kSilent:
      camera.m_bSilent = true;
      break;
  }
  m_dlg->m_settings.SafelyRemoveDevice = 0;
  const std::wstring strBox = SetParametersOneBox();
  EXPECT_NE(strBox.find(c.pszFirstBox), std::wstring::npos) << strBox;

  // The faults are cleared and the camera replugged; the tick lets the poll see it again.
  camera.m_nFailSelector = 0;
  camera.m_bSilent = false;
  camera.Replug();
  Tick();
  if (c.fault == WebcamFault::kUnplug && SelectedRow() != 0) {
    // The poll saw the camera leave while the box was up: it is chosen and changed again.
    SelectRow(0);
    ClickPageControl(misc(), nBeeperOff);
  }
  ASSERT_EQ(SelectedRow(), 0);
  // The screen kept what the user asked for.
  EXPECT_TRUE(Checked(misc(), nBeeperOff));
  // The second write must succeed from what the pages still hold.
  m_dlg->m_settings.SafelyRemoveDevice = nSafeRemoval;
  const std::wstring strAgain = SetParameters();
  EXPECT_NE(strAgain.find(L"successfully"), std::wstring::npos) << strAgain;
  EXPECT_EQ(camera.m_params[nBeeperId], 0);
}

void CardFlow::ReattachAndSelect(sim::SimCardCamera& camera) {
  // Each change is announced on its own, so the list sees the camera leave before it returns.
  camera.Detach();
  DeviceChange();
  camera.Attach();
  DeviceChange();
  SelectRow(0);
}

std::map<std::wstring, std::string> CardFlow::CardFiles() const {
  std::map<std::wstring, std::string> files;
  WIN32_FIND_DATAW data;
  // A missing syscfg folder gives an empty map; subfolders are skipped.
  HANDLE h = ::FindFirstFileW((m_card.Path() + L"\\syscfg\\*").c_str(), &data);
  if (h == INVALID_HANDLE_VALUE) return files;
  do
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      files[data.cFileName] = testsupport::ReadFileBytes(m_card.Path() + L"\\syscfg\\" + data.cFileName);
  while (::FindNextFileW(h, &data));
  ::FindClose(h);
  return files;
}

ProfileRecord CardFlow::Screen() {
  ProfileRecord p;
  // The profile is built from what the pages show now, not from the camera.
  m_dlg->GetScreenProfile(&p);
  return p;
}

void CardFlow::WriteFromEnabledButton() {
  EXPECT_TRUE(Enabled(IDOK));
  WriteSucceeds();
}

std::wstring CardFlow::WriteMeetsCardFault(sim::SimCardCamera& camera, const CardFault& f,
                                           std::vector<ModalDriver::Step> whileUp) {
  // The files are taken before the fault, so the write must leave them byte for byte.
  const std::map<std::wstring, std::string> files = CardFiles();
  sim::SimCardFiles& card = camera.Files();
  card.m_bWriteProtected = f.bWriteProtected;
  // A zero nFullFrom leaves the card with room. Otherwise the count starts at the creations
  // already made: with 4 made and nFullFrom 2, creations from the sixth on fail.
  if (f.nFullFrom) card.m_nFullFromCreate = card.m_nCreates + f.nFullFrom;
  std::wstring strBox;
  std::vector<ModalDriver::Step> steps = {ModalDriver::Read(&strBox)};
  // The caller's steps run while the box is still up, before it is answered.
  steps.insert(steps.end(), whileUp.begin(), whileUp.end());
  steps.push_back(ModalDriver::Click(IDOK));
  steps.push_back(ModalDriver::Closed());
  ClickButton(IDOK, std::move(steps));
  EXPECT_NE(strBox.find(f.pszMessage), std::wstring::npos) << strBox;
  // Write protection is dropped so the rest of the test meets a writable card.
  card.m_bWriteProtected = false;
  EXPECT_EQ(CardFiles(), files);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  return strBox;
}

std::vector<INT32> Orvian1SRecordWords(INT64 nFirmware, const ProfileRecord& p) {
  const CamRecordVersion v = Orvian1SRecordVersion(nFirmware);
  // The record version comes from the firmware; the words are sized by it and zeroed before the
  // profile fills them.
  std::vector<INT32> words(Orvian1SWordCount(v), 0);
  Orvian1SProfileToParams(v, p, words.data());
  // The first word is dropped, so a record of N words gives N-1.
  return std::vector<INT32>(words.begin() + 1, words.end());
}

}  // namespace e2e
