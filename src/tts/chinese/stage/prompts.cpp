// A prompt is found by the syllable codes of the sentence, and named to its player by its number.
#include "tts/chinese/stage/prompts.h"

#include <optional>
#include <span>

#include "tts/chinese/lexicon/lexicon.h"
#include "tts/chinese/lexicon/pack_cursor.h"
#include "tts/chinese/sentence/unit_access.h"
#include "tts/core/runtime/instance.h"

namespace tts {
namespace {

// Also the size of the readings buffer in cnm_match_sentence_prompt, which rejects longer
// sentences before filling it.
constexpr size_t longest_prompt = 5;

// A listed code without a tone digit matches every tone, and both series of tones count as one.
std::optional<uint32_t> find_syllable(tts_context& ctx, pack_stream& index, cn_reading reading) {
  const uint16_t row = py_syllable_of(reading.initial, reading.final);
  // Folds the second series of tones onto the first: tone_first and tone_first +
  // second_tone_series both give digit 1.
  const int digit = (reading.tone - tone_first) % second_tone_series + 1;
  pack_cursor cursor(ctx, index, 0);
  for (uint32_t i = 0, count = cursor.u16(); i < count && row != no_syllable_row; ++i) {
    const uint16_t code = cursor.u16();
    // The answer is the position in the list, counted from 0, which is the number the player is
    // given. The first match wins, so an earlier entry without a tone hides a later one with it.
    if (code == py_code(row, 0) || code == py_code(row, digit)) return i;
  }
  return std::nullopt;
}

// The index is a run of entries, each a length and then that many codes, ended by a zero length or
// by the end of the stream. Unlike find_syllable, it wants every tone to match exactly.
std::optional<uint32_t> find_sentence(tts_context& ctx, pack_stream& index,
                                      std::span<const cn_reading> readings) {
  pack_cursor cursor(ctx, index, 0);
  for (uint32_t i = 0; cursor.is_before(index.size()); ++i) {
    const size_t length = cursor.u16();
    if (length == 0) break;
    bool equal = length == readings.size();
    // All codes of an entry are read even after a mismatch, because the next entry starts right
    // behind them. For two readings and an entry of three codes, equal starts out false, so three
    // codes are consumed and readings[k] is never touched beyond its end.
    for (size_t k = 0; k < length; ++k) {
      const uint16_t code = cursor.u16();
      equal = equal && code == py_code(py_syllable_of(readings[k].initial, readings[k].final),
                                       readings[k].tone - mandarin_tone_base);
    }
    // A failed read must not pass for a match, hence the check of the context.
    if (equal && ctx.ok()) return i;
  }
  return std::nullopt;
}

void report(tts_context& ctx, const cn_module& module, const cn_sentence& sentence,
            std::span<const cn_reading> readings) {
  for (size_t i = 0; i < readings.size() && module.results != nullptr; ++i) {
    const cn_syllable* syllable = sentence.syllables + cn_margin + i;
    // A syllable's text runs up to the offset of the next entry. For the last syllable that entry
    // lies in the closing margin, so the sentence has to be closed before this is called.
    const std::string_view text(sentence.text + syllable[0].text_offset,
                                sentence.text + syllable[1].text_offset);
    char spelling[longest_syllable_name + 1];
    std::string_view reading;
    if (module.reading_form == 1) {
      reading = {spelling, cnm_spell_reading(cn_table_kind::mandarin, readings[i], spelling)};
    }
    // A pinyin syllable has no text, and was reported when it came.
    if (!text.empty()) result_put_word(ctx, *module.results, result_chinese, text, reading);
  }
}

}  // namespace

void cnm_open_prompts(tts_context& ctx, cn_prompts& prompts, const cn_module& module) {
  prompts.voice_packs = pack_open_nested(ctx, module.packs, module.voice);
  if (prompts.voice_packs == nullptr) return;
  // The two lists are for the mode of prompts alone. In other modes their players stay unset,
  // which the match tests, and just the patterns are opened.
  if (ctx.instance->values.user_mode == cn_mode_prompts) {
    prompt_open_list(ctx, prompts.syllables, prompts.voice_packs, syllable_prompt_ids,
                     module.player);
    prompt_open_list(ctx, prompts.sentences, prompts.voice_packs, sentence_prompt_ids,
                     module.player);
  }
  prompt_open_patterns(ctx, prompts.patterns, prompts.voice_packs, module.player);
}

// The sets are closed before the pack table they were opened from. The final assignment drops the
// old pointers, so a later match finds no player.
void cnm_close_prompts(tts_context& ctx, cn_prompts& prompts) {
  prompt_close(ctx, prompts.patterns);
  prompt_close(ctx, prompts.sentences);
  prompt_close(ctx, prompts.syllables);
  pack_table_close(ctx, prompts.voice_packs);
  prompts = {};
}

bool cnm_match_sentence_prompt(tts_context& ctx, const cn_prompts& prompts, const cn_module& module,
                               const cn_sentence& sentence) {
  // The closed sentence carries a margin at both ends, and neither counts as a syllable.
  const size_t count = sentence.syllable_count - 2 * cn_margin;
  if (module.player == nullptr || !module.prompt_tones || count == 0 || count > longest_prompt) {
    return false;
  }
  // A prompt stands for the whole sentence, so none can serve one that has a Latin word.
  cn_reading buffer[longest_prompt];
  for (size_t i = 0; i < count; ++i) {
    if (sentence.syllables[cn_margin + i].kind != cn_kind_chinese) return false;
    buffer[i] = cnm_syllable_reading(sentence, cn_margin + i);
  }
  const std::span<const cn_reading> readings(buffer, count);

  // The words are reported before the prompt plays. Finding a number is what counts as a match;
  // the caller then emits nothing more for this sentence.
  const auto play = [&](const prompt_set& set, std::optional<uint32_t> number) {
    if (!number) return false;
    report(ctx, module, sentence, readings);
    set.player->play(ctx, *set.player, *number);
    return true;
  };
  const prompt_set& syllables = prompts.syllables;
  const prompt_set& sentences = prompts.sentences;
  // A single syllable is looked up in the syllable list first and falls back to the sentence list;
  // longer sentences go straight to the latter. The short circuits keep a second prompt from
  // playing after the first.
  return (count == 1 && syllables.player != nullptr &&
          play(syllables, find_syllable(ctx, *syllables.index, readings[0]))) ||
         (sentences.player != nullptr &&
          play(sentences, find_sentence(ctx, *sentences.index, readings)));
}

}  // namespace tts
