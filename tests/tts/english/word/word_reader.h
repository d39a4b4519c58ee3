// An engine with the English word resources of its pack open, and phones written as their names.
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "little_endian.h"
#include "pack_writer/english/dictionary.h"
#include "pack_writer/pack.h"
#include "tests/tts/test_engine.h"
#include "tts/english/phones.h"
#include "tts/english/word/dictionary.h"
#include "tts/english/word/letter_to_sound.h"
#include "tts/english/word/word_list.h"

namespace tts {

inline std::string phone_text(std::span<const uint8_t> phones) {
  std::string names;
  for (const uint8_t phone : phones) names.append(" ").append(enq_phone_name(phone));
  return names.erase(0, 1);
}

template <typename Word>
std::string bytes_of(const std::vector<Word>& words) {
  std::string bytes;
  for (const Word word : words) little_endian::append<Word>(bytes, word);
  return bytes;
}

// A trie written by hand, whose one block holds the words that begin with `letter`.
inline std::string trie_of_one_block(char letter, std::vector<uint16_t> block) {
  std::vector<uint32_t> count_and_nodes(1 + 28, 0xFFFFFFFF);
  count_and_nodes[0] = 28;
  count_and_nodes[3 + letter - 'a'] = 0x80000000 | block.size();
  block.resize(block.size() + 17);
  return bytes_of(count_and_nodes) + bytes_of(block);
}

// Words of few different letters, so that many begin alike and blocks overflow into states.
inline std::string random_word(std::mt19937& random) {
  std::string word(1 + random() % 9, 'a');
  for (char& letter : word) letter = "abcz"[random() % 4];
  return word;
}

inline pack_writer::pack pack_with(const pack_writer::english_dictionary& dictionary) {
  pack_writer::pack pack = pack_writer::base_pack().add(english_index_id, dictionary.index);
  if (!dictionary.entry_data.empty()) pack.add(english_entry_data_id, dictionary.entry_data);
  return pack;
}

class word_reader : public test_engine {
 public:
  explicit word_reader(std::string pack_bytes, const engine_options& options = {})
      : test_engine(std::move(pack_bytes), options) {
    edict_open(context(), dictionary, handle()->packs);
    lts_open(context(), model, handle()->packs);
    ewl_open(context(), list, handle()->packs);
  }
  explicit word_reader(const pack_writer::pack& resources, const engine_options& options = {})
      : word_reader(resources.bytes(), options) {}

  ~word_reader() {
    ewl_close(context(), list);
    lts_close(context(), model);
    edict_close(context(), dictionary);
  }

  edict_candidates candidates(std::string_view text) {
    return edict_lookup_word(context(), dictionary, text);
  }

  // The entry that covers the whole of a word; without phones when there is none.
  edict_word look_up(std::string_view text) {
    edict_word word;
    for (const edict_candidate& candidate : candidates(text)) {
      if (candidate.length != text.size() || candidate.kind != match_kind::whole) continue;
      edict_word_phones(context(), dictionary, model, candidate.entry, word, text);
    }
    return word;
  }

  lts_phones guess(std::string_view letters) {
    return lts_letters_to_phones(context(), model, letters);
  }

  edict dictionary;
  lts_model model;
  ewl_list list;
};

}  // namespace tts
