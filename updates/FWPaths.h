#pragma once
// Names that come from outside (a listing, a forum page, an image, a package) and become
// paths: only what is safe to join to a folder is used.
#include "platform/CString.h"

// A plain file name that the card keeps as it is: 1 to 255 characters, no control character,
// none of \ / : * ? " < > |, no trailing dot or space (so not "." or ".."), and no device
// name such as CON or COM1.bin.
bool IsPlainFileName(const CString& strName);

// A path below a root: relative, no ":" and no ".." step ("/" and "\" both separate).
bool IsRelativePathBelow(const CString& strPath);

// The lower-case copy of a text.
CString Lower(const CString& str);
CString Upper(const CString& str);
bool Contains(const CString& str, const wchar_t* pszPart);

// The part after the last "/" when that "/" is not the first character.
CString WithoutFolderPart(const CString& strName);
