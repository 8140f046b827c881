// A camera whose values cannot be read, or whose firmware the program cannot read, shows the
// defaults on its pages, never the values of the camera selected before (two cameras of one
// notebook share its pages): Set Parameters writes what the pages show. A selection that ends
// without a camera shuts Set Parameters, whatever the camera before left it.
#include <memory>
#include <string>
#include <vector>

#include "camera/CMyCamLink.h"
#include "e2e/ModelFlow.h"
#include "maindlg_ids.h"
#include "pages/pirl2/CDlgOrvian1SAdvanced.h"
#include "pages/pirl2/CDlgOrvian1SFrame1.h"
#include "pages/pirl2/CDlgOrvian1SPhoto.h"
#include "pages/pirl2/CDlgOrvian1SVid1.h"
#include "pages_ids.h"
#include "sim/SimOrvian1S.h"
#include "sim/SimRa32.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

constexpr INT64 kRead = 1022;
constexpr INT64 kNotSupported = 1016;

ProfileRecord Defaults(INT64 nFirmware) {
  ProfileRecord p;
  SetProfileDefaults(&p, CString(), FALSE, CAMERA_TYPE_ORVIAN1S, nFirmware);
  return p;
}

// The first camera's values: on four pages, each unlike the defaults, and every value one
// the pages can show.
ProfileRecord FirstCameraValues() {
  ProfileRecord p = Defaults(kRead);
  p.ImgExposure = 20;
  p.VideoQuality1 = 20;
  p.PhotoSize = 0;
  p.ImgSharpness = 80;
  p.PowerOnRecordExt = 1;
  return p;
}

class FailedRead : public CardFlow {
 protected:
  std::shared_ptr<sim::SimOrvian1SCamera> m_first;
  testsupport::TempFolder m_secondCard;
  std::unique_ptr<sim::SimCardCamera> m_cardCamera;

  void TearDown() override {
    CardFlow::TearDown();
    m_cardCamera.reset();
  }
  // The Orvian 1S at F, holding its own values, chosen and read.
  void SelectFirstCamera() {
    m_first = std::make_shared<sim::SimOrvian1SCamera>(kRead, Orvian1SRecordWords(kRead, FirstCameraValues()));
    AttachDrive(L'F', sim::kOrvian1SVid, sim::kOrvian1SPid, Card(), m_first);
    SelectRow(RowOf(L'F'));
    ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, kRead);
    ASSERT_TRUE(Enabled(IDOK));
    ExpectFirstCameraValues(true);
  }
  // The pages show the first camera's values, or (bFirst false) the defaults.
  void ExpectFirstCameraValues(bool bFirst) {
    const ProfileRecord p = bFirst ? FirstCameraValues() : Defaults(kRead);
    CDialog* pBasic = BuiltPage<CDlgOrvian1SFrame1>(*m_dlg);
    CDialog* pVideo = BuiltPage<CDlgOrvian1SVid1>(*m_dlg);
    CDialog* pPhoto = BuiltPage<CDlgOrvian1SPhoto>(*m_dlg);
    auto* pAdvanced = static_cast<CDlgOrvian1SAdvanced*>(BuiltPage<CDlgOrvian1SAdvanced>(*m_dlg));
    ASSERT_TRUE(pBasic && pVideo && pPhoto && pAdvanced);
    // Bit rate 0 is the camera's own: the box is ticked.
    EXPECT_EQ(Checked(pVideo, IDC_P2_QUALITY_DEFAULT), p.VideoQuality1 == 0);
    if (p.VideoQuality1 != 0) {
      EXPECT_EQ(PageText(pVideo, IDC_P2_QUALITY_EDIT), std::to_wstring(p.VideoQuality1));
    }
    EXPECT_EQ(Checked(pPhoto, IDC_P2_PHOTOSIZE_1440), p.PhotoSize == 2);
    EXPECT_EQ(pAdvanced->SliderPos(IDC_P2_SHARP_SLIDER), p.ImgSharpness);
    EXPECT_EQ(Checked(pBasic, IDC_O1S_AUTOREC_EXTERNAL), p.PowerOnRecordExt == 1);
  }
};

