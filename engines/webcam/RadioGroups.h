#pragma once
// A radio group of a page binding: a profile field (per video mode where two are named)
// shown as one checked button. A value without a button shows the default; reading gives
// the checked button's value, or the read default while none is checked.
#include <cstddef>

#include "app/ProfileRecord.h"
#include "engines/webcam/PageControls.h"

namespace radiogroups {

struct Group {
  int nPage;
  int ProfileRecord::*pField1;
  int ProfileRecord::*pField2;  // the field of video mode 2, or null
  int anIds[10];                // ends at the first 0
  int nDefault;
  int nReadDefault = -1;  // -1: nDefault

  int Size() const {
    int n = 0;
    while (n < 10 && anIds[n]) ++n;
    return n;
  }
  int Modes() const { return pField2 ? 2 : 1; }
  int ProfileRecord::*Field(int nMode) const { return nMode == 0 ? pField1 : pField2; }
};

inline void Clear(const CWnd* pPage, const Group& g) {
  for (int i = 0; i < g.Size(); ++i) pagectl::Check(pPage, g.anIds[i], false);
}

inline void Show(const CWnd* pPage, const Group& g, int nValue) {
  pagectl::Check(pPage, g.anIds[nValue >= 0 && nValue < g.Size() ? nValue : g.nDefault], true);
}

inline int Read(const CWnd* pPage, const Group& g) {
  for (int i = 0; i < g.Size(); ++i)
    if (pagectl::Checked(pPage, g.anIds[i])) return i;
  return g.nReadDefault >= 0 ? g.nReadDefault : g.nDefault;
}

inline void Enable(const CWnd* pPage, const Group& g, bool bEnable) {
  for (int i = 0; i < g.Size(); ++i) pagectl::Enable(pPage, g.anIds[i], bEnable);
}

// The group of a field in a table.
template <size_t N>
const Group& Find(const Group (&table)[N], int ProfileRecord::*pField) {
  for (const Group& g : table)
    if (g.pField1 == pField) return g;
  return table[0];
}

// A page set's groups: the rows every model of a family shares, then one model's own rows.
struct GroupTable {
  const Group* pShared;
  std::size_t nShared;
  const Group* pOwn;
  std::size_t nOwn;

  // The group of a field, own or shared; the first shared group when none has it.
  const Group& Find(int ProfileRecord::*pField) const {
    for (std::size_t i = 0; i < nOwn; ++i)
      if (pOwn[i].pField1 == pField) return pOwn[i];
    for (std::size_t i = 0; i < nShared; ++i)
      if (pShared[i].pField1 == pField) return pShared[i];
    return pShared[0];
  }
  template <typename F>
  void ForEach(F f) const {
    for (std::size_t i = 0; i < nShared; ++i) f(pShared[i]);
    for (std::size_t i = 0; i < nOwn; ++i) f(pOwn[i]);
  }
};

}  // namespace radiogroups
