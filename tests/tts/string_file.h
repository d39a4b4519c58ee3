// A pack file whose bytes are a string that outlives it; a read that does not fit fails.
#pragma once

#include <cstring>
#include <string>

#include "little_endian.h"
#include "tts/core/runtime/pack_file.h"

namespace tts {

inline pack_file file_over(const std::string& bytes) {
  pack_file file;
  file.user_data = const_cast<std::string*>(&bytes);
  file.read = [](void* source, void* destination, uint32_t offset, uint32_t length) -> int32_t {
    const auto& all = *static_cast<const std::string*>(source);
    if (!little_endian::fits(all.size(), offset, length)) return 0;
    std::memcpy(destination, all.data() + offset, length);
    return 1;
  };
  return file;
}

}  // namespace tts
