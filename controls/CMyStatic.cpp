/*
 * Colours a static label by change-tracking state, driven by WM_TRACK_CHANGES commands.
 * TRACK_REMEMBER takes a snapshot of the value text and of whether the font is bold. Each later
 * reflected colour message compares the current state with that snapshot and picks the changed or
 * the unchanged colour. Labels with a remembered text compare texts, and labels without one watch
 * their font weight. IsModified answers the same question for callers, and mouse moves and
 * left-button messages are registered with ForwardMouseEntry.
 */
#include "controls/CMyStatic.h"

#include "platform/CDC.h"
#include "controls/MouseForward.h"

// The null brush returned by the colour handlers leaves the background unpainted behind the text.
CMyStatic::CMyStatic() { m_brNull.CreateStockObject(NULL_BRUSH); }

CMyStatic::~CMyStatic() = default;

const MessageMap* CMyStatic::GetMessageMap() const {
  static const MessageMap kMap(CStatic::GetMessageMap(), {
                                                             ForwardMouseEntry(WM_MOUSEMOVE, true),
                                                             ForwardMouseEntry(WM_LBUTTONDOWN, true),
                                                             ForwardMouseEntry(WM_LBUTTONUP, true),
                                                             msg::ReflectCtlColor(&CMyStatic::CtlColor),
                                                             msg::Message<WM_TRACK_CHANGES>(&CMyStatic::OnTrackChanges),
                                                         });
  return &kMap;
}

int CMyStatic::CurrentFontWeight() const {
  HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  LOGFONTW lf = {};
  // A label with no font, or a font that cannot be read, reports weight 0, which counts as not
  // bold.
  if (!hFont || !::GetObjectW(hFont, sizeof(lf), &lf)) return 0;
  return lf.lfWeight;
}

BOOL CMyStatic::IsModified() const {
  // Order matters. With a remembered text, only the text comparison decides. Without one, a lost
  // bold or, in compare mode 1, differing compare strings make the label modified.
  if (!m_nTrackMode) return FALSE;
  if (!m_strSaved.IsEmpty()) return m_strText != m_strSaved;
  if (HasLostBold()) return TRUE;
  return m_nCompareMode == 1 && m_strCompare1 != m_strCompare2;
}

void CMyStatic::Remember(COLORREF clrChanged) {
  m_nTrackMode = 1;
  m_clrChanged = clrChanged;
  // Only a weight of exactly 700 (FW_BOLD) is kept. Any other weight stores 0, so HasLostBold
  // stays false for labels that were not bold.
  m_nSavedWeight = CurrentFontWeight() == 700 ? 700 : 0;
  // An empty value text leaves m_strSaved empty, so the label is tracked by its font weight.
  // Emptying m_strShown makes the next colour pass rebuild the window text.
  if (!m_strText.IsEmpty()) {
    m_strSaved = m_strText;
    m_strShown.Empty();
    SetWindowText(m_strText);
  }
}

LRESULT CMyStatic::OnTrackChanges(WPARAM wParam, LPARAM lParam) {
  // Only the text commands read lParam as a CString pointer. TRACK_REMEMBER and
  // TRACK_SET_COMPARE_MODE read it as a number.
  const CString* pText = reinterpret_cast<const CString*>(lParam);
  switch (wParam) {
    case TRACK_RESET:
      m_nTrackMode = 0;
      m_nSavedWeight = 0;
      m_strSaved.Empty();
      return 1;
    case TRACK_REMEMBER:
      Remember(static_cast<COLORREF>(lParam));
      return 1;
    case TRACK_SET_COLOR:
    case TRACK_SET_DISABLED_COLOR:
      return SetTrackColor(wParam, lParam);
    case TRACK_SET_TEXT:
      if (pText) m_strText = *pText;
      // The repaint leads to CtlColor, which turns the new m_strText into the window text.
      Invalidate(TRUE);
      return 0;
    case TRACK_SET_SAVED_TEXT:
      if (pText) m_strSaved = *pText;
      m_strShown.Empty();
      return 0;
    case TRACK_SET_COMPARE_MODE:
      m_nCompareMode = static_cast<int>(lParam);
      return 1;
    case TRACK_SET_COMPARE1:
      if (pText) m_strCompare1 = *pText;
      return 1;
    case TRACK_SET_COMPARE2:
      if (pText) m_strCompare2 = *pText;
      return 1;
    case TRACK_GET_COMPARE1:
      // Returns the member's address, which is valid only while this label exists.
      return reinterpret_cast<LRESULT>(&m_strCompare1);
    case TRACK_GET_COMPARE2:
      return reinterpret_cast<LRESULT>(&m_strCompare2);
    case TRACK_COMPARE_EQUAL:
      return m_strCompare1 == m_strCompare2 ? 1 : 0;
    case TRACK_GET_SAVED:
      if (CString* pOut = reinterpret_cast<CString*>(lParam)) *pOut = m_strSaved;
      return 1;
    case TRACK_IS_MODIFIED:
      return IsModified();
    default:
      return 0;
  }
}

void CMyStatic::SetDrawColor(CDC* pDC) const {
  pDC->SetTextColor(IsWindowEnabled() ? m_clrChanged : m_clrDisabled);
  pDC->SetBkMode(TRANSPARENT);
}

// A value label stays empty while its value equals the remembered one and shows the
// remembered value in the changed colour while they differ.
HBRUSH CMyStatic::ColorWithSavedText(CDC* pDC) {
  // Example: the saved text is "5" and the text becomes "7". The first pass sees text differing
  // from shown, sets the window text to "5", repaints and returns null. The next pass finds them
  // equal and draws "5" in the changed colour. A text of "5" again gives an empty window text.
  if (m_strText != m_strShown) {
    m_strShown = m_strText;
    SetWindowText(m_strText == m_strSaved ? CString() : m_strSaved);
    Invalidate(TRUE);
    return nullptr;
  }
  if (m_strText != m_strSaved) SetDrawColor(pDC);
  return m_brNull;
}

// A tick label that was bold when remembered turns to the changed colour once it is not.
HBRUSH CMyStatic::ColorWithoutSavedText(CDC* pDC) {
  // While the font is still bold, a repaint is armed. The first pass after the bold is lost spends
  // it on one full invalidate, and later passes only set the colour.
  if (!HasLostBold()) {
    m_bRepaintPending = 1;
    return nullptr;
  }
  if (m_bRepaintPending) {
    m_bRepaintPending = 0;
    Invalidate(TRUE);
    return nullptr;
  }
  SetDrawColor(pDC);
  return m_brNull;
}

HBRUSH CMyStatic::CtlColor(CDC* pDC, UINT) {
  const BOOL bEnabled = IsWindowEnabled();
  if (!m_nTrackMode) {
    // An untracked label gets UnchangedColor for its enabled state.
    pDC->SetTextColor(UnchangedColor(bEnabled));
    return nullptr;  // the parent's colour handling runs after this
  }
  // Compare mode 1 sets the changed colour for an enabled label before the per-kind handler runs.
  // That handler may still return null.
  if (m_nCompareMode == 1 && m_strCompare1 != m_strCompare2 && bEnabled) {
    pDC->SetTextColor(m_clrChanged);
    pDC->SetBkMode(TRANSPARENT);
  }
  return m_strSaved.IsEmpty() ? ColorWithoutSavedText(pDC) : ColorWithSavedText(pDC);
}
