// Both tables are filled from the one rule by which such a number is spelled.
#include "pres_build/expanders/numconverter.h"

namespace pres {
namespace {

constexpr int largest_number = 100;

// Builds tens, then 十, then units: 25 gives 二十五. 100 is spelled apart, since its tens would be 10,
// past the last entry of digit_numerals.
std::string numeral_of(int number) {
  if (number == 100) return std::string("一百"_gbk);
  const int tens = number / 10;
  const int units = number % 10;
  std::string numeral;
  // A single ten is said without its 一: 15 gives 十五, not 一十五.
  if (tens > 1) numeral += digit_numerals[tens];
  if (tens > 0) numeral += "十"_gbk;
  // Zero units are named only when there are no tens: 0 gives 零, but 20 gives 二十.
  if (tens == 0 || units > 0) numeral += digit_numerals[units];
  return numeral;
}

}  // namespace

numconverter::numconverter() {
  for (int number = 0; number <= largest_number; ++number) {
    const std::string numeral = numeral_of(number);
    const std::string digits = std::to_string(number);
    digits_.emplace(numeral, digits);
    numerals_.emplace(digits, numeral);
  }
}

// The pointer is into the table's own string, so it holds only while that entry stays unchanged.
const char* numconverter::look_up(const table& spellings, std::string_view text) {
  const auto found = spellings.find(text);
  return found == spellings.end() ? nullptr : found->second.c_str();
}

}  // namespace pres
