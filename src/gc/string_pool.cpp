// The set keeps each text in a node of its own, so a text stays where it is while the set grows.
#include "gc/string_pool.h"

#include "gc/pool.h"

namespace gc {

const char* StringPool::intern(std::string_view text) {
  auto& texts = PerThread<StringPool>::get().texts_;
  auto found = texts.find(text, texts.hash_function(), std::equal_to<>());
  if (found == texts.end()) found = texts.emplace(text).first;
  return found->c_str();
}

size_t StringPool::size() {
  const StringPool* pool = PerThread<StringPool>::find();
  return pool != nullptr ? pool->texts_.size() : 0;
}

void acquire_string_pool() { ++PerThread<StringPool>::get().users_; }

void release_string_pool() noexcept {
  StringPool* pool = PerThread<StringPool>::find();
  if (pool != nullptr && --pool->users_ == 0) pool->texts_.clear();
}

}  // namespace gc
