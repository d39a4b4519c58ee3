// The compiled network, the payload of a grammar resource. Numbers are little-endian u32 unless
// said otherwise.
//
//   head      title [64], version [16], magic, 0, size of the blob without the gdb section
//   sections  net, m, i, o, gdb, dic; each is begin tag [8], length, type, payload, end tag [8]
//
//   net       node count, arc count, id of the end node, 0, offset of the end node, size of the
//             node area, 128 zero bytes; then the node area
//   node      a NetNodeRecord, then a NetArcRecord for each filler, empty and solid arc, the solid
//             ones by input id; a node without arcs has one record of zeros
//   m, o, gdb text pools of the meanings, outputs and debug labels
//   i         count, size of the index, size of the pool, magic; an index of (offset, id); the pool
//   pool      8 zero bytes, then zero-terminated UCS-2 texts, each padded to a multiple of 8
//   dic       a suffix trie from each word to its input label
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "gc/net/graph.h"

namespace gc {

struct NetResHead {
  static constexpr size_t size = 92;
  static constexpr std::string_view head_text = "===========Head of Net Res============";
  static constexpr std::string_view version_text = "version3.0";
  static constexpr uint32_t magic = 0xF912EA87;

  uint32_t res_size;

  void append_to(std::string& out) const;
};

struct NetResSection {
  static constexpr size_t overhead = 24;

  std::string_view name;  // The tags are the name with "_beg" and "_end".
  uint32_t type;
  std::string_view payload;

  uint64_t size() const { return uint64_t{overhead} + payload.size(); }
  void append_to(std::string& out) const;
  // For a payload of the given size that the caller appends between the two.
  void append_begin(std::string& out, size_t payload_size) const;
  void append_end(std::string& out) const;
};

struct NetSectionHead {
  static constexpr size_t size = 152;

  uint32_t node_count;
  uint32_t arc_count;
  uint32_t end_id;
  uint32_t end_offset;
  uint32_t area_size;

  void append_to(std::string& out) const;
};

struct InputTableHead {
  static constexpr size_t size = 16;
  static constexpr uint32_t index_entry_size = 8;
  static constexpr uint32_t magic = 0x12345678;

  uint32_t count;
  uint32_t pool_size;

  void append_to(std::string& out) const;
};

struct NetNodeRecord {
  static constexpr size_t size = 16;

  uint16_t filler_count;
  uint16_t epsilon_run;
  uint32_t empty_count;
  uint32_t solid_count;
  uint32_t id;

  void append_to(std::string& out) const;
};

// Two zero words stand between `gdb` and `mean`. Offsets into a pool are 0 where there is no text.
struct NetArcRecord {
  static constexpr size_t size = 36;

  uint32_t input;   // 0 on an empty arc.
  uint32_t output;  // An offset, or the id of a shell output.
  int32_t weight;
  uint32_t gdb;
  uint32_t mean;
  uint32_t target_offset;
  uint32_t source_offset;

  void append_to(std::string& out) const;
  bool operator==(const NetArcRecord&) const = default;
};

// Words count up from one base and all other inputs from the next.
inline constexpr uint32_t word_id_base = 0x20000000;
inline constexpr uint32_t other_id_base = 0x30000000;
inline constexpr uint32_t filler_input = 0xFF000000;

NetNodeRecord Fill_node_record(const tagCompileNode& node);

// `node_offsets` gives the place of each node in the node area, by id.
NetArcRecord Fill_arc_record(const tagCompileArc& arc, std::span<const uint32_t> node_offsets);
NetArcRecord Fill_filler_record(const tagCompileArc& arc, std::span<const uint32_t> node_offsets);

uint64_t Record_arc_count(const NetNodeRecord& record);

// How far the next node lies from this one.
uint64_t Record_end(const NetNodeRecord& record);

// By input id. Records with the same input end up in an order that is part of the format.
void Sort_arc_records(std::span<NetArcRecord> records);

}  // namespace gc
