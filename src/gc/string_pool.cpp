// The texts lie side by side in blocks that never move, and are freed all at once.
#include "gc/string_pool.h"

#include "gc/pool.h"

namespace gc {

const char* StringPool::intern(std::string_view text) {
  StringPool& pool = PerThread<StringPool>::get();
  if (const auto found = pool.texts_.find(text); found != pool.texts_.end()) return found->data();
  auto* copy = static_cast<char*>(pool.bytes_.allocate(text.size() + 1, alignof(char)));
  copy[text.copy(copy, text.size())] = '\0';
  pool.texts_.emplace(copy, text.size());
  return copy;
}

size_t StringPool::size() {
  const StringPool* pool = PerThread<StringPool>::find();
  return pool != nullptr ? pool->texts_.size() : 0;
}

void acquire_string_pool() { ++PerThread<StringPool>::get().users_; }

void release_string_pool() noexcept {
  StringPool* pool = PerThread<StringPool>::find();
  if (pool == nullptr || --pool->users_ != 0) return;
  pool->texts_ = decltype(pool->texts_)();
  pool->bytes_.release();
}

}  // namespace gc
