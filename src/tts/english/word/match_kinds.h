// How a text covers a word of the pronunciation dictionary. A suffix lists the kinds it can follow.
#pragma once

#include <cstdint>

namespace tts::match_kind {

enum : uint8_t {
  whole = 1,
  lacks_e = 2,    // mak-ing
  lacks_y = 4,    // happ-iness
  lacks_f = 8,    // lea-ves
  lacks_fe = 16,  // kni-ves
};

}  // namespace tts::match_kind
