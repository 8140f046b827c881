#pragma once
// Simulated webcam-mode cameras behind the webcams seam: the video input devices with their
// names and paths, and per camera the extension unit with parameter bytes, clock, card
// format, version answers and the Velk 4K settings file. Requests with a wrong header,
// length or reserved byte, or out of order, fail as a camera would refuse them.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/system/Clock.h"
#include "platform/system/Webcams.h"

namespace sim {

enum class WebcamModel { kPirl, kVelk, kVelkPlus, kVelk4K };

// One extension-unit request as the camera received it.
struct XuRequest {
  ULONG nSelector = 0;
  bool bSet = false;
  std::vector<BYTE> data;  // what a SET carried
  ULONG nLength = 0;       // the buffer length of the request
};

class SimWebcam {
 public:
  // A camera of the model with the answers and files of its current firmware.
  static std::shared_ptr<SimWebcam> Make(WebcamModel model);
  // A Velk whose version answer is the text ("XI1054", "XI2032", "XI.33"): it knows only
  // the parameter ids of that firmware's layout, each with a plausible value.
  static std::shared_ptr<SimWebcam> MakeVelk(const char* pszVersionAnswer);
  // The firmware number of a Velk version answer ("XI1086" 1086, "XI.33" 2033).
  static long long VelkFirmware(const char* pszVersionAnswer);
  // A Velk Plus whose version answer is the text ("S2011", "S2013", "S2015", "S"): it knows
  // the parameter ids of that firmware's layout, each with a plausible value (SimVelkPlus.cpp).
  static std::shared_ptr<SimWebcam> MakeVelkPlus(const char* pszVersionAnswer);
  // A Pirl whose version answer is the text ("0.46" to "0.90"): it knows the parameter ids
  // of that firmware's layout, the used ones with plausible values (SimPirl.cpp).
  static std::shared_ptr<SimWebcam> MakePirl(const char* pszVersionAnswer);
  static long long PirlFirmware(const char* pszVersionAnswer) { return VelkFirmware(pszVersionAnswer); }
  // A camera of the model whose version query fails: the Velk refuses the version answer,
  // the Velk 4K the answer block (and with it its settings file).
  static std::shared_ptr<SimWebcam> MakeWithoutVersion(WebcamModel model);

  // The request log, and the requests on one selector.
  std::vector<XuRequest> m_requests;
  std::vector<XuRequest> Requests(ULONG nSelector) const;

  // Answers.
  std::string m_strVersion;                   // selector 14 (up to six characters)
  std::string m_strVersion6373;               // the 64-byte answer to command 0x50
  bool m_bFileTransfer = false;               // knows the command blocks and the settings file (PID 6373)
  std::map<WORD, BYTE> m_params;              // parameter bytes by id
  bool m_bKnownIdsOnly = false;               // ids missing from m_params are refused
  std::set<WORD> m_ignoreWrites;              // ids that take a write and keep their value
  std::map<WORD, BYTE> m_storeInstead;        // ids that store this byte whatever is written
  int m_anClock[6] = {2026, 6, 1, 12, 0, 0};  // year, month, day, hour, minute, second
  // With a clock that runs, m_anClock is the camera's time at m_nClockSetAt on the
  // simulated local clock (100 ns units), and the camera's time moves on with it.
  bool m_bClockRuns = false;
  ULONGLONG m_nClockSetAt = 0;
  // The camera's clock now, as year, month, day, hour, minute, second.
  void CameraClock(int* pnValues) const;
  // The camera's clock reads these six values now and runs on from them.
  void SetClock(const int* pnValues);
  std::vector<BYTE> m_file;  // the settings file (128 or 190 bytes)
  int m_nFileWrites = 0;     // settings files committed
  // What the camera's firmware does with a committed settings file, and before it serves
  // the file (a model's own rules; none by default).
  std::function<void(SimWebcam&)> m_onFileCommitted;
  std::function<void(SimWebcam&)> m_onFileRead;
  int m_nCardState = 2;     // answer to the format request: 0 no card, 1 locked, 2 ready
  int m_nFormatResult = 1;  // answer after the full format: 1 done, 0 failed
  int m_nFormats = 0;       // full formats run

