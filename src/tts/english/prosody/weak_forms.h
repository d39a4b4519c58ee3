// The reduced pronunciations that function words have inside a phrase.
#pragma once

#include "tts/english/sentence/sentence.h"

namespace tts {

// The sentence is tagged and has its closing. Its first and last words keep their phones.
void ens_mark_function_words(en_sentence& sentence);

}  // namespace tts
