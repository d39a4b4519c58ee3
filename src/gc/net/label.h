// The text on an arc. A label points into the calling thread's string pool, so it is one word wide
// and equal labels have equal addresses. Order is that of the bytes and never that of the
// addresses, which keeps the compiler's output the same from run to run.
#pragma once

#include <compare>
#include <cstring>
#include <string_view>

#include "gc/string_pool.h"

namespace gc {

class Label {
 public:
  Label() = default;
  explicit Label(std::string_view text)
      : text_(text.empty() ? nullptr : StringPool::intern(text)) {}

  bool empty() const { return text_ == nullptr; }
  const char* c_str() const { return empty() ? "" : text_; }
  std::string_view view() const { return c_str(); }

  bool operator==(const Label&) const = default;
  std::strong_ordering operator<=>(const Label& other) const {
    return (*this == other ? 0 : std::strcmp(c_str(), other.c_str())) <=> 0;
  }

 private:
  const char* text_ = nullptr;
};

}  // namespace gc
