/*
 * Concatenates string-table entries in order, skipping any that fail to load.
 */
#include "core/StringTexts.h"

CString LoadStrings(std::initializer_list<UINT> ids) {
  CString strAll;
  for (UINT nId : ids) {
    CString str;
    if (str.LoadString(nId)) strAll += str;
  }
  return strAll;
}
