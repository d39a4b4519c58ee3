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

}  // namespace

std::vector<pack_writer::polyphone_entry> surname_readings(const sources& from) {
  const auto before_title = neighbour_is_among(1, from.names.after_names);
  const auto after_prefix = neighbour_is_among(-1, {std::string("小"_gbk), std::string("老"_gbk)});
  const auto before_clan = neighbour_is_among(1, {std::string("姓"_gbk), std::string("氏"_gbk)});
  const pack_writer::polyphone_condition at_start = {pack_writer::polyphone_test::no_word, -1};

  std::vector<pack_writer::polyphone_entry> entries;
  const auto add = [&](const std::string& surname,
                       std::vector<pack_writer::polyphone_condition> before_a_title) {
    const std::string reading = reading_as_surname(surname);
    entries.push_back({.text = surname,
                       .candidates = {{from.readings.at(surname)[0], reading}},
                       .bonus = 1,
                       .rules = {{std::move(before_a_title), 2, {reading}},
                                 {{after_prefix}, 2, {reading}},
                                 {{before_clan}, 2, {reading}}}});
  };
  for (const std::string& surname : from.names.reread) add(surname, {before_title});
  for (const std::string& surname : from.names.reread_first) add(surname, {before_title, at_start});
  return entries;
}

}  // namespace default_pack
