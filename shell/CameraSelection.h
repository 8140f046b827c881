#pragma once
// Steps of selecting a webcam-mode camera that need no window: identifying the entry behind
// the selected number and checking the clock read from it.
#include <vector>

#include "camera/CameraInfo.h"
#include "platform/CString.h"
#include "shell/EngineTable.h"
#include "shell/ModelRules.h"

class CMyCamLink;

// Identifies the camera of the list entry whose number is the key. A key without an entry,
// or an entry whose device cannot be bound, leaves the record cleared as for no camera
// (the identification of the camera selected before must not stay behind). True when a
// camera was identified.
bool IdentifyWebcamEntry(const CString& strKey, const std::vector<CString>& webcams, int nDelay, CMyCamLink& link,
                         CameraInfo* pInfo);

// The clock check of a selected webcam-mode camera. A clock date that is not valid is read
// once more, 50 ms later, through the model's row with the model's delay nDelay plus 100 ms;
// *pbReadAgain tells whether that read came through (the record then holds it, and the
// clock offset must be taken from it). True when the record then holds a valid clock (it is
// marked valid); otherwise *pNote receives the line's retry note.
bool CheckSelectedCameraClock(const EngineRow* pRow, const EngineCall& call, int nDelay, CString* pNote,
                              bool* pbReadAgain);

// Whether the settings of the model's firmware can be read (see FirmwareReadSupport).
FirmwareReadSupport GetFirmwareReadSupport(int nCameraType, long long nFirmware);
