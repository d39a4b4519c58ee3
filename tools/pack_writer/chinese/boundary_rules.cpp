// The conditions are gathered first, because the offsets of the nodes depend on their size. The
// nodes then follow level by level.
#include "pack_writer/chinese/boundary_rules.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "little_endian.h"
#include "pack_writer/chinese/entry_checks.h"

namespace pack_writer {
namespace {

using little_endian::append;
using little_endian::store;

constexpr std::string_view subject = "boundary rules";

uint8_t direction_of(int distance) { return distance < 0 ? tts::brt_backwards : 0; }

// A record without its id.
std::string encode(const boundary_condition& condition) {
  using enum tts::brt_operand_form;
  const tts::brt_operand_form form = brt_form_of(condition.feature, condition.unit_test);
  const bool has_text = form == text || form == short_text;
  const size_t operand = has_text ? condition.text.size() : condition.operand;
  const bool has_byte = form == byte || (form == text && operand >= tts::brt_long_text);
  require(operand <= (has_byte ? 0xFF : 0x0F), subject, "an operand is too large");
  require(std::abs(condition.distance) < tts::brt_backwards, subject,
          "a condition is too far away");

  std::string record;
  append<uint8_t>(record, direction_of(condition.distance) | std::abs(condition.distance));
  append<uint8_t>(record, static_cast<uint8_t>(condition.feature) |
                              (condition.unit_test ? tts::brt_unit_test_bit : 0));
  append<uint8_t>(record, static_cast<uint8_t>(condition.comparison) << 4 |
                              (has_byte ? tts::brt_long_text : operand));
  if (has_byte) append<uint8_t>(record, operand);
  return has_text ? record + condition.text : record;
}

// Every node, with the children of each together and behind those of the one before it.
std::vector<const boundary_rule*> in_level_order(const std::vector<boundary_rule>& roots) {
  std::vector<const boundary_rule*> nodes;
  nodes.reserve(roots.size());
  for (const boundary_rule& root : roots) nodes.push_back(&root);
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (const boundary_rule& child : nodes[i]->children) nodes.push_back(&child);
  }
  return nodes;
}

// All but the offsets of its children.
void append_node(std::string& bytes, const boundary_rule& node, size_t condition) {
  require(node.children.size() <= tts::brt_most_children, subject, "too many children");
  require(node.votes.size() <= UINT8_MAX, subject, "too many votes");
  append<uint16_t>(bytes, condition | (node.children.empty() ? 0 : tts::brt_has_children) |
                              (node.score == 0 ? 0 : tts::brt_has_score));
  if (!node.children.empty()) append<uint8_t>(bytes, node.children.size());
  if (node.score == 0) return;
  append<uint32_t>(bytes, node.score);
  append<uint8_t>(bytes, node.votes.size());
  for (const boundary_vote& vote : node.votes) {
    require(std::abs(vote.distance) <= tts::brt_distance_mask, subject, "a vote is too far away");
    append<uint8_t>(bytes, direction_of(vote.distance) |
                               std::abs(vote.distance) << tts::brt_distance_shift |
                               (vote.join ? tts::brt_join_bit : 0));
  }
}

}  // namespace

std::string write_boundary_rules(const std::vector<boundary_rule>& roots) {
  require(roots.size() <= tts::brt_most_roots, subject, "too many trees");
  const std::vector<const boundary_rule*> nodes = in_level_order(roots);

  std::string bytes(sizeof(uint32_t), '\0');
  std::map<std::string, size_t> conditions;
  for (const boundary_rule* node : nodes) {
    const std::string record = encode(node->condition);
    if (!conditions.emplace(record, bytes.size()).second) continue;
    require(bytes.size() <= tts::brt_condition_mask, subject, "too many conditions");
    append<uint8_t>(bytes, std::min(conditions.size() - 1, tts::brt_memo_ids));
    bytes += record;
  }
  store<uint32_t>(bytes.data(), bytes.size());

  // For each node, where its offset belongs.
  std::vector<size_t> links;
  const auto append_links = [&](size_t count) {
    for (size_t i = 0; i < count; ++i) {
      links.push_back(bytes.size());
      append<uint32_t>(bytes, 0);
    }
  };
  append<uint32_t>(bytes, roots.size());
  append_links(roots.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    store<uint32_t>(&bytes[links[i]], bytes.size());
    append_node(bytes, *nodes[i], conditions.at(encode(nodes[i]->condition)));
    append_links(nodes[i]->children.size());
  }
  return bytes;
}

}  // namespace pack_writer
