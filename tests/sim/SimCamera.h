#pragma once
// A camera that takes vendor commands through SCSI pass-through, behind the device I/O
// seam on "\\.\X:". It keeps the framing the cameras expect (opening sequence status, 3,
// 3, 5; reads as request, status, response; closing sequence status, 6), answers status
// with busy or ready, serves the link answer, device information, value block and
// parameter record, stores what is written (record, clock, card format), answers INQUIRY,
// and logs every request as it came over the wire. Switches inject faults.
#include <windows.h>
#include <winioctl.h>
#include <ntddscsi.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/SimSystem.h"

namespace sim {

// One pass-through request as the camera saw it.
struct SimScsiCommand {
  BYTE cdb[16] = {};
  UCHAR nCdbLength = 0;
  UCHAR nDataIn = 0;
  UCHAR nTargetId = 0;
  UCHAR nSenseInfoLength = 0;  // as sent
  USHORT nLength = 0;
  ULONG nSenseInfoOffset = 0;
  ULONG nTransferLength = 0;
  ULONG nTimeOut = 0;
  DWORD nInSize = 0;
  DWORD nOutSize = 0;
  std::vector<BYTE> dataOut;  // what a data-out request carried

  bool IsVendor() const { return cdb[0] == 0xC5; }
  bool IsControl() const { return IsVendor() && cdb[10] == 0xFF; }
  bool IsData() const { return IsVendor() && cdb[10] == 0x02; }
  BYTE Op() const { return cdb[11]; }
  BYTE Kind() const { return cdb[12]; }
  ULONG CdbLength() const { return (cdb[8] << 8) | cdb[9]; }
};

enum class SimFault {
  kNoAnswer,     // the request fails (the driver's time-out)
  kSense,        // the request succeeds with sense data
  kSenseAnyway,  // the command is carried out, yet sense data come back
  kRefuse        // a control reply that is not 16, 1 (data commands: sense data)
};

// A fault for the commands it matches: control or data, operation (-1 any), kind (-1 any).
struct SimFaultRule {
  bool bData = false;
  int nOp = -1;
  int nKind = -1;
  SimFault fault = SimFault::kNoAnswer;
  int nSkip = 0;    // matching commands that still pass first
  int nTimes = -1;  // how often it strikes; -1 always
};

class SimCamera : public SimDevice {
 public:
  SimCamera();

  // A camera of one of the two link families, with its device information description.
  static std::shared_ptr<SimCamera> EasyPic(const char* pszDescription, const char* pszBootloaderVersion = "",
                                            const char* pszBootloaderDate = "", const char* pszExtra = "");
  static std::shared_ptr<SimCamera> Tlcam(const char* pszDescription);
  // A drive that knows no vendor command (it answers them with sense data).
  static std::shared_ptr<SimCamera> PlainDrive();

  void SetLinkAnswer(const char* pszAnswer);
  void SetDeviceInfoText(int nOffset, int nWidth, const char* pszText);
  // INQUIRY vendor (8), product (16) and revision (4) texts, blank-padded.
  void SetInquiry(const char* pszVendor, const char* pszProduct, const char* pszRevision, bool bRemovable = true);
  // Vendor and product identification as one 24-byte text, blank-padded.
  void SetInquiryIdentification(const char* pszText);

  BOOL Control(DWORD dwCode, void* pIn, DWORD nInSize, void* pOut, DWORD nOutSize, DWORD* pnReturned) override;

  // Requests of one kind from the log.
  std::vector<SimScsiCommand> Commands(bool bVendorOnly = true) const;
  std::vector<BYTE> ControlOps() const;

  // What the camera answers
  bool m_bVendorCommands = true;
  BYTE m_linkAnswer[12] = {};
  BYTE m_deviceInfo[112] = {};
  INT32 m_values[33] = {};
  std::vector<BYTE> m_record;     // stored as written, returned on read
  size_t m_nRecordSizeTaken = 0;  // a record of another length is refused (0: any length)
  bool m_bAnswersValues = true;   // else the value block is refused
  BYTE m_inquiry[36] = {};
  bool m_bAnswersInquiry = true;  // else sense data
  bool m_bInquiryFails = false;   // the INQUIRY request itself fails

  // Status: replies that say busy after every other command, or never ready.
  int m_nBusyStatusReplies = 0;
  bool m_bNeverReady = false;
  // A record read back with this byte changed (-1: as stored).
  int m_nReadBackDiffersAt = -1;
  std::vector<SimFaultRule> m_faults;

  // What reached the camera
  std::vector<SimScsiCommand> m_commands;
  std::vector<INT32> m_clock;    // the last clock written: year, month, day, hour, minute, second
  std::vector<INT32> m_formats;  // the value of every card format
  int m_nRecordWrites = 0;

 private:
  BOOL PassThrough(SCSI_PASS_THROUGH_DIRECT* pSpt, DWORD nInSize, DWORD nOutSize);
  bool Vendor(SCSI_PASS_THROUGH_DIRECT* pSpt);
  bool ControlCommand(SCSI_PASS_THROUGH_DIRECT* pSpt, BYTE nOp);
  bool DataCommand(SCSI_PASS_THROUGH_DIRECT* pSpt, BYTE nOp, BYTE nKind);
  bool ReadData(SCSI_PASS_THROUGH_DIRECT* pSpt, BYTE nKind);
  bool WriteData(SCSI_PASS_THROUGH_DIRECT* pSpt, BYTE nKind);
  bool Inquiry(SCSI_PASS_THROUGH_DIRECT* pSpt);
  SimFaultRule* MatchFault(const SimScsiCommand& c);
  static void SetSense(SCSI_PASS_THROUGH_DIRECT* pSpt, BYTE nKey, BYTE nAsc);

  std::vector<BYTE> m_recentControls;  // since the last closing
  bool m_bOpen = false;
  int m_nPendingKind = -1;
  ULONG m_nPendingLength = 0;
  int m_nBusyLeft = 0;
};

}  // namespace sim
