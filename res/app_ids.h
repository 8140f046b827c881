#pragma once
// Resource ids of this subsystem; unique across the program.

// Profile name dialogs
#define IDD_PROFILE_NEW 306
#define IDD_PROFILE_SAVE 307
#define IDC_PROFILE_SAVE_TEXT 1002
#define IDC_PROFILE_CREATE 1015
#define IDC_PROFILE_NAME_CAPTION 1061
#define IDC_PROFILE_NAME 1063
#define IDC_PROFILE_NAME_WARNING 1068
#define IDC_PROFILE_OVERWRITE 1072

// Language dialog
#define IDD_LANGUAGE 303
#define IDC_LANGUAGE_CAPTION 1550
#define IDC_LANGUAGE_LIST 1554

// Strings
#define IDS_PROFILE_MODIFIED 2014
#define IDS_CAMERA_VALUES 2072
#define IDS_NEW_LANGUAGE_FILE 2157
#define IDS_PROFILE_NAME_EXISTS 2200
