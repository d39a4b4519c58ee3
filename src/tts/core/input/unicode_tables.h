// From Unicode to the engine's GBK, through tables in the packs. A table begins with four u32:
// one that is not read, its kind, its base and its count. Then come
//
//   kind 1   two GBK bytes for each of `count` code points from the base on
//   kind 2   u32 n, and n entries of u16 (code point - base) and two GBK bytes, sorted
#pragma once

#include "tts/core/input/single_bytes.h"
#include "tts/core/runtime/pack.h"
#include "tts/core/runtime/params.h"

namespace tts {

enum unicode_table_kind : uint32_t { dense_table = 1, sparse_table = 2 };

struct unicode_tables;

unicode_tables* codec_load_unicode_tables(tts_context& ctx, const pack_table& packs,
                                          param_list& params);
void codec_free_unicode_tables(tts_context& ctx, unicode_tables& tables);

// A character that no table holds becomes a blank.
gbk_char codec_unicode_to_gbk(tts_context& ctx, unicode_tables& tables, char32_t code_point);

// The settings on which codec_unicode_to_gbk depends besides the code point, as one number.
uint8_t codec_unicode_mode(const unicode_tables& tables);

}  // namespace tts
