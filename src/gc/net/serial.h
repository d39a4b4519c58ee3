// Writes a finished network in the format that gc/net/net_format.h lays out. A writer serves one
// write, on the thread of its network, and leaves the ids of the labels in the network's arcs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gc/net/compile_net.h"
#include "gc/net/text_table.h"

namespace gc {

class Serial {
 public:
  // Appends the blob to `out`, and nothing when it fails.
  int write(const CompileNet& net, std::string& out);

  // These describe the network written. The lookups fail with error::input_not_found.
  void show_input_table() const;
  int input_id(std::string_view text, uint32_t& id) const;
  int input_offset(std::string_view text, uint32_t& offset) const;

 private:
  int collect_labels(const CompileNet& net);
  int collect_arc_labels(tagCompileArc& arc);
  void layout_tables();
  int build_sections(const CompileNet& net, std::string& out);
  uint64_t Calc_byte_and_offset(const CompileNet& net);
  void append_net_section(const CompileNet& net, uint32_t area_size, std::string& section) const;
  std::string build_input_section() const;
  int build_dic_section(std::string& image) const;
  int write_blob(const CompileNet& net, uint32_t area_size, std::string_view inputs,
                 std::string_view dic, std::string& out) const;

  TextTable inputs_;
  TextTable means_;
  TextTable outputs_;
  TextTable debug_texts_;
  size_t opening_shells_ = 0;
  size_t closing_outputs_ = 0;
  std::vector<uint32_t> node_offsets_;  // By id.
};

}  // namespace gc
