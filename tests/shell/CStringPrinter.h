#pragma once
// GoogleTest shows CString values as their text.
#include <ostream>

#include "platform/CString.h"

inline void PrintTo(const CString& s, std::ostream* os) { *os << '"' << s.ToAnsi() << '"'; }
