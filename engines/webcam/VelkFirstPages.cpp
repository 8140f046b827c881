#include "engines/webcam/VelkFirstPages.h"

#include "engines/webcam/PageControls.h"
#include "pages_ids.h"

using namespace pagectl;

namespace velkfirst {

const int kPowerOffTimes[8] = {IDC_V1_DISCONNECT_2S,  IDC_V1_DISCONNECT_5S,  IDC_V1_DISCONNECT_10S,
                               IDC_V1_DISCONNECT_30S, IDC_V1_DISCONNECT_60S, IDC_V1_DISCONNECT_2M,
                               IDC_V1_DISCONNECT_5M,  IDC_V1_DISCONNECT_10M};
const int kRotateIds[4] = {IDC_V1_ROTATE_NO, IDC_V1_ROTATE_INVERTED, IDC_V1_ROTATE_MIRROR_H, IDC_V1_ROTATE_MIRROR_V};

void ArrangePowerOffRow(CWnd* pPage, bool bTimes, const ProfileRecord& p) {
  for (int nId : kPowerOffTimes) Show(pPage, nId, bTimes);
  for (int nId : {IDC_V1_DISCONNECT_TIMEOUT, IDC_V1_DISCONNECT_SECONDS, IDC_V1_DISCONNECT_SPIN, IDC_V1_DISCONNECT_MAX})
    Show(pPage, nId, !bTimes);
  for (int nId : {IDC_V1_DISCONNECT_SECONDS, IDC_V1_DISCONNECT_SPIN, IDC_V1_DISCONNECT_MAX})
    Enable(pPage, nId, p.PowerOffExtDelay == 1);

  // The language block follows the row's height: caption, then its two rows of choices.
  const int anRows[3] = {bTimes ? IDC_V1_ROW_TIMES1 : IDC_V1_ROW_LEGACY1,
                         bTimes ? IDC_V1_ROW_TIMES2 : IDC_V1_ROW_LEGACY2,
                         bTimes ? IDC_V1_ROW_TIMES3 : IDC_V1_ROW_LEGACY3};
  const int anBlock[3][3] = {{IDC_V1_LANG_CAPTION, 0, 0},
                             {IDC_V1_LANG_EN, IDC_V1_LANG_DE, IDC_V1_LANG_FR},
                             {IDC_V1_LANG_ES, IDC_V1_LANG_IT, IDC_V1_LANG_RU}};
  for (int r = 0; r < 3; ++r) {
    RECT rcRow;
    ::GetWindowRect(Ctrl(pPage, anRows[r]), &rcRow);
    for (int nId : anBlock[r]) {
      HWND h = nId ? Ctrl(pPage, nId) : nullptr;
      if (!h) continue;
      RECT rc;
      ::GetWindowRect(h, &rc);
      ::OffsetRect(&rc, 0, rcRow.top - rc.top);
      pPage->ScreenToClient(&rc);
      ::MoveWindow(h, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    }
  }
  for (int nId : {IDC_V1_LANG_ES, IDC_V1_LANG_IT, IDC_V1_LANG_RU}) ::InvalidateRect(Ctrl(pPage, nId), nullptr, TRUE);
}

}  // namespace velkfirst
