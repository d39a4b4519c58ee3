// Moves analysed syllables into the sentence, and makes the sentence ready for the emitter.
#pragma once

#include "tts/chinese/sentence/sentence.h"

namespace tts {

// Appends the word area's syllables and phones, with a pause before each phrase, and empties it.
// Every syllable gets at least one unit: `phone_none` if it has no reading.
void cnm_commit_word_area(cn_sentence& sentence, bool specified_prosody);

// Appends a syllable that has no text, for which the sentence must have room.
void cnm_add_pinyin_syllable(cn_sentence& sentence, cn_reading reading);

// Adds the edges and the sentinels.
void cnm_close_sentence(cn_sentence& sentence);

// Of a closed sentence: marks its kinds as mixed if it has Latin words, and its pauses as phrases.
void cnm_mark_mixed_units(cn_sentence& sentence);

// Of a closed sentence: puts a pause wherever the script changes, if all of them fit. No pass uses
// it.
void cnm_insert_kind_pauses(cn_sentence& sentence);

}  // namespace tts
