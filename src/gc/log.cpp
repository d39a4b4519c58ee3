// The support library's level writers, bound to the grammar compiler's holder.
#include "gc/log.h"

#include <atomic>
#include <cstdio>

#include "support/log/level_writer.h"

namespace gc {
namespace {

// Null means that there is no sink.
constinit std::atomic<GCMessageSink> the_sink = nullptr;

}  // namespace

constinit support::log_singleton the_log;

// A closed holder returns before anything is formatted.
void log_critical(const char* format, ...) noexcept { LEVEL_WRITER_BODY(the_log, critical); }
void log_error(const char* format, ...) noexcept { LEVEL_WRITER_BODY(the_log, error); }
void log_info(const char* format, ...) noexcept { LEVEL_WRITER_BODY(the_log, info); }
void log_verbose(const char* format, ...) noexcept { LEVEL_WRITER_BODY(the_log, verbose); }
void log_debug(const char* format, ...) noexcept { LEVEL_WRITER_BODY(the_log, debug); }
void log_trace(const char* format, ...) noexcept { LEVEL_WRITER_BODY(the_log, trace); }

void log_configuration_fault(const char* format, ...) noexcept {
  // Loaded once, so that the null tests and the call below agree on one sink even if another is
  // set meanwhile.
  const GCMessageSink sink = the_sink;
  // With a sink but a closed log the text is still formatted, and log_error then drops it.
  if (sink == nullptr && !log_is_open()) return;
  char text[8192];
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  // The finished text may contain percent signs, hence "%s".
  log_error("%s", text);
  // An exception from the sink cannot leave this noexcept function; it would end the program.
  if (sink != nullptr) sink(text);
}

void set_message_sink(GCMessageSink sink) noexcept { the_sink = sink; }

}  // namespace gc
