/*
 * Keeps one program-wide count of open waits, and on every call sets the wait or arrow cursor
 * according to it.
 */
#include "platform/CWaitCursor.h"

namespace {
int g_nWaitCursorCount = 0;
}  // namespace

void AfxDoWaitCursor(int nCode) {
  if (nCode > 0) ++g_nWaitCursorCount;
  // The count never drops below zero, so unmatched ends leave the arrow showing.
  if (nCode < 0 && g_nWaitCursorCount > 0) --g_nWaitCursorCount;
  ::SetCursor(::LoadCursorW(nullptr, g_nWaitCursorCount > 0 ? IDC_WAIT : IDC_ARROW));
}

CWaitCursor::CWaitCursor() { AfxDoWaitCursor(1); }

CWaitCursor::~CWaitCursor() { AfxDoWaitCursor(-1); }

void CWaitCursor::Restore() { AfxDoWaitCursor(0); }
