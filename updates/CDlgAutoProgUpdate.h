#pragma once
// "Automatic Program update": asks whether to update when the start-up check found a newer
// program (kind 1) or newer language libraries (kind 2). "Yes" downloads with a progress
// bar through the main dialog's hub, installs at once when the program folder is writable,
// and leaves to its creator a restart or an elevated restart that installs the update.
#include "core/MsgBoxParams.h"
#include "platform/CButton.h"
#include "platform/CDialogEx.h"
#include "platform/CProgressCtrl.h"
#include "platform/CStatic.h"
#include "updates/CProgUpdateJob.h"
#include "controls/LayoutOwner.h"

class CFont;

class CDlgAutoProgUpdate : public CDialogEx, public LayoutOwner {
 public:
  // pParent is the main dialog, which answers the hub's codes.
  explicit CDlgAutoProgUpdate(CWnd* pParent);
  ~CDlgAutoProgUpdate() override;

  // Set by the creator.
  int m_nUpdateKind = 1;  // 1 a new program version, 2 new language files only
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  CFont* m_pFont = nullptr;
  CFont* m_pFontTitle = nullptr;  // handed over, not used
  const CString* m_pstrProgramFolder = nullptr;
  CString m_strLanguageText;  // kind 2: shown in place of the built-in text when longer than one character
  // Read by the creator afterwards.
  int m_bRestart = 0;
  int m_bRestartElevated = 0;
  CString m_strPackageName;

  MsgBoxParams m_msgBoxParams;
  CProgUpdateJob* m_pJob = nullptr;  // borrowed: the main dialog's job

  CStatic m_staticQuestion;
  CStatic m_staticPercent;
  CProgressCtrl m_progress;
  CStatic m_staticProgressCaption;
  CButton m_btnNo;

  BOOL OnInitDialog() override;
  const MessageMap* GetMessageMap() const override;
  // The message of a failed download run.
  void ShowUpdateError(int nCode);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  void OnBnClickedOk();

 private:
  CString QuestionText() const;
  void ShowProgress();
  LRESULT Hub(WPARAM nCode) const;
  void Message(const CString& strText);
  void AfterDownload();
};
