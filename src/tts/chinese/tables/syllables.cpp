// Lookups in the syllable tables, written once for both languages.
#include "tts/chinese/tables/syllables.h"

#include <span>

#include "tts/chinese/tables/syllable_table.h"

namespace tts {
namespace {

// Converts between spellings, phones and stored syllable codes, with the row number as the link. A
// spelling or a pair of phones finds its row through an index, and a code holds that row plus one
// beside the tone digit. Shared helpers take the rows or the index as a parameter, and the public
// functions bind them to one language. The tables are constants, so lookups change nothing.
constexpr uint64_t phones_key(uint8_t initial, uint8_t final) {
  // Bit 16 keeps the key above 0 even without phones; initial 2 with final 22 gives 0x10216.
  return 1U << 16 | unsigned{initial} << 8 | final;
}

template <size_t Count>
consteval row_index<11> index_by_phones(const syllable_table<Count>& table) {
  row_index<11> index;
  for (size_t row = 0; row < Count; ++row) {
    index.add(phones_key(table.rows[row].initial, table.rows[row].final), row);
  }
  return index;
}

constexpr auto mandarin_rows_by_phones = index_by_phones(mandarin_table);
constexpr auto cantonese_rows_by_phones = index_by_phones(cantonese_table);

std::string_view name_in(std::span<const syllable_row> rows, unsigned row) {
  return row < rows.size() ? rows[row].name() : std::string_view();
}

uint16_t find_in(const row_index<11>& index, std::string_view text) {
  // An eighth byte would push the leading 1 out of the key, so long texts are turned away first.
  return text.size() <= longest_syllable_name ? index.find(name_key(text)) : no_syllable_row;
}

cn_reading decode_in(std::span<const syllable_row> rows, uint8_t tone_base, uint16_t code,
                     cn_reading past_the_end) {
  const unsigned number = code >> 4 & 0x7FF;
  if (number == 0) return {};
  // Numbers start at 1, so one equal to the size is still the last row.
  if (number > rows.size()) return past_the_end;

  const syllable_row& row = rows[number - 1];
  const unsigned digit = code & 0xF;
  // Mandarin digit 6 gives tone 10, the first of the second series; 0 and 10 to 15 give tone 0.
  const bool has_tone = digit >= 1 && digit <= 9;
  return {row.initial, row.final, static_cast<uint8_t>(has_tone ? tone_base + digit : 0)};
}

}  // namespace

std::string_view py_name(unsigned row) { return name_in(mandarin_table.rows, row); }

uint16_t py_find(std::string_view text) { return find_in(mandarin_rows_by_name, text); }

cn_reading py_decode(uint16_t code) {
  return decode_in(mandarin_table.rows, mandarin_tone_base, code, {});
}

uint16_t py_syllable_of(uint8_t initial, uint8_t final) {
  return mandarin_rows_by_phones.find(phones_key(initial, final));
}

std::string_view py_yue_name(unsigned row) { return name_in(cantonese_table.rows, row); }

uint16_t py_yue_find(std::string_view text) { return find_in(cantonese_rows_by_name, text); }

cn_reading py_yue_decode(uint16_t code) {
  constexpr cn_reading toneless_aa{.final = phn_find(cantonese_phones, "aa")};
  return decode_in(cantonese_table.rows, cantonese_tone_base, code, toneless_aa);
}

uint16_t py_yue_syllable_of(uint8_t initial, uint8_t final) {
  return cantonese_rows_by_phones.find(phones_key(initial, final));
}

uint16_t py_parse(cn_table_kind kind, std::string_view text) {
  const bool cantonese = kind == cn_table_kind::cantonese;
  // This is 9 - 4 = 5, so Mandarin "ma" parses like "ma5".
  unsigned digit = tone_neutral - mandarin_tone_base;
  if (!text.empty() && text.back() >= '0' && text.back() <= '9') {
    digit = text.back() - '0';
    text.remove_suffix(1);
  } else if (cantonese) {
    return 0;
  }
  const uint16_t row = cantonese ? py_yue_find(text) : py_find(text);
  // Without this test the missing row would wrap around and leave a code of just the digit.
  return row == no_syllable_row ? 0 : py_code(row, digit);
}

}  // namespace tts
