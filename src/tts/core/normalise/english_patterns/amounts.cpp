// The English pattern handlers for money, ordinals, scores, ranges and measures.
#include <algorithm>

#include "tts/core/normalise/english_patterns/vocabulary.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

struct currency {
  uint16_t sign;
  std::string_view singular;
  std::string_view plural;
};

constexpr currency currencies[] = {{u'＄'_gbk, "dollar", "dollars"},
                                   {u'￡'_gbk, "pound", "pounds"},
                                   {u'￥'_gbk, "yuan", "yuan"},
                                   {euro_sign, "Eurodollar", "Eurodollars"}};

constexpr std::string_view magnitudes[] = {"hundred", "thousand", "million", "billion"};

struct unit {
  std::string_view letters;
  std::string_view singular;
  std::string_view plural;
};

constexpr unit units[] = {
    {"g", "gram", "grams"},
    {"h", "hour", "hours"},
    {"l", "liter", "liters"},
    {"m", "meter", "meters"},
    {"n", "newton", "newton"},
    {"v", "volt", "volt"},
    {"w", "watt", "watt"},
    {"kg", "kilogram", "kilograms"},
    {"mg", "milligram", "milligrams"},
    {"kl", "kiloliter", "kiloliters"},
    {"ml", "milliliter", "milliliters"},
    {"km", "kilometer", "kilometers"},
    {"dm", "decimeter", "decimeters"},
    {"cm", "centimeter", "centimeters"},
    {"mm", "millimeter", "millimeters"},
    {"hz", "Hertz", "Hertz"},
    {"pa", "Pascal", "Pascal"},
    {"oz", "Ounce", "Ounce"},
    {"pt", "Pint", "Pint"},
    {"qt", "quart", "quart"},
    {"in", "inch", "inches"},
    {"ft", "foot", "feet"},
    {"kv", "kilovolt", "kilovolt"},
    {"kw", "kilowatt", "kilowatt"},
    {"mol", "mol", "mol"},
    {"atm", "atmosphere", "atmosphere"},
    {"cal", "calorie", "calories"},
    {"min", "minute", "minutes"},
    {"sec", "second", "seconds"},
    {"gal", "gallon", "gallons"},
    {"secs", "seconds", "seconds"},
};

bool is_decimal(const tn_window& window, size_t k) {
  return class_at(window, k) == token_class::decimal;
}

// A decimal is singular only if it starts with 0, and a whole number only if it is 1: 0.5 dollar,
// but 1.5 dollars and 0 dollars. Without a number the answer is false.
bool is_plural_amount(const tn_window& window, size_t k) {
  const std::string_view amount = number_at(window, k);
  return is_decimal(window, k) ? !amount.starts_with('0') : !amount.empty() && amount != "1";
}

// Accepts 1000 to 2999, written with four digits.
bool is_recent_year(const tn_window& window, size_t k) {
  const std::string_view digits = digits_at(window, k);
  return digits.size() == 4 && (digits[0] == '1' || digits[0] == '2');
}

// 1998-2005, 1998-12
size_t read_from_year(const entn_speaker& to) {
  // A month stays 0 unless token 2 has one or two digits, so 1998-12 is read as a month and
  // 1998-13 matches neither branch. The answer 0 is given before anything is said, a rule that the
  // other handlers here keep too.
  const int month = has_digits(to.window, 2, 1, 2) ? str_to_int(text_at(to.window, 2)) : 0;
  if (is_recent_year(to.window, 2)) {
    say_year(to, 0);
    say(to, "to");
    say_year(to, 2);
  } else if (month >= 1 && month <= 12) {
    say_year(to, 0);
    entn_read_month(to.ctx, to.normaliser, 2);
  } else {
    return 0;
  }
  return 3;
}

void say_goals(const entn_speaker& to, size_t k) {
  // Goes by the value and not the text, so 00 is nil as well.
  if (str_to_int(text_at(to.window, k)) == 0) return say(to, "nil");
  say_cardinal(to, k);
}

// 2-0, but not the sum 2-0=2
size_t read_score(const entn_speaker& to) {
  const tn_window& window = to.window;
  if (!has_digits(window, 0, 1, 3) || !has_digits(window, 2, 1, 3) ||
      is_symbol(window, 3, u'＝'_gbk)) {
    return 0;
  }
  say_goals(to, 0);
  // Equal scores name the number once: 1-1 is "one all" and 0-0 is "nil all", while 2-0 is "two to
  // nil".
  if (str_to_int(text_at(window, 0)) == str_to_int(text_at(window, 2))) {
    say(to, "all");
  } else {
    say(to, "to");
    say_goals(to, 2);
  }
  return 3;
}

// A number, without the commas between its thousands.
struct joined_number {
  char text[24] = {};
  size_t length = 0;
  size_t tokens = 0;
};

// Looks back at the comma, so k must be at least 1. A decimal fits only with three digits before
// its point, such as 234.5.
bool is_group_of_thousands(const tn_window& window, size_t k) {
  return is_symbol(window, k - 1, u'，'_gbk) &&
         (has_digits(window, k, 3, 3) ||
          (is_decimal(window, k) && text_at(window, k).find('.') == 3));
}

