/*
 * Builds a message box from a text, a caption, a style word and a parameter block. The constructor
 * decodes the style into a button set, check-box choice and default button, loads captions, font
 * and icon, then Layout places every control in pixels as CXDialogItem entries and fixes the box
 * size. BuildTemplate later turns the items into a DLGTEMPLATE in global memory, converting pixels
 * to dialog units with the base units read by SetUpMetrics.
 */
#include "core/CXDialogTemplate.h"

#include <algorithm>
#include <cstddef>

#include "platform/CFont.h"
#include "platform/system/GlobalMemory.h"
#include "res/core_ids.h"

namespace {

constexpr int kMaxCaption = 99;
constexpr int kMaxText = 65535;
constexpr int kMaxTitle = 1023;
constexpr int kMaxCallerButtons = 4;
constexpr DWORD kBoxStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;

struct SlotText {
  const wchar_t* pszBuiltIn;
  UINT nStringId;
};
// One entry per slot: the built-in caption and the string-resource id that SetUpCaptions tries in
// its place.
const SlotText kSlots[kXmbSlotCount] = {
    {L"&Abort", IDS_XMSGBOX_ABORT},
    {L"Cancel", IDS_XMSGBOX_CANCEL},
    {L"&Continue", IDS_XMSGBOX_CONTINUE},
    {L"Don't ask me again", IDS_XMSGBOX_DONT_ASK},
    {L"Don't tell me again", IDS_XMSGBOX_DONT_TELL},
    {L"Don't show again", IDS_XMSGBOX_DONT_SHOW},
    {L"&Help", IDS_XMSGBOX_HELP},
    {L"&Ignore", IDS_XMSGBOX_IGNORE},
    {L"I&gnore All", IDS_XMSGBOX_IGNORE_ALL},
    {L"&No", IDS_XMSGBOX_NO},
    {L"N&o to All", IDS_XMSGBOX_NO_TO_ALL},
    {L"OK", IDS_XMSGBOX_OK},
    {L"Re&port", IDS_XMSGBOX_REPORT},
    {L"&Retry", IDS_XMSGBOX_RETRY},
    {L"&Skip", IDS_XMSGBOX_SKIP},
    {L"S&kip All", IDS_XMSGBOX_SKIP_ALL},
    {L"&Try Again", IDS_XMSGBOX_TRYAGAIN},
    {L"&Yes", IDS_XMSGBOX_YES},
    {L"Y&es to All", IDS_XMSGBOX_YES_TO_ALL},
};

CString Limit(const CString& str, int nMax) { return str.GetLength() > nMax ? str.Left(nMax) : str; }

// Sets 1, 3, 5 and 6 are the standard MB_OKCANCEL, MB_YESNOCANCEL, MB_RETRYCANCEL and
// MB_CANCELTRYCONTINUE, each of which has a Cancel button in SetButtons.
bool HasCancel(int nSet) { return nSet == 1 || nSet == 3 || nSet == 5 || nSet == 6 || nSet == 8 || nSet == 9; }

}  // namespace

