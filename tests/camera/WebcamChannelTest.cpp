/*
 * Tests the webcam channel functions against a simulated system and simulated cameras:
 * extension-unit property requests, register reads, clock set and read, version, memory-card
 * format, and the listing and binding of devices. The WebcamChannel fixture registers a simulated
 * camera, binds a filter to its device path, and keeps that camera so a test can inspect the
 * requests it received. Fault switches on the camera (a failing selector, a failing request
 * ordinal, silent replies) drive the failure paths. The SimSystem clock records every wait, which
 * checks the delay handling. WebcamDevices fills the device registry with a mix of entries to test
 * listing and binding.
 */
#include <objbase.h>

#include <cstring>
#include <functional>

#include "camera/WebcamChannel.h"
#include "gtest/gtest.h"
#include "sim/SimSystem.h"
#include "sim/SimWebcam.h"

namespace {

using Bytes = std::vector<BYTE>;

// Suffix appended to the device paths that SetUp builds by hand, so they end the way the simulated
// paths do.
const wchar_t kCategory[] = L"#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global";

class WebcamChannel : public ::testing::Test {
 protected:
  // The EXPECT records a failed bind, but the filter is still returned, possibly empty, so the
  // caller decides whether to go on.
  std::unique_ptr<sys::IWebcamFilter> Bind(const std::wstring& strPath) {
    std::unique_ptr<sys::IWebcamFilter> filter;
    EXPECT_TRUE(SUCCEEDED(m_webcams.Bind(strPath, &filter)));
    return filter;
  }
  // The product id in the path is chosen by model ("6373" for kVelk4K, otherwise "6353"), so the
  // bound filter reaches the camera just added and its requests show up in m_pCamera.
  std::unique_ptr<sys::IWebcamFilter> AddAndBind(sim::WebcamModel model) {
    m_pCamera = m_webcams.AddCamera(model);
    return Bind(sim::WebcamDevicePath(L"2aad", model == sim::WebcamModel::kVelk4K ? L"6373" : L"6353"));
  }

