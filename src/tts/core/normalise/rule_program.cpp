// Each handler takes its own bytes off the front of the program. Whatever it asks for that is not
// there fails the context and comes back empty, and nothing is sent from then on.
#include "tts/core/normalise/rule_program.h"

#include <span>

#include "tts/core/normalise/english_pieces.h"
#include "tts/core/normalise/rule_format.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// Interprets the program of a rule: the high half of an instruction byte picks a position in the
// opcode list of the language being read, the low half goes to the handler as a token number, a
// count or a plain value. Program, window and context are shared through one small record, and
// since handlers shorten the program as they go, the loop next stands at an opcode again. Text
// goes out through tn_send or, for English readings, through the entn functions. A failed context
// serves as the stop signal for helpers and loop alike.
constexpr size_t character_size = 2;

struct machine {
  tts_context& ctx;
  text_normaliser& normaliser;
  // What is left to run. There is no other program counter, so taking too few or too many bytes
  // would make data run as instructions.
  std::string_view program;
};

bool require(machine& m, bool condition) {
  if (!condition) m.ctx.fail();
  // Answers the state of the context and not the condition, so once something has failed, a
  // condition that holds still gives false.
  return m.ctx.ok();
}

std::string_view take(machine& m, size_t count) {
  if (!require(m, count <= m.program.size())) return {};
  const std::string_view bytes(m.program.data(), count);
  m.program.remove_prefix(count);
  return bytes;
}

bool has_token(machine& m, size_t k) { return require(m, k < m.normaliser.window.count); }

std::string_view token(machine& m, size_t k) {
  return has_token(m, k) ? text_at(m.normaliser.window, k) : std::string_view{};
}

void send(machine& m, piece_kind kind, std::string_view text) {
  tn_send(m.ctx, m.normaliser, kind, text);
}

// In English the number is turned into words by the given reading and the kind is not used; in
// Chinese the digits go out as they are under that kind. Any other language sends nothing.
void send_number(machine& m, piece_kind kind, entn_reading reading, std::string_view number) {
  if (reads_english(m.normaliser)) {
    entn_emit_by_type(m.ctx, m.normaliser, reading, number);
  } else if (reads_chinese(m.normaliser)) {
    send(m, kind, number);
  }
}

void send_symbol(machine& m, std::string_view text) {
  // Only the first character goes out. Shorter text, such as the empty text after a failure, is
  // dropped.
  if (text.size() >= character_size) send(m, piece_kind::symbol, {text.data(), character_size});
}

template <piece_kind Kind>
void emit_token(machine& m, size_t n) {
  send(m, Kind, token(m, n));
}

void tn_op_emit_literal_text(machine& m, size_t n) {
  const tn_window& window = m.normaliser.window;
  // The bytes are taken before the test below can return; left in the program, they would be run
  // as instructions.
  const std::string_view text = take(m, n * character_size);
  if (text_at(window, 0).starts_with("＃"_gbk) && !digits_at(window, 1).empty()) return;
  send(m, piece_kind::chinese, text);
}

void tn_op_emit_literal(machine& m, size_t n) { send(m, piece_kind::latin, take(m, n)); }

void tn_op_emit_number(machine& m, size_t n) {
  send_number(m, piece_kind::digits, entn_reading::digit_by_digit, token(m, n));
}

void tn_op_emit_integer(machine& m, size_t n) {
  send_number(m, piece_kind::number, entn_reading::cardinal, token(m, n));
}

// The texts are gathered in place, from where the current token begins.
void tn_op_emit_joined(machine& m, size_t n) {
  tn_window& window = m.normaliser.window;
  char* joined = window.text + window.bytes_consumed;
  size_t length = 0;
  // Here n counts the bytes that follow, and each of them is a token number. For the tokens 1 ,
  // 234 and the numbers 0 and 2, the 234 moves down over the comma and gives 1234.
  for (const char k : take(m, n)) {
    const std::string_view part = token(m, static_cast<uint8_t>(k));
    if (!require(m, part.size() <= window.bytes_in_use - length)) return;
    // Source and target may overlap, which a plain copy does not allow. The text of the front
    // tokens is overwritten, so a later instruction finds the joined bytes there.
    mem_move(joined + length, part.data(), part.size());
    length += part.size();
  }
  send_number(m, piece_kind::number, entn_reading::cardinal, {joined, length});
}

void tn_op_emit_symbol(machine& m, size_t n) { send_symbol(m, token(m, n)); }

