#pragma once
// Names of USB vendors and products: a few fixed answers for the chips and cameras of the
// family, otherwise the list the program carries as a zipped resource. Ids are texts of
// four hexadecimal digits; an unknown id or an unreadable list gives an empty text.
#include <string>

#include "platform/CString.h"

CString GetUSBVendorName(const CString& strVid);
CString GetUSBProductName(const CString& strVid, const CString& strPid);

// The lookups in a list text in the usb.ids line format (UTF-16, CR LF between lines),
// without the fixed answers.
CString FindVendorInList(const std::wstring& strList, const CString& strVid);
CString FindProductInList(const std::wstring& strList, const CString& strVid, const CString& strPid);
