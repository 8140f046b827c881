#pragma once
// One camera model as the main window sees it, made by the model's own file: the engine
// rows it serves, the tabs of its tab operations, and the pages of its set while that set
// stands. The model makes those pages with the main window's page context, owns them, and
// hands them to its engine by their classes; when they are deleted the engine gets nulls
// again, so no engine keeps a page that is gone. The main window asks the model to read,
// to write what the pages show, to show a profile and to format.
#include <map>
#include <memory>
#include <vector>

#include "app/ProfileRecord.h"
#include "controls/CSettingsPage.h"
#include "shell/EngineTable.h"
#include "shell/TabSets.h"

// What a write of the pages' values gave: the engine's result and the profile written.
struct ScreenWrite {
  int nResult = 0;
  ProfileRecord profile = {};
};

class SettingsModel {
 public:
  SettingsModel() = default;
  SettingsModel(const SettingsModel&) = delete;
  SettingsModel& operator=(const SettingsModel&) = delete;
  virtual ~SettingsModel();

  // The engine rows, searched in order (see EngineRow).
  const std::vector<EngineRow>& Rows() const { return m_rows; }
  const EngineRow* FindRow(int nCameraType, long long nFirmware) const;
  // The tabs of an operation; null when the model builds no set of it.
  const std::vector<TabPage>* TabsOf(TabOperationId nOperation) const;
  // Which tabs a set has depends on the firmware: another version builds the set again.
  bool TabsFollowFirmware() const { return m_bTabsFollowFirmware; }
  // While its set stands, Tab from the drive list goes into the page shown.
  bool TabFromDriveListIntoPage() const { return m_bTabFromDriveListIntoPage; }

  // Makes the page of one of its tabs; the model keeps it until DeletePage.
  CDialog* MakePage(const TabPage& tab, const PageContext& ctx);
  // Deletes one of its pages; false for a page that is not the model's.
  bool DeletePage(CDialog* pPage);
  // Every page of the model is gone: its engine is handed nulls.
  void PagesDeleted(CameraInfo* pInfo);
  // Hands the engine the pages that stand (null for the others) and the camera record.
  virtual void GivePages(CameraInfo* pInfo) = 0;
  // The engine's message-box parameters: the main window's fonts and legend colour.
  virtual void InitEngine(CFont* pFont, CFont* pFontBold, COLORREF* pLegend);
  // Set Default Values showed the defaults: pages that show the camera's own values take
  // them back.
  virtual void DefaultsShown() {}

  // Reads the camera into the profile (the row's result; 0 for a row without a read).
  int Read(const EngineCall& call, ProfileRecord* pProfile) const;
  // Takes what the pages show (over the defaults of the camera) and writes it into the
  // camera; -1 for a model without a write for the camera.
  ScreenWrite WriteScreen(const EngineCall& call) const;
  // -1 when the row has no card format.
  int Format(const EngineCall& call, int nFlag) const;
  // Shows the profile in the pages: as it is where the camera's row says so, else a copy
  // fitted to the camera's firmware (the stored profile keeps the values it was made with).
  void ShowProfile(ProfileRecord* pProfile, BOOL bSetSaved, const CameraInfo& info) const;
  // The row whose pages show the camera: its own, else the row that serves types outside
  // the models; null when the model has neither.
  const EngineRow* ScreenRow(const CameraInfo& info) const;

 protected:
  // Forgets the typed pointers of the pages that were deleted.
  virtual void ForgetPages() = 0;

  std::vector<EngineRow> m_rows;
  std::map<TabOperationId, std::vector<TabPage>> m_tabs;
  bool m_bTabsFollowFirmware = false;
  bool m_bTabFromDriveListIntoPage = false;

 private:
  const EngineRow* RowOf(const EngineCall& call) const;

  std::vector<std::unique_ptr<CDialog>> m_arrOwned;  // the pages that stand, in the order made
};

// A model whose engine takes its pages as a struct of typed page pointers (Pages).
template <class Pages>
class PagedModel : public SettingsModel {
 protected:
  // The tab's page of class Page, kept in the member; setUp gives it what else it needs.
  template <class Page, class SetUp>
  PageMaker Keep(Page* Pages::*pMember, SetUp setUp) {
    return [this, pMember, setUp](const PageContext& ctx) -> CDialog* {
      auto* pPage = new Page(ctx);
      setUp(pPage);
      m_pages.*pMember = pPage;
      return pPage;
    };
  }
  template <class Page>
  PageMaker Keep(Page* Pages::*pMember) {
    return Keep(pMember, [](Page*) {});
  }
  void ForgetPages() override { m_pages = Pages(); }

  Pages m_pages;
};
