#include "default_pack/pinyin.h"

#include "support/text/conversion.h"
#include "tts/chinese/tables/syllables.h"

namespace default_pack {
namespace {

// Each letter under the marks of the four tones. The row without a letter has the marks alone.
constexpr struct {
  std::string_view letter;
  std::u16string_view marked;
} tone_marks[] = {{"a", u"āáǎà"}, {"e", u"ēéěè"}, {"i", u"īíǐì"},
                  {"o", u"ōóǒò"}, {"u", u"ūúǔù"}, {"v", u"ǖǘǚǜ"},
                  {"n", u"-ńňǹ"}, {"m", u"-ḿ--"}, {"", u"\u0304\u0301\u030C\u0300"}};

// What the engine spells otherwise. A hum takes the nearest syllable that has a vowel.
constexpr struct {
  std::string_view printed, spelled;
} respellings[] = {{"nve", "nue"}, {"m", "mu"}, {"n", "en"}, {"ng", "en"}};

}  // namespace

std::string numbered_pinyin(std::string_view marked) {
  std::string spelling;
  char tone = '5';
  for (const char16_t unit : support::utf8_to_ucs2(marked)) {
    if (unit < 0x80 || unit == u'ü') {
      spelling += unit == u'ü' ? 'v' : static_cast<char>(unit);
      continue;
    }
    for (const auto& row : tone_marks) {
      const size_t index = row.marked.find(unit);
      if (index == std::u16string_view::npos) continue;
      spelling += row.letter;
      tone = static_cast<char>('1' + index);
    }
  }
  for (const auto& row : respellings) {
    if (spelling == row.printed) spelling = row.spelled;
  }
  spelling += tone;
  return tts::py_parse(tts::cn_table_kind::mandarin, spelling) != 0 ? spelling : "";
}

}  // namespace default_pack
