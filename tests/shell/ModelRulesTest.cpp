// The models' rules table: one row per camera type, and the order the update hint tries
// the models known by kind.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "shell/MainDlgRules.h"
#include "shell/ModelRules.h"
#include "updates/CFWEntry.h"

TEST(ModelRules, OneCompleteRowPerCameraType) {
  std::set<int> types;
  for (const ModelRules* p : AllModelRules()) {
    // Each camera type may own only one row, and every row needs a colour and a firmware check.
    EXPECT_TRUE(types.insert(p->nCameraType).second) << "twice: " << p->nCameraType;
    EXPECT_NE(p->pColor, nullptr) << p->nCameraType;
    EXPECT_NE(p->pFirmwareCheck, nullptr) << p->nCameraType;
    // A webcam-mode model waits its own delay.
    if (p->bWebcam) {
      EXPECT_NE(p->pTimeout, nullptr) << p->nCameraType;
    }
  }
  // Every type strictly between CAMERA_TYPE_NONE and CAMERA_TYPE_COUNT must resolve to the row
  // carrying that same type.
  for (int nType = CAMERA_TYPE_NONE + 1; nType < CAMERA_TYPE_COUNT; ++nType) {
    ASSERT_NE(FindModelRules(nType), nullptr) << nType;
    EXPECT_EQ(FindModelRules(nType)->nCameraType, nType);
  }
  // The distinct row count is held to CAMERA_TYPE_COUNT - 1, so rows beyond those the range loop
  // finds fail here.
  EXPECT_EQ(types.size(), static_cast<size_t>(CAMERA_TYPE_COUNT - 1));
  // The sentinels and a negative value find no row and count as unknown models.
  const int kNoModels[] = {CAMERA_TYPE_NONE, CAMERA_TYPE_COUNT, -1};
  for (int nType : kNoModels) {
    EXPECT_EQ(FindModelRules(nType), nullptr) << nType;
    EXPECT_FALSE(IsKnownModel(nType)) << nType;
  }
  EXPECT_EQ(DefaultPagesModel(), CAMERA_TYPE_ORVIAN);
}

// The hint's model is seen through whose switch turns it off.
TEST(ModelRules, HintModelWhenTypeAndKindNameTwoModels) {
  struct Case {
    const char* name;
    int type, kind;
    // Clearing this member alone must turn the hint off; the case fails if the chosen model reads
    // a different switch.
    int ProgramSettings::*pOff;  // the switch that must silence the hint
    int nPackageKind;
  };
  // For example, a Pirl2-type camera on a Pirl drive resolves to the ORVIANPIRL model, so its
  // package kind and the EnableFWCheckOrvianPirl switch follow.
  const Case cases[] = {
      {"own type before the Pirl drive", CAMERA_TYPE_RA32S, CONFIG_KIND_PIRL_DISK, &ProgramSettings::EnableFWCheckRa32S,
       CAMERA_TYPE_RA32S},
      {"Pirl drive before the Pirl2 type", CAMERA_TYPE_ORVIANPIRL2, CONFIG_KIND_PIRL_DISK,
       &ProgramSettings::EnableFWCheckOrvianPirl, CAMERA_TYPE_ORVIANPIRL},
      {"Pirl2 type before the Velk drive", CAMERA_TYPE_ORVIANPIRL2, CONFIG_KIND_VELK_DISK,
       &ProgramSettings::EnableFWCheckPirl2, CAMERA_TYPE_ORVIANPIRL2},
      {"Velk drive before the Velk 4K type", CAMERA_TYPE_VELK4K, CONFIG_KIND_VELK_DISK,
       &ProgramSettings::EnableFWCheckOrvianVelk, CAMERA_TYPE_VELK4K},
      {"Velk 4K drive before the Velk Plus type", CAMERA_TYPE_ORVIANVELKL, CONFIG_KIND_VELK4K_DISK,
       &ProgramSettings::EnableFWCheckVelk4K, CAMERA_TYPE_ORVIANVELKL},
  };
  for (const Case& c : cases) {
    CameraInfo camera = {};
    camera.nCameraType = c.type;
    camera.nConfigKind = c.kind;
    camera.nFirmwareVersion = 1;
    CFWEntryArray list;
    // The list's only entry is an online package of the expected winning model's kind.
    list.push_back(std::make_unique<CFWEntry>());
    list.back()->m_nKind = c.nPackageKind;
    list.back()->m_strVersion = L"v9.0";
    list.back()->m_nSource = FW_SOURCE_ONLINE;
    ProgramSettings on;
    ProgramSettings off;
    // Default settings report an online update; zeroing just the winner's switch must yield
    // NEW_FW_NONE.
    off.*(c.pOff) = 0;
    EXPECT_EQ(FindNewFirmware(list, camera, on), NEW_FW_ONLINE) << c.name;
    EXPECT_EQ(FindNewFirmware(list, camera, off), NEW_FW_NONE) << c.name;
  }
}
