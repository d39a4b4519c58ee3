// Each test of a rule becomes a node below the one before it. A rule shares its leading tests with
// the rule just above it and with no other, so the engine meets the rules in the order of their
// lines, which is what settles a tie.
#include "pack_writer/rule_set.h"

#include <stdexcept>
#include <vector>

#include "little_endian.h"
#include "pack_writer/rule_source.h"

namespace pack_writer {
namespace {

using little_endian::append;

struct rule_node {
  const token_test* test = nullptr;
  const source_rule* rule = nullptr;  // The rule that ends here, if one does.
  std::vector<rule_node> children;
};

void add_rule(std::vector<rule_node>& roots, const source_rule& rule) {
  std::vector<rule_node>* siblings = &roots;
  for (const token_test& test : rule.tests) {
    if (&test == &rule.tests.back()) {
      siblings->push_back({&test, &rule, {}});
    } else {
      if (siblings->empty() || *siblings->back().test != test) {
        siblings->push_back({&test, nullptr, {}});
      }
      siblings = &siblings->back().children;
    }
  }
}

uint8_t flags_of(const rule_node& node) {
  return (node.children.empty() ? 0 : tts::tn_node_has_children) |
         (node.test->test >= tts::tn_test::whole_text ? tts::tn_node_has_operand : 0) |
         (node.rule ? tts::tn_node_has_program : 0);
}

uint8_t count_of(const std::vector<rule_node>& siblings) {
  if (siblings.size() > UINT8_MAX)
    throw std::runtime_error("more than 255 rules branch at one test");
  return siblings.size();
}

uint16_t next_offset(const std::string& set) {
  if (set.size() > UINT16_MAX) throw std::runtime_error("the rule set is larger than 64 KiB");
  return set.size();
}

uint16_t place_counted_bytes(std::string& set, const std::string& bytes) {
  const uint16_t offset = next_offset(set);
  append<uint8_t>(set, bytes.size());
  set += bytes;
  return offset;
}

uint16_t place_siblings(std::string& set, const std::vector<rule_node>& siblings);

// Answers the node's own bytes; what they point to is added to the set.
std::string encode_node(std::string& set, const rule_node& node) {
  const token_test& test = *node.test;
  const uint8_t flags = flags_of(node);
  std::string bytes;
  append<uint8_t>(bytes, (test.token + 1) << 4 | static_cast<uint8_t>(test.test));
  append<uint8_t>(bytes, static_cast<uint8_t>(test.relation) << 4 | flags);
  append<uint8_t>(bytes, 0);
  if (flags & tts::tn_node_has_children) {
    append<uint8_t>(bytes, count_of(node.children));
    append<uint16_t>(bytes, place_siblings(set, node.children));
  }
  if (flags & tts::tn_node_has_operand) {
    append<uint16_t>(bytes,
                     test.pattern.empty() ? test.number : place_counted_bytes(set, test.pattern));
  }
  if (node.rule) {
    append<uint8_t>(bytes, node.rule->score);
    append<uint16_t>(bytes, place_counted_bytes(set, node.rule->program));
  }
  return bytes;
}

uint16_t place_siblings(std::string& set, const std::vector<rule_node>& siblings) {
  const uint16_t first = next_offset(set);
  for (const rule_node& node : siblings) set.append(tts::tn_node_size(flags_of(node)), '\0');
  size_t at = first;
  for (const rule_node& node : siblings) {
    const std::string bytes = encode_node(set, node);
    set.replace(at, bytes.size(), bytes);
    at += bytes.size();
  }
  return first;
}

}  // namespace

std::string compile_rule_set(std::string_view source) {
  const std::vector<source_rule> rules = parse_rule_source(source);
  std::vector<rule_node> roots;
  for (const source_rule& rule : rules) add_rule(roots, rule);

  std::string set;
  append<uint16_t>(set, tts::tn_rules_version);
  append<uint16_t>(set, 0);
  append<uint8_t>(set, count_of(roots));
  place_siblings(set, roots);
  return set;
}

}  // namespace pack_writer
