#include "fuzz/Mutator.h"

#include <algorithm>
#include <iterator>

namespace {

// Seeds up to this size are also tried cut at every length.
constexpr size_t kShortSeed = 512;
// One input in this many comes from the truncation schedule while it lasts.
constexpr uint64_t kTruncationEvery = 4;
constexpr size_t kMaxStack = 4;
constexpr size_t kMaxRun = 64;
// Headers sit at the start of many formats and a zip archive's end record near its end:
// one position in four is taken from the first, one from the last bytes of this many.
constexpr size_t kEdge = 64;

// Limits of signed and unsigned bytes, digits, and the separators of text formats.
const BYTE kBoundaryBytes[] = {0x00, 0x01, 0x09, 0x0A, 0x0D, 0x20, 0x2E, 0x30, 0x39,
                               0x3B, 0x3D, 0x7E, 0x7F, 0x80, 0x81, 0xFE, 0xFF};
const uint32_t kBoundaryWords[] = {
    0,  1,  0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF,
    12, 16, 22,   30,   36,   46,    64,     112,    128,    190,     255,        256,        4096,       65535};

struct MutationContext {
  FuzzBytes& data;
  const std::vector<FuzzBytes>& seeds;
  FuzzRandom& rng;
};

// Where a mutation strikes in data of nSize bytes (nSize > 0).
size_t Position(FuzzRandom& rng, size_t nSize) {
  const size_t nEdge = std::min(kEdge, nSize);
  switch (rng.Below(4)) {
    case 0:
      return rng.Below(nEdge);
    case 1:
      return nSize - 1 - rng.Below(nEdge);
    default:
      return rng.Below(nSize);
  }
}

void PutLittleEndian(FuzzBytes& data, size_t nAt, uint32_t nValue, size_t nWidth) {
  for (size_t i = 0; i < nWidth && nAt + i < data.size(); ++i) data[nAt + i] = static_cast<BYTE>(nValue >> (8 * i));
}

uint32_t GetLittleEndian(const FuzzBytes& data, size_t nAt, size_t nWidth) {
  uint32_t n = 0;
  for (size_t i = 0; i < nWidth && nAt + i < data.size(); ++i) n |= static_cast<uint32_t>(data[nAt + i]) << (8 * i);
  return n;
}

void FlipBits(MutationContext& c) {
  if (c.data.empty()) return;
  for (size_t n = 1 + c.rng.Below(4); n > 0; --n) c.data[Position(c.rng, c.data.size())] ^= 1 << c.rng.Below(8);
}

void SetBoundaryByte(MutationContext& c) {
  if (!c.data.empty()) c.data[Position(c.rng, c.data.size())] = kBoundaryBytes[c.rng.Below(std::size(kBoundaryBytes))];
}

// A 16- or 32-bit field set to a boundary, to the input's own length or to an offset in it.
void SetBoundaryWord(MutationContext& c) {
  if (c.data.empty()) return;
  const size_t nWidth = c.rng.Below(2) ? 4 : 2;
  const size_t nSize = c.data.size();
  uint32_t nValue;
  switch (c.rng.Below(3)) {
    case 0:
      nValue = kBoundaryWords[c.rng.Below(std::size(kBoundaryWords))];
      break;
    case 1:
      nValue = static_cast<uint32_t>(nSize + c.rng.Below(5) - 2);
      break;
    default:
      nValue = static_cast<uint32_t>(c.rng.Below(nSize + 1));
  }
  PutLittleEndian(c.data, Position(c.rng, nSize), nValue, nWidth);
}

// A length or offset moved a little off what it was.
void NudgeField(MutationContext& c) {
  if (c.data.empty()) return;
  static const size_t kWidths[] = {1, 2, 4};
  const size_t nWidth = kWidths[c.rng.Below(3)];
  const size_t nAt = Position(c.rng, c.data.size());
  const int nDelta = static_cast<int>(c.rng.Below(33)) - 16;
  PutLittleEndian(c.data, nAt, GetLittleEndian(c.data, nAt, nWidth) + nDelta, nWidth);
}

void InsertRun(MutationContext& c) {
  const size_t nAt = c.rng.Below(c.data.size() + 1);
  const size_t nLength = 1 + c.rng.Below(kMaxRun);
  FuzzBytes run(nLength);
  if (c.rng.Below(2)) {
    std::fill(run.begin(), run.end(), kBoundaryBytes[c.rng.Below(std::size(kBoundaryBytes))]);
  } else if (!c.data.empty()) {  // a copy of a piece of the input itself
    const size_t nFrom = c.rng.Below(c.data.size());
    run.assign(c.data.begin() + nFrom, c.data.begin() + std::min(c.data.size(), nFrom + nLength));
  }
  c.data.insert(c.data.begin() + nAt, run.begin(), run.end());
}

void DeleteRun(MutationContext& c) {
  if (c.data.empty()) return;
  const size_t nAt = c.rng.Below(c.data.size());
  const size_t nLength = 1 + c.rng.Below(std::min(kMaxRun, c.data.size() - nAt));
  c.data.erase(c.data.begin() + nAt, c.data.begin() + nAt + nLength);
}

void Truncate(MutationContext& c) { c.data.resize(c.rng.Below(c.data.size() + 1)); }

// The head of this input followed by the tail of another seed.
void Splice(MutationContext& c) {
  const FuzzBytes& other = c.seeds[c.rng.Below(c.seeds.size())];
  const size_t nHead = c.rng.Below(c.data.size() + 1);
  const size_t nTail = c.rng.Below(other.size() + 1);
  c.data.resize(nHead);
  c.data.insert(c.data.end(), other.begin() + nTail, other.end());
}

using Mutation = void (*)(MutationContext&);
const Mutation kMutations[] = {FlipBits,  SetBoundaryByte, SetBoundaryWord, NudgeField,
                               InsertRun, DeleteRun,       Truncate,        Splice};

uint64_t Mix(uint64_t a, uint64_t b) { return FuzzRandom(a * 0x9E3779B97F4A7C15ULL ^ b).Next(); }

}  // namespace

