// What the Chinese writers share: how they refuse an entry, and how they read its readings.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tts/chinese/tables/syllables.h"

namespace pack_writer {

inline void require(bool holds, std::string_view entry, std::string_view complaint) {
  if (!holds) throw std::invalid_argument(std::string(entry) + ": " + std::string(complaint));
}

inline uint16_t syllable_code(tts::cn_table_kind kind, std::string_view entry,
                              std::string_view reading) {
  const uint16_t code = tts::py_parse(kind, reading);
  if (code == 0) require(false, entry, "no syllable is spelled " + std::string(reading));
  return code;
}

}  // namespace pack_writer
