// A segmented form taken apart into characters, each with the codes of its syllable.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzy_match {

// 0 to 55 are the phones of the cost table; the full-width digits and letters follow, up to 117.
using PhoneCode = int16_t;
constexpr PhoneCode last_phone = 55;
constexpr PhoneCode no_phone = -2;

// An initial and a final, a final alone, the code of a digit or letter, or nothing.
struct Syllable {
  std::array<PhoneCode, 2> slots{};
  uint8_t count = 0;

  std::span<const PhoneCode> codes() const { return {slots.data(), count}; }
};

struct Character {
  std::array<char, 2> bytes{};
  bool ends_word = false;
  Syllable syllable;

  std::string_view text() const { return {bytes.data(), bytes[1] != '\0' ? 2U : 1U}; }
};

// One record is meant to be filled again and again: it keeps its memory.
struct PhoneItem {
  std::vector<std::string> words;
  std::vector<Character> characters;
  int code_total = 0;  // Counts the codes of syllables that found no character, too.
};

// Rewrites "张///zhang1  三///san1" as "张/zhang1;三/san1;". Empty when a token lacks its "///".
std::string convert_ws_format(std::string_view form);

}  // namespace fuzzy_match
