// Two tables of known prefixes are tried in turn; what they leave is split by its length alone.
#include "tts/core/numbers/telephone_groups.h"

#include <algorithm>

#include "tts/core/numbers/chinese_numbers.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// `digits` is how many digits a match takes off, which may be more than the pattern has: "13"
// takes three, as in 138.
struct prefix_row {
  uint8_t digits;
  std::string_view patterns;
};

constexpr prefix_row country_and_carrier_prefixes[] = {
    {2, "86"},   {3, "852;853;886"},       {3, "106;193"},
    {4, "0086"}, {5, "00852;00853;00886"}, {5, "17951;17911;17912;17950;17909;12593"},
};

// The first row that matches wins, so the longer patterns with a leading 0 must stand before the
// row "0". Behind it, 010 would be cut after four digits instead of three.
constexpr prefix_row area_and_network_prefixes[] = {
    {3, "13;15"},
    {4, "013"},
    {3, "010;02"},
    {3, "400;800"},
    {4, "0755;0512;0571;0577;0574;0898"},
    {5, "0828;0829;084;086;080;098"},
    {4, "0"},
    {3, "168"},
    {3, "126;127;128;129"},
    {3, "19"},
};

constexpr size_t bytes_per_digit = 2;
// This also ensures that a row never takes more digits than the numeral has, the largest being 5.
constexpr size_t shortest_number_with_prefix = 8;

bool begins_with(std::string_view numeral, std::string_view pattern) {
  // An empty pattern matches nothing, so an empty list does not either.
  if (pattern.empty() || numeral.size() / bytes_per_digit < pattern.size()) return false;
  for (const char wanted : pattern) {
    // Values are compared, not characters, so 幺 matches '1' and 两 matches '2'. A ':' still demands
    // a character that has a digit value.
    const int value = num_zh_digit_value(gbk_code(numeral));
    if (value < 0 || (wanted != ':' && wanted != '0' + value)) return false;
    numeral.remove_prefix(bytes_per_digit);
  }
  return true;
}

size_t prefix_digits(std::string_view numeral, std::span<const prefix_row> table) {
  if (numeral.size() / bytes_per_digit < shortest_number_with_prefix) return 0;
  for (const prefix_row& row : table) {
    if (num_match_prefix(numeral, row.patterns)) return row.digits;
  }
  return 0;
}

// Five digits, which no split into fours and threes can hold, are said as two and three.
size_t put_groups(size_t digit_count, std::span<uint8_t> groups) {
  // num_split_groups answers 0 for this count, so it has to be caught before the call.
  if (digit_count == 5) {
    groups[0] = 2;
    groups[1] = 3;
    return 2;
  }
  const size_t count = num_split_groups(digit_count, groups);
  // The split puts its fours first, and here the short group has to lead: 7 is split into 4 and 3
  // and becomes 3 and 4.
  std::ranges::reverse(groups.first(count));
  return count;
}

}  // namespace

bool num_match_prefix(std::string_view numeral, std::string_view patterns) {
  for (;;) {
    const size_t end = std::min(patterns.find(';'), patterns.size());
    if (begins_with(numeral, {patterns.data(), end})) return true;
    if (end == patterns.size()) return false;
    patterns.remove_prefix(end + 1);
  }
}

size_t num_split_groups(size_t digit_count, std::span<uint8_t> groups) {
  if (digit_count == 5) return 0;
  size_t count = 0;
  for (; digit_count > 0; ++count) {
    if (count == groups.size()) return 0;
    // Taking 3 from 9 leaves 6, which goes as 4 and 2; taking 4 would leave 5, and so a last group
    // of a single digit. No other count drops to 5 by losing 4.
    const bool four_would_leave_five = digit_count == 9;
    groups[count] = four_would_leave_five ? 3 : std::min<size_t>(digit_count, 4);
    digit_count -= groups[count];
  }
  return count;
}

size_t num_group_phone_digits(std::string_view numeral, std::span<uint8_t> groups) {
  // put_groups writes its pair for five digits without a test, so the room for the whole number is
  // settled here.
  if (groups.size() < (numeral.size() / bytes_per_digit + 1) / 2) return 0;
  size_t count = 0;
  const auto take = [&](size_t digits) {
    count += put_groups(digits, groups.subspan(count));
    numeral.remove_prefix(digits * bytes_per_digit);
  };
  // Each step sees only what the one before has left. 8613812345678 loses 86, then 138, and the
  // eight digits that remain make 4 and 4.
  take(prefix_digits(numeral, country_and_carrier_prefixes));
  take(prefix_digits(numeral, area_and_network_prefixes));
  take(numeral.size() / bytes_per_digit);
  return count;
}

}  // namespace tts
