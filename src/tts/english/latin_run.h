// Latin words inside Chinese text. Each is read from the pronunciation dictionary, by the letter
// trees or letter by letter, and becomes syllables in the word area of the Chinese sentence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tts/chinese/sentence/sentence.h"
#include "tts/english/word/dictionary.h"
#include "tts/english/word/letter_to_sound.h"
#include "tts/english/word/word_list.h"

namespace tts {

// The English part of the Chinese stage's lexical context. The stage opens and closes each member.
struct enw_reader {
  ewl_list word_list;
  pack_stream* letter_rules = nullptr;
  edict dictionary;
  lts_model letter_to_sound;
  uint8_t word_mode = 0;
};

void enw_open_letter_rules(tts_context& ctx, enw_reader& reader, const pack_table* packs);
void enw_close_letter_rules(tts_context& ctx, enw_reader& reader);

// Reads the area's pending run, as far as the area has room for its words. Does nothing without a
// dictionary, or to a run that has anything but letters, apostrophes and hyphens.
void enw_pronounce_word(tts_context& ctx, const enw_reader& reader, cn_word_area& area);

// Appends the syllables of a phonetic transcription, as far as the area has room. Unless they take
// the place of others, they become the word "?".
void enw_add_syllables(cn_word_area& area, std::string_view transcription);

}  // namespace tts
