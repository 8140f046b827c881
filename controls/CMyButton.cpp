#include "controls/CMyButton.h"

#include "platform/CDC.h"
#include "controls/MouseForward.h"
#include "controls/UxThemeApi.h"

#include <vsstyle.h>

namespace {

// Button types whose caption the themed paint draws itself.
bool IsSelfDrawnType(DWORD dwStyle) {
  switch (dwStyle & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_AUTO3STATE:
    case BS_AUTORADIOBUTTON:
      return true;
    default:
      return false;
  }
}

// The themed caption starts past the check box or radio circle.
constexpr int kCaptionIndentX = 17;
constexpr int kCaptionIndentY = 2;

}  // namespace

CMyButton::CMyButton() { m_brNull.CreateStockObject(NULL_BRUSH); }

CMyButton::~CMyButton() = default;

const MessageMap* CMyButton::GetMessageMap() const {
  static const MessageMap kMap(CButton::GetMessageMap(),
                               {
                                   ForwardMouseEntry(WM_MOUSEMOVE, false),
                                   ForwardMouseEntry(WM_MOUSEHOVER, false),
                                   msg::ReflectNotify(NM_CUSTOMDRAW, &CMyButton::OnCustomDraw),
                                   msg::Message<WM_TRACK_CHANGES>(&CMyButton::OnTrackChanges),
                                   msg::ReflectCtlColor(&CMyButton::CtlColor),
                               });
  return &kMap;
}

BOOL CMyButton::IsModified() const {
  if (!m_nTrackMode) return FALSE;
  int nCheck = GetCheck();
  if (IsCheckBoxKind()) return nCheck != m_nSavedCheck;
  // A change of a radio group shows on the button that was checked.
  return m_nSavedCheck == 1 && nCheck != 1;
}

COLORREF CMyButton::CaptionColor() const {
  if (m_nTrackMode && IsModified()) return m_clrChanged;
  return UnchangedColor(IsWindowEnabled());
}

LRESULT CMyButton::OnTrackChanges(WPARAM wParam, LPARAM lParam) {
  switch (wParam) {
    case TRACK_RESET:
      m_nTrackMode = 0;
      m_nSavedCheck = 0;
      return 1;
    case TRACK_REMEMBER:
      m_nTrackMode = 1;
      m_clrChanged = static_cast<COLORREF>(lParam);
      m_nSavedCheck = GetCheck();
      return 1;
    case TRACK_SET_COLOR:
    case TRACK_SET_DISABLED_COLOR:
      return SetTrackColor(wParam, lParam);
    case TRACK_GET_SAVED:
      return m_nSavedCheck;
    case TRACK_IS_MODIFIED:
      return IsModified();
    case TRACK_GET_TEXT_WIDTH:
      return m_rcCaption.right - m_rcCaption.left;
    default:
      return 0;
  }
}

// The box or circle in front of the caption. Some systems draw it before asking for the
// caption and some after, so skipping their caption must not cost the box.
void CMyButton::DrawThemedGlyph(HTHEME hTheme, const NMCUSTOMDRAW* pDraw) {
  const DWORD dwType = GetStyle() & BS_TYPEMASK;
  const bool bRadio = dwType == BS_AUTORADIOBUTTON;
  const int nCheck = GetCheck();
  // Four states per check state: normal, hot, pressed, disabled.
  int nState = 1 + 4 * (nCheck == BST_CHECKED ? 1 : nCheck == BST_INDETERMINATE && !bRadio ? 2 : 0);
  if (!IsWindowEnabled()) {
    nState += 3;
  } else if (pDraw->uItemState & CDIS_SELECTED) {
    nState += 2;
  } else if (pDraw->uItemState & CDIS_HOT) {
    nState += 1;
  }
  const int nPart = bRadio ? BP_RADIOBUTTON : BP_CHECKBOX;
  SIZE size = {13, 13};
  uxtheme::GetThemePartSize(hTheme, pDraw->hdc, nPart, nState, &size);
  RECT rcBox;
  rcBox.left = pDraw->rc.left;
  rcBox.top = pDraw->rc.top + (pDraw->rc.bottom - pDraw->rc.top - size.cy) / 2;
  rcBox.right = rcBox.left + size.cx;
  rcBox.bottom = rcBox.top + size.cy;
  uxtheme::DrawThemeBackground(hTheme, pDraw->hdc, nPart, nState, &rcBox, nullptr);
}

void CMyButton::DrawThemedCaption(const NMCUSTOMDRAW* pDraw) {
  CString strText = GetWindowText().Left(259);
  HDC hDC = pDraw->hdc;
  COLORREF clrOld = ::SetTextColor(hDC, CaptionColor());
  int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
  RECT rc = m_rcCaption;
  ::DrawTextW(hDC, strText, strText.GetLength(), &rc, DT_HIDEPREFIX | DT_BOTTOM);
  if (pDraw->uItemState & CDIS_FOCUS) ::DrawFocusRect(hDC, &m_rcCaption);
  ::SetBkMode(hDC, nOldMode);
  ::SetTextColor(hDC, clrOld);
}

void CMyButton::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = CDRF_DODEFAULT;
  HTHEME hTheme = uxtheme::OpenThemeData(m_hWnd, L"BUTTON");
  if (!hTheme) return;  // classic look: the colour handler supplies the text colour
  auto* pDraw = reinterpret_cast<NMCUSTOMDRAW*>(pNMHDR);
  if (pDraw->dwDrawStage == CDDS_PREPAINT) {
    m_rcCaption = pDraw->rc;
    m_rcCaption.left += kCaptionIndentX;
    m_rcCaption.top += kCaptionIndentY;
    if (IsSelfDrawnType(GetStyle())) {
      DrawThemedGlyph(hTheme, pDraw);
      DrawThemedCaption(pDraw);
      *pResult = CDRF_SKIPDEFAULT;
    }
  }
  uxtheme::CloseThemeData(hTheme);
}

HBRUSH CMyButton::CtlColor(CDC* pDC, UINT) {
  // The same colours as the themed caption, so both looks agree.
  pDC->SetTextColor(CaptionColor());
  pDC->SetBkMode(TRANSPARENT);
  return m_brNull;
}
