// Installation into a simulated camera's card: a drive letter mapped to a folder, free
// space and cluster size from the simulated volumes, a card that refuses files on the way
// from the simulated card files.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/FileBytes.h"
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
#include "core/ZipArchive.h"
#include "sim/SimCardFiles.h"
#include "sim/SimSystem.h"
#include "support/TestSupport.h"
#include "updates/CCardInstall.h"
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
  // A cluster of 0 sectors: the card does not say.
  void SetFree(ULONGLONG nFree, DWORD nSectorsPerCluster = 8) {
    sim::SimVolumes::Drive drive;
    drive.nTotalBytes = 2ull << 30;
    drive.nFreeBytes = nFree;
    drive.nSectorsPerCluster = nSectorsPerCluster;
    drive.bNoClusters = nSectorsPerCluster == 0;
    m_system.m_volumes.Add(L'S', drive);
  }
  void Put(const Files& files) {
    for (const auto& [name, bytes] : files) {
      for (size_t n = name.find(L'\\'); n != std::wstring::npos; n = name.find(L'\\', n + 1))
        CreateDirectoryW(m_card.File(name.substr(0, n)).c_str(), nullptr);
      ASSERT_TRUE(WriteFileBytes(m_card.File(name), bytes));
    }
  }
  // The card's files deleted (its folders stay).
  void ClearCard() {
    for (const auto& entry : Card()) DeleteFileW(m_card.File(entry.first).c_str());
  }
  // Every file on the card (also in folders) with its bytes.
  Files Card() const { return testsupport::FolderFiles(m_card.Path()); }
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

// The new image is written beside the old one before that goes, and takes whole clusters:
// 5,000 bytes are two 4 KB clusters or ten of 512 bytes, the install's record one more, and
// the free space must exceed them.
TEST_F(Install, SingleImageNeedsWholeClustersBesideTheOldOne) {
  const Files before = {{L"FWTLCAM.BIN", std::string(1000, 'o')}, {L"SYSCFG.TXT", "cfg"}};
  const struct {
    ULONGLONG nFree;
    DWORD nSectorsPerCluster;
    int nResult;
  } kCases[] = {{12288, 8, FW_INSTALL_NO_SPACE}, {5632, 1, FW_INSTALL_NO_SPACE}, {12289, 8, 1}, {5633, 1, 1}};
  for (const auto& c : kCases) {
    Put(before);
    SetFree(c.nFree, c.nSectorsPerCluster);
    EXPECT_EQ(c.nResult, Run(L"single_tlcam.zip", 2)) << c.nFree;
    EXPECT_EQ(c.nResult == 1 ? 1u : 2u, Card().size()) << c.nFree;
    EXPECT_EQ(c.nResult == 1 ? Item(L"single_tlcam.zip", 2) : before.at(L"FWTLCAM.BIN"), Card()[L"FWTLCAM.BIN"]);
  }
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
  // A damaged image: nothing installed, the old image kept, no part of the new one left.
  EXPECT_EQ(0, Run(L"damaged_single.zip", 2));
  EXPECT_EQ(before, Card());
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
      {L"pkg_deflated_folder.zip", 8, 1, L"syscfg\\IMG.bin", 1},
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
  // 900 + 800 + 700 bytes of parts take three 4 KB clusters.
  SetFree(3 * 4096);
  EXPECT_EQ(FW_INSTALL_NO_SPACE, Run(L"o2_parts.zip", 3, 0));
  EXPECT_EQ(before, Card());
}