CXDialogTemplate::CXDialogTemplate(HWND hWndOwner, LPCWSTR pszText, LPCWSTR pszCaption, UINT nStyle,
                                   const MsgBoxParams& params, CFont* pFont)
    : m_nAnswerLine(params.nAnswerLine),
      m_nAutoCloseSeconds(params.nAutoCloseSeconds),
      m_nLockSeconds(params.nLockSeconds),
      m_nPosX(params.nPosX),
      m_nPosY(params.nPosY),
      m_nOptionBits(params.nOptionBits),
      m_hStringModule(params.hStringModule),
      m_pfnReport(params.pfnReport),
      m_nReportData(params.nReportData),
      m_nHelpContextId(params.nHelpContextId),
      m_crText(params.crTextColor),
      m_crBack(params.crBackColor),
      m_nStyle(nStyle),
      m_hWndOwner(hWndOwner) {
  m_strMessage = Limit(LoadText(pszText), kMaxText);
  m_strCaption = Limit(LoadText(pszCaption), kMaxText);
  m_strAnswerVendor = Limit(params.szAnswerStoreVendor, MAX_PATH - 1);
  m_strAnswerSource = params.pszAnswerSource ? params.pszAnswerSource : L"";

  m_nButtonSet = static_cast<int>(nStyle & kXmbButtonSetMask);
  // Set numbers past the last known set fall back to the single OK button.
  if (m_nButtonSet > kXmbIgnoreIgnoreAllCancel) m_nButtonSet = MB_OK;
  if (m_nButtonSet == MB_OK) m_nFlags |= kFlagSetOk;
  if (HasCancel(m_nButtonSet)) m_nFlags |= kFlagHasCancel;
  // Only one check box is shown: ask takes precedence over tell, and tell over show.
  if (nStyle & kXmbDontAskAgain)
    m_nFlags |= kFlagCheckAsk;
  else if (nStyle & kXmbDontTellAgain)
    m_nFlags |= kFlagCheckTell;
  else if (nStyle & kXmbDontShowAgain)
    m_nFlags |= kFlagCheckShow;
  // The default-button bits become a 1-based place in the row: a masked value of 0x100 gives 2.
  // AddButtonRow resets it to 1 when the row is shorter.
  m_nDefaultButton = static_cast<int>((nStyle & kXmbDefButtonMask) >> 8) + 1;

  // Order matters: Layout measures text with these captions and this font, moves the text for the
  // icon, and uses the brush to choose the gap above the buttons.
  SetUpCaptions(params);
  CreateBoxFont(pFont);
  SetUpMetrics();
  LoadBoxIcon(params);
  // -1 means no background colour was given; the Vista look still gets a window-colour brush.
  if (m_crBack != static_cast<COLORREF>(-1))
    m_hBrush = ::CreateSolidBrush(m_crBack);
  else if (m_nOptionBits & kXmbOptVistaLook)
    m_hBrush = ::CreateSolidBrush(::GetSysColor(COLOR_WINDOW));
  Layout(params);
}

CXDialogTemplate::~CXDialogTemplate() {
  if (m_hFont) ::DeleteObject(m_hFont);
  if (m_hBrush) ::DeleteObject(m_hBrush);
}

CString CXDialogTemplate::LoadText(LPCWSTR pszTextOrId) const {
  // Null gives an empty text; a value IS_INTRESOURCE accepts is a string id loaded from
  // m_hStringModule, or from the executable when none was given, and a missing string also comes
  // back empty.
  if (!pszTextOrId) return CString();
  if (!IS_INTRESOURCE(pszTextOrId)) return CString(pszTextOrId);
  CString str;
  str.LoadString(m_hStringModule ? m_hStringModule : ::GetModuleHandleW(nullptr),
                 static_cast<UINT>(reinterpret_cast<ULONG_PTR>(pszTextOrId)));
  return str;
}

void CXDialogTemplate::SetUpCaptions(const MsgBoxParams& params) {
  // Each slot starts with its built-in caption and keeps it whenever the lookup below comes back
  // empty.
  for (int i = 0; i < kXmbSlotCount; ++i) m_strCaptions[i] = kSlots[i].pszBuiltIn;
  CString strReport;
  // The Report caption comes from its string id first, then from the text in params; the loop
  // below skips this slot.
  if (params.nReportCaptionStringId) strReport = LoadText(MAKEINTRESOURCEW(params.nReportCaptionStringId));
  if (strReport.IsEmpty()) strReport = params.szReportCaption;
  if (!strReport.IsEmpty()) m_strCaptions[kXmbSlotReport] = Limit(strReport, kMaxCaption);

  for (int i = 0; i < kXmbSlotCount; ++i) {
    if (i == kXmbSlotReport) continue;
    CString str;
    // Caller captions replace the string-table lookup; kXmbNoCaptionLookup skips the lookup and
    // keeps the built-ins.
    if (params.bUseOwnCaptions)
      str = params.szOwnCaptions[i];
    else if (!(m_nStyle & kXmbNoCaptionLookup))
      str = LoadText(MAKEINTRESOURCEW(kSlots[i].nStringId));
    if (!str.IsEmpty()) m_strCaptions[i] = Limit(str, kMaxCaption);
  }
}

void CXDialogTemplate::CreateBoxFont(CFont* pFont) {
  LOGFONTW lf = {};
  // A caller's font is copied through its LOGFONT so the box owns a handle of its own, deleted in
  // the destructor.
  if (pFont && pFont->GetSafeHandle() && pFont->GetLogFont(&lf)) {
    m_hFont = ::CreateFontIndirectW(&lf);
    return;
  }
  // The structure as it was before Windows Vista, which every version fills.
  NONCLIENTMETRICSW ncm = {};
  ncm.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);
  // When the call fails m_hFont stays null and Layout measures with the screen DC's current font.
  if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0))
    m_hFont = ::CreateFontIndirectW(&ncm.lfMessageFont);
}

