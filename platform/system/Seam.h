#pragma once
// A seam is one interface to hardware or time with the real Win32 implementation behind
// it; tests put a replacement in its place and take it out again.
#include <atomic>

namespace sys {

template <class I>
class Seam {
 public:
  explicit Seam(I* pReal) : m_pReal(pReal), m_pCurrent(pReal) {}
  I& Get() const { return *m_pCurrent.load(); }
  // Installs a replacement (null restores the real one) and returns the one it replaced.
  I* Set(I* p) { return m_pCurrent.exchange(p ? p : m_pReal); }

 private:
  I* m_pReal;
  std::atomic<I*> m_pCurrent;
};

}  // namespace sys
