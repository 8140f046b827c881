/*
 * Converts between profile fields and the camera's one-byte parameters, each ParamRow's transform
 * choosing how, and maps video-size codes to and from resolution and frame-rate pairs. A
 * video-size code is the index of the first table row holding the pair, found by a linear scan of
 * the table the ParamContext supplies; without a table, video-size rows send -1 and store nothing.
 * ParamDifferences collects the written/read text of a verified write.
 */
#include "engines/webcam/WebcamParams.h"

// A failed fallback lookup recurses once with bFallback false, so a resolution absent from the
// table yields code 0.
int VideoSizeTable::MakeVideoSizeCode(int nResolution, int nFrameRate, bool bFallback) const {
  for (int i = 0; i < m_nRows; ++i)
    if (m_pRows[i].nResolution == nResolution && m_pRows[i].nFrameRate == nFrameRate) return i;
  if (!bFallback) return -1;
  const int nCode = MakeVideoSizeCode(nResolution, GetDefaultFrameRate(nResolution), false);
  return nCode < 0 ? 0 : nCode;
}

int VideoSizeTable::GetDefaultFrameRate(int nResolution) const {
  for (int i = 0; i < m_nRows; ++i)
    if (m_pRows[i].nResolution == nResolution) return m_pRows[i].nFrameRate;
  return 0;
}

// A pair missing from the table turns the rate into the resolution's first-row rate, or 0 when the
// resolution has no row.
int VideoSizeTable::FitFrameRate(int nResolution, int nFrameRate) const {
  return MakeVideoSizeCode(nResolution, nFrameRate, false) < 0 ? GetDefaultFrameRate(nResolution) : nFrameRate;
}

void VideoSizeTable::FitFrameRates(ProfileRecord& p) const {
  p.VideoFrameRate1 = FitFrameRate(p.VideoResolution1, p.VideoFrameRate1);
  p.VideoFrameRate2 = FitFrameRate(p.VideoResolution2, p.VideoFrameRate2);
}

void VideoSizeTable::SplitVideoSizeCode(int nCode, int* pnResolution, int* pnFrameRate) const {
  *pnResolution = 0;
  *pnFrameRate = 0;
  if (nCode < 0 || nCode >= m_nRows) return;
  *pnResolution = m_pRows[nCode].nResolution;
  *pnFrameRate = m_pRows[nCode].nFrameRate;
}

int ParamByteFor(const ParamContext& ctx, const ParamRow& row, const ProfileRecord& profile) {
  const int nValue = profile.*row.pField;
  switch (row.transform) {
    case ParamTransform::Signed:
      // The low byte carries the sign: -3 goes out as 253, while 128 does not fit and gives -1.
      return nValue >= -128 && nValue <= 127 ? (nValue & 0xFF) : -1;
    case ParamTransform::VideoSize:
      // A pair the firmware does not know would travel as another pair and read back equal.
      return ctx.pVideoSizes ? ctx.pVideoSizes->MakeVideoSizeCode(nValue, profile.*row.pField2, false) : -1;
    case ParamTransform::Plain:
    case ParamTransform::BothModes:
      break;
  }
  return nValue >= 0 && nValue <= 255 ? nValue : -1;
}

void StoreParamByte(const ParamContext& ctx, const ParamRow& row, BYTE nValue, ProfileRecord& profile) {
  switch (row.transform) {
    case ParamTransform::Plain:
      profile.*row.pField = nValue;
      break;
    case ParamTransform::Signed:
      // 253 comes back as -3, undoing the send.
      profile.*row.pField = static_cast<signed char>(nValue);
      break;
    case ParamTransform::BothModes:
      profile.*row.pField = nValue;
      profile.*row.pField2 = nValue;
      break;
    case ParamTransform::VideoSize:
      if (ctx.pVideoSizes) ctx.pVideoSizes->SplitVideoSizeCode(nValue, &(profile.*row.pField), &(profile.*row.pField2));
      break;
  }
}

int PrintedParamValue(const ParamRow& row, BYTE nValue) {
  return row.transform == ParamTransform::Signed ? static_cast<signed char>(nValue) : nValue;
}

void ParamDifferences::Add(const char* pszName, int nWritten, int nRead) {
  const CString strName(AnsiToWide(pszName, -1));
  CString strEntry;
  // The heading goes in front of the first entry only; m_nCounter counts further entries, so the
  // eleventh entry overall is the first to start a new line.
  if (m_strText.GetLength() < 2) {
    strEntry.Format(L"Param=Write/Read:\n%s=%d/%d", strName.GetString(), nWritten, nRead);
  } else {
    ++m_nCounter;
    strEntry.Format(m_nCounter % 10 == 0 ? L",\n%s=%d/%d" : L", %s=%d/%d", strName.GetString(), nWritten, nRead);
  }
  m_strText += strEntry;
}
