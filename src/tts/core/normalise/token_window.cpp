// The texts of the tokens always adjoin, so joining tokens is a matter of their records alone.
#include "tts/core/normalise/token_window.h"

#include <algorithm>

#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// Consumed text is left lying until there is this much of it, which spares most of the moves.
constexpr size_t most_consumed_bytes = 128;

// `k` may equal the count, which gives an empty span; beyond that the length would wrap round.
std::span<tn_token> tokens_from(tn_window& window, size_t k) {
  return {window.slots + window.first + k, window.count - k};
}

// Moves the live text to the front and lowers the live offsets by the same amount. Views taken
// from the window earlier no longer show their token's text after this.
void drop_consumed_text(tn_window& window) {
  if (window.bytes_consumed == 0) return;
  mem_move(window.text, window.text + window.bytes_consumed, window.bytes_in_use);
  for (tn_token& token : tokens_from(window, 0)) token.offset -= window.bytes_consumed;
  window.bytes_consumed = 0;
}

}  // namespace

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  // The sizes are compared first, so the comparison does not run past the shorter text.
  return a.size() == b.size() && str_compare_nocase(a.data(), b.data(), a.size()) == 0;
}

bool is_word(const tn_window& window, size_t k, std::string_view word) {
  return equal_ignoring_case(letters_at(window, k), word);
}

bool is_any_word(const tn_window& window, size_t k, std::span<const std::string_view> words) {
  return std::ranges::any_of(words, [&](auto word) { return is_word(window, k, word); });
}

bool is_capitalised_word(const tn_window& window, size_t k, std::string_view word) {
  // The word test comes first: once it has matched a word that is not empty, there is a first
  // letter to look at.
  return is_word(window, k, word) && is_ascii_upper(text_at(window, k)[0]);
}

void tn_clear_window(tn_window& window) {
  window.first = window.count = window.unmarked_slot = 0;
  window.bytes_consumed = window.bytes_in_use = 0;
  window.input_ended = false;
}

std::span<char> tn_free_text(tn_window& window) {
  return std::span<char>(window.text).subspan(window.bytes_consumed + window.bytes_in_use);
}

void tn_append_token(tn_window& window, token_class kind, size_t length, uint32_t input_begin,
                     uint32_t input_end) {
  // Each symbol gets a token of its own, even after another symbol. With no tokens there is no
  // newest one to extend.
  if (window.count == 0 || kind == token_class::symbol ||
      kind != class_at(window, window.count - 1)) {
    const auto offset = static_cast<uint16_t>(window.bytes_consumed + window.bytes_in_use);
    // Assigning the whole record clears the flags, language and length left by the slot's former
    // token.
    token_at(window, window.count++) = {.kind = kind, .offset = offset, .input_begin = input_begin};
  }
  tn_token& newest = token_at(window, window.count - 1);
  // For an extended token the start in the input stays and the end moves on: 19 followed by 98 is
  // one token of four bytes.
  newest.length += length;
  newest.input_end = input_end;
  window.bytes_in_use += length;
}

void tn_rewrite_token(tn_window& window, size_t k, std::string_view text) {
  tn_token& token = token_at(window, k);
  const size_t old_end = token.offset + token.length;
  // Wraps round if the new text is longer than the old. Replacing a two-byte ＇ by a one-byte '
  // saves 1, and everything behind it moves down by 1.
  const size_t saved = token.length - text.size();
  mem_copy(window.text + token.offset, text.data(), text.size());
  mem_move(window.text + old_end - saved, window.text + old_end,
           window.bytes_consumed + window.bytes_in_use - old_end);
  token.length = text.size();
  // Lowered after the move, which needs the old total to know how much text follows.
  window.bytes_in_use -= saved;
  for (tn_token& later : tokens_from(window, k + 1)) later.offset -= saved;
}

void tn_merge_tokens(tn_window& window, size_t from, size_t to, token_class kind) {
  tn_token& merged = token_at(window, from);
  const tn_token& last = token_at(window, to);
  merged.kind = kind;
  merged.length = last.offset + last.length - merged.offset;
  merged.input_end = last.input_end;
  merged.is_comma = merged.ends_sentence = false;
  // One token just changes its class. The copy below would have the same start for source and
  // target, which std::ranges::copy does not allow.
  if (from == to) return;

  std::ranges::copy(tokens_from(window, to + 1), &merged + 1);
  window.count -= to - from;
  if (window.unmarked_slot > window.first + from) {
    // Keeps the mark on the same token, or puts it right behind the merged one if it pointed
    // inside. Merging slots 2 to 4 turns a mark of 6 into 4, and one of 4 into 3.
    window.unmarked_slot -= std::min(to - from, window.unmarked_slot - (window.first + from + 1));
  }
}

void tn_consume_tokens(tn_window& window, size_t n) {
  n = std::min(n, window.count);
  for (const tn_token& token : tokens_from(window, 0).first(n)) {
    window.bytes_consumed += token.length;
    window.bytes_in_use -= token.length;
  }
  window.first += n;
  window.count -= n;
  // Gives back text only; the slots stay taken until tn_compact_window.
  if (window.bytes_consumed > most_consumed_bytes) drop_consumed_text(window);
}

void tn_compact_window(tn_window& window) {
  if (window.first > 0) std::ranges::copy(tokens_from(window, 0), window.slots);
  // Needs the old `first`: with 10 slots consumed, a mark of 14 becomes 4 and one of 6 becomes 0.
  window.unmarked_slot -= std::min(window.unmarked_slot, window.first);
  window.first = 0;
  // Comes after the slots have moved and `first` is 0, since it corrects the offsets of the tokens
  // found from there.
  drop_consumed_text(window);
}

// Measures the input and not the window's text, which may be shorter after a rewrite. Stops at the
// end of the window.
size_t tn_span_bytes(const tn_window& window, size_t k, size_t count) {
  size_t bytes = 0;
  for (; count > 0 && k < window.count; --count, ++k) {
    bytes += token_at(window, k).input_end - token_at(window, k).input_begin;
  }
  return bytes;
}

int tn_token_at_position(const tn_window& window, uint32_t position) {
  int last_symbol = -1;
  for (size_t k = 0; k < window.count; ++k) {
    const tn_token& token = token_at(window, k);
    // Noted before the position is tested, so a symbol that holds the position is itself the
    // answer.
    if (token.kind == token_class::symbol) last_symbol = static_cast<int>(k);
    if (position >= token.input_begin && position < token.input_end) return last_symbol;
  }
  return -1;
}

}  // namespace tts
