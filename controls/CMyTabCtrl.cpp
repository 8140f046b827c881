/*
 * An owner-drawn tab control with per-tab enabled flags, text colours and colour markers.
 * PreSubclassWindow and OnCreate both set TCS_OWNERDRAWFIXED, so the reflected WM_DRAWITEM reaches
 * DrawItem. Without a visual theme, the system paints the frame and calls DrawItem. With a theme,
 * OnPaint paints everything itself: the frame, the strip and gradient tabs, with the selected tab
 * drawn last. Disabled tabs are refused for mouse clicks in OnSelChanging and skipped by arrow
 * keys in PreTranslateMessage. SelectTab changes the selection from code through the parent's
 * TCN_SELCHANGING and TCN_SELCHANGE pair.
 */
#include "controls/CMyTabCtrl.h"

#include "platform/CDC.h"
#include "platform/CPen.h"
#include "controls/UxThemeApi.h"

namespace {

int EdgeWidth() { return ::GetSystemMetrics(SM_CXEDGE); }

void SetMarkerColors(CTabMarker& marker, COLORREF clr1, COLORREF clr2, COLORREF clr3) {
  // An all-ones COLORREF means "no colour". The first colour always gets a brush, and the number
  // of brushes decides the marker's shape in DrawTabMarker.
  const COLORREF none = static_cast<COLORREF>(-1);
  marker.m_clr1 = clr1;
  marker.m_pBrush1 = std::make_unique<CBrush>(clr1);
  if (clr2 != none) {
    marker.m_clr2 = clr2;
    marker.m_pBrush2 = std::make_unique<CBrush>(clr2);
  }
  if (clr3 != none) {
    marker.m_clr3 = clr3;
    marker.m_pBrush3 = std::make_unique<CBrush>(clr3);
  }
}

CTabMarker& MarkerAt(std::vector<std::unique_ptr<CTabMarker>>& list, int nTab) {
  while (static_cast<int>(list.size()) <= nTab) list.push_back(std::make_unique<CTabMarker>());
  return *list[static_cast<size_t>(nTab)];
}

void FillTriangle(HDC hDC, const POINT (&pts)[3], COLORREF clr) {
  // Pen and brush share the colour, so the outline does not show as a separate edge.
  CBrush brush(clr);
  CPen pen(PS_SOLID, 1, clr);
  HGDIOBJ hOldBrush = ::SelectObject(hDC, brush);
  HGDIOBJ hOldPen = ::SelectObject(hDC, pen);
  ::Polygon(hDC, pts, 3);
  ::SelectObject(hDC, hOldPen);
  ::SelectObject(hDC, hOldBrush);
}

}  // namespace

CMyTabCtrl::CMyTabCtrl() {
  // Visual styles need XP or later, which the program requires anyway.
  m_bThemed = uxtheme::IsThemeActive() ? 1 : 0;
  // Face brush for the tab strip and for unthemed tab backgrounds.
  m_brFace.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
}

CMyTabCtrl::~CMyTabCtrl() = default;

const MessageMap* CMyTabCtrl::GetMessageMap() const {
  static const MessageMap kMap(CTabCtrl::GetMessageMap(),
                               {
                                   msg::ReflectNotifyEx(TCN_SELCHANGING, &CMyTabCtrl::OnSelChanging),
                                   msg::Message<WM_CREATE>(&CMyTabCtrl::OnCreate),
                                   msg::Paint(&CMyTabCtrl::OnPaint),
                                   msg::Message<WM_SETFOCUS>(&CMyTabCtrl::OnSetFocus),
                                   msg::ReflectMessage<WM_DRAWITEM>(&CMyTabCtrl::OnReflectDrawItem),
                               });
  return &kMap;
}

void CMyTabCtrl::PreSubclassWindow() {
  CTabCtrl::PreSubclassWindow();
  ModifyStyle(0, TCS_OWNERDRAWFIXED);
}

LRESULT CMyTabCtrl::OnCreate(WPARAM, LPARAM) {
  LRESULT result = Default();
  // A failed create (-1) gets no style change.
  if (result != -1) ModifyStyle(0, TCS_OWNERDRAWFIXED);
  return result;
}

LRESULT CMyTabCtrl::OnSetFocus(WPARAM, LPARAM) {
  LRESULT result = Default();
  // Tells the parent that the tab control got the focus, passing its own handle as wParam.
  if (HWND hParent = ::GetParent(m_hWnd)) ::SendMessageW(hParent, WM_SETFOCUS, reinterpret_cast<WPARAM>(m_hWnd), 0);
  return result;
}

