// Hands a finished sentence over: to a recorded prompt if the voice has one for all or some of it,
// and otherwise to the emitter, in chunks that end at phrase breaks.
#include <optional>

#include "tts/chinese/lexicon/pack_cursor.h"
#include "tts/chinese/prosody/patterns.h"
#include "tts/core/runtime/instance.h"
#include "tts/english/bounded_list.h"
#include "tts/english/sentence/unit_access.h"
#include "tts/english/stage/processor.h"

namespace tts {
namespace {

constexpr uint8_t english_output = 2;

// `first` and `last` are the units before and after what is emitted.
void emit_range(tts_context& ctx, en_processor& processor, unit_access& access, uint16_t first,
                uint16_t last) {
  processor.output.first_unit = first;
  processor.output.last_unit = last;
  emit_state state;
  emit_sentence(ctx, processor.output, state, access);
}

bool is_break(const en_sentence& sentence, size_t unit) {
  return is_one_of(sentence.phones[unit], {en_phone::phrase_break, en_phone::tail});
}

bool begins_word(const en_sentence& sentence, size_t unit) {
  const auto text_at = [&](size_t at) {
    return sentence.syllables[sentence.phone_syllables[at]].text;
  };
  return text_at(unit) != text_at(unit - 1);
}

// A chunk that is cut for its length ends before the word at the cut; if it has no other, after it.
uint16_t chunk_end(const en_sentence& sentence, unit_access& access, uint16_t start) {
  const uint16_t cut =
      access.next_chunk_end(access.sentence, start + (is_break(sentence, start) ? 1 : 0));
  const auto can_end = [&](size_t unit) {
    return is_break(sentence, unit) || begins_word(sentence, unit);
  };
  uint16_t end = cut;
  while (end > start + 1 && !can_end(end)) --end;
  if (end > start + 1) return end;
  for (end = cut; !can_end(end);) ++end;
  return end;
}

void emit_chunks(tts_context& ctx, en_processor& processor, unit_access& access) {
  const en_sentence& sentence = *processor.sentence;
  const uint16_t last = access.last_unit(access.sentence);
  for (uint16_t start = access.first_unit(access.sentence); start < last && ctx.ok();) {
    const uint16_t end = chunk_end(sentence, access, start);
    emit_range(ctx, processor, access, start, end);
    start = is_break(sentence, end) ? end : end - 1;
  }
}

// The body of an entry is its words, each followed by a blank.
bool reads_as(pack_cursor body, size_t length, const en_sentence& sentence) {
  for (const en_word& word : std::span(sentence.words, sentence.word_count)) {
    if (length < word.length + size_t{1}) return false;
    length -= word.length + 1;
    for (const char letter : word.letters()) {
      if (body.u8() != static_cast<uint8_t>(letter)) return false;
    }
    if (body.u8() != ' ') return false;
  }
  return true;
}

// The list is a u16 size, then entries of a word count, a body length and a body.
bool enm_match_sentence_prompt(tts_context& ctx, const prompt_set& prompts,
                               const en_sentence& sentence) {
  if (prompts.player == nullptr || sentence.word_count == 0) return false;
  const uint32_t end = sizeof(uint16_t) + pack_cursor(ctx, *prompts.index, 0).u16();
  uint32_t number = 0;
  for (uint32_t at = sizeof(uint16_t); at < end && ctx.ok(); ++number) {
    pack_cursor entry(ctx, *prompts.index, at);
    const size_t words = entry.u8();
    const size_t length = entry.u8();
    if (words == sentence.word_count && reads_as(entry, length, sentence) && ctx.ok()) {
      prompts.player->play(ctx, *prompts.player, number);
      return true;
    }
    at += 2 + length;
  }
  return false;
}

// Plays the pieces of a pattern that the sentence matches, and emits the gaps between them.
bool enm_run_phrasing(tts_context& ctx, en_processor& processor, unit_access& access) {
  en_sentence& sentence = *processor.sentence;
  const prompt_set& patterns = processor.patterns;
  if (patterns.player == nullptr || sentence.word_count == 0) return false;

  bounded_list<ppat_word, en_word_capacity> words;
  for (const en_word& word : std::span(sentence.words, sentence.word_count)) {
    if (word.is_pause()) continue;
    words.push_back({word.letters(), sentence.syllables[word.first_syllable].first_phone});
  }
  const uint16_t last = access.last_unit(&sentence);
  const std::optional<ppat_found> found = ppat_match(ctx, patterns.index, words, last);
  if (!found) return false;

  ppat_play(ctx, *patterns.player, *patterns.index, *found, access.first_unit(&sentence), last,
            [&](uint16_t from, uint16_t to) {
              const en_framed_range gap = ens_insert_breaks_around(sentence, from, to);
              // A comma's pause is a syllable of the word before it, and must be emitted with it.
              const bool at_comma = sentence.phones[gap.last_unit] == en_phone::comma_pause;
              emit_range(ctx, processor, access, gap.first_unit,
                         gap.last_unit + (at_comma ? 1 : 0));
              ens_remove_breaks_around(sentence, from, to, gap.inserted);
            });
  return true;
}

bool play_prompts(tts_context& ctx, en_processor& processor, unit_access& access) {
  if (!processor.module->prompt_tones || processor.prompts_expired) return false;
  processor.prompts_expired = ctx.instance->values.user_mode != processor.user_mode;
  return enm_match_sentence_prompt(ctx, processor.sentence_prompts, *processor.sentence) ||
         (ctx.ok() && enm_run_phrasing(ctx, processor, access));
}

}  // namespace

void enm_run_sentence(tts_context& ctx, en_processor& processor) {
  en_sentence& sentence = *processor.sentence;
  if (sentence.is_empty()) return;
  ens_close_sentence(sentence);
  ctx.instance->pending_output = english_output;
  ctx.mode = stage_mode::english;
  unit_access access = ens_unit_access(sentence, processor.module->voice);
  if (ctx.instance->emit_enabled && !play_prompts(ctx, processor, access)) {
    emit_chunks(ctx, processor, access);
  }
  ens_clear(sentence, processor.text);
}

}  // namespace tts
