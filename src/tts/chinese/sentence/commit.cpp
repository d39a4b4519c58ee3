// The word area never holds more phones than the sentence has room for, so only pauses need a
// check.
#include "tts/chinese/sentence/commit.h"

#include <algorithm>

#include "tts/chinese/tables/phones.h"
#include "tts/chinese/words/readings.h"
#include "tts/core/output/unit_access.h"

namespace tts {
namespace {

// Keeps the two lists parallel: phone_syllables names the syllable of the phone at the same index.
// There is no bounds check, so callers must know that a unit fits.
void append_unit(cn_sentence& sentence, uint8_t phone, size_t syllable) {
  sentence.phones[sentence.phone_count] = phone;
  sentence.phone_syllables[sentence.phone_count++] = static_cast<uint8_t>(syllable);
}

// What lies on one side of a change of script, up to the phrase's end or the next change.
struct side {
  size_t nearest_word = 0;  // its length in syllables
  size_t words = 0;
};

// Walks back from the syllable before the change, so `change` must be at least 1. A level is the
// boundary before its syllable, which means a word is complete once its first syllable is reached.
// With levels word, none, word, none and a change at 4, nearest_word is 2 and words is 2.
side side_before(const cn_word_area& area, size_t change) {
  side found;
  for (size_t at = change;
       at-- > 0 && area.syllables[at].kind == area.syllables[change - 1].kind;) {
    if (found.words == 0) ++found.nearest_word;
    const uint8_t level = area.syllables[at].level;
    if (level >= cn_level_word || at == 0) ++found.words;
    if (level >= cn_level_phrase) break;
  }
  return found;
}

side side_after(const cn_word_area& area, size_t change) {
  side found;
  for (size_t at = change;
       at < area.syllable_count && area.syllables[at].kind == area.syllables[change].kind; ++at) {
    if (found.words == 0) ++found.nearest_word;
    // Going forward, a word ends where the next syllable has a boundary, so this reads one slot
    // ahead, for the last syllable the one just behind the area. The area's end closes a word
    // whatever that slot holds.
    const uint8_t level = area.syllables[at + 1].level;
    if (level >= cn_level_word || at + 1 == area.syllable_count) ++found.words;
    if (level >= cn_level_phrase) break;
  }
  return found;
}

// Two single syllables, such as T恤, make one word. Between two long stretches there is a pause.
// Answers whether there is.
bool weigh_change_of_script(cn_word_area& area, size_t change) {
  // Both sides are measured before any level is changed, since the counts depend on the levels.
  const side before = side_before(area, change);
  const side after = side_after(area, change);
  if (before.nearest_word == 1 && after.nearest_word == 1) {
    // The boundary moves from between the two syllables to before the first, so that the pair is
    // one word.
    cn_set_level(area, change - 1, cn_level_word);
    area.syllables[change].level = cn_level_none;
    return false;
  }
  // Both sides need at least three words: three against three gives a phrase, three against two
  // leaves the levels alone.
  if (before.words <= 2 || after.words <= 2) return false;
  area.syllables[change].level = cn_level_phrase;
  return true;
}

bool pauses_before(cn_word_area& area, size_t at, bool specified_prosody) {
  // The test for position 0 has to come before the look at the syllable before. Where the prosody
  // is specified, the script stays the same or the level is fixed or quoted, the level already set
  // decides.
  if (specified_prosody || at == 0 || area.syllables[at].kind == area.syllables[at - 1].kind ||
      cn_has_flag(area, at, cn_flag_level_fixed | cn_flag_quoted)) {
    return area.syllables[at].level >= cn_level_phrase;
  }
  return weigh_change_of_script(area, at);
}

// Takes the phones of one syllable from the front of the word area's list, and answers the rest.
size_t commit_phones(cn_sentence& sentence, size_t at, size_t phone) {
  const cn_word_area& area = sentence.area;
  const size_t syllable = sentence.syllable_count + at;
  const uint16_t first_unit = sentence.phone_count;
  // The area's list is in syllable order, so the caller passes the returned index back in and each
  // phone is visited once over the whole commit.
  for (; phone < area.phone_total && area.phone_syllables[phone] <= at; ++phone) {
    if (area.phones[phone] != phone_none) append_unit(sentence, area.phones[phone], syllable);
  }
  if (sentence.phone_count == first_unit) append_unit(sentence, phone_none, syllable);
  // Any pause was appended before first_unit was taken, so it lies in front of this syllable's
  // units and ends the range of the one before.
  sentence.syllables[syllable].first_unit = first_unit;
  return phone;
}

// What the next pieces need to know outlives the commit. cnm_clear_committed_sentence relies on
// the area holding nothing else.
void restart_word_area(cn_sentence& sentence) {
  cn_word_area& area = sentence.area;
  // The slot after the last syllable holds marks that apply to whatever comes next, which will be
  // syllable 0 of the new area.
  const uint16_t next_flags = area.flags[area.syllable_count];
  const uint8_t segment_kind = area.segment_kind;
  const uint8_t last_piece_kind = area.last_piece_kind;
  area = {};
  area.flags[0] = next_flags;
  area.segment_kind = segment_kind;
  area.last_piece_kind = last_piece_kind;
  // Needs the sentence's new text length and syllable count, so cnm_commit_word_area raises both
  // before it calls this.
  cnm_place_word_area(sentence);
  area.syllables[0] = {};
  area.syllables[0].level = cn_level_word;
}

bool mixes_kinds(const cn_sentence& sentence) {
  const auto* first = sentence.syllables + 1;
  const auto* end = sentence.syllables + sentence.syllable_count - 1;
  return std::any_of(first, end,
                     [](const cn_syllable& each) { return each.kind == cn_kind_latin; });
}

bool changes_kind_without_pause(const cn_sentence& sentence, size_t syllable) {
  const cn_syllable& each = sentence.syllables[syllable];
  return each.kind != sentence.syllables[syllable - 1].kind && each.level < cn_level_phrase;
}

// Opens a gap of one unit in both parallel lists, then gives the pause to the syllable before.
// Later syllables start one unit further on: if this one began at unit 12, the pause takes 12 and
// the syllable begins at 13. The caller must have checked that one more unit fits.
void insert_pause_before(cn_sentence& sentence, size_t syllable) {
  const size_t unit = sentence.syllables[syllable].first_unit;
  for (uint8_t* list : {sentence.phones, sentence.phone_syllables}) {
    std::copy_backward(list + unit, list + sentence.phone_count, list + sentence.phone_count + 1);
  }
  ++sentence.phone_count;
  sentence.phones[unit] = phone_pause;
  sentence.phone_syllables[unit] = static_cast<uint8_t>(syllable - 1);
  sentence.syllables[syllable].level = cn_level_phrase;
  for (; syllable + 1 < sentence.syllable_count; ++syllable) {
    ++sentence.syllables[syllable].first_unit;
  }
}

}  // namespace

void cnm_commit_word_area(cn_sentence& sentence, bool specified_prosody) {
  cn_word_area& area = sentence.area;
  size_t room_for_pauses = area.phone_room();
  size_t phone = 0;
  for (size_t at = 0; at < area.syllable_count; ++at) {
    const size_t syllable = sentence.syllable_count + at;
    // The sentence's edge is pause enough for its first syllable.
    if (pauses_before(area, at, specified_prosody) && syllable > cn_margin && room_for_pauses > 0) {
      // pauses_before stands first in the condition because it may also change levels, and that
      // has to happen even when no room for a pause is left.
      append_unit(sentence, phone_pause, syllable - 1);
      --room_for_pauses;
    }
    phone = commit_phones(sentence, at, phone);
    // Offsets counted from the area's text become offsets in the sentence's. text_length must keep
    // its old value until the loop is done.
    area.syllables[at].text_offset += sentence.text_length;
    sentence.break_bytes[syllable] = area.break_bytes[at];
  }
  sentence.text_length += area.pending_bytes;
  sentence.syllable_count += area.syllable_count;
  restart_word_area(sentence);
}

// Resets the word area without keeping its flags or kinds, unlike restart_word_area, so anything
// still gathered there must be committed first.
void cnm_add_pinyin_syllable(cn_sentence& sentence, cn_reading reading) {
  const size_t index = sentence.syllable_count++;
  cn_syllable& syllable = sentence.syllables[index];
  syllable.first_unit = sentence.phone_count;
  syllable.text_offset = sentence.text_length;
  syllable.tone = reading.tone;
  syllable.kind = cn_kind_chinese;
  syllable.character_class = cn_class_chinese;
  if (reading.initial != phone_none) append_unit(sentence, reading.initial, index);
  append_unit(sentence, reading.final, index);
  sentence.break_bytes[index] = cn_break_chinese;
  // Whatever follows the syllable starts a new word.
  sentence.syllables[index + 1].level = cn_level_word;
  sentence.area = {};
  cnm_place_word_area(sentence);
}

void cnm_close_sentence(cn_sentence& sentence) {
  const size_t edge = sentence.syllable_count;
  cn_syllable* syllables = sentence.syllables;
  // The edge takes its kind and class from its neighbour, so that no change of script appears
  // between them.
  syllables[1].first_unit = 1;
  syllables[1].kind = syllables[2].kind;
  syllables[1].character_class = syllables[2].character_class;
  sentence.phone_syllables[0] = no_syllable;
  sentence.phones[1] = phone_edge;
  sentence.phone_syllables[1] = 1;

  // Must be read before the edge's phone is appended. It also marks where the last real syllable's
  // units end, which end_of_syllable in the questions reads from the next syllable.
  syllables[edge].first_unit = sentence.phone_count;
  syllables[edge].text_offset = sentence.text_length;
  syllables[edge].kind = syllables[edge - 1].kind;
  syllables[edge].character_class = syllables[edge - 1].character_class;
  append_unit(sentence, phone_edge, edge);
  append_unit(sentence, phone_none, no_syllable);
  sentence.syllable_count += cn_margin;
}

void cnm_mark_mixed_units(cn_sentence& sentence) {
  // Asked once before the loop, because the loop replaces the very kind that the test looks for.
  const bool mixed = mixes_kinds(sentence);
  for (size_t index = 1; index + 1 < sentence.syllable_count; ++index) {
    cn_syllable& syllable = sentence.syllables[index];
    if (mixed && syllable.kind == cn_kind_chinese) syllable.kind = cn_kind_mixed_chinese;
    if (mixed && syllable.kind == cn_kind_latin) syllable.kind = cn_kind_mixed_latin;
    // The leading edge gets its mixed kind but no level or stress.
    if (index < cn_margin) continue;

    // Here the unit before a syllable's first one is the last of the syllable before, which is
    // where a pause is stored.
    if (sentence.phones[syllable.first_unit - 1] == phone_pause) syllable.level = cn_level_phrase;
    const bool stands_alone =
        syllable.level >= cn_level_word && sentence.syllables[index + 1].level >= cn_level_word;
    // A one-syllable Latin word has a word boundary on both sides; it gets cn_stress_only unless a
    // stress is already set.
    if (syllable.kind == cn_kind_mixed_latin && stands_alone && syllable.tone == cn_stress_none) {
      syllable.tone = cn_stress_only;
    }
  }
}

void cnm_insert_kind_pauses(cn_sentence& sentence) {
  const size_t first = cn_margin + 1;
  size_t pauses = 0;
  // Starts at the second real syllable, as the first has only the edge before it, and stops short
  // of the closing edge.
  for (size_t index = first; index + cn_margin < sentence.syllable_count; ++index) {
    if (changes_kind_without_pause(sentence, index)) ++pauses;
  }
  // Counting first makes it all or nothing: one pause too many and the sentence stays as it was.
  // Inserting a pause changes no kind and only the level of its own syllable, so the second loop
  // finds the same places.
  if (sentence.phone_count + pauses >= cn_unit_capacity ||
      sentence.syllable_count + pauses >= cn_position_capacity) {
    return;
  }
  for (size_t index = first; index + cn_margin < sentence.syllable_count; ++index) {
    if (changes_kind_without_pause(sentence, index)) insert_pause_before(sentence, index);
  }
}

}  // namespace tts
