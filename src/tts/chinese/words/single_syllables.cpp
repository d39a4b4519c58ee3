// Joins words of one character into pairs. A character's weight says how often it stands alone.
#include "gbk_literal.h"
#include "tts/chinese/words/prosodic_words.h"
#include "tts/chinese/words/readings.h"

namespace tts {
namespace {

// Joins two neighbouring single characters into one word when the product of their weights is at
// most this limit. A character missing from the table weighs 0, so it joins with any single
// neighbour if the levels allow.
constexpr uint16_t heaviest_pair = 999;

constexpr struct {
  uint16_t character;
  uint16_t weight;
} character_weights[] = {{u'啊'_gbk, 1},   {u'阿'_gbk, 3}, {u'挨'_gbk, 1},
                         {u'唉'_gbk, 1},   {u'爱'_gbk, 7}, {u'把'_gbk, 128},
                         {u'被'_gbk, 156}, {u'鹭'_gbk, 1}, {u'箐'_gbk, 1}};

bool is_single(const cn_word_area& area, size_t at) {
  return cn_is_chinese(area, at) && area.word_codes[at] == 1;
}

}  // namespace

uint16_t cnlex_pair_search(uint16_t character) {
  for (const auto& row : character_weights) {
    if (row.character == character) return row.weight;
  }
  return 0;
}

void cnlex_merge_syllables(cn_word_area& area) {
  for (size_t at = 0; at + 1 < area.syllable_count; ++at) {
    if (!is_single(area, at) || !is_single(area, at + 1) ||
        area.syllables[at].level != cn_level_word) {
      continue;
    }
    // 爱 and 把 give 7 * 128 = 896 and are joined; 把 and 被 give 128 * 156 = 19968 and stay apart.
    // The product must fit in 16 bits, which holds while weights stay below 256.
    const auto weight = static_cast<uint16_t>(cnlex_pair_search(cn_character(area, at)) *
                                              cnlex_pair_search(cn_character(area, at + 1)));
    if (weight > heaviest_pair) continue;
    cn_write_word(area.word_codes, at, 2, 2);
    cn_set_level(area, at + 1, cn_level_none);
  }
}

}  // namespace tts
