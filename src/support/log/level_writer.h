// The body of every printf-style level writer, whichever holder it writes to. A C variadic function
// cannot hand its arguments on, so each writer takes them here and passes them on as a list:
//
//   void log_error(log_singleton& log, const char* format, ...) { LEVEL_WRITER_BODY(log, error); }
#pragma once

#include <cstdarg>

#include "support/log/log.h"

#define LEVEL_WRITER_BODY(holder, level)                          \
  std::va_list arguments;                                         \
  va_start(arguments, format);                                    \
  (holder).write(::support::log_level::level, format, arguments); \
  va_end(arguments)
