// What the result callback gets for English, inside Chinese text and from the English stage.
#include <gtest/gtest.h>

#include <random>

#include "gbk_literal.h"
#include "pack_writer/chinese/patterns.h"
#include "pack_writer/english/sentence_models.h"
#include "tests/tts/chinese/noting_player.h"
#include "tests/tts/english/english_engine.h"

namespace tts {
namespace {

using enum piece_kind;

// Zero times gives an empty string.
std::string repeated(std::string_view text, size_t times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

// The brackets are full-width, as the stage expects them in an inline tag; in its buffer they
// become "[=" and "]". The transcription's bytes go between them.
std::string tag(std::string_view transcription) {
  return gbk("［＝"_gbk) + gbk(transcription) + gbk("］"_gbk);
}

TEST(EnglishInChinese, WordsAreSpelledOrLookedUp) {
  test_engine engine(english_pack().build().bytes());
  EXPECT_EQ(engine.readings("我US"_gbk), "我wo3|US((y uw)1) ((eh s)1)"_gbk);
  EXPECT_EQ(engine.readings("我hello"_gbk), "我wo3|hello((hh ax)0) ((l ow)1)"_gbk);
  EXPECT_EQ(engine.words("hello张"_gbk), "hello|张"_gbk);

  // Two words of one syllable each are said as one, so no mark stands between their items.
  EXPECT_EQ(engine.readings("Tom张"_gbk), "Tom((t ah m)1)张zhang1"_gbk);
  // Though they are said as one, the words stay two items, because each carries the type of its
  // own script.
  ASSERT_EQ(engine.items.size(), 2u);
  EXPECT_EQ(engine.items[0].type, result_latin);
  EXPECT_EQ(engine.items[1].type, result_chinese);
}

// The stages share one work block, and a run must not find what another left in it.
TEST(EnglishInChinese, EachTextReadsAsOnAnEngineOfItsOwn) {
  // Chinese, English and mixed texts follow one another in changing order, so a stage often runs
  // right after another has used the block.
  const std::string_view texts[] = {
      "张三"_gbk,         "dog TV",      "我hello"_gbk, "张三"_gbk, "Tom, the dog. Bit it!",
      "你好，张三。"_gbk, "hello张"_gbk, "三"_gbk};
  test_engine shared(english_pack().build().bytes());
  // The second round lets the first text run after the last one too, and repeats each on an engine
  // that has already read it.
  for (int round = 0; round < 2; ++round) {
    for (const std::string_view text : texts) {
      test_engine own(english_pack().build().bytes());
      EXPECT_EQ(shared.readings(text), own.readings(text)) << text;
    }
  }
}

// With this one the Chinese stage reads English too, and only that stage uses the dictionary.
chinese_pack pack_without_english_voice() {
  chinese_pack pack = english_pack();
  pack.raw_in_voice.clear();
  return pack;
}

TEST(EnglishText, InflectedWordsFindTheirStems) {
  english_engine engine(pack_without_english_voice());
  EXPECT_EQ(engine.latin_readings("leaves"), "((l iy v z)1)");
  EXPECT_EQ(engine.latin_readings("making"), "((m ey)1) ((k ih ng)0)");
  EXPECT_EQ(engine.latin_readings("happiness"), "((hh ae)1) ((p iy)0) ((n ih s)0)");

  // The stem of happiest is found too, but no suffix turns a y into "iest".
  english_stage stage;
  // The dictionary is asked directly here, because the reading alone would not show that a
  // candidate was found. Its length of 4 covers "happ", what is left of the eight letters without
  // "iest".
  const edict_candidates found =
      edict_lookup_word(stage.context(), stage.processor().resources.dictionary, "happiest");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].length, 4);
  EXPECT_EQ(found[0].kind, 4);
}

TEST(EnglishText, WordsComeBackBetweenMarksAndBlanks) {
  english_engine engine(english_pack());
  EXPECT_EQ(engine.readings("dog TV"), "dog((d ah g)0)|　TV((t iy)1) ((v iy)1)"_gbk);
  // One token can become several words, and they come back as the words that are spoken, not as
  // the digits.
  EXPECT_EQ(engine.latin_words("1998"), "nineteen ninety eight");
  EXPECT_EQ(engine.latin_words("Tom, the dog. Bit it!"), "Tom the dog Bit it");
}

TEST(EnglishText, TreesAndRulesOfThePackAreUsed) {
  english_engine engine(english_pack(english_models()));
  EXPECT_EQ(engine.latin_readings("cactic city"), "((k aa k t)1) ((ih k)0) ((s ih t)1) ((ih)0)");
  EXPECT_EQ(engine.readings("an imp"), "an((aa)0)　imp((n ih m p)0)"_gbk);
  // The same text is read again on the same engine, so the difference comes from the parameter
  // alone: the n opens "imp" while it is off, and stays at the end of "an" once it is on.
  ASSERT_EQ(engine.set(tts_param_prosody_marks, 1), TTS_OK);
  EXPECT_EQ(engine.readings("an imp"), "an((aa n)0)|　imp((ih m p)0)"_gbk);
}

TEST(EnglishText, TheWordModeDecidesWhatIsSpelled) {
  english_engine engine(english_pack());
  // Capitals are spelled in the mode the engine starts with. In mode 2 case no longer decides, as
  // DOG is read as a word and tv is spelled, and in mode 1 even "dog" comes back as three words of
  // one letter.
  EXPECT_EQ(engine.latin_readings("DOG"), "((d iy)1) ((ow)1) ((jh iy)1)");
  ASSERT_EQ(engine.set(tts_param_english_words, 2), TTS_OK);
  EXPECT_EQ(engine.latin_readings("DOG tv"), "((d ah g)0) ((t iy)1) ((v iy)1)");
  ASSERT_EQ(engine.set(tts_param_english_words, 1), TTS_OK);
  EXPECT_EQ(engine.latin_words("dog"), "d o g");
}

// Runs of w and x have the most syllables and phones for their length, and so fill the sentence.
std::string random_word(std::mt19937& random, size_t longest) {
  // The length is drawn with a remainder by longest, which must therefore not be zero. One word in
  // eight on average is replaced by "an", a word whose last sound the pack's rules can move.
  constexpr std::string_view alphabets[] = {"etaoinshrdlucmwx", "WX", "w", "xa", "aeiou"};
  const std::string_view letters = alphabets[random() % std::size(alphabets)];
  std::string word(1 + random() % longest, ' ');
  for (char& letter : word) letter = letters[random() % letters.size()];
  return random() % 8 == 0 ? "an" : word;
}

TEST(EnglishText, EveryWordComesBackOnceAndInOrder) {
  // The engines live through all rounds and take turns, 60 rounds each, so anything left over from
  // an earlier text would show up in a later one.
  english_engine engines[] = {english_engine(pack_without_english_voice()),
                              english_engine(english_pack()),
                              english_engine(english_pack(english_models()))};
  std::mt19937 random(160);
  for (int round = 0; round < 180; ++round) {
    // Words stay within 16 letters, because a longer run is cut and would come back as two words,
    // which the comparison would count as an error.
    const size_t longest = 1 + random() % 16;
    std::string words = random_word(random, longest);
    std::string text = words;
    for (size_t left = random() % 200; left > 0; --left) {
      const std::string word = random_word(random, longest);
      words += " " + word;
      // The comma goes into the text but not into the expected words, since latin_words leaves
      // punctuation out.
      text += (random() % 40 == 0 ? ", " : " ") + word;
    }
    ASSERT_EQ(engines[round % 3].latin_words(text), words) << round;
  }
}

TEST(EnglishStage, NoLetterIsLostAtBreaksCutsOrLimits) {
  const std::string_view marks[] = {"＃"_gbk, "＊"_gbk, "－"_gbk, "　"_gbk};
  english_stage stage(english_pack(english_models()));
  std::mt19937 random(165);
  for (int round = 0; round < 300; ++round) {
    // The remainders by 3 and 2 share no factor, so the two settings meet in all six combinations,
    // 50 rounds each.
    stage.module().word_mode = round % 3;
    stage.module().specified_prosody = round % 2 == 0;
    std::string expected;
    for (size_t left = 1 + random() % 60; left > 0; --left) {
      std::string word = random_word(random, random() % 30 == 0 ? 600 : 18);
      // The expected letters are noted before a punctuation mark is added to the word, as the
      // marks do not come back.
      expected += word;
      if (random() % 10 == 0) word += ",.,"[random() % 3];
      stage.feed(random() % 30 == 0 ? latin_text : latin, word);
      while (random() % 5 == 0) stage.feed(symbol, marks[random() % std::size(marks)]);
    }
    std::string letters = stage.flush().latin_words();
    // A cut word returns in pieces with blanks between them, so just the order and number of
    // letters can be compared.
    std::erase(letters, ' ');
    ASSERT_EQ(letters, expected) << round;
  }
}

TEST(EnglishStage, ChunksEndAtBreaksAndBeforeTheWordAtTheEightiethUnit) {
  english_stage stage;
  stage.feed(latin, "dog").feed(symbol, "＃"_gbk).say("bit Tom");
  // No mark stands between "dog" and "bit" because the break sent them out in different chunks,
  // while "bit" and "Tom" share one.
  EXPECT_EQ(stage.transcript(false), "dogbit|　Tom"_gbk);

  // The 27th word of three phones has the units 80 to 82. No mark stands between two chunks.
  EXPECT_EQ(stage.say(repeated("dog ", 26) + "bit Tom").transcript(false),
            repeated("dog|　"_gbk, 25) + gbk("dogbit|　Tom"_gbk));

  // Sixteen times w is 96 phones.
  const std::string long_word(16, 'w');
  // The long word alone is past the eightieth unit, yet it must come back whole, with both
  // neighbours in their places.
  EXPECT_EQ(stage.say("dog " + long_word + " bit").latin_words(), "dog " + long_word + " bit");
}

TEST(EnglishStage, BuffersWordsAndFourSymbols) {
  english_stage stage;
  const auto buffered = [&] {
    return std::string(stage.processor().text, stage.processor().text_length);
  };
  // The buffer is still empty, and a tag needs a word before it to apply to. The same kind of tag
  // is accepted further down, after "bit".
  EXPECT_FALSE(stage.takes(inline_tag, tag("a")));
  stage.feed(latin, "dog").feed(latin, "").feed(symbol, "＃"_gbk).feed(symbol, "＊"_gbk);
  stage.feed(symbol, "－"_gbk)
      .feed(symbol, "　"_gbk)
      .feed(latin, "bit")
      .feed(inline_tag, tag("bi"));
  // These are all refused: a symbol other than the four above, an empty, differently marked or
  // overlong tag, an empty transcription, and Chinese text.
  EXPECT_FALSE(stage.takes(symbol, "，"_gbk));
  EXPECT_FALSE(stage.takes(inline_tag, tag("")));
  EXPECT_FALSE(stage.takes(inline_tag, "［＋bi］"_gbk));
  EXPECT_FALSE(stage.takes(inline_tag, tag(std::string(186, 'a'))));
  EXPECT_FALSE(stage.takes(transcription, ""));
  EXPECT_FALSE(stage.takes(chinese, "你"_gbk));
  // A word and a tag each bring a blank in front, so the full-width blank followed by "bit" gives
  // two. The empty word adds nothing, and neither do the refused pieces.
  EXPECT_EQ(buffered(), " dog#*-  bit [=bi]");
  EXPECT_TRUE(stage.items.empty());

  // A latin_text piece starts a new text: what was buffered is said first, and "Tom" then stands
  // alone without a leading blank. The readings below therefore hold "dog" and the replaced "bit"
  // but not yet "Tom".
  stage.feed(latin_text, "Tom");
  EXPECT_EQ(buffered(), "Tom");
  EXPECT_EQ(stage.latin_readings(), "((d ah g)0) ((b ih)0)");

  // Text without a word is dropped like any other.
  stage.flush().feed(symbol, "－"_gbk).flush();
  EXPECT_EQ(buffered(), "");
}

TEST(EnglishStage, ATagReplacesThePronunciationOfTheWordBefore) {
  english_stage stage;
  // The tag changes how "dog" sounds, so the readings hold the transcription's two syllables and
  // then "bit", with no trace of "d ah g".
  stage.feed(latin, "dog").feed(inline_tag, tag("\xCDhel\xC1u")).say("bit");
  EXPECT_EQ(stage.latin_readings(), "((hh eh l)1) ((ow)1) ((b ih t)0)");

  // Without a word before it, a bracket is not read as one.
  stage.feed(symbol, "－"_gbk).feed(inline_tag, tag("hel")).say("bit");
  EXPECT_EQ(stage.latin_words(), "bit");
  EXPECT_EQ(stage.say("dog[=bi").latin_readings(), "((b ih)0)");
}

TEST(EnglishStage, ATranscriptionIsASentenceForEachSlice) {
  english_stage stage;
  stage.feed(latin, "dog").feed(transcription, "\xCDhel\xC1u").say("bit");
  // A transcription has no letters of its own, so its word is shown as a question mark. It also
  // ends the sentence before it, and "bit" begins another.
  EXPECT_EQ(stage.transcript(), "dog((d ah g)0)?((hh eh l)1) ((ow)0)bit((b ih t)0)");
  // 600 letters do not fit in one slice and come out as three sentences, with one question mark
  // each.
  EXPECT_EQ(stage.feed(transcription, repeated("bid", 200)).flush().latin_words(), "? ? ?");
  // A transcription without a sound produces no item, and must not hold up the word behind it.
  EXPECT_EQ(stage.feed(transcription, "123").say("bit").transcript(false), "bit");

  english_engine engine(english_pack());
  ASSERT_EQ(engine.set(tts_param_code_page, code_page_phonetic), TTS_OK);
  // With this code page the whole text is taken as a transcription, and the digits before the two
  // syllables lead to the stresses 2 and 1.
  EXPECT_EQ(engine.latin_readings("7hel5Eu"), "((hh eh l)2) ((ow)1)");
}

TEST(EnglishStage, EmitsNothingWhileOutputIsOff) {
  english_stage stage;
  stage.handle()->emit_enabled = false;
  // What is said meanwhile is dropped and not kept back, or "dog" would appear in front of "bit"
  // below.
  EXPECT_EQ(stage.say("dog").transcript(), "");
  stage.handle()->emit_enabled = true;
  EXPECT_EQ(stage.say("bit").latin_words(), "bit");
}

// The words, with the pieces of a pattern in brackets, and then the prompts that were played.
std::string hear(english_stage& stage, noting_player& player, const std::string& words) {
  stage.say(words);
  std::string line;
  for (const result_item& item : stage.items) {
    if (item.type == result_latin) line += item.text + " ";
    if (item.type == result_prompt) line += "[" + item.text + "] ";
  }
  // The exchange empties the player's notes, so a call reports just its own prompts. They stand at
  // the end of the line whatever the order in which words and prompts came.
  return line + std::exchange(player.played, "");
}

TEST(EnglishPrompts, PatternsArePlayedAndTheirGapsEmitted) {
  const std::string patterns =
      pack_writer::write_patterns({}, {"good day", "call*now", "*and*", "*please"});
  noting_player player;
  english_stage stage(english_pack(
      {}, {{pattern_prompt_ids[2].index, patterns}, {pattern_prompt_ids[2].data, "P"}}));
  EXPECT_EQ(hear(stage, player, "good day"), "good day ") << "without a player";

  stage.module().player = &player;
  // The player is set before the stage is rebuilt, and from then on the patterns match.
  stage.rebuild();
  // Pieces are numbered through all patterns: "good day" is 0, "call" and "now" are 1 and 2, "and"
  // is 3 and "please" is 4. A piece matches whole words in either case, so the "and" in "hands"
  // does not count, and a gap needs at least one word, so "call now" stays plain.
  const std::pair<std::string, std::string> cases[] = {
      {"Good day", "[good day] P0"},
      {"call Tom Smith now", "[call] Tom Smith [now] P1P2"},
      {"call Tom# now", "[call] Tom [now] P1P2"},
      {"Tom and his dog", "Tom [and] his dog P3"},
      {"Tom, please", "Tom [please] P4"},
      {"Tom hands over", "Tom hands over "},
      {"call now", "call now "}};
  for (const auto& [words, heard] : cases) EXPECT_EQ(hear(stage, player, words), heard);

  // This switch works at once, without a rebuild.
  stage.module().prompt_tones = false;
  EXPECT_EQ(hear(stage, player, "good day"), "good day ");
}

TEST(EnglishPrompts, WholeSentencesArePlayedInTheirUserMode) {
  const std::string list =
      pack_writer::write_english_prompts({{"turn"}, {"turn", "left"}, {"turn", "right"}});
  // The length is given because the second byte is zero, which would end the string if it were
  // built from the literal alone.
  ASSERT_EQ(list.substr(0, 11), std::string("\x20\0\1\5turn \2\12", 11));
  noting_player player;
  english_stage stage(
      english_pack({}, {{english_prompt_ids.index, list}, {english_prompt_ids.data, "S"}}));
  stage.module().player = &player;
  EXPECT_EQ(hear(stage.rebuild(), player, "turn right"), "turn right ");

  // The list is used once the user mode is set and the stage rebuilt; the rebuild before this, in
  // the starting mode, left the words to be spoken.
  stage.handle()->values.user_mode = 1;
  EXPECT_EQ(hear(stage.rebuild(), player, "turn right"), "S2");
  EXPECT_EQ(hear(stage, player, "turn"), "S0");
  // A sentence must match to the letter. The capital keeps this one from being played, unlike with
  // patterns, and the next one lacks its last letter.
  EXPECT_EQ(hear(stage, player, "Turn left"), "Turn left ");
  EXPECT_EQ(hear(stage, player, "turn lef"), "turn lef ");
}

}  // namespace
}  // namespace tts
