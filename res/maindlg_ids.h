#pragma once
// Resource ids of this subsystem; unique across the program.

#define IDD_KAVRIN_PLACEHOLDER 100
#define IDC_PLACEHOLDER_TEXT 1000
