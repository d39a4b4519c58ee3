/*
 * Builds a small sound pack in memory and drives the speech engine with it under settings taken
 * from the input. A run is one byte for the code page, four little-endian bytes for the settings
 * and then the text; run_of writes this form and run_with_settings reads it, both by the order of
 * the same two tables. The pack and the sample runs are made to fit each other, so words, voices
 * and codes in one turn up in the other. The pack is composed once and then copied for each
 * caller, into memory that a destroyed engine handed back.
 */
#include "fuzz/sample_engine.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

#include <gtest/gtest.h>

#include "fuzz/target.h"
#include "gbk_literal.h"
#include "little_endian.h"
#include "pack_writer/chinese/boundary_rules.h"
#include "pack_writer/chinese/phrase_model.h"
#include "pack_writer/chinese/tagger_model.h"
#include "pack_writer/code_tables.h"
#include "pack_writer/english/decision_tree.h"
#include "pack_writer/english/dictionary.h"
#include "pack_writer/rule_set.h"
#include "support/text/conversion.h"
#include "tests/tts/chinese/test_pack.h"
#include "tts/core/runtime/voice_packs.h"
#include "tts/english/word/sound_features.h"

namespace fuzz {
namespace {

using namespace tts;

// The position in this list is what a run stores, so a new order changes the meaning of existing
// inputs. Any byte is accepted, as it is taken modulo the length: 9 % 7 = 2 selects Big5.
constexpr code_page code_pages[] = {code_page_gbk,     code_page_utf8,    code_page_big5,
                                    code_page_utf16le, code_page_utf16be, code_page_ascii,
                                    code_page_phonetic};

// The settings are the digits of one number, each in the base of its count of values.
constexpr struct {
  public_param id;
  // How many values the setting has, with 0 counted. The product of all of them is 691200, so
  // every combination fits in the 32-bit number.
  uint8_t values;
} settings[] = {
    {tts_param_language, 3},     {tts_param_user_mode, 5},        {tts_param_voice, 5},
    {tts_param_pinyin_input, 2}, {tts_param_read_punctuation, 2}, {tts_param_prosody_marks, 2},
    {tts_param_text_range, 4},   {tts_param_digit_strategy, 4},   {tts_param_chinese_one, 2},
    {tts_param_english_zero, 2}, {tts_param_english_words, 3},    {tts_param_output_speech, 2},
    {tts_param_style, 3}};

// A setting that is not among the choices gets the digit 0, which run_with_settings leaves unset.
struct choice {
  public_param id;
  uint8_t value;
};

// The places of the first four settings are 1, 3, 15 and 75, so user mode 2 with pinyin input 1
// gives 2 * 3 + 75 = 81. A value must stay below its setting's count, or it would spill into the
// next digit.
std::string run_of(code_page page, std::initializer_list<choice> choices, std::string_view text) {
  uint32_t number = 0;
  uint32_t place = 1;
  for (const auto& setting : settings) {
    for (const choice& chosen : choices)
      number += chosen.id == setting.id ? chosen.value * place : 0;
    // Grows for settings without a choice too, which keeps the later digits in their places.
    place *= setting.values;
  }
  std::string run(1, static_cast<char>(std::ranges::find(code_pages, page) - code_pages));
  little_endian::append<uint32_t>(run, number);
  return run.append(text);
}

// Lays out 32-bit little-endian words, for tables that are given here as bare numbers.
std::string numbers(std::initializer_list<uint32_t> values) {
  std::string bytes;
  for (const uint32_t value : values) little_endian::append<uint32_t>(bytes, value);
  return bytes;
}

// The entries recur in sample_runs: 北京银行 of domain 0, 你好北京市 of domain 1 and 公司经理 of the fixed
// domain, as well as 行 after both 银 and 你好. A change to either side should keep them matched, or
// the entry is no longer met by a seed.
chinese_pack chinese_parts() {
  using enum pack_writer::polyphone_test;
  chinese_pack pack;
  pack.add({{gbk("会"_gbk), {"hui4"}, 50, {{'n', 0}, {'v', 10}, {'d', 20}}},
            {gbk("北京市"_gbk), {}, 60, {{'s'}}},
            {gbk("不三不四"_gbk), {}, 60, {{'a'}}}});
  pack.trigrams = {{"vv#", 0}, {"#nv", 100}};
  pack.polyphone_tags = "nv";
  pack.polyphones = {
      {gbk("行"_gbk),
       {{"xing2", "hang2"}},
       10,
       {{{{some_text, -1, 0, {gbk("你好"_gbk)}}, {no_tag, 1, 0, {"m"}}}, 11, {"hang2"}},
        {{{some_character, -2, 3, {gbk("银"_gbk)}}, {some_word, pack_writer::from_matched_word}},
         5,
         {},
         'n'}}}};
  pack.prosodic_words = true;
  pack.domain[0] = {{gbk("北京银行"_gbk), 's', 0, {"", "", "", "hang2"}}};
  pack.domain[1] = {{gbk("你好北京市"_gbk), 'n', 9, {}, {2, 3}}};
  pack.domain[chinese_pack::fixed_domain] = {{gbk("公司经理"_gbk)}};
  return pack;
}

// The tests and actions that the default rules have no use for, on tokens of any class.
constexpr std::string_view unusual_rules = R"(set chinese
5 [any] -> chinese 0
10 [letters] -> latin 0
10 [symbol] -> symbol 0
10 [number] -> code 0
20 [month] -> replacement, word "day", mark "，"
20 [chinese text has "银"] -> tail 0 2
20 [letters upper has_none "A" "TV"] [] [any] -> joined 0 2, state 3
30 [state > 2] [any] -> digits 0, telephone 1, integer 1, latin 0
30 [digits value != 7] [unit] -> nothing
)";

// The two-byte tables come from one list of characters, which the library's own conversion turns
// into GBK. Each character must have a two-byte GBK code, because both bytes are read without a
// check.
void add_code_tables(pack_writer::pack& pack) {
  pack_writer::unicode_to_gbk unicode;
  std::map<uint16_t, char16_t> pairs;
  const std::u16string_view characters =
      u"单田芳是北京银行公司经理你好会我不三四个第吗张李王小明伟一二月日市欧阳长年元，。！？、：［"
      u"］＝＋"
      u"（）％＄－．＇“”θāǎǜあカー";
  for (const char16_t character : characters) {
    // Three bytes are the most that a UTF-16 unit outside the surrogates takes in UTF-8, and the
    // fourth holds the terminating zero.
    char utf8[4] = {};
    const char16_t text[] = {character, 0};
    support::ucs2_to_utf8(text, utf8);
    const std::string bytes = support::utf8_to_gbk(utf8);
    // The first byte is the high one, so 一 with the bytes D2 BB becomes 0xD2BB. The casts keep a
    // signed char from spreading its sign bit over the result.
    const auto code = static_cast<uint16_t>(uint8_t(bytes[0]) << 8 | uint8_t(bytes[1]));
    unicode[character] = code;
    pairs[code] = character;
  }
  // The Big5 sample run spells these two codes as A7 41 A6 6E. Its next bytes, 81 40, are the
  // 0x4081 of the extra table in little-endian order.
  constexpr uint16_t big5_ni = 0xA741, big5_hao = 0xA66E;
  // The first table knows just 一 and 三, while the fallback holds the whole list. In the four-byte
  // table, 36 plus the offset U'你' - 36 gives 你; the sample bytes 81 30 84 36 stand at that
  // position in GB18030 order, 3 * 10 + 6.
  pack.add(unicode_table_ids[0],
           pack_writer::dense_unicode_table({{U'一', u'一'_gbk}, {U'三', u'三'_gbk}}))
      .add(fallback_unicode_table_id, pack_writer::sparse_unicode_table(unicode))
      .add(gbk_two_byte_table_id, pack_writer::two_byte_table(pairs))
      .add(gbk_four_byte_table_id, numbers({2, 0, 36, 0x80, U'你' - 36}))
      .add(big5_two_byte_table_id,
           pack_writer::two_byte_table({{big5_ni, u'你'}, {big5_hao, u'好'}}))
      .add(big5_extra_table_id, numbers({1, U'我', 0x4081}));
}

void add_prosody_models(pack_writer::pack& pack) {
  pack_writer::tagger_model tagger{gbk("你好北京"_gbk), {3, 7}, {1, 2, 3, 4}};
  tagger.templates[3] = {{{2}, {0, 0, 90, 0}}, {{3}, {0, 90, 0, 0}}};
  tagger.templates[21] = {{{5, 4}, {0, 0, 50, 0}}, {{7, 2}, {0, 0, 0, 50}}};
  pack.add(mode_tagger_model_ids[1], pack_writer::write_tagger_model(tagger));
  pack.add(chinese_phrase_model_id, pack_writer::write_phrase_model({gbk("北京"_gbk)}, {}));
}

// The same tree serves every letter, and the stress: each kind of test that the writer makes.
std::string english_tree(size_t feature_count) {
  using pack_writer::tree_leaf, pack_writer::tree_question;
  // The tree asks about features 3, 4 and the last one, so feature_count must be at least 5. It
  // must not pass 256 either, as the last index is held in a uint8_t.
  std::vector<uint32_t> domains(feature_count, 64);
  domains.back() = 0;
  const auto last = static_cast<uint8_t>(feature_count - 1);
  return write_decision_tree(
      domains, tree_question(3, {0, 4}, tree_leaf(1),
                             tree_question(4, {1, 8, 13, 17, 19}, tree_leaf(2),
                                           tree_question(last, {5}, tree_leaf(0), tree_leaf(1)))));
}

// Most of these words occur in the English sample runs, which also use some that are not listed,
// such as "zorblings". The index and the entry data come from one call and belong together.
void add_english_words(pack_writer::pack& pack) {
  const auto dictionary = pack_writer::write_english_dictionary(
      {{"tom", "t aa m", "y"},
       {"the", "dh ax", "a"},
       {"they", "dh ey", "y"},
       {"cat", "k ae t", "y"},
       {"read", "r iy d", "y"},
       {"record", "r eh k er d", "ya"},
       {"happy", "hh ae p iy", "ya", en_class::noun_or_verb, 1, {0, 2}},
       {"smith", "", "y"},
       {"didn't", "d ih d ax n t", "ya"},
       {"new", "n uw", "y"},
       {"york", "y ao r k", "y"}},
      {{"new", "york"}});
  pack.add(english_index_id, dictionary.index).add(english_entry_data_id, dictionary.entry_data);
  for (const res_id& id : letter_tree_ids) pack.add(id, english_tree(lts_letter_features().size()));
  // Built separately from the letter trees, because the last feature has another index when the
  // feature count differs.
  pack.add(stress_tree_id, english_tree(lts_stress_features().size()));
}

void add_english_sentences(pack_writer::pack& pack) {
  using enum brt_feature;
  using enum brt_comparison;
  pack.add(voice_ids[0], pack_writer::voice({voice_kind_chinese, voice_kind_english})
                             .add(english_voice_data_id, "yes"));
  // One byte for every ordered triple of tags, all equal, so the model by itself prefers no order
  // of tags.
  pack.add(english_pos_model_id, std::string(en_tag::count * en_tag::count * en_tag::count, 9));
  pack.add(
      english_boundary_rules_id,
      pack_writer::write_boundary_rules(
          {{{0, word_text, in_list, 0, ";the;they;"}, 4, {{0, true}}, {{{1, pos, differs}, 5}}},
           {{1, last_phone, is_vowel}, 0, {}, {{{-1, word_length, less, 3}, 2, {{-1}}}}},
           {{0, first_character, same_text, 0, "r", true}, 1, {{1, true}}}}));
}

// A third voice knows its kind from a front end rather than a catalogue, reads Unicode by the
// variant tables, and scales what it emits.
void add_front_end_voice(pack_writer::pack& pack) {
  constexpr size_t scale_stream = 3;  // Of the module streams, the one that the emitter scales by.
  // The front end, the marker and the stream sit in a pack of their own, nested under the voice's
  // id. The scale is stored as the bit pattern of the float: 1.5 is 0x3FC00000.
  pack.add(voice_ids[2],
           pack_writer::pack()
               .add(voice_front_end_ids[0], "FE" + pack_writer::catalogue({voice_kind_chinese}))
               .add(variant_tables_marker_id, "x")
               .add(module_stream_ids[scale_stream], numbers({std::bit_cast<uint32_t>(1.5F)})));
  // Here 一 leads to 二, unlike in the ordinary table, so the output tells which table was read. The
  // UTF-8 sample run with voice 3 starts with 一三 for this.
  pack.add(variant_unicode_table_ids[0],
           pack_writer::dense_unicode_table({{U'一', u'二'_gbk}, {U'三', u'三'_gbk}}));
}

// It speaks Chinese, and claims more languages than a voice record holds.
void add_user_voice(pack_writer::pack& pack) {
  pack.add(user_voice_id,
           pack_writer::user_voice({50001, "mine", voice_female, 3, "0x804,0x409,0x804", 9}));
}

// The marker belongs to the voice, but the character table goes into the outer pack. It covers 你
// and 好, with which the sample run for voice 2 begins.
void add_cantonese_voice(pack_writer::pack& pack) {
  pack.add(voice_ids[1], pack_writer::voice({voice_kind_chinese}).add(cantonese_marker_id, "yes"));
  pack.add(cantonese_table_id, pack_writer::write_character_table(
                                   {{gbk("你"_gbk), {"nei5"}, 100}, {gbk("好"_gbk), {"hou2"}, 100}},
                                   cn_table_kind::cantonese));
}

// Replaces whatever block size the caller chose. The options are taken by value, so the caller's
// own stay as they were.
engine_options with_small_block(engine_options options) {
  options.block_size = 125'000;
  return options;
}

// Carries the pack's buffer from a destroyed sample_engine to the next sample_pack call. Its
// content between the two does not matter, since assign overwrites it.
std::string spare_memory;

}  // namespace

