// A camera whose firmware the program cannot read, or only shows, is never written: Set
// Parameters stays shut whatever came before (a camera that could be written, the drive
// list filled again), and a write that reaches the window anyway, pressed on the shut
// button, sent as a command, or asked for by the restore after a firmware installation,
// leaves the camera alone; a webcam's clock is not set from the information line either.
#include <functional>
#include <memory>
#include <ostream>

#include "e2e/ModelFlow.h"
#include "maindlg_ids.h"
#include "sim/SimOrvian1S.h"
#include "sim/SimZXQ1.h"

namespace e2e {
namespace {

// A model with firmware the program writes and firmware it must not write.
struct ModelCase {
  const char* name;
  const wchar_t* pszVid;
  const wchar_t* pszPid;
  INT64 nWritten;
  INT64 nNotWritten;
  const wchar_t* pszStatus;  // in the status text of the camera not written
  std::function<std::shared_ptr<sim::SimCamera>(INT64)> make;
};
void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

class Unsupported : public ModelFlow {
 protected:
  std::shared_ptr<sim::SimWebcam> m_webcam;

  // Set Parameters clicked on the button itself, then sent as the button's command; the
  // texts of the boxes either brings.
  std::wstring PressSetParameters() {
    m_dlg->m_settings.SafelyRemoveDevice = 0;
    std::wstring texts;
    {
      ModalDriver driver({AnswerEveryBox(&texts, nullptr, true)}, MainWindow());
      ::SendMessageW(::GetDlgItem(m_dlg->m_hWnd, IDOK), BM_CLICK, 0, 0);
      testsupport::PumpPending();
      EXPECT_TRUE(driver.WaitFinished());
    }
    ClickButton(IDOK, {AnswerEveryBox(&texts, nullptr, true)});
    return texts;
  }
  std::wstring StatusText() const { return m_dlg->m_staticStatus.GetWindowText().GetString(); }
};

class UnsupportedAfterSupported : public Unsupported, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(UnsupportedAfterSupported, IsNeverWritten) {
  const ModelCase& c = GetParam();
  Start();
  const std::shared_ptr<sim::SimCamera> pWritten = c.make(c.nWritten);
  const std::shared_ptr<sim::SimCamera> pNotWritten = c.make(c.nNotWritten);
  AttachDrive(L'F', c.pszVid, c.pszPid, Card(), pWritten);
  AttachDrive(L'G', c.pszVid, c.pszPid, Card(), pNotWritten);
  ASSERT_EQ(Rows().size(), 2u);
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, c.nWritten);
  ASSERT_TRUE(Enabled(IDOK));

  SelectRow(1);
  ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, c.nNotWritten);
  EXPECT_TRUE(m_dlg->m_staticStatus.IsWindowVisible());
  EXPECT_NE(StatusText().find(c.pszStatus), std::wstring::npos) << StatusText();
  EXPECT_FALSE(Enabled(IDOK));
  EXPECT_FALSE(Shown(IDC_MAIN_COVER));
  Picture(std::wstring(L"e2e_unsupported_") + std::wstring(c.name, c.name + strlen(c.name)) + L"_after_supported");

  const size_t nCommands = pNotWritten->m_commands.size();
  EXPECT_EQ(PressSetParameters(), L"");
  EXPECT_EQ(pNotWritten->m_commands.size(), nCommands);
  EXPECT_EQ(pNotWritten->m_nRecordWrites, 0);
  EXPECT_EQ(pWritten->m_nRecordWrites, 0);
  EXPECT_FALSE(Enabled(IDOK));
}

INSTANTIATE_TEST_SUITE_P(
    Models, UnsupportedAfterSupported,
    ::testing::Values(ModelCase{"orvian1s", sim::kOrvian1SVid, sim::kOrvian1SPid, 1022, 1016, L"not supported",
                                [](INT64 n) { return std::make_shared<sim::SimOrvian1SCamera>(n); }},
                      ModelCase{"zxq1", sim::kZXQ1Vid, sim::kZXQ1Pid, 7, 8, L"cannot be changed",
                                [](INT64 n) { return std::make_shared<sim::SimZXQ1Camera>(n); }}),
    ByName());

TEST_F(Unsupported, VelkPlusStaysShutWhenTheDriveListIsFilledAgain) {
  Start();
  m_webcam = sim::SimWebcam::MakeVelkPlus("S2013");
  PlugWebcam(m_webcam);
  ASSERT_EQ(Rows().size(), 1u);
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIANVELKL);
  ASSERT_NE(StatusText().find(L"not supported"), std::wstring::npos) << StatusText();
  ASSERT_FALSE(Enabled(IDOK));

  // A USB stick plugged in: the list is read again and the camera stays selected.
  AttachDrive(L'E', L"0781", L"5567", Card(), sim::SimCamera::PlainDrive());
  ASSERT_EQ(Rows().size(), 2u);
  ASSERT_EQ(m_dlg->m_strDrive, CString(L"1"));
  EXPECT_FALSE(Enabled(IDOK));
  Picture(L"e2e_unsupported_velkl_after_refill");

  const size_t nRequests = m_webcam->m_requests.size();
  EXPECT_EQ(PressSetParameters(), L"");
  EXPECT_EQ(m_webcam->m_requests.size(), nRequests);

  // Its clock is not set either, not even with Alt held: the line offers no set.
  HoverInfoLine();
  EXPECT_FALSE(m_dlg->m_bHandCursor);
  for (bool bAlt : {false, true}) {
    HoldAlt(bAlt);
    std::wstring texts;
    ClickInfoLine({AnswerEveryBox(&texts, nullptr, true)});
    HoldAlt(false);
    EXPECT_EQ(texts, L"") << bAlt;
  }
  EXPECT_EQ(m_webcam->m_requests.size(), nRequests);
}

TEST_F(Unsupported, RestoreAfterInstallingUnsupportedFirmwareWritesNothing) {
  Start();
  SelectCamera(L'F', sim::kOrvian1SVid, sim::kOrvian1SPid, std::make_shared<sim::SimOrvian1SCamera>(1022));
  ASSERT_EQ(msg::SendLocal(m_dlg->m_hWnd, WM_SAVE_CAMERA_SETTINGS), 1);

  // The camera comes back with firmware the program cannot read.
  DetachDrive(L'F');
  auto pAfter = std::make_shared<sim::SimOrvian1SCamera>(1016);
  AttachDrive(L'F', sim::kOrvian1SVid, sim::kOrvian1SPid, Card(), pAfter);
  EXPECT_EQ(msg::SendLocalText(m_dlg->m_hWnd, WM_RESTORE_CAMERA_SETTINGS, L"F:\\"), 0);
  EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, 1016);
  EXPECT_EQ(pAfter->m_nRecordWrites, 0);
  EXPECT_FALSE(Enabled(IDOK));
}

}  // namespace
}  // namespace e2e
