// The tests of the rule tree that look into a token's text: patterns, month names and units.
#pragma once

#include <string_view>

#include "tts/core/normalise/rule_format.h"

namespace tts {

// `test` is one of the five from whole_text to last_bytes, and says which part of the token is held
// against the pattern in `operand`.
bool tn_match_pattern(tn_test test, tn_relation relation, std::string_view token,
                      std::string_view operand);

// For an English month name or its first three letters, in any case: the Chinese name, or the
// English one in full and in capitals. Empty for any other word.
std::string_view tn_month_word(std::string_view letters, bool in_english);

// The Chinese reading of a unit of measure; empty for any other word.
std::string_view tn_unit_word(std::string_view letters);

}  // namespace tts
