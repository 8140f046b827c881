#pragma once
// A webcam engine against one simulated webcam, listed first as the main dialog lists it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "camera/CameraInfo.h"
#include "camera/WebcamChannel.h"
#include "engines/webcam/WebcamParams.h"
#include "sim/SimSystem.h"
#include "sim/SimWebcam.h"

template <class Engine>
class WebcamEngineFixture : public ::testing::Test {
 protected:
  // The camera replaces any other; the engine knows its type and firmware.
  std::shared_ptr<sim::SimWebcam> Attach(std::shared_ptr<sim::SimWebcam> pCamera, int nCameraType,
                                         long long nFirmware) {
    m_webcams.Clear();
    m_pCamera = std::move(pCamera);
    m_webcams.Add(L"USB Camera", sim::WebcamDevicePath(L"2aad", L"6353"), L"", m_pCamera);
    ListWebcamDevices(&m_devices);
    m_info.nCameraType = nCameraType;
    m_info.nFirmwareVersion = nFirmware;
    m_engine.m_pCameraInfo = &m_info;
    return m_pCamera;
  }
  // The ids the camera was asked for with this selector, in order.
  std::vector<WORD> IdsOn(ULONG nSelector) const {
    std::vector<WORD> ids;
    for (const auto& r : m_pCamera->Requests(nSelector)) ids.push_back(WORD(r.data[0] | (r.data[1] << 8)));
    return ids;
  }
  static std::vector<WORD> LayoutIds(const ParamLayout& layout) {
    std::vector<WORD> ids;
    for (const auto& row : layout.rows) ids.push_back(row.nId);
    return ids;
  }
  // The camera holds exactly the bytes of the profile in the engine's current layout.
  void ExpectCameraHolds(const ProfileRecord& asked) {
    const ParamContext ctx = m_engine.GetParamContext();
    for (const auto& row : ctx.pLayout->rows)
      EXPECT_EQ(m_pCamera->m_params[row.nId], ParamByteFor(ctx, row, asked)) << row.pszName;
  }

  sim::SimSystem m_system;
  sim::SimWebcams m_webcams;
  std::shared_ptr<sim::SimWebcam> m_pCamera;
  std::vector<CString> m_devices;
  CameraInfo m_info = {};
  Engine m_engine;
};
