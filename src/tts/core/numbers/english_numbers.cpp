// A cardinal is read in groups of three digits. Each word is held back until the next is known, so
// that the last can take its ordinal form.
#include "tts/core/numbers/english_numbers.h"

#include <algorithm>

#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// A reading keeps pointers to these pairs between words, so they have to be objects that outlive
// it, as the constants below do.
struct number_word {
  std::string_view cardinal;
  std::string_view ordinal;
};

constexpr number_word below_twenty[] = {
    {"zero", "zeroth"},         {"one", "first"},           {"two", "second"},
    {"three", "third"},         {"four", "fourth"},         {"five", "fifth"},
    {"six", "sixth"},           {"seven", "seventh"},       {"eight", "eighth"},
    {"nine", "ninth"},          {"ten", "tenth"},           {"eleven", "eleventh"},
    {"twelve", "twelfth"},      {"thirteen", "thirteenth"}, {"fourteen", "fourteenth"},
    {"fifteen", "fifteenth"},   {"sixteen", "sixteenth"},   {"seventeen", "seventeenth"},
    {"eighteen", "eighteenth"}, {"nineteen", "nineteenth"}};

// The index is the tens digit less 2.
constexpr number_word twenty_to_ninety[] = {{"twenty", "twentieth"}, {"thirty", "thirtieth"},
                                            {"forty", "fortieth"},   {"fifty", "fiftieth"},
                                            {"sixty", "sixtieth"},   {"seventy", "seventieth"},
                                            {"eighty", "eightieth"}, {"ninety", "ninetieth"}};

constexpr number_word hundred{"hundred", "hundredth"};
constexpr number_word thousand{"thousand", "thousandth"};
constexpr number_word million{"million", "millionth"};
constexpr number_word billion{"billion", "billionth"};
// Both forms are alike because add_group puts a number after it each time, so it is never the last
// word.
constexpr number_word conjunction{"and", "and"};

constexpr size_t group_size = 3;

// The context is tested before each word, so after a failure the loops of the readers run on to
// their end but nothing more reaches the sink.
void say(tts_context& ctx, num_word_sink sink, std::string_view word, bool opens_group = false) {
  if (ctx.ok()) sink.on_word(ctx, sink.user, word, opens_group);
}

struct reading {
  tts_context& ctx;
  num_word_sink sink;
  const number_word* held = nullptr;
};

// A further word proves that the held one was not the last, so that one goes out as a cardinal.
// The caller has to say the word still held at the end.
void add(reading& to, const number_word& word) {
  if (to.held) say(to.ctx, to.sink, to.held->cardinal);
  to.held = &word;
}

void add_group(reading& to, unsigned value, bool is_last) {
  const unsigned hundreds = value / 100;
  const unsigned rest = value % 100;
  if (hundreds > 0) {
    add(to, below_twenty[hundreds]);
    add(to, hundred);
  }
  if (rest == 0) return;
  // 105 has its "and" after the hundred. 1005 has it because the last group follows something
  // already said, while 12 alone has none. In 1012000 the 12 is not in the last group: one million
  // twelve thousand.
  if (hundreds > 0 || (is_last && to.held)) add(to, conjunction);
  if (rest < 20) return add(to, below_twenty[rest]);
  // At least 20 is left here, so the index starts at 0: 21 adds "twenty", then "one".
  add(to, twenty_to_ninety[rest / 10 - 2]);
  if (rest % 10 > 0) add(to, below_twenty[rest % 10]);
}

// There is no word above billion: 10^12 is one thousand billion.
void add_scale(reading& to, size_t groups_to_come, bool group_was_said) {
  // The scales repeat every three groups: one group to come is thousand, two are million, three
  // are billion.
  if (groups_to_come % 3 != 0) {
    if (group_was_said) add(to, groups_to_come % 3 == 1 ? thousand : million);
  } else if (groups_to_come > 0 && to.held) {
    add(to, billion);
  }
}

}  // namespace

void num_read_cardinal_en(tts_context& ctx, std::string_view digits, num_word_sink sink,
                          num_form form) {
  reading to{ctx, sink};
  unsigned group = 0;
  size_t to_come = digits.size();
  for (const char digit : digits) {
    // Any other character counts as a zero, so it still holds its place.
    group = group * 10 + (is_ascii_digit(digit) ? digit - '0' : 0);
    // Groups are counted from the right, so the first may be short: 12345 is cut into 12 and 345.
    if (--to_come % group_size != 0) continue;
    add_group(to, group, to_come == 0);
    add_scale(to, to_come / group_size, group > 0);
    group = 0;
  }
  // Nothing is held if the string was empty or all zeros, and then "zero" or "zeroth" is said.
  // Otherwise the held word is the last, and the only one to take the ordinal form: 105 ends in
  // "fifth".
  const number_word& last = to.held ? *to.held : below_twenty[0];
  say(ctx, sink, form == num_form::ordinal ? last.ordinal : last.cardinal);
}

void num_read_ordinal_en(tts_context& ctx, std::string_view digits, num_word_sink sink) {
  num_read_cardinal_en(ctx, digits, sink, num_form::ordinal);
}

void num_read_digits_en(tts_context& ctx, std::string_view digits, bool zero_as_zero,
                        num_word_sink sink) {
  for (size_t at = 0; at < digits.size(); ++at) {
    if (!is_ascii_digit(digits[at])) continue;
    const bool as_letter = digits[at] == '0' && !zero_as_zero;
    // A rest of one or two digits stays with the group before it: eight digits are marked at the
    // fourth only, which gives 3 and 5.
    const bool opens_group = at > 0 && at % group_size == 0 && digits.size() - at >= group_size;
    say(ctx, sink, as_letter ? "O" : below_twenty[digits[at] - '0'].cardinal, opens_group);
  }
}

void num_read_number_en(tts_context& ctx, std::string_view number, num_word_sink sink) {
  const size_t point = std::min(number.find('.'), number.size());
  num_read_cardinal_en(ctx, {number.data(), point}, sink);
  // The difference is 0 without a point and 1 with a point at the end; neither has a fraction to
  // say.
  if (number.size() - point <= 1) return;
  number.remove_prefix(point + 1);
  say(ctx, sink, "point");
  // Zeros after the point are never "O": 3.05 is three point zero five.
  num_read_digits_en(ctx, number, true, sink);
}

}  // namespace tts
