// The firmware library through a real main dialog: the list thread started at start-up
// against the loopback server while the window keeps using its own list, the merge on the
// thread's message, the window ended while the thread runs, and the hub's firmware codes.
#include <algorithm>
#include <functional>
#include <memory>

#include "MainDlgFixture.h"
#include "maindlg_ids.h"
#include "controls/LocalFuncs.h"
#include "updates/UpdatesTestSupport.h"

namespace maindlgtest {
namespace {

constexpr wchar_t kLocalPackage[] = L"FWTLCAM_20120928_v1.10.zip";
constexpr size_t kListed = 5;  // the packages the maker's listing names

bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 2000 && !done(); ++i) {
    testsupport::PumpPending();
    ::Sleep(10);
  }
  return done();
}

size_t CountSource(const CFWEntryArray& list, int nSource) {
  return static_cast<size_t>(
      std::count_if(list.begin(), list.end(), [nSource](const auto& p) { return p->m_nSource == nSource; }));
}

class MainDlgFirmware : public MainDlgTest {
 protected:
  // A program (and data) folder with one package in the local store and the settings.
  void Prepare(const wchar_t* pszSettings) {
    ASSERT_TRUE(updatestest::CopyPackage(L"image_texts.zip", m_folder.Path(), kLocalPackage));
    WriteUtf16File(CfgPath(), pszSettings);
  }
  LRESULT Hub(WPARAM nCode, LPARAM lParam = 0) { return msg::SendLocal(m_dlg->m_hWnd, nCode, lParam); }
};

class ListThread : public MainDlgFirmware, public ::testing::WithParamInterface<int> {};

TEST_P(ListThread, RunsBesideTheWindowsOwnListAndIsMergedOnItsMessage) {
  updatestest::LoopbackHosts hosts(L"slow");
  Prepare(GetParam() ? L"AutoProgUpdate=0\r\nUseWinInet=1\r\n" : L"AutoProgUpdate=0\r\nUseWinInet=0\r\n");
  Start();
  // Nothing is pumped yet, so the thread's message waits whether or not it has ended.
  CKavrinDlg& d = *m_dlg;
  ASSERT_TRUE(d.m_pFwWork);
  EXPECT_TRUE(d.m_bFwListThreadBusy);
  EXPECT_FALSE(d.m_btnExit.IsWindowEnabled());
  EXPECT_EQ(CountSource(d.m_arrFirmware, FW_SOURCE_LOCAL), 1u) << "the local store, read at start-up";

  // Exit and closing wait for the thread.
  d.ShowWindow(SW_SHOW);
  d.SendMessage(WM_COMMAND, IDCANCEL);
  d.SendMessage(WM_CLOSE);
  EXPECT_TRUE(d.IsWindowVisible());

  // Meanwhile the window lists the store, sorts as the Tools list does and fetches the
  // online lists itself, all on its own list. One round only: with one transport a fetch
  // starts the list again from the store, so further rounds would not add up.
  const std::shared_ptr<CFirmwareListWork> pWork = d.m_pFwWork;
  EXPECT_EQ(Hub(WM_GET_LOCAL_FW_LIST), 1);
  std::sort(d.m_arrFirmware.begin(), d.m_arrFirmware.end(),
            [](const auto& a, const auto& b) { return a->m_strSortKey.str() < b->m_strSortKey.str(); });
  EXPECT_EQ(Hub(WM_GET_FW_LISTS), 1);
  for (const auto& p : d.m_arrFirmware)
    if (p->m_nSource == FW_SOURCE_LOCAL) p->m_nListRow = 7;  // the Tools list's row
  EXPECT_EQ(CountSource(d.m_arrFirmware, FW_SOURCE_ONLINE), kListed);
  // The thread ends on its own; its message is still waiting, since nothing has pumped.
  for (int n = 0; n < 3000 && !pWork->bDone; ++n) ::Sleep(10);
  ASSERT_TRUE(pWork->bDone);
  EXPECT_EQ(CountSource(d.m_arrFirmware, FW_SOURCE_ONLINE), kListed);

  ASSERT_TRUE(WaitFor([&] { return !d.m_bFwListThreadBusy; }));
  EXPECT_EQ(d.m_pFwWork, nullptr);
  EXPECT_TRUE(d.m_btnExit.IsWindowEnabled());
  // The thread's local entry refreshed the window's one in its row; its online ones were
  // appended.
  EXPECT_EQ(CountSource(d.m_arrFirmware, FW_SOURCE_LOCAL), 1u);
  EXPECT_EQ(CountSource(d.m_arrFirmware, FW_SOURCE_ONLINE), 2 * kListed);
  for (const auto& p : d.m_arrFirmware) {
    if (p->m_nSource == FW_SOURCE_LOCAL) {
      EXPECT_EQ(p->m_nListRow, 7);
    }
  }

  d.SendMessage(WM_COMMAND, IDCANCEL);
  EXPECT_FALSE(d.IsWindowVisible());
}

