// The English stage never sees a digit from here: every word of a reading goes as Latin text.
#include "tts/core/normalise/english_pieces.h"

#include <algorithm>

#include "tts/core/numbers/english_numbers.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// The settings that overrule a rule's reading.
constexpr uint8_t strategy_digits = 1;
constexpr uint8_t strategy_numbers = 2;
// A text range with one of these values wins over the normaliser's digit_strategy.
constexpr uint32_t range_of_digits = 0x10001;
constexpr uint32_t range_of_numbers = 0x10002;

// Indexed by the tens digit: 1990s takes entry 9, 1910s entry 1 and 1900s entry 0, which gives
// nineteen hundreds.
constexpr std::string_view decade_words[] = {"hundreds", "tens",    "twenties", "thirties",
                                             "forties",  "fifties", "sixties",  "seventies",
                                             "eighties", "nineties"};

// The pointer is the one that entn_send puts in the sink, so the cast back to text_normaliser
// holds only for sinks built there.
void entn_on_word(tts_context& ctx, void* normaliser, std::string_view word, bool opens_group) {
  tn_send(ctx, *static_cast<text_normaliser*>(normaliser),
          opens_group ? piece_kind::latin_text : piece_kind::latin, word);
}

// The first byte that is no digit is taken as the decimal point. For 3.14 point is 1: "3" is read,
// then "point", then the remaining "14" digit by digit. Without a point the index equals the size
// and the work ends early.
void send_single_digits(tts_context& ctx, text_normaliser& normaliser, std::string_view number) {
  const size_t point = std::ranges::find_if_not(number, is_ascii_digit) - number.begin();
  entn_send(ctx, normaliser, entn_reading::digit_by_digit, {number.data(), point});
  if (point == number.size()) return;
  number.remove_prefix(point + 1);
  tn_send(ctx, normaliser, piece_kind::latin, "point");
  entn_send(ctx, normaliser, entn_reading::digit_by_digit, number);
}

// Needs at least two digits, which entn_match_decade ensures. 1990 gives "19" as a cardinal and
// then nineties; 90 gives nineties alone.
void read_decade(tts_context& ctx, text_normaliser& normaliser, std::string_view digits) {
  if (digits.size() > 2) entn_send(ctx, normaliser, entn_reading::cardinal, {digits.data(), 2});
  const char tens = digits[digits.size() - 2];
  if (is_ascii_digit(tens)) tn_send(ctx, normaliser, piece_kind::latin, decade_words[tens - '0']);
}

}  // namespace

void entn_send(tts_context& ctx, text_normaliser& normaliser, entn_reading reading,
               std::string_view number) {
  // Holds a plain pointer to the normaliser, which outlives the calls below.
  const num_word_sink sink{entn_on_word, &normaliser};
  switch (reading) {
    case entn_reading::digit_by_digit:
      // The flag is handed over inverted, and only this reading uses it.
      return num_read_digits_en(ctx, number, !normaliser.zero_as_letter, sink);
    case entn_reading::cardinal:
      return num_read_number_en(ctx, number, sink);
    case entn_reading::ordinal:
      return num_read_ordinal_en(ctx, number, sink);
  }
}

void entn_emit_by_type(tts_context& ctx, text_normaliser& normaliser, entn_reading reading,
                       std::string_view number) {
  uint8_t strategy = normaliser.digit_strategy;
  // These two tests come after the setting is read, so that the text range has the last word.
  if (normaliser.text_range == range_of_digits) strategy = strategy_digits;
  if (normaliser.text_range == range_of_numbers) strategy = strategy_numbers;

  // Each strategy changes just one reading: digits turns cardinals into single digits, numbers
  // turns single digits into cardinals. Ordinals pass unchanged under both.
  if (strategy == strategy_digits && reading == entn_reading::cardinal) {
    return send_single_digits(ctx, normaliser, number);
  }
  if (strategy == strategy_numbers && reading == entn_reading::digit_by_digit) {
    reading = entn_reading::cardinal;
  }
  entn_send(ctx, normaliser, reading, number);
}

// Answers a count, not an index. With a leading symbol, two digits ending in 0 and an "s" make 3
// tokens. Without one, three or four digits are needed, so a bare 90s is no match.
size_t entn_match_decade(const tn_window& window, size_t k) {
  if (class_at(window, k) == token_class::symbol) {
    const std::string_view digits = digits_at(window, k + 1);
    return digits.size() == 2 && digits[1] == '0' && letters_at(window, k + 2) == "s" ? 3 : 0;
  }
  const std::string_view digits = digits_at(window, k);
  if (digits.size() < 3 || digits.size() > 4 || !digits.ends_with('0')) return 0;
  // The apostrophe moves the "s" one token on: 1990s covers 2 tokens, 1990's covers 3.
  const size_t plural = is_symbol(window, k + 1, u'＇'_gbk) ? k + 2 : k + 1;
  return letters_at(window, plural) == "s" ? plural + 1 - k : 0;
}

void entn_read_year(tts_context& ctx, text_normaliser& normaliser, std::string_view digits) {
  // A zero in second place means a year like 2005, which is read as one number and not in pairs.
  // The size is tested first, so digits[1] exists.
  if (digits.size() != 4 || digits[1] == '0') {
    return entn_send(ctx, normaliser, entn_reading::cardinal, digits);
  }
  entn_send(ctx, normaliser, entn_reading::cardinal, {digits.data(), 2});
  digits.remove_prefix(2);
  // 1900 ends here as nineteen hundred. 1907 goes on: the O is sent for its zero, then the last
  // pair as a cardinal.
  if (digits == "00") return tn_send(ctx, normaliser, piece_kind::latin, "hundred");
  if (digits[0] == '0') tn_send(ctx, normaliser, piece_kind::latin, "O");
  entn_send(ctx, normaliser, entn_reading::cardinal, digits);
}

void entn_read_number(tts_context& ctx, text_normaliser& normaliser, size_t k) {
  const tn_window& window = normaliser.window;
  // Must come before the test for plain digits, which the 1990 of 1990s would pass as well and so
  // be read as a year.
  if (entn_match_decade(window, k) != 0) {
    const bool behind_symbol = class_at(window, k) == token_class::symbol;
    read_decade(ctx, normaliser, text_at(window, behind_symbol ? k + 1 : k));
  } else if (std::ranges::all_of(text_at(window, k), is_ascii_digit)) {
    entn_read_year(ctx, normaliser, text_at(window, k));
  }
}

void entn_read_month(tts_context& ctx, text_normaliser& normaliser, size_t k) {
  const int month = str_to_int(text_at(normaliser.window, k));
  // The range test guards the table: 5 reads entry 4, May, while 0 or 13 sends nothing.
  if (month < 1 || month > 12) return;
  tn_send(ctx, normaliser, piece_kind::latin, entn_month_names[month - 1]);
}

void entn_spell_token(tts_context& ctx, text_normaliser& normaliser, size_t k) {
  // Taken by reference so that each one-byte view points into the token's own text. Every byte is
  // sent, whether or not it is a letter.
  for (const char& letter : text_at(normaliser.window, k)) {
    tn_send(ctx, normaliser, piece_kind::latin, {&letter, 1});
  }
}

}  // namespace tts
