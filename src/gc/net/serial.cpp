// The labels are collected and laid out first, because the arc records refer to them.
#include "gc/net/serial.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <limits>

#include "gc/log.h"
#include "gc/net/arc_labels.h"
#include "gc/net/net_format.h"
#include "gc/net/suffix_trie.h"
#include "little_endian.h"
#include "support/files.h"
#include "support/text/ucs2.h"

namespace gc {
namespace {

// Readers keep sizes and offsets in signed 32 bits.
constexpr uint64_t largest_blob = std::numeric_limits<int32_t>::max();
constexpr uint32_t most_filler_arcs = std::numeric_limits<uint16_t>::max();

// A trie cannot be empty, so a network without words gets one that nobody says.
constexpr std::string_view placeholder_entry = "!@#$%^&*,T$!@#$%^&*";

constexpr const char* input_table_file = "compile_show_input_table.txt";

int check_labels(const tagCompileArc& arc) {
  switch (arc.kind) {
    case ArcKind::filler:
      if (Has_input(arc)) return error::filler_has_input;
      return Has_output(arc) ? error::filler_has_output : error::ok;
    case ArcKind::empty:
      return Has_input(arc) ? error::empty_arc_has_input : error::ok;
    case ArcKind::solid:
      if (!Has_input(arc)) return error::input_not_found;
      if (Is_shell_open(arc) || Get_output(arc) == shell_close) return error::solid_arc_has_shell;
  }
  return error::ok;
}

// Right when every node but the end has an arc.
uint64_t expected_area_size(const CompileNet& net) {
  const uint64_t nodes = net.node_count();
  const uint64_t arcs = net.arc_count();
  const uint64_t slots = arcs < nodes ? nodes : arcs + (No_out_arc(net.end()) ? 1 : 0);
  return nodes * NetNodeRecord::size + slots * NetArcRecord::size;
}

template <typename... Arguments>
void append_ucs2_line(std::string& out, const char* format, Arguments... arguments) {
  char16_t line[2 * longest_label];
  const int count = support::ucs2_format(line, std::size(line), format, arguments...);
  for (int i = 0; i < count; ++i) little_endian::append<uint16_t>(out, line[i]);
}

}  // namespace

int Serial::write(const CompileNet& net, std::string& out) {
  if (net.node_count() == 0) return error::node_count_mismatch;
  if (const int status = collect_labels(net)) return status;
  if (net.gdb() && opening_shells_ != closing_outputs_) return error::shell_not_matched;
  layout_tables();
  return build_sections(net, out);
}

int Serial::build_sections(const CompileNet& net, std::string& out) {
  const uint64_t area_size = Calc_byte_and_offset(net);
  if (area_size > largest_blob) return error::block_too_large;
  std::string dic;
  if (const int status = build_dic_section(dic)) return status;
  return write_blob(net, static_cast<uint32_t>(area_size), build_input_section(), dic, out);
}

int Serial::collect_labels(const CompileNet& net) {
  for (const tagCompileNode* node : net.nodes()) {
    if (node->out(ArcKind::filler).size() > most_filler_arcs) return error::block_too_large;
    for (const OutArcs& arcs : node->out_lists) {
      for (tagCompileArc& arc : arcs) {
        if (const int status = collect_arc_labels(arc)) return status;
      }
    }
  }
  return error::ok;
}

int Serial::collect_arc_labels(tagCompileArc& arc) {
  if (const int status = check_labels(arc)) return status;
  inputs_.Encode(arc.input, arc.input_id);
  means_.Encode(arc.mean, arc.mean_id);
  debug_texts_.Encode(arc.gdb, arc.gdb_id);
  if (Is_shell_open(arc)) {
    arc.output_id = shell_open_id;
    ++opening_shells_;
  } else if (Get_output(arc) == shell_close) {
    arc.output_id = shell_close_id;
  } else {
    outputs_.Encode(arc.output, arc.output_id);
  }
  if (Is_shell_output(arc)) ++closing_outputs_;
  return error::ok;
}

void Serial::layout_tables() {
  inputs_.lay_out(TextTable::Reference::by_input_id);
  for (TextTable* table : {&means_, &outputs_, &debug_texts_}) {
    table->lay_out(TextTable::Reference::by_offset);
  }
}

uint64_t Serial::Calc_byte_and_offset(const CompileNet& net) {
  uint64_t size = 0;
  node_offsets_.reserve(net.node_count());
  for (const tagCompileNode* node : net.nodes()) {
    node_offsets_.push_back(static_cast<uint32_t>(size));
    size += Record_end(Fill_node_record(*node));
  }
  if (size != expected_area_size(net)) {
    log_error(
        "Serial::Calc_byte_and_offset | [CountNetOffset]<Warning> Unaccording Byte of Gnet:\n"
        "Maybe EndNode has out arcs, then you can ignore this warning\n");
  }
  return size;
}

void Serial::append_net_section(const CompileNet& net, uint32_t area_size,
                                std::string& section) const {
  NetSectionHead{.node_count = static_cast<uint32_t>(net.node_count()),
                 .arc_count = static_cast<uint32_t>(net.arc_count()),
                 .end_id = net.end().id,
                 .end_offset = node_offsets_[net.end().id],
                 .area_size = area_size}
      .append_to(section);

  std::vector<NetArcRecord> arcs;
  for (const tagCompileNode* node : net.nodes()) {
    const NetNodeRecord record = Fill_node_record(*node);
    record.append_to(section);
    arcs.clear();
    arcs.reserve(Out_arc_count(*node));
    for_each_out_arc(*node, [&](const tagCompileArc& arc) {
      arcs.push_back(Is_filler(arc) ? Fill_filler_record(arc, node_offsets_)
                                    : Fill_arc_record(arc, node_offsets_));
    });
    Sort_arc_records(std::span(arcs).last(record.solid_count));
    if (arcs.empty()) arcs.emplace_back();
    for (const NetArcRecord& arc : arcs) arc.append_to(section);
  }
}

std::string Serial::build_input_section() const {
  std::string section;
  section.reserve(InputTableHead::size +
                  inputs_.entries().size() * InputTableHead::index_entry_size +
                  inputs_.pool().size());
  InputTableHead{.count = static_cast<uint32_t>(inputs_.entries().size()),
                 .pool_size = static_cast<uint32_t>(inputs_.pool().size())}
      .append_to(section);
  for (const TextTable::Entry& entry : inputs_.entries()) {
    little_endian::append<uint32_t>(section, entry.offset);
    little_endian::append<uint32_t>(section, entry.id);
  }
  section += inputs_.pool();
  return section;
}

int Serial::build_dic_section(std::string& image) const {
  std::string lines;
  for (const TextTable::Entry& entry : inputs_.entries()) {
    const std::string_view input = entry.text.view();
    if (Input_kind(input) != InputKind::word) continue;
    lines.append(input.substr(word_prefix.size())).append(",").append(input).append("\n");
  }
  if (lines.empty()) lines = placeholder_entry;
  return append_suffix_trie(lines, image) == TrieOutcome::built ? error::ok
                                                                : error::dict_build_failed;
}

// The net section, the largest by far, is written in place and not copied.
int Serial::write_blob(const CompileNet& net, uint32_t area_size, std::string_view inputs,
                       std::string_view dic, std::string& out) const {
  const NetResSection net_tags = {"net", 1, {}};
  const size_t net_size = NetSectionHead::size + area_size;
  const NetResSection debug = {"gdb", 6, debug_texts_.pool()};
  const NetResSection sections[] = {
      {"m", 2, means_.pool()}, {"i", 3, inputs}, {"o", 4, outputs_.pool()}, debug, {"dic", 5, dic}};
  uint64_t size = NetResHead::size + net_tags.size() + net_size;
  for (const NetResSection& section : sections) size += section.size();
  if (size > largest_blob) return error::block_too_large;

  out.reserve(out.size() + static_cast<size_t>(size));
  NetResHead{.res_size = static_cast<uint32_t>(size - debug.size())}.append_to(out);
  net_tags.append_begin(out, net_size);
  append_net_section(net, area_size, out);
  net_tags.append_end(out);
  for (const NetResSection& section : sections) section.append_to(out);
  return error::ok;
}

void Serial::show_input_table() const {
  std::string text;
  append_ucs2_line(text, "=================== input ===================\r\n");
  append_ucs2_line(text, "Item number =%d\n", static_cast<int>(inputs_.entries().size()));
  int number = 0;
  for (const TextTable::Entry& entry : inputs_.entries()) {
    append_ucs2_line(text, "No.%d\t%x\t%s\n", ++number, static_cast<int>(entry.id),
                     support::utf8_to_ucs2(entry.text.view()).c_str());
  }
  if (const support::file_handle file{std::fopen(input_table_file, "wb")}) {
    std::fwrite(text.data(), 1, text.size(), file.get());
  }
}

int Serial::input_id(std::string_view text, uint32_t& id) const {
  const TextTable::Entry* entry = inputs_.find(text);
  if (entry == nullptr) return error::input_not_found;
  id = entry->id;
  return error::ok;
}

int Serial::input_offset(std::string_view text, uint32_t& offset) const {
  const TextTable::Entry* entry = inputs_.find(text);
  if (entry == nullptr) return error::input_not_found;
  offset = entry->offset;
  return error::ok;
}

}  // namespace gc
