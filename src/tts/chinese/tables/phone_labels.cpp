// The tables behind the label names.
#include "tts/chinese/tables/phone_labels.h"

#include <algorithm>

#include "gbk_literal.h"
#include "tts/chinese/tables/phones.h"

namespace tts {
namespace {

// Answers label queries from small constant tables, with an empty text or 0 for numbers outside
// them. Second phone names are laid over the first names by code range, so only phones whose name
// differs need a row. The language and level tables are indexed directly by number, so the order
// of their entries is their meaning.
struct second_name_row {
  phone_range codes;
  std::string_view name;
};

constexpr second_name_row second_names[] = {
    {{1, 1}, "ts"},     {{2, 2}, "ts_>"},    {{11, 11}, "p"},   {{12, 12}, "p_>"},
    {{25, 25}, "G"},    {{54, 54}, "z="},    {{65, 80}, "_"},   {{81, 81}, "s"},
    {{82, 82}, "D"},    {{83, 83}, "T"},     {{107, 107}, "_"}, {{108, 108}, "A:"},
    {{128, 128}, "A:"}, {{136, 136}, "A:u"}, {{160, 160}, "h"}, {{230, 230}, "dz"}};

// The copy in `phn_second_name` checks no length, so a longer first name would overrun the
// caller's buffer.
static_assert(std::ranges::all_of(phone_names, [](std::string_view name) {
  return name.size() <= longest_phone_name;
}));

template <typename Row, size_t N>
constexpr Row row_or_nothing(const Row (&rows)[N], unsigned index) {
  return index < N ? rows[index] : Row{};
}

}  // namespace

size_t phn_second_name(unsigned code, char (&buffer)[longest_phone_name]) {
  if (!spoken_phones.contains(code)) return 0;
  std::string_view name = phn_name(code);
  // Code 2 starts as "c" and becomes "ts_>"; code 3 matches no row and stays "s".
  for (const second_name_row& row : second_names) {
    if (row.codes.contains(code)) name = row.name;
  }
  std::ranges::copy(name, buffer);
  return name.size();
}

std::string_view phn_language_name(unsigned language) {
  static constexpr std::string_view names[] = {"Null", "Chinese", "English", "French", "Cantonese"};
  return row_or_nothing(names, language);
}

std::string_view phn_level_name(unsigned level) {
  // The empty names hold places 5 to 9, so that level 10 finds the last one.
  static constexpr std::string_view names[] = {"L0", "Puny", "L1", "L2", "L3",      "",
                                               "",   "",     "",   "",   "句子"_gbk};
  return row_or_nothing(names, level);
}

unsigned phn_level_digit(unsigned level) {
  static constexpr uint8_t digits[] = {0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 5};
  return row_or_nothing(digits, level);
}

uint8_t phn_extra_byte(unsigned code) {
  static constexpr uint8_t bytes[] = {0, 10, 12, 11, 127, 1, 2, 3, 4, 5};
  return row_or_nothing(bytes, code);
}

}  // namespace tts
