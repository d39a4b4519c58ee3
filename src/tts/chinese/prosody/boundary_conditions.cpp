// A condition names a unit by its distance from the position, takes a number or a text from that
// unit or from its word, and compares it with an operand.
#include "tts/chinese/prosody/boundary_conditions.h"

#include <algorithm>
#include <optional>

#include "gbk_literal.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// Lies just before the first unit, so is_inside turns it down, and a start that was not found can
// be passed on unchecked.
constexpr int no_unit = -1;
constexpr size_t longest_listed_text = 254;
constexpr char list_separator = ';';
constexpr uint8_t first_english_vowel = 27;
constexpr uint8_t last_english_vowel = 47;
constexpr std::string_view particles = "的得地了着过嘛吗吧呢呀啊"_gbk;

// A decoded record. The text is a view of the record's own bytes, so a condition must not outlive
// them.
struct condition {
  int distance = 0;
  bool unit_test = false;
  brt_feature feature{};
  brt_comparison comparison{};
  uint8_t operand = 0;
  std::string_view text;
};

// The head is four bytes. The first is not read, the second holds the distance and its direction,
// the third the feature and the unit test bit, and the fourth the comparison above a four-bit
// operand: 0x25 is comparison 2 with operand 5.
std::optional<condition> parse_condition(std::string_view record) {
  constexpr size_t head_size = 4;
  if (record.size() < head_size) return std::nullopt;
  // Captures the record by reference, so once the head is removed byte(0) is the byte after it.
  const auto byte = [&](size_t at) { return static_cast<uint8_t>(record[at]); };
  const int distance = byte(1) & ~brt_backwards;
  condition parsed{.distance = (byte(1) & brt_backwards) != 0 ? -distance : distance,
                   .unit_test = (byte(2) & brt_unit_test_bit) != 0,
                   .feature = static_cast<brt_feature>(byte(2) & brt_feature_mask),
                   .comparison = static_cast<brt_comparison>(byte(3) >> 4),
                   .operand = static_cast<uint8_t>(byte(3) & 0x0F),
                   .text = {}};
  record.remove_prefix(head_size);

  const brt_operand_form form = brt_form_of(parsed.feature, parsed.unit_test);
  // Four bits reach only to 15, so a byte operand, or the length of a long text, follows the head
  // in a byte of its own.
  if (form == brt_operand_form::byte ||
      (form == brt_operand_form::text && parsed.operand == brt_long_text)) {
    if (record.empty()) return std::nullopt;
    parsed.operand = byte(0);
    record.remove_prefix(1);
  }
  if (form == brt_operand_form::text || form == brt_operand_form::short_text) {
    if (record.size() < parsed.operand) return std::nullopt;
    parsed.text = str_slice(record, 0, parsed.operand);
  }
  return parsed;
}

