#include "default_pack/surname_readings.h"

#include <stdexcept>

#include "gbk_literal.h"
#include "support/text/conversion.h"
#include "support/text/gbk.h"
#include "tts/chinese/lexicon/fixed_readings.h"
#include "tts/chinese/tables/parts_of_speech.h"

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

// A person may start at the start of the text or after a noun, as after a firm, a hospital, a
// department or a relation (协和医院区医生, 表哥任经理). After a place, a verb or a pronoun the
// character tends to be a word of the text (华东区经理, 自任会长). One condition says both:
// no word before has another tag.
pack_writer::polyphone_condition person_may_start() {
  std::string others(tts::pos_letters);
  std::erase(others, 'n');
  std::vector<std::string> letters;
  for (const char letter : others) letters.emplace_back(1, letter);
  return {pack_writer::polyphone_test::no_tag, -1, 0, std::move(letters)};
}

// The surnames of the builder's lists that the engine reads otherwise as a surname, beyond those
// that names.txt groups: 过, 那, 都 and 尉 before a title are people.
support::text_set other_reread_surnames(const sources& from) {
  support::text_set found;
  for (const std::string& surname : from.names.listed_surnames) {
    if (surname.size() != wide || from.names.reread.contains(surname) ||
        from.names.reread_first.contains(surname)) {
      continue;
    }
    const uint16_t compact = tts::cnlex_fixed_reading_first(support::gbk_code(surname));
    const auto own = from.readings.find(surname);
    if (compact == tts::no_fixed_reading || own == from.readings.end()) continue;
    if (own->second[0] != reading_as_surname(surname)) found.insert(surname);
  }
  return found;
}

}  // namespace

std::vector<pack_writer::polyphone_entry> surname_readings(const sources& from) {
  const auto before_title = neighbour_is_among(1, from.names.after_names);
  const auto before_clan = neighbour_is_among(1, {std::string("姓"_gbk), std::string("氏"_gbk)});

  std::vector<pack_writer::polyphone_entry> entries;
  const auto add = [&](const std::string& surname, bool after_any_word, bool after_prefixes) {
    const std::string reading = reading_as_surname(surname);
    std::vector<pack_writer::polyphone_condition> where = {before_title};
    if (!after_any_word) where.push_back(person_may_start());
    std::vector<pack_writer::polyphone_rule> rules = {{std::move(where), 2, {reading}}};
    const support::text_set prefixes = prefixes_of(surname, from.names);
    if (after_prefixes && !prefixes.empty()) {
      rules.push_back({{neighbour_is_among(-1, prefixes)}, 2, {reading}});
    }
    rules.push_back({{before_clan}, 2, {reading}});
    entries.push_back({.text = surname,
                       .candidates = {{from.readings.at(surname)[0], reading}},
                       .bonus = 1,
                       .rules = std::move(rules)});
  };
  for (const std::string& surname : from.names.reread) add(surname, true, true);
  for (const std::string& surname : from.names.reread_first) add(surname, false, true);
  // 小那 and 老过 are left as the lexicon reads them.
  for (const std::string& surname : other_reread_surnames(from)) add(surname, false, false);
  return entries;
}

}  // namespace default_pack
