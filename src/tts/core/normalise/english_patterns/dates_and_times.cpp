// The English pattern handlers for the calendar and the clock.
#include <iterator>

#include "tts/core/normalise/english_patterns/vocabulary.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// 1 to 12 when the first token names a month, in full or by three letters; else 0.
size_t entn_month_number(const tn_window& window) {
  // Months are indexed from 0 but answered from 1, so March, at index 2, gives 3, and callers
  // subtract 1 to get the name back.
  for (size_t month = 0; month < std::size(entn_month_names); ++month) {
    const std::string_view name = entn_month_names[month];
    // Every name has at least three letters, so the slice stays inside it; for May the two tests
    // are the same.
    if (is_word(window, 0, name) || is_word(window, 0, {name.data(), 3})) return month + 1;
  }
  return 0;
}

// Tests the length alone, not the value.
bool is_day(const tn_window& window, size_t k) { return has_digits(window, k, 1, 2); }
// Short years such as 618 count too, so callers that need a modern year ask for exactly four
// digits.
bool is_year(const tn_window& window, size_t k) { return has_digits(window, k, 1, 4); }

// May 1998, May of 1998
size_t read_month_of_year(const entn_speaker& to, std::string_view month) {
  const tn_window& window = to.window;
  // After "of", one to four digits will do as a year. Without it there must be exactly four, since
  // in May 12 the number is a day. The caller has already found the blank at token 1.
  const bool with_of = is_word(window, 2, "of") && is_blank(window, 3) && is_year(window, 4);
  if (!with_of && !has_digits(window, 2, 4, 4)) return 0;
  const size_t year = with_of ? 4 : 2;
  // The "of" is sent for both forms, so May 1998 is read like May of 1998.
  say_each(to, {month, "of"});
  entn_read_number(to.ctx, to.normaliser, year);
  // Tokens count from 0, so the index after the year is also the number covered: 3 for May 1998, 5
  // for May of 1998.
  return year + 1;
}

// May 3-5, 1998
size_t read_range_of_days(const entn_speaker& to, std::string_view month) {
  const tn_window& window = to.window;
  // All tests come before the first send, because a handler that answers 0 must have sent nothing.
  if (!is_day(window, 2) || !is_symbol(window, 3, u'－'_gbk) || !is_day(window, 4)) return 0;
  size_t year = 5;
  if (is_symbol(window, year, u'，'_gbk)) ++year;
  if (is_blank(window, year)) ++year;
  // A year still at 5 means that neither a comma nor a blank parted it from the second day. In May
  // 3-5, 1998 the comma is token 5 and the blank token 6, so the year is token 7 and 8 tokens are
  // covered.
  if (year == 5 || !is_year(window, year)) return 0;

  say(to, month);
  say_ordinal(to, 2);
  // The month is said again before the second day: May third to May fifth.
  say_each(to, {"to", month});
  say_ordinal(to, 4);
  // Sent even where the text has only a blank before the year.
  say_symbol(to, "，"_gbk);
  say_year(to, year);
  return year + 1;
}

// p. 12
size_t read_page(const entn_speaker& to) {
  const tn_window& window = to.window;
  if (!is_word(window, 0, "p") || !is_full_stop(window, 1) || !is_blank(window, 2) ||
      number_at(window, 3).empty()) {
    return 0;
  }
  say(to, "page");
  say_cardinal(to, 3);
  return 4;
}

// A.D. 618-907
size_t read_era(const entn_speaker& to) {
  const tn_window& window = to.window;
  // The letters are compared exactly, so only capitals match. Both years are required: a single
  // year after A.D. answers 0 here.
  if (letters_at(window, 0) != "A" || !is_full_stop(window, 1) || letters_at(window, 2) != "D" ||
      !is_full_stop(window, 3) || !is_blank(window, 4) || !is_year(window, 5) ||
      !is_symbol(window, 6, u'－'_gbk) || !is_year(window, 7)) {
    return 0;
  }
  say_each(to, {"Anno", "Domini"});
  say_year(to, 5);
  say(to, "to");
  say_year(to, 7);
  return 8;
}

// Token indexes. The minutes lie two tokens after the hours; a part that is absent is 0.
struct clock_time {
  // Index 0 is a real place for the hours, so callers test end to learn whether a time was found.
  size_t hours = 0;
  // Can use 0 for absent, because this part lies after the hours; the same holds for half_of_day.
  size_t seconds = 0;
  size_t half_of_day = 0;
  size_t end = 0;
};

// Looks back at the colon before k, so k must be at least 1. Either colon character will do, but
// the field needs exactly two digits: 10:5 is no time.
bool is_clock_field(const tn_window& window, size_t k) {
  return (is_symbol(window, k - 1, u'：'_gbk) || is_symbol(window, k - 1, u'∶'_gbk)) &&
         has_digits(window, k, 2, 2);
}

// For 10:30:15 pm at k = 0, the minutes are token 2, the seconds 4, the blank 5 and pm 6, so end
// is 7. Without a match all fields stay 0.
clock_time entn_match_time(const tn_window& window, size_t k) {
  if (!has_digits(window, k, 1, 2) || !is_clock_field(window, k + 2)) return {};
  clock_time time{.hours = k, .end = k + 3};
  if (is_clock_field(window, k + 4)) {
    time.seconds = k + 4;
    time.end = k + 5;
  }
  // Blanks are covered only when am or pm follows them; otherwise end stays right behind the
  // digits.
  const size_t next = after_blanks(window, time.end);
  if (is_word(window, next, "am") || is_word(window, next, "pm")) {
    time.half_of_day = next;
    time.end = next + 1;
  }
  return time;
}

