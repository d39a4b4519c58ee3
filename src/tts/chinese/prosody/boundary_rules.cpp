// The trees are walked in the stream, depth first. Their offsets may lead anywhere, so a walk is
// bounded three ways: it enters no node that is already on its path, and has a depth and a number
// of steps that it will not exceed.
#include "tts/chinese/prosody/boundary_rules.h"

#include <algorithm>
#include <utility>

#include "tts/chinese/lexicon/pack_cursor.h"
#include "tts/chinese/prosody/boundary_conditions.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// Finds the strongest rule of a sentence round by round and adds its votes to the unit boundaries.
// A round walks the trees at each position from `brt_first_position` on and leaves its best
// candidate in `rules.best`. That rule's boundary list is then read from the stream and counted,
// the word lengths are rebuilt from the votes, and the rule joins `applied`, which limits the next
// round. The context carries all state between these steps, so their order matters. A failure of
// `ctx` ends the rounds, but votes counted by then stay.
constexpr int32_t vote_weight = 2;
constexpr size_t deepest_path = 64;

// For one position. Only trees that share their nodes over and over come near it.
constexpr size_t most_steps = 1 << 16;

// The last record that a node can name may have a text of 255 bytes behind its five.
constexpr uint32_t longest_condition_block = brt_condition_mask + 5 + UINT8_MAX;

// One walk serves all the trees of a position: `steps_` adds up over them, while the path is empty
// again after each.
class tree_walk {
 public:
  tree_walk(tts_context& ctx, pack_stream& stream, brt_context& rules, size_t position,
            std::string_view conditions)
      : ctx_(ctx),
        cursor_(ctx, stream, 0),
        rules_(rules),
        position_(position),
        conditions_(conditions) {}

  // The path is an explicit stack. A branch whose children are used up is popped, and its parent
  // goes on with its next child.
  void visit_tree(uint32_t root) {
    enter(root);
    while (depth_ > 0 && ctx_.ok()) {
      branch& top = path_[depth_ - 1];
      if (top.children_left == 0) {
        --depth_;
        continue;
      }
      --top.children_left;
      // The same cursor reads child offsets and the children themselves, so the place of the next
      // offset is kept before `enter` moves it.
      const uint32_t child = cursor_.seek(top.next_child).u32();
      top.next_child = cursor_.offset();
      enter(child);
    }
  }

  uint32_t highest_score() const { return ctx_.ok() ? highest_score_ : 0; }

 private:
  struct branch {
    uint32_t node;
    uint32_t next_child;
    size_t children_left;
  };

  void enter(uint32_t node) {
    if (++steps_ > most_steps) ctx_.fail();
    if (std::ranges::count(path_, path_ + depth_, node, &branch::node) != 0) return;
    // A node holds its flags, then, where flagged, the child count, the score with its boundary
    // list, and last the child offsets. Flags of 0xC010 name the condition at offset 16 and
    // announce both children and a score.
    const uint16_t flags = cursor_.seek(node).u16();
    if (!ctx_.ok() || !holds(flags & brt_condition_mask)) return;

    const size_t children = (flags & brt_has_children) != 0 ? cursor_.u8() : 0;
    if ((flags & brt_has_score) != 0) {
      const uint32_t score = cursor_.u32();
      offer({static_cast<uint32_t>(position_), score, cursor_.offset()});
      cursor_.skip(cursor_.u8());
    }
    // At the depth limit the children are left out, but the node's own rule has already been
    // offered.
    if (children != 0 && depth_ < deepest_path) {
      path_[depth_++] = {node, cursor_.offset(), std::min(children, brt_most_children)};
    }
  }

  bool holds(size_t offset) {
    if (offset >= conditions_.size()) return false;
    const std::string_view record = str_slice(conditions_, offset);
    const auto id = static_cast<uint8_t>(record.front());
    if (id >= brt_memo_ids) return brt_condition_holds(rules_, position_, record);
    brt_memo& memo = rules_.memo[id];
    if (memo == brt_memo::unknown) {
      memo = brt_condition_holds(rules_, position_, record) ? brt_memo::holds : brt_memo::fails;
    }
    return memo == brt_memo::holds;
  }

  void offer(const brt_winner& rule) {
    highest_score_ = std::max(highest_score_, rule.score);
    // On a tie the rule met first stays, so the earlier position wins. A score of 0 can never
    // become the best.
    if (rule.score <= rules_.best.score) return;
    const std::span applied(rules_.applied, rules_.applied_count);
    // After a winner of 700, a rule of 900 is refused even if the new words have just made its
    // conditions true. Another 700 may still win at a different position.
    if (!applied.empty() && rule.score > applied.back().score) return;
    const auto is_same = [&](const brt_winner& old) {
      return old.position == rule.position && old.score == rule.score;
    };
    if (std::ranges::none_of(applied, is_same)) rules_.best = rule;
  }

