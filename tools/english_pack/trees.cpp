#include "english_pack/trees.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "english_pack/alignment.h"
#include "pack_writer/english/letter_trie.h"
#include "pack_writer/english/tree_learner.h"
#include "tts/english/letters.h"
#include "tts/english/word/dictionary_format.h"
#include "tts/english/word/sound_features.h"
#include "tts/english/word/tree_format.h"

namespace english_pack {
namespace {

using namespace tts;
using pack_writer::english_word;
using examples = std::vector<pack_writer::tree_example>;

// The bits that a question must gain. With these, no tree uses a third of the room for its jumps.
constexpr double least_letter_gain = 4;
constexpr double least_stress_gain = 8;

// How many values each feature has.
constexpr uint32_t letters = lts_no_letter + 1;
constexpr uint32_t phones = en_phone::uw + 1;
constexpr uint32_t sounds = en_phone::silent + 1;
constexpr uint32_t vowels = phones - en_phone::el;
constexpr uint32_t stresses = lts_no_syllable + 1;
constexpr uint32_t length = tree_format::ordered;

// clang-format off
constexpr std::array letter_domains = {
    letters, letters, letters, letters,  letters, letters, letters, letters,
    sounds, sounds, sounds,  phones};
constexpr std::array stress_domains = {
    vowels,
    phones, phones, phones, phones,  phones, phones, phones, phones,
    phones, phones, phones, phones, phones,  phones, phones, phones, phones, phones,
    stresses, stresses,  length, length};
// clang-format on
static_assert(letter_domains.size() == lts_letter_features().size());
static_assert(stress_domains.size() == lts_stress_features().size());

std::string learn(std::span<const uint32_t> domains, examples from, double least_gain) {
  return write_decision_tree(domains, grow_tree(domains, std::move(from), least_gain));
}

void add_stress_examples(const english_word& word, examples& to) {
  const std::vector<uint8_t> said = pack_writer::parse_english_phones(word.phones);
  const size_t syllables = std::ranges::count_if(said, en_is_vowel);
  if (syllables < 2 || syllables != word.stress.size()) return;

  uint8_t last = lts_no_syllable;
  uint8_t before_last = lts_no_syllable;
  auto stress = word.stress.begin();
  for (size_t at = 0; at < said.size(); ++at) {
    if (!en_is_vowel(said[at])) continue;
    const auto features = lts_describe_vowel(said, at, syllables, last, before_last);
    before_last = last;
    last = *stress++ == dictionary_format::primary ? lts_primary : lts_unstressed;
    to.push_back({{features.begin(), features.end()}, last});
  }
}

}  // namespace

void add_letter_trees(std::span<const english_word> words, pack_writer::pack& pack) {
  std::array<examples, alphabet_size> by_letter;
  for (const aligned_word& word : align(words)) {
    lts_history history;
    for (size_t at = 0; at < word.letters.size(); ++at) {
      const size_t letter = en_letter_index(word.letters[at]);
      const auto features = lts_describe_letter(word.letters, at, history);
      by_letter[letter].push_back({{features.begin(), features.end()}, word.sounds[at]});
      history.add(lts_letter_sounds(letter)[word.sounds[at]]);
    }
  }
  for (size_t letter = 0; letter < alphabet_size; ++letter) {
    if (lts_letter_sounds(letter).size() == 1) continue;
    pack.add(letter_tree_ids[letter],
             learn(letter_domains, std::move(by_letter[letter]), least_letter_gain));
  }
}

void add_stress_tree(std::span<const english_word> words, pack_writer::pack& pack) {
  examples syllables;
  for (const english_word& word : words) add_stress_examples(word, syllables);
  pack.add(stress_tree_id, learn(stress_domains, std::move(syllables), least_stress_gain));
}

}  // namespace english_pack
