#pragma once
// The inputs of a run: every seed as it is, truncations of the short seeds at every length,
// then seeds changed by a few stacked mutations. Input n of a run depends only on the seeds,
// the run's seed number and n.
#include <cstdint>

#include "fuzz/FuzzTarget.h"

// A small, fast generator (splitmix64) that gives the same numbers everywhere.
class FuzzRandom {
 public:
  explicit FuzzRandom(uint64_t nSeed) : m_nState(nSeed) {}
  uint64_t Next();
  size_t Below(size_t n) { return n ? static_cast<size_t>(Next() % n) : 0; }

 private:
  uint64_t m_nState;
};

class CFuzzInputs {
 public:
  CFuzzInputs(std::vector<FuzzBytes> seeds, uint64_t nSeed, size_t nMaxLen);

  FuzzBytes Input(uint64_t nIteration) const;

 private:
  FuzzBytes Truncation(size_t nIndex) const;
  FuzzBytes Mutated(uint64_t nIteration) const;

  std::vector<FuzzBytes> m_seeds;
  uint64_t m_nSeed;
  size_t m_nMaxLen;
  size_t m_nTruncations = 0;  // inputs of the truncation schedule
};
