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

}  // namespace
}  // namespace e2e
