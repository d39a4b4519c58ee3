// A reading for a character of the open run is written where the word pass will put that
// character's syllable, and marked as fixed so that the pass leaves it there.
#include "tts/chinese/stage/given_readings.h"

#include <algorithm>

#include "tts/chinese/sentence/commit.h"
#include "tts/chinese/stage/text_runs.h"
#include "tts/chinese/tables/kana.h"
#include "tts/chinese/tables/phones.h"
#include "tts/chinese/words/readings.h"
#include "tts/core/output/result_sink.h"

namespace tts {
namespace {

// How a pinyin piece that spells no syllable is read.
constexpr cn_reading placeholder_reading{phn_find(mandarin_initials, "t"),
                                         phn_find(mandarin_finals, "ang"), tone_fourth};

// The run's characters will become syllables from syllable_count on, with two phones each from
// phone_total on. With 3 syllables, 6 phones and a run of 4 bytes, the last character is syllable
// 3 + 2 - 1 = 4 and its first unit is 6 + 2 = 8.
void fix_last_character(cn_word_area& area, cn_reading reading, uint16_t flags) {
  const size_t characters = area.run().size() / 2;
  // Without a character in the run, the subtractions below would wrap or hit a syllable that is
  // already finished.
  if (characters == 0) return;
  const size_t at = area.syllable_count + characters - 1;
  area.syllables[at].first_unit = static_cast<uint16_t>(area.phone_total + 2 * (characters - 1));
  cn_set_reading(area, at, reading);
  // The flags are added, since a mark before this character may have left its own on the position.
  area.flags[at] |= cn_flag_reading_fixed | flags;
}

// The syllables of one word share a text offset: offsets 0, 4, 4, 4 give 1. There must be at least
// one syllable.
size_t start_of_last_word(const cn_word_area& area) {
  const uint8_t offset = area.syllables[area.syllable_count - 1].text_offset;
  size_t first = area.syllable_count - 1;
  while (first > 0 && area.syllables[first - 1].text_offset == offset) --first;
  return first;
}

}  // namespace

void cnm_read_pinyin_input(cn_table_kind kind, cn_word_area& area, std::string_view text,
                           bool tone_open) {
  const uint16_t code = py_parse(kind, text);
  if (code != 0) {
    fix_last_character(area, py_decode_as(kind, code), tone_open ? cn_flag_tone_open : 0);
  }
}

void cnm_add_pinyin(tts_context& ctx, cn_processor& processor, std::string_view text) {
  cn_sentence& sentence = *processor.sentence;
  const cn_word_area& area = sentence.area;
  // Pending text has no syllables yet and comes before this one, so it is run first; so is a
  // sentence without room for one syllable of two phones.
  if (area.pending_bytes > 0 || area.syllable_room() < 1 || area.phone_room() < 2) {
    cnm_run_sentence(ctx, processor);
    if (!ctx.ok()) return;
  }
  const cn_table_kind kind = processor.lexicon.characters.kind;
  const uint16_t code = py_parse(kind, text);
  // The piece is reported with its own text even if it spells no syllable and the placeholder is
  // spoken.
  if (result_sink* sink = processor.module->results) {
    result_put_word(ctx, *sink, result_chinese, text);
  }
  cnm_add_pinyin_syllable(sentence, code != 0 ? py_decode_as(kind, code) : placeholder_reading);
}

void cnm_add_kana(tts_context& ctx, cn_processor& processor, std::string_view kana) {
  // The kana has to be in the run first, because the reading is then given to the run's last
  // character. It is two bytes long, and the second selects the reading.
  cnm_add_text_run(ctx, processor, cn_run_kind::chinese, kana);
  if (!ctx.ok()) return;
  const cn_reading reading =
      kana_reading(processor.lexicon.characters.kind, static_cast<uint8_t>(kana[1]));
  fix_last_character(processor.sentence->area, reading, 0);
}

void cnm_add_english_syllables(tts_context& ctx, cn_processor& processor, std::string_view text) {
  // A byte of a transcription gives at most one syllable and two phones.
  cn_word_area& area = processor.sentence->area;
  // With room for 20 syllables and 30 phones, up to min(20, 15) = 15 bytes are taken. If none of
  // these conditions holds, finished words in the area stay and are spoken together with the
  // transcription.
  if (area.pending_bytes > 0 || cnm_ends_in_pinyin(*processor.sentence) ||
      area.text_capacity == 0 ||
      text.size() > std::min(area.syllable_room(), area.phone_room() / 2)) {
    cnm_run_sentence(ctx, processor);
    if (!ctx.ok()) return;
  }
  enw_add_syllables(area, text);
  cnm_run_sentence(ctx, processor);
}

void cnm_respell_last_word(cn_word_area& area, std::string_view transcription) {
  // An English phone at the end of the list is what shows that the last word is Latin.
  if (area.syllable_count == 0 || !english_phones.contains(area.phones[area.phone_total - 1])) {
    return;
  }
  const size_t first = start_of_last_word(area);
  const uint8_t text_offset = area.syllables[first].text_offset;
  // The record after the last syllable tells where the following text begins. It is read now
  // because the records are cleared below.
  const uint8_t end_offset = area.syllables[area.syllable_count].text_offset;

  // The transcription is read into an area of its own, so that the word stays if it gives nothing.
  cn_syllable syllables[cn_syllable_capacity] = {};
  char text[cn_text_capacity] = {};
  const size_t first_phone = area.syllables[first].first_unit;
  cn_word_area spoken{};
  spoken.text = text;
  spoken.syllables = syllables;
  spoken.text_capacity = sizeof text;
  // The old word's own room counts as free: with a capacity of 200 and the word at syllable 12,
  // the new one may have 188.
  spoken.syllable_capacity = static_cast<uint8_t>(area.syllable_capacity - first);
  spoken.phone_capacity = static_cast<uint16_t>(area.phone_capacity - first_phone);
  enw_add_syllables(spoken, transcription);
  if (spoken.syllable_count == 0 || spoken.phone_total == 0) return;

  for (size_t i = 0; i < spoken.phone_total; ++i) {
    area.phones[first_phone + i] = spoken.phones[i];
    // The new lists count from 0, so syllable 1 of a word that begins at 5 becomes 6.
    area.phone_syllables[first_phone + i] = static_cast<uint8_t>(first + spoken.phone_syllables[i]);
  }
  const size_t end = first + spoken.syllable_count;
  // Clears what a shorter word leaves over, with the record after it. If the word at 4 shrinks
  // from three syllables to one, records 5 to 7 are cleared; if it grows, none are.
  for (size_t at = end; at <= area.syllable_count; ++at) area.syllables[at] = {};
  for (size_t at = first; at < end; ++at) {
    // The level is carried over because cn_set_level leaves one that punctuation has fixed, and
    // copying the new record would lose it.
    const uint8_t level = area.syllables[at].level;
    area.syllables[at] = syllables[at - first];
    area.syllables[at].first_unit =
        static_cast<uint16_t>(first_phone + syllables[at - first].first_unit);
    area.syllables[at].text_offset = text_offset;
    area.syllables[at].level = level;
    cn_set_level(area, at, at == first ? cn_level_word : cn_level_none);
    // Each syllable is entered as a word of length 1 without a dictionary entry.
    area.word_lengths[at] = 1;
    area.word_codes[at] = 1;
    area.entry_references[at] = 0;
    area.flags[at] |= cn_flag_reading_fixed;
  }
  area.syllables[end].text_offset = end_offset;
  // The totals change last, as the clearing above needs the old count.
  area.syllable_count = static_cast<uint8_t>(end);
  area.phone_total = static_cast<uint16_t>(first_phone + spoken.phone_total);
}

}  // namespace tts
