// Firmware version answers of the webcam-mode cameras and their identification.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "camera/WebcamChannel.h"
#include "camera/WebcamXu.h"
#include "core/DigitGroups.h"

using namespace webcamxu;

namespace {

constexpr int kModelUnread = 99;

// The version number of the digit groups at the end of a text, at most nMaxGroups of them:
// a '.' or the first character closes a group, anything else is passed over.
INT64 VersionOfGroups(const CString& strText, size_t nMaxGroups) {
  return GroupsToNumber(ReadDigitGroupsBackwards(static_cast<const wchar_t*>(strText),
                                                 static_cast<size_t>(strText.GetLength()), L".", OtherChar::kSkip,
                                                 nMaxGroups));
}

// Model and text of a selector-14 answer. The characters before the first digit or point
// carry the model: "XI" a Velk, "S" a Velk Plus; a Velk answer ".33" stands for 2.33.
void ReadModelAnswer(const CString& strAnswer, int* pnModel, CString* pstrVersion, INT64* pnVersion) {
  int nStart = strAnswer.FindOneOf(L"0123456789.");
  if (nStart < 0) nStart = strAnswer.GetLength();
  CString copy = strAnswer.Mid(nStart);
  CString prefix = strAnswer.Left(nStart);
  prefix.Remove(L' ');
  prefix.MakeUpper();

  bool bShortVelk = prefix.Find(L"XI") >= 0 && !copy.IsEmpty() && copy[0] == L'.';
  if (bShortVelk) copy.Insert(0, L'2');
  if (bShortVelk || prefix == L"XI")
    *pnModel = CAMERA_TYPE_ORVIANVELK;
  else if (prefix == L"S")
    *pnModel = CAMERA_TYPE_ORVIANVELKL;
  else
    *pnModel = CAMERA_TYPE_ORVIANPIRL;
  *pstrVersion = *pnModel == CAMERA_TYPE_ORVIANPIRL ? strAnswer : L"V" + copy;
  if (!copy.IsEmpty()) *pnVersion = VersionOfGroups(copy, 3);
}

// The digits and points at the end of the text.
CString TrailingVersion(const CString& strText) {
  int nStart = strText.GetLength();
  while (nStart > 0 && (IsDigit(strText[nStart - 1]) || strText[nStart - 1] == L'.')) --nStart;
  return strText.Mid(nStart);
}

// Text of an 8-bit answer up to its first NUL, at most nSize bytes.
CString AnswerText(const BYTE* pAnswer, int nSize) {
  int n = 0;
  while (n < nSize && pAnswer[n]) ++n;
  return AnsiToWide(reinterpret_cast<const char*>(pAnswer), n);
}

// Model codes of the version answer are camera types; the first entry also stands for
// every code not listed.
const int kWebcamTypes[] = {CAMERA_TYPE_ORVIANPIRL, CAMERA_TYPE_ORVIANVELK, CAMERA_TYPE_ORVIANVELKL,
                            CAMERA_TYPE_VELK4K};

int WebcamTypeOf(int nCode) {
  for (int nType : kWebcamTypes)
    if (nType == nCode) return nType;
  return kWebcamTypes[0];
}

// The camera clock of a Velk 4K lives in its settings file.
void ReadClock(sys::IWebcamFilter* pFilter, int nModel, int nDelay, int* pnClock) {
  if (nModel != CAMERA_TYPE_VELK4K) {
    ReadWebcamDateTime(pFilter, pnClock, nDelay);
    return;
  }
  BYTE record[kQrAppRecordSize] = {};
  // A file that did not come through holds no time stamp.
  if (ReadQrAppConfig(pFilter, record, nDelay)) ParseQrAppDateTime(record, pnClock);
}

}  // namespace

int GetWebcamVersion(sys::IWebcamFilter* pFilter, int* pnModel, CString* pstrVersion, INT64* pnVersion, int nDelay) {
  int nModel = kModelUnread;
  CString version;
  INT64 nVersion = 0;
  int nResult = 0;
  BYTE request[10] = {1};
  BYTE answer[6] = {};
  if (SUCCEEDED(SetXUProperty(pFilter, kSelVersionRequest, request, sizeof(request)))) {
    Wait(nDelay);
    if (SUCCEEDED(GetXUProperty(pFilter, kSelVersion, answer, sizeof(answer)))) {
      ReadModelAnswer(AnswerText(answer, sizeof(answer)), &nModel, &version, &nVersion);
      Wait(nDelay);
      nResult = 1;
    }
  }
  if (pnModel) *pnModel = nModel;
  if (pstrVersion) *pstrVersion = version;
  if (pnVersion) *pnVersion = nVersion;
  return nResult;
}

int GetWebcamVersion6373(sys::IWebcamFilter* pFilter, int* pnModel, CString* pstrVersion, INT64* pnVersion,
                         int nDelay) {
  nDelay = ClampDelay(nDelay);
  int nModel = 0;
  CString version;
  INT64 nVersion = 0;
  int nResult = 0;
  BYTE answer[kBlockSize] = {};
  if (SUCCEEDED(SendCommand(pFilter, kCmdVersion6373))) {
    Wait(nDelay);
    if (SUCCEEDED(GetXUProperty(pFilter, kSelBlock, answer, sizeof(answer)))) {
      nResult = 1;
      // A shorter answer carries no version.
      CString text = AnswerText(answer, sizeof(answer));
      CString tail = text.GetLength() >= 18 ? TrailingVersion(text) : CString();
      if (!tail.IsEmpty()) {
        version = L"V" + tail;
        nModel = CAMERA_TYPE_VELK4K;
        nVersion = VersionOfGroups(version, 4);
      }
    }
  }
  if (pnModel) *pnModel = nModel;
  if (pstrVersion) *pstrVersion = version;
  if (pnVersion) *pnVersion = nVersion;
  return nResult;
}

int IdentifyWebcamCamera(sys::IWebcamFilter* pFilter, CameraInfo& info, int nDelay, const CString& strVid,
                         const CString& strPid) {
  INT32 nLastCameraType = info.nLastCameraType;
  memset(&info, 0, sizeof(info));
  info.nLastCameraType = nLastCameraType;

  int nCode = 0;
  CString version;
  INT64 nVersion = 0;
  if (strVid == L"2aad" && strPid == L"6373")
    GetWebcamVersion6373(pFilter, &nCode, &version, &nVersion, nDelay);
  else
    GetWebcamVersion(pFilter, &nCode, &version, &nVersion, nDelay);

  info.nCameraType = WebcamTypeOf(nCode);
  const CameraModel& model = GetCameraModel(info.nCameraType);
  info.crModelColor = model.crColor;
  SetCameraText(info.szModelName, model.pszName);

  int clock[6] = {};
  ReadClock(pFilter, info.nCameraType, nDelay, clock);

  std::string text = version.ToAnsi();
  if (text.size() < 63) SetCameraText(info.szDeviceInfo, text.c_str());
  if (text.size() < 15) SetCameraText(info.szVersion, text.c_str());
  info.nFirmwareVersion = nVersion;
  info.nCameraDate = clock[0] * 10000 + clock[1] * 100 + clock[2];
  info.nCameraTime = clock[3] * 10000 + clock[4] * 100 + clock[5];
  return 1;
}