void CXDialogTemplate::SetUpMetrics() {
  LONG units = ::GetDialogBaseUnits();
  // At least 1, as pixels are divided by these when converted to dialog units.
  m_nBaseX = std::max<int>(1, LOWORD(units));
  m_nBaseY = std::max<int>(1, HIWORD(units));
  bool bVista = (m_nOptionBits & kXmbOptVistaLook) != 0;
  // With base units 8 x 16 a button is MulDiv(38, 8, 4) = 76 by MulDiv(12, 16, 8) = 24 pixels, or
  // 88 by 26 with the Vista look.
  m_nButtonWidth = ::MulDiv(38, m_nBaseX, 4) + (bVista ? ::MulDiv(6, m_nBaseX, 4) : 0);
  m_nButtonHeight = ::MulDiv(12, m_nBaseY, 8) + (bVista ? ::MulDiv(1, m_nBaseY, 8) : 0);
  m_nTimeoutExtra = ::MulDiv(13, m_nBaseX, 4);
  m_nCheckHeight = ::MulDiv(10, m_nBaseY, 8);
}

void CXDialogTemplate::LoadBoxIcon(const MsgBoxParams& params) {
  // An icon resource id wins over a resource name, both loaded from hIconModule or the executable;
  // without either, the style's icon bits pick a system icon, and any unlisted non-zero value gets
  // the exclamation icon.
  HINSTANCE hModule = params.hIconModule ? params.hIconModule : ::GetModuleHandleW(nullptr);
  if (params.nIconResId) {
    m_hIcon = ::LoadIconW(hModule, MAKEINTRESOURCEW(params.nIconResId));
  } else if (params.szIconResName[0]) {
    m_hIcon = ::LoadIconW(hModule, params.szIconResName);
  } else {
    switch (m_nStyle & kXmbIconMask) {
      case 0:
        break;
      case MB_ICONSTOP:
        m_hIcon = ::LoadIconW(nullptr, IDI_HAND);
        break;
      case MB_ICONQUESTION:
        m_hIcon = ::LoadIconW(nullptr, IDI_QUESTION);
        break;
      case MB_ICONINFORMATION:
        m_hIcon = ::LoadIconW(nullptr, IDI_ASTERISK);
        break;
      default:
        m_hIcon = ::LoadIconW(nullptr, IDI_EXCLAMATION);
        break;
    }
  }
  // The size is the system icon size, whatever icon was loaded.
  if (m_hIcon) m_sizeIcon = {::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)};
}

// The buttons of the style's set, left to right.
std::vector<CXDialogTemplate::ButtonSpec> CXDialogTemplate::SetButtons() const {
  // To-all buttons are placed only in Yes/No sets, each right after its own answer: MB_YESNO with
  // both bits gives Yes, Yes to All, No, No to All.
  bool bYesAll = (m_nStyle & kXmbYesToAll) != 0, bNoAll = (m_nStyle & kXmbNoToAll) != 0;
  std::vector<ButtonSpec> b;
  switch (m_nButtonSet) {
    case MB_OKCANCEL:
      b = {{IDOK, kXmbSlotOk}, {IDCANCEL, kXmbSlotCancel}};
      break;
    case MB_ABORTRETRYIGNORE:
      b = {{IDABORT, kXmbSlotAbort}, {IDRETRY, kXmbSlotRetry}, {IDIGNORE, kXmbSlotIgnore}};
      break;
    case MB_YESNOCANCEL:
    case MB_YESNO:
      b.push_back({IDYES, kXmbSlotYes});
      if (bYesAll) b.push_back({kXmbIdYesToAll, kXmbSlotYesToAll});
      b.push_back({IDNO, kXmbSlotNo});
      if (bNoAll) b.push_back({kXmbIdNoToAll, kXmbSlotNoToAll});
      if (m_nButtonSet == MB_YESNOCANCEL) b.push_back({IDCANCEL, kXmbSlotCancel});
      break;
    case MB_RETRYCANCEL:
      b = {{IDRETRY, kXmbSlotRetry}, {IDCANCEL, kXmbSlotCancel}};
      break;
    case MB_CANCELTRYCONTINUE:
      b = {{IDCANCEL, kXmbSlotCancel}, {IDTRYAGAIN, kXmbSlotTryAgain}, {IDCONTINUE, kXmbSlotContinue}};
      break;
    case kXmbContinueAbort:
      b = {{IDCONTINUE, kXmbSlotContinue}, {IDABORT, kXmbSlotAbort}};
      break;
    case kXmbSkipSkipAllCancel:
      b = {{kXmbIdSkip, kXmbSlotSkip}, {kXmbIdSkipAll, kXmbSlotSkipAll}, {IDCANCEL, kXmbSlotCancel}};
      break;
    case kXmbIgnoreIgnoreAllCancel:
      b = {{IDIGNORE, kXmbSlotIgnore}, {kXmbIdIgnoreAll, kXmbSlotIgnoreAll}, {IDCANCEL, kXmbSlotCancel}};
      break;
    default:
      b = {{IDOK, kXmbSlotOk}};
      break;
  }
  return b;
}