// Every caller gets bytes of its own and may change them without touching the static original.
// Without the move, the reference that assign returns would be copied into a new buffer and the
// spare one would stay unused.
std::string sample_pack() {
  static const std::string bytes = [] {
    pack_writer::pack pack = chinese_parts().build();
    for (const res_id& id : mode_rule_set_ids) pack.add(id, pack_writer::default_chinese_rules());
    // This id has already received the default rules in the loop, so the two steps must keep their
    // order.
    pack.add(mode_rule_set_ids[2], pack_writer::compile_rule_set(unusual_rules));
    add_code_tables(pack);
    add_prosody_models(pack);
    add_english_words(pack);
    add_english_sentences(pack);
    add_cantonese_voice(pack);
    add_front_end_voice(pack);
    add_user_voice(pack);
    return pack.bytes();
  }();
  return std::move(spare_memory.assign(bytes));
}

sample_engine::sample_engine(std::string bytes, engine_options options)
    : test_engine(std::move(bytes), with_small_block(options)) {}

// Runs before the members and bases are destroyed, so the pack is still there to take from. Moving
// a string this long hands over its buffer without relocating the bytes, so addresses into the
// pack stay valid while the engine goes down.
sample_engine::~sample_engine() { spare_memory = std::move(pack.bytes); }

