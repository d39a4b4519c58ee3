/*
 * Checks how text in several code pages becomes runs of GBK characters, each run holding one
 * character class. Most tests build a pack with small conversion tables, hand an engine the raw
 * bytes and compare a printed list of the runs. The selected voice and the code page both decide
 * which tables apply, and an engine serves several texts in a row, so state left by one text would
 * show in the next. The last test sends random bytes through the whole engine.
 */
#include <gtest/gtest.h>

#include <random>

#include "pack_writer/code_tables.h"
#include "pack_writer/pack.h"
#include "tests/tts/test_engine.h"
#include "tts/core/input/codec_manager.h"

namespace tts {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using namespace pack_writer;

// Each number becomes four bytes, lowest first, whatever the byte order of the machine.
std::string u32s(std::initializer_list<uint32_t> numbers) {
  std::string bytes;
  for (const uint32_t number : numbers) little_endian::append<uint32_t>(bytes, number);
  return bytes;
}

// Pairs the n-th character with the n-th two bytes of the GBK text, so that text must hold
// two-byte characters only.
unicode_to_gbk codes_of(std::u32string_view characters, std::string_view gbk) {
  unicode_to_gbk codes;
  for (size_t i = 0; i < characters.size(); ++i) {
    // The casts to uint8_t keep bytes from 0x80 up from being extended with sign bits. The first
    // byte is the high one: D6 D0 gives 0xD6D0.
    codes[characters[i]] =
        static_cast<uint8_t>(gbk[2 * i]) << 8 | static_cast<uint8_t>(gbk[2 * i + 1]);
  }
  return codes;
}

// The first two tables are written by hand: 中 and a gap, and a sorted list of 坎 and 文.
pack pack_with_tables() {
  // The four-byte table has three ranges starting at 0, 10 and 20. The bytes 81 30 82 31 have the
  // linear number 11, which lies in the second range, and 11 + (中 - 11) gives 中.
  return base_pack()
      .add(unicode_table_ids[0], u32s({0, 1, U'中', 2}) + "\xD6\xD0\0\0"s)
      .add(unicode_table_ids[2], u32s({0, 2, 0x5000, 0, 2}) + "\x4E\x07\xBF\xB2\x87\x15\xCE\xC4")
      .add(unicode_table_ids[3], sparse_unicode_table(codes_of(U"零丂℉，Ａ１", "零丂℉，Ａ１"_gbk)))
      .add(unicode_table_ids[5], dense_unicode_table(codes_of(U"\U00020001", "七"_gbk)))
      .add(variant_unicode_table_ids[0], dense_unicode_table(codes_of(U"中", "钟"_gbk)))
      .add(fallback_unicode_table_id, sparse_unicode_table(codes_of(U"！", "！"_gbk)))
      .add(gbk_two_byte_table_id,
           two_byte_table({{0xD6D0, u'中'}, {0xCEC4, u'文'}, {0xA3AC, u'，'}, {0x8140, u'丂'}}))
      .add(gbk_four_byte_table_id, u32s({3, 0, 10, 20, 0, U'中' - 11, 0}))
      .add(big5_two_byte_table_id, two_byte_table({{0xA4A4, u'中'}, {0xA141, u'，'}}))
      .add(big5_extra_table_id, u32s({2, U'零', U'文'}) + "\xB9\x73\xA4\xE5")
      .add(voice_ids[1], voice({1}).add(variant_tables_marker_id, "x"))
      .add(voice_ids[9], voice({1}));
}

// Each run as its class and its text: "6:中文 3:12 ".
std::string runs(test_engine& engine, code_page page, std::string_view text, size_t room = 64) {
  // The copy ends at the last byte of the text, without the zero that closes a literal. The handle
  // points into it, so the input must be set again before a later read.
  const std::vector<uint8_t> exact(text.begin(), text.end());
  engine.set(tts_param_code_page, page);
  engine.handle()->input = {exact.data(), exact.size()};
  std::vector<char> buffer(room);
  std::string line;
  for (;;) {
    const char_run run = codecmgr_read_chars(engine.context(), *engine.handle()->codecs, buffer);
    // A run of length 0 marks the end of the text.
    if (run.length == 0) return line;
    line += std::to_string(static_cast<int>(run.kind)) + ":" +
            std::string(buffer.data(), run.length) + " ";
  }
}

struct decoding {
  code_page page;
  std::string_view text, runs;
};

void expect_runs(const pack& resources, std::initializer_list<decoding> cases) {
  // One engine takes the cases in order, so each starts from the state the previous one left.
  test_engine engine(resources.bytes());
  for (const decoding& c : cases) {
    EXPECT_EQ(runs(engine, c.page, c.text), c.runs) << &c - cases.begin();
  }
  EXPECT_TRUE(engine.context().ok());
}

TEST(Decoders, EveryCodePageGivesTheSameRuns) {
  // The two commas stay separate runs although they are of one class, and the ASCII comma comes
  // out wide while the wide letter and digit come out narrow.
  const std::string_view same = "6:中文 2:， 2:， 5:Ab 3:12 "_gbk;
  expect_runs(pack_with_tables(),
              {{code_page_gbk, "中文，,Ab12"_gbk, same},
               {code_page_utf8, "中文，,Ａb１2", same},
               {code_page_big5, "\xA4\xA4\xA4\xE5\xA1\x41,Ab12", same},
               {code_page_utf16le, "\x2D\x4E\x87\x65\x0C\xFF,\0A\0b\0\x31\0\x32\0"sv, same},
               {code_page_utf16be, "\x4E\x2D\x65\x87\xFF\x0C\0,\0A\0b\0\x31\0\x32"sv, same}});
}

TEST(Decoders, CodePointsFindTheirGbkForm) {
  // A valid character without a GBK form becomes a wide blank, not nothing. The surrogates D840
  // DC01 give 0x10000 + 0x40 * 0x400 + 1 = 0x20001, the same character as in the second case.
  expect_runs(
      pack_with_tables(),
      {{code_page_utf8, "〇丂℉", "6:零丂 2:℉ "_gbk},
       {code_page_utf8, "\U00020001\U00020002", "6:七 2:　 "_gbk},
       {code_page_utf8, "丮字", "2:　 2:　 "_gbk},  // A gap, and no entry at all.
       {code_page_utf8, "﹗﹐", "2:！ 2:　 "_gbk},  // Small forms ask the fallback only.
       {code_page_utf8, "ʃɪ€¥", "5:\xC5i 2:\xA2\xE3 2:\xA3\xA4 "},
       {code_page_ascii, "a\r\xE9\n$~\t", "5:a\xE9 2:\xDC\x87 2:\xA1\xE7 2:\xA1\xAB 2:\xA1\xA1 "},
       {code_page_phonetic, "  5hE0lJ}", "8:\xCDh\xC1 8:lu\\ "},
       {code_page_gbk, "\x81\x30\x82\x31\x81\x40", "6:中丂 "_gbk},
       {code_page_utf16be, "\xD8\x40\xDC\x01", "6:七 "_gbk}});
}

TEST(Decoders, WhatCannotBeDecodedIsDropped) {
  // A broken UTF-8 sequence loses only its own bytes, so the y after it stays. In GBK and Big5 the
  // second byte of a bad pair goes too, which is why the ! is missing. A sequence cut off by the
  // end of the text is dropped as well.
  expect_runs(pack_with_tables(), {{code_page_utf8, "a\x80z\xE4\xB8y\xE4", "5:azy "},
                                   {code_page_gbk, "a\xD6!z\x81\x30\x81\x30y\xD6", "5:azy "},
                                   {code_page_big5, "a\xA4!z\xFE\xFEy\xA4", "5:azy "},
                                   {code_page_utf16be, "\0a\xD8\0\0z\0"sv, "5:az "}});
}

TEST(Decoders, WithoutTablesOnlyGb2312IsRead) {
  // 丂 lies outside GB2312 and is dropped without ending the run, so 中 and 文 join.
  expect_runs(base_pack(), {{code_page_gbk, "中丂文，Ａ１"_gbk, "6:中文 2:， 5:A 3:1 "_gbk},
                            {code_page_big5, "\xA4\xA4z", "5:z "},
                            {code_page_utf8, "中", "2:　 "_gbk}});
}

TEST(Decoders, TheVoiceChoosesTheTablesAndTheRegionalForms) {
  test_engine engine(pack_with_tables().bytes());
  // The order matters: voice 1 comes last and must show neither the variant 钟 of voice 2 nor the 坎
  // of voice 10.
  const std::pair<int, std::string_view> steps[] = {
      {2, "6:钟 2:　 "_gbk}, {10, "6:中坎 "_gbk}, {1, "6:中 2:　 "_gbk}};
  for (const auto& [number, expected] : steps) {
    EXPECT_EQ(engine.set(tts_param_voice, number), TTS_OK);
    EXPECT_EQ(runs(engine, code_page_utf8, "中崁"), expected) << number;
  }
}

// 8B C5 comes 2048 pairs before 中 in the table of pairs, and stands for no character.
TEST(Decoders, AGbkCharacterIsDecodedAgainAfterAnotherOneOrAChangeOfTables) {
  test_engine engine(pack_with_tables().bytes());
  const std::string text = std::string("中"_gbk) + "\x8B\xC5" + std::string("中"_gbk);
  // The second round goes from voice 1 back to voice 2, so the tables change in both directions.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [number, expected] : {std::pair{2, "6:钟钟 "_gbk}, {1, "6:中中 "_gbk}}) {
      EXPECT_EQ(engine.set(tts_param_voice, number), TTS_OK);
      EXPECT_EQ(runs(engine, code_page_gbk, text), expected) << number;
    }
  }
}

