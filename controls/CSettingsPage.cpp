/*
 * Base dialog for one settings page, shaped by a SettingsPageConfig. The config lists the fonts
 * the page uses, its caption ids, its hover-tip entries and its hit-test flags. OnInitDialog runs
 * the page's own setup, builds the scaling layout and applies the fonts, and creates the tip
 * window only when a hover timer id is set. A mouse or key release on a control that reports
 * changes makes the main dialog recheck modification. OnMouseMove looks up the hover entry under
 * the cursor and shows its text, and a timer hides the tip once the cursor leaves the tip's
 * rectangle.
 */
#include "controls/CSettingsPage.h"

#include <algorithm>
#include <map>

#include "platform/CDC.h"

namespace {

// Lift of a tip above its caption when no other is asked for.
constexpr int kTipLift = 2;
// How far the captions grow upward on a small font.
constexpr int kCaptionLift = 2;
constexpr UINT kTipDelay = 100;

}  // namespace

CSettingsPage::CSettingsPage(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config)
    : CDialogEx(nIdTemplate),
      m_pMainDlg(ctx.pMainDlg),
      m_pModelColor(ctx.pModelColor),
      m_pFirmwareVersion(ctx.pFirmwareVersion),
      m_lfPage(ctx.lfPage),
      m_pbShowToolTips(ctx.pbShowToolTips),
      m_config(std::move(config)) {
  // The constructor body runs after m_config is set, and SetPageFonts reads m_config.nFonts.
  SetPageFonts(ctx.fonts);
}

CSettingsPage::CSettingsPage(UINT nIdTemplate, SettingsPageConfig config)
    : CSettingsPage(PageContext(), nIdTemplate, std::move(config)) {}

CSettingsPage::~CSettingsPage() {
  // The timer is killed only while the window still exists.
  if (m_nTipTimer && m_hWnd && KillTimer(m_nTipTimer)) m_nTipTimer = 0;
}

const MessageMap* CSettingsPage::GetMessageMap() const {
  static const MessageMap kMap(CDialogEx::GetMessageMap(), {
                                                               msg::Size(&CSettingsPage::OnSize),
                                                               msg::CtlColor(&CSettingsPage::OnCtlColor),
                                                               msg::MouseMove(&CSettingsPage::OnMouseMove),
                                                               msg::Timer(&CSettingsPage::OnTimer),
                                                               msg::NcMouseMove(&CSettingsPage::OnNcMouseMove),
                                                               msg::Message<WM_PAGE_FOCUS>(&CSettingsPage::OnPageFocus),
                                                           });
  return &kMap;
}

void CSettingsPage::SetPageFonts(const PageFonts& fonts) {
  const UINT n = m_config.nFonts;
  // Each kind is taken only when its bit is set in nFonts. The others stay null, which SetFonts
  // sends as the system font.
  m_pFontTitle = (n & kPageFontTitle) ? fonts.pTitle : nullptr;
  m_pFont = (n & kPageFontNormal) ? fonts.pNormal : nullptr;
  m_pFontSmall = (n & kPageFontSmall) ? fonts.pSmall : nullptr;
  m_pFontBold = (n & kPageFontBold) ? fonts.pBold : nullptr;
  m_pFontStop = (n & kPageFontStop) ? fonts.pStop : nullptr;
  m_pFontStopBold = (n & kPageFontStopBold) ? fonts.pStopBold : nullptr;
  m_pFontRange = (n & kPageFontRange) ? fonts.pRange : nullptr;
}

CFont* CSettingsPage::FontOfKind(UINT nFont) const {
  // nFont must be a single kind bit. A combination matches no case and yields null.
  switch (nFont) {
    case kPageFontTitle:
      return m_pFontTitle;
    case kPageFontNormal:
      return m_pFont;
    case kPageFontSmall:
      return m_pFontSmall;
    case kPageFontBold:
      return m_pFontBold;
    case kPageFontStop:
      return m_pFontStop;
    case kPageFontStopBold:
      return m_pFontStopBold;
    case kPageFontRange:
      return m_pFontRange;
    default:
      return nullptr;
  }
}

