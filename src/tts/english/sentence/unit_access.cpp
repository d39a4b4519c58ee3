/*
 * Answers the emitter's questions about a sentence through a table of functions, and disguises the
 * edges of a range so that it can be handled as if it stood alone. Units are indices into the
 * phone array, and phone_syllables leads from a unit to its syllable record. A disguise overwrites
 * the neighbours of the range in place, after copying them to the sentence's single `saved`
 * record. One range must therefore be restored, with the same `first` and `last`, before another
 * is disguised.
 */
#include "tts/english/sentence/unit_access.h"

#include <algorithm>
#include <string_view>

#include "tts/english/sentence/questions.h"

namespace tts {
namespace {

constexpr uint8_t latin_kind = 2;
constexpr uint16_t longest_chunk = 80;

// The record must be the very sentence that ens_unit_access put into the table, as the cast checks
// nothing.
en_sentence& sentence_of(void* sentence) { return *static_cast<en_sentence*>(sentence); }

en_syllable* syllable_at(en_sentence& sentence, size_t unit) {
  return sentence.syllables + sentence.phone_syllables[unit];
}

// True only at the last unit of a syllable at phrase level. If its phones are 7 to 9, the next
// record begins at 10 and only unit 9 qualifies.
bool break_follows(void* record, uint16_t unit) {
  const en_syllable* syllable = syllable_at(sentence_of(record), unit);
  return syllable->level == en_level::phrase && unit + 1 == syllable[1].first_phone;
}

uint16_t last_unit(void* record) {
  const size_t count = sentence_of(record).phone_count;
  // Keeps the unsigned difference from wrapping when the sentence holds no more than the margin.
  return count > en_unit_margin ? count - en_unit_margin : 0;
}

// A break at `from` itself is found too, so a caller standing on one must start a unit later.
uint16_t next_chunk_end(void* record, uint16_t from) {
  const uint8_t* phones = sentence_of(record).phones;
  const uint16_t last = last_unit(record);
  for (uint16_t unit = from; unit <= last; ++unit) {
    if (phones[unit] == en_phone::tail || phones[unit] == en_phone::phrase_break) {
      // From unit 10, a break at 50 gives 50, but one at 120 gives 10 + 80 = 90. Such a cut may
      // fall inside a word, and moving it to a word's edge is left to the caller.
      return std::min<uint16_t>(unit, from + longest_chunk);
    }
  }
  return last;
}

// The last syllable of a range that ends in the tail is the first closing sentinel.
void save_ends(en_sentence& sentence, uint16_t first, uint16_t last) {
  // Two syllable records on either side of the range are read here and overwritten by the cuts, so
  // they must exist even at the ends of the sentence.
  const en_syllable* front = syllable_at(sentence, first);
  const en_syllable* back = syllable_at(sentence, last);
  sentence.saved = {.unit_before = sentence.phones[first - 1],
                    .unit_after = sentence.phones[last + 1],
                    .stresses_before = {front[-2].stress, front[-1].stress},
                    .stresses_after = {back[1].stress, back[2].stress},
                    .level_before = front[-1].level,
                    .last_level = back->level,
                    .syllable_after = sentence.phone_syllables[last + 1]};
}

// Finds the same records again because the disguises leave phone_syllables alone for the units
// within the range; only the entry at last + 1 can change.
void restore_ends(en_sentence& sentence, uint16_t first, uint16_t last) {
  en_syllable* front = syllable_at(sentence, first);
  en_syllable* back = syllable_at(sentence, last);
  const en_saved_ends& saved = sentence.saved;
  sentence.phones[first - 1] = saved.unit_before;
  sentence.phones[last + 1] = saved.unit_after;
  sentence.phone_syllables[last + 1] = saved.syllable_after;
  front[-2].stress = saved.stresses_before[0];
  front[-1].stress = saved.stresses_before[1];
  back[1].stress = saved.stresses_after[0];
  back[2].stress = saved.stresses_after[1];
  front[-1].level = saved.level_before;
  back->level = saved.last_level;
}

void cut_before(en_sentence& sentence, uint16_t first, uint8_t marker, uint8_t level) {
  en_syllable* front = syllable_at(sentence, first);
  sentence.phones[first - 1] = marker;
  front[-1].level = level;
  front[-2].stress = front[-1].stress = en_stress::sentinel;
}

void cut_after(en_sentence& sentence, uint16_t last, uint8_t marker, uint8_t level) {
  en_syllable* back = syllable_at(sentence, last);
  sentence.phones[last + 1] = marker;
  // A level tells what follows its syllable. The cut behind a range thus changes the range's own
  // last syllable, while the cut in front changes the syllable before it.
  back->level = level;
  back[1].stress = back[2].stress = en_stress::sentinel;
}

void isolate_segment(void* record, uint16_t first, uint16_t last) {
  en_sentence& sentence = sentence_of(record);
  save_ends(sentence, first, last);
  cut_before(sentence, first, en_phone::head, en_level::pause);
  cut_after(sentence, last, en_phone::tail, en_level::pause);
}

// Writes "((hh ax)0) ((l ow)1)", as far as there is room.
class reading_writer {
 public:
  explicit reading_writer(std::span<char> reading) : reading_(reading) {}

  size_t length() const { return length_; }

