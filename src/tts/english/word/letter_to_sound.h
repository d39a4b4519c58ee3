// Guesses the phones and the stress of a word from its letters, with a decision tree for each
// letter and one for stress. Without the trees every letter has its first sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "tts/chinese/sentence/sentence.h"
#include "tts/english/bounded_list.h"
#include "tts/english/letters.h"
#include "tts/english/syllable.h"
#include "tts/english/word/decision_tree.h"

namespace tts {

struct lts_model {
  lts_tree stress_tree;
  lts_tree letter_trees[alphabet_size];
};

// Further letters are not read. A letter gives two phones at most.
inline constexpr size_t lts_max_letters = 32;
using lts_phones = bounded_list<uint8_t, 2 * lts_max_letters>;

void lts_open(tts_context& ctx, lts_model& model, const pack_table* packs);
void lts_close(tts_context& ctx, lts_model& model);

// A word of at least one letter gets at least one phone, unless the context fails.
lts_phones lts_letters_to_phones(tts_context& ctx, const lts_model& model,
                                 std::string_view letters);

// Give stress to the syllables of one word: in an English sentence, where they count their first
// phones from the word's, and inside Chinese text, where the phones are in the shared code and
// begin at the first syllable's first unit.
void lts_predict_stress(tts_context& ctx, const lts_tree& stress_tree,
                        std::span<const uint8_t> phones, std::span<en_syllable> syllables);
void lts_assign_stress(tts_context& ctx, const lts_tree& stress_tree,
                       std::span<const uint8_t> phones, std::span<cn_syllable> syllables);

}  // namespace tts