bool occurs_in(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool is_list(std::string_view operand) {
  return operand.find(list_separator) != std::string_view::npos;
}

// Whether the text stands between two separators.
bool is_listed(std::string_view text, std::string_view list) {
  // Both separators are needed, so "ab" is found in ";ab;c;" but "b" is not. The bound keeps the
  // closing separator inside the list.
  for (size_t at = 0; at + text.size() + 1 < list.size(); ++at) {
    if (list[at] == list_separator && list[at + text.size() + 1] == list_separator &&
        str_slice(list, at + 1, text.size()) == text) {
      return true;
    }
  }
  return false;
}

bool holds_item(std::string_view text, std::string_view list) {
  // The caller has found a separator, so the list is not empty. The byte dropped is the opening
  // separator, and an item counts only when a separator closes it: ";ab;c;" gives "ab" and then
  // "c".
  list.remove_prefix(1);
  for (size_t end; (end = list.find(list_separator)) != std::string_view::npos;
       list.remove_prefix(end + 1)) {
    if (occurs_in(text, str_slice(list, 0, end))) return true;
  }
  return false;
}

// Without a separator in the operand, in_list looks for the text in the operand, but holds_item
// for the operand in the text.
bool compare_text(const condition& asked, std::string_view text) {
  const std::string_view operand = asked.text;
  switch (asked.comparison) {
    case brt_comparison::in_list:
      if (!is_list(operand)) return occurs_in(operand, text);
      return text.size() <= longest_listed_text && is_listed(text, operand);
    case brt_comparison::holds_item:
      return is_list(operand) ? holds_item(text, operand) : occurs_in(text, operand);
    case brt_comparison::not_in_list:
      // Not the plain opposite of in_list: a text over 254 bytes fails both against a list, and
      // one with a zero byte fails here against a plain operand.
      if (is_list(operand)) return text.size() <= longest_listed_text && !is_listed(text, operand);
      return text.find('\0') == std::string_view::npos && !occurs_in(operand, text);
    case brt_comparison::lacks:
      return !occurs_in(text, operand);
    case brt_comparison::same_text:
      return text == operand;
    case brt_comparison::other_text:
      return text != operand;
    default:
      return false;
  }
}

bool compare_as_text(const condition& asked, int byte) {
  const auto character = static_cast<char>(byte);
  return compare_text(asked, {&character, 1});
}

bool compare_number(const condition& asked, int number) {
  // A negative number becomes a huge unsigned one, so it is never less than the operand and always
  // greater.
  const auto value = static_cast<unsigned>(number);
  if (asked.comparison == brt_comparison::less) return value < asked.operand;
  if (asked.comparison == brt_comparison::greater) return value > asked.operand;
  return asked.comparison == brt_comparison::equal && value == asked.operand;
}

// For the features to which every other comparison means "not equal".
bool compare_equality(const condition& asked, bool equal) {
  return equal == (asked.comparison == brt_comparison::equal);
}

bool compare_phone(const brt_context& rules, const condition& asked, size_t index) {
  // Also catches the index before phone 0, which has wrapped to the largest size_t.
  if (index >= rules.phones.size()) return false;
  const uint8_t phone = rules.phones[index];
  if (asked.comparison != brt_comparison::is_vowel) return compare_number(asked, phone);
  const bool is_vowel = phone >= first_english_vowel && phone <= last_english_vowel;
  return asked.operand == (is_vowel ? 1 : 0);
}

bool is_inside(const brt_context& rules, int unit) {
  return unit >= 0 && static_cast<size_t>(unit) < rules.unit_count;
}

bool has_language(const brt_context& rules, int unit) {
  return is_inside(rules, unit) && rules.units[unit].kind == rules.language;
}

// A unit beyond the end of the groups has its word code stand in for the group's. The unit must be
// inside the sentence.
int group_code(const brt_context& rules, int unit) {
  const auto index = static_cast<size_t>(unit);
  return index < rules.groups.size() ? rules.groups[index] : rules.units[index].word;
}

// A negative code is the way back to the start: unit 5 with -2 starts at 3. Any other code marks a
// start. A way back past the sentence is cut to no_unit, so unit 1 with -3 gives -1.
int start_of(int unit, int code) { return code < 0 ? std::max(unit + code, no_unit) : unit; }

int word_start(const brt_context& rules, int unit) {
  return is_inside(rules, unit) ? start_of(unit, rules.units[unit].word) : no_unit;
}

int group_start(const brt_context& rules, int unit) {
  return is_inside(rules, unit) ? start_of(unit, group_code(rules, unit)) : no_unit;
}

std::string_view text_of(const brt_unit& unit, size_t length) {
  return unit.text != nullptr ? std::string_view(unit.text, length) : "";
}

// Leaves out a closing particle unless it has a tone from 1 to 4: a word of three units ending in
// 的 without one counts 2, while 地 with digit 4 keeps it at 3. A lone particle counts 0.
int stressed_length(const brt_context& rules, int start) {
  const int length = rules.units[start].word;
  if (!is_inside(rules, start + length - 1)) return length;
  const brt_unit& last = rules.units[start + length - 1];
  const bool has_tone = last.digit >= 1 && last.digit <= 4;
  return !has_tone && gbk_is_among(particles, gbk_code(text_of(last, 2))) ? length - 1 : length;
}

// The features of the word that begins at `start`.
bool word_feature(const brt_context& rules, const condition& asked, int start) {
  if (!has_language(rules, start)) return false;
  const brt_unit& first = rules.units[start];
  const int code = group_code(rules, start);
  switch (asked.feature) {
    case brt_feature::word_length:
      return compare_number(asked, first.word);
    case brt_feature::stressed_length:
      return compare_number(asked, stressed_length(rules, start));
    case brt_feature::group_length:
      // The low four bits of a group code are the length, so 0x23 is a group of 3, while the
      // group_code feature compares the whole byte.
      return compare_number(asked, code & 0x0F);
    case brt_feature::last_phone:
      // The last phone is the one before the first phone of the unit after the word, so a word
      // that ends the sentence needs an entry at unit_count too.
      return is_inside(rules, start + first.word - 1) &&
             compare_phone(rules, asked, rules.units[start + first.word].first_phone - size_t{1});
    case brt_feature::first_phone:
      return compare_phone(rules, asked, first.first_phone);
    case brt_feature::pos:
      return compare_equality(asked, first.pos == asked.operand);
    case brt_feature::group_code:
      return compare_equality(asked, static_cast<uint8_t>(code) == asked.operand);
    case brt_feature::pos_text:
      return compare_as_text(asked, first.pos);
    case brt_feature::group_code_text:
      return compare_as_text(asked, code);
    case brt_feature::word_text:
      return compare_text(asked, text_of(first, first.text_length));
    case brt_feature::first_character:
      return compare_text(asked, text_of(first, 2));
    case brt_feature::digit_text:
      return compare_as_text(asked, '0' + first.digit);
    default:
      return false;
  }
}

// From a word's start this finds the word's own end, from inside it that of the word before.
bool length_to_word_end(const brt_context& rules, const condition& asked, int unit) {
  if (!is_inside(rules, unit)) return false;
  // If units 4 to 6 are a word, unit 4 with length 3 gives 6, and the length found is 3. Unit 5
  // with -1 gives 3, the end of the word before.
  const int last = unit + rules.units[unit].word - 1;
  return has_language(rules, last) && compare_number(asked, last - word_start(rules, last) + 1);
}

bool feature_holds(const brt_context& rules, const condition& asked, int position) {
  const int unit = position + asked.distance;
  switch (asked.feature) {
    case brt_feature::word_length:
    case brt_feature::stressed_length:
      return word_feature(rules, asked, word_start(rules, unit));
    case brt_feature::outside:
      return group_start(rules, unit) == no_unit || asked.operand == 1;
    case brt_feature::length_to_word_end:
      return length_to_word_end(rules, asked, unit);
    // The operand is a second distance, forwards from the position: distance -1 and operand 1 at
    // position 5 compare the groups of units 4 and 6. Two units outside count as the same group.
    case brt_feature::same_group:
      return compare_equality(
          asked, group_start(rules, unit) == group_start(rules, position + asked.operand));
    default:
      // These features are asked of the word that begins the group, not of the unit's own word.
      return word_feature(rules, asked, group_start(rules, unit));
  }
}

// A unit test. A unit before the sentence has the kind of its mirror image; one after it has none.
bool brt_generic_feature(const brt_context& rules, const condition& asked, int position) {
  const int unit = position + asked.distance;
  if (unit >= static_cast<int>(rules.unit_count)) return asked.feature == brt_feature::outside;
  // Unit -2 is judged by unit 2, so a unit before the sentence can get past this line, and the
  // cases that index the units test for it again.
  if (!has_language(rules, unit < 0 ? -unit : unit)) return false;
  switch (asked.feature) {
    case brt_feature::word_length:
    case brt_feature::group_length:
      return asked.comparison == brt_comparison::equal && asked.operand == 1;
    case brt_feature::stressed_length:
      // Operand 1 asks for a unit with a digit other than 0, and operand 0 for one without,
      // whatever the comparison.
      return asked.operand == (unit >= 0 && rules.units[unit].digit != 0 ? 1 : 0);
    case brt_feature::outside:
      return unit < 0;
    case brt_feature::pos:
    case brt_feature::group_code:
    case brt_feature::pos_text:
    case brt_feature::group_code_text:
      // Passes the position and not the unit, since feature_holds adds the distance itself.
      return feature_holds(rules, asked, position);
    case brt_feature::word_text:
      return unit >= 0 && compare_text(asked, text_of(rules.units[unit], 2));
    case brt_feature::digit_text:
      return unit >= 0 && compare_as_text(asked, '0' + rules.units[unit].digit);
    default:
      return false;
  }
}

}  // namespace

bool brt_condition_holds(const brt_context& rules, size_t position, std::string_view record) {
  const std::optional<condition> asked = parse_condition(record);
  if (!asked) return false;
  // Signed, so that position 1 with distance -2 gives -1 instead of wrapping.
  const auto at = static_cast<int>(position);
  return asked->unit_test ? brt_generic_feature(rules, *asked, at)
                          : feature_holds(rules, *asked, at);
}

}  // namespace tts