BOOL CSettingsPage::OnInitDialog() {
  CDialogEx::OnInitDialog();
  // OnInitPage runs first, so its changes are in place before the layout and the fonts are
  // applied.
  OnInitPage();
  SetUpLayoutHelper();
  SetFonts();
  if (m_config.nHoverTimerId) {
    m_wndTip.Create(this);
    m_wndTip.m_nTipStyle = CTipWnd::TIP_ABOVE;
    m_wndTip.m_pClampWnd = m_pMainDlg;
  }
  return TRUE;
}

BOOL CSettingsPage::SetUpLayoutHelper() {
  MakeScalingLayout(this);
  return TRUE;
}

void CSettingsPage::OnSize(UINT nType, int cx, int cy) {
  CDialogEx::OnSize(nType, cx, cy);
  if (m_pLayout) m_pLayout->OnSize(nType, cx, cy);
}

BOOL CSettingsPage::IsCaption(HWND hWnd) const {
  if (!hWnd) return FALSE;
  const int nId = ::GetDlgCtrlID(hWnd);
  // A window counts as a caption only when it is a direct child of this page and its id is in
  // either caption list.
  if (::GetParent(hWnd) != m_hWnd) return FALSE;
  const auto has = [nId](const std::vector<int>& ids) { return std::find(ids.begin(), ids.end(), nId) != ids.end(); };
  return has(m_config.arrCaptions) || has(m_config.arrKeptCaptions);
}

bool CSettingsPage::HasSmallFont() const {
  LOGFONTW lf = {};
  // LOGFONT heights are usually negative, so "greater" means smaller. A page font of -12 against a
  // page height of -16 counts as small.
  return m_pFont && m_pFont->GetLogFont(&lf) && lf.lfHeight > m_lfPage.lfHeight;
}

// A caption grows 2 px upward on a small font. The rectangle the layout last gave it is
// the base, so repeated passes do not move it further, and a normal font restores it.
void CSettingsPage::FitCaption(HWND hCaption, bool bSmall) {
  RECT rc;
  ::GetWindowRect(hCaption, &rc);
  ScreenToClient(&rc);
  RECT rcBase = rc;
  auto it = m_mapLifted.find(hCaption);
  // If the caption still sits where this method last lifted it, its base is 2 px lower. A
  // rectangle the layout changed since then becomes the new base. For a base top of 40, a small
  // font moves it to 38 once, and a normal font moves it back to 40.
  if (it != m_mapLifted.end() && ::EqualRect(&it->second, &rc)) rcBase.top += kCaptionLift;
  RECT rcTarget = rcBase;
  if (bSmall) rcTarget.top -= kCaptionLift;
  if (!::EqualRect(&rcTarget, &rc))
    ::MoveWindow(hCaption, rcTarget.left, rcTarget.top, rcTarget.right - rcTarget.left, rcTarget.bottom - rcTarget.top,
                 TRUE);
  if (bSmall) {
    m_mapLifted[hCaption] = rcTarget;
  } else {
    m_mapLifted.erase(hCaption);
  }
}

void CSettingsPage::SetFonts() {
  if (!m_hWnd) return;
  // A control of a page nobody sees is drawn anyway when the page shows, so it need not
  // redraw itself now. A null font pointer sends a null font: the system font.
  const BOOL bRedraw = IsWindowVisible();
  auto sendFont = [bRedraw](HWND h, CFont* pFont) {
    ::SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->GetSafeHandle() : nullptr), bRedraw);
  };
  const bool bSmall = HasSmallFont();
  // The walk over the children also notes the first child of each id, as looking one up by
  // its id walks them all again.
  std::map<LONG_PTR, HWND> firstOfId;
  for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h && ::IsWindow(h); h = ::GetWindow(h, GW_HWNDNEXT)) {
    sendFont(h, m_pFont);
    firstOfId.emplace(::GetWindowLongPtrW(h, GWLP_ID), h);
  }
  auto item = [&firstOfId](int nId) {
    auto it = firstOfId.find(static_cast<LONG_PTR>(nId));
    return it == firstOfId.end() ? nullptr : it->second;
  };
  // Order matters. Every child first gets the page font, then captions get the title font, then
  // arrFonts overrides per control. An id in both lists ends with its arrFonts font, and captions
  // are fitted only after their fonts are set.
  for (int nId : m_config.arrCaptions)
    if (HWND h = item(nId)) sendFont(h, m_pFontTitle);
  for (const auto& [nId, nFont] : m_config.arrFonts)
    if (HWND h = item(nId)) sendFont(h, FontOfKind(nFont));
  for (int nId : m_config.arrCaptions)
    if (HWND h = item(nId)) FitCaption(h, bSmall);
  Invalidate(TRUE);
  // OnFontsSet runs after every font and caption position is in place.
  OnFontsSet();
}

