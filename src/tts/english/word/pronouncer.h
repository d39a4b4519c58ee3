// Explains the start of a text as a dictionary stem, perhaps between a prefix and a suffix.
#pragma once

#include <cstdint>
#include <string_view>

#include "tts/english/bounded_list.h"
#include "tts/english/word/affixes.h"
#include "tts/english/word/dictionary.h"

namespace tts {

struct en_analysis {
  affix_match prefix;
  affix_match suffix;
  uint32_t entry = 0;  // 0 in a filler, which stands for letters left to the letter trees.
  uint16_t score = 0;  // Lower is better.
  uint8_t stem_length = 0;
  uint8_t end = 0;  // How many bytes of the text it covers.
};
using en_analyses = bounded_list<en_analysis, 24>;

// An analysis that is sure to cover the word comes alone. Otherwise the list is in the order of
// finding, not of the scores, and ends in fillers. It is empty when nothing matches.
en_analyses ena_pronounce_word(tts_context& ctx, const edict& dictionary, std::string_view word);

}  // namespace tts
