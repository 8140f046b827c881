/*
 * Paints a static control as a group box: a frame with a caption over its top line, drawn from the
 * visual-styles theme or in plain colours. PreSubclassWindow strips the control's borders, takes
 * the caption colour from the theme and copies the group font for the caption. SetBold, SetItalic
 * and SetCaption change the caption and reset its cached size. Each paint goes through DrawGroup,
 * which builds the box in a memory bitmap, copies in what the parent shows below the caption,
 * draws the frame and then the caption, and copies the result out. EnableGroup enables or disables
 * every sibling that lies inside a box.
 */
#include "controls/CXGroupBox.h"

#include <vsstyle.h>
#include <vssym32.h>

#include "platform/CBrush.h"
#include "platform/CDC.h"
#include "platform/CPen.h"
#include "controls/UxThemeApi.h"

namespace {

// One theme handle for all group boxes, opened at the first subclassing under visual
// styles and closed at exit.
class SharedButtonTheme {
 public:
  ~SharedButtonTheme() {
    if (m_hTheme) uxtheme::CloseThemeData(m_hTheme);
  }
  // The handle is kept once opened; while opening fails it stays null and is tried again on the
  // next call.
  HTHEME Open() {
    if (!m_hTheme) m_hTheme = uxtheme::OpenThemeData(nullptr, L"BUTTON");
    return m_hTheme;
  }
  HTHEME Get() const { return m_hTheme; }

 private:
  HTHEME m_hTheme = nullptr;
};

SharedButtonTheme& Theme() {
  static SharedButtonTheme theme;
  return theme;
}

// A group box painting must not be entered again by another group box.
bool g_bPainting = false;

// Only the outline is drawn, because the null brush leaves the inside untouched.
void FrameOutline(HDC hDC, const RECT& rc, int nWidth, COLORREF clr) {
  CPen pen(PS_SOLID, nWidth, clr);
  HGDIOBJ hOldPen = ::SelectObject(hDC, pen);
  HGDIOBJ hOldBrush = ::SelectObject(hDC, ::GetStockObject(NULL_BRUSH));
  ::Rectangle(hDC, rc.left, rc.top, rc.right, rc.bottom);
  ::SelectObject(hDC, hOldBrush);
  ::SelectObject(hDC, hOldPen);
}

}  // namespace

// System colours serve until PreSubclassWindow picks the caption colour.
CXGroupBox::CXGroupBox() : m_clrCaption(::GetSysColor(COLOR_BTNTEXT)), m_clrBack(::GetSysColor(COLOR_BTNFACE)) {}

CXGroupBox::~CXGroupBox() = default;

const MessageMap* CXGroupBox::GetMessageMap() const {
  static const MessageMap kMap(CStatic::GetMessageMap(), {
                                                             msg::Message<WM_ERASEBKGND>(&CXGroupBox::OnEraseBkgnd),
                                                             msg::Paint(&CXGroupBox::OnPaint),
                                                         });
  return &kMap;
}

void CXGroupBox::PreSubclassWindow() {
  // Border and edge styles are removed so only the painted frame shows.
  ModifyStyle(WS_BORDER | SS_SUNKEN, 0);
  ModifyStyleEx(WS_EX_STATICEDGE | WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME, 0);
  // The box counts as themed only when visual styles are active for both the system and the
  // application and the shared theme opens.
  m_bThemed = uxtheme::IsThemeActive() && uxtheme::IsAppThemed() && Theme().Open() ? 1 : 0;
  if (m_bThemed) {
    COLORREF clr = 0;
    // A failed lookup, or black (0), falls back to the highlight colour.
    if (FAILED(uxtheme::GetThemeColor(Theme().Get(), BP_GROUPBOX, GBS_NORMAL, TMT_TEXTCOLOR, &clr)) || !clr)
      clr = ::GetSysColor(COLOR_HIGHLIGHT);
    m_clrCaption = clr;
  } else {
    m_clrCaption = ::GetSysColor(COLOR_BTNTEXT);
  }
  LOGFONTW lf = {};
  if (CFont* pFont = GetGroupFont()) pFont->GetLogFont(&lf);
  // The caption font is a copy of the group font with the default character set.
  lf.lfCharSet = DEFAULT_CHARSET;
  m_fontCaption.DeleteObject();
  m_fontCaption.CreateFontIndirect(&lf);
  CStatic::PreSubclassWindow();
}

