// What a complete parameter write reports for each webcam engine: the Velk its record
// length, the Velk Plus and the Pirl 1; a failed write 0 for all three.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "camera/WebcamChannel.h"
#include "engines/webcam/CMySettingsPirl1.h"
#include "engines/webcam/CMySettingsVelk.h"
#include "engines/webcam/CMySettingsVelkL.h"
#include "sim/SimSystem.h"
#include "sim/SimWebcam.h"

namespace {

// One firmware answer for the simulated camera, the layout number the engine must choose for it,
// and what the complete write must return.
struct WriteCase {
  const char* pszAnswer;
  int nLayout;
  int nResult;
};

// Writes a default profile through the engine's context into the camera, then again with
// every write refused.
template <class Engine>
void ExpectWriteResults(std::shared_ptr<sim::SimWebcam> (*make)(const char*), int nCameraType,
                        const std::vector<WriteCase>& cases) {
  sim::SimSystem system;
  sim::SimWebcams webcams;
  // Each case clears the webcam list and adds only its own camera, so the device list built next
  // holds that case's camera alone.
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.pszAnswer);
    webcams.Clear();
    std::shared_ptr<sim::SimWebcam> pCamera = make(c.pszAnswer);
    webcams.Add(L"USB Camera", sim::WebcamDevicePath(L"2aad", L"6353"), L"", pCamera);
    std::vector<CString> devices;
    ListWebcamDevices(&devices);
    CameraInfo info = {};
    info.nCameraType = nCameraType;
    info.nFirmwareVersion = sim::SimWebcam::VelkFirmware(c.pszAnswer);
    Engine engine;
    engine.m_pCameraInfo = &info;
    // An ASSERT here returns from the whole helper, so a wrong layout also skips every case after
    // it.
    ASSERT_EQ(engine.GetParamLayout(), c.nLayout);
    WebcamFilter filter;
    ASSERT_TRUE(CWebcamEngine::FindDevice(L"1", devices, &filter));
    std::vector<BYTE> record;
    const ProfileRecord profile;
    EXPECT_EQ(CWebcamEngine::WriteParams(filter.get(), record, profile, engine.GetParamContext(), 0), c.nResult);
    // Writes on selector 11 now fail, so the second write must return 0. It must also set
    // nFailedRow to 0, the first row; it starts at 99 so a value left untouched would show.
    pCamera->m_nFailSelector = 11;
    size_t nFailedRow = 99;
    EXPECT_EQ(CWebcamEngine::WriteParams(filter.get(), record, profile, engine.GetParamContext(), 0, &nFailedRow), 0);
    EXPECT_EQ(nFailedRow, 0u);
  }
}

// For the Velk the result tracks the layout: 116, 118 and 200 for layouts 1 to 3.
TEST(WebcamWriteResult, VelkReportsItsRecordLength) {
  ExpectWriteResults<CMySettingsVelk>(&sim::SimWebcam::MakeVelk, CAMERA_TYPE_ORVIANVELK,
                                      {{"XI1054", 1, 116}, {"XI2016", 2, 118}, {"XI2033", 3, 200}});
}

// Both engines return 1 for a complete write whatever layout the firmware selects, up to layout 5
// on the Pirl.
TEST(WebcamWriteResult, VelkPlusAndPirlReportOne) {
  ExpectWriteResults<CMySettingsVelkL>(&sim::SimWebcam::MakeVelkPlus, CAMERA_TYPE_ORVIANVELKL,
                                       {{"S2011", 1, 1}, {"S2013", 2, 1}, {"S2015", 3, 1}});
  ExpectWriteResults<CMySettingsPirl1>(&sim::SimWebcam::MakePirl, CAMERA_TYPE_ORVIANPIRL,
                                       {{"0.46", 1, 1}, {"0.52", 2, 1}, {"0.90", 5, 1}});
}

}  // namespace
