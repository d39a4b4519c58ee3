// Grouping goes by length and structure alone: of the model, only its presence counts.
#include "tts/chinese/words/prosodic_words.h"

#include <algorithm>
#include <bit>

#include "tts/chinese/lexicon/pack_cursor.h"
#include "tts/chinese/words/readings.h"
#include "tts/core/runtime/resource_ids.h"

namespace tts {
namespace {

constexpr size_t longest_group = 4;

// One model serves them all.
constexpr uint8_t last_mode_with_model = 5;

// Whether the model has all the bytes that its first word claims. It is looked at once.
bool is_whole(tts_context& ctx, cn_word_model& model) {
  if (model.length != 0) return true;
  pack_cursor cursor(ctx, *model.stream, 0);
  const uint32_t length = cursor.u32();
  if (length != 0) cursor.seek(length - 1).u8();
  if (ctx.ok()) model.length = length;
  return ctx.ok();
}

// Where the first group of an overlong part ends: before the latest syllable that began a word and
// has a full tone.
size_t first_group_length(const cn_word_area& area, size_t at) {
  for (size_t length = longest_group; length > 0; --length) {
    if (area.word_codes[at + length] > 0 && area.syllables[at + length].tone <= tone_fourth) {
      return length;
    }
  }
  return 2;
}

void write_groups(cn_word_area& area, size_t at, size_t length) {
  for (const size_t end = at + length; at < end; at += length) {
    length = end - at > longest_group ? first_group_length(area, at) : end - at;
    cn_write_word(area.word_codes, at, length, static_cast<int>(length));
  }
}

// Answers the position after the word.
size_t divide_word(cn_word_area& area, size_t at, size_t limit) {
  const int8_t code = area.word_codes[at];
  const size_t end = std::min(at + std::max<size_t>(cn_code_length(code), 1), limit);
  for (int cuts = code >> 4; cuts != 0 && at < end;) {
    const int length = std::countr_zero(static_cast<unsigned>(cuts)) + 1;
    const size_t taken = std::min(static_cast<size_t>(length), end - at);
    write_groups(area, at, taken);
    at += taken;
    cuts >>= length;
  }
  write_groups(area, at, end - at);
  return end;
}

}  // namespace

void cnlex_open_word_model(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs,
                           uint8_t mode) {
  if (mode > last_mode_with_model) return;
  lexicon.word_model.stream = pack_find(ctx, &packs, &prosodic_word_model_id);
}

void cnlex_close_word_model(tts_context& ctx, cn_lexicon& lexicon) {
  pack_close_stream(ctx, lexicon.word_model.stream);
  lexicon.word_model = {};
}

void cnlex_select_model(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs,
                        uint8_t mode) {
  cn_word_model& model = lexicon.word_model;
  if (mode >= last_mode_with_model || model.stream == nullptr) return;
  if (pack_locate(ctx, &packs, &prosodic_word_model_id, *model.stream)) model.length = 0;
}

void cnlex_group_words(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area, size_t first) {
  if (lexicon.word_model.stream == nullptr || !is_whole(ctx, lexicon.word_model)) return;
  const size_t end = first + area.segment().count;
  for (size_t at = first; at < end;) {
    at = cn_is_chinese(area, at) ? divide_word(area, at, end) : at + 1;
  }
}

void cnlex_mark_syllables(cn_word_area& area, size_t first) {
  for (size_t at = first + 1; at <= first + area.segment().count; ++at) {
    if (cn_has_flag(area, at, cn_flag_level_fixed | cn_flag_quoted)) continue;
    area.syllables[at].level = area.word_codes[at] > 0 ? cn_level_word : cn_level_none;
  }
}

}  // namespace tts