const std::vector<std::string>& sample_runs() {
  using namespace std::string_view_literals;
  constexpr choice english{tts_param_language, 2};
  // The UTF-16 runs need the sv suffix because they contain zero bytes, at which a plain literal
  // would be cut off. Their last four bytes are the surrogate pair D83D DE00, the character 😀.
  static const std::vector<std::string> runs = {
      run_of(code_page_gbk, {}, "单田芳是北京银行公司经理，你好行会Tom123"_gbk),
      run_of(code_page_gbk, {}, "欧阳小明不三不四。我是第2个吗？一个カー"_gbk),
      run_of(code_page_gbk, {}, "2008年8:05，1,234元3.5％13812345678 5kg"_gbk),
      run_of(code_page_gbk, {}, "张三CCTV5 WWW unhappily李四iPhone's cats didn't"_gbk),
      run_of(code_page_gbk, {{tts_param_user_mode, 1}}, gbk("你好北京市"_gbk) + "\x81\x30\x84\x36"),
      run_of(code_page_gbk, {{tts_param_user_mode, 2}, {tts_param_pinyin_input, 1}},
             "好[=hǎo]你[+ni3]，007"_gbk),
      run_of(code_page_gbk, {{tts_param_user_mode, 2}}, "Jan 北京银行 ok 12 3 5km"_gbk),
      run_of(code_page_gbk, {{tts_param_voice, 2}}, "你好12"_gbk),
      run_of(code_page_utf8, {{tts_param_voice, 3}}, "一三你好，北京银行"),
      run_of(code_page_gbk, {{tts_param_voice, 4}}, "北京银行Tom"_gbk),
      run_of(code_page_gbk, {{tts_param_pinyin_input, 1}}, "ni3hao3 好[=hǎo] nü"_gbk),
      run_of(code_page_gbk, {{tts_param_prosody_marks, 1}}, "你好#我是*张三"_gbk),
      run_of(code_page_gbk, {{tts_param_read_punctuation, 1}}, "“你”（好）+1。"_gbk),
      run_of(code_page_ascii, {english}, "Mr. Smith's cats read the record, didn't they?"),
      run_of(code_page_ascii, {english}, "Jan. 2nd, 1907 8:15 am US$1,000.5 tom@www.abc.com 2-0"),
      run_of(code_page_ascii, {english, {tts_param_prosody_marks, 1}},
             "Tom*unhappily # in New York; zorblings re-recorded the BBC!"),
      run_of(code_page_utf8, {}, "你好，一三Tom€😀"),
      run_of(code_page_big5, {}, "\xA7\x41\xA6\x6E\x81\x40 ok"),
      run_of(code_page_utf16le, {}, "\x60\x4F\x7D\x59\x41\0\x3D\xD8\0\xDE"sv),
      run_of(code_page_utf16be, {}, "\x4F\x60\x59\x7D\0\x41\xD8\x3D\xDE\0"sv),
      run_of(code_page_phonetic, {english}, "5tFi:z 7AbsE5lu:t"),
      run_of(code_page_phonetic, {}, "hE5lEu 5wE:ld")};
  return runs;
}