TEST_F(Install, PackageImagesOfTheNewerModels) {
  Put({{L"ZXQ01Config.txt", "a"}, {L"ZXQ01Config.BAK.txt", "b"}, {L"other.txt", "c"}, {L"FW_ZXQ1.bin", "old"}});
  EXPECT_EQ(2, Run(L"zxq1.zip", 14));
  EXPECT_EQ(
      (Files{{L"FW_ZXQ1.bin", Item(L"zxq1.zip", 1)}, {L"FW_ZXQ1_2.bin", Item(L"zxq1.zip", 2)}, {L"other.txt", "c"}}),
      Card());
  // Velk 4K removes no configuration file.
  Put({{L"changethis.txt", "c"}});
  EXPECT_EQ(2, Run(L"zxq1.zip", 9));
  EXPECT_EQ("c", Card()[L"changethis.txt"]);
  // An image for the folder the Velk 5M keeps its files in goes there; the folder is made.
  Put({{L"O2SConfig.txt", "cfg"}});
  EXPECT_EQ(1, Run(L"pkg_folder.zip", 8));
  EXPECT_EQ(Item(L"pkg_folder.zip", 1), Card()[L"syscfg\\IMG.bin"]);
  EXPECT_EQ(0u, Card().count(L"O2SConfig.txt"));
}

TEST_F(Install, PackageFailuresLeaveTheCardAsItWas) {
  Put({{L"ZXQ01Config.txt", "a"}, {L"A.bin", "old A"}});
  const Files before = Card();
  const struct {
    const wchar_t* fixture;
    int nResult;
  } kCases[] = {
      {L"text_only.zip", 0},
      {L"cut.zip", 0},
      {L"pkg_unsafe.zip", FW_INSTALL_MISPLACED},
      // The second image is damaged: the first, already written, goes again.
      {L"pkg_damaged.zip", 0},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.nResult, Run(c.fixture, 14)) << c.fixture;
    EXPECT_EQ(before, Card()) << c.fixture;
  }
  // 3,000 + 2,000 bytes take two 4 KB clusters.
  SetFree(2 * 4096);
  EXPECT_EQ(FW_INSTALL_NO_SPACE, Run(L"zxq1.zip", 14));
  EXPECT_EQ(before, Card());
}

// Images and configuration go into the card root or the folder the camera keeps, nowhere
// else: one item aimed elsewhere refuses the package before anything on the card changes.
TEST_F(Install, ItemsElsewhereRefuseThePackage) {
  Put({{L"DCIM\\100MEDIA\\CLIP0001.MOV", "a recording"}, {L"FW_ZXQ1.bin", "old"}, {L"ZXQ01Config.txt", "a"}});
  const Files before = Card();
  const struct {
    const wchar_t* fixture;
    int nKind;
  } kCases[] = {
      {L"pkg_clip.zip", 14},
      {L"pkg_other_folder.zip", 14},
      {L"pkg_folder.zip", 9},  // the Velk 4K keeps no "syscfg" folder
      {L"pkg_folder.zip", 14},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(FW_INSTALL_MISPLACED, Run(c.fixture, c.nKind)) << c.fixture << L" " << c.nKind;
    EXPECT_EQ(before, Card()) << c.fixture;
  }
}

// Names no card file can have as they stand fail no later than the rename did: each refuses
// its package before the card changes, and so do a name longer than the zip layer holds and
// names of the forms a card install gives its own files.
TEST_F(Install, ItemNamesTheCardCannotKeepRefuseThePackage) {
  Put({{L"FW_ZXQ1.bin", "old"}, {L"ZXQ01Config.txt", "a"}});
  const Files before = Card();
  const struct {
    const wchar_t* fixture;
    int nKind;
  } kCases[] = {
      {L"pkg_bad_slash.zip", 14},  {L"pkg_bad_backslash.zip", 14}, {L"pkg_bad_drive.zip", 14},
      {L"pkg_bad_stream.zip", 14}, {L"pkg_bad_folders.zip", 14},   {L"pkg_bad_con.zip", 14},
      {L"pkg_bad_nul.zip", 14},    {L"pkg_bad_com1.zip", 14},      {L"pkg_bad_lpt9.zip", 14},
      {L"pkg_bad_dot.zip", 14},    {L"pkg_bad_space.zip", 14},     {L"pkg_bad_star.zip", 14},
      {L"pkg_bad_pipe.zip", 14},   {L"pkg_bad_quote.zip", 14},     {L"pkg_bad_control.zip", 14},
      {L"pkg_bad_long.zip", 14},   {L"pkg_cut_name.zip", 8},     {L"pkg_bad_new_form.zip", 14},
      {L"pkg_bad_aside_form.zip", 7}, {L"pkg_bad_record_form.zip", 14},
  };
  for (const auto& c : kCases) {
    sim::SimCardFiles card;
    card.m_strCard = L"S:\\";
    EXPECT_EQ(FW_INSTALL_MISPLACED, Run(c.fixture, c.nKind)) << c.fixture;
    EXPECT_EQ(before, Card()) << c.fixture;
    EXPECT_TRUE(card.m_log.empty()) << c.fixture;
  }
}

