/*
 * Tests the camera-selection helpers against simulated webcams and a scripted engine row. They
 * cover three things: identifying a listed webcam entry into a CameraInfo, reading the camera
 * clock once more when it is not valid, and the firmware-read support answer for each camera type
 * and firmware number. Each test builds its own simulation objects, so nothing carries over
 * between tests. The webcam test also requires that no capture filter is left open after both the
 * successful and the failed identifications.
 */
#include <gtest/gtest.h>

#include "camera/CMyCamLink.h"
#include "camera/WebcamChannel.h"
#include "shell/CStringPrinter.h"
#include "sim/SimSystem.h"
#include "sim/SimWebcam.h"
#include "shell/CameraSelection.h"

namespace {

// A record that still holds another camera.
CameraInfo PreviousCamera() {
  // Zero-initialised, so only the three fields set here differ from an empty record; this lets a
  // failed identification be told apart by what it clears and what it keeps.
  CameraInfo info = {};
  info.nCameraType = CAMERA_TYPE_ORVIAN;
  info.nLastCameraType = CAMERA_TYPE_ORVIAN;
  SetCameraText(info.szModelName, "Orvian ActionCam");
  return info;
}

}  // namespace

TEST(CameraSelection, WebcamEntryIsIdentifiedOrTheRecordCleared) {
  sim::SimWebcams webcams;
  webcams.AddCamera(sim::WebcamModel::kVelk, L"1");
  // The device is still enumerated, which is why two entries are listed, and its key "2" serves
  // below as the case that is listed but fails.
  webcams.Add(L"Velk", sim::WebcamDevicePath(L"2aad", L"6353", L"2"), L"", nullptr, true);  // cannot be bound
  std::vector<CString> entries;
  ListWebcamDevices(&entries);
  ASSERT_EQ(entries.size(), 2u);
  CMyCamLink link;

  CameraInfo info = PreviousCamera();
  // Key "1" picks the Velk entry added first; binding it overwrites the record's previous Orvian
  // type with CAMERA_TYPE_ORVIANVELK.
  EXPECT_TRUE(IdentifyWebcamEntry(L"1", entries, 10, link, &info));
  EXPECT_EQ(info.nCameraType, CAMERA_TYPE_ORVIANVELK);

  for (const wchar_t* pszKey : {L"2", L"3"}) {  // unbindable, and no such entry
    SCOPED_TRACE(CString(pszKey).ToAnsi());
    // Reset on every pass, so each clearing is judged against the previous camera's values and not
    // against what the last pass left.
    info = PreviousCamera();
    EXPECT_FALSE(IdentifyWebcamEntry(pszKey, entries, 10, link, &info));
    EXPECT_EQ(info.nCameraType, CAMERA_TYPE_NONE);
    EXPECT_STREQ(info.szModelName, "");
    EXPECT_EQ(info.nLastCameraType, CAMERA_TYPE_ORVIAN);  // the kept type stays
  }
  EXPECT_EQ(webcams.OpenFilters(), 0);
}

