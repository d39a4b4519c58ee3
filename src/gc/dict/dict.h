// One dictionary: named word lists read from a text, and the "nlp_dict" resource built from them.
// Dictionaries come from the pool of the thread that compiles.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "gc/dict/dict_source.h"
#include "gc/errors.h"
#include "gc/pool.h"
#include "support/fresh_pages.h"

namespace gc {

class Dict {
 public:
  // Any fault of the text gives error::dict_generic; error() says which and where.
  int load(const std::string& path, std::string_view text);

  // Gives `size` zero bytes for the resource, or null to have the dictionary allocate them.
  using Placement = std::function<char*(size_t size)>;

  // Builds the resource at the first call, in the bytes that `place` gives if it gives any. It
  // stays valid until the dictionary is reset, or in placed bytes as long as their owner keeps
  // them.
  int build(std::string_view& resource, const Placement& place = {});

  void reset() noexcept;

  const std::string& name() const { return name_; }
  // Without their '$'.
  const std::set<std::string>& list_names() const { return source_.list_names; }
  const ErrorRecord& error() const { return error_; }

 private:
  int fail_build(const char* log_text);

  ErrorRecord error_;
  std::string name_;
  DictSource source_;
  support::fresh_block own_resource_;  // Where the resource is built when it is not placed.
  std::span<char> resource_;
  bool loaded_ = false;
  bool built_ = false;
};

// The dictionaries of one group of sources, by path.
using DictMap = std::map<std::string, Pooled<Dict>>;

}  // namespace gc