  // The clock's m_waits records each wait the code under test makes, in order.
  sim::SimSystem m_system;
  sim::SimWebcams m_webcams;
  std::shared_ptr<sim::SimWebcam> m_pCamera;
};

// Records the raw request instead of answering it.
class RecordingFilter : public sys::IWebcamFilter {
 public:
  // Keeps a copy of the property bytes and only the address and size of the data buffer, without
  // reading or writing the data. It reports the full size as returned, so the wrappers see a
  // complete transfer.
  HRESULT KsProperty(void* pProperty, ULONG nPropertySize, void* pData, ULONG nDataSize, ULONG* pnReturned) override {
    m_property.assign(static_cast<BYTE*>(pProperty), static_cast<BYTE*>(pProperty) + nPropertySize);
    m_pData = pData;
    m_nDataSize = nDataSize;
    if (pnReturned) *pnReturned = nDataSize;
    return S_OK;
  }
  Bytes m_property;
  void* m_pData = nullptr;
  ULONG m_nDataSize = 0;
};

TEST(WebcamXuProperty, RequestIsANodePropertyOfTheExtensionUnit) {
  // The 16 bytes that must start every request, checked byte for byte.
  const Bytes kSet = {0x82, 0x06, 0x61, 0x63, 0x70, 0x50, 0xAB, 0x49, 0xB8, 0xCC, 0xB3, 0x85, 0x5E, 0x8D, 0x22, 0x1D};
  RecordingFilter filter;
  BYTE buffer[6];
  for (bool bSet : {false, true}) {
    HRESULT hr = bSet ? SetXUProperty(&filter, 13, buffer, 6) : GetXUProperty(&filter, 13, buffer, 6);
    EXPECT_EQ(hr, S_OK);
    Bytes expected = kSet;
    // After the identifier come four little-endian 32-bit words: selector 13, a flag word (1 for
    // get or 2 for set, with 0x10 in its top byte), node 2, and a zero word.
    Bytes tail = {13, 0, 0, 0, BYTE(bSet ? 2 : 1), 0, 0, 0x10, 2, 0, 0, 0, 0, 0, 0, 0};
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(filter.m_property, expected) << "set " << bSet;
    EXPECT_EQ(filter.m_pData, buffer);
    EXPECT_EQ(filter.m_nDataSize, 6u);
  }
  // A null filter is rejected before any request is built.
  EXPECT_EQ(GetXUProperty(nullptr, 13, buffer, 6), E_POINTER);
}

// Each exchange sends exactly these requests, every byte defined.
struct ExchangeCase {
  const char* pszName;
  std::function<int(sys::IWebcamFilter*)> run;
  int nResult;
  std::vector<sim::XuRequest> requests;
  // Number of waits expected. Each case passes a delay of 5, so the recorded waits must all be 5.
  size_t nWaits;
};

// A SET carries its payload, and its length is taken from the payload size.
sim::XuRequest Set(ULONG nSelector, Bytes data) {
  ULONG n = static_cast<ULONG>(data.size());
  return {nSelector, true, std::move(data), n};
}
// A GET carries no bytes, only the length it asks for.
sim::XuRequest Get(ULONG nSelector, ULONG nLength) { return {nSelector, false, {}, nLength}; }

// Register 0x1234 goes out as 0x34, 0x12 followed by three zeros. The year 2026 is 0x07EA, so it
// is sent as 0xEA, 0x07. The date and time both use selector 13 and differ only in the second
// word, 0 or 1. A clock read makes four requests but only two waits.
TEST_F(WebcamChannel, ExchangesSendTheirPayloadsByteForByte) {
  const ExchangeCase cases[] = {
      {"register",
       [](sys::IWebcamFilter* f) {
         WORD v;
         return ReadWebcamRegister(f, 0x1234, &v, 5);
       },
       1,
       {Set(26, {0x34, 0x12, 0, 0, 0}), Get(10, 2)},
       2},
      {"date",
       [](sys::IWebcamFilter* f) { return SetWebcamDate(f, 2026, 7, 31, 5); },
       1,
       {Set(13, {1, 0, 0, 0, 0xEA, 0x07, 7, 0, 31, 0, 0, 0, 0, 0})},
       1},
      {"time",
       [](sys::IWebcamFilter* f) { return SetWebcamTime(f, 23, 59, 58, 5); },
       1,
       {Set(13, {1, 0, 1, 0, 23, 0, 59, 0, 58, 0, 0, 0, 0, 0})},
       1},
      {"clock read",
       [](sys::IWebcamFilter* f) {
         int v[6];
         return ReadWebcamDateTime(f, v, 5);
       },
       1,
       {Set(28, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Get(12, 6), Set(28, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0}), Get(12, 6)},
       2},
      {"version",
       [](sys::IWebcamFilter* f) { return GetWebcamVersion(f, nullptr, nullptr, nullptr, 5); },
       1,
       {Set(30, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Get(14, 6)},
       2},
      {"check format",
       [](sys::IWebcamFilter* f) { return FormatWebcamCard(f, 5, TRUE); },
       1,
       {Set(25, {'F', 0, 'C', 0, 1}), Get(9, 1)},
       2},
      {"format",
       [](sys::IWebcamFilter* f) { return FormatWebcamCard(f, 5, FALSE); },
       1,
       {Set(25, {'F', 0, 'C', 0, 0}), Get(9, 1), Set(31, {'F', 0, 'C', 0, 0}), Get(15, 1)},
       4},
  };
  // Each case gets a fresh camera, so its request log holds only that exchange.
  for (const auto& c : cases) {
    auto filter = AddAndBind(sim::WebcamModel::kVelk);
    EXPECT_EQ(c.run(filter.get()), c.nResult) << c.pszName;
    // ASSERT rather than EXPECT, so the index loop below never reads past the recorded requests.
    ASSERT_EQ(m_pCamera->m_requests.size(), c.requests.size()) << c.pszName;
    for (size_t i = 0; i < c.requests.size(); ++i) {
      const auto& got = m_pCamera->m_requests[i];
      EXPECT_EQ(got.nSelector, c.requests[i].nSelector) << c.pszName << " #" << i;
      EXPECT_EQ(got.bSet, c.requests[i].bSet) << c.pszName << " #" << i;
      EXPECT_EQ(got.nLength, c.requests[i].nLength) << c.pszName << " #" << i;
      EXPECT_EQ(got.data, c.requests[i].data) << c.pszName << " #" << i;
    }
    // Clearing the waits and the cameras keeps one case's requests and waits out of the next.
    EXPECT_EQ(m_system.m_clock.m_waits, std::vector<DWORD>(c.nWaits, 5)) << c.pszName;
    m_system.m_clock.m_waits.clear();
    m_webcams.Clear();
  }
}

TEST_F(WebcamChannel, ParameterBytesAreReadBackByRegister) {
  auto filter = AddAndBind(sim::WebcamModel::kPirl);
  const BYTE write[5] = {0x21, 0x00, 0, 0, 0xC7};
  // Selector 11 writes address 0x21 as a 16-bit word, two zero bytes, then the value 0xC7. The
  // register read must return that value.
  EXPECT_GE(SetXUProperty(filter.get(), 11, write, sizeof(write)), 0);
  WORD value = 0xFFFF;
  EXPECT_EQ(ReadWebcamRegister(filter.get(), 0x21, &value, 0), 1);
  EXPECT_EQ(value, 0xC7);

  // If either the SET of the address (26) or the GET of the value (10) fails, the result is 0 and
  // the output stays untouched.
  for (ULONG nFailing : {26u, 10u}) {
    m_pCamera->m_nFailSelector = nFailing;
    value = 0x55;
    EXPECT_EQ(ReadWebcamRegister(filter.get(), 0x21, &value, 0), 0) << nFailing;
    EXPECT_EQ(value, 0x55) << nFailing;
  }
  m_pCamera->m_requests.clear();
  // A null output pointer fails at once and sends no request.
  EXPECT_EQ(ReadWebcamRegister(filter.get(), 0x21, nullptr, 0), 0);
  EXPECT_TRUE(m_pCamera->m_requests.empty());
}

TEST_F(WebcamChannel, ClockIsSetAndReadBack) {
  auto filter = AddAndBind(sim::WebcamModel::kVelk);
  EXPECT_EQ(SetWebcamDate(filter.get(), 2027, 2, 28, 0), 1);
  EXPECT_EQ(SetWebcamTime(filter.get(), 7, 8, 9, 0), 1);
  int clock[6] = {};
  EXPECT_EQ(ReadWebcamDateTime(filter.get(), clock, 0), 1);
  // The six values come back as year, month, day, hour, minute, second.
  EXPECT_EQ(std::vector<int>(clock, clock + 6), (std::vector<int>{2027, 2, 28, 7, 8, 9}));

  m_pCamera->m_nFailSelector = 13;
  EXPECT_EQ(SetWebcamDate(filter.get(), 2020, 1, 1, 50), 0);
  EXPECT_EQ(SetWebcamTime(filter.get(), 1, 1, 1, 50), 0);
  // The list is empty, so neither the zero-delay calls above nor the failed sets with a delay of
  // 50 recorded a wait.
  EXPECT_TRUE(m_system.m_clock.m_waits.empty());
}

TEST_F(WebcamChannel, ClockReadWithAFailedTransferReportsFailureAndNoValues) {
  auto filter = AddAndBind(sim::WebcamModel::kVelk);
  // The nth request fails. The request count shows the read stops at that request, and all six
  // outputs are zeroed even though they were preset to 9.
  for (size_t nFailing = 1; nFailing <= 4; ++nFailing) {
    m_pCamera->m_requests.clear();
    m_pCamera->m_nFailFromRequest = nFailing;
    int clock[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(ReadWebcamDateTime(filter.get(), clock, 0), 0) << nFailing;
    EXPECT_EQ(std::vector<int>(clock, clock + 6), std::vector<int>(6, 0)) << nFailing;
    EXPECT_EQ(m_pCamera->m_requests.size(), nFailing);
  }
}

struct FormatCase {
  // Card state the camera reports. 2 is ready, 0 has no usable card, 1 is locked, and any other
  // value is unknown.
  int nCardState;
  // The camera's answer to the format request. 1 is success, 0 is failure, and any other value is
  // unknown.
  int nFormatResult;
  BOOL bCheckOnly;
  int nResult;
  // How many formats the simulated camera actually carried out.
  int nFormats;
};

TEST_F(WebcamChannel, FormatFollowsTheCardState) {
  const FormatCase cases[] = {
      {2, 1, TRUE, 1, 0},    // ready: a check formats nothing
      {2, 1, FALSE, 1, 1},   // ready: formatted
      {2, 0, FALSE, 0, 0},   // the format failed
      {2, 5, FALSE, -1, 0},  // an unknown result
      {0, 1, FALSE, -2, 0},  // no usable card
      {1, 1, TRUE, -3, 0},   // locked
      {7, 1, TRUE, -1, 0},   // an unknown state
  };
  for (const auto& c : cases) {
    auto filter = AddAndBind(sim::WebcamModel::kPirl);
    m_pCamera->m_nCardState = c.nCardState;
    m_pCamera->m_nFormatResult = c.nFormatResult;
    EXPECT_EQ(FormatWebcamCard(filter.get(), 0, c.bCheckOnly), c.nResult) << c.nCardState << "/" << c.nFormatResult;
    EXPECT_EQ(m_pCamera->m_nFormats, c.nFormats) << c.nCardState << "/" << c.nFormatResult;
    // The cameras are cleared each pass, so the next AddAndBind starts from a single new camera.
    m_webcams.Clear();
  }
}

TEST_F(WebcamChannel, FormatWithAFailedTransferOrNoAnswerGivesMinusOne) {
  auto filter = AddAndBind(sim::WebcamModel::kPirl);
  // Each of the four selectors used by a full format, failed in turn, gives -1.
  for (ULONG nFailing : {25u, 9u, 31u, 15u}) {
    m_pCamera->m_nFailSelector = nFailing;
    EXPECT_EQ(FormatWebcamCard(filter.get(), 0, FALSE), -1) << nFailing;
  }
  m_pCamera->m_nFailSelector = 0;
  // A state that never arrives must not start the format.
  m_pCamera->m_requests.clear();
  // With silent replies, the card state never arrives. Requests(31) must be empty, which shows the
  // format command is never sent.
  m_pCamera->m_bSilent = true;
  EXPECT_EQ(FormatWebcamCard(filter.get(), 0, FALSE), -1);
  EXPECT_TRUE(m_pCamera->Requests(31).empty());
}

TEST_F(WebcamChannel, AReplyShorterThanAskedIsAFailedStep) {
  auto filter = AddAndBind(sim::WebcamModel::kVelk);
  m_pCamera->m_params[5] = 7;
  // A GET answered with zero bytes counts as a failed step: the register keeps 99 and the clock
  // read returns 0.
  m_pCamera->m_bSilent = true;  // answers every GET with no bytes
  WORD nValue = 99;
  EXPECT_EQ(ReadWebcamRegister(filter.get(), 5, &nValue, 0), 0);
  EXPECT_EQ(nValue, 99);
  int clock[6];
  EXPECT_EQ(ReadWebcamDateTime(filter.get(), clock, 0), 0);
  m_pCamera->m_bSilent = false;
  // With replies back on, the same register reads the value stored in m_params.
  EXPECT_EQ(ReadWebcamRegister(filter.get(), 5, &nValue, 0), 1);
  EXPECT_EQ(nValue, 7);
}

// --- device list and binding ---

class WebcamDevices : public WebcamChannel {
 protected:
  void SetUp() override {
    // Preloaded so the tests can show that listing replaces the old contents.
    m_list = {L"stale"};
    m_pPirl = sim::SimWebcam::Make(sim::WebcamModel::kPirl);
    m_pVelk4K = sim::SimWebcam::Make(sim::WebcamModel::kVelk4K);
    // Of the five entries, only the second and fifth are expected in the list. The others use
    // another vendor, another product, or another interface and category suffix.
    m_webcams.Add(L"Integrated Camera", L"\\\\?\\usb#vid_04f2&pid_b6d9&mi_00#6&1&0&0000" + std::wstring(kCategory),
                  L"");
    m_webcams.Add(L"USB Camera", m_strPirlPath, L"Orvian Pirl", m_pPirl);
    m_webcams.Add(L"USB Camera", L"\\\\?\\usb#vid_2aad&pid_6371&mi_00#6&3&0&0000" + std::wstring(kCategory), L"");
    m_webcams.Add(L"USB Camera",
                  L"\\\\?\\usb#vid_2aad&pid_6353&mi_02#6&4&0&0000#{e5323777-f976-4f5b-9b55-b94699c46e44}", L"");
    m_webcams.Add(L"Velk 4K", m_strVelkPath, L"", m_pVelk4K);
  }

  const std::wstring m_strPirlPath = sim::WebcamDevicePath(L"2aad", L"6353");
  // Some systems report the path in capitals.
  const std::wstring m_strVelkPath =
      L"\\\\?\\USB#VID_2AAD&PID_6373&MI_00#7&2F1C3E8A&0&0002#{65E8773D-8F56-11D0-A3B9-00A0C9223196}\\GLOBAL";
  // Entries have the form "n: name<TAB>path", as ListWebcamDevices produces them.
  std::vector<CString> m_list;
  std::shared_ptr<sim::SimWebcam> m_pPirl, m_pVelk4K;
};

TEST_F(WebcamDevices, ListsOnlyTheFamilyCamerasNumberedInOrder) {
  // The return value equals the number of entries, numbered from 1 in enumeration order. The
  // description is used as the name when there is one.
  EXPECT_EQ(ListWebcamDevices(&m_list), 2);
  ASSERT_EQ(m_list.size(), 2u);
  EXPECT_EQ(m_list[0].str(), L"1: Orvian Pirl\t" + m_strPirlPath);
  EXPECT_EQ(m_list[1].str(), L"2: Velk 4K\t" + m_strVelkPath);  // no description: the friendly name
}

TEST_F(WebcamDevices, NoDevicesOrNoEnumeratorGiveAnEmptyList) {
  // A failed enumerator still clears the stale list.
  m_webcams.m_hrEnumerate = E_OUTOFMEMORY;
  EXPECT_EQ(ListWebcamDevices(&m_list), 0);
  EXPECT_TRUE(m_list.empty());

  m_webcams.m_hrEnumerate = S_OK;
  m_webcams.Clear();
  m_list = {L"stale"};
  std::vector<sys::WebcamEntry> devices;
  // With no devices at all, the enumerator returns this HRESULT, and listing gives 0 with an empty
  // list. A null list also gives 0.
  EXPECT_EQ(CreateVideoInputEnumerator(&devices), static_cast<HRESULT>(0x80040216));
  EXPECT_EQ(ListWebcamDevices(&m_list), 0);
  EXPECT_TRUE(m_list.empty());
  EXPECT_EQ(ListWebcamDevices(nullptr), 0);
}

TEST_F(WebcamDevices, BindsTheDeviceOfAnEntryAndLeavesTheEntryAsItWas) {
  ListWebcamDevices(&m_list);
  const CString entry = m_list[1];
  std::unique_ptr<sys::IWebcamFilter> filter;
  // Only the path after the tab picks the device. The entry string itself must stay unchanged.
  ASSERT_TRUE(BindWebcamDevice(m_list[1], &filter));
  EXPECT_EQ(m_list[1], entry);
  BYTE block[16] = {0x50};
  EXPECT_GE(SetXUProperty(filter.get(), 26, block, sizeof(block)), 0);
  // The single SET reaches the 4K camera and not the other one, so the entry bound the right
  // device.
  EXPECT_EQ(m_pVelk4K->m_requests.size(), 1u);
  EXPECT_TRUE(m_pPirl->m_requests.empty());
  // The open filter count falls to 0 when the filter is released, so releasing the filter also
  // releases the device.
  EXPECT_EQ(m_webcams.OpenFilters(), 1);
  filter.reset();
  EXPECT_EQ(m_webcams.OpenFilters(), 0);
}

TEST_F(WebcamDevices, ADeviceNameWithATabStillBinds) {
  m_webcams.Clear();
  // The tab in the friendly name makes the listed entry hold two tabs, and binding must still find
  // the path.
  m_webcams.Add(L"USB\tCamera", m_strPirlPath, L"", m_pPirl);
  ASSERT_EQ(ListWebcamDevices(&m_list), 1);
  std::unique_ptr<sys::IWebcamFilter> filter;
  EXPECT_TRUE(BindWebcamDevice(m_list[0], &filter));
  EXPECT_TRUE(filter);
}

TEST_F(WebcamDevices, BindFailuresLeaveNoFilter) {
  m_webcams.Add(L"Broken", sim::WebcamDevicePath(L"2aad", L"6353", L"9"), L"", m_pPirl, true);
  const CString entries[] = {
      L"1: Gone\t" + CString(sim::WebcamDevicePath(L"2aad", L"6353", L"5")),    // not attached
      L"1: Orvian Pirl\t" + CString(m_strPirlPath).MakeUpper(),                 // the path must match exactly
      L"1: Broken\t" + CString(sim::WebcamDevicePath(L"2aad", L"6353", L"9")),  // binding fails
  };
  for (const auto& entry : entries) {
    // Each pass starts with a live filter, so the test proves a failed bind empties it rather than
    // leaving it as it was.
    std::unique_ptr<sys::IWebcamFilter> filter = Bind(m_strPirlPath);
    EXPECT_FALSE(BindWebcamDevice(entry, &filter)) << entry.GetString();
    EXPECT_FALSE(filter) << entry.GetString();
  }
  // A null output fails even for a valid entry.
  EXPECT_FALSE(BindWebcamDevice(L"1: Orvian Pirl\t" + CString(m_strPirlPath), nullptr));
  // No filter stays open, including the ones preloaded in the loop.
  EXPECT_EQ(m_webcams.OpenFilters(), 0);
}

TEST(WebcamRealSeam, UnderWineThereIsNothingToListOrBind) {
  // Without the simulated system, the real enumeration runs. The test expects it to list nothing
  // and bind nothing.
  HRESULT hrInit = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::vector<CString> list = {L"stale"};
  EXPECT_EQ(ListWebcamDevices(&list), 0);
  EXPECT_TRUE(list.empty());
  std::unique_ptr<sys::IWebcamFilter> filter;
  EXPECT_FALSE(BindWebcamDevice(L"1: Orvian Pirl\t" + CString(sim::WebcamDevicePath(L"2aad", L"6353")), &filter));
  EXPECT_FALSE(filter);
  // CoInitializeEx also succeeds with S_FALSE when COM is already initialized on this thread, and
  // that call must still be balanced. A failed call must not be.
  if (SUCCEEDED(hrInit)) ::CoUninitialize();
}

}  // namespace
