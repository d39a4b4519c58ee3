// One dictionary: named word lists read from a text, and the "nlp_dict" resource built from them.
// Dictionaries come from the pool of the thread that compiles.
#pragma once

#include <map>
#include <set>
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

  // Builds the resource at the first call. It stays valid until the dictionary is reset.
  int build(std::string_view& resource);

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
  support::fresh_block resource_;
  bool loaded_ = false;
  bool built_ = false;
};

// The dictionaries of one group of sources, by path.
using DictMap = std::map<std::string, Pooled<Dict>>;

}  // namespace gc
