// The yes-or-no questions that a decision tree may ask about a phone of a closed Chinese sentence.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tts/chinese/sentence/sentence.h"
#include "tts/core/output/unit_access.h"

namespace tts {

// A number without a question, and a question about a place outside the sentence, answer no.
bool cnq_ask(question_ctx& question, uint8_t number);

// `phone_none` outside the sentence.
uint8_t cnq_phone_for_question(const cn_sentence& sentence, size_t unit);

// The first and the last syllable of the stretch around a syllable that no boundary of this level
// or a higher one divides.
uint8_t cnq_prev_boundary(const cn_sentence& sentence, uint8_t syllable, uint8_t level);
uint8_t cnq_next_boundary(const cn_sentence& sentence, uint8_t syllable, uint8_t level);

// Where the word before (-1), around (0) or after (1) a syllable begins; `no_syllable` if the
// sentence has no such word.
uint8_t cnq_word_start(const cn_sentence& sentence, uint8_t syllable, int offset);

// How far the syllable's stretch of the inner level lies through that of the outer one: from 0 for
// the first to `scale` for the last.
unsigned cnq_relative_position(const cn_sentence& sentence, uint8_t syllable, uint8_t inner,
                               uint8_t outer, unsigned scale);

}  // namespace tts
