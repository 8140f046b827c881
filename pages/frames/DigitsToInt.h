#pragma once
// Numbers from the text of a value label ("(15)", "-7"): only the digits count.
#include "platform/CString.h"

// The digits of the text in order, every other character dropped (the minus sign too).
int DigitsToInt(const CString& strText);
// As DigitsToInt, negative when the text holds a "-" anywhere.
int SignedDigitsToInt(const CString& strText);
