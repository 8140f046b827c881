/*
 * Simulates a USB mass-storage camera behind IOCTL_SCSI_PASS_THROUGH_DIRECT. Each request is
 * logged before it is checked. Scripted fault rules can stop vendor commands, and INQUIRY (0x12)
 * is answered from a built inquiry block. Vendor commands are either control ops 3 to 6 or data
 * ops on a session. Control ops 4, 3, 3 followed by 5 open the session, and repeated op-4 status
 * polls count once. A read needs op 1 asking for the same kind and length before op 2. Op 6 closes
 * the session and clears the sequence.
 */
#include "sim/SimCamera.h"

#include <algorithm>
#include <cstring>

namespace sim {
namespace {

constexpr BYTE kSenseIllegalRequest = 0x05;
constexpr BYTE kSenseAborted = 0x0B;
constexpr BYTE kAscInvalidOpcode = 0x20;
constexpr BYTE kAscInvalidField = 0x24;
constexpr BYTE kAscSequenceError = 0x2C;

// Little-endian: 16 is stored as bytes 10 00 00 00 in hex.
void PutWord(BYTE* p, UINT32 v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<BYTE>(v >> (8 * i));
}

// The top byte is widened to UINT32 before the shift so that a byte of 0x80 or more does not shift
// into the sign bit of an int.
INT32 GetWord(const BYTE* p) { return static_cast<INT32>(p[0] | (p[1] << 8) | (p[2] << 16) | (UINT32(p[3]) << 24)); }

// Fills a fixed-width field with spaces and no terminator; longer text is cut at nWidth.
void PutPadded(BYTE* p, int nWidth, const char* psz) {
  memset(p, ' ', nWidth);
  memcpy(p, psz, std::min<size_t>(strlen(psz), nWidth));
}

}  // namespace

SimCamera::SimCamera() { SetInquiry("SIM", "CARD READER", "1.00"); }

// The device-info block holds fixed fields at offsets 0, 64, 80 and 96, with widths 64, 16, 16 and
// 16; unset parts stay zero.
std::shared_ptr<SimCamera> SimCamera::EasyPic(const char* pszDescription, const char* pszBootloaderVersion,
                                              const char* pszBootloaderDate, const char* pszExtra) {
  auto p = std::make_shared<SimCamera>();
  p->SetLinkAnswer("EasyPicTech");
  p->SetDeviceInfoText(0, 64, pszDescription);
  p->SetDeviceInfoText(64, 16, pszBootloaderVersion);
  p->SetDeviceInfoText(80, 16, pszBootloaderDate);
  p->SetDeviceInfoText(96, 16, pszExtra);
  return p;
}

std::shared_ptr<SimCamera> SimCamera::Tlcam(const char* pszDescription) {
  auto p = std::make_shared<SimCamera>();
  p->SetLinkAnswer("tlcam");
  p->SetDeviceInfoText(0, 64, pszDescription);
  return p;
}

// With vendor commands off, every vendor command fails with illegal-request sense, while INQUIRY
// still answers.
std::shared_ptr<SimCamera> SimCamera::PlainDrive() {
  auto p = std::make_shared<SimCamera>();
  p->m_bVendorCommands = false;
  return p;
}

// Zero-filled, so shorter answers are zero padded; an answer filling the whole buffer has no
// terminator.
void SimCamera::SetLinkAnswer(const char* pszAnswer) {
  memset(m_linkAnswer, 0, sizeof(m_linkAnswer));
  memcpy(m_linkAnswer, pszAnswer, std::min(strlen(pszAnswer), sizeof(m_linkAnswer)));
}

// nOffset plus nWidth must lie within m_deviceInfo; the field is cleared before copying, so a
// shorter text leaves zeros behind it.
void SimCamera::SetDeviceInfoText(int nOffset, int nWidth, const char* pszText) {
  memset(m_deviceInfo + nOffset, 0, nWidth);
  memcpy(m_deviceInfo + nOffset, pszText, std::min<size_t>(strlen(pszText), nWidth));
}

// Byte 4 holds the count of bytes after byte 4, as SCSI inquiry data requires. Vendor goes at 8 to
// 15, product at 16 to 31 and revision at 32 to 35, and 0x80 in byte 1 marks the medium removable.
void SimCamera::SetInquiry(const char* pszVendor, const char* pszProduct, const char* pszRevision, bool bRemovable) {
  memset(m_inquiry, 0, sizeof(m_inquiry));
  m_inquiry[0] = 0x00;  // direct-access block device
  m_inquiry[1] = bRemovable ? 0x80 : 0x00;
  m_inquiry[2] = 0x02;
  m_inquiry[3] = 0x02;
  m_inquiry[4] = sizeof(m_inquiry) - 5;
  PutPadded(m_inquiry + 8, 8, pszVendor);
  PutPadded(m_inquiry + 16, 16, pszProduct);
  PutPadded(m_inquiry + 32, 4, pszRevision);
}

// Overwrites vendor and product together as one 24-byte field, for identification text that spans
// both.
void SimCamera::SetInquiryIdentification(const char* pszText) { PutPadded(m_inquiry + 8, 24, pszText); }

std::vector<SimScsiCommand> SimCamera::Commands(bool bVendorOnly) const {
  std::vector<SimScsiCommand> out;
  for (const auto& c : m_commands)
    if (!bVendorOnly || c.IsVendor()) out.push_back(c);
  return out;
}

std::vector<BYTE> SimCamera::ControlOps() const {
  std::vector<BYTE> out;
  for (const auto& c : m_commands)
    if (c.IsControl()) out.push_back(c.Op());
  return out;
}

// Other control codes fall to SimDevice. The returned size is set to the whole output before the
// request is processed, including requests that then fail.
BOOL SimCamera::Control(DWORD dwCode, void* pIn, DWORD nInSize, void* pOut, DWORD nOutSize, DWORD* pnReturned) {
  if (dwCode != IOCTL_SCSI_PASS_THROUGH_DIRECT)
    return SimDevice::Control(dwCode, pIn, nInSize, pOut, nOutSize, pnReturned);
  // The driver reads the request from the input and answers in the output: the callers
  // pass one block for both.
  if (!pIn || pIn != pOut || nInSize < sizeof(SCSI_PASS_THROUGH_DIRECT)) {
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (pnReturned) *pnReturned = nOutSize;
  return PassThrough(static_cast<SCSI_PASS_THROUGH_DIRECT*>(pIn), nInSize, nOutSize);
}

// The command is logged before any check, so tests can also see blocks the driver refuses.
// Outgoing data is captured only for data-out requests with a buffer.
BOOL SimCamera::PassThrough(SCSI_PASS_THROUGH_DIRECT* pSpt, DWORD nInSize, DWORD nOutSize) {
  SimScsiCommand c;
  memcpy(c.cdb, pSpt->Cdb, sizeof(c.cdb));
  c.nCdbLength = pSpt->CdbLength;
  c.nDataIn = pSpt->DataIn;
  c.nTargetId = pSpt->TargetId;
  c.nSenseInfoLength = pSpt->SenseInfoLength;
  c.nLength = pSpt->Length;
  c.nSenseInfoOffset = pSpt->SenseInfoOffset;
  c.nTransferLength = pSpt->DataTransferLength;
  c.nTimeOut = pSpt->TimeOutValue;
  c.nInSize = nInSize;
  c.nOutSize = nOutSize;
  if (pSpt->DataIn == SCSI_IOCTL_DATA_OUT && pSpt->DataBuffer)
    c.dataOut.assign(static_cast<BYTE*>(pSpt->DataBuffer), static_cast<BYTE*>(pSpt->DataBuffer) + c.nTransferLength);
  m_commands.push_back(c);

  // What the storage driver itself refuses: a block not of this build's layout, a sense
  // area outside the block, data without a buffer.
  const bool bBadBlock =
      pSpt->Length != sizeof(SCSI_PASS_THROUGH_DIRECT) || pSpt->CdbLength > 16 ||
      (pSpt->SenseInfoLength && (pSpt->SenseInfoOffset < sizeof(SCSI_PASS_THROUGH_DIRECT) ||
                                 pSpt->SenseInfoOffset + pSpt->SenseInfoLength > std::min(nInSize, nOutSize))) ||
      (pSpt->DataTransferLength && !pSpt->DataBuffer);
  if (bBadBlock) {
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }

  // Faults apply before the handlers run, except kSenseAnyway. kNoAnswer times out. kRefuse on a
  // control command answers zeros with no sense. Any other fault returns aborted sense without
  // running the command.
  SimFaultRule* f = MatchFault(c);
  if (f && f->fault != SimFault::kSenseAnyway) {
    if (f->fault == SimFault::kNoAnswer) {
      ::SetLastError(ERROR_SEM_TIMEOUT);
      return FALSE;
    }
    if (f->fault == SimFault::kRefuse && c.IsControl()) {
      memset(pSpt->DataBuffer, 0, pSpt->DataTransferLength);
      pSpt->SenseInfoLength = 0;
      return TRUE;
    }
    SetSense(pSpt, kSenseAborted, 0);
    return TRUE;
  }

  if (c.cdb[0] == 0x12 && m_bInquiryFails) {
    ::SetLastError(ERROR_SEM_TIMEOUT);
    return FALSE;
  }
  // Cleared so that a handler which set its own sense, such as a sequence error, is told apart
  // from a bare failure below.
  pSpt->ScsiStatus = 0;
  bool bOk;
  if (c.IsVendor())
    bOk = m_bVendorCommands && Vendor(pSpt);
  else if (c.cdb[0] == 0x12 && m_bAnswersInquiry)
    bOk = Inquiry(pSpt);
  else
    bOk = false;
  // A kSenseAnyway fault still reports aborted sense after the command has taken effect.
  if (bOk && f)
    SetSense(pSpt, kSenseAborted, 0);
  else if (bOk)
    pSpt->SenseInfoLength = 0;
  else if (pSpt->ScsiStatus == 0)  // no sense set by the handler
    SetSense(pSpt, kSenseIllegalRequest, c.IsVendor() ? kAscInvalidField : kAscInvalidOpcode);
  return TRUE;
}

// Only vendor commands can fault. A rule matches on data or control, and on op and kind, where -1
// matches anything. nTimes 0 means used up and a negative value means unlimited. nSkip lets that
// many matches pass first. The first matching rule in order wins.
SimFaultRule* SimCamera::MatchFault(const SimScsiCommand& c) {
  if (!c.IsVendor()) return nullptr;
  for (auto& f : m_faults) {
    if (f.bData != c.IsData() || (f.nOp >= 0 && f.nOp != c.Op()) || (f.nKind >= 0 && f.nKind != c.Kind()) ||
        f.nTimes == 0)
      continue;
    if (f.nSkip > 0) {
      --f.nSkip;
      continue;
    }
    if (f.nTimes > 0) --f.nTimes;
    return &f;
  }
  return nullptr;
}

// Fixed-format sense data. At most SenseInfoLength bytes are copied and SenseInfoLength becomes
// the count copied: a 32-byte area reports 18, a 14-byte one reports 14.
void SimCamera::SetSense(SCSI_PASS_THROUGH_DIRECT* pSpt, BYTE nKey, BYTE nAsc) {
  BYTE sense[18] = {0x70, 0, nKey, 0, 0, 0, 0, 10, 0, 0, 0, 0, nAsc, 0};
  const UCHAR n = std::min<UCHAR>(pSpt->SenseInfoLength, sizeof(sense));
  memcpy(reinterpret_cast<BYTE*>(pSpt) + pSpt->SenseInfoOffset, sense, n);
  pSpt->SenseInfoLength = n;
  pSpt->ScsiStatus = 2;  // check condition
}

// Byte 1 must be 0x07, bytes 2 to 7 and 13 to 15 zero, and the CDB 16 bytes long. Bytes 8 and 9
// give the transfer length high byte first, so 0x00 0x10 must match a 16-byte buffer. Byte 10 then
// chooses control (0xFF) or data (0x02).
bool SimCamera::Vendor(SCSI_PASS_THROUGH_DIRECT* pSpt) {
  const BYTE* cdb = pSpt->Cdb;
  const bool bZeros = std::all_of(cdb + 2, cdb + 8, [](BYTE b) { return b == 0; }) &&
                      std::all_of(cdb + 13, cdb + 16, [](BYTE b) { return b == 0; });
  const ULONG nCdbLength = (cdb[8] << 8) | cdb[9];
  if (cdb[1] != 0x07 || !bZeros || nCdbLength != pSpt->DataTransferLength || pSpt->CdbLength != 16) return false;
  const bool bResult = cdb[10] == 0xFF   ? ControlCommand(pSpt, cdb[11])
                       : cdb[10] == 0x02 ? DataCommand(pSpt, cdb[11], cdb[12])
                                         : false;
  // Every successful command other than a status poll reloads the busy count, so the next
  // m_nBusyStatusReplies polls report not ready.
  if (bResult && !(cdb[10] == 0xFF && cdb[11] == 4)) m_nBusyLeft = m_nBusyStatusReplies;
  return bResult;
}

// Control commands read back exactly 16 bytes with byte 12 zero. The reply words are 16, 1 and,
// for the status poll, readiness.
bool SimCamera::ControlCommand(SCSI_PASS_THROUGH_DIRECT* pSpt, BYTE nOp) {
  if (pSpt->DataIn != SCSI_IOCTL_DATA_IN || pSpt->DataTransferLength != 16 || pSpt->Cdb[12] != 0) return false;
  if (nOp < 3 || nOp > 6) return false;
  BYTE* reply = static_cast<BYTE*>(pSpt->DataBuffer);
  memset(reply, 0, 16);
  PutWord(reply, 16);
  PutWord(reply + 4, 1);
  if (nOp == 4) {
    // With m_nBusyStatusReplies at 2, the polls after a command report 0, 0 and then 1.
    const bool bReady = !m_bNeverReady && m_nBusyLeft == 0;
    if (m_nBusyLeft > 0) --m_nBusyLeft;
    PutWord(reply + 8, bReady ? 1 : 0);
  } else if (nOp == 5) {
    const size_t n = m_recentControls.size();
    // Checked before 5 is appended, so the three ops just before it must be 4, 3, 3. A failed
    // attempt also closes an open session.
    m_bOpen = n >= 3 && m_recentControls[n - 3] == 4 && m_recentControls[n - 2] == 3 && m_recentControls[n - 1] == 3;
  } else if (nOp == 6) {
    m_bOpen = false;
    m_nPendingKind = -1;
  }
  // Polls of one status command count once in the sequence.
  if (!(nOp == 4 && !m_recentControls.empty() && m_recentControls.back() == 4)) m_recentControls.push_back(nOp);
  if (nOp == 6) m_recentControls.clear();
  return true;
}

// Without an open session every data op fails with a sequence error.
bool SimCamera::DataCommand(SCSI_PASS_THROUGH_DIRECT* pSpt, BYTE nOp, BYTE nKind) {
  if (!m_bOpen) {
    SetSense(pSpt, kSenseIllegalRequest, kAscSequenceError);
    return false;
  }
  const bool bIn = pSpt->DataIn == SCSI_IOCTL_DATA_IN;
  // Op 1 only records the kind and length about to be read; it succeeds for kinds 0 to 3.
  if (nOp == 1 && bIn) {
    m_nPendingKind = nKind;
    m_nPendingLength = pSpt->DataTransferLength;
    return nKind <= 3;
  }
  if (nOp == 2 && bIn) {
    // The pending request is consumed whether or not it matches, so each read needs its own op 1.
    const bool bAsked = m_nPendingKind == nKind && m_nPendingLength == pSpt->DataTransferLength;
    m_nPendingKind = -1;
    if (!bAsked) {
      SetSense(pSpt, kSenseIllegalRequest, kAscSequenceError);
      return false;
    }
    return ReadData(pSpt, nKind);
  }
  if (nOp == 3 && !bIn) return WriteData(pSpt, nKind);
  return false;
}

// Kinds 0, 1 and 3 need the exact size of their source. Kind 2 returns the last written record,
// zero-padded or cut to the request. m_nReadBackDiffersAt can invert one byte to force a read-back
// mismatch. Kind 3 also fails while m_bAnswersValues is false.
bool SimCamera::ReadData(SCSI_PASS_THROUGH_DIRECT* pSpt, BYTE nKind) {
  BYTE* p = static_cast<BYTE*>(pSpt->DataBuffer);
  const ULONG n = pSpt->DataTransferLength;
  switch (nKind) {
    case 0:
      if (n != sizeof(m_linkAnswer)) return false;
      memcpy(p, m_linkAnswer, n);
      return true;
    case 1:
      if (n != sizeof(m_deviceInfo)) return false;
      memcpy(p, m_deviceInfo, n);
      return true;
    case 2:
      memset(p, 0, n);
      memcpy(p, m_record.data(), std::min<size_t>(n, m_record.size()));
      if (m_nReadBackDiffersAt >= 0 && static_cast<ULONG>(m_nReadBackDiffersAt) < n) p[m_nReadBackDiffersAt] ^= 0xFF;
      return true;
    case 3:
      if (n != sizeof(m_values) || !m_bAnswersValues) return false;
      for (int i = 0; i < 33; ++i) PutWord(p + 4 * i, static_cast<UINT32>(m_values[i]));
      return true;
  }
  return false;
}

// Kind 0 takes six words as the clock, kind 1 replaces the record and counts the write, and kind 2
// appends one format word. Once m_nRecordSizeTaken is nonzero, a record of any other length is
// refused.
bool SimCamera::WriteData(SCSI_PASS_THROUGH_DIRECT* pSpt, BYTE nKind) {
  const BYTE* p = static_cast<const BYTE*>(pSpt->DataBuffer);
  const ULONG n = pSpt->DataTransferLength;
  switch (nKind) {
    case 0:
      if (n != 24) return false;
      m_clock.clear();
      for (int i = 0; i < 6; ++i) m_clock.push_back(GetWord(p + 4 * i));
      return true;
    case 1:
      if (m_nRecordSizeTaken && n != m_nRecordSizeTaken) return false;
      m_record.assign(p, p + n);
      ++m_nRecordWrites;
      return true;
    case 2:
      if (n != 4) return false;
      m_formats.push_back(GetWord(p));
      return true;
  }
  return false;
}

bool SimCamera::Inquiry(SCSI_PASS_THROUGH_DIRECT* pSpt) {
  if (pSpt->DataIn != SCSI_IOCTL_DATA_IN) return false;
  // The allocation length of the command block limits what comes back.
  const ULONG nAllocation = (pSpt->Cdb[3] << 8) | pSpt->Cdb[4];
  // For example, an allocation of 36 with a 96-byte buffer returns 36 bytes, and
  // DataTransferLength is shrunk to the count actually given.
  const ULONG n = std::min<ULONG>({nAllocation, pSpt->DataTransferLength, sizeof(m_inquiry)});
  memcpy(pSpt->DataBuffer, m_inquiry, n);
  pSpt->DataTransferLength = n;
  return true;
}

}  // namespace sim
