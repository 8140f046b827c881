// The #16 keychain camera through the real main window: its tab set without a camera, and
// cameras of three record layouts read into the three pages, changed, written and verified.
#include <cstring>
#include <fstream>

#include "e2e/Harness.h"
#include "engines/vendorcmd/Ri16Records.h"
#include "engines_ids.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimRi16.h"
#include "pages/ri16/CDlgFrameA1.h"
#include "pages/ri16/CDlgFrameA2.h"
#include "pages/ri16/CDlgFrameA3.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

const wchar_t* const kPageNames[] = {L"basic", L"recording", L"image"};

class Ri16 : public Harness {
 protected:
  std::shared_ptr<sim::SimRi16Camera> m_camera;

  void AttachCamera(const sim::Ri16Firmware& fw) {
    m_camera = std::make_shared<sim::SimRi16Camera>(fw, std::vector<INT32>(25, 1));
    AttachDrive(L'E', sim::kRi16Vid, sim::kRi16Pid, Card(), m_camera);
  }
  void StartupCamera(int nType) {
    std::ofstream out(m_folder.File(L"Kavrin.cfg").c_str(), std::ios::binary);
    const std::u16string text = u"\xFEFFStartupCamera=" + std::u16string(1, char16_t(u'0' + nType)) + u"\r\n";
    out.write(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  }
  void PictureEveryTab(const std::wstring& strPrefix) {
    for (int i = 0; i < m_dlg->m_tabCtrl.GetItemCount() && i < 3; ++i) {
      m_dlg->m_tabCtrl.SetCurSel(i);
      m_dlg->SelectTab(i);
      Picture(strPrefix + kPageNames[i]);
    }
    m_dlg->m_tabCtrl.SetCurSel(0);
    m_dlg->SelectTab(0);
  }
  bool Checked(CDialog* pPage, int nId) const {
    return ::SendMessageW(::GetDlgItem(pPage->m_hWnd, nId), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
};

TEST_F(Ri16, StartupCameraGivesTheSetWithoutACamera) {
  StartupCamera(1);
  Start();
  EXPECT_EQ(m_dlg->m_nTabSet, 7);
  EXPECT_EQ(m_dlg->m_subDlgs.GetPageCount(), 3);
  EXPECT_EQ(m_dlg->m_staticCover.GetWindowText(), CString(L"#16"));
  EXPECT_TRUE(Shown(IDC_MAIN_BADGE));
  EXPECT_FALSE(Shown(IDC_MAIN_LOGO));
  ASSERT_NE(BuiltPage<CDlgFrameA1>(*m_dlg), nullptr);
  ASSERT_NE(BuiltPage<CDlgFrameA3>(*m_dlg), nullptr);
  PictureEveryTab(L"e2e_ri16_empty_");
}

TEST_F(Ri16, ReadChangeWriteAndVerifyAtThreeLayouts) {
  const sim::Ri16Firmware firmwares[] = {
      {20120802, 29, "", "AVI"}, {20121026, 50, "", "AVI"}, {20131205, 68, "3.0", "MOV"}};
  Start();
  for (const sim::Ri16Firmware& fw : firmwares) {
    AttachCamera(fw);
    SelectRow(0);
    ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_RI16) << fw.nDate;
    EXPECT_EQ(m_dlg->m_nTabSet, 7);
    EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareDate, fw.nDate);
    ASSERT_NE(BuiltPage<CDlgFrameA2>(*m_dlg), nullptr);
    EXPECT_TRUE(Checked(BuiltPage<CDlgFrameA2>(*m_dlg), IDC_R16_AUDIO_LOW)) << fw.nDate;  // every word 1
    PictureEveryTab(L"e2e_ri16_" + std::to_wstring(fw.nDate) + L"_");

    ClickPageControl(BuiltPage<CDlgFrameA2>(*m_dlg), IDC_R16_AUDIO_MEDIUM);
    EXPECT_EQ(ComboSelection(), L"Camera values [Modified]") << fw.nDate;
    m_dlg->m_settings.SafelyRemoveDevice = 0;
    std::wstring strBox;
    ClickButton(IDOK, {ModalDriver::Read(&strBox), ModalDriver::Click(IDOK), ModalDriver::Closed()});
    EXPECT_NE(strBox.find(L"successfully updated"), std::wstring::npos) << strBox;
    const CamRecordVersion v = Ri16LayoutFor(&m_dlg->m_CameraInfo);
    const int nAudioWord = v <= 0 ? 4 : v == 2 ? 5 : 6;
    EXPECT_EQ(m_camera->Word(nAudioWord), 2) << fw.nDate;
    EXPECT_EQ(static_cast<int>(m_camera->m_record.size()), Ri16WordCount(v) * 4);
    EXPECT_TRUE(Checked(BuiltPage<CDlgFrameA2>(*m_dlg), IDC_R16_AUDIO_MEDIUM));
    DetachDrive(L'E');
  }
}

TEST_F(Ri16, RefusedWriteKeepsTheCameraRecord) {
  Start();
  AttachCamera({20121117, 54, "", "AVI"});
  SelectRow(0);
  ASSERT_NE(BuiltPage<CDlgFrameA2>(*m_dlg), nullptr);
  const std::vector<BYTE> stored = m_camera->m_record;
  m_camera->m_faults.push_back({true, 3, 1, sim::SimFault::kSense});
  ClickPageControl(BuiltPage<CDlgFrameA2>(*m_dlg), IDC_R16_AUDIO_MEDIUM);
  std::wstring strFirst, strSecond;
  ClickButton(IDOK, {ModalDriver::Read(&strFirst), ModalDriver::Click(IDOK), ModalDriver::Read(&strSecond),
                     ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_NE(strFirst.find(L"didn't allow me to set the parameters"), std::wstring::npos) << strFirst;
  EXPECT_NE(strSecond.find(L"did not understand all the settings"), std::wstring::npos) << strSecond;
  EXPECT_EQ(m_camera->m_record, stored);
}

}  // namespace
}  // namespace e2e
