// The few verbs and token tests in which the English pattern handlers are written.
#pragma once

#include <initializer_list>

#include "tts/core/input/single_bytes.h"
#include "tts/core/normalise/english_patterns/patterns.h"
#include "tts/core/normalise/english_pieces.h"

namespace tts {

// Success is not reported: handlers send a whole phrase, and entn_normalise tests the context
// afterwards.
inline void say(const entn_speaker& to, std::string_view word) {
  tn_send(to.ctx, to.normaliser, piece_kind::latin, word);
}

// Each word goes as a piece of its own, in the order given.
inline void say_each(const entn_speaker& to, std::initializer_list<std::string_view> words) {
  for (const std::string_view word : words) say(to, word);
}

inline void say_symbol(const entn_speaker& to, std::string_view symbol) {
  tn_send(to.ctx, to.normaliser, piece_kind::symbol, symbol);
}

// These say token k.

inline void say_cardinal(const entn_speaker& to, size_t k) {
  // Calls entn_send and not entn_emit_by_type, so the number strategy and the text range cannot
  // turn these readings into single digits.
  entn_send(to.ctx, to.normaliser, entn_reading::cardinal, text_at(to.window, k));
}

inline void say_ordinal(const entn_speaker& to, size_t k) {
  entn_send(to.ctx, to.normaliser, entn_reading::ordinal, text_at(to.window, k));
}

inline void say_year(const entn_speaker& to, size_t k) {
  // Never looks for a decade, unlike entn_read_number, since it gets only the digits and not the
  // tokens around them.
  entn_read_year(to.ctx, to.normaliser, text_at(to.window, k));
}

inline void spell(const entn_speaker& to, size_t k) { entn_spell_token(to.ctx, to.normaliser, k); }

// A line break counts as a blank, so a pattern may run on over the end of a line.
inline bool is_blank(const tn_window& window, size_t k) {
  return is_symbol(window, k, wide_blank) || is_symbol(window, k, line_break_symbol);
}

// Answers k itself when no blank stands there, which makes blanks optional for the caller.
inline size_t after_blanks(const tn_window& window, size_t k) {
  while (is_blank(window, k)) ++k;
  return k;
}

// Both bounds are included. Keep least at 1 or more, or a token without digits would pass.
inline bool has_digits(const tn_window& window, size_t k, size_t least, size_t most) {
  const size_t count = digits_at(window, k).size();
  return count >= least && count <= most;
}

}  // namespace tts
