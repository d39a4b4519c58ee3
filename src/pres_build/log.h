// The builder's log, and how an exception is reported in it. Lines that are written before start-up
// has opened the log, or after shutdown has closed it, are dropped.
#pragma once

#include <string>
#include <string_view>

#include "support/log/log.h"

namespace pres {

inline constinit support::log_singleton the_log;

inline void trace(const char* text) { log_trace(the_log, "%s", text); }

// A text from the host, such as a type name, as a log line may hold it: a control byte, which
// would break the line or the terminal that shows it, is written as \xNN. GBK pairs stay whole,
// since no second byte is a control byte.
std::string printable(std::string_view text);

// A place where exceptions are caught. Its number identifies it in logs from the field, so it stays
// the same wherever the code moves.
struct catch_site {
  const char* source;
  int line;
  const char* operation;  // The text of a second log line; null for none.
};

constexpr catch_site export_site(int line, const char* operation) {
  return {"per_res_build", line, operation};
}

// To be called from a catch block.
void log_current_exception(const catch_site& site) noexcept;

// Logs an exception from `call` and passes it on.
template <typename Call>
auto reporting_exceptions(const catch_site& site, Call call) {
  try {
    return call();
  } catch (...) {
    log_current_exception(site);
    throw;
  }
}

// Logs an exception from `call` and ends it there. Returns whether the call came to its end.
template <typename Call>
bool containing_exceptions(const catch_site& site, Call call) noexcept {
  try {
    call();
    return true;
  } catch (...) {
    log_current_exception(site);
    return false;
  }
}

}  // namespace pres
