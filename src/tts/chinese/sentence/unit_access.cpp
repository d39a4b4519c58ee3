// The emitter's view of a sentence: plain answers from its lists, and readings spelled out as text.
#include "tts/chinese/sentence/unit_access.h"

#include <algorithm>
#include <string_view>

#include "tts/chinese/sentence/questions.h"
#include "tts/chinese/tables/parts_of_speech.h"
#include "tts/chinese/tables/phones.h"

namespace tts {
namespace {

// The untyped pointer has to come from a cn_sentence, as the one that cnm_unit_access stores does;
// the cast checks nothing.
cn_sentence& record(void* sentence) { return *static_cast<cn_sentence*>(sentence); }

// A unit past the last one answers as a sentinel does, so a caller may look beyond the end of the
// sentence.
uint8_t unit_syllable(void* sentence, uint16_t unit) {
  const cn_sentence& whole = record(sentence);
  return unit < whole.phone_count ? whole.phone_syllables[unit] : no_syllable;
}

// The sentinel units belong to no syllable, and answer as the empty first one does.
const cn_syllable& syllable_at(void* sentence, size_t index) {
  // The limit is the size of the array, not the syllable count, so an index that is no syllable's
  // is never used to read outside the list.
  return record(sentence).syllables[index < cn_syllable_capacity ? index : 0];
}

const cn_syllable& syllable_of(void* sentence, uint16_t unit) {
  return syllable_at(sentence, unit_syllable(sentence, unit));
}

uint8_t unit_phone(void* sentence, uint16_t unit) {
  return cnq_phone_for_question(record(sentence), unit);
}

// This is the closing "sil", not the sentinel after it: with 12 units, numbered 0 to 11, the
// answer is 10.
uint16_t last_unit(void* sentence) { return record(sentence).phone_count - cn_margin; }

// Closing a sentence that has Latin words turns kind 1 into 11 and 2 into 12. This undoes it, and
// lets 0 and other kinds through.
uint8_t plain_kind(uint8_t kind) {
  if (kind == cn_kind_mixed_chinese) return cn_kind_chinese;
  return kind == cn_kind_mixed_latin ? uint8_t{cn_kind_latin} : kind;
}

// A pause counts as Chinese even after a Latin syllable, and so does a unit whose syllable has no
// kind, such as a sentinel.
uint8_t unit_kind(void* sentence, uint16_t unit) {
  const uint8_t kind = plain_kind(syllable_of(sentence, unit).kind);
  return kind == 0 || unit_phone(sentence, unit) == phone_pause ? uint8_t{cn_kind_chinese} : kind;
}

bool has_chinese_class(const cn_syllable& syllable) {
  constexpr uint8_t other_classes[] = {1, 6, cn_class_latin};
  return std::ranges::count(other_classes, syllable.character_class) == 0;
}

// Answers the last unit of the stretch whose syllables agree with this unit's on being Chinese or
// not. Pauses at the end of the stretch belong to it: if the first syllable that differs begins at
// unit 9, the answer is 8.
uint16_t next_run_end(void* sentence, uint16_t unit, bool& is_chinese) {
  const cn_sentence& whole = record(sentence);
  is_chinese = has_chinese_class(syllable_of(sentence, unit));
  // The closing edge and sentinel are left out of the search, so their class cannot end a run; a
  // run that reaches them ends at the last unit.
  for (size_t index = unit_syllable(sentence, unit); index + cn_margin < whole.syllable_count;
       ++index) {
    const cn_syllable& syllable = whole.syllables[index];
    if (has_chinese_class(syllable) != is_chinese) return syllable.first_unit - 1;
  }
  return last_unit(sentence);
}

// Calls visit(byte, its saved copy, its value in isolation) for each byte that isolating a range of
// units overwrites. Neither end of the range may be a sentinel.
template <typename Visit>
void visit_ends(cn_sentence& sentence, size_t first_unit, size_t last_unit, Visit visit) {
  cn_saved_ends& saved = sentence.saved;
  // Saving, isolating and restoring each work out the places anew from the unit range. That works
  // because phone_syllables and the syllable count are not among the bytes overwritten.
  const size_t first = sentence.phone_syllables[first_unit];
  const size_t last = sentence.phone_syllables[last_unit];
  visit(sentence.phones[first_unit - 1], saved.unit_before, phone_edge);
  visit(sentence.phones[last_unit + 1], saved.unit_after, phone_edge);
  for (size_t i = 0; i < 2; ++i) {
    // These are the two syllables on either side, as far as they exist. With first = 1, the round
    // for i = 0 is skipped and the one for i = 1 visits syllable 0. A skipped slot in the saved
    // copy is neither written nor read.
    if (first + i >= 2) visit(sentence.syllables[first + i - 2].tone, saved.tones_before[i], 0);
    if (last + i + 1 < sentence.syllable_count) {
      visit(sentence.syllables[last + i + 1].tone, saved.tones_after[i], 0);
    }
  }
  visit(sentence.syllables[first].level, saved.first_level, cn_level_edge);
  // A level describes the boundary before its syllable, so the boundary that closes the range is
  // kept by the syllable after it. That one exists because the range does not end in a sentinel.
  visit(sentence.syllables[last + 1].level, saved.level_after, cn_level_edge);
}

// The sentence has one set of saved copies, so a range must be restored before another is
// isolated, or the first range's bytes are lost.
void isolate_segment(void* sentence, uint16_t first_unit, uint16_t last_unit) {
  visit_ends(record(sentence), first_unit, last_unit,
             [](uint8_t& byte, uint8_t& saved, uint8_t alone) {
               saved = byte;
               byte = alone;
             });
}

// Appends whole pieces of text for as long as they fit.
class reading_writer {
 public:
  explicit reading_writer(std::span<char> buffer) : buffer_(buffer) {}

