// Every rule looks back from the newest token. An index that would lie before the window wraps
// round to a huge one, where the window answers an empty token and the rule finds no match.
#include "tts/core/normalise/token_joins.h"

#include <algorithm>

#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

constexpr size_t longest_look_back = 5;

size_t newest(const tn_window& window) { return window.count - 1; }

bool is_letters(const tn_window& window, size_t k) {
  return class_at(window, k) == token_class::letters;
}

bool is_digits(const tn_window& window, size_t k) {
  return class_at(window, k) == token_class::digits;
}

// While pinyin input is on, letters arrive as a transcription.
bool is_spelling(const tn_window& window, size_t k) {
  return is_letters(window, k) || class_at(window, k) == token_class::transcription;
}

// don't, well-known
void join_word_parts(tn_window& window) {
  while (is_letters(window, newest(window)) && is_letters(window, newest(window) - 2)) {
    const size_t link = newest(window) - 1;
    const uint16_t symbol = symbol_at(window, link);
    if (symbol != u'＇'_gbk && symbol != u'－'_gbk) return;
    tn_rewrite_token(window, link, symbol == u'＇'_gbk ? "'" : "-");
    tn_merge_tokens(window, link - 1, link + 1, token_class::letters);
  }
}

// the boys' room
void blank_possessive_apostrophe(tn_window& window) {
  const size_t apostrophe = newest(window) - 1;
  if (is_symbol(window, apostrophe + 1, wide_blank) && is_symbol(window, apostrophe, u'＇'_gbk) &&
      letters_at(window, apostrophe - 1).ends_with('s')) {
    tn_rewrite_token(window, apostrophe, "　"_gbk);
  }
}

// jack-o'-lantern
void join_elided_of(tn_window& window) {
  const size_t last = newest(window);
  if (is_letters(window, last) && is_symbol(window, last - 1, u'－'_gbk) &&
      is_symbol(window, last - 2, u'＇'_gbk) && letters_at(window, last - 3).ends_with('o')) {
    tn_rewrite_token(window, last - 2, "'");
    tn_rewrite_token(window, last - 1, "-");
    tn_merge_tokens(window, last - 3, last, token_class::letters);
  }
}

struct toned_vowel {
  char letter = 0;
  char tone = 0;
};

// Row A8 of GBK holds the four tones of a, e, i, o, u and ü, in that order.
toned_vowel marked_vowel(uint16_t symbol) {
  if (symbol < u'ā'_gbk || symbol > u'ǜ'_gbk) return {};
  const int index = symbol - u'ā'_gbk;
  return {"aeiouv"[index / 4], static_cast<char>('1' + index % 4)};
}

toned_vowel marked_or_neutral_vowel(uint16_t symbol) {
  if (symbol == u'ü'_gbk) return {'v', '5'};
  if (symbol == u'ɑ'_gbk) return {'a', '5'};
  return marked_vowel(symbol);
}

// Writes the vowel at k as its letter, and moves its tone digit to the end of token `last`.
void spell_vowel(tn_window& window, size_t k, size_t last, toned_vowel vowel) {
  char* letter = window.text + token_at(window, k).offset;
  char* end = window.text + token_at(window, last).offset + token_at(window, last).length;
  *letter = vowel.letter;
  mem_move(letter + 1, letter + 2, end - (letter + 2));
  end[-1] = vowel.tone;
}

void join_syllable(tn_window& window, size_t k, toned_vowel vowel,
                   bool (*belongs)(const tn_window&, size_t)) {
  const size_t from = belongs(window, k - 1) ? k - 1 : k;
  const size_t to = belongs(window, k + 1) ? k + 1 : k;
  spell_vowel(window, k, to, vowel);
  tn_merge_tokens(window, from, to, token_class::pinyin);
}

// hǎo, unless it is on its way to become the annotation ［＝hǎo］
void join_marked_syllable(tn_window& window) {
  const size_t k = newest(window) - 1;
  const toned_vowel vowel = marked_vowel(symbol_at(window, k));
  const size_t before_syllable = is_letters(window, k - 1) ? k - 2 : k - 1;
  if (vowel.letter != 0 && !is_symbol(window, before_syllable, u'＝'_gbk)) {
    join_syllable(window, k, vowel, is_letters);
  }
}

// 好［＝hǎo］
void join_annotation(tn_window& window) {
  const size_t close = newest(window);
  if (!is_symbol(window, close, u'］'_gbk)) return;
  size_t open = close - 1;
  while (close - open < longest_look_back && !is_symbol(window, open, u'［'_gbk)) --open;
  if (!is_symbol(window, open, u'［'_gbk) || !is_symbol(window, open + 1, u'＝'_gbk) ||
      class_at(window, open - 1) != token_class::chinese) {
    return;
  }
  for (size_t k = open + 2; k < close; ++k) {
    const toned_vowel vowel = marked_vowel(symbol_at(window, k));
    if (vowel.letter == 0) continue;
    spell_vowel(window, k, close - 1, vowel);
    return tn_merge_tokens(window, open, close, token_class::annotation);
  }
}

bool is_number_within(std::string_view digits, size_t length, int least, int most) {
  if (digits.size() != length) return false;
  const int value = str_to_int(digits);
  return value >= least && value <= most;
}

// （1998.12）
bool is_bracketed_month(const tn_window& window, size_t point) {
  return (is_symbol(window, point - 2, u'（'_gbk) || is_symbol(window, point + 2, u'）'_gbk)) &&
         is_number_within(text_at(window, point - 1), 4, 1001, 2999) &&
         is_number_within(text_at(window, point + 1), 2, 1, 12);
}

bool is_point_between_digits(const tn_window& window, size_t point) {
  return is_full_stop(window, point) && is_digits(window, point - 1) &&
         is_digits(window, point + 1);
}

void join_decimal_at(tn_window& window, size_t point) {
  if (!is_point_between_digits(window, point) || is_point_between_digits(window, point - 2) ||
      is_point_between_digits(window, point + 2) || is_bracketed_month(window, point)) {
    return;
  }
  tn_rewrite_token(window, point, ".");
  tn_merge_tokens(window, point - 1, point + 1, token_class::decimal);
}

// Only two tokens later is it known that 1.2 was not the start of 1.2.3.
void join_decimal(tn_window& window) {
  join_decimal_at(window, newest(window) - 3);
  if (window.input_ended) join_decimal_at(window, newest(window) - 2);
}

// hao3
void join_tone_digit(tn_window& window) {
  const size_t last = newest(window);
  if (digits_at(window, last).size() == 1 && is_spelling(window, last - 1)) {
    tn_merge_tokens(window, last - 1, last, token_class::pinyin);
  }
}

// The newest token is left alone: the letters after its vowel are still to come.
void join_typed_syllables(tn_window& window) {
  for (size_t back = 1; back <= longest_look_back; ++back) {
    const size_t k = newest(window) - back;
    const toned_vowel vowel = marked_or_neutral_vowel(symbol_at(window, k));
    if (vowel.letter != 0) return join_syllable(window, k, vowel, is_spelling);
  }
}

}  // namespace

void tn_join_tokens(tn_window& window, bool pinyin_input) {
  if (window.count < 2) return;
  join_word_parts(window);
  blank_possessive_apostrophe(window);
  join_elided_of(window);
  if (!pinyin_input) join_marked_syllable(window);
  join_annotation(window);
  join_decimal(window);
  if (pinyin_input) {
    join_tone_digit(window);
    join_typed_syllables(window);
  }
}

}  // namespace tts