  // Faults.
  ULONG m_nFailSelector = 0;          // requests on this selector fail
  size_t m_nFailSelectorFrom = 0;     // ... from its n-th request on (1-based; 0 every one)
  size_t m_nFailFromRequest = 0;      // requests from this one (1-based) on fail
  bool m_bSilent = false;             // GETs succeed but deliver nothing
  size_t m_nUnplugAfterRequests = 0;  // after this many requests the camera is unplugged
  bool m_bUnplugged = false;          // gone from the enumeration; its requests fail
  size_t m_nFailChunk = 0;            // the n-th data chunk of a file write is refused (1-based)
  bool m_bUnplugAtCommit = false;     // unplugged when a file write is committed; the file stays
  bool m_bDeafAfterClockSet = false;  // once its clock has been set, every request is refused
  bool m_bClockTaken = false;         // a clock set has reached the camera
  size_t m_nBlankClockDates = 0;      // this many reads of the clock's date answer zeros (a clock not up yet)
  // Plugs an unplugged camera in again, with the state it had.
  void Replug() {
    m_bUnplugged = false;
    m_nUnplugAfterRequests = 0;
  }

  HRESULT Request(const void* pProperty, ULONG nPropertySize, void* pData, ULONG nLength, ULONG* pnReturned);

 private:
  enum class Transfer { kIdle, kOpened, kNamed, kData };
  HRESULT Set(ULONG nSelector, const BYTE* p, ULONG n);
  HRESULT Get(ULONG nSelector, BYTE* p, ULONG n, ULONG* pnReturned);
  HRESULT Command(const BYTE* p, ULONG n);
  HRESULT FileBlock(const BYTE* p);
  HRESULT Commit();
  HRESULT GetBlock(BYTE* p);

  int m_nAddress = -1;    // register named for the next read
  int m_nClockPart = -1;  // 0 date, 1 time
  bool m_bVersionAsked = false;
  bool m_bVersion6373Asked = false;
  enum class Format { kIdle, kChecked, kFormatted } m_format = Format::kIdle;
  Transfer m_transfer = Transfer::kIdle;
  UINT32 m_nLengthWord = 0;
  size_t m_nChunk = 0;
  std::vector<BYTE> m_incoming;
  std::map<ULONG, size_t> m_selectorCounts;
};

class SimWebcams : public sys::IWebcams {
 public:
  // Installs itself behind the seam for its lifetime.
  SimWebcams();
  ~SimWebcams() override;
  SimWebcams(const SimWebcams&) = delete;
  SimWebcams& operator=(const SimWebcams&) = delete;

  // Adds a video input device, in enumeration order. A device without a camera is some
  // other capture device: it binds, but knows no request of the extension unit.
  void Add(const std::wstring& strFriendlyName, const std::wstring& strDevicePath, const std::wstring& strDescription,
           std::shared_ptr<SimWebcam> pCamera = nullptr, bool bBindFails = false);
  // A camera of the model on a family device path (instance distinguishes several).
  std::shared_ptr<SimWebcam> AddCamera(WebcamModel model, const wchar_t* pszInstance = L"1");
  void Clear() { m_devices.clear(); }
  // The device at this place stays listed but cannot be bound any more.
  void RefuseBinding(size_t nIndex) {
    if (nIndex < m_devices.size()) m_devices[nIndex].bBindFails = true;
  }
  // Unplugs the device at this place of the enumeration order.
  void Remove(size_t nIndex) {
    if (nIndex < m_devices.size()) m_devices.erase(m_devices.begin() + static_cast<std::ptrdiff_t>(nIndex));
  }

  HRESULT m_hrEnumerate = S_OK;  // a failure code: the device enumerator cannot be made
  int m_nBinds = 0;
  int OpenFilters() const { return *m_pOpenFilters; }

  HRESULT Enumerate(std::vector<sys::WebcamEntry>* pEntries) override;
  HRESULT Bind(const std::wstring& strDevicePath, std::unique_ptr<sys::IWebcamFilter>* pFilter) override;

 private:
  struct Device {
    sys::WebcamEntry entry;
    std::shared_ptr<SimWebcam> pCamera;
    bool bBindFails;
  };
  std::vector<Device> m_devices;
  std::shared_ptr<int> m_pOpenFilters = std::make_shared<int>(0);
  sys::IWebcams* m_pPrevious;
};

// A device path as the system gives it for a USB video device with these ids.
std::wstring WebcamDevicePath(const wchar_t* pszVid, const wchar_t* pszPid, const wchar_t* pszInstance = L"1");

// The 128-byte settings file head: "\"transID\":Velk3UI", NUL, a 14-digit time stamp.
std::vector<BYTE> QrAppRecord(const char* pszTimeStamp, size_t nSize = 128);

}  // namespace sim
