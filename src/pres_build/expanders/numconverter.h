// The numbers 0 to 100 as digits and as Chinese numerals, each in its one usual spelling: 十五 and
// 二, never 一十五 or 两. Only read after construction, so any thread may ask.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "gbk_literal.h"
#include "support/counted_singleton.h"

namespace pres {

constexpr std::string_view digit_numerals[] = {"零"_gbk, "一"_gbk, "二"_gbk, "三"_gbk, "四"_gbk,
                                               "五"_gbk, "六"_gbk, "七"_gbk, "八"_gbk, "九"_gbk};

class numconverter {
 public:
  numconverter();

  // Null for any other text. The result lives as long as the converter.
  const char* to_digits(std::string_view numeral) const { return look_up(digits_, numeral); }
  const char* to_numeral(std::string_view digits) const { return look_up(numerals_, digits); }

 private:
  using table = std::map<std::string, std::string, std::less<>>;

  static const char* look_up(const table& spellings, std::string_view text);

  table digits_;    // By numeral.
  table numerals_;  // By digits.
};

inline constinit support::counted_singleton<numconverter> the_numconverter;

}  // namespace pres
