// Chinese is the default: a Latin word or two among Chinese characters are read as part of the
// Chinese sentence. Only words that stand as English words do, between blanks and punctuation,
// count as evidence for English.
#include "tts/core/normalise/language_marking.h"

#include <algorithm>

#include "tts/core/normalise/dotted_units.h"

namespace tts {
namespace {

constexpr size_t longest_embedded_word = 10;
constexpr size_t words_that_make_a_phrase = 3;

bool ends_sentence(uint16_t symbol) {
  return symbol == u'．'_gbk || symbol == u'。'_gbk || symbol == u'？'_gbk || symbol == u'！'_gbk;
}

bool ends_clause(uint16_t symbol) {
  return symbol == u'，'_gbk || symbol == u'；'_gbk || symbol == u'“'_gbk || symbol == u'”'_gbk;
}

bool is_chinese(token_class kind) {
  return kind == token_class::chinese || kind == token_class::pinyin;
}

bool is_latin(token_class kind) {
  return kind == token_class::letters || kind == token_class::transcription;
}

bool is_wordless(token_class kind) { return kind <= token_class::symbol; }

bool is_letter_or_hyphen(char byte) { return byte == '-' || is_ascii_letter(byte); }

bool is_english_evidence(const tn_window& window, size_t k) {
  const std::string_view word = text_at(window, k);
  const uint16_t next = symbol_at(window, k + 1);
  return word.size() > longest_embedded_word || !std::ranges::all_of(word, is_letter_or_hyphen) ||
         k + 1 == window.count || next == wide_blank || ends_clause(next) || ends_sentence(next);
}

// ［g1］, which switches the language inside a text.
bool is_language_tag(const tn_window& window, size_t k) {
  const std::string_view tag = text_if(window, k, token_class::annotation);
  return tag.size() == 6 && tag.starts_with("［g"_gbk) && tag.ends_with("］"_gbk);
}

// An address or an abbreviation counts as one token.
struct tally {
  size_t words = 0;  // of any kind: all that is no symbol and no address
  size_t latin_words = 0;
  size_t evidence_words = 0;
  size_t evidence_letters = 0;
  size_t first_latin_word = 0;
};

// Answers the token after the one counted.
size_t count_token(tally& counts, const tn_window& window, size_t k) {
  if (const size_t address = tn_match_address(window, k)) return k + address;
  const token_class kind = class_at(window, k);
  if (!is_wordless(kind)) ++counts.words;
  if (!is_latin(kind)) return k + 1;

  if (counts.latin_words++ == 0) counts.first_latin_word = k;
  if (is_english_evidence(window, k)) {
    ++counts.evidence_words;
    counts.evidence_letters += text_at(window, k).size();
  }
  return k + std::max<size_t>(tn_match_abbrev(window, k), 1);
}

bool is_two_thirds(size_t part, size_t whole) { return part > 0 && 3 * part >= 2 * whole; }

bool window_is_english(const tn_window& window) {
  tally counts;
  for (size_t k = 0; k < window.count; k = count_token(counts, window, k)) {
    if (is_chinese(class_at(window, k))) return false;
  }
  return is_two_thirds(counts.evidence_words, counts.words);
}

// Initials and model numbers have too few letters to a word.
bool has_whole_words(const tally& counts) {
  return counts.evidence_letters >= 2 * counts.latin_words;
}

bool is_english_phrase(const tally& counts) {
  return has_whole_words(counts) && counts.latin_words >= words_that_make_a_phrase;
}

bool is_english_sentence(const tally& counts) {
  return is_english_phrase(counts) ||
         (has_whole_words(counts) && is_two_thirds(counts.latin_words, counts.words));
}

void mark(tn_window& window, size_t begin, size_t end, token_language language) {
  for (size_t k = begin; k < end; ++k) token_at(window, k).language = language;
}

struct run {
  size_t end = 0;
  size_t first_latin_word = 0;
  bool is_english = false;
  bool has_chinese = false;
};

// A run reaches to the end of its sentence, or to the Chinese that follows an English phrase.
run find_run(const tn_window& window, size_t begin) {
  tally counts;
  bool has_chinese = false;
  size_t k = begin;
  for (bool closed = false; k < window.count && !closed;) {
    if (is_chinese(class_at(window, k))) {
      if (is_english_phrase(counts)) break;
      has_chinese = true;
      counts = {};
      ++k;
    } else if (k > begin && is_language_tag(window, k)) {
      break;
    } else {
      closed = ends_sentence(symbol_at(window, k));
      k = count_token(counts, window, k);
    }
  }
  return {k, counts.first_latin_word, is_english_sentence(counts), has_chinese};
}

void mark_run(tn_window& window, size_t begin, const run& found) {
  const bool follows_english =
      begin > 0 && token_at(window, begin - 1).language == token_language::english;
  size_t english_begin = found.end;
  if (found.is_english) english_begin = found.first_latin_word;
  if (!found.has_chinese && (found.is_english || follows_english)) english_begin = begin;
  mark(window, begin, english_begin, token_language::chinese);
  mark(window, english_begin, found.end, token_language::english);
}

// Answers how many tokens are settled. A run that the window's end cuts short is not, until its
// first token is due: a Latin word that has just come in would pass for a sentence of its own.
size_t mark_runs(tn_window& window) {
  size_t begin = std::max(window.unmarked_slot, window.first) - window.first;
  while (begin < window.count) {
    const run found = find_run(window, begin);
    mark_run(window, begin, found);
    if (found.end == window.count && !window.input_ended && begin > 0) return begin;
    begin = found.end;
  }
  return window.count;
}

}  // namespace

void tn_mark_languages(tn_window& window) {
  if (window_is_english(window)) {
    mark(window, 0, window.count, token_language::english);
    window.unmarked_slot = window.first + window.count;
  } else {
    window.unmarked_slot = window.first + mark_runs(window);
  }
}

}  // namespace tts
