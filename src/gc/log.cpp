// The support library's level writers, bound to the grammar compiler's holder.
#include "gc/log.h"

#include <cstdarg>

namespace gc {
namespace {

constinit support::log_singleton the_log;

}  // namespace

support::log_singleton& log_holder() noexcept { return the_log; }

void log_critical(const char* format, ...) noexcept {
  if (!the_log.is_open()) return;
  std::va_list arguments;
  va_start(arguments, format);
  the_log.write(support::log_level::critical, format, arguments);
  va_end(arguments);
}

void log_error(const char* format, ...) noexcept {
  if (!the_log.is_open()) return;
  std::va_list arguments;
  va_start(arguments, format);
  the_log.write(support::log_level::error, format, arguments);
  va_end(arguments);
}

void log_info(const char* format, ...) noexcept {
  if (!the_log.is_open()) return;
  std::va_list arguments;
  va_start(arguments, format);
  the_log.write(support::log_level::info, format, arguments);
  va_end(arguments);
}

void log_verbose(const char* format, ...) noexcept {
  if (!the_log.is_open()) return;
  std::va_list arguments;
  va_start(arguments, format);
  the_log.write(support::log_level::verbose, format, arguments);
  va_end(arguments);
}

void log_debug(const char* format, ...) noexcept {
  if (!the_log.is_open()) return;
  std::va_list arguments;
  va_start(arguments, format);
  the_log.write(support::log_level::debug, format, arguments);
  va_end(arguments);
}

void log_trace(const char* format, ...) noexcept {
  if (!the_log.is_open()) return;
  std::va_list arguments;
  va_start(arguments, format);
  the_log.write(support::log_level::trace, format, arguments);
  va_end(arguments);
}

}  // namespace gc
