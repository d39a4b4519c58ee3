// Rules that move word boundaries. A rule is a path of true conditions through a tree, which ends
// in a score and in votes to join or to part the units near the position where it was tried.
//
// A pass describes its sentence in a `brt_context`, calls brt_apply_rules and reads the votes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "tts/chinese/prosody/boundary_rule_format.h"
#include "tts/core/runtime/pack.h"

namespace tts {

inline constexpr size_t brt_unit_capacity = 288;
inline constexpr size_t brt_most_winners = 50;

// The units before this one are the sentence's margin: conditions see them, but no rule is tried.
inline constexpr size_t brt_first_position = 3;

enum : uint8_t { brt_chinese = 1, brt_english = 2 };

// A syllable.
struct brt_unit {
  const char* text = nullptr;  // null, or at least two readable bytes
  uint8_t text_length = 0;     // of the word, at its start
  uint8_t pos = 0;             // likewise
  uint8_t kind = 0;            // its language
  uint8_t digit = 0;           // a Chinese syllable's tone digit
  uint16_t first_phone = 0;    // also wanted of the unit after the last
  int16_t word = 0;            // the length at a word's start, then -1, -2 and so on

  // On the boundary after it. Every vote counts 2, so there is never a tie.
  int32_t join_votes = 2;
  int32_t break_votes = 3;

  bool ends_word() const { return break_votes > join_votes; }
};

struct brt_winner {
  uint32_t position = 0;
  uint32_t score = 0;  // 0 for none
  uint32_t list = 0;   // the offset of its boundary list
};

enum class brt_memo : uint8_t { unknown, holds, fails };

struct brt_context {
  uint8_t language = 0;
  size_t unit_count = 0;  // at most `brt_unit_capacity`
  brt_unit units[brt_unit_capacity + 1];
  std::span<const uint8_t> phones;  // English only
  std::span<const int8_t> groups;   // word codes; when empty, the groups are the words

  brt_winner best;
  brt_winner applied[brt_most_winners];
  size_t applied_count = 0;
  brt_memo memo[brt_memo_ids] = {};  // holds for one position
};

// Makes `count` units from `first` one word, with the votes that keep it so.
void brt_set_word(brt_context& rules, size_t first, size_t count);

// Applies the best rule that has not been applied at its position, again and again, until none is
// left or `brt_most_winners` have been. No winner scores higher than the one before it.
void brt_apply_rules(tts_context& ctx, pack_stream& stream, brt_context& rules);

// The steps of that. `conditions` is the resource's condition block. Both evaluations answer the
// highest score that they meet, and keep the best rule that may still be applied in `rules.best`.
uint32_t brt_eval_roots(tts_context& ctx, pack_stream& stream, brt_context& rules, size_t position,
                        std::string_view conditions);
uint32_t brt_eval_node(tts_context& ctx, pack_stream& stream, brt_context& rules, size_t position,
                       uint32_t node, std::string_view conditions);
void brt_apply_winner(tts_context& ctx, pack_stream& stream, brt_context& rules);
void brt_rebuild_positions(brt_context& rules);

}  // namespace tts
