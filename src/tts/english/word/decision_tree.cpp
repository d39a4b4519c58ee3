/*
 * Answers questions about a list of feature bytes by reading a tree straight from its pack stream,
 * without building nodes in memory. The head has to be read first, as it gives the width, the
 * number of features and their domains that the walk relies on. The walk reads a node byte and
 * lets a question_reader decide the rest: the outcome is a leaf, a jump, or the node that follows
 * in the stream. The stream's position is thus the state of a walk, and two walks over the same
 * stream must not overlap.
 */
#include "tts/english/word/decision_tree.h"

#include <algorithm>
#include <optional>

namespace tts {
namespace {

using namespace tree_format;

// No sound tree is nearly this deep; a longer walk is going round in a circle.
constexpr size_t longest_walk = 4096;

// Feature values are bytes.
constexpr uint32_t largest_domain = 256;

struct reference {
  uint8_t first;
  uint8_t second;

  bool is_leaf() const { return first >= leaf_if_true; }
  bool is_reversed() const { return first >= leaf_if_false; }
};

// Reads the rest of one question and decides it. Where that gives no reference to follow, the
// stream stands at the next node.
class question_reader {
 public:
  question_reader(tts_context& ctx, const lts_tree& tree, uint8_t value, uint32_t domain)
      : ctx_(ctx), stream_(*tree.stream), wide_(tree.wide), value_(value), domain_(domain) {}

  std::optional<reference> decide(uint8_t kind) {
    switch (kind) {
      case bit_set:
        return decide_branches(1);
      case multi_way:
        return decide_branches(byte());
      case value_table:
        return decide_table();
      default:
        return decide_list(kind >> list_length_shift);
    }
  }

 private:
  uint8_t byte() { return pack_read_u8(ctx_, stream_); }

  reference read_reference(bool ends_node) {
    reference read{byte(), 0};
    // A leaf takes a single byte only in a narrow tree and at the end of a node. Elsewhere a
    // reference has two bytes, so that tables can be skipped by a fixed stride.
    if (wide_ || !ends_node || !read.is_leaf()) read.second = byte();
    return read;
  }

  std::optional<reference> decide_list(size_t length) {
    bool holds = false;
    // Reads on after a hit, because the reference lies behind the last listed value. In an ordered
    // domain the first value is a threshold: with 3 listed, 4 holds and 3 does not.
    for (size_t i = 0; i < length; ++i) {
      const uint8_t listed = byte();
      holds = holds || (domain_ == ordered ? i == 0 && value_ > listed : value_ == listed);
    }
    const reference target = read_reference(true);
    // A reversed leaf is taken when the question fails, any other reference when it holds.
    if (holds == target.is_reversed()) return std::nullopt;
    return target;
  }

  std::optional<reference> decide_branches(size_t count) {
    for (size_t branch = 1; branch <= count; ++branch) {
      const uint32_t set = stream_.tell();
      // One bit stands for each value: 10 skips one byte and tests bit 2 of the next. The seek
      // below then passes the whole set, wherever the bit was.
      stream_.skip(value_ / 8);
      const bool holds = (byte() >> value_ % 8 & 1) != 0;
      stream_.seek(set + bit_set_bytes(domain_));
      const reference target = read_reference(branch == count);
      if (holds) return target;
    }
    return std::nullopt;
  }

  std::optional<reference> decide_table() {
    const uint32_t last = domain_ - 1;
    if (last == 0) return std::nullopt;
    // Value 0 has no entry, so it reads the last one just to bring the stream to the next node. In
    // a domain of 5, value 3 skips two references and takes the third.
    const uint32_t wanted = value_ != 0 ? value_ : last;
    stream_.skip(sizeof(reference) * (wanted - 1));
    const reference target = read_reference(wanted == last);
    // With a single entry a reversed leaf is possible: it answers value 0, and value 1 goes on to
    // the next node.
    const bool reversed = last == 1 && target.is_reversed();
    if ((value_ != 0) == reversed) return std::nullopt;
    return target;
  }

  tts_context& ctx_;
  pack_stream& stream_;
  bool wide_;
  uint8_t value_;
  uint32_t domain_;
};

bool can_ask(uint8_t kind, uint8_t value, uint32_t domain) {
  // Ordered features can be asked by lists only. For the others the value must lie in the domain,
  // which keeps reads of sets and tables within their node.
  return domain == ordered ? kind < bit_set : value < domain && domain <= largest_domain;
}

lts_leaf leaf_of(const tts_context& ctx, const lts_tree& tree, reference target) {
  lts_leaf answer;
  if (!ctx.ok()) return answer;
  answer.value = target.first & number_bits;
  if (tree.wide) answer.second = target.second;
  return answer;
}

}  // namespace

void lts_load_tree(tts_context& ctx, lts_tree& tree, const pack_table* packs, const res_id& id) {
  tree.stream = pack_find(ctx, packs, &id);
  if (tree.stream != nullptr) lts_read_tree_head(ctx, tree, 0);
}

void lts_free_tree(tts_context& ctx, lts_tree& tree) {
  pack_close_stream(ctx, tree.stream);
  tree.stream = nullptr;
}

void lts_read_tree_head(tts_context& ctx, lts_tree& tree, uint32_t base) {
  pack_stream& stream = *tree.stream;
  stream.seek(base);
  tree.wide = pack_read_u32(ctx, stream) != 0;
  tree.feature_count = pack_read_u32(ctx, stream);
  // The count is kept although the domains are not read, and makes lts_walk_tree answer leaf 0.
  if (tree.feature_count > max_features) return;
  for (size_t i = 0; i < tree.feature_count; ++i) {
    // Capped at 257, which fits the 16-bit field and is still refused by `can_ask`. Uncapped,
    // 65546 would be stored as 10 and look valid.
    tree.domain[i] = std::min(pack_read_u32(ctx, stream), largest_domain + 1);
  }
}

lts_leaf lts_walk_tree(tts_context& ctx, const lts_tree& tree, std::span<const uint8_t> features,
                       uint32_t base) {
  if (tree.stream == nullptr || tree.feature_count > max_features) return {};
  pack_stream& stream = *tree.stream;
  // Skips the head, two words and one for each feature: with 3 features the nodes begin 20 bytes
  // after the base.
  stream.seek(base + sizeof(uint32_t) * (2 + tree.feature_count));
  for (size_t step = 0; step < longest_walk && ctx.ok(); ++step) {
    const uint8_t node = pack_read_u8(ctx, stream);
    const uint8_t kind = node & kind_bits;
    if (kind == leaf) {
      return leaf_of(ctx, tree, {node, tree.wide ? pack_read_u8(ctx, stream) : uint8_t{0}});
    }

    const size_t feature = node & number_bits;
    if (feature >= tree.feature_count || feature >= features.size()) break;
    if (!can_ask(kind, features[feature], tree.domain[feature])) break;
    const auto target =
        question_reader(ctx, tree, features[feature], tree.domain[feature]).decide(kind);
    if (!target) continue;
    if (target->is_leaf()) return leaf_of(ctx, tree, *target);
    // Jumps count from the tree's base, high byte first, so trees can share a stream: bytes 1 and
    // 4 lead to base + 260.
    stream.seek(base + (target->first << 8 | target->second));
  }
  return {};
}

}  // namespace tts
