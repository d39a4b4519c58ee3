// The readings are spelled out here, and turned into codes by the compiler.
#include "tts/chinese/lexicon/fixed_readings.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "gbk_literal.h"
#include "tts/chinese/tables/parts_of_speech.h"
#include "tts/chinese/tables/syllable_table.h"
#include "tts/tts.h"

namespace tts {

// Never defined: reaching it ends constant evaluation, with its name in the message.
void reading_has_no_compact_code();

namespace {

// The last character of a spelling is its tone digit, and the rest names a row of the syllable
// table. A spelling without a digit would lose a letter of its name here.
consteval uint16_t compact_code(std::string_view spelling) {
  const auto digit = static_cast<unsigned>(spelling.back() - '0');
  spelling.remove_suffix(1);
  const unsigned row = mandarin_rows_by_name.find(name_key(spelling));
  // The row number, less one above 81 and one more above 189, goes in the low nine bits, with the
  // tone above it. Row 200 with tone 2 gives 198 | 1024 = 1222.
  const auto code =
      static_cast<uint16_t>((row - (row > 81 ? 1 : 0) - (row > 189 ? 1 : 0)) | digit << 9);
  // Rows 81 and 82 both come to 81, and rows 189 and 190 both to 188, so the code is expanded
  // again and must give back the same row and tone. Otherwise the build stops.
  if (py_expand_compact(code) != py_code(row, digit)) reading_has_no_compact_code();
  return code;
}

struct fixed_reading {
  consteval fixed_reading(uint16_t gbk, std::string_view spelling)
      : character(gbk), code(compact_code(spelling)) {}

