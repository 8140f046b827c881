/*
 * Models the #16 keychain camera. The firmware date chooses the record size and whether word 0
 * holds the magic word, and the description is built from the date, version, build word and
 * hardware. Control can overwrite the tail of record reads with -1 after the base camera has
 * answered.
 */
#include "sim/SimRi16.h"

#include <cstring>

namespace sim {

const wchar_t* const kRi16Vid = L"0546";
const wchar_t* const kRi16Pid = L"3304";

namespace {

constexpr UINT32 kMagic = 0xCD78AB90;

struct SizeStep {
  INT32 nFirstDate;
  int nSize;
  bool bMagic;
};
// Newest date first, so the first entry at or before the firmware date is its layout. Dates before
// 20120802 match none and get the 52-byte record with no magic word. Dates from 20120802 to
// 20120910 get 72 bytes, also without it.
const SizeStep kSizes[] = {
    {20131205, 104, true}, {20121117, 100, true}, {20121026, 96, true}, {20120911, 80, true}, {20120802, 72, false},
};
constexpr int kOldestSize = 52;

const SizeStep* StepOf(INT32 nDate) {
  for (const SizeStep& s : kSizes)
    if (nDate >= s.nFirstDate) return &s;
  return nullptr;
}

}  // namespace

const std::vector<INT32>& Ri16BoundaryDates() {
  static const std::vector<INT32> kDates = {20120801, 20120802, 20120910, 20120911, 20121025,
                                            20121026, 20121116, 20121117, 20131204, 20131205};
  return kDates;
}

int Ri16RecordSize(INT32 nDate) {
  const SizeStep* s = StepOf(nDate);
  return s ? s->nSize : kOldestSize;
}

std::string Ri16Description(const Ri16Firmware& fw) {
  char sz[64];
  // The yyyymmdd date is split: 20131205 prints "05/12/2013". The version uses two digits, so 68
  // gives "V0.68".
  snprintf(sz, sizeof(sz), "MicroDVR %s %02d/%02d/%04d V0.%02d", fw.pszBuild, fw.nDate % 100, fw.nDate / 100 % 100,
           fw.nDate / 10000, fw.nVersion);
  std::string s = sz;
  // A null or empty hardware text adds nothing; "3.0" adds "-HW3.0".
  if (fw.pszHardware && *fw.pszHardware) s += std::string("-HW") + fw.pszHardware;
  return s;
}

SimRi16Camera::SimRi16Camera(const Ri16Firmware& fw, const std::vector<INT32>& values) : m_fw(fw) {
  SetLinkAnswer("EasyPicTech");
  SetDeviceInfoText(0, 64, Ri16Description(fw).c_str());
  m_record.assign(Ri16RecordSize(fw.nDate), 0);
  const SizeStep* s = StepOf(fw.nDate);
  // Without a magic word the values start at word 0, so a 52-byte record takes up to 13 values.
  const int nFirst = s && s->bMagic ? 1 : 0;
  if (nFirst) memcpy(m_record.data(), &kMagic, 4);
  for (size_t i = 0; i < values.size() && nFirst + static_cast<int>(i) < WordCount(); ++i)
    memcpy(&m_record[4 * (nFirst + i)], &values[i], 4);
}

INT32 SimRi16Camera::Word(int n) const {
  INT32 v = 0;
  if (n >= 0 && n < WordCount()) memcpy(&v, &m_record[4 * n], 4);
  return v;
}

BOOL SimRi16Camera::Control(DWORD dwCode, void* pIn, DWORD nInSize, void* pOut, DWORD nOutSize, DWORD* pnReturned) {
  const size_t nBefore = m_commands.size();
  const BOOL bOk = SimCamera::Control(dwCode, pIn, nInSize, pOut, nOutSize, pnReturned);
  // Nothing is changed when the base call failed, when overwriting is off (negative), or when the
  // call recorded no command.
  if (!bOk || m_nMinusOneFrom < 0 || m_commands.size() == nBefore) return bOk;
  const SimScsiCommand& c = m_commands.back();
  // Only a record read that went through (data in, no sense data) is changed.
  if (!c.IsData() || c.Op() != 2 || c.Kind() != 2) return bOk;
  auto* pSpt = static_cast<SCSI_PASS_THROUGH_DIRECT*>(pIn);
  if (pSpt->ScsiStatus != 0) return bOk;
  BYTE* p = static_cast<BYTE*>(pSpt->DataBuffer);
  // Whole words from m_nMinusOneFrom to the end of the transfer become 0xFF bytes, that is -1.
  // With 104 bytes and a start of 20, words 20 to 25 change; with a start of 26 nothing does. A
  // partial last word stays as it was.
  for (ULONG w = static_cast<ULONG>(m_nMinusOneFrom); 4 * w + 4 <= pSpt->DataTransferLength; ++w)
    memset(p + 4 * w, 0xFF, 4);
  return bOk;
}

}  // namespace sim
