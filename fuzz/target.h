// What a fuzz target defines. It states what must hold with GoogleTest's EXPECT macros; the first
// that fails ends the run as a find.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

void run(std::string_view input);

// Sound inputs to start from, and pieces of syntax that mutation would be slow to find.
std::vector<std::string> seeds();
std::vector<std::string> tokens();

// The texts between the blanks, which is how tokens are listed.
std::vector<std::string> split(std::string_view list, char separator = ' ');

// These take from the front of the input. One that has run out gives zero, or an empty text.
uint8_t take_byte(std::string_view& input);
std::string take_text(std::string_view& input);  // Up to a zero byte, which is dropped.

}  // namespace fuzz
