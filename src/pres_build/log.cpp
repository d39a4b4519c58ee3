// The two forms of an exception's log line: with its text, and without one.
#include "pres_build/log.h"

#include <exception>

namespace pres {

void log_current_exception(const catch_site& site) noexcept {
  try {
    throw;
  } catch (const std::exception& exception) {
    log_critical(the_log, "Exception: %s, %s, %d!", exception.what(), site.source, site.line);
  } catch (...) {
    log_critical(the_log, "Exception: %s, %d!", site.source, site.line);
  }
  if (site.operation != nullptr) log_critical(the_log, "%s", site.operation);
}

}  // namespace pres
