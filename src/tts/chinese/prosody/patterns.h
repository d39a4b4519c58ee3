// Sentence templates for which a voice has recorded prompts: one to three fixed pieces of text,
// with free gaps between them. Both language modules match their sentences here, play the pieces
// and emit the gaps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "tts/chinese/sentence/sentence.h"
#include "tts/core/pipeline/stage.h"
#include "tts/core/runtime/pack.h"

namespace tts {

inline constexpr size_t ppat_most_pieces = 3;
inline constexpr uint8_t ppat_no_type = 255;

// The language of a section of the resource.
enum class ppat_language : uint8_t { chinese = 0, english = 1 };

// Whether the first piece begins the sentence, and whether the last one ends it.
struct ppat_anchors {
  bool start;
  bool end;
};

inline constexpr ppat_anchors ppat_type_table[] = {
    {true, true},  {true, false}, {false, false}, {false, true},   // one piece
    {true, false}, {true, true},  {false, false}, {false, true},   // two
    {true, false}, {true, true},  {false, false}, {false, true}};  // three

constexpr bool ppat_anchored_start(uint8_t type) { return ppat_type_table[type].start; }
constexpr bool ppat_anchored_end(uint8_t type) { return ppat_type_table[type].end; }
constexpr size_t ppat_piece_count(uint8_t type) { return (type >> 2) + size_t{1}; }

constexpr uint8_t ppat_type_of(size_t pieces, bool at_start, bool at_end) {
  for (uint8_t type = 0; type < uint8_t{std::size(ppat_type_table)}; ++type) {
    if (ppat_piece_count(type) == pieces && ppat_anchored_start(type) == at_start &&
        ppat_anchored_end(type) == at_end) {
      return type;
    }
  }
  return ppat_no_type;
}

struct ppat_piece {
  uint32_t prompt = 0;       // its number for the player
  uint32_t text_offset = 0;  // in the stream
  uint8_t length = 0;
  uint16_t first_unit = 0;
  uint16_t last_unit = 0;
};

struct ppat_found {
  uint8_t type = 0;
  ppat_piece pieces[ppat_most_pieces];
};

// A word of an English sentence.
struct ppat_word {
  std::string_view text;
  uint16_t first_unit = 0;
};

// The first pattern that a closed sentence matches. The stream may be null. For English, `end_unit`
// is the unit after the last word.
std::optional<ppat_found> ppat_match(tts_context& ctx, pack_stream* stream,
                                     const cn_sentence& sentence);
std::optional<ppat_found> ppat_match(tts_context& ctx, pack_stream* stream,
                                     std::span<const ppat_word> words, uint16_t end_unit);

// Reports a piece to the caller and has it played.
void ppat_apply_prosody(tts_context& ctx, prompt_list& player, const ppat_piece& piece,
                        pack_stream& stream);

// Plays the pieces, and calls emit_gap(first unit, last unit) for what lies around them. The two
// units given are the `first_unit` and `last_unit` of the sentence's unit access.
template <typename EmitGap>
void ppat_play(tts_context& ctx, prompt_list& player, pack_stream& stream, const ppat_found& found,
               uint16_t first_unit, uint16_t last_unit, EmitGap emit_gap) {
  auto next = static_cast<uint16_t>(first_unit + 1);
  for (size_t i = 0; i < ppat_piece_count(found.type) && ctx.ok(); ++i) {
    const ppat_piece& piece = found.pieces[i];
    if ((i > 0 || !ppat_anchored_start(found.type)) && next < piece.first_unit) {
      emit_gap(next, static_cast<uint16_t>(piece.first_unit - 1));
    }
    ppat_apply_prosody(ctx, player, piece, stream);
    next = static_cast<uint16_t>(piece.last_unit + 1);
  }
  if (!ppat_anchored_end(found.type) && next < last_unit && ctx.ok()) emit_gap(next, last_unit);
}

}  // namespace tts
