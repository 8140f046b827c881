#pragma once
// Resource ids of this subsystem; unique across the program.

// Help window
#define IDD_ABOUTBOX 100
#define IDC_HELP_PRINT 1094
#define IDC_HELP_BROWSER 1220
#define IDC_HELP_VERSION 1223
#define IDC_HELP_GUIDES 1226
#define IDC_HELP_INSTRUCTIONS 1228
#define IDC_HELP_CREDITS 1233
#define IDC_HELP_SHOW 1235
#define IDC_HELP_MODEL 1657

// Help pages (RT_HTML) and the button pictures of the model manuals
#define IDR_HTML_INSTRUCTIONS 335
#define IDR_HTML_CREDITS 336
#define IDR_HTML_RI16 337
#define IDR_HTML_ORVIAN 338
#define IDR_HTML_ORVIAN2 339
#define IDR_HTML_PIRL 340
#define IDR_HTML_PIRL2 341
#define IDR_HTML_VELK 342
#define IDR_HTML_RA32 343
#define IDR_HTML_VELK4K 344
#define IDR_HTML_ORVIAN1S 345
#define IDB_BUTTONS_RI16 191
#define IDB_BUTTONS_ORVIAN 201
#define IDB_BUTTONS_ORVIAN2 211
#define IDB_BUTTONS_PIRL 218
#define IDB_BUTTONS_VELK 225
#define IDB_BUTTONS_RA32 232
#define IDB_BUTTONS_VELK4K 234
