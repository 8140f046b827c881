#pragma once
// The frame every settings page shares: the header the main dialog fills, fonts by page
// kind, proportional layout, Enter as Tab and Escape swallowed, WM_CHECK_MODIFIED to the
// main dialog after every button and key release, the focus memory of WM_PAGE_FOCUS,
// group captions in the model's colour, and hover help over the captions' text.
// A page class adds its template, its controls and its handlers; what differs between
// page kinds is data (SettingsPageConfig).
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/CDialogEx.h"
#include "platform/CFont.h"
#include "controls/CLayoutHelper.h"
#include "controls/CTipWnd.h"
#include "controls/CaptionHitTest.h"
#include "controls/KavrinMessages.h"
#include "controls/LayoutOwner.h"

// The fonts a page can receive from the main dialog.
enum : UINT {
  kPageFontTitle = 0x01,     // bold italic: group captions
  kPageFontNormal = 0x02,    // the base font: every control
  kPageFontSmall = 0x04,     // three units smaller: sub-captions
  kPageFontBold = 0x08,      // the tick label of the selected slider stop
  kPageFontStop = 0x10,      // white-balance stop labels
  kPageFontStopBold = 0x20,  // the selected white-balance stop label
  kPageFontRange = 0x40,     // range labels
};

// The font sets of the page kinds.
constexpr UINT kPageFontsBasic = kPageFontTitle | kPageFontNormal | kPageFontSmall;
constexpr UINT kPageFontsPhoto = kPageFontTitle | kPageFontNormal;
constexpr UINT kPageFontsVideo = kPageFontBold | kPageFontTitle | kPageFontNormal;
constexpr UINT kPageFontsVideoPlus = kPageFontsVideo | kPageFontSmall;
constexpr UINT kPageFontsAdvanced = kPageFontsVideo | kPageFontStop | kPageFontStopBold;
constexpr UINT kPageFontsRange = kPageFontsVideo | kPageFontRange;

// All fonts of the main dialog; a page takes those of its kind.
struct PageFonts {
  CFont* pTitle = nullptr;
  CFont* pNormal = nullptr;
  CFont* pSmall = nullptr;
  CFont* pBold = nullptr;
  CFont* pStop = nullptr;
  CFont* pStopBold = nullptr;
  CFont* pRange = nullptr;
};

// What a page takes from the main dialog when it is made, in one piece. Every pointer is
// borrowed: the main dialog owns what it points at and outlives its pages. A page made
// without one (a page standing alone) has none of it.
struct PageContext {
  CWnd* pMainDlg = nullptr;                    // receives WM_LOCALFUNCS; bounds the tips
  const COLORREF* pModelColor = nullptr;       // the current camera's model colour
  const LONGLONG* pFirmwareVersion = nullptr;  // the current camera's firmware version number
  LOGFONTW lfPage = {};                        // the main dialog's base font
  PageFonts fonts;                             // the page takes those of its kind
  BOOL* pbShowToolTips = nullptr;              // the main dialog's tool-tip setting
};

// One caption of the hover help.
struct HoverEntry {
  int nCtrlId = 0;
  UINT nTextId = 0;                         // the help text
  UINT nTextId2 = 0;                        // appended when not 0
  LONGLONG nMinFirmware = 0;                // a firmware below this (0 too) adds the note; 0: no rule
  UINT nNoteId = 0;                         // the note's string
  const wchar_t* pszNoteVersion = nullptr;  // replaces "$" (or "0.48") in the note
  BOOL bCheckBox = FALSE;                   // the hit test's option (check-box offset, or whole rectangle)
};

struct SettingsPageConfig {
  UINT nFonts = kPageFontsBasic;  // PAGE_FONT_* of the page kind
  UINT nHoverTimerId = 0;         // 1, 2 or 3; 0: no hover help
  UINT nHitTest = 0;              // CAPTION_* flags of the page's caption hit test
  bool bNeedsSetting = true;      // the hit test fails while ShowToolTips is off
  bool bTestOnEveryMove = false;  // hit-test even inside the caption whose tip shows
  bool bPageFocus = true;         // answers WM_PAGE_FOCUS
  bool bCompareOnly = false;      // a click asks the main dialog only for the comparison
  std::vector<int> arrCaptions;   // group captions: title font, model colour, lifted on a small font
  // Further captions in the model colour that keep their place on a small font.
  std::vector<int> arrKeptCaptions;
  std::vector<HoverEntry> arrHover;
  std::vector<std::pair<int, UINT>> arrFonts;  // further controls and the PAGE_FONT_* they take
};

