#pragma once
// Messages and help texts made of several string-table entries.
#include <initializer_list>

#include "platform/CString.h"

// The texts of these strings one after another; a string missing from the current resource
// module adds nothing.
CString LoadStrings(std::initializer_list<UINT> ids);
