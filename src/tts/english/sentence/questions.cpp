// A question is a reading of the sentence, an operand that says where to read, and a way to compare
// the reading with the tree's value. Operands are offsets, or two levels in the halves of a byte.
#include "tts/english/sentence/questions.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "tts/chinese/tables/phones.h"
#include "tts/chinese/tables/question_classes.h"
#include "tts/english/sentence/positions.h"
#include "tts/english/word/tags.h"

namespace tts {
namespace {

// A reading that no value matches, and the one for what lies outside the sentence.
constexpr int no_reading = -1;
// Doubles as the tree value that asks for such a place, as in is_set and enq_ask.
constexpr int outside = 255;

// Larger counts and distances read as 15, so at_most with 15 accepts them however large they are.
constexpr int largest_count = 15;

struct levels {
  uint8_t lower;
  uint8_t upper;
};

// The low half picks the lower level and the high half the upper one, a half of 0 standing for
// level 1. So 0x42 gives levels 2 and 4, words within a phrase, and 0x20 gives 1 and 2, syllables
// within a word.
levels levels_of(uint8_t operand) {
  constexpr uint8_t by_index[16] = {1, 0, 2, 3, 4, 0, 0, 0, 8, 0, 10};
  return {by_index[operand & 0x0F], by_index[operand >> 4]};
}

// What a question is asked about. A position before the sentence wraps round to one beyond it.
struct place {
  const en_sentence& sentence;
  size_t unit;
  size_t syllable;
  int offset;
  bool phone_mode;

