/*
 * Lists video-capture devices and binds one to a filter that forwards kernel-streaming property
 * requests. Enumerate and Bind both run Walk, which makes the device enumerator through the
 * injected maker, visits each moniker's property bag and stops when the visitor returns true. Bind
 * hands the bound filter's single reference to RealWebcamFilter, which releases it when destroyed.
 * Webcams returns the seam's current instance, while MakeWebcams builds a separate one over
 * another enumerator maker.
 */
#include "platform/system/Webcams.h"

#include <dshow.h>
#include <ks.h>
#include <ksproxy.h>

#include <utility>

#include "platform/ComPtr.h"
#include "platform/system/Seam.h"

namespace sys {
namespace {

std::wstring ReadBagString(IPropertyBag* pBag, const wchar_t* pszName) {
  VARIANT var;
  ::VariantInit(&var);
  std::wstring out;
  // A missing property, or one that is not a string, gives an empty result. VariantClear frees
  // whatever Read put in the variant.
  if (SUCCEEDED(pBag->Read(pszName, &var, nullptr)) && var.vt == VT_BSTR && var.bstrVal) out = var.bstrVal;
  ::VariantClear(&var);
  return out;
}

class RealWebcamFilter : public IWebcamFilter {
 public:
  explicit RealWebcamFilter(IBaseFilter* pFilter) : m_pFilter(pFilter) {}
  ~RealWebcamFilter() override {
    if (m_pFilter) m_pFilter->Release();
  }
  // It owns one reference: a copy would release it twice.
  RealWebcamFilter(const RealWebcamFilter&) = delete;
  RealWebcamFilter& operator=(const RealWebcamFilter&) = delete;
  HRESULT KsProperty(void* pProperty, ULONG nPropertySize, void* pData, ULONG nDataSize, ULONG* pnReturned) override {
    ComPtr<IKsControl> ks;
    // IKsControl is queried on every call and released when the call ends, so the filter keeps no
    // extra reference between calls.
    HRESULT hr = m_pFilter->QueryInterface(IID_IKsControl, reinterpret_cast<void**>(ks.Put()));
    if (FAILED(hr) || !ks.Get()) return E_NOINTERFACE;
    ULONG returned = 0;
    hr = ks->KsProperty(static_cast<PKSPROPERTY>(pProperty), nPropertySize, pData, nDataSize, &returned);
    // The byte count is reported through pnReturned even when KsProperty fails. pnReturned may be
    // null.
    if (pnReturned) *pnReturned = returned;
    return hr;
  }

 private:
  IBaseFilter* m_pFilter;
};

class RealWebcams : public IWebcams {
 public:
  explicit RealWebcams(EnumeratorMaker makeEnumerator) : m_makeEnumerator(std::move(makeEnumerator)) {}

  HRESULT Enumerate(std::vector<WebcamEntry>* pEntries) override {
    pEntries->clear();
    // The visitor always returns false, so every device is listed. Walk's S_FALSE for an empty
    // category reaches the caller unchanged.
    return Walk([&](IMoniker*, IPropertyBag* pBag) {
      pEntries->push_back({ReadBagString(pBag, L"FriendlyName"), ReadBagString(pBag, L"DevicePath"),
                           ReadBagString(pBag, L"Description")});
      return false;
    });
  }

  HRESULT Bind(const std::wstring& strDevicePath, std::unique_ptr<IWebcamFilter>* pFilter) override {
    pFilter->reset();
    HRESULT bound = E_FAIL;
    HRESULT hr = Walk([&](IMoniker* pMoniker, IPropertyBag* pBag) {
      if (ReadBagString(pBag, L"DevicePath") != strDevicePath) return false;
      ComPtr<IBaseFilter> filter;
      bound = pMoniker->BindToObject(nullptr, nullptr, IID_IBaseFilter, reinterpret_cast<void**>(filter.Put()));
      if (SUCCEEDED(bound) && filter.Get()) pFilter->reset(new RealWebcamFilter(filter.Detach()));
      // Walk stops at the first matching path even when binding fails, so a later device with the
      // same path is never tried.
      return true;
    });
    if (FAILED(hr)) return hr;
    // Returns S_OK with a filter. Otherwise it returns the bind's failure code. It returns E_FAIL
    // when no path matched, or when the bind succeeded without giving a filter.
    return *pFilter ? S_OK : (FAILED(bound) ? bound : E_FAIL);
  }

 private:
  // Calls visit for every device until it returns true. An empty category gives S_FALSE
  // with no enumerator at all, which is the normal "nothing there" answer.
  template <class Visit>
  HRESULT Walk(Visit visit) {
    ComPtr<ICreateDevEnum> devEnum;
    HRESULT hr = m_makeEnumerator(devEnum.Put());
    // A maker that reports success but gives no enumerator counts as E_FAIL.
    if (FAILED(hr) || !devEnum.Get()) return FAILED(hr) ? hr : E_FAIL;
    ComPtr<IEnumMoniker> monikers;
    hr = devEnum->CreateClassEnumerator(CLSID_VideoInputDeviceCategory, monikers.Put(), 0);
    if (hr != S_OK || !monikers.Get()) return FAILED(hr) ? hr : S_FALSE;
    for (;;) {
      ComPtr<IMoniker> moniker;
      if (monikers->Next(1, moniker.Put(), nullptr) != S_OK || !moniker.Get()) break;
      ComPtr<IPropertyBag> bag;
      // A device whose property bag cannot be opened is skipped, not treated as an error.
      if (FAILED(moniker->BindToStorage(nullptr, nullptr, IID_IPropertyBag, reinterpret_cast<void**>(bag.Put()))) ||
          !bag.Get())
        continue;
      if (visit(moniker.Get(), bag.Get())) break;
    }
    // Returns S_OK once the walk ends, whether or not any visit returned true.
    return S_OK;
  }

  EnumeratorMaker m_makeEnumerator;
};

HRESULT MakeSystemEnumerator(ICreateDevEnum** ppEnum) {
  return ::CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER, IID_ICreateDevEnum,
                            reinterpret_cast<void**>(ppEnum));
}

RealWebcams g_real(MakeSystemEnumerator);
Seam<IWebcams> g_seam(&g_real);

}  // namespace

IWebcams& Webcams() { return g_seam.Get(); }
IWebcams* SetWebcams(IWebcams* pWebcams) { return g_seam.Set(pWebcams); }

std::unique_ptr<IWebcams> MakeWebcams(EnumeratorMaker makeEnumerator) {
  return std::make_unique<RealWebcams>(std::move(makeEnumerator));
}

}  // namespace sys
