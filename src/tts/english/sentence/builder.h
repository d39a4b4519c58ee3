// Cuts English text into the words of a sentence, each spelled or read by the letter trees.
#pragma once

#include <cstdint>
#include <string_view>

#include "tts/english/sentence/sentence.h"
#include "tts/english/word/letter_to_sound.h"

namespace tts {

// Reads from the sentence's text cursor until the text or the sentence ends, or the sentence is
// full, and leaves the cursor there. Answers whether the sentence has a word, and if so gives it a
// provisional closing.
bool ena_build_sentence(tts_context& ctx, const lts_model& model, en_sentence& sentence);

enum class en_spelling : uint8_t { not_spelled, added, sentence_full };

// Adds the letters as a word of letter names, if the sentence's word mode has them spelled.
en_spelling ena_spell_word(en_sentence& sentence, std::string_view letters);

}  // namespace tts
