// Writes the English pack: a dictionary index of every word, and letter and stress trees grown from
// nine words in ten.
//
//   make_english_pack <pronouncing dictionary> <pack>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "english_pack/lexicon.h"
#include "english_pack/trees.h"
#include "pack_writer/english/letter_trie.h"
#include "tts/core/runtime/voice_packs.h"

namespace english_pack {
namespace {

using pack_writer::english_word;

constexpr size_t cache_page_size = 1024;

// A word with more phones than an entry holds leaves them to the letter trees.
std::string make_index(std::vector<english_word> words) {
  for (english_word& word : words) {
    const size_t phones = pack_writer::parse_english_phones(word.phones).size();
    if (phones > tts::trie_format::max_phones) word.phones.clear();
  }
  return write_english_dictionary(std::move(words)).index;
}

// The English stage takes text only for a voice that has English data, but never reads that.
pack_writer::pack english_voice() {
  return pack_writer::voice({tts::voice_kind_chinese, tts::voice_kind_english})
      .add(tts::english_voice_data_id, "none");
}

std::string make_pack(const std::vector<english_word>& words) {
  std::vector<english_word> training;
  for (size_t i = 0; i < words.size(); ++i) {
    if (!is_held_out(i)) training.push_back(words[i]);
  }
  pack_writer::pack pack = pack_writer::base_pack();
  pack.add(tts::voice_ids[0], english_voice());
  add_letter_trees(training, pack);
  add_stress_tree(training, pack);
  return pack.add(tts::english_index_id, make_index(words)).bytes(cache_page_size);
}

}  // namespace
}  // namespace english_pack

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_english_pack <pronouncing dictionary> <pack>\n";
    return 2;
  }
  try {
    const std::string pack = english_pack::make_pack(english_pack::read_lexicon(argv[1]));
    std::ofstream file(argv[2], std::ios::binary);
    if (!(file << pack << std::flush)) {
      throw std::runtime_error(std::string(argv[2]) + ": cannot be written");
    }
  } catch (const std::exception& error) {
    std::cerr << "make_english_pack: " << error.what() << '\n';
    return 1;
  }
}