  void put(std::string_view prefix, std::string_view text) {
    // Once a piece is refused, all later ones are too, so the text is cut at its end and has no
    // gap. With 8 of 10 characters used, a piece of three is refused, and then also one of two
    // that would have fitted.
    full_ = full_ || prefix.size() + text.size() > buffer_.size() - size_;
    if (full_) return;
    std::ranges::copy(text, std::ranges::copy(prefix, buffer_.data() + size_).out);
    size_ += prefix.size() + text.size();
  }

  size_t size() const { return size_; }

 private:
  std::span<char> buffer_;
  size_t size_ = 0;
  bool full_ = false;
};

// The phones of a syllable, without the pause that may follow them.
std::span<const uint8_t> phones_of(const cn_sentence& sentence, size_t syllable) {
  const size_t first = sentence.syllables[syllable].first_unit;
  size_t end = first;
  // The phones end at the next syllable's first unit, at a pause, or at the end of the list; a
  // syllable that begins with a pause gives an empty span.
  while (end < sentence.phone_count && sentence.phone_syllables[end] == syllable &&
         sentence.phones[end] < phone_pause) {
    ++end;
  }
  return {sentence.phones + first, end - first};
}

// ((hh ax)0) ((l ow)1)
size_t spell_latin(const cn_sentence& sentence, size_t first, size_t count,
                   std::span<char> buffer) {
  reading_writer writer(buffer);
  for (size_t index = first; index < std::min<size_t>(first + count, sentence.syllable_count);
       ++index) {
    // The brackets go out in one piece with the first phone, so a full buffer cannot end in an
    // opening without its phone. The first example above takes 4 + 3 + 3 = 10 characters; a buffer
    // of 9 would keep "((hh ax".
    std::string_view prefix = index == first ? "((" : " ((";
    for (const uint8_t phone : phones_of(sentence, index)) {
      writer.put(prefix, phn_name(phone));
      prefix = " ";
    }
    // A Latin syllable keeps its stress in the tone field. Values other than primary and
    // secondary, cn_stress_only among them, are written as 0.
    const uint8_t stress = sentence.syllables[index].tone;
    writer.put(")", stress == cn_stress_primary     ? "1)"
                    : stress == cn_stress_secondary ? "2)"
                                                    : "0)");
  }
  return writer.size();
}

void write_tag(std::string_view name, tag_area tag) {
  *std::copy_n(name.data(), std::min(name.size(), tag.size() - 1), tag.data()) = '\0';
}

// For a Latin word the count says how many syllables to spell; a Chinese answer covers the first
// syllable alone.
size_t unit_pronunciation(void* sentence, uint8_t first, uint8_t count, std::span<char> reading,
                          tag_area tag) {
  const cn_sentence& whole = record(sentence);
  const cn_syllable& syllable = syllable_at(sentence, first);
  if (plain_kind(syllable.kind) == cn_kind_latin) {
    write_tag(phn_pos_name(syllable.pos), tag);
    return spell_latin(whole, first, count, reading);
  }
  // The size has to be checked here, because taking a fixed-length front from a shorter span is
  // undefined.
  if (plain_kind(syllable.kind) != cn_kind_chinese || reading.size() <= longest_syllable_name) {
    return 0;
  }
  const char letter = cnlex_pos_letter(syllable.pos);
  // For Cantonese the tag area is left as the caller passed it.
  if (whole.table_kind != cn_table_kind::cantonese) write_tag({&letter, 1}, tag);
  return cnm_spell_reading(whole.table_kind, cnm_syllable_reading(whole, first),
                           reading.first<longest_syllable_name + 1>());
}

// The sentence and voice are filled in on a copy. Unit 0 is a sentinel, hence the first unit 1,
// and a single real syllable makes a count of 2 + 1 + 2 = 5.
constexpr unit_access operations{
    .break_follows = [](void*, uint16_t) { return false; },
    .first_unit = [](void*) -> uint16_t { return 1; },
    .last_unit = last_unit,
    .next_run_end = next_run_end,
    .is_single_unit =
        [](void* sentence) { return record(sentence).syllable_count == 2 * cn_margin + 1; },
    .unit_syllable = unit_syllable,
    .syllable_kind = [](void* sentence,
                        uint8_t index) { return syllable_at(sentence, index).kind; },
    .unit_kind = unit_kind,
    .unit_name = [](void* sentence,
                    uint16_t unit) { return phn_name(unit_phone(sentence, unit)).data(); },
    .unit_phone = unit_phone,
    .unit_tone = [](void* sentence, uint16_t unit) -> uint8_t {
      return syllable_of(sentence, unit).tone - mandarin_tone_base;
    },
    .is_initial = [](uint8_t phone) { return mandarin_initials.contains(phone); },
    .phone_for_question = unit_phone,
    .ask_question = cnq_ask,
    .prev_boundary =
        [](void* sentence, uint8_t index, uint8_t level) {
          return cnq_prev_boundary(record(sentence), index, level);
        },
    .next_boundary =
        [](void* sentence, uint8_t index, uint8_t level) {
          return cnq_next_boundary(record(sentence), index, level);
        },
    .isolate_segment = isolate_segment,
    .restore_segment = [](void* sentence, uint16_t first,
                          uint16_t last) { cnm_restore_ends(record(sentence), first, last); },
    .unit_text = [](void* sentence, uint8_t index) -> const char* {
      return record(sentence).text + syllable_at(sentence, index).text_offset;
    },
    .unit_pronunciation = unit_pronunciation};

}  // namespace

unit_access cnm_unit_access(cn_sentence& sentence, const res_id* voice) {
  unit_access access = operations;
  access.sentence = &sentence;
  access.voice = voice;
  return access;
}

cn_reading cnm_syllable_reading(const cn_sentence& sentence, size_t syllable) {
  const std::span<const uint8_t> phones = phones_of(sentence, syllable);
  // An empty span has no front or back to read, so a syllable without phones gets an empty
  // reading.
  if (phones.empty()) return {};
  // A single phone is the final, and the initial is then phone_none; with two, the first is the
  // initial.
  return {phones.size() > 1 ? phones.front() : phone_none, phones.back(),
          sentence.syllables[syllable].tone};
}

size_t cnm_spell_reading(cn_table_kind kind, cn_reading reading,
                         std::span<char, longest_syllable_name + 1> buffer) {
  const bool cantonese = kind == cn_table_kind::cantonese;
  const std::string_view name =
      cantonese ? py_yue_name(py_yue_syllable_of(reading.initial, reading.final))
                : py_name(py_syllable_of(reading.initial, reading.final));
  if (name.empty()) return 0;
  // A tone four above the table's base is written as 4, and one below the base as 0.
  const int digit = reading.tone - (cantonese ? cantonese_tone_base : mandarin_tone_base);
  *std::ranges::copy(name, buffer.data()).out = static_cast<char>('0' + std::max(digit, 0));
  // The length includes the digit, and no closing zero is written.
  return name.size() + 1;
}

// Copies the bytes without changing the sentence, so that a later restore has something to put
// back.
void cnm_save_ends(cn_sentence& sentence, size_t first_unit, size_t last_unit) {
  visit_ends(sentence, first_unit, last_unit,
             [](uint8_t& byte, uint8_t& saved, uint8_t) { saved = byte; });
}

// Takes the same range that was saved or isolated; another one would put the bytes in the wrong
// places.
void cnm_restore_ends(cn_sentence& sentence, size_t first_unit, size_t last_unit) {
  visit_ends(sentence, first_unit, last_unit,
             [](uint8_t& byte, uint8_t& saved, uint8_t) { byte = saved; });
}

}  // namespace tts
