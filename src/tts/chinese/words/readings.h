// The characters and readings of the word area's syllables, and who may change a reading.
//
// Input may fix a reading outright, or fix only its phones. Rules and tables then merely offer
// theirs, through the functions here.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tts/chinese/lexicon/fixed_readings.h"
#include "tts/chinese/sentence/sentence.h"
#include "tts/core/runtime/strings.h"

namespace tts {

inline bool cn_is_chinese(const cn_word_area& area, size_t position) {
  return position < area.syllable_count && area.syllables[position].kind == cn_kind_chinese;
}

inline const char* cn_text_at(const cn_word_area& area, size_t position) {
  return area.text + area.syllables[position].text_offset;
}

// The text of the syllables from `first` up to `end`.
inline std::string_view cn_text_of(const cn_word_area& area, size_t first, size_t end) {
  const char* begin = cn_text_at(area, first);
  return {begin, std::max(begin, cn_text_at(area, end))};
}

// As a GBK number; 0 where the area has no Chinese syllable.
inline uint16_t cn_character(const cn_word_area& area, size_t position) {
  return cn_is_chinese(area, position) ? gbk_code({cn_text_at(area, position), 2}) : 0;
}

// The length of the lexical word that begins at a position: at least 1, so that every walk ends.
inline size_t cn_word_length(const cn_word_area& area, size_t position) {
  return static_cast<size_t>(std::max<int>(area.word_lengths[position], 1));
}

// The same for the word that the caller is told of.
inline size_t cn_group_length(const cn_word_area& area, size_t position) {
  const int8_t code = area.word_codes[position];
  return code > 0 ? std::max<size_t>(cn_code_length(code), 1) : 1;
}

inline cn_reading cn_reading_at(const cn_word_area& area, size_t position) {
  const cn_syllable& syllable = area.syllables[position];
  return {area.phones[syllable.first_unit], area.phones[syllable.first_unit + 1], syllable.tone};
}

inline void cn_set_reading(cn_word_area& area, size_t position, cn_reading reading) {
  cn_syllable& syllable = area.syllables[position];
  area.phones[syllable.first_unit] = reading.initial;
  area.phones[syllable.first_unit + 1] = reading.final;
  syllable.tone = reading.tone;
}

inline bool cn_has_flag(const cn_word_area& area, size_t position, uint16_t any_of) {
  return (area.flags[position] & any_of) != 0;
}

// Whether neither the phones nor the tone may change.
inline bool cn_is_wholly_fixed(const cn_word_area& area, size_t position) {
  return cn_has_flag(area, position, cn_flag_reading_fixed) &&
         !cn_has_flag(area, position, cn_flag_tone_open);
}

// A free reading is replaced. One whose tone is open takes the tone, if the phones agree.
inline void cn_offer_reading(cn_word_area& area, size_t position, cn_reading offered) {
  if (!cn_has_flag(area, position, cn_flag_reading_fixed)) {
    cn_set_reading(area, position, offered);
  } else if (cn_has_flag(area, position, cn_flag_tone_open)) {
    const cn_reading current = cn_reading_at(area, position);
    if (current.initial == offered.initial && current.final == offered.final) {
      area.syllables[position].tone = offered.tone;
    }
  }
}

inline cn_reading cn_decode_compact(uint16_t code) { return py_decode(py_expand_compact(code)); }

// Gives a built-in reading, if there is one, to a syllable whose own is free. Answers whether it
// did.
inline bool cn_take_built_in(cn_word_area& area, size_t position, uint16_t compact_code) {
  if (compact_code == no_fixed_reading || cn_has_flag(area, position, cn_flag_reading_fixed)) {
    return false;
  }
  cn_set_reading(area, position, cn_decode_compact(compact_code));
  return true;
}

}  // namespace tts
