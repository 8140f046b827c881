// Installation into a simulated camera's card: a drive letter mapped to a folder, free
// space from the simulated volumes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/FileBytes.h"
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
#include "core/ZipArchive.h"
#include "sim/SimSystem.h"
#include "support/TestSupport.h"
#include "updates/CMyFWLib.h"
#include "updates/UpdatesTestSupport.h"

namespace {

using Files = std::map<std::wstring, std::string>;

class Install : public testing::Test {
 protected:
  void SetUp() override {
    m_pDrive = std::make_unique<sim::DriveFolder>(L'S', m_card.Path());
    ASSERT_TRUE(m_pDrive->Ok());
    SetFree(1 << 30);
  }
  void SetFree(ULONGLONG nFree) {
    sim::SimVolumes::Drive drive;
    drive.nTotalBytes = 2ull << 30;
    drive.nFreeBytes = nFree;
    m_system.m_volumes.Add(L'S', drive);
  }
  void Put(const Files& files) {
    for (const auto& [name, bytes] : files) ASSERT_TRUE(WriteFileBytes(m_card.File(name), bytes));
  }
  // Every file on the card (also in folders) with its bytes.
  Files Card(const std::wstring& sub = L"") const {
    Files files;
    WIN32_FIND_DATAW data;
    HANDLE h = FindFirstFileW((m_card.Path() + L"\\" + sub + L"*").c_str(), &data);
    if (h == INVALID_HANDLE_VALUE) return files;
    do {
      std::wstring name = sub + data.cFileName;
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        if (data.cFileName[0] != L'.') files.merge(Card(name + L"\\"));
      } else {
        files[name] = ReadFileBytes(m_card.File(name));
      }
    } while (FindNextFileW(h, &data));
    FindClose(h);
    return files;
  }
  // The bytes of a package item, as the zip layer extracts them.
  std::string Item(const std::wstring& fixture, int nIndex) const {
    testsupport::TempFolder folder;
    std::wstring target = folder.File(L"item");
    ZipHandle* h = OpenZipHandle(updatestest::FixturePath(L"packages/" + fixture).c_str(), 0, kZipFileName);
    if (!h) return std::string();
    UnzipZipItem(h, nIndex, const_cast<wchar_t*>(target.c_str()), 0, kZipFileName);
    CloseZipHandle(h);
    return ReadFileBytes(target);
  }
  int Run(const std::wstring& fixture, int nKind, int nMode = 0, const std::wstring& name = L"") {
    std::wstring path = m_store.File(name.empty() ? fixture : name);
    CopyFileW(updatestest::FixturePath(L"packages/" + fixture).c_str(), path.c_str(), FALSE);
    return m_lib.CopyFirmwareToCamera(path.c_str(), L"S:\\", nKind, nMode);
  }

  sim::SimSystem m_system;
  testsupport::TempFolder m_card, m_store;
  std::unique_ptr<sim::DriveFolder> m_pDrive;
  CMyFWLib m_lib;
};

TEST_F(Install, SingleImageFromAFolderReplacesTheOldOne) {
  Put({{L"FWTLCAM.BIN", "old"}, {L"SYSCFG.TXT", "cfg"}, {L"DCIM.txt", "keep"}});
  EXPECT_EQ(1, Run(L"single_tlcam.zip", 2));
  EXPECT_EQ((Files{{L"FWTLCAM.BIN", Item(L"single_tlcam.zip", 2)}, {L"DCIM.txt", "keep"}}), Card());
}

TEST_F(Install, SingleImageFreeSpaceCountsTheReplacedFiles) {
  const Files before = {{L"FWTLCAM.BIN", std::string(1000, 'o')}, {L"SYSCFG.TXT", "cfg"}};
  // 5,000 bytes need more than the free bytes and the 1,003 that the old files free.
  Put(before);
  SetFree(5000 - 1003);
  EXPECT_EQ(FW_INSTALL_NO_SPACE, Run(L"single_tlcam.zip", 2));
  EXPECT_EQ(before, Card());
  SetFree(5000 - 1003 + 1);
  EXPECT_EQ(1, Run(L"single_tlcam.zip", 2));
}

TEST_F(Install, SingleImageChoices) {
  // A bootloader package installs its bootloader image only.
  EXPECT_EQ(1, Run(L"single_ri16.zip", 1, 0, L"RIVAZIVE_20120928_v3.zip"));
  EXPECT_EQ((Files{{L"RIVAZIVE.BIN", Item(L"single_ri16.zip", 1)}}), Card());
  // Without a matching image, or unopenable, the card stays as it was.
  Put({{L"FWTLCAM.BIN", "old"}});
  Files before = Card();
  EXPECT_EQ(0, Run(L"text_only.zip", 2));
  EXPECT_EQ(before, Card());
  EXPECT_EQ(FW_INSTALL_NOT_OPENED, m_lib.CopyFirmwareToCamera(m_store.File(L"none.zip").c_str(), L"S:\\", 2, 0));
  EXPECT_EQ(before, Card());
  // A damaged image: nothing installed, the old image gone, no part of the new one left.
  EXPECT_EQ(0, Run(L"damaged_single.zip", 2));
  EXPECT_EQ((Files{{L"RIVAZIVE.BIN", Item(L"single_ri16.zip", 1)}}), Card());
}

