#pragma once
// "Modify time scale": collects MOV and MP4 files (dropped or chosen), takes a speed factor
// or a typed time scale and a destination, and patches the files one after the other,
// showing each file's result in the list.
#include <memory>
#include <vector>

#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDialogEx.h"
#include "platform/CEdit.h"
#include "platform/CListCtrl.h"
#include "platform/CStatic.h"
#include "controls/CMyEdit.h"
#include "controls/LayoutOwner.h"

#include <shellapi.h>

class CFont;

class CDlgSloMo : public CDialogEx, private LayoutOwner {
 public:
  explicit CDlgSloMo(CWnd* pParent = nullptr);
  ~CDlgSloMo() override;

  // Set by the owner before the dialog opens; the last three are read back afterwards.
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  CFont* m_pDialogFont = nullptr;  // borrowed
  CFont* m_pMainFont = nullptr;    // borrowed
  int m_bUsePatchDestDir = 1;
  CString m_strPatchSourceDir;
  CString m_strPatchDestDir;

  // One file of the list. The path comes first: the list sorts by it.
  struct FileRecord {
    CString strPath;
    int nResult = 0;  // of its last patch (PATCH_*), 0 before
  };
  std::vector<std::unique_ptr<FileRecord>> m_files;

  // Patches one file with the dialog's time scale and destination; the result code.
  virtual int PatchFile(const CString& strPath, int nFile, int nFiles);
  // Adds the paths that are not in the list yet and reports the duplicates.
  void AddFiles(const std::vector<CString>& paths);
  void RefreshFileList(int nIndex);
  void UpdateControls();

  // The drawn text of a static (the part a click on it counts for), in screen coordinates.
  static CRect TextRectOf(CWnd* pWnd);
  static BOOL IsCursorOverText(CWnd* pWnd, POINT ptScreen) { return TextRectOf(pWnd).PtInRect(ptScreen); }

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  const MessageMap* GetMessageMap() const override;

  CListCtrl m_list;
  CComboBox m_comboFactor;
  CMyEdit m_editTimeScale;
  CEdit m_editDest;
  CButton m_btnModify, m_btnExit, m_btnAbort;
  CButton m_checkDest, m_checkManual, m_radioDecimal, m_radioHex;
  CButton m_btnSelectFiles, m_btnBrowse, m_btnClearAll, m_btnClearSelected;
  CStatic m_staticCount, m_staticClearAll, m_staticClearOne, m_staticClearSome, m_staticSelectFiles;
  CStatic m_staticCurrentFile, m_staticProgress, m_staticHint;
  CStatic m_staticWarning;  // made at run time over the current-file line

  bool m_bBusy = false;
  bool m_bAbort = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  friend class CSloMoPatcher;

  void OnDropFiles(HDROP hDrop);
  LRESULT OnDropFilesMsg(WPARAM wParam, LPARAM);
  void OnBnClickedSelectFiles();
  void OnBnClickedBrowse();
  void OnBnClickedUseDest();
  void OnBnClickedModify();
  void OnBnClickedDecimal();
  void OnBnClickedHex();
  void OnBnClickedManual();
  void OnBnClickedClearAll();
  void OnBnClickedClearSelected();
  void OnBnClickedExit();
  void OnBnClickedAbort();
  void OnChange() { UpdateControls(); }
  void OnCbnSelchangeFactor();
  void OnLvnItemchangedList(NMHDR*, LRESULT* pResult);
  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);
  void OnClose();
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

 private:
  void SetUpControls();
  void SetIcons();
  void UpdateClearControls();
  void GetTimeScaleFromFactor();
  void SpeedWarning();
  void ShowWarning(UINT nTextId);
  void SwitchBase(bool bToHex);
  void EnableChildren(BOOL bEnable);
  void ShowSummary(int nOk, int nFailed);
  BOOL ClickOnText(const MSG* pMsg);
  bool IsDecimal() const { return m_radioDecimal.GetCheck() == BST_CHECKED; }
  bool IsManual() const { return m_checkManual.GetCheck() == BST_CHECKED; }
  bool UsesDestination() const { return m_checkDest.GetCheck() == BST_CHECKED; }

  bool m_bHexDisplay = false;
  bool m_bInUpdate = false;
  CString m_strCountText, m_strClearSomeText, m_strCurrentFileText;
  HICON m_hIcons[4] = {};
};
