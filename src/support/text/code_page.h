// Single characters between GBK and UCS-2, for the conversions of this folder: one indexed read
// each way.
//
// Code page 936 is held once, as the generated table behind the _gbk literal. The compiler inverts
// it and adds the few rows in which the two conversion sets depart from it. Both lookups give 0 for
// a character without a mapping, and neither is meant for ASCII.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "gbk_literal.h"
#include "support/text/conversion.h"
#include "support/text/gbk.h"

namespace support::code_page {

struct code_range {
  uint16_t first, last;
  constexpr bool holds(uint16_t code) const { return code >= first && code <= last; }
};

// Consecutive codes that stand for consecutive units.
struct added_run {
  code_range codes;
  char16_t first_unit;
};

// Where a code has several units, all of them encode to it and the last one listed is decoded.
constexpr added_run added_runs[] = {
    {{0xA8BC, 0xA8BC}, 0xE7C7}, {{0xA8BF, 0xA8BF}, 0xE7C8}, {{0xA958, 0xA958}, 0xE7E2},
    {{0xA989, 0xA995}, 0xE7E7}, {{0xFE50, 0xFE7E}, 0xE815}, {{0xFE80, 0xFEA0}, 0xE844},
    {{0xA1EA, 0xA1EA}, 0xA1EA}, {{0xA1EA, 0xA1EA}, u'£'},   {{0xA2E3, 0xA2E3}, u'€'}};

// The codes of the symbol rows that were never assigned, and five at the end of row D7, on the
// private code points that GB 18030 gives them.
constexpr added_run unassigned_runs[] = {
    {{0xA2AB, 0xA2B0}, 0xE766}, {{0xA2E4, 0xA2E4}, 0xE76D}, {{0xA2EF, 0xA2F0}, 0xE76E},
    {{0xA2FD, 0xA2FE}, 0xE770}, {{0xA4F4, 0xA4FE}, 0xE772}, {{0xA5F7, 0xA5FE}, 0xE77D},
    {{0xA6B9, 0xA6C0}, 0xE785}, {{0xA6D9, 0xA6DF}, 0xE78D}, {{0xA6EC, 0xA6ED}, 0xE794},
    {{0xA6F3, 0xA6F3}, 0xE796}, {{0xA6F6, 0xA6FE}, 0xE797}, {{0xA7C2, 0xA7D0}, 0xE7A0},
    {{0xA7F2, 0xA7FE}, 0xE7AF}, {{0xA896, 0xA8A0}, 0xE7BC}, {{0xA8C1, 0xA8C4}, 0xE7C9},
    {{0xA8EA, 0xA8FE}, 0xE7CD}, {{0xA95B, 0xA95B}, 0xE7E3}, {{0xA95D, 0xA95F}, 0xE7E4},
    {{0xA997, 0xA9A3}, 0xE7F4}, {{0xA9F0, 0xA9FE}, 0xE801}, {{0xD7FA, 0xD7FE}, 0xE810}};

constexpr bool is_unassigned(uint16_t code) {
  return std::ranges::any_of(unassigned_runs,
                             [&](const added_run& run) { return run.codes.holds(code); });
}

constexpr code_range not_in_compiler_set[] = {
    {0xA4A1, 0xA4F3}, {0xA5A1, 0xA5F6}, {0xA7B9, 0xA7C1}, {0xA7D1, 0xA7F1}, {0xA840, 0xA87E},
    {0xA880, 0xA895}, {0xA8C5, 0xA8E9}, {0xA940, 0xA95A}, {0xA95C, 0xA95C}, {0xA960, 0xA97E},
    {0xA980, 0xA996}, {0xA9A5, 0xA9EF}, {0xFD9C, 0xFDA0}, {0xFE40, 0xFE7E}, {0xFE80, 0xFEA0}};

// What the compiler's set decodes in its own way.
constexpr added_run compiler_decodings[] = {{{u'０'_gbk, u'９'_gbk}, u'0'},
                                            {{u'Ａ'_gbk, u'Ｚ'_gbk}, u'A'},
                                            {{u'ａ'_gbk, u'ｚ'_gbk}, u'a'},
                                            {{0xA1EA, 0xA1EA}, 0xA1EA}};

// Calls take(code, unit) for each code left to the user, in the order of their units.
template <typename Take>
constexpr void for_each_user_code(Take take) {
  char16_t unit = first_user_unit;
  for (const gbk_area& area : user_areas) {
    for (int lead = area.first_lead; lead <= area.last_lead; ++lead) {
      for (int trail = area.first_trail; trail <= area.last_trail; ++trail) {
        const auto code = static_cast<uint16_t>(lead << 8 | trail);
        if (is_left_to_user(code)) take(code, unit++);
      }
    }
  }
}

constexpr size_t user_code_count = [] {
  size_t count = 0;
  for_each_user_code([&](uint16_t, char16_t) { ++count; });
  return count;
}();

constexpr auto code_by_user_unit = [] {
  std::array<uint16_t, user_code_count> table{};
  for_each_user_code([&](uint16_t code, char16_t unit) { table[unit - first_user_unit] = code; });
  return table;
}();

// Indexed by the code without its top bit, which every lead byte has.
constexpr uint16_t index_bits = 0x7FFF;
constexpr auto unit_by_code = [] {
  std::array<char16_t, index_bits + 1> table{};
  char16_t* const units = table.data();
  for (size_t high = 0; high < 256; ++high) {
    const char16_t* page = gbk_literal::pages[high];
    for (size_t low = 0; page != nullptr && low < 256; ++low) {
      if (page[low] != 0) units[page[low] & index_bits] = static_cast<char16_t>(high << 8 | low);
    }
  }
  for (const std::span<const added_run> runs :
       {std::span<const added_run>(added_runs), std::span<const added_run>(unassigned_runs)}) {
    for (const added_run& run : runs) {
      for (uint16_t code = run.codes.first; code <= run.codes.last; ++code) {
        units[code & index_bits] = run.first_unit + (code - run.codes.first);
      }
    }
  }
  for_each_user_code([&](uint16_t code, char16_t unit) { units[code & index_bits] = unit; });
  return table;
}();

constexpr bool compiler_set_lacks(uint16_t code) {
  return std::ranges::any_of(not_in_compiler_set, [&](code_range r) { return r.holds(code); });
}

// The code's first byte is 0x80 or above.
constexpr char16_t decode(uint16_t code, conversion_set set) {
  if (set == conversion_set::compiler) {
    if (compiler_set_lacks(code)) return 0;
    for (const added_run& run : compiler_decodings) {
      if (run.codes.holds(code)) return run.first_unit + (code - run.codes.first);
    }
  }
  return unit_by_code[code & index_bits];
}

constexpr uint16_t added_code(char16_t unit) {
  if (unit >= first_user_unit && static_cast<size_t>(unit - first_user_unit) < user_code_count) {
    return code_by_user_unit[unit - first_user_unit];
  }
  for (const std::span<const added_run> runs :
       {std::span<const added_run>(added_runs), std::span<const added_run>(unassigned_runs)}) {
    for (const added_run& run : runs) {
      const int offset = unit - run.first_unit;
      if (offset >= 0 && offset <= run.codes.last - run.codes.first)
        return run.codes.first + offset;
    }
  }
  return 0;
}

constexpr uint16_t encode(char16_t unit, conversion_set set) {
  const char16_t* page = gbk_literal::pages[unit >> 8];
  uint16_t code = page != nullptr ? page[unit & 0xFF] : 0;
  if (code == 0) code = added_code(unit);
  return set == conversion_set::compiler && compiler_set_lacks(code) ? 0 : code;
}

}  // namespace support::code_page
