// The family logo beside the notebook for a drive known only by its configuration kind: a
// camera in drive mode shows it, a kind outside the logo's kinds does not.
#include <string>

#include "e2e/Harness.h"
#include "maindlg_ids.h"

namespace e2e {
namespace {

class Logo : public Harness {};

TEST_F(Logo, APirlInDriveModeShowsTheFamilyLogo) {
  testsupport::TempFolder card;
  Start();
  AttachCard(L'X', card.Path(), L"2aad", L"6351");
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_NONE);
  ASSERT_EQ(m_dlg->m_CameraInfo.nConfigKind, CONFIG_KIND_PIRL_DISK);
  EXPECT_TRUE(Shown(IDC_MAIN_LOGO));
  EXPECT_FALSE(Shown(IDC_MAIN_BADGE));
  Picture(L"e2e_logo_pirl_drive_mode");
}

// Kinds the identification does not give today: the record is set as it would leave it and
// the notebook built as a selection builds it.
TEST_F(Logo, OnlyTheKindsThreeToElevenShowIt) {
  Start();
  for (int nKind = 1; nKind < CAMERA_TYPE_COUNT; ++nKind) {
    SCOPED_TRACE("kind " + std::to_string(nKind));
    CameraInfo& info = m_dlg->m_CameraInfo;
    info.nCameraType = CAMERA_TYPE_NONE;
    info.nConfigKind = nKind;
    info.nFirmwareVersion = 0;
    m_dlg->CreateSubDialogs(FALSE);
    testsupport::PumpPending();
    EXPECT_EQ(Shown(IDC_MAIN_LOGO), nKind >= 3 && nKind <= 11);
    EXPECT_FALSE(Shown(IDC_MAIN_BADGE));
    if (nKind == 12) Picture(L"e2e_logo_kind12_none");
  }
}

}  // namespace
}  // namespace e2e
