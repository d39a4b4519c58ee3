// The normaliser's view of the input: up to 64 tokens, their texts back to back in one buffer.
//
// Tokens are counted from the current one, which is token 0. Asking for a token beyond the window
// gives an empty one of class `end`, so a pattern can look ahead without counting first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "gbk_literal.h"
#include "tts/core/input/single_bytes.h"
#include "tts/core/runtime/strings.h"

namespace tts {

// The decoders' character classes, and what the scanner joins them into.
enum class token_class : uint8_t {
  end,
  annotation,  // ［＝hao3］ behind a Chinese character
  symbol,
  digits,
  decimal,
  letters,
  chinese,
  pinyin,
  transcription,
};

enum class token_language : uint8_t { undecided, chinese, english };

enum class sentence_type : uint8_t {
  unknown = 0,
  statement = 1,
  exclamation = 3,
  yes_no_question = 4,
  open_question = 6,
  question = 12,
};

struct tn_token {
  token_class kind = token_class::end;
  token_language language = token_language::undecided;
  sentence_type sentence = sentence_type::unknown;
  bool is_comma = false;
  bool ends_sentence = false;
  uint16_t offset = 0;
  uint16_t length = 0;
  uint32_t input_begin = 0;
  uint32_t input_end = 0;
};

struct tn_window {
  static constexpr size_t max_tokens = 64;
  static constexpr size_t text_capacity = 384;

  size_t first = 0;  // The slot of the current token; the slots before it are consumed.
  size_t count = 0;
  size_t bytes_consumed = 0;
  size_t bytes_in_use = 0;
  size_t unmarked_slot = 0;  // The first slot whose language is still to be decided.
  bool input_ended = false;
  tn_token slots[max_tokens];
  char text[text_capacity] = {};
};

// Only for k < window.count.
inline tn_token& token_at(tn_window& window, size_t k) { return window.slots[window.first + k]; }
inline const tn_token& token_at(const tn_window& window, size_t k) {
  return window.slots[window.first + k];
}

inline token_class class_at(const tn_window& window, size_t k) {
  return k < window.count ? token_at(window, k).kind : token_class::end;
}

inline std::string_view text_at(const tn_window& window, size_t k) {
  if (k >= window.count) return {};
  return {window.text + token_at(window, k).offset, token_at(window, k).length};
}

// The text of a token of the given class; empty for any other token.
inline std::string_view text_if(const tn_window& window, size_t k, token_class kind) {
  return class_at(window, k) == kind ? text_at(window, k) : std::string_view{};
}

// The GBK code of a symbol, or 0 for any other token.
inline uint16_t symbol_at(const tn_window& window, size_t k) {
  return gbk_code(text_if(window, k, token_class::symbol));
}

inline std::string_view letters_at(const tn_window& window, size_t k) {
  return text_if(window, k, token_class::letters);
}

inline std::string_view digits_at(const tn_window& window, size_t k) {
  return text_if(window, k, token_class::digits);
}

// Digits, with or without a decimal point.
inline std::string_view number_at(const tn_window& window, size_t k) {
  return class_at(window, k) == token_class::decimal ? text_at(window, k) : digits_at(window, k);
}

inline bool is_symbol(const tn_window& window, size_t k, uint16_t code) {
  return symbol_at(window, k) == code;
}

inline bool is_full_stop(const tn_window& window, size_t k) {
  return is_symbol(window, k, u'．'_gbk);
}

// Whether token k is this word, in any letter case.
bool is_word(const tn_window& window, size_t k, std::string_view word);
bool is_any_word(const tn_window& window, size_t k, std::span<const std::string_view> words);
bool equal_ignoring_case(std::string_view a, std::string_view b);

// The same, where the first letter must be a capital.
bool is_capitalised_word(const tn_window& window, size_t k, std::string_view word);

void tn_clear_window(tn_window& window);

// Where the next token's text goes.
std::span<char> tn_free_text(tn_window& window);

// Takes in `length` bytes that were written to the free text. They extend the newest token when
// that is of the same class and no symbol; otherwise a slot must be free.
void tn_append_token(tn_window& window, token_class kind, size_t length, uint32_t input_begin,
                     uint32_t input_end);

// Gives token k another text, which is no longer than its own.
void tn_rewrite_token(tn_window& window, size_t k, std::string_view text);

// Makes one token of the tokens `from` to `to`, both included.
void tn_merge_tokens(tn_window& window, size_t from, size_t to, token_class kind);

// Moves past n tokens, or past all of them if there are fewer.
void tn_consume_tokens(tn_window& window, size_t n);

// Gives the slots and bytes of the consumed tokens back.
void tn_compact_window(tn_window& window);

// How many bytes of the input `count` tokens, from token k on, came from.
size_t tn_span_bytes(const tn_window& window, size_t k, size_t count);

// The last symbol at or before the token that holds this position of the input, or -1.
int tn_token_at_position(const tn_window& window, uint32_t position);

}  // namespace tts