// A setting that the pack cannot serve is refused, which leaves the one before. The last value of
// the voice is the user-defined one. The voices are listed before the run.
tts_status sample_engine::run_with_settings(std::string_view input) {
  // Five bytes or fewer hold no text after the code page and the settings, and count as a success
  // without a run. This also ensures that the four bytes loaded below exist.
  if (input.size() <= 1 + sizeof(uint32_t)) return TTS_OK;
  set(tts_param_code_page, code_pages[take_byte(input) % std::size(code_pages)]);
  // take_byte has already removed the code page from the view, so the number now stands at its
  // head.
  auto number = little_endian::load<uint32_t>(input.data());
  for (const auto& setting : settings) {
    // Takes the digits in the order in which run_of placed them: 81 gives language 0, user mode 2,
    // voice 0 and pinyin input 1.
    const uint32_t value = number % setting.values;
    const bool user_voice = setting.id == tts_param_voice && value + 1 == setting.values;
    // A zero is not sent, so the engine keeps what it has. For the voice, 4 is the last of five
    // values and becomes any_user_voice.
    if (value != 0) set(setting.id, user_voice ? any_user_voice : value);
    number /= setting.values;
  }
  list_voices();
  return run(input.substr(sizeof number));
}

void sample_engine::list_voices() {
  uint64_t count = 0;
  EXPECT_EQ(tts_get_param(handle(), tts_param_voice_count, &count), TTS_OK);
  if (count == 0) return;  // A damaged directory may show none.
  // Sized by the count just reported, because the list call is given no length of its own.
  std::vector<voice_info> voices(count);
  // The list is written as records; the whole block is well aligned.
  EXPECT_EQ(
      tts_get_param(handle(), tts_param_voice_list, reinterpret_cast<uint64_t*>(voices.data())),
      TTS_OK);
  for (const voice_info& voice : voices) {
    // The user-defined voice claims more languages than fit, so the reported count must have been
    // cut to the array.
    EXPECT_LE(voice.language_count, std::size(voice.languages));
    // strnlen returns the full field size when it finds no zero, so a smaller result proves that
    // the name is terminated.
    EXPECT_LT(strnlen(voice.name, sizeof voice.name), sizeof voice.name);
  }
}

}  // namespace fuzz