  // Answers whether another syllable may follow.
  bool write(const en_sentence& sentence, const en_syllable* syllable) {
    if (!put(length_ == 0 ? "" : " ", "((")) return false;
    std::string_view separator;
    // A syllable's phones end where the next record's begin, so a record must follow even the last
    // syllable.
    for (size_t unit = syllable[0].first_phone; unit < syllable[1].first_phone; ++unit) {
      const char* name = enq_phone_name(sentence.phones[unit]);
      // The separator stays as it is for a skipped phone, so no double blank appears.
      if (name == nullptr || sentence.phones[unit] == en_phone::phrase_break) continue;
      if (!put(separator, name)) break;
      separator = " ";
    }
    const uint8_t stress = syllable->stress;
    return put("", stress == en_stress::primary     ? ")1)"
                   : stress == en_stress::secondary ? ")2)"
                                                    : ")0)");
  }

 private:
  bool put(std::string_view separator, std::string_view text) {
    // Separator and text go in together or not at all. As length_ never exceeds the size, the
    // difference cannot wrap. No terminating zero is written; the length alone marks the end.
    if (separator.size() + text.size() > reading_.size() - length_) return false;
    for (const std::string_view part : {separator, text}) {
      std::ranges::copy(part, reading_.data() + length_);
      length_ += part.size();
    }
    return true;
  }

  std::span<char> reading_;
  size_t length_ = 0;
};

size_t unit_pronunciation(void* record, uint8_t first, uint8_t count, std::span<char> reading,
                          tag_area) {
  if (reading.size() <= 2) return 0;
  const en_sentence& sentence = sentence_of(record);
  reading_writer writer(reading);
  for (const en_syllable& syllable : std::span(sentence.syllables + first, count)) {
    if (!writer.write(sentence, &syllable)) break;
  }
  return writer.length();
}

}  // namespace

unit_access ens_unit_access(en_sentence& sentence, const res_id* voice) {
  // The table keeps pointers to the sentence and the voice, so both must outlive it. Its first
  // unit is the one before the first phone, because emission takes the units around what it emits.
  return {
      .sentence = &sentence,
      .voice = voice,
      .break_follows = break_follows,
      .first_unit = [](void*) -> uint16_t { return en_unit_margin - 1; },
      .last_unit = last_unit,
      .next_chunk_end = next_chunk_end,
      .is_single_unit = [](void* record) { return sentence_of(record).syllable_count == 1; },
      .unit_syllable = [](void* record, uint16_t unit) -> uint8_t {
        return sentence_of(record).phone_syllables[unit];
      },
      .syllable_kind = [](void*, uint8_t) { return latin_kind; },
      .unit_kind = [](void*, uint16_t) { return latin_kind; },
      .unit_name = [](void* record,
                      uint16_t unit) { return enq_phone_name(sentence_of(record).phones[unit]); },
      .unit_phone = [](void* record, uint16_t unit) { return sentence_of(record).phones[unit]; },
      .is_initial = [](uint8_t) { return true; },
      .phone_for_question =
          [](void* record, uint16_t unit) {
            return enq_phone_for_question(sentence_of(record), unit, false);
          },
      .ask_question = enq_ask,
      .prev_boundary =
          [](void* record, uint8_t syllable, uint8_t level) {
            return enq_prev_boundary(sentence_of(record), syllable, level);
          },
      .next_boundary =
          [](void* record, uint8_t syllable, uint8_t level) {
            return enq_next_boundary(sentence_of(record), syllable, level);
          },
      .isolate_segment = isolate_segment,
      .restore_segment = [](void* record, uint16_t first,
                            uint16_t last) { restore_ends(sentence_of(record), first, last); },
      .unit_text = [](void* record,
                      uint8_t syllable) { return sentence_of(record).syllables[syllable].text; },
      .unit_pronunciation = unit_pronunciation};
}

// Only the phones move up for the inserted marker: nothing after the range is looked at meanwhile.
en_framed_range ens_insert_breaks_around(en_sentence& sentence, uint16_t first, uint16_t last) {
  // Saves both ends even if only one is changed below, since restoring writes all of them back.
  save_ends(sentence, first, last);
  const auto before = static_cast<uint16_t>(first - 1);
  const auto after = static_cast<uint16_t>(last + 1);
  if (!en_is_marker(sentence.phones[before])) {
    cut_before(sentence, first, en_phone::phrase_break, en_level::phrase);
  }
  // A marker that ends the range already serves as its closing break, so it becomes the frame's
  // last unit and nothing moves.
  if (en_is_marker(sentence.phones[last])) return {before, last, false};

  // With 40 phones and `last` at 20, units 21 to 39 move to 22 to 40 and the count becomes 41,
  // which leaves unit 21 for the break. The array needs one free place behind the last phone.
  std::shift_right(sentence.phones + after, sentence.phones + ++sentence.phone_count, 1);
  // Counts the inserted break to the range's last syllable; the entry replaced here is in `saved`.
  sentence.phone_syllables[after] = sentence.phone_syllables[last];
  cut_after(sentence, last, en_phone::phrase_break, en_level::phrase);
  return {before, after, true};
}

// Takes the original range, not the framed one, and the flag that the insertion answered. In the
// example above, units 22 to 40 go back to 21 to 39; otherwise the later phones would stay one
// unit away from their entries in phone_syllables.
void ens_remove_breaks_around(en_sentence& sentence, uint16_t first, uint16_t last, bool inserted) {
  if (inserted) {
    std::shift_left(sentence.phones + last + 1, sentence.phones + sentence.phone_count--, 1);
  }
  restore_ends(sentence, first, last);
}

}  // namespace tts
