#pragma once
// An extended dialog template built in memory: the frame of an existing template (style,
// size, caption, font) with none of its controls, and controls of the system classes added.
#include <windows.h>

#include <vector>

class DialogTemplateBuilder {
 public:
  // System class atoms of an item's class field.
  enum Class : WORD { kButton = 0x80, kEdit = 0x81, kStatic = 0x82, kComboBox = 0x85 };

  // The frame of the template of that id that a dialog is made from (the current resource
  // module's, else the program's); false when there is none or it is not an extended one.
  bool CopyFrameOf(UINT nIdTemplate);
  void AddItem(Class nClass, DWORD dwStyle, short x, short y, short cx, short cy, DWORD nId, const wchar_t* pszText);
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

 private:
  void PutDword(DWORD v) {
    m_words.push_back(LOWORD(v));
    m_words.push_back(HIWORD(v));
  }

  std::vector<WORD> m_words;
};
