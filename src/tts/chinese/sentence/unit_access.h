// Shows a closed Chinese sentence to the emitter.
#pragma once

#include <cstddef>
#include <span>

#include "tts/chinese/sentence/sentence.h"
#include "tts/core/output/unit_access.h"

namespace tts {

// The record is good for as long as the sentence stays as it is.
unit_access cnm_unit_access(cn_sentence& sentence, const res_id* voice);

// The initial, final and tone of a committed Chinese syllable.
cn_reading cnm_syllable_reading(const cn_sentence& sentence, size_t syllable);

// Writes the spelling and tone digit of a reading and answers their length: 0 for no reading.
size_t cnm_spell_reading(cn_table_kind kind, cn_reading reading,
                         std::span<char, longest_syllable_name + 1> buffer);

// What `isolate_segment` saves around a range of units, and how it is put back.
void cnm_save_ends(cn_sentence& sentence, size_t first_unit, size_t last_unit);
void cnm_restore_ends(cn_sentence& sentence, size_t first_unit, size_t last_unit);

}  // namespace tts
