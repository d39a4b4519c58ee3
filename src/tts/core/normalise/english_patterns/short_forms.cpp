// The English pattern handlers for abbreviations and web addresses.
#include <algorithm>

#include "tts/core/normalise/dotted_units.h"
#include "tts/core/normalise/english_patterns/vocabulary.h"

namespace tts {
namespace {

// Used only for a word with a full stop behind it, and the full stop is covered too. Rows that
// repeat their own word, such as ken, thus still keep that full stop from being taken as a token
// of its own.
constexpr struct {
  std::string_view letters;
  std::string_view expansion;
} abbreviations[] = {{"corp", "Corporation"},
                     {"dr", "Doctor"},
                     {"judg", "Judge"},
                     {"ken", "Ken"},
                     {"lab", "Lab"},
                     {"ltd", "Limited"},
                     {"mgr", "Manager"},
                     {"mr", "Mister"},
                     {"mrs", "Mistress"},
                     {"ms", "Miss"},
                     {"oxon", "Oxon"},
                     {"prof", "Professor"},
                     {"st", "ST"},
                     {"tex", "Tex"},
                     {"viz", "Viz"},
                     {"pres", "President"},
                     {"yd", "Yard"},
                     {"jan", "January"},
                     {"feb", "February"},
                     {"mar", "March"},
                     {"apr", "April"},
                     {"may", "May"},
                     {"jun", "June"},
                     {"jul", "July"},
                     {"aug", "August"},
                     {"sep", "September"},
                     {"oct", "October"},
                     {"nov", "November"},
                     {"dec", "December"}};

// Compared as beginnings by entn_is_spelled_part, so asp also matches aspx.
constexpr std::string_view spelled_web_parts[] = {"edu", "xml",  "asp",  "htm",
                                                  "bbs", "tens", "html", "shtml"};

// Only these may close an address without another full stop behind them.
constexpr std::string_view last_web_parts[] = {"com", "net", "cn"};

// U.S.A., or the J. of J. Smith
size_t read_initials(const entn_speaker& to) {
  // Letters lie at even tokens with full stops between, so U.S.A. has its letters at 0, 2 and 4
  // and covers 6 tokens. A count of 0 sends nothing and answers 0.
  const size_t initials = tn_count_initials(to.window, 0);
  // A single letter counts as an initial only before a blank, as in J. Smith.
  if (initials == 1 && !is_blank(to.window, 2)) return 0;
  for (size_t i = 0; i < initials; ++i) say(to, text_at(to.window, 2 * i));
  return 2 * initials;
}

// Co., Ltd.
size_t read_company(const entn_speaker& to) {
  // Token 2 should be the comma, so the search for Ltd starts at 3. In Co., Ltd. it finds token 4,
  // and with the last full stop 6 tokens are covered. If either is absent, only Co. is read and
  // the comma is left alone.
  const size_t limited = after_blanks(to.window, 3);
  if (!is_symbol(to.window, 2, u'，'_gbk) || !is_capitalised_word(to.window, limited, "ltd")) {
    say(to, "company");
    return 2;
  }
  say_each(to, {"corporation", "limited"});
  return is_full_stop(to.window, limited + 1) ? limited + 2 : limited + 1;
}

size_t read_word_before_full_stop(const entn_speaker& to) {
  const tn_window& window = to.window;
  if (is_capitalised_word(window, 0, "co")) return read_company(to);
  const size_t number = after_blanks(window, 2);
  // Needs digits behind it, because a sentence can also end in this word. No. 5 has its number at
  // token 3 and covers 4 tokens.
  if (is_capitalised_word(window, 0, "no") && !digits_at(window, number).empty()) {
    say(to, "number");
    say_cardinal(to, number);
    return number + 1;
  }
  for (const auto& row : abbreviations) {
    if (!is_word(window, 0, row.letters)) continue;
    say(to, row.expansion);
    return 2;
  }
  // Comes last, so that the fixed words above are tried before single letters.
  return read_initials(to);
}

// Spells parts of one or two letters, such as cn, and those of up to five that begin with a listed
// part. Others, such as com, are said as words.
bool entn_is_spelled_part(std::string_view letters) {
  if (letters.size() <= 2) return true;
  return letters.size() <= 5 && std::ranges::any_of(spelled_web_parts, [&](std::string_view part) {
           // The size test keeps the slice within letters when the listed part is longer.
           return part.size() <= letters.size() &&
                  equal_ignoring_case({letters.data(), part.size()}, part);
         });
}

void read_web_part(const entn_speaker& to, size_t k) {
  if (entn_is_spelled_part(text_at(to.window, k))) return spell(to, k);
  say(to, text_at(to.window, k));
}

}  // namespace

size_t entn_abbreviations(const entn_speaker& to) {
  const tn_window& window = to.window;
  if (is_full_stop(window, 1)) {
    // An answer of 0 must fall through, because sq.m also has a full stop at token 1 and is
    // matched further down.
    if (const size_t covered = read_word_before_full_stop(to)) return covered;
  }
  // The caller tests the link at token 1 and passes the result; the words stand at 0 and 2, hence
  // the 3 tokens answered below.
  const auto joins = [&](std::string_view first, bool link, std::string_view second) {
    return link && is_word(window, 0, first) && is_word(window, 2, second);
  };
  // The scanner has usually made one word of INT'L already.
  const bool is_one_word = is_word(window, 0, "int'l");
  if (is_one_word || joins("int", is_symbol(window, 1, u'＇'_gbk), "l")) {
    say(to, "international");
  } else if (joins("n", is_symbol(window, 1, u'／'_gbk), "a")) {
    say_each(to, {"Not", "Available"});
  } else if (joins("sq", is_full_stop(window, 1) || is_blank(window, 1), "m")) {
    say_each(to, {"square", "meter"});
  } else {
    return 0;
  }
  return is_one_word ? 1 : 3;
}

size_t entn_web_address(const entn_speaker& to) {
  const tn_window& window = to.window;
  // The count ensures that there is a second token to cover.
  if (is_word(window, 0, "http") && window.count > 1) {
    spell(to, 0);
    say_symbol(to, "："_gbk);
    return 2;
  }
  if (is_word(window, 0, "www")) {
    say_each(to, {"triple", "w"});
    return 1;
  }
  // Covers the word but not the full stop, which the next call finds at token 0 and reads as "dot"
  // with the part behind it. So abc.com is taken as abc, then .com.
  if (!letters_at(window, 0).empty() && is_full_stop(window, 1)) {
    read_web_part(to, 0);
    return 1;
  }
  if (!is_full_stop(window, 0) || letters_at(window, 1).empty()) return 0;
  // Without this test, a sentence that follows its predecessor without a blank would have the full
  // stop read as "dot".
  if (!is_any_word(window, 1, last_web_parts) && !is_full_stop(window, 2)) return 0;
  say(to, "dot");
  read_web_part(to, 1);
  return 2;
}

}  // namespace tts
