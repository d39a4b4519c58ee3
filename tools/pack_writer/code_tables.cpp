/*
 * Serialises maps between character codes and Unicode into byte strings. Numbers go out
 * little-endian, while GBK and Big5 codes keep their lead byte first. The two Unicode tables share
 * one form of head, and their entries follow in the order of the map, placed by distance from the
 * first code point. Nothing is kept between calls.
 */
#include "pack_writer/code_tables.h"

#include <stdexcept>

#include "little_endian.h"
#include "tts/core/input/unicode_tables.h"

namespace pack_writer {
namespace {

using little_endian::append;

std::string table_head(tts::unicode_table_kind kind, const unicode_to_gbk& codes) {
  // The limit lets every distance from the first code point fit the 16 bits that the sparse table
  // gives it.
  if (codes.empty() || codes.rbegin()->first - codes.begin()->first > UINT16_MAX) {
    throw std::runtime_error("a Unicode table spans 1 to 65,536 code points");
  }
  std::string bytes;
  append<uint32_t>(bytes, 0);
  append<uint32_t>(bytes, kind);
  append<uint32_t>(bytes, codes.begin()->first);
  // Both ends count: 0x4E00 to 0x4E02 gives 3.
  append<uint32_t>(bytes, codes.rbegin()->first - codes.begin()->first + 1);
  return bytes;
}

void append_code(std::string& bytes, uint16_t code) {
  bytes += {static_cast<char>(code >> 8), static_cast<char>(code)};
}

}  // namespace

std::string dense_unicode_table(const unicode_to_gbk& codes) {
  std::string bytes = table_head(tts::dense_table, codes);
  const size_t head_size = bytes.size();
  for (const auto& [code_point, code] : codes) {
    // Growing the string fills a gap with zero bytes: codes at distances 0 and 3 leave two zero
    // codes between them. Ascending keys keep this from cutting off codes already written.
    bytes.resize(head_size + 2 * (code_point - codes.begin()->first));
    append_code(bytes, code);
  }
  return bytes;
}

std::string sparse_unicode_table(const unicode_to_gbk& codes) {
  std::string bytes = table_head(tts::sparse_table, codes);
  append<uint32_t>(bytes, codes.size());
  for (const auto& [code_point, code] : codes) {
    append<uint16_t>(bytes, code_point - codes.begin()->first);
    append_code(bytes, code);
  }
  return bytes;
}

std::string two_byte_table(const std::map<uint16_t, char16_t>& code_points) {
  std::string bytes;
  // The position stands for the code, so absent pairs take their two bytes as well. A code is
  // entry (lead - 0x81) * 191 + trail - 0x40, which makes 0x8240 entry 191. Codes outside these
  // ranges are left out without an error.
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const auto found = code_points.find(lead << 8 | trail);
      append<uint16_t>(bytes, found != code_points.end() ? found->second : 0);
    }
  }
  return bytes;
}

// u32 n, the n first indices, then n bases: a code point is its index plus the base of its run.
std::string four_byte_table(const std::vector<four_byte_run>& runs) {
  std::string bytes;
  append<uint32_t>(bytes, runs.size());
  for (const four_byte_run& run : runs) append<uint32_t>(bytes, run.first_index);
  for (const four_byte_run& run : runs) {
    // A run from index 200 at code point 128 gets 2^32 - 72; adding 200 wraps back to 128.
    const uint32_t base = run.first_code_point - run.first_index;  // Modulo 2^32, as it is read.
    // A stored base of 0 marks a run without code points, so a real one would be mistaken for it.
    if (run.first_code_point != 0 && base == 0) {
      throw std::runtime_error("a run of four-byte sequences cannot start at its own code point");
    }
    append<uint32_t>(bytes, run.first_code_point != 0 ? base : 0);
  }
  return bytes;
}

// u32 n, n code points, then n keys of two bytes, lead byte first.
std::string big5_extra_table(const std::map<uint16_t, char32_t>& code_points) {
  std::string bytes;
  append<uint32_t>(bytes, code_points.size());
  for (const auto& [code, code_point] : code_points) append<uint32_t>(bytes, code_point);
  // The same map order as above, so that key i belongs to code point i.
  for (const auto& [code, code_point] : code_points) append_code(bytes, code);
  return bytes;
}

}  // namespace pack_writer
