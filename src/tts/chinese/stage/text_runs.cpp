// Text is only taken when its syllables and phones are sure to fit, so no later pass has to cut it.
#include "tts/chinese/stage/text_runs.h"

#include <algorithm>

#include "tts/chinese/sentence/analysis.h"

namespace tts {
namespace {

constexpr size_t most_syllables_before_run = 212;

// The worst that a Latin letter can come to is a spelled W.
constexpr size_t syllables_per_letter = 2;
constexpr size_t phones_per_letter = 6;

// How many more bytes the open run can take.
size_t room_in_run(const cn_word_area& area) {
  const size_t analysable = area.run_kind == cn_run_kind::chinese
                                ? 2 * std::min(area.syllable_room(), area.phone_room() / 2)
                                : std::min(area.syllable_room() / syllables_per_letter,
                                           area.phone_room() / phones_per_letter);
  return std::min<size_t>(area.text_capacity - area.pending_bytes,
                          analysable - std::min(analysable, area.run().size()));
}

// Answers the bytes taken: all or none, except that an empty sentence takes what it can.
size_t cnm_collect_run(tts_context& ctx, cn_processor& processor, cn_run_kind kind,
                       std::string_view text) {
  cn_word_area& area = processor.sentence->area;
  const bool empty = cnm_is_empty(*processor.sentence);
  if (kind != area.run_kind) {
    cnm_end_run(ctx, processor.lexicon, area);
    area.run_kind = kind;
  }
  const size_t room = room_in_run(area);
  if (!ctx.ok() || (text.size() > room && !empty)) return 0;

  const size_t taken = std::min(text.size(), room);
  std::copy_n(text.data(), taken, area.text + area.pending_bytes);
  area.pending_bytes = static_cast<uint8_t>(area.pending_bytes + taken);
  return taken;
}

}  // namespace

bool cnm_ends_in_pinyin(const cn_sentence& sentence) {
  return sentence.syllable_count > cn_margin &&
         sentence.syllables[sentence.syllable_count - 1].text_offset == sentence.text_length;
}

void cnm_add_text_run(tts_context& ctx, cn_processor& processor, cn_run_kind kind,
                      std::string_view text) {
  const cn_sentence& sentence = *processor.sentence;
  // Text straight after a pinyin syllable would be reported with that syllable's reading.
  if (sentence.area.syllable_count > most_syllables_before_run || cnm_ends_in_pinyin(sentence)) {
    cnm_run_sentence(ctx, processor);
  }
  while (ctx.ok()) {
    text.remove_prefix(cnm_collect_run(ctx, processor, kind, text));
    if (text.empty() || !ctx.ok()) return;
    cnm_run_sentence(ctx, processor);
  }
}

}  // namespace tts
