// The tables through which the engine decodes its input. A two-byte code is one number, with its
// first byte high.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pack_writer {

using unicode_to_gbk = std::map<char32_t, uint16_t>;

// An array from the first code point to the last, whose gaps read as blanks; and a sorted list,
// which leaves its gaps to later tables. Neither may be empty.
std::string dense_unicode_table(const unicode_to_gbk& codes);
std::string sparse_unicode_table(const unicode_to_gbk& codes);

// From GBK or Big5 to Unicode.
std::string two_byte_table(const std::map<uint16_t, char16_t>& code_points);

// The four-byte sequences of GBK by their linear index: each run begins at an index with a code
// point, 0 for a run that gives none, and the code points of a run follow each other.
struct four_byte_run {
  uint32_t first_index;
  char32_t first_code_point;
};
std::string four_byte_table(const std::vector<four_byte_run>& runs);

// The Big5 pairs, lead byte high, whose code points the two-byte table cannot hold.
std::string big5_extra_table(const std::map<uint16_t, char32_t>& code_points);

}  // namespace pack_writer
