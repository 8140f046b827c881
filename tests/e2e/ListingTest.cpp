// The drive list as the user sees it after plugging cameras and drives in.
#include <fstream>

#include "e2e/Harness.h"
#include "support/Gallery.h"

namespace e2e {
namespace {

class Listing : public Harness {};

// A card folder holding the camera's configuration file in its syscfg folder.
void AddCardFile(const testsupport::TempFolder& folder, const wchar_t* pszName) {
  ::CreateDirectoryW(folder.File(L"syscfg").c_str(), nullptr);
  std::ofstream(folder.File(std::wstring(L"syscfg\\") + pszName).c_str(), std::ios::binary) << "cfg";
}

TEST_F(Listing, EveryCameraOfTheSimulatorsIsListed) {
  Start();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Info(), m_dlg->m_strConnectPrompt.GetString());

  AttachDrive(L'D', L"0951", L"1666", Card(L"NTFS"));                // a card reader with an NTFS card
  AttachDrive(L'G', L"0951", L"1666", Card(L"exFAT", 2048 * kGiB));  // a 2 TB disk
  EXPECT_TRUE(Rows().empty());

  AttachDrive(L'E', L"0603", L"8611", Card(), sim::SimCamera::EasyPic("Orvian 1080P 07/09/2012 V1.10"));
  AttachDrive(L'F', L"0603", L"8611", Card(), sim::SimCamera::Tlcam("TL808S 20140521 V1.2.3"));
  testsupport::TempFolder ra32, orvian2, velk5m;
  AddCardFile(ra32, L"sys_config.bin");
  AddOrvian2ConfigFile(orvian2.Path());
  AddCardFile(velk5m, L"o2s_config.bin");
  AttachCard(L'W', ra32.Path(), L"0525", L"A4A5");
  AttachCard(L'X', orvian2.Path(), L"0525", L"A4A5");
  AttachCard(L'Y', velk5m.Path(), L"0603", L"1001");
  AttachWebcam(sim::WebcamModel::kPirl, L"1");
  AttachWebcam(sim::WebcamModel::kVelk4K, L"2");
  m_webcams.Add(L"Other Camera", sim::WebcamDevicePath(L"2aad", L"6353", L"3"), L"", nullptr, true);
  Tick();

  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 8u);
  // Drive rows in letter order, then the webcams in their order.
  const wchar_t* const keys[] = {L"E", L"F", L"W", L"X", L"Y", L"1", L"2", L"3"};
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].text.substr(0, 1), keys[i]) << i;
  EXPECT_EQ(rows[0].model, L"Orvian ActionCam");
  EXPECT_EQ(rows[0].firmware, L"1080p v1.10");
  EXPECT_EQ(rows[1].model, L"Orvian #32S 808");
  EXPECT_FALSE(rows[1].firmware.empty());
  EXPECT_EQ(rows[3].model, L"Orvian2 ActionCam");  // read from the card
  EXPECT_EQ(rows[5].model, L"Orvian Pirl ActionCam");
  EXPECT_EQ(rows[5].text, L"1: Orvian Pirl");
  EXPECT_NE(rows[5].firmware, L"-");
  EXPECT_EQ(rows[6].model, L"Orvian Velk 4K");
  EXPECT_EQ(rows[6].text, L"2: Velk 4K");
  // A device that cannot be bound is listed by its whole name.
  EXPECT_EQ(rows[7].text, L"3: Other Camera");
  EXPECT_EQ(rows[7].model, L"Unknown camera type");
  EXPECT_EQ(rows[7].firmware, L"-");
  EXPECT_EQ(Info(), m_dlg->m_strSelectDrivePrompt.GetString());
  EXPECT_FALSE(Enabled(IDOK));
  Picture(L"e2e_main_listed");
}

}  // namespace
}  // namespace e2e
