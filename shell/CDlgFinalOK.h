#pragma once
// "Parameters OK": confirms a successful write. It closes by itself on any drive change,
// so it goes when the camera is unplugged or comes back after its safe removal.
#include "platform/CDialogEx.h"
#include "platform/CFont.h"
#include "platform/CStatic.h"
#include "controls/LayoutOwner.h"

class CDlgFinalOK : public CDialogEx, public LayoutOwner {
 public:
  explicit CDlgFinalOK(CWnd* pParent = nullptr);
  ~CDlgFinalOK() override;

  // Set by the creator before the box opens.
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  CFont* m_pFont = nullptr;  // the main dialog's font; borrowed

  CFont m_fontBold;  // bold copy of m_pFont for the message
  CStatic m_staticText;

  BOOL OnInitDialog() override;
  const MessageMap* GetMessageMap() const override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnDriveChanged(WPARAM wParam, LPARAM lParam);
};
