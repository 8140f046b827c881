// The camera clock in the information line of a selected webcam-mode camera: it moves on
// with the camera's own clock, however many reads the selection needed to get it and after
// a click beside the drive rows. A clock that never reads a valid date is set only on purpose.
#include <cstdio>
#include <utility>

#include "e2e/Harness.h"
#include "maindlg_ids.h"

namespace e2e {
namespace {

constexpr ULONG kClockSetSelector = 13;

class ClockLine : public Harness {
 protected:
  // Plugs the camera in alone, with its clock on the PC's time, and lets the poll list it.
  std::shared_ptr<sim::SimWebcam> PlugInOnPcTime(sim::WebcamModel model) {
    m_webcams.Clear();
    Tick();
    std::shared_ptr<sim::SimWebcam> pCamera = AttachWebcam(model);
    SYSTEMTIME t;
    m_system.m_clock.LocalTime(&t);
    const int anNow[6] = {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
    pCamera->SetClock(anNow);
    Tick();
    return pCamera;
  }
  // Time passes on the PC; a camera's running clock goes with it.
  void TimePasses(int nSeconds) { m_system.m_clock.Wait(static_cast<DWORD>(nSeconds) * 1000); }
  // The camera's time of day now, as the line writes it.
  static std::wstring CameraTimeText(const sim::SimWebcam& camera) {
    int an[6];
    camera.CameraClock(an);
    wchar_t sz[16];
    swprintf(sz, 16, L"%02d:%02d:%02d", an[3], an[4], an[5]);
    return sz;
  }
  // The background the window gives the information line.
  COLORREF InfoBackground() const {
    HDC hDC = ::GetDC(m_dlg->m_staticInfo.m_hWnd);
    m_dlg->SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hDC),
                       reinterpret_cast<LPARAM>(m_dlg->m_staticInfo.m_hWnd));
    const COLORREF clr = ::GetBkColor(hDC);
    ::ReleaseDC(m_dlg->m_staticInfo.m_hWnd, hDC);
    return clr;
  }
  // A click on the line; the text of a box it brings, which is closed.
  std::wstring ClickLineForBox() {
    std::wstring strBox;
    ClickInfoLine({[&strBox](HWND hBox) {
      if (hBox) {
        strBox = ModalDriver::AllText(hBox);
        ::PostMessageW(hBox, WM_COMMAND, IDCANCEL, 0);
      }
      return true;
    }});
    return strBox;
  }
};

// The camera's clock is not up at the selection's first read; the read once more finds it,
// and the line shows and runs from that read. The clock is right, so a plain click on the
// line leaves it alone.
TEST_F(ClockLine, AClockReadOnlyOnTheRetryShowsAndRuns) {
  Start();
  const std::pair<sim::WebcamModel, const char*> models[] = {
      {sim::WebcamModel::kPirl, "Pirl"}, {sim::WebcamModel::kVelk, "Velk"}, {sim::WebcamModel::kVelkPlus, "Velk Plus"}};
  for (const auto& [model, pszName] : models) {
    SCOPED_TRACE(pszName);
    std::shared_ptr<sim::SimWebcam> pCamera = PlugInOnPcTime(model);
    pCamera->m_nBlankClockDates = 2;  // the identification's read and the selection's first
    SelectRow(0);
    ASSERT_EQ(pCamera->m_nBlankClockDates, 0u);
    EXPECT_NE(Info().find(L"\x25CF Camera date/time: "), std::wstring::npos) << Info();
    EXPECT_FALSE(m_dlg->m_bClockDiffers);

    TimePasses(7);
    Tick(2);
    EXPECT_NE(Info().find(CameraTimeText(*pCamera)), std::wstring::npos) << Info();
    if (model == sim::WebcamModel::kVelk) Picture(L"e2e_clock_line_after_retry");

    EXPECT_EQ(ClickLineForBox(), L"");
    EXPECT_TRUE(pCamera->Requests(kClockSetSelector).empty());
  }
}

// The camera's clock reads no valid date on any read: the line names the camera with its
// retry note, without the warning colour, and offers no clock set; a plain click leaves the
// camera alone, and only a click with Alt sets its clock.
TEST_F(ClockLine, AClockNeverReadIsSetOnlyOnPurpose) {
  Start();
  struct Case {
    sim::WebcamModel model;
    const char* pszName;
    const wchar_t* pszNote;  // the Pirl's line has none
  };
  const Case cases[] = {{sim::WebcamModel::kPirl, "Pirl", L"Retry"},
                        {sim::WebcamModel::kVelk, "Velk", L"([...Retry=1] "},
                        {sim::WebcamModel::kVelkPlus, "Velk Plus", L"([..Retry=1] "}};
  for (const auto& [model, pszName, pszNote] : cases) {
    SCOPED_TRACE(pszName);
    std::shared_ptr<sim::SimWebcam> pCamera = PlugInOnPcTime(model);
    pCamera->m_nBlankClockDates = 100;
    SelectRow(0);
    ASSERT_EQ(m_dlg->m_strDrive, CString(L"1"));
    EXPECT_EQ(Info().find(pszNote) != std::wstring::npos, model != sim::WebcamModel::kPirl) << Info();
    EXPECT_EQ(Info().find(L"date/time"), std::wstring::npos) << Info();
    EXPECT_FALSE(m_dlg->m_bClockDiffers);
    EXPECT_FALSE(m_dlg->m_bClockOffsetValid);
    EXPECT_EQ(m_dlg->m_llClockOffset, 0);
    EXPECT_NE(InfoBackground(), RGB(255, 255, 0));
    HoverInfoLine();
    EXPECT_FALSE(m_dlg->m_bHandCursor);
    EXPECT_EQ(m_dlg->m_wndTip.m_strTip.Find(L"date and time"), -1) << m_dlg->m_wndTip.m_strTip.ToAnsi();
    if (model == sim::WebcamModel::kVelk) Picture(L"e2e_clock_line_never_read");

    EXPECT_EQ(ClickLineForBox(), L"");
    EXPECT_TRUE(pCamera->Requests(kClockSetSelector).empty());

    HoldAlt(true);
    const std::wstring strBox = ClickLineForBox();
    HoldAlt(false);
    EXPECT_NE(strBox.find(L"set successfully"), std::wstring::npos) << strBox;
    EXPECT_EQ(pCamera->Requests(kClockSetSelector).size(), 2u);  // date and time
  }
}

// A click beside the rows selects the camera's row again without reading it: the line keeps
// running, and a clock that differs keeps its warning.
TEST_F(ClockLine, AClickBesideTheRowsKeepsTheLineRunning) {
  Start();
  std::shared_ptr<sim::SimWebcam> pCamera = PlugInOnPcTime(sim::WebcamModel::kVelk);
  const int anBehind[6] = {2026, 6, 1, 12, 0, 0};
  pCamera->SetClock(anBehind);
  SelectRow(0);
  ASSERT_TRUE(m_dlg->m_bClockDiffers);
  ASSERT_NE(Info().find(L"WARNING"), std::wstring::npos) << Info();
  const size_t nRequests = pCamera->m_requests.size();

  SelectRow(-1);
  EXPECT_EQ(SelectedRow(), 0);
  TimePasses(7);
  Tick(2);
  EXPECT_NE(Info().find(L"WARNING! Camera date/time: "), std::wstring::npos) << Info();
  EXPECT_NE(Info().find(CameraTimeText(*pCamera)), std::wstring::npos) << Info();
  EXPECT_TRUE(m_dlg->m_bClockDiffers);
  EXPECT_EQ(pCamera->m_requests.size(), nRequests);  // kept, not read again
  Picture(L"e2e_clock_line_beside_rows");
}

}  // namespace
}  // namespace e2e
