// The holder of a process-wide object that is made by its first user and deleted by its last.
//
// A holder needs no code to run when the library is loaded or unloaded. It has no lock: start-up
// and shutdown open and close it while nothing else uses it.
#pragma once

#include <utility>

namespace support {

template <typename T>
class counted_singleton {
 public:
  constexpr counted_singleton() = default;
  counted_singleton(const counted_singleton&) = delete;
  counted_singleton& operator=(const counted_singleton&) = delete;

  T& open() {
    if (object_ == nullptr) object_ = new T;
    ++uses_;
    return *object_;
  }

  // Does nothing to a closed holder, so a shutdown may follow a start-up that failed half way.
  void close() {
    if (object_ != nullptr && --uses_ == 0) delete std::exchange(object_, nullptr);
  }

  // Null while closed.
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
  int uses_ = 0;
};

}  // namespace support
