/*
 * Simulates the cameras behind the webcam seam. SimWebcams lists them and binds a SimFilter, whose
 * KsProperty hands each property request to SimWebcam::Request. Request logs the request, applies
 * injected failures, checks selector and length against kLengths and dispatches to Set or Get. The
 * camera's state is driven by call order: a format check (25) before a card-state read (9) or a
 * format (31) and its result (15); an address (26) before a parameter read (10); a clock part (28)
 * before a clock read (12); and, for the file, commands and blocks on selectors 26 and 27.
 */
#include "sim/SimWebcam.h"

#include <ks.h>

#include <algorithm>
#include <cstring>

namespace sim {
namespace {

const GUID kXuSet = {0x63610682, 0x5070, 0x49AB, {0xB8, 0xCC, 0xB3, 0x85, 0x5E, 0x8D, 0x22, 0x1D}};
const char kFileName[] = "B:/UDF/SYNC_PARA_QR_APP.CFG";
// kRefused answers injected failures; kUnknown answers selectors, nodes and parameter ids the
// camera does not know.
const HRESULT kRefused = HRESULT_FROM_WIN32(ERROR_GEN_FAILURE);
const HRESULT kUnknown = HRESULT_FROM_WIN32(ERROR_NOT_FOUND);

// Request lengths the camera accepts, by selector and direction.
struct LengthRule {
  ULONG nSelector;
  bool bSet;
  ULONG nLength;
};
// One entry per accepted selector, direction and length; a set of 26 takes 5 bytes for an address
// or 16 for a transfer command, and 27 moves 64-byte blocks both ways.
const LengthRule kLengths[] = {
    {9, false, 1},  {10, false, 2},  {11, true, 5},  {12, false, 6}, {13, true, 14},
    {14, false, 6}, {15, false, 1},  {25, true, 5},  {26, true, 5},  {26, true, 16},
    {27, true, 64}, {27, false, 64}, {28, true, 10}, {30, true, 10}, {31, true, 5},
};

// An unknown selector answers kUnknown before any length is checked.
bool KnownSelector(ULONG nSelector) {
  return std::any_of(std::begin(kLengths), std::end(kLengths),
                     [&](const LengthRule& r) { return r.nSelector == nSelector; });
}

bool LengthAllowed(ULONG nSelector, bool bSet, ULONG nLength) {
  return std::any_of(std::begin(kLengths), std::end(kLengths), [&](const LengthRule& r) {
    return r.nSelector == nSelector && r.bSet == bSet && r.nLength == nLength;
  });
}

bool AllAre(const BYTE* p, size_t n, BYTE value) {
  return std::all_of(p, p + n, [&](BYTE b) { return b == value; });
}

// Little-endian reads: bytes 0x34, 0x12 give 0x1234.
int Word(const BYTE* p) { return p[0] | (p[1] << 8); }
UINT32 Long(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<UINT32>(p[3]) << 24); }

void PutWord(BYTE* p, int n) {
  p[0] = static_cast<BYTE>(n);
  p[1] = static_cast<BYTE>(n >> 8);
}

// Clock part of selectors 13 and 28: 0 date, 1 time, -1 neither.
int ClockPart(const BYTE* p) {
  // Byte 0 must be 1 and bytes 1 and 3 zero; byte 2 picks the part.
  if (p[0] != 1 || p[1] != 0 || p[3] != 0) return -1;
  return p[2] <= 1 ? p[2] : -1;
}

// Both the format check (25) and the format (31) start with these four bytes.
bool IsFormatRequest(const BYTE* p) { return p[0] == 'F' && p[1] == 0 && p[2] == 'C' && p[3] == 0; }

// Bytes of the settings file a transfer carries, by the length word of its file block.
size_t RecordSize(UINT32 nLengthWord) { return nLengthWord == 113 ? 128 : nLengthWord == 134 ? 190 : 0; }

// The parameter ids a Velk firmware knows, with the byte a fresh camera holds. The video
// sizes are filled per firmware; everything else starts at a value the pages offer.
struct VelkId {
  WORD nId;
  BYTE nValue;
};
// Ids of firmware below 2033; ids 8 and 9 are set afterwards from VelkVideoCodes.
const VelkId kVelkIdsEarly[] = {
    {1, 3},  {2, 1},  {3, 0},  {4, 0},  {5, 0},  {6, 0},  {7, 0},  {10, 0},  {11, 1},  {12, 1},
    {13, 2}, {14, 6}, {15, 1}, {16, 6}, {17, 2}, {18, 0}, {19, 0}, {20, 1},  {21, 1},  {22, 2},
    {23, 0}, {24, 1}, {25, 2}, {26, 0}, {27, 0}, {28, 1}, {29, 0}, {30, 0},  {31, 0},  {32, 0},
    {35, 2}, {41, 0}, {42, 0}, {43, 0}, {44, 1}, {54, 0}, {67, 1}, {114, 1}, {115, 3},
};
// Ids of firmware 2033 and later; from 23 on, several early ids appear one higher here, e.g. 24 as
// 25 and 67 as 68.
const VelkId kVelkIdsLate[] = {
    {1, 3},     {2, 1},     {3, 0},    {4, 0},     {5, 0},     {6, 0},     {7, 0},     {24, 0},   {25, 1},
    {26, 2},    {29, 1},    {32, 0},   {33, 0},    {36, 2},    {42, 0},    {43, 0},    {44, 0},   {45, 1},
    {55, 0},    {68, 1},    {114, 1},  {115, 3},   {116, 0},   {117, 0},   {122, 0},   {123, 1},  {124, 0},
    {125, 0},   {129, 0},   {130, 0},  {131, 0},   {132, 1},   {134, 0},   {135, 2},   {136, 0},  {137, 0},
    {138, 1},   {139, 2},   {140, 0},  {141, 0},   {142, 1},   {143, 1},   {144, 1},   {145, 0},  {146, 0},
    {147, 1},   {148, 0},   {149, 0},  {153, 0},   {154, 0},   {155, 0},   {156, 1},   {158, 0},  {159, 2},
    {160, 0},   {161, 0},   {162, 1},  {163, 2},   {164, 0},   {165, 0},   {166, 0},   {167, 1},  {168, 1},
    {169, 0},   {170, 0},   {171, 0},  {172, 0},   {173, 0},   {174, 1},   {175, 254}, {176, 0},  {177, 100},
    {178, 100}, {179, 100}, {180, 90}, {181, 100}, {182, 110}, {183, 120}, {184, 100}, {185, 80}, {186, 0},
};

// Sizes of the video-size tables of a firmware and the codes of 1080p at 30 and 720p at 60 fps.
struct VideoCodes {
  BYTE n1080p30;
  BYTE n720p60;
};
// Firmware 0 and anything from 1065 on store 6 and 11 at ids 8 and 9; lower firmware, e.g.
// "PL1.05" = 1005, stores 4 and 9.
VideoCodes VelkVideoCodes(long long nFirmware) {
  if (nFirmware == 0 || nFirmware >= 2033) return {6, 11};
  if (nFirmware >= 1065) return {6, 11};
  return {4, 9};
}

ULONGLONG FileTimeOf(const SYSTEMTIME& t) {
  FILETIME ft;
  ::SystemTimeToFileTime(&t, &ft);
  return (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

// Reads local time through sys::Clock(), so a simulated clock also drives every camera clock.
ULONGLONG LocalNow() {
  SYSTEMTIME t;
  sys::Clock().LocalTime(&t);
  return FileTimeOf(t);
}

// Each filter holds its camera and keeps the shared open counter one higher while it lives, so the
// counter tells how many filters are alive.
class SimFilter : public sys::IWebcamFilter {
 public:
  SimFilter(std::shared_ptr<SimWebcam> pCamera, std::shared_ptr<int> pOpen)
      : m_pCamera(std::move(pCamera)), m_pOpen(std::move(pOpen)) {
    ++*m_pOpen;
  }
  ~SimFilter() override { --*m_pOpen; }
  // Requests on a filter without a camera, or with an unplugged one, fail here and are never
  // logged by the camera.
  HRESULT KsProperty(void* pProperty, ULONG nPropertySize, void* pData, ULONG nDataSize, ULONG* pnReturned) override {
    if (pnReturned) *pnReturned = 0;
    if (!m_pCamera) return HRESULT_FROM_WIN32(ERROR_SET_NOT_FOUND);
    if (m_pCamera->m_bUnplugged) return HRESULT_FROM_WIN32(ERROR_DEVICE_NOT_CONNECTED);
    return m_pCamera->Request(pProperty, nPropertySize, pData, nDataSize, pnReturned);
  }

 private:
  std::shared_ptr<SimWebcam> m_pCamera;
  std::shared_ptr<int> m_pOpen;
};

}  // namespace

// --- SimWebcam ---

std::shared_ptr<SimWebcam> SimWebcam::Make(WebcamModel model) {
  auto p = std::make_shared<SimWebcam>();
  switch (model) {
    case WebcamModel::kPirl:
      p->m_strVersion = "PL1.05";
      break;
    case WebcamModel::kVelk:
      p->m_strVersion = "XI2033";
      break;
    case WebcamModel::kVelkPlus:
      p->m_strVersion = "S2011";
      break;
    case WebcamModel::kVelk4K:
      p->m_bFileTransfer = true;
      p->m_strVersion6373 = "VELK4K-QRAPP-FW-2.0.4.4";
      // Only the 4K model transfers files; it starts with a QrAppRecord carrying a fixed stamp.
      p->m_file = QrAppRecord("20260601120000");
      break;
  }
  return p;
}

// Reads from the first digit or dot and skips other characters: "XI2033" gives 2033 and "PL1.05"
// gives 1*1000 + 5 = 1005. A leading dot gets a 2 in front, so ".12" reads as 2.12 = 2012, and no
// digit at all gives 0.
long long SimWebcam::VelkFirmware(const char* pszVersionAnswer) {
  std::string s(pszVersionAnswer ? pszVersionAnswer : "");
  size_t nStart = s.find_first_of("0123456789.");
  if (nStart == std::string::npos) return 0;
  std::string digits = s.substr(nStart);
  if (digits[0] == '.') digits = "2" + digits;
  long long nVersion = 0, nGroup = 0;
  for (char c : digits) {
    if (c == '.') {
      nVersion = nVersion * 1000 + nGroup;
      nGroup = 0;
    } else if (c >= '0' && c <= '9') {
      nGroup = nGroup * 10 + (c - '0');
    }
  }
  return nVersion * 1000 + nGroup;
}

// Velk cameras refuse ids outside their table, and their clock runs from the moment of creation.
std::shared_ptr<SimWebcam> SimWebcam::MakeVelk(const char* pszVersionAnswer) {
  auto p = std::make_shared<SimWebcam>();
  p->m_strVersion = pszVersionAnswer;
  p->m_bKnownIdsOnly = true;
  p->m_bClockRuns = true;
  p->m_nClockSetAt = LocalNow();
  const long long nFirmware = VelkFirmware(pszVersionAnswer);
  const bool bLate = nFirmware >= 2033;
  if (bLate) {
    for (const VelkId& id : kVelkIdsLate) p->m_params[id.nId] = id.nValue;
  } else {
    for (const VelkId& id : kVelkIdsEarly) p->m_params[id.nId] = id.nValue;
    // Later early firmware knows the WiFi ids and moves the recording-on-power id.
    p->m_params[nFirmware >= 2016 ? 118 : 116] = 0;
    if (nFirmware >= 2016) p->m_params[116] = p->m_params[117] = 0;
  }
  const VideoCodes codes = VelkVideoCodes(nFirmware);
  p->m_params[8] = codes.n1080p30;
  p->m_params[9] = codes.n720p60;
  return p;
}

// A running clock adds the local time passed since m_nClockSetAt to the stored values, carrying
// into the date as FILETIME does: set to 12:00:00 and read 90 s later gives 12:01:30. A stopped
// clock returns the stored values.
void SimWebcam::CameraClock(int* pnValues) const {
  if (!m_bClockRuns) {
    std::copy(m_anClock, m_anClock + 6, pnValues);
    return;
  }
  SYSTEMTIME t = {};
  t.wYear = static_cast<WORD>(m_anClock[0]);
  t.wMonth = static_cast<WORD>(m_anClock[1]);
  t.wDay = static_cast<WORD>(m_anClock[2]);
  t.wHour = static_cast<WORD>(m_anClock[3]);
  t.wMinute = static_cast<WORD>(m_anClock[4]);
  t.wSecond = static_cast<WORD>(m_anClock[5]);
  const ULONGLONG nNow = FileTimeOf(t) + (LocalNow() - m_nClockSetAt);
  FILETIME ft = {static_cast<DWORD>(nNow), static_cast<DWORD>(nNow >> 32)};
  ::FileTimeToSystemTime(&ft, &t);
  const int values[6] = {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
  std::copy(values, values + 6, pnValues);
}

void SimWebcam::SetClock(const int* pnValues) {
  std::copy(pnValues, pnValues + 6, m_anClock);
  m_bClockRuns = true;
  m_nClockSetAt = LocalNow();
}

std::vector<XuRequest> SimWebcam::Requests(ULONG nSelector) const {
  std::vector<XuRequest> out;
  for (const auto& r : m_requests)
    if (r.nSelector == nSelector) out.push_back(r);
  return out;
}

// The property block is validated and the request logged before any injected failure or selector
// check, so Requests() also shows refused requests.
HRESULT SimWebcam::Request(const void* pProperty, ULONG nPropertySize, void* pData, ULONG nLength, ULONG* pnReturned) {
  if (pnReturned) *pnReturned = 0;
  KSP_NODE node = {};
  if (!pProperty || nPropertySize != sizeof(node)) return E_INVALIDARG;
  memcpy(&node, pProperty, sizeof(node));
  if (!IsEqualGUID(node.Property.Set, kXuSet)) return HRESULT_FROM_WIN32(ERROR_SET_NOT_FOUND);
  if (node.NodeId != 2 || node.Reserved != 0) return kUnknown;
  bool bSet = node.Property.Flags == (KSPROPERTY_TYPE_SET | KSPROPERTY_TYPE_TOPOLOGY);
  bool bGet = node.Property.Flags == (KSPROPERTY_TYPE_GET | KSPROPERTY_TYPE_TOPOLOGY);
  if (!bSet && !bGet) return E_INVALIDARG;
  if (!pData && nLength) return E_POINTER;

  ULONG nSelector = node.Property.Id;
  XuRequest request;
  request.nSelector = nSelector;
  request.bSet = bSet;
  request.nLength = nLength;
  // Only sets keep their payload in the log; gets record selector and length.
  if (bSet) request.data.assign(static_cast<BYTE*>(pData), static_cast<BYTE*>(pData) + nLength);
  m_requests.push_back(request);

  if (m_bUnplugged) return HRESULT_FROM_WIN32(ERROR_DEVICE_NOT_CONNECTED);
  // With m_nUnplugAfterRequests = 3 the fourth request unplugs the camera and fails; later ones
  // fail at the check above.
  if (m_nUnplugAfterRequests && m_requests.size() > m_nUnplugAfterRequests) {
    m_bUnplugged = true;
    return HRESULT_FROM_WIN32(ERROR_DEVICE_NOT_CONNECTED);
  }
  // Once a clock has been taken, by a time set (part 1 of selector 13) or from a committed file, a
  // deaf camera refuses everything.
  if (m_bDeafAfterClockSet && m_bClockTaken) return kRefused;
  // Counted only past the unplug and deaf checks; with m_nFailSelectorFrom = 2 the second and
  // later requests of m_nFailSelector fail.
  const size_t nOnSelector = ++m_selectorCounts[nSelector];
  if (nSelector == m_nFailSelector && nOnSelector >= m_nFailSelectorFrom) return kRefused;
  // From the m_nFailFromRequest-th logged request on, everything is refused.
  if (m_nFailFromRequest && m_requests.size() >= m_nFailFromRequest) return kRefused;
  if (!KnownSelector(nSelector)) return kUnknown;
  if (!LengthAllowed(nSelector, bSet, nLength)) return E_INVALIDARG;
  BYTE* p = static_cast<BYTE*>(pData);
  if (bSet) return Set(nSelector, p, nLength);
  // A silent camera succeeds on gets but leaves the buffer untouched and reports 0 bytes.
  if (m_bSilent) return S_OK;
  return Get(nSelector, p, nLength, pnReturned);
}

HRESULT SimWebcam::Set(ULONG nSelector, const BYTE* p, ULONG n) {
  switch (nSelector) {
    case 11: {  // parameter id, 0, value
      const WORD nId = static_cast<WORD>(Word(p));
      // Id in bytes 0 and 1, bytes 2 and 3 zero, value in byte 4.
      if (p[2] || p[3]) return E_INVALIDARG;
      if (m_bKnownIdsOnly && !m_params.count(nId)) return kUnknown;
      // An ignored id succeeds without storing; m_storeInstead puts another value in place of the
      // one sent.
      if (m_ignoreWrites.count(nId)) return S_OK;
      auto it = m_storeInstead.find(nId);
      m_params[nId] = it != m_storeInstead.end() ? it->second : p[4];
      return S_OK;
    }
    case 13: {  // part, three values, four reserved zero bytes
      int nPart = ClockPart(p);
      if (nPart < 0 || !AllAre(p + 10, 4, 0)) return E_INVALIDARG;
      int now[6];
      CameraClock(now);
      // Part 0 overwrites year, month and day (now[0..2]), part 1 hour, minute and second
      // (now[3..5]); the other half keeps the running clock's current value, and the clock
      // restarts from now.
      for (int i = 0; i < 3; ++i) now[3 * nPart + i] = Word(p + 4 + 2 * i);
      std::copy(now, now + 6, m_anClock);
      m_nClockSetAt = LocalNow();
      m_bClockTaken = m_bClockTaken || nPart == 1;
      return S_OK;
    }
    case 25:  // "FC" and the check flag
      if (!IsFormatRequest(p) || p[4] > 1) return E_INVALIDARG;
      m_format = Format::kChecked;
      return S_OK;
    case 26:
      // A 16-byte set is a transfer command; a 5-byte one selects the parameter a later get of
      // selector 10 reads.
      if (n == 16) return Command(p, n);
      if (p[2] || p[3] || p[4]) return E_INVALIDARG;
      if (m_bKnownIdsOnly && !m_params.count(static_cast<WORD>(Word(p)))) return kUnknown;
      m_nAddress = Word(p);
      return S_OK;
    case 27:
      if (!m_bFileTransfer) return kUnknown;
      // The first block after the open command is the file block; in the data phase each 64-byte
      // set is appended.
      if (m_transfer == Transfer::kOpened) return FileBlock(p);
      if (m_transfer != Transfer::kData || !RecordSize(m_nLengthWord)) return E_UNEXPECTED;
      // m_nFailChunk counts from 1: with two chunks already in, the third set fails when it is 3.
      if (m_nFailChunk && m_incoming.size() / 64 + 1 == m_nFailChunk) return kRefused;
      m_incoming.insert(m_incoming.end(), p, p + n);
      return S_OK;
    case 28: {  // part, six zero bytes
      int nPart = ClockPart(p);
      if (nPart < 0 || !AllAre(p + 4, 6, 0)) return E_INVALIDARG;
      m_nClockPart = nPart;
      return S_OK;
    }
    case 30:  // 01 00 00 00 and six zero bytes
      if (p[0] != 1 || !AllAre(p + 1, 9, 0)) return E_INVALIDARG;
      m_bVersionAsked = true;
      return S_OK;
    case 31:  // "FC" and 0: format now, only after a request that found the card ready
      if (!IsFormatRequest(p) || p[4]) return E_INVALIDARG;
      // Formatting needs a prior check (25) and card state 2; a result of 1 counts one format, and
      // selector 15 serves the result.
      if (m_format != Format::kChecked || m_nCardState != 2) return E_UNEXPECTED;
      if (m_nFormatResult == 1) ++m_nFormats;
      m_format = Format::kFormatted;
      return S_OK;
  }
  return E_INVALIDARG;
}

HRESULT SimWebcam::Get(ULONG nSelector, BYTE* p, ULONG n, ULONG* pnReturned) {
  // The buffer is zeroed first, so any field a case leaves unset reads as zero; a success reports
  // the whole length.
  memset(p, 0, n);
  switch (nSelector) {
    case 9:
      if (m_format != Format::kChecked) return E_UNEXPECTED;
      p[0] = static_cast<BYTE>(m_nCardState);
      break;
    case 10:
      if (m_nAddress < 0) return E_UNEXPECTED;
      p[0] = m_params[static_cast<WORD>(m_nAddress)];
      break;
    case 12:
      if (m_nClockPart < 0) return E_UNEXPECTED;
      // Each of the first m_nBlankClockDates date reads answers all zeros.
      if (m_nClockPart == 0 && m_nBlankClockDates > 0) {
        --m_nBlankClockDates;
        break;
      }
      {
        int now[6];
        CameraClock(now);
        for (int i = 0; i < 3; ++i) PutWord(p + 2 * i, now[3 * m_nClockPart + i]);
      }
      break;
    case 14:
      if (!m_bVersionAsked) return E_UNEXPECTED;
      // At most n bytes of version text, zero-padded; a version request (selector 30) must come
      // first.
      memcpy(p, m_strVersion.data(), std::min<size_t>(m_strVersion.size(), n));
      break;
    case 15:
      if (m_format != Format::kFormatted) return E_UNEXPECTED;
      p[0] = static_cast<BYTE>(m_nFormatResult);
      // Reading the result ends the cycle; another format needs a new check.
      m_format = Format::kIdle;
      break;
    case 27: {
      HRESULT hr = GetBlock(p);
      if (FAILED(hr)) return hr;
      break;
    }
    default:
      return E_INVALIDARG;
  }
  if (pnReturned) *pnReturned = n;
  return S_OK;
}

HRESULT SimWebcam::Command(const BYTE* p, ULONG n) {
  if (!m_bFileTransfer) return kUnknown;
  // Bytes 1 to 15 must be zero; byte 0 is the command.
  if (!AllAre(p + 1, n - 1, 0)) return E_INVALIDARG;
  switch (p[0]) {
    case 0x10:  // begin a read: forget any transfer in progress
      m_transfer = Transfer::kIdle;
      return S_OK;
    case 0x13:  // open: a file block follows
      m_transfer = Transfer::kOpened;
      m_incoming.clear();
      return S_OK;
    case 0x12:  // data phase
      if (m_transfer != Transfer::kNamed) return E_UNEXPECTED;
      m_transfer = Transfer::kData;
      m_nChunk = 0;
      // Length word 48 marks a read; the hook runs before any chunk is served, so the chunks carry
      // whatever it changed.
      if (m_nLengthWord == 48 && m_onFileRead) m_onFileRead(*this);
      return S_OK;
    case 0x11:
      if (m_bUnplugAtCommit) {
        m_bUnplugged = true;
        return HRESULT_FROM_WIN32(ERROR_DEVICE_NOT_CONNECTED);
      }
      return Commit();
    case 0x50:
      m_bVersion6373Asked = true;
      return S_OK;
  }
  return E_INVALIDARG;
}

// Expects the length word at 0 (48 for a read, 113 or 134 for a write), 48 at 4, the file name
// with its NUL at 8 to 35, and a tail from 36 to 63: 0xCC then 0xCD bytes for 134, zeros
// otherwise.
HRESULT SimWebcam::FileBlock(const BYTE* p) {
  UINT32 nLengthWord = Long(p);
  if (nLengthWord != 48 && !RecordSize(nLengthWord)) return E_INVALIDARG;
  if (Long(p + 4) != 48 || memcmp(p + 8, kFileName, sizeof(kFileName)) != 0) return E_INVALIDARG;
  bool bTail = nLengthWord == 134 ? AllAre(p + 36, 20, 0xCC) && AllAre(p + 56, 8, 0xCD) : AllAre(p + 36, 28, 0);
  if (!bTail) return E_INVALIDARG;
  m_nLengthWord = nLengthWord;
  m_transfer = Transfer::kNamed;
  return S_OK;
}

HRESULT SimWebcam::Commit() {
  size_t nSize = RecordSize(m_nLengthWord);
  size_t nChunks = (nSize + 63) / 64;
  if (m_transfer != Transfer::kData || !nSize) return E_UNEXPECTED;
  // Data must fill whole 64-byte chunks with zero padding: a 190-byte file comes as 3 chunks, 192
  // bytes whose last 2 are zero; a 128-byte file as exactly 2.
  if (m_incoming.size() != nChunks * 64 || !AllAre(m_incoming.data() + nSize, nChunks * 64 - nSize, 0)) return E_FAIL;
  m_file.assign(m_incoming.begin(), m_incoming.begin() + nSize);
  ++m_nFileWrites;
  m_transfer = Transfer::kIdle;
  // The hook runs after the file is stored and the transfer is idle, so it may rewrite m_file.
  if (m_onFileCommitted) m_onFileCommitted(*this);
  return S_OK;
}

HRESULT SimWebcam::GetBlock(BYTE* p) {
  // A pending version request (command 0x50) takes the next block get ahead of any file state.
  if (m_bVersion6373Asked) {
    m_bVersion6373Asked = false;
    memcpy(p, m_strVersion6373.data(), std::min<size_t>(m_strVersion6373.size(), 64));
    return S_OK;
  }
  if (!m_bFileTransfer) return kUnknown;
  if (m_nLengthWord != 48) return E_UNEXPECTED;
  if (m_transfer == Transfer::kNamed) {  // acknowledges the file block with the file's size
    // While named, a get answers the file size low byte first: 190 gives 0xBE, 0x00.
    p[0] = static_cast<BYTE>(m_file.size());
    p[1] = static_cast<BYTE>(m_file.size() >> 8);
    return S_OK;
  }
  if (m_transfer != Transfer::kData) return E_UNEXPECTED;
  // Serves chunk m_nChunk from offset 64 * m_nChunk; bytes past the file stay zero, and each get
  // moves on one chunk.
  for (size_t i = 0, at = 64 * m_nChunk; i < 64 && at + i < m_file.size(); ++i) p[i] = m_file[at + i];
  ++m_nChunk;
  return S_OK;
}

// --- SimWebcams ---

SimWebcams::SimWebcams() : m_pPrevious(sys::SetWebcams(this)) {}

// Puts back whatever webcams were installed before this object.
SimWebcams::~SimWebcams() { sys::SetWebcams(m_pPrevious); }

void SimWebcams::Add(const std::wstring& strFriendlyName, const std::wstring& strDevicePath,
                     const std::wstring& strDescription, std::shared_ptr<SimWebcam> pCamera, bool bBindFails) {
  m_devices.push_back({{strFriendlyName, strDevicePath, strDescription}, std::move(pCamera), bBindFails});
}

std::shared_ptr<SimWebcam> SimWebcams::AddCamera(WebcamModel model, const wchar_t* pszInstance) {
  auto pCamera = SimWebcam::Make(model);
  // The 4K model sits on pid 6373, all others on 6353, both under vid 2aad.
  const wchar_t* pszPid = model == WebcamModel::kVelk4K ? L"6373" : L"6353";
  Add(L"USB Camera", WebcamDevicePath(L"2aad", pszPid, pszInstance), L"", pCamera);
  return pCamera;
}

HRESULT SimWebcams::Enumerate(std::vector<sys::WebcamEntry>* pEntries) {
  pEntries->clear();
  // A failure code in m_hrEnumerate fails enumeration and, below, every bind.
  if (FAILED(m_hrEnumerate)) return m_hrEnumerate;
  for (const auto& d : m_devices)
    if (!d.pCamera || !d.pCamera->m_bUnplugged) pEntries->push_back(d.entry);
  // Unplugged cameras drop out of the list; an empty list answers S_FALSE.
  return pEntries->empty() ? S_FALSE : S_OK;
}

HRESULT SimWebcams::Bind(const std::wstring& strDevicePath, std::unique_ptr<sys::IWebcamFilter>* pFilter) {
  pFilter->reset();
  // Counted before any check, failed binds included.
  ++m_nBinds;
  if (FAILED(m_hrEnumerate)) return m_hrEnumerate;
  for (const auto& d : m_devices) {
    if (d.entry.strDevicePath != strDevicePath) continue;
    // The first entry with the path decides: a failing or unplugged one gives E_FAIL.
    if (d.bBindFails || (d.pCamera && d.pCamera->m_bUnplugged)) return E_FAIL;
    pFilter->reset(new SimFilter(d.pCamera, m_pOpenFilters));
    return S_OK;
  }
  return E_FAIL;
}

// --- helpers ---

std::wstring WebcamDevicePath(const wchar_t* pszVid, const wchar_t* pszPid, const wchar_t* pszInstance) {
  // The instance text follows "000" inside the path; vid and pid go in as given.
  return std::wstring(L"\\\\?\\usb#vid_") + pszVid + L"&pid_" + pszPid + L"&mi_00#7&2f1c3e8a&0&000" + pszInstance +
         L"#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global";
}

std::vector<BYTE> QrAppRecord(const char* pszTimeStamp, size_t nSize) {
  std::vector<BYTE> record(nSize, 0);
  const char head[] = "\"transID\":Velk3UI";
  memcpy(record.data(), head, sizeof(head) - 1);
  // The stamp is cut to 14 characters at 18; the marker at 32 and '0' digits from 39 to the end
  // follow, as in a layout 1 or 2 file.
  memcpy(record.data() + 18, pszTimeStamp, std::min<size_t>(strlen(pszTimeStamp), 14));
  const char rest[] = "  0####";
  memcpy(record.data() + 32, rest, sizeof(rest) - 1);
  for (size_t i = 39; i < nSize; ++i) record[i] = '0';
  return record;
}

}  // namespace sim
