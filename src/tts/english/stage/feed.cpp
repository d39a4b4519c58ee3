// Writes pieces into the text buffer in the form that the sentence builder reads: words between
// blanks, '#' and '*' for breaks, and "[=...]" for the pronunciation of the word before.
#include <algorithm>

#include "gbk_literal.h"
#include "tts/english/letters.h"
#include "tts/english/sentence/transcription.h"
#include "tts/english/stage/processor.h"

namespace tts {
namespace {

// A blank before a piece and a symbol after it.
constexpr size_t room_around_piece = 2;

// A piece longer than this, of whatever kind, ends the sentence before it.
constexpr size_t long_piece = 282;

// What the caller is given as the text of a transcription, as in Chinese text.
constexpr std::string_view transcription_text = "?";

struct symbol_row {
  std::string_view symbol;
  std::string_view text;
};
constexpr symbol_row symbols[] = {
    {"　"_gbk, " "}, {"＃"_gbk, "#"}, {"＊"_gbk, "*"}, {"－"_gbk, "-"}};

void append(en_processor& processor, std::string_view text) {
  std::ranges::copy(text, processor.text + processor.text_length);
  processor.text_length += text.size();
}

// Parts a piece of that length from what is buffered: by a blank if both fit, else by a flush.
void make_way(tts_context& ctx, en_processor& processor, size_t length) {
  if (processor.text_length + length + room_around_piece > en_text_capacity) {
    enm_flush(ctx, processor);
  } else {
    append(processor, " ");
  }
}

void add_word(tts_context& ctx, en_processor& processor, piece_kind kind, std::string_view text) {
  if (text.empty()) return;
  if (kind == piece_kind::latin_text) {
    enm_flush(ctx, processor);
  } else {
    make_way(ctx, processor, text.size());
  }
  for (; text.size() > en_text_capacity && ctx.ok(); text.remove_prefix(en_text_capacity)) {
    append(processor, en_text_before(text, en_text_capacity));
    enm_flush(ctx, processor);
  }
  if (ctx.ok()) append(processor, text);
}

// The tag is a transcription between "［＝" and "］".
bool add_tag(tts_context& ctx, en_processor& processor, std::string_view tag) {
  constexpr size_t opening = 4;
  constexpr size_t closing = 2;
  if (processor.text_length == 0 || tag.size() <= opening + closing ||
      tag.size() > en_text_capacity || !en_text_from(tag, 2).starts_with("＝"_gbk)) {
    return false;
  }
  make_way(ctx, processor, tag.size());
  append(processor, "[=");
  append(processor, {tag.data() + opening, tag.size() - opening - closing});
  append(processor, "]");
  return true;
}

bool add_symbol(en_processor& processor, std::string_view symbol) {
  const auto* const row =
      std::ranges::find(symbols, en_text_before(symbol, 2), &symbol_row::symbol);
  if (row == std::end(symbols)) return false;
  append(processor, row->text);
  return true;
}

void emit_transcription(tts_context& ctx, en_processor& processor, std::string_view text) {
  enm_flush(ctx, processor);
  std::ranges::copy(transcription_text, processor.text);
  en_sentence& sentence = *processor.sentence;
  while (!text.empty() && ctx.ok()) {
    text.remove_prefix(ens_read_transcription_piece(sentence, text));
    sentence.text_cursor = processor.text + transcription_text.size();
    enm_run_sentence(ctx, processor);
  }
}

bool take_piece(tts_context& ctx, en_processor& processor, piece_kind kind, std::string_view text) {
  switch (kind) {
    case piece_kind::latin:
    case piece_kind::latin_text:
      add_word(ctx, processor, kind, text);
      return true;
    case piece_kind::inline_tag:
      return add_tag(ctx, processor, text);
    case piece_kind::symbol:
      return add_symbol(processor, text);
    case piece_kind::transcription:
      if (!text.empty()) emit_transcription(ctx, processor, text);
      return !text.empty();
    default:
      return false;
  }
}

}  // namespace

bool enm_feed_piece(tts_context& ctx, en_processor& processor, piece_kind kind,
                    std::string_view text) {
  processor.sentence->word_mode = processor.module->word_mode;
  if (processor.text_length + room_around_piece > en_text_capacity || text.size() > long_piece) {
    enm_flush(ctx, processor);
  }
  return ctx.ok() && take_piece(ctx, processor, kind, text) && ctx.ok();
}

// An empty sentence has room for any word, so every round takes some of the text.
void enm_flush(tts_context& ctx, en_processor& processor) {
  en_sentence& sentence = *processor.sentence;
  processor.text[processor.text_length] = '\0';
  std::string_view text(processor.text, processor.text_length);
  while (!text.empty() && ctx.ok()) {
    ens_run_sentence(ctx, processor.resources, sentence, text, processor.module->specified_prosody);
    text = {sentence.text_cursor, sentence.text_end};
    if (ctx.ok()) enm_run_sentence(ctx, processor);
  }
  if (!sentence.is_empty()) ens_clear(sentence, processor.text);
  sentence.text_cursor = sentence.text_end = processor.text;
  processor.text_length = 0;
}

}  // namespace tts