// A card that does not tell its cluster size is counted in 32 KB clusters: the 5,000-byte
// image and the record need more than 64 KB free.
TEST_F(Install, ClustersOfACardThatDoesNotTellAreLarge) {
  const struct {
    ULONGLONG nFree;
    int nResult;
  } kCases[] = {{20000, FW_INSTALL_NO_SPACE}, {65536, FW_INSTALL_NO_SPACE}, {65537, 1}};
  for (const auto& c : kCases) {
    SetFree(c.nFree, 0);
    EXPECT_EQ(c.nResult, Run(L"single_tlcam.zip", 2)) << c.nFree;
  }
}

// The folder an install makes takes a cluster beside its image's and its record's.
TEST_F(Install, AFolderToMakeTakesAClusterOfItsOwn) {
  const struct {
    bool bFolderThere;
    ULONGLONG nFree;
    int nResult;
  } kCases[] = {{false, 8193, FW_INSTALL_NO_SPACE}, {true, 8193, 1}, {false, 12289, 1}};
  for (const auto& c : kCases) {
    DeleteFileW(m_card.File(L"syscfg\\IMG.bin").c_str());
    RemoveDirectoryW(m_card.File(L"syscfg").c_str());
    if (c.bFolderThere) CreateDirectoryW(m_card.File(L"syscfg").c_str(), nullptr);
    SetFree(c.nFree);
    EXPECT_EQ(c.nResult, Run(L"pkg_folder.zip", 8)) << c.nFree << L" " << c.bFolderThere;
    EXPECT_EQ(c.nResult == 1 || c.bFolderThere,
              GetFileAttributesW(m_card.File(L"syscfg").c_str()) != INVALID_FILE_ATTRIBUTES);
  }
}

// A temporary name that a user's file already has is passed over, when the new file is made
// and when the old one steps aside: the user's file stays as it was.
TEST_F(Install, TemporaryNamesPassOverUsersFiles) {
  const struct {
    int nCreateClashes;
    int nMoveClashes;
  } kCases[] = {{2, 0}, {0, 1}};
  for (const auto& c : kCases) {
    Put({{L"FW_ZXQ1.bin", "old image"}});
    sim::SimCardFiles card;
    card.m_strCard = L"S:\\";
    card.m_nCreateClashes = c.nCreateClashes;
    card.m_nMoveClashes = c.nMoveClashes;
    EXPECT_EQ(2, Run(L"zxq1.zip", 14));
    const Files after = Card();
    int nClashes = 0;
    for (const std::wstring& entry : card.m_log) {
      if (entry.rfind(L"clash ", 0) != 0) continue;
      ++nClashes;
      const std::wstring name = entry.substr(6);
      EXPECT_EQ(sim::SimCardFiles::kUserFile, after.count(name) ? after.at(name) : "(gone)") << entry;
    }
    EXPECT_EQ(c.nCreateClashes + c.nMoveClashes, nClashes);
    EXPECT_EQ(Item(L"zxq1.zip", 1), after.at(L"FW_ZXQ1.bin"));
    EXPECT_EQ(Item(L"zxq1.zip", 2), after.at(L"FW_ZXQ1_2.bin"));
  }
}

