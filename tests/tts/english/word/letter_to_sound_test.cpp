/*
 * Checks how English letters become phones and how vowels get their stress, both decided by trees
 * stored as bytes. Small trees, written by hand or by the pack_writer functions, are put into a
 * pack and walked with chosen feature values. The feature lists that lts_describe_letter and
 * lts_describe_vowel build are checked by themselves, because the trees in the later tests refer
 * to features by their place in those lists. Whole words then go through guess, and through the
 * two stress functions, which share one tree but report in different codes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "pack_writer/english/decision_tree.h"
#include "pack_writer/english/letter_trie.h"
#include "pack_writer/english/tree_learner.h"
#include "tests/tts/english/word/word_reader.h"
#include "tts/english/word/sound_features.h"

namespace tts {
namespace {

using pack_writer::parse_english_phones;
using pack_writer::tree_leaf;
using pack_writer::tree_node;
using pack_writer::tree_question;
using testing::ElementsAre;
using bytes = std::vector<uint8_t>;

// Trees of any purpose are put in the place of the stress tree, since lts_walk_tree takes
// whichever tree and features it is given.
pack_writer::pack with_stress_tree(std::string tree) {
  return pack_writer::base_pack().add(stress_tree_id, std::move(tree));
}

// The features are an ordered one, and those of 10, 2 and 4 values. The root is at offset 24.
lts_leaf walk(const bytes& nodes, const bytes& features, uint32_t wide = 0) {
  // The head is six 32-bit numbers: the wide flag, the feature count and the four domains. A
  // domain of 0 marks an ordered feature.
  word_reader reader(
      with_stress_tree(bytes_of<uint32_t>({wide, 4, 0, 10, 2, 4}) + bytes_of(nodes)));
  return lts_walk_tree(reader.context(), reader.model.stress_tree, features);
}

// A tree that asks only about ordered features needs no domains.
std::string ordered_tree(size_t features, const tree_node& root) {
  // The vector is filled with zeros, one for each feature, which declares them all as ordered.
  return write_decision_tree(std::vector<uint32_t>(features), root);
}

// Letters must be lower case, as they index letter_tree_ids from 'a'. The 12 is the length of the
// list that lts_describe_letter returns.
pack_writer::pack with_letter_trees(const std::vector<std::pair<char, tree_node>>& trees) {
  pack_writer::pack pack = pack_writer::base_pack();
  for (const auto& [letter, root] : trees) {
    pack.add(letter_tree_ids[letter - 'a'], ordered_tree(12, root));
  }
  return pack;
}

TEST(EnglishDecisionTree, DecidesEveryKindOfNode) {
  // Jumps hold an offset from the start of the tree. In "list and jump" the bytes 0, 31 lead to
  // the last byte, 24 + 7, so the values 3 and 9 give leaf 1. In "cycle" the jump leads back to
  // the root at 24, and the walk must still end, with leaf 0. Leaf 0 is also the answer for a
  // feature or a value beyond those declared, such as value 10 in a domain of 10.
  const struct {
    std::string_view name;
    bytes nodes;
    size_t feature;
    std::vector<std::pair<uint8_t, uint8_t>> leaf_by_value;
  } cases[] = {
      {"a leaf is no feature", {0xFF}, 0, {{0, 31}}},
      {"threshold", {0x20, 200, 0xC1, 0xE2}, 0, {{200, 2}, {201, 1}}},
      {"empty list", {0x01, 0xC1, 0xE2}, 1, {{0, 2}}},
      {"list and jump", {0x61, 3, 5, 9, 0, 31, 0xE2, 0xE1}, 1, {{3, 1}, {9, 1}, {4, 2}}},
      {"reversed list", {0x21, 3, 0xE1, 0xE2}, 1, {{3, 2}, {4, 1}}},
      {"bit set, never reversed", {0x81, 0x01, 0x02, 0xE1, 0xE2}, 1, {{0, 1}, {9, 1}, {1, 2}}},
      {"multi-way", {0xC3, 2, 0x03, 0xC1, 0, 0x06, 0xC2, 0xE3}, 3, {{1, 1}, {2, 2}, {3, 3}}},
      {"table", {0xA3, 0xC1, 0, 0, 31, 0xC3, 0xE4, 0xE2}, 3, {{0, 4}, {1, 1}, {2, 2}, {3, 3}}},
      {"table of two", {0xA2, 0xC1, 0xE2}, 2, {{0, 2}, {1, 1}}},
      {"reversed table", {0xA2, 0xE1, 0xE2}, 2, {{0, 1}, {1, 2}}},
      {"undeclared feature", {0x24, 0, 0xC1, 0xE2}, 0, {{0, 0}}},
      {"undeclared value", {0x21, 3, 0xC1, 0xE2}, 1, {{10, 0}}},
      {"cycle", {0x20, 0, 0, 24, 0xE2}, 0, {{1, 0}, {0, 2}}},
  };
  for (const auto& c : cases) {
    for (const auto& [value, leaf] : c.leaf_by_value) {
      // The features not under test stay 0.
      bytes features(4);
      features[c.feature] = value;
      // The plus turns the byte into an int, so that the message shows a number and not a
      // character.
      EXPECT_EQ(walk(c.nodes, features).value, leaf) << c.name << " at " << +value;
    }
  }
}

TEST(EnglishDecisionTree, OnlyAWideTreeHasSecondBytes) {
  // In a wide tree each leaf is followed by its second byte: 6 is above the threshold 5 and gives
  // 77, while 5 is not and gives 88. Without the flag the second value is 255.
  const bytes nodes{0x20, 5, 0xC1, 77, 0xE2, 88};
  EXPECT_EQ(walk(nodes, {6, 0, 0, 0}, 1).second, 77);
  EXPECT_EQ(walk(nodes, {5, 0, 0, 0}, 1).second, 88);
  EXPECT_EQ(walk(nodes, {6, 0, 0, 0}, 0).second, 255);
}

TEST(EnglishDecisionTree, AGrownTreeGivesItsExamplesBackAnywhereInAForest) {
  const std::vector<uint32_t> domains{0, 20, 5};
  std::vector<pack_writer::tree_example> examples;
  std::mt19937 random(3);
  for (int i = 0; i < 500; ++i) {
    // Values inside braces are evaluated from left to right, so a given seed always makes the same
    // examples. The remainders 20 and 5 keep the values inside the domains above.
    const bytes features{static_cast<uint8_t>(random() % 60), static_cast<uint8_t>(random() % 20),
                         static_cast<uint8_t>(random() % 5)};
    // The answer depends on the features alone, so no two examples contradict each other and a
    // tree can give them all back. For 50 and 7 it is 3 + 1 = 4; the third feature has no
    // influence.
    examples.push_back({features, static_cast<uint8_t>(features[0] / 16 + features[1] % 3)});
  }
  // The first tree answers 9, which no example does, so a walk that ignored the base would be
  // noticed.
  const std::string trees[] = {ordered_tree(3, tree_leaf(9)),
                               write_decision_tree(domains, grow_tree(domains, examples, 0))};
  const std::string forest = pack_writer::write_forest(trees);
  word_reader reader(with_stress_tree(forest));
  lts_tree& tree = reader.model.stress_tree;
  // A forest begins with the 32-bit offsets of its trees, so the second offset is at byte 4.
  const auto base = little_endian::load<uint32_t>(&forest[4]);
  // The two trees declare different domains, so the head of the second has to be read before it is
  // walked.
  lts_read_tree_head(reader.context(), tree, base);
  for (const auto& example : examples) {
    ASSERT_EQ(lts_walk_tree(reader.context(), tree, example.features, base).value, example.answer);
  }
}

TEST(EnglishDecisionTree, TheWriterRefusesATreeThatOutgrowsItsJumps) {
  tree_node tree = tree_leaf(0);
  // Each round puts the whole tree on both sides of a new question, which doubles it: 13 rounds
  // make 8192 leaves. One more doubling is too much for the jumps.
  for (int depth = 0; depth < 13; ++depth) tree = tree_question(0, {1}, tree, tree);
  EXPECT_NO_THROW(ordered_tree(1, tree));  // 32 KB
  EXPECT_THROW(ordered_tree(1, tree_question(0, {1}, tree, tree)), std::length_error);
}

TEST(LetterToSound, ALetterSeesItsNeighboursAndTheSoundsBeforeIt) {
  using namespace en_phone;
  // The first eight values are the four letters before and the four after, as numbers from a = 0,
  // with 26 for a place outside the word. The letter itself is not among them. The last four
  // values describe the sounds already given.
  lts_history history;
  EXPECT_THAT(lts_describe_letter("Xhazed", 0, history),
              ElementsAre(26, 26, 26, 26, 7, 0, 25, 4, 0, 0, 0, 0));
  // A letter with two sounds counts by its last one, so k s appears as s.
  history.add({k, s});
  EXPECT_THAT(lts_describe_letter("Xhazed", 1, history),
              ElementsAre(26, 26, 26, 23, 0, 25, 4, 3, 0, 0, s, s));
  history.add({ae});
  // A silent letter takes its place among the last three letters, but the twelfth value keeps the
  // last real sound, here still ae.
  history.add({silent});
  EXPECT_THAT(lts_describe_letter("Xahzed", 3, history),
              ElementsAre(26, 23, 0, 7, 4, 3, 26, 26, s, ae, silent, ae));
}

TEST(LetterToSound, EveryWordGetsPhones) {
  // These two are places in the list checked above: the nearest letter before and the nearest one
  // after.
  constexpr uint8_t previous_letter = 3;
  constexpr uint8_t next_letter = 4;
  constexpr uint8_t z = 25;
  // On an ordered feature a question asks whether the value is greater. Above 25 there is just 26,
  // no letter, so leaf 2 is reached when p has no neighbour on either side.
  const auto silent_unless_alone =
      tree_question(previous_letter, {z},
                    tree_question(next_letter, {z}, tree_leaf(2), tree_leaf(1)), tree_leaf(1));
  word_reader reader(with_letter_trees({{'e', tree_leaf(10)},
                                        {'h', tree_leaf(1)},
                                        {'p', silent_unless_alone},
                                        {'q', tree_leaf(31)},
                                        {'w', tree_leaf(1)}}));
  // In "pP" each letter has a neighbour and gets leaf 1, yet the word must still come out with a
  // phone. The empty word is the one case without phones.
  const struct {
    std::string_view letters, phones;
  } cases[] = {{"vv", "v v"}, {"FEw", "f y uw"}, {"ax", "aa k s"}, {"q", "k"},
               {"pP", "f"},   {"wh", "w hh"},    {"wwh", "w hh"},  {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(phone_text(reader.guess(c.letters)), c.phones) << c.letters;
  // A word with too many sounds fills the list to its capacity and stops there.
  EXPECT_EQ(reader.guess(std::string(100, 'x')).size(), lts_phones::capacity);
}

TEST(LetterToSound, AFailedReadGivesNoPhones) {
  word_reader reader(with_letter_trees({{'e', tree_leaf(1)}}), {.cached = false});
  // The very next read is the one that fails.
  reader.pack.failing_read = reader.pack.reads;
  EXPECT_TRUE(reader.guess("bed").empty());
  EXPECT_FALSE(reader.context().ok());
}

TEST(LetterToSound, AVowelSeesTheWordAroundIt) {
  using namespace en_phone;
  // The last value is the number of phones, 3 and then 7. The value at place 19 is the fourth
  // argument, 0 and then 3, which the stress tree below asks about.
  EXPECT_THAT(
      lts_describe_vowel(bytes{ax, g, ow}, 2, 2, 0, 3),
      ElementsAre(13, ax, g, ow, 0, 0, ax, g, ow, 0, 0, 0, ax, g, 0, 0, 0, 0, 0, 0, 3, 2, 3));
  EXPECT_THAT(
      lts_describe_vowel(bytes{b, ax, n, ae, n, ax, z}, 1, 3, 3, 3),
      ElementsAre(12, b, ax, n, ae, ae, n, ax, z, 0, 0, 0, 0, b, n, ae, n, ax, z, 3, 3, 3, 7));
}

// Secondary stress on the first syllable, primary after a secondary one, and otherwise none.
class StressTree : public testing::Test {
 protected:
  static constexpr uint8_t last_stress = 19;

  bytes in_sentence(const std::string& phones, const bytes& starts) {
    std::vector<en_syllable> syllables;
    // Each start is the index of a syllable's first phone; the stresses come back in the syllables
    // themselves.
    for (const uint8_t start : starts) syllables.emplace_back().first_phone = start;
    lts_predict_stress(reader.context(), reader.model.stress_tree, parse_english_phones(phones),
                       syllables);
    bytes stresses;
    for (const en_syllable& syllable : syllables) stresses.push_back(syllable.stress);
    return stresses;
  }

  bytes in_chinese(const std::string& phones, const bytes& starts) {
    bytes shared = parse_english_phones(phones);
    // This side takes phones in the shared numbering, so the English numbers are converted first.
    for (uint8_t& phone : shared) phone = en_to_shared_phone(phone);
    std::vector<cn_syllable> syllables;
    // The units start at 100 while the phones start at 0, so the syllable starts have to be taken
    // relative to the first one.
    for (const uint8_t start : starts) syllables.emplace_back().first_unit = 100 + start;
    lts_assign_stress(reader.context(), reader.model.stress_tree, shared, syllables);
    bytes stresses;
    for (const cn_syllable& syllable : syllables) stresses.push_back(syllable.tone);
    return stresses;
  }

  // Questions again ask for a greater value. The first syllable sees 3 and gets leaf 2, the next
  // sees 2 and gets leaf 1, and one after a primary stress sees 1 and gets leaf 0.
  word_reader reader{with_stress_tree(ordered_tree(
      23, tree_question(last_stress, {2}, tree_leaf(2),
                        tree_question(last_stress, {1}, tree_leaf(1), tree_leaf(0)))))};
};

TEST_F(StressTree, EachSideHasItsOwnCodes) {
  // The leaves 2, 1 and 0 come out as 9, 10 and 0 in a sentence, and as 3, 2 and 1 in Chinese. For
  // the single syllable of "k ae t" the tree would say secondary, but the expected codes 1 and 2
  // show that it is not followed there.
  EXPECT_THAT(in_sentence("b ax n ae n ax", {0, 2, 4}), ElementsAre(9, 10, 0));
  EXPECT_THAT(in_chinese("b ax n ae n ax", {0, 2, 4}), ElementsAre(3, 2, 1));
  EXPECT_THAT(in_sentence("k ae t", {0}), ElementsAre(1));
  EXPECT_THAT(in_chinese("k ae t", {0}), ElementsAre(2));
}

TEST_F(StressTree, IsNotAskedWithoutAVowelOrAboutAnOverlongWord) {
  // The second syllable, k t, has no vowel and stays 0, although the tree would give primary
  // stress after a secondary one.
  EXPECT_THAT(in_sentence("ae k t", {0, 1}), ElementsAre(9, 0));
  std::string phones;
  for (int i = 0; i < 32; ++i) phones += "ae ";
  // A word of 32 phones is still stressed, while one phone more leaves both syllables at 0, which
  // is none of the codes for a leaf.
  EXPECT_THAT(in_chinese(phones, {0, 1}), ElementsAre(3, 2));
  EXPECT_THAT(in_chinese(phones + "t", {0, 1}), ElementsAre(0, 0));
}

}  // namespace
}  // namespace tts
