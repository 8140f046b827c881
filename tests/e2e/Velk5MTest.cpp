// The Velk 5M model in the real main window: the camera listed, selected and identified,
// its tab set by firmware, its pages filled from the card.
#include "tests/e2e/Harness.h"

#include "pages_ids.h"
#include "sim/SimVelk5M.h"

namespace e2e {
namespace {

class Velk5M : public Harness {
 protected:
  // A camera of the firmware listed, selected and read; bImagePages: the set has six tabs.
  void ShowCamera(const char* pszVersion, long long nFirmware, bool bImagePages) {
    Start();
    testsupport::TempFolder card;
    sim::StepClock clock;
    sim::SimVelk5MCamera camera(m_system, clock, L'Y', card.Path(), pszVersion, nFirmware);
    camera.m_settings.PowerOff = 2;
    camera.m_settings.ImgWhiteBalRed2 = 484;
    camera.WriteConfigFile();
    DeviceChange();
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].model, L"Orvian Velk 5M");
    SelectRow(0);
    EXPECT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_VELK5M);
    EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, nFirmware);
    ASSERT_NE(m_dlg->m_pDlgVelk5M_Frame1, nullptr);
    EXPECT_EQ(m_dlg->m_pDlgVelk5M_CustomWB != nullptr, bImagePages);
    EXPECT_EQ(::IsDlgButtonChecked(m_dlg->m_pDlgVelk5M_Frame1->m_hWnd, IDC_V5M_POWEROFF_1M), BST_CHECKED);
    Picture(std::wstring(L"e2e_velk5m_") + (bImagePages ? L"six_tabs" : L"four_tabs"));
    camera.Detach();
    DeviceChange();
  }
};

TEST_F(Velk5M, FirmwareWithoutImageSettingsHasFourTabs) { ShowCamera("1.0.1.3", 1000001003, false); }

TEST_F(Velk5M, FirmwareWithImageSettingsHasSixTabs) { ShowCamera("1.0.2.1", 1000002001, true); }

}  // namespace
}  // namespace e2e
