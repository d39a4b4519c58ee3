// Walks the decision trees of tree_format.h where they lie in the pack.
#pragma once

#include <cstdint>
#include <span>

#include "tts/core/runtime/pack.h"
#include "tts/english/word/tree_format.h"

namespace tts {

struct lts_tree {
  pack_stream* stream = nullptr;  // Null when the packs lack the tree.
  bool wide = false;
  uint32_t feature_count = 0;
  uint16_t domain[tree_format::max_features] = {};
};

struct lts_leaf {
  uint8_t value = 0;
  uint8_t second = UINT8_MAX;  // Only a wide tree has another.
};

void lts_load_tree(tts_context& ctx, lts_tree& tree, const pack_table* packs, const res_id& id);
void lts_free_tree(tts_context& ctx, lts_tree& tree);

// Makes `tree` the one that begins at `base` in its open stream.
void lts_read_tree_head(tts_context& ctx, lts_tree& tree, uint32_t base);

// A tree that is absent or damaged, or that asks about a feature or meets a value it does not
// declare, answers leaf 0. So does a failed read.
lts_leaf lts_walk_tree(tts_context& ctx, const lts_tree& tree, std::span<const uint8_t> features,
                       uint32_t base = 0);

}  // namespace tts