BOOL CSettingsPage::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN) {
    if (pMsg->wParam == VK_RETURN) pMsg->wParam = VK_TAB;  // Enter moves on like Tab
    if (pMsg->wParam == VK_ESCAPE) return TRUE;            // and Escape never closes anything
  }
  // The window and message are copied before the base call, which may translate or change pMsg.
  const HWND hMsgWnd = pMsg->hwnd;
  const UINT nMessage = pMsg->message;
  const BOOL bResult = CDialogEx::PreTranslateMessage(pMsg);
  const HWND hFocus = ::GetFocus();
  // Only a left-button or key release triggers the check, and only while the focused control
  // reports changes. The focus is read after the base handling.
  if (hFocus && (nMessage == WM_LBUTTONUP || nMessage == WM_KEYUP) && ReportsChangeFor(hFocus)) {
    // The focus is remembered only when the message was for the focused control itself.
    if (hMsgWnd == hFocus) m_pFocusCtrl = CWnd::FromHandle(hFocus);
    // lParam 1 asks only for the comparison, 0 for the engine's rules as well.
    const LPARAM lWhat = m_config.bCompareOnly ? 1 : 0;
    if (m_pMainDlg && m_pMainDlg->m_hWnd) m_pMainDlg->SendMessage(WM_LOCALFUNCS, WM_CHECK_MODIFIED, lWhat);
  }
  return bResult;
}

LRESULT CSettingsPage::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  if (!m_config.bPageFocus) return Default();
  // wParam 1 stores lParam as the control to focus, 0 refocuses the stored control, and any other
  // value does nothing and returns 0. The result is the stored pointer, null if none.
  if (wParam == 1) {
    m_pFocusCtrl = reinterpret_cast<CWnd*>(lParam);
  } else if (wParam != 0) {
    return 0;
  }
  if (m_pFocusCtrl && m_pFocusCtrl->m_hWnd) m_pFocusCtrl->SetFocus();
  return reinterpret_cast<LRESULT>(m_pFocusCtrl);
}

HBRUSH CSettingsPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
  // Captions take the model colour, read through the pointer on every colour message, so a new
  // value shows at the next repaint.
  if (m_pModelColor && pWnd && IsCaption(pWnd->m_hWnd)) pDC->SetTextColor(*m_pModelColor);
  return hbr;
}

BOOL CSettingsPage::IsCursorOverText(CWnd* pCtrl, const POINT* pPoint, RECT* pRect, BOOL bOption) {
  if (!pPoint || !pRect) return FALSE;
  if (m_config.bNeedsSetting && !IsShowToolTips()) return FALSE;
  UINT nFlags = m_config.nHitTest;
  // An entry marked bCheckBox adds one flag: kCaptionWholeRect when kCaptionNarrowButton is set,
  // otherwise kCaptionCheckBoxOffset.
  if (bOption) nFlags |= (nFlags & kCaptionNarrowButton) ? kCaptionWholeRect : kCaptionCheckBoxOffset;
  return IsCursorOverCaption(pCtrl, *pPoint, pRect, nFlags);
}

