// The Tools dialog opened from the main window's Tools button: its title names the selected
// drive, the options come back (written only when one changed), a colour change re-colours
// the window, the in-camera format reaches the simulated camera, and the program update
// installs only a package signed with the program's key.
#include <fstream>

#include "e2e/Harness.h"
#include "maindlg_ids.h"
#include "sim/SimCardFiles.h"
#include "sim/SimFirmwareImage.h"
#include "sim/SimOrvian1S.h"
#include "sim/SimOrvianFW2.h"
#include "sim/SimSyscfgCamera.h"
#include "sim/SimVelk5M.h"
#include "support/FileBytes.h"
#include "support/Gallery.h"
#include "tools/CDlgTools.h"
#include "tools_dlg_ids.h"
#include "tools_fwupdate_ids.h"
#include "restartprobe/ProbeNotes.h"
#include "updates/CDlgFWUpdate.h"
#include "updates/CMyFWLib.h"
#include "updates/CMyProgUpdate.h"
#include "updates/ProgUpdateFiles.h"
#include "updates/ProgUpdateTestSupport.h"
#include "updates/UpdateMessages.h"
#include "updates/UpdatesTestSupport.h"
#include "updates_ids.h"

namespace e2e {
namespace {

class Tools : public Harness {
 protected:
  std::shared_ptr<sim::SimWebcam> m_camera;
  HWND m_hTools = nullptr;
  std::wstring m_strTitle;

  void AttachPirl() {
    m_camera = sim::SimWebcam::MakePirl("0.90");
    m_webcams.Add(L"USB Camera", sim::WebcamDevicePath(L"2aad", L"6353"), L"", m_camera);
    Tick();
  }
  CDlgTools* ToolsDlg() const { return static_cast<CDlgTools*>(CWnd::FromHandlePermanent(m_hTools)); }

