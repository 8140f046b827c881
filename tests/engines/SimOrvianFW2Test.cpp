// The simulated later-firmware Orvian ActionCam is identified with the firmware it claims and
// keeps a record of the size that firmware's layout has.
#include <gtest/gtest.h>

#include "engines/vendorcmd/OrvianFW2Records.h"
#include "engines/vendorcmd/VendorCmdFrame.h"
#include "sim/SimOrvianFW2.h"

namespace {

TEST(SimOrvianFW2Test, EveryBoundaryIsIdentifiedAndKeepsItsLayoutsSize) {
  // One pass per firmware the simulator lists, each with the record size its layout should have.
  for (const sim::OrvianFW2Firmware& f : sim::OrvianFW2Firmwares()) {
    SCOPED_TRACE(testing::Message() << "firmware " << f.nFirmware);
    sim::SimSystem system;
    // The camera is given the record words 7 and 8.
    auto camera = std::make_shared<sim::SimOrvianFW2Camera>(f.nFirmware, std::vector<INT32>{7, 8});
    system.AddUsbDrive(L'N', sim::kOrvianVid, sim::kOrvianPid, 3, sim::SimVolumes::Drive(), camera);
    CameraInfo info = {};
    CMyCamLink().IdentifyCamera(L'N', info);
    EXPECT_EQ(info.nCameraType, CAMERA_TYPE_ORVIAN);
    EXPECT_EQ(info.nFirmwareVersion, f.nFirmware);
    // The size is derived the same way the engine does: from the identified info to the layout, to
    // the word count, to the bytes.
    const int nSize = OrvianFW2WordCount(OrvianFW2LayoutFor(&info)) * 4;
    EXPECT_EQ(nSize, f.nRecordSize);

    // Filling with -1 shows which words the read overwrote; the last word coming back as 0 means
    // the camera returned the whole size.
    std::vector<INT32> record(nSize / 4, -1);
    CVendorCmdFrame frame(CamFamily::EasyPicTech);
    // A return of 1 means the read succeeded.
    ASSERT_EQ(frame.ReadCameraRecord(L"N:", record.data(), nSize), 1);
    EXPECT_EQ(static_cast<UINT32>(record[0]), CAM_PARAM_MAGIC);
    EXPECT_EQ(record[1], 7);
    EXPECT_EQ(record[2], 8);
    EXPECT_EQ(record.back(), 0);
  }
}

}  // namespace
