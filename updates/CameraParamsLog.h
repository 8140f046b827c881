#pragma once
// The log line that names the camera a firmware update is for: the record's identification
// fields after the caller's "Class::Function() Params: " prefix.
#include "camera/CameraInfo.h"
#include "platform/CString.h"

// The product name that stands for "Orvian ActionCam" in a language library that renames it.
CString FirmwareProductName();

CString CameraParamsLine(const wchar_t* pszPrefix, const CameraInfo& info);
