// Where a syllable stands in a closed English sentence. The unit of level L around a syllable runs
// between the nearest boundaries of that level or more: 2 gives its word, 4 its phrase, 8 what lies
// between two pauses and 10 the sentence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "tts/english/sentence/sentence.h"

namespace tts {

// Both ends are included.
struct en_syllable_range {
  size_t first;
  size_t last;

  size_t size() const { return last - first + 1; }
};

// Outside the sentence every boundary is its edge.
uint8_t ens_level_before(const en_sentence& sentence, size_t syllable);
uint8_t ens_level_after(const en_sentence& sentence, size_t syllable);
uint8_t ens_word_level_before(const en_sentence& sentence, size_t prosodic_word);
uint8_t ens_word_level_after(const en_sentence& sentence, size_t prosodic_word);

// The syllables of a prosodic word, less a pause at its end.
size_t ens_word_unit_span(const en_sentence& sentence, size_t prosodic_word);

// Nothing for the last word and one without syllables, and for no prosodic word.
std::optional<bool> ens_word_ends_phrase(const en_sentence& sentence, size_t word);
std::optional<bool> ens_prosodic_word_ends_pause(const en_sentence& sentence, size_t prosodic_word);

size_t ens_syllables_to_unit_end(const en_sentence& sentence, size_t syllable, uint8_t level);
size_t ens_syllables_from_unit_start(const en_sentence& sentence, size_t syllable, uint8_t level);
en_syllable_range ens_unit_around(const en_sentence& sentence, size_t syllable, uint8_t level);
size_t ens_unit_syllable_count(const en_sentence& sentence, size_t syllable, uint8_t level);
size_t ens_unit_word_count(const en_sentence& sentence, size_t syllable, uint8_t level);

// How many syllables of a range have a boundary of that level or more after them.
size_t ens_boundaries_in(const en_sentence& sentence, en_syllable_range range, uint8_t level);

// The word count when no word has the syllable.
size_t ens_word_of_syllable(const en_sentence& sentence, size_t syllable);
std::optional<size_t> ens_syllable_of_phone(const en_sentence& sentence, size_t unit);

// The first vowel from the syllable's start on, or 0.
uint8_t ens_syllable_vowel(const en_sentence& sentence, size_t syllable);

// Within the phrase, counting the syllable itself.
size_t ens_stressed_before(const en_sentence& sentence, size_t syllable);
size_t ens_stressed_after(const en_sentence& sentence, size_t syllable);
size_t ens_marked_before(const en_sentence& sentence, size_t syllable);
size_t ens_marked_in_unit(const en_sentence& sentence, size_t syllable, uint8_t level);

size_t ens_phrases_in_pause_unit(const en_sentence& sentence, size_t syllable);
size_t ens_phrase_index_in_pause_unit(const en_sentence& sentence, size_t syllable);
size_t ens_phrases_in_sentence(const en_sentence& sentence, size_t syllable);
size_t ens_phrase_index_in_sentence(const en_sentence& sentence, size_t syllable);

// From 1 for a word's first syllable, but 0 for its last.
size_t ens_position_in_word(const en_sentence& sentence, size_t syllable);

// The unit after the phrase that has this one, and the class of that phrase's last syllable.
size_t ens_phrase_of_phone(const en_sentence& sentence, size_t unit, uint8_t& phrase_end_class);

}  // namespace tts
