// Sorts the pieces that the stage is offered. Punctuation that only marks a boundary inside a
// sentence is taken; any other is refused, and the router then ends the sentence.
#include "gbk_literal.h"
#include "tts/chinese/sentence/analysis.h"
#include "tts/chinese/stage/given_readings.h"
#include "tts/chinese/stage/inline_tags.h"
#include "tts/chinese/stage/processor.h"
#include "tts/chinese/stage/text_runs.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// When a mark is taken.
enum class mark_needs : uint8_t { specified_prosody, pending_text, any_text };

// Each ends the open run, and then leaves its level and flags on the next syllable.
struct boundary_mark {
  std::string_view characters;
  mark_needs needs;
  uint16_t flags = 0;
  uint8_t level = cn_level_none;  // a phrase is only marked straight after Chinese text
};

constexpr uint16_t phrase_flags = cn_flag_phrase_mark | cn_flag_level_fixed;

constexpr boundary_mark boundary_marks[] = {
    {"＃"_gbk, mark_needs::specified_prosody, cn_flag_phrase_mark},
    {"＊"_gbk, mark_needs::specified_prosody, cn_flag_break_mark},
    {"　"_gbk, mark_needs::any_text, phrase_flags, cn_level_phrase},
    {"、（）—"_gbk, mark_needs::pending_text, phrase_flags, cn_level_phrase},
    {"′″＇＂‘’“”「」『』﹁﹂﹃﹄〈〉《》︿﹀︽︾"_gbk, mark_needs::pending_text,
     cn_flag_break_mark | cn_flag_quoted, cn_level_word},
    {"·"_gbk, mark_needs::pending_text, cn_flag_break_mark | cn_flag_level_fixed, cn_level_word},
    {"\xDC\x87", mark_needs::pending_text}};

constexpr std::string_view ignored_brackets = "〕︶﹚"_gbk;

bool is_met(mark_needs needs, const cn_processor& processor) {
  if (needs == mark_needs::specified_prosody) return processor.module->specified_prosody;
  if (needs == mark_needs::any_text) return !cnm_is_empty(*processor.sentence);
  return processor.sentence->area.pending_bytes > 0;
}

bool take_punctuation(tts_context& ctx, cn_processor& processor, uint16_t character) {
  cn_word_area& area = processor.sentence->area;
  for (const boundary_mark& mark : boundary_marks) {
    if (!gbk_is_among(mark.characters, character) || !is_met(mark.needs, processor)) continue;
    cnm_end_run(ctx, processor.lexicon, area);
    const bool after_chinese = area.last_piece_kind == static_cast<uint8_t>(piece_kind::chinese);
    if (mark.level == cn_level_phrase && !after_chinese) return true;
    if (mark.level != cn_level_none) cn_set_level(area, area.syllable_count, mark.level);
    area.flags[area.syllable_count] |= mark.flags;
    return true;
  }
  return area.pending_bytes > 0 && gbk_is_among(ignored_brackets, character);
}

bool is_number(piece_kind kind) {
  return kind == piece_kind::digits || kind == piece_kind::digit_string ||
         kind == piece_kind::number || kind == piece_kind::code;
}

// Pieces that are meant for the other dialect.
bool is_ignored(const cn_lexicon& lexicon, piece_kind kind) {
  if (lexicon.is_mandarin()) return kind == piece_kind::chinese_special_34;
  return kind == piece_kind::chinese_special_17 || kind == piece_kind::chinese_special_33;
}

bool take_chinese(tts_context& ctx, cn_processor& processor, piece_kind kind,
                  std::string_view text) {
  if (!processor.module->has_chinese) return false;
  if (kind == piece_kind::chinese) {
    text.remove_suffix(text.size() % 2);  // half a character would shift all that follows
    cnm_add_text_run(ctx, processor, cn_run_kind::chinese, text);
  } else if (kind == piece_kind::pinyin) {
    cnm_add_pinyin(ctx, processor, text);
  } else {
    cnm_add_number(ctx, processor, kind, text);
    processor.sentence->number_added = true;
  }
  return true;
}

bool take_latin(tts_context& ctx, cn_processor& processor, piece_kind kind, std::string_view text) {
  if (!processor.module->has_english) return false;
  if (kind == piece_kind::transcription) {
    cnm_add_english_syllables(ctx, processor, text);
    return true;
  }
  cnm_add_text_run(ctx, processor, cn_run_kind::latin, text);
  if (ctx.ok()) cnm_end_run(ctx, processor.lexicon, processor.sentence->area);
  return true;
}

bool take_text(tts_context& ctx, cn_processor& processor, piece_kind kind, std::string_view text) {
  switch (kind) {
    case piece_kind::inline_tag:
      return cnm_take_tag(ctx, processor, text);
    case piece_kind::chinese:
    case piece_kind::pinyin:
      return take_chinese(ctx, processor, kind, text);
    case piece_kind::latin:
    case piece_kind::latin_text:
    case piece_kind::transcription:
      return take_latin(ctx, processor, kind, text);
    case piece_kind::kana:
      if (text.size() >= 2) cnm_add_kana(ctx, processor, {text.data(), 2});
      return text.size() >= 2;
    default:
      return is_number(kind) && take_chinese(ctx, processor, kind, text);
  }
}

}  // namespace

bool cnm_feed_piece(tts_context& ctx, cn_processor& processor, piece_kind kind,
                    std::string_view text) {
  cn_sentence& sentence = *processor.sentence;
  cn_word_area& area = sentence.area;
  if (area.syllables[0].level != cn_level_none) area.flags[0] |= cn_flag_level_fixed;
  processor.lexicon.english.word_mode = processor.module->english_word_mode;

  // Two numbers never share a sentence.
  if (!is_number(kind)) sentence.number_added = false;
  if (sentence.number_added) cnm_run_sentence(ctx, processor);
  if (!ctx.ok()) return false;

  // Punctuation leaves the kind of the last piece as it is, so that several marks act as one.
  if (!text.empty()) {
    if (is_ignored(processor.lexicon, kind)) return true;
    if (kind == piece_kind::symbol) {
      return take_punctuation(ctx, processor, gbk_code(text)) && ctx.ok();
    }
    if (!take_text(ctx, processor, kind, text) || !ctx.ok()) return false;
  }
  area.last_piece_kind = static_cast<uint8_t>(kind);
  return true;
}

}  // namespace tts
