// The logger: puts prefixes before lines and writes them to a file and to the console, marks each
// run of the file with banners, rotates it when it is full, and follows its configuration file.
//
// Between open and close any number of threads may write. The lock is held for the file alone, so
// console lines may interleave while file lines never do. It is not recursive.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "support/log/log_config.h"
#include "support/log/log_io.h"
#include "support/log/log_mutex.h"

namespace support {

// A line is shorter than this, its prefix and line feed included; a text is cut to fit.
constexpr size_t log_line_capacity = 8192;

enum class stamp_form { short_time, long_time, file_name };

class Log_Impl_T {
 public:
  Log_Impl_T(const char* file, const char* title, int mode = log_mode::append_text);
  ~Log_Impl_T() { close(); }
  Log_Impl_T(const Log_Impl_T&) = delete;
  Log_Impl_T& operator=(const Log_Impl_T&) = delete;

  // Closes first. The settings are the device's, then `cfg`; either may be null. A given device and
  // its lock stay the caller's and must outlive the logger. Returns 0 or the error number of
  // opening the file, after which the console still works.
  int open(const Log_Cfg_T* cfg, Log_IO* device = nullptr);
  int close();

  // The subject may be null. A style of 0 stands for the configured one.
  void log_msg_i(const char* subject, uint32_t level, uint32_t style, std::string_view text);
  void log_msg(uint32_t level, std::string_view text) { log_msg_i(nullptr, level, 0, text); }

  // Wide lines pass no include or exclude list.
  void log_msg_i_w(const wchar_t* subject, uint32_t level, uint32_t style, std::wstring_view text);
  void log_msg_w(uint32_t level, std::wstring_view text) { log_msg_i_w(nullptr, level, 0, text); }

  // Bytes without a prefix or a size test. Returns their number, or -1 without a device.
  int write_raw(const void* bytes, size_t length);
  // A rule of 80 such characters.
  int write_sep_line(char character);
  void flush();

  // Every ten seconds at most, takes output, level, flush and style from a changed configuration
  // file. Each message calls this, also one whose level is off.
  void check_reload();
  // Up to this second check_reload does nothing.
  std::time_t no_reload_until() const { return no_reload_until_; }

  uint32_t output() const { return output_; }
  uint32_t level() const { return level_; }
  bool subject_enabled(int subject) const;
  static bool is_ready() { return true; }

  // Both return -1 while the logger has no lock.
  int lock(int timeout) { return lock_ != nullptr ? lock_->lock(timeout) : -1; }
  int unlock() { return lock_ != nullptr ? lock_->unlock() : -1; }

  // The caller of these three holds the lock.
  void write_head(bool created);
  void write_tail(bool end);
  int backup();

  // Applies the configured mask, which a second call undoes. Returns the length.
  size_t mask_text(char* text, size_t length) const;

  static const char* level_name(uint32_t level);
  // The local time now, as a zero-terminated text.
  static std::array<char, 32> time_stamp(stamp_form form);
  // Writes nothing into a buffer of eight bytes or less.
  static char* format_hex(uint32_t value, char* buffer, size_t size);

 private:
  // A closed logger has no lock, but still reloads.
  Log_Mutex& guarding_lock() { return lock_ != nullptr ? *lock_ : own_lock_; }

  int open_own_device();
  void publish_settings();
  bool wants(uint32_t level) const { return output_ != 0 && (level & level_) != 0; }

  template <typename Char>
  void emit(uint32_t level, std::basic_string_view<Char> line, const char* caller);
  void write_to_device(const char* text);
  void write_to_device(const wchar_t* text);
  int write_masked(std::string bytes);
  void write_banner(const std::string& banner);

  // The fields that a reload changes may be read only under the lock; the rest are constant while
  // the logger is open.
  Log_Cfg_T record_;

  // Copies of the changing fields, for the work that is done before and after the lock.
  std::atomic<uint32_t> output_;
  std::atomic<uint32_t> level_;
  std::atomic<uint32_t> console_level_;
  std::atomic<uint32_t> style_;
  std::atomic<std::time_t> no_reload_until_ = 0;

  Log_IO* device_ = nullptr;
  std::unique_ptr<Log_Uni_Type> own_device_;
  Log_Mutex* lock_ = nullptr;
  Log_Thread_Mutex own_lock_;
};

}  // namespace support