CString CSettingsPage::GetHoverText(const HoverEntry& entry) {
  CString strText, strMore;
  strText.LoadString(entry.nTextId);
  if (entry.nTextId2 && strMore.LoadString(entry.nTextId2)) strText += strMore;
  // A note is added only when the text is not empty, the entry names a minimum firmware, and
  // GetFirmwareVersion() is below it.
  if (strText.IsEmpty() || entry.nMinFirmware <= 0 || GetFirmwareVersion() >= entry.nMinFirmware) return strText;
  CString strNote;
  if (entry.nNoteId && strNote.LoadString(entry.nNoteId) && entry.pszNoteVersion) {
    // A '$' in the note marks where the version goes. A note without one has its fixed version
    // text replaced instead.
    if (strNote.Find(L'$') >= 0) {
      strNote.Replace(L"$", entry.pszNoteVersion);
    } else {
      strNote.Replace(L"0.48", entry.pszNoteVersion);
    }
  }
  return strText + strNote;
}

BOOL CSettingsPage::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  strText.Empty();
  if (!IsShowToolTips()) return FALSE;
  // Entries are tried in order and the first hit wins, so overlapping captions resolve to the
  // earlier entry.
  for (const HoverEntry& entry : m_config.arrHover) {
    CWnd* pCtrl = GetDlgItem(entry.nCtrlId);
    if (pCtrl && IsCursorOverText(pCtrl, &ptScreen, &rcHit, entry.bCheckBox)) {
      strText = GetHoverText(entry);
      return TRUE;
    }
  }
  return FALSE;
}

void CSettingsPage::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_config.nHoverTimerId) {
    CDialogEx::OnMouseMove(nFlags, point);
    return;
  }
  POINT pt;
  ::GetCursorPos(&pt);
  RECT rcPage;
  GetWindowRect(&rcPage);
  // Unless every move must be tested, a cursor still inside the shown tip's rectangle skips the
  // search.
  if (!m_config.bTestOnEveryMove && ::PtInRect(&m_rcTip, pt)) {
    // still on the caption whose tip shows
  } else if (!::PtInRect(&rcPage, pt)) {
    HideTip();
  } else {
    RECT rcHit = {0, 0, 0, 0};
    CString strText;
    FindHoverTip(pt, rcHit, strText);
    if (strText.IsEmpty()) {
      HideTip();
    } else if (!::EqualRect(&rcHit, &m_rcTip) || strText != m_wndTip.m_strTip || !m_wndTip.IsWindowVisible()) {
      ShowTip(&rcHit, strText, 0);
    }
  }
  CDialogEx::OnMouseMove(nFlags, point);
}

void CSettingsPage::ShowTip(const RECT* pRect, const CString& strText, int nLift) {
  if (!pRect || !m_wndTip.m_hWnd) return;
  const int nHeight = pRect->bottom - pRect->top;
  // nLift 1 to 3 lifts the tip that many caption heights minus 2 px, and any other value uses
  // kTipLift. A height of 14 with nLift 2 gives 26 px.
  const int nUp = (nLift >= 1 && nLift <= 3) ? nLift * nHeight - 2 : kTipLift;
  POINT pt = {pRect->left, pRect->top - nUp};
  ScreenToClient(&pt);
  m_wndTip.ShowTip(strText, 0, FALSE, pt.x, pt.y);
  m_rcTip = *pRect;
  // The timer starts only once, and a running timer is kept.
  if (!m_nTipTimer && m_config.nHoverTimerId) m_nTipTimer = SetTimer(m_config.nHoverTimerId, kTipDelay);
}

void CSettingsPage::HideTip() {
  m_wndTip.HideTip();
  ::SetRectEmpty(&m_rcTip);
  // m_nTipTimer is cleared only when KillTimer succeeds.
  if (m_nTipTimer && KillTimer(m_nTipTimer)) m_nTipTimer = 0;
}

void CSettingsPage::OnTimer(UINT_PTR nIdEvent) {
  // The timer catches the cursor leaving the caption when no mouse move reaches the page, for
  // example when it moves onto another window.
  if (nIdEvent == m_config.nHoverTimerId && m_nTipTimer) {
    POINT pt;
    ::GetCursorPos(&pt);
    if (!::PtInRect(&m_rcTip, pt)) {
      HideTip();
      return;
    }
  }
  CDialogEx::OnTimer(nIdEvent);
}

void CSettingsPage::OnNcMouseMove(UINT nHitTest, CPoint point) {
  // Moving over the non-client area hides the tip at once.
  if (m_config.nHoverTimerId) HideTip();
  CDialogEx::OnNcMouseMove(nHitTest, point);
}
