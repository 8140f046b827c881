// An install cut short at any step, and the card arriving again: its record finishes or
// undoes the install, and nothing the record does not prove is the install's is deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/CCrc32Dynamic.h"
#include "sim/SimCardFiles.h"
#include "sim/SimSystem.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"
#include "updates/CCardInstall.h"
#include "updates/CMyFWLib.h"
#include "updates/FWCardNames.h"
#include "updates/UpdatesTestSupport.h"

namespace {

using Files = std::map<std::wstring, std::string>;
using testsupport::WriteFileBytes;

std::string Wide(const std::wstring& text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

// What differs between two cards, for a failure's message.
std::wstring Difference(const Files& a, const Files& b) {
  std::wstring text;
  for (const auto& [name, bytes] : a)
    if (!b.count(name) || b.at(name) != bytes) text += L" " + name;
  for (const auto& [name, bytes] : b)
    if (!a.count(name)) text += L" " + name;
  return text.empty() ? L"(none)" : text;
}

class CardRecord : public testing::Test {
 protected:
  // A file as it stands on the card: its bytes and last-write time.
  struct Stored {
    std::string bytes;
    FILETIME written;
    DWORD dwAttributes;
  };
  using Snapshot = std::map<std::wstring, Stored>;  // folders end with a backslash

  void SetUp() override {
    m_pDrive = std::make_unique<sim::DriveFolder>(L'S', m_card.Path());
    ASSERT_TRUE(m_pDrive->Ok());
    sim::SimVolumes::Drive drive;
    drive.nTotalBytes = 2ull << 30;
    drive.nFreeBytes = 1 << 30;
    drive.nSectorsPerCluster = 8;
    m_system.m_volumes.Add(L'S', drive);
  }
  // Empties the card, folders too.
  void ClearCard(const std::wstring& below = L"") {
    WIN32_FIND_DATAW data;
    HANDLE h = ::FindFirstFileW(m_card.File(below + L"*").c_str(), &data);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
      const std::wstring name = below + data.cFileName;
      if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::SetFileAttributesW(m_card.File(name).c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(m_card.File(name).c_str());
      } else if (data.cFileName[0] != L'.') {
        ClearCard(name + L"\\");
        ::RemoveDirectoryW(m_card.File(name).c_str());
      }
    } while (::FindNextFileW(h, &data));
    ::FindClose(h);
  }
  // The card holds exactly these files, and no folder but those they need; they were all
  // written at one moment, the same each time.
  void SetCard(const Files& files) {
    ClearCard();
    for (const auto& [name, bytes] : files) {
      if (name.find(L'\\') != std::wstring::npos)
        ::CreateDirectoryW(m_card.File(name.substr(0, name.find(L'\\'))).c_str(), nullptr);
      ASSERT_TRUE(WriteFileBytes(m_card.File(name), bytes));
      SetWritten(name, kWritten);
    }
  }
  void SetWritten(const std::wstring& name, const FILETIME& written) {
    HANDLE h = ::CreateFileW(m_card.File(name).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    ::SetFileTime(h, nullptr, nullptr, &written);
    ::CloseHandle(h);
  }
  static constexpr FILETIME kWritten = {0x3C8E0000, 0x01DA6B8D};
  Snapshot Take(const std::wstring& below = L"") const {
    Snapshot snapshot;
    WIN32_FIND_DATAW data;
    HANDLE h = ::FindFirstFileW(m_card.File(below + L"*").c_str(), &data);
    if (h == INVALID_HANDLE_VALUE) return snapshot;
    do {
      const std::wstring name = below + data.cFileName;
      if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        snapshot[name] = {testsupport::ReadFileBytes(m_card.File(name)), data.ftLastWriteTime, data.dwFileAttributes};
      } else if (data.cFileName[0] != L'.') {
        snapshot[name + L"\\"] = {};
        snapshot.merge(Take(name + L"\\"));
      }
    } while (::FindNextFileW(h, &data));
    ::FindClose(h);
    return snapshot;
  }
  // The card as it was, write times too: a record tells its files by them.
  void Restore(const Snapshot& snapshot) {
    ClearCard();
    for (const auto& [name, stored] : snapshot) {
      if (name.back() == L'\\') {
        ::CreateDirectoryW(m_card.File(name).c_str(), nullptr);
        continue;
      }
      ASSERT_TRUE(WriteFileBytes(m_card.File(name), stored.bytes));
      SetWritten(name, stored.written);
      ::SetFileAttributesW(m_card.File(name).c_str(), stored.dwAttributes);
    }
  }
  // The card's files with their bytes, and its folders (ending with a backslash, no bytes).
  Files Card() const {
    Files files;
    for (const auto& [name, stored] : Take()) files[name] = stored.bytes;
    return files;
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
  // How a step of the card is cut: the program stops there (a power cut), the card is pulled
  // (it and every later step fail), the card refuses it, or answers it as if there were no
  // such file, or no such path, whatever is there.
  enum Cut { kStopped, kPulled, kRefused, kNoSuchFile, kNoSuchPath };
  static void CutAt(sim::SimCardFiles& card, int nStep, Cut cut) {
    switch (cut) {
      case kStopped:
        card.m_nStopAtStep = nStep;
        break;
      case kPulled:
        card.m_nGoneFromStep = nStep;
        break;
      case kRefused:
        (card.m_nRefusedStep ? card.m_nRefusedAgainStep : card.m_nRefusedStep) = nStep;
        break;
      case kNoSuchFile:
      case kNoSuchPath:
        card.m_nNoSuchStep = nStep;
        card.m_dwNoSuchError = cut == kNoSuchFile ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
        break;
    }
  }
  // An arrival cut at a step (0: never); its steps.
  std::vector<std::wstring> ArriveStopped(int nStep, Cut cut = kStopped) {
    sim::SimCardFiles card;
    card.m_strCard = L"S:\\";
    CutAt(card, nStep, cut);
    card.RunStopping([this] { Arrive(); });
    return card.m_steps;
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

// How an install is cut, besides where.
enum class Variant {
  kPlain,
  kUserAtFirstNewName,    // a user's file holds the first name the install picks for a new file
  kUserAtFirstAsideName,  // ... for an old file to step aside to
  kTornWrite,             // a write of the record stops or fails with an odd number of its bytes written
  kUserAtAsideNameAtTheMove,  // a user's file takes the name an old file steps aside to just before it moves
  kReadOnlyOldFiles,          // the old files and the configuration are read-only
};

struct CutCase {
  const char* name;
  const wchar_t* fixture;
  int nKind;
  Files before;
  Variant variant;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

const Files kZxq1Card = {{L"FW_ZXQ1.bin", "old image"}, {L"notes.txt", "mine"}, {L"~KV1A2B.TMP", "a user's"}};
const Files kO2Card = {
    {L"kernel", "old kernel"}, {L"rootfs", "old rootfs"}, {L"tlc.s001.mb00100000", "old app"}, {L"syscfg2.txt", "s"}};
const Files kSetCard = {{L"syscfg\\APP.bin", "old app"},
                        {L"syscfg\\~KO0000.TMP", "a user's"},
                        {L"FW_RA32.bin", "old"},
                        {L"tl808config.txt", "cfg"}};

const CutCase kCutCases[] = {
    // An old image replaced and a new one beside it; a user's file of the install's form.
    {"ImageReplacedAndOneAdded", L"zxq1.zip", 9, kZxq1Card, Variant::kPlain},
    // A folder made for the image, and the camera's configuration removed.
    {"FolderMadeAndConfigRemoved", L"pkg_folder.zip", 8, {{L"O2SConfig.txt", "cfg"}, {L"notes.txt", "mine"}},
     Variant::kPlain},
    // Images in the camera's folder and the root, replaced and added.
    {"SetInTheCamerasFolder", L"pkg_syscfg_set.zip", 7, kSetCard, Variant::kPlain},
    // Orvian2 parts replaced, a part the package lacks and the settings removed.
    {"Orvian2Parts", L"o2_no_rootfs.zip", 3, kO2Card, Variant::kPlain},
    {"UsersFileAtTheFirstNewName", L"zxq1.zip", 9, kZxq1Card, Variant::kUserAtFirstNewName},
    {"UsersFileAtTheFirstAsideName", L"zxq1.zip", 9, kZxq1Card, Variant::kUserAtFirstAsideName},
    {"UsersFileAtTheFirstAsideNameInAFolder", L"pkg_syscfg_set.zip", 7, kSetCard, Variant::kUserAtFirstAsideName},
    {"TornWrites", L"zxq1.zip", 9, kZxq1Card, Variant::kTornWrite},
    {"TornWritesInAFolder", L"pkg_folder.zip", 8, {{L"O2SConfig.txt", "cfg"}}, Variant::kTornWrite},
    {"TornWritesOfOrvian2Parts", L"o2_no_rootfs.zip", 3, kO2Card, Variant::kTornWrite},
    {"UsersFileAtTheAsideNameAtTheMove", L"zxq1.zip", 9, kZxq1Card, Variant::kUserAtAsideNameAtTheMove},
    {"ReadOnlyOldFiles", L"pkg_syscfg_set.zip", 7, kSetCard, Variant::kReadOnlyOldFiles},
    {"ReadOnlyOrvian2Parts", L"o2_no_rootfs.zip", 3, kO2Card, Variant::kReadOnlyOldFiles},
};

// Whether a step of the card changes what it holds.
bool IsChange(const std::wstring& step) {
  for (const wchar_t* pszKind : {L"create", L"write", L"delete", L"move", L"make folder", L"remove folder"})
    if (step == pszKind) return true;
  return false;
}

// The digits of the install's own names, in a name or a record's text, as one mark.
std::string WithoutNameDigits(std::string bytes) {
  const std::string start[] = {Wide(L"~KV"), Wide(L"~KO"), Wide(L"~KR")};
  for (const std::string& form : start) {
    for (size_t n = bytes.find(form); n != std::string::npos; n = bytes.find(form, n + 1))
      if (n + form.size() + 8 <= bytes.size()) bytes.replace(n + form.size(), 8, Wide(L"####"));
  }
  return bytes;
}

class CardCuts : public CardRecord, public testing::WithParamInterface<CutCase> {
 protected:
  // The card before the install.
  void PrepareCard() {
    SetCard(GetParam().before);
    if (GetParam().variant != Variant::kReadOnlyOldFiles) return;
    for (const auto& [name, bytes] : GetParam().before)
      ASSERT_TRUE(::SetFileAttributesW(m_card.File(name).c_str(), FILE_ATTRIBUTE_READONLY));
  }
  // What a card holds but for the digits of the install's own names: cards of one shape are
  // settled alike.
  static std::string Shape(const Snapshot& snapshot) {
    std::vector<std::string> entries;
    for (const auto& [name, stored] : snapshot)
      entries.push_back(WithoutNameDigits(Wide(name)) + '\n' + WithoutNameDigits(stored.bytes));
    std::sort(entries.begin(), entries.end());
    std::string shape;
    for (const std::string& entry : entries) shape += entry + '\0';
    return shape;
  }
  static constexpr int kNoResult = 1000;  // an install that was stopped returns nothing
  // Installs with the case's variant, cut at a step (0: never) and, besides, at a second one
  // (0: none); the paths of the user's files the install found at its names, the install's
  // steps and its result.
  std::vector<std::wstring> InstallCut(int nStep, Cut cut, std::vector<std::wstring>* pSteps = nullptr,
                                       int* pnResult = nullptr, int nAgain = 0, Cut again = kStopped) {
    const CutCase& c = GetParam();
    sim::SimCardFiles card;
    card.m_strCard = L"S:\\";
    if (c.variant == Variant::kUserAtFirstNewName) card.m_clashFirst = {L"~KV"};
    if (c.variant == Variant::kUserAtFirstAsideName) card.m_clashFirst = {L"~KO"};
    card.m_bTornWrite = c.variant == Variant::kTornWrite;
    card.m_nMoveClashes = c.variant == Variant::kUserAtAsideNameAtTheMove ? 1 : 0;
    if (nStep) CutAt(card, nStep, cut);
    if (nAgain) CutAt(card, nAgain, again);
    int nResult = kNoResult;
    card.RunStopping([&] { nResult = Install(c.fixture, c.nKind); });
    std::vector<std::wstring> users;
    for (const std::wstring& entry : card.m_log)
      if (entry.rfind(L"clash ", 0) == 0) users.push_back(entry.substr(6));
    if (pSteps) *pSteps = card.m_steps;
    if (pnResult) *pnResult = nResult;
    return users;
  }
  // What an install reported of the card it left: the new set in place with nothing of the
  // old files it removes, unless it said it kept a configuration file, which must then be
  // there; or a failure.
  void ExpectTheResultTold(int nResult, const Files& after) {
    if (nResult == kNoResult || (nResult <= 0 && nResult != FW_INSTALL_CONFIG_KEPT)) return;
    const Files now = Card();
    for (const auto& [name, bytes] : after)
      EXPECT_EQ(bytes, now.count(name) ? now.at(name) : "(gone)") << name << " after result " << nResult;
    bool bKept = false;
    for (const CString& strConfig : ConfigFiles(GetParam().nKind))
      if (now.count(strConfig.str())) bKept = true;
    EXPECT_EQ(nResult == FW_INSTALL_CONFIG_KEPT, bKept) << "result " << nResult;
  }
  // The card holds the old set or the new set byte for byte (which one: 0 or 1; -1 neither),
  // and the users' files the install found at its names, untouched.
  int Outcome(const Files& after, const std::vector<std::wstring>& users) {
    Files now = Card();
    for (const std::wstring& user : users) {
      EXPECT_EQ(sim::SimCardFiles::kUserFile, now.count(user) ? now[user] : "(gone)") << user;
      now.erase(user);
    }
    if (now == m_before) return 0;
    if (now == after) return 1;
    ADD_FAILURE() << "neither set; from the old:" << Difference(m_before, now)
                  << "; from the new:" << Difference(after, now);
    return -1;
  }

  Files m_before;  // the card before the install, its folders too
};

// The install is stopped at each step (a power cut: nothing after it runs), the card is
// pulled at each step (every later step fails, the install's own clean-up too), or one step
// is refused while the install goes on. Then the card arrives; or it arrives, is pulled at a
// step of the arrival or refuses one, and arrives again: each time the card holds the whole
// old set or the whole new set byte for byte, the users' files as they were, and nothing of
// the install's own.
TEST_P(CardCuts, EndAsTheWholeOldOrTheWholeNewSet) {
  const CutCase& c = GetParam();
  PrepareCard();
  m_before = Card();
  std::vector<std::wstring> steps;
  std::vector<std::wstring> users = InstallCut(0, kStopped, &steps);
  Files after = Card();
  for (const std::wstring& user : users) after.erase(user);
  ASSERT_NE(m_before, after);
  ASSERT_EQ(c.variant == Variant::kUserAtFirstNewName || c.variant == Variant::kUserAtFirstAsideName ||
                c.variant == Variant::kUserAtAsideNameAtTheMove,
            !users.empty());
  EXPECT_EQ(0, Arrive());
  EXPECT_EQ(1, Outcome(after, users));

  int nOutcomes[2] = {};
  std::set<std::string> shapes;  // of the cards whose arrivals were cut
  for (int nStep = 1; nStep <= static_cast<int>(steps.size()); ++nStep) {
    const bool bWrite = steps[nStep - 1] == L"write";
    if (c.variant == Variant::kTornWrite && !bWrite) continue;
    for (const Cut cut : {kStopped, kPulled, kRefused, kNoSuchFile, kNoSuchPath}) {
      if (c.variant == Variant::kTornWrite && cut != kStopped && cut != kRefused) continue;
      SCOPED_TRACE(testing::Message() << "step " << nStep << " (" << steps[nStep - 1].c_str() << ") cut " << cut);
      PrepareCard();
      int nResult = kNoResult;
      users = InstallCut(nStep, cut, nullptr, &nResult);
      ExpectTheResultTold(nResult, after);
      const Snapshot cutShort = Take();
      const std::vector<std::wstring> arrival = ArriveStopped(0);
      const int nOutcome = Outcome(after, users);
      if (nOutcome < 0) continue;
      if (cut == kStopped) ++nOutcomes[nOutcome];
      if (!shapes.insert(Shape(cutShort)).second) continue;
      // The arrival stopped, or refused one step; then another. A stop at a step that changes
      // nothing leaves the card as a stop at the next change.
      for (size_t nArrivalStep = 1; nArrivalStep <= arrival.size(); ++nArrivalStep) {
        for (const Cut arrivalCut : {kStopped, kRefused, kNoSuchFile, kNoSuchPath}) {
          if (arrivalCut == kStopped && !IsChange(arrival[nArrivalStep - 1])) continue;
          SCOPED_TRACE(testing::Message() << "arrival cut " << arrivalCut << " at step " << nArrivalStep << " ("
                                          << arrival[nArrivalStep - 1].c_str() << ")");
          Restore(cutShort);
          ArriveStopped(static_cast<int>(nArrivalStep), arrivalCut);
          Arrive();
          EXPECT_EQ(nOutcome, Outcome(after, users));
          if (HasFailure()) return;
        }
      }
    }
  }
  // Stopped before every new file was complete the install is undone, afterwards finished;
  // the record takes no write after its commit mark.
  EXPECT_GT(nOutcomes[0], 0);
  if (c.variant != Variant::kTornWrite) {
    EXPECT_GT(nOutcomes[1], 0);
  }
}

// The user installs again at once with the card still in, after an install that failed and
// was cut again while it undid itself, or one cut outright at any step: the retry settles
// what the first left before it writes, and ends with the whole new set and nothing of an
// install's own, as does every arrival after it.
TEST_P(CardCuts, ARetryWithTheCardStillInEndsWithTheNewSet) {
  const CutCase& c = GetParam();
  if (c.variant != Variant::kPlain) GTEST_SKIP() << "the plain cards show it";
  PrepareCard();
  m_before = Card();
  std::vector<std::wstring> steps;
  InstallCut(0, kStopped, &steps);
  ASSERT_EQ(0, Arrive());
  const Files after = Card();
  const auto retry = [&] {
    int nResult = kNoResult;
    InstallCut(0, kStopped, nullptr, &nResult);
    EXPECT_GT(nResult, 0);
    EXPECT_EQ(after, Card()) << "differs in" << Difference(after, Card());
    Arrive();
    EXPECT_EQ(after, Card()) << "differs in" << Difference(after, Card());
  };
  int nUndoCuts = 0;
  for (int nStep = 1; nStep <= static_cast<int>(steps.size()); ++nStep) {
    SCOPED_TRACE(testing::Message() << "first install stopped at step " << nStep << " (" << steps[nStep - 1].c_str()
                                    << ")");
    PrepareCard();
    InstallCut(nStep, kStopped);
    retry();
    if (HasFailure()) return;
    // Refused here, the install gives up and undoes what it did: that is cut in turn.
    PrepareCard();
    std::vector<std::wstring> refusedSteps;
    int nResult = kNoResult;
    InstallCut(nStep, kRefused, &refusedSteps, &nResult);
    if (nResult > 0) continue;
    for (int nAgain = nStep + 1; nAgain <= static_cast<int>(refusedSteps.size()); ++nAgain) {
      for (const Cut again : {kStopped, kRefused}) {
        SCOPED_TRACE(testing::Message() << "refused at step " << nStep << ", then cut " << again << " at step "
                                        << nAgain << " (" << refusedSteps[nAgain - 1].c_str() << ")");
        PrepareCard();
        InstallCut(nStep, kRefused, nullptr, nullptr, nAgain, again);
        ++nUndoCuts;
        retry();
        if (HasFailure()) return;
      }
    }
  }
  EXPECT_GT(nUndoCuts, 0);
}

INSTANTIATE_TEST_SUITE_P(Installs, CardCuts, testing::ValuesIn(kCutCases),
                         [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

// The power failed with the old image set aside and both new files complete; before the card
// came back it changed. What the record says of the old image must still hold, whatever the
// PC's clock offset now, or nothing is taken away: the camera keeps a whole image.
TEST_F(CardRecord, ACardThatChangedSinceTheCutKeepsTheCamerasImage) {
  const Files before = {{L"FW_ZXQ1.bin", "old image"}};
  SetCard(before);
  int nCut = 0;
  {
    sim::SimCardFiles card;
    card.m_strCard = L"S:\\";
    ASSERT_GE(Install(L"zxq1.zip", 9), 1);
    nCut = card.StepOf(L"move", 2);  // the old image stepped aside; the first new image is to take its name
  }
  const Files after = Card();
  enum Change { kNone, kAsideReplaced, kTemporariesGone, kClockMoved, kClockMovedAndUndone };
  for (const Change change : {kNone, kAsideReplaced, kTemporariesGone, kClockMoved, kClockMovedAndUndone}) {
    SCOPED_TRACE(testing::Message() << "change " << change);
    SetCard(before);
    {
      sim::SimCardFiles card;
      card.m_strCard = L"S:\\";
      card.m_nStopAtStep = nCut;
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
      ASSERT_TRUE(WriteFileBytes(m_card.File(record), Card()[record] + Wide(L"U\n")));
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
  Files usersAndFolder = users;
  usersAndFolder[L"syscfg\\"] = "";
  SetCard(users);
  EXPECT_EQ(0, Arrive());
  EXPECT_EQ(usersAndFolder, Card());
  for (const auto& entry : users) EXPECT_TRUE(Logged(L"S:\\" + entry.first)) << entry.first;

  // The card is pulled as the second new file is to be made: the record and the first new
  // file are there. A user's file has their form too.
  int nPulled = 0;
  {
    sim::SimCardFiles card;
    card.m_strCard = L"S:\\";
    Install(L"zxq1.zip", 9);
    nPulled = card.StepOf(L"create", 3);
  }
  SetCard(users);
  {
    sim::SimCardFiles card;
    card.m_strCard = L"S:\\";
    card.m_nGoneFromStep = nPulled;
    EXPECT_EQ(FW_INSTALL_VERIFY_FAILED, Install(L"zxq1.zip", 9));
  }
  int nOurs = 0;
  for (const auto& entry : Card()) nOurs += users.count(entry.first) || entry.first == L"syscfg\\" ? 0 : 1;
  EXPECT_EQ(2, nOurs);  // the record and the first new file
  EXPECT_EQ(2, Arrive());
  EXPECT_EQ(usersAndFolder, Card());
  EXPECT_TRUE(Logged(L"undone"));
}

// One install leaves one record, of a few lines: an arrival settles a few records, and no
// more lines than one record may hold; it leaves the rest, named in the log, for a later one.
TEST_F(CardRecord, AnArrivalSettlesAFewRecords) {
  Files files;
  for (int i = 0; i < 9; ++i) {
    wchar_t szTemp[16], szRecord[16];
    swprintf(szTemp, 16, L"~KV000%d.TMP", i);
    swprintf(szRecord, 16, L"~KR000%d.TMP", i);
    files[szRecord] = Wide(std::wstring(L"Kavrin card install 2\nT\tFW.bin\t") + szTemp + L"\t3\t00000000\n");
    files[szTemp] = "new";
  }
  SetCard(files);
  EXPECT_EQ(16, Arrive());
  EXPECT_EQ(2u, Card().size());
  EXPECT_TRUE(Logged(L"more install records than one arrival settles"));
  EXPECT_EQ(2, Arrive());
  EXPECT_TRUE(Card().empty());

  // Two records of as many lines as one may hold: the second waits.
  const int nLines = CCardInstall::kMaxRecordLines - 1;
  files.clear();
  for (int r = 0; r < 2; ++r) {
    std::wstring text = L"Kavrin card install 2\n";
    for (int i = 0; i < nLines; ++i) {
      wchar_t szLine[64];
      swprintf(szLine, 64, L"T\tFW%d.bin\t~KV%X%03X.TMP\t3\t00000000\n", r, r, i);
      text += szLine;
    }
    files[r ? L"~KR0001.TMP" : L"~KR0000.TMP"] = Wide(text);
  }
  SetCard(files);
  EXPECT_EQ(1, Arrive());
  EXPECT_TRUE(Logged(L"left for a later arrival"));
  EXPECT_EQ(1, Arrive());
  EXPECT_TRUE(Card().empty());

  // Records no install wrote, older than the one a cut install left and more than an arrival
  // reads, and one too large to read: the newest is settled, the large one is not read.
  files.clear();
  for (int i = 0; i < 12; ++i) files[L"~KR01" + std::to_wstring(10 + i) + L".TMP"] = "not a record";
  files[L"~KR0200.TMP"] = std::string(CCardInstall::kMaxRecordBytes + 2, 'x');
  SetCard(files);
  const std::wstring record = L"~KRFFF0.TMP";
  ASSERT_TRUE(WriteFileBytes(m_card.File(record), Wide(L"Kavrin card install 2\nT\tFW.bin\t~KVFFF1.TMP\t3\t00000000\n")));
  ASSERT_TRUE(WriteFileBytes(m_card.File(L"~KVFFF1.TMP"), "new"));
  SetWritten(record, {kWritten.dwLowDateTime, kWritten.dwHighDateTime + 2});
  SetWritten(L"~KR0200.TMP", {kWritten.dwLowDateTime, kWritten.dwHighDateTime + 1});
  EXPECT_EQ(2, Arrive());
  EXPECT_EQ(files, Card());
  EXPECT_TRUE(Logged(L"S:\\~KR0200.TMP is not an install record"));
}

// A folder holds the name of a new file: the install does not go on, and cut at any step it
// is undone when the card arrives.
TEST_F(CardRecord, AFolderAtANewFilesNameKeepsTheCard) {
  SetCard({{L"FW_ZXQ1.bin", "old image"}, {L"FW_ZXQ1_2.bin\\inside", "a user's"}});
  const Files before = Card();
  int nSteps = 0;
  {
    sim::SimCardFiles card;
    card.m_strCard = L"S:\\";
    EXPECT_EQ(FW_INSTALL_VERIFY_FAILED, Install(L"zxq1.zip", 9));
    nSteps = card.m_nSteps;
  }
  EXPECT_EQ(before, Card());
  for (int nStep = 1; nStep <= nSteps; ++nStep) {
    SCOPED_TRACE(testing::Message() << "step " << nStep);
    SetCard({{L"FW_ZXQ1.bin", "old image"}, {L"FW_ZXQ1_2.bin\\inside", "a user's"}});
    {
      sim::SimCardFiles card;
      card.m_strCard = L"S:\\";
      card.m_nStopAtStep = nStep;
      card.RunStopping([&] { Install(L"zxq1.zip", 9); });
    }
    Arrive();
    EXPECT_EQ(before, Card());
  }
}

// A record is read only in the forms an install writes: a path outside the card's folders, a
// name of another form, a field or line it does not write, lines out of their order make it
// a file to keep.
TEST_F(CardRecord, RecordsAreReadOnlyInTheFormsAnInstallWrites) {
  const std::wstring kHeader = L"Kavrin card install 2\n";
  const std::wstring kT = L"T\tFW.bin\t~KV0001.TMP\t5\t0A1B2C3D\n";
  const struct {
    std::wstring lines;
    bool bRead;
  } kCases[] = {
      {kT, true},
      {L"T\tsyscfg\\FW.bin\t~KV0001.TMP\t5\t0A1B2C3D\nC\nU\n", true},
      {kT + L"X\tFW.bin\t~KV0001.TMP\n" + L"T\tFW.bin\t~KV0002.TMP\t5\t0A1B2C3D\n", true},
      {kT + L"T\tFW.bin\t~KV0002.TMP\t5\t0A1B2C3D\nO\tFW.bin\t~KO0003.TMP\t3\t99\nC\n", true},
      {kT + L"O\tFW.bin\t~KO0003.TMP\t3\t99\nR\tSYSCFG.TXT\t3\t99\nC\nO\tFW.bin\t~KO0004.TMP\t3\t99\nU\n", true},
      {kT + L"R\tSYSCFG.TXT\t3\t99\nC\nT\tFW.bin\t~KV0", true},  // a last line the card did not get whole
      {L"F\tsyscfg\n", true},
      {L"", true},
      {L"T\t0.bin\t~KV0001.TMP\t0\t00000000\n", true},
      // A name the install found taken is said right after its line, once.
      {kT + L"T\tFW.bin\t~KV0002.TMP\t5\t0A1B2C3D\nX\tFW.bin\t~KV0001.TMP\n", false},
      {kT + L"X\tFW.bin\t~KV0001.TMP\nX\tFW.bin\t~KV0001.TMP\n", false},
      {L"X\tFW.bin\t~KV0001.TMP\n", false},
      // Paths and names of other forms.
      {L"T\tDCIM\\CLIP0001.MOV\t~KV0001.TMP\t5\t0A1B2C3D\n", false},
      {L"T\tsyscfg\\sub\\FW.bin\t~KV0001.TMP\t5\t0A1B2C3D\n", false},
      {L"T\tsyscfg\\\\FW.bin\t~KV0001.TMP\t5\t0A1B2C3D\n", false},
      {L"T\t\\FW.bin\t~KV0001.TMP\t5\t0A1B2C3D\n", false},
      {L"T\t..\\FW.bin\t~KV0001.TMP\t5\t0A1B2C3D\n", false},
      {L"T\tC:\\FW.bin\t~KV0001.TMP\t5\t0A1B2C3D\n", false},
      {L"T\tFW.bin\tFW.old\t5\t0A1B2C3D\n", false},
      {L"T\tFW.bin\t..\\~KV0001.TMP\t5\t0A1B2C3D\n", false},
      {L"T\tFW.bin\t~kv0001.tmp\t5\t0A1B2C3D\n", false},
      {L"T\t~kv0009.tmp\t~KV0001.TMP\t5\t0A1B2C3D\n", false},
      {L"T\tFW.bin\t~KO0001.TMP\t5\t0A1B2C3D\n", false},
      {L"T\tFW.bin \t~KV0001.TMP\t5\t0A1B2C3D\n", false},
      {L"T\tCON.bin\t~KV0001.TMP\t5\t0A1B2C3D\n", false},
      {L"T\tFW.bin:x\t~KV0001.TMP\t5\t0A1B2C3D\n", false},
      {std::wstring(L"T\tFW.bin\0x\t~KV0001.TMP\t5\t0A1B2C3D\n", 34), false},
      {std::wstring(L"F\t\0yscfg\n", 9), false},
      {L"F\t\n", false},
      {L"F\tDCIM\n", false},
      {L"F\tsyscfg\\\n", false},
      {kT + L"O\tFW.bin\t~KV0001.TMP\t3\t99\n", false},
      {kT + L"O\tFW2.bin\t~KO0003.TMP\t3\t99\n", false},  // no new file of its name
      // Fields as the install does not write them.
      {L"T\tFW.bin\t~KV0001.TMP\t-5\t0A1B2C3D\n", false},
      {L"T\tFW.bin\t~KV0001.TMP\t05\t0A1B2C3D\n", false},
      {L"T\tFW.bin\t~KV0001.TMP\t99999999999999999999\t0A1B2C3D\n", false},
      {L"T\tFW.bin\t~KV0001.TMP\t5\t0a1b2c3d\n", false},
      {L"T\tFW.bin\t~KV0001.TMP\t5\t0A1B2C3\n", false},
      {L"T\tFW.bin\t~KV0001.TMP\t5\n", false},
      {L"T\tFW.bin\t~KV0001.TMP\t5\t0A1B2C3D\t\n", false},
      {L"T\tFW.bin\t~KV0001.TMP\t5\t0A1B2C3D\r\n", false},
      {L"D\n", false},
      {L"C\t\n", false},
      // Removals: only the files installs remove, in the root, and none the install writes.
      {kT + L"R\tnotes.txt\t3\t99\nC\n", false},
      {kT + L"R\tsyscfg\\SYSCFG.TXT\t3\t99\nC\n", false},
      {kT + L"R\tFW.bin\t3\t99\nC\n", false},
      {kT + L"R\t~KR0001.TMP\t3\t99\n", false},
      {L"T\tkernel\t~KV0001.TMP\t5\t0A1B2C3D\nR\tKERNEL\t3\t99\nC\n", false},
      // Lines out of the order an install writes them.
      {L"C\n", false},
      {kT + L"C\nC\n", false},
      {kT + L"C\nT\tFW.bin\t~KV0002.TMP\t5\t0A1B2C3D\n", false},
      {kT + L"C\nR\tSYSCFG.TXT\t3\t99\n", false},
      {kT + L"U\nC\n", false},
      {kT + L"U\nU\n", false},
      {kT + L"O\tFW.bin\t~KO0003.TMP\t3\t99\nT\tFW.bin\t~KV0002.TMP\t5\t0A1B2C3D\n", false},
      {kT + L"F\tsyscfg\n", true},
      {kT + L"R\tSYSCFG.TXT\t3\t99\nF\tsyscfg\n", false},
      {kT + L"R\tSYSCFG.TXT\t3\t99\nO\tFW.bin\t~KO0003.TMP\t3\t99\nC\n", false},
      {kT + L"O\tFW.bin\t~KO0003.TMP\t3\t99\nO\tFW.bin\t~KO0004.TMP\t3\t99\nC\n", false},
      {kT + L"C\nO\tFW.bin\t~KO0004.TMP\t3\t99\n", false},
      {kT + L"O\tFW.bin\t~KO0003.TMP\t3\t99\nC\nO\tFW.bin\t~KO0003.TMP\t3\t99\n", false},
      {kT + L"R\tSYSCFG.TXT\t3\t99\nR\tsyscfg.txt\t3\t99\nC\n", false},
      {kT + L"T\tFW2.bin\t~KV0001.TMP\t5\t0A1B2C3D\n", false},
      {L"F\tsyscfg\nF\tSYSCFG\n", false},
      // The first form has no CRC-32.
      {L"Kavrin card install 2\nT\tFW.bin\t~KV0001.TMP\t5\n", false},
  };
  const std::vector<CString> folders = {L"", L"syscfg"};
  for (const auto& c : kCases) {
    const std::wstring text = kHeader + c.lines;
    CCardInstall::Record record;
    EXPECT_EQ(c.bRead, CCardInstall::ReadRecord(reinterpret_cast<const BYTE*>(text.data()),
                                                text.size() * sizeof(wchar_t), folders, &record))
        << c.lines;
  }
  // Whole records of their own: the first form, a record cut within its first line or within
  // a character, and none.
  const struct {
    std::string bytes;
    bool bRead;
    size_t nNewFiles;
  } kWhole[] = {
      {Wide(L"Kavrin card install 1\nT\tFW.bin\t~KV0001.TMP\t5\nC\n"), true, 1},
      {Wide(L"Kavrin card install 1\nT\tFW.bin\t~KV0001.TMP\t5\t0A1B2C3D\n"), false, 0},
      {Wide(L"Kavrin card install 3\n"), false, 0},
      {Wide(L"Kavrin card"), true, 0},
      {Wide(L"Kavrin card install 2"), true, 0},
      {Wide(L"Kavrin card install 2\n").substr(0, 13), true, 0},
      {Wide(L"Kavrin card install 2\nT\tFW.bin\t~KV0001.TMP\t5\t0A1B2C3D\n") + "C", true, 1},
      {Wide(L"Kavrin card install 2\nT\tFW.bin\t~KV0001.TMP\t5\t0A1B2C3D\nC\n") + "\n", true, 1},
      {"", true, 0},
      {"K", true, 0},
      {"T\tFW.bin", false, 0},
      {Wide(L"Kavrin Card"), false, 0},
  };
  for (const auto& c : kWhole) {
    CCardInstall::Record record;
    EXPECT_EQ(c.bRead, CCardInstall::ReadRecord(reinterpret_cast<const BYTE*>(c.bytes.data()), c.bytes.size(),
                                                folders, &record))
        << c.bytes.size();
    EXPECT_EQ(c.nNewFiles, record.temporaries.size()) << c.bytes.size();
  }
}

// An install leaves its record when the card keeps a file it removes: the camera's
// configuration, or an old image set aside. The user deletes the configuration as told, the
// camera takes its new images, and the next install of the package is not stopped by the
// record; once the images are back at their names the record goes with the old ones. An
// install while the card still keeps the configuration says so again.
TEST_F(CardRecord, ARecordOfAnInstallTheCameraTookDoesNotStopTheNext) {
  const Files before = {{L"syscfg\\APP.bin", "old app"}, {L"FW_RA32.bin", "old"}, {L"tl808config.txt", "cfg"}};
  SetCard(before);
  const int nImages = Install(L"pkg_syscfg_set.zip", 7);
  const Files after = Card();
  std::vector<std::wstring> images;  // what the camera takes
  for (const auto& [name, bytes] : after)
    if (name.back() != L'\\' && (!before.count(name) || before.at(name) != bytes)) images.push_back(name);
  ASSERT_EQ(static_cast<size_t>(nImages), images.size());
  for (const bool bAsideKept : {false, true}) {
    SCOPED_TRACE(bAsideKept ? "old images kept aside" : "configuration kept");
    SetCard(before);
    {
      sim::SimCardFiles card;
      card.m_strCard = L"S:\\";
      if (bAsideKept)
        card.m_strUndeletable = L"~KO";
      else
        card.m_held = {L"tl808config.txt"};
      EXPECT_EQ(bAsideKept ? nImages : FW_INSTALL_CONFIG_KEPT, Install(L"pkg_syscfg_set.zip", 7));
    }
    if (!bAsideKept) {
      // Installed again while the card still keeps it: nothing is written, and the user is
      // told of the configuration again, not of a faulty card.
      const Files kept = Card();
      sim::SimCardFiles card;
      card.m_strCard = L"S:\\";
      card.m_held = {L"tl808config.txt"};
      EXPECT_EQ(FW_INSTALL_CONFIG_KEPT, Install(L"pkg_syscfg_set.zip", 7));
      EXPECT_EQ(kept, Card()) << Difference(kept, Card());
    }
    if (!bAsideKept) {
      ASSERT_TRUE(::DeleteFileW(m_card.File(L"tl808config.txt").c_str()));
    }
    for (const std::wstring& name : images) ASSERT_TRUE(::DeleteFileW(m_card.File(name).c_str())) << name;
    Arrive();
    EXPECT_EQ(bAsideKept, Logged(L"could not be finished yet"));
    EXPECT_GT(Install(L"pkg_syscfg_set.zip", 7), 0);
    Arrive();
    EXPECT_EQ(after, Card()) << Difference(after, Card());
  }
}

// The old images stayed aside and the camera took the new ones: the record waits for them.
// Installs of a later set of the same files are not stopped by it, nor do they stop it from
// ever settling when the set it names is back.
TEST_F(CardRecord, ARecordThatWaitsForItsImagesStopsNoInstall) {
  SetCard({{L"syscfg\\APP.bin", "old app"}, {L"FW_RA32.bin", "old"}, {L"tl808config.txt", "cfg"}});
  {
    sim::SimCardFiles card;
    card.m_strCard = L"S:\\";
    card.m_strUndeletable = L"~KO";
    ASSERT_EQ(3, Install(L"pkg_syscfg_set.zip", 7));
  }
  for (const wchar_t* pszImage : {L"syscfg\\APP.bin", L"syscfg\\BOOT.bin", L"FW_RA32.bin"})
    ASSERT_TRUE(::DeleteFileW(m_card.File(pszImage).c_str())) << pszImage;
  for (const wchar_t* pszPackage : {L"pkg_syscfg_set_2.zip", L"pkg_syscfg_set_2.zip", L"pkg_syscfg_set.zip"}) {
    SCOPED_TRACE(testing::Message() << pszPackage);
    Arrive();
    EXPECT_TRUE(Logged(L"could not be finished yet"));
    EXPECT_EQ(3, Install(pszPackage, 7));
  }
  Arrive();
  int nOurs = 0;
  for (const auto& [name, bytes] : Card()) nOurs += name.find(L"~K") != std::wstring::npos ? 1 : 0;
  EXPECT_EQ(0, nOurs);
}

// A record of the first form, cut as it had named its next temporary: the name was a user's
// file, older than the record. The file stays and the log names it; the record goes.
TEST_F(CardRecord, AFirstFormRecordKeepsAUsersFileAtItsLastTemporarysName) {
  for (const wchar_t* pszEnding : {L"", L"U\n"}) {
    SetCard({{L"FW.bin", "the camera's image"}, {L"~KV0009.TMP", "a user's file"}});
    const Files before = Card();
    ASSERT_TRUE(WriteFileBytes(m_card.File(L"~KR0001.TMP"),
                               Wide(std::wstring(L"Kavrin card install 1\nT\tFW.bin\t~KV0009.TMP\t13\n") + pszEnding)));
    Arrive();
    EXPECT_EQ(before, Card()) << Difference(before, Card());
    EXPECT_TRUE(Logged(L"S:\\~KV0009.TMP may not be the firmware install's own file"));
    EXPECT_TRUE(Logged(L"was undone by its record"));
  }
}

// Crafted records on a card: each arrival takes only what its record proves is the
// install's. The card holds the camera's image, its configuration, a user's notes and
// recording, and a user's file of the install's form; {size:NAME}, {time:NAME} and {crc:NAME}
// stand for that file's facts.
TEST_F(CardRecord, AnArrivalTakesOnlyWhatARecordProvesIsTheInstalls) {
  const Files card = {{L"FW.bin", "the camera's image"},
                      {L"SYSCFG.TXT", "settings"},
                      {L"notes.txt", "my notes"},
                      {L"DCIM\\CLIP0001.MOV", "a moment"},
                      {L"syscfg\\APP.bin", "app"},
                      {L"~KV0009.TMP", "new image"},
                      {L"~KO0003.TMP", "a user's"}};
  const std::wstring kV1 = L"Kavrin card install 1\n";
  const struct {
    std::wstring record;
    std::vector<std::wstring> gone;  // besides the record
    Files added;
  } kCases[] = {
      // A leading backslash, a zero inside a field.
      {L"T\t\\notes.txt\t~KV0009.TMP\t{size:notes.txt}\t{crc:notes.txt}\nC\nU\n", {}, {}},
      {std::wstring(L"F\t\0yscfg\n", 9), {}, {}},
      {L"T\tsyscfg\\\\APP.bin\t~KV0009.TMP\t3\t{crc:syscfg\\APP.bin}\nC\nU\n", {}, {}},
      // Removals of a user's notes, of the camera's image, of a file in a folder.
      {L"T\tNEW.bin\t~KV0009.TMP\t9\t{crc:~KV0009.TMP}\nR\tnotes.txt\t{size:notes.txt}\t{time:notes.txt}\nC\n", {}, {}},
      {L"T\tNEW.bin\t~KV0009.TMP\t9\t{crc:~KV0009.TMP}\nR\tFW.bin\t{size:FW.bin}\t{time:FW.bin}\nC\n", {}, {}},
      {L"T\tNEW.bin\t~KV0009.TMP\t9\t{crc:~KV0009.TMP}\nR\tsyscfg\\APP.bin\t3\t{time:syscfg\\APP.bin}\nC\n", {}, {}},
      // The camera's configuration goes with a new file that is the one its record announced.
      {L"T\tNEW.bin\t~KV0009.TMP\t9\t{crc:~KV0009.TMP}\nR\tSYSCFG.TXT\t{size:SYSCFG.TXT}\t{time:SYSCFG.TXT}\nC\n",
       {L"SYSCFG.TXT", L"~KV0009.TMP"},
       {{L"NEW.bin", "new image"}}},
      {L"T\tNEW.bin\t~KV0009.TMP\t9\t0BADC0DE\nR\tSYSCFG.TXT\t{size:SYSCFG.TXT}\t{time:SYSCFG.TXT}\nC\n", {}, {}},
      // An undone install takes a file at a final name only as the file it wrote, and never
      // once its whole new set is in place.
      {L"T\tFW.bin\t~KV0001.TMP\t{size:FW.bin}\t0BADC0DE\nT\tNEW.bin\t~KV0002.TMP\t3\t0BADC0DE\nC\nU\n", {}, {}},
      {L"T\tFW.bin\t~KV0001.TMP\t{size:FW.bin}\t{crc:FW.bin}\nT\tNEW.bin\t~KV0002.TMP\t3\t0BADC0DE\nC\nU\n",
       {L"FW.bin"},
       {}},
      {L"T\tFW.bin\t~KV0001.TMP\t{size:FW.bin}\t{crc:FW.bin}\nC\nU\n", {}, {}},
      {L"#1T\tFW.bin\t~KV0001.TMP\t{size:FW.bin}\nC\nU\n", {}, {}},
      // A set-aside name that holds a user's file is no old file; the old file never moved, and
      // the install cannot be finished: it is undone.
      {L"T\tFW.bin\t~KV0009.TMP\t9\t{crc:~KV0009.TMP}\nO\tFW.bin\t~KO0003.TMP\t{size:FW.bin}\t{time:FW.bin}\nC\n",
       {L"~KV0009.TMP"},
       {}},
      {L"T\tFW.bin\t~KV0009.TMP\t9\t{crc:~KV0009.TMP}\nO\tFW.bin\t~KO0003.TMP\t{size:FW.bin}\t12345\nC\n", {}, {}},
      // The first form named a temporary before it looked whether the name was free: the last
      // one is the install's only when a later line shows it was made.
      {L"#1T\tNEW.bin\t~KV0009.TMP\t9\n", {}, {}},
      {L"#1T\tNEW.bin\t~KV0009.TMP\t9\nU\n", {}, {}},
      {L"#1T\tNEW.bin\t~KV0009.TMP\t9\nT\tNEW2.bin\t~KV0001.TMP\t3\nU\n", {L"~KV0009.TMP"}, {}},
      // A temporary its record names is the install's; one it says was taken is not.
      {L"T\tNEW.bin\t~KV0009.TMP\t99\t0BADC0DE\n", {L"~KV0009.TMP"}, {}},
      {L"T\tNEW.bin\t~KV0009.TMP\t99\t0BADC0DE\nX\tNEW.bin\t~KV0009.TMP\n", {}, {}},
  };
  for (const auto& c : kCases) {
    SetCard(card);
    // The record's text with the card's facts in place.
    std::wstring text = c.record;
    if (text.rfind(L"#1", 0) == 0)
      text = kV1 + text.substr(2);
    else
      text = L"Kavrin card install 2\n" + text;
    for (size_t nAt = text.find(L'{'); nAt != std::wstring::npos; nAt = text.find(L'{')) {
      const size_t nColon = text.find(L':', nAt), nEnd = text.find(L'}', nAt);
      const std::wstring what = text.substr(nAt + 1, nColon - nAt - 1), name = text.substr(nColon + 1, nEnd - nColon - 1);
      WIN32_FILE_ATTRIBUTE_DATA data;
      ASSERT_TRUE(::GetFileAttributesExW(m_card.File(name).c_str(), GetFileExInfoStandard, &data)) << name;
      const std::string bytes = card.at(name);
      wchar_t szValue[32];
      if (what == L"size") swprintf(szValue, 32, L"%u", static_cast<unsigned>(bytes.size()));
      if (what == L"crc")
        swprintf(szValue, 32, L"%08lX", static_cast<unsigned long>(CCrc32Dynamic::Continue(0, bytes.data(), bytes.size())));
      if (what == L"time")
        swprintf(szValue, 32, L"%llu",
                 (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                     data.ftLastWriteTime.dwLowDateTime);
      text.replace(nAt, nEnd + 1 - nAt, szValue);
    }
    ASSERT_TRUE(WriteFileBytes(m_card.File(L"~KR00A0.TMP"), Wide(text)));
    Arrive();
    Files expected = card;
    for (const std::wstring& name : c.gone) expected.erase(name);
    for (const auto& [name, bytes] : c.added) expected[name] = bytes;
    Files now = Card();
    now.erase(L"DCIM\\");
    now.erase(L"syscfg\\");
    // A record that is not acted on stays with everything it names.
    if (now.count(L"~KR00A0.TMP")) expected[L"~KR00A0.TMP"] = Wide(text);
    std::wstring logged;
    for (const std::wstring& line : m_log) logged += line + L"\n";
    EXPECT_EQ(expected, now) << text << L"\ndiffers in" << Difference(expected, now) << L"\n" << logged;
  }
}

}  // namespace
