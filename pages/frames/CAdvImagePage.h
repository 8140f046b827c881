#pragma once
// The advanced image page that the #32, #32S and ZXQ1 share: the custom white-balance
// frame with a model's ranges, stops, presets, extra choices and hover help, all of it data
// (AdvImageModel); the page classes only choose their model.
#include <vector>

#include "pages/frames/CPirl2WBFrame.h"

// One step of the hover search; the first step hit decides.
struct AdvImageTip {
  enum Kind {
    kText,          // the text of nCtrlId: nTextId (0: nothing, the search ends)
    kWholeRect,     // anywhere on nCtrlId: nTextId (0: nothing, the search ends)
    kCustomLabels,  // a custom value label with a gain to restore
    kValueLabels,   // a value label with a value to restore
  };
  Kind kind;
  int nCtrlId;
  UINT nTextId;
  LONGLONG nMinFirmware;   // below it (none read too) the firmware note shows instead; 0: no rule
  const wchar_t* pszNote;  // the version in the note's place of "$"
};

struct AdvImageModel {
  WBFrameData frame;
  std::vector<AdvImageTip> tips;
  bool bTipStaysInside;  // the shown tip stays while the cursor is within its caption
};

class CAdvImagePage : public CPirl2WBFrame {
 public:
  CAdvImagePage(const PageContext& ctx, const AdvImageModel& model);

  // The nine custom gains in the profile's order (set 1 red, green, blue, then sets 2 and 3)
  // into and out of the page's edits, which are ordered by colour.
  static constexpr int kProfileGains = 9;
  CCustomGainEdit& ProfileGainEdit(int nGain);
  void SetCustomGains(const int (&gains)[kProfileGains]);
  void GetCustomGains(int (&gains)[kProfileGains]);

 protected:
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

 private:
  CString TipText(const AdvImageTip& tip) const;

  const AdvImageModel& m_model;
};

namespace advimage {

extern const AdvImageModel kRa32;
extern const AdvImageModel kRa32S;
extern const AdvImageModel kZXQ1;

}  // namespace advimage