// The second camera of the same firmware does not answer the read: its pages show the
// defaults, and Set Parameters, still open for it, writes the defaults into it.
TEST_F(FailedRead, ASecondCameraThatCannotBeReadGetsTheDefaults) {
  Start();
  SelectFirstCamera();
  auto pSecond = std::make_shared<sim::SimOrvian1SCamera>(kRead);
  AttachDrive(L'G', sim::kOrvian1SVid, sim::kOrvian1SPid, Card(), pSecond);
  pSecond->m_faults.push_back({true, kCamOpResponse, kCamReadParameters, sim::SimFault::kSense});
  SelectRow(RowOf(L'G'));
  ASSERT_EQ(m_dlg->m_strDrive, CString(L"G"));
  ExpectFirstCameraValues(false);
  EXPECT_FALSE(m_dlg->m_staticStatus.IsWindowVisible());
  EXPECT_TRUE(Enabled(IDOK));
  Picture(L"e2e_failed_read_after_read");

  // The camera answers again; what the user writes now is what the pages show.
  pSecond->m_faults.clear();
  WriteSucceeds();
  ASSERT_EQ(pSecond->m_nRecordWrites, 1);
  const std::vector<BYTE> written = pSecond->m_record;
  EXPECT_NE(written, m_first->m_record);
  // The defaults as the pages carry them: Set Default Values and a write give the same.
  ClickButton(IDC_MAIN_SET_DEFAULTS);
  WriteSucceeds();
  ASSERT_EQ(pSecond->m_nRecordWrites, 2);
  EXPECT_EQ(pSecond->m_record, written);
  EXPECT_EQ(m_first->m_nRecordWrites, 0);
}

// Firmware the program cannot read, after a camera it read: the defaults, not the values of
// the camera before, stand behind the status text.
TEST_F(FailedRead, FirmwareNotSupportedAfterACameraReadShowsTheDefaults) {
  Start();
  SelectFirstCamera();
  auto pSecond = std::make_shared<sim::SimOrvian1SCamera>(kNotSupported);
  AttachDrive(L'G', sim::kOrvian1SVid, sim::kOrvian1SPid, Card(), pSecond);
  SelectRow(RowOf(L'G'));
  ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, kNotSupported);
  ASSERT_TRUE(m_dlg->m_staticStatus.IsWindowVisible());
  ExpectFirstCameraValues(false);
  EXPECT_FALSE(Enabled(IDOK));
  Picture(L"e2e_failed_read_not_supported_after_read");
}

// A card whose selection gives up (its configuration file reads short) or that is not read
// at all (an exFAT #32 card) leaves Set Parameters shut.
TEST_F(FailedRead, SelectionsEndingWithoutACameraShutSetParameters) {
  Start();
  m_dlg->m_settings.O2Timeout1 = 20;
  m_dlg->m_settings.O2Timeout2 = 20;
  SelectFirstCamera();

  auto pOrvian2 = std::make_unique<sim::SimOrvian2Camera>(m_system, m_clock, L'X', m_card.Path(), 6, "2.0.6", 2000006);
  ASSERT_TRUE(pOrvian2->Ok());
  pOrvian2->m_bNoConfigFile = true;
  pOrvian2->Files().m_strShortRead = L"DvConfigs.bin";
  pOrvian2->Files().m_nShortReadBytes = 100;
  m_cardCamera = std::move(pOrvian2);
  DeviceChange();
  {
    ModalDriver driver({ModalDriver::Click(IDOK), ModalDriver::Closed()}, MainWindow());
    SelectRow(RowOf(L'X'));
    EXPECT_TRUE(driver.WaitFinished());
  }
  ASSERT_TRUE(m_dlg->m_strDrive.IsEmpty());
  EXPECT_FALSE(Enabled(IDOK));

  SelectRow(RowOf(L'F'));
  ASSERT_TRUE(Enabled(IDOK));
  // Card cameras stand in for the card seam one at a time: the first goes before the next.
  m_cardCamera.reset();
  auto pRa32 = std::make_unique<sim::SimRa32Camera>(m_system, m_clock, L'T', m_secondCard.Path(), "1.0.19", 1000019);
  ASSERT_TRUE(pRa32->Ok());
  pRa32->Detach();
  pRa32->m_strFileSystem = L"exFAT";
  pRa32->Attach();
  m_cardCamera = std::move(pRa32);
  DeviceChange();
  {
    // The card is not read; the user does not want it formatted.
    std::wstring strBox;
    ModalDriver driver({ModalDriver::Read(&strBox), ModalDriver::Click(IDNO), ModalDriver::Closed()}, MainWindow());
    SelectRow(RowOf(L'T'));
    EXPECT_TRUE(driver.WaitFinished());
    EXPECT_NE(strBox.find(L"FAT32"), std::wstring::npos) << strBox;
  }
  EXPECT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_NONE);
  EXPECT_FALSE(Enabled(IDOK));
  Picture(L"e2e_failed_read_exfat_after_read");
}

}  // namespace
}  // namespace e2e
