// Each question is a function of the place asked about, a fixed operand from the table at the end,
// and the value that the tree supplies.
#include "tts/chinese/sentence/questions.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "tts/chinese/tables/phones.h"
#include "tts/chinese/tables/question_classes.h"

namespace tts {
namespace {

// What a question gets to see. cnq_ask checks that the unit exists and that another syllable
// follows before any answer runs, so own() and a look at the next syllable need no check.
// Neighbouring phones and tones may be missing and come back empty.
struct place {
  const cn_sentence& sentence;
  int unit;
  uint8_t syllable;
  int operand;
  uint8_t value;

  std::optional<uint8_t> phone(int offset = 0) const {
    const int at = unit + offset;
    if (at < 0 || at >= sentence.phone_count) return std::nullopt;
    return sentence.phones[at];
  }

  std::optional<uint8_t> tone(int offset) const {
    const int at = syllable + offset;
    if (at < 0 || at >= sentence.syllable_count) return std::nullopt;
    return sentence.syllables[at].tone;
  }

  const cn_syllable& own() const { return sentence.syllables[syllable]; }
  // A syllable's level is the boundary before it, so the boundary after it is the level of the
  // next one, or 0 when there is none.
  uint8_t before(size_t index) const { return sentence.syllables[index].level; }
  uint8_t after(size_t index) const {
    return index + 1 < sentence.syllable_count ? before(index + 1) : 0;
  }
  uint8_t first_of(uint8_t level) const { return cnq_prev_boundary(sentence, syllable, level); }
  uint8_t last_of(uint8_t level) const { return cnq_next_boundary(sentence, syllable, level); }
  // Both ends count: a stretch from syllable 4 to 6 has size 3.
  int size_of(uint8_t level) const { return last_of(level) - first_of(level) + 1; }

