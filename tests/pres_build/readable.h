// The builder works in GBK. Tests write and compare UTF-8, so that a failure can be read.
#pragma once

#include <string>
#include <string_view>

#include "support/text/conversion.h"
#include "support/text/list_text.h"
#include "support/text/strings.h"

namespace pres {

inline std::string gbk(std::string_view utf8) { return support::utf8_to_gbk(utf8); }
inline std::string utf8(std::string_view gbk) { return support::gbk_to_utf8(gbk); }

// A set of GBK texts as a set of UTF-8 ones. One that is no sound GBK shows as "(broken)".
inline support::text_set readable(const support::text_set& texts) {
  support::text_set result;
  for (const std::string& text : texts) {
    result.insert(gbk(utf8(text)) == text ? utf8(text) : "(broken)");
  }
  return result;
}

// The set of the words between blanks.
inline support::text_set words(std::string_view text) {
  std::vector<std::string> tokens;
  support::split_tokens(text, tokens, " ");
  return {tokens.begin(), tokens.end()};
}

}  // namespace pres
