// The grammar compiler's own log. Nothing in the library opens it, and while it is closed every
// writer returns at once. A fault of the configuration also goes to the host's sink (gc/gc.h).
#pragma once

#include <cstdint>

#include "gc/gc.h"
#include "support/log/log.h"

namespace gc {

extern constinit support::log_singleton the_log;

inline support::log_singleton& log_holder() noexcept { return the_log; }

// Whether a writer may write at all: one load, for the lines of every node and arc, whose calls
// would otherwise cost a compile several percent with the log closed.
inline bool log_is_open() noexcept { return the_log.is_open(); }

[[gnu::format(printf, 1, 2)]] void log_critical(const char* format, ...) noexcept;
[[gnu::format(printf, 1, 2)]] void log_error(const char* format, ...) noexcept;
[[gnu::format(printf, 1, 2)]] void log_info(const char* format, ...) noexcept;
[[gnu::format(printf, 1, 2)]] void log_verbose(const char* format, ...) noexcept;
[[gnu::format(printf, 1, 2)]] void log_debug(const char* format, ...) noexcept;
[[gnu::format(printf, 1, 2)]] void log_trace(const char* format, ...) noexcept;

// At the error level, and to the sink. A line is cut to 8191 bytes, as the log cuts its own.
[[gnu::format(printf, 1, 2)]] void log_configuration_fault(const char* format, ...) noexcept;
void set_message_sink(GCMessageSink sink) noexcept;

// An address as the log shows it, for "0x%x".
inline unsigned log_address(const void* address) {
  return static_cast<unsigned>(reinterpret_cast<uintptr_t>(address));
}

// Traces the entry to an operation and, when the scope ends, its exit.
class TraceScope : support::log_scope {
 public:
  explicit TraceScope(const char* name) : log_scope(log_holder(), name) {}
};

}  // namespace gc
