// One copy of every label of the calling thread's networks, so that labels compare by address.
//
// Each live manager is a user of its thread's pool, and the texts go when the last user does. That
// happens before the manager gives back its networks: their destruction must not read labels.
#pragma once

#include <functional>
#include <memory_resource>
#include <string_view>

#include <boost/unordered/unordered_flat_set.hpp>

namespace gc {

class StringPool {
 public:
  // The pool's zero-terminated copy of the text.
  static const char* intern(std::string_view text);

  // The number of texts in the calling thread's pool.
  static size_t size();

 private:
  friend void acquire_string_pool();
  friend void release_string_pool() noexcept;

  std::pmr::monotonic_buffer_resource bytes_{std::pmr::new_delete_resource()};
  boost::unordered_flat_set<std::string_view, std::hash<std::string_view>> texts_;
  int users_ = 0;
};

void acquire_string_pool();
void release_string_pool() noexcept;

}  // namespace gc