  // The Tools dialog once it is in front: kept, its title read, then the action.
  ModalDriver::Step OnTools(std::function<void(CDlgTools&)> action) {
    return [this, action](HWND hBox) {
      if (!hBox) return false;
      m_hTools = hBox;
      m_strTitle = ModalDriver::Text(hBox);
      if (action) action(*ToolsDlg());
      return true;
    };
  }
  // A message box of the Tools dialog: its text kept, then the button pressed.
  ModalDriver::Step Box(std::wstring* pText, int nButton) {
    return [this, pText, nButton](HWND hBox) {
      if (!hBox || hBox == m_hTools) return false;
      *pText = ModalDriver::AllText(hBox);
      ::PostMessageW(hBox, WM_COMMAND, nButton, 0);
      return true;
    };
  }
  // The same, kept as a picture first, and OK pressed.
  ModalDriver::Step PicturedBox(std::wstring* pText, const std::wstring& strPicture) {
    return [this, pText, strPicture](HWND hBox) {
      if (!hBox || hBox == m_hTools) return false;
      testsupport::SaveWindowPng(hBox, strPicture);
      return Box(pText, IDOK)(hBox);
    };
  }
  static ModalDriver::Step Post(int nId) {
    return [nId](HWND hBox) {
      if (!hBox) return false;
      ::PostMessageW(::GetDlgItem(hBox, nId), BM_CLICK, 0, 0);
      return true;
    };
  }
  ModalDriver::Step Exit() {
    return [this](HWND hBox) {
      if (hBox != m_hTools) return false;
      ::PostMessageW(hBox, WM_COMMAND, IDCANCEL, 0);
      return true;
    };
  }
  bool SettingsWritten() const {
    return ::GetFileAttributesW(m_folder.File(L"Kavrin.cfg").c_str()) != INVALID_FILE_ATTRIBUTES;
  }
};

TEST_F(Tools, WithoutCameraNothingChangedWritesNothing) {
  Start();
  ASSERT_FALSE(SettingsWritten());
  ClickButton(IDC_MAIN_TOOLS, {OnTools([](CDlgTools& d) {
                                 EXPECT_FALSE(d.GetDlgItem(IDC_TOOLS_FORMAT)->IsWindowEnabled());
                                 ::RedrawWindow(d.m_hWnd, nullptr, nullptr,
                                                RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                                 testsupport::SaveWindowPng(d.m_hWnd, L"e2e_tools_no_camera");
                               }),
                               Exit(), ModalDriver::Closed()});
  EXPECT_EQ(m_strTitle, L"Tools");
  EXPECT_FALSE(SettingsWritten());
}

TEST_F(Tools, OptionsComeBackAndAreWrittenWhenOneChanged) {
  Start();
  m_dlg->m_settings.PatchDestDir = L"C:\\Clips";
  // Only the letter case of a folder.
  ClickButton(IDC_MAIN_TOOLS,
              {OnTools([](CDlgTools& d) { d.m_options.PatchDestDir = L"C:\\CLIPS"; }), Exit(), ModalDriver::Closed()});
  EXPECT_EQ(m_dlg->m_settings.PatchDestDir, CString(L"C:\\CLIPS"));
  ASSERT_TRUE(SettingsWritten());
  ::DeleteFileW(m_folder.File(L"Kavrin.cfg").c_str());

  // A check box and a time-out: written, the window keeps its colour.
  const COLORREF crBefore = m_dlg->m_CameraInfo.crModelColor;
  ClickButton(IDC_MAIN_TOOLS, {OnTools([](CDlgTools& d) {
                                 ::SendMessageW(::GetDlgItem(d.m_hWnd, IDC_TOOLS_AUTO_PROG), BM_CLICK, 0, 0);
                                 d.m_options.VelkTimeout = 25;
                               }),
                               Exit(), ModalDriver::Closed()});
  const int nAutoProg = m_dlg->m_settings.AutoProgUpdate;
  EXPECT_EQ(m_dlg->m_settings.VelkTimeout, 25);
  EXPECT_TRUE(SettingsWritten());
  EXPECT_EQ(m_dlg->m_CameraInfo.crModelColor, crBefore);
  std::ifstream in(m_folder.File(L"Kavrin.cfg").c_str(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::u16string text(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
  EXPECT_NE(text.find(u"VelkTimeout=25"), std::u16string::npos);
  EXPECT_NE(text.find(nAutoProg ? u"AutoProgUpdate=1" : u"AutoProgUpdate=0"), std::u16string::npos);
}

TEST_F(Tools, ColourChangeRecoloursTheSelectedCamera) {
  Start();
  AttachPirl();
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIANPIRL);
  const COLORREF crNew = RGB(10, 20, 30);
  ClickButton(IDC_MAIN_TOOLS,
              {OnTools([crNew](CDlgTools& d) { d.m_options.ColorOrvianPirl = static_cast<int>(crNew); }), Exit(),
               ModalDriver::Closed()});
  EXPECT_EQ(m_dlg->m_settings.ColorOrvianPirl, static_cast<int>(crNew));
  EXPECT_EQ(m_dlg->m_CameraInfo.crModelColor, crNew);
  EXPECT_EQ(m_dlg->m_tabCtrl.m_clrSelText, crNew);
}

TEST_F(Tools, TitleNamesTheOneSelectedRow) {
  Start();
  AttachPirl();
  SelectRow(0);
  const Row row = Rows()[0];
  ClickButton(IDC_MAIN_TOOLS, {OnTools([](CDlgTools& d) {
                                 EXPECT_EQ(d.m_listFirmware.GetItemCount(), 0);
                                 ::RedrawWindow(d.m_hWnd, nullptr, nullptr,
                                                RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                                 testsupport::SaveWindowPng(d.m_hWnd, L"e2e_tools_pirl");
                               }),
                               Exit(), ModalDriver::Closed()});
  EXPECT_EQ(m_strTitle, L"Tools   " + row.text + L",  " + row.model + L",  " + row.firmware);
  // No row selected: no suffix.
  m_dlg->m_listDrives.SetItemState(-1, 0, LVIS_SELECTED);
  ClickButton(IDC_MAIN_TOOLS, {OnTools(nullptr), Exit(), ModalDriver::Closed()});
  EXPECT_EQ(m_strTitle, L"Tools");
}

TEST_F(Tools, PirlInWebcamModeFormatsItsCard) {
  Start();
  AttachPirl();
  SelectRow(0);
  std::wstring strQuestion, strDone;
  ClickButton(IDC_MAIN_TOOLS, {OnTools(nullptr), Post(IDC_TOOLS_FORMAT), Box(&strQuestion, IDYES), Box(&strDone, IDOK),
                               Exit(), ModalDriver::Closed()});
  EXPECT_NE(strQuestion.find(L"WARNING: Formatting will erase ALL data"), std::wstring::npos);
  EXPECT_NE(strDone.find(L"The card has been successfully formatted."), std::wstring::npos);
  EXPECT_EQ(m_camera->m_nFormats, 1);
}

TEST_F(Tools, PirlWithALockedCardSaysWhy) {
  Start();
  AttachPirl();
  SelectRow(0);
  m_camera->m_nCardState = 1;
  std::wstring strText;
  ClickButton(IDC_MAIN_TOOLS,
              {OnTools(nullptr), Post(IDC_TOOLS_FORMAT), Box(&strText, IDOK), Exit(), ModalDriver::Closed()});
  EXPECT_NE(strText.find(L"In-Camera formatting is not possible for the following reason:\n"
                         L"\u25CF The card is locked. Is it defective?"),
            std::wstring::npos)
      << strText.c_str();
  EXPECT_EQ(m_camera->m_nFormats, 0);
}

// The main window cannot format this model's card itself: the user is told so.
TEST_F(Tools, Velk5MFormatThatTheMainWindowRefusesIsReported) {
  Start();
  testsupport::TempFolder card;
  sim::StepClock clock;
  sim::SimVelk5MCamera camera(m_system, clock, L'Y', card.Path(), "1.0.2.1", 1000002001);
  camera.WriteConfigFile();
  DeviceChange();
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_VELK5M);
  std::wstring strQuestion, strText;
  ClickButton(IDC_MAIN_TOOLS, {OnTools(nullptr), Post(IDC_TOOLS_FORMAT), Box(&strQuestion, IDYES), Box(&strText, IDOK),
                               Exit(), ModalDriver::Closed()});
  EXPECT_NE(strQuestion.find(L"WARNING: Formatting will erase ALL data"), std::wstring::npos);
  EXPECT_NE(strText.find(L"There was an unknown error."), std::wstring::npos) << strText.c_str();
  camera.Detach();
  DeviceChange();
}

// ---- Firmware installation, end to end ----

class ToolsInstall : public Tools {
 protected:
  testsupport::TempFolder m_card;
  sim::StepClock m_clock;
  std::unique_ptr<sim::SimVelk5MCamera> m_velk;
  std::wstring m_strBattery, m_strPage;
  UINT m_nPage = 0;

  // A package of the test fixtures put in the data folder, where the Tools dialog lists it.
  void OfferPackage(const std::wstring& strPackage) {
    ASSERT_TRUE(::CopyFileW(testsupport::SourcePath(L"tests/fixtures/tools/" + strPackage).c_str(),
                            (std::wstring(m_dlg->m_strDataFolder.GetString()) + strPackage).c_str(), FALSE));
  }

  // A Velk 5M on Y: selected, a package (that of 1.0.3.0 unless named) in the data folder.
  void SetUpVelk5M(const std::wstring& strPackage = L"Velk5M FW 1.0.3.0.zip") {
    Start();
    m_velk = std::make_unique<sim::SimVelk5MCamera>(m_system, m_clock, L'Y', m_card.Path(), "1.0.2.1", 1000002001);
    m_velk->m_settings.PowerOff = 2;
    m_velk->WriteConfigFile();
    DeviceChange();
    SelectRow(0);
    ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_VELK5M);
    OfferPackage(strPackage);
  }
  // Installs a package that the card must not take: its refusal, and the card as it was.
  void InstallIsRefused(const std::wstring& strPackage) {
    SetUpVelk5M(strPackage);
    ASSERT_TRUE(::CreateDirectoryW((m_card.Path() + L"\\DCIM").c_str(), nullptr));
    ASSERT_TRUE(::CreateDirectoryW((m_card.Path() + L"\\DCIM\\100MEDIA").c_str(), nullptr));
    const std::wstring strClip = m_card.Path() + L"\\DCIM\\100MEDIA\\CLIP0001.MOV";
    testsupport::WriteFileBytes(strClip, "a recording");
    testsupport::WriteFileBytes(m_card.Path() + L"\\O2SConfig.txt", "kept");
    std::wstring strText;
    ClickButton(IDC_MAIN_TOOLS, {StartInstall(), Box(&m_strBattery, IDYES),
                                 PicturedBox(&strText, L"e2e_tools_fw_misplaced"), Exit(), ModalDriver::Closed()});
    EXPECT_NE(strText.find(L"would put files elsewhere on the camera's card"), std::wstring::npos) << strText.c_str();
    EXPECT_EQ(testsupport::ReadFileBytes(strClip), "a recording");
    EXPECT_EQ(testsupport::ReadFileBytes(m_card.Path() + L"\\O2SConfig.txt"), "kept");
    EXPECT_EQ(::GetFileAttributesW((m_card.Path() + L"\\V5M_APP.BIN").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(m_velk->m_nFirmware, 1000002001);
    m_velk->Detach();
    DeviceChange();
  }
  // Selects the package in the list and presses Install.
  ModalDriver::Step StartInstall() {
    return OnTools([](CDlgTools& d) {
      ASSERT_EQ(d.m_listFirmware.GetItemCount(), 1);
      d.m_listFirmware.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      d.SendMessage(WM_ITEMSELECTED, 0);
      EXPECT_EQ(d.GetDlgItem(IDC_TOOLS_FW_BUTTON)->GetWindowText(), CString(L"Install"));
      ::PostMessageW(::GetDlgItem(d.m_hWnd, IDC_TOOLS_FW_BUTTON), BM_CLICK, 0, 0);
    });
  }
  // The firmware-update dialog: the image is on the card, the camera was removed; then the
  // camera takes the firmware and comes back (or not).
  ModalDriver::Step CameraTakesFirmware(bool bReturns, const wchar_t* pszImage = L"V5M_APP.BIN") {
    return TakeFirmware(pszImage, [this, bReturns]() {
      m_velk->Detach();
      DeviceChange();
      if (!bReturns) return;
      m_velk->Attach();
      DeviceChange();
    });
  }
  ModalDriver::Step TakeFirmware(const wchar_t* pszImage, std::function<void()> replug) {
    return [this, pszImage, replug](HWND hBox) {
      if (!hBox || ModalDriver::Text(hBox).find(L"Firmware Update") != 0) return false;
      EXPECT_NE(::GetFileAttributesW((m_card.Path() + L"\\" + pszImage).c_str()), INVALID_FILE_ATTRIBUTES) << pszImage;
      testsupport::SaveWindowPng(hBox, PictureName(L"waiting"));
      replug();
      return true;
    };
  }
  // Each test keeps its own pictures of the update dialog.
  static std::wstring PictureName(const std::wstring& strWhat) {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    return L"e2e_tools_fwupdate_" + std::wstring(test.begin(), test.end()) + L"_" + strWhat;
  }
  // A Velk 5M as SetUpVelk5M, its card with an old image and the configuration, and the
  // record of an earlier run's install cut at its nth rename.
  void SetUpWithACutInstall(int nMove) {
    SetUpVelk5M();
    testsupport::WriteFileBytes(CardFile(L"V5M_APP.BIN"), "old image");
    testsupport::WriteFileBytes(CardFile(L"O2SConfig.txt"), "the camera's defaults");
    const std::wstring strRecord = InstallCutAtMove(nMove);
    ASSERT_TRUE(IsCommittedRecordOfTheImage(strRecord)) << strRecord;
  }
  // The card as an install of the 1.0.3.0 package by an earlier run left it: the power was
  // cut at the install's nth rename, after its commit mark, and no arrival has seen the card
  // since. Returns the text of the record it left.
  std::wstring InstallCutAtMove(int nMove) {
    // A copy of the card shows at which step that rename comes.
    testsupport::TempFolder whole;
    ::CreateDirectoryW(whole.File(L"syscfg").c_str(), nullptr);
    for (const auto& [name, bytes] : testsupport::FolderFiles(m_card.Path()))
      testsupport::WriteFileBytes(whole.File(name), bytes);
    const int nCut = InstallOnFolder(whole.Path(), 0, nMove);
    EXPECT_GT(nCut, 0);
    InstallOnFolder(m_card.Path(), nCut, nMove);
    std::wstring strRecord;
    for (const auto& [name, bytes] : testsupport::FolderFiles(m_card.Path()))
      if (name.compare(0, 3, L"~KR") == 0)
        strRecord.append(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    return strRecord;
  }
  // Installs the package into a card folder, the power cut at a step (0: never); the step of
  // its nth rename.
  static int InstallOnFolder(const std::wstring& strFolder, int nStopAtStep, int nMove) {
    constexpr int kVelk5MPackage = 8;
    sim::SimCardFiles files;
    files.m_strCard = strFolder + L"\\";
    files.m_nStopAtStep = nStopAtStep;
    CMyFWLib lib;
    files.RunStopping([&] {
      lib.CopyFirmwareToCamera(testsupport::SourcePath(L"tests/fixtures/tools/Velk5M FW 1.0.3.0.zip").c_str(),
                               (strFolder + L"\\").c_str(), kVelk5MPackage, 0);
    });
    return files.StepOf(L"move", nMove);
  }
  // Whether a record is that of the package's image, committed: the new image under its
  // temporary name, where the old one steps aside, and the configuration that goes.
  static bool IsCommittedRecordOfTheImage(const std::wstring& strRecord) {
    return strRecord.compare(0, 22, L"Kavrin card install 2\n") == 0 &&
           strRecord.find(L"\nT\tV5M_APP.BIN\t~KV") != std::wstring::npos &&
           strRecord.find(L"\nO\tV5M_APP.BIN\t~KO") != std::wstring::npos &&
           strRecord.find(L"\nR\tO2SConfig.txt\t") != std::wstring::npos && strRecord.size() > 3 &&
           strRecord.compare(strRecord.size() - 3, 3, L"\nC\n") == 0;
  }
  // The files on the card named in the forms an install gives its own.
  std::vector<std::wstring> InstallsOwnFiles() const {
    std::vector<std::wstring> names;
    for (const auto& [name, bytes] : testsupport::FolderFiles(m_card.Path())) {
      const std::wstring strFile = sim::FileNameOf(name);
      for (const wchar_t* pszStart : {L"~KV", L"~KO", L"~KR"})
        if (_wcsnicmp(strFile.c_str(), pszStart, 3) == 0) names.push_back(name);
    }
    return names;
  }
  std::wstring CardFile(const wchar_t* pszName) const { return m_card.Path() + L"\\" + pszName; }
  // The card's files that are not as they were, byte for byte: changed, new or gone.
  std::vector<std::wstring> ChangedSince(const std::map<std::wstring, std::string>& before) const {
    const auto now = testsupport::FolderFiles(m_card.Path());
    std::vector<std::wstring> changed;
    for (const auto& [name, bytes] : now)
      if (!before.count(name) || before.at(name) != bytes) changed.push_back(name);
    for (const auto& [name, bytes] : before)
      if (!now.count(name)) changed.push_back(name);
    return changed;
  }
  ModalDriver::Step ReadPageAndExit() {
    return [this](HWND hBox) {
      if (!hBox || ModalDriver::Text(hBox).find(L"Firmware Update") != 0) return false;
      auto* pDlg = static_cast<CDlgFWUpdate*>(CWnd::FromHandlePermanent(hBox));
      CDialog* pPage = pDlg->m_pages.m_arrPages[pDlg->m_pages.m_nCurrent];
      m_nPage = pPage->m_nIdTemplate;
      m_strPage = ModalDriver::AllText(pPage->m_hWnd);
      testsupport::SaveWindowPng(hBox, PictureName(std::to_wstring(m_nPage)));
      // After the countdown Exit works in any case.
      for (int i = 0; i < 30 && !::IsWindowEnabled(::GetDlgItem(hBox, IDOK)); ++i)
        pDlg->SendMessage(WM_TIMER, CDlgFWUpdate::kCountdownTimerId);
      ::PostMessageW(hBox, WM_COMMAND, IDOK, 0);
      return true;
    };
  }
};

TEST_F(ToolsInstall, Velk5MTakesTheFirmwareAndGetsItsSettingsBack) {
  SetUpVelk5M();
  ClickButton(IDC_MAIN_TOOLS, {StartInstall(), Box(&m_strBattery, IDYES), CameraTakesFirmware(true), ReadPageAndExit(),
                               ModalDriver::Closed()});
  EXPECT_NE(m_strBattery.find(L"** Important **"), std::wstring::npos);
  EXPECT_EQ(m_nPage, static_cast<UINT>(IDD_FWUPDATE2A)) << m_strPage.c_str();
  EXPECT_NE(m_strPage.find(L"updated with firmware v1.0.3.0"), std::wstring::npos) << m_strPage.c_str();
  // The camera runs the new firmware, keeps the settings it had, and is selected again.
  EXPECT_EQ(m_velk->m_nFirmware, 1000003000);
  EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, 1000003000);
  EXPECT_EQ(m_velk->m_settings.PowerOff, 2);
  EXPECT_EQ(::GetFileAttributesW((m_card.Path() + L"\\V5M_APP.BIN").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"Y"));
  m_velk->Detach();
  DeviceChange();
}

TEST_F(ToolsInstall, Velk5MBackWithItsOldVersionFails) {
  SetUpVelk5M();
  m_velk->m_bKeepsOldFirmware = true;
  ClickButton(IDC_MAIN_TOOLS, {StartInstall(), Box(&m_strBattery, IDYES), CameraTakesFirmware(true), ReadPageAndExit(),
                               Exit(), ModalDriver::Closed()});
  EXPECT_EQ(m_nPage, static_cast<UINT>(IDD_FWUPDATE_FAILED)) << m_strPage.c_str();
  EXPECT_EQ(m_velk->m_nFirmware, 1000002001);
  m_velk->Detach();
  DeviceChange();
}

TEST_F(ToolsInstall, Velk5MThatNeverReturnsLeavesTheInstructions) {
  SetUpVelk5M();
  ClickButton(IDC_MAIN_TOOLS, {StartInstall(), Box(&m_strBattery, IDYES), CameraTakesFirmware(false), ReadPageAndExit(),
                               Exit(), ModalDriver::Closed()});
  EXPECT_EQ(m_nPage, static_cast<UINT>(IDD_FWUPDATE1)) << m_strPage.c_str();
}

TEST_F(ToolsInstall, Orvian2TakesItsPartsAndClosesAtTheSecondArrival) {
  Start();
  auto camera = std::make_unique<sim::SimOrvian2Camera>(m_system, m_clock, L'Y', m_card.Path(), 6, "2.0.6", 2000006);
  DeviceChange();
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIAN2);
  const std::wstring strPackage = L"O2 FW v2.0.7.zip";
  OfferPackage(strPackage);
  const auto replug = [&]() {
    camera->Detach();
    DeviceChange();
    camera->Attach();
    DeviceChange();
  };
  ClickButton(IDC_MAIN_TOOLS, {StartInstall(), Box(&m_strBattery, IDYES), TakeFirmware(L"TLC.S001.MB00100000", replug),
                               [&](HWND hBox) {
                                 // The first arrival: the camera must be turned on once more.
                                 if (!hBox || ModalDriver::Text(hBox).find(L"Firmware Update") != 0) return false;
                                 auto* pDlg = static_cast<CDlgFWUpdate*>(CWnd::FromHandlePermanent(hBox));
                                 m_nPage = pDlg->m_pages.m_arrPages[pDlg->m_pages.m_nCurrent]->m_nIdTemplate;
                                 testsupport::SaveWindowPng(hBox, L"e2e_tools_fwupdate_orvian2");
                                 replug();
                                 return true;
                               },
                               ModalDriver::Closed()});
  EXPECT_EQ(m_nPage, static_cast<UINT>(IDD_FWUPDATE2C));
  // The full update put every part on the card; the camera took them all.
  EXPECT_EQ(camera->m_strVersion, "2.0.7");
  EXPECT_EQ(camera->m_strKernel, "3.4.36");
  EXPECT_EQ(camera->m_strRootfs, "1.0.3");
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"Y"));
  camera->Detach();
  DeviceChange();
}

// A Pirl in drive mode: the Tools dialog's drive timer runs, yet the camera going away for
// its update does not close the dialog; it closes after the update with the camera chosen.
TEST_F(ToolsInstall, PirlInDriveModeKeepsToolsOpenThroughTheUpdate) {
  Start();
  AttachCard(L'Y', m_card.Path(), L"2aad", L"6351");
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nConfigKind, CONFIG_KIND_PIRL_DISK);
  const std::wstring strPackage = L"Pirl FW v0.91.zip";
  OfferPackage(strPackage);
  bool bToolsOpenWhileAway = false;
  std::string strTaken;
  const auto replug = [&]() {
    // The countdown is over: the update dialog could be closed now.
    const HWND hUpdate = ModalDriver::FindBox();
    auto* pUpdate = static_cast<CDlgFWUpdate*>(CWnd::FromHandlePermanent(hUpdate));
    while (pUpdate->m_nTimer) pUpdate->SendMessage(WM_TIMER, CDlgFWUpdate::kCountdownTimerId);
    DetachDrive(L'Y');
    // Longer than the drive timer's period: the timer runs and leaves the dialog open.
    for (int i = 0; i < 8; ++i) {
      ::Sleep(100);
      testsupport::PumpPending();
    }
    bToolsOpenWhileAway = ::IsWindowVisible(m_hTools) && ::IsWindowVisible(hUpdate);
    // The camera takes the image while it is away.
    strTaken = sim::TakeFirmwareImages(m_card.Path(), L"FWTPMN.BRN");
    AttachCard(L'Y', m_card.Path(), L"2aad", L"6351");
  };
  ClickButton(IDC_MAIN_TOOLS, {StartInstall(), Box(&m_strBattery, IDYES), TakeFirmware(L"FWTPMN.BRN", replug),
                               ReadPageAndExit(), ModalDriver::Closed()});
  EXPECT_TRUE(bToolsOpenWhileAway);
  EXPECT_EQ(strTaken, "0.91");
  EXPECT_EQ(m_nPage, static_cast<UINT>(IDD_FWUPDATE2F)) << m_strPage.c_str();
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"Y"));
  DetachDrive(L'Y');
}

