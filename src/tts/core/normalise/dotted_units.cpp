// Web and e-mail addresses are known by their ending, abbreviations by their shape or from a list.
#include "tts/core/normalise/dotted_units.h"

namespace tts {
namespace {

constexpr std::string_view web_endings[] = {"com", "edu", "org", "net", "cn"};

constexpr std::string_view abbreviations[] = {
    "corp", "dr",   "judg", "ken",   "lab", "ltd",  "mgr",  "mr",  "mrs", "ms",
    "oxon", "prof", "st",   "tex",   "viz", "pres", "yd",   "jan", "feb", "mar",
    "apr",  "may",  "jun",  "jul",   "aug", "sep",  "sept", "oct", "nov", "dec",
    "mon",  "tues", "wed",  "thurs", "fri", "sat",  "sun"};

bool is_address_word(const tn_window& window, size_t k) {
  return !letters_at(window, k).empty() || !number_at(window, k).empty();
}

size_t skip_scheme(const tn_window& window, size_t k) {
  const bool has_scheme = is_symbol(window, k + 1, u'：'_gbk) && is_word(window, k, "http") &&
                          is_symbol(window, k + 2, u'／'_gbk) &&
                          is_symbol(window, k + 3, u'／'_gbk);
  // The scheme is four tokens: the word, the colon and two slashes. Without it k comes back
  // unchanged, so the caller can use the result either way.
  return has_scheme ? k + 4 : k;
}

size_t skip_blanks(const tn_window& window, size_t k) {
  while (is_symbol(window, k, wide_blank)) ++k;
  return k;
}

// Co., Ltd and No. 5
size_t match_abbreviation_with_tail(const tn_window& window, size_t k) {
  if (is_capitalised_word(window, k, "co") && is_symbol(window, k + 2, u'，'_gbk)) {
    const size_t tail = skip_blanks(window, k + 3);
    if (is_capitalised_word(window, tail, "ltd")) return tail + 1 - k;
  }
  if (is_capitalised_word(window, k, "no")) {
    const size_t tail = skip_blanks(window, k + 2);
    if (!digits_at(window, tail).empty()) return tail + 1 - k;
  }
  return 0;
}

}  // namespace

size_t tn_match_url(const tn_window& window, size_t k) {
  size_t word = skip_scheme(window, k);
  if (!is_address_word(window, word)) return 0;
  size_t covered = 0;
  // Goes on after a known ending, so the last one found decides the length. Word, stop, com, stop,
  // cn covers 5 tokens, but with html in place of cn it covers 3. With no known ending the answer
  // stays 0.
  while (is_full_stop(window, word + 1) && is_address_word(window, word + 2)) {
    word += 2;
    if (is_any_word(window, word, web_endings)) covered = word + 1 - k;
  }
  return covered;
}

size_t tn_match_email(const tn_window& window, size_t k) {
  size_t at_sign = k;
  while (!letters_at(window, at_sign).empty() || !digits_at(window, at_sign).empty()) ++at_sign;
  if (at_sign == k || !is_symbol(window, at_sign, u'＠'_gbk)) return 0;
  const size_t host = tn_match_url(window, at_sign + 1);
  // Adds up the name, the sign and the host: a name of one token and a host of three give 5.
  return host == 0 ? 0 : at_sign + 1 + host - k;
}

size_t tn_match_address(const tn_window& window, size_t k) {
  if (!is_address_word(window, k)) return 0;
  const size_t url = tn_match_url(window, k);
  return url != 0 ? url : tn_match_email(window, k);
}

size_t tn_count_initials(const tn_window& window, size_t k) {
  size_t count = 0;
  for (; letters_at(window, k).size() == 1 && is_full_stop(window, k + 1); k += 2) ++count;
  return count;
}

size_t tn_match_abbrev(const tn_window& window, size_t k) {
  const std::string_view word = letters_at(window, k);
  if (word.empty() || !is_full_stop(window, k + 1)) return 0;

  if (word.size() == 1) {
    const size_t initials = tn_count_initials(window, k);
    // Each initial is two tokens, so U.S.A. covers 6.
    if (initials >= 2) return 2 * initials;
    // One letter with a full stop may just end a sentence, so it counts only with a blank after
    // it, and never for the word I.
    return word != "I" && is_symbol(window, k + 2, wide_blank) ? 2 : 0;
  }
  // Tried before the list, because Co and No aren't in it and count only with the right tail.
  if (const size_t covered = match_abbreviation_with_tail(window, k)) return covered;
  if (word == "Ph" && letters_at(window, k + 2) == "D" && is_full_stop(window, k + 3)) return 4;
  return is_any_word(window, k, abbreviations) ? 2 : 0;
}

}  // namespace tts