void CMyTabCtrl::EnableTab(int nTab, BOOL bEnable) {
  if (nTab < 0 || nTab >= GetItemCount()) return;
  // Flags grow with zeros, so tabs before nTab that were never enabled stay disabled. EnableTab(2,
  // TRUE) on an empty list gives {0, 0, 1}.
  if (static_cast<int>(m_arrEnabled.size()) <= nTab) m_arrEnabled.resize(static_cast<size_t>(nTab) + 1, 0);
  m_arrEnabled[static_cast<size_t>(nTab)] = bEnable ? 1 : 0;
  RECT rc;
  if (GetItemRect(nTab, &rc)) InvalidateRect(&rc, TRUE);
}

BOOL CMyTabCtrl::IsTabEnabled(int nTab) const {
  if (nTab < 0 || nTab >= static_cast<int>(m_arrEnabled.size())) return FALSE;
  return m_arrEnabled[static_cast<size_t>(nTab)] != 0;
}

int CMyTabCtrl::GetNextEnabledTab(int nTab) const {
  // Returns -1 when no enabled tab lies past nTab. The search does not wrap around.
  for (int i = nTab + 1; i < GetItemCount(); ++i)
    if (IsTabEnabled(i)) return i;
  return -1;
}

int CMyTabCtrl::GetPrevEnabledTab(int nTab) const {
  for (int i = nTab - 1; i >= 0; --i)
    if (IsTabEnabled(i)) return i;
  return -1;
}

BOOL CMyTabCtrl::SendSelNotify(UINT nCode) {
  NMHDR hdr = {m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), nCode};
  HWND hParent = ::GetParent(m_hWnd);
  if (!hParent) return TRUE;
  // Only a negative reply counts as a refusal. Without a parent the change is allowed.
  return ::SendMessageW(hParent, WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr)) >= 0;
}

BOOL CMyTabCtrl::SelectTab(int nTab) {
  // The flag is up only while the parent handles TCN_SELCHANGING, so OnSelChanging skips its
  // cursor test for this change.
  m_bSelectingByCode = true;
  const BOOL bAllowed = SendSelNotify(TCN_SELCHANGING);
  m_bSelectingByCode = false;
  if (!bAllowed) return FALSE;
  // SetCurSel sends no notices itself, hence the explicit TCN_SELCHANGE afterwards.
  SetCurSel(nTab);
  SendSelNotify(TCN_SELCHANGE);
  return TRUE;
}

BOOL CMyTabCtrl::OnSelChanging(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  // The tab under the cursor decides. A point outside every tab (-1) or on an enabled tab is
  // allowed, and a disabled one is refused with *pResult 1.
  if (m_bSelectingByCode) return FALSE;
  TCHITTESTINFO hti = {};
  ::GetCursorPos(&hti.pt);
  ScreenToClient(&hti.pt);
  const int nHit = HitTest(&hti);
  if (nHit < 0 || IsTabEnabled(nHit)) return FALSE;
  *pResult = 1;
  return TRUE;
}

BOOL CMyTabCtrl::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_LEFT || pMsg->wParam == VK_RIGHT)) {
    const int nCur = GetCurSel();
    // With no selection (-1), Right searches from tab 0 while Left finds nothing.
    const int nTab = pMsg->wParam == VK_LEFT ? GetPrevEnabledTab(nCur) : GetNextEnabledTab(nCur);
    if (nTab >= 0) SelectTab(nTab);
    return TRUE;  // disabled tabs are never reached, found or not
  }
  return CTabCtrl::PreTranslateMessage(pMsg);
}

void CMyTabCtrl::SetTabMarkerColors(int nTab, COLORREF clr1, COLORREF clr1b, COLORREF clr2, COLORREF clr2b,
                                    COLORREF clr3, COLORREF clr3b) {
  // A negative tab clears every marker in both sets. A tab past the end is ignored.
  if (nTab >= GetItemCount()) return;
  if (nTab < 0) {
    m_arrMarkers.clear();
    m_arrMarkers2.clear();
    return;
  }
  // The leading '_' makes room for the marker; it is never drawn.
  CString strCaption = GetItemText(nTab);
  // The prefix is added only once, so repeated calls keep a single '_'.
  if (strCaption.IsEmpty() || strCaption[0] != L'_') SetItemText(nTab, L"_" + strCaption);
  SetMarkerColors(MarkerAt(m_arrMarkers, nTab), clr1, clr2, clr3);
  SetMarkerColors(MarkerAt(m_arrMarkers2, nTab), clr1b, clr2b, clr3b);
}

