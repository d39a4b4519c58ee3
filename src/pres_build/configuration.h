// The contents of pres_build.cfg: loaded by start-up, and only read from then until shutdown.
#pragma once

#include <string>
#include <string_view>

#include "support/config/ini_config.h"
#include "support/counted_singleton.h"
#include "support/text/strings.h"

namespace pres {

inline constinit support::counted_singleton<support::ini_config> the_conf;

inline std::string setting(std::string_view section, std::string_view key,
                           const char* fallback = "") {
  std::string value;
  the_conf->get_string(section, key, value, fallback);
  return value;
}

// A setting that lists build types admits each of its substrings, and all types when it is empty.
inline bool admits_type(std::string_view section, std::string_view type) {
  const std::string types = setting(section, "type");
  return types.empty() || types.find(type) != std::string::npos;
}

// [suport_type] type admits the whole names between its commas, and all types when it is empty.
// A part of a name would pass it only to fail later for want of a section.
inline bool supports_type(std::string_view type) {
  const std::string types = setting("suport_type", "type");
  const auto other_name = [&](std::string_view listed) { return listed != type; };
  return types.empty() || !support::for_each_token(types, ',', types.size(), other_name);
}

}  // namespace pres
