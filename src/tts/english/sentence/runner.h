// Takes English text through the analysis, and closes a sentence for emission.
#pragma once

#include <string_view>

#include "tts/english/prosody/accents.h"
#include "tts/english/prosody/phrase_predictor.h"
#include "tts/english/sentence/sentence.h"
#include "tts/english/word/dictionary.h"
#include "tts/english/word/letter_to_sound.h"

namespace tts {

// In the order of their opening. The analysis works without any of them.
struct en_resources {
  edict dictionary;
  ephr_streams phrases;
  lts_model letter_to_sound;
  pack_stream* pos_model = nullptr;
  en_accent_model accents;
  pack_stream* boundary_rules = nullptr;
};

// Resources that failed to open are closed like any others.
void enm_open_resources(tts_context& ctx, en_resources& resources, const pack_table* packs);
void enm_close_resources(tts_context& ctx, en_resources& resources);

// Adds the words of `text` to the sentence, tagged and grouped into prosodic words. The sentence's
// text cursor tells how far it got.
void ens_run_sentence(tts_context& ctx, const en_resources& resources, en_sentence& sentence,
                      std::string_view text, bool specified_prosody);

// Gives a sentence that is not empty its closing, its maps and its break markers.
void ens_close_sentence(en_sentence& sentence);

}  // namespace tts
