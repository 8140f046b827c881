/*
 * Tests drive the new-profile and save-profile dialogs through Scripted. The tests expect m_script
 * to run on the open dialog during DoModal. After it returns they check the end code and the
 * fields the dialog leaves behind. The first test types names and watches the Save button and the
 * warning follow each change; the second compares a scaled dialog with a new font against an
 * unscaled one; the third runs a table of radio and button choices through the save dialog.
 */
#include <gtest/gtest.h>

#include "app/CDlgProfileNew.h"
#include "app/CDlgProfileSave.h"
#include "platform/CFont.h"
#include "ScriptedDialog.h"

namespace {

using apptest::Scripted;

// BM_CLICK acts as a user's click, so a disabled button ignores it and the dialog stays open.
void Click(CWnd& button) { button.SendMessage(BM_CLICK); }

CString Text(const CWnd& wnd) { return wnd.GetWindowText(); }

}  // namespace

TEST(ProfileDialogs, NewProfileNameIsCheckedWhileTyping) {
  CProfileList profiles;
  ProfileRecord beach;
  beach.Name = L"Beach";
  beach.CameraType = 5;
  profiles.StoreReadProfile(&beach);

  // Camera type 5 matches the stored Beach record, so typed names are checked against it for
  // duplicates.
  Scripted<CDlgProfileNew> dlg;
  dlg.m_nCameraType = 5;
  dlg.m_pProfiles = &profiles;
  dlg.m_script = [](CDlgProfileNew& d) {
    EXPECT_EQ(Text(d.m_editName), CString());
    EXPECT_FALSE(d.m_staticWarning.IsWindowVisible());
    EXPECT_FALSE(d.m_btnSave.IsWindowEnabled());

    // Fifty characters is the longest name Save accepts; one more disables Save and shows the
    // length warning.
    const CString fifty(L'n', 50);
    d.m_editName.SetWindowText(fifty);
    EXPECT_TRUE(d.m_btnSave.IsWindowEnabled());
    d.m_editName.SetWindowText(fifty + L"x");
    EXPECT_FALSE(d.m_btnSave.IsWindowEnabled());
    EXPECT_TRUE(d.m_staticWarning.IsWindowVisible());
    EXPECT_EQ(Text(d.m_staticWarning),
              CString(L"Max. 50 characters are allowed here. Please delete the excess characters"));
    d.m_editName.SetWindowText(fifty);
    EXPECT_FALSE(d.m_staticWarning.IsWindowVisible());

    // Lower-case beach still counts as a duplicate of the stored Beach.
    d.m_editName.SetWindowText(L"beach");
    EXPECT_FALSE(d.m_btnSave.IsWindowEnabled());
    EXPECT_TRUE(d.m_staticWarning.IsWindowVisible());
    EXPECT_EQ(Text(d.m_staticWarning), CString(L"The name entered already exists"));

    // This name disables Save but shows no warning.
    d.m_editName.SetWindowText(L"Camera Values");
    EXPECT_FALSE(d.m_btnSave.IsWindowEnabled());
    EXPECT_FALSE(d.m_staticWarning.IsWindowVisible());

    Click(d.m_btnSave);  // disabled: nothing happens
    d.m_editName.SetWindowText(L"Alps  ");
    Click(d.m_btnSave);
  };
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_strName, CString(L"Alps  "));  // stored with its blanks
}

TEST(ProfileDialogs, NewProfileOpensAtTheMainWindowsScaleAndFont) {
  LOGFONTW lf = {};
  lf.lfHeight = -17;
  wcscpy_s(lf.lfFaceName, L"Arial");
  CFont font;
  ASSERT_TRUE(font.CreateFontIndirect(&lf));

  // The unscaled dialog's size, measured first, is the base the scaled one is compared against.
  CRect rcDesign;
  {
    Scripted<CDlgProfileNew> plain;
    plain.m_script = [&rcDesign](CDlgProfileNew& d) {
      d.GetWindowRect(&rcDesign);
      d.EndDialog(IDCANCEL);
    };
    plain.DoModal();
  }
  Scripted<CDlgProfileNew> dlg;
  dlg.m_fScaleX = 1.5f;
  dlg.m_fScaleY = 1.25f;
  dlg.m_pFont = &font;
  dlg.m_strName = L"Preset";
  dlg.m_script = [&](CDlgProfileNew& d) {
    CRect rc;
    d.GetWindowRect(&rc);
    // The factors scale the design size with truncation: a 301-pixel-wide design would open 451
    // wide (301 × 1.5 = 451.5).
    EXPECT_EQ(rc.Width(), static_cast<int>(rcDesign.Width() * 1.5));
    EXPECT_EQ(rc.Height(), static_cast<int>(rcDesign.Height() * 1.25));
    EXPECT_EQ(reinterpret_cast<HFONT>(d.m_editName.SendMessage(WM_GETFONT)), static_cast<HFONT>(font));
    EXPECT_EQ(Text(d.m_editName), CString(L"Preset"));
    // A preset name enables Save as soon as the dialog opens.
    EXPECT_TRUE(d.m_btnSave.IsWindowEnabled());
    Click(d.m_btnCancel);
  };
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // Cancelling leaves the preset name as it was.
  EXPECT_EQ(dlg.m_strName, CString(L"Preset"));
}

TEST(ProfileDialogs, SaveProfileAsksOverwriteOrCreate) {
  struct Case {
    bool bChooseCreate;
    bool bCancel;
    INT_PTR nExpectedEnd;
    int nExpectedResult;
  };
  // Overwrite is preselected; cancelling leaves m_nResult at 0 even after Create was clicked.
  const Case cases[] = {{false, false, IDOK, CDlgProfileSave::kResultOverwrite},
                        {true, false, IDOK, CDlgProfileSave::kResultCreate},
                        {true, true, IDCANCEL, 0}};
  for (const Case& c : cases) {
    Scripted<CDlgProfileSave> dlg;
    dlg.m_script = [&c](CDlgProfileSave& d) {
      EXPECT_EQ(d.m_radioOverwrite.GetCheck(), BST_CHECKED);
      EXPECT_EQ(d.m_radioCreate.GetCheck(), BST_UNCHECKED);
      if (c.bChooseCreate) Click(d.m_radioCreate);
      Click(*d.GetDlgItem(c.bCancel ? IDCANCEL : IDOK));
    };
    EXPECT_EQ(dlg.DoModal(), c.nExpectedEnd);
    EXPECT_EQ(dlg.m_nResult, c.nExpectedResult);
  }
}
