// The locks with which a logger serialises its writers. All of them suit std::lock_guard.
#pragma once

#include <mutex>

namespace support {

class Log_Mutex {
 public:
  static constexpr int wait_for_ever = -1;

  // All four return 0 for success. The name may be null.
  virtual int open(const char* name) = 0;
  virtual int close() = 0;
  virtual int lock(int timeout) = 0;
  virtual int unlock() = 0;
  virtual const char* name() const = 0;

  int lock() { return lock(wait_for_ever); }

 protected:
  ~Log_Mutex() = default;
};

// Excludes the other threads of the process. Not recursive, and it always waits for ever. It holds
// no resource, so it works from its construction on, opened or not.
class Log_Thread_Mutex final : public Log_Mutex {
 public:
  using Log_Mutex::lock;

  int open(const char* /*name*/) override { return 0; }
  int close() override { return 0; }
  int lock(int /*timeout*/) override {
    mutex_.lock();
    return 0;
  }
  int unlock() override {
    mutex_.unlock();
    return 0;
  }
  const char* name() const override { return nullptr; }

 private:
  std::mutex mutex_;
};

// A named lock between processes, for platforms that have one. Here it excludes nobody.
class Log_Win32_Process_Mutex final : public Log_Mutex {
 public:
  using Log_Mutex::lock;

  // The name must outlive the lock.
  explicit Log_Win32_Process_Mutex(const char* name) : name_(name) {}

  int open(const char* /*name*/) override { return 0; }
  int close() override { return 0; }
  int lock(int /*timeout*/) override { return 0; }
  int unlock() override { return 0; }
  const char* name() const override { return name_; }

 private:
  const char* name_;
};

}  // namespace support
