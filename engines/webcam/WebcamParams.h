#pragma once
// A webcam-mode camera keeps every setting as a numbered one-byte parameter. A layout says
// which ids a firmware knows, where each sits in the engine's record, which profile field
// it carries and how the byte and the field convert; the video-size code packs a
// resolution and a frame rate into one byte through a table chosen by the firmware.
#include <windows.h>

#include <vector>

#include "app/ProfileRecord.h"
#include "platform/CString.h"

enum class ParamTransform {
  Plain,      // the byte as 0..255; the field's low byte goes out
  Signed,     // the byte as -128..127
  BothModes,  // read into both fields; the first one goes out
  VideoSize,  // a video-size code split into resolution and frame rate
};

struct ParamRow {
  WORD nId;
  const char* pszName;  // the camera's name, used in the difference text
  int ProfileRecord::*pField;
  int ProfileRecord::*pField2;  // the second field of BothModes and VideoSize rows
  ParamTransform transform;
  int nPosition = -1;  // the record byte when the layout's rule does not place it
};

struct ParamLayout {
  int nLayout;
  int nRecordLength;
  bool bShiftedIds;  // ids up to 67 sit at id - 1, higher ones at id - 2; else at id
  std::vector<ParamRow> rows;

  int RecordPosition(WORD nId) const { return !bShiftedIds ? nId : nId <= 67 ? nId - 1 : nId - 2; }
  int PositionOf(const ParamRow& row) const { return row.nPosition >= 0 ? row.nPosition : RecordPosition(row.nId); }
};

// One row of a video-size table: a resolution index and a frame-rate index.
struct VideoSizeRow {
  int nResolution;
  int nFrameRate;
};

class VideoSizeTable {
 public:
  VideoSizeTable(const VideoSizeRow* pRows, int nRows) : m_pRows(pRows), m_nRows(nRows) {}
  int Rows() const { return m_nRows; }
  // The row of the pair; without a match -1, or with bFallback the first row of the
  // resolution (0 when the table has none).
  int MakeVideoSizeCode(int nResolution, int nFrameRate, bool bFallback) const;
  // The frame rate of the resolution's first row, or 0.
  int GetDefaultFrameRate(int nResolution) const;
  // The rate when the resolution offers it, else the resolution's first one.
  int FitFrameRate(int nResolution, int nFrameRate) const;
  // Both video modes' rates of a profile fitted to their resolutions.
  void FitFrameRates(ProfileRecord& p) const;
  // Both 0 for a code the table does not have.
  void SplitVideoSizeCode(int nCode, int* pnResolution, int* pnFrameRate) const;

 private:
  const VideoSizeRow* m_pRows;
  int m_nRows;
};

// What a layout's conversions need besides the profile.
struct ParamContext {
  const ParamLayout* pLayout = nullptr;
  const VideoSizeTable* pVideoSizes = nullptr;
  // What a complete write reports: the record length (the Velk), else 1.
  bool bWriteReportsLength = false;
};

// The byte a row sends for the profile, or -1 when the value does not fit in it (a field
// outside its byte, a video pair the table lacks).
int ParamByteFor(const ParamContext& ctx, const ParamRow& row, const ProfileRecord& profile);
// Stores a byte the camera sent in the row's field(s).
void StoreParamByte(const ParamContext& ctx, const ParamRow& row, BYTE nValue, ProfileRecord& profile);
// The byte as the difference text prints it.
int PrintedParamValue(const ParamRow& row, BYTE nValue);

// The difference text of a verified write: the first difference after a heading, every
// further one after ", " and every tenth further one on a new line.
class ParamDifferences {
 public:
  void Add(const char* pszName, int nWritten, int nRead);
  const CString& Text() const { return m_strText; }

 private:
  CString m_strText;
  int m_nCounter = 0;
};
