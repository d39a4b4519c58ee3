// The support library's level writers, bound to the grammar compiler's holder.
#include "gc/log.h"

#include "support/log/level_writer.h"

namespace gc {
constinit support::log_singleton the_log;

// A closed holder returns before anything is formatted.
void log_critical(const char* format, ...) noexcept { LEVEL_WRITER_BODY(the_log, critical); }
void log_error(const char* format, ...) noexcept { LEVEL_WRITER_BODY(the_log, error); }
void log_info(const char* format, ...) noexcept { LEVEL_WRITER_BODY(the_log, info); }
void log_verbose(const char* format, ...) noexcept { LEVEL_WRITER_BODY(the_log, verbose); }
void log_debug(const char* format, ...) noexcept { LEVEL_WRITER_BODY(the_log, debug); }
void log_trace(const char* format, ...) noexcept { LEVEL_WRITER_BODY(the_log, trace); }

}  // namespace gc