// A card too small for the package: told twice, nothing on the card changed.
TEST_F(ToolsInstall, CardTooSmallLeavesItAsItWas) {
  SetUpVelk5M();
  sim::SimVolumes::Drive drive;
  drive.strLabel = L"VELK5M";
  drive.nTotalBytes = 16ULL << 30;
  drive.nFreeBytes = 1000;
  m_system.m_volumes.Add(L'Y', drive);
  testsupport::WriteFileBytes(m_card.Path() + L"\\O2SConfig.txt", "kept");
  std::wstring strSpace, strUnzip;
  ClickButton(IDC_MAIN_TOOLS, {StartInstall(), Box(&m_strBattery, IDYES), Box(&strSpace, IDOK), Box(&strUnzip, IDOK),
                               Exit(), ModalDriver::Closed()});
  EXPECT_NE(strSpace.find(L"There is not enough disk space"), std::wstring::npos) << strSpace.c_str();
  EXPECT_NE(strUnzip.find(L"could not be unzipped"), std::wstring::npos) << strUnzip.c_str();
  EXPECT_EQ(testsupport::ReadFileBytes(m_card.Path() + L"\\O2SConfig.txt"), "kept");
  EXPECT_EQ(::GetFileAttributesW((m_card.Path() + L"\\V5M_APP.BIN").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"Y"));  // not removed
  m_velk->Detach();
  DeviceChange();
}