TEST_P(ListThread, WindowEndedWhileItRunsLeavesTheRecordToTheThread) {
  updatestest::LoopbackHosts hosts(L"slow");
  Prepare(GetParam() ? L"AutoProgUpdate=0\r\nUseWinInet=1\r\n" : L"AutoProgUpdate=0\r\nUseWinInet=0\r\n");
  Start();
  std::weak_ptr<CFirmwareListWork> pWatch = m_dlg->m_pFwWork;
  ASSERT_FALSE(pWatch.expired());
  m_dlg->DestroyWindow();
  if (auto pWork = pWatch.lock()) {
    EXPECT_TRUE(pWork->bAbandoned);
  }
  m_dlg.reset();
  EXPECT_TRUE(WaitFor([&] { return pWatch.expired(); }));
}

INSTANTIATE_TEST_SUITE_P(Transports, ListThread, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param ? "WinInet" : "WinHttp"; });

TEST_F(MainDlgFirmware, StartUpStartsTheListThreadOnlyAsTheSettingsSay) {
  updatestest::LoopbackHosts hosts(L"ok");
  const struct {
    const wchar_t* pszSettings;
    bool bThread;
  } kCases[] = {
      {L"AutoProgUpdate=0\r\nAutoFWUpdate=1\r\n", true},
      {L"AutoProgUpdate=0\r\nAutoFWUpdate=0\r\n", false},
      {L"AutoProgUpdate=0\r\nEnableFWCheckRi16MOV=0\r\nEnableFWCheckRi16AVI=0\r\nEnableFWCheckOrvian=0\r\n"
       L"EnableFWCheckOrvian2=0\r\nEnableFWCheckRa32=0\r\nEnableFWCheckRa32S=0\r\nEnableFWCheckVelk5M=0\r\n"
       L"EnableFWCheckVelk4K=0\r\nEnableFWCheckOrvianPirl=0\r\nEnableFWCheckPirl2=0\r\nEnableFWCheckOrvian1S=0\r\n"
       L"EnableFWCheckZXQ1=0\r\nEnableFWCheckOrvianVelk=0\r\nEnableFWCheckOrvianVelkL=1\r\n",
       true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.pszSettings).c_str());
    WriteUtf16File(CfgPath(), c.pszSettings);
    Start();
    EXPECT_EQ(m_dlg->m_bFwListThreadBusy != 0, c.bThread);
    EXPECT_FALSE(m_dlg->m_bVersionThreadBusy);
    EXPECT_TRUE(WaitFor([&] { return !m_dlg->m_bFwListThreadBusy; }));
    m_dlg->DestroyWindow();
  }
  // The OEM build fetches no list.
  WriteUtf16File(CfgPath(), L"AutoProgUpdate=0\r\nAutoFWUpdate=0\r\n");
  Start();
  m_dlg->m_bOemBuild = TRUE;
  EXPECT_FALSE(m_dlg->StartFirmwareListWorker());
  EXPECT_FALSE(m_dlg->m_bFwListThreadBusy);
}