void CMyTabCtrl::CreateTabFonts() {
  // Old fonts are deleted first, so the method can run again without keeping the previous ones.
  m_fontSel.DeleteObject();
  m_fontNormal.DeleteObject();
  LOGFONTW lf = {};
  HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  // Without a usable control font, the system message font is the base.
  if (!hFont || !::GetObjectW(hFont, sizeof(lf), &lf)) {
    NONCLIENTMETRICSW ncm = {};
    ncm.cbSize = sizeof(ncm);
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0);
    lf = ncm.lfMessageFont;
  }
  // A height of 0 leaves both fonts deleted, and DrawItem then keeps whatever font the DC holds.
  if (lf.lfHeight == 0) return;
  lf.lfUnderline = FALSE;
  lf.lfWeight = FW_BOLD;
  lf.lfItalic = TRUE;
  m_fontSel.CreateFontIndirect(&lf);
  lf.lfWeight = FW_MEDIUM;
  lf.lfItalic = FALSE;
  m_fontNormal.CreateFontIndirect(&lf);
  // The control gets the bold italic font, so tab sizes are measured with the wider selected
  // caption font.
  SetFont(&m_fontSel, TRUE);
}

int CMyTabCtrl::DrawTabMarker(HDC hDC, const RECT& rc, int nTab) const {
  // Returns rc.left unchanged when the tab has no marker, so the caption keeps the full width.
  if (nTab < 0 || nTab >= static_cast<int>(m_arrMarkers.size())) return rc.left;
  const CTabMarker& marker = *m_arrMarkers[static_cast<size_t>(nTab)];
  if (!marker.m_pBrush1) return rc.left;
  SIZE ext = {0, 0};
  ::GetTextExtentPoint32W(hDC, L"o", 1, &ext);
  // The marker side is half the height of 'o' in the current font: 16 px text gives an 8 px
  // square.
  const int h = ext.cy / 2;
  RECT sq;
  sq.left = rc.left + 2;
  sq.right = sq.left + h;
  sq.top = rc.top + (rc.bottom - rc.top - h) / 2 + 1;
  sq.bottom = sq.top + h;
  if (marker.m_pBrush3) {
    // Three stripes share the height, with the leftover pixels going one each to the first
    // stripes. For h = 8, t = 2 and r = 2, giving stripes of 3, 3 and 2.
    const int t = h / 3, r = h - 3 * t;
    RECT s1 = sq, s2 = sq, s3 = sq;
    s1.bottom = s1.top + t + (r > 0 ? 1 : 0);
    s2.top = s1.bottom;
    s2.bottom = s2.top + t + (r > 1 ? 1 : 0);
    s3.top = s2.bottom;
    ::FillRect(hDC, &s1, *marker.m_pBrush1);
    ::FillRect(hDC, &s2,
               marker.m_pBrush2 ? static_cast<HBRUSH>(*marker.m_pBrush2) : static_cast<HBRUSH>(*marker.m_pBrush1));
    ::FillRect(hDC, &s3, *marker.m_pBrush3);
  } else if (marker.m_pBrush2) {
    // Split along the diagonal from bottom-left to top-right.
    const POINT upper[3] = {{sq.left, sq.top}, {sq.left, sq.bottom}, {sq.right, sq.top}};
    const POINT lower[3] = {{sq.left, sq.bottom}, {sq.right, sq.top}, {sq.right, sq.bottom}};
    FillTriangle(hDC, upper, marker.m_clr1);
    FillTriangle(hDC, lower, marker.m_clr2);
  } else {
    ::FillRect(hDC, &sq, *marker.m_pBrush1);
  }
  // The caption starts half the width of 'o' to the right of rc.left.
  return rc.left + ext.cx / 2;
}

void CMyTabCtrl::DrawCaption(HDC hDC, int nTab, RECT rc, const CString& strCaption, UINT nFlags) const {
  rc.left = DrawTabMarker(hDC, rc, nTab);
  // A line break in the caption turns off DT_SINGLELINE, so DrawTextW honours the breaks.
  if (strCaption.Find(L'\n') >= 0 || strCaption.Find(L'\r') >= 0) nFlags &= ~static_cast<UINT>(DT_SINGLELINE);
  ::DrawTextW(hDC, strCaption, strCaption.GetLength(), &rc, nFlags);
}

