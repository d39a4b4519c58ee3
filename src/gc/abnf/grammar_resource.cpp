// The resource of a grammar is its header, then the mounted names, the resources of the included
// dictionaries and the compiled network. Each of these items starts at a multiple of 8.
//
//      0  CompiledResHead     1576  table of the mounts
//   1320  business [128]      5680  table of the dictionaries
//   1448  type [128]          9784  table of the networks, of which there is one
//                            13888  u64 partial
//
// A table is a count, 256 offsets from the start of the resource, and 256 sizes, all u64.
#include <cstdint>
#include <span>

#include "gc/abnf/grammar.h"
#include "gc/log.h"
#include "gc/resource_head.h"
#include "little_endian.h"

namespace gc {

// Fills in the header at the front of a resource while the items are appended behind it.
class GrammarResHeader {
 public:
  enum Table : size_t { mounts = 1576, dictionaries = 5680, networks = 9784 };

  explicit GrammarResHeader(std::string& resource) : resource_(resource) {
    resource.assign(size, '\0');
  }

  // False when the table is full.
  bool append_item(Table table, std::string_view item) {
    if (full(table)) return false;
    append_written(table, [&](std::string& resource) {
      resource += item;
      return error::ok;
    });
    return true;
  }

  // The item that `write` appends to the resource, which a large network would otherwise need
  // twice over for a moment. Nothing is written when the table is full. Returns write's status.
  template <typename Write>
  int append_written(Table table, Write write) {
    if (full(table)) return error::ok;
    const auto index = static_cast<size_t>(little_endian::load<uint64_t>(&resource_[table]));
    resource_.resize((resource_.size() + alignment - 1) / alignment * alignment);
    const size_t start = resource_.size();
    if (const int status = write(resource_)) return status;
    store_field(table, 0, index + 1);
    store_field(table, 1 + index, start);
    store_field(table, 1 + table_capacity + index, resource_.size() - start);
    return error::ok;
  }

  void finish(std::string_view name, const AbnfHead& head) {
    const std::span<char> bytes = resource_;
    CompiledResHead{size, "nlp_grammar", name}.write(bytes);
    store_text(bytes.subspan(1320, 128), head.business);
    store_text(bytes.subspan(1448, 128), head.type);
    little_endian::store<uint64_t>(&bytes[13888], head.partial ? 1 : 0);
  }

 private:
  static constexpr size_t size = 13896;
  static constexpr size_t table_capacity = 256;
  static constexpr size_t alignment = 8;

  bool full(Table table) const {
    return little_endian::load<uint64_t>(&resource_[table]) == table_capacity;
  }

  void store_field(Table table, size_t field, uint64_t value) {
    little_endian::store<uint64_t>(&resource_[table + field * sizeof value], value);
  }

  std::string& resource_;
};

namespace {

int log_outcome(const char* part, int status) {
  if (status == error::ok) {
    log_info("Abnf::build | Building %s succeeded.", part);
  } else {
    log_error("Abnf::build | Building %s failed.", part);
  }
  return status;
}

}  // namespace

int Abnf::build(const DictMap& dicts, std::string_view& resource) {
  GrammarResHeader header(resource_);
  if (const int status = log_outcome("mount list", build_mount_list(header))) return status;
  if (const int status = log_outcome("dicts", build_dicts(dicts, header))) return status;
  if (const int status = log_outcome("grammar", build_grammar(header))) return status;
  header.finish(name_, head_);
  resource = resource_;
  return error::ok;
}

int Abnf::build_mount_list(GrammarResHeader& header) {
  const TraceScope trace("Abnf::build_mount_list");
  for (const std::string& name : head_.mounts) {
    const std::string_view terminated(name.c_str(), name.size() + 1);
    if (!header.append_item(GrammarResHeader::mounts, terminated))
      return fail(error::index_out_of_range);
  }
  return error::ok;
}

int Abnf::build_dicts(const DictMap& dicts, GrammarResHeader& header) {
  const TraceScope trace("Abnf::build_dicts");
  for (const std::string& path : head_.dict_includes) {
    const auto found = dicts.find(path);
    if (found == dicts.end()) {
      log_error("Abnf::build_dicts | Can not find dict named \"%s\".", path.c_str());
      return error::exception;
    }
    std::string_view dict;
    if (const int status = found->second->build(dict)) {
      error_.assign(found->second->error());
      return status;
    }
    if (!header.append_item(GrammarResHeader::dictionaries, dict))
      return fail(error::index_out_of_range);
  }
  return error::ok;
}

int Abnf::build_grammar(GrammarResHeader& header) {
  const TraceScope trace("Abnf::build_grammar");
  if (head_.root.empty()) {
    log_error("Abnf::build | Root is not specified.");
    return fail(error::root_not_specified);
  }
  if (root_rule_ == nullptr) {
    log_error("Abnf::build | No rule named \"%s\" as root.", head_.root.c_str());
    return fail(error::no_root_rule, head_.root);
  }
  CompileNet& net = net_of(*root_rule_);
  const auto serialize = [&](std::string& resource) { return net.serialize(resource); };
  if (header.append_written(GrammarResHeader::networks, serialize) != error::ok) {
    log_error("Abnf::build | Building root net failed: %s, %s", name_.c_str(), head_.root.c_str());
    return fail_with(net.error());
  }
  if (params_.show_input_table) net.show_input_table();
  return error::ok;
}

}  // namespace gc
