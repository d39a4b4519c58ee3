// Most tags end the open run first, so that they act on syllables and not on text.
#include "tts/chinese/stage/inline_tags.h"

#include "gbk_literal.h"
#include "tts/chinese/sentence/analysis.h"
#include "tts/chinese/stage/given_readings.h"
#include "tts/core/normalise/normaliser.h"
#include "tts/core/runtime/instance.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// The head holds either a letter at byte 2 and its value at byte 3, or one two-byte sign in their
// place. A tag of 9 bytes thus has a reading of 9 - 4 - 2 = 3.
constexpr size_t head_size = 4;
constexpr size_t tail_size = 2;

void switch_mode(tts_context& ctx, cn_processor& processor, uint8_t mode) {
  tts_instance& instance = *ctx.instance;
  cn_lexicon& lexicon = processor.lexicon;
  instance.values.user_mode = mode;
  // Both modes are changed after the normaliser and dictionary have accepted the new one. If
  // either fails, they keep the old value and the caller is not notified.
  if (mode != lexicon.mode) {
    tn_select_language(ctx, *instance.normaliser, instance.mode_mask, mode);
    if (ctx.ok()) pdict_select(ctx, lexicon.domain, *lexicon.packs, mode);
    if (!ctx.ok()) return;
    lexicon.mode = mode;
    processor.module->mode = mode;
  }
  // The caller is told even if the mode is the one already in use, but not once the run has
  // another answer than TTS_OK.
  if (instance.notify != nullptr && instance.run_answer == TTS_OK) {
    tts_note_answer(ctx, instance.notify(instance.user_data, tts_param_user_mode, mode));
  }
}

void begin_segment(tts_context& ctx, cn_processor& processor, uint8_t mode) {
  cn_word_area& area = processor.sentence->area;
  // The last record is kept for the segment that ends the sentence.
  if (area.segment_count + 1U >= cn_segment_capacity) {
    cnm_end_run(ctx, processor.lexicon, area);
    return;
  }
  // The segment is closed under the old mode before the switch, since its text was written for
  // that. An unavailable mode still closes it.
  cnm_end_segment(ctx, processor.lexicon, area, processor.lexicon.mode);
  if (ctx.ok() && cnm_mode_is_available(ctx, mode)) switch_mode(ctx, processor, mode);
}

void stress_last_syllables(cn_word_area& area, int count) {
  // A count that reaches the first syllable marks nothing: of five syllables, 2 marks the last
  // two, but 5 marks none.
  if (count >= area.syllable_count) return;
  for (int i = 1; i <= count; ++i) area.syllables[area.syllable_count - i].stress_mark = 1;
}

// What has been gathered is analysed under the setting that it was written for.
void switch_prosody(tts_context& ctx, cn_processor& processor, uint8_t specified) {
  cn_sentence& sentence = *processor.sentence;
  cnm_analyse_sentence(ctx, processor.lexicon, sentence, processor.module->specified_prosody);
  if (!ctx.ok()) return;
  // The level is kept for the first real syllable of a later sentence, and clearing does not touch
  // it. An emptied sentence counts 2 syllables, so the index is then 0.
  sentence.saved_level = sentence.syllables[sentence.syllable_count - cn_margin].level;
  param_set(ctx, *processor.module->params, &param::prosody_marks, specified);
}

bool take_reading(cn_processor& processor, std::string_view tag) {
  // A shorter tag would make the length of the reading wrap.
  if (tag.size() < head_size + tail_size) return false;
  const uint16_t sign = gbk_code({tag.data() + 2, 2});
  const std::string_view reading(tag.data() + head_size, tag.size() - head_size - tail_size);
  cn_word_area& area = processor.sentence->area;
  // The run stays open here, because the reading belongs to a character still in it. The tag
  // counts as taken even if the reading is no syllable.
  if (area.run_kind == cn_run_kind::chinese && (sign == u'＝'_gbk || sign == u'＋'_gbk)) {
    cnm_read_pinyin_input(processor.lexicon.characters.kind, area, reading, sign == u'＋'_gbk);
    return true;
  }
  // Without an open run the reading goes to the last finished word; an open Latin run refuses it.
  if (area.run_kind != cn_run_kind::none || sign != u'＝'_gbk) return false;
  cnm_respell_last_word(area, reading);
  return true;
}

}  // namespace

bool cnm_take_tag(tts_context& ctx, cn_processor& processor, std::string_view tag) {
  if (tag.size() < head_size - 1) return false;
  // A tag without a value acts as if it had 0.
  const char value = tag.size() >= head_size ? tag[3] : '0';
  cn_word_area& area = processor.sentence->area;
  switch (tag[2]) {
    case 'k':
      // The low four bits of a digit are its value: '3' is 0x33 and gives 3.
      begin_segment(ctx, processor, value & 0xF);
      return true;
    case 'q':
      // The run must end first, or its text would have no syllables to stress.
      cnm_end_run(ctx, processor.lexicon, area);
      stress_last_syllables(area, static_cast<uint8_t>(value) - '0');
      return true;
    case 'r':
      cnm_end_run(ctx, processor.lexicon, area);
      return true;
    case 'w':
      param_set(ctx, *processor.module->params, &param::disable_l3, 0);
      return true;
    case 'z':
      switch_prosody(ctx, processor, value & 0xF);
      return true;
    default:
      return take_reading(processor, tag);
  }
}

}  // namespace tts
