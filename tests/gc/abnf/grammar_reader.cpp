// Shares no constant with the writer, so that the two cannot agree on a mistake.
#include "tests/gc/abnf/grammar_reader.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "little_endian.h"
#include "support/text/conversion.h"

namespace {

void require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

template <typename T = uint32_t>
T number(std::string_view bytes, size_t at) {
  require(little_endian::fits(bytes.size(), at, sizeof(T)), "number out of bounds");
  return little_endian::load<T>(&bytes[at]);
}

// Decodes UTF-16 units up to a zero unit. Offset 0 gives an empty text where a pool starts with a
// zero, and a text that lacks its zero ends in the exception of number().
std::string pool_text(std::string_view pool, size_t at) {
  require(at % 8 == 0, "text not aligned");
  std::string text;
  for (; number<uint16_t>(pool, at) != 0; at += 2) {
    char bytes[4];
    text.append(bytes, support::utf8_encode_char(number<uint16_t>(pool, at), bytes));
  }
  return text;
}

// A table is a 64-bit count, 256 offsets from the start of the resource and 256 sizes; the sizes
// thus start at 8 + 256 * 8 = 2056.
std::vector<std::string> table_items(std::string_view resource, size_t table) {
  std::vector<std::string> items;
  for (size_t i = 0; i < number<uint64_t>(resource, table); ++i) {
    const size_t offset = number<uint64_t>(resource, table + 8 + 8 * i);
    require(offset % 8 == 0, "item not aligned");
    items.emplace_back(resource.substr(offset, number<uint64_t>(resource, table + 2056 + 8 * i)));
  }
  return items;
}

}  // namespace

// The three tables lie 8 + 2 * 256 * 8 = 4104 bytes apart: 1576, 5680, 9784. Nodes are read after
// the sections that hold them, and the start is sought once all arcs are known.
GrammarReader::GrammarReader(std::string_view resource)
    : mounts(table_items(resource, 1576)),
      dictionaries(table_items(resource, 5680)),
      network(table_items(resource, 9784).at(0)) {
  require(number<uint64_t>(resource, 8) == resource.size(), "total size");
  uint32_t checksum = 0;
  // Covers the bytes from 13896 on, not the head in front of them, and wraps at 32 bits. `ab`
  // would give 33 * 97 + 98 = 3299. Bytes are taken as unsigned, since char may be signed.
  for (const char byte : resource.substr(13896))
    checksum = 33 * checksum + static_cast<uint8_t>(byte);
  require(number<uint64_t>(resource, 16) == checksum, "checksum");
  read_sections();
  read_nodes();
  find_start();
}

void GrammarReader::read_sections() {
  const std::pair<std::string, uint32_t> expected[] = {{"net", 1}, {"m", 2},   {"i", 3},
                                                       {"o", 4},   {"gdb", 6}, {"dic", 5}};
  const auto tag = [](std::string text) { return text.append(8 - text.size(), '\0'); };
  size_t at = 92;
  for (const auto& [name, type] : expected) {
    const size_t size = number(network, at + 8);
    require(network.substr(at, 8) == tag(name + "_beg"), "begin tag");
    require(number(network, at + 12) == type, "section type");
    require(network.substr(at + 16 + size, 8) == tag(name + "_end"), "end tag");
    sections[name] = network.substr(at + 16, size);
    // The content is framed by 8 bytes of begin tag, 4 of size, 4 of type and 8 of end tag.
    at += 24 + size;
  }
  require(at == network.size(), "bytes behind the sections");
  require(number(network, 80) == 0xF912EA87, "magic");
  // res_size leaves out the gdb section together with its 24 bytes of frame.
  require(number(network, 88) == at - 24 - sections["gdb"].size(), "res_size");
}

// The table has 16 bytes of head, then pairs of text offset and id, then the pool. With one entry
// the pool offset is 8, so the pool starts at 16 + 8 = 24.
std::map<uint32_t, std::string> GrammarReader::read_inputs() {
  const std::string_view table = sections["i"];
  const std::string_view pool = table.substr(16 + number(table, 4));
  require(pool.size() == number(table, 8) && number(table, 12) == 0x12345678, "input table head");
  // These two ids have no entry in the table: they mark an empty arc and a filler.
  std::map<uint32_t, std::string> inputs = {{0, ""}, {0xFF000000, "*"}};
  uint32_t word_id = 0x20000000;
  uint32_t variable_id = 0x30000000;
  std::string previous;
  for (size_t i = 0; i < number(table, 0); ++i) {
    const std::string text = pool_text(pool, number(table, 16 + 8 * i));
    // std::exchange returns the text before this one, so the order must be strictly ascending and
    // a duplicate throws.
    require(std::exchange(previous, text) < text, "order of the inputs");
    const bool is_word = text.starts_with("T$");
    const uint32_t id = is_word ? ++word_id : ++variable_id;
    require(number(table, 20 + 8 * i) == id, "input id");
    inputs[id] = is_word ? text.substr(2) : '$' + text;
  }
  return inputs;
}

