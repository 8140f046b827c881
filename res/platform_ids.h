#pragma once
// Resource ids of this subsystem; unique across the program.

// Texts of the file error causes, at IDS_FILE_ERROR_CAUSE + cause (0 to 14).
#define IDS_FILE_ERROR_CAUSE 9700