// A package with an item aimed at the camera's recordings, or named as no card file can be:
// refused with its own message, and the card keeps its recording, its configuration and its
// image.
TEST_F(ToolsInstall, PackageAimedAtRecordingsIsRefused) { InstallIsRefused(L"Velk5M FW 1.0.4.0.zip"); }
TEST_F(ToolsInstall, PackageWithADeviceNamedItemIsRefused) { InstallIsRefused(L"Velk5M FW 1.0.5.0.zip"); }

// A card that refuses the new image on the way: the card problem is told, and the card keeps
// the image and configuration it had.
TEST_F(ToolsInstall, CardFailingOnTheWayKeepsTheOldImage) {
  SetUpVelk5M();
  testsupport::WriteFileBytes(m_card.Path() + L"\\V5M_APP.BIN", "old image");
  testsupport::WriteFileBytes(m_card.Path() + L"\\O2SConfig.txt", "kept");
  sim::SimCardFiles card;
  card.m_strCard = L"Y:\\";
  card.m_nFullFromCreate = 1;
  std::wstring strText;
  ClickButton(IDC_MAIN_TOOLS,
              {StartInstall(), Box(&m_strBattery, IDYES), Box(&strText, IDOK), Exit(), ModalDriver::Closed()});
  EXPECT_NE(strText.find(L"There is a problem updating the firmware!"), std::wstring::npos) << strText.c_str();
  EXPECT_EQ(testsupport::ReadFileBytes(m_card.Path() + L"\\V5M_APP.BIN"), "old image");
  EXPECT_EQ(testsupport::ReadFileBytes(m_card.Path() + L"\\O2SConfig.txt"), "kept");
  EXPECT_EQ(m_velk->m_nFirmware, 1000002001);
  m_velk->Detach();
  DeviceChange();
}

