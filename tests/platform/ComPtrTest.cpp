// COM references: ComPtr gives back what it holds, and the real webcam code gives back every
// reference it takes, on every path. Fake COM objects count what is handed out.
#include <gtest/gtest.h>

#include <dshow.h>
#include <ks.h>
#include <ksproxy.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ComPtr.h"
#include "platform/system/Webcams.h"

namespace {

// References handed out (a pointer returned to a caller, an AddRef) less those released.
struct Ledger {
  // Shared by all the fakes of one run; a count back at zero means every reference handed out was
  // released.
  int nLive = 0;
};

// The IUnknown part of every fake: it answers for its own interface; Release never frees,
// the objects live on the test's stack.
template <class I>
class Counted : public I {
 public:
  // Takes the shared ledger and the IID this fake answers to besides IUnknown.
  Counted(Ledger* pLedger, const IID& iid) : m_pLedger(pLedger), m_iid(iid) {}
  virtual ~Counted() = default;
  // Both return the ledger total across all fakes, not this object's own count.
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++m_pLedger->nLive); }
  ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--m_pLedger->nLive); }
  // Each successful answer goes through HandOut, so it counts one reference, as COM requires; a
  // failure nulls the out pointer.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    if (iid == IID_IUnknown || iid == m_iid) return HandOut(this, ppv);
    if (IUnknown* pOther = Other(iid)) return HandOut(pOther, ppv);
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  // A pointer for a caller, with the reference that goes with it.
  template <class P>
  HRESULT HandOut(P* p, void** ppv) {
    p->AddRef();
    *ppv = p;
    return S_OK;
  }

 protected:
  // By default a fake offers no interface beyond its own and IUnknown.
  virtual IUnknown* Other(REFIID) { return nullptr; }

 private:
  Ledger* m_pLedger;
  IID m_iid;
};

