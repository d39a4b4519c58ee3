// Mandarin readings that are built into the engine, because they depend on the role of a character
// and not on a pack. Characters are given as GBK numbers, and readings answered as compact codes.
#pragma once

#include <cstdint>

namespace tts {

inline constexpr uint16_t no_fixed_reading = 0xFFFF;

// As a surname, and in a given name.
uint16_t cnlex_fixed_reading_first(uint16_t character);
uint16_t cnlex_fixed_reading_next(uint16_t character);

// As a word of its own in a text of names and places.
uint16_t cnlex_single_reading(uint16_t character);

// In Taiwan.
uint16_t cnlex_regional_reading(uint16_t character);

// Of the first character of a word that begins with these two and has this part of speech.
uint16_t poly_place_name(uint16_t first, uint16_t second, uint8_t pos);

// Characters outside GB2312 reach the lexicon under private codes, whose second byte is this.
inline constexpr uint8_t private_character_mark = 0xFF;

// Replaces a private code by the two bytes that it stands for.
void cnlex_reveal_private_character(char* character);

}  // namespace tts
