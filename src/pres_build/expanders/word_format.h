// How a personal word is normalised: the [format] section of the configuration.
#pragma once

#include <string>
#include <string_view>

#include "support/config/ini_config.h"

namespace pres {

struct word_format {
  static word_format from(const support::ini_config& config);

  // Applies the options in the order in which they stand below.
  std::string normalise(std::string_view word) const;

  bool halfchar = true;    // Full-width ASCII becomes ASCII.
  bool lowchar = true;     // ASCII capitals become small letters.
  bool simplified = true;  // Traditional characters become simplified ones.
  std::string trim_ch;     // Single-byte characters to remove.
  std::string trim_gb;     // Double-byte characters to remove.
  bool trim_space = true;  // Blanks are removed.
};

}  // namespace pres