  tts_context& ctx_;
  pack_cursor cursor_;
  brt_context& rules_;
  size_t position_;
  std::string_view conditions_;

  branch path_[deepest_path];
  size_t depth_ = 0;
  size_t steps_ = 0;
  uint32_t highest_score_ = 0;
};

// Byte 0x89 means backwards, distance 2, join: from position 10 it votes to join unit 8 to unit 9.
// A fresh boundary has 2 join votes against 3, so this one makes it 4 to 3. A join after the last
// unit counts as a break.
void brt_count_boundary(brt_context& rules, size_t position, uint8_t boundary) {
  const size_t distance = boundary >> brt_distance_shift & brt_distance_mask;
  // A target before the sentence wraps to one far behind it.
  const size_t target = (boundary & brt_backwards) != 0 ? position - distance : position + distance;
  if (target >= rules.unit_count) return;
  const bool joins = (boundary & brt_join_bit) != 0 && target + 1 < rules.unit_count;
  brt_unit& unit = rules.units[target];
  (joins ? unit.join_votes : unit.break_votes) += vote_weight;
}

bool find_winner(tts_context& ctx, pack_stream& stream, brt_context& rules,
                 std::string_view conditions) {
  rules.best = {};
  for (size_t position = brt_first_position; position < rules.unit_count && ctx.ok(); ++position) {
    // The answers depend on the position and on the words, which the last winner may have changed.
    std::ranges::fill(rules.memo, brt_memo::unknown);
    brt_eval_roots(ctx, stream, rules, position, conditions);
  }
  return ctx.ok() && rules.best.score != 0;
}

}  // namespace

// Three units get the lengths 3, -1, -2 and join to break votes of 3:2, 3:2 and 2:3, so one
// opposing vote overturns any of these boundaries.
void brt_set_word(brt_context& rules, size_t first, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    brt_unit& unit = rules.units[first + i];
    unit.word = static_cast<int16_t>(i == 0 ? count : -i);
    unit.join_votes = i + 1 < count ? 3 : 2;
    unit.break_votes = i + 1 < count ? 2 : 3;
  }
}

void brt_apply_rules(tts_context& ctx, pack_stream& stream, brt_context& rules) {
  // This number is both the size of the condition block and the offset of the root count. The
  // block is read from offset 0, so a node's condition offset counts from the start of the
  // resource.
  const uint32_t length = pack_cursor(ctx, stream, 0).u32();
  const scratch_array<char> conditions(ctx, std::min(length, longest_condition_block));
  stream.seek(0);
  if (!ctx.ok() || !pack_read_bytes(ctx, stream, conditions.data(), conditions.size())) return;

  while (rules.applied_count < brt_most_winners &&
         find_winner(ctx, stream, rules, {conditions.data(), conditions.size()})) {
    brt_apply_winner(ctx, stream, rules);
    brt_rebuild_positions(rules);
    // The winner is cleared only here, because brt_apply_winner reads its position and list from
    // `rules.best`.
    rules.applied[rules.applied_count++] = std::exchange(rules.best, {});
  }
}

uint32_t brt_eval_roots(tts_context& ctx, pack_stream& stream, brt_context& rules, size_t position,
                        std::string_view conditions) {
  pack_cursor roots(ctx, stream, 0);
  const uint32_t count = roots.seek(roots.u32()).u32();
  if (count > brt_most_roots) return 0;
  tree_walk walk(ctx, stream, rules, position, conditions);
  for (uint32_t i = 0; i < count && ctx.ok(); ++i) walk.visit_tree(roots.u32());
  return walk.highest_score();
}

uint32_t brt_eval_node(tts_context& ctx, pack_stream& stream, brt_context& rules, size_t position,
                       uint32_t node, std::string_view conditions) {
  tree_walk walk(ctx, stream, rules, position, conditions);
  walk.visit_tree(node);
  return walk.highest_score();
}

void brt_apply_winner(tts_context& ctx, pack_stream& stream, brt_context& rules) {
  pack_cursor list(ctx, stream, rules.best.list);
  for (size_t left = list.u8(); left > 0; --left) {
    const uint8_t boundary = list.u8();
    if (ctx.ok()) brt_count_boundary(rules, rules.best.position, boundary);
  }
}

// A word's length is known only at its end, so its start holds 0 until then. Breaks after units 1
// and 4 of five give 2, -1, 3, -1, -2.
void brt_rebuild_positions(brt_context& rules) {
  size_t first = 0;
  for (size_t at = 0; at < rules.unit_count; ++at) {
    rules.units[at].word = static_cast<int16_t>(first - at);
    if (!rules.units[at].ends_word()) continue;
    rules.units[first].word = static_cast<int16_t>(at - first + 1);
    first = at + 1;
  }
}

}  // namespace tts