  size_t first_phone() const { return sentence.syllables[syllable].first_phone; }
  // For the last real syllable this is the start of the first closing sentinel, so the sentence
  // must be closed.
  size_t end_phone() const { return sentence.syllables[syllable + 1].first_phone; }
  en_syllable_range around(uint8_t level) const {
    return ens_unit_around(sentence, syllable, level);
  }
  // The table keeps operands as signed bytes, so 0xA2 arrives as -94; the conversion to an
  // unsigned byte restores it.
  levels range() const { return levels_of(offset); }
};

// In phone mode the place asked about is the gap after the unit: around unit 10 the offsets -2 to
// 2 read unit 9, unit 10, the pause, unit 11 and unit 12. Otherwise offsets count from the unit
// itself.
int enq_phone_at(const place& at) {
  if (at.phone_mode) {
    const size_t unit = at.unit + at.offset + (at.offset < 0 ? 1 : 0);
    return enq_phone_for_question(at.sentence, unit, at.offset == 0);
  }
  // A phrase boundary right beside the unit reads as the pause instead of the phone across it. The
  // test is for that level exactly; at a stronger boundary the unit stored there is read.
  const bool break_after = at.offset == 1 && at.unit + 1 == at.end_phone() &&
                           ens_level_after(at.sentence, at.syllable) == en_level::phrase;
  const bool break_before = at.offset == -1 && at.unit == at.first_phone() &&
                            ens_level_before(at.sentence, at.syllable) == en_level::phrase;
  return enq_phone_for_question(at.sentence, at.unit + at.offset, break_after || break_before);
}

// A phrase break belongs to the syllable before it but is asked about as if it stood between two.
// After syllable 7 the offsets -2 to 2 therefore read syllable 6, syllable 7, a light stress,
// syllable 8 and syllable 9.
int enq_stress_at(const place& at) {
  const bool at_break = at.sentence.phones[at.unit] == en_phone::phrase_break;
  if (at_break && at.offset == 0) return en_stress::light;
  const size_t syllable = at.syllable + at.offset + (at_break && at.offset < 0 ? 1 : 0);
  if (syllable >= at.sentence.syllable_count) return en_stress::sentinel;
  return at.sentence.syllables[syllable].stress;
}

// Of phones 12 to 14 in a syllable, 12 gives H, 13 gives M and 14 gives T; a phone alone in its
// syllable gives A.
int position_letter(bool opens, bool closes) {
  if (opens) return closes ? 'A' : 'H';
  return closes ? 'T' : 'M';
}

int phone_position(const place& at) {
  return position_letter(at.unit == at.first_phone(), at.unit + 1 == at.end_phone());
}

// These count lower units within the upper unit, the syllable's own among them.
int index_from_start(const place& at) {
  // The range runs on to the end of the syllable's own lower unit, so that this unit's boundary is
  // counted. In a phrase of syllables 5 to 9 with words ending at 6 and 9, syllable 7 gives 2, the
  // second word.
  const en_syllable_range before{at.around(at.range().upper).first,
                                 at.around(at.range().lower).last};
  return static_cast<int>(ens_boundaries_in(at.sentence, before, at.range().lower));
}

int index_from_end(const place& at) {
  // Starting at the syllable is enough, as its own unit ends there or later. Syllable 7 of the
  // same phrase meets only the boundary after 9 and gives 1, the last word.
  const en_syllable_range after{at.syllable, at.around(at.range().upper).last};
  return static_cast<int>(ens_boundaries_in(at.sentence, after, at.range().lower));
}

int unit_position(const place& at) {
  return position_letter(index_from_start(at) == 1, index_from_end(at) == 1);
}

// Rounds ten times the share of the other units that come before this one, halves going up: 1 of 3
// gives 23 / 6 = 3, and 1 of 4 gives 24 / 8 = 3. The first unit reads 0 and the last 10. A unit
// with no others has no position, which also avoids a division by zero.
int position_in_tenths(const place& at) {
  const int before = index_from_start(at) - 1;
  const int others = before + index_from_end(at) - 1;
  return others > 0 ? (20 * before + others) / (2 * others) : no_reading;
}

// Turns to 1 at the syllable's first vowel and stays so for the phones after it.
int reached_vowel(const place& at) {
  const uint8_t* phones = at.sentence.phones;
  return std::any_of(phones + at.first_phone(), phones + at.unit + 1, en_is_vowel) ? 1 : 0;
}

int syllable_phones(const place& at) {
  // A neighbour across a pause is not read. The sentence's edges count as pauses here, which keeps
  // the index off the sentinels.
  const bool parted =
      (at.offset < 0 && ens_level_before(at.sentence, at.syllable) >= en_level::pause) ||
      (at.offset > 0 && ens_level_after(at.sentence, at.syllable) >= en_level::pause);
  if (parted) return no_reading;
  const en_syllable* syllable = at.sentence.syllables + at.syllable + at.offset;
  // The distance between two starts, so a break marker inserted after the syllable's phones is
  // counted with them.
  return syllable[1].first_phone - syllable[0].first_phone;
}

size_t prosodic_word(const place& at) { return at.sentence.syllable_prosodic_words[at.syllable]; }

int word_span(const place& at) {
  const size_t span = ens_word_unit_span(at.sentence, prosodic_word(at) + at.offset);
  // Left at 0, an empty span would pass every at_most.
  return span > 0 ? static_cast<int>(span) : no_reading;
}

int level_before(const place& at) { return ens_level_before(at.sentence, at.syllable); }
int level_after(const place& at) { return ens_level_after(at.sentence, at.syllable); }
int word_level_before(const place& at) {
  return ens_word_level_before(at.sentence, prosodic_word(at));
}
int word_level_after(const place& at) {
  return ens_word_level_after(at.sentence, prosodic_word(at));
}

// Of the syllables on one side in the phrase: how many are stressed or marked, and how far away the
// nearest of those is, 0 standing for none.
using syllable_test = bool (*)(const en_syllable&);
bool stressed(const en_syllable& syllable) { return en_is_stressed(syllable.stress); }
bool marked(const en_syllable& syllable) { return syllable.mark == 1; }

struct neighbours {
  int count = 0;
  int distance = 0;
};

// Walks away from the syllable until it leaves the phrase; a step below index 0 would wrap to a
// huge number and end the loop as well. If the syllables one and three steps away pass the test,
// the count is 2 and the distance 1.
neighbours look_along(const place& at, int step, syllable_test test) {
  const en_syllable_range phrase = at.around(en_level::phrase);
  neighbours found;
  int distance = 1;
  for (size_t i = at.syllable + step; i >= phrase.first && i <= phrase.last;
       i += step, ++distance) {
    if (test(at.sentence.syllables[i]) && found.count++ == 0) found.distance = distance;
  }
  return {std::min(found.count, largest_count), std::min(found.distance, largest_count)};
}

template <syllable_test Test, int Step>
int count_of(const place& at) {
  return look_along(at, Step, Test).count;
}

template <syllable_test Test, int Step>
int distance_to(const place& at) {
  return look_along(at, Step, Test).distance;
}

int vowel(const place& at) {
  return en_to_shared_phone(ens_syllable_vowel(at.sentence, at.syllable));
}

int mark_at(const place& at) {
  const size_t syllable = at.syllable + at.offset;
  // The sentinels have no mark of their own, so they must not read as unmarked.
  return at.sentence.is_real(syllable) ? at.sentence.syllables[syllable].mark : no_reading;
}

int phrase_end_class(const place& at) {
  uint8_t found = 0;
  ens_phrase_of_phone(at.sentence, at.unit + at.offset, found);
  return found;
}

// Stepping back from the first word wraps to a huge index, which the bound turns into null.
const en_word* word_at(const place& at) {
  const size_t word = ens_word_of_syllable(at.sentence, at.syllable) + at.offset;
  return word < at.sentence.word_count ? at.sentence.words + word : nullptr;
}

int spelled(const place& at) {
  const en_word* word = word_at(at);
  return word != nullptr && word->spelled ? 1 : 0;
}

// The boundaries of a level in the previous, this or the next phrase.
template <uint8_t Level>
int in_phrase(const place& at) {
  const en_syllable_range own = at.around(en_level::phrase);
  // The syllable just past either end of the phrase leads to its neighbour, even across a pause.
  // For a phrase of syllables 8 to 12 these are 7 and 13; if that one is a sentinel there is no
  // such phrase and the count is 0.
  const size_t syllable = at.offset < 0 ? own.first - 1 : at.offset > 0 ? own.last + 1 : own.first;
  if (!at.sentence.is_real(syllable)) return 0;
  const en_syllable_range phrase = ens_unit_around(at.sentence, syllable, en_level::phrase);
  return static_cast<int>(ens_boundaries_in(at.sentence, phrase, Level));
}

template <uint8_t Level>
int in_sentence(const place& at) {
  return static_cast<int>(ens_boundaries_in(at.sentence, at.around(en_level::edge), Level));
}

int tag_group(const place& at) {
  const en_word* word = word_at(at);
  return word != nullptr ? en_tag_group(word->tag) : outside;
}

bool equals(int reading, uint8_t value) { return reading == value; }
// A missing reading is -1 and would otherwise lie below every value.
bool at_most(int reading, uint8_t value) { return reading != no_reading && reading <= value; }
bool in_phone_class(int reading, uint8_t value) { return cnq_phone_class_member(reading, value); }
bool in_stress_class(int reading, uint8_t value) { return cnq_class_member(value, reading); }

// Values count from 1 in the order of the list, so 2 asks for a primary stress; 0 and values above
// 4 match nothing.
bool is_stress(int reading, uint8_t value) {
  constexpr uint8_t codes[] = {en_stress::light, en_stress::primary, en_stress::secondary,
                               en_stress::monosyllable};
  return value >= 1 && value <= std::size(codes) && reading == codes[value - 1];
}

// Both ends are included: 0x42 accepts a boundary of level 2 up to 4.
bool in_levels(int reading, uint8_t value) {
  return reading >= levels_of(value).lower && reading <= levels_of(value).upper;
}

bool in_tenths(int reading, uint8_t value) {
  // As a range this would run from 14 to 14, which no position reaches, so it is free to ask for a
  // unit that stands alone.
  constexpr uint8_t only_unit = 238;
  if (reading == no_reading) return value == only_unit;
  // The halves are plain numbers here, not indexes of levels: 0x73 accepts 3 to 7 tenths.
  return reading >= (value & 0x0F) && reading <= value >> 4;
}

bool is_set(int reading, uint8_t value) {
  // Only zero or not zero counts, so a class of 2 matches a value of 1.
  return reading == no_reading ? value == outside : (reading != 0) == (value != 0);
}

// What a question makes of a unit that is no phone: it reads all the same, or says yes to one
// value.
enum class off_phones : uint8_t { reads, is_zero, is_outside };

struct question {
  // Null marks a number that has no question.
  int (*read)(const place&) = nullptr;
  bool (*compare)(int reading, uint8_t value) = nullptr;
  int8_t operand = 0;
  off_phones otherwise = off_phones::is_outside;
};

// Indexed by question number. It is filled while compiling, so a slot past the end stops the
// build, but a slot given twice silently keeps the later question.
constexpr auto questions = [] {
  std::array<question, 112> table{};
  // Gives the slots from `slot` on one question each, with these operands.
  const auto add = [&](size_t slot, std::initializer_list<int> operands, auto read, auto compare,
                       off_phones otherwise = off_phones::is_outside, size_t stride = 1) {
    for (const int operand : operands) {
      table[slot] = {read, compare, static_cast<int8_t>(operand), otherwise};
      slot += stride;
    }
  };
  using enum off_phones;
  add(2, {-1, 0, 1}, enq_phone_at, equals, reads);
  add(5, {-1, 0, 1}, enq_phone_at, in_phone_class, reads);
  // Slots follow the order of the operands: 8 asks about two syllables back, 10 about this one and
  // 12 about two syllables on.
  add(8, {-2, -1, 0, 1, 2}, enq_stress_at, is_stress, reads);
  add(13, {-1, 0, 1}, enq_stress_at, in_stress_class, reads);
  add(19, {0}, phone_position, equals, is_zero);
  add(20, {0x20, 0x42, 0xA2, 0xA4}, unit_position, equals);
  add(26, {0x40, 0x42, 0xA2, 0xA4}, index_from_start, at_most);
  add(30, {0x40, 0x42, 0xA2, 0xA4}, index_from_end, at_most);
  add(36, {0}, reached_vowel, equals);
  add(47, {-2, 2}, enq_stress_at, in_stress_class, reads);
  add(49, {0x40, 0xA0}, unit_position, equals);
  add(51, {0x20}, index_from_start, at_most);
  add(52, {0x20}, index_from_end, at_most);
  add(53, {-1, 0, 1}, syllable_phones, at_most);
  add(56, {-1, 0, 1}, word_span, at_most);
  add(59, {0}, level_before, in_levels);
  add(60, {0}, level_after, in_levels);
  add(61, {0}, word_level_before, in_levels);
  add(62, {0}, word_level_after, in_levels);
  add(63, {0x40, 0xA0, 0x42, 0xA2}, position_in_tenths, in_tenths);
  add(67, {0}, count_of<stressed, -1>, at_most);
  add(68, {0}, count_of<stressed, 1>, at_most);
  add(69, {0}, distance_to<stressed, -1>, at_most);
  add(70, {0}, distance_to<stressed, 1>, at_most);
  add(71, {0}, vowel, equals, is_zero);
  add(72, {0}, vowel, in_phone_class, is_zero);
  add(73, {-2, -1, 0, 1, 2}, mark_at, is_set);
  add(78, {-2, -1, 0, 1, 2}, phrase_end_class, is_set);
  add(83, {0x40}, count_of<marked, -1>, at_most);
  add(84, {0x40}, count_of<marked, 1>, at_most);
  add(85, {0x40}, distance_to<marked, -1>, at_most);
  add(86, {0x40}, distance_to<marked, 1>, at_most);
  add(87, {0}, spelled, equals, is_zero);
  add(89, {-2, 2}, enq_phone_at, equals, reads);
  add(91, {-2, 2}, enq_phone_at, in_phone_class, reads);
  // The stride of 2 interleaves two comparisons of the same reading: equals takes 93, 95 and 97,
  // and at_most takes 94, 96 and 98.
  add(93, {-1, 0, 1}, in_phrase<en_level::syllable>, equals, is_outside, 2);
  add(94, {-1, 0, 1}, in_phrase<en_level::syllable>, at_most, is_outside, 2);
  add(99, {-1, 0, 1}, in_phrase<en_level::word>, equals, is_outside, 2);
  add(100, {-1, 0, 1}, in_phrase<en_level::word>, at_most, is_outside, 2);
  add(105, {0}, in_sentence<en_level::word>, equals);
  add(106, {0}, in_sentence<en_level::word>, at_most);
  add(107, {0}, in_sentence<en_level::phrase>, equals);
  add(108, {0}, in_sentence<en_level::phrase>, at_most);
  add(109, {-1, 0, 1}, tag_group, equals);
  return table;
}();

}  // namespace

bool enq_ask(question_ctx& context, uint8_t number) {
  if (number >= questions.size()) return false;
  const question& asked = questions[number];
  const auto& sentence = *static_cast<const en_sentence*>(context.sentence);
  // Written before the checks below, so the context changes even when the answer is no.
  context.offset = asked.operand;
  if (asked.read == nullptr || context.unit >= sentence.phone_count) return false;

  // The syllable given must be the one mapped to the unit, so the maps of ens_close_sentence have
  // to be in place. A context whose two positions disagree is treated like a marker.
  const bool on_phone = en_is_phone(sentence.phones[context.unit]) &&
                        context.syllable == sentence.phone_syllables[context.unit];
  if (!on_phone && asked.otherwise != off_phones::reads) {
    return context.operand == (asked.otherwise == off_phones::is_zero ? 0 : outside);
  }
  const place at{sentence, context.unit, context.syllable, context.offset, context.mode != 0};
  // The operand in the context is the tree's value; the one in the table has already gone into the
  // place as its offset.
  return asked.compare(asked.read(at), context.operand);
}

uint8_t enq_phone_for_question(const en_sentence& sentence, size_t unit, bool at_pause) {
  // Indexed by distance from en_phone::head, so the order must stay that of the marker phones.
  constexpr uint8_t marker_codes[] = {phone_head, phone_tail, phone_edge, phone_pause};
  if (at_pause) return phone_pause;
  // Also catches positions before the sentence, which have wrapped to huge numbers.
  if (unit >= sentence.phone_count) return phone_none;
  const uint8_t phone = sentence.phones[unit];
  return en_is_marker(phone) ? marker_codes[phone - en_phone::head] : en_to_shared_phone(phone);
}

// Stays put when the boundary already lies before this syllable, and stops at 0 if none is found.
uint8_t enq_prev_boundary(const en_sentence& sentence, uint8_t syllable, uint8_t level) {
  while (syllable > 0 && ens_level_before(sentence, syllable) < level) --syllable;
  return syllable;
}

// The limit also keeps the byte from wrapping round to 0.
uint8_t enq_next_boundary(const en_sentence& sentence, uint8_t syllable, uint8_t level) {
  while (syllable < no_syllable && ens_level_after(sentence, syllable) < level) ++syllable;
  return syllable;
}

}  // namespace tts