  // An operand may be a pair of levels.
  uint8_t inner() const { return operand & 0xF; }
  uint8_t outer() const { return operand >> 4 & 0xF; }
};

// The inner level takes the low four bits and the outer the next four, so both must be below 16:
// levels(2, 10) is 162. A plain level such as 4 reads as an inner level with outer 0.
constexpr int levels(int inner, int outer) { return outer << 4 | inner; }

// A pause counts as a syllable without a tone, after the one that it belongs to.
std::optional<uint8_t> cnq_tone_at(const place& at) {
  // A pause carries the number of the syllable it follows, so offsets ahead are already right.
  // Backwards they shift by one: from a pause, -1 is the tone of its own syllable and -2 that of
  // the syllable before.
  if (at.phone() != phone_pause || at.operand > 0) return at.tone(at.operand);
  return at.operand == 0 ? uint8_t{0} : at.tone(at.operand + 1);
}

// Head, middle, tail, or alone.
uint8_t position_letter(bool is_first, bool is_last) {
  if (is_first) return is_last ? 'A' : 'H';
  return is_last ? 'T' : 'M';
}

// The stretches of the inner level up to the syllable's own, and from it on, within the outer
// level.
int count_up_to(const place& at) {
  int count = 1;
  // Hops from the start of one stretch to the start of the one before until a boundary reaches the
  // outer level. With inner 2, outer 4 and levels 4, 0, 2, 0, 2 on syllables 2 to 6, syllable 6
  // gives starts 6, 4 and 2, so the count is 3. The test for 0 keeps first - 1 from wrapping.
  for (uint8_t first = at.first_of(at.inner()); first > 0 && at.before(first) < at.outer();
       ++count) {
    first = cnq_prev_boundary(at.sentence, first - 1, at.inner());
  }
  return count;
}

int count_from(const place& at) {
  int count = 1;
  // Mirrors count_up_to. The bound is needed because after() answers 0 behind the last syllable,
  // which would never reach the outer level and would keep the loop going.
  for (uint8_t last = at.last_of(at.inner());
       last + 1 < at.sentence.syllable_count && at.after(last) < at.outer(); ++count) {
    last = cnq_next_boundary(at.sentence, last + 1, at.inner());
  }
  return count;
}

// Sums up the boundaries on both sides of the syllable.
uint8_t level_context(const place& at) {
  const uint8_t before = at.before(at.syllable);
  const uint8_t after = at.after(at.syllable);
  // The tests run from the strongest boundary to the weakest, so their order matters, and the
  // results lie between 1 and 10. Away from the edges, a word boundary on both sides gives 9, only
  // after gives 7, only before gives 6, and none gives 8.
  if (before >= cn_level_edge) {
    if (after >= cn_level_edge) return at.own().kind == cn_kind_chinese ? 3 : 10;
    if (after < cn_level_word) return at.sentence.syllable_count <= 3 ? 4 : 1;
    return 10;
  }
  if (after >= cn_level_edge) return 2;
  if (after >= cn_level_phrase) return 5;
  if (after >= cn_level_word) return before >= cn_level_word ? 9 : 7;
  if (before >= cn_level_phrase) return 4;
  return before >= cn_level_word ? 6 : 8;
}

// The unit after the syllable's last, a pause included.
int end_of_syllable(const place& at) { return at.sentence.syllables[at.syllable + 1].first_unit; }

bool is_bare_final(const place& at) {
  // The current phone is known to exist, but the one before must be tested before it is read.
  return phn_is_vowel(*at.phone()) && at.phone(-1) && !phn_is_consonant(*at.phone(-1));
}

bool is_sonorant_ahead(const place& at) {
  // Here the tree's value is the distance to look ahead, not something to compare with.
  const auto phone = at.phone(at.value);
  return phone && phn_vowel_kind(*phone) == vowel_kind::chinese_sonorant;
}

// A missing phone equals no value, so a place outside the sentence answers no.
bool phone_is(const place& at) { return at.phone(at.operand) == at.value; }

bool phone_in_class(const place& at) {
  const auto phone = at.phone(at.operand);
  return phone && cnq_phone_class_member(*phone, at.value);
}

bool tone_is(const place& at) { return cnq_tone_at(at) == at.value; }

bool tone_in_class(const place& at) {
  const auto tone = cnq_tone_at(at);
  return tone && cnq_class_member(at.value, *tone);
}

// The low four bits hold the first tone and the high four the second. A value below 16 asks for
// the same tone twice: 3 means 3 then 3, while 67 (4 * 16 + 3) means 3 then 4.
bool tone_pair_is(const place& at) {
  const auto first = at.tone(at.operand);
  const auto second = at.tone(at.operand + 1);
  const unsigned wanted_second = at.value < 16 ? at.value : at.value >> 4;
  return at.phone() != phone_pause && first && second && (*first & 0xF) == (at.value & 0xF) &&
         (*second & 0xFU) == wanted_second;
}

bool level_context_is(const place& at) {
  constexpr size_t first_group = 128;
  // Values from 128 on ask for a group: 128 matches contexts 1, 4 and 6, and 130 matches 1 and 4.
  // The shorter rows are filled up with 0, which level_context never returns.
  constexpr uint8_t groups[][3] = {{1, 4, 6}, {2, 5, 7}, {1, 4}, {2, 5}};
  if (at.value < first_group) return level_context(at) == at.value;
  const size_t group = at.value - first_group;
  return group < std::size(groups) && std::ranges::count(groups[group], level_context(at)) != 0;
}

bool phone_position_is(const place& at) {
  const int first = at.own().first_unit;
  int last = end_of_syllable(at) - 1;
  // A unit outside its syllable's range has no position, and only the value 0 matches that.
  if (at.unit < first || at.unit > last) return at.value == 0;
  if (at.sentence.phones[last] == phone_pause) {
    // The pause answers as the last real phone does. With phones at 10 and 11 and a pause at 12,
    // unit 10 is H and both 11 and 12 are T; with one phone and a pause, both are A.
    if (at.unit == last) return at.value == position_letter(last == first + 1, true);
    --last;
  }
  return at.value == position_letter(at.unit == first, at.unit == last);
}

// No level is below 0, so with inner level 0 each syllable is a stretch of its own; with levels(0,
// 2) this asks where the syllable stands between boundaries of level 2 or higher.
bool stretch_position_is(const place& at) {
  return at.value == position_letter(at.before(at.first_of(at.inner())) >= at.outer(),
                                     at.after(at.last_of(at.inner())) >= at.outer());
}

bool size_at_most(const place& at) { return at.size_of(at.inner()) <= at.value; }
bool size_at_least(const place& at) { return at.size_of(at.inner()) >= at.value; }

bool size_between(const place& at) {
  const int size = at.size_of(at.inner());
  // The low four bits are the least size and the high four the greatest: 130 (8 * 16 + 2) accepts
  // 2 to 8.
  return size >= (at.value & 0xF) && size <= at.value >> 4;
}

bool count_up_to_at_most(const place& at) { return count_up_to(at) <= at.value; }
bool count_from_at_most(const place& at) { return count_from(at) <= at.value; }

bool pos_is(const place& at) { return at.own().pos == at.value; }

bool pos_in_range(const place& at) {
  // The tree's value picks a row, and both ends belong to it. Rows overlap on purpose of the
  // lookup: row 0 spans rows 1 to 5, and row 6 spans rows 7 to 9. The last row matches only 0.
  constexpr uint8_t ranges[][2] = {{22, 42}, {22, 24}, {25, 30}, {31, 34}, {36, 39}, {40, 42},
                                   {43, 53}, {43, 45}, {46, 50}, {51, 52}, {54, 55}, {0, 0}};
  return at.value < std::size(ranges) && at.own().pos >= ranges[at.value][0] &&
         at.own().pos <= ranges[at.value][1];
}

// Of a syllable that is not Mandarin: whether the phone is its nucleus or comes after it.
bool follows_nucleus_is(const place& at) {
  // A pause is judged by the phone before it.
  const int offset = at.phone() == phone_pause ? -1 : 0;
  if (at.phone(offset).value_or(phone_none) < english_phones.first) return false;
  int nucleus = at.own().first_unit;
  while (nucleus < end_of_syllable(at) && !phn_is_vowel(at.sentence.phones[nucleus])) ++nucleus;
  // If the syllable has no vowel, the search ends at the next syllable's first unit, so its phones
  // all count as before the nucleus.
  return (at.unit + offset >= nucleus ? 1 : 0) == at.value;
}

bool before_is(const place& at) { return at.before(at.syllable) == at.value; }
bool before_at_most(const place& at) { return at.before(at.syllable) <= at.value; }
bool after_is(const place& at) { return at.after(at.syllable) == at.value; }
bool after_at_most(const place& at) { return at.after(at.syllable) <= at.value; }

// Asks one of those four about the first or the last syllable of a Latin word.
template <bool (*Question)(const place&), uint8_t (place::*End)(uint8_t) const>
bool of_latin_word(const place& at) {
  // Builds a second place that differs only in its syllable, moved to the word's first or last
  // one. The kind is checked on the original syllable.
  return at.own().kind == cn_kind_latin &&
         Question({at.sentence, at.unit, (at.*End)(cn_level_word), at.operand, at.value});
}

bool break_byte_is(const place& at) { return at.sentence.break_bytes[at.syllable] == at.value; }
bool stress_mark_is(const place& at) { return at.own().stress_mark == at.value; }

struct question_slot {
  uint8_t number;
  bool (*answer)(const place&);
  int operand = 0;
  bool holds_at_edge = false;  // whether the answer may be yes on the sentence's edge
};

constexpr question_slot questions[] = {
    {0, is_bare_final},
    {1, is_sonorant_ahead},
    {2, phone_is, -1, true},
    {3, phone_is, 0, true},
    {4, phone_is, 1, true},
    {5, phone_in_class, -1, true},
    {6, phone_in_class, 0, true},
    {7, phone_in_class, 1, true},
    {8, tone_is, -2},
    {9, tone_is, -1},
    {10, tone_is, 0},
    {11, tone_is, 1},
    {12, tone_is, 2},
    {13, tone_in_class, -1},
    {14, tone_in_class, 0},
    {15, tone_in_class, 1},
    {16, tone_pair_is, 0},
    {17, tone_pair_is, -1},
    {18, level_context_is},
    {19, phone_position_is},
    {20, stretch_position_is, levels(0, 2)},
    {21, stretch_position_is, levels(2, 4)},
    {22, stretch_position_is, levels(2, 10)},
    {23, stretch_position_is, levels(4, 10)},
    {24, size_at_most, 4},
    {25, size_at_most, 10},
    {26, count_up_to_at_most, levels(0, 4)},
    {27, count_up_to_at_most, levels(2, 4)},
    {28, count_up_to_at_most, levels(2, 10)},
    {29, count_up_to_at_most, levels(4, 10)},
    {30, count_from_at_most, levels(0, 4)},
    {31, count_from_at_most, levels(2, 4)},
    {32, count_from_at_most, levels(2, 10)},
    {33, count_from_at_most, levels(4, 10)},
    {34, pos_is},
    {35, pos_in_range},
    {36, follows_nucleus_is, 0, true},
    {37, before_is},
    {38, before_at_most},
    {39, after_is},
    {40, after_at_most},
    {41, of_latin_word<before_is, &place::first_of>},
    {42, of_latin_word<before_at_most, &place::first_of>},
    {43, of_latin_word<after_is, &place::last_of>},
    {44, of_latin_word<after_at_most, &place::last_of>},
    {45, size_between, 10},
    {46, size_at_least, 10},
    {47, tone_in_class, -2},
    {48, tone_in_class, 2},
    {49, stretch_position_is, levels(0, 4)},
    {50, stretch_position_is, levels(0, 10)},
    {51, count_up_to_at_most, levels(0, 2)},
    {52, count_from_at_most, levels(0, 2)},
    {87, break_byte_is, 0, true},
    {88, stress_mark_is},
};
// cnq_ask finds a slot by binary search, so an entry out of order has to stop the build.
static_assert(std::ranges::is_sorted(questions, {}, &question_slot::number));

}  // namespace

bool cnq_ask(question_ctx& question, uint8_t number) {
  const auto* slot = std::ranges::lower_bound(questions, number, {}, &question_slot::number);
  // The search yields the first slot not below the number, so a gap must be caught here: 60 lands
  // on slot 87.
  if (slot == std::end(questions) || slot->number != number) return false;
  // The question gets the operand narrowed to eight signed bits. The place below takes the slot's
  // full int instead, because a pair such as 162 doesn't fit.
  question.offset = static_cast<int8_t>(slot->operand);

  const auto& sentence = *static_cast<const cn_sentence*>(question.sentence);
  const place at{sentence, question.unit, question.syllable, slot->operand, question.operand};
  // The answers rely on this check: they read the current phone and the next syllable without
  // testing for them.
  if (!at.phone() || at.syllable + 1 >= sentence.syllable_count) return false;
  return (slot->holds_at_edge || at.phone() != phone_edge) && slot->answer(at);
}

uint8_t cnq_phone_for_question(const cn_sentence& sentence, size_t unit) {
  return unit < sentence.phone_count ? sentence.phones[unit] : phone_none;
}

// Stops at syllable 0 whatever its level. An index outside the sentence comes back unchanged, so
// no level is read for it.
uint8_t cnq_prev_boundary(const cn_sentence& sentence, uint8_t syllable, uint8_t level) {
  if (syllable >= sentence.syllable_count) return syllable;
  while (syllable > 0 && sentence.syllables[syllable].level < level) --syllable;
  return syllable;
}

uint8_t cnq_next_boundary(const cn_sentence& sentence, uint8_t syllable, uint8_t level) {
  while (syllable + 1 < sentence.syllable_count && sentence.syllables[syllable + 1].level < level) {
    ++syllable;
  }
  return syllable;
}

uint8_t cnq_word_start(const cn_sentence& sentence, uint8_t syllable, int offset) {
  // An int, because the step back from a stretch that starts at syllable 0 gives -1. The margin is
  // copied into an int as well, so that the comparison stays signed and catches it.
  int inside = syllable;
  // Steps just outside the word around the syllable, and the last line then finds where that
  // neighbour begins. If the word covers 5 to 7, the step lands on 4 for the word before and on 8
  // for the word after.
  if (offset < 0) inside = cnq_prev_boundary(sentence, syllable, cn_level_word) - 1;
  if (offset > 0) inside = cnq_next_boundary(sentence, syllable, cn_level_word) + 1;
  const int margin = cn_margin;
  if (inside < margin || inside + margin >= sentence.syllable_count) return no_syllable;
  return cnq_prev_boundary(sentence, static_cast<uint8_t>(inside), cn_level_word);
}

unsigned cnq_relative_position(const cn_sentence& sentence, uint8_t syllable, uint8_t inner,
                               uint8_t outer, unsigned scale) {
  if (syllable >= sentence.syllable_count) return 0;
  // The counts look only at the syllable and the two levels, so the unit and the value can be 0.
  const place at{sentence, 0, syllable, levels(inner, outer), 0};
  const auto before = static_cast<unsigned>(count_up_to(at) - 1);
  const auto after = static_cast<unsigned>(count_from(at) - 1);
  // The third of five stretches has two before and two after, so a scale of 10 gives 2 * 10 / 4 =
  // 5. Answering 0 early for the first stretch also avoids dividing by zero when it is the only
  // one.
  return before == 0 ? 0 : before * scale / (before + after);
}

}  // namespace tts
