#include "ui/maindlg/CKavrinDlg.h"
#include "ui/maindlg/models/Models.h"

// The model has no engine or pages yet: its sets build an empty notebook.
void AddModelOrvian1S(CKavrinDlg&) {}
