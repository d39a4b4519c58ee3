// Runs the word passes in their order: first on each run as it ends, then on each segment, and last
// the tone rules on the whole word area.
#include "tts/chinese/sentence/analysis.h"

#include <algorithm>
#include <utility>

#include "tts/chinese/prosody/tagger.h"
#include "tts/chinese/sentence/commit.h"
#include "tts/chinese/tables/phones.h"
#include "tts/chinese/words/part_of_speech.h"
#include "tts/chinese/words/polyphones.h"
#include "tts/chinese/words/prosodic_words.h"
#include "tts/chinese/words/readings.h"
#include "tts/chinese/words/tone_rules.h"
#include "tts/chinese/words/word_pass.h"

namespace tts {
namespace {

// The English word pass takes this many bytes at a time.
constexpr size_t longest_latin_slice = 21;

bool is_latin(const cn_word_area& area, size_t at) {
  return at < area.syllable_count && area.syllables[at].kind == cn_kind_latin;
}

// Feeds the run to the English pass in slices by narrowing run_start and pending_bytes around each
// one, so a run from byte 10 to 60 goes in as 10 to 31, 31 to 52 and 52 to 60. pending_bytes is
// settled after the loop; run_start is left at the last slice, and cnm_end_run moves it on.
void pronounce_latin_run(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area) {
  const uint8_t first = area.run_start;
  const uint8_t end = area.pending_bytes;
  // `start` is wider than the byte-sized members, so adding a slice near the top of their range
  // can't wrap round and repeat the loop.
  for (size_t start = first; start < end && ctx.ok(); start += longest_latin_slice) {
    area.run_start = static_cast<uint8_t>(start);
    area.pending_bytes = static_cast<uint8_t>(std::min<size_t>(start + longest_latin_slice, end));
    enw_pronounce_word(ctx, lexicon.english, area);
  }
  // Letters that nothing could pronounce must not become part of the character before them.
  area.pending_bytes =
      area.syllable_count > 0 && is_latin(area, area.syllable_count - 1) ? end : first;
}

// Records the lexicon's mode as segment_kind, which analyse_segment later compares with the
// segment's mode to see whether other models must be selected.
void cnm_flush_run(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area) {
  area.segment_kind = lexicon.mode;
  if (area.run_kind == cn_run_kind::chinese) cnlex_word_pass(ctx, lexicon, area);
  if (area.run_kind == cn_run_kind::latin) pronounce_latin_run(ctx, lexicon, area);
}

// The letter of a Latin word that has only one; otherwise 0.
char lone_letter(const cn_word_area& area, size_t at) {
  if (!is_latin(area, at)) return 0;
  // Takes the text of the whole word, however many syllables it has. A second character that is no
  // letter, as in "a,", still leaves a lone letter.
  const std::string_view text = cn_text_of(area, at, at + cn_word_length(area, at));
  return !text.empty() && (text.size() == 1 || !is_ascii_letter(text[1])) ? text[0] : '\0';
}

// A hyphen belongs to the word before it. A lone A is the article only before another Latin word of
// some length; anywhere else it is the letter.
void tidy_latin_words(cn_word_area& area, size_t first) {
  constexpr uint8_t letter_a = phn_find(english_phones, "ey");
  const size_t end = first + area.segment().count;
  for (size_t at = first; at < end; at += cn_word_length(area, at)) {
    if (!is_latin(area, at)) continue;
    const size_t length = cn_word_length(area, at);
    const char* text = cn_text_at(area, at);
    // text[1] is read only if it lies before pending_bytes, so a hyphen that ends the text stays
    // where it is.
    if (text + 1 < area.text + area.pending_bytes && text[0] == '-' && is_ascii_letter(text[1])) {
      // Each syllable has its own offset, so all of the word's move together: a word at byte 7
      // then begins at byte 8.
      for (size_t i = 0; i < length; ++i) ++area.syllables[at + i].text_offset;
    }
    if (length != 1 || to_ascii_lower(lone_letter(area, at)) != 'a') continue;
    // The word has one syllable here, so at + 1 is the next word. Before "cat" the phone stays as
    // the earlier passes left it; before "b", a Chinese syllable or the segment's end it becomes
    // "ey".
    if (at + 1 == end || !is_latin(area, at + 1) || lone_letter(area, at + 1) != 0) {
      area.phones[area.syllables[at].first_unit] = letter_a;
    }
  }
}

void group_prosodic_words(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area, size_t first) {
  // The codes are saved before either grouping pass runs, and only for this segment's stretch.
  std::copy_n(area.word_codes + first, area.segment().count, area.saved_word_codes + first);
  area.syllables[first].level = cn_level_word;
  if (lexicon.uses_tagger(area.segment().mode)) {
    ctag_run(ctx, lexicon, area, first);
  } else {
    cnlex_group_words(ctx, lexicon, area, first);
  }
  if (!ctx.ok()) return;
  cnlex_mark_syllables(area, first);
  if (lexicon.is_mandarin()) cnlex_mode_readings(area, first);
}

void analyse_segment(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area,
                     bool specified_prosody) {
  const cn_segment& segment = area.segment();
  // Consecutive segments of one mode share a selection, because segment_kind holds the mode of the
  // segment before. For the first segment it holds what the last flushed run or an earlier
  // sentence left there.
  if (segment.mode != area.segment_kind) {
    ctag_select_model(ctx, lexicon, *lexicon.packs, segment.mode);
    if (ctx.ok()) cnlex_select_model(ctx, lexicon, *lexicon.packs, segment.mode);
  }
  area.segment_kind = segment.mode;

  if (ctx.ok()) cnlex_choose_pos(ctx, lexicon, area, segment.first);
  if (ctx.ok()) poly_choose_reading(ctx, lexicon, area, segment.first);
  if (!ctx.ok()) return;
  tidy_latin_words(area, segment.first);
  if (!specified_prosody) group_prosodic_words(ctx, lexicon, area, segment.first);
}

// A phrase mark outranks a break mark on the same syllable; with neither, the level asked for is
// cn_level_none.
void set_marked_level(cn_word_area& area, size_t at) {
  if (cn_has_flag(area, at, cn_flag_phrase_mark)) {
    cn_set_level(area, at, cn_level_phrase);
  } else {
    cn_set_level(area, at,
                 cn_has_flag(area, at, cn_flag_break_mark) ? cn_level_word : cn_level_none);
  }
}

}  // namespace

void cnm_end_run(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area) {
  cnm_flush_run(ctx, lexicon, area);
  // The next run starts where the kept text ends. If a Latin run was dropped, that is the dropped
  // run's own first byte.
  area.run_start = area.pending_bytes;
  area.run_kind = cn_run_kind::none;
}

void cnm_end_segment(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area, uint8_t mode) {
  uint8_t first = 0;
  if (area.segment_count > 0) {
    const cn_segment& previous = area.segments[area.segment_count - 1];
    first = static_cast<uint8_t>(previous.first + previous.count);
  }
  // The run must end before the segment is counted, since that is what gives it syllables. If the
  // segment before covers 0 to 3 and the run brings syllable_count to 9, the new one gets first 4
  // and count 5.
  if (area.run_kind != cn_run_kind::none) cnm_end_run(ctx, lexicon, area);
  area.segments[area.segment_count++] = {mode, first,
                                         static_cast<uint16_t>(area.syllable_count - first)};
}

bool cnm_analyse_sentence(tts_context& ctx, cn_lexicon& lexicon, cn_sentence& sentence,
                          bool specified_prosody) {
  cn_word_area& area = sentence.area;
  cnm_end_segment(ctx, lexicon, area, lexicon.mode);
  // Cleared before the first return, so that the next segment starts from syllable 0 even if
  // nothing gets committed.
  const uint8_t segment_count = std::exchange(area.segment_count, 0);
  if (area.syllable_count == 0) return false;

  for (area.current_segment = 0; area.current_segment < segment_count && ctx.ok();
       ++area.current_segment) {
    analyse_segment(ctx, lexicon, area, specified_prosody);
  }
  if (!ctx.ok()) return false;

  // Without specified prosody only syllable 0 takes its level from its marks. With it the loop
  // also covers the slot after the last syllable, so that the boundary behind that one is set too.
  const size_t last_marked = specified_prosody ? area.syllable_count : 0;
  for (size_t at = 0; at <= last_marked; ++at) set_marked_level(area, at);
  // The tone rules come after all segments are done, so they see the final boundaries and can work
  // across segments.
  cnlex_tone_rules(ctx, lexicon, area);
  if (!ctx.ok()) return false;
  cnm_commit_word_area(sentence, specified_prosody);
  return true;
}

}  // namespace tts