void tn_op_emit_literal_symbol(machine& m, size_t n) {
  // With n at 2, four bytes leave the program but only the first two are sent. An n of 0 fails the
  // context.
  if (require(m, n > 0)) send_symbol(m, take(m, n * character_size));
}

void tn_op_emit_by_language(machine& m, size_t /*n*/) {
  // The word was left by a month or unit test on the way to a rule. Having none is no error.
  const std::string_view word = m.normaliser.chosen_word;
  if (word.empty()) return;
  if (reads_english(m.normaliser)) {
    send(m, piece_kind::latin, word);
  } else if (reads_chinese(m.normaliser)) {
    send(m, piece_kind::chinese, word);
  }
}

void tn_op_emit_chinese_tail(machine& m, size_t n) {
  std::string_view text = token(m, n);
  const std::string_view offset = take(m, 1);
  // An offset equal to the length is allowed and leaves empty text; an offset of 2 in a text of
  // six bytes sends the last four. The cast keeps offsets from 128 up from turning negative.
  if (offset.empty() || !require(m, static_cast<uint8_t>(offset[0]) <= text.size())) return;
  text.remove_prefix(static_cast<uint8_t>(offset[0]));
  send(m, piece_kind::chinese, text);
}

// The value lasts for one match: state tests see it in the next walk, and tn_match_rule clears it
// after that walk.
void tn_op_set_mode(machine& m, size_t n) { m.normaliser.rule_state = n; }

void read_ordinal(tts_context& ctx, text_normaliser& normaliser, size_t k) {
  entn_emit_by_type(ctx, normaliser, entn_reading::ordinal, text_at(normaliser.window, k));
}

template <void (*Read)(tts_context&, text_normaliser&, size_t)>
void read_in_english(machine& m, size_t n) {
  // A token number beyond the window fails the context in any language, whereas a language other
  // than English merely skips the reading.
  if (has_token(m, n) && reads_english(m.normaliser)) Read(m.ctx, m.normaliser, n);
}

using handler = void (*)(machine&, size_t);

constexpr handler tn_op_emit_chinese = emit_token<piece_kind::chinese>;
constexpr handler tn_op_emit_latin = emit_token<piece_kind::latin>;
constexpr handler tn_op_emit_digits = emit_token<piece_kind::digit_string>;
constexpr handler tn_op_emit_code = emit_token<piece_kind::code>;
constexpr handler tn_op_en_ordinal = read_in_english<read_ordinal>;
constexpr handler tn_op_en_number = read_in_english<entn_read_number>;
constexpr handler tn_op_en_month = read_in_english<entn_read_month>;
constexpr handler tn_op_en_spell = read_in_english<entn_spell_token>;

// In the order of tn_instruction.
constexpr handler tn_op_table[] = {
    tn_op_emit_chinese,        tn_op_emit_literal_text, tn_op_emit_latin,
    tn_op_emit_literal,        tn_op_emit_number,       tn_op_emit_digits,
    tn_op_emit_integer,        tn_op_emit_joined,       tn_op_emit_symbol,
    tn_op_emit_literal_symbol, tn_op_emit_by_language,  tn_op_emit_chinese_tail,
    tn_op_emit_code,           tn_op_set_mode,          tn_op_en_ordinal,
    tn_op_en_number,           tn_op_en_month,          tn_op_en_spell};
// This catches a missing or surplus handler but not two in the wrong order, so the table has to be
// changed together with the enumeration.
static_assert(std::size(tn_op_table) == static_cast<size_t>(tn_instruction::en_spell) + 1);

}  // namespace

void tn_run_program(tts_context& ctx, text_normaliser& normaliser, std::string_view program) {
  std::span<const tn_instruction> opcodes = tn_chinese_opcodes;
  if (reads_english(normaliser)) opcodes = tn_english_opcodes;

  machine m{ctx, normaliser, program};
  while (ctx.ok() && !m.program.empty()) {
    const auto byte = static_cast<uint8_t>(take(m, 1)[0]);
    const size_t opcode = byte >> 4;
    if (!require(m, opcode < opcodes.size())) return;
    // The byte 0x12 has opcode 1 and operand 2. In the Chinese list that is emit_literal_text with
    // four bytes to follow, in the English list emit_latin for token 2.
    tn_op_table[static_cast<size_t>(opcodes[opcode])](m, byte & 0x0F);
  }
}

}  // namespace tts
