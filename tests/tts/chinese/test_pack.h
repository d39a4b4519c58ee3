// A speech pack with a few dozen Chinese characters, as plain data that a test may add to.
//
// It has the digits and number units, 你好, 我, 是, 不, 个, 第, 吗, 北京, 银行, 公司 and 经理; the
// surnames 张, 李, 王, 单 and 欧阳; 伟, 芳, 田, 小, 明, 三 and 四 for given names; and a grammar
// that merges a surname with one or two of those.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pack_writer/chinese/character_table.h"
#include "pack_writer/chinese/domain_dictionary.h"
#include "pack_writer/chinese/polyphone_rules.h"
#include "pack_writer/chinese/word_grammar.h"
#include "pack_writer/chinese/word_models.h"
#include "pack_writer/pack.h"

namespace tts {

// The writers take texts that they own.
inline std::string gbk(std::string_view text) { return std::string(text); }

struct chinese_pack {
  chinese_pack();

  // Adds entries, in the place of any with the same text.
  void add(const std::vector<pack_writer::lexicon_entry>& entries);

  // The base pack with all of this in it. Empty lists are left out.
  pack_writer::pack build() const;

  cn_table_kind kind = cn_table_kind::mandarin;
  std::vector<pack_writer::lexicon_entry> lexicon;
  std::vector<pack_writer::merge_rule> grammar;
  std::vector<pack_writer::tag_trigram> trigrams;
  std::vector<pack_writer::polyphone_entry> polyphones;
  std::string polyphone_tags;
  bool prosodic_words = false;

  static constexpr int fixed_domain = -1;
  std::map<int, std::vector<pack_writer::domain_word>> domain;  // by user mode

  // Further sub-resources, of the pack and of its voice. They replace those above.
  std::vector<std::pair<res_id, std::string>> raw;
  std::vector<std::pair<res_id, std::string>> raw_in_voice;
};

}  // namespace tts
