// The resource of a dictionary is its header, then the suffix trie of its words:
//
//      0  CompiledResHead       1448  u64 offset of the trie
//   1320  type [128]            1456  u64 size of the trie
#include "gc/dict/dict.h"

#include <cstdint>
#include <span>
#include <utility>

#include "gc/log.h"
#include "gc/net/suffix_trie.h"
#include "gc/net/suffix_trie_format.h"
#include "gc/resource_head.h"
#include "little_endian.h"

namespace gc {
namespace {

struct DictResHeader {
  static constexpr size_t size = 1464;

  std::string_view name;
  std::string_view type;

  void write(std::span<char> resource) const {
    const uint32_t trie_checksum = SuffixTrieHead::image_checksum(resource.subspan(size));
    CompiledResHead{size, "nlp_dict", name}.write(resource, trie_checksum);
    store_text(resource.subspan(CompiledResHead::size, 128), type);
    little_endian::store<uint64_t>(&resource[1448], size);
    little_endian::store<uint64_t>(&resource[1456], resource.size() - size);
  }
};

// A pooled dictionary keeps its buffers for the next compile, but one huge list does not tie up the
// device's memory for as long as its thread lives.
void empty_for_reuse(support::fresh_string& buffer) noexcept {
  constexpr size_t keep_limit = 10 << 20;
  if (buffer.capacity() > keep_limit) support::fresh_string().swap(buffer);
  buffer.clear();
}

}  // namespace

int Dict::load(const std::string& path, std::string_view text) {
  const TraceScope trace("Dict::load");
  if (path.empty() || text.empty()) return error::invalid_argument;
  name_ = path;
  if (read_dict_source(name_, text, source_, error_) != error::ok) return error::dict_generic;
  loaded_ = true;
  log_verbose("Dict::load | Word count of %s is %d.", name_.c_str(), source_.word_count);
  return error::ok;
}

int Dict::build(std::string_view& resource, const Placement& place) {
  const TraceScope trace("Dict::build");
  if (!built_) {
    if (!loaded_) return fail_build("Dict::build | Dict is not loaded!");
    // The entries are of no use once the trie holds them, and the image is much larger.
    const auto allocate = [&](size_t image_size) {
      const size_t size = DictResHeader::size + image_size;
      char* bytes = place ? place(size) : nullptr;
      if (bytes == nullptr) {
        own_resource_ = support::fresh_block(size);
        bytes = own_resource_.bytes().data();
      }
      resource_ = {bytes, size};
      return bytes + DictResHeader::size;
    };
    switch (build_suffix_trie(std::move(source_.entries), allocate)) {
      case TrieOutcome::not_created:
        return fail_build("SuffixTire | Creating handle failed.");
      case TrieOutcome::not_loaded:
        return fail_build("SuffixTrie | Loading resource failed.");
      case TrieOutcome::not_written:
        return fail_build("SuffixTrie | Writing Handle failed.");
      case TrieOutcome::built:
        break;
    }
    DictResHeader{name_, source_.type}.write(resource_);
    built_ = true;
  }
  resource = {resource_.data(), resource_.size()};
  return error::ok;
}

void Dict::reset() noexcept {
  error_.reset();
  name_.clear();
  source_.type = DictSource::default_type;
  source_.list_names.clear();
  source_.word_count = 0;
  empty_for_reuse(source_.entries);
  own_resource_ = {};
  resource_ = {};
  loaded_ = built_ = false;
}

int Dict::fail_build(const char* log_text) {
  error_.fail(name_, 0, 0, error::dict_build_failed);
  log_error("%s", log_text);
  return error::internal;
}

}  // namespace gc
