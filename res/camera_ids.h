#pragma once
// Resource ids of this subsystem; unique across the program.

// The USB vendor and product name list: a zip whose only item is the UTF-16 text.
#define IDR_USB_VENDOR_LIST 325

// Device information dialog and its controls.
#define IDD_DEVICE_INFO 321
#define IDC_DEVINFO_VID_CAPTION 1131
#define IDC_DEVINFO_PID_CAPTION 1136
#define IDC_DEVINFO_NOTES_CAPTION 1081
#define IDC_DEVINFO_VID 1065
#define IDC_DEVINFO_VENDOR_NAME 1073
#define IDC_DEVINFO_PID 1069
#define IDC_DEVINFO_PRODUCT_NAME 1077
#define IDC_DEVINFO_NOTES 1080
#define IDC_DEVINFO_REVISION 1085

// Strings. The product name and its switch, and the bootloader and firmware prefixes,
// also serve the main dialog, the updates and the tools.
#define IDS_PRODUCT_NAME 1780
#define IDS_PRODUCT_FLAGS 1782
#define IDS_BOOTLOADER_PREFIX 2036
#define IDS_FIRMWARE_PREFIX 2037
#define IDS_COUNTERFEIT_WARNING 2062
#define IDS_ORVIAN2_NOT_SUPPORTED 2064
#define IDS_PIRL_DISK_MODE 2066
#define IDS_PIRL_FIRMWARE_IN_DISK_MODE 2069
#define IDS_USB_CONNECTION_CAUSES 2127
#define IDS_RUN_AS_ADMINISTRATOR 2162
#define IDS_WINDOWS_PRIVACY 2189
