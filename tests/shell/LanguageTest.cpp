// Language libraries: the scan, image-only loading, the switch and the language dialog.
#include <functional>

#include "MainDlgFixture.h"
#include "app/CDlgLanguage.h"
#include "app_ids.h"
#include "maindlg_ids.h"
#include "platform/ResourceLibrary.h"
#include "support/Gallery.h"
#include "support/TestSupport.h"

using maindlgtest::ClientRect;
using maindlgtest::MainDlgTest;
using maindlgtest::WriteUtf16File;

namespace {

// Returns the version string that ReadModuleVersionInfo reports for a null module. The internal
// version it also reads is dropped.
CString ProgramVersion() {
  CString version, internal;
  ReadModuleVersionInfo(nullptr, &version, &internal);
  return version;
}

// The version of the test library "Testish": the program's but for its last group.
CString TestishVersion() {
  const CString program = ProgramVersion();
  return program.Left(program.ReverseFind(L'.')).Mid(6) + L".7";
}

// Linear search on the file name with CString's case-sensitive equality; the first match wins and
// null means no entry has that file name.
const LanguageDllInfo* Find(const LanguageDllList& list, const wchar_t* file) {
  for (const auto& p : list)
    if (p->strFileName == file) return p.get();
  return nullptr;
}

// A control's place in the test library's template, in pixels of the window: place and size
// are converted apart, as the dialog manager does.
CRect TemplateRect(CWnd& dlg, int x, int y, int w, int h) {
  // Width and height ride in right and bottom, so MapDialogRect scales them as lengths rather than
  // as a second corner; the corner is rebuilt below by adding them to the mapped place.
  RECT rc = {x, y, w, h};
  ::MapDialogRect(dlg.m_hWnd, &rc);
  return CRect(rc.left, rc.top, rc.left + rc.right, rc.top + rc.bottom);
}

}  // namespace

TEST(LanguageNames, VersionsAndBracketedNames) {
  // The expected results: a second version that differs from the first only in its last group
  // yields the first; one that differs earlier, or has no groups to compare, comes back whole; and
  // after a first version ending in a dot, the second loses its last group.
  EXPECT_EQ(GetVersionWithoutBuild(L"Vers. 7.0.6.0", L"Vers. 7.0.6.3"), CString(L"Vers. 7.0.6.0"));
  EXPECT_EQ(GetVersionWithoutBuild(L"Vers. 7.0.6.0", L"Vers. 7.0.5.0"), CString(L"Vers. 7.0.5.0"));
  EXPECT_EQ(GetVersionWithoutBuild(L"Vers. 7.0.6.0", L"7"), CString(L"7"));
  EXPECT_EQ(GetVersionWithoutBuild(L"Vers. 7.", L"Vers. 7.0.6.3"), CString(L"Vers. 7.0.6"));

  struct Case {
    const wchar_t* internal;
    const wchar_t* name;
    const wchar_t* display;
  };
  // The name comes from the first bracketed group and the display name from a second closed group.
  // An unclosed second bracket leaves the display name empty, and no brackets leave both empty. In
  // the last case the first '[' opens "German", so that becomes the name and nothing is left for
  // the display name.
  const Case cases[] = {
      {L"Kavrin_de [Deutsch] [German]", L"Deutsch", L"German"},
      {L"[Deutsch]", L"Deutsch", L""},
      {L"[Deutsch] [German", L"Deutsch", L""},
      {L"Kavrin_de", L"", L""},
      {L"Deutsch] [German]", L"German", L""},
  };
  for (const Case& c : cases) {
    CString name, display;
    ParseLanguageNames(c.internal, &name, &display);
    EXPECT_EQ(name, CString(c.name)) << c.internal;
    EXPECT_EQ(display, CString(c.display)) << c.internal;
  }
}