TEST(CameraSelection, ClockIsReadOnceMoreWhenNotValid) {
  sim::SimSystem system;
  struct Case {
    const char* name;
    int nType;
    int nFirstDate;
    int nSecondDate;  // what the second read gives; 0: no second read expected
    bool bValid;
    const wchar_t* note;
  };
  // A first date of 0 stands for an invalid first reading; only then does the reader run, and it
  // returns nSecondDate. The note holds the retry count, the number passed in (25), and the date
  // and time read; its form differs by type, and type 4 gets none.
  const Case cases[] = {
      {"valid at once", 5, 20261210, 0, true, L""},
      {"valid on the second read", 5, 0, 20261210, true, L""},
      {"Velk still invalid", 5, 0, 22010101, false, L" ([...Retry=1] 25: 22010101, 120000)"},
      {"Velk 4K still invalid", 9, 0, 23000101, false, L" ([.Retry=1] 25: 23000101, 120000)"},
      {"Pirl still invalid: no note", 4, 0, 1, false, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraInfo info = {};
    info.nCameraType = c.nType;
    info.nCameraDate = c.nFirstDate;
    info.nCameraTime = 120000;
    int nReads = 0;
    EngineRow row;
    row.nCameraType = c.nType;
    row.ReadCameraClock = [&](const EngineCall& call) {
      ++nReads;
      EXPECT_EQ(call.nDelay, 125);
      call.pCameraInfo->nCameraDate = c.nSecondDate;
      return 1;
    };
    EngineCall call;
    call.pCameraInfo = &info;
    // Cleared for each case, so the comparison below sees only this case's sleeps: one wait of 50
    // before a second read, none otherwise.
    system.m_clock.m_waits.clear();
    CString strNote = L"old";
    bool bReadAgain = c.nSecondDate == 0;  // the opposite of what the check must say
    // The return value, bCameraClockValid and the read-again flag must agree; strNote starts as
    // "old" to show it is always overwritten, with empty text when no note applies.
    EXPECT_EQ(CheckSelectedCameraClock(&row, call, 25, &strNote, &bReadAgain), c.bValid);
    EXPECT_EQ(strNote, CString(c.note));
    EXPECT_EQ(info.bCameraClockValid, c.bValid ? 1 : 0);
    EXPECT_EQ(nReads, c.nSecondDate ? 1 : 0);
    EXPECT_EQ(bReadAgain, c.nSecondDate != 0);
    EXPECT_EQ(system.m_clock.m_waits, c.nSecondDate ? std::vector<DWORD>{50} : std::vector<DWORD>{});
  }
  // A model without a clock reader is not read again.
  CameraInfo info = {};
  // With a null row there is no reader, so the check returns false, clears the read-again flag and
  // still writes a note with a zero date and time.
  info.nCameraType = 6;
  EngineCall call;
  call.pCameraInfo = &info;
  CString strNote;
  bool bReadAgain = true;
  EXPECT_FALSE(CheckSelectedCameraClock(nullptr, call, 10, &strNote, &bReadAgain));
  EXPECT_EQ(strNote, CString(L" ([..Retry=1] 10: 0, 0)"));
  EXPECT_FALSE(bReadAgain);
}

TEST(CameraSelection, FirmwareThatCannotBeRead) {
  struct Case {
    int nType;
    long long nFirmware;
    FirmwareReadSupport support;
  };
  // Values at the edges of each type's ranges: for type 6, 2011 and 2015 are read while 2012 and
  // 2014 are not; for type 13, 1017 is read between two refused values; type 14 below 10 gives
  // ShowOnly. Type 5 reads a number that lies inside type 6's refused range.
  const Case cases[] = {
      {6, 2011, FirmwareReadSupport::Read},
      {6, 2012, FirmwareReadSupport::NotSupported},
      {6, 2014, FirmwareReadSupport::NotSupported},
      {6, 2015, FirmwareReadSupport::Read},
      {10, 1010016, FirmwareReadSupport::NotSupported},
      {11, 1010016, FirmwareReadSupport::NotSupported},
      {10, 1010017, FirmwareReadSupport::Read},
      {13, 1016, FirmwareReadSupport::NotSupported},
      {13, 1023, FirmwareReadSupport::NotSupported},
      {13, 1017, FirmwareReadSupport::Read},
      {14, 8, FirmwareReadSupport::ShowOnly},
      {14, 9, FirmwareReadSupport::ShowOnly},
      {14, 10, FirmwareReadSupport::Read},
      {5, 2013, FirmwareReadSupport::Read},
  };
  // Cast to int so that a failure prints plain numbers; the streamed type and firmware name the
  // failing case.
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<int>(GetFirmwareReadSupport(c.nType, c.nFirmware)), static_cast<int>(c.support))
        << c.nType << " " << c.nFirmware;
}