void GrammarReader::read_nodes() {
  const std::map<uint32_t, std::string> inputs = read_inputs();
  const std::string_view net = sections["net"];
  const std::string_view area = net.substr(152);
  size_t arc_count = 0;
  for (uint32_t at = 0; at < area.size();) {
    require(number(area, at + 12) == nodes.size(), "node id");
    Node& node = nodes[at] = {number<uint16_t>(area, at + 2), {}};
    const uint32_t unsorted = number<uint16_t>(area, at) + number(area, at + 4);
    const uint32_t count = unsorted + number(area, at + 8);
    for (uint32_t i = 0, arc = at + 16; i < count; ++i, arc += 36) {
      require(number(area, arc + 32) == at, "source of an arc");
      // The first sorted arc, at index `unsorted`, has no sorted neighbour before it. Equal inputs
      // may follow each other.
      require(i <= unsorted || number(area, arc - 36) <= number(area, arc), "order of the arcs");
      const uint32_t output = number(area, arc + 4);
      // Outputs 1 and 7 cannot be mistaken for text offsets, which are multiples of 8.
      node.arcs.push_back({.input = inputs.at(number(area, arc)),
                           .output = output == 1   ? "{{"
                                     : output == 7 ? "}}"
                                                   : pool_text(sections["o"], output),
                           .mean = pool_text(sections["m"], number(area, arc + 24)),
                           .gdb = pool_text(sections["gdb"], number(area, arc + 12)),
                           .weight = number<int32_t>(area, arc + 8),
                           .target = number(area, arc + 28)});
    }
    arc_count += count;
    // A node without arcs still takes the room of one: 16 + 36 = 52 bytes.
    at += 16 + 36 * std::max(count, 1U);
  }
  end = number(net, 16);
  require(number(net, 0) == nodes.size() && number(net, 4) == arc_count, "counts");
  require(number(net, 8) == number(area, end + 12) && number(net, 20) == area.size(), "net head");
}

// The start is the one node that no arc leads to.
void GrammarReader::find_start() {
  std::set<uint32_t> unreached;
  for (const auto& [offset, node] : nodes) unreached.insert(unreached.end(), offset);
  for (const auto& [offset, node] : nodes) {
    for (const Arc& arc : node.arcs) unreached.erase(arc.target);
  }
  require(unreached.size() == 1, "not exactly one start");
  start = *unreached.begin();
}

// Walks with a stack of its own. A place is a node, the number of symbols used and the text said;
// `seen` ends loops of empty arcs, which return to the same place, and the limit ends loops that
// read symbols.
Sentences GrammarReader::sentences(size_t longest) const {
  struct Place {
    uint32_t node;
    size_t symbols;
    std::string said;
    auto operator<=>(const Place&) const = default;
  };
  Sentences found;
  std::set<Place> seen;
  std::vector<Place> open = {{start, 0, ""}};
  while (!open.empty()) {
    const Place place = std::move(open.back());
    open.pop_back();
    if (place.symbols > longest || !seen.insert(place).second) continue;
    if (place.node == end) found.insert(place.said);
    for (const Arc& arc : nodes.at(place.node).arcs) {
      open.push_back({arc.target, place.symbols + !arc.input.empty(), place.said + arc.input});
    }
  }
  return found;
}

Sentences GrammarReader::paths() const {
  Sentences found;
  collect_paths(start, "", found);
  return found;
}

void GrammarReader::collect_paths(uint32_t node, const std::string& path, Sentences& paths) const {
  // A step is added with a blank in front, so the first character of the path is dropped.
  if (node == end) paths.insert(path.substr(1));
  for (const Arc& arc : nodes.at(node).arcs) {
    std::string step = arc.input + (arc.mean.empty() ? "" : '{' + arc.mean + '}') + arc.output;
    if (arc.weight != 0) step += '/' + std::to_string(arc.weight);
    collect_paths(arc.target, step.empty() ? path : path + ' ' + step, paths);
  }
}
