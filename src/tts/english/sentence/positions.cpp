/*
 * Answers questions about where a syllable, word or phone stands in a sentence, without changing
 * the sentence. A syllable's level describes the boundary after it, and a unit of some level runs
 * from behind one boundary at least that strong up to and including the syllable that carries the
 * next. Two scans, one to each end of the unit, supply most answers; the counts of stresses, marks
 * and phrases are then taken over the range they give. Ranges include both ends.
 */
#include "tts/english/sentence/positions.h"

#include <algorithm>

namespace tts {
namespace {

// The range names its last syllable, so one is added to form the end the library expects.
template <typename Test>
size_t count_in(const en_sentence& sentence, en_syllable_range range, Test test) {
  return std::count_if(sentence.syllables + range.first, sentence.syllables + range.last + 1, test);
}

bool is_stressed(const en_syllable& syllable) { return en_is_stressed(syllable.stress); }
// Only a mark of exactly 1 counts; other values are treated as unmarked.
bool is_marked(const en_syllable& syllable) { return syllable.mark == 1; }

bool is_inside(const en_sentence& sentence, size_t syllable) {
  return syllable > 0 && syllable < sentence.syllable_count - 1;
}

// The part of the unit up to the syllable, with the syllable itself included.
en_syllable_range unit_up_to(const en_sentence& sentence, size_t syllable, uint8_t level) {
  return {syllable - ens_syllables_from_unit_start(sentence, syllable, level), syllable};
}

size_t phrases_in(const en_sentence& sentence, size_t syllable, uint8_t level) {
  return ens_boundaries_in(sentence, ens_unit_around(sentence, syllable, level), en_level::phrase);
}

// Counts the phrase ends up to and including the syllable, and at least 1. In a unit of syllables
// 2 to 8 with phrase ends at 4 and 8, syllables 3 and 6 both give 1 and syllable 8 gives 2.
size_t phrase_index(const en_sentence& sentence, size_t syllable, uint8_t level) {
  const en_syllable_range before = unit_up_to(sentence, syllable, level);
  return std::max<size_t>(ens_boundaries_in(sentence, before, en_level::phrase), 1);
}

}  // namespace

// The first and last syllable of the sentence count as edges whatever level is stored, which also
// keeps the access to the syllable before in range.
uint8_t ens_level_before(const en_sentence& sentence, size_t syllable) {
  if (!is_inside(sentence, syllable)) return en_level::edge;
  return sentence.syllables[syllable - 1].level;
}

uint8_t ens_level_after(const en_sentence& sentence, size_t syllable) {
  if (!is_inside(sentence, syllable)) return en_level::edge;
  return sentence.syllables[syllable].level;
}

uint8_t ens_word_level_before(const en_sentence& sentence, size_t prosodic_word) {
  if (prosodic_word >= sentence.prosodic_word_count) return en_level::edge;
  return ens_level_before(sentence, sentence.prosodic_starts[prosodic_word]);
}

uint8_t ens_word_level_after(const en_sentence& sentence, size_t prosodic_word) {
  if (prosodic_word >= sentence.prosodic_word_count) return en_level::edge;
  // The list of starts has a closing entry, so even the last prosodic word finds its end in the
  // next one.
  return ens_level_after(sentence, sentence.prosodic_starts[prosodic_word + 1] - 1);
}

size_t ens_word_unit_span(const en_sentence& sentence, size_t prosodic_word) {
  if (prosodic_word >= sentence.prosodic_word_count) return 0;
  const size_t end = sentence.prosodic_starts[prosodic_word + 1];
  if (end == 0) return 0;
  // A pause that closes the word is a syllable of its own and is not counted. A word from 5 up to
  // 8 whose syllable 7 is a pause has a span of 2.
  const bool pause = en_is_marker(sentence.phones[sentence.syllables[end - 1].first_phone]);
  return end - sentence.prosodic_starts[prosodic_word] - (pause ? 1 : 0);
}

std::optional<bool> ens_word_ends_phrase(const en_sentence& sentence, size_t word) {
  // No answer is given for the last word or for a word without syllables, such as the empty
  // records behind a comma. Callers must keep that apart from a plain no.
  if (word + 1 >= sentence.word_count || sentence.words[word].syllable_count == 0) return {};
  return ens_level_after(sentence, sentence.words[word].last_syllable()) >= en_level::phrase;
}

std::optional<bool> ens_prosodic_word_ends_pause(const en_sentence& sentence,
                                                 size_t prosodic_word) {
  if (prosodic_word >= sentence.prosodic_word_count) return {};
  return ens_word_level_after(sentence, prosodic_word) >= en_level::pause;
}

// Gives 0 when the syllable itself ends the unit. Without a strong enough boundary the scan stops
// at the last syllable. From syllable 5, with the next such boundary after syllable 7, the answer
// is 2.
size_t ens_syllables_to_unit_end(const en_sentence& sentence, size_t syllable, uint8_t level) {
  size_t last = syllable;
  while (last + 1 < sentence.syllable_count && sentence.syllables[last].level < level) ++last;
  return last - syllable;
}

size_t ens_syllables_from_unit_start(const en_sentence& sentence, size_t syllable, uint8_t level) {
  // The boundary in front of a syllable is stored on the one before it, hence the look one back.
  size_t first = syllable;
  while (first > 0 && sentence.syllables[first - 1].level < level) --first;
  return syllable - first;
}

en_syllable_range ens_unit_around(const en_sentence& sentence, size_t syllable, uint8_t level) {
  return {syllable - ens_syllables_from_unit_start(sentence, syllable, level),
          syllable + ens_syllables_to_unit_end(sentence, syllable, level)};
}

size_t ens_unit_syllable_count(const en_sentence& sentence, size_t syllable, uint8_t level) {
  return ens_unit_around(sentence, syllable, level).size();
}

// Subtracts word indexes, so empty records between the two words are counted as well. From word 3,
// which carries a comma, to word 6 the answer is 4.
size_t ens_unit_word_count(const en_sentence& sentence, size_t syllable, uint8_t level) {
  const en_syllable_range unit = ens_unit_around(sentence, syllable, level);
  return ens_word_of_syllable(sentence, unit.last) - ens_word_of_syllable(sentence, unit.first) + 1;
}

size_t ens_boundaries_in(const en_sentence& sentence, en_syllable_range range, uint8_t level) {
  return count_in(sentence, range,
                  [level](const en_syllable& syllable) { return syllable.level >= level; });
}

// Finds the first word that ends beyond the syllable, so the words must lie in syllable order. A
// syllable behind them all gives word_count, which is not a valid index.
size_t ens_word_of_syllable(const en_sentence& sentence, size_t syllable) {
  const auto reaches = [syllable](const en_word& word) {
    return size_t{word.first_syllable} + word.syllable_count > syllable;
  };
  return std::find_if(sentence.words, sentence.words + sentence.word_count, reaches) -
         sentence.words;
}

std::optional<size_t> ens_syllable_of_phone(const en_sentence& sentence, size_t unit) {
  // A syllable's phones end where the next syllable starts, so the last one only serves as an end
  // and is never the answer.
  for (size_t i = 0; i + 1 < sentence.syllable_count; ++i) {
    const en_syllable* syllable = sentence.syllables + i;
    if (syllable[0].first_phone <= unit && unit < syllable[1].first_phone) return i;
  }
  return {};
}

uint8_t ens_syllable_vowel(const en_sentence& sentence, size_t syllable) {
  for (size_t i = sentence.syllables[syllable].first_phone; i < sentence.phone_count; ++i) {
    if (en_is_vowel(sentence.phones[i])) return sentence.phones[i];
  }
  return en_phone::none;
}

// The syllable itself is counted here and also in ens_stressed_after. In a phrase of syllables 4
// to 8 with stress on 5 and 7, syllable 7 gives 2 before and 1 after.
size_t ens_stressed_before(const en_sentence& sentence, size_t syllable) {
  return count_in(sentence, unit_up_to(sentence, syllable, en_level::phrase), is_stressed);
}

size_t ens_stressed_after(const en_sentence& sentence, size_t syllable) {
  const size_t last = syllable + ens_syllables_to_unit_end(sentence, syllable, en_level::phrase);
  return count_in(sentence, {syllable, last}, is_stressed);
}

size_t ens_marked_before(const en_sentence& sentence, size_t syllable) {
  return count_in(sentence, unit_up_to(sentence, syllable, en_level::phrase), is_marked);
}

size_t ens_marked_in_unit(const en_sentence& sentence, size_t syllable, uint8_t level) {
  return count_in(sentence, ens_unit_around(sentence, syllable, level), is_marked);
}

size_t ens_phrases_in_pause_unit(const en_sentence& sentence, size_t syllable) {
  return phrases_in(sentence, syllable, en_level::pause);
}

size_t ens_phrase_index_in_pause_unit(const en_sentence& sentence, size_t syllable) {
  return phrase_index(sentence, syllable, en_level::pause);
}

size_t ens_phrases_in_sentence(const en_sentence& sentence, size_t syllable) {
  return phrases_in(sentence, syllable, en_level::edge);
}

size_t ens_phrase_index_in_sentence(const en_sentence& sentence, size_t syllable) {
  return phrase_index(sentence, syllable, en_level::edge);
}

// Counts from 1 within the word, but gives 0 for a syllable that ends one. Three syllables give 1,
// 2 and 0, and a word of one syllable gives 0.
size_t ens_position_in_word(const en_sentence& sentence, size_t syllable) {
  if (syllable < en_syllable_margin || sentence.syllables[syllable].level >= en_level::word) {
    return 0;
  }
  return 1 + ens_syllables_from_unit_start(sentence, syllable, en_level::word);
}

// Answers the first phone behind the phrase that holds the unit, and sets the class of the
// phrase's end. The unit is first drawn inside the margins. If it falls on no real syllable, the
// adjusted unit comes back and the class keeps the caller's value.
size_t ens_phrase_of_phone(const en_sentence& sentence, size_t unit, uint8_t& phrase_end_class) {
  unit = std::max(std::min(unit, sentence.phone_count - en_unit_margin - 1), en_unit_margin);
  const std::optional<size_t> syllable = ens_syllable_of_phone(sentence, unit);
  if (!syllable || !sentence.is_real(*syllable)) return unit;
  const size_t last = ens_unit_around(sentence, *syllable, en_level::phrase).last;
  phrase_end_class = sentence.syllables[last].phrase_end_class;
  return sentence.syllables[last + 1].first_phone;
}

}  // namespace tts