// A card that keeps the camera's configuration file: the new firmware is on the card, the
// user is told which file to delete, and the camera is not sent off to take the firmware.
TEST_F(ToolsInstall, ConfigurationTheCardKeepsIsNamedToTheUser) {
  SetUpVelk5M();
  testsupport::WriteFileBytes(m_card.Path() + L"\\O2SConfig.txt", "kept");
  sim::SimCardFiles card;
  card.m_strCard = L"Y:\\";
  card.m_held.push_back(L"O2SConfig.txt");
  std::wstring strText;
  ClickButton(IDC_MAIN_TOOLS, {StartInstall(), Box(&m_strBattery, IDYES),
                               PicturedBox(&strText, L"e2e_tools_fw_config_kept"), Exit(), ModalDriver::Closed()});
  EXPECT_NE(strText.find(L"The firmware has been copied to your camera's card"), std::wstring::npos) << strText.c_str();
  EXPECT_NE(strText.find(L"Y:\\O2SConfig.txt"), std::wstring::npos) << strText.c_str();
  // The user is told to do it before the camera goes: it must not start the new firmware first.
  EXPECT_NE(strText.find(L"delete the file(s) named above"), std::wstring::npos) << strText.c_str();
  EXPECT_NE(strText.find(L"before you disconnect the camera"), std::wstring::npos) << strText.c_str();
  EXPECT_FALSE(testsupport::ReadFileBytes(m_card.Path() + L"\\V5M_APP.BIN").empty());
  EXPECT_EQ(testsupport::ReadFileBytes(m_card.Path() + L"\\O2SConfig.txt"), "kept");
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"Y"));  // not removed
  EXPECT_EQ(m_velk->m_nFirmware, 1000002001);
  // Install pressed again while the card still keeps the file: the same advice, not a faulty
  // card, and the card as it was.
  const auto before = testsupport::FolderFiles(m_card.Path());
  std::wstring strAgain;
  ClickButton(IDC_MAIN_TOOLS,
              {StartInstall(), Box(&m_strBattery, IDYES), Box(&strAgain, IDOK), Exit(), ModalDriver::Closed()});
  EXPECT_NE(strAgain.find(L"Y:\\O2SConfig.txt"), std::wstring::npos) << strAgain.c_str();
  EXPECT_EQ(strAgain.find(L"There is a problem updating the firmware!"), std::wstring::npos) << strAgain.c_str();
  EXPECT_EQ(before, testsupport::FolderFiles(m_card.Path()));
  m_velk->Detach();
  DeviceChange();
}