uint64_t FuzzRandom::Next() {
  uint64_t z = (m_nState += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

CFuzzInputs::CFuzzInputs(std::vector<FuzzBytes> seeds, uint64_t nSeed, size_t nMaxLen)
    : m_seeds(std::move(seeds)), m_nSeed(nSeed), m_nMaxLen(nMaxLen) {
  for (const FuzzBytes& s : m_seeds)
    if (s.size() <= kShortSeed) m_nTruncations += s.size();
}

FuzzBytes CFuzzInputs::Input(uint64_t nIteration) const {
  if (nIteration < m_seeds.size()) return m_seeds[nIteration];
  const uint64_t n = nIteration - m_seeds.size();
  if (n % kTruncationEvery == 0 && n / kTruncationEvery < m_nTruncations) return Truncation(n / kTruncationEvery);
  return Mutated(nIteration);
}

FuzzBytes CFuzzInputs::Truncation(size_t nIndex) const {
  for (const FuzzBytes& s : m_seeds) {
    if (s.size() > kShortSeed) continue;
    if (nIndex < s.size()) return FuzzBytes(s.begin(), s.begin() + nIndex);
    nIndex -= s.size();
  }
  return {};
}

FuzzBytes CFuzzInputs::Mutated(uint64_t nIteration) const {
  FuzzRandom rng(Mix(m_nSeed, nIteration));
  FuzzBytes data = m_seeds[rng.Below(m_seeds.size())];
  MutationContext c{data, m_seeds, rng};
  for (size_t n = 1 + rng.Below(kMaxStack); n > 0; --n) {
    kMutations[rng.Below(std::size(kMutations))](c);
    if (data.size() > m_nMaxLen) data.resize(m_nMaxLen);
  }
  return data;
}
