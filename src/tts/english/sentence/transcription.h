// Fills an English sentence from phonetic transcriptions in the place of letters.
#pragma once

#include <cstddef>
#include <string_view>

#include "tts/english/sentence/sentence.h"

namespace tts {

// `text` begins with "[=", and the transcription up to ']' replaces the pronunciation of the word
// before it, as far as the sentence has room. Answers the offset of the ']' or of the text's end,
// or 0 when no word stands before the bracket.
size_t ens_read_bracket_transcription(en_sentence& sentence, std::string_view text);

// Fills an empty sentence with one prosodic word, whose text is at the sentence's text end. Answers
// how many bytes it had room for, which is at least one of a piece that has any.
size_t ens_read_transcription(en_sentence& sentence, std::string_view piece);

// The same for a piece of any length, of which one sentence takes at most 288 bytes.
size_t ens_read_transcription_piece(en_sentence& sentence, std::string_view piece);

}  // namespace tts