class FakeKsControl : public Counted<IKsControl> {
 public:
  explicit FakeKsControl(Ledger* p) : Counted(p, IID_IKsControl) {}
  // Whatever the request, the fake reports success with 4 bytes returned.
  HRESULT STDMETHODCALLTYPE KsProperty(PKSPROPERTY, ULONG, void*, ULONG, ULONG* pn) override {
    *pn = 4;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE KsMethod(PKSMETHOD, ULONG, void*, ULONG, ULONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE KsEvent(PKSEVENT, ULONG, void*, ULONG, ULONG*) override { return E_NOTIMPL; }
};

class FakeFilter : public Counted<IBaseFilter> {
 public:
  FakeFilter(Ledger* p, FakeKsControl* pKs) : Counted(p, IID_IBaseFilter), m_pKs(pKs) {}
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Stop() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Pause() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Run(REFERENCE_TIME) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetState(DWORD, FILTER_STATE*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetSyncSource(IReferenceClock*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetSyncSource(IReferenceClock**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumPins(IEnumPins**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE FindPin(LPCWSTR, IPin**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryFilterInfo(FILTER_INFO*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE JoinFilterGraph(IFilterGraph*, LPCWSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryVendorInfo(LPWSTR*) override { return E_NOTIMPL; }

 protected:
  // Only a filter built with an IKsControl answers for it; plainFilter's null makes QueryInterface
  // fail with E_NOINTERFACE.
  IUnknown* Other(REFIID iid) override { return iid == IID_IKsControl ? m_pKs : nullptr; }

 private:
  FakeKsControl* m_pKs;  // null: a filter without node properties
};

class FakeBag : public Counted<IPropertyBag> {
 public:
  FakeBag(Ledger* p, std::wstring path) : Counted(p, IID_IPropertyBag), m_path(std::move(path)) {}
  HRESULT STDMETHODCALLTYPE Read(LPCOLESTR pszName, VARIANT* pVar, IErrorLog*) override {
    // Both names answer with the same stored path, so every entry's name and path come out equal.
    if (std::wstring(pszName) != L"DevicePath" && std::wstring(pszName) != L"FriendlyName") return E_FAIL;
    pVar->vt = VT_BSTR;
    // The BSTR belongs to the caller and is outside the ledger, which counts only interface
    // references.
    pVar->bstrVal = ::SysAllocString(m_path.c_str());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Write(LPCOLESTR, VARIANT*) override { return E_NOTIMPL; }

 private:
  std::wstring m_path;
};

// A device: its property bag (null: the bag fails to bind) and its filter (null: the filter
// fails to bind).
class FakeMoniker : public Counted<IMoniker> {
 public:
  FakeMoniker(Ledger* p, FakeBag* pBag, FakeFilter* pFilter)
      : Counted(p, IID_IMoniker), m_pBag(pBag), m_pFilter(pFilter) {}
  // The bag is handed out whatever IID is asked for, with one reference counted.
  HRESULT STDMETHODCALLTYPE BindToStorage(IBindCtx*, IMoniker*, REFIID, void** ppv) override {
    *ppv = nullptr;
    return m_pBag ? HandOut(m_pBag, ppv) : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE BindToObject(IBindCtx*, IMoniker*, REFIID, void** ppv) override {
    *ppv = nullptr;
    return m_pFilter ? HandOut(m_pFilter, ppv) : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE IsDirty() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Load(IStream*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Save(IStream*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reduce(IBindCtx*, DWORD, IMoniker**, IMoniker**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ComposeWith(IMoniker*, BOOL, IMoniker**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Enum(BOOL, IEnumMoniker**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE IsEqual(IMoniker*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Hash(DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE IsRunning(IBindCtx*, IMoniker*, IMoniker*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTimeOfLastChange(IBindCtx*, IMoniker*, FILETIME*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Inverse(IMoniker**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CommonPrefixWith(IMoniker*, IMoniker**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE RelativePathTo(IMoniker*, IMoniker**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDisplayName(IBindCtx*, IMoniker*, LPOLESTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ParseDisplayName(IBindCtx*, IMoniker*, LPOLESTR, ULONG*, IMoniker**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE IsSystemMoniker(DWORD*) override { return E_NOTIMPL; }

 private:
  FakeBag* m_pBag;
  FakeFilter* m_pFilter;
};

class FakeMonikers : public Counted<IEnumMoniker> {
 public:
  FakeMonikers(Ledger* p, std::vector<FakeMoniker*> devices) : Counted(p, IID_IEnumMoniker), m_devices(devices) {}
  // One moniker per call, ignoring the requested count; after the last it returns S_FALSE. The
  // cursor only moves forward, since Reset is not implemented.
  HRESULT STDMETHODCALLTYPE Next(ULONG, IMoniker** pp, ULONG*) override {
    *pp = nullptr;
    if (m_nNext >= m_devices.size()) return S_FALSE;
    return HandOut(m_devices[m_nNext++], reinterpret_cast<void**>(pp));
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reset() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Clone(IEnumMoniker**) override { return E_NOTIMPL; }

 private:
  std::vector<FakeMoniker*> m_devices;
  size_t m_nNext = 0;
};

class FakeDevEnum : public Counted<ICreateDevEnum> {
 public:
  FakeDevEnum(Ledger* p, FakeMonikers* pMonikers) : Counted(p, IID_ICreateDevEnum), m_pMonikers(pMonikers) {}
  HRESULT STDMETHODCALLTYPE CreateClassEnumerator(REFCLSID, IEnumMoniker** pp, DWORD) override {
    *pp = nullptr;
    // A null enumerator stands for a device category with no members.
    return m_pMonikers ? HandOut(m_pMonikers, reinterpret_cast<void**>(pp)) : S_FALSE;  // S_FALSE: no devices
  }

 private:
  FakeMonikers* m_pMonikers;
};

// The fakes of one run: two devices, the second with node properties, and a third whose
// property bag fails.
struct Devices {
  Ledger ledger;
  FakeKsControl ks{&ledger};
  // plainFilter has no IKsControl behind it; ksFilter answers with ks.
  FakeFilter plainFilter{&ledger, nullptr}, ksFilter{&ledger, &ks};
  FakeBag bagA{&ledger, L"\\\\?\\usb#a"}, bagB{&ledger, L"\\\\?\\usb#b"}, bagC{&ledger, L"\\\\?\\usb#c"};
  // broken has neither bag nor filter; unbindable has a bag but no filter, so it enumerates yet
  // cannot be bound.
  FakeMoniker a{&ledger, &bagA, &plainFilter}, b{&ledger, &bagB, &ksFilter}, broken{&ledger, nullptr, nullptr},
      unbindable{&ledger, &bagC, nullptr};
  // The order a, broken, b, unbindable means enumeration skips broken and yields entries for a, b
  // and unbindable, so the third entry carries usb#c.
  FakeMonikers monikers{&ledger, {&a, &broken, &b, &unbindable}};
  // emptyEnum reports no devices by giving back no enumerator.
  FakeDevEnum devEnum{&ledger, &monikers}, emptyEnum{&ledger, nullptr};

  // Builds the real webcam code over a factory lambda that hands out the chosen fake enumerator
  // with one reference, as a creation call would.
  std::unique_ptr<sys::IWebcams> Webcams(FakeDevEnum* pEnum) {
    return sys::MakeWebcams([pEnum](ICreateDevEnum** pp) {
      return pEnum->HandOut(pEnum, reinterpret_cast<void**>(pp));
    });
  }
};

}  // namespace

TEST(ComPtr, ReleasesWhatItHoldsAndNothingElse) {
  Ledger ledger;
  FakeKsControl ks(&ledger), other(&ledger);
  {
    ComPtr<IKsControl> p;
    // Put gives the address of the held pointer, so HandOut writes straight into the ComPtr.
    ks.HandOut(&ks, reinterpret_cast<void**>(p.Put()));
    EXPECT_EQ(ledger.nLive, 1);
    other.HandOut(&other, reinterpret_cast<void**>(p.Put()));  // Put releases the old pointer first
    EXPECT_EQ(ledger.nLive, 1);
    ComPtr<IUnknown> unknown;
    // As queries the held pointer; the second reference it adds raises the count to 2.
    EXPECT_EQ(p.As(IID_IUnknown, unknown.Put()), S_OK);
    EXPECT_EQ(ledger.nLive, 2);
    unknown.Reset();
    EXPECT_EQ(ledger.nLive, 1);
    IKsControl* pRaw = p.Detach();  // the caller's now
    EXPECT_EQ(p.Get(), nullptr);
    EXPECT_EQ(ledger.nLive, 1);
    // After Detach the raw pointer carries the reference, so releasing it brings the count to 0; a
    // fresh Put then leaves one for the destructor.
    pRaw->Release();
    ks.HandOut(&ks, reinterpret_cast<void**>(p.Put()));
  }
  EXPECT_EQ(ledger.nLive, 0) << "the destructor releases";
}

TEST(ComPtr, TheWebcamSeamGivesBackEveryReference) {
  Devices d;
  {
    std::vector<sys::WebcamEntry> entries;
    EXPECT_EQ(d.Webcams(&d.devEnum)->Enumerate(&entries), S_OK);
    // Four monikers less the one with no bag give three entries.
    ASSERT_EQ(entries.size(), 3u);  // the device whose bag fails is passed over
    EXPECT_EQ(entries[2].strDevicePath, L"\\\\?\\usb#c");
    // Every moniker, bag and enumerator reference taken while enumerating has been released.
    EXPECT_EQ(d.ledger.nLive, 0) << "enumeration";
  }
  {
    std::vector<sys::WebcamEntry> entries;
    EXPECT_EQ(d.Webcams(&d.emptyEnum)->Enumerate(&entries), S_FALSE);
    EXPECT_EQ(d.ledger.nLive, 0) << "no devices";
  }
  struct Case {
    const wchar_t* path;
    HRESULT hrBind;
    HRESULT hrProperty;  // of the bound filter's KsProperty
  };
  const Case cases[] = {
      {L"\\\\?\\usb#b", S_OK, S_OK},
      {L"\\\\?\\usb#a", S_OK, E_NOINTERFACE},  // a filter without node properties
      {L"\\\\?\\usb#c", E_FAIL, S_OK},         // the filter fails to bind
      {L"\\\\?\\usb#x", E_FAIL, S_OK},         // no such device
  };
  for (const Case& c : cases) {
    // Each Bind walks the enumerator from its cursor, and Reset is not available, so assigning a
    // new FakeMonikers restarts it at the first device.
    d.monikers = FakeMonikers(&d.ledger, {&d.a, &d.broken, &d.b, &d.unbindable});
    std::unique_ptr<sys::IWebcamFilter> filter;
    EXPECT_EQ(d.Webcams(&d.devEnum)->Bind(c.path, &filter), c.hrBind) << testing::PrintToString(std::wstring(c.path));
    // After a successful bind the wrapper holds exactly the filter's reference; after a failure it
    // holds nothing.
    EXPECT_EQ(d.ledger.nLive, filter ? 1 : 0) << "the bound filter holds one reference";
    if (!filter) continue;
    // The fake ignores the property contents, so zeroed buffers of these sizes are enough.
    BYTE property[24] = {}, data[4] = {};
    ULONG nReturned = 0;
    // For usb#a the bound filter has no IKsControl, so the request returns E_NOINTERFACE rather
    // than the fake's S_OK.
    EXPECT_EQ(filter->KsProperty(property, sizeof(property), data, sizeof(data), &nReturned), c.hrProperty);
    // Whatever interface the request queried for has been released again, leaving only the
    // filter's own reference.
    EXPECT_EQ(d.ledger.nLive, 1) << "a property request";
    filter.reset();
    EXPECT_EQ(d.ledger.nLive, 0) << "the filter gone";
  }
}
