#pragma once
// One page of the firmware-update dialog: the instructions of a model, or an outcome. The
// pages differ only in their template and in which lines stand out, so one class serves
// every template.
#include "platform/CDialog.h"
#include "platform/CFont.h"
#include "controls/LayoutOwner.h"

class CFWUpdatePage : public CDialog, private LayoutOwner {
 public:
  enum class Kind { Instruction, Success, Failed };
  CFWUpdatePage(Kind kind, CFont* pFont, const CString* pstrVersion);
  ~CFWUpdatePage() override;

  Kind m_kind;
  CFont* m_pFont = nullptr;                 // borrowed
  const CString* m_pstrVersion = nullptr;   // borrowed: shown in place of "$" on success pages
  CFont m_fontBold;

  BOOL OnInitDialog() override;
  const MessageMap* GetMessageMap() const override;

 protected:
  void OnSize(UINT nType, int cx, int cy);
  void OnShowWindow(BOOL bShow, UINT nStatus);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

 private:
  void SetFonts();
};
