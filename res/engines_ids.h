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
