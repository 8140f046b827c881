/*
 * Drives PagedModel through a subclass with one tab on kTabsRi16 whose page slot is
 * OnePage::pPage. MakePage builds the page from a PageContext and stores it in the slot. GivePages
 * then hands that pointer on, and after DeletePage, PagesDeleted hands it on again as null.
 * WriteScreen fills a record with the camera type's defaults, lets the row's
 * GetScreenDataFromProfile overlay the screen values, then calls WriteToCamera once. Cameras
 * without a matching row get -1 or 0 and cause no write.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shell/models/SettingsModel.h"

namespace {

// The PageContext defaults so that a page the model never made, such as foreign below, can be
// built without one.
class CPlainPage : public CSettingsPage {
 public:
  explicit CPlainPage(const PageContext& ctx = PageContext()) : CSettingsPage(ctx, 1, SettingsPageConfig()) {}
};

struct OnePage {
  CPlainPage* pPage = nullptr;
};

// A model of one tab whose "engine" is what it was handed last, and the writes it got.
class OnePageModel : public PagedModel<OnePage> {
 public:
  // Keep(&OnePage::pPage) is what lets MakePage store the new page in m_pages.pPage; the test
  // later sees GivePages hand exactly that pointer.
  OnePageModel() {
    m_tabs[kTabsRi16] = {{1, kMarkNone, 1, Keep(&OnePage::pPage)}};
    EngineRow row;
    row.nCameraType = CAMERA_TYPE_RI16;
    // Records VideoLength1 to prove the record already holds the type's defaults before the screen
    // is applied, then sets PhotoSize 77 as the value the page shows.
    row.GetScreenDataFromProfile = [this](ProfileRecord* p) {
      nDefaultsSeen = p->VideoLength1;
      p->PhotoSize = 77;
    };
    // Logs the PhotoSize actually written and answers 5, which WriteScreen must pass through as
    // nResult.
    row.WriteToCamera = [this](const EngineCall&, ProfileRecord* p) {
      written.push_back(p->PhotoSize);
      return 5;
    };
    m_rows.push_back(row);
  }
  void GivePages(CameraInfo* pInfo) override {
    pHanded = m_pages.pPage;
    pInfoHanded = pInfo;
    ++nHanded;
  }

  CPlainPage* pHanded = nullptr;
  CameraInfo* pInfoHanded = nullptr;
  int nHanded = 0;
  int nDefaultsSeen = -1;
  std::vector<int> written;
};

TEST(SettingsModel, MakesItsPagesWithTheContextAndHandsNullsOnceTheyAreGone) {
  OnePageModel model;
  ASSERT_NE(model.TabsOf(kTabsRi16), nullptr);
  EXPECT_EQ(model.TabsOf(kTabsRa32), nullptr);

  CWnd mainDlg;
  COLORREF cr = RGB(1, 2, 3);
  LONGLONG nFirmware = 42;
  BOOL bTips = TRUE;
  CFont title;
  PageContext ctx;
  ctx.pMainDlg = &mainDlg;
  ctx.pModelColor = &cr;
  ctx.pFirmwareVersion = &nFirmware;
  ctx.fonts.pTitle = &title;
  ctx.pbShowToolTips = &bTips;
  // The context pointers must reach the page unchanged; the firmware is read through the pointer,
  // so 42 comes back.
  CDialog* pPage = model.MakePage((*model.TabsOf(kTabsRi16))[0], ctx);
  auto* pPlain = dynamic_cast<CPlainPage*>(pPage);
  ASSERT_NE(pPlain, nullptr);
  EXPECT_EQ(pPlain->m_pMainDlg, &mainDlg);
  EXPECT_EQ(pPlain->m_pModelColor, &cr);
  EXPECT_EQ(pPlain->GetFirmwareVersion(), 42);
  EXPECT_EQ(pPlain->m_pFontTitle, &title);
  EXPECT_TRUE(pPlain->IsShowToolTips());

  CameraInfo info = {};
  model.GivePages(&info);
  EXPECT_EQ(model.pHanded, pPlain);

  CPlainPage foreign;
  // A page not made by this model is refused, and the model's own page is then deleted.
  EXPECT_FALSE(model.DeletePage(&foreign));
  EXPECT_TRUE(model.DeletePage(pPage));
  // After deletion the slot is null, so this second hand-over passes nullptr along with the same
  // CameraInfo.
  model.PagesDeleted(&info);
  EXPECT_EQ(model.pHanded, nullptr);
  EXPECT_EQ(model.pInfoHanded, &info);
  EXPECT_EQ(model.nHanded, 2);
}

TEST(SettingsModel, WritesWhatThePagesShowOverTheCamerasDefaultsInOneCall) {
  OnePageModel model;
  CameraInfo info = {};
  info.nCameraType = CAMERA_TYPE_RI16;
  EngineCall call;
  call.pCameraInfo = &info;

  ProfileRecord defaults;
  // Builds the same Ri16 defaults that WriteScreen should start from, to compare VideoLength1
  // against what the row saw.
  SetProfileDefaults(&defaults, CString(), FALSE, CAMERA_TYPE_RI16, 0);
  const ScreenWrite written = model.WriteScreen(call);
  EXPECT_EQ(written.nResult, 5);
  EXPECT_EQ(written.profile.PhotoSize, 77);
  EXPECT_EQ(model.nDefaultsSeen, defaults.VideoLength1);
  EXPECT_EQ(model.written, std::vector<int>{77});

  // A camera the model has no row for is not written.
  info.nCameraType = CAMERA_TYPE_RA32;
  // With no row for Ra32, writing answers -1, reading 0 and formatting -1, and the write log stays
  // at its single entry.
  EXPECT_EQ(model.WriteScreen(call).nResult, -1);
  EXPECT_EQ(model.Read(call, &defaults), 0);
  EXPECT_EQ(model.Format(call, 0), -1);
  EXPECT_EQ(model.written.size(), 1u);
}

}  // namespace
