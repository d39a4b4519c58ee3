// Characters cost 100 and words 60, so a word always beats its characters. In the grammar a surname
// scores 40, a character of given names 20 and any other -17.
#include "tests/tts/chinese/test_pack.h"

#include <sstream>

#include "gbk_literal.h"
#include "pack_writer/english/dictionary.h"
#include "tts/core/runtime/voice_packs.h"

namespace tts {
namespace {

using pack_writer::lexicon_entry;

// Each item is a character and its reading.
void add_characters(std::vector<lexicon_entry>& lexicon, std::string_view items, char tag,
                    const std::vector<pack_writer::weighted_letter>& classes = {}) {
  std::istringstream stream{std::string(items)};
  for (std::string item; stream >> item;) {
    // A GBK character takes two bytes, so 零ling2 splits after the second byte into the text 零 and
    // the reading ling2. Without a space between two items the second would run on into the
    // reading of the first.
    lexicon.push_back({item.substr(0, 2), {item.substr(2)}, 100, {{tag}}, classes});
  }
}

}  // namespace

// The thresholds lie below what a name scores: 张伟 has 40 + 20 = 60 against 30, and 欧阳小明 has 40 +
// 20 + 20 = 80 against 45.
chinese_pack::chinese_pack() : grammar{{"xm", 30}, {"xmm", 45}} {
  const std::vector<pack_writer::weighted_letter> surname{{'x', 218}};
  const std::vector<pack_writer::weighted_letter> given_name{{'m', 198}};
  add_characters(lexicon, "零ling2 一yi1 二er4 五wu3 六liu4 七qi1 八ba1 九jiu3 两liang3 幺yao1"_gbk,
                 'm');
  add_characters(lexicon, "十shi2 百bai3 千qian1 万wan4 亿yi4 点dian3 第di4"_gbk, 'm');
  // These stay numbers by tag and gain the class of given names, so that 张三 and 李四 can merge.
  add_characters(lexicon, "三san1 四si4"_gbk, 'm', given_name);
  add_characters(lexicon, "张zhang1 李li3 王wang2 单dan1"_gbk, 'n', surname);
  add_characters(lexicon, "伟wei3 芳fang1 田tian2 小xiao3 明ming2"_gbk, 'n', given_name);
  add_characters(lexicon, "你ni3 我wo3"_gbk, 'r');
  add_characters(lexicon, "好hao3 长chang2"_gbk, 'a');
  add_characters(lexicon, "是shi4 行xing2"_gbk, 'v');
  add_characters(lexicon, "不bu4"_gbk, 'd');
  add_characters(lexicon, "个ge4"_gbk, 'q');
  add_characters(lexicon, "吗ma3"_gbk, 'y');
  add_characters(lexicon, "月yue4 日ri4 北bei3 京jing1 市shi4 银yin2 公gong1 司si1"_gbk, 'n');
  add_characters(lexicon, "经jing1 理li3 欧ou1 阳yang2"_gbk, 'n');
  // Here 银行 alone needs its own readings, because 行 is listed as xing2; a word with an empty list
  // is read by its characters. 欧阳 carries the surname class as a whole word.
  add({{gbk("你好"_gbk), {}, 60, {{'v'}}},
       {gbk("北京"_gbk), {}, 60, {{'s'}}},
       {gbk("银行"_gbk), {"yin2", "hang2"}, 60},
       {gbk("公司"_gbk), {}, 60},
       {gbk("经理"_gbk), {}, 60},
       {gbk("欧阳"_gbk), {}, 60, {}, surname}});
}

// A new entry replaces the old one whole and moves to the end, and of two entries with one text
// the last stays. The argument must not be lexicon itself, which changes during the loop.
void chinese_pack::add(const std::vector<lexicon_entry>& entries) {
  for (const lexicon_entry& entry : entries) {
    std::erase_if(lexicon, [&](const lexicon_entry& old) { return old.text == entry.text; });
    lexicon.push_back(entry);
  }
}

pack_writer::pack chinese_pack::build() const {
  using namespace pack_writer;
  const bool cantonese = kind == cn_table_kind::cantonese;
  pack result = base_pack();
  pack first_voice = voice({voice_kind_chinese, voice_kind_english});
  if (cantonese) first_voice.add(cantonese_marker_id, "yes");
  for (const auto& [id, bytes] : raw_in_voice) first_voice.add(id, bytes);
  result.add(voice_ids[0], first_voice);
  result.add(english_index_id, write_english_dictionary({}).index);

  if (!lexicon.empty()) {
    result.add(cantonese ? cantonese_table_id : mandarin_table_id,
               write_character_table(lexicon, kind));
  }
  if (!grammar.empty()) result.add(word_grammar_id, write_word_grammar(grammar));
  if (!trigrams.empty()) result.add(chinese_pos_model_id, write_part_of_speech_model(trigrams));
  if (!polyphones.empty()) {
    result.add(cantonese ? cantonese_polyphones_id : mandarin_polyphones_id,
               write_polyphone_rules(polyphones, polyphone_tags, kind));
  }
  if (prosodic_words) result.add(prosodic_word_model_id, write_prosodic_word_model());
  for (const auto& [mode, words] : domain) {
    // The key -1 has to be caught before the lookup, since it cannot index the array of ids.
    result.add(mode == fixed_domain ? fixed_domain_dictionary_id : mode_domain_dictionary_ids[mode],
               write_domain_dictionary(words));
  }
  // These come last so that they replace what was written above, just as raw_in_voice follows the
  // Cantonese marker.
  for (const auto& [id, bytes] : raw) result.add(id, bytes);
  return result;
}

}  // namespace tts