void entn_read_time(const entn_speaker& to, const clock_time& time) {
  const size_t minutes = time.hours + 2;
  say_cardinal(to, time.hours);
  // Both 10:00 and 10:00:00 end in o'clock, while 10:00:05 has all three fields read out.
  if (text_at(to.window, minutes) == "00" &&
      (time.seconds == 0 || text_at(to.window, time.seconds) == "00")) {
    say(to, "o'clock");
  } else {
    say_cardinal(to, minutes);
    if (time.seconds != 0) say_cardinal(to, time.seconds);
  }
  // Sends the a or p and the m as two pieces, so that they are read as letters.
  if (time.half_of_day != 0) say_each(to, {{text_at(to.window, time.half_of_day).data(), 1}, "m"});
}

// Times accept more signs than the ranges of days and eras above, which take only one.
bool is_range_sign(uint16_t symbol) {
  return symbol == u'—'_gbk || symbol == u'－'_gbk || symbol == u'―'_gbk || symbol == u'～'_gbk;
}

}  // namespace

size_t entn_years_and_dates(const entn_speaker& to) {
  const std::string_view word = letters_at(to.window, 0);
  // The size test must come first, as it keeps the four-letter slice inside the word.
  if (word.size() >= 4 && equal_ignoring_case({word.data(), 4}, "ieee")) {
    say_each(to, {"I", "triple", "E"});
    return 1;
  }
  const size_t month = entn_month_number(to.window);
  if (month != 0 && is_blank(to.window, 1)) {
    // The two readers cannot both match: token 2 is "of" or four digits for the first, but one or
    // two digits for the second. If both answer 0, entn_date may still take the month.
    const size_t covered = read_month_of_year(to, entn_month_names[month - 1]);
    return covered != 0 ? covered : read_range_of_days(to, entn_month_names[month - 1]);
  }
  const size_t covered = read_page(to);
  return covered != 0 ? covered : read_era(to);
}

size_t entn_decades(const entn_speaker& to) {
  const size_t covered = entn_match_decade(to.window, 0);
  // entn_read_number makes the same match again to choose the decade reading, so only the count is
  // needed here.
  if (covered != 0) entn_read_number(to.ctx, to.normaliser, 0);
  return covered;
}

size_t entn_date(const entn_speaker& to) {
  const tn_window& window = to.window;
  const size_t month = entn_month_number(window);
  // Steps over an optional full stop, an optional comma and then any blanks, in that order, which
  // lets Jan. 5 and May 5 share one path.
  size_t day = 1;
  if (is_full_stop(window, day)) ++day;
  if (is_symbol(window, day, u'，'_gbk)) ++day;
  day = after_blanks(window, day);
  if (month == 0 || !is_day(window, day)) return 0;

  say_each(to, {entn_month_names[month - 1], "the"});
  say_ordinal(to, day);
  // In May 3rd, 1998 the day is token 2 and its suffix token 3, so end is 4, the year is token 6
  // and 7 tokens are covered.
  const size_t end = entn_ordinal_suffix_fits(window, day) ? day + 2 : day + 1;
  const size_t year = after_blanks(window, end + 1);
  // A year counts only behind a comma. Otherwise the answer stops at the day, and a comma that
  // belongs to the sentence is left for the next call.
  if (!is_symbol(window, end, u'，'_gbk) || !is_year(window, year)) return end;
  say_symbol(to, "，"_gbk);
  say_year(to, year);
  return year + 1;
}

size_t entn_time_range(const entn_speaker& to) {
  const clock_time start = entn_match_time(to.window, 0);
  if (start.end == 0) return 0;
  const size_t sign = after_blanks(to.window, start.end);
  // Matched before the sign is tested, which does no harm: finish is used only if both tests hold.
  const clock_time finish = entn_match_time(to.window, after_blanks(to.window, sign + 1));
  if (!is_range_sign(symbol_at(to.window, sign)) || finish.end == 0) {
    // A time without a partner is read alone, and the blanks behind it stay uncovered.
    entn_read_time(to, start);
    return start.end;
  }
  say(to, "from");
  entn_read_time(to, start);
  say(to, "to");
  entn_read_time(to, finish);
  return finish.end;
}

size_t entn_year_after_word(const entn_speaker& to) {
  const tn_window& window = to.window;
  // The test for "s" leaves the 1990s alone, so that the decade can be read when its own token
  // comes first.
  if (!(is_word(window, 0, "the") || is_word(window, 0, "in")) || !is_blank(window, 1) ||
      !has_digits(window, 2, 4, 4) || letters_at(window, 3) == "s") {
    return 0;
  }
  const int year = str_to_int(text_at(window, 2));
  // Both bounds are included; four digits outside them are not taken for a year here.
  if (year < 1900 || year > 2050) return 0;
  say(to, text_at(window, 0));
  entn_read_number(to.ctx, to.normaliser, 2);
  return 3;
}

}  // namespace tts
