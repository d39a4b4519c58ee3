// Cuts a telephone number into the groups in which it is said: 138 1234 5678.
//
// The number comes already read, one GBK character a digit. Group sizes count digits; a list of
// them is not terminated, and one entry for every two digits, rounded up, is always enough.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tts {

// Whether the numeral begins with one of the patterns: ASCII digits, ':' for any digit, and ';'
// between two patterns.
bool num_match_prefix(std::string_view numeral, std::string_view patterns);

// Splits a count into groups of 4 where it can and of 3 where it must; the last group takes what is
// left. Answers the number of groups, or 0 for a count of 5 or a list that is too short.
size_t num_split_groups(size_t digit_count, std::span<uint8_t> groups);

// Country code or carrier prefix, area or network code, then the rest with its short groups first.
// Answers the number of groups, or 0 when the list is too short.
size_t num_group_phone_digits(std::string_view numeral, std::span<uint8_t> groups);

}  // namespace tts
