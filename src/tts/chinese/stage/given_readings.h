// Pieces and tags that bring their own pronunciation.
#pragma once

#include <string_view>

#include "tts/chinese/stage/processor.h"

namespace tts {

// Fixes the reading of the last character of the open Chinese run, if the text is a syllable. With
// `tone_open`, a rule that arrives at the same phones may still choose the tone.
void cnm_read_pinyin_input(cn_table_kind kind, cn_word_area& area, std::string_view text,
                           bool tone_open);

// A syllable that stands for itself: it is reported at once, and has no text in the sentence.
void cnm_add_pinyin(tts_context& ctx, cn_processor& processor, std::string_view text);

void cnm_add_kana(tts_context& ctx, cn_processor& processor, std::string_view kana);

// A phonetic transcription, as a sentence of its own.
void cnm_add_english_syllables(tts_context& ctx, cn_processor& processor, std::string_view text);

// Gives the last word, if it is a Latin one, the phones of a transcription.
void cnm_respell_last_word(cn_word_area& area, std::string_view transcription);

}  // namespace tts
