// Compiled (never linked) by the platform tests: a table entry made with ENTRY for MESSAGE.
// Messages the window procedure routes its own way must not compile; others must.
#include "platform/CWnd.h"

class CProbe : public CWnd {
 public:
  LRESULT OnRaw(WPARAM, LPARAM) { return 0; }
  void OnPlain() {}
  void OnMouse(UINT, CPoint) {}
};

#define HANDLER_Message &CProbe::OnRaw
#define HANDLER_ReflectMessage &CProbe::OnRaw
#define HANDLER_Plain &CProbe::OnPlain
#define HANDLER_Mouse &CProbe::OnMouse
#define HANDLER_FOR(entry) HANDLER_##entry
#define HANDLER(entry) HANDLER_FOR(entry)

MsgEntry MakeEntry() { return msg::ENTRY<MESSAGE>(HANDLER(ENTRY)); }
