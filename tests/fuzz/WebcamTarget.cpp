// What a camera in webcam mode gives: its device name and description, and what it answers
// through its extension unit: the version texts of every model, the clock, the card state
// and the Velk 4K settings file (128 or 190 bytes), from a simulated webcam that answers
// with the input. Whatever its name, the camera is listed and can be bound.
#include <cstring>
#include <initializer_list>

#include "camera/WebcamChannel.h"
#include "engines/webcam/CWebcamEngine.h"
#include "engines/webcam/VelkLLayouts.h"
#include "engines/webcam/VelkLayouts.h"
#include "fuzz/FuzzTarget.h"
#include "sim/SimSystem.h"
#include "sim/SimWebcam.h"

namespace {

// Bits of the input's first byte.
enum : BYTE {
  MODEL_VELK4K = 0x01,  // product 6373 with the file transfer, else a 6353 camera
  SILENT = 0x02,        // requests succeed but deliver nothing
  LONG_FILE = 0x04,     // the settings file in its 190-byte form
};

constexpr size_t kNameChars = 12;
constexpr size_t kVersionSize = 6;
constexpr size_t kVersion6373Size = 64;

std::wstring Name(FuzzReader& in) {
  wchar_t szName[kNameChars + 1] = {};
  in.Take(szName, kNameChars * sizeof(wchar_t));
  return szName;
}

void AppendName(FuzzBytes& seed, const wchar_t* pszName) {
  for (size_t i = 0, n = wcslen(pszName); i < kNameChars; ++i) {
    const wchar_t c = i < n ? pszName[i] : 0;
    seed.push_back(static_cast<BYTE>(c));
    seed.push_back(static_cast<BYTE>(c >> 8));
  }
}

std::string Text(FuzzReader& in, size_t n) {
  std::string text(n, '\0');
  in.Take(text.data(), n);
  return text;
}

FuzzBytes Seed(sim::WebcamModel model, BYTE nFlags, const char* pszVersion = nullptr) {
  auto camera = sim::SimWebcam::Make(model);
  if (pszVersion) camera->m_strVersion = pszVersion;
  if (nFlags & LONG_FILE) camera->m_file = sim::QrAppRecord("20260601120000", kQrAppRecordSizeLong);
  FuzzBytes seed = {nFlags};
  AppendName(seed, L"USB Camera");
  AppendName(seed, model == sim::WebcamModel::kVelk4K ? L"Velk 4K" : L"");
  const auto append = [&seed](const std::string& text, size_t n) {
    for (size_t i = 0; i < n; ++i) seed.push_back(i < text.size() ? static_cast<BYTE>(text[i]) : 0);
  };
  append(camera->m_strVersion, kVersionSize);
  append(camera->m_strVersion6373, kVersion6373Size);
  for (int value : camera->m_anClock) {
    seed.push_back(static_cast<BYTE>(value));
    seed.push_back(static_cast<BYTE>(value >> 8));
  }
  seed.push_back(static_cast<BYTE>(camera->m_nCardState));
  seed.push_back(static_cast<BYTE>(camera->m_nFormatResult));
  seed.insert(seed.end(), camera->m_file.begin(), camera->m_file.end());
  return seed;
}

}  // namespace

void FuzzWebcam(const FuzzBytes& input) {
  FuzzReader in(input);
  const BYTE nFlags = in.Byte();
  const bool bVelk4K = (nFlags & MODEL_VELK4K) != 0;
  sim::SimSystem system;  // the clock: waits are recorded, not slept
  sim::SimWebcams webcams;
  auto camera = sim::SimWebcam::Make(bVelk4K ? sim::WebcamModel::kVelk4K : sim::WebcamModel::kVelk);
  const std::wstring name = Name(in), description = Name(in);
  webcams.Add(name, sim::WebcamDevicePath(L"2aad", bVelk4K ? L"6373" : L"6353"), description, camera);
  camera->m_bSilent = (nFlags & SILENT) != 0;
  camera->m_strVersion = Text(in, kVersionSize);
  camera->m_strVersion6373 = Text(in, kVersion6373Size);
  for (int& value : camera->m_anClock) value = in.Word();
  camera->m_nCardState = in.Byte();
  camera->m_nFormatResult = in.Byte();
  camera->m_file.assign((nFlags & LONG_FILE) ? kQrAppRecordSizeLong : kQrAppRecordSize, 0);
  in.Take(camera->m_file.data(), camera->m_file.size());

  std::vector<CString> devices;
  std::unique_ptr<sys::IWebcamFilter> pFilter;
  if (ListWebcamDevices(&devices) != 1 || !BindWebcamDevice(devices[0], &pFilter))
    FuzzFail("the webcam named \"%ls\" (\"%ls\") was not listed and bound", name.c_str(), description.c_str());
  CameraInfo info = {};
  IdentifyWebcamCamera(pFilter.get(), info, 0, L"2aad", bVelk4K ? L"6373" : L"6353");
  CheckCameraTextFields(info);

  int nModel = 0;
  CString version;
  INT64 nVersion = 0;
  GetWebcamVersion(pFilter.get(), &nModel, &version, &nVersion, 0);
  GetWebcamVersion6373(pFilter.get(), &nModel, &version, &nVersion, 0);
  int clock[6] = {};
  ReadWebcamDateTime(pFilter.get(), clock, 0);
  BYTE record[kQrAppRecordSize] = {};
  ReadQrAppConfig(pFilter.get(), record, 0);
  ParseQrAppDateTime(record, clock);
  FormatWebcamCard(pFilter.get(), 0, TRUE);
  FormatWebcamCard(pFilter.get(), 0, FALSE);
}

