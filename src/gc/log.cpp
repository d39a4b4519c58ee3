// The support library's level writers, bound to the grammar compiler's holder.
#include "gc/log.h"

#include <cstdarg>

namespace gc {
namespace {

constinit support::log_singleton the_log;

}  // namespace

support::log_singleton& log_holder() noexcept { return the_log; }

// The same body for every level, as in the support library; the holder makes the difference. A
// closed holder returns before anything is formatted.
#define DEFINE_LEVEL_WRITER(writer, level)                       \
  void writer(const char* format, ...) noexcept {                \
    std::va_list arguments;                                      \
    va_start(arguments, format);                                 \
    the_log.write(support::log_level::level, format, arguments); \
    va_end(arguments);                                           \
  }

DEFINE_LEVEL_WRITER(log_critical, critical)
DEFINE_LEVEL_WRITER(log_error, error)
DEFINE_LEVEL_WRITER(log_info, info)
DEFINE_LEVEL_WRITER(log_verbose, verbose)
DEFINE_LEVEL_WRITER(log_debug, debug)
DEFINE_LEVEL_WRITER(log_trace, trace)

#undef DEFINE_LEVEL_WRITER

}  // namespace gc