TEST(LanguageNames, EnglishIsEnglishOrARecordNamedSo) {
  LanguageDllList list;
  list.push_back(std::make_unique<LanguageDllInfo>());
  list.back()->strName = L"Testish";
  list.back()->strDisplayName = L"Testish (tt)";
  list.push_back(std::make_unique<LanguageDllInfo>());
  list.back()->strName = L"English";
  list.back()->strDisplayName = L"British";
  // A language counts as English when it is the literal "English" or the display name of a record
  // whose name is "English" (here "British"). The comparison is case-sensitive, so "english"
  // fails, and an empty name is never English.
  EXPECT_FALSE(IsEnglishLanguageName(list, L""));
  EXPECT_TRUE(IsEnglishLanguageName(list, L"English"));
  EXPECT_TRUE(IsEnglishLanguageName(list, L"British"));
  EXPECT_FALSE(IsEnglishLanguageName(list, L"Testish"));
  EXPECT_FALSE(IsEnglishLanguageName(list, L"Testish (tt)"));
  EXPECT_FALSE(IsEnglishLanguageName(list, L"english"));
  // FindLanguage matches on the display name, and an empty name finds nothing.
  EXPECT_EQ(FindLanguage(list, L"Testish (tt)"), list[0].get());
  EXPECT_EQ(FindLanguage(list, L""), nullptr);
  // A CR LF pair is stored as the two characters 0x0B 0x0C.
  EXPECT_EQ(EncodeLineBreaks(L"a\r\nb"), CString(L"a\x0B\x0C"
                                                 L"b"));
}

TEST_F(MainDlgTest, ScanListsLibrariesOfThisVersionLoadedAsImagesOnly) {
  AddLanguage(L"Kavrin_tt.dll");
  AddLanguage(L"Kavrin_tx.dll");
  AddLanguage(L"Kavrin_tn.dll");
  const LanguageDllList list =
      ScanLanguageFolder(CString(m_folder.Path().c_str()) + L"\\", L"Kavrin_??.dll", ProgramVersion());
  ASSERT_EQ(list.size(), 2u);
  const LanguageDllInfo* tt = Find(list, L"Kavrin_tt.dll");
  ASSERT_TRUE(tt);
  EXPECT_EQ(tt->strName, CString(L"Testish"));
  EXPECT_EQ(tt->strDisplayName, CString(L"Testish (tt)"));
  const LanguageDllInfo* tn = Find(list, L"Kavrin_tn.dll");
  ASSERT_TRUE(tn);
  EXPECT_TRUE(tn->strName.IsEmpty());
  EXPECT_TRUE(tn->strDisplayName.IsEmpty());
  EXPECT_EQ(Find(list, L"Kavrin_tx.dll"), nullptr);
  // None of them became a module whose code could run.
  for (const wchar_t* file : {L"Kavrin_tt.dll", L"Kavrin_tx.dll", L"Kavrin_tn.dll"})
    EXPECT_EQ(::GetModuleHandleW(file), nullptr) << file;
}

