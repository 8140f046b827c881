// A camera whose firmware the program cannot read, or only shows, is never written: Set
// Parameters stays shut whatever came before (a camera that could be written, the drive
// list filled again), and a write that reaches the window anyway, pressed on the shut
// button, sent as a command, or asked for by the restore after a firmware installation,
// leaves the camera alone; a webcam's clock is not set from the information line either.
// The status text that says why stays readable over the page after the window is redrawn.
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "e2e/ModelFlow.h"
#include "maindlg_ids.h"
#include "sim/SimOrvian1S.h"
#include "sim/SimZXQ1.h"
#include "support/Gallery.h"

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

  // Pixels of the overlay's red where the overlay lies over the shown page, in a capture of
  // the window taken after all of it was redrawn (erased, every child painted): what the
  // user reads, whatever the sibling order says.
  int StatusPixelsOverPage(HWND hPage) const {
    testsupport::PumpPending();
    int w = 0, h = 0;
    std::vector<BYTE> pixels;
    if (!testsupport::CaptureWindow(m_dlg->m_hWnd, {}, w, h, pixels)) return -1;
    CRect rcWindow, rcStatus, rcPage, rc;
    m_dlg->GetWindowRect(&rcWindow);
    m_dlg->m_staticStatus.GetWindowRect(&rcStatus);
    ::GetWindowRect(hPage, &rcPage);
    rc.IntersectRect(rcStatus, rcPage);
    rc.OffsetRect(-rcWindow.left, -rcWindow.top);
    rc.IntersectRect(rc, CRect(0, 0, w, h));
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) {
        const BYTE* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];  // BGRX
        if (p[2] == 255 && p[1] == 0 && p[0] == 0) ++n;
      }
    return n;
  }

  // The overlay comes directly after the shown page in the sibling order and its text is on
  // the screen over the page.
  void ExpectStatusOverPage() {
    const int n = m_dlg->m_subDlgs.m_nCurrent;
    ASSERT_GE(n, 0);
    const HWND hPage = m_dlg->m_subDlgs.m_arrPages[static_cast<size_t>(n)]->m_hWnd;
    ASSERT_TRUE(::IsWindowVisible(hPage));
    ASSERT_TRUE(m_dlg->m_staticStatus.IsWindowVisible());
    EXPECT_EQ(::GetWindow(hPage, GW_HWNDNEXT), m_dlg->m_staticStatus.m_hWnd);
    // The text's strokes, not a stray pixel: a short text at the smallest size has hundreds.
    EXPECT_GT(StatusPixelsOverPage(hPage), 100) << StatusText();
  }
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
  ExpectStatusOverPage();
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
  ExpectStatusOverPage();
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

// The user turns to another tab while the status text shows: the text stays over the page
// now shown. With no page shown the text is at the top of the sibling order.
TEST_F(Unsupported, StatusTextStaysOverThePageOfAnotherTab) {
  Start();
  SelectCamera(L'F', sim::kOrvian1SVid, sim::kOrvian1SPid, std::make_shared<sim::SimOrvian1SCamera>(1016));
  ASSERT_NE(StatusText().find(L"not supported"), std::wstring::npos) << StatusText();
  ASSERT_GT(m_dlg->m_tabCtrl.GetItemCount(), 1);
  m_dlg->m_tabCtrl.SendMessage(TCM_SETCURFOCUS, 1);
  NMHDR nm = {m_dlg->m_tabCtrl.m_hWnd, IDC_MAIN_TABS, static_cast<UINT>(TCN_SELCHANGE)};
  m_dlg->SendMessage(WM_NOTIFY, IDC_MAIN_TABS, reinterpret_cast<LPARAM>(&nm));
  testsupport::PumpPending();
  ASSERT_EQ(m_dlg->m_nLastTab, 1);
  ExpectStatusOverPage();

  m_dlg->m_subDlgs.m_arrPages[static_cast<size_t>(m_dlg->m_subDlgs.m_nCurrent)]->ShowWindow(SW_HIDE);
  EXPECT_TRUE(msg::ShowStatusText(m_dlg->m_hWnd, 1));
  EXPECT_EQ(::GetWindow(m_dlg->m_hWnd, GW_CHILD), m_dlg->m_staticStatus.m_hWnd);
  EXPECT_TRUE(m_dlg->m_staticStatus.IsWindowVisible());
}

}  // namespace
}  // namespace e2e
