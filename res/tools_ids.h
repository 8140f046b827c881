#pragma once
// Resource ids of this subsystem; unique across the program.

// Time-scale patcher: status texts of the file list and messages of a patch.
#define IDS_PATCH_OK 2043
#define IDS_PATCH_FILE_OF 2046
#define IDS_PATCH_RENAME_INPUT_MESSAGE 2129
#define IDS_PATCH_RENAME_TEMP_MESSAGE 2130
#define IDS_PATCH_NO_DESTINATION 2134
#define IDS_PATCH_NO_INPUT 2135
#define IDS_PATCH_OPEN_INPUT_FAILED 2136
#define IDS_PATCH_OPEN_OUTPUT_FAILED 2137
#define IDS_PATCH_BOXES_NOT_FOUND 2138
#define IDS_PATCH_FILE_ERROR 2139
#define IDS_PATCH_TOO_MANY_BACKUPS 2140
#define IDS_PATCH_RENAME_INPUT_FAILED 2141
#define IDS_PATCH_RENAME_TEMP_FAILED 2142
#define IDS_PATCH_ABORTED 2143
