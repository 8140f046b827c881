#pragma once
// Resource ids of this subsystem; unique across the program.

// Message-box button captions copied into the caption slots of a MsgBoxParams block.
#define IDS_MSGBOX_OK 2001
#define IDS_MSGBOX_CANCEL 2002
#define IDS_MSGBOX_YES 2003
#define IDS_MSGBOX_NO 2004
#define IDS_MSGBOX_ABORT 2005
#define IDS_MSGBOX_RETRY 2006
#define IDS_MSGBOX_IGNORE 2007
#define IDS_MSGBOX_TRYAGAIN 2008
#define IDS_MSGBOX_CONTINUE 2009
#define IDS_MSGBOX_HELP 2010

// File and drive texts.
#define IDS_DISK_ERROR 2070
#define IDS_SIZE_BYTES 2073
#define IDS_SIZE_KB 2074
#define IDS_SIZE_MB 2075
#define IDS_SIZE_GB 2076
#define IDS_SIZE_TB 2077
#define IDS_DRIVE_DESCRIPTION 2078
#define IDS_UNKNOWN_ERROR_CODE 2126

// Captions the message box looks up in its strings module, one per caption slot.
#define IDS_XMSGBOX_OK 9001
#define IDS_XMSGBOX_CANCEL 9002
#define IDS_XMSGBOX_IGNORE 9003
#define IDS_XMSGBOX_RETRY 9004
#define IDS_XMSGBOX_ABORT 9005
#define IDS_XMSGBOX_HELP 9006
#define IDS_XMSGBOX_YES 9007
#define IDS_XMSGBOX_NO 9008
#define IDS_XMSGBOX_CONTINUE 9009
#define IDS_XMSGBOX_DONT_ASK 9010
#define IDS_XMSGBOX_DONT_TELL 9011
#define IDS_XMSGBOX_DONT_SHOW 9012
#define IDS_XMSGBOX_YES_TO_ALL 9013
#define IDS_XMSGBOX_NO_TO_ALL 9014
#define IDS_XMSGBOX_TRYAGAIN 9015
#define IDS_XMSGBOX_REPORT 9016
#define IDS_XMSGBOX_IGNORE_ALL 9017
#define IDS_XMSGBOX_SKIP 9018
#define IDS_XMSGBOX_SKIP_ALL 9019
