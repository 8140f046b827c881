// The firmware-list thread's work on a record of its own while the user-interface thread
// keeps using its firmware list, the merge after the thread's message, and the main dialog
// ending while the thread runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "support/TestSupport.h"
#include "controls/KavrinMessages.h"
#include "updates/FWAddresses.h"
#include "updates/FirmwareListWork.h"
#include "updates/UpdatesTestSupport.h"

namespace {

// A message-only window that counts WM_FW_LISTS_READY.
class Receiver {
 public:
  Receiver() {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KavrinFwListReceiver";
    RegisterClassW(&wc);
    m_hWnd = CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  }
  ~Receiver() { DestroyWindow(m_hWnd); }
  HWND Handle() const { return m_hWnd; }
  static int Count() { return s_nReady; }
  static void Reset() { s_nReady = 0; }

 private:
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_LOCALFUNCS && w == WM_FW_LISTS_READY) ++s_nReady;
    return DefWindowProcW(h, m, w, l);
  }
  HWND m_hWnd;
  static inline int s_nReady = 0;
};

bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 1000 && !done(); ++i) {
    testsupport::PumpPending();
    Sleep(10);
  }
  return done();
}

class FirmwareListWork : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    Receiver::Reset();
    ASSERT_TRUE(updatestest::CopyPackage(L"image_texts.zip", m_data.Path(), L"FWTLCAM_20120928_v1.10.zip"));
    m_lib.GetFWArrayFromPC(Folder(), m_firmware);
    ASSERT_EQ(1u, m_firmware.size());
    m_firmware[0]->m_nListRow = 3;
    m_firmware[0]->m_strSortKey = L"2 1 v1.10";
  }
  CString Folder() const { return (m_data.Path() + L"\\").c_str(); }

  updatestest::LoopbackHosts m_hosts{L"slow"};
  testsupport::TempFolder m_data;
  CMyFWLib m_lib;
  CFWEntryArray m_firmware;
  Receiver m_receiver;
};

TEST_P(FirmwareListWork, RunsBesideTheUserInterfaceAndMergesOnItsMessage) {
  auto pWork = MakeFirmwareListWork(m_lib, m_firmware, Folder(), 1, GetParam(), m_receiver.Handle());
  ASSERT_TRUE(StartFirmwareListThread(pWork));
  // Meanwhile the user-interface thread lists the store, sorts as the Tools list does and
  // asks for the online lists, all on its own list.
  do {
    m_lib.GetFWArrayFromPC(Folder(), m_firmware);
    std::sort(m_firmware.begin(), m_firmware.end(),
              [](const auto& a, const auto& b) { return a->m_strSortKey.str() < b->m_strSortKey.str(); });
    m_lib.GetFWArrayFromMySite_WinHTTP(MakerListingAddress(), m_firmware, GetParam());
  } while (!pWork->bDone);
  ASSERT_TRUE(WaitFor([] { return Receiver::Count() == 1; }));

  // The Tools list keys its rows.
  for (const auto& p : m_firmware)
    if (p->m_nSource == FW_SOURCE_LOCAL) p->m_strSortKey = L"2 1 v1.10";
  size_t nBefore = m_firmware.size();
  ASSERT_EQ(6u, pWork->arrCheck.size());  // the local package and five online ones
  MergeFirmwareList(pWork->arrCheck, m_firmware);
  // The local entry refreshes itself and keeps its row; every online entry is appended.
  EXPECT_EQ(nBefore + 5, m_firmware.size());
  size_t nLocal = std::count_if(m_firmware.begin(), m_firmware.end(),
                                [](const auto& p) { return p->m_nSource == FW_SOURCE_LOCAL; });
  EXPECT_EQ(1u, nLocal);
  auto pLocal =
      std::find_if(m_firmware.begin(), m_firmware.end(), [](const auto& p) { return p->m_nSource == FW_SOURCE_LOCAL; });
  EXPECT_EQ(3, (*pLocal)->m_nListRow);
  EXPECT_EQ(L"2 1 v1.10", (*pLocal)->m_strSortKey.str());
}

TEST_P(FirmwareListWork, EndingTheDialogWhileItRunsFreesTheRecordAfterTheThread) {
  std::weak_ptr<CFirmwareListWork> pWatch;
  {
    auto pWork = MakeFirmwareListWork(m_lib, m_firmware, Folder(), 0, GetParam(), m_receiver.Handle());
    pWatch = pWork;
    ASSERT_TRUE(StartFirmwareListThread(pWork));
    pWork->bAbandoned = true;  // what the main dialog does as it ends
  }
  EXPECT_TRUE(WaitFor([&] { return pWatch.expired(); }));
  EXPECT_EQ(0, Receiver::Count());
}

TEST_P(FirmwareListWork, LocalEntriesOfTheMainListOrTheStoreComeFirst) {
  // Forum posts: the first post lists the local store again into the working list.
  auto pWork = MakeFirmwareListWork(m_lib, m_firmware, Folder(), 0, GetParam(), nullptr);
  ASSERT_EQ(1u, pWork->arrLocal.size());
  pWork->posts.resize(1);
  RunFirmwareListWork(*pWork);
  ASSERT_FALSE(pWork->arrCheck.empty());
  EXPECT_EQ(FW_SOURCE_LOCAL, pWork->arrCheck[0]->m_nSource);
  // An OEM build fetches and posts nothing.
  auto pOem = MakeFirmwareListWork(m_lib, CFWEntryArray(), Folder(), 1, GetParam(), m_receiver.Handle());
  pOem->bOemBuild = true;
  ASSERT_TRUE(StartFirmwareListThread(pOem));
  ASSERT_TRUE(WaitFor([&] { return pOem->bDone.load(); }));
  EXPECT_TRUE(pOem->arrCheck.empty());
  testsupport::PumpPending();
  EXPECT_EQ(0, Receiver::Count());
}

INSTANTIATE_TEST_SUITE_P(Transports, FirmwareListWork, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) { return info.param ? "WinInet" : "WinHttp"; });

TEST(MergeFirmwareList, SameLocalPackageByKindVersionAndName) {
  CFWEntryArray firmware, check;
  auto add = [](CFWEntryArray& list, int nSource, long long nVersion, const wchar_t* pszDescription) {
    auto p = std::make_unique<CFWEntry>();
    p->m_nKind = 3;
    p->m_nSource = nSource;
    p->m_nVersionNumber = nVersion;
    p->m_strFileName = L"O2 App FW v1.36.zip";
    p->m_strVersion = L"O2 App FW v1.36";
    p->m_strDescription = pszDescription;
    list.push_back(std::move(p));
  };
  add(firmware, FW_SOURCE_LOCAL, 1036000, L"old");
  firmware[0]->m_nListRow = 5;
  add(check, FW_SOURCE_LOCAL, 1036000 + 7, L"new");              // same upper 32 bits
  add(check, FW_SOURCE_LOCAL, (1LL << 32) + 1036000, L"other");  // other upper bits
  add(check, FW_SOURCE_ONLINE, 1036000, L"online");
  MergeFirmwareList(check, firmware);
  ASSERT_EQ(3u, firmware.size());
  EXPECT_EQ(L"new", firmware[0]->m_strDescription.str());
  EXPECT_EQ(5, firmware[0]->m_nListRow);
  EXPECT_EQ(L"other", firmware[1]->m_strDescription.str());
  EXPECT_EQ(L"online", firmware[2]->m_strDescription.str());
}

}  // namespace
