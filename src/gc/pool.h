// Per-thread pools of the objects that every compile makes and drops again. The object given back
// last is handed out first, with its memory still warm. Nothing is locked, so an object goes back
// on the thread that took it. A pool can be trimmed to a few objects, so that what one large
// compile made does not stay with the thread.
//
// A type that has a member `reset()`, which must not throw, is reset when it is given back. Any
// other type comes out again as it went in, but for the small ones that a network has millions of,
// which come out new.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include <boost/thread/tss.hpp>

#include "gc/log.h"

namespace gc {

// One T for each thread that asks for it, deleted when that thread ends.
template <typename T>
class PerThread {
 public:
  // Null until the calling thread has used `get`.
  static T* find() noexcept { return current_; }

  static T& get() { return current_ != nullptr ? *current_ : create(); }

 private:
  static T& create() {
    static boost::thread_specific_ptr<T> owner(&destroy);
    auto made = std::make_unique<T>();
    owner.reset(made.get());
    current_ = made.release();
    return *current_;
  }

  static void destroy(T* object) {
    current_ = nullptr;
    delete object;
  }

  // Boost searches a map at every access, which is too slow for each node and arc of a network.
  static inline thread_local T* current_ = nullptr;
};

template <typename T>
class mm_pool {
 public:
  mm_pool() = default;
  mm_pool(const mm_pool&) = delete;
  mm_pool& operator=(const mm_pool&) = delete;

  // Objects that are handed out are left alone.
  ~mm_pool() {
    for (; !free_.empty(); free_.pop_back()) delete free_.back();
  }

  T* take() {
    if (free_.empty()) return construct();
    T* object = free_.back();
    free_.pop_back();
    return object;
  }

  void give_back(T* object) noexcept { free_.push_back(object); }

  // Deletes what the free list holds beyond `kept` objects, the coldest first.
  void trim(size_t kept) noexcept {
    if (free_.size() <= kept) return;
    const auto cold = free_.end() - static_cast<std::ptrdiff_t>(kept);
    for (auto object = free_.begin(); object != cold; ++object) delete *object;
    deleted_ += static_cast<int>(cold - free_.begin());
    free_.erase(free_.begin(), cold);
    shrink_room();
  }

  int total() const { return created_; }
  int active() const { return live() - static_cast<int>(free_.size()); }
  size_t kept() const { return free_.size(); }

 private:
  int live() const { return created_ - deleted_; }

  // The free list always has room for every object, so giving one back never allocates.
  T* construct() {
    if (free_.capacity() <= static_cast<size_t>(live())) free_.reserve(2 * free_.capacity() + 8);
    T* object = new T();
    ++created_;
    return object;
  }

  // Room for the objects that are left, when a smaller list can be had.
  void shrink_room() noexcept {
    std::vector<T*> room;
    try {
      room.reserve(static_cast<size_t>(live()) + 8);
    } catch (const std::bad_alloc&) {
      return;
    }
    room.assign(free_.begin(), free_.end());
    free_.swap(room);
  }

  std::vector<T*> free_;
  int created_ = 0;  // Never decreases.
  int deleted_ = 0;
};

// Of a type that declares `made_new_when_taken`: nothing of it is wanted back from the pool but its
// memory, and nothing is left to do when it goes.
template <typename T>
concept made_in_blocks = T::made_new_when_taken && std::is_trivially_destructible_v<T>;

// Objects in blocks of some 64 KiB, the free list threaded through the objects given back. A
// million nodes then cost one allocation in a thousand, no room beside them for the free list, and
// a few frees when they go.
template <made_in_blocks T>
class mm_pool<T> {
 public:
  mm_pool() = default;
  mm_pool(const mm_pool&) = delete;
  mm_pool& operator=(const mm_pool&) = delete;

  // Objects that are handed out are left alone, blocks and all.
  ~mm_pool() {
    if (active() == 0) return;
    for (Block& block : blocks_) static_cast<void>(block.release());
  }

  T* take() {
    if (free_ == nullptr) return construct();
    FreeLink* link = free_;
    free_ = link->next;
    --kept_;
    return new (link) T();
  }

  void give_back(T* object) noexcept { push_free(object); }

