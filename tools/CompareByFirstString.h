#pragma once
// Sort order of records that begin with a string (the time-scale dialog's files, profiles).
#include "platform/CString.h"

// Compares the CString members that the two records begin with, ordinally by UTF-16 code
// unit: negative, 0 or positive.
int CompareByFirstString(const void* pRecord1, const void* pRecord2);
