#pragma once
// A zip archive made in memory, its items deflated: large texts in a small package. Only for
// programs that link zlib (through the core library).
#include <zlib.h>

#include <string>
#include <vector>

namespace testsupport {

// One item: its name and which of the contents it holds (a folder, named with a "/" at its
// end, holds nothing).
struct ZipItemOf {
  std::string name;
  size_t nContent;
};

// Each content is deflated once, however many items hold it.
inline std::string DeflatedZip(const std::vector<ZipItemOf>& items, const std::vector<std::string>& contents) {
  struct Packed {
    std::string bytes;
    unsigned nCrc, nSize;
  };
  std::vector<Packed> packs;
  for (const std::string& content : contents) {
    std::string packed(deflateBound(nullptr, static_cast<uLong>(content.size())) + 64, '\0');
    z_stream zs = {};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    zs.avail_in = static_cast<uInt>(content.size());
    zs.next_out = reinterpret_cast<Bytef*>(packed.data());
    zs.avail_out = static_cast<uInt>(packed.size());
    deflate(&zs, Z_FINISH);
    packed.resize(zs.total_out);
    deflateEnd(&zs);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
    packs.push_back({packed, static_cast<unsigned>(crc), static_cast<unsigned>(content.size())});
  }

  auto put16 = [](std::string& s, unsigned v) { s += static_cast<char>(v & 0xFF), s += static_cast<char>(v >> 8); };
  auto put32 = [&](std::string& s, unsigned v) { put16(s, v & 0xFFFF), put16(s, v >> 16); };
  // Version 2.0, no flags, deflated (a folder stored), a fixed time and date; then CRC-32 and
  // both sizes.
  auto common = [&](std::string& s, const Packed& p) {
    for (unsigned v : {20u, 0u, p.nSize || !p.bytes.empty() ? 8u : 0u, 0u, 0x5421u}) put16(s, v);
    for (unsigned v : {p.nCrc, static_cast<unsigned>(p.bytes.size()), p.nSize}) put32(s, v);
  };
  const Packed folder = {std::string(), 0, 0};
  std::string zip, central;
  for (const ZipItemOf& item : items) {
    const Packed& p = !item.name.empty() && item.name.back() == '/' ? folder : packs[item.nContent];
    const unsigned nOffset = static_cast<unsigned>(zip.size());
    put32(zip, 0x04034b50);
    common(zip, p);
    put16(zip, static_cast<unsigned>(item.name.size()));
    put16(zip, 0);
    zip += item.name + p.bytes;
    put32(central, 0x02014b50);
    put16(central, 20);
    common(central, p);
    for (unsigned v : {static_cast<unsigned>(item.name.size()), 0u, 0u, 0u, 0u}) put16(central, v);
    put32(central, 0);
    put32(central, nOffset);
    central += item.name;
  }
  const unsigned nCentralAt = static_cast<unsigned>(zip.size());
  zip += central;
  put32(zip, 0x06054b50);
  for (unsigned v : {0u, 0u, static_cast<unsigned>(items.size()), static_cast<unsigned>(items.size())}) put16(zip, v);
  put32(zip, static_cast<unsigned>(central.size()));
  put32(zip, nCentralAt);
  put16(zip, 0);
  return zip;
}

// Every named item holds the same bytes.
inline std::string DeflatedZip(const std::vector<std::string>& names, const std::string& content) {
  std::vector<ZipItemOf> items;
  for (const std::string& name : names) items.push_back({name, 0});
  return DeflatedZip(items, {content});
}

}  // namespace testsupport
