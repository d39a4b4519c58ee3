// Keeps the word area at the end of its sentence.
#include "tts/chinese/sentence/sentence.h"

namespace tts {

namespace {

void clear_body(cn_sentence& sentence) {
  static_cast<cn_sentence_body&>(sentence) = {};
  sentence.syllable_count = cn_margin;
  sentence.phone_count = cn_margin;
  cnm_place_word_area(sentence);
}

}  // namespace

void cnm_clear_sentence(cn_sentence& sentence) {
  sentence.area = {};
  clear_body(sentence);
}

// The area is half of the record, and a commit has emptied it but for these.
void cnm_clear_committed_sentence(cn_sentence& sentence) {
  cn_word_area& area = sentence.area;
  area.flags[0] = 0;
  area.segment_kind = 0;
  area.last_piece_kind = 0;
  clear_body(sentence);
}

void cnm_place_word_area(cn_sentence& sentence) {
  cn_word_area& area = sentence.area;
  area.text = sentence.text + sentence.text_length;
  area.syllables = sentence.syllables + sentence.syllable_count;
  area.text_capacity = cn_text_capacity - sentence.text_length;
  area.syllable_capacity = cn_syllable_capacity - cn_margin - sentence.syllable_count;
  area.phone_capacity = cn_unit_capacity - cn_margin - sentence.phone_count;
}

}  // namespace tts
