// The decoder writes each run of characters straight into the window's free text.
#include "tts/core/normalise/scanner.h"

#include "tts/core/normalise/token_joins.h"

namespace tts {
namespace {

// Tokens are made in a loop that reads one run, adapts it for pinyin input, appends it and then
// lets the joining rules look at it. The run stays where the decoder wrote it, so appending it
// just counts its bytes in. An empty run from the decoder closes the window with an end token. A
// failed read leaves the loop before anything is appended.
constexpr size_t widest_character = 2;

// A character class is the class of its token.
static_assert(static_cast<token_class>(char_class::symbol) == token_class::symbol &&
              static_cast<token_class>(char_class::digit) == token_class::digits &&
              static_cast<token_class>(char_class::letter) == token_class::letters &&
              static_cast<token_class>(char_class::chinese) == token_class::chinese &&
              static_cast<token_class>(char_class::transcription) == token_class::transcription);

// One-byte phonetic symbols.
constexpr char theta = '\xCC';
constexpr char stress_mark = '\xCD';
constexpr char length_mark = '\xCF';

struct run {
  token_class kind;
  std::span<char> text;
};

// Overwrites the first byte in place and keeps that one alone; the second byte of the GBK code
// falls outside the run, and the next read writes over it.
run phonetic_symbol(run from, char symbol) {
  from.text[0] = symbol;
  return {token_class::transcription, from.text.first(1)};
}

// With pinyin input, letters and the symbols that a transcription uses form one kind of text.
run as_pinyin_input(run read, token_class previous) {
  if (read.kind == token_class::letters) return {token_class::transcription, read.text};
  if (read.kind != token_class::symbol) return read;

  switch (gbk_code({read.text.data(), read.text.size()})) {
    case u'′'_gbk:
    case u'’'_gbk:
    case u'＇'_gbk:
    case u'｀'_gbk:
      return phonetic_symbol(read, stress_mark);
    case u'θ'_gbk:
      return phonetic_symbol(read, theta);
    case u'∶'_gbk:
    case u'：'_gbk:
      return previous == token_class::decimal ? phonetic_symbol(read, length_mark) : read;
    case u'（'_gbk:
    case u'）'_gbk:
      // The empty text makes the caller skip the bracket, so it leaves no token.
      return {read.kind, {}};
    default:
      return read;
  }
}

// Consumed slots count as taken until the window is compacted: 10 consumed and 54 live tokens
// leave no room.
bool has_room(tn_window& window) {
  return window.first + window.count < tn_window::max_tokens &&
         tn_free_text(window).size() >= widest_character;
}

}  // namespace

void tn_scan_input(tts_context& ctx, text_normaliser& normaliser) {
  tn_window& window = normaliser.window;
  while (!window.input_ended && has_room(window)) {
    const uint32_t begin = codecmgr_tell(*normaliser.codecs);
    const std::span<char> room = tn_free_text(window);
    const char_run decoded = codecmgr_read_chars(ctx, *normaliser.codecs, room);
    if (!ctx.ok()) return;

    run read{static_cast<token_class>(decoded.kind), room.first(decoded.length)};
    // Tested before the pinyin step, whose empty text means a skipped bracket and not the end.
    if (read.text.empty()) {
      read.kind = token_class::end;
      // Must be set before the join below, which then settles a decimal that the input ends on,
      // such as 1.2.
      window.input_ended = true;
    } else if (normaliser.pinyin_input) {
      read = as_pinyin_input(read, class_at(window, window.count - 1));
      if (read.text.empty()) continue;
    }
    tn_append_token(window, read.kind, read.text.size(), begin, codecmgr_tell(*normaliser.codecs));
    tn_join_tokens(window, normaliser.pinyin_input);
  }
}

}  // namespace tts