TEST_F(MainDlgTest, StoredLanguageSwitchesTheWindowAtStartUp) {
  AddLanguage(L"Kavrin_tt.dll");
  WriteUtf16File(CfgPath(), L"Language=Testish\r\n");
  CRect rcEnglishExit;
  Start();
  CKavrinDlg& d = *m_dlg;
  // The handle is checked, then its low bits, then that no ordinary module of that name exists;
  // together these show the stored language was applied during Create without running library
  // code.
  ASSERT_TRUE(d.m_hLanguageDll);
  EXPECT_NE(reinterpret_cast<UINT_PTR>(d.m_hLanguageDll) & 3, 0u);  // an image of resources
  EXPECT_EQ(::GetModuleHandleW(L"Kavrin_tt.dll"), nullptr);
  EXPECT_EQ(d.m_strLanguageDll, CString(L"Kavrin_tt.dll"));
  EXPECT_EQ(d.m_strDllVersion, TestishVersion());
  // Two spaces separate the program name from its version, and the library's version follows in
  // brackets.
  EXPECT_EQ(d.GetWindowText(), L"Kavrin  " + ProgramVersion() + L" (DLL " + TestishVersion() + L")");
  EXPECT_EQ(d.m_settings.Language, CString(L"Testish"));
  // The library's update prompt is kept with its line break encoded as 0x0B 0x0C, as
  // EncodeLineBreaks produces.
  EXPECT_EQ(d.m_settings.NewLanguageText, CString(L"[tt] Neue Sprachdatei.\x0B\x0C"
                                                  L"Aktualisieren?"));
  // With at least one library listed, the Language button is shown; the last stored-language test
  // shows it hidden when none is.
  EXPECT_TRUE(d.m_btnLanguage.GetStyle() & WS_VISIBLE);

  // The library's texts and places.
  struct Text {
    CWnd* ctrl;
    const wchar_t* text;
  };
  // Each control's text must come from the library; every expected text carries the "[tt]" mark,
  // so a text still taken from the program's own resources fails the check.
  const Text texts[] = {
      {&d.m_staticTitle, L"[tt] Orvian ActionCam Einstellungen"},
      {&d.m_staticLegend, L"[tt] Grün = Werte der Kamera"},
      {&d.m_btnLanguage, L"[tt] Sprache"},
      {&d.m_btnSetParameters, L"[tt] Parameter setzen"},
      {&d.m_btnExit, L"[tt] Ende"},
      {&d.m_btnSetDefaults, L"[tt] Standardwerte"},
      {&d.m_btnResetFirmware, L"[tt] Firmware zurück"},
      {&d.m_btnHelp, L"[tt] Hilfe"},
      {&d.m_btnHideToolTips, L"[tt] Tipps aus"},
      {&d.m_btnShowToolTips, L"[tt] Tipps an"},
      {&d.m_btnCreateProfile, L"[tt] Neues Profil"},
      {&d.m_btnDeleteProfile, L"[tt] Profil löschen"},
      {&d.m_btnSaveProfile, L"[tt] Speichern"},
      {&d.m_staticProfile, L"[tt] Profil:"},
      {&d.m_btnTools, L"[tt] Extras"},
  };
  for (const Text& t : texts) EXPECT_EQ(t.ctrl->GetWindowText(), CString(t.text)) << t.text;
  EXPECT_EQ(d.m_strSelectDrivePrompt, CString(L"[tt] Wähle das Laufwerk der Kamera oben"));
  EXPECT_EQ(d.m_strConnectPrompt, CString(L"[tt] Bitte die Kamera am USB anschließen"));
  // With no camera attached, the info line holds the library's connect prompt.
  EXPECT_EQ(d.m_staticInfo.GetWindowText(), d.m_strConnectPrompt);
  EXPECT_STREQ(d.m_msgBox.szOwnCaptions[kXmbSlotOk], L"[tt] OK");

  struct Place {
    CWnd* ctrl;
    int x, y, w, h;
  };
  // Every listed control must sit exactly at its place in the library's own template, mapped to
  // pixels.
  const Place places[] = {
      {&d.m_staticTitle, 8, 6, 240, 11},        {&d.m_btnLanguage, 338, 3, 60, 13},
      {&d.m_listDrives, 7, 20, 391, 37},        {&d.m_staticInfo, 7, 59, 270, 17},
      {&d.m_btnSetParameters, 7, 288, 80, 15},  {&d.m_btnExit, 338, 288, 60, 15},
      {&d.m_btnSetDefaults, 91, 288, 70, 15},   {&d.m_btnResetFirmware, 165, 288, 66, 15},
      {&d.m_btnTipPlaceA, 235, 288, 66, 15},    {&d.m_btnTipPlaceB, 165, 288, 66, 15},
      {&d.m_btnHideToolTips, 165, 288, 66, 15}, {&d.m_btnShowToolTips, 165, 288, 66, 15},
      {&d.m_btnCreateProfile, 146, 77, 58, 15}, {&d.m_btnDeleteProfile, 207, 77, 58, 15},
      {&d.m_btnSaveProfile, 268, 77, 55, 15},   {&d.m_staticProfile, 7, 80, 30, 8},
      {&d.m_staticPageArea, 8, 111, 388, 172},  {&d.m_staticLegend, 280, 65, 118, 8},
      {&d.m_tabCtrl, 6, 97, 392, 187},
  };
  for (const Place& p : places)
    EXPECT_EQ(ClientRect(d, *p.ctrl), TemplateRect(d, p.x, p.y, p.w, p.h)) << p.ctrl->GetDlgCtrlID();
  // Help and Tools stand centred on the profile box, so only their left and width are the library's.
  const CRect rcTools = ClientRect(d, d.m_btnTools), rcToolsT = TemplateRect(d, 363, 77, 35, 15);
  EXPECT_EQ(rcTools.left, rcToolsT.left);
  EXPECT_EQ(rcTools.Width(), rcToolsT.Width());
  // Only the combo box's left edge is checked against the template.
  EXPECT_EQ(ClientRect(d, d.m_comboProfiles).left, TemplateRect(d, 38, 78, 104, 12).left);

  // The window is shown and painted before its picture is saved, so the image holds the translated
  // layout.
  Show();
  testsupport::SaveWindowPng(d.m_hWnd, L"maindlg_testish");

  // Back to English: the library goes, the title loses its version, the texts come back.
  CString english = L"English";
  // SwitchLanguage takes its argument by reference; the scaled test below shows it can rewrite
  // that string.
  d.SwitchLanguage(english);
  EXPECT_EQ(d.m_hLanguageDll, nullptr);
  EXPECT_TRUE(d.m_strLanguageDll.IsEmpty());
  EXPECT_EQ(d.GetWindowText(), L"Kavrin  " + ProgramVersion());
  EXPECT_EQ(d.m_settings.Language, CString(L"English"));
  EXPECT_TRUE(d.m_settings.NewLanguageText.IsEmpty());
  EXPECT_EQ(d.m_btnExit.GetWindowText(), CString(L"Exit"));
  EXPECT_EQ(d.m_staticInfo.GetWindowText(),
            CString(L"Please connect your camera to the USB port. #16 must be turned on"));
  // The English Exit button lies at a different template place (348, 289, 50, 14), so matching it
  // proves the layout was rebuilt from the program's own template.
  EXPECT_EQ(ClientRect(d, d.m_btnExit), TemplateRect(d, 348, 289, 50, 14));
  EXPECT_STREQ(d.m_msgBox.szOwnCaptions[kXmbSlotOk], L"OK");
}

