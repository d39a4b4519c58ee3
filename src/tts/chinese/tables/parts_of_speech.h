// The Chinese parts of speech: numbers inside the engine, letters in packs and in results.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tts {

// The ones that rules of the engine single out.
enum : uint8_t {
  pos_none = 0,
  pos_adverb = 3,
  pos_noun = 6,
  pos_place = 10,
  pos_particle = 12,
  pos_verb = 13,
  pos_person = 20,
  pos_other = 21,  // 'x' in a tag list; it has no letter in results
};

// The letters of the numbers 1 to 20.
inline constexpr std::string_view pos_letters = "acdfmn|pqstuvhkorRy}";

// Both answer 0 for what is not among them.
constexpr char cnlex_pos_letter(unsigned number) {
  return number >= 1 && number <= pos_letters.size() ? pos_letters[number - 1] : '\0';
}

constexpr uint8_t cnlex_pos_number(char letter) {
  const size_t index = pos_letters.find(letter);
  return index == std::string_view::npos ? 0 : static_cast<uint8_t>(index + 1);
}

// The part of speech of a letter in a tag list or a domain dictionary: a noun when in doubt.
constexpr uint8_t cnlex_map_tag_letter(char letter) {
  if (letter == 'x') return pos_other;
  const uint8_t number = cnlex_pos_number(letter);
  return number != 0 ? number : uint8_t{pos_noun};
}

// The trigram model knows fewer classes than there are numbers. Class 0 stands before and after a
// text, and `pos_class_count` for a number that the model lacks.
inline constexpr size_t pos_class_count = 14;

constexpr size_t pos_class(unsigned number) {
  switch (cnlex_pos_letter(number)) {
    case 'k':
    case 'r':
      return cnlex_pos_number('n');
    case 'R':
    case '}':
      return cnlex_pos_number('|');
    default:
      return number < pos_class_count ? number : pos_class_count;
  }
}

}  // namespace tts
