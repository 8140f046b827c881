#pragma once
// The pages the main dialog hands an engine by slot: each engine lists its slots with the
// member that keeps the page, and one look-up serves them all.
#include <cstddef>

class CWnd;

template <class Engine>
struct PageSlotEntry {
  int nSlot;
  void (*pStore)(Engine& engine, CWnd* pPage);
};

namespace page_slot {
template <class Member>
struct MemberTraits;
template <class Engine, class Page>
struct MemberTraits<Page * Engine::*> {
  using EngineType = Engine;
  using PageType = Page;
};
}  // namespace page_slot

// Keeps the page in the member as the member's class; a page of another class keeps null.
template <auto pMember>
void StorePageAs(typename page_slot::MemberTraits<decltype(pMember)>::EngineType& engine, CWnd* pPage) {
  engine.*pMember = dynamic_cast<typename page_slot::MemberTraits<decltype(pMember)>::PageType*>(pPage);
}

// A slot the engine does not list leaves every member as it is.
template <class Engine, std::size_t N>
void StoreSlotPage(const PageSlotEntry<Engine> (&table)[N], Engine& engine, int nSlot, CWnd* pPage) {
  for (const PageSlotEntry<Engine>& entry : table)
    if (entry.nSlot == nSlot) return entry.pStore(engine, pPage);
}
