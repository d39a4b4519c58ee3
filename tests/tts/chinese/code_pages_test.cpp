// The code page of a text leaves no trace in what the result callback receives.
#include <gtest/gtest.h>

#include "gbk_literal.h"
#include "pack_writer/code_tables.h"
#include "tests/tts/chinese/chinese_engine.h"

namespace tts {
namespace {

// Gives big-endian order for that one page and little-endian for whatever else is passed. 你 is
// U+4F60, so it becomes 4F 60 or 60 4F.
std::string utf16(std::u16string_view text, code_page page) {
  std::string bytes;
  for (const char16_t unit : text) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit);
    bytes += page == code_page_utf16be ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// Both tables come from one list, so they agree: Big5 A741 leads to U+4F60, and that to the GBK
// code of 你. A character added to the test text must be listed here too, with its Big5 code.
chinese_pack pack_with_code_tables() {
  const struct {
    char16_t unicode;
    uint16_t gbk, big5;
  } characters[] = {{u'你', u'你'_gbk, 0xA741}, {u'好', u'好'_gbk, 0xA66E},
                    {u'北', u'北'_gbk, 0xA55F}, {u'京', u'京'_gbk, 0xA8CA},
                    {u'，', u'，'_gbk, 0xA141}, {u'。', u'。'_gbk, 0xA143}};
  pack_writer::unicode_to_gbk from_unicode;
  std::map<uint16_t, char16_t> from_big5;
  for (const auto& character : characters) {
    from_unicode[character.unicode] = character.gbk;
    from_big5[character.big5] = character.unicode;
  }
  chinese_pack pack;
  pack.raw = {{unicode_table_ids[3], pack_writer::sparse_unicode_table(from_unicode)},
              {big5_two_byte_table_id, pack_writer::two_byte_table(from_big5)}};
  return pack;
}

TEST(CodePages, GiveTheSameResultsForTheSameText) {
  chinese_engine engine(pack_with_code_tables());
  // The GBK run comes before a code page is set, and its outcome is what the other pages are held
  // to.
  const std::string expected = engine.readings("你好，TV北京3.5。"_gbk);
  // This reads the items of the run above, so it must stay ahead of the next one. 3.5 has become
  // 三点五, which brings number reading into the comparison.
  ASSERT_EQ(engine.characters(), "你好北京三点五"_gbk);
  ASSERT_NE(expected.find("TV"), std::string::npos);

  // Most second bytes of these Big5 characters are ASCII letters and signs.
  const std::pair<code_page, std::string> texts[] = {
      {code_page_utf8, "你好，TV北京3.5。"},
      {code_page_utf16le, utf16(u"你好，TV北京3.5。", code_page_utf16le)},
      {code_page_utf16be, utf16(u"你好，TV北京3.5。", code_page_utf16be)},
      {code_page_big5, "\xA7\x41\xA6\x6E\xA1\x41TV\xA5\x5F\xA8\xCA\x33.5\xA1\x43"}};
  for (const auto& [page, text] : texts) {
    ASSERT_EQ(engine.set(tts_param_code_page, page), TTS_OK);
    EXPECT_EQ(engine.readings(text), expected) << page;
  }
}

}  // namespace
}  // namespace tts
