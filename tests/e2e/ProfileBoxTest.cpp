// The profile box and its buttons over a read camera.
#include <fstream>
#include <sstream>

#include "app_ids.h"
#include "e2e/E2ETestIds.h"
#include "e2e/Harness.h"
#include "shell/CStringPrinter.h"
#include "maindlg_ids.h"

namespace e2e {
namespace {

// Fixture for the profile combo box and its buttons; a test reaches the combo, the buttons and the
// settings file only after StartWithCamera and SelectRow(0) have put a read camera into the main
// window.
class ProfileBox : public Harness {
 protected:
  // The test tab set for CAMERA_TYPE_ORVIAN is added inside the start callback, so it is already
  // known when drive E is attached and listed.
  void StartWithCamera() {
    Start([this](CKavrinDlg& d) { AddTestTabSet(d, CAMERA_TYPE_ORVIAN); });
    AttachDrive(L'E', L"0603", L"8611", Card(), sim::SimCamera::EasyPic("Orvian 1080P 07/09/2012 V1.10"));
  }
  // Lets the tests find ASCII profile entries such as "Profile[2]=Beach" with a narrow std::string
  // search, although the file itself is written in UTF-16.
  std::string SettingsFile() const {
    std::ifstream in(m_folder.File(L"Kavrin.cfg").c_str(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string narrow;  // the file is UTF-16: keep the low bytes of ASCII text
    for (char c : s.str())
      if (c) narrow += c;
    return narrow;
  }
};

// A profile of another type (Velk) stored before selection never reaches the Orvian combo. Two
// profiles whose names differ only in case are both kept. The combo puts the live profile first
// and "Beach" before "beach", and it selects the profile created last.
TEST_F(ProfileBox, LiveProfileFirstThenTheModelsProfilesByCase) {
  StartWithCamera();
  ProfileRecord other;
  other.Name = L"Beach";
  other.CameraType = CAMERA_TYPE_ORVIANVELK;
  m_dlg->m_arrProfiles.StoreReadProfile(&other);
  SelectRow(0);
  EXPECT_EQ(ComboTexts(), std::vector<std::wstring>({L"Camera values"}));
  EXPECT_EQ(ComboSelection(), L"Camera values");
  EXPECT_TRUE(Enabled(IDC_MAIN_CREATE_PROFILE));
  EXPECT_FALSE(Enabled(IDC_MAIN_DELETE_PROFILE));  // the live profile stays
  EXPECT_FALSE(Enabled(IDC_MAIN_SAVE_PROFILE));

  CreateProfile(L"beach");
  CreateProfile(L"Beach");
  EXPECT_EQ(ComboTexts(), std::vector<std::wstring>({L"Camera values", L"Beach", L"beach"}));
  EXPECT_EQ(ComboSelection(), L"Beach");
  EXPECT_TRUE(Enabled(IDC_MAIN_DELETE_PROFILE));
  // Both Orvian profiles are written under the same bracketed key and the Velk one under another,
  // while the live "Camera values" profile never reaches the file.
  EXPECT_NE(SettingsFile().find("Profile[2]=Beach"), std::string::npos);
  EXPECT_NE(SettingsFile().find("Profile[2]=beach"), std::string::npos);
  EXPECT_NE(SettingsFile().find("Profile[5]=Beach"), std::string::npos);
  EXPECT_EQ(SettingsFile().find("=Camera values"), std::string::npos);
}

TEST_F(ProfileBox, LiveProfileIsNotDeletedAndNoKeepsTheRecord) {
  StartWithCamera();
  SelectRow(0);
  std::wstring strBox;
  // The live profile gets only a notice box, which OK closes, and nothing is removed.
  ClickButton(IDC_MAIN_DELETE_PROFILE, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_NE(strBox.find(L"standard Profile"), std::wstring::npos) << strBox;

  CreateProfile(L"Snow");
  // Taken before the refused delete, so IDNO can be shown to leave the file byte for byte
  // unchanged.
  const std::string strBefore = SettingsFile();
  ClickButton(IDC_MAIN_DELETE_PROFILE, {ModalDriver::Read(&strBox), ModalDriver::Click(IDNO), ModalDriver::Closed()});
  EXPECT_NE(strBox.find(L"Are you sure you want to delete Snow"), std::wstring::npos) << strBox;
  EXPECT_NE(m_dlg->m_arrProfiles.FindProfile(L"Snow", CAMERA_TYPE_ORVIAN), nullptr);
  EXPECT_EQ(SettingsFile(), strBefore);

  SelectProfile(L"Snow");
  // Only IDYES deletes, and it removes the profile from the list, from the combo and from the
  // settings file.
  ClickButton(IDC_MAIN_DELETE_PROFILE, {ModalDriver::Click(IDYES), ModalDriver::Closed()});
  EXPECT_EQ(m_dlg->m_arrProfiles.FindProfile(L"Snow", CAMERA_TYPE_ORVIAN), nullptr);
  EXPECT_EQ(ComboTexts(), std::vector<std::wstring>({L"Camera values"}));
  EXPECT_EQ(SettingsFile().find("Snow"), std::string::npos);
}

// A changed page marks the profile; overwriting stores the pages and drops the marker.
TEST_F(ProfileBox, OverwriteStripsTheMarker) {
  // Set before StartWithCamera so the camera is read with 2. The test edit carries VideoLength1:
  // typing 5 stores 5 in the profile, and going back to the live profile shows 2 again.
  m_engine.camera.VideoLength1 = 2;
  StartWithCamera();
  SelectRow(0);
  CreateProfile(L"Beach");
  TypeInPageControl(m_pPageA, IDC_E2E_EDIT, L"5");
  EXPECT_EQ(ComboSelection(), L"Beach [Modified]");
  // The save box holds a radio group running from overwrite to create, and the overwrite button is
  // checked before OK so the existing "Beach" is replaced and not duplicated.
  ClickButton(IDC_MAIN_SAVE_PROFILE, {ModalDriver::Do([](HWND hBox) {
                                        ::CheckRadioButton(hBox, IDC_PROFILE_OVERWRITE, IDC_PROFILE_CREATE,
                                                           IDC_PROFILE_OVERWRITE);
                                      }),
                                      ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_EQ(ComboSelection(), L"Beach");
  EXPECT_EQ(m_dlg->m_arrProfiles.FindProfile(L"Beach", CAMERA_TYPE_ORVIAN)->VideoLength1, 5);

  // Choosing the live profile again shows the camera's values.
  SelectProfile(L"Camera values");
  EXPECT_EQ(PageText(m_pPageA, IDC_E2E_EDIT), L"2");
  EXPECT_FALSE(Shown(IDC_MAIN_LEGEND));
}

}  // namespace
}  // namespace e2e
