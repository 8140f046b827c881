#pragma once
// What is known about the device behind a drive whose camera was not identified: USB ids
// with their names, the SCSI revision, and a note on what the program concluded (an
// unsupported firmware, a camera to switch to webcam mode, a connection problem, a
// counterfeit camera, or the bootloader and firmware of the early models).
#include "camera/CMyCamLink.h"
#include "camera/CameraInfo.h"
#include "platform/CButton.h"
#include "platform/CDialogEx.h"
#include "platform/CEdit.h"
#include "platform/CFont.h"
#include "platform/CStatic.h"
#include "controls/CMyEdit.h"

class CDlgDeviceInfo : public CDialogEx {
 public:
  CDlgDeviceInfo();

  CString m_strDrive;                   // first character: the drive letter
  CFont* m_pValueFont = nullptr;        // the vendor and product id fields
  CFont* m_pCaptionFont = nullptr;      // the three captions
  CameraInfo* m_pCameraInfo = nullptr;  // the main dialog's record; only its colour is read
  CMyCamLink m_CamLink;
  CameraInfo m_CameraInfo = {};  // this dialog's own identification

  CStatic m_ctlVidCaption;
  CStatic m_ctlPidCaption;
  CStatic m_ctlNotesCaption;
  CEdit m_ctlVid;
  CEdit m_ctlVendorName;
  CEdit m_ctlPid;
  CEdit m_ctlProductName;
  CMyEdit m_ctlNotes;
  CEdit m_ctlRevision;
  CButton m_btnExit;

  const MessageMap* GetMessageMap() const override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

 private:
  void ShowIdsAndNames(const CString& strVid, const CString& strPid);
  CString NotesText(const CString& strVid, const CString& strPid) const;
};

// True when every character is a hexadecimal digit (also for an empty text).
bool IsAllHexDigits(const CString& strText);
