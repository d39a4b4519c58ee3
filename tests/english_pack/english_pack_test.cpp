// The English readers on a real dictionary of a hundred thousand words.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <numeric>
#include <sstream>
#include <vector>

#include "english_pack/lexicon.h"
#include "pack_writer/english/letter_trie.h"
#include "tests/tts/english/word/word_reader.h"

namespace tts {
namespace {

using pack_writer::english_word;
using pack_writer::parse_english_phones;

// Finds the fewest phones to replace, insert or delete to turn a into b, keeping one row instead
// of a table. Before each phone of a, row[i] is the distance from the phones already read to the
// first i phones of b. For {1, 2} against {1, 3} the row goes 0 1 2, then 1 0 1, then 2 1 1, and
// its last entry, 1, is the answer.
size_t edit_distance(std::span<const uint8_t> a, std::span<const uint8_t> b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const uint8_t phone : a) {
    size_t diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i) {
      const size_t replaced = diagonal + (phone != b[i - 1] ? 1 : 0);
      // The exchange hands back the old row[i], which the next column needs as its diagonal; row[i
      // - 1] already belongs to the current phone.
      diagonal = std::exchange(row[i], std::min({replaced, row[i] + 1, row[i - 1] + 1}));
    }
  }
  return row.back();
}

struct score {
  size_t wrong = 0;
  size_t total = 0;

  void add(size_t errors, size_t count = 1) {
    wrong += errors;
    total += count;
  }

  // 3 wrong of 20 gives 85. The subtraction is unsigned, so wrong must not exceed total. With
  // nothing counted the result is NaN, which fails an EXPECT_GE.
  double percent_right(std::string_view of_what) const {
    const double percent = 100.0 * (total - wrong) / total;
    std::cout << percent << "% of " << total << ' ' << of_what << '\n';
    return percent;
  }
};

// A file that cannot be opened gives an empty string here, not an error.
std::string pack_bytes() {
  std::ostringstream bytes;
  bytes << std::ifstream(ENGLISH_PACK, std::ios::binary).rdbuf();
  return bytes.str();
}

class EnglishPack : public testing::Test {
 protected:
  // Words are picked by their position in the lexicon, so `words` must stay whole and in the order
  // read.
  std::vector<english_word> held_out() const {
    std::vector<english_word> tenth;
    for (size_t i = 0; i < words.size(); ++i) {
      if (english_pack::is_held_out(i)) tenth.push_back(words[i]);
    }
    return tenth;
  }

  const std::vector<english_word> words = english_pack::read_lexicon(ENGLISH_LEXICON);
  word_reader reader{pack_bytes()};
};

TEST_F(EnglishPack, WordsReadBackWithTheirPhonesAndPrimaryStress) {
  score phones;
  score stress;
  for (const english_word& word : words) {
    if (word.text.size() > 15) continue;
    const edict_word found = reader.look_up(word.text);
    // The stress has a letter for each syllable, so "nyn" gives 1. Without a 'y', find returns
    // npos, which the minimum turns into nowhere.
    const size_t primary = std::min<size_t>(word.stress.find('y'), edict_word::nowhere);
    phones.add(phone_text(found.phones) != word.phones ? 1 : 0);
    stress.add(found.primary != primary ? 1 : 0);
  }
  // Keeps a lexicon that was read only in part from passing on the percentage of a few words.
  EXPECT_GT(phones.total, 100000U);
  EXPECT_GE(phones.percent_right("words have their phones"), 98);
  EXPECT_GE(stress.percent_right("words have their primary stress"), 98);
}

// A phone too many counts as an error, like a wrong or a missing one.
TEST_F(EnglishPack, LetterTreesGuessThePhonesOfNewWords) {
  score phones;
  for (const english_word& word : held_out()) {
    const std::vector<uint8_t> expected = parse_english_phones(word.phones);
    // Errors are weighed against the phones expected, so a long word counts for more: one phone
    // too many in a word of five adds 1 to wrong and 5 to total.
    phones.add(edit_distance(reader.guess(word.text), expected), expected.size());
  }
  EXPECT_GE(phones.percent_right("phones are right"), 85);
}

// Half of all syllables are stressed, so a blind guess gets 50%.
TEST_F(EnglishPack, TheStressTreeGuessesTheStressOfNewWords) {
  score stress;
  for (const english_word& word : held_out()) {
    const std::vector<uint8_t> phones = parse_english_phones(word.phones);
    std::vector<en_syllable> syllables;
    for (size_t at = 0; at < phones.size(); ++at) {
      if (en_is_vowel(phones[at])) syllables.emplace_back().first_phone = at;
    }
    // A word of one syllable leaves little to guess. The sizes must agree because word.stress is
    // indexed by syllable below.
    if (syllables.size() < 2 || syllables.size() != word.stress.size()) continue;
    // The phones come from the lexicon, not from reader.guess, so that mistakes of the letter
    // trees do not count against the stress tree.
    lts_predict_stress(reader.context(), reader.model.stress_tree, phones, syllables);
    for (size_t i = 0; i < syllables.size(); ++i) {
      stress.add(en_is_stressed(syllables[i].stress) != (word.stress[i] == 'y') ? 1 : 0);
    }
  }
  EXPECT_GE(stress.percent_right("syllables have their stress"), 85);
}

TEST_F(EnglishPack, EnglishSentencesComeBackWithTheirSyllables) {
  ASSERT_EQ(reader.set(tts_param_language, 2), TTS_OK);
  EXPECT_THAT(reader.readings("happy morning"), testing::HasSubstr("((hh ae p)1) ((iy)0)"));
}

}  // namespace
}  // namespace tts
