// The boundary pass, and the passes that the stage offers: phrases, accents and weak forms.
#include <gtest/gtest.h>

#include "pack_writer/chinese/boundary_rules.h"
#include "pack_writer/english/decision_tree.h"
#include "pack_writer/english/dictionary.h"
#include "pack_writer/english/sentence_models.h"
#include "tests/tts/chinese/prosody/model_rig.h"
#include "tests/tts/english/english_engine.h"
#include "tests/tts/english/sentence_rig.h"
#include "tts/english/prosody/boundary_pass.h"
#include "tts/english/prosody/weak_forms.h"

namespace tts {
namespace {

using namespace pack_writer;

std::vector<int> prosodic_starts(const en_sentence& sentence) {
  // One more than the count, since the entry after the last start is the end. Syllables are
  // numbered after the margin, so the first is 3.
  return {sentence.prosodic_starts, sentence.prosodic_starts + sentence.prosodic_word_count + 1};
}

built_sentence ruled(std::string_view text, const std::vector<boundary_rule>& rules,
                     bool skip = false) {
  built_sentence sentence(text);
  model_rig rig(write_boundary_rules(rules));
  ena_apply_boundary_rules(rig.ctx, &rig.stream, sentence, skip);
  EXPECT_TRUE(rig.ctx.ok());
  return sentence;
}

// Joins the syllables of the words that begin with these two letters to whatever follows.
boundary_rule join_after(const std::string& letters) {
  return {
      {0, brt_feature::word_text, brt_comparison::same_text, 0, letters, true}, 10, {{0, true}}};
}

TEST(EnglishBoundaries, FollowTheWordsWhenNoRuleFires) {
  // "salad" is 3 and 4, "dog" 5 and "it" 6, and 7 is the end. The rule on the next line names
  // letters with which no word here begins.
  EXPECT_EQ(prosodic_starts(ruled("salad dog# it", {})), (std::vector{3, 5, 6, 7}));
  EXPECT_EQ(prosodic_starts(ruled("salad dog it", {join_after("ca")})), (std::vector{3, 5, 6, 7}));

  // By the levels alone, a comma begins no prosodic word.
  EXPECT_EQ(prosodic_starts(ruled("dog, bit it", {join_after("bi")}, true)),
            (std::vector{3, 6, 7}));
}

TEST(EnglishBoundaries, AJoinedWordMayTakeTheConsonantBeforeIt) {
  // '.' stands inside a prosodic word and '|' between two. When words are joined, a final t or n
  // moves over to a vowel or a y; t stays before the t of Tom, and ng stays where it is.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"bit it up", "b ih . t ih t | uh p"},
      {"bit Tom", "b ih t . t ah m"},
      {"bit U", "b ih . t y uw"},
      {"bit[=bin] U", "b ih n . y uw"},
      {"bit[=bi\xC0] it", "b ih ng . ih t"},
      {"bit[=bi] it", "b ih . ih t"},
      {"bit[=t] it", "t . ih t"},  // A syllable keeps its only phone.
      {"it bit", "ih t | b ih t"}};
  for (const auto& [text, sounds] : cases) {
    EXPECT_EQ(sounds_of(ruled(text, {join_after("bi")})), sounds);
  }
  const built_sentence joined = ruled("bit it up", {join_after("bi")});
  EXPECT_EQ(prosodic_starts(joined), (std::vector{3, 5, 6}));
  // "it" at 4 now continues a prosodic word and becomes light, while "up" at 5 stands alone and
  // keeps the stress of a monosyllable.
  EXPECT_EQ(joined.syllables[4].stress, en_stress::light);
  EXPECT_EQ(joined.syllables[5].stress, en_stress::monosyllable);

