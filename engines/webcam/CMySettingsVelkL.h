#pragma once
// The settings engine of the Velk Plus in webcam mode: the family engine on the Velk Plus
// pages, layouts and rules. The first page set serves firmware up to 2011; the second set the
// rest, where firmware 2012 and 2013 keep the first set's photo page. The engine follows the
// set the main dialog built.
#include "engines/webcam/CVelkFamilyEngine.h"
#include "engines/webcam/VelkLLayouts.h"

class CDlgVelkL1Frame1;
class CDlgVelkL1Frame2;
class CDlgVelkL1Vid1;
class CDlgVelkL1Photo;
class CDlgVelkL1Adv;
class CDlgVelkL2Frame1;
class CDlgVelkL2Frame2;
class CDlgVelkL2Vid1;
class CDlgVelkL2Vid2;
class CDlgVelkL2Photo1;
class CDlgVelkL2Photo2;
class CDlgVelkL2CustomWB;

class CMySettingsVelkL : public CVelkFamilyEngine {
 public:
  using Pages = VelkPages<CDlgVelkL1Frame1, CDlgVelkL1Frame2, CDlgVelkL1Vid1, CDlgVelkL1Photo, CDlgVelkL1Adv,
                          CDlgVelkL2Frame1, CDlgVelkL2Frame2, CDlgVelkL2Vid1, CDlgVelkL2Vid2, CDlgVelkL2Photo1,
                          CDlgVelkL2Photo2, CDlgVelkL2CustomWB>;

  CMySettingsVelkL();

  // The pages of the current tab set, from the main dialog; null where not shown.
  void SetPages(const Pages& pages);

  int GetParamLayout() const override;
  // The video-size table: the page set the main dialog built decides, else the firmware.
  VelkLSizeTable GetSizeTable() const;
  ParamContext GetParamContext() const override;

 private:
  bool FirmwareAsksSecondSet() const override;
  const VideoSizeTable& RuleVideoSizes() const override;
  FrameRateTable FirstSetRates() const override;
  void ArrangeOwnFirstSetChoices() override;
};
