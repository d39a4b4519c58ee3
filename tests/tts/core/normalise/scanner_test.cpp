// Tokens, sentences and languages, as they stand in the window before any rule runs.
#include <gtest/gtest.h>

#include "tests/tts/core/normalise/normaliser_rig.h"
#include "tts/core/normalise/dotted_units.h"
#include "tts/core/normalise/language_marking.h"
#include "tts/core/normalise/sentences.h"

namespace tts {
namespace {

struct text_case {
  std::string_view text, expected;
};

// Each token behind the number of its class; the end token is left out.
std::string tokens_of(const tn_window& window) {
  std::string list;
  // Relies on the end token behind the last real one; a window that was filled before the input
  // ended would need another bound.
  for (size_t k = 0; class_at(window, k) != token_class::end; ++k) {
    list += (k > 0 ? " " : "") + std::to_string(static_cast<int>(class_at(window, k))) + ":";
    list += support::gbk_to_utf8(text_at(window, k));
  }
  return list;
}

TEST(Scanner, JoinsWordsNumbersAndSyllables) {
  // A second point undoes a decimal, so 1.2.3 becomes three whole numbers. In brackets 1998.12 is
  // split like a year and a month, but 1998.13 stays a decimal because there is no month 13. A
  // tone mark becomes a digit behind the syllable, and ü becomes v. The bracketed reading is one
  // token only behind a Chinese character; behind a letter it falls apart.
  const text_case cases[] = {
      {"Tom张三12,,", "5:Tom 6:张三 3:12 2:， 2:，"},
      {"3.14", "4:3.14"},
      {"3.14元", "4:3.14 6:元"},
      {"1.5-2.5 a", "4:1.5 2:－ 4:2.5 2:　 5:a"},
      {"1.2.3", "3:1 2:． 3:2 2:． 3:3"},
      {"3.", "3:3 2:．"},
      {"(1998.12)", "2:（ 3:1998 2:． 3:12 2:）"},
      {"(1998.13)", "2:（ 4:1998.13 2:）"},
      {"1998.12", "4:1998.12"},
      {"don't re-re-do", "5:don't 2:　 5:re-re-do"},
      {"boys' x' a", "5:boys 2:　 2:　 5:x 2:＇ 2:　 5:a"},
      {"jack-o'-lantern", "5:jack-o'-lantern"},
      {"hǎo", "7:hao3"},
      {"lǜ,ā", "7:lv4 2:， 7:a1"},
      {"好[=hǎo]人", "6:好 1:［＝hao3］ 6:人"},
      {"a[=hǎo]", "5:a 2:［ 2:＝ 5:h 2:ǎ 5:o 2:］"},
  };
  normaliser_rig rig;
  for (const auto& c : cases) EXPECT_EQ(tokens_of(rig.scan(c.text)), c.expected);
}

TEST(Scanner, ReadsPinyinInput) {
  normaliser_rig rig;
  rig.set(tts_param_pinyin_input, 1);
  EXPECT_EQ(tokens_of(rig.scan("ni3hao3")), "7:ni3 7:hao3");
  // With pinyin input on, the brackets are dropped, and a syllable without a tone mark gets tone
  // 5.
  EXPECT_EQ(tokens_of(rig.scan("(hǎo),nü a12")), "7:hao3 2:， 7:nv5 2:　 8:a 3:12");
  EXPECT_EQ(text_at(rig.scan("'θin"), 0), "\xCD\xCCin");
  EXPECT_EQ(rig.pieces("ma1 ab"), "pinyin(ma1) symbol(　) transcription(ab)");
}

TEST(Scanner, StopsAtAFullWindow) {
  normaliser_rig rig;
  std::string many;
  for (int i = 0; i < 50; ++i) many += "a1";
  // The text would make 100 tokens, but the window holds 64.
  EXPECT_EQ(rig.scan(many).count, 64u);
  // The limit here is room for text, not for tokens: one word fills it and input is left over. The
  // count of 1 has no end token in it.
  const tn_window& window = rig.scan(std::string(500, 'a'));
  EXPECT_EQ(window.count, 1u);
  EXPECT_FALSE(window.input_ended);
}

TEST(Scanner, RemembersWhereInTheInputEachTokenWas) {
  normaliser_rig rig;
  const tn_window& window = rig.scan("张三,it's 1.5");
  // Counts bytes of the input, not of the stored text: 4 for 张三 and 1 for the comma, although the
  // comma is kept in its two-byte form. The second call asks for more tokens than there are and
  // stops at the end: 4 + 1 + 3.
  EXPECT_EQ(tn_span_bytes(window, 0, 2), 5u);
  EXPECT_EQ(tn_span_bytes(window, 2, 9), 8u);
  // The result is the index before the token in which the byte lies. Byte 8 is in "it's", token 2,
  // and gives 1. Byte 3 is in the first token and byte 13 is behind the text, so both give -1.
  EXPECT_EQ(tn_token_at_position(window, 3), -1);
  EXPECT_EQ(tn_token_at_position(window, 8), 1);
  EXPECT_EQ(tn_token_at_position(window, 12), 3);
  EXPECT_EQ(tn_token_at_position(window, 13), -1);
}

TEST(Sentences, KnowAddressesAndAbbreviations) {
  const struct {
    std::string_view text;
    size_t address, abbreviation;
  } cases[] = {
      {"www.abc.COM.cn.x", 7, 0}, {"HTTP://a.org/", 7, 0}, {"a.b.c", 0, 4},
      {"tom2@abc.net", 6, 0},     {"tom@abc", 0, 0},       {"J. Smith", 0, 2},
      {"I. Then", 0, 0},          {"Co., Ltd", 0, 5},      {"No. 5", 0, 4},
      {"No. Never", 0, 0},        {"Ph.D.", 0, 4},         {"THURS.", 0, 2},
  };
  normaliser_rig rig;
  for (const auto& c : cases) {
    const tn_window& window = rig.scan(c.text);
    EXPECT_EQ(tn_match_address(window, 0), c.address) << c.text;
    EXPECT_EQ(tn_match_abbrev(window, 0), c.abbreviation) << c.text;
  }
}

TEST(Sentences, LimitIsTheLastCertainBreak) {
  // Each pair makes two tokens, which cannot join, so positions are easy to count.
  const auto filler = [](int pairs) {
    std::string text;
    while (pairs-- > 0) text += "字1";
    return text;
  };
  // The limit is a token index, here 3 for the ！ and 3 for the comma behind Li; the points in
  // "Mr." and "a.com" end nothing. With 29 pairs between them, the second 。 is token 61 of a
  // window of 64, too near the edge to be certain, so the first at 1 counts. A full window without
  // any sign is cut at 44, 20 tokens before its end.
  const struct {
    std::string text;
    size_t limit;
  } cases[] = {
      {"好。好！？好，好", 3},
      {"Mr.Li,a.com", 3},
      {"好1", 2},
      {"好。" + filler(29) + "好。" + filler(9), 1},
      {"好，" + filler(10) + "好，" + filler(30), 23},
      {"好，" + filler(29) + "好，" + filler(9), 1},
      {filler(40), 44},
  };
  normaliser_rig rig;
  for (const auto& c : cases) EXPECT_EQ(tn_split_sentence(rig.scan(c.text)), c.limit) << c.text;
}

TEST(Sentences, AreTypedByTheirEndAndFirstWord) {
  const struct {
    std::string_view text;
    sentence_type type;
  } cases[] = {
      {"Go.", sentence_type::statement},
      {"Go! Is it?", sentence_type::exclamation},
      {"Go", sentence_type::unknown},
      {"Isn't it?", sentence_type::yes_no_question},
      {"Won‘t you?", sentence_type::yes_no_question},
      {"BUT why?", sentence_type::open_question},
      {"What‘s that?", sentence_type::open_question},
      {"Tom, are you there?", sentence_type::yes_no_question},
      {"You are?", sentence_type::question},
  };
  normaliser_rig rig;
  for (const auto& c : cases) {
    tn_window& window = rig.scan(c.text);
    // Splitting has to come first, since marking works on the sentence that it has bounded: "Go!
    // Is it?" is typed by its first part.
    tn_split_sentence(window);
    tn_mark_sentence_type(window, token_language::english);
    EXPECT_EQ(token_at(window, 0).sentence, c.type) << c.text;
  }
  tn_window& window = rig.scan("Is it?");
  tn_split_sentence(window);
  // Marked as Chinese, the same words give a plain question: the first word is looked at for
  // English only.
  tn_mark_sentence_type(window, token_language::chinese);
  EXPECT_EQ(token_at(window, 0).sentence, sentence_type::question);
}

TEST(LanguageMarking, KeepsEmbeddedWordsChineseAndFindsEnglishPhrases) {
  // One letter for each token, blanks included. A blank next to an English phrase goes with it,
  // and so does a number inside one. Single words and lone letters among Chinese stay Chinese.
  const text_case cases[] = {
      {"Tom张", "cc"},
      {"张三Tom", "cc"},
      {"CCTV5", "cc"},
      {"张三。+", "ccc"},
      {"I have 5 cats.", "eeeeeeee"},
      {"hello world", "eee"},
      {"他说you are right 对吗5", "ceeeeeecc"},
      {"买A B C 三种", "cccccccc"},
      {"Good day. 5个", "eeeeccc"},
      {"好。Good day. 5", "cceeeeee"},
  };
  normaliser_rig rig;
  for (const auto& c : cases) {
    tn_window& window = rig.scan(c.text);
    tn_mark_languages(window);
    std::string marks;
    // The last token counted is the end token, which has no mark in the expected strings.
    for (size_t k = 0; k + 1 < window.count; ++k) {
      marks += "?ce"[static_cast<int>(token_at(window, k).language)];
    }
    EXPECT_EQ(marks, c.expected) << c.text;
  }
}

// In a long text every token is once the last of the window, with nothing known behind it.
TEST(LanguageMarking, ASentenceIsReadAlikeWhereverInALongTextItStands) {
  normaliser_rig rig;
  for (const std::string sentence : {"我买了iPhone6手机。", "他说you have 5 cats 对吗？"}) {
    const std::string alone = rig.pieces(sentence);
    std::string text = sentence;
    std::string expected = alone;
    // 31 copies need many windows, and the edge falls at a different place of the sentence each
    // time. If a mark depended on what the window happens to show, some copy would differ from the
    // sentence read alone.
    for (int i = 0; i < 30; ++i) {
      text += sentence;
      expected += ' ' + alone;
    }
    EXPECT_EQ(rig.pieces(text), expected);
  }
}

}  // namespace
}  // namespace tts