  // The last word belongs to a prosodic word whatever the votes say.
  EXPECT_EQ(prosodic_starts(ruled("it bit", {join_after("bi")})), (std::vector{3, 4, 5}));
}

TEST(EnglishBoundaries, RulesSeeTagsAndCanPartAWord) {
  const boundary_rule part_names{
      {0, brt_feature::pos, brt_comparison::equal, en_tag::nnp}, 10, {{0, false}}};
  // TV is tagged nnp, so the rule parts T at 5 from V at 6, although they belong to one word.
  EXPECT_EQ(prosodic_starts(ruled("salad TV", {part_names})), (std::vector{3, 5, 6, 7}));
}

// The numbers of the words after which a phrase ends.
std::vector<int> phrase_ends(const sub_resources& resources,
                             const std::map<size_t, uint32_t>& entries = {}) {
  // The stage only supplies opened resources. The sentence is built apart from it, and its
  // dictionary entries are set by hand below.
  english_stage stage(english_pack(resources));
  const en_resources& opened = stage.processor().resources;
  built_sentence sentence("Tom got his big red cup And Pat got his old tin pot");
  for (const auto& [word, entry] : entries) sentence.words[word].entry = entry;
  ephr_run(stage.context(), opened.phrases, sentence, &opened.dictionary);
  EXPECT_TRUE(stage.context().ok());
  std::vector<int> ends;
  for (size_t i = 0; i < sentence.word_count; ++i) {
    if (sentence.syllables[sentence.words[i].last_syllable()].level == en_level::phrase) {
      ends.push_back(i);
    }
  }
  return ends;
}

TEST(EnglishPhrases, ListedWordsOverruleCompoundsAndCompoundsTheModel) {
  const english_dictionary dictionary =
      write_english_dictionary({{"cup", "k ah p", "y"}, {"and", "ae n d", "y"}}, {{"cup", "and"}});
  const uint32_t cup = dictionary.references.at("cup");
  const uint32_t conjunction = dictionary.references.at("and");

  // No break is likely but after the model's second word, whose code is 3.
  constexpr size_t own_word_template = 3;
  // Elsewhere the bias of 9000 stands; at the word with code 3 the delta makes it 9000 - 16000 =
  // -7000, and a phrase ends there.
  const phrase_templates templates{.bias = {9000},
                                   .deltas = {{own_word_template, {{3, {-16000}}}}}};
  sub_resources resources = {
      {english_index_id, dictionary.index},
      {english_phrase_model_id, write_english_phrase_model({1, cup}, templates)}};
  // Words count from 0: 5 is "cup", 6 "And" and 7 "Pat". The model goes by the entry and not by
  // the text, so the break moves to whichever word is given the entry of cup.
  EXPECT_EQ(phrase_ends(resources, {{5, cup}}), std::vector{5});
  EXPECT_EQ(phrase_ends(resources, {{6, cup}}), std::vector{6});
  // "cup and" is a compound in this dictionary, so the break after 5 is suppressed and the one
  // after 7 remains.
  EXPECT_EQ(phrase_ends(resources, {{5, cup}, {6, conjunction}, {7, cup}}), std::vector{7});

  resources.emplace_back(english_phrase_words_id, write_phrase_words({{"and", 128}, {"pat", 255}}));
  // With both words listed, the break after 5 returns in spite of the compound, and the one after
  // 7 goes in spite of the model.
  EXPECT_EQ(phrase_ends(resources, {{5, cup}, {6, conjunction}, {7, cup}}), std::vector{5});
  EXPECT_EQ(phrase_ends({}), std::vector<int>{});
}

TEST(EnglishPhrases, ListedWordsAreFoundWhateverTheirCase) {
  model_rig rig(write_phrase_words({{"a", 1}, {"an", 2}, {"and", 3}, {"notwithstanding", 4}}));
  // The result is the place of the word's value, the last byte of its 16-byte record: 15, 31 and,
  // for the fourth word, 63. "notwithstanding" fills the other 15 bytes to the end, so a longer
  // word that begins with it must be told apart.
  EXPECT_EQ(ephr_find_word(rig.ctx, rig.stream, "A"), 15u);
  EXPECT_EQ(ephr_find_word(rig.ctx, rig.stream, "aN"), 31u);
  EXPECT_EQ(ephr_find_word(rig.ctx, rig.stream, "Notwithstanding"), 63u);
  for (const char* word : {"", "am", "ands", "notwithstandings", "z"}) {
    EXPECT_EQ(ephr_find_word(rig.ctx, rig.stream, word), std::nullopt) << word;
  }
}

// A digit for each real syllable, or '-' for 255.
std::string accents(std::string_view text, const std::vector<std::string>& trees,
                    uint8_t en_syllable::*field) {
  english_stage stage(english_pack({{accent_forest_id, write_forest(trees)}}));
  built_sentence sentence(text);
  ena_predict_accents(stage.context(), stage.processor().resources.accents, sentence);
  std::string digits;
  for (size_t i = en_syllable_margin; i < sentence.real_end(); ++i) {
    const uint8_t value = sentence.syllables[i].*field;
    digits += static_cast<char>(value == 255 ? '-' : '0' + value);
  }
  return digits;
}

TEST(EnglishAccents, SevenVotesOrTheLastTreeMarkASyllableThatCanBearIt) {
  const uint32_t domains[] = {en_tag::count};
  const std::string yes = write_decision_tree(domains, tree_leaf(1));
  const std::string names =
      write_decision_tree(domains, tree_question(0, {en_tag::nnp}, tree_leaf(1), tree_leaf(0)));
  const auto marks = [&](std::string_view text, size_t votes) {
    std::vector<std::string> trees(votes, yes);
    trees.push_back(names);
    return accents(text, trees, &en_syllable::mark);
  };
  // Six votes are too few for "dog", to which the last tree says no, while TW is marked because
  // that tree says yes to its tag. The seventh vote adds "dog"; "salad" and TV cannot bear a mark
  // and stay at 0.
  EXPECT_EQ(marks("salad dog TW", 6), "000110");
  EXPECT_EQ(marks("salad dog TW", 7), "001110");
  EXPECT_EQ(marks("TV", 7), "00");
}

// The draw is 45 times the sum of the letters, modulo 100; b is 98.
TEST(EnglishAccents, PhraseEndsAreDrawnFromTheLetters) {
  // The sum covers the whole sentence: "b b#f" gives 298 * 45 = 13410, so 10. Its first b ends no
  // phrase and shows as '-'. In these cases a draw of 10 gives the last end a 1 and a draw of 80
  // or 90 a 0, while the earlier ends have 1 either way.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"b", "1"},               // 10
      {"f", "0"},               // 90
      {"b b#f", "-11"},         // 10
      {"f#f", "10"},            // 80
      {"b#b#b#b#b", "11111"}};  // Too many phrases for a draw.
  for (const auto& [text, ends] : cases) {
    EXPECT_EQ(accents(text, {}, &en_syllable::phrase_end_class), ends);
  }
}

