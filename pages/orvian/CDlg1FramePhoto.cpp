/*
 * Builds the photo-mode page on top of the interval page, with a days field capped at 30 in
 * addition to the inherited hours and minutes fields. A fixed config lists the captions and their
 * hover help, and OnInitPage sets up each field after its label is set to "0". Edits in days or
 * hours run the shared range update and mirror the value into a clickable label, and clicking a
 * label restores its edit from that label. The hover lookup sets a hand cursor over the labels
 * that take clicks. The hover text is chosen by firmware version.
 */
#include "pages/orvian/CDlg1FramePhoto.h"

#include "pages_ids.h"
#include "controls/CMyEdit.h"
#include "pages/frames/PageTools.h"

namespace {

// Days cap: at 30 days, the hours and minutes fields are limited and their labels ignore clicks.
constexpr int kMaxDays = 30;

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsPhoto;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionLowered;
  c.arrCaptions = {IDC_TIMESTAMP_CAPTION, IDC_PHOTOFLIP_CAPTION, IDC_PHOTOSIZE_CAPTION, IDC_PHOTOTL_CAPTION};
  // The timestamp entry carries firmware 2002 and the needs-firmware note with the text "2.02";
  // the four interval buttons get their own hover help, like the captions.
  c.arrHover = {
      {IDC_TIMESTAMP_CAPTION, IDS_HELP_PHOTO_STAMP, 0, 2002, IDS_HELP_NEEDS_FIRMWARE, L"2.02"},
      {IDC_PHOTOFLIP_CAPTION, IDS_HELP_PHOTO_FLIP},
      {IDC_PHOTOSIZE_CAPTION, IDS_HELP_PHOTO_SIZE},
      {IDC_PHOTOTL_CAPTION, IDS_HELP_PHOTO_TL},
      {IDC_PHOTOTL_0_25S, IDS_HELP_PHOTO_TL_RESET, 0, 0, 0, nullptr, TRUE},
      {IDC_PHOTOTL_0_5S, IDS_HELP_PHOTO_TL_RESET, 0, 0, 0, nullptr, TRUE},
      {IDC_PHOTOTL_1S, IDS_HELP_PHOTO_TL_RESET, 0, 0, 0, nullptr, TRUE},
      {IDC_PHOTOTL_CUSTOM, IDS_HELP_PHOTO_CUSTOM, 0, 0, 0, nullptr, TRUE},
  };
  return c;
}

// The reset warning on its own: without its leading bullet and indents.
CString AsOwnText(CString s) {
  // Example: "\n●  Reset\n   all" loses its first two characters, then its leading spaces, then
  // the indent after each line break, leaving "Reset\nall"; text of two characters or fewer keeps
  // its start.
  if (s.GetLength() > 2 && s.Left(2) == L"\n●") s = s.Mid(2);
  s.TrimLeft(L' ');
  s.Replace(L"\n   ", L"\n");
  return s;
}

}  // namespace

CDlg1FramePhoto::CDlg1FramePhoto(const PageContext& ctx)
    : CIntervalPage(ctx, IDD_ORVIAN_FW2_PHOTO, Config(), 23),
      m_days{IDC_DAYS_EDIT, IDC_DAYS_SPIN, IDC_DAYS_LABEL, kMaxDays} {}

const MessageMap* CDlg1FramePhoto::GetMessageMap() const {
  static const MessageMap map(
      CIntervalPage::GetMessageMap(),
      {
          msg::Control(EN_CHANGE, IDC_DAYS_EDIT, &CDlg1FramePhoto::OnDaysChange),
          msg::Control(EN_CHANGE, IDC_HOURS_EDIT, &CDlg1FramePhoto::OnHoursChange),
          msg::ControlRange(STN_CLICKED, IDC_DAYS_LABEL, IDC_DAYS_LABEL, &CDlg1FramePhoto::OnLabelClicked),
          msg::ControlRange(STN_CLICKED, IDC_HOURS_LABEL, IDC_HOURS_LABEL, &CDlg1FramePhoto::OnLabelClicked),
          msg::ControlRange(STN_CLICKED, IDC_MINUTES_LABEL, IDC_MINUTES_LABEL, &CDlg1FramePhoto::OnLabelClicked),
      });
  return &map;
}

void CDlg1FramePhoto::OnInitPage() {
  // The labels start at "0" before the fields are set up, so the days, hours and minutes labels
  // always hold a number.
  for (int nLabel : {IDC_DAYS_LABEL, IDC_HOURS_LABEL, IDC_MINUTES_LABEL}) SetDlgItemText(nLabel, L"0");
  SetUpIntervalField(m_days);
  SetUpIntervalField(m_hours);
  SetUpIntervalField(m_minutes);
}

