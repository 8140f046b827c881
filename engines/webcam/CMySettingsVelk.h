#pragma once
// The settings engine of the Velk in webcam mode: the family engine on the Velk's pages,
// layouts and rules. The first page set serves firmware below 2033, the second set the later
// firmware.
#include "engines/webcam/CVelkFamilyEngine.h"
#include "engines/webcam/VelkLayouts.h"

class CDlgVelkV2Frame1;
class CDlgVelkV2Frame2;
class CDlgVelkV2Vid2;
class CDlgVelkV2Photo1;
class CDlgVelkV2Photo2;
class CDlgVelkV2CustomWB;

class CMySettingsVelk : public CVelkFamilyEngine {
 public:
  using Pages = VelkPages<CDlgVelk1Frame1, CDlgVelk1Frame2, CDlgVelk1Vid1, CDlgVelk1Photo, CDlgVelk1Adv,
                          CDlgVelkV2Frame1, CDlgVelkV2Frame2, CDlgVelkV2Vid1, CDlgVelkV2Vid2, CDlgVelkV2Photo1,
                          CDlgVelkV2Photo2, CDlgVelkV2CustomWB>;

  CMySettingsVelk();

  // The pages of the current tab set, from the main dialog; null where not shown.
  void SetPages(const Pages& pages);

  // The second set takes layout 3; the first set's pages carry layouts 1 and 2.
  int GetParamLayout() const override;
  ParamContext GetParamContext() const override;

 private:
  bool FirmwareAsksSecondSet() const override;
  const VideoSizeTable& RuleVideoSizes() const override;
  FrameRateTable FirstSetRates() const override;
  void ArrangeOwnFirstSetChoices() override;
};
