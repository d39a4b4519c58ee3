// A syllable of an English sentence.
#pragma once

#include <cstdint>

namespace tts {

// How strong the boundary after a syllable is.
namespace en_level {
enum : uint8_t { syllable = 1, word = 2, phrase = 4, pause = 8, edge = 10 };
}

struct en_syllable {
  uint8_t phrase_end_class;
  uint8_t mark;  // 1 on an accented syllable
  uint8_t stress;
  uint8_t level;
  uint16_t first_phone;  // The next syllable's first phone ends this one.
  const char* text;      // The text of its word.
};

}  // namespace tts
