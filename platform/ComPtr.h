#pragma once
// Owns one COM interface pointer and releases it on every path.
#include <windows.h>

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() { Reset(); }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;

  // For calls that hand out a new pointer: releases the old one first.
  T** Put() {
    Reset();
    return &m_p;
  }
  T* operator->() const { return m_p; }
  T* Get() const { return m_p; }
  T* Detach() {
    T* p = m_p;
    m_p = nullptr;
    return p;
  }
  void Reset() {
    if (m_p) m_p->Release();
    m_p = nullptr;
  }
  template <class U>
  HRESULT As(const IID& iid, U** ppOut) const {
    return m_p->QueryInterface(iid, reinterpret_cast<void**>(ppOut));
  }

 private:
  T* m_p = nullptr;
};
