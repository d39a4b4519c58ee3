#include "default_pack/surname_readings.h"

#include <stdexcept>

#include "gbk_literal.h"
#include "support/text/conversion.h"
#include "support/text/gbk.h"
#include "tts/chinese/lexicon/fixed_readings.h"

namespace default_pack {
namespace {

// From the engine's own table.
std::string reading_as_surname(std::string_view surname) {
  const uint16_t compact = tts::cnlex_fixed_reading_first(support::gbk_code(surname));
  if (compact == tts::no_fixed_reading) {
    throw std::runtime_error(support::gbk_to_utf8(surname) + " has no reading as a surname");
  }
  const uint16_t code = tts::py_expand_compact(compact);
  return std::string(tts::py_name(code / 16 - 1)) + std::to_string(code % 16);
}

pack_writer::polyphone_condition neighbour_is_among(int8_t position,
                                                    const support::text_set& words) {
  return {pack_writer::polyphone_test::some_text, position, 0, {words.begin(), words.end()}};
}

// 小王 and 老王 call someone by surname, but 小秘 and 老秘 are a 秘书 called so for short, and 小燕
// is a given name: a surname that begins a title follows neither, and one that parents choose for
// given names follows only 老.
support::text_set prefixes_of(const std::string& surname, const name_lists& names) {
  const auto title = names.titles.lower_bound(surname);
  if (title != names.titles.end() && title->starts_with(surname)) return {};
  if (names.favoured.contains(surname)) return {std::string("老"_gbk)};
  return {std::string("小"_gbk), std::string("老"_gbk)};
}

}  // namespace

std::vector<pack_writer::polyphone_entry> surname_readings(const sources& from) {
  const auto before_title = neighbour_is_among(1, from.names.after_names);
  const auto before_clan = neighbour_is_among(1, {std::string("姓"_gbk), std::string("氏"_gbk)});
  const pack_writer::polyphone_condition at_start = {pack_writer::polyphone_test::no_word, -1};

  std::vector<pack_writer::polyphone_entry> entries;
  const auto add = [&](const std::string& surname,
                       std::vector<pack_writer::polyphone_condition> before_a_title) {
    const std::string reading = reading_as_surname(surname);
    std::vector<pack_writer::polyphone_rule> rules = {{std::move(before_a_title), 2, {reading}}};
    if (const support::text_set prefixes = prefixes_of(surname, from.names); !prefixes.empty()) {
      rules.push_back({{neighbour_is_among(-1, prefixes)}, 2, {reading}});
    }
    rules.push_back({{before_clan}, 2, {reading}});
    entries.push_back({.text = surname,
                       .candidates = {{from.readings.at(surname)[0], reading}},
                       .bonus = 1,
                       .rules = std::move(rules)});
  };
  for (const std::string& surname : from.names.reread) add(surname, {before_title});
  for (const std::string& surname : from.names.reread_first) add(surname, {before_title, at_start});
  return entries;
}

}  // namespace default_pack