// The answers of the simulated cameras, with the short Velk version answer.
std::vector<FuzzBytes> WebcamSeeds() {
  return {
      Seed(sim::WebcamModel::kPirl, 0),
      Seed(sim::WebcamModel::kVelk, 0),
      Seed(sim::WebcamModel::kVelk, 0, "XI.33"),
      Seed(sim::WebcamModel::kVelkPlus, 0),
      Seed(sim::WebcamModel::kVelk4K, MODEL_VELK4K),
      Seed(sim::WebcamModel::kVelk4K, MODEL_VELK4K | LONG_FILE),
  };
}

// A camera answering the layout's ids with the input's bytes: read into a profile, written
// back from it and read again for the comparison.
static void ParamRoundTrip(FuzzReader& in, const ParamContext& ctx) {
  sim::SimSystem system;
  sim::SimWebcams webcams;
  auto camera = sim::SimWebcam::Make(sim::WebcamModel::kVelk);
  for (const ParamRow& row : ctx.pLayout->rows) camera->m_params[row.nId] = in.Byte();
  const std::wstring path = sim::WebcamDevicePath(L"2aad", L"6353");
  webcams.Add(L"USB Camera", path, L"", camera);
  std::unique_ptr<sys::IWebcamFilter> pFilter;
  if (webcams.Bind(path, &pFilter) != S_OK) FuzzFail("the webcam could not be bound");

  std::vector<BYTE> read, written, readBack;
  ProfileRecord profile = {};
  if (!CWebcamEngine::ReadParams(pFilter.get(), read, &profile, ctx, 0)) FuzzFail("a parameter could not be read");
  CWebcamEngine::WriteParams(pFilter.get(), written, profile, ctx, 0);
  CWebcamEngine::ReadParams(pFilter.get(), readBack, nullptr, ctx, 0);
  CString differences;
  CWebcamEngine::LogParamCompare(ctx, written, readBack, &differences);
}

// The Velk's parameter answers, one byte an id, read through a layout into the profile,
// written back from it and read again for the comparison. The first byte picks the layout
// and the video-size table.
void FuzzWebcamParams(const FuzzBytes& input) {
  static const long long kFirmwares[] = {0, 1065, 1000};
  FuzzReader in(input);
  const BYTE nPick = in.Byte();
  const ParamLayout& layout = GetVelkLayout(nPick % 3 + 1);
  ParamContext ctx;
  ctx.pLayout = &layout;
  ctx.pVideoSizes = &GetVelkVideoSizes(kFirmwares[(nPick >> 2) % 3]);

  ParamRoundTrip(in, ctx);
}

// Every layout and table with the camera's own answers, and with all bytes high.
static std::vector<FuzzBytes> ParamSeeds(const ParamLayout& (*layoutOf)(int), std::initializer_list<BYTE> picks) {
  std::vector<FuzzBytes> seeds;
  for (BYTE nPick : picks) {
    FuzzBytes seed = {nPick};
    for (const ParamRow& row : layoutOf(nPick % 3 + 1).rows) seed.push_back(static_cast<BYTE>(row.nId % 4));
    seeds.push_back(seed);
  }
  seeds.push_back(FuzzBytes(200, 0xff));
  return seeds;
}

std::vector<FuzzBytes> WebcamParamSeeds() { return ParamSeeds(GetVelkLayout, {0, 1, 2, 4, 8}); }

// The Velk Plus's parameter answers through its layouts and tables, as the Velk's above.
void FuzzVelkLParams(const FuzzBytes& input) {
  FuzzReader in(input);
  const BYTE nPick = in.Byte();
  ParamContext ctx;
  ctx.pLayout = &GetVelkLLayout(nPick % 3 + 1);
  ctx.pVideoSizes = &GetVelkLVideoSizes(static_cast<VelkLSizeTable>((nPick >> 2) % 3));
  ParamRoundTrip(in, ctx);
}

std::vector<FuzzBytes> VelkLParamSeeds() { return ParamSeeds(GetVelkLLayout, {0, 1, 2, 5, 10}); }
