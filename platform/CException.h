#pragma once
// Base of the layer's exceptions. They are thrown by value and caught by reference:
//   try { ... } catch (CFileException& e) { ... }
#include "platform/CString.h"

class CException {
 public:
  virtual ~CException() = default;

  // The text that describes the error, cut to nMaxError characters (terminator included).
  // FALSE when there is no text.
  virtual BOOL GetErrorMessage(wchar_t* pszError, UINT nMaxError, UINT* pnHelpContext = nullptr) const;
  CString GetErrorMessage() const;

 protected:
  // The whole text; derived classes say what went wrong.
  virtual CString GetErrorText() const { return CString(); }
};
