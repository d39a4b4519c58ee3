// The router's first half: a symbol that has a name goes on as the words of that name.
#include "tts/core/normalise/normaliser.h"
#include "tts/core/pipeline/router_state.h"
#include "tts/core/pipeline/symbol_names.h"
#include "tts/core/runtime/instance.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

constexpr std::string_view full_stop = "。"_gbk;

// The user modes that leave symbols unread.
constexpr uint8_t mode_without_slashes = 1;
constexpr uint8_t mode_without_signs = 2;

struct code_range {
  uint16_t first;
  uint16_t last;

  constexpr bool holds(uint16_t code) const { return code >= first && code <= last; }
};

// This range has its own name because read_numeral also sends stops around its signs.
constexpr code_range dotted_numerals = {u'⒈'_gbk, u'⒛'_gbk};
// These go out as digits under English too, so they are not looked up in numeral_ordinals.
constexpr code_range ideographic_numerals = {u'㈠'_gbk, u'㈩'_gbk};
// Each range starts at the sign for one and runs on in order, so a sign's place in it is its
// value: ⒊ is third in its range and gives 3. The highest value is 20, from the two ranges that
// end in ⒛ and ⒇.
constexpr code_range numerals[] = {{u'ⅰ'_gbk, u'ⅹ'_gbk}, dotted_numerals,
                                   {u'⑴'_gbk, u'⒇'_gbk}, {u'①'_gbk, u'⑩'_gbk},
                                   ideographic_numerals, {u'Ⅰ'_gbk, u'Ⅻ'_gbk}};
constexpr code_range kana[] = {{u'ぁ'_gbk, u'ん'_gbk}, {u'ァ'_gbk, u'ヶ'_gbk}};
// Capitals and small letters follow the same order, so Β and β both have place 2 and share one
// name.
constexpr code_range greek_letters[] = {{u'Α'_gbk, u'Ω'_gbk}, {u'α'_gbk, u'ω'_gbk}};

// The code's place in the range that holds it, from 1; 0 when none does.
uint32_t place_in(std::span<const code_range> ranges, uint16_t code) {
  for (const code_range& range : ranges) {
    // Counting from 1 leaves 0 free for a miss, so router_feed can use the result as its
    // condition.
    if (range.holds(code)) return code - range.first + 1;
  }
  return 0;
}

bool uses_chinese_names(const piece_router& router) {
  return router.language != language_code::english;
}

// For ⒊ the router gets a full stop, the number 3 and then a wide dot; under English the middle
// piece is numeral_ordinals[2], sent as Latin text.
void read_numeral(tts_context& ctx, piece_router& router, uint16_t code, uint32_t number) {
  if (dotted_numerals.holds(code)) router_send(ctx, router, piece_kind::symbol, full_stop);
  if (uses_chinese_names(router) || ideographic_numerals.holds(code)) {
    char digits[10];
    // The view points into this block's buffer and is good only for the call. Two digits are
    // enough for values up to 20.
    router_send(ctx, router, piece_kind::number, {digits, str_from_int(number, digits)});
  } else {
    router_send(ctx, router, piece_kind::latin, numeral_ordinals[number - 1]);
  }
  if (dotted_numerals.holds(code)) router_send(ctx, router, piece_kind::symbol, "．"_gbk);
}

// Empty when the table has none, or the mode leaves the symbol unread.
std::string_view name_of(const piece_router& router, std::span<const symbol_name> table,
                         uint16_t code) {
  const bool chinese = uses_chinese_names(router);
  const bool slash = code == u'／'_gbk || code == u'＼'_gbk;
  // The bar is refused in every mode. The slashes are refused only when Chinese names are in use,
  // so English still reads them in that mode.
  if (code == u'｜'_gbk || (slash && chinese && router.user_mode == mode_without_slashes))
    return {};
  // The binary search needs the table sorted by code. It stops at the first row not below the
  // code, which may belong to another symbol, so the code is compared again.
  const auto row = std::ranges::lower_bound(table, code, {}, &symbol_name::code);
  if (row == table.end() || row->code != code) return {};
  return chinese ? row->chinese : row->english;
}

// Punctuation is read as a sentence of its own.
bool router_read_symbol(tts_context& ctx, piece_router& router, std::span<const symbol_name> table,
                        uint16_t code) {
  const std::string_view name = name_of(router, table, code);
  if (name.empty()) return false;
  // The table is recognised by its address, so a copy of punctuation_names would be read without
  // the stops.
  const bool set_apart = table.data() == punctuation_names;
  if (set_apart) router_send(ctx, router, piece_kind::symbol, full_stop);
  // Each word of the name becomes a piece, its kind chosen by its first byte. The step past `end`
  // skips one space, so words must be separated by exactly one.
  for (size_t start = 0, end = 0; start < name.size(); start = ++end) {
    while (end < name.size() && name[end] != ' ') ++end;
    router_send(ctx, router, is_gbk_lead(name[start]) ? piece_kind::chinese : piece_kind::latin,
                {name.data() + start, end - start});
  }
  if (set_apart) router_send(ctx, router, piece_kind::symbol, full_stop);
  return true;
}

// Two signs mean what their names say only beside certain tokens.
bool may_be_sign(const tts_context& ctx, const piece_router& router, uint16_t code) {
  if (router.user_mode == mode_without_signs) return false;
  if (code == u'～'_gbk) return tn_range_sign_is_read(*ctx.instance->normaliser);
  if (code == u'′'_gbk) return tn_minute_sign_is_read(*ctx.instance->normaliser);
  return true;
}

// Sign names come first, so a code in both tables is read without stops. A sign that is refused
// can still be read as punctuation.
bool read_by_name(tts_context& ctx, piece_router& router, uint16_t code) {
  if (router.prosody_marks && (code == u'＊'_gbk || code == u'＃'_gbk)) return false;
  return (may_be_sign(ctx, router, code) && router_read_symbol(ctx, router, sign_names, code)) ||
         (router.read_punctuation && router_read_symbol(ctx, router, punctuation_names, code));
}

}  // namespace

// Numerals, kana and Greek letters are tested before any name, so neither the user mode nor
// read_punctuation silences them here. A symbol that nothing reads goes on unchanged.
void router_feed(tts_context& ctx, piece_router& router, piece_kind kind, std::string_view text) {
  if (text.empty()) return;
  const uint16_t code = gbk_code(text);
  if (kind != piece_kind::symbol) {
    router_send(ctx, router, kind, text);
  } else if (const uint32_t number = place_in(numerals, code)) {
    read_numeral(ctx, router, code, number);
  } else if (place_in(kana, code) != 0) {
    router_send(ctx, router, piece_kind::kana, {text.data(), 2});
  } else if (const uint32_t letter = place_in(greek_letters, code)) {
    router_send(ctx, router, piece_kind::latin, greek_letter_names[letter - 1]);
  } else if (!read_by_name(ctx, router, code)) {
    router_send(ctx, router, piece_kind::symbol, text);
  }
}

}  // namespace tts
