// Walks every branch whose tests pass, depth first, straight from the pack. The nodes come from
// outside, so both the depth of the walk and its length are bounded.
#include "tts/core/normalise/rule_tree.h"

#include <algorithm>

#include "little_endian.h"
#include "tts/core/normalise/rule_format.h"
#include "tts/core/normalise/token_patterns.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

using little_endian::load;

// More nodes than 16-bit offsets can reach: some are being visited again and again.
constexpr size_t most_visits = 32768;

// A node unpacked from its bytes. Fields that the flags do not announce stay 0, so a node without
// children has a count of 0 and one without a program a score of 0, which can win nothing.
struct rule_node {
  size_t size = 0;
  int token = 0;  // -1 for none
  tn_test test = tn_test::always;
  tn_relation relation = tn_relation::none;
  uint8_t child_count = 0;
  uint16_t child_offset = 0;
  uint16_t operand = 0;
  uint8_t score = 0;
  uint16_t program_offset = 0;
};

// One level of the walk. With nothing remaining it stands for no children to try.
struct siblings {
  uint32_t next_offset;
  uint8_t remaining;
  uint8_t deepest_token;  // among the tests that led here
};

struct search {
  tts_context& ctx;
  text_normaliser& normaliser;
  pack_stream& rules;
  // A month or unit word found on the way that no winning node has claimed yet.
  std::string_view pending_word = {};
  tn_match best = {};
};

using node_copy = uint8_t[tn_node_size(UINT8_MAX)];

// The bytes of the node at the stream's position. Nearly every node lies in a cached page with room
// for the largest node after it, and is then read where it lies; else it is copied.
const uint8_t* node_bytes(search& in, node_copy& copy) {
  const pack_file& file = *in.rules.file;
  // The largest node takes 3 + 3 + 2 + 3 = 11 bytes. The sum is made in 64 bits, so a position
  // near the 32-bit limit cannot wrap round and pass.
  if (in.ctx.ok() && uint64_t{in.rules.position} + sizeof copy <= file.size) {
    if (const uint8_t* bytes = pack_cached_bytes(file, in.rules.position, sizeof copy))
      return bytes;
  }
  // Near the end of the file 11 bytes may not be there, so the head is read first and its flags
  // tell how many more to ask for.
  pack_read_bytes(in.ctx, in.rules, copy, tn_node_head_size);
  const size_t size = tn_node_size(copy[1]);
  if (in.ctx.ok() && size > tn_node_head_size) {
    pack_read_bytes(in.ctx, in.rules, copy + tn_node_head_size, size - tn_node_head_size);
  }
  return copy;
}

rule_node read_node(search& in, uint32_t offset) {
  // The bytes may turn out to lie in this buffer, so it belongs to this function and not to
  // node_bytes.
  node_copy copy = {};
  in.rules.seek(offset);
  const uint8_t* bytes = node_bytes(in, copy);
  const uint8_t flags = bytes[1];
  // A first byte of 0x21 means token 1 and the digits test. Flags of 0x6C mean the relation equal,
  // with children and an operand, and a size of 3 + 3 + 2 = 8.
  rule_node node{.size = tn_node_size(flags),
                 .token = (bytes[0] >> 4) - 1,
                 .test = static_cast<tn_test>(bytes[0] & 0x0F),
                 .relation = static_cast<tn_relation>(flags >> 4)};
  if (!in.ctx.ok() || node.size == tn_node_head_size) return node;

  // The optional fields have a fixed order, and the ones present move the pointer on for the next.
  const uint8_t* field = bytes + tn_node_head_size;
  if (flags & tn_node_has_children) {
    node.child_count = field[0];
    node.child_offset = load<uint16_t>(field + 1);
    field += 3;
  }
  if (flags & tn_node_has_operand) {
    node.operand = load<uint16_t>(field);
    field += 2;
  }
  if (flags & tn_node_has_program) {
    node.score = field[0];
    node.program_offset = load<uint16_t>(field + 1);
  }
  return node;
}

bool compares(const rule_node& node, uint16_t value) {
  switch (node.relation) {
    case tn_relation::less:
      return value < node.operand;
    case tn_relation::greater:
      return value > node.operand;
    case tn_relation::equal:
      return value == node.operand;
    case tn_relation::differs:
      return value != node.operand;
    default:
      // A relation meant for patterns makes a number test fail, which closes the branch.
      return false;
  }
}

