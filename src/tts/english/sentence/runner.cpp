/*
 * Opens the data of the English analysis, runs text through it and readies the sentence for
 * output. Building, tagging and the boundary rules work in turn on one sentence, which is then
 * left without its closing. When it is closed, the end sentinels come first, then the maps between
 * units and syllables, and last the stresses of lone syllables and the break markers.
 */
#include "tts/english/sentence/runner.h"

#include <algorithm>

#include "tts/english/prosody/boundary_pass.h"
#include "tts/english/sentence/builder.h"
#include "tts/english/sentence/tagger.h"

namespace tts {
namespace {

void map_syllables(en_sentence& sentence) {
  for (size_t word = 0; word < sentence.prosodic_word_count; ++word) {
    for (size_t i = sentence.prosodic_starts[word]; i < sentence.prosodic_starts[word + 1]; ++i) {
      sentence.syllable_prosodic_words[i] = word;
      std::fill(sentence.phone_syllables + sentence.syllables[i].first_phone,
                sentence.phone_syllables + sentence.syllables[i + 1].first_phone, i);
    }
  }
}

}  // namespace

void enm_open_resources(tts_context& ctx, en_resources& resources, const pack_table* packs) {
  edict_open(ctx, resources.dictionary, packs);
  // The first failure leaves everything after it unopened.
  if (ctx.ok()) ephr_open(ctx, resources.phrases, packs);
  if (ctx.ok()) lts_open(ctx, resources.letter_to_sound, packs);
  if (ctx.ok()) resources.pos_model = ena_open_pos_model(ctx, packs);
  if (ctx.ok()) ena_open_accent_forest(ctx, resources.accents, packs);
  if (ctx.ok()) resources.boundary_rules = ena_open_boundary_rules(ctx, packs);
}

void enm_close_resources(tts_context& ctx, en_resources& resources) {
  ena_close_boundary_rules(ctx, resources.boundary_rules);
  ena_close_accent_forest(ctx, resources.accents);
  ena_close_pos_model(ctx, resources.pos_model);
  lts_close(ctx, resources.letter_to_sound);
  ephr_close(ctx, resources.phrases);
  edict_close(ctx, resources.dictionary);
}

void ens_run_sentence(tts_context& ctx, const en_resources& resources, en_sentence& sentence,
                      std::string_view text, bool specified_prosody) {
  sentence.text_cursor = text.data();
  sentence.text_end = text.data() + text.size();
  sentence.arena_mark = 0;
  if (text.empty() || !ena_build_sentence(ctx, resources.letter_to_sound, sentence)) return;
  ena_tag_pos(ctx, resources.pos_model, sentence);
  if (ctx.ok()) {
    ena_apply_boundary_rules(ctx, resources.boundary_rules, sentence, specified_prosody);
  }
  // Done even when tagging has failed, since ens_close_sentence appends a closing of its own.
  ens_remove_closing(sentence);
}

void ens_close_sentence(en_sentence& sentence) {
  ens_add_closing(sentence);
  sentence.syllables[sentence.real_end()].text = sentence.text_cursor;
  // Needs the closing: the last real syllable's phones end where the first sentinel starts.
  map_syllables(sentence);
  for (size_t i = en_syllable_margin; i < sentence.real_end(); ++i) {
    en_syllable& syllable = sentence.syllables[i];
    // Levels 2 before and 4 after have a minimum of 2, so the syllable is a whole word.
    const bool alone = std::min(sentence.syllables[i - 1].level, syllable.level) >= en_level::word;
    if (alone && syllable.stress == en_stress::light) syllable.stress = en_stress::monosyllable;
    // Comes after the maps, which are shifted along with the phones. It adds a unit but no
    // syllable, so the loop's bounds hold.
    if (syllable.level == en_level::phrase) ens_insert_marker(sentence, i, en_phone::phrase_break);
  }
}

}  // namespace tts