// A card that was in the PC before the program started holds the record of an install the
// power cut once it was committed, which no arrival settled: the install settles it first,
// so that nothing of it is left to put an image on the card after the camera took this one.
TEST_F(ToolsInstall, ARecordNoArrivalSettledIsSettledBeforeTheInstall) {
  // Cut as the old image was to step aside: the new one waits under its temporary name.
  ASSERT_NO_FATAL_FAILURE(SetUpWithACutInstall(1));
  ASSERT_EQ(testsupport::ReadFileBytes(CardFile(L"V5M_APP.BIN")), "old image");
  // What of the install's forms is on the card beside the new image the camera takes.
  std::vector<std::wstring> besideTheImage;
  const auto replug = [&]() {
    besideTheImage = InstallsOwnFiles();
    m_velk->Detach();
    DeviceChange();
    m_velk->Attach();
    DeviceChange();
  };
  ClickButton(IDC_MAIN_TOOLS, {StartInstall(), Box(&m_strBattery, IDYES), TakeFirmware(L"V5M_APP.BIN", replug),
                               ReadPageAndExit(), ModalDriver::Closed()});
  EXPECT_EQ(besideTheImage, std::vector<std::wstring>());
  EXPECT_EQ(m_nPage, static_cast<UINT>(IDD_FWUPDATE2A)) << m_strPage.c_str();
  EXPECT_EQ(m_velk->m_nFirmware, 1000003000);
  EXPECT_EQ(m_velk->m_settings.PowerOff, 2);
  // The camera took its image, and no record is left to put another in its place.
  EXPECT_EQ(::GetFileAttributesW(CardFile(L"V5M_APP.BIN").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(::GetFileAttributesW(CardFile(L"O2SConfig.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(InstallsOwnFiles(), std::vector<std::wstring>());
  m_velk->Detach();
  DeviceChange();
}

// A record the card does not let be settled now (the camera holds the new image under its
// temporary name): the install writes nothing beside it, the user is told, and the card and
// the camera stay as they were.
TEST_F(ToolsInstall, ARecordThatCannotBeSettledStopsTheInstall) {
  // Cut once the old image had stepped aside, before the new one took its name.
  ASSERT_NO_FATAL_FAILURE(SetUpWithACutInstall(2));
  const auto before = testsupport::FolderFiles(m_card.Path());
  ASSERT_EQ(before.count(L"V5M_APP.BIN"), 0u);
  sim::SimCardFiles card;
  card.m_strCard = L"Y:\\";
  for (const auto& [name, bytes] : before)
    if (name.compare(0, 3, L"~KV") == 0) card.m_held.push_back(name);
  ASSERT_EQ(card.m_held.size(), 1u);
  std::wstring strText;
  ClickButton(IDC_MAIN_TOOLS,
              {StartInstall(), Box(&m_strBattery, IDYES), Box(&strText, IDOK), Exit(), ModalDriver::Closed()});
  EXPECT_NE(strText.find(L"There is a problem updating the firmware!"), std::wstring::npos) << strText.c_str();
  EXPECT_EQ(ChangedSince(before), std::vector<std::wstring>());
  for (const std::wstring& strStep : card.m_log) EXPECT_NE(strStep.compare(0, 7, L"create "), 0) << strStep;
  EXPECT_EQ(m_velk->m_nFirmware, 1000002001);
  m_velk->Detach();
  DeviceChange();
}

// Files named like an install's temporaries, in the root and in the camera's folder, that no
// install record names: they may be anybody's, so they stay when the card comes back.
TEST_F(ToolsInstall, FilesOfAnInstallsFormsThatNoRecordNamesStayWhenTheCardComesBack) {
  Start();
  ASSERT_TRUE(::CreateDirectoryW((m_card.Path() + L"\\syscfg").c_str(), nullptr));
  // Named as an install names its temporaries, but no record says an install made them.
  const wchar_t* const kNames[] = {L"~KV3F07.TMP", L"syscfg\\~KVE1A0.TMP", L"~KV3F071.TMP", L"~kv3f08.tmp",
                                   L"syscfg\\~KO3F07.TMP"};
  for (const wchar_t* pszName : kNames) testsupport::WriteFileBytes(m_card.Path() + L"\\" + pszName, "mine");
  m_velk = std::make_unique<sim::SimVelk5MCamera>(m_system, m_clock, L'Y', m_card.Path(), "1.0.2.1", 1000002001);
  m_velk->WriteConfigFile();
  DeviceChange();
  ASSERT_EQ(Rows().size(), 1u);
  for (const wchar_t* pszName : kNames)
    EXPECT_EQ(testsupport::ReadFileBytes(m_card.Path() + L"\\" + pszName), "mine") << pszName;
  m_velk->Detach();
  DeviceChange();
}

// The Orvian with a single image: it comes back with the new firmware, and the settings kept
// before the update are written into it again.
TEST_F(ToolsInstall, OrvianTakesItsImageAndGetsItsSettingsBack) {
  Start();
  sim::DriveFolder cardLetter(L'Y', m_card.Path());
  ASSERT_TRUE(cardLetter.Ok());
  auto before = std::make_shared<sim::SimOrvianFW2Camera>(2043, std::vector<INT32>{0, 1, 3, 2, 1});
  AttachDrive(L'Y', sim::kOrvianVid, sim::kOrvianPid, Card(), before);
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIAN);
  const std::wstring strPackage = L"FWTLCAM_20260601_v2.44.zip";
  OfferPackage(strPackage);
  // The new firmware starts with a record of its own defaults.
  auto after = std::make_shared<sim::SimOrvianFW2Camera>(2044);
  std::string strTaken;
  const auto replug = [&]() {
    DetachDrive(L'Y');
    strTaken = sim::TakeFirmwareImages(m_card.Path(), L"FWTLCAM.BIN");
    AttachDrive(L'Y', sim::kOrvianVid, sim::kOrvianPid, Card(), after);
  };
  ClickButton(IDC_MAIN_TOOLS, {StartInstall(), Box(&m_strBattery, IDYES), TakeFirmware(L"FWTLCAM.BIN", replug),
                               ReadPageAndExit(), ModalDriver::Closed()});
  EXPECT_EQ(strTaken, "2.44");
  EXPECT_EQ(m_nPage, static_cast<UINT>(IDD_FWUPDATE2A)) << m_strPage.c_str();
  EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, 2044);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(after->Word(i), before->Word(i)) << "word " << i;
  DetachDrive(L'Y');
}

// An Orvian 1S that comes back on firmware the program cannot read: the settings kept before
// the update are not written into it, and Set Parameters stays shut.
TEST_F(ToolsInstall, ACameraBackOnUnsupportedFirmwareDoesNotGetItsSettingsBack) {
  Start();
  sim::DriveFolder cardLetter(L'Y', m_card.Path());
  ASSERT_TRUE(cardLetter.Ok());
  AttachDrive(L'Y', sim::kOrvian1SVid, sim::kOrvian1SPid, Card(), std::make_shared<sim::SimOrvian1SCamera>(1022));
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIAN1S);
  const std::wstring strPackage = L"Orvian 1S FW 1.0.16.zip";
  OfferPackage(strPackage);
  auto after = std::make_shared<sim::SimOrvian1SCamera>(1016);
  const auto replug = [&]() {
    DetachDrive(L'Y');
    AttachDrive(L'Y', sim::kOrvian1SVid, sim::kOrvian1SPid, Card(), after);
  };
  ClickButton(IDC_MAIN_TOOLS, {StartInstall(), Box(&m_strBattery, IDYES), TakeFirmware(L"O1S_APP.BIN", replug),
                               ReadPageAndExit(), ModalDriver::Closed()});
  EXPECT_EQ(m_nPage, static_cast<UINT>(IDD_FWUPDATE2)) << m_strPage.c_str();
  EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, 1016);
  EXPECT_EQ(after->m_nRecordWrites, 0);
  EXPECT_FALSE(Enabled(IDOK));
  DetachDrive(L'Y');
}

// The program update from the Check button against an update folder of the loopback
// server that offers version 1.2.3.5 of the 1.2.3.4 program in the program folder.
class ToolsProgramUpdate : public Tools {
 protected:
  void SetUp() override {
    ASSERT_TRUE(::CopyFileW(updatestest::FixturePath(L"installed/Kavrin.exe").c_str(),
                            m_folder.File(L"Kavrin.exe").c_str(), FALSE));
    Start();
  }
  std::wstring ProgramVersion() const {
    return CMyProgUpdate::GetFileVersion(m_folder.File(L"Kavrin.exe").c_str()).GetString();
  }
  // The box whose text begins like the string, kept as a picture, its text read, then OK.
  ModalDriver::Step Answer(UINT nStringId, std::wstring* pText, const std::wstring& strPicture = L"") {
    const std::wstring start = LoadUpdateText(nStringId).Left(30).GetString();
    return [this, start, pText, strPicture](HWND hBox) {
      if (!hBox || hBox == m_hTools || ModalDriver::AllText(hBox).find(start) == std::wstring::npos) return false;
      if (!strPicture.empty()) testsupport::SaveWindowPng(hBox, strPicture);
      *pText = ModalDriver::AllText(hBox);
      ::PostMessageW(hBox, WM_COMMAND, IDOK, 0);
      return true;
    };
  }
};

TEST_F(ToolsProgramUpdate, ASignedPackageGoesInAndTheProgramRestarts) {
  updatestest::LoopbackHosts hosts(L"ok/signed");
  std::wstring strQuestion, strDone;
  ClickButton(IDC_MAIN_TOOLS, {OnTools(nullptr), Post(IDC_TOOLS_PROG_CHECK), Box(&strQuestion, IDYES),
                               Answer(IDS_UPDATE_RESTART, &strDone), ModalDriver::Closed()});
  EXPECT_NE(strQuestion.find(L"1.2.3.5"), std::wstring::npos) << strQuestion;
  EXPECT_EQ(ProgramVersion(), L"1.2.3.5");
  EXPECT_EQ(probe::WaitForStarts(m_folder.Path(), 1),
            std::vector<std::wstring>{m_folder.File(L"Kavrin.exe") + L"|Restart"});
}

// A program folder the program cannot write: the Tools dialog ends and the program asks
// for an elevated instance, whose command line names the hashes of the packages this run
// verified (under Wine the request either starts the stand-in or fails and starts nothing).
TEST_F(ToolsProgramUpdate, ProtectedProgramFolderRestartsElevatedWithTheRunsHashes) {
  updatestest::LoopbackHosts hosts(L"ok/signed");
  // A folder where the write probe goes makes the program folder unwritable.
  ASSERT_TRUE(::CreateDirectoryW(m_folder.File(L"Kavrin.tmp").c_str(), nullptr));
  std::wstring strQuestion;
  ClickButton(IDC_MAIN_TOOLS,
              {OnTools(nullptr), Post(IDC_TOOLS_PROG_CHECK), Box(&strQuestion, IDYES), ModalDriver::Closed()});
  ::RemoveDirectoryW(m_folder.File(L"Kavrin.tmp").c_str());
  EXPECT_EQ(ProgramVersion(), L"1.2.3.4") << "the elevated instance installs";
  std::vector<CString> packages;
  ASSERT_EQ(ReadUpdateListFile(m_folder.File(L"kUpdates.tmp").c_str(), packages), 1);
  ASSERT_EQ(packages.size(), 1u);
  const std::wstring expected =
      L"update=\"" + m_folder.File(L"kUpdates.tmp") + L"\" " + FileSha256(packages[0]).GetString();
  const bool bEnded = !m_dlg->IsWindowVisible();
  const std::vector<std::wstring> started = probe::WaitForStarts(m_folder.Path(), 1, bEnded ? 20000 : 2000);
  if (!bEnded) {
    EXPECT_TRUE(started.empty()) << "a failed request starts nothing";
    return;
  }
  ASSERT_EQ(started.size(), 1u);
  ASSERT_GE(started[0].size(), expected.size());
  EXPECT_EQ(started[0].substr(started[0].size() - expected.size()), expected) << started[0];
}

// Sound packages that the program's key did not sign: the user is told why, nothing is
// installed, nothing is left in the data folder, and the Tools dialog stays open.
TEST_F(ToolsProgramUpdate, UnsignedOrForeignSignedPackagesAreRefused) {
  struct Case {
    const wchar_t* pszFolder;
    UINT nMessage;
  };
  const Case cases[] = {{L"ok/unsigned", IDS_UPDATE_NO_SIGNATURE}, {L"ok/otherkey", IDS_UPDATE_BAD_SIGNATURE}};
  for (const Case& c : cases) {
    updatestest::LoopbackHosts hosts(c.pszFolder);
    const auto before = updatestest::FolderContents(m_folder.Path());
    std::wstring strQuestion, strRefused;
    ClickButton(IDC_MAIN_TOOLS,
                {OnTools(nullptr), Post(IDC_TOOLS_PROG_CHECK), Box(&strQuestion, IDYES),
                 Answer(c.nMessage, &strRefused, std::wstring(L"tools_update_refused_") + (c.pszFolder + 3)), Exit(),
                 ModalDriver::Closed()});
    EXPECT_NE(strRefused.find(LoadUpdateText(c.nMessage).Left(30).GetString()), std::wstring::npos) << c.pszFolder;
    EXPECT_EQ(ProgramVersion(), L"1.2.3.4") << c.pszFolder;
    auto after = updatestest::FolderContents(m_folder.Path());
    after.erase(L"Kavrin.cfg");
    EXPECT_EQ(after, before) << c.pszFolder << ": no package, signature or list is left";
    EXPECT_TRUE(m_dlg->IsWindowVisible()) << "no restart";
  }
}

}  // namespace
}  // namespace e2e
