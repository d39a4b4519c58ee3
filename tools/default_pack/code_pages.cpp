#include "default_pack/code_pages.h"

#include "default_pack/stand_ins.h"
#include "pack_writer/code_tables.h"
#include "support/text/conversion.h"
#include "support/text/gbk.h"
#include "tts/chinese/tables/syllables.h"

namespace default_pack {
namespace {

constexpr bool is_unified_ideograph(char16_t c) { return c >= 0x4E00 && c <= 0x9FFF; }
constexpr bool is_compatibility_ideograph(char16_t c) { return c >= 0xF900 && c <= 0xFAFF; }

// A character that the engine reads as a syllable code, with no meaning of its own.
constexpr uint16_t coded_syllable(uint16_t code) {
  return static_cast<uint16_t>((0x81 + code / 128) << 8 | code % 128);
}

// Every code that names no character of GBK, or none of which a reading is known: the engine
// keeps it in its place, shown as a blank box, without a reading. (Code 0 would put a zero byte
// into the text; code 1 names no syllable either.)
constexpr uint16_t unread_character = coded_syllable(1);

// Forms of radicals and components, which the builder's table gives private code points.
constexpr bool is_component(uint16_t code) { return code >= 0xFE50 && code <= 0xFEA0; }

uint16_t syllable_character(std::string_view reading) {
  return coded_syllable(tts::py_parse(tts::cn_table_kind::mandarin, reading));
}

// The ideograph itself, its simplified form, its stand-in or its syllable: the first that the
// engine can read, else the unread character.
uint16_t readable_form(const sources& from, const stand_ins& stand_ins, char16_t ideograph) {
  if (const std::string own = gbk_of(ideograph); is_gb2312(own)) return support::gbk_code(own);

  const auto [first, last] = from.simplified_forms.equal_range(ideograph);
  for (auto form = first; form != last; ++form) {
    const std::string simple = gbk_of(form->second);
    if (!simple.empty() && is_gb2312(simple)) return support::gbk_code(simple);
  }
  if (const uint16_t stand_in = stand_ins.of(ideograph)) return stand_in;
  const auto reading = from.ideograph_readings.find(ideograph);
  return reading != from.ideograph_readings.end() ? syllable_character(reading->second)
                                                  : unread_character;
}

std::map<uint16_t, char16_t> gbk_characters() {
  std::map<uint16_t, char16_t> characters;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail), '\0'};
      char16_t units[3] = {};
      if (support::gbk_to_ucs2(bytes, wide, units, std::size(units)) == 1 && units[0] >= 0x80) {
        characters[static_cast<uint16_t>(lead << 8 | trail)] = units[0];
      }
    }
  }
  return characters;
}

}  // namespace

void add_code_tables(const sources& from, pack_writer::pack& to) {
  const std::map<uint16_t, char16_t> characters = gbk_characters();
  const stand_ins stand_ins(from);
  pack_writer::unicode_to_gbk unified;
  pack_writer::unicode_to_gbk others;
  for (const auto& [code, character] : characters) {
    if (is_unified_ideograph(character)) {
      unified[character] = readable_form(from, stand_ins, character);
    } else if (support::names_no_character(code) || is_component(code)) {
      others[character] = unread_character;
    } else {
      others[character] =
          is_compatibility_ideograph(character) ? readable_form(from, stand_ins, character) : code;
    }
  }
  to.add(tts::gbk_two_byte_table_id, pack_writer::two_byte_table(characters))
      .add(tts::unicode_table_ids[0], pack_writer::dense_unicode_table(unified))
      .add(tts::unicode_table_ids[1], pack_writer::sparse_unicode_table(others));
}

void add_other_code_page_tables(const sources& from, pack_writer::pack& to) {
  std::map<uint16_t, char16_t> pairs;
  std::map<uint16_t, char32_t> beyond_16_bits;  // none in code page 950 as it is
  for (const auto& [code, code_point] : from.big5) {
    if (code_point <= UINT16_MAX) {
      pairs[code] = static_cast<char16_t>(code_point);
    } else {
      beyond_16_bits[code] = code_point;
    }
  }
  to.add(tts::gbk_four_byte_table_id, pack_writer::four_byte_table(from.four_byte_runs))
      .add(tts::big5_two_byte_table_id, pack_writer::two_byte_table(pairs))
      .add(tts::big5_extra_table_id, pack_writer::big5_extra_table(beyond_16_bits));
}

}  // namespace default_pack
