/*
 * Decodes one character at a time from a code page into GBK, with find_decoder choosing the
 * function. A decoder gets at least one byte and answers how many the character takes; a size of 0
 * means that the input ends too early, and a character of no class stands for bytes to skip. Most
 * paths go through a Unicode code point and codec_unicode_to_gbk, while plain ASCII in GBK text
 * and transcriptions are mapped directly. Table lookups move the position of shared pack streams,
 * so each one seeks before it reads.
 */
#include "tts/core/input/decoders.h"

#include <array>
#include <bit>
#include <string_view>

namespace tts {
namespace {

constexpr bool is_lead(uint8_t byte) { return byte >= 0x81 && byte <= 0xFE; }
constexpr bool is_trail(uint8_t byte) { return byte >= 0x40 && byte <= 0xFE; }
constexpr bool is_digit(uint8_t byte) { return is_ascii_digit(static_cast<char>(byte)); }

decoded_char converted(tts_context& ctx, decoder_tables& tables, size_t size, char32_t code_point) {
  return {size, codec_unicode_to_gbk(ctx, *tables.unicode, code_point)};
}

// There are 191 trail bytes from 0x40 to 0xFE. B0 A1 gives 191 * 47 + 97 = 9074, and so byte 18148
// of a table of 16-bit entries.
constexpr uint32_t pair_place(uint8_t lead, uint8_t trail) {
  constexpr uint32_t trails = 191;
  return trails * (lead - 0x81) + (trail - 0x40);
}

char32_t pair_code_point(tts_context& ctx, pack_stream& pairs, uint8_t lead, uint8_t trail) {
  pairs.seek(2 * pair_place(lead, trail));
  return pack_read_u16(ctx, pairs);
}

// An answer is kept only when its reads succeeded.
gbk_char gbk_pair_char(tts_context& ctx, decoder_tables& tables, uint8_t lead, uint8_t trail) {
  decoded_pairs& decoded = tables.gbk_decoded;
  const uint8_t mode = codec_unicode_mode(*tables.unicode);
  // The same pair can convert differently in another mode, so a change of mode empties the whole
  // cache.
  if (decoded.unicode_mode != mode) {
    decoded = {};
    decoded.unicode_mode = mode;
  }
  // Pairs whose places differ by a multiple of the slot count share a slot and replace each other;
  // the stored bytes tell them apart.
  decoded_pair& slot = decoded.slots[pair_place(lead, trail) % decoded_pairs::slot_count];
  const auto bytes = static_cast<uint16_t>(lead << 8 | trail);
  if (slot.bytes == bytes) return slot.character;

  const char32_t code_point = pair_code_point(ctx, tables.gbk_pairs, lead, trail);
  const gbk_char character = codec_unicode_to_gbk(ctx, *tables.unicode, code_point);
  if (ctx.ok()) slot = {bytes, character};
  return character;
}

decoded_char decode_437(tts_context&, decoder_tables&, input_bytes input) {
  return {1, codec_ascii_to_gbk(input[0])};
}

// Without a table only GB 2312 is understood.
gbk_char gb2312_char(uint8_t lead, uint8_t trail) {
  // The upper end of the trail byte has been checked by the caller.
  if (lead < 0xA1 || lead > 0xF7 || trail < 0xA1) return {};
  const auto code = static_cast<uint16_t>(lead << 8 | trail);
  return lead >= 0xB0 ? gbk_char{char_class::chinese, code} : narrowed(code);
}

char32_t four_byte_code_point(tts_context& ctx, pack_stream& ranges, input_bytes bytes) {
  if (ranges.file == nullptr) return 0;
  // Bytes two and four have 10 values and byte three has 126, hence 1260 and 12600. For example,
  // 81 31 82 35 gives 1260 + 10 + 5 = 1275.
  const uint32_t index = 12600 * (bytes[0] - 0x81) + 1260 * (bytes[1] - '0') +
                         10 * (bytes[2] - 0x81) + (bytes[3] - '0');
  ranges.seek(0);
  const uint32_t count = pack_read_u32(ctx, ranges);
  // The table holds a count, that many range starts in rising order, then a base for each. The
  // scan counts the starts that are not above the index.
  uint32_t reached = 0;
  while (reached < count && pack_read_u32(ctx, ranges) <= index && ctx.ok()) ++reached;
  if (reached == 0) return 0;
  // The base of the last range reached: with 3 ranges and 2 reached it lies at 4 + 12 + 4 = 20
  // bytes. A base of 0 marks a range without characters.
  ranges.seek(4 * (count + reached));
  const uint32_t base = pack_read_u32(ctx, ranges);
  return base != 0 ? base + index : 0;
}

// ASCII, the bulk of what is not Chinese, reads as it stands whatever the tables' mode: no form
// that a mode replaces is ASCII.
decoded_char decode_gbk(tts_context& ctx, decoder_tables& tables, input_bytes input) {
  if (input[0] <= 0x80) return {1, codec_ascii_to_gbk(input[0])};
  // Only 0xFF gets this far.
  if (!is_lead(input[0])) return converted(ctx, tables, 1, input[0]);
  // A lead byte on its own stays unread.
  if (input.size() < 2) return {};
  if (is_trail(input[1])) {
    if (tables.gbk_pairs.file == nullptr) return {2, gb2312_char(input[0], input[1])};
    return {2, gbk_pair_char(ctx, tables, input[0], input[1])};
  }
  // The size is tested first, as the other tests read up to the fourth byte. A sequence that fails
  // loses two bytes, and decoding resumes after them.
  if (input.size() < 4 || !is_digit(input[1]) || !is_lead(input[2]) || !is_digit(input[3])) {
    return {2, {}};
  }
  return converted(ctx, tables, 4, four_byte_code_point(ctx, tables.gbk_ranges, input));
}

char32_t big5_extra_code_point(tts_context& ctx, pack_stream& extras, uint16_t key) {
  if (extras.file == nullptr) return 0;
  extras.seek(0);
  const uint32_t count = pack_read_u32(ctx, extras);
  // The code points, four bytes each, come before the two-byte keys. The search runs over the keys
  // and then goes back: key 2 has its code point at byte 4 + 8 = 12.
  extras.skip(4 * count);
  for (uint32_t i = 0; i < count && ctx.ok(); ++i) {
    if (pack_read_u16(ctx, extras) != key) continue;
    extras.seek(4 + 4 * i);
    return pack_read_u32(ctx, extras);
  }
  return 0;
}

decoded_char decode_big5(tts_context& ctx, decoder_tables& tables, input_bytes input) {
  if (!is_lead(input[0])) return converted(ctx, tables, 1, input[0]);
  if (input.size() < 2) return {};
  if (!is_trail(input[1]) || tables.big5_pairs.file == nullptr) return {2, {}};
  char32_t code_point = pair_code_point(ctx, tables.big5_pairs, input[0], input[1]);
  // A 0 in the main table sends the pair to the extra one. Its keys have the lead byte in the low
  // half, so A4 40 is looked up as 0x40A4.
  if (code_point == 0) {
    const auto key = little_endian::load<uint16_t>(input.data());
    code_point = big5_extra_code_point(ctx, tables.big5_extras, key);
  }
  return converted(ctx, tables, 2, code_point);
}

// The phonetic symbol that each byte of a transcription font stands for; 0 for none.
constexpr auto phonetic_symbols = [] {
  constexpr struct {
    std::string_view bytes;
    uint8_t symbol;
  } rows[] = {{"4:", 0xCF},
              {"5`", 0xCD},
              {"79", 0xCE},
              {"6", '!'},
              {"8", '?'},
              {"?", 'U'},
              {"@", 'S'},
              {"A", 0xE6},
              {"CRS", 0xC3},
              {"E[", 0xC1},
              {"F", 0xC5},
              {"N", 0xC0},
              {"PW", 0xCC},
              {"Q", 0xC6},
              {"T", 0xF0},
              {"V", 0xC7},
              {"YZ", 0xC4},
              {"^", 'g'},
              {"{", '-'},
              {"}", '\\'},
              {"B\x81\x82\x83\x84", 'a'},
              {"\x85\x86\x87\x88", 'e'},
              {"I\x89\x8A\x8B\x8C", 'i'},
              {"\x8D\x8E\x8F\x90", 'o'},
              {"JU\x91\x92\x93\x94\x95\x96\x97\x98", 'u'},
              {"\x99\x9A\x9B\x9C", 'm'},
              {"\x9D\x9E\x9F\xA0", 'n'}};
  // Bytes in neither list stay 0, which decode_phonetic turns into a character to skip.
  std::array<uint8_t, 256> symbols{};
  for (const char same : std::string_view("(),-./;|abcdefghijklmnopqrstuvwxyz"))
    symbols[same] = same;
  for (const auto& row : rows) {
    // The cast matters where char is signed: bytes from 0x80 up would index below the array.
    for (const char byte : row.bytes) symbols[static_cast<uint8_t>(byte)] = row.symbol;
  }
  return symbols;
}();

decoded_char decode_phonetic(tts_context&, decoder_tables&, input_bytes input) {
  const uint8_t symbol = phonetic_symbols[input[0]];
  return {1, {symbol != 0 ? char_class::transcription : char_class::none, symbol}};
}

// An unfinished sequence and a stray continuation byte are skipped; overlong forms are taken.
decoded_char decode_utf8(tts_context& ctx, decoder_tables& tables, input_bytes input) {
  // The leading ones of the first byte give the length: 0xE4 is 11100100 and starts three bytes.
  // None means ASCII, and a single one a continuation byte.
  const size_t size = std::countl_one(input[0]);
  if (size == 0) return converted(ctx, tables, 1, input[0]);
  if (size == 1) return {1, {}};
  // Keeps the bits below the length marker. E4 B8 AD starts with 4, grows to 0x138 and ends as
  // 0x4E2D.
  char32_t code_point = input[0] & (0x7F >> size);
  for (size_t i = 1; i < size; ++i) {
    if (i == input.size()) return {};
    // Skips only the bytes before the one that broke the sequence, so that this one is decoded
    // afresh.
    if (std::countl_one(input[i]) != 1) return {i, {}};
    code_point = code_point << 6 | (input[i] & 0x3F);
  }
  return converted(ctx, tables, size, code_point);
}

template <std::endian Order>
decoded_char decode_utf16(tts_context& ctx, decoder_tables& tables, input_bytes input) {
  constexpr char32_t high_surrogates = 0xD800;
  constexpr char32_t low_surrogates = 0xDC00;
  constexpr char32_t surrogate_count = 1024;
  const auto unit = [&](size_t at) -> char32_t {
    return Order == std::endian::big ? input[at] << 8 | input[at + 1]
                                     : input[at + 1] << 8 | input[at];
  };
  if (input.size() < 2) return {};
  // Unsigned, so a unit below the surrogates wraps to a huge value and one comparison tests both
  // ends of the range.
  const char32_t high = unit(0) - high_surrogates;
  if (high >= surrogate_count) return converted(ctx, tables, 2, unit(0));
  if (input.size() < 4) return {};
  const char32_t low = unit(2) - low_surrogates;
  // A high surrogate without its partner is skipped alone; the unit after it is decoded next.
  if (low >= surrogate_count) return {2, {}};
  // D83D DE00 has the parts 0x3D and 0x200, which give 0x10000 + 0xF400 + 0x200 = 0x1F600.
  return converted(ctx, tables, 4, 0x10000 + high * surrogate_count + low);
}

constexpr struct {
  uint16_t code_page;
  decoder decode;
} decoders[] = {{code_page_gbk, decode_gbk},
                {code_page_big5, decode_big5},
                {code_page_ascii, decode_437},
                {code_page_phonetic, decode_phonetic},
                {code_page_utf8, decode_utf8},
                {code_page_utf16le, decode_utf16<std::endian::little>},
                {code_page_utf16be, decode_utf16<std::endian::big>}};

}  // namespace

// Compares all 64 bits, so a number that matches a code page only in its low 16 bits is not found.
decoder find_decoder(uint64_t code_page) {
  for (const auto& row : decoders) {
    if (row.code_page == code_page) return row.decode;
  }
  return nullptr;
}

}  // namespace tts
