// The order of the word pass, and the readings that follow from the role of a word.
#include "tts/chinese/words/word_pass.h"

#include "gbk_literal.h"
#include "tts/chinese/words/readings.h"

namespace tts {

// Takes a run of characters through segmentation, merging and name readings, in that order.
// Segmentation appends to the area, so the count taken beforehand marks where the new syllables
// begin. Merging is skipped for segments that use the tagger, and a failed context ends the pass
// early. cnlex_mode_readings is a separate step that handles places and titles in the current
// segment.
void cnlex_word_pass(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area) {
  const size_t first = area.syllable_count;
  cnlex_segment_run(ctx, lexicon, area);
  if (!ctx.ok()) return;
  if (!lexicon.uses_tagger(area.segment_kind)) cnlex_build_words(ctx, lexicon, area, first);
  if (ctx.ok() && lexicon.reads_names()) cnlex_fixed_readings(area, first, area.syllable_count);
}

void cnlex_fixed_readings(cn_word_area& area, size_t first, size_t end) {
  for (size_t at = first; at < end; ++at) {
    const uint16_t character = cn_character(area, at);
    // A length above zero marks the first syllable of a word. Merging moves these marks, so it has
    // to come before the choice between the two tables.
    const bool starts_word = area.word_lengths[at] > 0;
    cn_take_built_in(
        area, at,
        starts_word ? cnlex_fixed_reading_first(character) : cnlex_fixed_reading_next(character));
  }
}

namespace {

void read_single_character(cn_word_area& area, size_t at) {
  // The reading is marked as fixed only if it was taken.
  if (cn_take_built_in(area, at, cnlex_single_reading(cn_character(area, at)))) {
    area.flags[at] |= cn_flag_reading_fixed;
  }
}

// A title that ends in 传 is a life or a tale.
void read_title_ending(cn_word_area& area, size_t first, size_t last) {
  if (cn_character(area, last) != u'传'_gbk || cn_has_flag(area, first, cn_flag_reading_fixed)) {
    return;
  }
  cn_set_reading(area, last, py_decode(py_parse(cn_table_kind::mandarin, "zhuan4")));
  area.flags[last] |= cn_flag_reading_fixed;
}

}  // namespace

void cnlex_mode_readings(cn_word_area& area, size_t first) {
  const cn_segment& segment = area.segment();
  if (segment.mode != cn_mode_places && segment.mode != cn_mode_titles) return;
  for (size_t at = first, length = 0; at < first + segment.count; at += length) {
    length = cn_word_length(area, at);
    if (segment.mode == cn_mode_places) {
      if (length == 1) read_single_character(area, at);
    } else if (length > 1 && at + length == area.syllable_count) {
      // Only a word that reaches the end of the area counts: three syllables from 5 on, with a
      // count of 8, put the ending at 7.
      read_title_ending(area, at, at + length - 1);
    }
  }
}

}  // namespace tts