std::vector<CString> CXDialogTemplate::CallerButtons(const MsgBoxParams& params) const {
  CString strList;
  // The string resource wins; an empty result falls back to szButtonList cut to MAX_PATH - 1
  // characters.
  if (params.nButtonListStringId) strList = LoadText(MAKEINTRESOURCEW(params.nButtonListStringId));
  if (strList.IsEmpty()) strList = Limit(params.szButtonList, MAX_PATH - 1);
  std::vector<CString> captions;
  int nStart = 0;
  // Splits on newlines into at most four captions of up to 99 characters: "Save\nQuit" gives two.
  // An empty list gives none.
  while (!strList.IsEmpty() && nStart <= strList.GetLength() && static_cast<int>(captions.size()) < kMaxCallerButtons) {
    int nEnd = strList.Find(L'\n', nStart);
    if (nEnd < 0) nEnd = strList.GetLength();
    captions.push_back(Limit(strList.Mid(nStart, nEnd - nStart), kMaxCaption));
    nStart = nEnd + 1;
  }
  return captions;
}

// Measures in the DC's selected font; Layout selects the box font before calling it.
int CXDialogTemplate::TextWidth(HDC hdc, const CString& str) const {
  RECT rc = {0, 0, 0, 0};
  ::DrawTextW(hdc, str, -1, &rc, DT_CALCRECT | DT_SINGLELINE);
  return rc.right - rc.left;
}

