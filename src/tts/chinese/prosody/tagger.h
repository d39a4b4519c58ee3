// Finds the prosodic words of a segment with a statistical model, which gives every character, and
// every Latin word, a place in its prosodic word.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tts/chinese/lexicon/lexicon.h"
#include "tts/chinese/prosody/key_search.h"
#include "tts/chinese/prosody/tagger_format.h"
#include "tts/chinese/sentence/sentence.h"

namespace tts {

// A mode without a model of its own gets that of the mode for places.
void ctag_open_model(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs, uint8_t mode);
void ctag_close_model(tts_context& ctx, cn_lexicon& lexicon);

// Points an open model at that of another mode, if there is one.
void ctag_select_model(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs,
                       uint8_t mode);

// Writes the levels and the word codes of the current segment, which begins at `first`. Without a
// model it does nothing.
void ctag_run(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area, size_t first);

using ctag_scores = std::array<int32_t, ctag_classes>;

// For tables with signed 32-bit keys: adds the weight list that begins twice the row's index
// behind the rows.
void ctag_lookup_feature_by_id(tts_context& ctx, pack_stream& model, const sorted_rows& rows,
                               int32_t key, ctag_scores& scores);

}  // namespace tts
