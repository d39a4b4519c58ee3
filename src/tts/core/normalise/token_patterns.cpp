// Searches step over GBK characters, so half a character never matches.
#include "tts/core/normalise/token_patterns.h"

#include <algorithm>

#include "gbk_literal.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// Rule tests come down to two steps: cut the wanted part out of the token, then hold it against
// the pattern under the given relation. The month and unit lookups compare whole words with
// constant tables, and answer views of those tables that stay valid after the call. Upper-casing
// goes through a small buffer on the caller's stack, and a token too long for it matches nothing.
// No state is kept between calls.
constexpr size_t longest_upper_text = 32;
// Clears bit 0x20, which turns m (0x6D) into M (0x4D). It changes other bytes too: the digit 3
// (0x33) becomes 0x13.
constexpr uint8_t upper_case_mask = 0xDF;

struct spoken_word {
  std::string_view letters;
  std::string_view chinese;
};

constexpr spoken_word months[] = {
    {"JANUARY", "一月"_gbk}, {"FEBRUARY", "二月"_gbk},   {"MARCH", "三月"_gbk},
    {"APRIL", "四月"_gbk},   {"MAY", "五月"_gbk},        {"JUNE", "六月"_gbk},
    {"JULY", "七月"_gbk},    {"AUGUST", "八月"_gbk},     {"SEPTEMBER", "九月"_gbk},
    {"OCTOBER", "十月"_gbk}, {"NOVEMBER", "十一月"_gbk}, {"DECEMBER", "十二月"_gbk}};

// Compared as typed, so m is a unit and M is not.
constexpr spoken_word lower_case_units[] = {{"h", "小时"_gbk}, {"g", "克"_gbk}, {"m", "米"_gbk}};

// The letters must be in capitals here, because the token is upper-cased before it is compared.
constexpr spoken_word any_case_units[] = {
    {"MMHG", "毫米汞"_gbk},    {"CMHG", "厘米汞"_gbk}, {"GALL", "加仑"_gbk},
    {"KGF", "千克力"_gbk},     {"DAL", "十升"_gbk},    {"DAG", "十克"_gbk},
    {"GAM", "十米"_gbk},       {"MOL", "摩尔"_gbk},    {"EV", "电子伏特"_gbk},
    {"HZ", "赫兹"_gbk},        {"CM", "厘米"_gbk},     {"DM", "分米"_gbk},
    {"KG", "千克"_gbk},        {"KL", "千升"_gbk},     {"KM", "公里"_gbk},
    {"YD", "码"_gbk},          {"MG", "毫克"_gbk},     {"ML", "毫升"_gbk},
    {"ATM", "标准大气压"_gbk}, {"LUX", "勒克斯"_gbk},  {"CAL", "卡"_gbk},
    {"MPA", "毫帕"_gbk},       {"PA", "帕斯卡"_gbk},   {"OZ", "盎司"_gbk},
    {"PT", "品脱"_gbk},        {"IN", "英寸"_gbk},     {"FT", "英尺"_gbk},
    {"MM", "毫米"_gbk},        {"KV", "千伏"_gbk},     {"QT", "夸脱"_gbk},
    {"MIN", "分钟"_gbk},       {"V", "伏"_gbk}};

// Counts bytes, not characters, and gives the whole text when it is shorter than `count`.
std::string_view first_bytes(std::string_view text, size_t count) {
  return {text.data(), std::min(count, text.size())};
}

std::string_view last_bytes(std::string_view text, size_t count) {
  text.remove_prefix(text.size() - std::min(count, text.size()));
  return text;
}

bool contains(std::string_view text, std::string_view part) {
  return str_find_gbk(text, part) != nullptr;
}

// Tries the items of the list one by one. An empty item is skipped, so it cannot match by itself.
bool contains_any(std::string_view text, std::string_view list) {
  for (;;) {
    const char* separator = str_find_gbk(list, {&tn_list_separator, 1});
    const std::string_view item = separator ? first_bytes(list, separator - list.data()) : list;
    if (!item.empty() && contains(text, item)) return true;
    if (!separator) return false;
    // Drops the item and the one-byte separator behind it.
    list.remove_prefix(item.size() + 1);
  }
}

bool relates(tn_relation relation, std::string_view part, std::string_view pattern) {
  switch (relation) {
    case tn_relation::within:
      // The roles are swapped here: the token's part is looked for in the pattern.
      return contains(pattern, part);
    case tn_relation::contains:
      return contains(part, pattern);
    case tn_relation::same_text:
      return part == pattern;
    case tn_relation::differs:
      return part != pattern;
    case tn_relation::contains_any:
      return contains_any(part, pattern);
    case tn_relation::contains_none:
      // Also true for a list without items.
      return !contains_any(part, pattern);
    default:
      return false;
  }
}

// Empty for a token that is too long.
std::string_view upper_case(std::string_view token, char (&room)[longest_upper_text]) {
  if (token.size() > longest_upper_text) return {};
  std::ranges::transform(token, room, [](char byte) { return byte & upper_case_mask; });
  return {room, token.size()};
}

bool match_upper_text(tn_relation relation, std::string_view token, std::string_view pattern) {
  char room[longest_upper_text];
  // The length is tested here as well, because the empty text of a token that is too long would
  // satisfy relations such as `differs`.
  return token.size() <= longest_upper_text && relates(relation, upper_case(token, room), pattern);
}

// The operand starts with a count byte and the pattern follows: a 2 and then KM holds two bytes of
// the token against KM.
bool match_counted_part(tn_test test, tn_relation relation, std::string_view token,
                        std::string_view operand) {
  if (operand.empty()) return false;
  // Through uint8_t, so that a count above 127 does not turn negative where char is signed.
  const size_t count = static_cast<uint8_t>(operand[0]);
  operand.remove_prefix(1);
  if (test == tn_test::last_bytes) return relates(relation, last_bytes(token, count), operand);
  // A token shorter than the count fails, even for `differs`, unless the relation is contains_any.
  // The test of the last bytes has no such demand and takes the whole short token.
  return (token.size() >= count || relation == tn_relation::contains_any) &&
         relates(relation, first_bytes(token, count), operand);
}

}  // namespace

bool tn_match_pattern(tn_test test, tn_relation relation, std::string_view token,
                      std::string_view operand) {
  switch (test) {
    case tn_test::whole_text:
      return relates(relation, token, operand);
    case tn_test::text_start:
      // The pattern's own length says how much of the token is compared; a shorter token fails
      // under every relation.
      return token.size() >= operand.size() &&
             relates(relation, first_bytes(token, operand.size()), operand);
    case tn_test::upper_text:
      return match_upper_text(relation, token, operand);
    default:
      return match_counted_part(test, relation, token, operand);
  }
}

std::string_view tn_month_word(std::string_view letters, bool in_english) {
  char room[longest_upper_text];
  const std::string_view word = upper_case(letters, room);
  for (const spoken_word& month : months) {
    // Sep and September fit, Sept does not. A word that was too long is empty here and equals no
    // name.
    if (word == month.letters || word == first_bytes(month.letters, 3)) {
      return in_english ? month.letters : month.chinese;
    }
  }
  return {};
}

std::string_view tn_unit_word(std::string_view letters) {
  // Goes first and sees the letters as typed; Km finds nothing here and is found as KM below.
  for (const spoken_word& unit : lower_case_units) {
    if (letters == unit.letters) return unit.chinese;
  }
  char room[longest_upper_text];
  const std::string_view word = upper_case(letters, room);
  for (const spoken_word& unit : any_case_units) {
    if (word == unit.letters) return unit.chinese;
  }
  return {};
}

}  // namespace tts