  // Frees the blocks beyond those that hold `kept` objects, once none of its objects is in use, as
  // at the end of a compile. A block cannot go while one of its objects is handed out.
  void trim(size_t kept) noexcept {
    if (kept_ <= kept || active() != 0) return;
    const size_t kept_blocks = std::min(blocks_.size(), kept / per_block);
    if (kept_blocks < blocks_.size()) used_in_last_ = per_block;
    blocks_.resize(kept_blocks);
    const size_t before = kept_;
    free_ = nullptr;
    kept_ = 0;
    for (size_t block = 0; block < blocks_.size(); ++block) {
      const size_t used = block + 1 == blocks_.size() ? used_in_last_ : per_block;
      for (size_t slot = used; slot-- > 0;) push_free(blocks_[block][slot].bytes);
    }
    if (blocks_.empty()) used_in_last_ = 0;
    deleted_ += static_cast<int>(before - kept_);
  }

  int total() const { return created_; }
  int active() const { return created_ - deleted_ - static_cast<int>(kept_); }
  size_t kept() const { return kept_; }

 private:
  struct FreeLink {
    FreeLink* next;
  };
  static_assert(sizeof(T) >= sizeof(FreeLink));
  static_assert(alignof(T) >= alignof(FreeLink));
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

  struct alignas(T) Slot {
    std::byte bytes[sizeof(T)];
  };
  static constexpr size_t per_block = std::max<size_t>(1, (size_t{64} << 10) / sizeof(Slot));
  using Block = std::unique_ptr<Slot[]>;

  void push_free(void* storage) noexcept {
    free_ = new (storage) FreeLink{free_};
    ++kept_;
  }

  T* construct() {
    if (blocks_.empty() || used_in_last_ == per_block) {
      blocks_.push_back(std::make_unique_for_overwrite<Slot[]>(per_block));
      used_in_last_ = 0;
    }
    T* object = new (blocks_.back()[used_in_last_].bytes) T();
    ++used_in_last_;
    ++created_;
    return object;
  }

  std::vector<Block> blocks_;
  size_t used_in_last_ = 0;  // Slots of the last block handed out at least once.
  FreeLink* free_ = nullptr;
  size_t kept_ = 0;
  int created_ = 0;  // Never decreases.
  int deleted_ = 0;
};

template <typename T>
T* gc_alloc() {
  T* object = PerThread<mm_pool<T>>::get().take();
  if (log_is_open())
    log_debug("gc_alloc, 0x%x, %d", log_address(object), static_cast<int>(sizeof(T)));
  return object;
}

template <typename T>
void gc_free(T* object) noexcept {
  if (log_is_open()) log_debug("gc_free, 0x%x", log_address(object));
  mm_pool<T>* pool = PerThread<mm_pool<T>>::find();
  if (pool == nullptr) {
    log_error("gc_free | Null pool pointer!");
  } else if (object == nullptr) {
    log_error("Null pointer, pool = 0x%x, p = 0x%x.", log_address(pool), log_address(object));
  } else {
    if constexpr (requires { object->reset(); }) object->reset();
    pool->give_back(object);
  }
}

// How many objects the calling thread's pool has ever made, and how many of them are in use.
template <typename T>
int pool_total() {
  const mm_pool<T>* pool = PerThread<mm_pool<T>>::find();
  return pool != nullptr ? pool->total() : 0;
}

template <typename T>
int pool_active() {
  const mm_pool<T>* pool = PerThread<mm_pool<T>>::find();
  return pool != nullptr ? pool->active() : 0;
}

// How many objects wait in the calling thread's pool for reuse, and how to give back all but a few.
template <typename T>
size_t pool_kept() {
  const mm_pool<T>* pool = PerThread<mm_pool<T>>::find();
  return pool != nullptr ? pool->kept() : 0;
}

template <typename T>
void trim_pool(size_t kept) noexcept {
  if (mm_pool<T>* pool = PerThread<mm_pool<T>>::find()) pool->trim(kept);
}

struct GiveBack {
  template <typename T>
  void operator()(T* object) const noexcept {
    gc_free(object);
  }
};

// Owns an object of a pool and gives it back at the end of its scope.
template <typename T>
using Pooled = std::unique_ptr<T, GiveBack>;

template <typename T>
Pooled<T> make_pooled() {
  return Pooled<T>(gc_alloc<T>());
}

}  // namespace gc
