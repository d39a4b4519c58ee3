// A bounded pool of reusable objects, so that work objects keep their buffers and engines from one
// build to the next.
//
// The pool owns every object that it made and deletes them all when it is destroyed, also those
// that are still out. Any number of threads may use one pool; only its destruction must be alone.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

namespace support {

// What becomes of an object that is given back.
enum class on_free { keep, destroy };

template <typename T, on_free Policy = on_free::keep>
class mm_pool {
 public:
  static constexpr size_t max_objects = 128;

  struct give_back {
    mm_pool* pool = nullptr;
    void operator()(T* object) const { pool->free(object); }
  };
  using lease = std::unique_ptr<T, give_back>;

  constexpr mm_pool() = default;
  mm_pool(const mm_pool&) = delete;
  mm_pool& operator=(const mm_pool&) = delete;

  ~mm_pool() {
    for (size_t i = 0; i < live_count_; ++i) delete live_[i];
    while (waiting_count_ > 0) delete waiting_[--waiting_count_];
  }

  // The object given back last, else a new one, else null: a caller never waits for an object.
  // If T's constructor throws, the pool is unchanged.
  T* alloc() {
    const std::lock_guard guard(mutex_);
    if (live_count_ == max_objects) return nullptr;
    T* object = waiting_count_ > 0 ? waiting_[--waiting_count_] : new T;
    const auto place = place_of(object);
    std::copy_backward(place, live_end(), live_end() + 1);
    *place = object;
    ++live_count_;
    return object;
  }

  // As alloc, with the object given back when the result goes out of scope.
  lease take() { return lease(alloc(), give_back{this}); }

  // False, with nothing done, for a pointer that is not out. Of several threads that give back the
  // same object exactly one succeeds.
  bool free(T* object) {
    std::unique_lock guard(mutex_);
    const auto place = place_of(object);
    if (place == live_end() || *place != object) return false;
    std::copy(place + 1, live_end(), place);
    --live_count_;
    if constexpr (Policy == on_free::keep) {
      waiting_[waiting_count_++] = object;
    } else {
      guard.unlock();  // The object may hold pools of its own, and pool locks never nest.
      delete object;
    }
    return true;
  }

  // Only compares addresses, so it may be asked about any value that a host passes as a handle.
  bool is_live(const void* object) {
    const std::lock_guard guard(mutex_);
    const auto place = place_of(object);
    return place != live_end() && *place == object;
  }

 private:
  auto live_end() { return live_.begin() + live_count_; }
  auto place_of(const void* object) {
    return std::lower_bound(live_.begin(), live_end(), object, std::less<const void*>());
  }

  // Fixed arrays, so that giving an object back cannot fail.
  std::array<T*, max_objects> live_{};     // By ascending address.
  std::array<T*, max_objects> waiting_{};  // The newest last.
  size_t live_count_ = 0;
  size_t waiting_count_ = 0;
  std::mutex mutex_;
};

}  // namespace support
