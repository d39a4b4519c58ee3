/*
 * Turns one Unicode code point into the engine's GBK code and its class. A code point passes fixed
 * replacements first, then either the usual or the variant tables in order, then a last fallback
 * table, and the code found is classed by its bytes. The tables are opened once at loading but
 * read from their pack streams at each lookup, so a lookup moves stream positions and can fail the
 * context. A listener on the parameters switches between the two sets of tables and turns the
 * Taiwan replacements on or off.
 */
#include "tts/core/input/unicode_tables.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace tts {
namespace {

constexpr uint32_t table_data_offset = 16;

struct unicode_table {
  pack_stream stream;
  uint32_t kind = 0;  // 0 when the packs lack the table.
  uint32_t base = 0;
  uint32_t count = 0;
};

struct replacement {
  char32_t from;
  char32_t to;
};

constexpr replacement taiwan_forms[] = {
    {U'崁', U'坎'}, {U'漧', U'前'}, {U'舺', U'岬'}, {U'褔', U'福'}};

// Phonetic and other letters that the engine holds in one byte.
constexpr replacement one_byte_letters[] = {
    {0x00A0, 0xA0}, {0x00AD, 0xAD}, {U'æ', 0xE6}, {U'ð', 0xF0}, {U'ŋ', 0xC0}, {U'Œ', 0x8C},
    {U'œ', 0x9C},   {U'Š', 0x8A},   {U'š', 0x9A}, {U'Ÿ', 0x9F}, {U'ƒ', 0x83}, {U'Ɵ', 0xCC},
    {U'ǝ', 0xC1},   {U'ǳ', 0xC8},   {U'ɑ', 'a'},  {U'ɔ', 0xC3}, {U'ə', 0xC1}, {U'ɛ', 0xC4},
    {U'ɡ', 'g'},    {U'ɪ', 'i'},    {U'ʃ', 0xC5}, {U'ʊ', 'u'},  {U'ʌ', 0xC6}, {U'ʒ', 0xC7},
    {U'ʣ', 0xC8},   {U'ʤ', 0xC9},   {U'ʦ', 0xCA}, {U'ʧ', 0xCB}, {U'ˈ', 0xCD}, {U'ˌ', 0xCE},
    {U'ː', 0xCF}};

constexpr replacement small_forms[] = {
    {U'︰', U'∶'},  {U'﹐', U'，'}, {U'﹑', U'、'}, {U'﹒', U'．'}, {U'﹔', U'；'}, {U'﹕', U'：'},
    {U'﹖', U'？'}, {U'﹗', U'！'}, {U'﹙', U'（'}, {U'﹚', U'）'}, {U'﹛', U'｛'}, {U'﹜', U'｝'},
    {U'﹝', U'〔'}, {U'﹞', U'〕'}, {U'﹟', U'＃'}, {U'﹠', U'＆'}, {U'﹡', U'＊'}, {U'﹢', U'＋'},
    {U'﹣', U'－'}, {U'﹤', U'＜'}, {U'﹥', U'＞'}, {U'﹦', U'＝'}, {U'﹨', U'＼'}, {U'﹩', U'＄'},
    {U'﹪', U'％'}, {U'﹫', U'＠'}};

// The symbols of GBK whose second byte is below 0x80; all its other such codes are ideographs.
constexpr std::u16string_view low_trail_symbols =
    u"ˊˋ˙‐–―‥‵℅℉℡↖↗↘↙∕∟∣≒≦≧⊿═║╒╓╔╕╖╗╘╙╚╛╜╝"
    u"╞╟╠╡╢╣╤╥╦╧╨╩╪╫╬╭╮╯╰╱╲╳▁▂▃▄▅▆▇〆〡〢〣〤〥〦"
    u"〧〨〩゛゜ゝゞーヽヾ㈱㊣㎎㎏㎜㎝㎞㎡㏄㏎㏑㏒㏕︰﹉﹊﹋﹌﹍﹎﹏﹐﹑￢￤";

static_assert(std::ranges::is_sorted(taiwan_forms, {}, &replacement::from));
// The GBK decoder reads ASCII without these tables.
static_assert(taiwan_forms[0].from > 0x80);
static_assert(std::ranges::is_sorted(one_byte_letters, {}, &replacement::from));
static_assert(std::ranges::is_sorted(small_forms, {}, &replacement::from));
static_assert(std::ranges::is_sorted(low_trail_symbols));

// A binary search, so the rows must be sorted by `from`, as the assertions above check. The test
// against the last row comes first because lower_bound would answer the end for a larger code
// point, and the end must not be dereferenced.
std::optional<char32_t> replaced(std::span<const replacement> rows, char32_t code_point) {
  if (code_point > rows.back().from) return std::nullopt;
  const replacement& row = *std::ranges::lower_bound(rows, code_point, {}, &replacement::from);
  return row.from == code_point ? std::optional(row.to) : std::nullopt;
}

// A table that is not located keeps kind 0, and look_up then finds nothing in it.
void open_table(tts_context& ctx, const pack_table& packs, const res_id& id, unicode_table& table) {
  if (!ctx.ok() || !pack_locate(ctx, &packs, &id, table.stream)) return;
  table.stream.seek(sizeof(uint32_t));
  table.kind = pack_read_u32(ctx, table.stream);
  table.base = pack_read_u32(ctx, table.stream);
  table.count = pack_read_u32(ctx, table.stream);
  // In a sparse table the number of entries follows the header, and it replaces the count read
  // from there as the bound of the search.
  if (table.kind == sparse_table) table.count = pack_read_u32(ctx, table.stream);
}

// Puts the first byte of the pair in the high half: the bytes B0 A1 are read as 0xA1B0 and become
// 0xB0A1.
uint16_t read_code(tts_context& ctx, pack_stream& stream) {
  const uint16_t bytes = pack_read_u16(ctx, stream);
  return static_cast<uint16_t>(bytes << 8 | bytes >> 8);
}

// Entries take four bytes and start after the u32 n, so entry 3 lies at 16 + 4 + 12 = 32. Reading
// the key leaves the stream on the GBK bytes of the same entry, which read_code then takes. A
// failed context ends the loop.
std::optional<uint16_t> search_sparse(tts_context& ctx, unicode_table& table, uint32_t key) {
  for (uint32_t low = 0, high = table.count; low < high && ctx.ok();) {
    const uint32_t middle = low + (high - low) / 2;
    table.stream.seek(table_data_offset + 4 + 4 * middle);
    const uint16_t found = pack_read_u16(ctx, table.stream);
    if (found == key) return read_code(ctx, table.stream);
    if (found < key) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return std::nullopt;
}

// A dense table is indexed directly: with base 0x4E00, code point 0x4E02 has key 2 and its code
// lies at 16 + 4 = 20. The test against the base must precede the subtraction, which would wrap.
std::optional<uint16_t> look_up(tts_context& ctx, unicode_table& table, char32_t code_point) {
  if (code_point < table.base) return std::nullopt;
  const uint32_t key = code_point - table.base;
  if (table.kind == sparse_table) return search_sparse(ctx, table, key);
  if (table.kind != dense_table || key >= table.count) return std::nullopt;
  table.stream.seek(table_data_offset + 2 * key);
  return read_code(ctx, table.stream);
}

// A code without a lead byte, such as the 0 that stands for "not found", becomes a blank. The code
// point is needed besides the code, since the symbols with a low trail are listed in Unicode.
gbk_char classified(uint16_t code, char32_t code_point) {
  const uint8_t lead = code >> 8;
  const uint8_t trail = code & 0xFF;
  if (lead == 0) return {char_class::symbol, wide_blank};
  if (lead > 0x80 && trail < 0x80) {
    const bool symbol = std::ranges::binary_search(low_trail_symbols, code_point);
    return {symbol ? char_class::symbol : char_class::chinese, code};
  }
  if (lead >= 0xB0 && lead <= 0xF7 && trail > 0xA0) return {char_class::chinese, code};
  // Full-width digits and letters shrink to one byte here: 0xA3B1 lies 0x10 past the full-width
  // '!', so it becomes '1'.
  return narrowed(code);
}

}  // namespace

struct unicode_tables {
  unicode_table usual[std::size(unicode_table_ids)];
  unicode_table variant[std::size(variant_unicode_table_ids)];
  unicode_table fallback;
  bool use_variant = false;
  bool taiwan_text = false;
  const pack_table* packs = nullptr;
  param_list* params = nullptr;
};

namespace {

// Parameter names are told apart by address. Both a new voice and the Hong Kong setting write
// use_variant, so the later of the two decides.
void codec_on_param_changed(tts_context& ctx, void* owner, const param_name* name, uint64_t value) {
  auto& tables = *static_cast<unicode_tables*>(owner);
  if (name == &param::voice) {
    const nested_packs voice(ctx, tables.packs, param_to_pointer<const res_id>(value));
    tables.use_variant = pack_holds(ctx, voice.get(), &variant_tables_marker_id);
  } else if (name == &param::hong_kong_rules) {
    tables.use_variant = value != 0;
  } else if (name == &param::taiwan_text_rules) {
    tables.taiwan_text = value != 0;
  }
}

}  // namespace

unicode_tables* codec_load_unicode_tables(tts_context& ctx, const pack_table& packs,
                                          param_list& params) {
  auto* tables = arena_new<unicode_tables>(ctx);
  if (tables == nullptr) return nullptr;
  tables->packs = &packs;
  tables->params = &params;
  // One index serves both lists of ids, so the variant list must be no shorter than the usual one.
  for (size_t i = 0; i < std::size(tables->usual); ++i) {
    open_table(ctx, packs, unicode_table_ids[i], tables->usual[i]);
    open_table(ctx, packs, variant_unicode_table_ids[i], tables->variant[i]);
  }
  open_table(ctx, packs, fallback_unicode_table_id, tables->fallback);
  // The listener keeps a pointer to the tables, so it must be gone before they are freed.
  param_add_listener(ctx, params, codec_on_param_changed, tables);
  return tables;
}

void codec_free_unicode_tables(tts_context& ctx, unicode_tables& tables) {
  param_remove_listener(ctx, *tables.params);
  arena_delete(ctx, &tables);
}

// Bit 0 is the variant set and bit 1 the Taiwan replacements, so both together give 3.
uint8_t codec_unicode_mode(const unicode_tables& tables) {
  return static_cast<uint8_t>(tables.use_variant | tables.taiwan_text << 1);
}

gbk_char codec_unicode_to_gbk(tts_context& ctx, unicode_tables& tables, char32_t code_point) {
  if (tables.taiwan_text) code_point = replaced(taiwan_forms, code_point).value_or(code_point);
  if (code_point <= 0x80) return codec_ascii_to_gbk(code_point);
  if (code_point == U'€') return {char_class::symbol, euro_sign};
  if (code_point == U'¥') return {char_class::symbol, u'￥'_gbk};
  if (const auto letter = replaced(one_byte_letters, code_point)) {
    return {char_class::letter, static_cast<uint16_t>(*letter)};
  }
  // Handled as the ideograph, so that it is looked up and classed like any other numeral
  // character.
  if (code_point == U'〇') code_point = U'零';

  // The first table that holds the code point wins, so the order of the ids matters.
  for (unicode_table& table : tables.use_variant ? tables.variant : tables.usual) {
    if (const auto code = look_up(ctx, table, code_point)) return classified(*code, code_point);
  }
  if (code_point > 0xFFFF) return {char_class::symbol, wide_blank};
  // Small forms are widened after the main tables have failed, so a code that those tables hold
  // for the small form itself takes precedence.
  code_point = replaced(small_forms, code_point).value_or(code_point);
  return classified(look_up(ctx, tables.fallback, code_point).value_or(0), code_point);
}

}  // namespace tts
