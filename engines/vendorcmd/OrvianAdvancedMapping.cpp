/*
 * Moves the image settings between a profile and the advanced page. Parallel arrays cover the four
 * value spins. A three-by-three table of fields covers the custom white-balance sets, which go
 * into the page's enabled gain entries in table order. Colour and white balance are mapped between
 * profile values and slider positions in both directions. The camera's raw gain words can also be
 * unpacked into an entry table and checked against the page's gains.
 */
#include "engines/vendorcmd/OrvianAdvancedMapping.h"

#include <iterator>

#include "pages_ids.h"
#include "controls/KavrinMessages.h"
#include "pages/orvian/CDlgFrame4.h"

namespace orvian {

namespace {

using P = ProfileRecord;

// kValueSpins, kValueLabels and kValueFields are indexed together, so their orders must match.
constexpr int kValueSpins[] = {IDC_SHARP_SPIN, IDC_EXPO_SPIN, IDC_CONTRAST_SPIN, IDC_SATUR_SPIN};
constexpr int kValueLabels[] = {IDC_SHARP_VALUE, IDC_EXPO_VALUE, IDC_CONTRAST_VALUE, IDC_SATUR_VALUE};
int P::*const kValueFields[] = {&P::ImgSharpness, &P::ImgExposure, &P::ImgContrast, &P::ImgSaturation};

// The custom sets 1 to 3: red, green, blue.
int P::*const kSetFields[3][3] = {{&P::ImgWhiteBalRed1, &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1},
                                  {&P::ImgWhiteBalRed2, &P::ImgWhiteBalGreen2, &P::ImgWhiteBalBlue2},
                                  {&P::ImgWhiteBalRed3, &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3}};

// Every page call below needs a live window; a null page or one without a window is skipped.
bool HasWindow(const CWnd* p) { return p && p->m_hWnd && ::IsWindow(p->m_hWnd); }

}  // namespace

void ShowAdvancedValues(CDlgFrame4* pPage, const ProfileRecord& p) {
  if (!HasWindow(pPage)) return;
  for (size_t i = 0; i < std::size(kValueSpins); ++i) {
    pPage->SetSpinPos(kValueSpins[i], p.*kValueFields[i]);
    CString s;
    s.Format(L"(%d)", p.*kValueFields[i]);
    pPage->GetDlgItem(kValueLabels[i])->SendMessage(WM_TRACK_CHANGES, TRACK_SET_TEXT, reinterpret_cast<LPARAM>(&s));
  }
  const int c = p.ImgColorSetting;
  // Profile colours 1 to 4 go to slider 0 to 3, 5 to 7 stay as they are, and anything else goes to
  // 4. For example, 2 shows as 1 and 0 shows as 4.
  pPage->SetSliderPos(IDC_COLOR_SLIDER, c >= 1 && c <= 4 ? c - 1 : c >= 5 && c <= 7 ? c : 4);
  // m_bFilling stays TRUE while the gain entries and the white-balance slider are set. It is
  // cleared before ShowWBGains runs.
  pPage->m_bFilling = TRUE;
  // The enabled entries of the page's table, in order, are the custom sets 1 to 3.
  int k = 0;
  // Only the first three enabled entries take sets; with fewer enabled entries, the later sets are
  // not shown.
  for (WBGainEntry& e : pPage->m_aWBGains)
    if (e.enabled == 1 && k < 3) {
      e.r = p.*kSetFields[k][0], e.g = p.*kSetFields[k][1], e.b = p.*kSetFields[k][2];
      ++k;
    }
  // A white balance outside 1 to 8 shows at slider position 0.
  pPage->SetSliderPos(IDC_WB_SLIDER, p.ImgWhiteBal >= 1 && p.ImgWhiteBal <= 8 ? p.ImgWhiteBal : 0);
  pPage->m_bFilling = FALSE;
  // The gains shown are those of the slider position just set.
  pPage->ShowWBGains(pPage->SliderPos(IDC_WB_SLIDER));
  pPage->ShowScrollValues(nullptr);
}

void ReadAdvancedValues(CDlgFrame4* pPage, ProfileRecord& p) {
  if (!HasWindow(pPage)) return;
  for (size_t i = 0; i < std::size(kValueSpins); ++i) p.*kValueFields[i] = pPage->SpinPos(kValueSpins[i]);
  const int c = pPage->SliderPos(IDC_COLOR_SLIDER);
  // This is the reverse of the show mapping: slider 0 to 3 gives 1 to 4, 5 to 7 stay, and 4 or
  // anything else gives 0. A profile value of 0 therefore comes back as 0.
  p.ImgColorSetting = c >= 0 && c <= 3 ? c + 1 : c >= 5 && c <= 7 ? c : 0;
  const int w = pPage->SliderPos(IDC_WB_SLIDER);
  p.ImgWhiteBal = w >= 0 && w <= 8 ? w : 0;
  int k = 0;
  for (const WBGainEntry& e : pPage->m_aWBGains)
    if (e.enabled == 1 && k < 3) {
      p.*kSetFields[k][0] = e.r, p.*kSetFields[k][1] = e.g, p.*kSetFields[k][2] = e.b;
      ++k;
    }
}

void CopyCustomWBTable(const INT32* pGains, WBGainEntry* pTable) {
  // pGains must hold three words per entry, in red, green, blue order. Every entry comes out with
  // enabled set to 0.
  for (int i = 0; i < kWbGainTableSize; ++i) pTable[i] = {pGains[3 * i], pGains[3 * i + 1], pGains[3 * i + 2], 0};
}

int CompareWBGains(const WBGainEntry* pTable, const CDlgFrame4* pPage) {
  // A missing table or page counts as no difference.
  if (!pPage || !pTable) return 0;
  for (int i = 0; i < kWbGainTableSize; ++i) {
    const WBGainEntry& a = pTable[i];
    const WBGainEntry& b = pPage->m_aWBGains[i];
    // Only entries with enabled equal to 1 are compared. A table straight from CopyCustomWBTable
    // has none enabled, so it returns 0 unless the caller enables entries.
    if (a.enabled == 1 && (a.r != b.r || a.g != b.g || a.b != b.b)) return 1;
  }
  return 0;
}

}  // namespace orvian
