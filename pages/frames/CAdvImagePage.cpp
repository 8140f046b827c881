/*
 * Binds the shared white-balance frame to one model's data. The constructor derives the base page
 * settings from the model, and the profile-ordered gain accessors map onto the frame's
 * colour-ordered custom edits. The hover search walks the model's tip steps in order, and the
 * first hit decides the text.
 */
#include "pages/frames/CAdvImagePage.h"

#include "res/pages_ids.h"
#include "pages/frames/PageTools.h"

namespace {

constexpr int kGainLength = 3;

// The hover test runs on every mouse move only when the model does not keep a shown tip while the
// cursor stays inside its caption.
SettingsPageConfig Config(const AdvImageModel& model) {
  SettingsPageConfig c;
  c.nFonts = kPageFontsAdvanced;
  c.nHoverTimerId = 3;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  c.bTestOnEveryMove = !model.bTipStaysInside;
  c.arrCaptions = model.frame.captions;
  return c;
}

}  // namespace

CAdvImagePage::CAdvImagePage(const PageContext& ctx, const AdvImageModel& model)
    : CPirl2WBFrame(ctx, model.frame, Config(model)), m_model(model) {}

CCustomGainEdit& CAdvImagePage::ProfileGainEdit(int nGain) {
  // Gain k is channel k % 3 of set k / 3 + 1. For example, k = 5 is blue of set 2, at index 3 x 2
  // + 2 - 1 = 7.
  return m_editCustomGain[CustomIndex(nGain % 3, nGain / 3 + 1)];
}

void CAdvImagePage::SetCustomGains(const int (&gains)[kProfileGains]) {
  for (int k = 0; k < kProfileGains; ++k) {
    CString s;
    s.Format(L"%d", gains[k]);
    ProfileGainEdit(k).SetWindowText(s);
  }
}

void CAdvImagePage::GetCustomGains(int (&gains)[kProfileGains]) {
  for (int k = 0; k < kProfileGains; ++k) gains[k] = pages::IntOfText(ProfileGainEdit(k).GetWindowText());
}

CString CAdvImagePage::TipText(const AdvImageTip& tip) const {
  // A firmware floor takes precedence over the tip's own text: below it, the firmware note is
  // shown with its "$" replaced by pszNote.
  if (tip.nMinFirmware > 0 && GetFirmwareVersion() < tip.nMinFirmware) {
    CString strNote = pages::LoadText(IDS_HELP_NEEDS_FIRMWARE_VERSION);
    strNote.Replace(L"$", tip.pszNote);
    return strNote;
  }
  return tip.nTextId ? pages::LoadText(tip.nTextId) : CString();
}

BOOL CAdvImagePage::FindHoverTip(POINT pt, RECT& rcHit, CString& strText) {
  strText.Empty();
  // With tooltips off nothing is searched, and strText stays empty.
  if (!IsShowToolTips()) return FALSE;
  // Steps are checked in model order. A hit returns TRUE even when its text is empty, which ends
  // the search and shows nothing.
  for (const AdvImageTip& tip : m_model.tips) {
    switch (tip.kind) {
      case AdvImageTip::kText:
        if (CWnd* p = GetDlgItem(tip.nCtrlId); p && IsCursorOverText(p, &pt, &rcHit)) {
          strText = TipText(tip);
          return TRUE;
        }
        break;
      case AdvImageTip::kWholeRect:
        if (CWnd* p = GetDlgItem(tip.nCtrlId);
            p && IsCursorOverCaption(p, pt, &rcHit, kCaptionWholeRect | kCaptionVisibleOnly)) {
          strText = TipText(tip);
          return TRUE;
        }
        break;
      case AdvImageTip::kCustomLabels:
        for (CMyStatic& label : m_lblCustomGain)
          if (label.m_hWnd && IsCursorOverText(&label, &pt, &rcHit)) {
            // Only a label holding a three-digit gain to restore gets the reset help; an empty
            // label still counts as the hit.
            if (label.GetWindowText().GetLength() == kGainLength) strText = pages::LoadText(IDS_HELP_RESET_RGB);
            return TRUE;
          }
        break;
      case AdvImageTip::kValueLabels:
        for (const WBFrameValueRow& row : m_model.frame.rows)
          if (CWnd* p = GetDlgItem(row.nValueLabel); p && IsCursorOverText(p, &pt, &rcHit)) {
            if (!ItemText(row.nValueLabel).IsEmpty()) strText = pages::LoadText(IDS_HELP_RESET_VALUE);
            return TRUE;
          }
        break;
    }
  }
  return FALSE;
}