CFont* CXGroupBox::GetGroupFont() {
  HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  if (!hFont) {
    if (HWND hParent = ::GetParent(m_hWnd)) hFont = reinterpret_cast<HFONT>(::SendMessageW(hParent, WM_GETFONT, 0, 0));
  }
  // The lookup order is the control's own font, then its parent's, then the stock GUI, system and
  // ANSI variable fonts; the loop stops at the first one found.
  for (int nStock : {DEFAULT_GUI_FONT, SYSTEM_FONT, ANSI_VAR_FONT}) {
    if (hFont) break;
    hFont = static_cast<HFONT>(::GetStockObject(nStock));
  }
  return CFont::FromHandle(hFont);
}

void CXGroupBox::RecreateCaptionFont(int nWeight, int nItalic) {
  LOGFONTW lf = {};
  if (!m_fontCaption.GetSafeHandle() || !m_fontCaption.GetLogFont(&lf)) {
    if (CFont* pFont = GetGroupFont()) pFont->GetLogFont(&lf);
    lf.lfCharSet = DEFAULT_CHARSET;
  }
  // -1 keeps the weight or italic as it is. A caption font that cannot be read is first rebuilt
  // from the group font.
  if (nWeight >= 0) lf.lfWeight = nWeight;
  if (nItalic >= 0) lf.lfItalic = static_cast<BYTE>(nItalic);
  m_fontCaption.DeleteObject();
  m_fontCaption.CreateFontIndirect(&lf);
  // A zero size makes the next DrawGroup measure the caption again with the new font.
  m_sizeCaption = {0, 0};
}

// Returns this so calls can be chained.
CXGroupBox* CXGroupBox::SetBold(BOOL bBold) {
  RecreateCaptionFont(bBold ? FW_BOLD : FW_NORMAL, -1);
  return this;
}

CXGroupBox* CXGroupBox::SetItalic() {
  RecreateCaptionFont(-1, TRUE);
  return this;
}

CXGroupBox* CXGroupBox::SetCaption(const wchar_t* pszText) {
  CString strText;
  // A value made with MAKEINTRESOURCE is loaded as a string resource, and id 0 leaves the caption
  // empty.
  if (IS_INTRESOURCE(pszText)) {
    const UINT nId = static_cast<UINT>(reinterpret_cast<UINT_PTR>(pszText));
    if (nId) strText.LoadString(nId);
  } else {
    strText = pszText;
  }
  SetWindowText(strText);
  m_sizeCaption = {0, 0};
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return this;
}

