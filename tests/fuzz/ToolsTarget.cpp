// What the Tools dialog reads of a firmware entry that came from a server or a package: the
// file name, version text, description and the Orvian2 part versions, through the list's
// filter, the selection verdict, the new-version table and the Standard/Full choice.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "tools/ToolsRules.h"
#include "updates/CFWEntry.h"

namespace {

// The input as fields separated by '\n', each byte one character.
std::vector<CString> Fields(const FuzzBytes& input) {
  std::vector<CString> fields(1);
  for (BYTE b : input) {
    if (b == '\n' && fields.size() < 6) {
      fields.emplace_back();
      continue;
    }
    const wchar_t c[2] = {static_cast<wchar_t>(b ? b : 1), 0};
    fields.back() += c;
  }
  fields.resize(6);
  return fields;
}

FuzzBytes Bytes(const std::string& text) { return FuzzBytes(text.begin(), text.end()); }

}  // namespace

void FuzzToolsEntry(const FuzzBytes& input) {
  const std::vector<CString> f = Fields(input);
  CFWEntry entry;
  entry.m_nKind = input.empty() ? 1 : input[0] % 16;
  entry.m_strFileName = f[0];
  entry.m_strVersion = f[1];
  entry.m_strDescription = f[2];
  entry.m_strKernelVersion = f[3];
  entry.m_strRootfsVersion = f[4];
  entry.m_bBootloader = input.size() > 1 ? input[1] & 1 : 0;
  entry.m_nSource = input.size() > 2 ? input[2] & 1 : 0;
  tools::UnescapeHtmlEntities(entry.m_strDescription);
  tools::FirmwareSortKey(entry);
  tools::BoxStates boxes;
  for (bool& b : boxes.bChecked) b = true;
  tools::IsEntryShown(entry, boxes, {entry.m_nKind, 0});
  tools::SelectedCamera camera;
  camera.nType = entry.m_nKind;
  camera.nFirmwareNumber = 3000;
  camera.strBootloaderVersion = f[5];
  tools::JudgeSelection(entry, camera, false);
  tools::MajorMinorOfVersion(entry.m_strVersion);
  tools::BootloaderNumberOfFile(entry.m_strFileName);
  tools::NewVersionOfFile(entry.m_strFileName, entry.m_strVersion);
  tools::ChooseO2Update(f[5], f[5], entry.m_strKernelVersion, entry.m_strRootfsVersion, false);
  tools::DriveRowDescription(f[0], f[1], f[2], f[3]);
}

std::vector<FuzzBytes> ToolsEntrySeeds() {
  return {Bytes("RIVAZIVE_20120928_V3.zip\nBootloader V3\n&quot;x&quot; &amp; y\n\n\nv3"),
          Bytes("FWTLCAM_20120101_v1.06.zip\nv1.06\nnotes\nO2 kernel v3.4.36\nO2 rootfs v1.0.3\n3.4.35"),
          Bytes("Velk4K FW 2.0.10.1.zip\nv2.0.10.1\n\n\n\n"),
          Bytes("E:  (CAM) Capacity = 7 GB\nOrvian\nv1\n%s Capacity = %s, Free space = %s\n\n")};
}