// An old file that the card keeps under the name it stepped aside to, after a successful
// install (its delete is refused) or a failed one (it cannot take its name again), is named
// in the log.
TEST_F(Install, AnOldFileLeftUnderATemporaryNameIsLogged) {
  const struct {
    const wchar_t* undeletable;
    int nMovesFailFrom;  // the old image steps aside, the first new one takes its name
    int nResult;
  } kCases[] = {{L"~KO", 0, 2}, {L"", 3, FW_INSTALL_VERIFY_FAILED}};
  for (const auto& c : kCases) {
    ClearCard();
    Put({{L"FW_ZXQ1.bin", "old image"}});
    testsupport::TempFolder log;
    m_lib.m_bWriteDebug = 1;
    m_lib.SetLogFolder((log.Path() + L"\\").c_str());
    sim::SimCardFiles card;
    card.m_strCard = L"S:\\";
    card.m_strUndeletable = c.undeletable;
    card.m_nMovesFailFrom = c.nMovesFailFrom;
    EXPECT_EQ(c.nResult, Run(L"zxq1.zip", 14));
    std::wstring stranded;
    for (const auto& [name, bytes] : Card())
      if (bytes == "old image") stranded = name;
    ASSERT_TRUE(CCardInstall::IsSetAsideName(stranded.c_str())) << stranded;
    const std::string text = ReadFileBytes(log.File(L"Kavrin.dbg"));
    EXPECT_NE(std::string::npos, text.find(std::string(stranded.begin(), stranded.end()))) << text;
  }
}

// Choosing the images of a package with tens of thousands of items is one pass, not a
// comparison of each with all before it: these one-byte images do not fit and nothing is
// written.
TEST_F(Install, PackagesOfManyItemsArePlannedInOnePass) {
  Put({{L"ZXQ01Config.txt", "a"}});
  const Files before = Card();
  SetFree(1 << 20);
  EXPECT_EQ(FW_INSTALL_NO_SPACE, Run(L"pkg_65000.zip", 14));
  EXPECT_EQ(before, Card());
}

// 50 images of 100 bytes are 5,000 bytes, yet each takes a cluster of the card.
TEST_F(Install, ManySmallImagesCountWholeClusters) {
  Put({{L"ZXQ01Config.txt", "a"}});
  const Files before = Card();
  SetFree(64 * 1024);
  EXPECT_EQ(FW_INSTALL_NO_SPACE, Run(L"pkg_many.zip", 14));
  EXPECT_EQ(before, Card());
  // With clusters of 512 bytes they fit.
  SetFree(64 * 1024, 1);
  EXPECT_EQ(50, Run(L"pkg_many.zip", 14));
  EXPECT_EQ(50u, Card().size());
}

// A package of more files than an arrival would read of an install's record is refused, and
// the card stays as it was.
TEST_F(Install, APackageOfMoreFilesThanARecordHoldsIsRefused) {
  Put({{L"ZXQ01Config.txt", "a"}});
  const Files before = Card();
  SetFree(1 << 20, 1);
  EXPECT_EQ(0, Run(L"pkg_too_many.zip", 14));
  EXPECT_EQ(before, Card());
}

// A card that refuses a file half way through: the old firmware and configuration stay, and
// nothing this install wrote is left behind.
TEST_F(Install, ACardFailingHalfWayKeepsTheOldFirmware) {
  Put({{L"FW_ZXQ1.bin", "old image"},
       {L"ZXQ01Config.txt", "a"},
       {L"FWTLCAM.BIN", "old tlcam"},
       {L"SYSCFG.TXT", "cfg"},
       {L"kernel", "old kernel"},
       {L"rootfs", "old rootfs"},
       {L"syscfg2.txt", "cfg2"}});
  const Files before = Card();
  const struct {
    const wchar_t* fixture;
    int nKind;
    int nFullFromCreate;
    const wchar_t* held;
    bool bWriteProtected;
  } kCases[] = {
      {L"zxq1.zip", 14, 3, L"", false},               // the second image finds the card full
      {L"zxq1.zip", 14, 0, L"FW_ZXQ1_2.bin", false},  // the second image cannot take its name
      {L"zxq1.zip", 14, 0, L"FW_ZXQ1.bin", false},    // the old image cannot step aside
      {L"o2_parts.zip", 3, 4, L"", false},            // the third part finds the card full
      {L"o2_parts.zip", 3, 0, L"rootfs", false},      // the old rootfs cannot step aside
      {L"single_tlcam.zip", 2, 0, L"", true},         // a write-protected card
  };
  for (const auto& c : kCases) {
    sim::SimCardFiles card;
    card.m_strCard = L"S:\\";
    card.m_nFullFromCreate = c.nFullFromCreate;
    card.m_bWriteProtected = c.bWriteProtected;
    if (*c.held) card.m_held.push_back(c.held);
    EXPECT_EQ(FW_INSTALL_VERIFY_FAILED, Run(c.fixture, c.nKind)) << c.fixture << L" " << c.held;
    EXPECT_EQ(before, Card()) << c.fixture << L" " << c.held;
  }
  // A folder the install made for its file goes again with it; a write-protected card
  // refuses the install's record, before any folder.
  for (const bool bWriteProtected : {false, true}) {
    sim::SimCardFiles card;
    card.m_strCard = L"S:\\";
    card.m_nFullFromCreate = 2;
    card.m_bWriteProtected = bWriteProtected;
    EXPECT_EQ(FW_INSTALL_VERIFY_FAILED, Run(L"pkg_folder.zip", 8));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(m_card.File(L"syscfg").c_str()));
    EXPECT_EQ(before, Card());
    std::vector<std::wstring> folderSteps;
    for (const std::wstring& entry : card.m_log)
      if (entry.find(L" folder ") != std::wstring::npos) folderSteps.push_back(entry);
    const std::vector<std::wstring> made = {L"make folder syscfg", L"remove folder syscfg"};
    EXPECT_EQ(bWriteProtected ? std::vector<std::wstring>() : made, folderSteps);
  }
}

