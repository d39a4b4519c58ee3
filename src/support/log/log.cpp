/*
 * Passes printf-style lines from many threads to the one logger of a holder, which is made and
 * deleted by a count of uses. A writer first tests the holder's atomics without a lock. If there
 * may be work, it takes the mutex, lets the logger reload its settings, logs the line, and copies
 * the logger's state back into the atomics for the next writer. Timers report through the same
 * path.
 */
#include "support/log/log.h"

#include <cstdio>
#include <exception>
#include <limits>

#include "support/log/level_writer.h"
#include "support/log/log_paths.h"
#include "support/log/logger.h"
#include "support/text/strings.h"

namespace support {
namespace {

constexpr const char* default_file = "zorv.log";
constexpr const char* default_title = "Running Information";
constexpr const char* process_lock_name = "Zorv_Log_Singleton_Mutex";

// These flush the file even when they are switched off.
constexpr uint32_t flushing_levels = log_level::critical | log_level::error;

// Later sources win: defaults, device, `cfg`, the section's keys, then a nonzero
// `module_selector`. `cfg` replaces the whole record, not just some fields. The log file is placed
// last because its directory depends on the final module handle.
Log_Cfg_T gather_settings(const char* cfg_file, const char* section, const Log_Cfg_T* cfg,
                          int module_selector, const Log_IO* device) {
  const Log_Cfg* device_cfg = device != nullptr ? device->cfg() : nullptr;
  Log_Cfg_T record(default_file, default_title);
  record.assign(device_cfg);
  if (cfg != nullptr) record.assign(*cfg);
  if (cfg_file == nullptr && device_cfg != nullptr && section != nullptr) {
    cfg_file = device_cfg->cfg_file();
  }
  record.read(section, cfg_file);
  if (module_selector != log_module::executable) record.settings.module_handle = module_selector;
  ZORV_LOG::place_beside_module(record.settings.file, record.module_handle());
  return record;
}

}  // namespace

// The caller holds mutex_, or two threads could each make a logger.
Log_Impl_T& log_singleton::add_use() {
  if (logger_ == nullptr) logger_ = new Log_Impl_T(default_file, default_title);
  ++uses_;
  no_reload_until_ = 0;  // The next line of any level refreshes the mirrors.
  return *logger_;
}

// The caller holds mutex_. Without an output the time limit becomes the largest time_t, so that
// only critical and error lines still pass needs_logger().
void log_singleton::mirror(const Log_Impl_T& logger) {
  const bool silent = logger.output() == 0;
  enabled_levels_ = silent ? 0 : logger.level();
  no_reload_until_ = silent ? std::numeric_limits<std::time_t>::max() : logger.no_reload_until();
}

// The mirrors may be out of date, so write_line() tests the level again under the lock. Once the
// reload time has passed, even a line of a disabled level goes through, since the reloaded
// settings may enable it.
bool log_singleton::needs_logger(uint32_t level) const {
  return (level & flushing_levels) != 0 || enabled(level) ||
         std::time(nullptr) > no_reload_until_.load(std::memory_order_relaxed);
}

void log_singleton::write(uint32_t level, const char* format, std::va_list arguments) noexcept {
  if (!is_open() || !needs_logger(level)) return;
  try {
    write_line(level, format, arguments);
  } catch (const std::exception&) {
    // Lines are written from destructors and from handlers: losing one is the lesser harm.
  }
}

void log_singleton::write_line(uint32_t level, const char* format, std::va_list arguments) {
  const std::lock_guard guard(mutex_);
  // Read again under the lock: another thread may have deleted the logger since write() looked.
  Log_Impl_T* logger = logger_;
  if (logger == nullptr) return;
  // A logger without an output is not asked to reload, so it stays silent until it is opened again.
  if (logger->output() != 0) {
    logger->check_reload();
    if (logger->level() & level) {
      char text[log_line_capacity] = "";
      std::vsnprintf(text, sizeof text, format, arguments);
      logger->log_msg(level, text);
    }
    if (level & flushing_levels) logger->flush();
  }
  mirror(*logger);
}

int log_singleton_open(log_singleton& log, const char* cfg_file, const char* section,
                       const Log_Cfg_T* cfg, int module_selector, Log_IO* device) {
  const Log_Cfg_T record = gather_settings(cfg_file, section, cfg, module_selector, device);
  // log_singleton_close() takes the two locks in this same order, so that an open and a close
  // cannot each wait for the other.
  Log_Win32_Process_Mutex process_lock(process_lock_name);
  const std::lock_guard process_guard(process_lock);
  const std::lock_guard guard(log.mutex_);
  if (log.is_open()) return 0;
  Log_Impl_T& logger = log.add_use();
  const int result = logger.open(&record, device);
  log.mirror(logger);
  return result;
}

Log_Impl_T& log_singleton_instance(log_singleton& log) {
  const std::lock_guard guard(log.mutex_);
  return log.add_use();
}

int log_singleton_close(log_singleton& log) {
  Log_Win32_Process_Mutex process_lock(process_lock_name);
  const std::lock_guard process_guard(process_lock);
  const std::lock_guard guard(log.mutex_);
  if (!log.is_open()) return 0;
  log.logger_.load()->close();
  if (--log.uses_ == 0) {
    // The pointer is cleared before the logger is destroyed, so a writer that tests is_open() from
    // then on turns back without waiting for the lock.
    delete log.logger_.exchange(nullptr);
    log.enabled_levels_ = 0;
  }
  return 0;
}

void log_flush(log_singleton& log) {
  const std::lock_guard guard(log.mutex_);
  if (log.is_open()) log.logger_.load()->flush();
}

// The level writers differ in their level alone.
void log_critical(log_singleton& log, const char* format, ...) { LEVEL_WRITER_BODY(log, critical); }
void log_error(log_singleton& log, const char* format, ...) { LEVEL_WRITER_BODY(log, error); }
void log_warning(log_singleton& log, const char* format, ...) { LEVEL_WRITER_BODY(log, warning); }
void log_info(log_singleton& log, const char* format, ...) { LEVEL_WRITER_BODY(log, info); }
void log_verbose(log_singleton& log, const char* format, ...) { LEVEL_WRITER_BODY(log, verbose); }
void log_debug(log_singleton& log, const char* format, ...) { LEVEL_WRITER_BODY(log, debug); }
void log_perf(log_singleton& log, const char* format, ...) { LEVEL_WRITER_BODY(log, perf); }
void log_trace(log_singleton& log, const char* format, ...) { LEVEL_WRITER_BODY(log, trace); }

void log_timer::start(const char* name) {
  name_ = name;
  detail_.clear();
  elapsed_ = {};
  out_ = nullptr;
  stopped_ = false;
  // Taken last, so that the resetting above is not measured.
  start_ = std::chrono::steady_clock::now();
}

void log_timer::set_detail(const char* format, ...) {
  detail_.clear();
  if (!log_.enabled(log_level::perf)) return;
  std::va_list arguments;
  va_start(arguments, format);
  detail_ = vformat_text(format, arguments);
  va_end(arguments);
}

// A repeated call, such as the destructor's after an explicit stop, reports the first measurement
// again: 1500000 ns prints as "1.500 msec." both times. If the holder was empty, `out_` receives
// the 0 that start() set.
void log_timer::stop() {
  if (log_.is_open()) {
    if (!stopped_) elapsed_ = std::chrono::steady_clock::now() - start_;
    stopped_ = true;
    log_perf(log_, "%s %s %.03f msec.", name_, detail_.c_str(),
             std::chrono::duration<double, std::milli>(elapsed_).count());
  }
  if (out_ != nullptr) *out_ = elapsed_.count();
}

}  // namespace support