  uint16_t character;
  uint16_t code;
};

// clang-format off
constexpr fixed_reading surnames[] = {
    {u'薄'_gbk, "bo2"}, {u'查'_gbk, "zha1"}, {u'仇'_gbk, "qiu2"}, {u'单'_gbk, "shan4"},
    {u'干'_gbk, "gan1"}, {u'更'_gbk, "geng1"}, {u'过'_gbk, "guo1"}, {u'华'_gbk, "hua4"},
    {u'贾'_gbk, "jia3"}, {u'俱'_gbk, "ju1"}, {u'令'_gbk, "ling2"}, {u'呢'_gbk, "ni2"},
    {u'宁'_gbk, "ning4"}, {u'朴'_gbk, "piao2"}, {u'区'_gbk, "ou1"}, {u'曲'_gbk, "qu1"},
    {u'任'_gbk, "ren2"}, {u'为'_gbk, "wei2"}, {u'相'_gbk, "xiang1"}, {u'肖'_gbk, "xiao1"},
    {u'燕'_gbk, "yan1"}, {u'应'_gbk, "ying1"}, {u'载'_gbk, "zai4"}, {u'占'_gbk, "zhan1"},
    {u'折'_gbk, "she2"}, {u'正'_gbk, "zheng1"}, {u'缪'_gbk, "miao4"}, {u'颉'_gbk, "xie2"},
    {u'訾'_gbk, "zi1"}, {u'曾'_gbk, "zeng1"}, {u'解'_gbk, "xie4"}, {u'翟'_gbk, "zhai2"},
    {u'柏'_gbk, "bai3"}, {u'都'_gbk, "du1"}, {u'乐'_gbk, "yue4"}, {u'盛'_gbk, "sheng4"},
    {u'洗'_gbk, "xian3"}, {u'繁'_gbk, "po2"}, {u'观'_gbk, "guan4"}, {u'降'_gbk, "jiang4"},
    {u'那'_gbk, "na1"}, {u'要'_gbk, "yao1"}, {u'尉'_gbk, "yu4"}, {u'长'_gbk, "zhang3"},
    {u'员'_gbk, "yun4"}, {u'粘'_gbk, "nian3"}, {u'种'_gbk, "chong2"}, {u'勒'_gbk, "le4"},
    {u'得'_gbk, "de2"}, {u'卡'_gbk, "ka3"}, {u'拓'_gbk, "tuo4"}, {u'夹'_gbk, "jia2"},
    {u'哈'_gbk, "ha3"}, {u'藏'_gbk, "zang4"}, {u'召'_gbk, "shao4"},
    // The rest of the surnames that the common lists of polyphonic surnames give a reading of their
    // own, where it is not the reading that the character has on its own.
    {u'盖'_gbk, "ge3"}, {u'秘'_gbk, "bi4"}, {u'句'_gbk, "gou1"}, {u'能'_gbk, "nai4"},
    {u'覃'_gbk, "qin2"}, {u'隗'_gbk, "wei3"}, {u'佴'_gbk, "nai4"}, {u'蕃'_gbk, "pi2"},
    {u'番'_gbk, "pan1"}, {u'炅'_gbk, "gui4"}, {u'逢'_gbk, "pang2"}, {u'於'_gbk, "yu1"},
    {u'黑'_gbk, "he4"}, {u'重'_gbk, "chong2"},
};

// Each table answers for one role, so a character may differ between them: 曲 is qu3 here and qu1
// among the surnames. Rows may be added in any order, but a second row for the same character is
// never found, as the search stops at the first.
constexpr fixed_reading given_names[] = {
    {u'少'_gbk, "shao4"}, {u'得'_gbk, "de2"}, {u'薄'_gbk, "bo2"}, {u'斗'_gbk, "dou3"},
    {u'都'_gbk, "du1"}, {u'曲'_gbk, "qu3"}, {u'应'_gbk, "ying4"}, {u'一'_gbk, "yi1"},
    {u'荫'_gbk, "yin4"}, {u'茜'_gbk, "qian4"}, {u'量'_gbk, "liang4"},
};

constexpr fixed_reading single_characters[] = {
    {u'行'_gbk, "hang2"}, {u'都'_gbk, "du1"}, {u'乐'_gbk, "le4"}, {u'地'_gbk, "di4"},
    {u'朝'_gbk, "chao2"}, {u'咀'_gbk, "zui3"}, {u'厦'_gbk, "sha4"}, {u'涌'_gbk, "chong1"},
    {u'卜'_gbk, "bu3"}, {u'陂'_gbk, "bei1"}, {u'圈'_gbk, "juan4"}, {u'重'_gbk, "chong2"},
    {u'藏'_gbk, "zang4"}, {u'宿'_gbk, "su4"}, {u'犍'_gbk, "qian2"}, {u'粘'_gbk, "zhan1"},
    {u'曾'_gbk, "zeng1"}, {u'匙'_gbk, "shi5"}, {u'剡'_gbk, "shan4"}, {u'涡'_gbk, "guo1"},
    {u'缪'_gbk, "miao4"}, {u'囤'_gbk, "dun4"}, {u'溱'_gbk, "qin2"}, {u'吖'_gbk, "ya1"},
    {u'咯'_gbk, "ge1"}, {u'得'_gbk, "de2"}, {u'疸'_gbk, "da5"}, {u'塞'_gbk, "sai1"},
    {u'浍'_gbk, "hui4"}, {u'芘'_gbk, "bi4"}, {u'传'_gbk, "zhuan4"}, {u'一'_gbk, "yi1"},
    {u'奔'_gbk, "ben1"}, {u'少'_gbk, "shao4"}, {u'教'_gbk, "jiao4"}, {u'舍'_gbk, "she4"},
    {u'钻'_gbk, "zuan4"}, {u'吧'_gbk, "ba1"}, {u'钉'_gbk, "ding1"}, {u'铺'_gbk, "pu4"},
};

constexpr fixed_reading regional_readings[] = {
    {u'企'_gbk, "qi4"}, {u'划'_gbk, "hua4"}, {u'圳'_gbk, "zun4"}, {u'堤'_gbk, "ti2"},
    {u'岗'_gbk, "gang3"}, {u'帆'_gbk, "fan2"}, {u'干'_gbk, "gan1"}, {u'息'_gbk, "xi2"},
    {u'惜'_gbk, "xi2"}, {u'柏'_gbk, "bo2"}, {u'汐'_gbk, "xi4"}, {u'究'_gbk, "jiu4"},
    {u'筑'_gbk, "zhu2"}, {u'绥'_gbk, "sui1"}, {u'芎'_gbk, "qiong1"}, {u'谊'_gbk, "yi4"},
    {u'锡'_gbk, "xi2"}, {u'陂'_gbk, "pi2"}, {u'舺'_gbk, "jia3"}, {u'储'_gbk, "chu2"},
    {u'圪'_gbk, "yi1"}, {u'喀'_gbk, "ka1"}, {u'堀'_gbk, "ku1"}, {u'啦'_gbk, "la1"},
    {u'漯'_gbk, "ta4"}, {u'埔'_gbk, "pu3"}, {u'乾'_gbk, "gan1"}, {u'什'_gbk, "she2"},
    {u'亚'_gbk, "ya4"}, {u'椰'_gbk, "ye2"}, {u'塭'_gbk, "wen1"}, {u'崁'_gbk, "kan3"},
    {u'崑'_gbk, "kun1"}, {u'崙'_gbk, "lun2"}, {u'恆'_gbk, "heng2"}, {u'採'_gbk, "cai3"},
    {u'昇'_gbk, "sheng1"}, {u'湳'_gbk, "nan3"}, {u'甡'_gbk, "shen1"}, {u'荖'_gbk, "lao3"},
    {u'荳'_gbk, "dou4"}, {u'一'_gbk, "yi4"}, {u'为'_gbk, "wei2"}, {u'化'_gbk, "hua4"},
    {u'区'_gbk, "qu1"}, {u'发'_gbk, "fa1"}, {u'地'_gbk, "di4"}, {u'子'_gbk, "zi3"},
    {u'打'_gbk, "da3"}, {u'斗'_gbk, "dou3"},
};
// clang-format on

struct place_name {
  fixed_reading first;
  uint16_t second;
  uint8_t pos;
};

// 朝 is read chao2 in 朝阳 when the word is a place, and 更 geng1 in 更新 when it is a verb. With
// another part of speech the same pair gets no answer.
constexpr place_name place_names[] = {{{u'朝'_gbk, "chao2"}, u'阳'_gbk, pos_place},
                                      {{u'更'_gbk, "geng1"}, u'新'_gbk, pos_verb}};

constexpr uint8_t first_private_lead = 0xB0;
// Two bytes for each lead byte from 0xB0 on, so the order is part of the private codes: 0xB1
// stands for 佢. The two spaces at the front and the two zero bytes at the end fill places of their
// own and keep the rest aligned.
constexpr std::string_view private_characters =
    "  佢係冇冚咁咗哋唓啩啰啱啲喐喺嗮嗰嗱嘅嘢噉嚟囉抦掟揾搣攞"
    "曱氹甴冧厾咇唞唥啋啫喥嗻嘚嘥噃坺奀嫲屌扱拃挜沊焗脷葾黐\0\0"_gbk;
// The last lead byte is 0xE7, which makes 56 pairs, or 112 bytes. A character added or lost above
// stops the build here.
static_assert(private_characters.size() == 2 * (0xE7 - first_private_lead + 1));

// Most characters that are looked up, one for each syllable read, have no row. A bit for each value
// of a code's low ten bits rules out most of them in one load, where a search takes several steps.
constexpr size_t filter_bits = 1024;
using character_filter = std::array<uint64_t, filter_bits / 64>;

// For 0xD2BB the low ten bits are 699, which is bit 59 of word 10. 0xB2BB shares them, so a set
// bit means only that the character may have a row.
constexpr size_t filter_word(uint16_t character) { return character % filter_bits / 64; }
constexpr uint64_t filter_bit(uint16_t character) { return uint64_t{1} << character % 64; }

// A table in the order of its characters, where the first row of a character stays first, so that
// a binary search finds what a search from the start would.
template <size_t size>
struct fixed_table {
  std::array<fixed_reading, size> rows;
  character_filter filter;
};

template <size_t size>
consteval fixed_table<size> by_character(const fixed_reading (&rows)[size]) {
  fixed_table<size> table{std::to_array(rows), {}};
  auto& sorted = table.rows;
  for (size_t i = 1; i < size; ++i) {
    // Swaps only on a strictly greater character, so rows of the same character keep their order.
    // With >= the last of them would come first.
    for (size_t j = i; j > 0 && sorted[j - 1].character > sorted[j].character; --j) {
      std::swap(sorted[j - 1], sorted[j]);
    }
  }
  // The filter is filled from the same rows, so a clear bit proves that a character has none.
  for (const fixed_reading& row : sorted) {
    table.filter[filter_word(row.character)] |= filter_bit(row.character);
  }
  return table;
}

constexpr auto surnames_by_character = by_character(surnames);
constexpr auto given_names_by_character = by_character(given_names);
constexpr auto single_characters_by_character = by_character(single_characters);
constexpr auto regional_readings_by_character = by_character(regional_readings);

template <size_t size>
uint16_t find(const fixed_table<size>& table, uint16_t character) {
  if ((table.filter[filter_word(character)] & filter_bit(character)) == 0) return no_fixed_reading;
  // This gives the first row not below the character, which may belong to a larger one or be the
  // end. The end has to be ruled out before the row is read.
  const auto row = std::ranges::lower_bound(table.rows, character, {}, &fixed_reading::character);
  return row != table.rows.end() && row->character == character ? row->code : no_fixed_reading;
}

}  // namespace

uint16_t cnlex_fixed_reading_first(uint16_t character) {
  return find(surnames_by_character, character);
}

bool tts_has_surname_reading(uint16_t character) {
  // 0xFFFF cannot be mistaken for a reading: the highest tone in the tables, 5, gives 2560 plus a
  // row number.
  return cnlex_fixed_reading_first(character) != no_fixed_reading;
}

uint16_t cnlex_fixed_reading_next(uint16_t character) {
  return find(given_names_by_character, character);
}

uint16_t cnlex_single_reading(uint16_t character) {
  return find(single_characters_by_character, character);
}

uint16_t cnlex_regional_reading(uint16_t character) {
  return find(regional_readings_by_character, character);
}

uint16_t poly_place_name(uint16_t first, uint16_t second, uint8_t pos) {
  for (const place_name& name : place_names) {
    if (name.first.character == first && name.second == second && name.pos == pos) {
      return name.first.code;
    }
  }
  return no_fixed_reading;
}

// Works in place on two bytes and looks only at the first, so the caller has to know already that
// the code is private.
void cnlex_reveal_private_character(char* character) {
  const size_t at =
      2 * static_cast<size_t>(static_cast<uint8_t>(character[0]) - first_private_lead);
  // A lead byte below 0xB0 gives a negative difference, which wraps to a huge size_t, so one test
  // turns away both sides: 0xAF wraps, and 0xE8 gives 112, the size. Such characters stay as they
  // are.
  if (at >= private_characters.size()) return;
  character[0] = private_characters[at];
  character[1] = private_characters[at + 1];
}

}  // namespace tts