// Every new file is on the card and checked before the first old file goes.
TEST_F(Install, OldFilesGoOnlyOnceTheNewOnesAreWritten) {
  Put({{L"FW_ZXQ1.bin", "old image"}, {L"ZXQ01Config.txt", "a"}});
  sim::SimCardFiles card;
  card.m_strCard = L"S:\\";
  EXPECT_EQ(2, Run(L"zxq1.zip", 14));
  size_t nLastCreate = 0, nFirstChange = card.m_log.size();
  for (size_t i = 0; i < card.m_log.size(); ++i) {
    if (card.m_log[i].rfind(L"create ", 0) == 0) nLastCreate = i;
    if (card.m_log[i].rfind(L"create ", 0) != 0 && nFirstChange == card.m_log.size()) nFirstChange = i;
  }
  // The install's record and its two new files.
  EXPECT_EQ(3u, nLastCreate + 1);
  EXPECT_EQ(3u, nFirstChange);
  // The old image stepped aside and went; the configuration went last, then the record.
  ASSERT_LE(2u, card.m_log.size());
  EXPECT_EQ(L"delete ZXQ01Config.txt", card.m_log[card.m_log.size() - 2]);
  EXPECT_EQ(L"delete ~KR", card.m_log.back().substr(0, 10));
  EXPECT_EQ((Files{{L"FW_ZXQ1.bin", Item(L"zxq1.zip", 1)}, {L"FW_ZXQ1_2.bin", Item(L"zxq1.zip", 2)}}), Card());
}

// A configuration file the card keeps when the new firmware is in: the install says so with
// a result of its own, the new images stay, and the file is named for the user.
TEST_F(Install, AConfigurationFileTheCardKeepsIsReported) {
  const struct {
    const wchar_t* fixture;
    int nKind;
    const wchar_t* held;
    const wchar_t* image;
  } kCases[] = {
      {L"single_tlcam.zip", 2, L"SYSCFG.TXT", L"FWTLCAM.BIN"},
      {L"o2_parts.zip", 3, L"syscfg2.txt", L"kernel"},
      {L"zxq1.zip", 14, L"ZXQ01Config.BAK.txt", L"FW_ZXQ1_2.bin"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.fixture).c_str());
    ClearCard();
    Put({{L"SYSCFG.TXT", "cfg"},
         {L"syscfg2.txt", "cfg"},
         {L"ZXQ01Config.txt", "cfg"},
         {L"ZXQ01Config.BAK.txt", "cfg"}});
    {
      sim::SimCardFiles card;
      card.m_strCard = L"S:\\";
      card.m_held.push_back(c.held);
      EXPECT_EQ(FW_INSTALL_CONFIG_KEPT, Run(c.fixture, c.nKind));
    }
    const Files after = Card();
    EXPECT_EQ(1u, after.count(c.image));
    EXPECT_EQ("cfg", after.count(c.held) ? after.at(c.held) : "(gone)");
    EXPECT_EQ(L"S:\\" + std::wstring(c.held), CMyFWLib::ConfigFilesLeft(L"S:\\", c.nKind).str());
    // Once the card lets it go, the same install is whole.
    EXPECT_EQ(c.nKind == 14 ? 2 : 1, Run(c.fixture, c.nKind));
    EXPECT_EQ(L"", CMyFWLib::ConfigFilesLeft(L"S:\\", c.nKind).str());
  }
}

