// An install cut short at any step, and the card arriving again: its record finishes or
// undoes the install, and nothing the record does not name is deleted.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "sim/SimCardFiles.h"
#include "sim/SimSystem.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"
#include "updates/CCardInstall.h"
#include "updates/CMyFWLib.h"
#include "updates/UpdatesTestSupport.h"

namespace {

using Files = std::map<std::wstring, std::string>;
using testsupport::FolderFiles;
using testsupport::WriteFileBytes;

class CardRecord : public testing::Test {
 protected:
  void SetUp() override {
    m_pDrive = std::make_unique<sim::DriveFolder>(L'S', m_card.Path());
    ASSERT_TRUE(m_pDrive->Ok());
    sim::SimVolumes::Drive drive;
    drive.nTotalBytes = 2ull << 30;
    drive.nFreeBytes = 1 << 30;
    drive.nSectorsPerCluster = 8;
    m_system.m_volumes.Add(L'S', drive);
  }
  // The card holds exactly these files, and no folder but those they need.
  void SetCard(const Files& files) {
    for (const auto& entry : Card()) ::DeleteFileW(m_card.File(entry.first).c_str());
    ::RemoveDirectoryW(m_card.File(L"syscfg").c_str());
    for (const auto& [name, bytes] : files) {
      if (name.find(L'\\') != std::wstring::npos)
        ::CreateDirectoryW(m_card.File(name.substr(0, name.find(L'\\'))).c_str(), nullptr);
      ASSERT_TRUE(WriteFileBytes(m_card.File(name), bytes));
    }
  }
  Files Card() const { return FolderFiles(m_card.Path()); }
  bool HasFolder(const wchar_t* pszName) const {
    const DWORD dw = ::GetFileAttributesW(m_card.File(pszName).c_str());
    return dw != INVALID_FILE_ATTRIBUTES && (dw & FILE_ATTRIBUTE_DIRECTORY);
  }
  int Install(const std::wstring& fixture, int nKind) {
    return m_lib.CopyFirmwareToCamera(updatestest::FixturePath(L"packages/" + fixture).c_str(), L"S:\\", nKind, 0);
  }
  // The card arrives: its folders as the drive list hands them over.
  int Arrive() {
    m_log.clear();
    return CCardInstall::SettleAfterArrival(L"S:\\", {L"S:\\", L"S:\\syscfg\\"},
                                            [this](const CString& s) { m_log.push_back(s.str()); });
  }
  bool Logged(const std::wstring& part) const {
    for (const std::wstring& line : m_log)
      if (line.find(part) != std::wstring::npos) return true;
    return false;
  }

