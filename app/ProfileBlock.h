#pragma once
// A profile's block of lines in the settings file: the writer's text and the reader's
// handling of one profile key.
#include "app/ProfileRecord.h"

// The whole block, header first, every line ended by CR LF.
CString BuildProfileBlock(const ProfileRecord* pRecord);

// Stores one key of a profile block into the record, with the checks of that key.
// The key is matched in any case; FALSE when it is no profile key.
BOOL ReadProfileKey(const CString& strKey, const CString& strValue, ProfileRecord* pRecord);
