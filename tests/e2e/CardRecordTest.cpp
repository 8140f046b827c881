// A camera's card arriving at the main window after a firmware install was cut short, and
// one that holds a user's files named like an install's own.
#include "e2e/Harness.h"
#include "sim/SimCardFiles.h"
#include "support/FileBytes.h"
#include "updates/CMyFWLib.h"
#include "updates/UpdatesTestSupport.h"

namespace e2e {
namespace {

using Files = std::map<std::wstring, std::string>;
using testsupport::FolderFiles;

class CardArrival : public Harness {
 protected:
  void SetCard(const testsupport::TempFolder& card, const Files& files) {
    for (const auto& [name, bytes] : files) {
      if (name.find(L'\\') != std::wstring::npos)
        ::CreateDirectoryW(card.File(name.substr(0, name.find(L'\\'))).c_str(), nullptr);
      ASSERT_TRUE(testsupport::WriteFileBytes(card.File(name), bytes));
    }
  }
  // The zxq1 package installed into a card folder; the power fails at a step (0: never).
  // Returns the step at which the first new image takes its name.
  int Install(const testsupport::TempFolder& card, int nStopAtStep) {
    sim::SimCardFiles files;
    files.m_strCard = card.Path() + L"\\";
    files.m_nStopAtStep = nStopAtStep;
    CMyFWLib lib;
    files.RunStopping([&] {
      lib.CopyFirmwareToCamera(updatestest::FixturePath(L"packages/zxq1.zip").c_str(), (card.Path() + L"\\").c_str(), 9,
                               0);
    });
    return files.StepOf(L"move", 2);
  }
};

// No install record names them: a user's files stay when the card arrives.
TEST_F(CardArrival, AUsersFilesNamedLikeAnInstallsStay) {
  testsupport::TempFolder card;
  const Files users = {{L"~KV1A2B.TMP", "a user's notes"}, {L"syscfg\\~KV0000.TMP", "a user's list"}};
  SetCard(card, users);
  Start();
  AttachCard(L'W', card.Path(), L"0603", L"8611");
  ASSERT_EQ(1u, Rows().size());
  EXPECT_EQ(users, FolderFiles(card.Path()));
}

// The power failed as the first new image was to take its name: the old image had stepped
// aside. When the card arrives the install is finished, and the user's file beside it stays.
TEST_F(CardArrival, AnInstallCutShortIsFinishedWhenTheCardArrives) {
  testsupport::TempFolder whole, card;
  const Files before = {{L"FW_ZXQ1.bin", "old image"}, {L"~KV1A2B.TMP", "a user's notes"}};
  SetCard(whole, before);
  const int nCut = Install(whole, 0);
  const Files after = FolderFiles(whole.Path());
  ASSERT_EQ(3u, after.size());

  SetCard(card, before);
  Install(card, nCut);
  ASSERT_NE(after, FolderFiles(card.Path()));
  Start();
  AttachCard(L'W', card.Path(), L"0603", L"8611");
  ASSERT_EQ(1u, Rows().size());
  EXPECT_EQ(after, FolderFiles(card.Path()));
}

// The power failed as the install's record was made, before its first line was whole: the
// record names nothing and goes when the card arrives. A record that would remove a user's
// notes, or take the camera's image by its size alone, takes nothing.
TEST_F(CardArrival, ARecordTakesOnlyWhatItProvesIsTheInstalls) {
  testsupport::TempFolder card;
  const auto wide = [](const std::wstring& text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
  };
  const Files users = {{L"notes.txt", "my notes"}, {L"FW_ZXQ1.bin", "the camera's image"}};
  Files files = users;
  files[L"~KR0001.TMP"] = "";
  files[L"~KR0002.TMP"] = wide(L"Kavrin card install 2").substr(0, 17);
  files[L"~KR0003.TMP"] = wide(L"Kavrin card install 2\nT\tNEW.bin\t~KV0009.TMP\t3\t0BADC0DE\nR\tnotes.txt\t8\t0\nC\n");
  files[L"~KR0004.TMP"] = wide(L"Kavrin card install 2\nT\tFW_ZXQ1.bin\t~KV0009.TMP\t18\t0BADC0DE\nC\nU\n");
  SetCard(card, files);
  Start();
  AttachCard(L'W', card.Path(), L"0603", L"8611");
  ASSERT_EQ(1u, Rows().size());
  Files expected = users;
  expected[L"~KR0003.TMP"] = files[L"~KR0003.TMP"];  // not a record an install writes: kept
  EXPECT_EQ(expected, FolderFiles(card.Path()));
}

}  // namespace
}  // namespace e2e