  sim::SimSystem m_system;
  testsupport::TempFolder m_card;
  std::unique_ptr<sim::DriveFolder> m_pDrive;
  CMyFWLib m_lib;
  std::vector<std::wstring> m_log;
};

// An install stopped at each step (a power cut: nothing after it runs), a card pulled at each
// step (every later step fails, the install's own clean-up too), or one step the card refuses
// while the install goes on: once the card has arrived again its names hold the whole old set
// or the whole new set, byte for byte, and nothing of the install's own is left.
TEST_F(CardRecord, AnInstallCutAtAnyStepIsFinishedOrUndoneOnArrival) {
  const struct {
    const wchar_t* fixture;
    int nKind;
    Files before;
  } kCases[] = {
      // An old image replaced and a new one beside it.
      {L"zxq1.zip", 9, {{L"FW_ZXQ1.bin", "old image"}, {L"notes.txt", "mine"}}},
      // A folder made for the image, and the camera's configuration removed.
      {L"pkg_folder.zip", 8, {{L"O2SConfig.txt", "cfg"}, {L"notes.txt", "mine"}}},
      // Orvian2 parts replaced, a part the package lacks and the settings removed.
      {L"o2_no_rootfs.zip",
       3,
       {{L"kernel", "old kernel"},
        {L"rootfs", "old rootfs"},
        {L"tlc.s001.mb00100000", "old app"},
        {L"syscfg2.txt", "s"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.fixture).c_str());
    SetCard(c.before);
    int nSteps = 0;
    {
      sim::SimCardFiles card;
      card.m_strCard = L"S:\\";
      ASSERT_GE(Install(c.fixture, c.nKind), 1);
      nSteps = card.m_nSteps;
    }
    const Files after = Card();
    ASSERT_NE(c.before, after);
    EXPECT_EQ(0, Arrive());
    EXPECT_EQ(after, Card());
    enum Cut { kStopped, kPulled, kRefused };
    int nOld[3] = {}, nNew[3] = {};
    for (int nStep = 1; nStep <= nSteps; ++nStep) {
      for (const Cut cut : {kStopped, kPulled, kRefused}) {
        SCOPED_TRACE(testing::Message() << "step " << nStep << " cut " << cut);
        SetCard(c.before);
        {
          sim::SimCardFiles card;
          card.m_strCard = L"S:\\";
          (cut == kStopped ? card.m_nStopAtStep : cut == kPulled ? card.m_nGoneFromStep : card.m_nRefusedStep) = nStep;
          card.RunStopping([&] { Install(c.fixture, c.nKind); });
        }
        Arrive();
        const Files now = Card();
        EXPECT_TRUE(now == c.before || now == after) << (now.empty() ? L"(empty)" : now.rbegin()->first);
        EXPECT_EQ(now == after && c.nKind == 8, HasFolder(L"syscfg"));
        ++(now == after ? nNew : nOld)[cut];
      }
    }
    // Stopped before every new file was complete the install is undone, afterwards finished.
    EXPECT_GT(nOld[kStopped], 0);
    EXPECT_GT(nNew[kStopped], 0);
  }
}

// The power failed with the old image set aside and both new files complete; before the card
// came back it changed. What the record says of the old image must still hold, whatever the
// PC's clock offset now, or nothing is taken away: the camera keeps a whole image.
TEST_F(CardRecord, ACardThatChangedSinceTheCutKeepsTheCamerasImage) {
  const Files before = {{L"FW_ZXQ1.bin", "old image"}};
  SetCard(before);
  {
    sim::SimCardFiles card;
    card.m_strCard = L"S:\\";
    ASSERT_GE(Install(L"zxq1.zip", 9), 1);
  }
  const Files after = Card();
  enum Change { kNone, kAsideReplaced, kTemporariesGone, kClockMoved, kClockMovedAndUndone };
  for (const Change change : {kNone, kAsideReplaced, kTemporariesGone, kClockMoved, kClockMovedAndUndone}) {
    SCOPED_TRACE(testing::Message() << "change " << change);
    SetCard(before);
    {
      sim::SimCardFiles card;
      card.m_strCard = L"S:\\";
      card.m_nStopAtStep = 5;  // the record, two new files, the old image aside, then the cut
      card.RunStopping([&] { Install(L"zxq1.zip", 9); });
    }
    std::wstring aside, record;
    std::vector<std::wstring> temporaries;
    for (const auto& [name, bytes] : Card()) {
      if (name.rfind(L"~KO", 0) == 0) aside = name;
      if (name.rfind(L"~KR", 0) == 0) record = name;
      if (name.rfind(L"~KV", 0) == 0) temporaries.push_back(name);
    }
    ASSERT_FALSE(aside.empty());
    ASSERT_FALSE(record.empty());
    ASSERT_EQ(2u, temporaries.size());
    ASSERT_EQ("old image", Card()[aside]);
    if (change == kAsideReplaced) {
      ASSERT_TRUE(WriteFileBytes(m_card.File(aside), "a user's file"));
    }
    if (change == kTemporariesGone) {
      for (const std::wstring& name : temporaries) ASSERT_TRUE(::DeleteFileW(m_card.File(name).c_str()));
    }
    if (change == kClockMoved || change == kClockMovedAndUndone) {
      // The same stored time read an hour later, as after a daylight-saving change.
      HANDLE h =
          ::CreateFileW(m_card.File(aside).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(INVALID_HANDLE_VALUE, h);
      FILETIME ft;
      ASSERT_TRUE(::GetFileTime(h, nullptr, nullptr, &ft));
      ULARGE_INTEGER t = {{ft.dwLowDateTime, ft.dwHighDateTime}};
      t.QuadPart += 3600ull * 10000000;
      ft = {t.LowPart, t.HighPart};
      ASSERT_TRUE(::SetFileTime(h, nullptr, nullptr, &ft));
      ::CloseHandle(h);
    }
    if (change == kClockMovedAndUndone) {
      // The install had given up: its record says so last.
      std::string bytes = Card()[record];
      const std::wstring line = L"U\n";
      bytes.append(reinterpret_cast<const char*>(line.data()), line.size() * sizeof(wchar_t));
      ASSERT_TRUE(WriteFileBytes(m_card.File(record), bytes));
    }
    const Files changed = Card();
    Arrive();
    switch (change) {
      case kNone:
      case kClockMoved:
        EXPECT_EQ(after, Card());
        break;
      case kClockMovedAndUndone:
        EXPECT_EQ(before, Card());
        break;
      case kAsideReplaced:
      case kTemporariesGone:
        EXPECT_EQ(changed, Card());
        EXPECT_TRUE(Logged(L"could not be finished yet"));
        break;
    }
  }
}

// A user's files of the install's name forms, with no record naming them, stay; the log names
// each. A record names only its own files: a user's file of the same form beside them stays.
TEST_F(CardRecord, FilesNoRecordNamesStay) {
  const Files users = {{L"~KV1A2B.TMP", "a user's"}, {L"syscfg\\~KV0000.TMP", "a user's"}, {L"~KO0001.TMP", "a"}};
  SetCard(users);
  EXPECT_EQ(0, Arrive());
  EXPECT_EQ(users, Card());
  for (const auto& entry : users) EXPECT_TRUE(Logged(L"S:\\" + entry.first)) << entry.first;

  // The install is cut while its new files are written; a user's file has the form too.
  {
    sim::SimCardFiles card;
    card.m_strCard = L"S:\\";
    card.m_nGoneFromStep = 3;  // the record and the first new file were made
    EXPECT_EQ(FW_INSTALL_VERIFY_FAILED, Install(L"zxq1.zip", 9));
  }
  int nOurs = 0;
  for (const auto& entry : Card()) nOurs += users.count(entry.first) ? 0 : 1;
  EXPECT_EQ(2, nOurs);  // the record and the first new file
  EXPECT_EQ(2, Arrive());
  EXPECT_EQ(users, Card());
  EXPECT_TRUE(Logged(L"undone"));
}

// One install leaves one record: an arrival settles a few and leaves the rest, named in the
// log, for a later one.
TEST_F(CardRecord, AnArrivalSettlesAFewRecords) {
  Files files;
  for (int i = 0; i < 9; ++i) {
    wchar_t szTemp[16], szRecord[16];
    swprintf(szTemp, 16, L"~KV000%d.TMP", i);
    swprintf(szRecord, 16, L"~KR000%d.TMP", i);
    const std::wstring text = std::wstring(L"Kavrin card install 1\nT\tFW.bin\t") + szTemp + L"\t3\n";
    files[szRecord] = std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    files[szTemp] = "new";
  }
  SetCard(files);
  EXPECT_EQ(16, Arrive());
  EXPECT_EQ(2u, Card().size());
  EXPECT_TRUE(Logged(L"one install record too many"));
  EXPECT_EQ(2, Arrive());
  EXPECT_TRUE(Card().empty());
}

// A record is acted on only when every line is the install's own: a path outside the card's
// folders, a name of another form, a line it does not write make it a file to keep, and
// nothing it names is touched.
TEST_F(CardRecord, RecordsThatNameOtherFilesAreNotActedOn) {
  const std::wstring kHeader = L"Kavrin card install 1\n";
  const struct {
    const wchar_t* lines;
    bool bRead;
  } kCases[] = {
      {L"T\tFW.bin\t~KV0001.TMP\t5\n", true},
      {L"T\tsyscfg\\FW.bin\t~KV0001.TMP\t5\nC\nU\n", true},
      {L"T\tFW.bin\t~KV0001.TMP\t5\nX\tFW.bin\t~KV0001.TMP\n", true},
      // A name the install found taken is said right after its line, once.
      {L"T\tFW.bin\t~KV0001.TMP\t5\nT\tFW.bin\t~KV0002.TMP\t5\nX\tFW.bin\t~KV0001.TMP\n", false},
      {L"T\tFW.bin\t~KV0001.TMP\t5\nX\tFW.bin\t~KV0001.TMP\nX\tFW.bin\t~KV0001.TMP\n", false},
      {L"T\tFW.bin\t~KV0001.TMP\t5\nT\tFW.bin\t~KV0002.TMP\t5\nO\tFW.bin\t~KO0003.TMP\t3\t99\nC\n", true},
      {L"R\tSYSCFG.TXT\t3\t99\nC\nT\tFW.bin\t~KV0", true},  // a last line the card did not get whole
      {L"F\tsyscfg\n", true},
      {L"", true},
      {L"T\tDCIM\\CLIP0001.MOV\t~KV0001.TMP\t5\n", false},
      {L"T\tsyscfg\\sub\\FW.bin\t~KV0001.TMP\t5\n", false},
      {L"T\t..\\FW.bin\t~KV0001.TMP\t5\n", false},
      {L"T\tC:\\FW.bin\t~KV0001.TMP\t5\n", false},
      {L"T\tFW.bin\tFW.old\t5\n", false},
      {L"T\tFW.bin\t..\\~KV0001.TMP\t5\n", false},
      {L"T\t~kv0009.tmp\t~KV0001.TMP\t5\n", false},
      {L"T\tFW.bin\t~KO0001.TMP\t5\n", false},
      {L"O\tFW.bin\t~KV0001.TMP\t3\t99\n", false},
      {L"R\tDCIM\\CLIP0001.MOV\t3\t99\n", false},
      {L"R\t~KR0001.TMP\t3\t99\n", false},
      {L"F\tDCIM\n", false},
      {L"F\t\n", false},
      {L"T\tFW.bin\t~KV0001.TMP\t-5\n", false},
      {L"T\tFW.bin\t~KV0001.TMP\t99999999999999999999\n", false},
      {L"T\tFW.bin\t~KV0001.TMP\n", false},
      {L"X\tFW.bin\t~KV0001.TMP\n", false},
      {L"D\n", false},
      {L"C\t\n", false},
  };
  const std::vector<CString> folders = {L"", L"syscfg"};
  for (const auto& c : kCases) {
    const std::wstring text = kHeader + c.lines;
    CCardInstall::Record record;
    EXPECT_EQ(c.bRead, CCardInstall::ReadRecord(reinterpret_cast<const BYTE*>(text.data()),
                                                text.size() * sizeof(wchar_t), folders, &record))
        << c.lines;
  }
  CCardInstall::Record record;
  const std::string kNoHeader = "T\tFW.bin";
  EXPECT_FALSE(
      CCardInstall::ReadRecord(reinterpret_cast<const BYTE*>(kNoHeader.data()), kNoHeader.size(), folders, &record));

  // On the card: a record that names a recording is kept with everything it names.
  const std::wstring text = kHeader + L"T\tFW.bin\t~KV0001.TMP\t5\nR\tDCIM\\CLIP0001.MOV\t8\t0\nC\n";
  const Files before = {{L"~KR00A0.TMP", std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2)},
                        {L"~KV0001.TMP", "new"},
                        {L"DCIM\\CLIP0001.MOV", "a moment"}};
  SetCard(before);
  EXPECT_EQ(0, Arrive());
  EXPECT_EQ(before, Card());
  EXPECT_TRUE(Logged(L"S:\\~KR00A0.TMP is not an install record")) << (m_log.empty() ? L"" : m_log[0]);
  EXPECT_TRUE(Logged(L"S:\\~KV0001.TMP is named by no install record"));
}

}  // namespace