TEST_F(MainDlgTest, SwitchWhileScaledKeepsTheScaleAndAMissingLibraryEndsInEnglish) {
  AddLanguage(L"Kavrin_tt.dll");
  Start();
  CKavrinDlg& d = *m_dlg;
  ASSERT_EQ(d.m_arrLanguageDlls.size(), 1u);
  // Shrinks the client area to 90% in each direction; with a start width of 1000 pixels the new
  // width is 900.
  d.SetWindowPos(static_cast<HWND>(nullptr), 0, 0, d.m_nStartWidth * 9 / 10, d.m_nStartHeight * 9 / 10,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CString name = L"Testish (tt)";
  d.SwitchLanguage(name);
  // A display name passed in is replaced by the library's name, so the stored language is
  // "Testish".
  EXPECT_EQ(name, CString(L"Testish"));
  CRect rcClient;
  d.GetClientRect(&rcClient);
  const CRect rcExit = ClientRect(d, d.m_btnExit), rcDesign = TemplateRect(d, 338, 288, 60, 15);
  EXPECT_LT(rcExit.right, rcDesign.right);  // scaled with the window, not at the design place
  EXPECT_LE(rcExit.right, rcClient.right);

  // The library disappears: switching to it ends in English.
  d.SwitchLanguage(name);  // loaded again
  ASSERT_TRUE(d.m_hLanguageDll);
  // Switching to English first drops the library handle, so the program no longer holds the file
  // when it is deleted.
  CString english = L"English";
  d.SwitchLanguage(english);
  ::DeleteFileW(m_folder.File(L"Kavrin_tt.dll").c_str());
  name = L"Testish";
  // The library is still named in the list from start-up, but its file is gone, so the switch
  // falls back to English and the title loses the DLL part.
  d.SwitchLanguage(name);
  EXPECT_EQ(d.m_hLanguageDll, nullptr);
  EXPECT_EQ(d.m_settings.Language, CString(L"English"));
  EXPECT_EQ(d.GetWindowText(), L"Kavrin  " + ProgramVersion());

  // A name no library has.
  CString klingon = L"Klingon";
  d.SwitchLanguage(klingon);
  EXPECT_EQ(d.m_settings.Language, CString(L"English"));
  // Availability matches "English" and the listed library names; an empty or unknown name is not
  // available.
  EXPECT_FALSE(d.IsLanguageAvailable(L""));
  EXPECT_TRUE(d.IsLanguageAvailable(L"English"));
  EXPECT_TRUE(d.IsLanguageAvailable(L"Testish"));
  EXPECT_FALSE(d.IsLanguageAvailable(L"Klingon"));
}

namespace {

// Chooses a row of the open "Select Language" dialog and presses OK, from a timer that the
// dialog's own loop runs.
CString g_chooseRow;

// A thread timer (no window) whose callback runs inside the modal loop of the dialog. It keeps
// firing every 50 ms until the dialog exists, and only then kills itself. With a null window,
// SetTimer picks its own id and passes it here as nId, which is why KillTimer uses nId. If the
// text is not in the list, LB_FINDSTRINGEXACT returns LB_ERR (-1), and LB_SETCURSEL with it clears
// the selection before OK is pressed.
void CALLBACK ChooseLanguage(HWND, UINT, UINT_PTR nId, DWORD) {
  HWND hDlg = ::FindWindowW(nullptr, L"Select Language");
  if (!hDlg) return;
  ::KillTimer(nullptr, nId);
  HWND hList = ::GetDlgItem(hDlg, IDC_LANGUAGE_LIST);
  const LRESULT nRow = ::SendMessageW(hList, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(g_chooseRow.GetString()));
  ::SendMessageW(hList, LB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
  ::SendMessageW(hDlg, WM_COMMAND, IDOK, 0);
}

}  // namespace

TEST_F(MainDlgTest, LanguageButtonSwitchesToTheChosenLanguage) {
  AddLanguage(L"Kavrin_tt.dll");
  Start();
  Show();
  CKavrinDlg& d = *m_dlg;
  ASSERT_TRUE(d.m_btnLanguage.GetStyle() & WS_VISIBLE);
  // The row must be set before the click, because BM_CLICK runs the dialog modally and returns
  // only after the timer has pressed OK.
  g_chooseRow = L"Testish (tt)";
  ::SetTimer(nullptr, 0, 50, ChooseLanguage);
  d.m_btnLanguage.SendMessage(BM_CLICK);
  EXPECT_EQ(d.m_settings.Language, CString(L"Testish"));
  EXPECT_EQ(d.m_btnExit.GetWindowText(), CString(L"[tt] Ende"));
  EXPECT_FALSE(d.m_bSelectionPending);

  // The second round chooses English, which must release the library and bring back the program's
  // own texts.
  g_chooseRow = L"English";
  ::SetTimer(nullptr, 0, 50, ChooseLanguage);
  d.m_btnLanguage.SendMessage(BM_CLICK);
  EXPECT_EQ(d.m_settings.Language, CString(L"English"));
  EXPECT_EQ(d.m_hLanguageDll, nullptr);
  EXPECT_EQ(d.m_btnExit.GetWindowText(), CString(L"Exit"));
}

TEST_F(MainDlgTest, StoredLanguageWithoutItsLibraryStaysEnglish) {
  AddLanguage(L"Kavrin_tx.dll");  // the wrong version is never listed
  // The stored language names no listed library, because the wrong-version library is the only one
  // present. So no library is loaded and the Language button stays hidden.
  WriteUtf16File(CfgPath(), L"Language=Otherish\r\n");
  Start();
  EXPECT_EQ(m_dlg->m_hLanguageDll, nullptr);
  EXPECT_TRUE(m_dlg->m_arrLanguageDlls.empty());
  EXPECT_FALSE(m_dlg->m_btnLanguage.GetStyle() & WS_VISIBLE);
}

namespace {

// A private message from the WM_APP range that runs the test script.
constexpr UINT WM_RUN_SCRIPT = WM_APP + 21;

class ScriptedLanguage : public CDlgLanguage {
 public:
  std::function<void(CDlgLanguage&)> m_script;
  // The script is posted rather than called, so it runs from the modal loop of DoModal after
  // initialisation has finished and the list is filled.
  BOOL OnInitDialog() override {
    const BOOL b = CDlgLanguage::OnInitDialog();
    PostMessage(WM_RUN_SCRIPT);
    return b;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Every other message goes to the dialog unchanged.
    if (message != WM_RUN_SCRIPT) return CDlgLanguage::WindowProc(message, wParam, lParam);
    m_script(*this);
    return 0;
  }
};

// Reads a list row into a zero-filled buffer of 128 characters; all rows used here are far
// shorter.
CString Row(CDlgLanguage& d, int n) {
  wchar_t buf[128] = {};
  d.m_listLanguages.SendMessage(LB_GETTEXT, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(buf));
  return buf;
}

}  // namespace

// The list box orders its rows alphabetically. Three libraries plus English give four rows, and
// the nameless library's empty row sorts first. Choosing that empty row, or no row at all, and
// pressing OK gives English. A double click on a row answers at once with IDOK.
TEST(LanguageDialog, ListsEnglishAmongTheLibrariesAndAnswersWithTheChoice) {
  LanguageDllList list;
  for (const wchar_t* display : {L"Testish (tt)", L"", L"Deutsch"}) {
    list.push_back(std::make_unique<LanguageDllInfo>());
    list.back()->strDisplayName = display;
  }
  struct Case {
    int select;  // -1 none
    bool doubleClick;
    INT_PTR result;
    const wchar_t* language;
  };
  const Case cases[] = {
      {3, false, IDOK, L"Testish (tt)"}, {2, true, IDOK, L"English"},
      {0, false, IDOK, L"English"},                                  // the row of a library without names
      {-1, false, IDOK, L"English"},     {-1, true, IDCANCEL, L""},  // a double click on no row does nothing
  };
  for (const Case& c : cases) {
    ScriptedLanguage dlg;
    dlg.m_pLanguages = &list;
    dlg.m_script = [&c](CDlgLanguage& d) {
      ASSERT_EQ(d.m_listLanguages.SendMessage(LB_GETCOUNT), 4);
      EXPECT_EQ(Row(d, 0), CString(L""));
      EXPECT_EQ(Row(d, 1), CString(L"Deutsch"));
      EXPECT_EQ(Row(d, 2), CString(L"English"));
      EXPECT_EQ(Row(d, 3), CString(L"Testish (tt)"));
      // A select value of -1, cast to WPARAM, clears the selection.
      d.m_listLanguages.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(c.select));
      if (c.doubleClick) {
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LANGUAGE_LIST, LBN_DBLCLK),
                      reinterpret_cast<LPARAM>(d.m_listLanguages.m_hWnd));
        if (d.m_strLanguage.IsEmpty()) d.SendMessage(WM_COMMAND, IDCANCEL);  // nothing happened
      } else {
        ::SendMessageW(::GetDlgItem(d.m_hWnd, IDOK), BM_CLICK, 0, 0);
      }
    };
    // Each case runs its own dialog object, so no answer from an earlier case carries over.
    EXPECT_EQ(dlg.DoModal(), c.result) << c.select;
    EXPECT_EQ(dlg.m_strLanguage, CString(c.language)) << c.select;
  }
}

