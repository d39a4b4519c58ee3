// How the statistical models find a key. Sorted rows are searched where they lie in the stream, so
// a lookup takes no memory however large the model is.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "tts/chinese/lexicon/pack_cursor.h"

namespace tts {

// Rows of one size, each of which begins with its key.
struct sorted_rows {
  uint32_t begin = 0;
  uint32_t end = 0;
  uint32_t row_size = 0;

  uint32_t count() const { return row_size != 0 && end > begin ? (end - begin) / row_size : 0; }
  uint32_t offset_of(uint32_t row) const { return begin + row * row_size; }
};

// `order(cursor)` reads the key of a row and says how it stands to the one that is wanted.
template <typename Order>
std::optional<uint32_t> find_row(tts_context& ctx, pack_stream& stream, const sorted_rows& rows,
                                 Order order) {
  for (uint32_t low = 0, end = rows.count(); low < end;) {
    const uint32_t middle = low + (end - 1 - low) / 2;
    pack_cursor cursor(ctx, stream, rows.offset_of(middle));
    const std::strong_ordering found = order(cursor);
    if (!ctx.ok()) break;
    if (std::is_eq(found)) return middle;
    if (std::is_gt(found)) {
      end = middle;
    } else {
      low = middle + 1;
    }
  }
  return std::nullopt;
}

inline std::optional<uint32_t> pbrk_find_i8(tts_context& ctx, pack_stream& stream,
                                            const sorted_rows& rows, int8_t key) {
  return find_row(ctx, stream, rows,
                  [key](pack_cursor& row) { return static_cast<int8_t>(row.u8()) <=> key; });
}

inline std::optional<uint32_t> pbrk_find_u16(tts_context& ctx, pack_stream& stream,
                                             const sorted_rows& rows, uint16_t key) {
  return find_row(ctx, stream, rows, [key](pack_cursor& row) { return row.u16() <=> key; });
}

inline std::optional<uint32_t> pbrk_find_i32(tts_context& ctx, pack_stream& stream,
                                             const sorted_rows& rows, int32_t key) {
  return find_row(ctx, stream, rows,
                  [key](pack_cursor& row) { return static_cast<int32_t>(row.u32()) <=> key; });
}

inline std::optional<uint32_t> pbrk_find_u32(tts_context& ctx, pack_stream& stream,
                                             const sorted_rows& rows, uint32_t key) {
  return find_row(ctx, stream, rows, [key](pack_cursor& row) { return row.u32() <=> key; });
}

// The index of a word, which is not empty, in an unsorted run of words of its length.
inline std::optional<uint32_t> find_listed_word(std::string_view list, std::string_view word) {
  for (uint32_t index = 0; list.size() >= word.size(); ++index, list.remove_prefix(word.size())) {
    if (list.front() == word.front() && list.starts_with(word)) return index;
  }
  return std::nullopt;
}

}  // namespace tts
