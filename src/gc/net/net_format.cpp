// The records of a compiled network as bytes, and the order of a node's solid arcs.
#include "gc/net/net_format.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "gc/net/quicksort_order.h"
#include "little_endian.h"

namespace gc {
namespace {

void append_words(std::string& out, std::initializer_list<uint32_t> words) {
  size_t at = out.size();
  out.resize(at + words.size() * sizeof(uint32_t));
  for (const uint32_t word : words) {
    little_endian::store<uint32_t>(&out[at], word);
    at += sizeof word;
  }
}

void append_padded(std::string& out, std::string_view text, size_t width) {
  out.append(text).append(width - text.size(), '\0');
}

}  // namespace

void NetResHead::append_to(std::string& out) const {
  append_padded(out, head_text, 64);
  append_padded(out, version_text, 16);
  append_words(out, {magic, 0, res_size});
}

namespace {

constexpr size_t section_tag_size = 8;

}  // namespace

void NetResSection::append_to(std::string& out) const {
  append_begin(out, payload.size());
  out += payload;
  append_end(out);
}

void NetResSection::append_begin(std::string& out, size_t payload_size) const {
  append_padded(out, std::string(name) + "_beg", section_tag_size);
  append_words(out, {static_cast<uint32_t>(payload_size), type});
}

void NetResSection::append_end(std::string& out) const {
  append_padded(out, std::string(name) + "_end", section_tag_size);
}

void NetSectionHead::append_to(std::string& out) const {
  append_words(out, {node_count, arc_count, end_id, 0, end_offset, area_size});
  out.append(128, '\0');
}

void InputTableHead::append_to(std::string& out) const {
  append_words(out, {count, count * index_entry_size, pool_size, magic});
}

void NetNodeRecord::append_to(std::string& out) const {
  little_endian::append<uint16_t>(out, filler_count);
  little_endian::append<uint16_t>(out, epsilon_run);
  append_words(out, {empty_count, solid_count, id});
}

void NetArcRecord::append_to(std::string& out) const {
  append_words(out, {input, output, static_cast<uint32_t>(weight), gdb, 0, 0, mean, target_offset,
                     source_offset});
}

NetNodeRecord Fill_node_record(const tagCompileNode& node) {
  return {.filler_count = static_cast<uint16_t>(node.out(ArcKind::filler).size()),
          .epsilon_run = node.epsilon_run,
          .empty_count = node.out(ArcKind::empty).size(),
          .solid_count = node.out(ArcKind::solid).size(),
          .id = node.id};
}

NetArcRecord Fill_arc_record(const tagCompileArc& arc, std::span<const uint32_t> node_offsets) {
  return {.input = arc.input_id,
          .output = arc.output_id,
          .weight = arc.weight,
          .gdb = arc.gdb_id,
          .mean = arc.mean_id,
          .target_offset = node_offsets[arc.target->id],
          .source_offset = node_offsets[arc.source->id]};
}

NetArcRecord Fill_filler_record(const tagCompileArc& arc, std::span<const uint32_t> node_offsets) {
  NetArcRecord record = Fill_arc_record(arc, node_offsets);
  record.input = filler_input;
  record.gdb = 0;
  return record;
}

uint64_t Record_arc_count(const NetNodeRecord& record) {
  return uint64_t{record.filler_count} + record.empty_count + record.solid_count;
}

uint64_t Record_end(const NetNodeRecord& record) {
  return NetNodeRecord::size + NetArcRecord::size * std::max<uint64_t>(Record_arc_count(record), 1);
}

// The order of the quicksort matters only where different records share an input; elsewhere every
// sort agrees, and the plain one is faster.
void Sort_arc_records(std::span<NetArcRecord> records) {
  if (std::ranges::is_sorted(records, {}, &NetArcRecord::input)) return;
  std::vector<NetArcRecord> sorted(records.begin(), records.end());
  std::ranges::sort(sorted, {}, &NetArcRecord::input);
  const auto tie = std::ranges::adjacent_find(
      sorted,
      [](const NetArcRecord& a, const NetArcRecord& b) { return a.input == b.input && a != b; });
  if (tie == sorted.end()) {
    std::ranges::copy(sorted, records.begin());
  } else {
    Quicksort_by_input(records);
  }
}

}  // namespace gc
