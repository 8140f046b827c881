/*
 * The Plus twin of the Velk's video page, which moves the frame-rate buttons by firmware.
 * TakeRateCells records the client rectangle of each of the nine rates per mode as the layout
 * places them. ArrangeFrameRates, reached on focus through the base and after each resize, shows
 * 240 fps only for firmware 1 to 2004. Otherwise it shifts every other rate into the cell of the
 * rate before it.
 */
#include "pages/velk/CDlgVelkL1Vid1.h"

#include "pages_ids.h"

namespace {

constexpr LONGLONG kRate240Firmware = 2004;

// The rates of each mode in the order of their places.
const int kRates[2][9] = {
    {IDC_V1_FPS1_240, IDC_V1_FPS1_120, IDC_V1_FPS1_60, IDC_V1_FPS1_30, IDC_V1_FPS1_100, IDC_V1_FPS1_50, IDC_V1_FPS1_48,
     IDC_V1_FPS1_25, IDC_V1_FPS1_24},
    {IDC_V1_FPS2_240, IDC_V1_FPS2_120, IDC_V1_FPS2_60, IDC_V1_FPS2_30, IDC_V1_FPS2_100, IDC_V1_FPS2_50, IDC_V1_FPS2_48,
     IDC_V1_FPS2_25, IDC_V1_FPS2_24},
};

}  // namespace

CDlgVelkL1Vid1::CDlgVelkL1Vid1(const PageContext& ctx) : CDlgVelk1Vid1(ctx, IDD_VELKL1_VID1, true) {}

const MessageMap* CDlgVelkL1Vid1::GetMessageMap() const {
  static const MessageMap map(CDlgVelk1Vid1::GetMessageMap(), {msg::Size(&CDlgVelkL1Vid1::OnSize)});
  return &map;
}

void CDlgVelkL1Vid1::OnInitPage() {
  CDlgVelk1Vid1::OnInitPage();
  TakeRateCells();
}

void CDlgVelkL1Vid1::OnSize(UINT nType, int cx, int cy) {
  // The cells are taken again before arranging, since the layout has just repositioned every rate.
  CSettingsPage::OnSize(nType, cx, cy);
  TakeRateCells();
  ArrangeFrameRates();
}

// The layout has just put every rate on its own place.
void CDlgVelkL1Vid1::TakeRateCells() {
  // Before the window exists, the earlier cells and flag are left as they are.
  if (!m_hWnd) return;
  m_bCells = true;
  for (int m = 0; m < 2; ++m)
    for (int i = 0; i < 9; ++i) {
      HWND h = ::GetDlgItem(m_hWnd, kRates[m][i]);
      if (!h) {
        // Any missing rate control turns arranging off until the next successful pass.
        m_bCells = false;
        return;
      }
      ::GetWindowRect(h, &m_rcCells[m][i]);
      ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&m_rcCells[m][i]), 2);
    }
}

void CDlgVelkL1Vid1::ArrangeFrameRates() {
  if (!m_bCells) return;
  const LONGLONG nFirmware = GetFirmwareVersion();
  // For example, 2004 keeps 240 fps, while 2005 or 0 hides it.
  const bool b240 = nFirmware >= 1 && nFirmware <= kRate240Firmware;
  for (int m = 0; m < 2; ++m) {
    ShowControl(kRates[m][0], b240);
    for (int i = 1; i < 9; ++i) {
      // Without 240 fps the index shifts by one. With i = 1, 120 fps moves into cell 0, where 240
      // sat, and with i = 8, 24 fps moves into cell 7, leaving cell 8 empty.
      const RECT& rc = m_rcCells[m][b240 ? i : i - 1];
      ::MoveWindow(::GetDlgItem(m_hWnd, kRates[m][i]), rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    }
  }
}
