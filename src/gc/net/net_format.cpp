// The records of a compiled network as bytes, and the order of a node's solid arcs.
#include "gc/net/net_format.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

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

// Records that are not below any before them would each be a pivot that moves nothing.
std::span<NetArcRecord> without_settled_tail(std::span<NetArcRecord> records) {
  size_t unsettled = 0;
  uint32_t highest = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i].input < highest) unsettled = i + 1;
    highest = std::max(highest, records[i].input);
  }
  return records.first(unsettled);
}

// Around the last record; returns its new place.
size_t partition(std::span<NetArcRecord> records) {
  size_t low = 0;
  for (NetArcRecord& record : records.first(records.size() - 1)) {
    if (record.input <= records.back().input) std::swap(records[low++], record);
  }
  std::swap(records[low], records.back());
  return low;
}

// The format's order among equal inputs is the one that this very quicksort leaves.
void quicksort(std::span<NetArcRecord> records) {
  std::vector<std::span<NetArcRecord>> ranges = {records};
  while (!ranges.empty()) {
    const std::span<NetArcRecord> range = without_settled_tail(ranges.back());
    ranges.pop_back();
    if (range.empty()) continue;
    const size_t pivot = partition(range);
    ranges.push_back(range.first(pivot));
    ranges.push_back(range.subspan(pivot + 1));
  }
}

}  // namespace

void NetResHead::append_to(std::string& out) const {
  append_padded(out, head_text, 64);
  append_padded(out, version_text, 16);
  append_words(out, {magic, 0, res_size});
}

void NetResSection::append_to(std::string& out) const {
  constexpr size_t tag_size = 8;
  append_padded(out, std::string(name) + "_beg", tag_size);
  append_words(out, {static_cast<uint32_t>(payload.size()), type});
  out += payload;
  append_padded(out, std::string(name) + "_end", tag_size);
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

// The quicksort is quadratic on a list that is nearly in order or reversed, as lists of words often
// are. It is needed only where different records share an input; elsewhere every sort agrees.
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
    quicksort(records);
  }
}

}  // namespace gc
