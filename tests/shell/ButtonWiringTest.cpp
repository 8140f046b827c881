// Every push button of every dialog template in the program's resources does something: its
// click has a command entry in the message map of the class that runs the template (its own
// table or a base class's), or the short list below says why it has none.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/CDlgAdvSettings.h"
#include "app/CDlgColorPicker.h"
#include "app/CDlgLanguage.h"
#include "app/CDlgProfileNew.h"
#include "app/CDlgProfileSave.h"
#include "app_ids.h"
#include "camera/CDlgDeviceInfo.h"
#include "camera_ids.h"
#include "maindlg_ids.h"
#include "platform/MessageMap.h"
#include "tools/CAboutDlg.h"
#include "tools/CDlgSloMo.h"
#include "tools/CDlgTools.h"
#include "tools_dlg_ids.h"
#include "tools_fwupdate_ids.h"
#include "tools_ids.h"
#include "shell/CDlgFinalOK.h"
#include "shell/CDlgPrepare.h"
#include "shell/CKavrinDlg.h"
#include "updates/CDlgAutoProgUpdate.h"
#include "updates/CDlgFWUpdate.h"
#include "updates_ids.h"

namespace {

struct PushButton {
  UINT nId;
  std::wstring strText;
};

// Reads a name-or-ordinal field of a template; returns the ordinal or 0 and the text.
const WORD* ReadSzOrOrd(const WORD* p, WORD* pnOrdinal, std::wstring* pstrText) {
  *pnOrdinal = 0;
  if (pstrText) pstrText->clear();
  if (*p == 0x0000) return p + 1;
  if (*p == 0xFFFF) {
    *pnOrdinal = p[1];
    return p + 2;
  }
  const wchar_t* psz = reinterpret_cast<const wchar_t*>(p);
  if (pstrText) *pstrText = psz;
  return p + wcslen(psz) + 1;
}

const WORD* AlignDword(const WORD* p) {
  return reinterpret_cast<const WORD*>((reinterpret_cast<ULONG_PTR>(p) + 3) & ~static_cast<ULONG_PTR>(3));
}

bool IsButtonClass(WORD nOrdinal, const std::wstring& strClass) {
  return nOrdinal == 0x0080 || _wcsicmp(strClass.c_str(), L"Button") == 0;
}

bool IsPushStyle(DWORD dwStyle) {
  const DWORD dwType = dwStyle & BS_TYPEMASK;
  return dwType == BS_PUSHBUTTON || dwType == BS_DEFPUSHBUTTON;
}

// The push buttons of a dialog template, extended or plain.
std::vector<PushButton> PushButtonsOf(const void* pTemplate) {
  std::vector<PushButton> buttons;
  const WORD* p = static_cast<const WORD*>(pTemplate);
  const bool bEx = p[0] == 1 && p[1] == 0xFFFF;
  DWORD dwStyle = 0;
  WORD nItems = 0;
  if (bEx) {
    const auto* pEx = reinterpret_cast<const BYTE*>(p);
    dwStyle = *reinterpret_cast<const DWORD*>(pEx + 12);
    nItems = *reinterpret_cast<const WORD*>(pEx + 16);
    p = reinterpret_cast<const WORD*>(pEx + 26);
  } else {
    const auto* pPlain = static_cast<const DLGTEMPLATE*>(pTemplate);
    dwStyle = pPlain->style;
    nItems = pPlain->cdit;
    p = reinterpret_cast<const WORD*>(pPlain + 1);
  }
  WORD nOrdinal = 0;
  p = ReadSzOrOrd(p, &nOrdinal, nullptr);  // menu
  p = ReadSzOrOrd(p, &nOrdinal, nullptr);  // window class
  p = ReadSzOrOrd(p, &nOrdinal, nullptr);  // caption
  if (dwStyle & DS_SETFONT) {
    p += bEx ? 3 : 1;  // point size (and weight, italic, charset)
    std::wstring strFace;
    p = ReadSzOrOrd(p, &nOrdinal, &strFace);
  }
  for (WORD i = 0; i < nItems; ++i) {
    p = AlignDword(p);
    DWORD dwItemStyle = 0;
    UINT nId = 0;
    if (bEx) {
      const auto* pItem = reinterpret_cast<const BYTE*>(p);
      dwItemStyle = *reinterpret_cast<const DWORD*>(pItem + 8);
      nId = *reinterpret_cast<const DWORD*>(pItem + 20);
      p = reinterpret_cast<const WORD*>(pItem + 24);
    } else {
      const auto* pItem = reinterpret_cast<const DLGITEMTEMPLATE*>(p);
      dwItemStyle = pItem->style;
      nId = pItem->id;
      p = reinterpret_cast<const WORD*>(pItem + 1);
    }
    std::wstring strClass, strText;
    WORD nClass = 0;
    p = ReadSzOrOrd(p, &nClass, &strClass);
    p = ReadSzOrOrd(p, &nOrdinal, &strText);
    const WORD nExtra = *p++;
    p = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(p) + nExtra);
    if (IsButtonClass(nClass, strClass) && IsPushStyle(dwItemStyle)) buttons.push_back({nId, strText});
  }
  return buttons;
}

