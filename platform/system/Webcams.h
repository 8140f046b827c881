#pragma once
// Seam: video-capture devices (the system device enumerator's video input category) and
// node property requests to a bound capture filter (IKsControl::KsProperty).
// COM must be initialised on the calling thread.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ICreateDevEnum;

namespace sys {

struct WebcamEntry {
  std::wstring strFriendlyName;  // "FriendlyName"
  std::wstring strDevicePath;    // "DevicePath"
  std::wstring strDescription;   // "Description"; empty when the device has none
};

class IWebcamFilter {
 public:
  virtual ~IWebcamFilter() = default;
  // As IKsControl::KsProperty; E_NOINTERFACE when the filter has no IKsControl.
  virtual HRESULT KsProperty(void* pProperty, ULONG nPropertySize, void* pData, ULONG nDataSize,
                             ULONG* pnReturned) = 0;
};

class IWebcams {
 public:
  virtual ~IWebcams() = default;
  // S_OK with the devices in the enumerator's order; S_FALSE (and nothing) when the category
  // is empty; a failure code when the enumerator could not be made.
  virtual HRESULT Enumerate(std::vector<WebcamEntry>* pEntries) = 0;
  // Binds the first device whose "DevicePath" equals the path exactly.
  virtual HRESULT Bind(const std::wstring& strDevicePath, std::unique_ptr<IWebcamFilter>* pFilter) = 0;
};

IWebcams& Webcams();
IWebcams* SetWebcams(IWebcams* pWebcams);

// The real implementation over another maker of the device enumerator than the system's,
// so that tests can count the references it takes and gives back on every path.
using EnumeratorMaker = std::function<HRESULT(ICreateDevEnum** ppEnum)>;
std::unique_ptr<IWebcams> MakeWebcams(EnumeratorMaker makeEnumerator);

}  // namespace sys
