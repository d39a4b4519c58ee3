/*
 * Reads a phonetic transcription one symbol at a time, each giving phones or a stress mark. A
 * symbol is one or two bytes long and is looked up by its byte value, first in a table that both
 * alphabets share and then in the table of the alphabet in use. The caller's view is shortened by
 * what was read, so repeated calls walk through the transcription.
 */
#include "tts/english/word/phonetic_alphabet.h"

#include <span>

#include "tts/english/letters.h"

namespace tts {
namespace {

using namespace en_phone;

// A one-byte symbol has a high byte of 0, so both lengths share one key space.
struct symbol_row {
  uint16_t bytes;  // The first of two is the high one.
  en_symbol symbol;
};

// Gives one phone or two: 0xCA stands for `t` and then `s`.
constexpr symbol_row sound(uint16_t bytes, phone_literal<2> phones) { return {bytes, {phones}}; }
// A stress mark has no phones, so it comes out as a symbol of its own.
constexpr symbol_row mark(uint8_t byte, uint8_t stress) { return {byte, {.stress = stress}}; }

// Rows may agree in their phones, as 0x74C5 and 0xCB both give `ch`, but the bytes must be unique,
// because the first match wins.
constexpr symbol_row shared_symbols[] = {sound(0x61CF, {aa}),
                                         sound(0xC3CF, {ao}),
                                         sound(0x6175, {aw}),
                                         sound(0x6169, {ay}),
                                         sound(0x65CF, {er}),
                                         sound(0x6569, {ey}),
                                         sound(0x69CF, {iy}),
                                         sound(0xC175, {ow}),
                                         sound(0xC369, {oy}),
                                         sound(0x75CF, {uw}),
                                         sound(0x74C5, {ch}),
                                         sound(0x64C7, {jh}),
                                         sound(0xE6, {ae}),
                                         sound(0xC6, {ah}),
                                         sound(0xC1, {ax}),
                                         sound(0xCB, {ch}),
                                         sound(0xF0, {dh}),
                                         sound(0xC9, {jh}),
                                         sound(0xC0, {ng}),
                                         sound(0xC5, {sh}),
                                         sound(0xCC, {th}),
                                         sound(0xC7, {zh}),
                                         sound(0xCA, {t, s}),
                                         sound(0xC8, {d, z}),
                                         sound('b', {b}),
                                         sound('d', {d}),
                                         sound('e', {eh}),
                                         sound('f', {f}),
                                         sound('g', {g}),
                                         sound('h', {hh}),
                                         sound('i', {ih}),
                                         sound('j', {y}),
                                         sound('k', {k}),
                                         sound('l', {l}),
                                         sound('m', {m}),
                                         sound('n', {n}),
                                         sound('o', {ow}),
                                         sound('p', {p}),
                                         sound('r', {r}),
                                         sound('s', {s}),
                                         sound('t', {t}),
                                         sound('u', {uh}),
                                         sound('v', {v}),
                                         sound('w', {w}),
                                         sound('z', {z}),
                                         mark(0xCD, en_stress::primary),
                                         mark(0xCE, en_stress::secondary)};

// The same byte may differ between the alphabets: 0xC3 is `aa` here and `oo` in Chinese text.
constexpr symbol_row english_text_symbols[] = {sound(0xC1CF, {er}), sound(0xC3, {aa}),
                                               sound(0xC4, {ae}), sound('a', {aa})};

// The apostrophe marks primary stress in this alphabet alone; the shared marks work here as well.
constexpr symbol_row chinese_text_symbols[] = {sound(0x69C1, {ir}), sound(0xC4C1, {ar}),
                                               sound(0x75C1, {ur}), sound(0xC3, {oo}),
                                               mark('\'', en_stress::primary)};

// The pointer leads into a constant table, so it stays valid for the whole run. Null means that no
// row has these bytes.
const en_symbol* find_in(std::span<const symbol_row> rows, uint16_t bytes) {
  const auto row = std::ranges::find(rows, bytes, &symbol_row::bytes);
  return row != rows.end() ? &row->symbol : nullptr;
}

const en_symbol* find_symbol(en_alphabet alphabet, uint16_t bytes) {
  // The shared table is asked first, so a row for the same bytes in an alphabet's own table would
  // never be reached.
  if (const en_symbol* symbol = find_in(shared_symbols, bytes)) return symbol;
  return alphabet == en_alphabet::english_text ? find_in(english_text_symbols, bytes)
                                               : find_in(chinese_text_symbols, bytes);
}

}  // namespace

// The transcription must not be empty, since at least one byte is removed. An unknown byte is
// removed too and gives an empty symbol, so a loop over the text moves on.
en_symbol en_take_symbol(en_alphabet alphabet, std::string_view& transcription) {
  const uint8_t first = en_byte_at(transcription, 0);
  const uint8_t second = en_byte_at(transcription, 1);
  // Two bytes are tried before one: 't' followed by 0xC5 is `ch`, where single bytes would give
  // `t` and `sh`. A first byte of 0 must not form a pair, because 0 and 'b' together equal the key
  // of a lone 'b' and two bytes would be taken for it.
  const en_symbol* pair = first != 0 ? find_symbol(alphabet, first << 8 | second) : nullptr;
  const en_symbol* symbol = pair != nullptr ? pair : find_symbol(alphabet, first);
  transcription.remove_prefix(pair != nullptr ? 2 : 1);
  return symbol != nullptr ? *symbol : en_symbol{};
}

}  // namespace tts