TEST_F(Install, Orvian2Parts) {
  Put({{L"kernel", "old kernel"}, {L"rootfs", "old rootfs"}, {L"syscfg2.txt", "cfg"}});
  // Mode 4: the application image only.
  EXPECT_EQ(1, Run(L"o2_parts.zip", 3, 4));
  EXPECT_EQ(
      (Files{{L"kernel", "old kernel"}, {L"rootfs", "old rootfs"}, {L"tlc.s001.mb00100000", Item(L"o2_parts.zip", 2)}}),
      Card());
  // Mode 0 with a package that has no rootfs: the old rootfs goes, the folder's Kernel
  // becomes "kernel" in the root.
  EXPECT_EQ(1, Run(L"o2_parts.zip", 3, 0));
  EXPECT_EQ(Item(L"o2_parts.zip", 1), Card()[L"kernel"]);
  EXPECT_EQ(1, Run(L"o2_no_rootfs.zip", 3, 0));
  EXPECT_EQ((Files{{L"kernel", Item(L"o2_no_rootfs.zip", 1)}, {L"tlc.s001.mb00100000", Item(L"o2_no_rootfs.zip", 0)}}),
            Card());
}

// A folder item is no part of the package, also when its writer compressed it: it matches
// no card file and is not extracted.
TEST_F(Install, CompressedFolderItemsAreNoParts) {
  const struct {
    const wchar_t* fixture;
    int nKind;
    int nResult;
    const wchar_t* card;
    int nItem;
  } kCases[] = {
      {L"o2_deflated_folder.zip", 3, 1, L"kernel", 1},
      {L"pkg_deflated_folder.zip", 9, 1, L"firmware\\IMG.bin", 1},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.nResult, Run(c.fixture, c.nKind)) << c.fixture;
    EXPECT_EQ(Item(c.fixture, c.nItem), Card()[c.card]) << c.fixture;
  }
  EXPECT_EQ(Item(L"o2_deflated_folder.zip", 2), Card()[L"tlc.s001.mb00100000"]);
}

TEST_F(Install, Orvian2LeavesTheCardWhenItCannotInstall) {
  Put({{L"kernel", "k"}, {L"syscfg2.txt", "cfg"}});
  Files before = Card();
  EXPECT_EQ(0, Run(L"text_only.zip", 3, 0));
  EXPECT_EQ(before, Card());
  // 900 + 800 + 700 bytes of parts against the free bytes and the 1 + 3 the old files free.
  SetFree(2400 - 4);
  EXPECT_EQ(FW_INSTALL_NO_SPACE, Run(L"o2_parts.zip", 3, 0));
  EXPECT_EQ(before, Card());
}

TEST_F(Install, PackageImagesOfTheNewerModels) {
  Put({{L"ZXQ01Config.txt", "a"}, {L"ZXQ01Config.BAK.txt", "b"}, {L"other.txt", "c"}});
  EXPECT_EQ(2, Run(L"zxq1.zip", 14));
  EXPECT_EQ(
      (Files{{L"FW_ZXQ1.bin", Item(L"zxq1.zip", 1)}, {L"FW_ZXQ1_2.bin", Item(L"zxq1.zip", 2)}, {L"other.txt", "c"}}),
      Card());
  // Velk 4K removes no configuration file; an image in a folder goes to that folder.
  Put({{L"changethis.txt", "c"}});
  EXPECT_EQ(1, Run(L"pkg_folder.zip", 9));
  EXPECT_EQ(Item(L"pkg_folder.zip", 1), Card()[L"firmware\\IMG.bin"]);
  EXPECT_EQ("c", Card()[L"changethis.txt"]);
}

TEST_F(Install, PackageFailuresLeaveNoImages) {
  Put({{L"ZXQ01Config.txt", "a"}});
  Files before = Card();
  const struct {
    const wchar_t* fixture;
    int nResult;
    bool bConfigKept;
  } kCases[] = {
      {L"text_only.zip", 0, true},
      {L"cut.zip", 0, true},
      {L"pkg_unsafe.zip", 0, true},
      {L"pkg_damaged.zip", 0, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.nResult, Run(c.fixture, 14)) << c.fixture;
    EXPECT_EQ(c.bConfigKept ? before : Files(), Card()) << c.fixture;
  }
  // 3,000 + 2,000 bytes: the second image does not fit, so nothing is touched.
  Put({{L"ZXQ01Config.txt", "a"}});
  SetFree(4000);
  EXPECT_EQ(FW_INSTALL_NO_SPACE, Run(L"zxq1.zip", 14));
  EXPECT_EQ(before, Card());
}

}  // namespace
