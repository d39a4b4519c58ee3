// Names for the labels of a speech model: phones in a SAMPA-style alphabet, languages and boundary
// levels. The analysis itself uses none of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tts {

inline constexpr size_t longest_phone_name = 5;

// Copies the second name of a spoken phone and answers its length; 0 for any other code. A phone
// without a name of its own in that alphabet keeps its first name.
size_t phn_second_name(unsigned code, char (&buffer)[longest_phone_name]);

// Both are empty for a number without a name.
std::string_view phn_language_name(unsigned language);
std::string_view phn_level_name(unsigned level);

// The digit that stands for a boundary level, or 0.
unsigned phn_level_digit(unsigned level);

// A second attribute, of seven bits, which only the codes below 10 have.
uint8_t phn_extra_byte(unsigned code);

}  // namespace tts