void CMyTabCtrl::DrawItem(const DRAWITEMSTRUCT* pDraw) {
  const int nTab = static_cast<int>(pDraw->itemID);
  if (nTab < 0) return;
  const BOOL bSelected = nTab == GetCurSel();
  const BOOL bBottom = (GetStyle() & TCS_BOTTOM) != 0;
  const UINT kSelFlags = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  const UINT kOtherFlags = DT_CENTER | DT_BOTTOM | DT_SINGLELINE;

  // The caption is read into a 256-character buffer, so longer captions are cut.
  wchar_t buf[256] = {};
  TCITEMW item = {};
  item.mask = TCIF_TEXT | TCIF_IMAGE;
  item.pszText = buf;
  item.cchTextMax = 256;
  GetItem(nTab, &item);
  CString strCaption(buf);
  // Removes every leading underscore, not only the marker prefix that SetTabMarkerColors added.
  strCaption.TrimLeft(L'_');

  HDC hDC = pDraw->hDC;
  // SaveDC and RestoreDC undo the font, text colour and background mode chosen below.
  const int nSaved = ::SaveDC(hDC);
  const int edge = EdgeWidth();
  RECT rc = pDraw->rcItem;
  rc.top += edge;
  ::SetBkMode(hDC, TRANSPARENT);
  // Under a theme, PaintTab has already painted the background, so only the unthemed path fills
  // it.
  if (!m_bThemed) ::FillRect(hDC, &rc, m_brFace);

  HIMAGELIST hImages = GetImageList();
  if (hImages && item.iImage >= 0) {
    SIZE blank = {0, 0};
    ::GetTextExtentPoint32W(hDC, L" ", 1, &blank);
    // The icon sits one space width in from the left, and the caption follows it.
    rc.left += blank.cx;
    ::ImageList_Draw(hImages, item.iImage, hDC, rc.left, rc.top, ILD_TRANSPARENT);
    int cx = 0, cy = 0;
    ::ImageList_GetIconSize(hImages, &cx, &cy);
    rc.left += cx;
  }

  // A disabled tab is drawn twice for an embossed look: first in the highlight colour, then in
  // grey one pixel up and left. When it is selected, its rectangle is first moved up one edge and
  // shortened by two.
  if (!IsTabEnabled(nTab)) {
    if (bSelected || (pDraw->itemState & ODS_SELECTED)) {
      rc.top -= edge;
      rc.bottom -= 2 * edge;
    }
    if (m_fontSel.GetSafeHandle()) ::SelectObject(hDC, m_fontSel);
    ::SetTextColor(hDC, ::GetSysColor(COLOR_3DHILIGHT));
    DrawCaption(hDC, nTab, rc, strCaption, kOtherFlags);
    ::OffsetRect(&rc, -1, -1);
    ::SetTextColor(hDC, ::GetSysColor(COLOR_GRAYTEXT));
    DrawCaption(hDC, nTab, rc, strCaption, kOtherFlags);
  } else if (bSelected) {
    const size_t i = static_cast<size_t>(nTab);
    ::SetTextColor(hDC, i < m_arrSelColors.size() ? m_arrSelColors[i] : m_clrSelText);
    if (m_fontSel.GetSafeHandle()) ::SelectObject(hDC, m_fontSel);
    // The selected caption moves one edge: down for bottom tabs, up otherwise.
    rc.top += bBottom ? edge : -edge;
    DrawCaption(hDC, nTab, rc, strCaption, kSelFlags);
  } else {
    const size_t i = static_cast<size_t>(nTab);
    ::SetTextColor(hDC, i < m_arrColors.size() ? m_arrColors[i] : m_clrText);
    if (m_fontNormal.GetSafeHandle()) ::SelectObject(hDC, m_fontNormal);
    if (bBottom) rc.bottom -= edge;
    DrawCaption(hDC, nTab, rc, strCaption, kOtherFlags);
  }
  ::RestoreDC(hDC, nSaved);
}

LRESULT CMyTabCtrl::OnReflectDrawItem(WPARAM, LPARAM lParam) {
  DrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
  return TRUE;
}

void CMyTabCtrl::DrawGradientTab(HDC hDC, const RECT& rc) const {
  const int nHeight = rc.bottom - rc.top;
  if (nHeight <= 0) return;
  // Sixty-four brushes shade from near white toward RGB(222, 232, 238). Row j uses brush
  // 63*(j+1)/nHeight, so the last row always takes brush 63, and with nHeight 20 the first row
  // takes brush 3.
  HBRUSH brushes[64];
  for (int i = 0; i < 64; ++i) brushes[i] = ::CreateSolidBrush(RGB(253 - i / 2, 253 - i / 3, 253 - i / 4));
  for (int j = 0; j < nHeight; ++j) {
    // Rows 0 and 1 are inset by 4 and 3 px to round the top corners.
    const int inset = j == 0 ? 4 : (j == 1 ? 3 : 0);
    RECT row = {rc.left + inset, rc.top + j, rc.right - inset, rc.top + j + 1};
    ::FillRect(hDC, &row, brushes[63 * (j + 1) / nHeight]);
  }
  for (HBRUSH h : brushes) ::DeleteObject(h);
}

