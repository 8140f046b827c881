/*
 * Adds left button down and up messages to the edit's message map through ForwardMouseEntry, both
 * with the flag true.
 */
#include "controls/CMyEdit2.h"

#include "controls/MouseForward.h"

const MessageMap* CMyEdit2::GetMessageMap() const {
  static const MessageMap kMap(CEdit::GetMessageMap(), {
                                                           ForwardMouseEntry(WM_LBUTTONDOWN, true),
                                                           ForwardMouseEntry(WM_LBUTTONUP, true),
                                                       });
  return &kMap;
}
