// The two forms of an exception's log line, with its text and without one, and the host's texts
// made fit for a line.
#include "pres_build/log.h"

#include <cstdint>
#include <exception>

namespace pres {

std::string printable(std::string_view text) {
  constexpr char digits[] = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(text.size());
  for (const char byte : text) {
    const auto value = static_cast<uint8_t>(byte);
    if (value >= 0x20 && value != 0x7F) {
      shown += byte;
    } else {
      shown.append({'\\', 'x', digits[value >> 4], digits[value & 0xF]});
    }
  }
  return shown;
}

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