TEST(EnglishWeakForms, NeedTheirNeighbours) {
  // "at" weakens between two words, but not at either end of the text or before a phrase break.
  // "has" needs the tag vbn after it, and "that" after a vb needs prp. "the" gets ih before a
  // vowel and ax before a consonant.
  const struct {
    std::string_view text;
    uint8_t first_tag, last_tag;
    std::string_view sounds;
  } cases[] = {{"at At at", en_tag::nn, en_tag::nn, "aa t | ax t | aa t"},
               {"it at#it", en_tag::nn, en_tag::nn, "ih t | aa t sp # ih t"},
               {"it has it", en_tag::nn, en_tag::vbn, "ih t | hh ax z | ih t"},
               {"it has it", en_tag::nn, en_tag::nn, "ih t | hh aa s | ih t"},
               {"it that[=\xF0\xE6t] it", en_tag::vb, en_tag::prp, "ih t | dh ax t | ih t"},
               {"it that[=\xF0\xE6t] it", en_tag::vb, en_tag::nn, "ih t | dh ae t | ih t"},
               {"it the[=\xF0\xC1] it", en_tag::nn, en_tag::nn, "ih t | dh ih | ih t"},
               {"it the[=\xF0\xC1] bit", en_tag::nn, en_tag::nn, "ih t | dh ax | b ih t"}};
  for (const auto& c : cases) {
    built_sentence sentence(c.text);
    // Each text has three words, so these are the neighbours of the middle one, which is under
    // test.
    sentence.words[0].tag = c.first_tag;
    sentence.words[2].tag = c.last_tag;
    ens_mark_function_words(sentence);
    EXPECT_EQ(sounds_of(sentence), c.sounds);
  }
}

}  // namespace
}  // namespace tts
