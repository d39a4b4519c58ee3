// What the rest of the library logs through: a process-wide holder of one logger, and printf-style
// writers, one for each level.
//
//   constinit log_singleton the_log;
//   log_error(the_log, "load | cannot open %s", path.c_str());
//
// Any thread may write at any time, also while another opens or closes the holder. A line for an
// empty holder costs one test; a line of a disabled level is not formatted and takes no lock.
// Writers never throw.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>

#include "support/log/log_config.h"

namespace support {

class Log_IO;
class Log_Impl_T;

class log_singleton {
 public:
  constexpr log_singleton() = default;
  log_singleton(const log_singleton&) = delete;
  log_singleton& operator=(const log_singleton&) = delete;

  bool is_open() const { return logger_.load(std::memory_order_relaxed) != nullptr; }

  // For a caller whose arguments are costly to make.
  bool enabled(uint32_t level) const {
    return (enabled_levels_.load(std::memory_order_relaxed) & level) != 0;
  }

  // The common road of the level writers.
  [[gnu::format(printf, 3, 0)]] void write(uint32_t level, const char* format,
                                           std::va_list arguments) noexcept;

 private:
  friend int log_singleton_open(log_singleton& log, const char* cfg_file, const char* section,
                                const Log_Cfg_T* cfg, int module_selector, Log_IO* device);
  friend Log_Impl_T& log_singleton_instance(log_singleton& log);
  friend int log_singleton_close(log_singleton& log);
  friend void log_flush(log_singleton& log);

  Log_Impl_T& add_use();
  bool needs_logger(uint32_t level) const;
  [[gnu::format(printf, 3, 0)]] void write_line(uint32_t level, const char* format,
                                                std::va_list arguments);
  void mirror(const Log_Impl_T& logger);

  std::mutex mutex_;  // Held while the logger is made, used or deleted.
  std::atomic<Log_Impl_T*> logger_ = nullptr;
  int uses_ = 0;

  // Mirrors of the logger's state, from which a writer sees that there is nothing to do.
  std::atomic<uint32_t> enabled_levels_ = 0;
  std::atomic<std::time_t> no_reload_until_ = 0;
};

// Gives an empty holder an open logger; does nothing to one that has a logger. The settings are the
// device's, then `cfg`, then the keys of the section, each of which may be null. Returns 0 or the
// error number of opening the file, in which case the logger stays and drops its file lines.
int log_singleton_open(log_singleton& log, const char* cfg_file, const char* section,
                       const Log_Cfg_T* cfg, int module_selector, Log_IO* device = nullptr);

// Counts one more use of the logger, which is made, but not opened, if there is none. The writers
// notice what the caller does to it before their next line.
Log_Impl_T& log_singleton_instance(log_singleton& log);

// Closes the logger, and deletes it if this was its last use. Returns 0.
int log_singleton_close(log_singleton& log);

// A text is cut to 8191 bytes. The first two also flush the file.
[[gnu::format(printf, 2, 3)]] void log_critical(log_singleton& log, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void log_error(log_singleton& log, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void log_warning(log_singleton& log, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void log_info(log_singleton& log, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void log_verbose(log_singleton& log, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void log_debug(log_singleton& log, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void log_perf(log_singleton& log, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void log_trace(log_singleton& log, const char* format, ...);

void log_flush(log_singleton& log);

inline void log_scope_leave(log_singleton& log, const char* name) {
  if (log.is_open()) log_trace(log, "%s | leave.", name);
}

// Traces "<name> | enter." now and "<name> | leave." when the scope ends. The name must outlive it.
class log_scope {
 public:
  log_scope(log_singleton& log, const char* name) : log_(log), name_(name) {
    if (log.is_open()) log_trace(log, "%s | enter.", name);
  }
  ~log_scope() { log_scope_leave(log_, name_); }
  log_scope(const log_scope&) = delete;
  log_scope& operator=(const log_scope&) = delete;

 private:
  log_singleton& log_;
  const char* name_;
};

// Times its scope and reports "<name> <detail> <milliseconds> msec." at the perf level. With an
// empty holder it measures nothing. The name must outlive it.
class log_timer {
 public:
  log_timer(log_singleton& log, const char* name) : log_(log) { start(name); }
  ~log_timer() { stop(); }
  log_timer(const log_timer&) = delete;
  log_timer& operator=(const log_timer&) = delete;

  // Begins anew, without a detail and without a place to report to.
  void start(const char* name);
  [[gnu::format(printf, 2, 3)]] void set_detail(const char* format, ...);
  // Where stop() stores the elapsed nanoseconds.
  void report_to(double* nanoseconds) { out_ = nanoseconds; }
  // The first call measures; every call reports.
  void stop();

 private:
  log_singleton& log_;
  const char* name_ = "";
  std::string detail_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::duration<double, std::nano> elapsed_{};
  double* out_ = nullptr;
  bool stopped_ = false;
};

}  // namespace support