TEST_F(MainDlgFirmware, HubCodesListDownloadAndInstall) {
  updatestest::LoopbackHosts hosts(L"ok");
  const struct {
    const wchar_t* pszSettings;
    int nDownloadState;  // set by the WinINet downloads only
  } kCases[] = {
      {L"AutoFWUpdate=0\r\nAutoProgUpdate=0\r\nFWServer=1\r\nUseWinInet=1\r\n", FW_DOWNLOAD_DONE},
      {L"AutoFWUpdate=0\r\nAutoProgUpdate=0\r\nFWServer=1\r\nUseWinInet=0\r\n", FW_DOWNLOAD_NONE},
      {L"AutoFWUpdate=0\r\nAutoProgUpdate=0\r\nFWServer=0\r\nUseWinInet=1\r\n", FW_DOWNLOAD_DONE},
      {L"AutoFWUpdate=0\r\nAutoProgUpdate=0\r\nFWServer=0\r\nUseWinInet=0\r\n", FW_DOWNLOAD_NONE},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.pszSettings).c_str());
    testsupport::TempFolder folder;
    WriteUtf16File(folder.File(L"Kavrin.cfg"), c.pszSettings);
    ASSERT_TRUE(updatestest::CopyPackage(L"image_texts.zip", folder.Path(), kLocalPackage));
    m_dlg = std::make_unique<CKavrinDlg>();
    m_dlg->m_strModulePath = folder.File(L"Kavrin.exe").c_str();
    ASSERT_TRUE(m_dlg->Create(IDD_KAVRIN_DIALOG));
    CKavrinDlg& d = *m_dlg;
    EXPECT_EQ(d.m_arrFirmware.size(), 1u) << "the local store, read at start-up";
    d.m_arrFirmware.clear();
    EXPECT_EQ(Hub(WM_GET_LOCAL_FW_LIST), 1);
    EXPECT_EQ(CountSource(d.m_arrFirmware, FW_SOURCE_LOCAL), 1u);

    CFWEntry entry;
    entry.m_nKind = 2;
    entry.m_strFileName = L"FWTLCAM_v1.0.zip";
    entry.m_strURL = MakerFileAddress(entry.m_strFileName);
    entry.m_strFolder = d.m_strDataFolder;
    EXPECT_EQ(Hub(WM_DOWNLOAD_FW, reinterpret_cast<LPARAM>(&entry)), 1);
    EXPECT_EQ(entry.m_nDownloadState, c.nDownloadState);

    if (d.m_settings.FWServer == 1) {
      EXPECT_EQ(Hub(WM_GET_FW_LISTS), 1);
      EXPECT_EQ(CountSource(d.m_arrFirmware, FW_SOURCE_ONLINE), kListed);
    }
    // Installing needs a camera.
    EXPECT_EQ(Hub(WM_INSTALL_FW, reinterpret_cast<LPARAM>(&entry)), -255);
    d.DestroyWindow();
    m_dlg.reset();
  }
}

// A server that announces a package of 1.5 GB: every transport and server refuses it before
// reading, and nothing reaches the data folder but what was there.
TEST_F(MainDlgFirmware, DownloadAnnouncedLargerThanAnyPackageIsRefused) {
  updatestest::LoopbackHosts hosts(L"claim");
  for (const wchar_t* pszSettings : {L"AutoFWUpdate=0\r\nAutoProgUpdate=0\r\nFWServer=1\r\nUseWinInet=1\r\n",
                                     L"AutoFWUpdate=0\r\nAutoProgUpdate=0\r\nFWServer=1\r\nUseWinInet=0\r\n",
                                     L"AutoFWUpdate=0\r\nAutoProgUpdate=0\r\nFWServer=0\r\nUseWinInet=1\r\n",
                                     L"AutoFWUpdate=0\r\nAutoProgUpdate=0\r\nFWServer=0\r\nUseWinInet=0\r\n"}) {
    SCOPED_TRACE(testing::Message() << std::wstring(pszSettings).c_str());
    testsupport::TempFolder folder;
    WriteUtf16File(folder.File(L"Kavrin.cfg"), pszSettings);
    m_dlg = std::make_unique<CKavrinDlg>();
    m_dlg->m_strModulePath = folder.File(L"Kavrin.exe").c_str();
    ASSERT_TRUE(m_dlg->Create(IDD_KAVRIN_DIALOG));
    CKavrinDlg& d = *m_dlg;
    CFWEntry entry;
    entry.m_nKind = 2;
    entry.m_strFileName = L"FWTLCAM_v1.0.zip";
    entry.m_strURL = MakerFileAddress(entry.m_strFileName);
    entry.m_strFolder = d.m_strDataFolder;
    EXPECT_EQ(Hub(WM_DOWNLOAD_FW, reinterpret_cast<LPARAM>(&entry)), FW_RESULT_TOO_LARGE);
    EXPECT_EQ(::GetFileAttributesW((d.m_strDataFolder + L"FWTLCAM_v1.0.zip").GetString()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(::GetFileAttributesW((d.m_strDataFolder + L"FWTLCAM_v1.0.tmp").GetString()), INVALID_FILE_ATTRIBUTES);
    d.DestroyWindow();
    m_dlg.reset();
  }
}

}  // namespace
}  // namespace maindlgtest
