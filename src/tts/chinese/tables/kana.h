// How kana are read in Chinese text.
#pragma once

#include <cstdint>

#include "tts/chinese/tables/syllables.h"

namespace tts {

// Hiragana and katakana share their second GBK byte, and so their reading.
cn_reading kana_reading(cn_table_kind kind, uint8_t second_byte);

}  // namespace tts
