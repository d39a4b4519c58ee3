// A gap is emitted in place: for that time the sentence is made to look as if pauses stood where
// the pieces are.
#include "tts/chinese/prosody/pattern_pass.h"

#include <algorithm>
#include <optional>

#include "tts/chinese/prosody/patterns.h"
#include "tts/chinese/sentence/unit_access.h"
#include "tts/chinese/tables/phones.h"

namespace tts {
namespace {

// Plays the pieces of a matched Chinese sentence as prompts and emits the gaps around them from
// the sentence itself. For each gap, `emit_gap` frames the units with pauses, emits the framed
// range and takes the pauses out again before `ppat_play` goes on. The undoing cannot wait,
// because the unit numbers of the remaining pieces were fixed by the match, before any pause was
// inserted.
void emit_gap(tts_context& ctx, cn_processor& processor, unit_access& access, uint16_t first_unit,
              uint16_t last_unit) {
  cn_sentence& sentence = *processor.sentence;
  const cn_framed_range range = cnm_insert_breaks_around(sentence, first_unit, last_unit);
  processor.output.first_unit = range.first_unit;
  processor.output.last_unit = range.last_unit;
  emit_state state;
  emit_sentence(ctx, processor.output, state, access);
  cnm_remove_breaks_around(sentence, first_unit, last_unit, range.inserted);
}

}  // namespace

// Once a pattern has matched the answer is true, even if playing fails on the way. A null
// `patterns.index` matches nothing, so it is not dereferenced below.
bool ppat_run_chinese(tts_context& ctx, cn_processor& processor, unit_access& access) {
  const prompt_set& patterns = processor.prompts.patterns;
  if (!processor.module->prompt_tones || patterns.player == nullptr) return false;
  const std::optional<ppat_found> found = ppat_match(ctx, patterns.index, *processor.sentence);
  if (!found) return false;
  ppat_play(ctx, *patterns.player, *patterns.index, *found, access.first_unit(access.sentence),
            access.last_unit(access.sentence),
            [&](uint16_t first, uint16_t last) { emit_gap(ctx, processor, access, first, last); });
  return true;
}

cn_framed_range cnm_insert_breaks_around(cn_sentence& sentence, uint16_t first_unit,
                                         uint16_t last_unit) {
  cnm_save_ends(sentence, first_unit, last_unit);
  const auto before = static_cast<uint16_t>(first_unit - 1);
  if (sentence.phones[before] < phone_pause) {
    cn_syllable* first = sentence.syllables + sentence.phone_syllables[first_unit];
    sentence.phones[before] = phone_pause;
    first[-2].tone = first[-1].tone = 0;
    first->level = cn_level_phrase;
  }
  // A range that ends in a pause needs no second one.
  if (sentence.phones[last_unit] >= phone_pause) return {before, last_unit, false};

  // In a full sentence the pause takes the place of the next unit, as the one before did.
  const auto after = static_cast<uint16_t>(last_unit + 1);
  const bool inserted = sentence.phone_count < cn_unit_capacity;
  if (inserted) {
    // With last unit 9 and 20 units, units 10 to 19 move to 11 to 20 and the pause becomes unit
    // 10. `phone_syllables` is not shifted; only the entry at the pause changes.
    std::shift_right(sentence.phones + after, sentence.phones + ++sentence.phone_count, 1);
    --sentence.phone_syllables[after];
  }
  cn_syllable* last = sentence.syllables + sentence.phone_syllables[last_unit];
  sentence.phones[after] = phone_pause;
  last[1].tone = last[2].tone = 0;
  last[1].level = cn_level_phrase;
  return {before, after, inserted};
}

// Takes the range as it was given to cnm_insert_breaks_around, not the framed one, with the
// `inserted` that call returned: a wrong true would drop a real unit.
void cnm_remove_breaks_around(cn_sentence& sentence, uint16_t first_unit, uint16_t last_unit,
                              bool inserted) {
  cnm_restore_ends(sentence, first_unit, last_unit);
  if (!inserted) return;
  std::shift_left(sentence.phones + last_unit + 1, sentence.phones + sentence.phone_count--, 1);
  ++sentence.phone_syllables[last_unit + 1];
}

}  // namespace tts
