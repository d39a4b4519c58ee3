// The letter-context rules, which no stage runs, on a word area of the test's own.
#include "tts/english/latin/letter_context.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "little_endian.h"
#include "pack_writer/english/letter_context.h"
#include "pack_writer/pack.h"
#include "tests/tts/test_engine.h"
#include "tts/chinese/tables/phones.h"
#include "tts/english/latin/syllables.h"
#include "tts/english/phones.h"

namespace tts {
namespace {

using pack_writer::tree_leaf;
using pack_writer::tree_question;
using namespace std::string_literals;

// Runs the rules in the order they depend on: letters to phones, phones to syllables, then stress
// for those syllables, all in one sentence's area. The destructor's body closes the reader while
// engine_, which it needs, still exists.
class rule_reader {
 public:
  explicit rule_reader(const std::string& rules)
      : engine_(pack_writer::base_pack().add(letter_context_rules_id, rules).bytes()) {
    enw_open_letter_rules(ctx(), reader, engine_.handle()->packs);
    cnm_clear_sentence(sentence);
  }
  ~rule_reader() { enw_close_letter_rules(ctx(), reader); }

  tts_context& ctx() { return engine_.context(); }

  std::string phones(std::string_view letters) {
    std::string names;
    const size_t count = enw_letters_to_phones(ctx(), reader, sentence.area, letters);
    for (size_t i = 0; i < count; ++i) (names += ' ') += phn_name(sentence.area.phones[i]);
    return names.erase(0, 1);
  }

  std::vector<int> stresses(std::string_view letters) {
    const size_t count = enw_letters_to_phones(ctx(), reader, sentence.area, letters);
    // Sized by the number of syllables; the loop below replaces the zeros by the stress codes.
    std::vector<int> codes(enw_syllabify_phones(sentence.area, 0, 0, count, {}));
    enw_assign_stress(ctx(), reader, sentence.area, count, codes.size());
    for (size_t i = 0; i < codes.size(); ++i) codes[i] = sentence.area.syllables[i].tone;
    return codes;
  }

  enw_reader reader;
  cn_sentence sentence{};

 private:
  test_engine engine_;
};

// c is "s" before e or i and otherwise "k"; a last e is silent; "aa" draws the stress.
std::string small_rules() {
  // Positions in the context that the trees ask about. The letter value 26, one past z, means that
  // no letter follows, which is how the tree of e knows the end of a word.
  constexpr uint8_t next_letter = 4;
  constexpr uint8_t vowel = 11;
  return pack_writer::write_letter_context_rules(
      {{'c', tree_question(next_letter, {'e' - 'a', 'i' - 'a'}, tree_leaf(0), tree_leaf(1))},
       {'e', tree_question(next_letter, {26}, tree_leaf(8), tree_leaf(1))}},
      tree_question(vowel, {enw_phone_class(en_phone::aa)}, tree_leaf(200), tree_leaf(10)));
}

TEST(LetterContext, NeighboursChooseSoundsAndTheHighestValueTakesTheStress) {
  rule_reader rules(small_rules());
  // The first c stands before a and the second before t, so both are k. The third stands before e
  // and is s, and the last e adds no phone.
  EXPECT_EQ(rules.phones("Cactice"), "k aa k t ih s");
  EXPECT_EQ(rules.phones("ex"), "eh k s");
  // The syllables score 10, 200 and 200, and the earlier of the two highest takes the stress. So
  // does the first of 10 and 10 in "bidi".
  EXPECT_THAT(rules.stresses("bidada"),
              testing::ElementsAre(cn_stress_none, cn_stress_primary, cn_stress_none));
  EXPECT_THAT(rules.stresses("bidi"), testing::ElementsAre(cn_stress_primary, cn_stress_none));

  // Of the phones k s k s, only the three that fit are written.
  rules.sentence.area.phone_capacity = 3;
  EXPECT_EQ(rules.phones("xx"), "k s k");
}

TEST(LetterContext, ReadsHandWrittenNodes) {
  // 27 offsets of 4 bytes, so tree 0 starts at 108. Its question of 7 bytes and two leaves of 2
  // put tree 1 at 119.
  std::string bytes(27 * 4, '\0');
  little_endian::store<uint32_t>(&bytes[0], 108);
  little_endian::store<uint32_t>(&bytes[4], 119);
  bytes +=
      "\x30\x00\x02\x00\x00\x09\x00"s  // Is the letter before j? If not, 9 bytes on.
      "\xF5\x21"
      "\xF0\x21"
      "\x00\x00\x00\x00\x00\x00\x00"s;  // A node that jumps to itself.
  rule_reader rules(bytes);
  // j takes the first leaf and k the second, where the answer 0 comes with 0x21 inverted, 0xDE.
  // The walk through the looping node must still end, with 0 for both.
  const struct {
    size_t tree;
    char before;
    int answer, value;
  } cases[] = {{0, 'j', 5, 0x21}, {0, 'k', 0, 0xDE}, {1, 'j', 0, 0}};
  for (const auto& c : cases) {
    const enw_context context{0, 0, 0, static_cast<uint8_t>(c.before - 'a')};
    uint8_t value = 0;
    EXPECT_EQ(
        enw_walk_letter_rules(rules.ctx(), *rules.reader.letter_rules, c.tree, context, &value),
        c.answer);
    EXPECT_EQ(value, c.value);
  }
}

}  // namespace
}  // namespace tts
