// One decoder for each code page. A decoder looks at the unread input and tells what its first
// character is; it keeps no state, so the read position alone says where decoding stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "tts/core/input/unicode_tables.h"

namespace tts {

// A stream without a file stands for a table that the packs lack.
struct decoder_tables {
  unicode_tables* unicode = nullptr;
  pack_stream gbk_pairs;    // 126 x 191 code points, by lead and trail.
  pack_stream gbk_ranges;   // u32 n, n starts and n bases of the four-byte sequences.
  pack_stream big5_pairs;   // As gbk_pairs.
  pack_stream big5_extras;  // u32 n, n u32 code points, n u16 keys.
};

struct decoded_char {
  size_t size = 0;     // The bytes it takes; 0 when the input ends inside it.
  gbk_char character;  // Of no class when the bytes are to be skipped.
};

using input_bytes = std::span<const uint8_t>;  // Never empty.
using decoder = decoded_char (*)(tts_context& ctx, decoder_tables& tables, input_bytes input);

// Null for a code page that the engine does not know.
decoder find_decoder(uint64_t code_page);

}  // namespace tts
