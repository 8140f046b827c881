/*
 * Exercises the time-scale patcher end to end and in its helpers. The byte-for-byte tests run
 * Patch on fixture clips through RecordingPatcher, whose overrides capture user messages, watch or
 * stop each block read, and make chosen renames fail. Each output is then compared with the input
 * after its two fields have been rewritten by an independent search. The placement tests run in
 * throwaway folders and check backups, temporary files and the untouched input after success and
 * after each failure code. The remaining tests feed box trees built in memory to
 * FindTimeScaleFields, feed cut and damaged bytes to the fuzz entry, and cover the parsing,
 * formatting and file-dialog helpers.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/CFileDialog.h"
#include "support/TestSupport.h"
#include "tests/tools/MediaFiles.h"
#include "tools/TimeScalePatch.h"

using media::Clip;
using media::Exists;
using media::ReadBE32;

namespace {

// Records what the user would have been told; renames may be made to fail.
class RecordingPatcher : public CTimeScalePatcher {
 public:
  // Each text the patcher would have shown, in order. Tests expect it to stay empty on success and
  // to hold exactly one entry on the failures that report.
  std::vector<CString> m_messages;
  // Called on every block read with the running block count. Returning false makes OnBlockRead
  // return false, which the aborted case expects to end in PATCH_ABORTED.
  std::function<bool(UINT nBlocks)> m_onBlock;
  // Predicate over each rename the patcher requests. When it returns true, MoveFile reports
  // failure without touching the disk; otherwise the base class performs the move.
  std::function<bool(const CString& strFrom, const CString& strTo)> m_failRename;

 protected:
  // An empty std::function means keep going, so only tests that set m_onBlock can stop the copy.
  bool OnBlockRead(ULONGLONG, ULONGLONG, UINT nBlocks) override { return !m_onBlock || m_onBlock(nBlocks); }
  void ShowMessage(const CString& strText) override { m_messages.push_back(strText); }
  BOOL MoveFile(const CString& strFrom, const CString& strTo) override {
    if (m_failRename && m_failRename(strFrom, strTo)) return FALSE;
    return CTimeScalePatcher::MoveFile(strFrom, strTo);
  }
};

// Four bytes, most significant first, as box sizes and header fields are stored. For example,
// BE32(30000) gives 00 00 75 30, the bytes checked further down for the first mdhd.
std::string BE32(unsigned n) {
  return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
}

// The input with the two time-scale fields (found by the test's own search) set to n.
std::string ExpectedBytes(std::string bytes, unsigned n) {
  // Each replacement swaps four bytes for four, so the length never changes. The offsets come from
  // media::TimeScaleFieldBySearch rather than from the patcher's own box walk, so the expectation
  // does not share the code under test.
  for (const char* type : {"mvhd", "mdhd"}) bytes.replace(media::TimeScaleFieldBySearch(bytes, type), 4, BE32(n));
  return bytes;
}

// Copies a fixture into folder under a fixed name so that backup and output names can be
// predicted. CopyFileW with FALSE overwrites a file already there, which lets loops reuse one
// folder.
std::wstring CopyClip(const std::wstring& name, const std::wstring& folder, const std::wstring& as = L"clip.mp4") {
  std::wstring path = folder + L"\\" + as;
  ::CopyFileW(Clip(name).c_str(), path.c_str(), FALSE);
  return path;
}

void DeleteTree(const std::wstring& folder) {
  // SHFileOperationW needs a list ending in two nulls. The appended L'\0' and the string's own
  // terminator supply them.
  std::wstring from = folder + L'\0';
  SHFILEOPSTRUCTW op = {};
  op.wFunc = FO_DELETE;
  op.pFrom = from.c_str();
  // No confirmation, error or progress windows, so an unattended run cannot stop on a prompt.
  op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
  ::SHFileOperationW(&op);
}

// Patched copies the ffprobe step checks after this program: each line names the copy, the
// clip it came from and the new time scale, all relative to the build folder.
void ExpectForProbe(const std::wstring& sub, const std::wstring& name, unsigned nTimeScale) {
  const std::wstring folder = media::PatchedFolder() + L"\\" + sub;
  // Builds one tab-separated line: patched copy, source fixture, time scale. For example, sub
  // ts15000 with camera.mp4 gives media_patched/ts15000/camera.mp4, media_fixtures/camera.mp4 and
  // 15000. The wide names are narrowed one character at a time.
  std::string line = "media_patched/" + std::string(sub.begin(), sub.end()) + "/" +
                     std::string(name.begin(), name.end()) + "\tmedia_fixtures/" +
                     std::string(name.begin(), name.end()) + "\t" + std::to_string(nTimeScale) + "\n";
  // Written beside the copy as <name>.expect, so each clip checked by the probe has its own file.
  std::wstring file = folder + L"\\" + name + L".expect";
  ASSERT_TRUE(WriteFileBytes(file, line));
}

}  // namespace

// --- Byte for byte -------------------------------------------------------------------------

class PatchedCopies : public ::testing::Test {
 protected:
  // Runs once before the suite. Wiping the whole patched folder removes every copy and .expect
  // file left by an earlier run before new ones are written.
  static void SetUpTestSuite() {
    DeleteTree(media::PatchedFolder());
    ::CreateDirectoryW(media::PatchedFolder().c_str(), nullptr);
  }
  // One subfolder per time scale, for example ts60000. When it already exists, CreateDirectoryW
  // just fails and the folder is reused, so cases sharing a scale share a folder.
  static std::wstring OutFolder(unsigned nTimeScale) {
    std::wstring folder = media::PatchedFolder() + L"\\ts" + std::to_wstring(nTimeScale);
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
  }
};

TEST_F(PatchedCopies, OnlyTheTwoTimeScaleFieldsChange) {
  struct Case {
    const wchar_t* name;
    unsigned nTimeScale;
    bool bProbe;
  };
  const Case cases[] = {
      {L"camera.mp4", 15000, true},               // below one block
      {L"camera.mov", 60000, true},               // MOV
      {L"default.mp4", 30000, false},             // two tracks: the audio mdhd stays (edit lists: not for ffprobe)
      {L"version1.mp4", 15000, true},             // 64-bit times: the field is 24 after the type
      {L"mvhd_at_102200.mp4", 60000, true},       // "mvhd" in a block's last 256 bytes
      {L"field_across_blocks.mp4", 15000, true},  // the field spans two blocks
      {L"field_across_reads.mp4", 60000, true},   // ... and two reads
      {L"size_102400.mp4", 60000, false},
      {L"size_102401.mp4", 60000, false},
      {L"size_409600.mp4", 15000, false},  // ends in zero blocks
      {L"size_409601.mp4", 15000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "clip " << CString(c.name).ToAnsi() << " T " << c.nTimeScale);
    const std::wstring folder = OutFolder(c.nTimeScale);
    RecordingPatcher patcher;
    // The input is the fixture itself and the destination is another folder. The output therefore
    // carries the fixture's name, and the fixture is never rewritten.
    EXPECT_EQ(patcher.Patch(Clip(c.name).c_str(), folder.c_str(), c.nTimeScale), PATCH_OK);
    const std::string in = ReadFileBytes(Clip(c.name));
    const std::string out = ReadFileBytes(folder + L"\\" + c.name);
    // Sizes are checked first so a length mismatch stops the case before the byte compare. The
    // compare then uses == so a mismatch reports only true or false.
    ASSERT_EQ(out.size(), in.size());
    EXPECT_TRUE(out == ExpectedBytes(in, c.nTimeScale));
    // After a successful patch, no temporary file may remain in the destination.
    EXPECT_EQ(media::PatchTempFiles(folder), 0);
    EXPECT_TRUE(patcher.m_messages.empty());
    // Only cases marked bProbe get an .expect line; the others are checked byte for byte only.
    if (c.bProbe) ExpectForProbe(L"ts" + std::to_wstring(c.nTimeScale), c.name, c.nTimeScale);
  }
  // Only the first track's media header: the audio track keeps its 44100.
  const std::string out = ReadFileBytes(OutFolder(30000) + L"\\default.mp4");
  // The second "mdhd", found by searching past the first. For this two-track clip it belongs to
  // the audio track.
  const size_t nSecond = out.find("mdhd", out.find("mdhd") + 4);
  ASSERT_NE(nSecond, std::string::npos);
  // Offset +16 from the type's first byte skips type 4, version and flags 4, creation 4 and
  // modification 4, landing on a version-0 time scale. That field must still hold 44100.
  EXPECT_EQ(ReadBE32(out, nSecond + 16), 44100u);
  EXPECT_EQ(ReadBE32(out, media::TimeScaleFieldBySearch(out, "mvhd")), 30000u);
  // The bytes 00 00 75 30 are 30000 big-endian, written into the first track's media header.
  EXPECT_EQ(out.substr(media::TimeScaleFieldBySearch(out, "mdhd"), 4), std::string("\x00\x00\x75\x30", 4));
}

TEST_F(PatchedCopies, SparseFileOver4GiBKeepsItsSizeAndTheBytesAroundTheHole) {
  const std::wstring name = L"over_4gib.mp4";
  const std::wstring folder = OutFolder(60000);
  RecordingPatcher patcher;
  ASSERT_EQ(patcher.Patch(Clip(name).c_str(), folder.c_str(), 60000), PATCH_OK);
  const std::wstring out = folder + L"\\" + name;
  // The assertion proves the fixture really passes 2^32, so 64-bit offsets through the patcher are
  // exercised.
  const ULONGLONG nSize = media::FileSize(Clip(name));
  ASSERT_GT(nSize, 1ULL << 32);
  ASSERT_EQ(media::FileSize(out), nSize);
  // The first 4096 bytes contain neither field and must be copied unchanged across the hole.
  EXPECT_EQ(media::ReadRange(out, 0, 4096), media::ReadRange(Clip(name), 0, 4096));
  // The media and moov lie behind the hole: 64 KiB hold them.
  const ULONGLONG nTail = nSize - 65536;
  const std::string tailIn = media::ReadRange(Clip(name), nTail, 65536);
  EXPECT_TRUE(media::ReadRange(out, nTail, 65536) == ExpectedBytes(tailIn, 60000));
  ExpectForProbe(L"ts60000", name, 60000);
}

TEST(TimeScalePatch, TimeScaleTextIsReadInTheChosenBase) {
  // false selects hexadecimal: 0x75300 is 480000. true reads the same kind of text as decimal.
  EXPECT_EQ(ParseTimeScale(L"75300", false), 480000u);
  EXPECT_EQ(ParseTimeScale(L"30000", true), 30000u);
  // The largest 32-bit value parses without wrapping.
  EXPECT_EQ(ParseTimeScale(L"ffffffff", false), 0xFFFFFFFFu);
  EXPECT_EQ(ParseTimeScale(L"12x", true), 12u);  // stops at the first character of no digit
}

// --- Where the copy goes -------------------------------------------------------------------

TEST(TimeScalePatch, SameFolderKeepsTheInputUnderTheFirstFreeBackupName) {
  testsupport::TempFolder tmp;
  const std::wstring input = CopyClip(L"camera.mp4", tmp.Path());
  // Occupies the first backup name, so the patcher has to move on to the next one.
  ASSERT_TRUE(WriteFileBytes(input + L".bak", "older backup"));
  const std::string original = ReadFileBytes(input);
  RecordingPatcher patcher;
  // The destination is the input's own folder with a trailing backslash, so the file is patched in
  // place.
  EXPECT_EQ(patcher.Patch(input.c_str(), (tmp.Path() + L"\\").c_str(), 15000), PATCH_OK);
  EXPECT_EQ(ReadFileBytes(input + L".bak"), "older backup");
  // The untouched original lands on .bak1, the first free name after the occupied .bak.
  EXPECT_TRUE(ReadFileBytes(input + L".bak1") == original);
  EXPECT_TRUE(ReadFileBytes(input) == ExpectedBytes(original, 15000));
  EXPECT_EQ(media::PatchTempFiles(tmp.Path()), 0);
}

TEST(TimeScalePatch, NoFreeBackupNameLeavesEverythingAsItWas) {
  testsupport::TempFolder tmp;
  const std::wstring input = CopyClip(L"camera.mp4", tmp.Path());
  const std::string original = ReadFileBytes(input);
  WriteFileBytes(input + L".bak", "b");
  // With .bak and .bak1 through .bak998 all taken, the patcher finds no backup name left.
  for (int n = 1; n <= 998; ++n) WriteFileBytes(input + L".bak" + std::to_wstring(n), "b");
  RecordingPatcher patcher;
  // Without a trailing backslash the folder still counts as the input's own, so in-place rules
  // apply.
  EXPECT_EQ(patcher.Patch(input.c_str(), tmp.Path().c_str(), 15000), PATCH_TOO_MANY_BACKUPS);
  EXPECT_TRUE(ReadFileBytes(input) == original);
  EXPECT_EQ(media::PatchTempFiles(tmp.Path()), 0);
  ASSERT_EQ(patcher.m_messages.size(), 1u);
  // Exactly one message, naming the input and saying it was not modified.
  EXPECT_EQ(patcher.m_messages[0], L"Could not rename " + CString(input.c_str()) + L".\nFile has not been modified");
}

TEST(TimeScalePatch, DestinationHoldingTheNameMovesThatFileToItsBackup) {
  testsupport::TempFolder src, dest;
  const std::wstring input = CopyClip(L"camera.mp4", src.Path());
  const std::string original = ReadFileBytes(input);
  // An earlier output already holding the name the patched copy will take.
  WriteFileBytes(dest.File(L"clip.mp4"), "earlier result");
  RecordingPatcher patcher;
  EXPECT_EQ(patcher.Patch(input.c_str(), dest.Path().c_str(), 60000), PATCH_OK);
  // The input stays byte for byte and gets no backup of its own.
  EXPECT_TRUE(ReadFileBytes(input) == original);
  EXPECT_FALSE(Exists(input + L".bak"));
  // The displaced earlier result is moved to clip.mp4.bak in the destination instead.
  EXPECT_EQ(ReadFileBytes(dest.File(L"clip.mp4.bak")), "earlier result");
  EXPECT_TRUE(ReadFileBytes(dest.File(L"clip.mp4")) == ExpectedBytes(original, 60000));
}

TEST(TimeScalePatch, FailedLastRenamePutsEveryFileBackUnderItsOwnName) {
  // Runs both layouts: in place, where the input itself is backed up, and into another folder,
  // where an earlier result is backed up.
  for (bool bSameFolder : {true, false}) {
    SCOPED_TRACE(bSameFolder ? "same folder" : "destination folder");
    testsupport::TempFolder src, dest;
    const std::wstring input = CopyClip(L"camera.mp4", src.Path());
    const std::string original = ReadFileBytes(input);
    const std::wstring folder = bSameFolder ? src.Path() : dest.Path();
    if (!bSameFolder) WriteFileBytes(dest.File(L"clip.mp4"), "earlier result");
    RecordingPatcher patcher;
    // Only renames whose source ends in ".tmp" fail, so every backup move succeeds and only the
    // temporary copy's move fails. The checks below require every earlier rename to be undone.
    patcher.m_failRename = [](const CString& strFrom, const CString&) { return strFrom.Right(4) == L".tmp"; };
    EXPECT_EQ(patcher.Patch(input.c_str(), folder.c_str(), 15000), PATCH_RENAME_TEMP_FAILED);
    EXPECT_TRUE(ReadFileBytes(input) == original);
    EXPECT_FALSE(Exists(input + L".bak"));
    // In the same-folder run this path equals the input's own backup; otherwise it is the
    // destination's.
    EXPECT_FALSE(Exists(folder + L"\\clip.mp4.bak"));
    EXPECT_EQ(media::PatchTempFiles(folder), 0);
    if (!bSameFolder) {
      // The earlier result is back under its own name.
      EXPECT_EQ(ReadFileBytes(dest.File(L"clip.mp4")), "earlier result");
    }
    ASSERT_EQ(patcher.m_messages.size(), 1u);
    EXPECT_EQ(patcher.m_messages[0],
              L"Error renaming temporary file. File could not be modified " + CString(input.c_str()));
  }
}

TEST(TimeScalePatch, FailuresLeaveNoTemporaryFileAndTheInputAsItWas) {
  testsupport::TempFolder tmp;
  struct Case {
    const char* what;
    const wchar_t* clip;
    std::wstring dest;  // relative to the temporary folder; "-" for none
    std::function<bool(UINT)> onBlock;
    int nExpected;
  };
  // All cases share tmp. CopyClip overwrites clip.mp4 with each case's clip, so each case starts
  // from a fresh input.
  const Case cases[] = {
      {"aborted after the first read", L"size_409601.mp4", L"",
       [&tmp](UINT) {
         // Runs inside Patch during the first read, when exactly one temporary file exists.
         // Returning false stops the copy.
         EXPECT_EQ(media::PatchTempFiles(tmp.Path()), 1);  // the copy under way is seen as one
         return false;
       },
       PATCH_ABORTED},
      {"no mvhd", L"no_mvhd.mp4", L"", nullptr, PATCH_BOXES_NOT_FOUND},
      {"destination cannot be written", L"camera.mp4", L"\\missing", nullptr, PATCH_OPEN_OUTPUT_FAILED},
      {"no destination", L"camera.mp4", L"-", nullptr, PATCH_NO_DESTINATION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::wstring input = CopyClip(c.clip, tmp.Path());
    const std::string original = ReadFileBytes(input);
    RecordingPatcher patcher;
    patcher.m_onBlock = c.onBlock;
    // "-" maps to an empty destination, which Patch answers with PATCH_NO_DESTINATION. An empty
    // dest instead yields the temporary folder itself, so the input is patched in place.
    const std::wstring dest = c.dest == L"-" ? std::wstring() : tmp.Path() + c.dest;
    EXPECT_EQ(patcher.Patch(input.c_str(), dest.c_str(), 15000), c.nExpected);
    EXPECT_TRUE(ReadFileBytes(input) == original);
    EXPECT_EQ(media::PatchTempFiles(tmp.Path()), 0);
    // A failed patch must not leave a backup of the input either.
    EXPECT_FALSE(Exists(input + L".bak"));
  }
  RecordingPatcher patcher;
  // A path that was never created, so Patch has no input to open.
  EXPECT_EQ(patcher.Patch(tmp.File(L"absent.mp4").c_str(), tmp.Path().c_str(), 15000), PATCH_NO_INPUT);
}

TEST(TimeScalePatch, TemporaryFileNeverTakesTheNameOfAFileThatIsThere) {
  testsupport::TempFolder src, dest;
  // A clip that carries the name the temporary file once had, patched in place.
  const std::wstring input = CopyClip(L"camera.mp4", src.Path(), L"KavrinPatch.tmp");
  const std::string original = ReadFileBytes(input);
  RecordingPatcher patcher;
  // Patched in place, this input gets a backup like any other name would.
  EXPECT_EQ(patcher.Patch(input.c_str(), src.Path().c_str(), 15000), PATCH_OK);
  EXPECT_TRUE(ReadFileBytes(input + L".bak") == original);
  EXPECT_TRUE(ReadFileBytes(input) == ExpectedBytes(original, 15000));

  // Files of the user's in the destination, one named like the first name the patch tries.
  const std::wstring other = CopyClip(L"camera.mp4", src.Path());
  // Two user files: the bare name, and the per-process name built from GetCurrentProcessId with
  // counter 0.
  const std::vector<std::wstring> names = {L"KavrinPatch.tmp",
                                           L"KavrinPatch" + std::to_wstring(::GetCurrentProcessId()) + L"-0.tmp"};
  for (const std::wstring& name : names) ASSERT_TRUE(WriteFileBytes(dest.File(name), "the user's"));
  // The same patcher object is reused for a second Patch into a different folder.
  EXPECT_EQ(patcher.Patch(other.c_str(), dest.Path().c_str(), 60000), PATCH_OK);
  for (const std::wstring& name : names) EXPECT_EQ(ReadFileBytes(dest.File(name)), "the user's");
  // The count stays at the 1 that the user's files account for, so the patch left no temporary
  // file of its own.
  EXPECT_EQ(media::PatchTempFiles(dest.Path()), 1);  // the user's, no other
  EXPECT_TRUE(ReadFileBytes(dest.File(L"clip.mp4")) == ExpectedBytes(ReadFileBytes(other), 60000));
  EXPECT_TRUE(patcher.m_messages.empty());
}

// The input's own folder typed another way is the same folder: the file is patched in place
// and keeps its backup, as with the folder typed as it is.
TEST(TimeScalePatch, InputsFolderSpelledAnotherWayPatchesInPlace) {
  testsupport::TempFolder tmp;
  ::CreateDirectoryW(tmp.File(L"sub").c_str(), nullptr);
  const std::wstring input = CopyClip(L"camera.mp4", tmp.Path());
  // CharUpperBuffW upper-cases the buffer in place, giving the same folder in other letter case.
  std::wstring upper = tmp.Path();
  ::CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
  // Three spellings of tmp: upper case, a trailing "\.", and a detour into sub and back with "..".
  const std::wstring dests[] = {upper, tmp.Path() + L"\\.", tmp.Path() + L"\\sub\\..\\"};
  std::wstring backup = input + L".bak";
  for (const std::wstring& dest : dests) {
    SCOPED_TRACE(CString(dest.c_str()).ToAnsi());
    const std::string before = ReadFileBytes(input);
    RecordingPatcher patcher;
    // Each run patches the same input again, so each run must create a new backup.
    EXPECT_EQ(patcher.Patch(input.c_str(), dest.c_str(), 15000), PATCH_OK);
    EXPECT_TRUE(ReadFileBytes(backup) == before);
    EXPECT_TRUE(ReadFileBytes(input) == ExpectedBytes(before, 15000));
    EXPECT_EQ(media::PatchTempFiles(tmp.Path()), 0);
    EXPECT_TRUE(patcher.m_messages.empty());
    // &dest - dests is the case index 0, 1, 2, so the backups after .bak are expected as .bak1 and
    // .bak2.
    backup = input + L".bak" + std::to_wstring(&dest - dests + 1);
  }
  // The ".." spelling must not have been taken literally, so nothing was written into sub.
  EXPECT_FALSE(Exists(tmp.File(L"sub\\clip.mp4")));
}

TEST(TimeScalePatch, FileCutWhileCopyingIsNotPutInPlace) {
  testsupport::TempFolder tmp;
  const std::wstring input = tmp.File(L"long.mp4");
  // A clip followed by 1 MB in a free box: more than one read.
  ASSERT_TRUE(
      WriteFileBytes(input, ReadFileBytes(Clip(L"camera.mp4")) + BE32(1000008) + "free" + std::string(1000000, 'x')));
  RecordingPatcher patcher;
  bool bCut = false;
  // Acts on the first callback only: it truncates the input to 600000 bytes while Patch still has
  // it open. The share flags let this writer open the file.
  patcher.m_onBlock = [&](UINT) {
    if (!bCut) {
      bCut = true;
      HANDLE h = ::CreateFileW(input.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               0, nullptr);
      LARGE_INTEGER pos;
      pos.QuadPart = 600000;
      ::SetFilePointerEx(h, pos, nullptr, FILE_BEGIN);
      ::SetEndOfFile(h);
      ::CloseHandle(h);
    }
    return true;
  };
  // Input that shrinks during the copy is reported as a file error and is not put in place.
  EXPECT_EQ(patcher.Patch(input.c_str(), tmp.Path().c_str(), 15000), PATCH_FILE_ERROR);
  // The cut stays as made, and Patch leaves neither a backup nor a temporary file.
  EXPECT_EQ(media::FileSize(input), 600000u);
  EXPECT_FALSE(Exists(input + L".bak"));
  EXPECT_EQ(media::PatchTempFiles(tmp.Path()), 0);
}

// --- The box walk and the helpers ---------------------------------------------------------

namespace {

// A 32-bit size that counts the 8-byte header, then the type, then the payload. For example,
// Box("ftyp", "isom") is 12 bytes.
std::string Box(const char* type, const std::string& payload) { return BE32(8 + payload.size()) + type + payload; }

// A size field of 1 means the real size follows the type as 64 bits. The total is 16 plus the
// payload, for example 26 for the 10-byte free box below.
std::string Box64(const char* type, const std::string& payload) {
  std::string size(8, '\0');
  unsigned long long n = 16 + payload.size();
  for (int i = 0; i < 8; ++i) size[i] = static_cast<char>(n >> (8 * (7 - i)));
  return BE32(1) + type + size + payload;
}

// A header of the given version: version, flags, times, time scale, then 8 bytes more.
std::string Header(int nVersion) {
  // Version 1 widens creation and modification to 8 bytes each, giving 16 bytes of times instead
  // of 8. The value 1000 therefore sits at payload offset 12 in version 0 and 20 in version 1.
  std::string p(1, static_cast<char>(nVersion));
  p += std::string(3 + (nVersion == 1 ? 16 : 8), '\0') + BE32(1000) + std::string(8, '\0');
  return p;
}

// An empty tkhd and the mdia header come first, so the mdhd starts 24 bytes into the trak.
std::string Trak(const std::string& mdhd) { return Box("trak", Box("tkhd", "") + Box("mdia", mdhd)); }

}  // namespace

TEST(TimeScalePatch, BoxWalkFindsBothFieldsByTheBoxSizes) {
  const std::string ftyp = Box("ftyp", "isom");
  const std::string mvhd0 = Box("mvhd", Header(0));
  const std::string mdhd0 = Box("mdhd", Header(0));
  struct Case {
    const char* what;
    std::string file;
    bool bFound;
    size_t nMovie, nMedia;  // offsets of the fields when found
  };
  const std::string moov = Box("moov", mvhd0 + Trak(mdhd0) + Trak(Box("mdhd", Header(0))));
  // Start of the size-0 moov: after ftyp, the 16-byte header of the 64-bit free box, and its 10
  // payload bytes.
  const size_t nMoov = ftyp.size() + 16 + 10;
  // The mvhd field sits at moov start + 8 + 20 (box header 8 + version-0 offset 12), or + 28 for
  // version 1. The mdhd field is the end of mvhd + 24 into the first trak + 20. Cases that find
  // nothing carry zero offsets.
  const Case cases[] = {
      {"64-bit free box, moov to the end (size 0)",
       ftyp + Box64("free", std::string(10, 'x')) + std::string("\0\0\0\0moov", 8) + mvhd0 + Trak(mdhd0), true,
       nMoov + 8 + 20, nMoov + 8 + mvhd0.size() + 8 + 8 + 8 + 20},
      {"version 1 headers", Box("moov", Box("mvhd", Header(1)) + Trak(Box("mdhd", Header(1)))), true, 8 + 28,
       8 + Box("mvhd", Header(1)).size() + 24 + 28},
      {"first track's mdhd only", ftyp + moov, true, ftyp.size() + 8 + 20, ftyp.size() + 8 + mvhd0.size() + 24 + 20},
      {"version 2", Box("moov", Box("mvhd", Header(2)) + Trak(mdhd0)), false, 0, 0},
      {"no moov", ftyp + Box("mdat", mvhd0 + mdhd0), false, 0, 0},
      {"first track without mdhd", Box("moov", mvhd0 + Trak(Box("hdlr", "")) + Trak(mdhd0)), false, 0, 0},
      {"moov size past the end", ftyp + moov.substr(0, moov.size() - 1), false, 0, 0},
      {"mvhd too short for its field", Box("moov", Box("mvhd", Header(0).substr(0, 14)) + Trak(mdhd0)), false, 0, 0},
      {"a box smaller than its header", ftyp + BE32(4) + "free" + moov, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The walk reads from memory through CMemoryBoxSource, so these cases need no file.
    CMemoryBoxSource source(reinterpret_cast<const unsigned char*>(c.file.data()), c.file.size());
    TimeScaleFields fields;
    ASSERT_EQ(FindTimeScaleFields(source, &fields), c.bFound);
    if (!c.bFound) continue;
    EXPECT_EQ(fields.nMovie, c.nMovie);
    EXPECT_EQ(fields.nMedia, c.nMedia);
    // Both found offsets must point at the 1000 that Header wrote.
    EXPECT_EQ(ReadBE32(c.file, fields.nMovie), 1000u);
    EXPECT_EQ(ReadBE32(c.file, fields.nMedia), 1000u);
  }
}

TEST(TimeScalePatch, FuzzEntryWalksCutAndDamagedClips) {
  const std::string clip = ReadFileBytes(Clip(L"default.mp4"));
  ASSERT_FALSE(clip.empty());
  const auto* p = reinterpret_cast<const unsigned char*>(clip.data());
  // Every 7th prefix length, from 0 up to the full size; the entry must return 0 on each.
  for (size_t n = 0; n <= clip.size(); n += 7) EXPECT_EQ(FuzzMediaBoxes(p, n), 0);
  std::string damaged = clip;
  // Damage accumulates: each pass adds one more 0xFF byte, then fuzzes the whole buffer.
  for (size_t i = 0; i < damaged.size(); i += 97) {
    damaged[i] = static_cast<char>(0xFF);
    EXPECT_EQ(FuzzMediaBoxes(reinterpret_cast<const unsigned char*>(damaged.data()), damaged.size()), 0);
  }
}

TEST(TimeScalePatch, FindBoxTagSearchesAllButTheLast256Bytes) {
  std::vector<BYTE> block(1000, 'x');
  auto put = [&](size_t at, const char* type) { std::copy(type, type + 4, block.begin() + at); };
  // No tag written yet, so the search gives -1.
  EXPECT_EQ(CTimeScalePatcher::FindBoxTag(block.data(), 1000, CTimeScalePatcher::BOX_MVHD), -1);
  put(743, "mvhd");  // 1000 - 257: the last start searched
  put(500, "mdhd");
  put(900, "mvhd");
  // The tag at 743 is found, not the one at 900, because 900 lies within the last 256 bytes and is
  // never searched.
  EXPECT_EQ(CTimeScalePatcher::FindBoxTag(block.data(), 1000, CTimeScalePatcher::BOX_MVHD), 743);
  EXPECT_EQ(CTimeScalePatcher::FindBoxTag(block.data(), 1000, CTimeScalePatcher::BOX_MDHD), 500);
  // With 999 bytes the last start searched is 742, so neither mvhd counts.
  EXPECT_EQ(CTimeScalePatcher::FindBoxTag(block.data(), 999, CTimeScalePatcher::BOX_MVHD), -1);
  // 3 is not a tag constant, so nothing matches.
  EXPECT_EQ(CTimeScalePatcher::FindBoxTag(block.data(), 1000, 3), -1);
  put(0, "mvhd");
  EXPECT_EQ(CTimeScalePatcher::FindBoxTag(block.data(), 256, CTimeScalePatcher::BOX_MVHD), -1);
  // 257 bytes allow exactly one start, offset 0.
  EXPECT_EQ(CTimeScalePatcher::FindBoxTag(block.data(), 257, CTimeScalePatcher::BOX_MVHD), 0);
}

TEST(TimeScalePatch, ByteSizesInTheirUnit) {
  // The case (1 << 20) - 1 shows the unit is chosen before rounding: 1048575 / 1024 = 1023.999,
  // printed as 1024.00 KB. Values below 1024 print as whole bytes.
  const std::pair<ULONGLONG, const wchar_t*> cases[] = {
      {0, L"0 Bytes"},       {1023, L"1023 Bytes"},    {1024, L"1.00 KB"},       {1536, L"1.50 KB"},
      {1048576, L"1.00 MB"}, {5ULL << 30, L"5.00 GB"}, {1ULL << 40, L"1.00 TB"}, {(1ULL << 20) - 1, L"1024.00 KB"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatByteSize(c.first), c.second) << c.first;
}

TEST(TimeScalePatch, DollarIsReplacedOnceOrTheValueAppended) {
  // Only the first $ is replaced. Text without any $ gets the value appended after a space.
  EXPECT_EQ(FillDollar(L"$ files ignored $", L"3"), L"3 files ignored $");
  EXPECT_EQ(FillDollar(L"Modifying", L"C:\\a.mp4"), L"Modifying C:\\a.mp4");
}

TEST(TimeScalePatch, TypedTimeScaleMustBeAWritableNumber) {
  struct Case {
    const wchar_t* text;
    bool bDecimal;
    int nExpected;
  };
  // Zero is rejected in either base. "4294967296" is one past 32 bits, and "123456789" read as
  // hexadecimal has nine digits, more than 32 bits hold.
  const Case cases[] = {
      {L"", true, TIMESCALE_EMPTY},
      {L"30000", true, TIMESCALE_VALID},
      {L"4294967295", true, TIMESCALE_VALID},
      {L"4294967296", true, TIMESCALE_INVALID},
      {L"0", true, TIMESCALE_INVALID},
      {L"00000", false, TIMESCALE_INVALID},
      {L"12a", true, TIMESCALE_INVALID},
      {L"ffffFFFF", false, TIMESCALE_VALID},
      {L"123456789", false, TIMESCALE_INVALID},
      {L"12345678901", true, TIMESCALE_INVALID},
      {L"75g", false, TIMESCALE_INVALID},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckTimeScaleText(c.text, c.bDecimal), c.nExpected) << CString(c.text).ToAnsi() << " " << c.bDecimal;
}

TEST(TimeScalePatch, FileDialogNamesOneOrSeveral) {
  struct Case {
    std::wstring buffer;  // as the system fills it
    std::vector<std::wstring> paths;
  };
  const Case cases[] = {
      {std::wstring(L"C:\\clips\\one.mp4\0\0", 18), {L"C:\\clips\\one.mp4"}},
      {std::wstring(L"C:\\clips\0a.mp4\0b.mov\0\0", 23), {L"C:\\clips\\a.mp4", L"C:\\clips\\b.mov"}},
      {std::wstring(L"C:\\\0a.mp4\0b.mov\0\0", 17), {L"C:\\a.mp4", L"C:\\b.mov"}},
  };
  for (const Case& c : cases) {
    CFileDialog dlg(TRUE);
    std::wstring buffer = c.buffer;
    dlg.m_ofn.lpstrFile = buffer.data();
    std::vector<std::wstring> got;
    for (size_t nPos = dlg.GetStartPosition(); nPos != 0;) got.push_back(dlg.GetNextPathName(nPos).str());
    EXPECT_EQ(got, c.paths);
  }
}