void CXDialogTemplate::Layout(const MsgBoxParams& params) {
  HDC hdc = ::GetDC(nullptr);
  HGDIOBJ hOldFont = m_hFont ? ::SelectObject(hdc, m_hFont) : nullptr;
  bool bVista = (m_nOptionBits & kXmbOptVistaLook) != 0;
  int nExtra = m_nAutoCloseSeconds ? m_nTimeoutExtra : 0;
  // A slot's width is its text plus 20 pixels, never under the button width, plus countdown room
  // when the box closes itself: a 90-pixel caption gives 110, or 136 with auto-close at base width
  // 8.
  for (int i = 0; i < kXmbSlotCount; ++i)
    m_nCaptionWidths[i] = std::max(m_nButtonWidth, TextWidth(hdc, m_strCaptions[i]) + 20) + nExtra;

  // The message, word-wrapped into the greatest text width.
  int nScreen = ::GetSystemMetrics(SM_CXSCREEN);
  // On a 1920-pixel screen the text may be 1040 pixels wide, 950 with the Vista look, 640 with the
  // narrow option; an icon style then takes the icon width plus 16 off that.
  int nMaxWidth = bVista ? nScreen / 2 - 10 : nScreen / 2 + 80;
  if (m_nOptionBits & kXmbOptNarrow) nMaxWidth = nScreen / 3;
  if (m_nStyle & kXmbIconMask) nMaxWidth -= ::GetSystemMetrics(SM_CXICON) + 16;
  RECT rcMeasure = {0, 0, nMaxWidth, 0};
  ::DrawTextW(hdc, m_strMessage, -1, &rcMeasure, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  int tw = rcMeasure.right, th = rcMeasure.bottom;
  RECT rcLine = {0, 0, nMaxWidth, 0};
  ::DrawTextW(hdc, L"My", -1, &rcLine, DT_CALCRECT | DT_SINGLELINE);
  int lh = rcLine.bottom;

  // The text area is tw + 12 wide and th + 13 tall (th + 29 with the Vista look), 16 in from the
  // left and 16 or 32 down.
  m_rcText = {16, bVista ? 32 : 16, tw + 28, bVista ? th + 61 : th + 29};
  RECT rcBox = {0, 0, (m_rcText.right - m_rcText.left) + 16 + (bVista ? 16 : 0), (m_rcText.bottom - m_rcText.top) + 16};
  if (rcBox.bottom < 70) rcBox.bottom = 70;

  int nIconBottom = 0;
  if (m_hIcon) {
    // The icon sits i pixels in from the top-left, the text moves right past it, and the box's
    // right edge is taken again from the moved text.
    int i = bVista ? 24 : 8;
    ::OffsetRect(&m_rcText, i + m_sizeIcon.cx, 0);
    rcBox.right = m_rcText.right + (bVista ? 24 : 8);
    RECT rcIcon = {i, i, i + m_sizeIcon.cx + 2, i + m_sizeIcon.cy + 2};
    m_items.push_back(
        std::make_unique<CXDialogItem>(CXDialogItem::STATIC, kXmbIdIcon, WS_CHILD | WS_VISIBLE, rcIcon, CString()));
    nIconBottom = rcIcon.bottom;
    // A message of several lines starts level with the icon.
    if (bVista && th > lh) ::OffsetRect(&m_rcText, 0, i - m_rcText.top);
  }
  m_items.push_back(std::make_unique<CXDialogItem>(CXDialogItem::STATIC, kXmbIdMessage,
                                                   WS_CHILD | WS_VISIBLE | SS_NOPREFIX, m_rcText, m_strMessage));

  // The row starts below the lower of text and icon, 14 pixels further with an icon or brush, else
  // 5.
  int nRowTop = std::max<int>(m_rcText.bottom, nIconBottom) + ((m_hIcon || m_hBrush) ? 14 : 5);
  AddButtonRow(hdc, params, nRowTop, &rcBox);
  m_sizeBox = {rcBox.right - rcBox.left, rcBox.bottom - rcBox.top};

  if (hOldFont) ::SelectObject(hdc, hOldFont);
  ::ReleaseDC(nullptr, hdc);
}

void CXDialogTemplate::AddButtonRow(HDC hdc, const MsgBoxParams& params, int nRowTop, RECT* prcBox) {
  struct Button {
    UINT nId;
    CString strCaption;
    int nWidth;
  };
  std::vector<Button> row;
  int nCounted = 0, nSum = 0;
  auto Add = [&](UINT nId, const CString& strCaption, int nWidth) {
    row.push_back({nId, strCaption, nWidth});
    ++nCounted;
    nSum += nWidth;
  };

  std::vector<CString> caller = CallerButtons(params);
  int nExtra = m_nAutoCloseSeconds ? m_nTimeoutExtra : 0;
  // Caller captions replace the style's whole set and take ids from kXmbIdCustom1 onwards in list
  // order.
  if (!caller.empty()) {
    for (size_t i = 0; i < caller.size(); ++i)
      Add(kXmbIdCustom1 + static_cast<UINT>(i), caller[i],
          std::max(m_nButtonWidth, TextWidth(hdc, caller[i]) + 20) + nExtra);
  } else {
    for (const ButtonSpec& b : SetButtons()) Add(b.nId, m_strCaptions[b.nSlot], m_nCaptionWidths[b.nSlot]);
    // The "to all" buttons take room in the row of sets 1-7 even where the set has no place for them.
    bool bPlaced = m_nButtonSet == MB_YESNOCANCEL || m_nButtonSet == MB_YESNO;
    if (!bPlaced && m_nButtonSet >= 1 && m_nButtonSet <= 7) {
      for (auto [bit, slot] :
           {std::pair<UINT, int>{kXmbYesToAll, kXmbSlotYesToAll}, std::pair<UINT, int>{kXmbNoToAll, kXmbSlotNoToAll}}) {
        if (m_nStyle & bit) {
          ++nCounted;
          nSum += m_nCaptionWidths[slot];
        }
      }
    }
  }
  // Help and Report, when asked for, follow either kind of row.
  if (m_nStyle & kXmbHelp) Add(kXmbIdHelp, m_strCaptions[kXmbSlotHelp], m_nCaptionWidths[kXmbSlotHelp]);
  if (m_pfnReport) Add(kXmbIdReport, m_strCaptions[kXmbSlotReport], m_nCaptionWidths[kXmbSlotReport]);

  // nCounted can exceed the placed buttons, since to-all widths are counted for sets that do not
  // place them.
  if (m_nDefaultButton > nCounted) m_nDefaultButton = 1;
  // Buttons are 6 pixels apart: three 76-pixel buttons make a 240-pixel row, so the box is at
  // least 272 wide.
  int nRowWidth = nSum + 6 * (nCounted - 1);
  int nCheckSlot = (m_nFlags & kFlagCheckAsk)    ? kXmbSlotDontAsk
                   : (m_nFlags & kFlagCheckTell) ? kXmbSlotDontTell
                   : (m_nFlags & kFlagCheckShow) ? kXmbSlotDontShow
                                                 : -1;
  // The check box is its caption slot's width plus its own height.
  int nCheckWidth = nCheckSlot >= 0 ? m_nCaptionWidths[nCheckSlot] + m_nCheckHeight : 0;

  prcBox->bottom = nRowTop + m_nButtonHeight + 12;
  prcBox->right = std::max<LONG>(prcBox->right, nRowWidth + 32);
  if (prcBox->right - prcBox->left < nCheckWidth) prcBox->right = nCheckWidth + 16;

  bool bRight = (m_nOptionBits & (kXmbOptRightAlign | kXmbOptVistaLook)) != 0;
  // Right alignment, which the Vista look implies, ends the counted row width 16 pixels from the
  // right edge; otherwise that width is centred in the box.
  int x = bRight ? prcBox->right - nRowWidth - 16 : (prcBox->right - prcBox->left - nRowWidth) / 2;
  RECT rcLast = {};
  for (size_t i = 0; i < row.size(); ++i) {
    RECT rc = {x, nRowTop, x + row[i].nWidth, nRowTop + m_nButtonHeight};
    // The button at the 1-based default place gets BS_DEFPUSHBUTTON and its id is kept in
    // m_nDefaultId.
    bool bDefault = static_cast<int>(i) + 1 == m_nDefaultButton;
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (bDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    if (bDefault) m_nDefaultId = static_cast<int>(row[i].nId);
    m_items.push_back(std::make_unique<CXDialogItem>(CXDialogItem::BUTTON, row[i].nId, dwStyle, rc, row[i].strCaption));
    rcLast = rc;
    x += row[i].nWidth + 6;
  }

  if (nCheckSlot >= 0) {
    // The check box goes 12 pixels below the buttons at x 17, and the box ends 8 pixels under it.
    int nTop = nRowTop + m_nButtonHeight + 12;
    RECT rc = {17, nTop, 17 + nCheckWidth, nTop + m_nCheckHeight};
    m_items.push_back(std::make_unique<CXDialogItem>(CXDialogItem::BUTTON, kXmbIdCheckBox,
                                                     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, rc,
                                                     m_strCaptions[nCheckSlot]));
    prcBox->bottom = rc.bottom + 8;
    if (prcBox->right < rc.right) prcBox->right = rc.right;
  }
  // A row that reaches an edge gets the usual margin beyond it.
  if (rcLast.right >= prcBox->right) prcBox->right = rcLast.right + 16;
  if (rcLast.bottom >= prcBox->bottom) prcBox->bottom = rcLast.bottom + 16;
}

HGLOBAL CXDialogTemplate::BuildTemplate() const {
  std::vector<BYTE> bytes;
  DLGTEMPLATE dt = {};
  dt.style = kBoxStyle | ((m_nStyle & kXmbSystemModal) ? DS_SYSMODAL : 0);
  dt.cdit = static_cast<WORD>(m_items.size());
  // Same conversion as the items: 400 x 200 pixels at base units 8 x 16 is 200 x 100 dialog units.
  dt.cx = static_cast<short>(m_sizeBox.cx * 4 / m_nBaseX);
  dt.cy = static_cast<short>(m_sizeBox.cy * 8 / m_nBaseY);
  AppendTemplateBytes(bytes, &dt, sizeof(dt));
  AppendTemplateWord(bytes, 0);  // no menu
  AppendTemplateWord(bytes, 0);  // the dialog class
  AppendTemplateText(bytes, Limit(m_strCaption, kMaxTitle));
  for (const auto& pItem : m_items) pItem->AppendTo(bytes, m_nBaseX, m_nBaseY);

  return sys::CopyToGlobalMemory(bytes.data(), bytes.size(), GHND);
}
