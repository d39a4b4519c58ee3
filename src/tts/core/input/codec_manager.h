// The input text, whatever its code page, as runs of GBK characters of one class.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "tts/core/runtime/context.h"

namespace tts {

enum class char_class : uint8_t {
  none = 0,           // Nothing was read.
  symbol = 2,         // Two bytes, and always alone in its run.
  digit = 3,          // One byte each.
  letter = 5,         // One byte each.
  chinese = 6,        // Two bytes each.
  transcription = 8,  // One byte each.
};

struct char_run {
  char_class kind = char_class::none;
  size_t length = 0;
};

struct codec_manager;
struct input_reader;
struct pack_table;
struct unicode_tables;

codec_manager* codecmgr_create(tts_context& ctx, const pack_table& packs, unicode_tables& unicode,
                               input_reader& input);
void codecmgr_free(tts_context& ctx, codec_manager& manager);

uint16_t codecmgr_get_code_page(const codec_manager& manager);

// Reading goes on at the same byte. False, and no change, for an unknown code page.
bool codecmgr_set_code_page(codec_manager& manager, uint64_t code_page);

// Positions are byte offsets in the caller's text.
uint32_t codecmgr_tell(const codec_manager& manager);
void codecmgr_seek(codec_manager& manager, uint32_t position);
inline void codecmgr_rewind(codec_manager& manager) { codecmgr_seek(manager, 0); }

// The run ends at another class, at the end of the input, or with less than two bytes of room left.
char_run codecmgr_read_chars(tts_context& ctx, codec_manager& manager, std::span<char> buffer);

}  // namespace tts
