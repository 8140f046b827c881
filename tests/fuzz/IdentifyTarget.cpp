// What a vendor-command camera answers during identification: its link answer, the device
// information block of either family and the INQUIRY data, from a simulated camera that
// answers with the input. The USB ids and the faults on the way come from the input too.
#include <cstring>
#include <iterator>

#include "camera/CMyCamLink.h"
#include "fuzz/FuzzTarget.h"
#include "sim/SimCamera.h"

namespace {

// A letter no test maps to a folder, so the card-file checks find nothing.
constexpr wchar_t kDrive = L'J';

struct Ids {
  const wchar_t* pszVid;
  const wchar_t* pszPid;
};
// Every id the identification decides on, and one it does not know.
const Ids kIds[] = {{L"0546", L"3304"}, {L"0603", L"8611"}, {L"0603", L"7611"}, {L"0604", L"8611"}, {L"0608", L"8681"},
                    {L"4255", L"1001"}, {L"0603", L"1001"}, {L"04FC", L"0171"}, {L"05E1", L"0801"}, {L"2AAD", L"635C"},
                    {L"2AAD", L"6351"}, {L"2AAD", L"6371"}, {L"0951", L"1666"}};

// Bits of the input's second byte.
enum : BYTE {
  ANSWER_TLCAM = 0x01,       // the "tlcam" family, else "EasyPicTech"
  ANSWER_FROM_INPUT = 0x02,  // the link answer as the input gives it
  INQUIRY_FAILS = 0x04,
  INQUIRY_SENSE = 0x08,
  DEVICE_INFO_SENSE = 0x10,
  NO_VENDOR_COMMANDS = 0x20,
};

const char* const kLinkAnswers[] = {"EasyPicTech", "tlcam"};

}  // namespace

// Text from a camera is bounded before it goes into the record's fixed fields.
void CheckCameraTextFields(const CameraInfo& info) {
  const auto check = [](const auto& field, const char* pszName) {
    if (strnlen(field, sizeof(field)) == sizeof(field))
      FuzzFail("CameraInfo::%s has no end within its %zu bytes", pszName, sizeof(field));
  };
  check(info.szInquiryProduct, "szInquiryProduct");
  check(info.szRevision, "szRevision");
  check(info.szVid, "szVid");
  check(info.szPid, "szPid");
  check(info.szModelName, "szModelName");
  check(info.szDeviceInfo, "szDeviceInfo");
  check(info.szBootloaderVersion, "szBootloaderVersion");
  check(info.szBootloaderDate, "szBootloaderDate");
  check(info.szDeviceInfoExtra, "szDeviceInfoExtra");
  check(info.szHardware, "szHardware");
  check(info.szVersion, "szVersion");
  check(info.szInfoWord, "szInfoWord");
  check(info.szFirmwareDateText, "szFirmwareDateText");
  check(info.szKernelVersion, "szKernelVersion");
  check(info.szRootfsVersion, "szRootfsVersion");
}

namespace {

FuzzBytes Seed(BYTE nIds, BYTE nFlags, const char* pszDescription, const char* pszInquiry) {
  sim::SimCamera camera;
  camera.SetDeviceInfoText(0, 64, pszDescription);
  camera.SetInquiryIdentification(pszInquiry);
  FuzzBytes seed = {nIds, nFlags};
  seed.insert(seed.end(), std::begin(camera.m_linkAnswer), std::end(camera.m_linkAnswer));
  seed.insert(seed.end(), std::begin(camera.m_deviceInfo), std::end(camera.m_deviceInfo));
  seed.insert(seed.end(), std::begin(camera.m_inquiry), std::end(camera.m_inquiry));
  return seed;
}

}  // namespace

void FuzzIdentify(const FuzzBytes& input) {
  FuzzReader in(input);
  const Ids& ids = kIds[in.Byte() % std::size(kIds)];
  const BYTE nFlags = in.Byte();
  auto camera = std::make_shared<sim::SimCamera>();
  BYTE link[sizeof(camera->m_linkAnswer)];
  in.Take(link, sizeof(link));
  if (nFlags & ANSWER_FROM_INPUT)
    memcpy(camera->m_linkAnswer, link, sizeof(link));
  else
    camera->SetLinkAnswer(kLinkAnswers[nFlags & ANSWER_TLCAM]);
  in.Take(camera->m_deviceInfo, sizeof(camera->m_deviceInfo));
  in.Take(camera->m_inquiry, sizeof(camera->m_inquiry));
  camera->m_bInquiryFails = (nFlags & INQUIRY_FAILS) != 0;
  camera->m_bAnswersInquiry = (nFlags & INQUIRY_SENSE) == 0;
  camera->m_bVendorCommands = (nFlags & NO_VENDOR_COMMANDS) == 0;
  if (nFlags & DEVICE_INFO_SENSE) camera->m_faults.push_back({true, kCamOpResponse, kCamReadDeviceInfo});

  sim::SimSystem system;
  system.AddUsbDrive(kDrive, ids.pszVid, ids.pszPid, 1, sim::SimVolumes::Drive(), camera);
  CameraInfo info = {};
  CMyCamLink().IdentifyCamera(kDrive, info);
  CheckCameraTextFields(info);
  if (system.m_deviceIo.OpenHandles() != 0)
    FuzzFail("identification left %d device handles open", system.m_deviceIo.OpenHandles());
}

// The answers of the simulated cameras of the identification tests.
std::vector<FuzzBytes> IdentifySeeds() {
  return {
      Seed(0, 0, "808 MicroDVR 1234 07/07/2012 V0.37-HW1.2", "SIM     CARD READER"),
      Seed(1, 0, "Orvian 1080P 07/09/2012 V1.10", "SIM     CARD READER"),
      Seed(1, ANSWER_TLCAM, "TL808S 20140521 V1.2.3", "SIM     CARD READER"),
      Seed(3, ANSWER_TLCAM, "TL32SVD 20150101 V2.0", "SIM     CARD READER"),
      Seed(4, ANSWER_TLCAM, "OP02_V1.0.5_20150302", "SIM     CARD READER"),
      Seed(5, ANSWER_TLCAM, "TLO1S 20160517 V1.023", "SIM     CARD READER"),
      Seed(2, ANSWER_TLCAM, "ZXQ01 20170301 V20", "DYITECHDYI-DSC"),
      Seed(11, 0, "", "Camera VGeneral UVC Camera"),
  };
}