void CMyTabCtrl::DrawTabFrame(HDC hDC, RECT rc, BOOL bSelected) const {
  // A selected frame is one pixel wider on each side and one pixel taller. Others are one pixel
  // narrower on each side.
  if (bSelected) {
    ::InflateRect(&rc, 1, 0);
    rc.top -= 1;
  } else {
    ::InflateRect(&rc, -1, 0);
  }
  CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_GRAYTEXT));
  HGDIOBJ hOld = ::SelectObject(hDC, pen);
  const int right = rc.right - 1;
  // An open path runs up the left side, across the top with bevelled corners and down the right.
  // The bottom stays open.
  const POINT path[6] = {{rc.left, rc.bottom}, {rc.left, rc.top + 2}, {rc.left + 3, rc.top},
                         {right - 3, rc.top},  {right, rc.top + 2},   {right, rc.bottom}};
  ::Polyline(hDC, path, 6);
  ::SelectObject(hDC, hOld);
}

void CMyTabCtrl::PaintTab(HDC hDC, DRAWITEMSTRUCT& dis, int nTab, BOOL bSelected) {
  const HBRUSH hFace = ::GetSysColorBrush(COLOR_BTNFACE);
  RECT rc;
  GetItemRect(nTab, &rc);
  ::FillRect(hDC, &rc, hFace);
  dis.itemID = static_cast<UINT>(nTab);
  dis.itemState = bSelected ? ODS_SELECTED : 0;
  if (bSelected) {
    // The selected tab grows one pixel left and down and moves one pixel left and up. Its caption
    // rectangle reaches 4 px above and 2 px below, while other captions sit 2 px in from the top
    // and bottom.
    RECT grown = {rc.left - 1, rc.top, rc.right, rc.bottom + 1};
    ::FillRect(hDC, &grown, hFace);
    ::OffsetRect(&rc, -1, 0);
    rc.top -= 1;
    DrawGradientTab(hDC, rc);
    dis.rcItem = {rc.left, rc.top - 4, rc.right, rc.bottom + 2};
    DrawItem(&dis);
    DrawTabFrame(hDC, rc, TRUE);
  } else {
    DrawGradientTab(hDC, rc);
    dis.rcItem = {rc.left, rc.top + 2, rc.right, rc.bottom - 2};
    DrawItem(&dis);
    ::OffsetRect(&rc, -1, 0);
    DrawTabFrame(hDC, rc, FALSE);
  }
}

void CMyTabCtrl::OnPaint() {
  if (!m_bThemed) {
    Default();  // the system frame with DrawItem for each tab
    return;
  }
  CPaintDC dc(this);
  HDC hDC = dc.GetSafeHdc();
  // The control font is selected, so measuring and drawing have a font when no tab font was
  // created.
  HGDIOBJ hOldFont = ::SelectObject(hDC, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
  DRAWITEMSTRUCT dis = {};
  dis.CtlType = ODT_TAB;
  dis.CtlID = static_cast<UINT>(GetDlgCtrlID());
  dis.itemAction = ODA_DRAWENTIRE;
  dis.hwndItem = m_hWnd;
  dis.hDC = hDC;

  RECT rcClient, rcPage;
  GetClientRect(&rcClient);
  rcPage = rcClient;
  AdjustRect(FALSE, &rcPage);
  RECT rcFrame = rcClient;
  // The page frame starts 2 px above the page rectangle that AdjustRect derives from the client
  // area.
  rcFrame.top = rcPage.top - 2;
  ::FillRect(hDC, &rcFrame, ::GetSysColorBrush(COLOR_BTNFACE));
  ::DrawEdge(hDC, &rcFrame, BDR_SUNKENOUTER, BF_RECT);  // shadow top-left, highlight bottom-right

  const int nCount = GetItemCount();
  // The strip above the page is filled only when there are tabs.
  if (nCount > 0) {
    RECT rcStrip = rcClient;
    rcStrip.bottom = rcPage.top - 2;
    ::FillRect(hDC, &rcStrip, m_brFace);
  }
  const int nSel = GetCurSel();
  // Unselected tabs are painted right to left, and the selected tab last, so its larger rectangle
  // lies over its neighbours.
  for (int i = nCount - 1; i >= 0; --i)
    if (i != nSel) PaintTab(hDC, dis, i, FALSE);
  if (nSel >= 0 && nSel < nCount) PaintTab(hDC, dis, nSel, TRUE);
  ::SelectObject(hDC, hOldFont);
}