TEST(Decoders, ARunEndsWhenAWideCharacterMightNotFit) {
  test_engine engine(pack_with_tables().bytes());
  // A run goes on only while two bytes are free. After abcd one of the five is left, so e starts a
  // new run although it would fit.
  EXPECT_EQ(runs(engine, code_page_gbk, "中文中abcde"_gbk, 5), "6:中文 6:中 5:abcd 5:e "_gbk);
}

TEST(Decoders, AChangeOfCodePageGoesOnAtTheSameByte) {
  test_engine engine(pack_with_tables().bytes());
  const uint8_t text[] = "ab\xE4\xB8\xAD";
  // The length 5 leaves out the closing zero of the literal.
  engine.handle()->input = {text, 5};
  codec_manager& codecs = *engine.handle()->codecs;
  char buffer[3];
  EXPECT_EQ(codecmgr_read_chars(engine.context(), codecs, buffer).length, 2U);
  codecmgr_set_code_page(codecs, code_page_utf8);
  // The position is counted in bytes of the input, so the new code page starts exactly at E4, the
  // first byte of 中 in UTF-8.
  EXPECT_EQ(codecmgr_tell(codecs), 2U);
  EXPECT_EQ(codecmgr_read_chars(engine.context(), codecs, buffer).kind, char_class::chinese);
}

TEST(Decoders, AnyBytesRunThroughTheEngine) {
  test_engine engine(pack_with_tables().bytes());
  std::mt19937 random(7);
  for (const int page : {437, 936, 950, 1200, 1201, 23456, 65001}) {
    engine.set(tts_param_code_page, page);
    for (int i = 0; i < 100; ++i) {
      // The length is 1 to 200, since a text of length 0 is refused.
      std::string text(1 + random() % 200, '\0');
      for (char& byte : text) byte = static_cast<char>(random());
      ASSERT_EQ(engine.run(text), TTS_OK) << page << ' ' << i;
    }
  }
}

}  // namespace
}  // namespace tts
