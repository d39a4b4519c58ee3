// Shows a closed English sentence to the emitter, whole or a range at a time. A range is the units
// `first` to `last`, of which the first belongs to a real syllable.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tts/core/output/unit_access.h"
#include "tts/english/sentence/sentence.h"

namespace tts {

unit_access ens_unit_access(en_sentence& sentence, const res_id* voice);

// What the emitter is given for a range: the units before and after it.
struct en_framed_range {
  uint16_t first_unit;
  uint16_t last_unit;
  bool inserted;
};

// Makes it look as if phrase breaks stood around a range, and undoes that.
en_framed_range ens_insert_breaks_around(en_sentence& sentence, uint16_t first, uint16_t last);
void ens_remove_breaks_around(en_sentence& sentence, uint16_t first, uint16_t last, bool inserted);

}  // namespace tts