bool CDlg1FramePhoto::HasLongerFields() const {
  // Either days or hours being non-zero counts; minutes alone never do.
  return FieldValue(m_days.nEdit) != 0 || FieldValue(m_hours.nEdit) != 0;
}

void CDlg1FramePhoto::SyncIntervalLabels() {
  // Labels keep their values before the range update, so the update sees labels that match the
  // edits.
  KeepLabelValues({m_days, m_hours, m_minutes});
  UpdateIntervalRange(FALSE);
}

void CDlg1FramePhoto::OnDaysChange() {
  // Nothing happens until Edit finds the wrapper of the days edit.
  if (!Edit(m_days.nEdit)) return;
  UpdateIntervalRange(FALSE);
  // Example: 30 days makes the condition true, so hours and minutes are limited; 29 lifts the
  // limit.
  LimitBy(FieldValue(m_days.nEdit) >= kMaxDays, {m_hours, m_minutes});
  ShowInLabel(m_days.nLabel, m_days.nEdit);
}

void CDlg1FramePhoto::OnHoursChange() {
  if (!Edit(m_hours.nEdit)) return;
  UpdateIntervalRange(FALSE);
  ShowInLabel(m_hours.nLabel, m_hours.nEdit);
}

void CDlg1FramePhoto::OnLabelClicked(UINT nId) {
  // Hours and minutes have no say while the interval is a full 30 days.
  if (nId != static_cast<UINT>(m_days.nLabel) && FieldValue(m_days.nEdit) > kMaxDays - 1) return;
  // Any id other than the days or hours label is taken as the minutes label.
  const int nEdit = nId == static_cast<UINT>(m_days.nLabel)    ? m_days.nEdit
                    : nId == static_cast<UINT>(m_hours.nLabel) ? m_hours.nEdit
                                                               : m_minutes.nEdit;
  RestoreFromLabel(nId, nEdit);
}

BOOL CDlg1FramePhoto::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  // The labels of the interval take clicks: the hand says so, whatever the tip setting.
  HCURSOR hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  // Read once, before the loop, for all three labels.
  const bool bDaysFull = FieldValue(m_days.nEdit) >= kMaxDays;
  for (int nLabel : {IDC_DAYS_LABEL, IDC_HOURS_LABEL, IDC_MINUTES_LABEL}) {
    RECT rc;
    // The days label always takes the hand; hours and minutes take it only below 30 days.
    if (IsCursorOverCaption(GetDlgItem(nLabel), ptScreen, &rc, kCaptionLowered) &&
        (nLabel == IDC_DAYS_LABEL || !bDaysFull))
      hCursor = ::LoadCursorW(nullptr, IDC_HAND);
  }
  ::SetCursor(hCursor);
  // The cursor is set before the base lookup, so it holds even when the base finds no tip.
  return CIntervalPage::FindHoverTip(ptScreen, rcHit, strText);
}

CString CDlg1FramePhoto::GetHoverText(const HoverEntry& entry) {
  const LONGLONG fw = GetFirmwareVersion();
  switch (entry.nCtrlId) {
    case IDC_PHOTOFLIP_CAPTION: {
      CString s = pages::LoadText(IDS_HELP_PHOTO_FLIP);
      // Example: firmware 1002 or 49 gets the note with "48" turned into "50"; firmware 50, 999 or
      // 1004 gets only the help.
      if (fw < 50 || (fw >= 1000 && fw <= 1003)) {
        CString strNote = pages::LoadText(IDS_HELP_NEEDS_FIRMWARE);
        strNote.Replace(L"48", L"50");
        s += strNote;
      }
      return s;
    }
    case IDC_PHOTOTL_CAPTION: {
      // Example: 2007 takes the old help; 2008 to 2012 take the 2008 help; from 2013 the reset
      // warning follows it.
      CString s = pages::LoadText(fw < 2008 ? IDS_HELP_PHOTO_TL : IDS_HELP_PHOTO_TL_2008);
      if (fw >= 2013) s += pages::LoadText(IDS_HELP_PHOTO_TL_RESET);
      return s;
    }
    case IDC_PHOTOTL_0_25S:
    case IDC_PHOTOTL_0_5S:
    case IDC_PHOTOTL_1S:
      // Below 2013, the preset intervals return empty text instead of the base help.
      return fw >= 2013 ? AsOwnText(pages::LoadText(IDS_HELP_PHOTO_TL_RESET)) : CString();
    case IDC_PHOTOTL_CUSTOM: {
      const CString s = pages::LoadText(IDS_HELP_PHOTO_CUSTOM_2043);
      // The 2043 help is used only from firmware 2043 and when it has at least five characters;
      // otherwise the older custom help is used.
      return fw >= 2043 && s.GetLength() >= 5 ? s : pages::LoadText(IDS_HELP_PHOTO_CUSTOM);
    }
  }
  return CIntervalPage::GetHoverText(entry);
}
