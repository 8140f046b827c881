// Help texts that follow the firmware: the right string, the firmware note, the rewrites.
#include <gtest/gtest.h>

#include <algorithm>

#include "pages_ids.h"
#include "tests/pages/PageHost.h"
#include "pages/orvian/CDlg1Frame2.h"
#include "pages/orvian/CDlg1FramePhoto.h"
#include "pages/orvian/CDlg1FrameVid1.h"

namespace {

// Derives from a page so a test can reach its hover table and GetHoverText without creating a
// window. The probe owns the firmware number the page reads.
template <class Page>
struct Probe : Page {
  LONGLONG m_nFirmware = 0;
  // The help of one entry of the page's table, for a firmware number.
  CString Help(int nCtrlId, LONGLONG nFirmware) {
    // Set before the lookup so GetHoverText sees this call's firmware. The page's pointer stays
    // aimed at this member for the probe's whole life.
    m_nFirmware = nFirmware;
    this->m_pFirmwareVersion = &m_nFirmware;
    const auto& hover = this->GetConfig().arrHover;
    auto it = std::find_if(hover.begin(), hover.end(), [nCtrlId](const HoverEntry& e) { return e.nCtrlId == nCtrlId; });
    return it == hover.end() ? CString(L"<none>") : this->GetHoverText(*it);
  }
};

CString Load(UINT nId) {
  CString s;
  s.LoadString(nId);
  return s;
}

bool Has(const CString& s, const wchar_t* psz) { return s.Find(psz) >= 0; }

// Each threshold is tested on both sides: 2041, 2042 and 2043 for the custom id, and 2034 and 2035
// for motion sensitivity. Firmware 0 gets the v1.00 note appended to the motion help.
TEST(HoverText, MiscPageCustomIdAndMotionTexts) {
  Probe<CDlg1Frame2> page;
  const CString s2042 = page.Help(IDC_CUSTOMID_CAPTION, 2042);
  EXPECT_TRUE(Has(s2042, L"Enter up to 4 characters"));
  EXPECT_FALSE(Has(s2042, L"16"));
  const CString s2041 = page.Help(IDC_CUSTOMID_CAPTION, 2041);
  EXPECT_TRUE(Has(s2041, L"up to 16 characters"));
  EXPECT_TRUE(Has(s2041, L"v2.42 or greater"));
  EXPECT_FALSE(Has(page.Help(IDC_CUSTOMID_CAPTION, 2043), L"or greater"));

  EXPECT_EQ(page.Help(IDC_MOTIONSENS_CAPTION, 2034), Load(IDS_HELP_MOTION_SENS));
  EXPECT_EQ(page.Help(IDC_MOTIONSENS_CAPTION, 2035), Load(IDS_HELP_MOTION_SENS_2035) + Load(IDS_HELP_MOTION_VALID));
  EXPECT_EQ(page.Help(IDC_MOTION_CAPTION, 0), Load(IDS_HELP_MOTION) + L"\n\u25CF Requires firmware v1.00 or greater");
  EXPECT_EQ(page.Help(IDC_MOTION_CAPTION, 2005), Load(IDS_HELP_MOTION_2005) + Load(IDS_HELP_MOTION_IGNORED));
}

TEST(HoverText, PhotoPageFastIntervalsAndCustomInterval) {
  Probe<CDlg1FramePhoto> page;
  // At 2012 the 0.25 s entry's help is empty. At 2013 the 1 s entry starts with IMPORTANT and has
  // no indented lines, while the caption carries the same warning as a bulleted line.
  EXPECT_TRUE(page.Help(IDC_PHOTOTL_0_25S, 2012).IsEmpty());
  const CString s = page.Help(IDC_PHOTOTL_1S, 2013);
  EXPECT_EQ(s.Find(L"IMPORTANT"), 0);
  EXPECT_FALSE(Has(s, L"\n   "));
  EXPECT_TRUE(Has(page.Help(IDC_PHOTOTL_CAPTION, 2013), L"\n\u25CF IMPORTANT"));
  EXPECT_EQ(page.Help(IDC_PHOTOTL_CUSTOM, 2042), Load(IDS_HELP_PHOTO_CUSTOM));
  EXPECT_EQ(page.Help(IDC_PHOTOTL_CUSTOM, 2043), Load(IDS_HELP_PHOTO_CUSTOM_2043));
  EXPECT_TRUE(Has(page.Help(IDC_PHOTOFLIP_CAPTION, 1002), L"v0.50"));
  EXPECT_FALSE(Has(page.Help(IDC_PHOTOFLIP_CAPTION, 2002), L"or greater"));
}

// Firmware 0 gets the 2035 loop help, and 2035 drops the 30 fps line that 2034 still has.
TEST(HoverText, VideoPageNotesByFirmware) {
  Probe<CDlg1FrameVid1> page;
  EXPECT_TRUE(Has(page.Help(IDC_VIDFMT_CAPTION, 2027), L"4GB (Max.)"));
  EXPECT_TRUE(Has(page.Help(IDC_VIDFMT_CAPTION, 2029), L"not permitted with MP4"));
  EXPECT_EQ(page.Help(IDC_LOOP_CAPTION, 2034).Find(Load(IDS_HELP_LOOP)), 0);
  EXPECT_EQ(page.Help(IDC_LOOP_CAPTION, 0).Find(Load(IDS_HELP_LOOP_2035)), 0);
  EXPECT_TRUE(Has(page.Help(IDC_VIDTL_CAPTION, 2034), L"always be played back at 30 fps"));
  EXPECT_FALSE(Has(page.Help(IDC_VIDTL_CAPTION, 2035), L"always be played back at 30 fps"));
}

}  // namespace