// The names an install gives its files for a while, each form exactly: new files are
// written as ~KV####.TMP, old files step aside as ~KO####.TMP.
TEST(CardInstallNames, EachFormIsExact) {
  const struct {
    const wchar_t* name;
    bool bNewFile;
    bool bSetAside;
  } kCases[] = {
      {L"~KV0000.TMP", true, false},   {L"~KVA1F9.TMP", true, false},
      {L"~KO0000.TMP", false, true},   {L"~KOA1F9.TMP", false, true},
      {L"~kva1f9.tmp", false, false},  {L"~koa1f9.tmp", false, false},
      {L"~KVa1f9.TMP", false, false},  {L"~KOa1f9.TMP", false, false},
      {L"~KVA1G9.TMP", false, false},  {L"~KV12345.TMP", false, false},
      {L"~KO12345.TMP", false, false}, {L"~KV123.TMP", false, false},
      {L"X~KV0000.TMP", false, false}, {L"X~KO0000.TMP", false, false},
      {L"~KV0000.TMPX", false, false}, {L"~KV0000.TXT", false, false},
      {L"~KO0000.TXT", false, false},  {L"~KV00 0.TMP", false, false},
      {L"~KX0000.TMP", false, false},  {L"", false, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.bNewFile, CCardInstall::IsTemporaryName(c.name)) << c.name;
    EXPECT_EQ(c.bSetAside, CCardInstall::IsSetAsideName(c.name)) << c.name;
  }
}

// A card pulled while the install gives its files their names: old files have stepped aside,
// new ones still have their temporary names. When the card arrives again the install's
// record puts the old files back (for the Velk 5M in its own folder); a user's file of a
// name like the install's stays.
TEST_F(Install, LeftoversOfAnInstallCutShortKeepTheOldFiles) {
  const struct {
    const wchar_t* fixture;
    int nKind;
    const wchar_t* folder;
    const wchar_t* image;
  } kCases[] = {
      {L"zxq1.zip", 14, L"", L"FW_ZXQ1.bin"},
      {L"pkg_folder.zip", 8, L"syscfg\\", L"syscfg\\IMG.bin"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.fixture).c_str());
    ClearCard();
    const Files before = {{c.image, "old image"}, {std::wstring(c.folder) + L"~KV12345.TMP", "mine"}};
    Put(before);
    {
      // The old image steps aside, the new one never takes its name, and nothing of the
      // install's own goes or comes back: the card is gone.
      sim::SimCardFiles card;
      card.m_strCard = L"S:\\";
      card.m_strUndeletable = L"~K";
      card.m_nMovesFailFrom = 2;
      EXPECT_EQ(FW_INSTALL_VERIFY_FAILED, Run(c.fixture, c.nKind));
    }
    int nNew = 0;
    for (const auto& [name, bytes] : Card())
      nNew += CCardInstall::IsTemporaryName(name.substr(name.find_last_of(L'\\') + 1).c_str()) ? 1 : 0;
    ASSERT_LE(1, nNew);
    std::vector<std::wstring> log;
    CCardInstall::SettleAfterArrival(L"S:\\", {L"S:\\", L"S:\\syscfg\\"},
                                     [&log](const CString& s) { log.push_back(s.str()); });
    EXPECT_EQ(before, Card());
    ASSERT_EQ(1u, log.size());
    EXPECT_NE(std::wstring::npos, log[0].find(L"was undone")) << log[0];
  }
}

}  // namespace
