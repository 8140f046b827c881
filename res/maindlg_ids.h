#pragma once
// Resource ids of this subsystem; unique across the program.

#define IDD_KAVRIN_PLACEHOLDER 101
#define IDC_PLACEHOLDER_TEXT 1000

#define IDR_MAINFRAME 128
#define IDB_FAMILY_LOGO 178
#define IDB_BADGE_16 179
