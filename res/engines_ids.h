#pragma once
// Resource ids of this subsystem; unique across the program.

// Webcam-mode engines.
#define IDS_WEBCAM_CLOCK_NOT_SET 2102
#define IDS_WEBCAM_READ_FAILED 2121
#define IDS_WEBCAM_WRITE_FAILED 2122
#define IDS_WEBCAM_NO_DEVICE 2214
#define IDS_WEBCAM_DEVICE_NOT_FOUND 2215
#define IDS_WEBCAM_VALUE_UNFIT 2290
#define IDS_WEBCAM_WRITE_UNFINISHED 2291
// Messages of the engines of the cameras driven by vendor commands.
#define IDS_ENGINE_NO_DRIVE 2085
#define IDS_ENGINE_NO_CONNECT 2098
#define IDS_ENGINE_NO_LINK 2099
#define IDS_ENGINE_BAD_LINK 2100
#define IDS_ENGINE_FORMAT_FAILED 2101
#define IDS_ENGINE_CLOCK_FAILED 2102
#define IDS_ENGINE_WRITE_REFUSED 2103
#define IDS_ENGINE_NO_LAYOUT 2199