class CSettingsPage : public CDialogEx, public LayoutOwner {
 public:
  // The header comes from ctx; the fonts those of the page's kind.
  CSettingsPage(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config);
  ~CSettingsPage() override;

  // The header, taken from the context the page was made with. Every pointer of it is
  // borrowed: the main dialog owns what it points at and outlives its pages.
  CWnd* m_pMainDlg = nullptr;                    // borrowed; receives WM_LOCALFUNCS; bounds the tips
  const COLORREF* m_pModelColor = nullptr;       // borrowed; the current camera's model colour
  const LONGLONG* m_pFirmwareVersion = nullptr;  // borrowed; the current camera's firmware version number
  LOGFONTW m_lfPage = {};                        // the main dialog's base font when the page was made
  CFont* m_pFontTitle = nullptr;                 // borrowed, as all the fonts (SetPageFonts)
  CFont* m_pFont = nullptr;
  CFont* m_pFontSmall = nullptr;
  CFont* m_pFontBold = nullptr;
  CFont* m_pFontStop = nullptr;
  CFont* m_pFontStopBold = nullptr;
  CFont* m_pFontRange = nullptr;
  BOOL* m_pbShowToolTips = nullptr;  // borrowed; the main dialog's tool-tip setting

  // The page's own.
  CWnd* m_pFocusCtrl = nullptr;  // borrowed from this page: the control that last had the focus
  CTipWnd m_wndTip;
  RECT m_rcTip = {0, 0, 0, 0};  // screen rectangle of the caption whose tip shows
  UINT_PTR m_nTipTimer = 0;

  const SettingsPageConfig& GetConfig() const { return m_config; }
  // Takes the fonts of this page's kind; the others stay null.
  void SetPageFonts(const PageFonts& fonts);

  const MessageMap* GetMessageMap() const override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  BOOL SetUpLayoutHelper();
  // Fonts for every child, the title font for the captions; called after every resize.
  void SetFonts();
  // The page's caption hit test; bOption is the check-box offset, or with
  // kCaptionNarrowButton pages the whole-rectangle test.
  BOOL IsCursorOverText(CWnd* pCtrl, const POINT* pPoint, RECT* pRect, BOOL bOption = FALSE);
  // Shows the text above the caption rectangle (screen); nLift 1 to 3 lifts it by as
  // many caption heights.
  void ShowTip(const RECT* pRect, const CString& strText, int nLift = 0);
  void HideTip();

  BOOL IsCaption(HWND hWnd) const;
  // The base font is smaller than the one the page was made with: captions sit higher.
  bool HasSmallFont() const;
  BOOL IsShowToolTips() const { return m_pbShowToolTips && *m_pbShowToolTips; }
  // 0 while no firmware was read.
  LONGLONG GetFirmwareVersion() const { return m_pFirmwareVersion ? *m_pFirmwareVersion : 0; }

 protected:
  // A page standing alone: an empty header.
  CSettingsPage(UINT nIdTemplate, SettingsPageConfig config);

  // The page's own set-up of its controls, before the layout records them.
  virtual void OnInitPage() {}
  // Steps a page adds after SetFonts.
  virtual void OnFontsSet() {}
  // FALSE keeps a release on this focus window from reporting a change.
  virtual BOOL ReportsChangeFor(HWND) { return TRUE; }
  // The tip for the cursor (screen): while ShowToolTips is on, the first hover entry whose
  // caption is hit. A page adds tips that show regardless of the setting here.
  virtual BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText);
  virtual CString GetHoverText(const HoverEntry& entry);

  void OnSize(UINT nType, int cx, int cy);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnTimer(UINT_PTR nIdEvent);
  void OnNcMouseMove(UINT nHitTest, CPoint point);
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);

 private:
  CFont* FontOfKind(UINT nFont) const;
  void FitCaption(HWND hCaption, bool bSmall);

  const SettingsPageConfig m_config;
  std::map<HWND, RECT> m_mapLifted;  // where the captions were moved for a small font
};