bool matches_pattern(search& in, const rule_node& node, std::string_view text) {
  tn_counted_bytes room;
  // This moves the stream away from the nodes, which does no harm because read_node seeks before
  // it reads.
  const std::string_view operand = tn_read_counted(in.ctx, in.rules, node.operand, room);
  return in.ctx.ok() && tn_match_pattern(node.test, node.relation, text, operand);
}

bool offer_word(search& in, std::string_view word) {
  if (!word.empty()) in.pending_word = word;
  return !word.empty();
}

bool passes(search& in, const rule_node& node) {
  // The state belongs to no token, so it is tested before the token number is looked at.
  if (node.test == tn_test::state) return compares(node, in.normaliser.rule_state);
  const tn_window& window = in.normaliser.window;
  // A token of -1 becomes the largest size_t and fails the next check. For the same reason even
  // the test always passes only if its token is in the window.
  const auto k = static_cast<size_t>(node.token);
  if (k >= window.count) return false;

  switch (node.test) {
    case tn_test::always:
      return true;
    case tn_test::digits:
      return class_at(window, k) == token_class::digits;
    case tn_test::symbol:
      return class_at(window, k) == token_class::symbol;
    case tn_test::letters:
      return class_at(window, k) == token_class::letters;
    case tn_test::chinese:
      return class_at(window, k) == token_class::chinese;
    case tn_test::number:
      return !number_at(window, k).empty();
    case tn_test::month:
      return offer_word(in, tn_month_word(letters_at(window, k), reads_english(in.normaliser)));
    case tn_test::unit:
      return offer_word(in, tn_unit_word(letters_at(window, k)));
    case tn_test::length:
      return compares(node, text_at(window, k).size());
    case tn_test::value:
      return compares(node, static_cast<uint16_t>(str_to_int(text_at(window, k))));
    default:
      return matches_pattern(in, node, text_at(window, k));
  }
}

// Evaluates the next of the siblings, and answers its children if they are to be tried.
siblings tn_eval_rule_node(search& in, siblings& level) {
  const rule_node node = read_node(in, level.next_offset);
  // The step to the next sibling is made before the test, so that a node that fails does not hold
  // up the ones after it.
  level.next_offset += node.size;
  --level.remaining;
  if (!in.ctx.ok() || !passes(in, node)) return {};

  // Compared as int, because the token may be -1.
  const auto deepest = static_cast<uint8_t>(std::max<int>(node.token, level.deepest_token));
  // Of equal scores the one found first stays. The children are tried after a win as well, since a
  // longer rule may score higher.
  if (node.score > in.best.score) {
    // The match covers the tokens up to the deepest one tested on the path: tests on tokens 0 and
    // 2 give three tokens, even if the winning node itself looks at token 0.
    in.best = {node.score, deepest + 1u, node.program_offset};
    if (!in.pending_word.empty()) in.normaliser.chosen_word = in.pending_word;
    in.pending_word = {};
  }
  return {node.child_offset, node.child_count, deepest};
}

}  // namespace

std::string_view tn_read_counted(tts_context& ctx, pack_stream& rules, uint32_t offset,
                                 tn_counted_bytes& room) {
  rules.seek(offset);
  const size_t length = pack_read_u8(ctx, rules);
  if (ctx.ok() && length > 0) pack_read_bytes(ctx, rules, room, length);
  // The view points into room, so it is good only as long as the caller keeps room. A failed read
  // gives empty text.
  return {room, ctx.ok() ? length : 0};
}

tn_match tn_match_rule(tts_context& ctx, text_normaliser& normaliser, pack_stream& rules) {
  search in{ctx, normaliser, rules};
  siblings path[tn_max_rule_depth];
  size_t depth = 0;
  rules.seek(tn_root_count_offset);
  // The deepest token starts at 0, so a winning rule covers at least one token and the text moves
  // on.
  path[depth++] = {tn_first_root_offset, pack_read_u8(ctx, rules), 0};

  for (size_t visits = 0; depth > 0 && ctx.ok();) {
    if (path[depth - 1].remaining == 0) {
      // The level is used up, and the walk goes on with the next sibling one level higher.
      --depth;
      continue;
    }
    // The level is passed by reference and moves on in place, so the path remembers where to
    // continue once the children are done.
    const siblings children = tn_eval_rule_node(in, path[depth - 1]);
    if (++visits > most_visits || (children.remaining > 0 && depth == tn_max_rule_depth)) {
      ctx.fail();
    } else if (children.remaining > 0) {
      path[depth++] = children;
    }
  }
  // Cleared only after the walk, because the state tests read it on the way. The winning program
  // runs later and can set it for the next rule.
  normaliser.rule_state = 0;
  return in.best;
}

}  // namespace tts
