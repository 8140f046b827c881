// Files a user or a camera hands over: the boxes of a MOV or MP4 clip, the help pages of the
// resources and of a language library, and the Orvian2 camera's "DvConfigs.bin".
#include <algorithm>
#include <string>

#include "camera/CameraInfo.h"
#include "engines/syscfg/Orvian2Config.h"
#include "fuzz/FuzzTarget.h"
#include "tools/SimpleBrowser.h"
#include "tools/TimeScalePatch.h"

namespace {

FuzzBytes Bytes(const std::string& text) { return FuzzBytes(text.begin(), text.end()); }

std::string BE32(size_t n) {
  return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
}

std::string Box(const char* type, const std::string& payload) { return BE32(8 + payload.size()) + type + payload; }

// An mvhd or mdhd payload of the version: version, flags, times, time scale, 8 bytes more.
std::string Header(int nVersion) {
  return std::string(1, static_cast<char>(nVersion)) + std::string(3 + (nVersion == 1 ? 16 : 8), '\0') + BE32(1000) +
         std::string(8, '\0');
}

std::string Clip(int nVersion, const std::string& strBefore = "") {
  const std::string trak = Box("trak", Box("tkhd", "") + Box("mdia", Box("mdhd", Header(nVersion))));
  return Box("ftyp", "isom") + strBefore + Box("moov", Box("mvhd", Header(nVersion)) + trak);
}

}  // namespace

void FuzzMediaBoxTree(const FuzzBytes& input) {
  if (FuzzMediaBoxes(input.data(), input.size()) != 0) FuzzFail("a time-scale field lies outside the clip");
}

std::vector<FuzzBytes> MediaBoxSeeds() {
  std::string large = BE32(1) + "free" + std::string(7, '\0') + '\x10';  // a 64-bit size
  std::vector<FuzzBytes> seeds = {Bytes(Clip(0)), Bytes(Clip(1)), Bytes(Clip(0, large)),
                                  Bytes(Clip(0) + BE32(0) + "mdat")};
  for (const wchar_t* pszName : {L"media_fixtures/camera.mov", L"media_fixtures/camera.mp4"}) {
    FuzzBytes clip = ReadBuildFixture(pszName);
    if (!clip.empty()) seeds.push_back(clip);
  }
  return seeds;
}

void FuzzHelpPage(const FuzzBytes& input) {
  SimpleBrowser::TextFromResourceBytes(input.data(), static_cast<DWORD>(input.size()));
}

std::vector<FuzzBytes> HelpPageSeeds() {
  const std::string html = "<html><body><h1>Kavrin</h1><p>Settings &amp; more</p></body></html>";
  FuzzBytes wide = {0xff, 0xfe};
  for (char c : html) wide.insert(wide.end(), {static_cast<BYTE>(c), 0});
  FuzzBytes noMark(wide.begin() + 2, wide.end());
  return {Bytes(html), wide, noMark, Bytes("\xef\xbb\xbf<p>caf\xe9</p>")};
}

// The layout is the one of the input's size; an input of another size is cut or padded to
// the layout its first byte picks, as a read of a damaged file would be.
void FuzzDvConfigs(const FuzzBytes& input) {
  int nLayout = orvian2::LayoutBySize(static_cast<long long>(input.size()));
  if (!nLayout) nLayout = (input.empty() ? 0 : input[0]) % orvian2::kLayoutCount + 1;
  FuzzBytes file(orvian2::LayoutSize(nLayout), 0);
  std::copy_n(input.begin(), std::min(input.size(), file.size()), file.begin());
  ProfileRecord profile = {};
  orvian2::DvConfigsToProfile(nLayout, file.data(), &profile);
  CameraInfo info = {};
  orvian2::TakeVersionInfo(nLayout, file.data(), &info);
  CheckCameraTextFields(info);
}

// Where the two short layouts keep their version text.
constexpr size_t kShortVersionAt = 228;

std::vector<FuzzBytes> DvConfigsSeeds() {
  std::vector<FuzzBytes> seeds;
  for (int nLayout = 1; nLayout <= orvian2::kLayoutCount; ++nLayout) {
    FuzzBytes file(orvian2::LayoutSize(nLayout), 0);
    const std::string version = "1.36.20";
    std::copy(version.begin(), version.end(), file.begin());
    if (nLayout <= 2) std::copy(version.begin(), version.end(), file.begin() + kShortVersionAt);
    seeds.push_back(file);
  }
  return seeds;
}
