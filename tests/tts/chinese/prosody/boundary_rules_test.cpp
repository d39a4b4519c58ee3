// Conditions one by one, the contest between rules, and trees that lead nowhere.
#include "tts/chinese/prosody/boundary_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "gbk_literal.h"
#include "little_endian.h"
#include "pack_writer/chinese/boundary_rules.h"
#include "tests/tts/chinese/prosody/model_rig.h"

namespace tts {
namespace {

using namespace std::string_literals;
using pack_writer::boundary_condition;
using pack_writer::boundary_rule;
using pack_writer::write_boundary_rules;
using enum brt_feature;
using enum brt_comparison;

// `outside` is 1 for a place within the sentence and 0 beyond it. At distance 0 a rule looks at
// its own position, which is within.
const boundary_condition always{0, outside, equal, 1};

// Units of one syllable each, whose part of speech and digit are their index.
brt_context single_words(size_t count) {
  brt_context rules;
  rules.language = brt_english;
  rules.unit_count = count;
  for (size_t i = 0; i < count; ++i) {
    rules.units[i].kind = brt_english;
    // Giving each unit its own number lets a condition pick out one position, as `at_unit` does.
    rules.units[i].pos = rules.units[i].digit = static_cast<uint8_t>(i);
    brt_set_word(rules, i, 1);
  }
  return rules;
}

// The final flag makes it a test of the unit itself rather than of the word it is in. Digits are
// compared as text, so keep the index to one digit.
boundary_condition at_unit(uint8_t index) {
  return {0, digit_text, same_text, 0, std::to_string(index), true};
}

// Three units of margin, then "the" 3, "ta-ble" 4 and 5, "is" 6, and a Chinese syllable 7.
brt_context the_table_is() {
  // These are static because the context that is returned keeps pointers to them.
  static constexpr uint8_t phones[] = {20, 30, 7, 31, 3, 22, 33, 15};
  static constexpr char text[] = "the table is";
  brt_context rules = single_words(8);
  rules.phones = phones;
  // Without this, unit 1 would have the digit 1 as well and answer to the conditions meant for
  // "ta".
  rules.units[1].digit = rules.units[2].digit = 0;
  rules.units[3] = {text, 3, 'd', brt_english, 0, 0};
  // The first syllable carries the text, length and part of speech of the whole word. The second
  // has length 0, and its text pointer is at "ble". Phones are given by their start: 0, 2, 4 and
  // 6, with two to a syllable, and the 8 of the last unit is the end of the list.
  rules.units[4] = {text + 4, 5, 'n', brt_english, 1, 2};
  rules.units[5] = {text + 6, 0, 0, brt_english, 0, 4};
  rules.units[6] = {text + 10, 2, 'v', brt_english, 0, 6};
  rules.units[7] = {.kind = brt_chinese, .first_phone = 8};
  for (const size_t first : {3, 6, 7}) brt_set_word(rules, first, 1);
  // Replaces the two words of one unit that `single_words` has made of "ta" and "ble".
  brt_set_word(rules, 4, 2);
  return rules;
}

// A '1' for each position at which the condition holds.
std::string truth(const boundary_condition& condition, brt_context rules) {
  // The one rule has score 9, so a result of 9 means that its condition held. The context is a
  // copy, and the caller's is left as it was.
  const std::string bytes = write_boundary_rules({{condition, 9}});
  model_rig rig(bytes);
  std::string answers;
  for (size_t position = 0; position < rules.unit_count; ++position) {
    // Answers are remembered for one position. Without the reset, an answer from the position
    // before could be taken for this one.
    std::ranges::fill(rules.memo, brt_memo::unknown);
    answers += brt_eval_roots(rig.ctx, rig.stream, rules, position, bytes) == 9 ? '1' : '.';
  }
  return answers;
}

// The lengths of the words after the margin.
std::string words_after(const std::string& bytes, brt_context& rules) {
  // Works on the caller's context, which therefore keeps the new words and the list of applied
  // rules for later checks.
  model_rig rig(bytes);
  brt_apply_rules(rig.ctx, rig.stream, rules);
  if (!rig.ctx.ok()) return "failed";
  std::string lengths;
  for (size_t at = brt_first_position; at < rules.unit_count; ++at) {
    // Just the first unit of a word has a positive length, so units 3 to 6 with the last two
    // joined give "112".
    if (rules.units[at].word > 0) lengths += std::to_string(rules.units[at].word);
  }
  return lengths;
}

TEST(BoundaryRules, ConditionsAskWhatTheyName) {
  // Positions 0 to 2 are the margin, 3 is "the", 4 and 5 are "table", 6 is "is" and 7 is Chinese.
  // Distances count units, and a plain test then asks about the word around the unit it arrives
  // at: the next group has length 2 seen from 3 and from 4. Unit tests ask about the syllable, so
  // "bl" holds at 5 alone. Comparisons that do not suit a feature, and unknown features, hold
  // nowhere.
  const struct {
    boundary_condition condition;
    std::string_view holds;
  } cases[] = {{{0, word_length, equal, 2}, "....11.."},
               {{0, word_length, less, 2}, "1111..1."},
               {{-2, word_length, greater, 0}, "..111111"},
               {{0, word_length, in_list, 2}, "........"},
               {{1, group_length, equal, 2}, "...11..."},
               {{-2, outside, equal, 0}, "11......"},
               {{2, outside, equal, 0}, "......11"},
               {{0, length_to_word_end, equal, 2}, "....1..."},
               {{0, same_group, equal, 1}, "....1..."},
               {{-1, same_group, differs, 0}, "11111.11"},
               {{0, last_phone, is_vowel, 1}, "...1...."},
               {{0, last_phone, equal, 22}, "....11.."},
               {{0, first_phone, is_vowel, 1}, "......1."},
               {{0, first_phone, less, 20}, "....11.."},
               {{0, pos, equal, 'n'}, "....11.."},
               {{0, pos, differs, 'n'}, "1111..1."},
               {{0, group_code, equal, 2}, "....11.."},
               {{0, pos_text, in_list, 0, "dv"}, "...1..1."},
               {{0, group_code_text, same_text, 0, "\2"}, "....11.."},
               {{0, word_text, in_list, 0, ";tab;is;there;th"}, "......1."},
               {{0, word_text, not_in_list, 0, ";the;is;"}, "111.11.."},
               {{0, word_text, not_in_list, 0, "this"}, "...111.."},
               {{0, word_text, holds_item, 0, "xab;he;is"}, "...111.."},
               {{0, word_text, holds_item, 0, "s"}, "......1."},
               {{0, word_text, lacks, 0, "e"}, "111...1."},
               {{0, word_text, other_text, 0, "table"}, "1111..1."},
               {{0, word_text, equal, 0, "table"}, "........"},
               {{0, first_character, same_text, 0, "ta"}, "....11.."},
               {{0, digit_text, same_text, 0, "1"}, "....11.."},
               {{0, brt_feature{3}, equal, 1}, "........"},
               {{0, brt_feature{17}, equal, 1}, "........"},

               // Unit tests.
               {{0, word_length, equal, 1, "", true}, "1111111."},
               {{0, group_length, less, 1, "", true}, "........"},
               {{0, stressed_length, equal, 1, "", true}, "....1..."},
               {{-4, stressed_length, equal, 0, "", true}, "11111111"},
               {{-7, outside, equal, 0, "", true}, ".111111."},
               {{2, outside, equal, 0, "", true}, "......11"},
               {{0, pos, equal, 'n', "", true}, "....11.."},
               {{0, pos_text, in_list, 0, "abcefghijklmopv", true}, "......1."},
               {{0, word_text, same_text, 0, "bl", true}, ".....1.."},
               {{-1, digit_text, same_text, 0, "1", true}, ".....1.."},
               {{0, first_character, same_text, 0, "ta", true}, "........"}};
  for (const auto& c : cases) {
    EXPECT_EQ(truth(c.condition, the_table_is()), c.holds) << "case " << &c - cases;
  }
}

TEST(BoundaryRules, ChineseHasGroupsAndParticles) {
  const std::string_view text = "好的目的"_gbk;
  // The first unit of a group has its length, and the others count back to it.
  const int8_t groups[] = {4, -1, -2, -3};
  brt_context rules;
  rules.language = brt_chinese;
  rules.unit_count = 4;
  rules.groups = groups;
  for (size_t i = 0; i < 4; ++i) {
    const uint8_t tones[] = {3, 5, 4, 4};
    rules.units[i] = {text.data() + 2 * i, 4, 0, brt_chinese, tones[i]};
  }
  brt_set_word(rules, 0, 2);
  brt_set_word(rules, 2, 2);
  // 的 with tone 5 is unstressed, which leaves 好的 with one stressed syllable. In 目的 it has tone 4
  // and counts, so the length there is 2.
  EXPECT_EQ(truth({0, stressed_length, equal, 1}, rules), "11..");
  EXPECT_EQ(truth({0, group_length, equal, 4}, rules), "1111");
  // Chinese units have no phones here, and a question about one fails even where any number would
  // pass.
  EXPECT_EQ(truth({0, first_phone, less, 99}, rules), "....");
}

TEST(BoundaryRules, ReadsBytesWrittenByHand) {
  // The first number says that the roots begin at 14, after two conditions of five bytes. There is
  // one root, at 22. At position 5 its condition holds, and its child at 29 finds a 4 in the unit
  // before. The joins after 4 and after 5 make one word of units 4 to 6, between 3 and 7: "131".
  const std::string bytes =
      "\x0E\0\0\0"
      "\x00\x00\x0A\x30\x05"  // at 4: the part of speech is 5
      "\xC8\x81\x0A\x30\x04"  // at 9: that of the unit before is 4
      "\x01\0\0\0\x16\0\0\0"
      "\x04\x40\x01\x1D\0\0\0"            // at 22: one child
      "\x09\x80\x07\0\0\0\x02\x85\x01"s;  // at 29: scores 7, joins after -1 and 0
  brt_context rules = single_words(8);
  EXPECT_EQ(words_after(bytes, rules), "131");
}

TEST(BoundaryRules, WinnersVoteInTheOrderOfTheirScores) {
  const boundary_condition long_word{0, word_length, equal, 2};
  // The words are those of units 3 to 6. True votes to join a unit to the next and false to part
  // them: two against one join, one against one leaves them apart. At one position a score wins
  // once, so the second of two equal rules is dropped. Rules are tried again after a join:
  // `long_word` with score 5 then holds at 4 and joins 5 to 6, giving "22". With score 6 it comes
  // too late, as a 5 has already been applied. Votes beyond the sentence do nothing.
  const struct {
    std::vector<boundary_rule> roots;
    std::string_view words;
  } cases[] = {
      {{}, "1111"},
      {{{at_unit(3), 5, {{0, true}}}}, "211"},
      {{{at_unit(2), 5, {{1, true}}}}, "1111"},  // no rule is tried in the margin
      {{{at_unit(3), 0, {}, {{at_unit(4), 9, {{0, true}}}, {always, 5, {{2, true}}}}}}, "112"},
      {{{at_unit(3), 5, {{0, true}, {0, true}}}, {at_unit(4), 4, {{-1, false}}}}, "211"},
      {{{at_unit(3), 5, {{0, true}}}, {at_unit(5), 4, {{-2, false}}}}, "1111"},
      {{{at_unit(3), 5, {{0, true}}}, {at_unit(3), 5, {{1, true}}}}, "211"},
      {{{at_unit(3), 5, {{0, true}}}, {long_word, 5, {{1, true}}}}, "22"},
      {{{at_unit(3), 5, {{0, true}}}, {long_word, 6, {{1, true}}}}, "211"},
      {{{at_unit(6), 5, {{0, true}, {1, true}, {31, false}, {-7, true}, {-1, true}}}}, "112"}};
  for (const auto& c : cases) {
    brt_context rules = single_words(7);
    EXPECT_EQ(words_after(write_boundary_rules(c.roots), rules), c.words) << "case " << &c - cases;
  }
}

TEST(BoundaryRules, StopsAfterFiftyWinners) {
  // Positions 3 to 55 make 53 candidates of equal score. The first fifty, 3 to 52, each join their
  // unit to the next, which makes a word of 51 units from 3 to 53. Units 54 and 55 remain single:
  // "51", "1", "1".
  brt_context rules = single_words(56);
  EXPECT_EQ(words_after(write_boundary_rules({{always, 5, {{0, true}}}}), rules), "5111");
}

// Without votes the words stay as they are. So every rule that holds is
// applied, best first, unless one of its score has been at its position.
TEST(BoundaryRules, AgreesWithTryingEveryRule) {
  std::mt19937 random(150);
  const auto draw = [&](unsigned limit) { return static_cast<uint8_t>(random() % limit); };
  // Distances run from -1 to 1 and scores from 0 to 5. Just three parts of speech are used, so
  // that conditions hold and fail often.
  const auto node = [&] { return boundary_rule{{draw(3) - 1, pos, differs, draw(3)}, draw(6)}; };
  for (int round = 0; round < 200; ++round) {
    brt_context rules = single_words(5 + draw(6));
    for (size_t i = 0; i < rules.unit_count; ++i) rules.units[i].pos = draw(3);
    std::vector<boundary_rule> roots{node(), node()};
    for (boundary_rule& root : roots) root.children = {node(), node()};

    // Negated scores put the best first and, among equals, the lowest position. Being a set, it
    // also drops a second rule with the same score and position. At most seven positions with five
    // scores give 35 winners, well short of the limit of fifty.
    std::set<std::pair<int, size_t>> expected;
    for (size_t at = brt_first_position; at < rules.unit_count; ++at) {
      const auto fires = [&](const boundary_rule& rule) {
        // Positions start at 3, so a distance of -1 stays within the array. A distance of 1 can
        // reach one past the last unit, where the condition fails.
        const size_t unit = at + rule.condition.distance;
        if (unit == rules.unit_count || rules.units[unit].pos == rule.condition.operand)
          return false;
        // A rule of score 0 does not win, but it still opens the way to its children, hence the
        // true below.
        if (rule.score != 0) expected.insert({-static_cast<int>(rule.score), at});
        return true;
      };
      for (const boundary_rule& root : roots) {
        // Children are tried once their root holds, whatever its score. They have none of their
        // own, so the result of `fires` is not needed here.
        if (fires(root)) std::ranges::for_each(root.children, fires);
      }
    }
    words_after(write_boundary_rules(roots), rules);
    std::vector<std::pair<int, size_t>> applied;
    for (const brt_winner& winner : std::span(rules.applied, rules.applied_count)) {
      applied.emplace_back(-static_cast<int>(winner.score), winner.position);
    }
    ASSERT_EQ(applied, std::vector(expected.begin(), expected.end())) << round;
  }
}

// True nodes without a score, each of which has all of them as its children.
std::string tangle(uint32_t nodes) {
  // One condition at 4, the root count at 8, the first node at 16. A node takes 3 bytes and 4 for
  // each child, so three nodes are at 16, 31 and 46. The number of nodes is stored in one byte.
  std::string bytes = "\x08\0\0\0\0\0\x05\x31\x01\0\0\0\x10\0\0\0"s;
  for (uint32_t i = 0; i < nodes; ++i) {
    bytes += "\x04\x40"s + static_cast<char>(nodes);
    for (uint32_t k = 0; k < nodes; ++k)
      little_endian::append<uint32_t>(bytes, 16 + k * (3 + 4 * nodes));
  }
  return bytes;
}

TEST(BoundaryRules, DamagedTreesComeToAnEnd) {
  brt_context rules = single_words(6);
  EXPECT_EQ(words_after(tangle(3), rules), "111");
  // Forty nodes that lead to each other open far more paths than three, and the walk must end in
  // an error rather than go on.
  EXPECT_EQ(words_after(tangle(40), rules), "failed");
  // The data ends right after the count, so there are no roots to read; that is no error, and the
  // words stay as they are.
  EXPECT_EQ(words_after("\x04\0\0\0\xE8\x03\0\0"s, rules), "111") << "a thousand roots";

  const std::string bytes = write_boundary_rules(
      {{{0, word_text, in_list, 0, ";the;table;stands;"}, 4, {{0, true}}, {{always, 3, {{1}}}}},
       {{1, last_phone, is_vowel, 0}, 0, {}, {{{-1, stressed_length, less, 3}, 2, {{-1, true}}}}}});
  for_each_damaged(bytes, [](model_rig& rig) {
    // A fresh sentence for each damaged copy, since the rules change it.
    brt_context sentence = the_table_is();
    brt_apply_rules(rig.ctx, rig.stream, sentence);
    // Damaged rules may join or part units in unforeseen ways, but the last unit must still close
    // a word.
    EXPECT_TRUE(sentence.units[7].ends_word());
  });
  // A vote can be at most 31 units away, the distance used in an earlier test; 32 is refused when
  // writing.
  EXPECT_THROW(write_boundary_rules({{always, 1, {{32}}}}), std::invalid_argument);
}

}  // namespace
}  // namespace tts