int CXGroupBox::EnableGroup(CWnd* pGroup, BOOL bEnable) {
  if (!pGroup || !pGroup->m_hWnd) return 0;
  HWND hParent = ::GetParent(pGroup->m_hWnd);
  if (!hParent) return 0;
  RECT rcGroup;
  pGroup->GetWindowRect(&rcGroup);
  int nCount = 0;
  for (HWND h = ::GetWindow(hParent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    RECT rc, rcBoth;
    ::GetWindowRect(h, &rc);
    // A sibling counts only when its whole window rectangle lies inside the group's, that is, when
    // the intersection equals the sibling's rectangle. The group window itself passes this test
    // too.
    if (!::IntersectRect(&rcBoth, &rc, &rcGroup) || !::EqualRect(&rcBoth, &rc)) continue;
    ::EnableWindow(h, bEnable);
    ++nCount;
  }
  // The parent is repainted once, and only when some window changed state.
  if (nCount) ::InvalidateRect(hParent, nullptr, FALSE);
  return nCount;
}

void CXGroupBox::OnPaint() {
  // A paint that starts while another group box is painting returns at once.
  if (g_bPainting) return;
  g_bPainting = true;
  {
    CPaintDC dc(this);
    RECT rcWindow;
    GetWindowRect(&rcWindow);
    // The box is drawn at its full window size.
    DrawGroup(dc, rcWindow.right - rcWindow.left, rcWindow.bottom - rcWindow.top);
  }
  g_bPainting = false;
}

void CXGroupBox::DrawFrame(HDC hDC, RECT rcFrame) {
  // A frame colour of -1 means no colour of its own. With m_bUseTheme and an open theme, the theme
  // draws the frame; otherwise the shadow colour is used, which also marks a disabled box.
  if (m_clrFrame == static_cast<COLORREF>(-1) && m_bUseTheme && Theme().Get()) {
    uxtheme::DrawThemeBackground(Theme().Get(), hDC, BP_GROUPBOX, GBS_NORMAL, &rcFrame, nullptr);
    return;
  }
  COLORREF clr = m_clrFrame;
  if (clr == static_cast<COLORREF>(-1) || !IsWindowEnabled()) clr = ::GetSysColor(COLOR_3DSHADOW);
  // In the etched style the frame shrinks by one pixel, and a 2-pixel highlight outline, shifted
  // one pixel right and down, goes under the 1-pixel frame line.
  if (m_bEtched) {
    rcFrame.right -= 1;
    rcFrame.bottom -= 1;
    RECT rcLight = rcFrame;
    ::OffsetRect(&rcLight, 1, 1);
    FrameOutline(hDC, rcLight, 2, ::GetSysColor(COLOR_3DHILIGHT));
  }
  FrameOutline(hDC, rcFrame, 1, clr);
}

void CXGroupBox::DrawCaption(HDC hDC, int nBand) {
  // The band is the caption's width plus 6 pixels, filled with the background so the frame line
  // does not show behind the text.
  RECT rcBand = {m_nCaptionLeft, m_nCaptionTop, m_nCaptionLeft + m_sizeCaption.cx + 6, nBand + m_nCaptionTop};
  CBrush brBack(m_clrBack);
  ::FillRect(hDC, &rcBand, brBack);
  CString strText = GetWindowText();
  if (strText.IsEmpty()) return;
  // The text is grayed only when the box is disabled and m_bGrayDisabled is set.
  const bool bGray = !IsWindowEnabled() && m_bGrayDisabled;
  ::SetTextColor(hDC, bGray ? ::GetSysColor(COLOR_GRAYTEXT) : m_clrCaption);
  ::SetBkColor(hDC, ::GetSysColor(COLOR_BTNFACE));
  ::SetBkMode(hDC, OPAQUE);
  HGDIOBJ hOld = ::SelectObject(hDC, m_fontCaption);
  RECT rcText = {rcBand.left + 1, rcBand.top, rcBand.left + 1 + m_sizeCaption.cx, rcBand.bottom};
  ::DrawTextW(hDC, strText, strText.GetLength(), &rcText, DT_SINGLELINE | DT_VCENTER);
  ::SelectObject(hDC, hOld);
}

void CXGroupBox::DrawGroup(HDC hDC, int nWidth, int nHeight) {
  CString strText = GetWindowText();
  // A width of 0 means the caption has not been measured since it or its font changed, so it is
  // measured here with the caption font.
  if (m_sizeCaption.cx == 0 && !strText.IsEmpty()) {
    HGDIOBJ hOld = ::SelectObject(hDC, m_fontCaption);
    ::GetTextExtentPoint32W(hDC, strText, strText.GetLength(), &m_sizeCaption);
    ::SelectObject(hDC, hOld);
  }
  const int nBand = m_sizeCaption.cy + 1;
  // The frame's top runs through the middle of the caption band. Example: a caption 13 pixels tall
  // gives a band of 14, a frame top at 7, and a parent copy that starts 14 rows down.
  m_nHalfBand = nBand / 2;

  // Drawn in memory and copied in one step, so nothing flickers.
  HDC hMem = ::CreateCompatibleDC(hDC);
  HBITMAP hBitmap = ::CreateCompatibleBitmap(hDC, nWidth, nHeight);
  HGDIOBJ hOldBitmap = ::SelectObject(hMem, hBitmap);
  RECT rcAll = {0, 0, nWidth, nHeight};
  CBrush brBack(m_clrBack);
  ::FillRect(hMem, &rcAll, brBack);

  // What the parent shows under the box (the controls inside it) below the caption band.
  if (HWND hParent = ::GetParent(m_hWnd)) {
    POINT pt = {0, 0};
    ::MapWindowPoints(m_hWnd, hParent, &pt, 1);
    HDC hParentDC = ::GetDC(hParent);
    // Only rows below the caption band are copied from the parent's window at the box's position;
    // the band keeps the background fill.
    const int nSkip = 2 * m_nHalfBand;
    ::BitBlt(hMem, 0, nSkip, nWidth, nHeight - nSkip, hParentDC, pt.x, pt.y + nSkip, SRCCOPY);
    ::ReleaseDC(hParent, hParentDC);
  }

  HGDIOBJ hOldBrush = ::SelectObject(hMem, ::GetStockObject(NULL_BRUSH));
  // A 5-pixel ring just inside the last frame's rectangle is painted in the background colour
  // before the new frame goes on.
  if (!::IsRectEmpty(&m_rcLastFrame)) {
    RECT rcOld = m_rcLastFrame;
    ::InflateRect(&rcOld, -2, -2);
    FrameOutline(hMem, rcOld, 5, m_clrBack);
  }
  m_rcLastFrame = {0, m_nHalfBand, nWidth, nHeight};
  DrawFrame(hMem, m_rcLastFrame);
  // The caption is drawn last so that it covers the frame line.
  DrawCaption(hMem, nBand);
  ::SelectObject(hMem, hOldBrush);

  ::BitBlt(hDC, 0, 0, nWidth, nHeight, hMem, 0, 0, SRCCOPY);
  ::SelectObject(hMem, hOldBitmap);
  ::DeleteObject(hBitmap);
  ::DeleteDC(hMem);
}