joined_number join_thousands(const tn_window& window) {
  joined_number number;
  if (!has_digits(window, 0, 1, 3) || !is_group_of_thousands(window, 2)) return number;
  // Numbers stand at even places with commas between them. For 1,234,567.8 the passes are at 0, 2
  // and 4 and give 1234567.8 over 5 tokens. A decimal group has to be the last, so the loop stops
  // after one.
  for (size_t k = 0; k == 0 || (is_group_of_thousands(window, k) && !is_decimal(window, k - 2));
       k += 2) {
    const std::string_view group = text_at(window, k);
    // Eight groups of three digits fill the 24 bytes exactly. A group that doesn't fit is left out
    // whole, and the token count covers only what was copied.
    if (group.size() > sizeof number.text - number.length) break;
    mem_copy(number.text + number.length, group.data(), group.size());
    number.length += group.size();
    number.tokens = k + 1;
  }
  return number;
}

const unit* unit_at(const tn_window& window, size_t k) {
  for (const unit& row : units) {
    if (is_word(window, k, row.letters)) return &row;
  }
  return nullptr;
}

// Answers the tokens covered: the unit, and the power of m2 or m3.
size_t read_unit(const entn_speaker& to, size_t k, const unit& measure, std::string_view number) {
  const std::string_view power = measure.letters == "m" ? digits_at(to.window, k + 1) : "";
  const bool has_power = power == "2" || power == "3";
  // The power is written after the unit but spoken before it: 5m2 ends in "square meters". Only
  // the letter m can have one.
  if (has_power) say(to, power == "2" ? "square" : "cubic");
  // Unlike amounts of money, a plain 0 takes the singular here, as do 0.5 and 1.
  say(to, number == "1" || number.starts_with('0') ? measure.singular : measure.plural);
  return has_power ? 2 : 1;
}

}  // namespace

size_t entn_currency(const entn_speaker& to) {
  const tn_window& window = to.window;
  const bool american = letters_at(window, 0) == "US" && is_symbol(window, 1, u'＄'_gbk);
  // The place of the number: 2 after the tokens US and the sign, 1 after a sign alone. The sign is
  // then always at amount - 1.
  const size_t amount = american ? 2 : 1;
  const auto* money = std::ranges::find(currencies, symbol_at(window, amount - 1), &currency::sign);
  if (money == std::end(currencies)) return 0;
  // An amount with a comma and another number after it, such as $1,000, is turned down before
  // anything is said.
  if (!digits_at(window, amount).empty() && is_symbol(window, amount + 1, u'，'_gbk) &&
      !number_at(window, amount + 2).empty()) {
    return 0;
  }

  size_t end = amount;
  bool plural = is_plural_amount(window, amount);
  if (!number_at(window, amount).empty()) {
    say_cardinal(to, end++);
    // In "$5 million" the blank is token 2 and the word is token 3, so 4 tokens are covered. The
    // magnitude makes the currency plural even after 1: "one million dollars".
    if (is_blank(window, end) && is_any_word(window, end + 1, magnitudes)) {
      say(to, text_at(window, end + 1));
      end += 2;
      plural = true;
    }
  }
  if (american) say_each(to, {"U", "S"});
  // The currency is spoken after the amount, although its sign is written first. A sign with no
  // number gives the singular and covers the sign alone.
  say(to, plural ? money->plural : money->singular);
  return end;
}

bool entn_ordinal_suffix_fits(const tn_window& window, size_t k) {
  const std::string_view digits = digits_at(window, k);
  if (digits.empty()) return false;
  const char last = digits.back();
  // A 1 in the tens place makes a teen, also in longer numbers: 11th, 12th and 113th take th,
  // while 23 does not.
  const bool is_teen = digits.size() > 1 && digits[digits.size() - 2] == '1';
  if (is_word(window, k + 1, "th")) return is_teen || last == '0' || last > '3';
  return (last == '1' && is_word(window, k + 1, "st")) ||
         (last == '2' && is_word(window, k + 1, "nd")) ||
         (last == '3' && is_word(window, k + 1, "rd"));
}

size_t entn_ordinal(const entn_speaker& to) {
  if (!entn_ordinal_suffix_fits(to.window, 0)) return 0;
  say_ordinal(to, 0);
  return 2;
}

size_t entn_scores_and_ranges(const entn_speaker& to) {
  const tn_window& window = to.window;
  // Covers only the dash, so the number after it is left to be matched next.
  if (is_symbol(window, 0, u'－'_gbk) && !number_at(window, 1).empty()) {
    say(to, "minus");
    return 1;
  }
  if (!is_symbol(window, 1, u'－'_gbk)) return 0;
  if (is_decimal(window, 0) && is_decimal(window, 2)) {
    say_cardinal(to, 0);
    say(to, "to");
    // The second decimal isn't covered: for 1.5-2.5 this says the first number and "to", and
    // matching goes on from 2.5.
    return 2;
  }
  return is_recent_year(window, 0) ? read_from_year(to) : read_score(to);
}

size_t entn_units(const entn_speaker& to) {
  const joined_number joined = join_thousands(to.window);
  const bool is_joined = joined.tokens > 1;
  const std::string_view number =
      is_joined ? std::string_view(joined.text, joined.length) : number_at(to.window, 0);
  const size_t end = is_joined ? joined.tokens : 1;
  const unit* measure = unit_at(to.window, end);
  // A plain number needs a unit to be taken here, but one with commas is read without a unit too,
  // so that its groups are spoken as one number.
  if (number.empty() || (!measure && !is_joined)) return 0;

  entn_send(to.ctx, to.normaliser, entn_reading::cardinal, number);
  // For 1,500kg the number covers 3 tokens and the unit 1, which gives 4; 5m2 gives 1 + 2.
  return measure ? end + read_unit(to, end, *measure, number) : end;
}

}  // namespace tts
