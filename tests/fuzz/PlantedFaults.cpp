// Targets with a planted fault of each kind the driver must catch; "all" never runs them.
// The fault strikes only for inputs that begin with "!", so that a few inputs pass first.
#include "fuzz/FuzzTarget.h"

namespace {

bool Strikes(const FuzzBytes& input) { return !input.empty() && input[0] == '!'; }

// Out of the optimiser's sight, so that the planted write stays.
__attribute__((noinline)) void WriteAt(volatile BYTE* p, size_t nAt) { p[nAt] = 0x5A; }

}  // namespace

void FuzzPlantedOverrun(const FuzzBytes& input) {
  const size_t nSize = input.size();  // any size: flush with the guard page or in the slack before it
  BYTE* p = new BYTE[nSize];
  if (Strikes(input)) WriteAt(p, nSize);
  delete[] p;
}

void FuzzPlantedCrash(const FuzzBytes& input) {
  if (Strikes(input)) WriteAt(nullptr, input.size());
}

void FuzzPlantedHang(const FuzzBytes& input) {
  while (Strikes(input)) ::Sleep(100);
}

std::vector<FuzzBytes> PlantedSeeds() { return {{'a', 'b', 'c'}, {'!', 'x'}, {'!'}}; }
