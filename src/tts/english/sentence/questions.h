// The yes-or-no questions that a question tree may ask about a unit of a closed English sentence.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tts/core/output/unit_access.h"
#include "tts/english/sentence/sentence.h"

namespace tts {

// A number without a question answers no.
bool enq_ask(question_ctx& context, uint8_t number);

// A unit's phone in the shared code, or the pause when `at_pause` is set.
uint8_t enq_phone_for_question(const en_sentence& sentence, size_t unit, bool at_pause);

// The nearest syllable, from this one on, with a boundary of that level or more on that side.
uint8_t enq_prev_boundary(const en_sentence& sentence, uint8_t syllable, uint8_t level);
uint8_t enq_next_boundary(const en_sentence& sentence, uint8_t syllable, uint8_t level);

}  // namespace tts
