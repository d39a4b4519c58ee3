// Enters Latin syllables, once their phones and first units are in place after the word area's
// last, in the area's lists.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "tts/chinese/sentence/sentence.h"

namespace tts {

inline std::span<cn_syllable> enw_new_syllables(cn_word_area& area, size_t count) {
  return {area.syllables + area.syllable_count, count};
}

// Makes `count` new syllables a word, whose text runs from `text_start` to `text_end`. A word code
// has four bits for the length, so a longer word becomes several, without an entry.
inline void enw_mark_word(cn_word_area& area, size_t count, size_t text_start, size_t text_end,
                          uint32_t entry) {
  constexpr size_t longest_word = 15;
  const size_t first = area.syllable_count;
  for (size_t done = 0; done < count; done += longest_word) {
    const size_t length = std::min(count - done, longest_word);
    cn_write_word(area.word_lengths, first + done, length, static_cast<int>(length));
    cn_write_word(area.word_codes, first + done, length, static_cast<int>(length));
    area.entry_references[first + done] = count <= longest_word ? entry : 0;
  }
  for (cn_syllable& syllable : enw_new_syllables(area, count)) syllable.text_offset = text_start;
  area.syllables[first + count].text_offset = text_end;
  cn_set_level(area, first, cn_level_word);
  cn_set_level(area, first + count, cn_level_word);
}

// Counts `count` new syllables in, with their phones.
inline void enw_take_syllables(cn_word_area& area, size_t count) {
  for (cn_syllable& syllable : enw_new_syllables(area, count)) {
    syllable.kind = cn_kind_latin;
    syllable.character_class = cn_class_latin;
    area.phone_total = area.syllables[area.syllable_count + 1].first_unit;
    std::fill(area.phone_syllables + syllable.first_unit, area.phone_syllables + area.phone_total,
              area.syllable_count++);
  }
}

}  // namespace tts