BOOL CALLBACK CollectDialogId(HMODULE, LPCWSTR, LPWSTR pszName, LONG_PTR lParam) {
  if (IS_INTRESOURCE(pszName))
    reinterpret_cast<std::vector<UINT>*>(lParam)->push_back(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(pszName)));
  return TRUE;
}

std::vector<UINT> DialogTemplateIds() {
  std::vector<UINT> ids;
  ::EnumResourceNamesW(nullptr, RT_DIALOG, CollectDialogId, reinterpret_cast<LONG_PTR>(&ids));
  return ids;
}

const void* LoadDialogTemplate(UINT nId) {
  HRSRC hRes = ::FindResourceW(nullptr, MAKEINTRESOURCEW(nId), RT_DIALOG);
  HGLOBAL hData = hRes ? ::LoadResource(nullptr, hRes) : nullptr;
  return hData ? ::LockResource(hData) : nullptr;
}

// The class that runs each template with push buttons (made without its window: only its
// message map is read).
using Factory = std::function<std::unique_ptr<CWnd>()>;
template <class T>
Factory Make() {
  return [] { return std::unique_ptr<CWnd>(new T); };
}

const std::map<UINT, Factory>& TemplateClasses() {
  static const std::map<UINT, Factory> kClasses = {
      {IDD_KAVRIN_DIALOG, Make<CKavrinDlg>()},
      {IDD_PREPARE, Make<CDlgPrepare>()},
      {IDD_FINAL_OK, Make<CDlgFinalOK>()},
      {IDD_PROFILE_NEW, Make<CDlgProfileNew>()},
      {IDD_PROFILE_SAVE, Make<CDlgProfileSave>()},
      {IDD_ADV_SETTINGS, Make<CDlgAdvSettings>()},
      {IDD_COLOR_PICKER, Make<CDlgColorPicker>()},
      {IDD_LANGUAGE, Make<CDlgLanguage>()},
      {IDD_DEVICE_INFO, Make<CDlgDeviceInfo>()},
      {IDD_ABOUTBOX, Make<CAboutDlg>()},
      {IDD_SLOMO, Make<CDlgSloMo>()},
      {IDD_TOOLS, Make<CDlgTools>()},
      {IDD_FWUPDATE, Make<CDlgFWUpdate>()},
      {IDD_AUTO_PROG_UPDATE, [] { return std::unique_ptr<CWnd>(new CDlgAutoProgUpdate(nullptr)); }},
  };
  return kClasses;
}

// Buttons with no command entry on purpose, each with its reason.
struct Exempt {
  UINT nTemplate;
  UINT nButton;
  const char* pszWhy;
};
const Exempt kExempt[] = {
    {IDD_ABOUTBOX, IDC_HELP_SHOW, "never shown and given no action"},
};

bool IsExempt(UINT nTemplate, UINT nButton) {
  for (const Exempt& e : kExempt)
    if (e.nTemplate == nTemplate && e.nButton == nButton) return true;
  return false;
}

bool HasClickEntry(const CWnd& wnd, UINT nId) {
  return MessageMap::Find(wnd.GetMessageMap(), WM_COMMAND, BN_CLICKED, nId) != nullptr;
}

TEST(ButtonWiring, EveryPushButtonOfEveryTemplateHasAClickEntry) {
  const std::vector<UINT> ids = DialogTemplateIds();
  ASSERT_GT(ids.size(), 100u);  // the pages, the Tools dialog, the option dialogs ...
  std::set<UINT> withButtons;
  for (UINT nTemplate : ids) {
    const void* pTemplate = LoadDialogTemplate(nTemplate);
    ASSERT_NE(pTemplate, nullptr) << nTemplate;
    const std::vector<PushButton> buttons = PushButtonsOf(pTemplate);
    if (buttons.empty()) continue;
    withButtons.insert(nTemplate);
    auto it = TemplateClasses().find(nTemplate);
    if (it == TemplateClasses().end()) {
      ADD_FAILURE() << "template " << nTemplate << " has push buttons but no class named for it";
      continue;
    }
    const std::unique_ptr<CWnd> pWnd = it->second();
    for (const PushButton& b : buttons) {
      if (IsExempt(nTemplate, b.nId)) continue;
      EXPECT_TRUE(HasClickEntry(*pWnd, b.nId))
          << "template " << nTemplate << ": button " << b.nId << " \""
          << std::string(b.strText.begin(), b.strText.end()) << "\" has no click entry";
    }
  }
  // The table names no template that has lost its buttons or its place in the resources.
  for (const auto& entry : TemplateClasses()) EXPECT_TRUE(withButtons.count(entry.first)) << entry.first;
}

TEST(ButtonWiring, AButtonLeftOutHasNoEntryIndeed) {
  // A button that gained its handler leaves the list, so that the list stays true.
  for (const Exempt& e : kExempt) {
    const std::unique_ptr<CWnd> pWnd = TemplateClasses().at(e.nTemplate)();
    EXPECT_FALSE(HasClickEntry(*pWnd, e.nButton)) << e.nTemplate << "/" << e.nButton << ": " << e.pszWhy;
  }
}

}  // namespace
