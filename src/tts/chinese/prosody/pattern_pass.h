// Lets the voice's prosody patterns take a Chinese sentence.
#pragma once

#include <cstdint>

#include "tts/chinese/stage/processor.h"

namespace tts {

// Answers whether the sentence has been played and emitted; if not, it is to be emitted whole.
bool ppat_run_chinese(tts_context& ctx, cn_processor& processor, unit_access& access);

// A range of units with the pauses or edges on both sides of it.
struct cn_framed_range {
  uint16_t first_unit;
  uint16_t last_unit;
  bool inserted;  // its last unit is new
};

// Makes a range of units a phrase of its own, and undoes that.
cn_framed_range cnm_insert_breaks_around(cn_sentence& sentence, uint16_t first_unit,
                                         uint16_t last_unit);
void cnm_remove_breaks_around(cn_sentence& sentence, uint16_t first_unit, uint16_t last_unit,
                              bool inserted);

}  // namespace tts