TEST(LanguageDialog, OpensAtTheMainWindowsScale) {
  ScriptedLanguage dlg;
  CSize plain, scaled;
  // The first run opens at default scale and records the window size; the second uses scales 1.5
  // and 1.25 and must open larger by those factors.
  dlg.m_script = [&plain](CDlgLanguage& d) {
    CRect rc;
    d.GetWindowRect(&rc);
    plain = rc.Size();
    d.EndDialog(IDCANCEL);
  };
  dlg.DoModal();
  ScriptedLanguage big;
  big.m_fScaleX = 1.5f;
  big.m_fScaleY = 1.25f;
  big.m_script = [&scaled](CDlgLanguage& d) {
    CRect rc;
    d.GetWindowRect(&rc);
    scaled = rc.Size();
    d.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
    testsupport::PumpPending();
    testsupport::SaveWindowPng(d.m_hWnd, L"language_dialog");
    d.EndDialog(IDCANCEL);
  };
  big.DoModal();
  // Expected sizes are truncated like the cast: a plain width of 301 gives 451 (from 451.5), and a
  // plain height of 200 gives 250.
  EXPECT_EQ(scaled.cx, static_cast<int>(plain.cx * 1.5f));
  EXPECT_EQ(scaled.cy, static_cast<int>(plain.cy * 1.25f));
}
