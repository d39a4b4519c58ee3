// One decoder for each code page. A decoder looks at the unread input and tells what its first
// character is; it keeps no state, so the read position alone says where decoding stands.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "tts/core/input/unicode_tables.h"

namespace tts {

struct decoded_pair {
  uint16_t bytes = 0;  // Lead and trail; 0 for none, since no lead is 0.
  gbk_char character;
};

// What the two-byte characters of GBK decoded to lately, by their place in the table of pairs. A
// pair takes two table reads and a walk through the Unicode tables, and a text uses few of them
// again and again. The answers hold only for the settings of the Unicode tables that they were
// found under.
struct decoded_pairs {
  static constexpr size_t slot_count = 2048;
  static_assert(std::has_single_bit(slot_count));

  uint8_t unicode_mode = 0;
  decoded_pair slots[slot_count];
};

// A stream without a file stands for a table that the packs lack.
struct decoder_tables {
  unicode_tables* unicode = nullptr;
  pack_stream gbk_pairs;    // 126 x 191 code points, by lead and trail.
  pack_stream gbk_ranges;   // u32 n, n starts and n bases of the four-byte sequences.
  pack_stream big5_pairs;   // As gbk_pairs.
  pack_stream big5_extras;  // u32 n, n u32 code points, n u16 keys.
  decoded_pairs gbk_decoded;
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
